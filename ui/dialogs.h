#pragma once
// The common dialogs: open and save file, the printer choice and the font
// dialog. Windows reach them through `ui::dialogs()`, so window tests can
// install a `ui::ScriptedDialogs` (ui/testing/) that records each request and
// answers from a queue.
//
// The file dialogs never change the current directory; callers that must
// change it afterwards do so themselves.
#include "ui/install.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QPrinter;

namespace ui {

struct FileDialogRequest {
    // Filter as the windows give it: description|patterns pairs, patterns
    // separated by ';' ("Pliki profilów|*.pro", "Obrazki|*.jpg;*.bmp|Wszystkie|*.*").
    QString filter;
    // Starting folder, a name as the programs build it ("<folder>\Koperty",
    // "Dokumenty", relative to the start folder); empty: the start folder.
    QString folder;
    // Appended to a name typed without an extension ("*.pro", ".pro" or "pro").
    QString defaultExtension;
    // The name proposed in the dialog.
    QString fileName;
    // Window title; empty: the dialog's own.
    QString title;
    bool operator==(const FileDialogRequest&) const = default;
};

// Style bits of a stored font: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
inline constexpr std::uint8_t FontBold = 1;
inline constexpr std::uint8_t FontItalic = 2;
inline constexpr std::uint8_t FontUnderline = 4;
inline constexpr std::uint8_t FontStrikeOut = 8;

// A font as the font settings store it.
struct FontChoice {
    QString face;
    int points = 0;
    std::uint32_t color = 0; // stored form, see colorFromStored
    std::uint8_t style = 0;  // FontBold | FontItalic | ...
    bool operator==(const FontChoice&) const = default;
};

// Stored colour -> QColor: 0x00BBGGRR is an RGB colour; 0xFF0000nn is the
// system colour nn (window text, button face, ...) taken from the
// application's palette.
QColor colorFromStored(std::uint32_t stored);
// QColor -> stored 0x00BBGGRR.
std::uint32_t storedFromColor(const QColor& color);

// The QFont of a stored font (face, whole points, style bits).
QFont qfontOf(const FontChoice& font);

// Qt name filters from a filter as the windows give it; "*.*" means every file.
QStringList qtNameFilters(const QString& filter);
// "*.pro", ".pro", "pro" -> "pro"; "*.*" and "" -> "".
QString defaultSuffix(const QString& extension);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The chosen file's path, or nothing on Cancel.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    // As openFile; asks before overwriting an existing file.
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // Lets the user choose the printer (any CUPS printer, or a PDF file) and
    // its settings on `printer`, which the caller owns and keeps between
    // printouts. False on Cancel.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Face, whole points, colour and style, starting from `initial`; nothing
    // on Cancel. A colour the user leaves alone comes back in its stored form
    // (a system colour stays a system colour).
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
};

// The real dialogs, modal to the active window.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool choosePrinter(QPrinter& printer) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
};

// Where the print dialog proposes to write `document` ("Rejestr faktur",
// "KP nr 12/2026") when printing to a PDF file: that name, made one file
// name, with ".pdf" in the user's documents folder (the home folder when
// there is none).
QString proposedPdfPath(const QString& document);

// The implementation in use: QtDialogs unless one is installed.
Dialogs& dialogs();

// Installs `replacement` for its lifetime, restoring the previous one after.
using InstallDialogs = Install<Dialogs>;

} // namespace ui
