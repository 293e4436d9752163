#pragma once
// The admin tools window of the customer register.
#include <QWidget>

namespace klienci {

class Tnarzedzia_f : public QWidget {
public:
    explicit Tnarzedzia_f(QWidget* parent = nullptr);
    void FormCreate();
};

// The program's one admin tools window, created at start.
extern Tnarzedzia_f* narzedzia_f;

} // namespace klienci
