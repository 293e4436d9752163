#pragma once
// A deleted entry's ID as the user meets it in any register's main window:
// the last entry, which has a description, is deleted ("Usuń z listy",
// "Tak"); the counter is found emptied, set back, or removed before the
// program is started again; "Dodaj wpis" and "Zapisz" then give a new entry.
// Its ID must be one no entry and no file ever had, so its description is
// empty. And a counter with no ID left: the save is refused in Polish.
#include "register/okno_rejestru.h"
#include "register/tests/rejestr_testowy.h"
#include "register/zapis.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rejestr::testy {

// How the ID counter is found after the deletion.
enum class LicznikPoUsunieciu {
    pusty,                // emptied (0 bytes): a damaged or half-copied tree
    usuniety_przed_startem, // removed, then the program started again
    cofniety,             // holding 2, as a copied tree's may
};

struct PrzypadekNowegoId {
    const char* opis;
    LicznikPoUsunieciu licznik;
    // Other files of the tree, under the data folder ("OPISY/..."), before
    // the program starts.
    std::vector<std::string> pliki;
    // The ID the new entry is shown and saved with.
    std::string id;
};

// `otworz` starts the register's main window on a tree whose data file
// holds entries whose highest ID stands last. `folder`: the data folder.
template <class Okno>
void sprawdzNowyIdPoUsunieciu(const std::function<std::unique_ptr<Okno>()>& otworz, const std::string& folder,
                              const PrzypadekNowegoId& c)
{
    SCOPED_TRACE(c.opis);
    ui::ScriptedMessages boxes;
    for (const std::string& plik : c.pliki)
        platform::replaceFile(folder + "/" + plik, "inny\r\n");
    std::unique_ptr<Okno> okno = otworz();
    // ">>": the last entry; its description written through the window.
    okno->Button8Click();
    const std::string usuniety = okno->id->text().toStdString();
    okno->BitBtn1Click();
    okno->Memo1->setPlainText("Opis usunietego wpisu");
    okno->BitBtn9Click();
    ASSERT_TRUE(platform::fileExists(*okno->stan.sciezkaOpisu(usuniety)));
    boxes.answer(true);
    okno->BitBtn4Click();
    ASSERT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{"Wpis został usunięty."});

    const std::string licznik = okno->stan.sciezkaLicznika();
    switch (c.licznik) {
    case LicznikPoUsunieciu::pusty:
        platform::replaceFile(licznik, "");
        break;
    case LicznikPoUsunieciu::usuniety_przed_startem:
        okno.reset();
        platform::removeFile(licznik);
        okno = otworz();
        break;
    case LicznikPoUsunieciu::cofniety:
        platform::replaceFile(licznik, std::string("\x02\0\0\0", 4));
        break;
    }

    okno->BitBtn3Click();
    EXPECT_EQ(okno->id->text().toStdString(), c.id) << "the ID \"Dodaj wpis\" shows";
    boxes.answer(true);
    okno->BitBtn2Click();
    EXPECT_EQ(okno->id->text().toStdString(), c.id) << "the ID saved";
    EXPECT_EQ(naglowek(okno->stan.rekord.data()).id.get(), c.id);
    EXPECT_NE(c.id, usuniety);
    // Its description: its own, empty.
    okno->BitBtn1Click();
    EXPECT_EQ(okno->Memo1->toPlainText().toStdString(), "");
    okno->BitBtn9Click();
    EXPECT_EQ(platform::readAll(*okno->stan.sciezkaOpisu(usuniety)), "Opis usunietego wpisu\r\n");
}

// A counter at the largest value it holds: "Zapisz" tells the user in
// Polish that no ID is left, writes nothing, and the typed entry stays.
template <class Okno>
void sprawdzWyczerpanyLicznik(Okno& okno)
{
    ui::ScriptedMessages boxes;
    const std::string dane = platform::readAll(okno.stan.sciezkaDanych());
    platform::replaceFile(okno.stan.sciezkaLicznika(), std::string("\xFF\xFF\xFF\x7F", 4));
    okno.BitBtn3Click();
    boxes.answer(true);
    okno.BitBtn2Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].kind, ui::MessageKind::Information);
    EXPECT_EQ(boxes.shown()[1].text,
              "Wyczerpano numery ID: nowemu wpisowi nie można już nadać numeru. Nowy wpis nie został zapisany.");
    EXPECT_EQ(platform::readAll(okno.stan.sciezkaDanych()), dane);
    EXPECT_EQ(platform::readAll(okno.stan.sciezkaLicznika()), std::string("\xFF\xFF\xFF\x7F", 4));
    EXPECT_EQ(okno.stan.tryb_dodawania, 1) << "the typed entry stays";
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Zaniechaj");
}

} // namespace rejestr::testy
