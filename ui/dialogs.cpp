/*
 * Implements the common dialogs with Qt. Open and save share one QFileDialog set up from a
 * FileDialogRequest, whose filter and extension are first converted by qtNameFilters and
 * defaultSuffix. Printer choice runs QPrintDialog, with a PDF file name proposed by
 * proposedPdfPath, and font choice runs a small FontDialog. Colours travel in a 32-bit stored form
 * that colorFromStored and storedFromColor convert, with system colours read from the application
 * palette. The three dialogs are modal to the active window, and dialogs() hands out an installed
 * replacement in preference to the real QtDialogs.
 */
#include "ui/dialogs.h"

#include "platform/paths.h"
#include "ui/tool_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ui {

namespace {

// The palette entry standing for each system colour number.
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Only the low byte of a stored system colour reaches here. A number with no case of its own, 25
// or anything above 30, gives active WindowText.
SystemColor systemColor(unsigned index)
{
    constexpr auto A = QPalette::Active;
    constexpr auto I = QPalette::Inactive;
    switch (index) {
    case 0: return {A, QPalette::Button};           // scroll bar
    case 1: return {A, QPalette::Dark};             // desktop
    case 2: return {A, QPalette::Highlight};        // active caption
    case 3: return {I, QPalette::Highlight};        // inactive caption
    case 4: return {A, QPalette::Window};           // menu
    case 5: return {A, QPalette::Base};             // window background
    case 6: return {A, QPalette::WindowText};       // window frame
    case 7: return {A, QPalette::WindowText};       // menu text
    case 8: return {A, QPalette::Text};             // window text
    case 9: return {A, QPalette::HighlightedText};  // caption text
    case 10:                                        // active border
    case 11: return {A, QPalette::Window};          // inactive border
    case 12: return {A, QPalette::Dark};            // application workspace
    case 13: return {A, QPalette::Highlight};       // selection
    case 14: return {A, QPalette::HighlightedText}; // selected text
    case 15: return {A, QPalette::Button};          // button face
    case 16: return {A, QPalette::Dark};            // button shadow
    case 17: return {QPalette::Disabled, QPalette::Text}; // grey text
    case 18: return {A, QPalette::ButtonText};      // button text
    case 19: return {I, QPalette::HighlightedText}; // inactive caption text
    case 20: return {A, QPalette::Light};           // button highlight
    case 21: return {A, QPalette::Shadow};          // 3-D dark shadow
    case 22: return {A, QPalette::Midlight};        // 3-D light
    case 23: return {A, QPalette::ToolTipText};     // tool tip text
    case 24: return {A, QPalette::ToolTipBase};     // tool tip background
    case 26: return {A, QPalette::Link};            // hot-tracked item
    case 27: return {A, QPalette::Highlight};       // gradient active caption
    case 28: return {I, QPalette::Highlight};       // gradient inactive caption
    case 29: return {A, QPalette::Highlight};       // menu selection
    case 30: return {A, QPalette::Window};          // menu bar
    default: return {A, QPalette::WindowText};
    }
}

// Null when no window of the application is active, and the dialog then opens without a parent.
QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

// Empty means the remembered start folder. Any other name is first passed through
// platform::resolvePath and then made absolute by QDir, so the dialog never starts from a relative
// path.
QString startingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString::fromStdString(platform::startFolder());
    return QDir(QString::fromStdString(platform::resolvePath(folder.toStdString()))).absolutePath();
}

// Saving allows a name that does not exist yet, while opening accepts only an existing file.
// Cancel, or an accept with nothing selected, gives nullopt; otherwise the result is the first
// selected path.
std::optional<QString> runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(dialogParent(), request.title, startingFolder(request.folder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Set explicitly to false, so saving over an existing file asks first, as Dialogs::saveFile
    // promises.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    const QStringList filters = qtNameFilters(request.filter);
    // With no filter, the dialog keeps its own default of every file.
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    // An empty suffix, as from "*.*", appends nothing to a typed name.
    dialog.setDefaultSuffix(defaultSuffix(request.defaultExtension));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// Face, size, the four styles and a colour, with a sample line. Qt's own
// font dialog has no colour, so the suite has this small one instead.
class FontDialog : public QDialog {
public:
    // color_ starts as the stored value, so a colour left alone returns unchanged, and a system
    // colour stays a system colour.
    explicit FontDialog(const FontChoice& initial, QWidget* parent)
        : QDialog(parent), color_(initial.color)
    {
        setWindowTitle(QStringLiteral("Czcionka"));
        face_ = new QFontComboBox(this);
        face_->setObjectName(QStringLiteral("face"));
        face_->setCurrentFont(QFont(initial.face));
        // The combo box may match the stored face to a different installed font, so the edit text
        // is set to the stored face name itself, and choice() returns that name unless the user
        // changes it.
        face_->setEditText(initial.face);
        size_ = new QSpinBox(this);
        size_->setObjectName(QStringLiteral("size"));
        size_->setRange(1, 1638);
        // A stored size of zero or less shows 8 points.
        size_->setValue(initial.points > 0 ? initial.points : 8);
        const struct {
            std::uint8_t bit;
            const char* name;
            const char* text;
        } styles[] = {
            {FontBold, "bold", "Pogrubienie"},
            {FontItalic, "italic", "Kursywa"},
            {FontUnderline, "underline", "Podkreślenie"},
            {FontStrikeOut, "strikeOut", "Przekreślenie"},
        };
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Czcionka:"), face_);
        form->addRow(QStringLiteral("Rozmiar:"), size_);
        ui::announcedByName(face_, QStringLiteral("Czcionka")); // by its label, not the face it holds
        for (const auto& s : styles) {
            auto* box = new QCheckBox(QString::fromUtf8(s.text), this);
            box->setObjectName(QString::fromLatin1(s.name));
            // Each box is checked when its bit is set in the stored style byte; for example, style
            // 5 checks bold and underline.
            box->setChecked(initial.style & s.bit);
            styleBoxes_.push_back({s.bit, box});
            form->addRow(box);
            connect(box, &QCheckBox::toggled, this, [this] { updateSample(); });
        }
        colorButton_ = new QPushButton(QStringLiteral("Kolor..."), this);
        colorButton_->setObjectName(QStringLiteral("color"));
        form->addRow(QStringLiteral("Kolor:"), colorButton_);
        sample_ = new QLabel(QStringLiteral("AaBbĄąŻżŁł 123"), this);
        sample_->setObjectName(QStringLiteral("sample"));
        sample_->setMinimumHeight(60);
        sample_->setAlignment(Qt::AlignCenter);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(sample_);
        layout->addWidget(buttons);

        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(face_, &QComboBox::currentTextChanged, this, [this] { updateSample(); });
        connect(size_, &QSpinBox::valueChanged, this, [this] { updateSample(); });
        // If the colour dialog is cancelled it returns an invalid QColor, and the stored colour
        // stays as it was.
        connect(colorButton_, &QPushButton::clicked, this, [this] {
            const QColor chosen = QColorDialog::getColor(colorFromStored(color_), this,
                                                         QStringLiteral("Kolor"));
            if (chosen.isValid())
                setColor(storedFromColor(chosen));
        });
        // Run once here, so the sample and the swatch show the initial font before anything is
        // changed.
        updateSample();
    }

    // The choice as it stands.
    FontChoice choice() const
    {
        // Built fresh from the widgets each time, with the style byte ORed together from the
        // checked boxes only.
        FontChoice c;
        c.face = face_->currentText();
        c.points = size_->value();
        c.color = color_;
        for (const auto& [bit, box] : styleBoxes_)
            if (box->isChecked())
                c.style |= bit;
        return c;
    }

    void setColor(std::uint32_t stored)
    {
        color_ = stored;
        updateSample();
    }

private:
    // Every edit rebuilds the whole sample from choice(). A stored system colour is resolved
    // through the application palette, both for the text and for the 16 by 16 swatch on the colour
    // button.
    void updateSample()
    {
        const FontChoice c = choice();
        sample_->setFont(qfontOf(c));
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::WindowText, colorFromStored(c.color));
        sample_->setPalette(palette);
        QPixmap swatch(16, 16);
        swatch.fill(colorFromStored(c.color));
        colorButton_->setIcon(QIcon(swatch));
    }

    QFontComboBox* face_;
    QSpinBox* size_;
    std::vector<std::pair<std::uint8_t, QCheckBox*>> styleBoxes_;
    QPushButton* colorButton_;
    QLabel* sample_;
    std::uint32_t color_;
};

} // namespace

// A top byte of 0xFF selects a system colour by the low byte, so 0xFF00000F gives active Button.
// Otherwise the bytes are red, green and blue from the low end, so 0x00332211 is red 0x11, green
// 0x22 and blue 0x33, and any other top byte is ignored.
QColor colorFromStored(std::uint32_t stored)
{
    if ((stored >> 24) == 0xFFu) {
        const SystemColor s = systemColor(stored & 0xFFu);
        return QApplication::palette().color(s.group, s.role);
    }
    return QColor(int(stored & 0xFFu), int((stored >> 8) & 0xFFu), int((stored >> 16) & 0xFFu));
}

// Alpha is dropped and the top byte is always zero, so the result is never a system colour. For
// example, red 0x11, green 0x22 and blue 0x33 give 0x00332211.
std::uint32_t storedFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return std::uint32_t(rgb.red()) | (std::uint32_t(rgb.green()) << 8)
           | (std::uint32_t(rgb.blue()) << 16);
}

// An empty face keeps QFont's default family, and zero or fewer points keep its default size.
QFont qfontOf(const FontChoice& font)
{
    QFont f;
    if (!font.face.isEmpty())
        f.setFamilies({font.face});
    if (font.points > 0)
        f.setPointSize(font.points);
    f.setBold(font.style & FontBold);
    f.setItalic(font.style & FontItalic);
    f.setUnderline(font.style & FontUnderline);
    f.setStrikeOut(font.style & FontStrikeOut);
    return f;
}

// The filter is read in description|patterns pairs. "Obrazki|*.jpg;*.bmp|Wszystkie|*.*" gives
// "Obrazki (*.jpg *.bmp)" and "Wszystkie (*)". A trailing description with no patterns gets "*".
QStringList qtNameFilters(const QString& filter)
{
    QStringList result;
    if (filter.isEmpty())
        return result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns;
        if (i + 1 < parts.size())
            for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
                patterns << (p.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : p.trimmed());
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        result << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return result;
}

// Trimmed, then one leading '*' and one '.' are removed, so "*.pro" gives "pro". From "*.*" that
// leaves "*", and any wildcard left makes the result empty.
QString defaultSuffix(const QString& extension)
{
    QString suffix = extension.trimmed();
    if (suffix.startsWith(u'*'))
        suffix.remove(0, 1);
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    if (suffix.contains(u'*') || suffix.contains(u'?'))
        return {};
    return suffix;
}

std::optional<QString> QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

std::optional<QString> QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

bool QtDialogs::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, dialogParent());
    // While a real printer is chosen, the dialog's file field would offer
    // "print.pdf" in the current folder for every job; it offers the
    // document's own name in the user's documents instead. (Printing to a
    // file already has that name as the printer's output file.) The dialog
    // itself asks before an existing file is overwritten.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(proposedPdfPath(printer.docName()));
    // True only when the user accepts. The settings chosen stay on the caller's printer.
    return dialog.exec() == QDialog::Accepted;
}

// "KP nr 12/2026" becomes "KP nr 12-2026.pdf" in the documents folder, or in home if that folder
// is missing. Leading dots are stripped, and trailing dots and spaces are stripped, so "Rejestr."
// gives "Rejestr.pdf". A name that ends up empty becomes "wydruk.pdf".
QString proposedPdfPath(const QString& document)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString name = document.trimmed();
    // A name is one path component: separators and control characters go.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'-';
    // No hidden file, and no "..pdf" after a title that ends a sentence.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("wydruk");
    return QDir(folder).absoluteFilePath(name + QStringLiteral(".pdf"));
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial)
{
    FontDialog dialog(initial, dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

// Asked on every call, so an installed replacement takes over at once and the real one returns
// when it is removed. The real QtDialogs is made on first use.
Dialogs& dialogs()
{
    static QtDialogs real;
    Dialogs* installed = InstallDialogs::current();
    return installed ? *installed : real;
}

} // namespace ui
