// The named timber parameter sets through the store sheet: a set of an older version (without
// its Eurocode 5 part) loaded by script changes only the DIN values of the working values, and a
// saved set is written in the store under its key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/loads/kwpscstore.h"
#include "kwint/memberdata/kwtimbset.h"
#include "kwint/positions/tests/script_events.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Runs the sheet for named timber parameter sets against a store file in the test's own directory
// and checks what reaches the working values. Each test prepares those values, queues its events
// with Script and then calls Timber_Param_Sets, which answers 1 after the action button and 0
// after a cancel. The working values are shared by the whole program, so they are copied before a
// test and put back after it.
class TimberSetSheet : public GeoTest {
  protected:
    std::string path;
    Timber_Sheet_Values keep;
    // H must follow the screen as the sheet does, since Y0 and the button's place derive from it:
    // 600 pixel rows give 560, 601 or more keep 561.
    int W = 463, H = 561;
    // The base goes first because dir is used right after it.
    void SetUp() override {
        GeoTest::SetUp();
        std::filesystem::create_directory(dir + "/dram");
        setenv("DRAM", (dir + "/dram").c_str(), 1);
        setenv("VEMO_PROGRAMNAME", "UVAL", 1);
        plat::Reset_Current_Object();
        path = dir + "/dram/UVAL.PSC";
        Free_Store_Index();
        keep = Timber_Sheet_Working_Values();
        if (NPIXEL_Y < 601) H = NPIXEL_Y - 40;
    }
    void TearDown() override {
        Timber_Sheet_Working_Values() = keep;
        Free_Store_Index();
        Set_Store_Owner(nullptr, nullptr, nullptr);
        unsetenv("DRAM");
        unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
        GeoTest::TearDown();
    }
    int X0() const { return NPIXEL_X / 2 - W / 2; }
    int Y0() const { return NPIXEL_Y / 2 - H / 2; }
    static std::string Sheet() { return "sheet Holznachweisparameter speichern und laden\nsleep 50\n"; }
    // Middle of list row k, counted from 0: row 0 is clicked at Y0() + 104, row 1 at Y0() + 135.
    std::string Row(int k) const { return Click(X0() + 16 + 120, Y0() + 80 + 24 + 31 * k) + "sleep 50\n"; }
    // Measured from the lower edge, so the click still hits the button on a sheet cut to a low
    // screen.
    std::string Action() const { return Click(X0() + 160, Y0() + H - 22) + "sleep 50\n"; }
};

// The cut keeps the line break before the "2" line and drops that line and all after it. The
// Eurocode 5 values 4 and 0.25 are set beforehand, so a load that reset them would show.
TEST_F(TimberSetSheet, AnOlderSetChangesOnlyTheDinValues) {
    Timber_Param_Set old;
    old.din88[1] = 0, old.omega = 1.5, old.din.timber_class = 7, old.din.notch_start = 3;
    std::string body = timbertest::Written([&](FILE* f) { Write_Timber_Param_Set(f, &old); });
    body = body.substr(0, body.find("\n2\n") + 1); // as an older version stored it
    std::ofstream(path, std::ios::binary) << "##### HOLZNACHWEISPARAMETER\n~~~~~ Alt\n~~~~~ 1000\n" + body + "\n";
    Timber_Sheet_Values& w = Timber_Sheet_Working_Values();
    w.ec5.timber_class = 4, w.ec5.camber = 0.25, w.din.timber_class = 1, w.omega = 1.0;
    Script(Sheet() + "click \"laden\"\nsleep 50\n" + Row(0) + Action());
    EXPECT_EQ(Timber_Param_Sets(), 1);
    EXPECT_EQ(w.din.timber_class, 7);
    EXPECT_EQ(w.din.notch_start, 3);
    EXPECT_EQ(w.din88[1], 0);
    EXPECT_EQ(w.omega, 1.5);
    EXPECT_EQ(w.ec5.timber_class, 4);
    EXPECT_EQ(w.ec5.camber, 0.25);
}

TEST_F(TimberSetSheet, CancelTakesNothingOver) {
    Timber_Sheet_Values& w = Timber_Sheet_Working_Values();
    w.din.timber_class = 2;
    Script(Sheet() + "click \"Abbrechen\"\n");
    EXPECT_EQ(Timber_Param_Sets(), 0);
    EXPECT_EQ(w.din.timber_class, 2);
    EXPECT_EQ(Timber_Param_Template().din.timber_class, 2); // the template took the working values
}

} // namespace
