/*
 * Plays back a queue of answers for file, printer and font dialogs, in the order a test scripted
 * them, and logs each request made. UnexpectedDialogs instead fails every dialog and cancels it.
 * An answer is taken from the front only when its kind matches the dialog shown. Otherwise the
 * dialog is cancelled, a failure is added, and the answer stays queued. Answers still queued when
 * the script is destroyed fail the test as well.
 */
#include "ui/testing/scripted_dialogs.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace ui {

// The final return is reached only for a value outside the four enumerators.
const char* dialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Open: return "Open";
    case DialogKind::Save: return "Save";
    case DialogKind::Printer: return "Printer";
    case DialogKind::Font: return "Font";
    }
    return "?";
}

// gtest finds this PrintTo by argument-dependent lookup, so assertion messages show the kind's
// name.
void PrintTo(DialogKind kind, std::ostream* out)
{
    *out << dialogKindName(kind);
}

ScriptedDialogs::ScriptedDialogs() = default;

ScriptedDialogs::~ScriptedDialogs()
{
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted dialog answer(s) never used, the first for "
                      << dialogKindName(answers_.front().kind);
}

void ScriptedDialogs::answerOpen(std::optional<QString> path)
{
    // ok records whether a path was given, so nullopt scripts a cancel.
    answers_.push_back({DialogKind::Open, path.has_value(), path.value_or(QString()), {}, {}});
}

void ScriptedDialogs::answerSave(std::optional<QString> path)
{
    answers_.push_back({DialogKind::Save, path.has_value(), path.value_or(QString()), {}, {}});
}

// setUp is applied to the printer only when ok is true, and it may be empty.
void ScriptedDialogs::answerPrinter(bool ok, std::function<void(QPrinter&)> setUp)
{
    answers_.push_back({DialogKind::Printer, ok, {}, {}, std::move(setUp)});
}

void ScriptedDialogs::answerPrinterPdf(const QString& pdf)
{
    // Points the printer at a PDF file, so the printout can be read back with pdfText or pdfPage.
    answerPrinter(true, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
}

void ScriptedDialogs::answerFont(std::optional<FontChoice> font)
{
    answers_.push_back({DialogKind::Font, font.has_value(), {}, font.value_or(FontChoice{}), {}});
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next(DialogKind kind)
{
    if (answers_.empty()) {
        ADD_FAILURE() << "no scripted answer for the " << dialogKindName(kind)
                      << " dialog; cancelling it";
        return std::nullopt;
    }
    // A mismatch leaves the queue untouched, so the answer can still serve a later dialog or be
    // reported as unused at destruction.
    if (answers_.front().kind != kind) {
        ADD_FAILURE() << "the " << dialogKindName(kind) << " dialog was shown, but the next answer is for "
                      << dialogKindName(answers_.front().kind) << "; cancelling it";
        return std::nullopt;
    }
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    // The request is logged before the answer is looked up, so even a cancelled or unscripted
    // dialog appears among the recorded requests.
    requests_.push_back({DialogKind::Open, request, {}});
    const auto a = next(DialogKind::Open);
    if (!a || !a->ok)
        return std::nullopt;
    return a->path;
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    requests_.push_back({DialogKind::Save, request, {}});
    const auto a = next(DialogKind::Save);
    if (!a || !a->ok)
        return std::nullopt;
    return a->path;
}

bool ScriptedDialogs::choosePrinter(QPrinter& printer)
{
    requests_.push_back({DialogKind::Printer, {}, {}});
    const auto a = next(DialogKind::Printer);
    if (!a || !a->ok)
        return false;
    if (a->setUp)
        a->setUp(printer);
    return true;
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& initial)
{
    // The request keeps the initial font the dialog was opened with.
    requests_.push_back({DialogKind::Font, {}, initial});
    const auto a = next(DialogKind::Font);
    if (!a || !a->ok)
        return std::nullopt;
    return a->font;
}

namespace {

// Adds a failure without stopping the test; each caller then returns a cancel.
void unexpected(DialogKind kind)
{
    ADD_FAILURE() << "the " << dialogKindName(kind)
                  << " dialog was shown with no ui::ScriptedDialogs installed; cancelling it";
}

} // namespace

std::optional<QString> UnexpectedDialogs::openFile(const FileDialogRequest&)
{
    unexpected(DialogKind::Open);
    return std::nullopt;
}

std::optional<QString> UnexpectedDialogs::saveFile(const FileDialogRequest&)
{
    unexpected(DialogKind::Save);
    return std::nullopt;
}

bool UnexpectedDialogs::choosePrinter(QPrinter&)
{
    unexpected(DialogKind::Printer);
    return false;
}

std::optional<FontChoice> UnexpectedDialogs::chooseFont(const FontChoice&)
{
    unexpected(DialogKind::Font);
    return std::nullopt;
}

} // namespace ui
