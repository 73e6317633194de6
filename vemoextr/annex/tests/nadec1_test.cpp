#include "vemoextr/annex/nadec1.h"

#include "vemoextr/annex/tests/nadtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nadtest::Tree;

std::vector<double> values_of(const NadEc1Tables& r, int n) {
    return r.tables[n - 1] ? r.tables[n - 1]->values : std::vector<double>{};
}

// A record with the fixture's layout and the standard entry.
void layout_and_defaults(NadEc1Tables& r) {
    ASSERT_EQ(Read_WUSL_Layout(&r), 4);
    NAD_EC1_Defaults(&r);
}

TEST(NadEc1, LayoutBuildsTheTablesItDefines) {
    Tree tree;
    NadEc1Tables r;
    r.integers[3] = 5;
    EXPECT_EQ(Read_WUSL_Layout(&r), 4);
    EXPECT_EQ(r.integers[3], 0);
    for (int n = 1; n <= 10; n++)
        EXPECT_EQ(r.tables[n - 1] != nullptr, n == 1 || n == 3 || n == 8 || n == 9) << n;
    const NadWuslTable& t = *r.tables[0];
    EXPECT_EQ(t.title, "Windzonen");
    EXPECT_EQ(t.text, "Geschwindigkeitsdruck in kN/m2");
    EXPECT_EQ(t.token, "WIND");
    EXPECT_EQ(t.columns, 2);
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.has_values, 0);
    const int layout[8] = {10, 20, 30, 40, 100, 200, 5, 6}; // b1 - a1, b2 - a2
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(t.layout[i], layout[i]);
    EXPECT_EQ(values_of(r, 3), std::vector<double>(3, 0.0));

    // Without the file nothing changes.
    tree.write(tree.data / "NAD" / "WUSL-Tabs.def", "");
    std::filesystem::remove(tree.data / "NAD" / "WUSL-Tabs.def");
    EXPECT_EQ(Read_WUSL_Layout(&r), 0);
    EXPECT_NE(r.tables[0], nullptr);
    Free_WUSL_Tables(&r);
    EXPECT_EQ(r.tables[0], nullptr);
}

// A definition cut short ends the layout; the tables before it stand.
TEST(NadEc1, IncompleteLayoutStopsReading) {
    Tree tree;
    tree.write(tree.data / "NAD" / "WUSL-Tabs.def",
               "#TAB2\nA\nB\n 1 2 3 4 5 6 7 8\n 2 3 T\n#TAB4\nC\nD\n 1 2 3 x 5 6 7 8\n 2 3 U\n"
               "#TAB5\nE\nF\n 1 2 3 4 5 6 7 8\n 1 1 V\n");
    NadEc1Tables r;
    EXPECT_EQ(Read_WUSL_Layout(&r), 1);
    EXPECT_EQ(values_of(r, 2).size(), 6u);
    ASSERT_NE(r.tables[3], nullptr);
    EXPECT_EQ(r.tables[3]->title, "C");
    EXPECT_TRUE(r.tables[3]->values.empty());
    EXPECT_EQ(r.tables[4], nullptr);
}

TEST(NadEc1, DefaultsAreTheStandardEntry) {
    Tree tree;
    NadEc1Tables r;
    layout_and_defaults(r);
    EXPECT_EQ(r.option_1, 2);
    EXPECT_EQ(r.option_2, 2);
    EXPECT_EQ(r.variant, 1);
    EXPECT_EQ(values_of(r, 1), (std::vector<double>{0.39, 0.5, 0.65, 0.8}));
    EXPECT_EQ(r.tables[0]->comment, "EN 1991-1-4");
    EXPECT_EQ(r.tables[0]->has_values, 1);
    // "~TAB99" with the count 12 reads ten integers.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(r.integers[i], i + 1);
}

TEST(NadEc1, SetEntryOverTheDefaults) {
    Tree tree;
    NadEc1Tables r;
    layout_and_defaults(r);
    Load_NAD_EC1(0, "Deutschland", &r);
    EXPECT_EQ(values_of(r, 1), (std::vector<double>{0.32, 0.39, 0.47, 0.56}));
    EXPECT_EQ(values_of(r, 3), (std::vector<double>{0.65, 0.85, 1.1})); // not in the entry
    EXPECT_EQ(r.option_1, 1);
    EXPECT_EQ(r.option_2, 1);
    // "~TAB99" with the count 0 reads none: the standard's integers stay.
    EXPECT_EQ(r.integers[9], 10);
}

// "Set 1" takes its own two entries, the later over the earlier, and not the one of "Set 10";
// a name that only begins an entry's name finds nothing.
TEST(NadEc1, WholeNamesAndRepeatedEntries) {
    Tree tree;
    NadEc1Tables r;
    layout_and_defaults(r);
    EXPECT_EQ(Read_EC1_Entry((tree.dram / "WUSL-NADs.def").c_str(), "Set 1", &r), 1);
    EXPECT_EQ(values_of(r, 1), (std::vector<double>{1.1, 1.2, 1.3, 1.4}));
    EXPECT_EQ(values_of(r, 3), (std::vector<double>{2.1, 2.2, 2.3}));
    EXPECT_EQ(r.variant, 2);
    EXPECT_EQ(r.option_1, 2);

    NadEc1Tables d;
    layout_and_defaults(d);
    EXPECT_EQ(Read_EC1_Entry((tree.data / "NAD" / "WUSL-Tabs.val").c_str(), "DIN 1055", &d), 0);
    EXPECT_EQ(values_of(d, 1), (std::vector<double>{0.39, 0.5, 0.65, 0.8}));
    Load_NAD_EC1(0, "DIN 1055-(4+5)", &d);
    EXPECT_EQ(values_of(d, 1), (std::vector<double>{0.5, 0.65, 0.8, 0.95}));
    EXPECT_EQ(d.integers[0], 9);
}

// The installed DIN 1055 entry into the active set: DIN 1055-4:2005, table 2, q_ref of the wind
// zones 1 to 4 = 0.32, 0.39, 0.47, 0.56 kN/m²; DIN 1055-5:2005, the lower bounds of s_k of the
// snow zones 1, 1a, 2, 2a, 3 = 0.65, 0.81, 0.85, 1.06, 1.10 kN/m². Zone 2 at 200 m gives by
// equation (2) 0.25 + 1.91 ((200 + 140) / 760)² = 0.632, below its bound: s_k = 0.85.
TEST(NadEc1, TheDin1055EntryReachesTheActiveSet) {
    Tree tree;
    const std::filesystem::path installed = std::filesystem::path(SUITE_SOURCE_DIR) / "examples/DATA/NAD";
    for (const char* f : {"WUSL-Tabs.def", "WUSL-Tabs.val"})
        std::filesystem::copy_file(installed / f, tree.data / "NAD" / f,
                                   std::filesystem::copy_options::overwrite_existing);
    NadEc1Tables* active = Get_NAD_EC1();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(Read_WUSL_Layout(active), 2);
    NAD_EC1_Defaults(active);
    EXPECT_EQ(values_of(*active, 1), std::vector<double>(4, 0.0));
    Load_EC1_DIN1055();
    EXPECT_EQ(values_of(*active, 1), (std::vector<double>{0.32, 0.39, 0.47, 0.56}));
    EXPECT_EQ(values_of(*active, 2), (std::vector<double>{0.65, 0.81, 0.85, 1.06, 1.10}));
    const double zone2 = 0.25 + 1.91 * std::pow((200.0 + 140) / 760, 2);
    EXPECT_NEAR(zone2, 0.632, 5e-4);
    EXPECT_EQ(std::max(zone2, values_of(*active, 2)[2]), 0.85);
    // The active set as the other tests know it: the layout and values of the test data.
    for (const char* f : {"WUSL-Tabs.def", "WUSL-Tabs.val"})
        std::filesystem::copy_file(std::filesystem::path(SUITE_TEST_DATA) / f, tree.data / "NAD" / f,
                                   std::filesystem::copy_options::overwrite_existing);
    Read_WUSL_Layout(active);
    NAD_EC1_Defaults(active);
}

// The defaults clear what the set loaded before held, so a table that neither the standard
// entry nor the next set holds is empty.
TEST(NadEc1, DefaultsClearThePreviousSet) {
    Tree tree;
    NadEc1Tables r;
    layout_and_defaults(r);
    tree.write(tree.data / "NAD" / "WUSL-Tabs.val",
               "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 2 2\n\n~TAB1\nstandard\n 1 2\n 3 4\n\n");
    NAD_EC1_Defaults(&r);
    Load_NAD_EC1(1, "Set 1", &r);
    EXPECT_EQ(r.tables[8]->has_values, 1);
    EXPECT_EQ(values_of(r, 9), (std::vector<double>{3.0, 0.25}));
    NAD_EC1_Defaults(&r);
    Load_NAD_EC1(1, "Other", &r);
    EXPECT_EQ(r.tables[8]->has_values, 0);
    EXPECT_EQ(values_of(r, 9), (std::vector<double>{0, 0}));
    EXPECT_EQ(values_of(r, 1), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(values_of(r, 3), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_EQ(r.integers[0], 0);
}

TEST(NadEc1, VariantEmptiesTheOtherTable) {
    Tree tree;
    for (int flag : {0, 1}) {
        NadEc1Tables r;
        layout_and_defaults(r);
        Select_EC1_Variant(&r, flag);
        EXPECT_EQ(r.variant, flag ? 2 : 1);
        const NadWuslTable& emptied = *r.tables[flag ? 8 : 7];
        const NadWuslTable& kept = *r.tables[flag ? 7 : 8];
        EXPECT_EQ(emptied.has_values, 0);
        EXPECT_TRUE(emptied.comment.empty());
        EXPECT_EQ(emptied.values, std::vector<double>(2, 0.0));
        EXPECT_EQ(kept.has_values, 1);
    }
}

TEST(NadEc1, WrittenEntriesReadBack) {
    Tree tree;
    NadEc1Tables out;
    layout_and_defaults(out);
    out.tables[0]->values = {1.23456, -0.5, 12.0, 0.0004};
    out.tables[8]->has_values = 0; // not written
    out.option_2 = 1;
    out.integers[9] = -4;
    out.variant = 2;
    EXPECT_EQ(Write_EC1_Entry(0, "Mein Satz", &out), 1);
    NadEc1Tables second;
    layout_and_defaults(second);
    second.tables[2]->values = {7, 8, 9};
    EXPECT_EQ(Write_EC1_Entry(1, "Mein Satz 2", &second), 1);
    const std::string text = tree.read(tree.dram / "WUSL-NADs.def");
    EXPECT_EQ(
        text.find("#NAD\nMein Satz\n2\n\n~DATA\n1 2 1\n\n~TAB1\nEN 1991-1-4\n  1.235 -0.500\n"),
        0u);
    EXPECT_EQ(text.substr(0, text.find("#NAD", 1)).find("~TAB9\n"), std::string::npos);
    EXPECT_NE(text.find("~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 -4\n\n#NAD\nMein Satz 2\n"),
              std::string::npos);

    for (const char* name : {"Mein Satz", "Mein Satz 2"}) {
        NadEc1Tables in;
        layout_and_defaults(in);
        Load_NAD_EC1(1, name, &in);
        const NadEc1Tables& want = name[9] ? second : out;
        EXPECT_EQ(in.option_2, want.option_2) << name;
        EXPECT_EQ(in.integers[9], want.integers[9]) << name;
        for (int n : {1, 3}) {
            const auto got = values_of(in, n), expected = values_of(want, n);
            for (size_t i = 0; i < got.size(); i++)
                EXPECT_NEAR(got[i], expected[i], 0.0005) << name << " table " << n;
        }
    }
    NadEc1Tables in;
    layout_and_defaults(in);
    Load_NAD_EC1(1, "Mein Satz", &in);
    EXPECT_EQ(values_of(in, 1), (std::vector<double>{1.235, -0.5, 12.0, 0.0}));

    ::unsetenv("DRAM");
    EXPECT_EQ(Write_EC1_Entry(0, "x", &out), 0);
}

TEST(NadEc1, CopyAndCompare) {
    Tree tree;
    NadEc1Tables a, b;
    layout_and_defaults(a);
    ASSERT_EQ(Read_WUSL_Layout(&b), 4);
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 1);
    a.tables[7]->has_values = 0;
    b.tables[7]->has_values = 1; // the source has no values: the copy has none
    Copy_NAD_EC1(&b, &a);
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 0);
    EXPECT_EQ(b.tables[7]->has_values, 0);
    for (int n : {1, 3, 9}) {
        EXPECT_EQ(b.tables[n - 1]->comment, "benutzerdefiniert, editierbar");
        EXPECT_EQ(b.tables[n - 1]->has_values, 1);
        EXPECT_EQ(values_of(b, n), values_of(a, n));
    }
    EXPECT_EQ(b.integers[4], 5);
    EXPECT_EQ(b.option_1, 2);

    struct {
        const char* what;
        void (*change)(NadEc1Tables&);
        int differs;
    } const cases[] = {
        {"value +0.0001", [](NadEc1Tables& r) { r.tables[2]->values[1] += 0.0001; }, 0},
        {"value +0.0002", [](NadEc1Tables& r) { r.tables[2]->values[1] += 0.0002; }, 1},
        {"has values", [](NadEc1Tables& r) { r.tables[0]->has_values = 0; }, 1},
        {"integer", [](NadEc1Tables& r) { r.integers[9] = 0; }, 1},
        {"option", [](NadEc1Tables& r) { r.option_2 = 1; }, 1},
        {"variant and comment",
         [](NadEc1Tables& r) {
             r.variant = 2;
             r.tables[0]->comment = "x";
         },
         0},
    };
    for (const auto& c : cases) {
        NadEc1Tables changed;
        ASSERT_EQ(Read_WUSL_Layout(&changed), 4);
        Copy_NAD_EC1(&changed, &a);
        c.change(changed);
        EXPECT_EQ(NAD_EC1_Differs(&a, &changed), c.differs) << c.what;
    }
    EXPECT_EQ(NAD_EC1_Differs(&a, nullptr), 1);
}

// A damaged entry leaves every table whole: the values it held before.
TEST(NadEc1, BadEntriesLeaveWholeTables) {
    Tree tree;
    const std::vector<double> standard_1 = {0.39, 0.5, 0.65, 0.8};
    struct {
        const char* what;
        const char* entry;
    } const cases[] = {
        {"letter", "#NAD\nX\n1\n\n~TAB1\nc\n 1.0 2.0\n 3.0 x.0\n\n~TAB3\nc\n 7 8 9\n"},
        {"cut short", "#NAD\nX\n1\n\n~TAB3\nc\n 7 8 9\n~TAB1\nc\n 1.0 2.0\n"},
        {"next entry early", "#NAD\nX\n1\n\n~TAB3\nc\n 7 8 9\n~TAB1\nc\n 1.0\n#NAD\nY\n1\n"},
    };
    for (const auto& c : cases) {
        tree.write(tree.dram / "WUSL-NADs.def", c.entry);
        NadEc1Tables r;
        layout_and_defaults(r);
        Load_NAD_EC1(1, "X", &r);
        EXPECT_EQ(values_of(r, 1), standard_1) << c.what;
        EXPECT_EQ(r.tables[0]->comment, "EN 1991-1-4") << c.what;
        EXPECT_EQ(values_of(r, 3), (std::vector<double>{7, 8, 9})) << c.what;
    }
    // A missing value file or entry changes nothing.
    NadEc1Tables r;
    layout_and_defaults(r);
    Load_NAD_EC1(1, "nobody", &r);
    EXPECT_EQ(values_of(r, 1), standard_1);
    std::filesystem::remove(tree.dram / "WUSL-NADs.def");
    Load_NAD_EC1(1, "X", &r);
    EXPECT_EQ(values_of(r, 1), standard_1);
    EXPECT_EQ(Read_EC1_Entry("/nonexistent/WUSL-NADs.def", "X", &r), 0);
}

} // namespace
