// The table-view vocabulary, checked against an independent parse of its data file.
#include "talmurix/registry/tlx_tableviews.h"

#include <gtest/gtest.h>

#include "talmurix/registry/tests/registry_source.h"

#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(TableViews, CommandIdsInTheirBands) {
    // The command ids as the data file writes them, read without the compiled table.
    const std::string text = Registry_Source_Text("tlx_tableviews.h");
    ASSERT_FALSE(text.empty());
    std::set<int> parsed;
    const std::regex row(R"(\n    \{(\d{5}), )");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator();
         ++it)
        parsed.insert(std::stoi((*it)[1]));
    ASSERT_EQ(parsed.size(), 575u);
    ASSERT_EQ(Table_View_Count, 575);
    std::set<int> compiled;
    for (int32_t i = 0; i < Table_View_Count; ++i) compiled.insert(Table_Views[i].command);
    EXPECT_EQ(compiled, parsed);

    const struct {
        int lo, hi, count;
    } bands[] = {{32818, 32975, 151},
                 {33218, 33279, 46},
                 {33318, 33645, 317},
                 {33968, 34041, 45},
                 {34389, 34440, 16}};
    int total = 0;
    for (const auto& b : bands) {
        int n = 0;
        for (int id : parsed) n += id >= b.lo && id <= b.hi;
        EXPECT_EQ(n, b.count) << b.lo;
        total += n;
    }
    EXPECT_EQ(total, 575);
}

TEST(TableViews, KeysFlagsAndFilters) {
    const std::set<std::string> classes = {"FEShellPosition", "FEShellBeam",
                                           "FEShellLine",     "FEShellJoint",
                                           "FEShellConstraintNode", "FEShellNode"};
    for (int32_t i = 0; i < Table_View_Count; ++i) {
        const TableView& v = Table_Views[i];
        ASSERT_GT(v.keyCount, 0) << v.command;
        EXPECT_GE(v.models, 1);
        EXPECT_LE(v.models, 7);
        for (int32_t k = v.firstKey; k < v.firstKey + v.keyCount; ++k) {
            const TableViewKey& key = Table_View_Keys[k];
            const bool objects = key.slot == TV_Objects;
            EXPECT_TRUE(key.flags == 0 || key.flags == 0x20 || key.flags == 0x80 ||
                        key.flags == 0xA0)
                << key.key;
            EXPECT_EQ((key.flags & Table_Own_Filter) != 0, objects) << key.key;
            EXPECT_EQ(key.filter != nullptr, objects) << key.key;
            if (key.filter) {
                EXPECT_TRUE(classes.count(key.filter)) << key.filter;
            }
            if (key.slot == TV_Cut) {
                EXPECT_EQ(std::strncmp(key.key, "C_", 2), 0) << key.key;
            }
        }
    }
}

TEST(TableViews, SingleViews) {
    const TableView* d = Find_Table_View(32818);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->title, "Verformungen");
    ASSERT_EQ(d->keyCount, 2);
    EXPECT_EQ(Table_View_Keys[d->firstKey].slot, TV_Area);
    EXPECT_STREQ(Table_View_Keys[d->firstKey].key, "DEFORM");
    EXPECT_EQ(Table_View_Keys[d->firstKey + 1].slot, TV_Cut);
    EXPECT_STREQ(Table_View_Keys[d->firstKey + 1].key, "C_DEFORM");
    EXPECT_EQ(d->models, Model_Shell_Bit);

    // Area and cut keys of their own: "UG" and "C_UZ".
    const TableView* u = Find_Table_View(32820);
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(Table_View_Keys[u->firstKey + 1].key, "C_UZ");
    EXPECT_EQ(u->models, Model_Shell_Bit | Model_Plate_Bit);

    // Titled apart in the shell and the plate model.
    for (int32_t id : {32824, 32854, 32869}) {
        const TableView* p = Find_Table_View(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_STREQ(p->title, "Plattenschnittgr\x94\xE1" "en") << id;  // Plattenschnittgrößen
        EXPECT_STREQ(p->title2, "Schnittgr\x94\xE1" "en") << id;        // Schnittgrößen
    }

    // Offered only in object lists: no area or cut key.
    const TableView* n = Find_Table_View(33218);
    ASSERT_NE(n, nullptr);
    for (int32_t k = n->firstKey; k < n->firstKey + n->keyCount; ++k) {
        EXPECT_EQ(Table_View_Keys[k].slot, TV_Objects);
        EXPECT_STREQ(Table_View_Keys[k].filter, "FEShellConstraintNode");
    }

    const TableView* b = Find_Table_View(33327);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(Table_View_Keys[b->firstKey].key, "BO_SCHNITT");
    EXPECT_EQ(Table_View_Keys[b->firstKey].flags, 0xA0u);

    EXPECT_EQ(Find_Table_View(32817), nullptr);
    EXPECT_EQ(Find_Table_View(34441), nullptr);
    EXPECT_EQ(Find_Table_View(33000), nullptr);
}

}  // namespace
