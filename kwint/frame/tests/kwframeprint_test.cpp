// The frame's member tables of the print list: golden text of the member table and of the
// member lists of the steel, timber-switch and plain kinds (every field worked out from its
// format in the comment beside it), the checks a member really gets by its section, the
// routing of the timber kinds, and all of it rendered by the list printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kwint/frame/kwframeprint.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwtimbprint.h"
#include "vemoextr/editors/nchwglob.h"

namespace {



class FramePrint : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        Set_Frame_Member_Lengths(6, 0, 0);
    }
};

Frame_Section Profile(char series, int checks, int axis = 1) {
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0, s.series = series, s.bending_axis = axis;
    s.steel_checks = checks;
    return s;
}

// The rows of a list: the text after the last line of its head, up to the end.
std::string Rows(const std::string& table, const std::string& last_head_line) {
    const size_t at = table.find(last_head_line);
    if (at == std::string::npos) return "(head missing)";
    return table.substr(at + last_head_line.size());
}

typedef void (*List)(FILE*, int, int, const Frame_Section*, int, const int*);

std::string Table(List list, int kind, std::initializer_list<const Frame_Section*> sections,
                  const int* switches = nullptr, int first = 1) {
    return frametest::Written([&](FILE* f) {
        list(f, 5, 0, nullptr, kind, switches);
        int member = first;
        for (const Frame_Section* s : sections) list(f, 5, member++, s, kind, switches);
        list(f, 5, -1, nullptr, kind, switches);
    });
}

TEST_F(FramePrint, MemberTable) {
    Frame_Section a, b, c;
    a.hinges = 1, a.ecc_start = 0.25, a.compression_failure = 1, a.utilisation = 80;
    a.bedding = 5000, a.tension_failure = 1, a.bearing_width = 1;
    c.hinges = 7, c.bedding = 12.25, c.bearing_width = 0.5;
    const std::string text = frametest::Written([&](FILE* f) {
        Print_Frame_Hinges(f, 0, 1, "  St\x81tze links  ", &a, 3, 4, 5.0);
        Print_Frame_Hinges(f, 1, 2, "Riegel", &b, 4, 5, 12.5);
        Print_Frame_Hinges(f, 2, 13, "", &c, 5, 6, 0.125);
        Print_Frame_Hinges(f, -1, 0, nullptr, nullptr, 0, 0, 0);
        Print_Frame_Hinges(f, -1, 0, nullptr, nullptr, 0, 0, 0); // nothing more
    });
    EXPECT_EQ(text.rfind("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 14.0 1.0 0\n"
                         "27 0.2 0.4 %FONT%\\GelenkeDUMA.OCM\n0\n#SHOWTABLE\n 1 0 6\n Stabverzeichnis\n  \n"
                         " Die Ausmitten verstehen sich als Abst\x84nde von den Knoten",
                         0),
              0u);
    EXPECT_NE(text.find(" Sohlpressungen. Beachte: Angaben zu Zugfeder- und Druckstabausfall sind nur im "
                        "Falle einer nichtlinearen Berechnung relevant.\n 2 1 -1 -1 7\n"
                        " 6.7 20.7 30.7 41.0 56.5 66.5 88.5\n"),
              std::string::npos);
    // Number "%5d" between the markups; nodes "  %5d %5d"; length "   %8.3f  "; the hinge
    // column; eccentricities "  %6.3f %6.3f "; utilisation "   %5.2f " or "     -   "; Cb
    // "  %11.1f", "* " for failing springs, bu " %6.3f "; the name trimmed behind "  ".
    EXPECT_EQ(Rows(text, "       %         kN/m\xFA       m         -\n"),
              " \xCE" "b    1\xCEr      3     4      5.000    links     0.250  0.000    80.00        5000.0*   1.000   St\x81tze links\n"
              " \xCE" "b    2\xCEr      4     5     12.500      -       0.000  0.000      -            -        -      Riegel\n"
              " \xCE" "b   13\xCEr      5     6      0.125    ??????    0.000  0.000      -            12.2    0.500   \n"
              "#END_OF_TEXT\n");
    // Without a head since the last end, -1 writes nothing.
    EXPECT_EQ(frametest::Written([](FILE* f) { Print_Frame_Hinges(f, -1, 0, nullptr, nullptr, 0, 0, 0); }), "");
}

TEST_F(FramePrint, Din18800ListWithTheChecksMembersGet) {
    // Bits: 0 plastic, 1 elastic, 2 b/t, 3..5 stresses, 6 local plasticity, 7..9 its forms.
    const Frame_Section d = Profile('D', 1 | 4);
    const Frame_Section f = Profile('F', 1 | 4);             // stays plastic, no b/t
    const Frame_Section l = Profile('L', 1 | 4 | 8 | 32);    // plastic is not known: elastic
    const Frame_Section u = Profile('U', 1, 2);              // U about z stays plastic
    const Frame_Section t = Profile('T', 1, 2);              // T about z becomes elastic
    Frame_Section bar = frametest::Typified(1, 8, {{0, 10}, {3, 2}});
    bar.steel_checks = 2 | 4 | 8 | 16 | 64 | 128 | 512;     // elastic with plasticity forms 7, 9
    Frame_Section entered = bar;
    entered.section_source = 3, entered.steel_checks = 1 | 4 | 16;
    Frame_Section none = Profile('D', 4 | 8);
    const std::string text =
        Table(Print_Frame_Member_List, 11, {&d, &f, &l, &u, &t, &bar, &entered, &none});
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 0 1 6\n \xCEHStabverzeichnis zum Nachweis 5:\xCEr\n \n"
                         " Der Nachweistyp (Spalte 2)",
                         0),
              0u);
    EXPECT_EQ(Rows(text, "  (1)       (2)       (3)   (4)   (5)    (6)   (7)   (8)    (9)\n"),
              "    1    plastisch     --    --    --     --    --    --     ja\n"
              "    2    plastisch     --    --    --     --    --    --    nein\n"
              "    3    elastisch     ja   nein   ja    nein  nein  nein    ja\n"
              "    4    plastisch     --    --    --     --    --    --    nein\n"
              "    5    elastisch    nein  nein  nein   nein  nein  nein   nein\n"
              "    6    elastisch     ja    ja   nein    ja   nein   ja    nein\n"
              "    7    elastisch    nein   ja   nein   nein  nein  nein   nein\n"
              "    8     - kein -     --    --    --     --    --    --     ja\n"
              "#END_OF_TEXT\n\n");
    // Kinds 12 and 13 write the same list; other kinds below 21 nothing.
    EXPECT_EQ(Table(Print_Frame_Member_List, 13, {&d, &f, &l, &u, &t, &bar, &entered, &none}), text);
    EXPECT_EQ(Table(Print_Frame_Check_Member_List, 14, {&d}), "");
}

TEST_F(FramePrint, Ec3ListsWithBucklingColumns) {
    Frame_Section old = Profile('D', 3);       // bit 12 clear: plastic and c/t
    old.buckling_in = 1, old.reference_in = 2, old.beta_in = 0.7;
    old.buckling_out = 1, old.reference_out = 3, old.beta_out = 1, old.length_out = 2.5;
    Frame_Section z = Profile('Z', 1 << 12 | 1 << 13 | 1 << 15); // plastic not known for Z
    z.buckling_out = 1, z.reference_out = 1, z.beta_out = 2;
    Frame_Section other = Profile('D', 1 << 12 | 1 << 14);
    other.buckling_in = 1, other.reference_in = 4, other.beta_in = 1;
    Frame_Section entered = other;
    entered.section_source = 3, entered.buckling_out = 1;
    const int free211[3] = {0, 0, 0};
    const std::string both = Table(Print_Frame_Member_List, 211, {&old, &z, &other, &entered}, free211);
    EXPECT_NE(both.find(" 1 0 -1 -1 4\n 6.0 19.5 27.0 51.0\n"), std::string::npos);
    // Beta "%5.2f" and s "%6.2f": the chain length 6 (no group: the beam length), s entered
    // 2.5, the beam length 6, an unknown reference 0.
    EXPECT_EQ(Rows(both, "Knicken in der Ebene    Knicken \x87 zur Ebene\n"),
              "    1    plastisch     ja    \xBB = 0.70, s =  6.00 m   \xBB = 1.00, s =  2.50 m   \n"
              "    2    elastisch     ja    Kein Nachweis           \xBB = 2.00, s =  6.00 m   \n"
              "    3    elastisch    nein   \xBB = 1.00, s =  0.00 m   Kein Nachweis           \n"
              "    4    elastisch    nein   Kein Nachweis           Kein Nachweis           \n"
              "#END_OF_TEXT\n\n");
    // 211: the second switch drops the section check, the third the buckling.
    const int off211[3] = {0, 1, 1};
    EXPECT_EQ(Rows(Table(Print_Frame_Member_List, 211, {&old}, off211), "zur Ebene\n"),
              "    1     - kein -    nein   Kein Nachweis           Kein Nachweis           \n"
              "#END_OF_TEXT\n\n");
    // 212: one column; its first switch is the section check, its second the buckling.
    const int off212[2] = {1, 0};
    const std::string one = Table(Print_Frame_Member_List, 212, {&old}, off212);
    EXPECT_NE(one.find(" 1 0 -1 -1 3\n 6.0 19.5 27.0\n Stab   Nachweistyp    c/t   Knicken \x87 zur Ebene\n"),
              std::string::npos);
    EXPECT_EQ(Rows(one, "Knicken \x87 zur Ebene\n"),
              "    1     - kein -    nein   \xBB = 1.00, s =  2.50 m   \n#END_OF_TEXT\n\n");
}

TEST_F(FramePrint, PlainNumbersSixteenToALine) {
    std::vector<Frame_Section> s(17);
    auto list = [&](int n) {
        return frametest::Written([&](FILE* f) {
            Print_Frame_Member_List_3(f, 9, 0, nullptr, 998, nullptr);
            for (int i = 1; i <= n; ++i) Print_Frame_Member_List_3(f, 9, i, &s[size_t(i - 1)], 998, nullptr);
            Print_Frame_Member_List_3(f, 9, -1, nullptr, 998, nullptr);
        });
    };
    std::string sixteen, seventeen;
    for (int i = 1; i <= 16; ++i) sixteen += " " + std::string(4 - (i >= 10), ' ') + std::to_string(i);
    EXPECT_EQ(list(16), "#SHOWTABLE\n 0 1 0\n \xCEHStabverzeichnis zum Nachweis 9:\xCEr\n 0 1 -1 -1 0\n"
                        " Stabnummern ...\n" + sixteen + "\n#END_OF_TEXT\n\n");
    EXPECT_EQ(Rows(list(17), "Stabnummern ...\n"), sixteen + "\n    17\n#END_OF_TEXT\n\n");
}

TEST_F(FramePrint, TimberSwitchesAndTheTimberTables) {
    Frame_Section a = timbertest::Rect(20, 10), b = a;
    a.din88_checks = 1 | 4, a.din88_omega = 1.25;
    b.din88_checks = 2;
    const std::string text = Table(Print_Stress_Switch_Member_List, 21, {&a, &b});
    EXPECT_EQ(text, "#SHOWTABLE\n 0 1 1\n \xCEHStabverzeichnis zum Nachweis 5:\xCEr\n"
                    " Ist in der letzten Spalte ein Wert f\x81r \xD0 angegeben, so wird dieses \xD0 beim "
                    "Normalspannungsnachweis verwendet\n 2 0 -1 -1 2\n 6.0 25.5\n"
                    " Stab   Normal-   Schub-      \xD0\n   -    spannung spannung     -\n"
                    "    1      ja      nein      1.25\n"
                    "    2     nein      ja        -\n"
                    "#END_OF_TEXT\n\n");
    // From kind 24 on the own value is not shown.
    EXPECT_NE(Table(Print_Stress_Switch_Member_List, 24, {&a}).find("    1      ja      nein       -\n"),
              std::string::npos);
    // The timber kinds: the timber member tables, called with the beam length of the member.
    Set_Frame_Member_Lengths(4, 4, 0);
    const int options[2] = {0, 1};
    for (int kind : {121, 122, 123, 124, 125, -124, 221, 222, 224, -224, 225}) {
        auto writer = kind / 100 == 1 || kind == -124 ? Print_Timber_Din_Member_Lists
                                                      : Print_Timber_Ec5_Member_Lists;
        const std::string direct = frametest::Written([&](FILE* f) {
            writer(f, kind, 5, 0, 0, nullptr, options);
            writer(f, kind, 5, 1, 4.0, &a, options);
            writer(f, kind, 0, -1, 0, nullptr, options);
        });
        const std::string routed = Table(Print_Frame_Check_Member_List, kind, {&a}, options);
        EXPECT_EQ(routed, direct) << kind;
        EXPECT_GT(routed.size(), 40u) << kind;
    }
}

TEST_F(FramePrint, RenderedByTheListPrinter) {
    Frame_Section d = Profile('D', 1 | 4), s = Profile('L', 2 | 8);
    s.bedding = 100, s.hinges = 3;
    const int sw[3] = {0, 0, 0};
    std::string list = frametest::Written([&](FILE* f) {
        Print_Frame_Hinges(f, 0, 1, "A", &d, 1, 2, 3);
        Print_Frame_Hinges(f, 1, 2, "B", &s, 2, 3, 4);
        Print_Frame_Hinges(f, -1, 0, nullptr, nullptr, 0, 0, 0);
    });
    for (int kind : {11, 211, 212, 21, 998})
        list += Table(Print_Frame_Check_Member_List, kind, {&d, &s}, sw);
    const std::string file = dir + "/FRAME.OLI";
    Geo_Write_Text(file, list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/FRAME.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/FRAME.pdf").size(), 1000u);
}

} // namespace
