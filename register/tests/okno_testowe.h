/*
 * Sets up the list tests: a temporary data tree with contract icons and a data file holding Alfa,
 * Beta and Gamma (ids 1–3, Beta with umowa 1). The window is pointed at that tree, and scripted
 * boxes answer and record its messages. Tests then build the list and call the handlers directly.
 */
#pragma once
// The window tests' register: three entries in a data tree with the contract
// icons, and the address window over them, driven directly offscreen.
#include "register/okno_adresowe.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/rejestr_testowy.h"

#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/guard.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

using namespace rejestr;

namespace {

const testy::RejestrTestowy rodzaj;

// Sends a press and then a release straight to the widget, with no modifiers.
[[maybe_unused]] void klawisz(QWidget* w, int key)
{
    QKeyEvent wcisniecie(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &wcisniecie);
    QKeyEvent puszczenie(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &puszczenie);
}

// Starts from a zero-filled record, so every field not set here is 0. The second name is derived
// as "druga " followed by the name.
Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa, std::uint8_t umowa = 0)
{
    Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.nazwa1.set(nazwa);
    rek.nazwa2.set("druga " + nazwa);
    rek.umowa = umowa;
    return rek;
}

class Okno : public OknoAdresowe {
public:
    Okno() : OknoAdresowe(rodzaj, {994, 647}) {}
    using OknoAdresowe::filtrRekordow;
};

class OknoTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        testy::zapiszIkony(dir.path());
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat")
            .create({wpis("1", "Alfa"), wpis("2", "Beta", 1), wpis("3", "Gamma")});
        okno.stan.katalog = dir.path();
        okno.stan.ustawNazwy(rodzaj.nazwyPlikow({}));
    }
    // The text of the read-only id edit, which stays empty until an entry is loaded.
    std::string pokazaneId() const { return okno.id->text().toStdString(); }

    Okno okno;
    ui::ScriptedMessages boxes;
};

} // namespace
