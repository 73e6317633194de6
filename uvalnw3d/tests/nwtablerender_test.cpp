// The table heads of area and member points as the list printer shows them: each head written
// into a list file, rendered by oliprint, and read back; the expected text is the layout of the
// heads worked by hand (titles, units, stops, count and width class), not earlier output.
#include "nwareatab.h"
#include "nwarea.h"
#include "nwmember.h"

#include "vemoextr/tests/textstream.h"

#include "vemogrft/doc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

#define MK "\xCE"

// Titles and units of the member tables' blocks.
const std::string kPlateDisp = "    u" MK "\\n" MK "r      v" MK "\\l" MK "r      v" MK "\\m" MK "r  ";
const std::string kPlateForce = "     Q" MK "\\\xD3" MK "r       T        M" MK "\\\xC1" MK "r  ";
const std::string kPlateDispUnit = "    mm      \x89       \x89   ";
const std::string kPlateForceUnit = "     kN       kNm      kNm ";
const std::string kShellDisp = "    u" MK "\\l" MK "r      u" MK "\\m" MK "r      u" MK "\\n" MK "r      v" MK "\\l" MK
                               "r      v" MK "\\m" MK "r      v" MK "\\n" MK "r  ";
const std::string kShellForce = "     N        Q" MK "\\\xC1" MK "r       Q" MK "\\\xD3" MK "r       T        M" MK
                                "\\\xC1" MK "r       M" MK "\\\xD3" MK "r  ";
const std::string kShellDispUnit = "    mm      mm      mm      \x89       \x89       \x89   ";
const std::string kShellForceUnit = "     kN       kN       kN       kNm      kNm      kNm ";

const std::string kCombination = "\n#SHOWTABLE\n0 1 0\n " MK "b" MK "_Ergebnisse der Lastkombinationen" MK "r\n";

std::string Member_Head(int structure, bool names) {
    return textstream::printed([&](FILE* f) {
        Member_Table_Head(f, structure, Member_Layout(structure, true, true, names), false);
    });
}

// The list rendered by oliprint (exit 0: written without problems) and read back.
grft::Document Rendered(const std::string& list, const char* name) {
    const std::string dir = testing::TempDir() + "/render_" + std::to_string(getpid()) + "_" + name;
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/LIST.OLI";
    {
        std::ofstream out(path, std::ios::binary);
        out << list;
    }
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_TRUE(std::filesystem::exists(prog)) << prog;
    EXPECT_EQ(std::system((prog + " " + path + " " + dir + "/LIST.pdf >/dev/null 2>&1").c_str()), 0) << name;
    EXPECT_TRUE(std::filesystem::exists(dir + "/LIST.pdf")) << name;
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli_File(path, doc)) << name;
    for (const std::string& p : doc.problems) ADD_FAILURE() << name << ": " << p;
    std::filesystem::remove_all(dir);
    return doc;
}

std::vector<const grft::Block*> Tables(const grft::Document& doc) {
    std::vector<const grft::Block*> v;
    for (const grft::Block& b : doc.blocks)
        if (b.kind == grft::BlockKind::Table) v.push_back(&b);
    return v;
}

} // namespace

// Plate with both blocks (L = 9, W = 9 + 24 + 27 = 60): stops 8.00 (s0 - 0.5) and 32.50, count 2,
// class 1 (right edge 59.5). Shell with both blocks (W = 111): 8.00, 56.50, class 2 (110.5).
// Shell with the source column: W = 130, the blocks shifted by 0.5: 8.00, 56.50, 111.00, class 2.
TEST(TableRender, MemberCombinationTablesByHand) {
    const std::string plate = kCombination + "1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 8.00 32.50\n   " MK "bTyp" MK "r   " +
                              kPlateDisp + kPlateForce + "\n         " + kPlateDispUnit + kPlateForceUnit + "\n";
    const std::string shell = kCombination + "1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 8.00 56.50\n   " MK "bTyp" MK "r   " +
                              kShellDisp + kShellForce + "\n         " + kShellDispUnit + kShellForceUnit + "\n";
    const std::string named = kCombination + "1 1 -1 -1 3 0 0 0 0 0 0 0 2\n 8.00 56.50 111.00\n   " MK "bTyp" MK
                              "r   " + kShellDisp + kShellForce + "  Faktorisierung\n         " + kShellDispUnit +
                              kShellForceUnit + "\n";
    EXPECT_EQ(Member_Head(MEMBER_PLATE, false), plate);
    EXPECT_EQ(Member_Head(MEMBER_SHELL, false), shell);
    EXPECT_EQ(Member_Head(MEMBER_SHELL, true), named);
    const Member_Table_Layout l = Member_Layout(MEMBER_SHELL, true, true, true);
    EXPECT_EQ(l.width, 130);
    EXPECT_EQ(l.name_first, 17);
    EXPECT_EQ(l.name_next, 117);

    // One row under each head: a collective's row of the shown components.
    const double v[12] = {1, 2, 3, 4, 5, 6, 7.25, 8, 9, 10, 11, 12};
    std::string list;
    for (const auto& [structure, names, head] :
         {std::tuple{MEMBER_PLATE, false, plate}, std::tuple{MEMBER_SHELL, false, shell},
          std::tuple{MEMBER_SHELL, true, named}}) {
        list += head;
        list += textstream::printed([&](FILE* f) {
            Member_Extremisation_Row(f, structure, Member_Layout(structure, true, true, false), -1, -1, v, nullptr);
        });
        list += "#END_OF_TEXT\n";
    }
    const grft::Document doc = Rendered(list, "member");
    const std::vector<const grft::Block*> t = Tables(doc);
    ASSERT_EQ(t.size(), 3u);
    const std::vector<std::vector<double>> stops = {{8.0, 32.5}, {8.0, 56.5}, {8.0, 56.5, 111.0}};
    const int classes[3] = {1, 2, 2};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(t[k]->stops, stops[k]) << k;
        ASSERT_GE(t[k]->table_fields.size(), 13u) << k;
        EXPECT_EQ(t[k]->table_fields[4], double(stops[k].size())) << k;
        EXPECT_EQ(t[k]->table_fields[12], double(classes[k])) << k;
        ASSERT_FALSE(t[k]->lines.empty());
    }
    // The plate's row: u_n, v_l, v_m, Q_par, T, M_perp.
    EXPECT_NE(t[0]->lines.back().find("----      3.00    4.00    5.00     9.00    10.00    11.00"), std::string::npos)
        << t[0]->lines.back();
}

// A shell point's load-case table with forces and names: the first stop at 5.00 (5.5 - 0.5),
// the forces 27 + 54 = 81 wide (shifted by 0.5: 32.50, 86.50), the name column from 96.00; four
// stops, width code 2.
TEST(TableRender, AreaLoadCaseTableOfAShellByHand) {
    std::string list = textstream::printed([](FILE* f) {
        Area_Table_Heading(f, 0, AREA_SHELL, 2 | 4);
        double row[18] = {};
        for (int i = 0; i < 16; ++i) row[i] = i + 0.5;
        Area_Loadcase_Row(f, AREA_SHELL, 2 | 4, 7, row, "Wind");
    });
    list += "#END_OF_TEXT\n";
    EXPECT_EQ(list.rfind("\n#SHOWTABLE\n1 0 0\n Lastfallergebnisse\n1 1 -1 -1 4 0 0 0 0 0 0 0 2\n 5.00 32.50 86.50 96.00\n", 0),
              0u)
        << list;
    const grft::Document doc = Rendered(list, "area");
    const std::vector<const grft::Block*> t = Tables(doc);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->stops, (std::vector<double>{5.0, 32.5, 86.5, 96.0}));
    ASSERT_GE(t[0]->table_fields.size(), 13u);
    EXPECT_EQ(t[0]->table_fields[4], 4.0);
    EXPECT_EQ(t[0]->table_fields[12], 2.0);
    ASSERT_FALSE(t[0]->lines.empty());
    EXPECT_NE(t[0]->lines.back().find("Wind"), std::string::npos) << t[0]->lines.back();
}
