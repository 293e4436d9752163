#pragma once
// Dialogs for window tests: records every dialog requested and answers from a
// queue, each answer for one kind of dialog. Constructing one installs it
// until it goes out of scope. A dialog with no answer queued (or an answer
// queued for another kind) fails the running test and is cancelled; answers
// left unused at the end fail it too.
//
//   ui::ScriptedDialogs dialogs;
//   dialogs.answerSave("/tmp/x/profil.pro");
//   window.SpeedButton11Click();
//   EXPECT_EQ(dialogs.requests()[0].file.filter, "Pliki profilów|*.pro");
#include "ui/dialogs.h"
#include "ui/testing/qt_printers.h"

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

namespace ui {

enum class DialogKind { Open, Save, Printer, Font };
const char* dialogKindName(DialogKind kind);
void PrintTo(DialogKind kind, std::ostream* out);

struct DialogRequest {
    DialogKind kind;
    FileDialogRequest file; // Open and Save
    FontChoice font;        // Font: the starting font
};

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers to the next dialog of that kind; std::nullopt / false = Cancel.
    void answerOpen(std::optional<QString> path);
    void answerSave(std::optional<QString> path);
    // On OK, `setUp` may prepare the printer (say, PDF output to a file).
    void answerPrinter(bool ok, std::function<void(QPrinter&)> setUp = {});
    // The print dialog confirmed with "Print to file" into `pdf`.
    void answerPrinterPdf(const QString& pdf);
    void answerFont(std::optional<FontChoice> font);

    const std::vector<DialogRequest>& requests() const { return requests_; }

    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;

private:
    struct Answer {
        DialogKind kind;
        bool ok = false;
        QString path;
        FontChoice font;
        std::function<void(QPrinter&)> setUp;
    };
    // The next answer when it is for `kind`; nothing (and a test failure) otherwise.
    std::optional<Answer> next(DialogKind kind);

    InstallDialogs install_{*this};
    std::deque<Answer> answers_;
    std::vector<DialogRequest> requests_;
};

// Installed by the window-test main: any dialog shown while no
// ScriptedDialogs is installed fails the test and is cancelled.
class UnexpectedDialogs : public Dialogs {
public:
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
};

} // namespace ui
