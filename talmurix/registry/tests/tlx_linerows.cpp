// Contour and limit-line rows and the reading of packed label lists.
#include "talmurix/registry/tlx_linerows.h"

#include <gtest/gtest.h>

#include "talmurix/registry/tests/registry_source.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

TEST(LineRows, CountsEachRowOnce) {
    // Rows as the data file writes them: the quantity number opening each line of a table.
    const std::string text = Registry_Source_Text("tlx_linerows.h");
    ASSERT_FALSE(text.empty());
    // The opening of the limit-line table cuts the text in two: rows before it are contour rows,
    // rows after it limit-line rows. The assertion keeps npos from being used as an offset.
    const size_t limits = text.find("Limit_Line_Rows[] = {");
    ASSERT_NE(limits, std::string::npos);
    const std::regex row(R"(\n    \{(\d+), )");
    auto count = [&](size_t from, size_t to) {
        return Count_Matches(text.begin() + long(from), text.begin() + long(to), row);
    };
    EXPECT_EQ(count(0, limits), 321);
    EXPECT_EQ(count(limits, text.size()), 325);
    EXPECT_EQ(Contour_Row_Count, 321);
    EXPECT_EQ(Limit_Line_Row_Count, 325);

    // A row is its number with its label: no pair twice.
    std::set<std::pair<int32_t, std::string>> contour, limit;
    for (int32_t i = 0; i < Contour_Row_Count; ++i) {
        const ContourRow& r = Contour_Rows[i];
        EXPECT_EQ(r.strings, 2) << r.quantity;
        // emplace answers false for a pair already in the set, so a repeated row fails at its
        // second occurrence. The string made from packed ends at the first null byte, so just the
        // label enters the key, not the unit.
        EXPECT_TRUE(contour.emplace(r.quantity, std::string(r.packed) + "|" + r.title).second)
            << r.quantity << " " << r.packed;
        EXPECT_GE(r.quantity, 0);
        EXPECT_LE(r.quantity, 1704);
    }
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        // Limit-line rows may agree in quantity, label and title and still be distinct by curve,
        // display or models, so these join the key.
        const std::string key = std::string(r.packed) + "|" + r.title + "|" + r.curveKey + "|" +
                                std::to_string(r.display) + "|" + std::to_string(r.models);
        EXPECT_TRUE(limit.emplace(r.quantity, key).second) << r.quantity << " " << r.packed;
        EXPECT_EQ(std::strncmp(r.curveKey, "XY_", 3), 0) << r.quantity;
        // The value is compared as a whole, not bit by bit: 5 (4 and 1) is accepted, 3 (2 and 1)
        // is not.
        const uint32_t flags[] = {0, 1, 2, 4, 5, 6, 0x1000, 0x1005};
        EXPECT_NE(std::find(std::begin(flags), std::end(flags), r.display), std::end(flags))
            << r.quantity << " " << r.display;
    }
}

TEST(LineRows, PackedListsParse) {
    const struct {
        int32_t quantity;
        const char* title;
        bool limit;
        // Places not filled below are null and mark the end of the expected list. The literals
        // with \xE5 are split after it because the following b is a hex digit and would be read
        // into the escape.
        const char* items[4];
    } cases[] = {
        {50, "Verschiebung in x-Richtung", false, {"ux", "mm"}},
        {240, "Bodenpressung", false, {"\xE5" "bz", "kN/m2"}},
        {273, "min. Bodenpressung", false, {"min \xE5" "bz", "kN/m2"}},
        {96, "Schubbereich", false, {"SB", ""}},
        {550, "Verschiebung in l-Richtung", true, {"ul", "mm", "ul"}},
        {562, "extr. Verschiebung in l-Richtung", true, {"ext ul", "mm", "ext ul", "max ul"}},
    };
    for (const auto& c : cases) {
        const char* packed = nullptr;
        int32_t n = 0;
        if (c.limit) {
            // Quantity and title together pick the row; packed stays null when no row has both,
            // which the assertion below reports.
            for (int32_t i = 0; i < Limit_Line_Row_Count; ++i)
                if (Limit_Line_Rows[i].quantity == c.quantity &&
                    !std::strcmp(Limit_Line_Rows[i].title, c.title)) {
                    packed = Limit_Line_Rows[i].packed;
                    n = Limit_Line_Rows[i].strings;
                }
        } else {
            for (int32_t i = 0; i < Contour_Row_Count; ++i)
                if (Contour_Rows[i].quantity == c.quantity &&
                    !std::strcmp(Contour_Rows[i].title, c.title)) {
                    packed = Contour_Rows[i].packed;
                    n = Contour_Rows[i].strings;
                }
        }
        ASSERT_NE(packed, nullptr) << c.title;
        // Counts up to the first null, not the first empty string: {"SB", ""} gives 2, since an
        // empty unit is still an item of the list.
        int32_t want = 0;
        while (want < 4 && c.items[want]) ++want;
        EXPECT_EQ(n, want) << c.title;
        for (int32_t i = 0; i < want; ++i) EXPECT_EQ(Item(packed, n, i), c.items[i]) << c.title;
        // Valid places are 0 to n - 1, so both n and -1 have to answer null.
        EXPECT_EQ(Packed_List_Item(packed, n, n), nullptr);
        EXPECT_EQ(Packed_List_Item(packed, n, -1), nullptr);
    }
    // The stress symbol stays one byte.
    for (int32_t i = 0; i < Contour_Row_Count; ++i) {
        if (!std::strcmp(Contour_Rows[i].title, "Bodenpressung")) {
            // The cast is needed where plain char is signed: the byte 0xE5 would compare as -27.
            EXPECT_EQ(static_cast<unsigned char>(Contour_Rows[i].packed[0]), 0xE5);
            // Three bytes are the symbol, b and z; the unit lies behind the null byte that ends
            // the label.
            EXPECT_EQ(std::strlen(Contour_Rows[i].packed), 3u);
        }
    }
}

TEST(LineRows, MendedLabelsAndUnits) {
    int torsion = 0;
    for (int32_t i = 0; i < Limit_Line_Row_Count; ++i) {
        const LimitLineRow& r = Limit_Line_Rows[i];
        for (int32_t k = 0; k < r.strings; ++k) {
            const std::string s = Packed_List_Item(r.packed, r.strings, k);
            EXPECT_NE(s, "kNn") << r.quantity;
        }
        // An extreme row's maximum is "max " and the plain label.
        const std::string label = r.packed;
        // rfind from position 0 matches at the start only. With the label "ext ul", substr(4)
        // leaves "ul", so item 3 has to be "max ul".
        if (label.rfind("ext ", 0) == 0 && r.strings == 4) {
            EXPECT_EQ(Item(r.packed, r.strings, 3), "max " + label.substr(4)) << r.quantity;
        }
        if (!std::strcmp(r.title, "Bemessungswert des Torsionsmoments")) {
            ++torsion;
            EXPECT_EQ(Item(r.packed, r.strings, 1), "kNm") << r.quantity;
        }
        if (r.quantity == 786 && !std::strcmp(r.title, "Biegebewehrung unten")) {
            EXPECT_EQ(Item(r.packed, r.strings, 0), "Asbu");
            EXPECT_EQ(Item(r.packed, r.strings, 2), "Asbu");
            EXPECT_STREQ(r.curveKey, "XY_BEAM_FRM_ASBU");
        }
        if (r.quantity == 1614 || r.quantity == 1214) {
            EXPECT_EQ(Item(r.packed, r.strings, 3), "max ug") << r.quantity;
        }
    }
    // Shows that the unit check above really ran, on exactly two rows.
    EXPECT_EQ(torsion, 2);
}

}  // namespace
