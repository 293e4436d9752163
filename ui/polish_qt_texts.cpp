/*
 * Supplies Polish for a fixed table of Qt print-dialog, CUPS job-option and file-icon-type texts.
 * Each row is keyed by the context, source text and disambiguation that Qt passes to a translator.
 * translate scans the table and returns the Polish text of the first row whose three keys all
 * match. Any other text gets an empty string, so Qt goes on to the translators installed before
 * this one.
 */
#include "ui/polish_qt_texts.h"

#include <cstring>

namespace ui {

namespace {

// One table row: the three lookup keys as Qt passes them, and the replacement text.
struct Text {
    const char* context;
    const char* source;
    const char* disambiguation; // nullptr: none
    // Converted with QString::fromUtf8, so this file's source must stay UTF-8 for the Polish
    // letters to come out right.
    const char* polish;
};

// What Qt 6.4's print dialog (its options, its properties and the checks it
// makes on accept) and the file dialogs' item types ask for that qtbase_pl
// does not hold, or holds half in English.
const Text texts[] = {
    {"QPrintSettingsOutput", "Pages", nullptr, "Strony"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     nullptr,
     "Podaj strony lub zakresy stron oddzielone przecinkami. Zakres to dwie liczby połączone łącznikiem. "
     "Np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Drukowanie dwustronne"},
    {"QPrintSettingsOutput", "Off", nullptr, "Wyłączone"},
    {"QPrintSettingsOutput", "Long side binding", nullptr, "Zszycie wzdłuż dłuższej krawędzi"},
    {"QPrintSettingsOutput", "Short side binding", nullptr, "Zszycie wzdłuż krótszej krawędzi"},
    {"QPrintPropertiesWidget", "Advanced", nullptr, "Zaawansowane"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.", nullptr,
     "Niektóre opcje wykluczają się wzajemnie. Popraw je."},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", nullptr, "Sprzeczne ustawienia strony"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?", nullptr,
     "Niektóre ustawienia strony wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", nullptr, "Sprzeczne opcje zaawansowane"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?", nullptr,
     "Niektóre opcje zaawansowane wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    {"QPrintDialog", "Invalid Pages Definition", nullptr, "Niepoprawny wybór stron"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
     "make sure ranges do not intersect with each other.",
     nullptr,
     "%1 nie ma poprawnej postaci. Strony i zakresy oddziel znakiem ',', zakres zapisz ze znakiem '-', a zakresy "
     "nie mogą na siebie zachodzić."},
    {"QPrintDialog", "Duplex Settings Conflicts", nullptr, "Sprzeczne ustawienia druku dwustronnego"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?", nullptr,
     "Ustawienia druku dwustronnego wykluczają się wzajemnie. Czy chcesz je poprawić?"},
    // The scheduled printing of the job options: Qt's own Polish keeps the
    // English "to" between the hours.
    {"QCupsJobWidget", "Day (06:00 to 17:59)", nullptr, "Dzień (od 06:00 do 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", nullptr, "Noc (od 18:00 do 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", nullptr, "Druga zmiana (od 16:00 do 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", nullptr, "Trzecia zmiana (od 00:00 do 07:59)"},
    {"QAbstractFileIconProvider", "Drive", nullptr, "Napęd"},
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "Katalog"},
};

// Treats null as the empty string, so a row with a nullptr disambiguation matches a caller passing
// either nullptr or "". "Folder" matches only when asked with the disambiguation "All other
// platforms".
bool same(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

} // namespace

// The plural count is ignored: no row has plural forms.
QString MissingPolishQtTexts::translate(const char* context, const char* sourceText, const char* disambiguation,
                                        int) const
{
    // Compares the strings by content, not by pointer, since Qt's keys come from its own string
    // literals.
    for (const Text& t : texts)
        if (same(t.context, context) && same(t.source, sourceText) && same(t.disambiguation, disambiguation))
            return QString::fromUtf8(t.polish);
    // An empty QString is Qt's "not translated", so the lookup falls through to the
    // earlier-installed translators.
    return {};
}

} // namespace ui
