// The frame's material and section tables of the print list: golden rows worked out from their
// formats (A and I of rectangles by b h and b h^3 / 12), the A and E rows of a haunched
// beam, the number formats at their limits, the lightweight-concrete text, the imported-section
// types with their print marks, tables without beams, and the tables rendered by the list printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframesecprint.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/members/qimport.h"
#include "vemoextr/members/tests/qimport_fixture.h"

namespace {

// The print options are global and outlast a test; setting default ones here keeps a sketch or
// description switched on earlier out of the next test's text.
class FrameSectionPrint : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        Set_Frame_Section_Print_Options(Frame_Section_Print_Options());
    }
};

// A table of beams 1, 2, ... as the caller writes it.
std::string Table(int t, std::initializer_list<const Frame_Section*> sections) {
    // The printer is called once per beam with a running index and the beam number, then once with
    // index -1 and no section to close the table. Beams that do not belong in table t are passed
    // too: the printer leaves them out, but they use up a number.
    return frametest::Written([&](FILE* f) {
        int i = 0;
        for (const Frame_Section* s : sections) {
            Print_Frame_Section_Tables(f, i, i + 1, s, t);
            ++i;
        }
        Print_Frame_Section_Tables(f, -1, 0, nullptr, t);
    });
}

// Cuts off the table head, so that a test compares just the rows. If the head is not as expected,
// the fixed text makes the comparison fail with a readable reason.
std::string After(const std::string& text, const std::string& head_end) {
    const size_t at = text.find(head_end);
    return at == std::string::npos ? "(head missing)" : text.substr(at + head_end.size());
}

// Fills up with blanks and does not cut: a text longer than n comes back whole and shows as a
// difference.
std::string Pad(std::string s, size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// Takes the blanks off both ends. For a name of blanks alone the first erase empties the string,
// and the second then starts at npos + 1 = 0, which is valid, so the result is empty.
std::string Concrete_Name(int index) {
    std::string s = Get_Concrete_Grade_Name(index);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The units are the last line of the head, so what follows this text are the rows.
const char* const kUnitsConcrete =
    "    -       -                 -             cm      cm      cm      cm      cm      cm\n";
const char* const kUnitsSteel =
    "    -       -          -       cm      cm      cm      cm      cm      cm      cm      cm\n";

// The steel beam is the second one passed, so the concrete rows are numbered 1, 3, 4 and 5. The
// haunched beam takes two rows, TA with the start height 50 and TE with the end height 80.
TEST_F(FrameSectionPrint, ConcreteShapesAndHaunch) {
    Frame_Section r = frametest::Typified(2, 0, {{0, 50}, {1, 30}});
    // Each shape puts its dimensions in its own columns: the T-beam prints d0, d1, d6, d2 as 60,
    // 100, 15, 25, while the ring fills the last two columns with d1 and d6.
    Frame_Section t = frametest::Typified(2, 1, {{0, 60}, {1, 100}, {6, 15}, {2, 25}});
    Frame_Section ring = frametest::Typified(2, 3, {{1, 40}, {6, 20}});
    Frame_Section h = frametest::Typified(2, 0, {{0, 50}, {1, 30}});
    h.haunched = 1, h.end[0] = 80;
    Frame_Section steel = frametest::Typified(1, 0, {{0, 10}});
    const std::string text = Table(0, {&r, &steel, &t, &ring, &h});
    const std::string m = "  " + Pad(Concrete_Name(r.concrete_class), 15);
    // The literals are split after \xCE because a hex escape takes in every hex digit that
    // follows: written in one piece, the b would become part of the number.
    EXPECT_EQ(After(text, kUnitsConcrete),
              " \xCE" "b    1\xCE" "r " + m + "  Rechteck        50.00   30.00    --      --      --      --\n" +
                  " \xCE" "b    3\xCE" "r " + m + "  Plattenbalken   60.00  100.00   15.00   25.00    --      --\n" +
                  " \xCE" "b    4\xCE" "r " + m + "  Kreis(ring)      --      --      --      --     40.00   20.00\n" +
                  " \xCE" "b    5\xCE" "r\xCE" "TA\xCE" "r" + m + "  Rechteck        50.00   30.00    --      --      --      --\n" +
                  " \xCE" "b    5\xCE" "r\xCE" "TE\xCE" "r" + m + "  Rechteck        80.00   30.00    --      --      --      --\n" +
                  "#END_OF_TEXT\n");
    EXPECT_EQ(text.rfind("#SHOWTABLE\n 1 0 3\n St\x84" "be aus Beton mit typisiertem Querschnitt\n \n", 0), 0u);
}

TEST_F(FrameSectionPrint, SketchOptionWritesThePictureBlockFirst) {
    Frame_Section_Print_Options o;
    // The sketch switches are indexed by the table number, here 0 for typified concrete and 3 for
    // typified steel.
    o.sketch[0] = o.sketch[3] = 1;
    Set_Frame_Section_Print_Options(o);
    Frame_Section c = frametest::Typified(2, 0, {{0, 50}, {1, 30}});
    Frame_Section s = frametest::Typified(1, 9, {{3, 2}});
    // The picture block has to stand before the table, so the text is checked from its first
    // character on. The frame and the symbol file differ between the two tables.
    EXPECT_EQ(Table(0, {&c}).rfind("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 14.0 4.5 0\n27 0.2 0.4 %FONT%\\QBeton.OCM\n0\n"
                                   "#SHOWTABLE\n", 0),
              0u);
    EXPECT_EQ(Table(3, {&s}).rfind("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 7.0 0\n27 0.0 0.2 %FONT%\\QStahl.OCM\n0\n"
                                   "#SHOWTABLE\n", 0),
              0u);
}

TEST_F(FrameSectionPrint, SteelTypifiedShapes) {
    struct Case {
        int shape;
        const char* row;
    } cases[] = {
        {0, "  1      1.00    2.00    4.00    5.00    --      --      --      --\n"},
        {2, "  3      1.00    2.00    4.00    5.00    3.00    6.00    --      --\n"},
        {3, "  4      1.00    2.00    4.00    5.00    8.00    6.00    9.00    7.00\n"},
        {4, "  5      1.00    2.00    4.00    5.00    --      6.00    7.00    8.00\n"},
        {5, "  6      1.00    2.00    4.00    5.00    --      --      7.00    --\n"},
        {7, "  8      1.00    --      4.00    --      --      --      --      --\n"},
        {9, " 10      --      --      4.00    --      --      --      --      --\n"},
    };
    for (const Case& c : cases) {
        // The dimensions d0 to d8 get the values 1 to 9, so a printed number names its source. In
        // the row of shape 3 the columns 1 2 4 5 8 6 9 7 are d0, d1, d3, d4, d7, d5, d8, d6, and
        // the first column is the shape plus one.
        Frame_Section s = frametest::Typified(
            1, c.shape, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}});
        // The grade name depends on the material tables in use and is fetched, not written out;
        // resize fills or cuts it to the 12 characters of its column.
        std::string grade = Get_Material_Code_Name(s.steel_grade);
        grade.resize(12, ' ');
        EXPECT_EQ(After(Table(3, {&s}), kUnitsSteel), " \xCE" "b    1\xCE" "r   " + grade + c.row + "#END_OF_TEXT\n")
            << c.shape;
    }
}

TEST_F(FrameSectionPrint, ProfilesAndTimber) {
    Frame_Section p;
    // Section source 0 is a profile from the table, and bending axis 2 is printed as z in the last
    // column.
    p.material_kind = 1, p.section_source = 0, p.bending_axis = 2;
    std::strcpy(p.profile, "HEB200");
    std::string grade = Get_Material_Code_Name(p.steel_grade);
    grade.resize(12, ' ');
    EXPECT_EQ(After(Table(2, {&p}), "    -       -                 -                     um Achse\n"),
              " \xCE" "b    1\xCE" "r   " + grade + "  " + Pad("HEB200", 26) + "     z\n#END_OF_TEXT\n");

    // A round section has the diameter in d0 alone; the other dimension columns show dashes.
    Frame_Section round = frametest::Typified(0, 3, {{0, 24}});
    round.timber_generation = 2;
    const std::string kind = Get_Timber_Kind_Name(round.timber_kind, round.timber_class);
    EXPECT_EQ(After(Table(1, {&round}),
                    "    -       -                             -             cm      cm      cm      cm      cm      cm\n"),
              " \xCE" "b    1\xCE" "r  " + Pad(" " + kind, 28) + "  Kreis           24.00    --      --      --      --  \n" +
                  "#END_OF_TEXT\n");
    // No typified timber beam: not even the end of a table.
    EXPECT_EQ(Table(1, {&p}), "");
    // With no beams at all just the closing call is made. It must not write an end mark for a
    // table that was never begun.
    EXPECT_EQ(Table(1, {}), "");
}

TEST_F(FrameSectionPrint, ElasticValuesByFormula) {
    // Concrete rectangle b 30, h 50: A = 1500, I = 30 * 50\xFC" " / 12 = 312500, no moduli.
    Frame_Section c = frametest::Typified(2, 0, {{0, 50}, {1, 30}});
    Compute_Frame_Section_Values_Of(&c);
    // Entered values at the limits of the number formats.
    Frame_Section big;
    big.material_kind = 3, big.section_source = 3, big.e_modulus = 30000;
    // The values sit right at the change of format: an area of 10000000 is printed without a
    // decimal, 9999999.9 with one. For the inertia the change comes one digit later, at 100000000.
    // The third beam takes the values just below both limits.
    big.start[9] = 10000000, big.start[10] = 100000000, big.start[11] = 9999999.9, big.start[12] = 10000000;
    Frame_Section small = big;
    small.start[9] = 9999999.9, small.start[10] = 99999999.9;
    const std::string text = Table(5, {&c, &big, &small});
    char e[16];
    // The E-modulus depends on the default concrete class, so the expected column is built from
    // the section's value in the width of the table.
    std::snprintf(e, sizeof e, "%8.0f", c.e_modulus);
    EXPECT_EQ(After(text, "cm\xCE" "/3       -\n"),
              " \xCE" "b    1\xCE" "r   " + Pad("Beton: " + Concrete_Name(c.concrete_class), 28) + e +
                  "    1500.0   312500.0      --        --    berechnet\n" +
                  " \xCE" "b    2\xCE" "r   " + Pad("Sonstiges: benutzerdef.", 28) +
                  "   30000  10000000  100000000 9999999.9  10000000  eingegeben\n" +
                  " \xCE" "b    3\xCE" "r   " + Pad("Sonstiges: benutzerdef.", 28) +
                  "   30000 9999999.9 99999999.9 9999999.9  10000000  eingegeben\n" + "#END_OF_TEXT\n");
}

TEST_F(FrameSectionPrint, LightweightConcreteShowsItsDensity) {
    int light = -1;
    // Looks for the first class with state 1, lightweight concrete. State 2 ends the list of
    // classes, and the bound of 60 stops the search should it not come.
    for (int k = 0; k < 60 && light < 0; ++k) {
        int state = 0;
        double e, nu, at;
        Get_Concrete_Grade_Data(k, 1800, &state, &e, &nu, &at);
        if (state == 2) break;
        if (state == 1) light = k;
    }
    ASSERT_GE(light, 0) << "no lightweight class in the norm in use";
    Frame_Section s = frametest::Typified(2, 0, {{0, 50}, {1, 30}});
    s.concrete_class = light, s.concrete_density = 1800;
    // The density is added to the name for lightweight concrete. Table 5 mixes materials and
    // therefore puts the material's name in front, table 0 does not.
    EXPECT_EQ(std::string(Frame_Section_Material_Text(&s, 0)), Concrete_Name(light) + "(\xCB" "=1800)");
    EXPECT_EQ(std::string(Frame_Section_Material_Text(&s, 5)), "Beton: " + Concrete_Name(light) + "(\xCB" "=1800)");
}

TEST_F(FrameSectionPrint, ImportedSectionTypesAndMarks) {
    QImport thin{}, thick{};
    thin.kind = 1, thick.kind = 2;
    std::strcpy(thin.name, "Winkel                  ");
    std::strcpy(thick.name, "Block                   ");
    // A print mark is expected for thin-walled steel, thick-walled timber and thick-walled
    // concrete. Thick-walled steel gets its type printed but no mark, and the combinations
    // reported as not allowed get none either.
    struct Case {
        int material;
        QImport* q;
        const char* type;
        int marked;
    } cases[] = {
        {1, &thin, "  d\x81" "nnwandig\n", 1},  {1, &thick, "  dickwandig\n", 0}, {0, &thick, "  dickwandig\n", 1},
        {2, &thick, "  dickwandig\n", 1}, {2, &thin, "  *** unzul\x84" "ssig\n", 0}, {3, &thick, "  *** unzul\x84" "ssig\n", 0},
    };
    for (const Case& c : cases) {
        Frame_Section s;
        s.material_kind = c.material, s.section_source = 2, s.imported = c.q, s.timber_generation = 1;
        // The same two sections serve several cases, so the mark of the case before has to be
        // cleared first.
        c.q->print_mark = 0;
        const std::string text = Table(4, {&s});
        const std::string rest = After(text, "Querschnittsbezeichnung      Typ\n");
        EXPECT_EQ(rest, " \xCE" "b    1\xCE" "r   " + Pad(Frame_Section_Material_Text(&s, 4), 30) + c.q->name + c.type +
                            "#END_OF_TEXT\n")
            << c.material << " " << c.q->kind;
        EXPECT_EQ(c.q->print_mark, c.marked) << c.material << " " << c.q->kind;
    }
    // The source says imported but no section is set: the row is still printed, with placeholder
    // texts in place of the material, the name and the type.
    Frame_Section none;
    none.material_kind = 3, none.section_source = 2;
    EXPECT_NE(Table(4, {&none}).find(Pad("*** unbekannt ***", 30) + "*** unbekant ***          *** unzul"),
              std::string::npos);
}

// The other tests compare text; this one hands the tables to the list printer and checks that it
// can work through them, sketches included.
TEST_F(FrameSectionPrint, RenderedByTheListPrinter) {
    Frame_Section_Print_Options o;
    o.sketch[0] = o.sketch[1] = o.sketch[3] = 1;
    Set_Frame_Section_Print_Options(o);
    Frame_Section c = frametest::Typified(2, 2, {{0, 80}, {1, 40}, {6, 15}, {2, 20}, {7, 15}, {8, 30}});
    Frame_Section w = frametest::Typified(0, 0, {{0, 40}, {1, 20}});
    Frame_Section s = frametest::Typified(1, 3, {{0, 30}, {1, 15}, {3, 1}, {4, 1.5}, {5, 1.5}, {6, 2}, {7, 12}, {8, 2}});
    Frame_Section p;
    // The elastic values of table 5 need computed sections. The default profile section p is
    // passed as it is.
    for (Frame_Section* x : {&c, &w, &s}) Compute_Frame_Section_Values_Of(x);
    std::string list;
    // All four sections go to each of the six tables, and each table picks out those that belong
    // to it.
    for (int t = 0; t <= 5; ++t) list += Table(t, {&c, &w, &s, &p});
    const std::string file = dir + "/SECT.OLI";
    Geo_Write_Text(file, list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    // The printer's output goes into out.log, which is shown if the run fails.
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/SECT.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    // An exit code of 0 is not enough: the log must not contain the word unknown either. The size
    // check below guards against a PDF that is nearly empty.
    EXPECT_EQ(Geo_Read_Text("out.log").find("unknown"), std::string::npos) << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/SECT.pdf").size(), 1000u);
}

} // namespace

namespace {

class FrameBemeOpsPrint : public FrameSectionPrint {};

// The member design options: only concrete beams with typified sections take part, each shape
// with its section code (the record takes the code as its member kind), and the chain of each
// print is that of the design-option prints called by hand.
TEST_F(FrameBemeOpsPrint, SectionCodesAndRouting) {
    // t chooses the print, 0 for straight and 1 for circular members. The shape alone does not
    // give the code: shape 3 is 4 as a full circle with d6 = 0 and 5 as a ring with d6 = 12.
    struct Case {
        int shape;
        double d6;
        int t, code;
    } cases[] = {{0, 0, 0, 3}, {1, 10, 0, 1}, {2, 10, 0, 6}, {3, 0, 1, 4}, {3, 12, 1, 5}};
    for (const Case& c : cases) {
        Frame_Section s = frametest::Typified(2, c.shape, {{0, 60}, {1, 30}, {6, c.d6}});
        Frame_Section steel = frametest::Typified(1, 0, {{0, 10}});
        Stab_BemeOps r, other, direct_r;
        // The steel beam comes first with index 0 and is left out, so the opening of the print
        // must not get lost with it.
        const std::string routed = frametest::Written([&](FILE* f) {
            Print_Frame_Beam_BemeOps(f, 0, 7, &steel, &other, c.t);
            Print_Frame_Beam_BemeOps(f, 1, 8, &s, &r, c.t);
            Print_Frame_Beam_BemeOps(f, -1, 0, nullptr, nullptr, c.t);
        });
        EXPECT_EQ(r.Member_Kind, c.code) << c.shape;
        // The record of a beam that is left out keeps its initial -1.
        EXPECT_EQ(other.Member_Kind, -1) << c.shape;
        const std::string direct = frametest::Written([&](FILE* f) {
            // The opening call is the one for straight members in both cases; just the beam's line
            // and the closing differ by t.
            Print_Straight_Beam_Design_Properties(f, 1, 0, 0, nullptr, 0, 0);
            if (c.t == 0) {
                Print_Straight_Beam_Design_Properties(f, 8, c.code, 0, &direct_r, 0, 0);
                Print_Straight_Beam_Design_Properties(f, 0, 0, 0, nullptr, 0, 0);
            } else {
                Print_Circular_Beam_Design_Properties(f, 8, c.code, 0, &direct_r);
                Print_Circular_Beam_Design_Properties(f, 0, 0, 0, nullptr);
            }
        });
        EXPECT_EQ(routed, direct) << c.shape;
        // Two empty texts would also be equal, so the end mark is checked as proof that something
        // was printed.
        EXPECT_NE(routed.find("#END_OF_TEXT\n"), std::string::npos) << c.shape;
    }
}

} // namespace

namespace {

// The imported sections' table marks the sections it lists and, with the description switched
// on, describes them after its end: a timber beam's thick-walled section yes, a steel beam's not.
TEST_F(FrameSectionPrint, ImportedSectionsDescribedAfterTheirTable) {
    qimptest::Work_Folder work;
    work.Enter();
    // A 20 by 40 rectangle whose values fit its outline: A = 800 and the centroid at 10, 20. The
    // second section has no polygon at all.
    QImport* block = qimptest::Section("\nOBJECT\n2 0 1\n" + qimptest::Q(qimptest::Pad("Block")) +
                                       "\n\nNEWPOLYS\n1 4\n1 0 0 0\n2 20 0 0\n3 20 40 0\n4 0 40 0\n-1 0\n"
                                       "\nVALUES\n.A__ 800\n.EY_ 10\n.EZ_ 20\n");
    QImport* other = qimptest::Section("\nOBJECT\n2 0 1\n" + qimptest::Q(qimptest::Pad("Stahlblock")) +
                                       "\n\nNEWPOLYS\n-1 0\n\nVALUES\n.A__ 5\n");
    Frame_Section timber, steel;
    timber.material_kind = 0, timber.section_source = 2, timber.imported = block;
    steel.material_kind = 1, steel.section_source = 2, steel.imported = other;
    for (int details : {0, 1}) {
        // A fresh set of options per round, so that the description is the one thing that differs
        // between the two.
        Frame_Section_Print_Options o;
        o.imported_details = details;
        Set_Frame_Section_Print_Options(o);
        const std::string text = Table(4, {&timber, &steel});
        const size_t end = text.find("#END_OF_TEXT\n");
        EXPECT_NE(end, std::string::npos);
        // Adding 13 to npos would wrap round to 12 and compare the wrong text. Skipping the round,
        // where an assertion would return, lets the work folder still be left at the end.
        if (end == std::string::npos) continue;
        // 13 is the length of the end mark with its newline.
        const std::string after = text.substr(end + 13);
        if (!details) {
            EXPECT_EQ(after, "");
            continue;
        }
        // 20 x 40: 4.5 cm high, 2.25 wide; the steel beam's thick-walled section is not described.
        EXPECT_EQ(after.rfind("#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: " +
                                  qimptest::Pad("Block") + "\n",
                              0),
                  0u)
            << after;
        EXPECT_NE(after.find("0 0 0\n-1\n0.000000 2.250000 0.000000 4.500000\n"), std::string::npos);
        EXPECT_NE(after.find(" Querschnittsfl\x84" "che         A   =       800.00 cm\xCE" "/2\xCE" "r\n"), std::string::npos);
        // The steel beam's section is listed in the table but must not be found in the
        // descriptions, so the search runs over the text after the end mark.
        EXPECT_EQ(after.find("Stahlblock"), std::string::npos);
    }
    work.Leave();
}

} // namespace
