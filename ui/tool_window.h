#pragma once
// Tool windows: the small windows a main window opens non-modally (category
// names, company data, notepad, e-mail, envelopes, about card). They have no
// buttons in their title bar and ignore close requests (Alt+F4 included):
// their own buttons are the only way out.
//
// Opening one from a main window, in four steps:
//
//   ui::openToolWindow(*kat_f, [] { kat_plik = "kategorie_ko.dat"; },   // 1. presets
//                      [] { kat_f->FormCreate(); });                      // 2-4
//
// enables the window, runs its creation handler again (which clears the
// controls and re-reads the files) through the handler guard, and shows it.
// A creation handler that throws shows the error box and ends the opening
// there: the window is not shown. Returns whether it was shown.
//
// A window open but minimised (shown, enabled, put aside by the user) comes
// back as it was left, restored, raised and active: neither the presets nor
// the creation handler run, so nothing typed in it is dropped unseen. A
// window open in sight is opened again as above, in front of the user.
#include <QWidget>

#include <functional>

class QComboBox;
class QString;
class QLabel;
class QPlainTextEdit;
class QTextEdit;
class QPushButton;

namespace ui {

class ToolWindow : public QWidget {
public:
    explicit ToolWindow(QWidget* parent = nullptr);

    // Leaving through one of its own buttons: disabled and hidden.
    void leave();

protected:
    void closeEvent(QCloseEvent* event) override;
};

bool openToolWindow(QWidget& window, const std::function<void()>& presets,
                    const std::function<void()>& creationHandler);

// A control under its designer name: objectName and accessible description.
// (It installs the keyboard rules every window shares.)
void nameControl(QWidget* control, const char* designerName);

// A push button under its designer name, with its caption (UTF-8).
QPushButton* namedButton(QWidget* parent, const char* designerName, const char* captionUtf8);
// A combo box announced by `name` (a place on a sketch, a label), with its
// text as the value and its items and edit as Qt exposes them: on this
// platform Qt reads a combo box by the text it holds, which may be an
// internal field name. Its edit is read by the same name.
void announcedByName(QComboBox* box, const QString& name);

// A label (UTF-8) standing as `buddy`'s label, so the control's accessible
// name is the label's text.
QLabel* buddyLabel(QWidget* parent, const char* textUtf8, QWidget* buddy);

// A memo whose text is fixed (a note, a notice): its face scaled by
// `scale`, no scroll bars, exactly as tall as its lines and at least as wide
// as the longest.
void fitToLines(QPlainTextEdit* memo, double scale = 1.0);
void fitToLines(QTextEdit* memo, double scale = 1.0);

// Scales a control's face, for texts whose lines must keep to a width fixed
// elsewhere (a help text in a panel of fixed size).
void scaleFont(QWidget* control, double scale);

// Every left-aligned edit under `root` shows the beginning of a text longer
// than itself while it has no focus: after the text is set from code and
// when the user leaves it. (Right-aligned figures keep showing their end.)
void showBeginnings(QWidget* root);

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget* window);

// The end of a program's start, once every window exists: every window's
// edits show the beginnings of long texts (showBeginnings), Tab goes through
// each as it is laid out (tabsFollowLayout), and the main window opens centred.
void showMainWindow(QWidget* main);

} // namespace ui
