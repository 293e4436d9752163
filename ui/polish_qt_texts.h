#pragma once
// Polish for the texts of Qt's print and file dialogs that Qt's own Polish
// translation leaves in English, wholly or in part.
#include <QTranslator>

namespace ui {

// Knows only the texts Qt's Polish translation lacks or leaves half English
// (installed after it, it is asked first); every other text is left to the
// translators installed before it.
class MissingPolishQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace ui
