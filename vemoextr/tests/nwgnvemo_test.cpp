/*
 * Checks the rule that describes a generated group: its defaults, resizing, text form and
 * ownership by the group. A rule keeps its selections in one array and its factor rows in another,
 * where the blocks a, b and c lie one after the other, so their counts decide where each block
 * starts. Rules made or read directly are freed by the test, while a rule made by the group kind
 * is freed with its group.
 */
#include "nwgnvemo.h"

#include "nchw_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The caller owns the returned rule; null means that the text was refused.
GeneratedGroupRule* read_rule(const std::string& text) {
    FILE* f = testutil::Stream_Of(text);
    GeneratedGroupRule* r = Read_Generation_Rule(f);
    std::fclose(f);
    return r;
}

TEST(GenerationRule, NewRuleHoldsTheDefaults) {
    // The count -1 for block a is taken as 0.
    GeneratedGroupRule* r = New_Generation_Rule(2, -1, 3, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind_number, 100);
    EXPECT_EQ(r->version, 4);
    EXPECT_EQ(r->selection_count, 2);
    EXPECT_EQ(r->count_a, 0);
    EXPECT_EQ(r->count_b, 3);
    const int settings[8] = {-1, -1, -1, 0, 0, 0, 1, 0};
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(r->settings[k], settings[k]) << k;
    EXPECT_EQ(r->settings_9_10[0], 1);
    EXPECT_EQ(r->settings_9_10[1], 1);
    Free_Generation_Rule(r);
}

// Each factor block keeps its leading rows at its new place.
TEST(GenerationRule, ResizeMovesEachFactorBlock) {
    GeneratedGroupRule* r = New_Generation_Rule(1, 2, 2, 1);
    r->selection[0] = {{7, 8, 9, 10}};
    for (int k = 0; k < 5; k++)
        r->factors[k].values[0] = k + 1; // a: 1 2, b: 3 4, c: 5
    // Block a shrinks from 2 rows to 1 and loses the 2, b grows from 2 to 3 and c from 1 to 2. The
    // added rows are zero, which gives 1 | 3 4 0 | 5 0.
    ASSERT_EQ(Resize_Generation_Rule(r, 2, 1, 3, 2), 1);
    EXPECT_EQ(r->selection[0].values[3], 10);
    const int expected[] = {1, 3, 4, 0, 5, 0};
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(r->factors[k].values[0], expected[k]) << k;
    EXPECT_EQ(Resize_Generation_Rule(nullptr, 1, 1, 1, 1), 0);
    Free_Generation_Rule(r);
}

TEST(GenerationRule, TextFormRoundTripsAndOlderVersionsRead) {
    GeneratedGroupRule* r = New_Generation_Rule(1, 1, 1, 1);
    r->selection[0] = {{1, 2, 3, 4}};
    for (int k = 0; k < 3; k++)
        r->factors[k] = {{k, 1}, {1.5f, 0.7f, 1.35f, 1.0f}};
    r->settings[7] = 5;
    // The flag is not part of the text: the rule read back has 0 here and still writes the same
    // bytes.
    r->flags = 1;
    const std::string text = nchwtest::Written([r](FILE* f) { Write_Generation_Rule(f, r); });
    EXPECT_EQ(text, "4 0 1 -1 -1 -1 0 0 0 1 5\n1 2 3 4\n1 1 1 1 1\n"
                    "0 1 1.5000 0.7000 1.3500 1.0000\n1 1 1.5000 0.7000 1.3500 1.0000\n"
                    "2 1 1.5000 0.7000 1.3500 1.0000\n");
    GeneratedGroupRule* back = read_rule(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->flags, 0); // not generated after reading
    EXPECT_EQ(nchwtest::Written([back](FILE* f) { Write_Generation_Rule(f, back); }), text);
    Free_Generation_Rule(back);
    Free_Generation_Rule(r);

    struct Case {
        const char* text;
        bool read;
        int setting8, a, b, c;
    } cases[] = {
        {"2 0 0 1 1 1 0 0 0 1\n0 2 1 1\n1 1 1 1 1 1\n2 2 1 1 1 1\n", true, 0, 0, 2, 0},
        {"1 0 1 1 1 1 0 0 0 1\n1 2 3 4\n", true, 0, 0, 0, 0},
        {"4 0 0 1 1 1 0 0 0 1 0\n-2 3 1 1 0\n1 1 1 1 1 1\n2 1 1 1 1 1\n3 1 1 1 1 1\n", true, 0,
         0, 3, 0},
        {"5 0 0 1 1 1 0 0 0 1 0\n0 0 1 1 0\n", false, 0, 0, 0, 0},
        {"4 0 0 1 1 1 0 0 0 1 0\n0 2 1 1 0\n1 1 1 1 1 1\n", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GeneratedGroupRule* got = read_rule(c.text);
        ASSERT_EQ(got != nullptr, c.read) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->settings[7], c.setting8) << c.text;
        EXPECT_EQ(got->count_a, c.a) << c.text;
        EXPECT_EQ(got->count_b, c.b) << c.text;
        EXPECT_EQ(got->count_c, c.c) << c.text;
        Free_Generation_Rule(got);
    }
}

TEST(GenerationRule, AGroupOfTheKindOwnsItsRule) {
    const NchwOps ops = {nullptr, nullptr, [](int code) -> LkGruppeKind* {
                             return code == GENERATED_GROUP_KIND ? Get_Generated_LkGruppe_Kind()
                                                                 : Get_Default_LkGruppe_Kind();
                         }};
    const NchwOps* saved = Set_NchwOps(&ops);
    Lastkollektivgruppe* g = New_LkGruppe(0, 1, 1, "T", GENERATED_GROUP_KIND, nullptr);
    // The former table is put back at once, since ops is local to this test and must not stay
    // installed after it.
    Set_NchwOps(saved);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(Get_Generation_Rule(g), nullptr); // made by the kind
    EXPECT_EQ(LkGruppe_Get_Mode(g), 0x10000001);
    EXPECT_EQ(LkGruppe_Get_Lastkollektiv_Count(g), 0);
    Free_LkGruppe(g); // frees the rule through the kind
    // Code 0 gives an ordinary group, which carries no rule.
    Lastkollektivgruppe* list = New_LkGruppe(0, 1, 1, "L", 0, nullptr);
    EXPECT_EQ(Get_Generation_Rule(list), nullptr);
    Free_LkGruppe(list);
}

} // namespace
