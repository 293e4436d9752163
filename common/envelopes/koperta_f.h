#pragma once
// The envelope window: sender and recipient lines, the positions for four
// envelope sizes, the logo picture, the defaults and the profiles.
//
// A register opens it by putting its lines into n1-n4 and o2-o5, enabling
// it, running FormCreate (which keeps those lines and reloads the rest) and
// showing it. "Koniec" is the only way out.
#include "common/envelopes/koperta.h"
#include "common/envelopes/wydruk_koperty.h"
#include "common/print/millimetre_print.h"
#include "ui/tool_window.h"

#include <QImage>

#include <optional>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace common {

class Tkoperta_f : public ui::ToolWindow {
    Q_OBJECT

public:
    explicit Tkoperta_f(QWidget* parent = nullptr);
    ~Tkoperta_f() override;

    // The settings as the controls hold them, and back into the controls.
    UstawieniaKoperty Ustawienia() const;
    void Pokaz(const UstawieniaKoperty& u);

    // The picture as shown (the hidden Image3), decoded no larger than the
    // preview's frame; null when none is loaded.
    const QImage& ObrazekDoDruku() const { return obrazek; }
    // The same picture as the envelope print takes it: the loaded file's
    // bytes and the picture's size; nothing when none is loaded.
    std::optional<ObrazekKoperty> LogoDoDruku() const;

    // Handlers.
    void FormCreate();
    void RadioButtonClick(int rozmiar); // RadioButton1Click ... RadioButton4Click
    void SpeedButton1Click();  // "Koniec"
    void SpeedButton2Click();  // "Zapisz ustalenia jako domyślne"
    void SpeedButton3Click();  // "Czcionka druku"
    void SpeedButton4Click();  // "Drukuj kopertę"
    void SpeedButton6Click();  // "Dołącz obrazek"
    void SpeedButton7Click();  // "Odłącz obrazek"
    void SpeedButton8Click();  // "Powrót" (help panel)
    void SpeedButton9Click();  // "Pomoc"
    void SpeedButton10Click(); // "Czytaj profil"
    void SpeedButton11Click(); // "Zapisz profil"
    void SpeedButton12Click(); // "Czytaj ustalenia domyślne"
    void Timer1Timer();

    // Controls, by their designer names.
    QLineEdit *n1, *n2, *n3, *n4;
    QLineEdit *o1, *o2, *o3, *o4, *o5;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QLineEdit *l1, *l2, *l3, *l4, *g1, *g2, *g3, *g4;
    QLineEdit *l_n, *g_n, *od;
    QLineEdit *nazwa, *l_log, *g_log;
    QCheckBox *logo, *poziomo;
    QLabel *Image2, *Image3;
    QLabel *Label7, *Label5;
    QPlainTextEdit* Memo2;
    QWidget* Panel3;
    QPlainTextEdit* Memo1;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9,
        *SpeedButton10, *SpeedButton11, *SpeedButton12;
    QTimer* Timer1;

private:
    // Loads the picture named in `nazwa` into Image2 and Image3 and enables
    // `logo` only when it loaded. A missing, unreadable or odd file clears
    // both pictures, so an old logo is never printed by mistake; a file that
    // is there but cannot be decoded clears them too and then fails with the
    // decoder's error.
    void WczytajObrazek();
    void OdswiezRozmiar();

    QImage obrazek;
    QSize rozmiarObrazka;     // the picture's own size, which places it on the envelope
    std::string obrazekBajty; // the file as it was loaded into `obrazek`
    print::Drukarka drukarka_; // this window's print metrics, on the program's printer
};

// The one instance, created at start by the programs that hold the window.
extern Tkoperta_f* koperta_f;

} // namespace common
