#pragma once
// The about card: the maker's contact details, a picture, two buttons that
// hand the maker's web address and e-mail address to the desktop, and a
// clock. It has no creation handler: opening it only enables and shows it.
#include "ui/tool_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace common {

// The maker's details on the card; the two addresses are what the buttons
// open.
inline constexpr const char* WIZYTOWKA_OSOBA = "Anna Nowak";
inline constexpr const char* WIZYTOWKA_ULICA = "ul. Księgowa 12";
inline constexpr const char* WIZYTOWKA_MIEJSCOWOSC = "00-950 Warszawa";
inline constexpr const char* WIZYTOWKA_TELEFON = "22 555 01 23";
inline constexpr const char* WIZYTOWKA_WWW = "https://tamsel.example.org";
inline constexpr const char* WIZYTOWKA_EMAIL = "biuro@tamsel.example.org";

class Tform3 : public ui::ToolWindow {
public:
    explicit Tform3(QWidget* parent = nullptr);

    QFrame* Panel2;
    QLabel* Label1; // the person
    QLabel* Label2; // street and house number
    QLabel* Label3; // postcode and town
    QLabel* Label4; // "tel " and the number
    QLabel* Label5; // the web address
    QLabel* Label6; // the e-mail address
    QLabel* Image1;
    QPushButton* SpeedButton1; // "Odwiedź witrynę www autora"
    QPushButton* SpeedButton2; // "Wyślij pocztę"
    QPushButton* SpeedButton3; // "Powrót"
    QLabel* Label7;            // the clock
    QTimer* Timer1;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // Every 100 ms: the clock shows the time in the long time format.
    void Timer1Timer();
};

// The program's one about card, created at start.
extern Tform3* form3;

} // namespace common
