/*
 * Checks how the global verification settings reach the disk and come back: a factor file in the
 * current directory, a state block in text form, and timber factors looked up by service class.
 * Nchw_Settings() and Nchw_Switches() hand out process-wide objects, so the tests that change them
 * keep a copy and put it back. The state test is a chain: the written text is read back, the
 * record is applied to the globals, and the same text is then cut short to try failing reads.
 */
#include "vemoextr/editors/nchwglob.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using testutil::All_Of;
using testutil::Stream_Of;

TEST(NchwGlobal, BopFileHoldsTheEightConcreteFactorsOnlyWithTheConcreteFamily) {
    testutil::Temp_Dir dir;
    auto old = std::filesystem::current_path();
    // The writer gets a bare name, so its output lands in the current directory; ABCDXXUV.EIN
    // keeps four characters and becomes ABCD_BOP.EIN.
    std::filesystem::current_path(dir.path);
    NchwGlobalSettings saved = Nchw_Settings();
    Nchw_Settings() = NchwGlobalSettings{};
    Nchw_Write_Bop_File("ABCDXXUV.EIN");
    std::string got = testutil::Read_File("ABCD_BOP.EIN");
    // 31 without the bit 0x4 is 27; with that family off no file may appear at all.
    Nchw_Settings().families = 31 & ~0x4;
    Nchw_Write_Bop_File("WXYZ");
    bool written = std::filesystem::exists("WXYZ_BOP.EIN");
    std::filesystem::current_path(old);
    Nchw_Settings() = saved;
    EXPECT_EQ(got, "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
    EXPECT_FALSE(written);
}

TEST(NchwGlobal, StateBlockRoundTripsAndCutsNames) {
    // The memcmp below also covers the bytes behind each string's end, so both records start
    // zeroed.
    NchwStateRecord r{};
    r.families = 0x21;
    int limits[4] = {3000, 100, 10, 5};
    std::memcpy(r.limits, limits, sizeof limits);
    r.comments = 1;
    int options[5] = {1, 0, 1, 0, 1};
    std::memcpy(r.options, options, sizeof options);
    r.auto_rule = 1;
    std::strcpy(r.definition_file, "nachweis_platte.def");
    std::strcpy(r.factor_file, "nachweis.val");
    r.extremisation_mode = 0;
    std::strcpy(r.help_id, "XNCHW_GLOBAL");
    r.collective_limit = 250;
    std::strcpy(r.program, std::string(48, 'p').c_str());
    FILE* f = std::tmpfile();
    ASSERT_EQ(Nchw_Write_State(f, &r), 1);
    EXPECT_EQ(All_Of(f), "\nNACHWEISE-STATE 0\n33\n3000 100 10 5\n1\n1 0 1 0 1\n1\n"
                         "\xaenachweis_platte.def\xaf\n\xaenachweis.val\xaf\n0\n"
                         "\xaeXNCHW_GLOBAL\xaf\n250\n\xae" + std::string(48, 'p') + "\xaf\n");
    NchwStateRecord back{};
    ASSERT_EQ(Nchw_Read_State(f, &back), 1);
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
    NchwGlobalSettings saved = Nchw_Settings();
    NchwSwitches saved_switches = Nchw_Switches();
    ASSERT_EQ(Nchw_Set_Global_State(&back), 1);
    // The record carried all 48 characters through the file; the cut to 43 comes when it is
    // applied to the switches.
    EXPECT_EQ(std::strlen(Nchw_Switches().program), 43u);
    EXPECT_EQ(Nchw_Switches().collective_limit, 250);
    NchwStateRecord again{};
    ASSERT_EQ(Nchw_Get_Global_Settings(&again), 1);
    EXPECT_EQ(again.families, 0x21);
    EXPECT_STREQ(again.definition_file, "nachweis_platte.def");
    Nchw_Settings() = saved;
    Nchw_Switches() = saved_switches;
    std::string text = All_Of(f);
    std::fclose(f);
    // Every cut before the last name ends with 0; what was read before stays.
    for (size_t cut = 0; cut + 2 < text.size(); cut++) {
        // The longest prefix stops at size - 3, so at least the last p, the closing \xaf and the
        // newline are missing.
        FILE* g = Stream_Of(text.substr(0, cut));
        NchwStateRecord part{};
        EXPECT_EQ(Nchw_Read_State(g, &part), 0) << cut;
        std::fclose(g);
    }
    EXPECT_EQ(Nchw_Read_State(nullptr, &back), 0);
    EXPECT_EQ(Nchw_Get_Global_Settings(nullptr), 0);
}

TEST(NchwGlobal, StandardTimberFactorsByServiceClass) {
    double kmod[5], kdef;
    Nchw_Standard_Kmod(2, kmod, &kdef);
    EXPECT_EQ(kmod[0], 0.5);
    EXPECT_EQ(kmod[1], 0.55);
    EXPECT_EQ(kmod[4], 0.9);
    EXPECT_EQ(kdef, 2.0);
    Nchw_Standard_Kmod(1, kmod, &kdef);
    EXPECT_EQ(kmod[4], 1.1);
    EXPECT_EQ(kdef, 0.8);
}

} // namespace
