// Print kinds of the area design: the summaries of one and of all verifications in line and
// table form as the list text, the print mode of a point, the messages of failed points, the
// marks of values that cannot be determined and the ratio of a point's envelope, also as the
// result engine calls them through the check type's slots.
#include "stbprint.h"

#include "vemoextr/results/extrinfo.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwdetail.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwprint.h"
#include "vemoextr/results/nwtagged.h"
#include "qrnparam.h"
#include "stbpoint.h"
#include "stbrows.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/results/vemoextr.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "echopoint.h"
#include "printpoint.h"

namespace {

// The blank after L in each use matters: L"..." without it would be a wide string literal and the
// macro would not be expanded. Three blanks indent the summary of one verification, two (L2) the
// summary of all verifications.
#define L "   "
#define L2 "  "
// SUB and SUP work by joining adjacent literals, so their argument must itself be a string
// literal, not a variable. The opening mark differs, the closing one is the same for both.
#define SUB(x) "\xCE\\" x "\xCE" "r"
#define SUP(x) "\xCE/" x "\xCE" "r"
#define CM2 " cm" SUP("2") "/m"

// Length of a design vector. An envelope side is an N x N matrix in one array, row j and component
// k at j * N + k, so a step of N + 1 walks its diagonal.
constexpr int N = AREA_RESULT_COMPONENTS;

struct Area_Print : Print_Point_Fixture {};

// The maximum side of a design envelope whose diagonal holds the given extremes (others 0).
struct Design_Side {
    // Both sides start at zero, so a component that a test does not set is printed or tested as 0,
    // not as undeterminable (negative).
    std::vector<double> max = std::vector<double>(size_t(N) * N, 0.0);
    std::vector<double> min = std::vector<double>(size_t(N) * N, 0.0);
    // Gives the diagonal element by reference, the extreme of component k in its own row: k = 2 is
    // at 2N + 2, row 2 and column 2. Only the maximum side is reached this way; tests write the
    // minimum side through min itself.
    double& operator[](int k) { return max[size_t(k) * (N + 1)]; }
};

// The values differ from each other so that a mix-up of components shows in the text. 0 to 3 are
// the total reinforcement, 4 the ratio, 17 to 20 the compression part, 21 the shear reinforcement,
// 22 its angle, 24 and 25 the two shear resistances.
Design_Side Bending_And_Shear() {
    Design_Side e;
    e[0] = 2.5;
    e[1] = 3.0;
    e[2] = 4.25;
    e[3] = 1.0;
    e[4] = 0.54;
    e[17] = 0.5;
    e[18] = 0.6;
    e[19] = 0.7;
    e[20] = 0.8;
    e[21] = 3.25;
    e[22] = 45.0;
    e[24] = 92.2;
    e[25] = 450.5;
    return e;
}

// Prints point 0 with the design envelope as the second pair of sides. Its step is N + 1 because
// the printer is to read the diagonals; the first pair is left null. Without source tables only
// the line form can be expected.
int Summary(Design_Side& e, int status, Extr_Source_Table* sources = nullptr) {
    return Print_Plate_Summary(0, nullptr, nullptr, 0, 0, status, 1, nullptr, nullptr, N + 1,
                               e.min.data(), e.max.data(), sources);
}

// The printed order is not the component order: the values shown are components 0, 2, 1 and 3, so
// 4.25 (component 2) comes before 3.00 (component 1).
const std::string kTotal = L "Gesamtbewehrung:  a" SUB("s1o") " = 2.50" CM2 ",  a" SUB("s1u")
                           " = 4.25" CM2 ",  a" SUB("s2o") " = 3.00" CM2 ",  a" SUB("s2u")
                           " = 1.00" CM2 "\n";
// Same order as the total: components 17, 19, 18 and 20.
const std::string kCompression = L "davon Druckbewehrung:  a" SUB("sd1o") " = 0.50" CM2
                                 ",  a" SUB("sd1u") " = 0.70" CM2 ",  a" SUB("sd2o") " = 0.60" CM2
                                 ",  a" SUB("sd2u") " = 0.80" CM2 "\n";
const std::string kShearFull = L "Schubbewehrung:   a" SUB("sq") " = 3.25" CM2 SUP("2")
                               ",  \xBA" SUB("q") " = 45.00\xF8,  v" SUB("Rdct")
                               " = 92.20 kN/m,  v" SUB("Rdmax") " = 450.50 kN/m\n";
// Component 4. The summary of all verifications expects another byte before the subscript, so its
// tests build their own ratio line and this constant cannot serve both.
const std::string kRatio = L "Bewehrungsgrad:   \xC6" SUB("s") " = 0.54%\n";

// The lines framed as the check type frames them, rendered by the list printer.
void Expect_Summary_Renders(const std::string& lines, const char* name) {
    // The literal is split after \xCE because b is a hexadecimal digit: in one piece the compiler
    // would read it as part of the escape. The same split is needed before "bnicht" in the cases
    // below.
    Expect_Renders("\n#SHOWTABLE\n0 1 1\n \xCE" "b\xCE_Nachweis der Lastkombinationen\xCEr\n \n"
                   "0 0 -1 -1\n  \xCE" "bZusammenfassung:\xCEr\n" + lines + "#END_OF_TEXT\n",
                   name);
}

// Status 0x43 is made of 0x1, 0x2 and 0x40. The cases take these bits away one at a time: 0x2
// brings the shear line, 0x40 the compression line, and with 0x2 but no 0x1 the shear line shrinks
// to the reinforcement alone.
TEST_F(Area_Print, SummaryOfOneVerificationAsTheListText) {
    Design_Side e = Bending_And_Shear();
    std::string text;
    text = Summary_Text([&] { EXPECT_EQ(Summary(e, 0x43), 1); });
    EXPECT_EQ(text, kTotal + kCompression + kShearFull + kRatio);
    Expect_Summary_Renders(text, "summary");

    // One variation of the full design: set lists pairs of component and value that replace those
    // of Bending_And_Shear, structure goes into the point's header and lines is the complete text
    // expected.
    struct Case {
        const char* what;
        int status;
        int structure;
        std::vector<std::pair<int, double>> set;
        std::string lines;
    };
    const std::string ratio = kRatio;
    // The limits are strict. One compression value at 0 or 0.001 drops the whole compression line,
    // and a ratio of -0.1 drops the ratio line while -0.09 still prints. If the total cannot be
    // determined, its message stands alone, although the vector still holds a ratio of 0.54 and a
    // shear value of 3.25.
    const Case cases[] = {
        {"shear without bending: a_sq alone", 0x2, 0, {}, kTotal + L "Schubbewehrung:   a" SUB("sq") " = 3.25" CM2 SUP("2") "\n" + ratio},
        {"no shear designed", 0x1, 0, {}, kTotal + ratio},
        {"compression bit without 0x40", 0x3, 0, {}, kTotal + kShearFull + ratio},
        {"one compression value 0: no line", 0x43, 0, {{18, 0.0}}, kTotal + kShearFull + ratio},
        {"compression 0.001 is not above 0.001", 0x43, 0, {{20, 0.001}}, kTotal + kShearFull + ratio},
        {"shear not determinable", 0x3, 0, {{21, -1.0}}, kTotal + L "Schubbewehrung nicht ermittelbar !\n" + ratio},
        {"wall with a determinable value", 0x3, 1, {}, kTotal + L "Nachweis der Hauptdruckspannungen erf\x81llt !\n" + ratio},
        {"wall without", 0x3, 1, {{21, -1.0}}, kTotal + L "Nachweis der Hauptdruckspannungen \xCE" "bnicht\xCEr erf\x81llt !\n" + ratio},
        {"ratio exactly -0.1 is not determinable", 0x1, 0, {{4, -0.1}}, kTotal},
        {"ratio -0.09 is printed", 0x1, 0, {{4, -0.09}}, kTotal + L "Bewehrungsgrad:   \xC6" SUB("s") " = -0.09%\n"},
        {"maximum ratio reached", 0x11000083, 0, {{0, -1.0}, {1, -1.0}, {2, -1.0}, {3, -1.0}}, L "Gesamtbewehrung nicht ermittelbar (max. Bewehrungsgrad erreicht) !\n"},
        {"one layer not determinable", 0x12000083, 0, {{2, -1.0}}, L "Gesamtbewehrung nicht ermittelbar !\n"},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that the replaced values of one case do not reach the next.
        Design_Side v = Bending_And_Shear();
        for (auto [k, x] : c.set) v[k] = x;
        // Structure 1 is the wall: the shear line then becomes a statement on the principal
        // compressive stresses, met or not met depending on whether component 21 is negative. The
        // last cases set 0 again, which the code after the loop relies on.
        run.point.header[3] = c.structure;
        text = Summary_Text([&] { EXPECT_EQ(Summary(v, c.status), 1) << c.what; });
        EXPECT_EQ(text, c.lines) << c.what;
        Expect_Summary_Renders(text, c.what);
    }
    // Without a current stream or without the design sides nothing is printed.
    Design_Side v = Bending_And_Shear();
    Write_Point_Heading(2, "none");  // point 2 has no detail number: the stream is closed
    // The null stream is checked first so that the 0 returned next can be put down to the closed
    // stream, the vector and status being ones that printed before.
    EXPECT_EQ(Get_Point_Print_Stream(), nullptr);
    EXPECT_EQ(Summary(v, 0x3), 0);
    EXPECT_EQ(Print_Plate_Summary(0, nullptr, nullptr, 0, 0, 3, 1, nullptr, nullptr, N + 1,
                                  nullptr, nullptr, nullptr),
              0);
}

TEST_F(Area_Print, SummaryOfAllVerificationsAsTheListText) {
    // The row has its own layout, unlike the envelope vector: 0 to 3 total and 4 ratio as there,
    // but shear at 5 (not 21), compression at 6 to 9 (not 17 to 20) and the angle at 11. The
    // values not listed are 0.
    double row[21] = {2.5, 3.0, 4.25, 1.0, 0.54, 3.25, 0.5, 0.6, 0.7, 0.8, 0.0, 30.0};
    struct Case {
        const char* what;
        int status;
        int structure;
        std::vector<std::pair<int, double>> set;
        std::string lines;
    };
    const std::string total = L2 "Gesamtbewehrung:  a" SUB("s1o") " = 2.50" CM2 ",  a" SUB("s1u")
                              " = 4.25" CM2 ",  a" SUB("s2o") " = 3.00" CM2 ",  a" SUB("s2u")
                              " = 1.00" CM2 "\n";
    const std::string compression = L2 "davon Druckbewehrung:  a" SUB("sd1o") " = 0.50" CM2
                                    ",  a" SUB("sd1u") " = 0.70" CM2 ",  a" SUB("sd2o")
                                    " = 0.60" CM2 ",  a" SUB("sd2u") " = 0.80" CM2 "\n";
    const std::string shear = L2 "Schubbewehrung:   a" SUB("sq") " = 3.25" CM2 SUP("2");
    const std::string angle = ",  \xBA" SUB("q") " = 30.00\xF8";
    const std::string ratio = L2 "Bewehrungsgrad:   \xCB" SUB("s") " = 0.54%\n";
    // Bit 0x8 in 0x4b (0x43 + 0x8) takes the angle off the shear line and changes nothing else. An
    // undeterminable total gives the short message here even for status 0x11000083, which adds the
    // maximum ratio in the summary of one verification.
    const Case cases[] = {
        {"bending, shear, compression", 0x43, 0, {}, total + compression + shear + angle + "\n" + ratio},
        {"fatigue rows: no angle", 0x4b, 0, {}, total + compression + shear + "\n" + ratio},
        {"no shear", 0x41, 0, {}, total + compression + ratio},
        {"one compression value 0", 0x43, 0, {{9, 0.0}}, total + shear + angle + "\n" + ratio},
        {"shear not determinable", 0x3, 0, {{5, -1.0}}, total + L2 "Schubbewehrung nicht ermittelbar !\n" + ratio},
        {"wall", 0x3, 1, {}, total + L2 "Nachweis der Hauptdruckspannungen erf\x81llt !\n" + ratio},
        {"wall not met", 0x3, 1, {{5, -1.0}}, total + L2 "Nachweis der Hauptdruckspannungen \xCE" "bnicht\xCEr erf\x81llt !\n" + ratio},
        {"no ratio", 0x1, 0, {{4, -1.0}}, total},
        {"not determinable: nothing else", 0x11000083, 0, {{0, -1.0}}, L2 "Gesamtbewehrung nicht ermittelbar !\n"},
    };
    for (const Case& c : cases) {
        // A copy per case, so that row keeps the values the next case starts from.
        double r[21];
        std::copy(row, row + 21, r);
        for (auto [k, x] : c.set) r[k] = x;
        run.point.header[3] = c.structure;
        const std::string text =
            Detail_Text([&] { EXPECT_EQ(Print_Plate_Summary_All(0, c.status, r, nullptr), 1); });
        EXPECT_EQ(text, c.lines) << c.what;
        Expect_Renders("\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise\n0 0 -1 -1\n" +
                           text + "#END_OF_TEXT\n",
                       c.what);
    }
    EXPECT_EQ(Print_Plate_Summary_All(0, 3, nullptr, nullptr), 0);
}

// Source tables of point 0: each value comes from its own load case with factor 1.5.
struct Sources {
    // Sized for three points, N envelope components and 21 row values, matching the row arrays of
    // the tests. The struct owns the table and frees it in its destructor, so it must not be
    // copied: two copies would free the same table.
    Extr_Source_Table* table = New_Source_Table(3, N, 21);
    // The second field is the number shown in the label, one more than the array index: lf[2]
    // prints as Lf3. The entries refer to these elements by address, so they have to live as long
    // as the table is read.
    QRNParamHeader lf[6] = {{0, 1, 0, nullptr, nullptr}, {0, 2, 0, nullptr, nullptr},
                            {0, 3, 0, nullptr, nullptr}, {0, 4, 0, nullptr, nullptr},
                            {0, 5, 0, nullptr, nullptr}, {0, 6, 0, nullptr, nullptr}};
    ~Sources() { Free_Source_Table(table); }
    // Files the load case under an envelope component of point 0, the cell that the summary of one
    // verification reads. The factor 1.5 comes back in the label as "1.5*Lf".
    void Maximum(int component, int lf_index) {
        const Source_Entry e{SRC_LOAD_CASE, 1.5f, 1.0f, Source_Ref(&lf[lf_index]), -1};
        Add_Source_Entry(&e, Get_Source_Cell(table, 0, component, 1), table);
    }
    // Files the load case under a value of the summary row instead. Here k is the row index, so
    // shear is 5, while Maximum needs 21 for it.
    void Row(int k, int lf_index) {
        const Source_Entry e{SRC_LOAD_CASE, 1.5f, 1.0f, Source_Ref(&lf[lf_index]), -1};
        Add_Source_Entry(&e, Get_Row_Source_Cell(table, 0, k), table);
    }
};

TEST_F(Area_Print, TableFormWithTheCombinationsOfEachValue) {
    Design_Side e = Bending_And_Shear();
    e[2] = 12.5;  // the widest value: the others are made up to its width
    Sources s;
    // Component and load case run in step, so the labels reveal the printed order: components 0,
    // 2, 1, 3 must show Lf1, Lf3, Lf2, Lf4.
    for (int k : {0, 1, 2, 3}) s.Maximum(k, k);
    // Components 21 and 31 get load cases of their own, Lf5 and Lf6, so the label tells which of
    // the two the shear row was taken from.
    s.Maximum(21, 4);
    s.Maximum(31, 5);
    // Without the table flag of the point the lines are printed, with it the table.
    std::string text = Summary_Text([&] { Summary(e, 0x43, s.table); });
    // The 22 characters are three blanks, the 16 of "Gesamtbewehrung:", two blanks and the a; the
    // table form has no such heading. This must run before Tables_On, which switches the point
    // over.
    EXPECT_EQ(text.substr(0, 22), L "Gesamtbewehrung:  a");
    Tables_On();
    EXPECT_EQ(Plate_Print_Mode(0)->extra, PLATE_PRINT_TABLES);
    text = Summary_Text([&] { EXPECT_EQ(Summary(e, 0x43, s.table), 1); });
    // "a s1o = 2.50 cm2/m" is 17 characters as shown, "a s1u = 12.50 cm2/m" 18.
    const std::string table = L "a" SUB("s1o") " = 2.50" CM2 "    1.5*Lf1\n"
                              L "a" SUB("s1u") " = 12.50" CM2 "   1.5*Lf3\n"
                              L "a" SUB("s2o") " = 3.00" CM2 "    1.5*Lf2\n"
                              L "a" SUB("s2u") " = 1.00" CM2 "    1.5*Lf4\n";
    // This entry also shows 17 characters, so it gets four blanks: the width of 18 set by the
    // 12.50 row holds for the shear row as well.
    const std::string shear21 = L "a" SUB("sq") " = 3.25" CM2 SUP("2") "    1.5*Lf5\n";
    const std::string ratio = kRatio;
    // Status 0x43 includes the compression bit, yet the table form has no compression rows; only
    // the line form prints them.
    EXPECT_EQ(text, table + shear21 + ratio);
    Expect_Summary_Renders(text, "extremes table");
    // The fatigue rows' shear reinforcement (0x200) is component 31; not determinable: the
    // column is left out and the line says so.
    e[31] = 4.0;
    // Component 21 still holds 3.25 here. Bit 0x200 must therefore switch both the value and its
    // combination to component 31, giving 4.00 with Lf6.
    text = Summary_Text([&] { Summary(e, 0x243, s.table); });
    EXPECT_EQ(text, table + L "a" SUB("sq") " = 4.00" CM2 SUP("2") "    1.5*Lf6\n" + ratio);
    // Without 0x200 component 21 decides again, so its -1 gives the message even though component
    // 31 still holds 4. With 0x41 the shear bit is gone as well and the -1 goes unmentioned.
    e[21] = -1.0;
    text = Summary_Text([&] { Summary(e, 0x43, s.table); });
    EXPECT_EQ(text, table + L "Schubbewehrung nicht ermittelbar !\n" + ratio);
    text = Summary_Text([&] { Summary(e, 0x41, s.table); });
    EXPECT_EQ(text, table + ratio);
    Expect_Summary_Renders(text, "extremes table without shear");
    // The table itself: 1 without output for a point without tables, 0 with an argument missing.
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_Plate_Extremes_Table(f, 1, nullptr, 0, 3, 0, N + 1, e.min.data(),
                                         e.max.data(), s.table),
              1);
    // A file position of 0 shows that the return value 1 came without a single byte written.
    EXPECT_EQ(std::ftell(f), 0);
    EXPECT_EQ(Print_Plate_Extremes_Table(f, 0, nullptr, 0, 3, 0, N + 1, e.min.data(),
                                         e.max.data(), nullptr),
              0);
    EXPECT_EQ(Print_Plate_Extremes_Table(nullptr, 0, nullptr, 0, 3, 0, N + 1, e.min.data(),
                                         e.max.data(), s.table),
              0);
    std::fclose(f);
}

TEST_F(Area_Print, SummaryOfAllVerificationsAsATable) {
    double row[21] = {2.5, 3.0, 4.25, 1.0, 0.54, 3.25, 0.5, 0.6, 0.7, 0.8, 0.0, 30.0};
    Sources s;
    // Index 5 is the shear value of the row and has lf[5], so its label is Lf6; lf[4] stays
    // unused.
    for (int k : {0, 1, 2, 3, 5}) s.Row(k, k);
    Tables_On();
    // Each entry shows 17 characters here, so the combinations follow after three blanks
    // throughout. With 12.50 in the other table test the shorter entries got four.
    const std::string table = L2 "a" SUB("s1o") " = 2.50" CM2 "   1.5*Lf1\n"
                              L2 "a" SUB("s1u") " = 4.25" CM2 "   1.5*Lf3\n"
                              L2 "a" SUB("s2o") " = 3.00" CM2 "   1.5*Lf2\n"
                              L2 "a" SUB("s2u") " = 1.00" CM2 "   1.5*Lf4\n";
    const std::string ratio = L2 "Bewehrungsgrad:   \xCB" SUB("s") " = 0.54%\n";
    std::string text = Detail_Text([&] { EXPECT_EQ(Print_Plate_Summary_All(0, 0x43, row, s.table), 1); });
    EXPECT_EQ(text, table + L2 "a" SUB("sq") " = 3.25" CM2 SUP("2") "   1.5*Lf6\n" + ratio);
    Expect_Renders("\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise\n0 0 -1 -1\n" + text +
                       "#END_OF_TEXT\n",
                   "summary of all as table");
    // A negative value turns the shear row into the message; the call with 0x41 below prints
    // neither, since the status then has no shear at all.
    row[5] = -1.0;
    text = Detail_Text([&] { Print_Plate_Summary_All(0, 0x43, row, s.table); });
    EXPECT_EQ(text, table + L2 "Schubbewehrung nicht ermittelbar !\n" + ratio);
    text = Detail_Text([&] { Print_Plate_Summary_All(0, 0x41, row, s.table); });
    EXPECT_EQ(text, table + ratio);
    FILE* f = std::tmpfile();
    EXPECT_EQ(Print_Plate_Summary_All_Table(f, 1, 3, 0, row, s.table), 1);
    EXPECT_EQ(std::ftell(f), 0);
    EXPECT_EQ(Print_Plate_Summary_All_Table(f, 0, 3, 0, row, nullptr), 0);
    std::fclose(f);
}

TEST_F(Area_Print, PrintModeFromTheDetailRecord) {
    struct Case {
        int w11, w12, w13, w18;
        int mode, extra;
    };
    // Word 11 is the main switch: at 0 both mode and extra stay 0 whatever the others hold.
    // Otherwise mode is 1, plus 2 if word 12 is set, plus 4 if word 13 is set, so {1, 0, 1, 0}
    // gives 1 + 4 = 5. Word 18 only sets the table flag. Any nonzero value counts as set, as the 2
    // and the 5 in the last case show.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 0},         {1, 0, 0, 0, 1, 0},
        {1, 1, 0, 0, 3, 0}, {1, 0, 1, 0, 5, 0},         {1, 1, 1, 0, 7, 0},
        {1, 0, 0, 1, 1, PLATE_PRINT_TABLES},             {2, 1, 1, 5, 7, PLATE_PRINT_TABLES},
    };
    for (const Case& c : cases) {
        details[1].w[11] = c.w11;
        details[1].w[12] = c.w12;
        details[1].w[13] = c.w13;
        details[1].w[18] = c.w18;
        details[1].w[14] = 9;
        // The point stays the same through the loop while its words change, so the mode has to
        // follow the record's present content and not an earlier answer for point 1.
        const Plate_Print_Mode_Record* m = Plate_Print_Mode(1);
        EXPECT_EQ(m->point, 1);
        EXPECT_EQ(m->mode, c.mode) << c.w11 << c.w12 << c.w13 << c.w18;
        EXPECT_EQ(m->extra, c.extra) << c.w11 << c.w12 << c.w13 << c.w18;
        EXPECT_EQ(m->word14, 9);
    }
    // Point 2 has no record: the default record's words.
    Detail_Record& fallback = Detail_Point_Default();
    // The default record is shared and held by reference, so its content is saved here and put
    // back after the check; otherwise later calls for points without a record would see the
    // changed words.
    const Detail_Record kept = fallback;
    fallback = Detail_Record{};
    fallback.w[11] = 1;
    fallback.w[13] = 1;
    EXPECT_EQ(Plate_Print_Mode(2)->mode, 5);
    fallback = kept;
    // The next chunk's point 0 is another point: its own record, not the last one's mode.
    details[1] = Detail_Record{};
    details[1].w[0] = 1;
    Tables_On();
    EXPECT_EQ(Plate_Print_Mode(0)->extra, PLATE_PRINT_TABLES);
    // From here on local point 0 stands for point 1, whose words 11 and 18 were cleared above. The
    // table flag just seen for local point 0 must therefore vanish, and it returns once point 1
    // sets both words.
    Set_Engine_Window(1, 2);
    EXPECT_EQ(Plate_Print_Mode(0)->extra, 0);  // the record of point 1 (no table flag now)
    details[1].w[11] = details[1].w[18] = 1;
    EXPECT_EQ(Plate_Print_Mode(0)->extra, PLATE_PRINT_TABLES);
}

TEST_F(Area_Print, PointParametersAndState) {
    Echo_Point& p = run.point;
    // Reals 15 to 18 and 87 become parameters 1 to 5, after the thickness in metres as parameter 0
    // (20 cm, so 0.2).
    p.reals[15] = 1.5f;
    p.reals[16] = 2.5f;
    p.reals[17] = 3.5f;
    p.reals[18] = 4.5f;
    p.reals[87] = 6.0f;
    const double all[6] = {0.2, 1.5, 2.5, 3.5, 4.5, 6.0};
    // Counts 1 to 6 write that many values. 0 and 7 write nothing but still return 1, which the -7
    // left in the array shows.
    for (int count = 0; count <= 7; ++count) {
        double out[6] = {-7, -7, -7, -7, -7, -7};
        EXPECT_EQ(Get_Plate_Point_Params(1, out, count), 1) << count;
        const int written = count >= 1 && count <= 6 ? count : 0;
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(out[i], i < written ? all[i] : -7.0) << count << " " << i;
    }
    // The stored state raises the parameters value by value (state values 4, 5, 6, 7, 9).
    run.Set_State(4, 1.0);
    run.Set_State(6, 9.0);
    run.Set_State(9, 7.5);
    double state[5];
    EXPECT_EQ(Get_Plate_Point_State(1, state), 1);
    const double expected[5] = {1.5, 2.5, 9.0, 4.5, 7.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(state[i], expected[i]) << i;
    EXPECT_EQ(Get_Plate_Point_State(1, nullptr), 0);
    // Not a plate point: 0 and zeros.
    p.header[0] = 2;
    // Filled with -7 again because this case differs from a count out of range: the values are
    // overwritten with zeros and the return value is 0.
    double out[6] = {-7, -7, -7, -7, -7, -7};
    EXPECT_EQ(Get_Plate_Point_Params(1, out, 6), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST_F(Area_Print, MessagesByReasonNibble) {
    struct Case {
        int nibble;
        int application;
        std::vector<int> messages;
    };
    // Up to 7 the nibble is a sum of bits, each with its message: 2 gives 6117, 4 gives 6118 and 1
    // gives 6119, reported in that order, so 7 yields three. From 8 on each value gives a single
    // message, and 0 has its own. Application 103 replaces 6118 by 6124 and leaves the others
    // alone.
    const Case cases[] = {
        {0, 0, {6115}},         {8, 0, {6112}},         {9, 0, {6116}},
        {11, 0, {6116}},        {13, 0, {6116}},        {15, 0, {6116}},
        {14, 0, {6120}},        {12, 0, {6113}},        {10, 0, {6114}},
        {1, 0, {6119}},         {2, 0, {6117}},         {3, 0, {6117, 6119}},
        {4, 0, {6118}},         {4, 103, {6124}},       {5, 0, {6118, 6119}},
        {6, 0, {6117, 6118}},   {6, 103, {6117, 6124}}, {7, 0, {6117, 6118, 6119}},
        {7, 103, {6117, 6124, 6119}},
    };
    for (const Case& c : cases) {
        Set_Application(c.application);
        EXPECT_EQ(Print_Plate_Result_Line(17, 1.5, 2.25, c.nibble, 3, "Lastkollektiv", 12), 1);
        // The expected list holds the messages of this case alone, so each read has to return only
        // what was added since the read before.
        EXPECT_EQ(Protocol_Numbers(run.dir), c.messages) << c.nibble << " " << c.application;
    }
    // The text of every message: verification, kind, its number, point number, x, y.
    Set_Application(0);
    Print_Plate_Result_Line(17, 1.5, 2.25, 6, 3, "Lastkollektivgruppe", 12);
    // The files are closed before reading so that the buffered text is in nw.erf. The kind
    // "Lastkollektivgruppe" does not occur in the loop above, so the line found can only come from
    // the last call.
    Close_Verification_Error_Files();
    const std::string text = Read_All(run.dir + "/nw.erf");
    EXPECT_NE(text.find(" 3 Lastkollektivgruppe 12 17 1.50 2.25\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("6118"), text.rfind("6118"));
}

TEST_F(Area_Print, TheEngineReportsAFailedPointThroughTheCheckTypesHook) {
    // The check type's message hook, as it calls the print kind for design failures.
    Hook_Table().Report_Point_Message = [](int number, const float* xy, int status, void* object,
                                           const char* kind, int c) {
        // A status without the failure bit returns 0 and leaves no message. The lambda captures
        // nothing, which is what lets it be stored as a plain function pointer.
        if (!(status & ROW_FAILED)) return 0;
        const Nachweis* v = static_cast<const Nachweis*>(object);
        return Print_Plate_Result_Line(number, xy[0], xy[1], Row_Reason(status), v->header.id,
                                       kind, c);
    };
    // The id 5 has to appear in front of the kind in the message. The point is passed as index 1
    // and reported as number 2, and the maximum ratio mark leads to 6119 alone.
    Nachweis* v = New_Nachweis(7, 5, 5, "Biegung", 41, nullptr);
    Report_Point_Status(nullptr, v, 1, ROW_MARK_MAX_RATIO, "Lastkollektiv", 2);
    Close_Verification_Error_Files();
    const std::string text = Read_All(run.dir + "/nw.erf");
    EXPECT_NE(text.find("#NO -6119 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 5 Lastkollektiv 2 2 2.50 2.25\n"), std::string::npos) << text;
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{6119});
    Free_Nachweis(v);
}

TEST_F(Area_Print, TheEnginePrintsTheSummaryThroughTheCheckTypesHook) {
    // Forwards each argument unchanged, so that the steps and sides the printer gets are those the
    // engine worked out from the result's envelope block.
    Hook_Table().Summary = [](int point, void* nwdata, Nachweis* v, int a, int b, int status,
                              int step1, const double* min1, const double* max1, int step2,
                              const double* min2, const double* max2, Extr_Source_Table* s) {
        Print_Plate_Summary(point, nwdata, v, a, b, status, step1, min1, max1, step2, min2, max2,
                            s);
    };
    // A verification result of three points with the design envelope as its extra part.
    Design_Side e = Bending_And_Shear();
    // Per point the minimum side comes first, then the maximum side, N * N values each. The block
    // below describes this: 2 * N * N from point to point, offset 0 for the minimum, N * N for the
    // maximum. It only points into data, which must outlive the call.
    std::vector<double> data(size_t(3) * 2 * N * N, 0.0);
    std::copy(e.min.begin(), e.min.end(), data.begin());
    std::copy(e.max.begin(), e.max.end(), data.begin() + N * N);
    int flags[3] = {0x43, 0, 0};
    Nachweis_Result r{};
    r.has_data = 1;
    r.flags = flags;
    r.extra = Envelope_Block{data.data(), 3, N, 2 * N * N, 0, N * N};
    Nwdata d{};
    d.kind_id = 41;
    FILE* table = Get_Print_Table_File(0);
    // Flushed first, then the position is taken, so that the text compared is only what the call
    // below adds to the table file.
    const long from = (std::fflush(table), std::ftell(table));
    Print_Point_Extremierung(0, &d, nullptr, &r, 0, 0);
    const std::string text = Text_From(table, from);
    EXPECT_NE(text.find(kTotal + kCompression + kShearFull + kRatio + "#END_OF_TEXT\n"),
              std::string::npos)
        << text;
}

// ---- the post functions of the design rows ----

struct Mark_Case {
    const char* what;
    int kind;
    int status;
    int application;
    // The components expected to become -1, 0 or 1. One that is in none of the sets must keep its
    // starting value, so a mark too many fails the test as well as one missing.
    std::set<int> minus_one, zero, one;
};

TEST_F(Area_Print, MarksOfValuesThatCannotBeDetermined) {
    const std::set<int> M = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    auto with = [](std::set<int> a, std::initializer_list<int> b) {
        a.insert(b);
        return a;
    };
    // Both ends belong to the range: range(13, 16) is 13, 14, 15 and 16.
    auto range = [](int first, int last) {
        std::set<int> s;
        for (int k = first; k <= last; ++k) s.insert(k);
        return s;
    };
    auto join = [](std::set<int> a, const std::set<int>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::set<int> bending_fail_en =
        join(join(M, range(13, 20)), {23, 24, 25, 26, 29, 21, 31, 32, 33});
    // The status combines a reason with bits that widen or narrow the marks. In the stress check
    // 0x200 alone zeroes 13 to 16, and 0x600 also 17; 0x200000 adds 27 and 28 for kind 41 but not
    // for kind 1. Under application 103 a shear limit marks components 0 to 8 instead of the shear
    // components.
    const Mark_Case cases[] = {
        {"designed, EN: shear range 0 becomes 1", 41, 0x3, 0, {}, {}, {26}},
        {"designed, DIN 1045: v_Ed 0 becomes 1", 1, 0x3, 0, {}, {}, {23}},
        {"bending alone: nothing", 41, 0x1, 0, {}, {}, {}},
        {"failure without reason", 41, 0x83, 0, with(M, {21, 32}), {}, {}},
        {"failure without reason, two-way shear", 41, 0x200083, 0, with(M, {21, 32, 27, 28}), {}, {}},
        {"failure without reason, DIN 1045", 1, 0x200083, 0, with(M, {21}), {}, {}},
        {"failure without reason, no shear", 41, ROW_MARK_NO_REASON, 0, M, {}, {}},
        {"stress check", 34, ROW_MARK_STRESS | 0x600, 0, M, range(13, 17), {}},
        {"stress check, steel limit only", 34, ROW_MARK_STRESS | 0x200, 0, M, range(13, 16), {}},
        {"stress check without both reasons", 34, 0x190006a0, 0, M, {}, {}},
        {"crack check EN", 32, ROW_MARK_CRACK | 0x600, 0, join(M, range(13, 20)), {}, {}},
        {"crack check DIN 1045", 2, ROW_MARK_CRACK | 0x600, 0, join(M, range(13, 16)), {}, {}},
        {"fatigue EN", 43, ROW_MARK_FATIGUE | 0x202, 0, join(join(M, range(13, 16)), {30, 31}), join(range(18, 21), range(23, 26)), {}},
        {"fatigue EN without the reinforcement variant", 43, ROW_MARK_FATIGUE, 0, M, {}, {}},
        {"fatigue DIN 1045", 3, ROW_MARK_FATIGUE, 0, join(M, range(13, 16)), {}, {}},
        {"water-tightness", 45, ROW_MARK_WATERTIGHT, 0, with(M, {13}), {}, {}},
        {"maximum ratio", 41, ROW_MARK_MAX_RATIO | 0x3, 0, M, {}, {}},
        {"maximum ratio and shear limit", 41, 0x15000083, 0, with(M, {24, 26, 29, 21, 32, 33}), {}, {}},
        {"maximum ratio and shear limit, application 103", 41, 0x15000083, 103, M, {}, {}},
        {"bending failed EN", 41, ROW_MARK_BENDING | 0x3, 0, bending_fail_en, {}, {}},
        {"bending failed EN, two-way", 41, ROW_MARK_BENDING | 0x200003, 0, with(bending_fail_en, {27, 28}), {}, {}},
        {"bending failed DIN 1045", 1, ROW_MARK_BENDING | 0x3, 0, join(join(M, range(13, 20)), {23, 26, 25, 24, 21}), {}, {}},
        {"bending failed, bending only", 41, ROW_MARK_BENDING | 0x1, 0, join(M, range(13, 20)), {}, {}},
        {"bending failed and shear limit", 41, 0x16000083, 0, bending_fail_en, {}, {}},
        {"shear limit EN", 41, ROW_MARK_SHEAR | 0x3, 0, {24, 26, 29, 21, 32, 33}, {}, {}},
        {"shear limit EN, two-way", 41, ROW_MARK_SHEAR | 0x200003, 0, {24, 26, 29, 21, 27, 28, 32, 33}, {}, {}},
        {"shear limit DIN 1045", 1, ROW_MARK_SHEAR | 0x3, 0, {23, 26, 24, 21}, {}, {}},
        {"shear limit, application 103", 41, ROW_MARK_SHEAR | 0x3, 103, M, {}, {}},
    };
    Kind_Parameter_Record param{};
    Extra_Descriptor extra{};
    extra.components = N;
    param.extra = &extra;
    for (const Mark_Case& c : cases) {
        Set_Application(c.application);
        Nwdata d{};
        d.kind_id = c.kind;
        d.param = &param;
        std::vector<double> v(N, 7.0);
        // These two start at 0 because a design with shear turns such a 0 into 1, component 26 for
        // kind 41 and 23 for kind 1. Started at 7 the change could not be seen.
        v[23] = v[26] = 0.0;
        EXPECT_EQ(Mark_Area_Result_Row(&d, 0, c.status, v.data()), 0) << c.what;
        for (int k = 0; k < N; ++k) {
            double expected = (k == 23 || k == 26) ? 0.0 : 7.0;
            if (c.minus_one.count(k)) expected = -1.0;
            if (c.zero.count(k)) expected = 0.0;
            if (c.one.count(k)) expected = 1.0;
            EXPECT_EQ(v[k], expected) << c.what << ": component " << k;
        }
    }
    // A vector shorter than the marks (a crack row of 21 values) is not written past its end.
    extra.components = 21;
    // The vector below still has N elements although only 21 are declared, so a mark written
    // beyond the declared length lands in valid memory and shows up as a changed 7.
    Nwdata d{};
    d.kind_id = 42;
    d.param = &param;
    std::vector<double> v(N, 7.0);
    Mark_Area_Result_Row(&d, 0, ROW_MARK_BENDING | 0x3, v.data());
    for (int k = 0; k < N; ++k)
        EXPECT_EQ(v[k], k <= 8 || (k >= 13 && k <= 20) ? -1.0 : 7.0) << k;
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{});
}

TEST_F(Area_Print, CompressionReinforcementIsReportedOncePerRun) {
    std::vector<double> v(N, 7.0);
    Nwdata d{};
    d.kind_id = 41;
    // No warning where the row's failure says nothing about the bending design.
    Mark_Area_Result_Row(&d, 0, ROW_MARK_BENDING | 0x43, v.data());
    // The calls that must stay silent come before the first warning: once it has been given, the
    // once-per-run rule would hide a wrong one.
    Mark_Area_Result_Row(&d, 0, ROW_MARK_SHEAR | 0x43, v.data());
    Mark_Area_Result_Row(&d, 0, 0xc3, v.data());
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{});
    // Each of these rows calls for the warning, the failed ones included, yet the four together
    // leave a single 6121. After the reset the next row reports it again.
    for (int status : {0x43, 0x43, ROW_MARK_MAX_RATIO | 0x43, ROW_MARK_CRACK | 0x40})
        Mark_Area_Result_Row(&d, 0, status, v.data());
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{6121});
    Reset_Area_Design_Warning();
    Mark_Area_Result_Row(&d, 0, ROW_MARK_STRESS | 0x40, v.data());
    EXPECT_EQ(Protocol_Numbers(run.dir), std::vector<int>{6121});
}

TEST_F(Area_Print, EnvelopeRatioOfTheFourExtremes) {
    // 2 + 3 + 4 + 1 cm2/m at h = 0.20 m: 10e-4 m2/m / 0.20 m = 0.5 %.
    Design_Side e;
    e[0] = 2;
    e[1] = 3;
    e[2] = 4;
    e[3] = 1;
    // The minimum side gets its own ratio: 4 x 1.0 cm2/m x 0.01 / 0.20 m = 0.2 %.
    for (int k = 0; k < 4; ++k) e.min[size_t(k) * (N + 1)] = 1.0;
    // The maximum side is passed before the minimum side here, the reverse of Print_Plate_Summary.
    // Both are plain double pointers, so the compiler would not notice a swap.
    EXPECT_EQ(Area_Envelope_Ratio(nullptr, 0, 0x3, N, e.max.data(), e.min.data()), 0);
    EXPECT_DOUBLE_EQ(e[4], 0.5);
    EXPECT_DOUBLE_EQ(e.min[size_t(4) * (N + 1)], 0.2);
    // Nothing for a negative status word, a point that is no plate point or without thickness.
    struct Case {
        const char* what;
        int status;
        int point_kind;
        float thickness;
    };
    for (const Case& c : {Case{"negative status", int(0x80000003u), 3, 20.0f},
                          Case{"no plate point", 0x3, 2, 20.0f},
                          Case{"no thickness", 0x3, 3, 0.0f}}) {
        run.point.header[0] = c.point_kind;
        run.point.reals[0] = c.thickness;
        // The 9 is a marker: the return value is not looked at, only that component 4 was left as
        // it was.
        e[4] = 9.0;
        Area_Envelope_Ratio(nullptr, 0, c.status, N, e.max.data(), e.min.data());
        EXPECT_EQ(e[4], 9.0) << c.what;
    }
    // Extremes that cannot be determined give no ratio (0.5 m: -4 x 0.01 / 0.5 would print
    // as -0.08 %).
    run.point.header[0] = 3;
    run.point.reals[0] = 50;
    for (int k = 0; k < 4; ++k) e[k] = -1.0;
    // A ratio of -0.08 would lie above the -0.1 limit of the printer and appear as a result.
    // Component 4 therefore has to be -1, which suppresses the line.
    Area_Envelope_Ratio(nullptr, 0, 0x12000083, N, e.max.data(), e.min.data());
    EXPECT_EQ(e[4], -1.0);
}

TEST_F(Area_Print, TheEnginesPointWalkRunsBothPostFunctions) {
    // Two points of a design envelope: point 0 designed, point 1 with its bending failed.
    Kind_Parameter_Record param{};
    Extra_Descriptor extra{};
    extra.components = N;
    // The value function handles one vector at a time, the point function the two sides of a
    // point. The engine is given both and has to apply them to each point with that point's own
    // flags.
    extra.value = Mark_Area_Result_Row;
    extra.point = Area_Envelope_Ratio;
    param.extra = &extra;
    Nwdata d{};
    d.kind_id = 41;
    d.param = &param;
    std::vector<double> data(size_t(2) * 2 * N * N, 0.0);
    Envelope_Block view{data.data(), 2, N, 2 * N * N, 0, N * N};
    for (int p = 0; p < 2; ++p) {
        double* maximum = Envelope_Max_Row(&view, p);
        // Each of the N rows of the maximum side gets 2, 3, 4 and 5 as its first four components,
        // so the marks can be checked in every row and not just on the diagonal.
        for (int j = 0; j < N; ++j)
            for (int k = 0; k < 4; ++k) maximum[size_t(j) * N + k] = 2.0 + k;
    }
    int flags[2] = {0x3, ROW_MARK_BENDING | 0x3};
    EXPECT_EQ(Walk_Envelope_Points(&d, flags, &view, extra.value, extra.point), 1);
    EXPECT_EQ(flags[0], 0x3);
    const double* good = Envelope_Max_Row(&view, 0);
    // 14 cm2/m x 0.01 / 0.20 m = 0.7 %, taken from the diagonal elements of components 0 to 3.
    EXPECT_DOUBLE_EQ(good[4 * (N + 1)], (2.0 + 3.0 + 4.0 + 5.0) * 0.01 / 0.20);
    EXPECT_EQ(good[26], 1.0);  // shear range of each vector 0 -> 1
    EXPECT_EQ(Envelope_Min_Row(&view, 0)[26], 1.0);
    const double* failed = Envelope_Max_Row(&view, 1);
    for (int j = 0; j < N; ++j)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(failed[size_t(j) * N + k], -1.0);
    // The failed point keeps -1 as its ratio: its four extremes are marked, so no ratio may be
    // worked out from the 2 to 5 they held before.
    EXPECT_EQ(failed[4 * (N + 1)], -1.0);
}

} // namespace

namespace {

TEST_F(Area_Print, SectionAndDesignInputThroughTheHooks) {
    Nwdata d{};
    double factors[2] = {1.75, 1.75};
    int options[10] = {0, 1, 0, 0, 1, 2, 0, 0, 0, 0};  // edition 8.08 of DIN 1045-1
    d.kind_id = 31;
    d.reals = factors;
    d.real_count = 2;
    d.ints = options;
    d.int_count = 10;
    run.point.header[30] = 1;
    Print_Plate_Section_Hook(1);
    Print_Plate_Check_Hook(1, &d, nullptr, 0, 0);
    // Must add nothing: the check further down that the first and last "DIN 1045-1" are at the
    // same place would fail if this call printed the design input again.
    Print_Plate_Check_Hook(1, nullptr, nullptr, 0, 0);  // no verification data: nothing
    const std::string text = run.Text();
    EXPECT_NE(text.find(L2 "Platte:  Dicke = 20.0 cm\n"), std::string::npos) << text;
    EXPECT_NE(text.find(L "DIN 1045-1 (8.08)\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("DIN 1045-1"), text.rfind("DIN 1045-1"));
    Expect_Renders(text, "section and design input");
}

} // namespace

namespace {

// The check type's component names name the side and component of an extremisation in the
// table's labels.
TEST_F(Area_Print, TableLabelsNameTheExtremisedComponent) {
    Design_Side e = Bending_And_Shear();
    Sources s;
    Extremierung* rule = New_Extremierung(1, 2, 2, "6.10");
    // The 9 picks the component and is not printed as a factor: entry 9 of the names below,
    // counted from 0, is mxx, hence "Ex2[max mxx]".
    const Source_Entry ex{SRC_EXTREMISATION, 9.0f, 1.0f, Source_Ref(rule), -1};
    // Added ahead of the load case of the same cell, matching the label, in which the
    // extremisation stands before "1.5*Lf1".
    Add_Source_Entry(&ex, Get_Source_Cell(s.table, 0, 0, 1), s.table);
    for (int k : {0, 1, 2, 3}) s.Maximum(k, k);
    static const char* const names[16] = {"ux", "uy", "uz", "vx", "vy", "vz", "nxx", "nyy",
                                          "nxy", "mxx", "myy", "mxy", "qx", "qy", "sbz", "q1"};
    Tables_On();
    // Taken before the names are set, as it checks the label without them, which has no bracket.
    // Only the first line is compared because component 0 alone has an extremisation.
    const std::string plain = Summary_Text([&] { Summary(e, 0x1, s.table); });
    EXPECT_EQ(plain.substr(0, plain.find('\n') + 1),
              L "a" SUB("s1o") " = 2.50" CM2 "   Ex2:1.5*Lf1\n");
    Set_Plate_Component_Names(names);
    const std::string named = Summary_Text([&] { Summary(e, 0x1, s.table); });
    EXPECT_EQ(named.substr(0, named.find('\n') + 1),
              L "a" SUB("s1o") " = 2.50" CM2 "   Ex2[max mxx]:1.5*Lf1\n");
    // The source entry refers to the rule, so it may be freed only after the last summary that
    // prints its label.
    Free_Extremierung(rule);
}

} // namespace
