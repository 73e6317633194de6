/*
 * Checks the application registry, the version file reader and two stored settings against small
 * program trees written through ExecTree. The registry cases fill a tree, set the current
 * application and then scan before they ask anything.
 */
#include "vemoextr/annex/nadapp.h"

#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/tests/nadtree.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using nadtest::ExecTree;

// Two of the five files register, APP0150.DEF and app0073.def. The others lack a number in the
// file name, lack a #NADS line, or carry the number 0.
void fill(ExecTree& t) {
    // The last quoted text is split after \xAE because a hex escape takes in every hex digit that
    // follows, and the A of Anschl is one.
    t.write("Stahl", "APP0150.DEF",
            "#NAME\n \xAEstahlbau\xAF\n#NADS -1\n 0 0 0 1101 0 110 0 0 0 11\n"
            "#GROUP\nskipped line\n\xAE" "Anschl\x81sse\xAF\n");
    t.write("Stahl", "APPX.DEF", "#NADS 1\n");
    t.write("Holz", "app0073.def", "#NADS 5\n#SERVICE\n\xAEHolzbau\xAF\n");
    t.write("Leer", "APP0012.DEF", "#NAME\n\xAEnie\xAF\n");
    t.write("Null", "APP0000.DEF", "#NADS 3\n");
}

TEST(NadApp, RegistryFromAnExecTree) {
    ExecTree t;
    fill(t);
    t.application(150);
    ScanApplicationRegistry();
    ASSERT_EQ(NAD_Application_Count(), 2);
    const ApplicationEntry* holz = NAD_Application_Entry(0); // listing order: Holz, Stahl
    const ApplicationEntry* stahl = NAD_Application_Entry(1);
    // Holz has no #NAME, so the name comes from its directory, in upper case.
    EXPECT_EQ(holz->name, "HOLZ");
    EXPECT_EQ(holz->service, "Holzbau");
    EXPECT_EQ(holz->application, 73);
    EXPECT_EQ(holz->rule_list, 0);
    EXPECT_EQ(stahl->name, "STAHLBAU");
    EXPECT_EQ(stahl->service, "Anschl\x81sse");
    EXPECT_EQ(stahl->application, 150);
    EXPECT_EQ(stahl->rules[3], "1101");
    EXPECT_EQ(stahl->rules[0], "");
    EXPECT_EQ(stahl->rules[9], "11");

    EXPECT_EQ(Get_Current_Application(), 150);
    EXPECT_EQ(Has_NAD_Rule_List(), 1);
    // The position counts characters in the part's rule string. Part 3 is 1101, so position 2 is
    // off, and 4 lies past the end and is off too. Part 0 has an empty string and part 10 has
    // none; both answer 1.
    struct Case {
        int part, position, applicable;
    } cases[] = {{3, 0, 1}, {3, 1, 1}, {3, 2, 0}, {3, 3, 1}, {3, 4, 0}, {3, 40, 0},
                 {0, 7, 1}, {5, 2, 0}, {5, 3, 0}, {9, 1, 1}, {10, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Is_NAD_Rule_Applicable(c.part, c.position), c.applicable)
            << c.part << " " << c.position;
    EXPECT_EQ(NAD_Application_Selection()->show_all, 0);
}

TEST(NadApp, ChoiceOfTheCurrentApplication) {
    {
        ExecTree t;
        fill(t);
        t.application(73); // registered without rule strings
        ScanApplicationRegistry();
        EXPECT_EQ(Get_Current_Application(), 73);
        EXPECT_EQ(Has_NAD_Rule_List(), 0);
        // The same rule is off for application 150; without rule strings it applies.
        EXPECT_EQ(Is_NAD_Rule_Applicable(3, 2), 1);
    }
    {
        ExecTree t;
        fill(t);
        t.application(999); // not registered
        ScanApplicationRegistry();
        EXPECT_EQ(Get_Current_Application(), 0);
        EXPECT_EQ(NAD_Application_Selection()->show_all, 1);
        EXPECT_EQ(Has_NAD_Rule_List(), 1);
        EXPECT_EQ(Is_NAD_Rule_Applicable(3, 2), 1);
    }
    // Without EXEC the registry stays empty and unscanned.
    Reset_Application_Registry();
    ScanApplicationRegistry();
    EXPECT_EQ(NAD_Application_Count(), 0);
    // -1 marks a registry not yet scanned; a scan that finds no current application gives 0.
    EXPECT_EQ(NAD_Application_Selection()->application, -1);
    EXPECT_EQ(Is_NAD_Rule_Applicable(3, 2), 1);
}

TEST(NadApp, VersionFile) {
    ExecTree t;
    // The two characters behind the last complete '<' replace the last two of the first line: 3.12
    // with <17 becomes 3.17.
    struct Case {
        const char* text;
        const char* version;
    } cases[] = {
        {"Version 3.12\n<17\n", "Version 3.17"},
        {"Version 3.12\r\nx <17 y\r\n<18\r\n", "Version 3.18"},
        {"Version 3.12", "Version 3.12"},          // no line end: nothing is cut
        {"Version 3.12\n<1\n<\n", "Version 3.12"}, // a '<' without two characters behind
        {"Version 3.12\n<1", "Version 3.12"},
        // a first line shorter than two characters takes no '<' characters
        {"V\n<17\n", "V"},
        {"\n<17\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        t.write("Prog", "VERSION", c.text);
        const char* v = Read_Version_File("Prog");
        ASSERT_NE(v, nullptr) << c.text;
        EXPECT_STREQ(v, c.version) << c.text;
    }
    EXPECT_EQ(Read_Version_File("Fehlt"), nullptr);
    ::unsetenv("EXEC");
    // The tree still holds the file, so this null comes from the missing EXEC.
    EXPECT_EQ(Read_Version_File("Prog"), nullptr);
}

TEST(NadApp, SettingsAnswerWhatTheyStore) {
    EXPECT_EQ(Get_ENV_Fire_Flag(), 0);
    EXPECT_EQ(Get_EC3_2025_Flag(), 0);
    // The flag is stored as given, not reduced to 0 or 1.
    EXPECT_EQ(Set_ENV_Fire_Flag(3), 3);
    EXPECT_EQ(Get_ENV_Fire_Flag(), 3);
    EXPECT_EQ(Set_EC3_2025_Flag(1), 1);
    EXPECT_EQ(Get_EC3_2025_Flag(), 1);
    Set_ENV_Fire_Flag(0);
    Set_EC3_2025_Flag(0);
}

} // namespace
