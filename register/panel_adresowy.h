#pragma once
// The entry controls of the address record, shared by the customer and the
// contractor register: the 25 edits (the ID edit stands in the list panel),
// the contract box with its icon, the 20 category and 20 group boxes, and
// the "?" and "Wklej" buttons beside them. The four record routines move an
// entry between the record and these controls.
#include "register/kontrahent.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rejestr {

class PanelAdresowy {
public:
    // Builds the controls inside `panel`; `id` is the window's ID edit.
    PanelAdresowy(QFrame* panel, QLineEdit* id);

    // The 25 edits in record order (edycje[0] is the ID edit).
    std::array<QLineEdit*, LICZBA_POL_TEKSTOWYCH> edycje{};
    QLineEdit *id, *numer, *data, *nazwa1, *nazwa2, *miejscowosc, *adres, *wojewodztwo, *telefon, *mail,
        *miejscowosck, *adresk, *wojewodztwok, *personaliao, *miejscowosco, *adreso, *wojewodztwoo, *telefono,
        *mailo, *bank, *konto, *nip, *pesel, *regon, *datamodyfikacji;
    QCheckBox* umowa = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QCheckBox*, LICZBA_FLAG> k{}; // k1 to k20
    std::array<QCheckBox*, LICZBA_FLAG> z{}; // z1 to z20 (z20 invisible)
    QPushButton* Button1 = nullptr;     // "?" beside the date
    QPushButton* Button2 = nullptr;     // "?" beside each voivodeship
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QToolButton* SpeedButton4 = nullptr; // "Wklej"
    // E-mail icons beside `mail` and `mailo`; each register connects its own
    // handler (an outside mail program, or the e-mail window).
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    // "Koperta": an envelope for the seat, the correspondence address and
    // the contact person.
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton7 = nullptr;

    // What the controls hold, and setting them from it.
    PolaFormatki pola() const;
    void ustaw(const PolaFormatki& pola);

    // The record routines. PodstawDoFormatki loads the contract icon from
    // `katalog` last, anew every time. A tree without its icons (one whose
    // "OBRAZKI" the start could not write them into) or with an unreadable
    // one still shows the whole entry: the icon built into the programs
    // stands in; an icon file that is there but cannot be read is named in
    // the error box once in the panel's life, not at every entry shown.
    void PodstawDoFormatki(const Tkontrahent_rec& rek, const std::string& katalog);
    void PodstawDoPliku(bool tryb_dodawania, Tkontrahent_rec& rek) const;
    void CzyscPola();
    void Wyswietl(const Tkontrahent_rec& rek);

    // Captions of the boxes from the category and group names.
    void podpisyKategorii(const std::array<std::string, LICZBA_FLAG>& kategorie,
                          const std::array<std::string, LICZBA_FLAG>& grupy);

private:
    void pokazIkoneUmowy(const std::string& plik, std::uint8_t umowa);
    bool brak_ikony_zgloszony = false;
};

// Loads a picture file into a label, read anew every time. A file that
// cannot be opened or read leaves the label as it was and gives the text
// 'Cannot open file "<path>". <reason>'.
std::optional<std::string> wczytajObrazek(QLabel* obrazek, const std::string& nazwa);

} // namespace rejestr
