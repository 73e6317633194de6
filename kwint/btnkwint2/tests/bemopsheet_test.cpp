// The design-option settings from the generation of the component and the value limits of the
// number fields of the option pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemops.h"

namespace {

// The settings as the program starts.
void Initial_Settings() {
    // These settings are process-wide and outlast a test, so every one that the tests below change
    // or compare has to be put back here. The position and beam sheets have separate setters, and
    // both are called.
    Set_Extended_Checks(0);
    Set_Position_BemeOps_Level(0);
    Set_Position_BemeOps_Pages(23);
    Set_Creep_Options(1);
    Set_Exposure_Options(0);
    Set_Beam_BemeOps_Level(0);
    Set_Beam_BemeOps_Pages(23);
    Set_Beam_Creep_Options(1);
    Set_Beam_Exposure_Options(0);
}

// One row of the table: the component's number and version string go in, newer is the expected
// return value, and the rest are the settings expected afterwards. creep and exposure are each
// compared twice, with the position and with the beam switch.
struct Generation_Case {
    int application;
    const char* version;
    int newer;
    int position_pages, position_level, beam_pages, beam_level;
    int creep, exposure, extended;
};

TEST(BemeOpsGeneration, SettingsFollowTheGenerationOfTheComponent) {
    // Untouched sheets keep the start values (pages 23, level 0); older components keep the
    // start switches (creep on, exposure off).
    const Generation_Case cases[] = {
        {104, "Highest Version", 1, 23, 2, 23, 2, 1, 1, 1},
        {104, "3/2016", 1, 23, 2, 23, 2, 1, 1, 0},
        {104, "3/2017", 1, 23, 2, 23, 2, 1, 1, 1},
        {104, "3/2006", 0, 7, 1, 7, 1, 1, 0, 0},
        {104, "3/2007", 1, 23, 2, 23, 2, 1, 1, 0},
        {104, "", 0, 7, 1, 7, 1, 1, 0, 0},
        {104, "version 9", 0, 7, 1, 7, 1, 1, 0, 0},
        {114, "3/2006", 1, 23, 2, 23, 2, 1, 0, 0},
        {114, "Highest Version", 1, 23, 2, 23, 2, 1, 0, 1},
        {115, "1/2019", 1, 23, 2, 23, 2, 1, 0, 1},
        {105, "1/2018", 1, 23, 2, 23, 2, 1, 1, 0},
        {105, "1/2019", 1, 23, 2, 23, 2, 1, 1, 1},
        {105, "Highest Version", 1, 23, 2, 23, 2, 1, 1, 1},
        {103, "Highest Version", 1, 23, 2, 23, 2, 1, 1, 0},
        {103, "12/2006", 0, 7, 1, 7, 1, 1, 0, 0},
        {220, "3/2006", 1, 23, 0, 23, 2, 1, 1, 0},
        {121, "3/2006", 1, 23, 2, 23, 0, 1, 1, 0},
        {3, "Highest Version", 0, 7, 1, 7, 1, 1, 0, 0},
        {4, "Highest Version", 0, 7, 1, 7, 1, 1, 0, 0},
        {13, "1/2020", 0, 7, 1, 7, 1, 1, 0, 0},
        {14, "1/2020", 0, 7, 1, 7, 1, 1, 0, 0},
    };
    for (const Generation_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.application) + " \"" + c.version + "\"");
        // Without this reset a row would see what the row before it left. Application 220 expects
        // the untouched position level 0, but the preceding 103 "12/2006" row ends at level 1.
        Initial_Settings();
        // The version alone does not decide the result: "3/2006" gives 0 for application 104 but 1
        // for 114. Text without a month and year, such as "" or "version 9", counts as older for
        // 104.
        EXPECT_EQ(Set_BemeOps_Generation(c.application, c.version), c.newer);
        EXPECT_EQ(Position_BemeOps_Pages(), c.position_pages);
        EXPECT_EQ(Position_BemeOps_Level(), c.position_level);
        EXPECT_EQ(Beam_BemeOps_Pages, c.beam_pages);
        EXPECT_EQ(Beam_BemeOps_Level, c.beam_level);
        EXPECT_EQ(Creep_Options_Enabled(), c.creep);
        EXPECT_EQ(Beam_Creep_Options_Enabled, c.creep);
        EXPECT_EQ(Exposure_Options_Enabled(), c.exposure);
        EXPECT_EQ(Beam_Exposure_Options_Enabled, c.exposure);
        EXPECT_EQ(Extended_Checks(), c.extended);
    }
    Initial_Settings();
}

TEST(BemeOpsGeneration, OlderComponentKeepsSwitchesItWasStartedWith) {
    Initial_Settings();
    // Both switches are set opposite to their start values. The table cannot tell keeping a switch
    // from rewriting its default, whereas here a rewrite to creep 1 or exposure 0 would fail.
    Set_Creep_Options(0);
    Set_Exposure_Options(1);
    Set_BemeOps_Generation(104, "3/2006");
    EXPECT_EQ(Creep_Options_Enabled(), 0);
    EXPECT_EQ(Exposure_Options_Enabled(), 1);
    Initial_Settings();
}

// The limit routines take the address of a double as an integer and change the value there.
struct Limit_Case {
    void (*limit)(intptr_t);
    double in, out;
};

// Force_Not_Positive turns the sign, so 3.5 becomes -3.5 and not 0. The other routines move a
// value to the nearest bound, as 0.05 to 0.1.
TEST(BemeOpsLimits, NumberFieldsAreLimitedInPlace) {
    const Limit_Case cases[] = {
        {Force_Not_Positive, 3.5, -3.5},  {Force_Not_Positive, -2, -2},
        {Force_Not_Positive, 0, 0},       {Limit_Tenth_To_One, 0.05, 0.1},
        {Limit_Tenth_To_One, 1.2, 1},     {Limit_Tenth_To_One, 0.5, 0.5},
        {Limit_Tenth_To_One, -3, 0.1},    {Limit_Zero_To_One, -0.2, 0},
        {Limit_Zero_To_One, 1.5, 1},      {Limit_Zero_To_One, 0.3, 0.3},
        {Limit_Not_Negative, -4, 0},      {Limit_Not_Negative, 4, 4},
        {Limit_Not_Negative, 0, 0},
    };
    for (const Limit_Case& c : cases) {
        // The table is const, so the routine works on a copy.
        double v = c.in;
        c.limit(reinterpret_cast<intptr_t>(&v));
        EXPECT_DOUBLE_EQ(v, c.out) << c.in;
    }
    // No value: nothing happens.
    Force_Not_Positive(0);
    // Address 0 must not be dereferenced; returning at all is the check.
    Limit_Tenth_To_One(0);
}

} // namespace
