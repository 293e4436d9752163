#pragma once
// The e-mail window "ePoczta": one message (recipient, subject, body, one
// attachment) handed to the desktop's mail client, which shows it before
// sending, and a small library of message texts in text files.
//
// Its creation handler resolves the window's data folder through the network
// setting (creating "\Admini\siec.dat" when missing), or, in the invoice
// register, takes the start folder. Its file dialogs start in that folder.
#include "common/mail/poczta.h"
#include "common/network/siec.h"
#include "ui/dialogs.h"
#include "ui/tool_window.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace common {

// Hands the message to the mail client on a thread of its own and returns at
// once: the windows stay usable while xdg-email waits for a mail client it
// started. When no mail client took the message, "Error while trying to
// send email" is shown in the "Error" box once the hand-off has ended;
// `poWysylce` runs then in any case, on the window thread.
void WyslijPoczte(QWidget* wlasciciel, const PolaPoczty& pola, std::function<void()> poWysylce = {});

// Whether a message handed on by WyslijPoczte is still with the mail client
// (one send at a time: the send button stays disabled meanwhile).
bool WysylkaTrwa();

class Tpoczta_f : public ui::ToolWindow {
public:
    explicit Tpoczta_f(RegulaFolderu regula = RegulaFolderu::siec, QWidget* parent = nullptr);
    ~Tpoczta_f() override;

    // The data folder the network rule gave.
    std::string folder;

    // Handlers.
    void FormCreate();          // at start and at every opening
    void SpeedButton3Click();   // "Wyślij ePoczte do wskazanego adresata"
    void SpeedButton9Click();   // "Załącznik"
    void SpeedButton6Click();   // "Treść wiadomości do biblioteki"
    void SpeedButton7Click();   // "Wstaw treści z biblioteki"
    void SpeedButton4Click();   // "Zamknij program pocztowy"
    void Timer1Timer(); // also when a send ends

    // Controls, by their designer names.
    QLineEdit* adresat;
    QLineEdit* tytul;
    QLineEdit* zalacznik; // read-only
    QPlainTextEdit* tresc;
    QPushButton *SpeedButton3, *SpeedButton9, *SpeedButton6, *SpeedButton7, *SpeedButton4;
    QTimer* Timer1;

private:
    RegulaFolderu regula_;
    // The send button had the focus when its send began.
    bool fokusNaAdresacie_ = false;

    void poWysylce();

    // The body's lines as the memo holds them.
    std::vector<std::string> LinieTresci() const;
    // A file dialog's request: the filter, starting in the data folder.
    ui::FileDialogRequest prosbaPliku(std::string_view filtr) const;
};

// The program's one e-mail window, created at start.
extern Tpoczta_f* poczta_f;

// Opens the program's e-mail window for a new message to `adresat` (the
// contractor register's e-mail buttons): the preset, then the creation
// handler, then shown. False when the creation handler failed.
bool otworzPoczte(std::string_view adresat);

} // namespace common
