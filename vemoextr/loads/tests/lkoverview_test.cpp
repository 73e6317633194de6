// The overview of a verification's load collectives (sheet size, headless run) and its print
// list: the matrix, the list per collective at the widths where the matrix stops, the timber
// and DIN 1045-1 columns, cut cells, and the line-by-line table of generated collectives.
#include "vemoextr/loads/lkoverview.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemogrft/doc.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Overview : public SheetTest {
  protected:
    Nchw_Type type{};
    EditorNachweis* item = nullptr;
    NchwGlobalSettings saved;
    void SetUp() override {
        SheetTest::SetUp();
        saved = Nchw_Settings();
        Nchw_Free_All();
        Einw_Free_Lists();
        Einw_Transfer_Model(0);
        Lkgen_Set_Work_Item(nullptr);
        Lkgen_Forget_Overview_Centre();
        Lkgen_Set_Kmod_Services({});
        type.id = 101;
        type.calculation_mode = 1;
        item = Nchw_New_Record();
        item->number = 7;
        item->type = &type;
        Einw_Copy_Name(item->name, "Biegung", 50);
    }
    void TearDown() override {
        Lkgen_Set_Work_Item(nullptr);
        Lkgen_Set_Kmod_Services({});
        Nchw_Free_All();
        Einw_Free_Lists();
        Nchw_Settings() = saved;
        SheetTest::TearDown();
    }
    // n actions of the kinds given (cycled), each with its load case of its number 1..n.
    static void Load_Cases(int n, std::vector<int> kinds = {1}) {
        std::vector<std::array<int, 3>> list;
        for (int i = 1; i <= n; i++) list.push_back({i, kinds[size_t(i - 1) % kinds.size()], 1});
        nchwtest::Actions(list);
    }
    EditorLastkollektiv* Collective(int number, std::vector<std::pair<int, double>> rows) {
        EditorLastkollektiv* c = Nchw_New_Sub_Record(item);
        c->number = number;
        char name[31];
        std::snprintf(name, sizeof name, "LK %d", number);
        Einw_Copy_Name(c->name, name, 30);
        c->row_count = int(rows.size());
        c->rows = static_cast<EditorLastkollektivRow*>(std::calloc(rows.size() + 1, sizeof(EditorLastkollektivRow)));
        for (size_t i = 0; i < rows.size(); i++) c->rows[i] = {rows[i].first, 1, 1.0, rows[i].second, rows[i].second};
        return c;
    }
    std::string List(const EditorGenerierungsvorschrift* rule = nullptr) {
        return nchwtest::Written([&](FILE* f) { EXPECT_EQ(Lkgen_Output_List(item, rule, f), 1); });
    }
};

TEST_F(Overview, WidthFollowsTheLoadCasesAndHeightTheCollectives) {
    struct Case {
        int load_cases, width;
    };
    for (Case c : {Case{8, 550}, Case{9, 465}, Case{12, 570}, Case{40, NPIXEL_X - 15}}) {
        Einw_Free_Lists();
        Load_Cases(c.load_cases);
        int w, h;
        Lkgen_Overview_Size(item, &w, &h);
        EXPECT_EQ(w, c.width) << c.load_cases;
    }
    Collective(1, {{1, 1.35}});
    Collective(2, {});
    int w, h;
    Lkgen_Overview_Size(item, &w, &h);
    EXPECT_EQ(h, Einw_Tables().load_cases.width + 2 * 18 + 135);
}

TEST_F(Overview, TheSheetShowsTheMatrixAndClosesOnItsBreakButton) {
    Load_Cases(9);
    Collective(1, {{1, 1.35}, {2, 1.5}});
    Collective(2, {});
    Nchw_Editor().current = item;
    // 465 x (text width + 36 + 135) centred; the script's end presses the break button. The
    // probe looks at the title band's ends while the sheet waits.
    static int left_in = -1, right_in = -1, beyond = -1;
    static int w0 = 0, h0 = 0;
    Lkgen_Overview_Size(item, &w0, &h0);
    Set_CallSometimesFunc_to_PS([] {
        int l = NPIXEL_X / 2 - w0 / 2, t = NPIXEL_Y / 2 - h0 / 2;
        left_in = plat::Gfx_Pixel(l + 4, t + 10) == 0x003C82u;
        right_in = plat::Gfx_Pixel(l + w0 - 5, t + 10) == 0x003C82u;
        beyond = plat::Gfx_Pixel(l + w0 + 2, t + 10) == 0x003C82u;
    });
    Script("sleep 300\nmouse 1 1\n");
    Lkgen_Overview();
    Set_CallSometimesFunc_to_PS(nullptr);
    EXPECT_EQ(left_in, 1);
    EXPECT_EQ(right_in, 1);
    EXPECT_EQ(beyond, 0);
    int cx, cy;
    Lkgen_Overview_Centre(&cx, &cy);
    int w, h;
    Lkgen_Overview_Size(item, &w, &h);
    EXPECT_EQ(w, 465);
    EXPECT_EQ(cx, NPIXEL_X / 2 - w / 2 + w / 2);
    // No verification in work: nothing opens.
    Nchw_Editor().current = nullptr;
    Lkgen_Forget_Overview_Centre();
    Lkgen_Overview();
    Lkgen_Overview_Centre(&cx, &cy);
    EXPECT_EQ(cx, -1);
}

TEST_F(Overview, GoldenMatrixWithCutCellsAndDashes) {
    Load_Cases(3, {1, 2, 2});
    Collective(1, {{1, 1.35}, {2, 1.5}, {3, 123.456}});
    Collective(2, {});
    const std::string want =
        "#SHOWTABLE\n0 1 1\n"
        " \xCEHLastkollektive zum Nachweis 7\xCEr\n"
        " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
        "1 0 -1 -1 2\n"
        "6.0 21.7\n"
        "  LK     1    2    3 \n"
        "    1   1.35 1.50123.4\n"
        "    2    -    -    -  \n"
        "#END_OF_TEXT\n\n";
    EXPECT_EQ(List(), want);
    // With a rule the title names it.
    EditorGenerierungsvorschrift rule{};
    rule.number = 4;
    EXPECT_NE(List(&rule).find(" \xCEHLastkollektive der Generierungsvorschrift 4 zum Nachweis 7\xCEr\n"),
              std::string::npos);
    // A factor of 100 or more shows as "100.0".
    item->lkom_head->rows[2].factor = 100.0;
    EXPECT_NE(List().find("1.35 1.50100.0\n"), std::string::npos);
}

TEST_F(Overview, TheMatrixGivesWayToTheListAtTheTypesWidths) {
    struct Case {
        int type, matrix_up_to;
    };
    for (Case c : {Case{121, 22}, Case{225, 22}, Case{31, 24}, Case{39, 24}, Case{101, 25}, Case{43, 25}}) {
        for (int n : {c.matrix_up_to, c.matrix_up_to + 1}) {
            Einw_Free_Lists();
            Load_Cases(n);
            type.id = c.type;
            std::string s = List();
            bool matrix = s.find("  LK  ") != std::string::npos;
            EXPECT_EQ(matrix, n <= c.matrix_up_to) << c.type << " " << n;
            EXPECT_EQ(s.find("  LF  Fakt.") != std::string::npos, n > c.matrix_up_to);
        }
    }
}

TEST_F(Overview, TimberMatrixAndListCarrySituationKmodAndGammaM) {
    // Load case 1 permanent, 2 accidental (kind 99 from kind 6), 3 earthquake (kind 100 from 7).
    Load_Cases(3, {1, 6, 7});
    type.id = 121;
    Nchw_Settings().timber_gamma_m[0] = 1.3;
    Nchw_Settings().timber_gamma_m[1] = 1.1;
    Nchw_Settings().timber_gamma_m[2] = 1.0;
    Collective(1, {{1, 1.35}});
    Collective(2, {{1, 1.0}, {2, 1.0}, {3, 1.0}}); // accidental and earthquake: "A "
    Collective(3, {{1, 1.0}, {3, 1.0}});
    Lkgen_Set_Kmod_Services({[](int n, const EditorLastkollektivRow*) { return n * 0.1 + 0.5; }, nullptr});
    const std::string want =
        "#SHOWTABLE\n0 1 2\n"
        " \xCEHLastkollektive zum Nachweis 7\xCEr\n"
        " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
        " BS=Bemessungssituation, SV=st\x84ndig und vor\x81" "bergehend, A=au\xE1" "ergew\x94hnlich, E=Erdbeben\n"
        "1 0 -1 -1 2\n"
        "6.0 21.7\n"
        "  LK     1    2    3    BS  k\xCE\\mod\xCEr  \xC0\xCE\\M\xCEr\n"
        "    1   1.35  -    -    SV  0.60 1.30\n"
        "    2   1.00 1.00 1.00  A   0.80 1.00\n"
        "    3   1.00  -   1.00  E   0.70 1.10\n"
        "#END_OF_TEXT\n\n";
    EXPECT_EQ(List(), want);
    // The list form of type 121 (23 load cases).
    Einw_Free_Lists();
    Load_Cases(23, {1, 6, 7});
    const std::string list =
        "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n"
        " \xCE{\xCER0xf00} \xCE" "bLK 1: (SV)\xCEr\n"
        " \xCE{\xCER0xf00} kmod=0.60\xCEr\n"
        "   1  1.35\n";
    EXPECT_NE(List().find(list), std::string::npos) << List();
    // Without the kmod look-up the cells say so instead of a number.
    Lkgen_Set_Kmod_Services({});
    EXPECT_NE(List().find("kmod=----"), std::string::npos);
}

TEST_F(Overview, ImperfectionColumnsOnlyForNonlinearTypes) {
    Load_Cases(2);
    EditorImperfektion* imp = Einw_New_Imperfektion();
    imp->number = 5;
    Einw_Copy_Name(imp->name, "Schief", 24);
    Einw_Transfer_Model(0);
    Collective(1, {{1, 1.0}, {-5, 1.0}});
    type.id = 31;
    type.calculation_mode = 2;
    std::string s = List();
    EXPECT_NE(s.find("1 0 -1 -1 3\n6.0 16.7 23.0\n  LK     1    2    -5    BS\n"), std::string::npos) << s;
    EXPECT_NE(s.find("    1   1.00  -    1.00  SV\n"), std::string::npos) << s;
    type.calculation_mode = 1;
    s = List();
    EXPECT_EQ(s.find("-5"), std::string::npos) << s;
}

TEST_F(Overview, GeneratedTableLineByLine) {
    Load_Cases(2);
    Collective(3, {{2, 1.5}});
    Lkgen_Set_Work_Item(item);
    std::string s = nchwtest::Written([](FILE* f) { Lkgen_Generated_Table(f); });
    const std::string want =
        "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n"
        "6.0 30.000000\n"
        " Last-  Faktoren der Lastf\x84lle  \n"
        " koll.    1    2              \n"
        "    1    -   1.50              \n"
        "#END_OF_TEXT\n\n";
    EXPECT_EQ(s, want);
}

TEST_F(Overview, ThePrintListParses) {
    Load_Cases(3, {1, 2, 2});
    Collective(1, {{1, 1.35}, {2, 1.5}});
    std::string s = List();
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(s, doc, "lkoverview")) << s;
}

} // namespace
