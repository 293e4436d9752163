/*
 * Tests the envelope window in a temporary start folder. They cover first opening and reopening,
 * the data folder chosen by the network record, profiles, defaults, attaching and detaching the
 * logo, bad logo files, the exit question, the size label and help panel, and printing onto a
 * recording canvas or into a PDF. Dialogs and message boxes are answered by ScriptedDialogs and
 * ScriptedMessages objects, which take answers in advance and record what was asked. Many tests
 * move the current directory to Inny and check that it stays there, so the window's paths must not
 * depend on it.
 */
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "common/network/siec.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/guard.h"
#include "ui/printer_canvas.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <tuple>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;
using ui::MessageKind;

namespace {

// The fixture for window tests; each test gets a fresh temporary folder from TempDirTest.
class KopertaOkno : public testing_support::TempDirTest {
protected:
    // The tree is the start folder's; the tests move the current directory
    // to "Inny" as a file dialog might.
    void SetUp() override
    {
        // ADMINI receives the window's data files, Koperty holds the profiles, and Inny is an
        // unrelated folder for the current directory.
        dir.mkdirs({"ADMINI", "Koperty", "Inny"});
        // Called after the folders exist; the tests then expect koperta_folder to equal this
        // temporary folder.
        platform::rememberStartFolder();
    }

    // Each call builds a new window, and its constructor runs FormCreate.
    std::unique_ptr<Tkoperta_f> otworz() { return std::make_unique<Tkoperta_f>(); }

    std::string sciezka(const std::string& nazwa) const { return dir.path() + "/" + nazwa; }

    // Writes a solid red PNG of w×h pixels; the ASSERT inside this void helper only ends the
    // helper, not the test.
    void zapiszObrazek(const std::string& nazwa, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(QString::fromStdString(sciezka(nazwa)), "PNG"));
    }

    // "Dołącz obrazek", the dialog answered with the picture `nazwa`.
    void dolaczObrazek(Tkoperta_f& okno, const std::string& nazwa)
    {
        ui::ScriptedDialogs dialogi;
        dialogi.answerOpen(QString::fromStdString(sciezka(nazwa)));
        okno.SpeedButton6Click();
    }

    // Writes a logo record naming the picture with positions 10 and 20; the next FormCreate picks
    // it up.
    void ustawLogo(const std::string& nazwaObrazka)
    {
        Tlogo_rec r{};
        r.nazwa.set(nazwaObrazka);
        r.l_log.set("10");
        r.g_log.set("20");
        ZapiszLogo(dir.path(), r);
    }
};

} // namespace

TEST_F(KopertaOkno, FirstOpeningCreatesTheFilesAndShowsTheDefaults)
{
    auto okno = otworz();
    EXPECT_EQ(koperta_folder, dir.path());
    // Each record file has a fixed length on first creation; the sizes are compared as they come.
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_1.dat").size(), 480u);
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_log_1.dat"), std::string(243, '\0'));
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), std::string(21, '\0'));
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_ori_1.dat"), std::string(3, '\0'));
    EXPECT_EQ(fileBytes("ADMINI/siec.dat").size(), 403u);

    const QLineEdit* ll[] = {okno->l1, okno->l2, okno->l3, okno->l4};
    const QLineEdit* gg[] = {okno->g1, okno->g2, okno->g3, okno->g4};
    // The new envelope record gives sizes 1 to 4 the same left and top position.
    const char* pozycje[] = {"50", "100", "150", "200"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ll[i]->text(), pozycje[i]);
        EXPECT_EQ(gg[i]->text(), pozycje[i]);
    }
    EXPECT_EQ(okno->od->text(), "5");
    EXPECT_EQ(okno->l_n->text(), "5");
    EXPECT_EQ(okno->g_n->text(), "5");
    EXPECT_EQ(okno->o1->text(), "");
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_FALSE(okno->poziomo->isChecked());
    EXPECT_FALSE(okno->logo->isChecked());
    EXPECT_FALSE(okno->logo->isEnabled());
    // Built from size 1's left and top positions, 50 and 50.
    EXPECT_EQ(okno->Label7->text(), "Rozmiar 50X50");
    EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");
    // No close button: "Koniec" is the only way out.
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(okno->findChild<QLineEdit*>("g_log"), okno->g_log);
    // The accessible description equals the control's name, as set through nazwij.
    EXPECT_EQ(okno->g_log->accessibleDescription(), "g_log");
}

TEST_F(KopertaOkno, OpeningKeepsTheCallersLinesAndReloadsTheRest)
{
    auto okno = otworz();
    // The salutation record is written after the first opening, so only the next FormCreate can
    // show it.
    ZapiszForme(dir.path(), [] { Tkoperta_forma_rec f{}; f.o1.set("Szanowny Pan"); return f; }());
    writeBytes("ADMINI/dane_kop_ori_1.dat", std::string("\x09\x05\x01", 3)); // size and logo out of range
    okno->n1->setText("Nadawca");
    okno->o2->setText("Odbiorca");
    // Overwritten by the envelope record's 50, unlike the sender and recipient lines.
    okno->l1->setText("999");
    okno->RadioButton3->setChecked(true);
    // Ticked but reset, and with no picture loaded it stays off.
    okno->logo->setChecked(true);
    okno->FormCreate();
    EXPECT_EQ(okno->n1->text(), "Nadawca");
    EXPECT_EQ(okno->o2->text(), "Odbiorca");
    EXPECT_EQ(okno->o1->text(), "Szanowny Pan");
    EXPECT_EQ(okno->l1->text(), "50");
    EXPECT_TRUE(okno->RadioButton1->isChecked()); // reset first, then left alone by byte 9
    EXPECT_FALSE(okno->logo->isChecked());
    EXPECT_TRUE(okno->poziomo->isChecked());
}

TEST_F(KopertaOkno, DataFolderByTheNetworkRule)
{
    struct Przypadek {
        std::uint8_t tryb;
        std::string lokalny, serwera;
        std::string folder; // expected, relative to the temp folder; "" = empty text
        bool bladStartu;
    };
    const std::string t = dir.path();
    const Przypadek tabela[] = {
        {1, t + "/Inny", "", t, false}, // a tree copied from "Inny": nothing written there
        {1, "C:\\TAMSEL", "", t, false}, // a tree copied from Windows
        {1, t, t + "/Inny", t, false},
        {2, t, t + "/Inny", t + "/Inny", false},
        {0, t + "/Inny", t + "/Inny", t, false},
        {3, t + "/Inny", t + "/Inny", t, false},
        {2, t + "/Inny", "", "", true}, // names start at the root, where no ADMINI is
    };
    // Inny gets an ADMINI of its own, so the cases that choose Inny can write there.
    dir.mkdirs({"Inny/ADMINI"});
    for (const auto& p : tabela) {
        Tsiec_rec siec = NowaSiec(p.lokalny);
        siec.tryb_sieci = p.tryb;
        siec.folder_serwera.set(p.serwera);
        platform::RecordFile<Tsiec_rec>(PlikSieci(t)).replaceAll({siec});
        // Both data files are removed each round, so the size check below shows which folder this
        // opening wrote to.
        std::filesystem::remove(t + "/Inny/ADMINI/dane_kop_1.dat");
        std::filesystem::remove(t + "/ADMINI/dane_kop_1.dat");

        ui::ScriptedMessages boxes;
        auto okno = otworz();
        // The streamed mode identifies the failing row.
        EXPECT_EQ(koperta_folder, p.folder) << int(p.tryb);
        if (p.bladStartu) {
            ASSERT_EQ(boxes.texts(MessageKind::Error).size(), 1u);
            EXPECT_EQ(boxes.texts(MessageKind::Error)[0], "Path not found");
        } else {
            EXPECT_TRUE(boxes.shown().empty());
            EXPECT_EQ(fileBytes(p.folder + "/ADMINI/dane_kop_1.dat").size(), 480u) << int(p.tryb);
            if (p.folder == t) {
                EXPECT_FALSE(platform::entryExists(t + "/Inny/ADMINI/dane_kop_1.dat")) << p.lokalny;
            }
        }
    }
}

TEST_F(KopertaOkno, ProfileSavedAndReadBackWithTheCurrentDirectoryLeftAlone)
{
    auto okno = otworz();
    okno->n1->setText("Biuro Łąka");
    // 90 characters go in and 80 come back on reading, so the profile keeps at most 80 for this
    // line.
    okno->n4->setText(QString(90, 'x'));
    okno->o1->setText("Pani");
    okno->l3->setText("31");
    okno->g3->setText("32");
    okno->RadioButton3->setChecked(true);
    okno->poziomo->setChecked(true);
    okno->l_log->setText("10");

    const QString plik = QString::fromStdString(sciezka("Koperty/biuro.pro"));
    // Moved away so the check below shows that saving does not change the current directory.
    platform::setCurrentDir(sciezka("Inny"));
    {
        ui::ScriptedDialogs dialogi;
        dialogi.answerSave(plik);
        okno->SpeedButton11Click();
        ASSERT_EQ(dialogi.requests().size(), 1u);
        EXPECT_EQ(dialogi.requests()[0].kind, ui::DialogKind::Save);
        EXPECT_EQ(dialogi.requests()[0].file.filter, "Pliki profilów|*.pro");
        // The dialog's folder is the profiles' folder under the data folder, written with a
        // backslash separator.
        EXPECT_EQ(dialogi.requests()[0].file.folder, QString::fromStdString(dir.path() + "\\Koperty"));
    }
    EXPECT_EQ(platform::currentDir(), sciezka("Inny")); // left alone
    const std::string bajty = fileBytes(sciezka("Koperty/biuro.pro"));
    ASSERT_EQ(bajty.size(), 726u);
    // The last three bytes are compared as a whole against the settings entered above.
    EXPECT_EQ(bajty.substr(723), std::string("\x03\x00\x01", 3));

    // Change everything, then read the profile back.
    okno->n1->setText("inny");
    okno->n4->clear();
    okno->o1->setText("Pan");
    okno->l3->setText("0");
    okno->RadioButton2->setChecked(true);
    okno->poziomo->setChecked(false);
    okno->l_log->clear();
    platform::setCurrentDir(sciezka("Inny"));
    {
        ui::ScriptedDialogs dialogi;
        dialogi.answerOpen(plik);
        okno->SpeedButton10Click();
        EXPECT_EQ(dialogi.requests()[0].kind, ui::DialogKind::Open);
        EXPECT_EQ(dialogi.requests()[0].file.filter, "Pliki profilów|*.pro");
    }
    EXPECT_EQ(platform::currentDir(), sciezka("Inny")); // left alone
    EXPECT_EQ(okno->n1->text(), "Biuro Łąka");
    EXPECT_EQ(okno->n4->text(), QString(80, 'x'));
    EXPECT_EQ(okno->o1->text(), "Pan"); // a profile holds no salutation
    EXPECT_TRUE(okno->RadioButton3->isChecked());
    EXPECT_TRUE(okno->poziomo->isChecked());
    EXPECT_EQ(okno->l_log->text(), "10");
    // Size 3's left and top come from the profile, 31 and 32.
    EXPECT_EQ(okno->Label7->text(), "Rozmiar 31X32");
    EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert " + plik);

    // Cancel: nothing happens.
    ui::ScriptedDialogs dialogi;
    // Both dialogs are cancelled; each handler returns without reading, writing or changing the
    // directory.
    dialogi.answerOpen(std::nullopt);
    dialogi.answerSave(std::nullopt);
    okno->SpeedButton10Click();
    okno->SpeedButton11Click();
    EXPECT_EQ(platform::currentDir(), sciezka("Inny"));

    // The next opening reads the settings of the start folder's tree.
    ui::ScriptedMessages boxes;
    // Guarded so that any error would show as a message, which the next line expects there to be
    // none of.
    ui::guarded([&] { okno->FormCreate(); });
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(koperta_folder, dir.path());
    // Nothing was ever written into the moved-to current directory.
    EXPECT_TRUE(std::filesystem::is_empty(sciezka("Inny")));
}

TEST_F(KopertaOkno, AProfileThatCannotBeReadLeavesTheCaption)
{
    auto okno = otworz();
    // 100 zero bytes are shorter than a profile, so reading fails.
    writeBytes("Koperty/krotki.pro", std::string(100, '\0'));
    platform::setCurrentDir(sciezka("Inny"));
    ui::ScriptedDialogs dialogi;
    ui::ScriptedMessages boxes;
    dialogi.answerOpen(QString::fromStdString(sciezka("Koperty/krotki.pro")));
    // click() runs through the guarded connection, so the exception becomes one error message.
    okno->SpeedButton10->click();
    EXPECT_EQ(boxes.texts(MessageKind::Error), std::vector<std::string>{"Read beyond end of file"});
    EXPECT_EQ(platform::currentDir(), sciezka("Inny")); // left alone
    // The failed read leaves the default caption.
    EXPECT_EQ(okno->windowTitle(), "Adresowanie kopert - profil domyślny");
}

TEST_F(KopertaOkno, DefaultsSavedAndReadBack)
{
    auto okno = otworz();
    okno->n2->setText("ul. Długa 1");
    okno->RadioButton3->setChecked(true);
    okno->l3->setText("70");
    okno->poziomo->setChecked(true);
    okno->o1->setText("Pan");
    okno->SpeedButton2Click();
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_ori_1.dat"), std::string("\x03\x00\x01", 3));
    // Saving the defaults leaves the salutation file as first created.
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), std::string(21, '\0')); // not the salutation

    okno->RadioButton1->setChecked(true);
    okno->n2->clear();
    platform::setCurrentDir(sciezka("Inny"));
    ui::ScriptedMessages boxes;
    // The first question is declined, so the radio stays on size 1.
    boxes.answer(false);
    okno->SpeedButton12Click();
    EXPECT_TRUE(okno->RadioButton1->isChecked());
    EXPECT_EQ(platform::currentDir(), sciezka("Inny"));
    boxes.answer(true);
    okno->SpeedButton12Click();
    EXPECT_EQ(boxes.texts(MessageKind::Question),
              (std::vector<std::string>{"Wczytać ustawienia domyślne ?", "Wczytać ustawienia domyślne ?"}));
    EXPECT_EQ(platform::currentDir(), sciezka("Inny")); // left alone
    EXPECT_TRUE(okno->RadioButton3->isChecked());
    EXPECT_EQ(okno->n2->text(), "ul. Długa 1");
    // Size 3's typed left position 70 with its default top 150.
    EXPECT_EQ(okno->Label7->text(), "Rozmiar 70X150");
}

TEST_F(KopertaOkno, LogoAttachedDetachedAndClearedWhenItsFileIsGone)
{
    zapiszObrazek("logo.png", 100, 40);
    auto okno = otworz();
    platform::setCurrentDir(sciezka("Inny"));
    {
        ui::ScriptedDialogs dialogi;
        dialogi.answerOpen(QString::fromStdString(sciezka("logo.png")));
        okno->SpeedButton6Click();
        EXPECT_EQ(dialogi.requests()[0].file.filter, "Pliki graficzne|*.jpg");
        EXPECT_EQ(dialogi.requests()[0].file.folder, QString::fromStdString(dir.path()));
    }
    EXPECT_EQ(platform::currentDir(), sciezka("Inny")); // left alone
    EXPECT_EQ(okno->nazwa->text().toStdString(), sciezka("logo.png"));
    EXPECT_TRUE(okno->logo->isEnabled());
    EXPECT_FALSE(okno->logo->isChecked()); // attaching does not tick it
    EXPECT_EQ(okno->ObrazekDoDruku().size(), QSize(100, 40));
    EXPECT_FALSE(okno->Image2->pixmap().isNull());

    okno->logo->setChecked(true);
    // Saving the defaults stores nazwa, so the next FormCreate looks for the same path.
    okno->SpeedButton2Click(); // the logo becomes the default
    std::filesystem::remove(sciezka("logo.png"));
    okno->FormCreate();
    // The path stays shown although the file is gone.
    EXPECT_EQ(okno->nazwa->text().toStdString(), sciezka("logo.png"));
    EXPECT_TRUE(okno->ObrazekDoDruku().isNull()); // never the old picture
    EXPECT_TRUE(okno->Image2->pixmap().isNull());
    EXPECT_FALSE(okno->logo->isEnabled());

    // A new file at the same path loads again on the next opening.
    zapiszObrazek("logo.png", 10, 10);
    okno->FormCreate();
    EXPECT_TRUE(okno->logo->isEnabled());
    okno->SpeedButton7Click();
    EXPECT_EQ(okno->nazwa->text(), "");
    EXPECT_FALSE(okno->logo->isEnabled());
    EXPECT_TRUE(okno->ObrazekDoDruku().isNull());
}

TEST_F(KopertaOkno, OddOrBrokenLogoFilesNeverHangOrLinger)
{
    // A FIFO with no writer and the endless /dev/zero must not block the read, and Inny is a
    // folder. Only the undecodable file gives an error.
    ASSERT_EQ(::mkfifo("fifo.jpg", 0600), 0);
    writeBytes("zepsuty.jpg", "not a picture");
    zapiszObrazek("logo.png", 10, 10);
    auto okno = otworz();
    struct Przypadek {
        std::string nazwa;
        bool blad;
    };
    const Przypadek tabela[] = {{sciezka("fifo.jpg"), false}, {"/dev/zero", false}, {sciezka("Inny"), false},
                                {sciezka("zepsuty.jpg"), true}};
    for (const auto& p : tabela) {
        ustawLogo(sciezka("logo.png"));
        okno->FormCreate();
        // Each round first loads a good logo, so the checks below show that the bad file clears
        // it.
        ASSERT_FALSE(okno->ObrazekDoDruku().isNull());
        ustawLogo(p.nazwa);
        ui::ScriptedMessages boxes;
        ui::guarded([&] { okno->FormCreate(); });
        EXPECT_TRUE(okno->ObrazekDoDruku().isNull()) << p.nazwa;
        EXPECT_TRUE(okno->Image2->pixmap().isNull()) << p.nazwa;
        EXPECT_FALSE(okno->logo->isEnabled()) << p.nazwa;
        EXPECT_EQ(boxes.texts(MessageKind::Error).size(), p.blad ? 1u : 0u) << p.nazwa;
    }
}

TEST_F(KopertaOkno, KoniecSavesTheSalutationOnYesOnly)
{
    auto okno = otworz();
    okno->show();
    okno->o1->setText("Szanowna Pani Profesor Doktor");
    ui::ScriptedMessages boxes;
    boxes.answer(false);
    okno->SpeedButton1Click();
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), std::string(21, '\0'));
    EXPECT_TRUE(okno->isVisible());
    boxes.answer(true);
    okno->SpeedButton1Click();
    std::string b = fileBytes("ADMINI/dane_kop_for.dat");
    // Stored as a length byte of 20 followed by the first 20 characters of the salutation.
    EXPECT_EQ(b, std::string("\x14") + "Szanowna Pani Profes");
    EXPECT_FALSE(okno->isVisible());
    // After a yes the window is both hidden and disabled.
    EXPECT_FALSE(okno->isEnabled());
    EXPECT_EQ(boxes.texts(MessageKind::Question), (std::vector<std::string>{"Koniec pracy ?", "Koniec pracy ?"}));
}

TEST_F(KopertaOkno, SizeRadiosShowTheirPositions)
{
    auto okno = otworz();
    okno->l2->setText("12");
    okno->RadioButton2->click();
    EXPECT_EQ(okno->Label7->text(), "Rozmiar 12X100");
    okno->l2->setText("13"); // typing does not refresh it
    EXPECT_EQ(okno->Label7->text(), "Rozmiar 12X100");
    okno->SpeedButton9Click();
    EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get()));
    // The help panel takes the fixed rectangle from SpeedButton9Click.
    EXPECT_EQ(okno->Panel3->geometry(), QRect(93, 62, 636, 390));
    okno->SpeedButton8Click();
    EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
}

namespace {

class KopertaDruk : public KopertaOkno {
protected:
    void SetUp() override
    {
        KopertaOkno::SetUp();
        dir.mkdirs({"FONT"});
        resetFonty();
        // The 600×600 recording canvas becomes the printer and font_f points at a local font
        // window; TearDown undoes both for the tests that follow.
        platform::setPrinter(&papier);
        font_f = &okno_czcionki;
    }
    void TearDown() override
    {
        font_f = nullptr;
        platform::setPrinter(nullptr);
        resetFonty();
    }
    void wpiszAdresy(Tkoperta_f& okno)
    {
        okno.n1->setText("Biuro Alfa");
        okno.n4->setText("Warszawa");
        okno.o1->setText("Pan");
        okno.o2->setText("Jan Kowalski");
        okno.o5->setText("Kraków");
    }
    platform::RecordingCanvas papier{600, 600};
    Tfont_f okno_czcionki;
    // A member, so its answers hold for the whole test, including clicks that pass through the
    // guard.
    ui::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(KopertaDruk, DrukujKoperteAfterThePrintDialogPrintsTheWindowsEnvelope)
{
    zapiszObrazek("logo.png", 100, 40);
    ustawLogo(sciezka("logo.png"));
    auto okno = otworz();
    wpiszAdresy(*okno);
    okno->RadioButton3->click();
    okno->logo->setChecked(true);
    okno->poziomo->setChecked(true);

    dialogs.answerPrinter(false);
    okno->SpeedButton4->click();
    // The first print dialog is cancelled; the second is accepted.
    EXPECT_TRUE(papier.entries().empty()) << "Cancel prints nothing";

    dialogs.answerPrinter(true);
    okno->SpeedButton4->click();
    using Op = platform::RecordingCanvas::Op;
    std::vector<std::tuple<int, int, std::string>> teksty;
    for (const auto& e : papier.entries(Op::Text))
        teksty.emplace_back(e.rect.left, e.rect.top, e.text);
    // Sender lines step 120 apart from top 144. The recipient's salutation is at 3600, and its
    // name and address lines start 120 further in and down.
    EXPECT_EQ(teksty, (std::vector<std::tuple<int, int, std::string>>{
                          {120, 144, "Biuro Alfa"}, {120, 264, ""}, {120, 384, ""}, {120, 504, "Warszawa"},
                          {3600, 3600, "Pan"}, {3720, 3720, "Jan Kowalski"}, {3720, 3840, ""}, {3720, 3960, ""},
                          {3720, 4080, "Kraków"}}));
    const auto obrazki = papier.entries(Op::Picture);
    ASSERT_EQ(obrazki.size(), 1u);
    EXPECT_EQ(obrazki[0].rect, (platform::PixelRect{25, 50, 275, 150}));
    EXPECT_EQ(obrazki[0].picture, platform::Picture::bytes(fileBytes("logo.png")));
    // The picture is drawn landscape while the page stays portrait.
    EXPECT_EQ(obrazki[0].orientation, platform::Orientation::Landscape);
    EXPECT_EQ(papier.orientation(), platform::Orientation::Portrait);
}

TEST_F(KopertaDruk, ADetachedLogoIsNotPrintedThoughItsBoxStaysTicked)
{
    zapiszObrazek("logo.png", 100, 40);
    ustawLogo(sciezka("logo.png"));
    auto okno = otworz();
    okno->logo->setChecked(true);
    okno->SpeedButton7Click();
    EXPECT_TRUE(okno->logo->isChecked());
    dialogs.answerPrinter(true);
    okno->SpeedButton4Click();
    EXPECT_TRUE(papier.entries(platform::RecordingCanvas::Op::Picture).empty());
    // All nine text lines are still printed.
    EXPECT_EQ(papier.entries(platform::RecordingCanvas::Op::Text).size(), 9u);
}

TEST_F(KopertaDruk, NoPrinterShowsThePrinterErrorAndPrintsNothing)
{
    auto okno = otworz();
    okno->poziomo->setChecked(true);
    papier.setAvailable(false);
    ui::ScriptedMessages boxes;
    dialogs.answerPrinter(true);
    okno->SpeedButton4->click();
    EXPECT_EQ(boxes.texts(MessageKind::Error), (std::vector<std::string>{platform::NoPrinterText}));
    EXPECT_TRUE(papier.entries(platform::RecordingCanvas::Op::Text).empty());
    // With no printer the page orientation stays portrait and no text is drawn.
    EXPECT_EQ(papier.orientation(), platform::Orientation::Portrait);
}

TEST_F(KopertaDruk, CzcionkaDrukuChoosesThePrintFontTheNextEnvelopeUses)
{
    auto okno = otworz();
    dialogs.answerFont(ui::FontChoice{"DejaVu Serif", 12, 0x00FF0000, ui::FontItalic});
    okno->SpeedButton3->click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, ui::DialogKind::Font);
    EXPECT_EQ(fileBytes("FONT/font_delmora.dat").size(), 76u);
    EXPECT_EQ(font_nazwa, "DejaVu Serif");
    EXPECT_EQ(font_rozmiar, 12);

    // Clearing the loaded font makes the print take it from the file just written.
    resetFonty(); // the print reads the file afresh
    dialogs.answerPrinter(true);
    okno->SpeedButton4Click();
    const auto teksty = papier.entries(platform::RecordingCanvas::Op::Text);
    ASSERT_EQ(teksty.size(), 9u);
    for (const auto& e : teksty) {
        EXPECT_EQ(e.state.fontFace, "DejaVu Serif");
        EXPECT_EQ(e.state.fontHeight, -100);
        EXPECT_EQ(e.state.fontStyle, ui::FontItalic);
        EXPECT_EQ(e.state.fontColour, 0x00FF0000u);
    }

    // Cancel writes nothing.
    const std::string zapisany = fileBytes("FONT/font_delmora.dat");
    dialogs.answerFont(std::nullopt);
    okno->SpeedButton3Click();
    // Cancelling the font dialog leaves the file byte for byte.
    EXPECT_EQ(fileBytes("FONT/font_delmora.dat"), zapisany);
}

TEST_F(KopertaDruk, AnEnvelopeRendersIntoAPdf)
{
    // The recording canvas is released before the PDF canvas is installed.
    platform::setPrinter(nullptr);
    ui::QtPrinterCanvas pdf;
    platform::setPrinter(&pdf);
    const QString plik = QString::fromStdString(sciezka("koperta.pdf"));
    zapiszObrazek("logo.png", 120, 60);
    ustawLogo(sciezka("logo.png"));
    ZapiszWybranyFont(PLIK_FONTU_DRUKU, 0, "DejaVu Sans", 12, 0);
    auto okno = otworz();
    wpiszAdresy(*okno);
    okno->logo->setChecked(true);
    dialogs.answerPrinterPdf(plik);
    okno->SpeedButton4Click();
    platform::setPrinter(nullptr);
    const std::string bajty = fileBytes(sciezka("koperta.pdf"));
    EXPECT_EQ(bajty.substr(0, 5), "%PDF-");
    // Only the PDF header and a minimum size are checked.
    EXPECT_GT(bajty.size(), 1000u);
}

TEST_F(KopertaOkno, ALargeLogoIsDecodedAtTheSizeItIsShownAndPlacedByItsOwnSize)
{
    zapiszObrazek("logo.png", 4000, 1000);
    auto okno = otworz();
    dolaczObrazek(*okno, "logo.png");
    // 4000×1000 fitted into the 160×90 frame keeps the 4:1 ratio at 160×40.
    EXPECT_EQ(okno->ObrazekDoDruku().size(), QSize(160, 40));
    EXPECT_EQ(okno->Image2->pixmap().size(), QSize(160, 40));
    const auto logo = okno->LogoDoDruku();
    ASSERT_TRUE(logo);
    // The print size keeps the file's own 4000×1000.
    EXPECT_EQ(logo->szerokosc, 4000);
    EXPECT_EQ(logo->wysokosc, 1000);
}

// The help panel stands over the logo box and holds it disabled; the
// buttons beside it stay usable. Settings read meanwhile without a picture
// leave the box disabled once the help is closed.
TEST_F(KopertaOkno, SettingsReadWhileTheHelpIsOpenLeaveTheLogoBoxAsTheyAsk)
{
    zapiszObrazek("logo.png", 10, 10);
    auto okno = otworz();
    dolaczObrazek(*okno, "logo.png");
    ASSERT_TRUE(okno->logo->isEnabled());
    okno->show();
    okno->SpeedButton9Click(); // "Pomoc"
    ASSERT_TRUE(okno->Panel3->isVisible());
    // The help panel covers the logo box and holds it disabled.
    EXPECT_FALSE(okno->logo->isEnabled()) << "under the help";
    EXPECT_TRUE(okno->SpeedButton12->isEnabled());
    // The defaults name no picture: read while the help is open.
    ui::ScriptedMessages boxes;
    boxes.answer(true);
    okno->SpeedButton12Click();
    okno->SpeedButton8Click(); // "Powrót"
    // Closing the help restores the state the reload asked for, which here is disabled because no
    // picture was read.
    EXPECT_FALSE(okno->logo->isEnabled()) << "no picture";
}
