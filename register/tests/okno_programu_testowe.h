#pragma once
// What every test of a program's main window (the invoices', the
// contractors') starts from: the categories and fonts read afresh, a whole
// data tree, and the clock held at 5 March 2026 10:00 with day-first short
// dates.
#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"
#include "platform/clock.h"
#include "platform/testing/temp_dir.h"

#include <optional>

namespace rejestr::testy {

class OknoProgramuTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        common::resetKategorie();
        common::resetFonty();
        testing_support::makeDataTree(dir.path());
        platform::setFixedNow(platform::DateTime{2026, 3, 5, 10, 0, 0});
        platform::setFixedTimeFormat("%H:%M:%S");
    }
    void TearDown() override
    {
        platform::setFixedNow(std::nullopt);
        platform::setFixedTimeFormat(std::nullopt);
    }

    // The print font stored as plain black Arial 10.
    void zapiszFontDruku() const
    {
        dir.mkdirs({"FONT"});
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, "Arial", 10, 0);
    }
};

} // namespace rejestr::testy
