// The timber member tables of the print list: golden text of the openings and rows of every
// kind, the rows that are left out, the two fire rows of a haunched member, the marks ">999"
// and "???", and the tables rendered by the list printer. Every number in a row is worked out
// by hand in the comment beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/memberdata/kwtimbprint.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/editors/nchwglob.h"

namespace {

using timbertest::Rect;
using timbertest::Written;

typedef void (*Writer)(FILE*, int, int, int, double, Frame_Section*, const int*);

// The table of the kind: opening, a row per section (members 7, 8, ...), closing.
std::string Table(Writer w, int kind, std::initializer_list<Frame_Section*> sections, int method = 0) {
    const int options[2] = {0, method};
    return Written([&](FILE* f) {
        w(f, kind, 3, 0, 0, nullptr, options);
        int member = 7;
        for (Frame_Section* s : sections)
            w(f, kind, 3, member++, 4.0, s, options);
        w(f, kind, 0, -1, 0, nullptr, options);
    });
}
// The rows only: the text after the last line of the opening.
std::string Rows(const std::string& table, const std::string& last_head_line) {
    const size_t at = table.find(last_head_line);
    if (at == std::string::npos) return "(head missing)";
    std::string rows = table.substr(at + last_head_line.size());
    const size_t end = rows.rfind("#END_OF_TEXT\n\n");
    return end == std::string::npos ? "(end missing)" : rows.substr(0, end);
}

// A DIN 1052:2008 rectangle with the values given by hand (nothing automatic).
Frame_Section Din_Member(double h = 40, double b = 10) {
    Frame_Section s = Rect(h, b);
    Timber_Din_Record& r = s.din;
    r.grade_from_material = 0, r.auto_values = 0;
    r.f_m_k = 24, r.f_t_0_k = 14, r.f_c_0_k = 21, r.f_v_k = 2.0, r.k_red = 0.7;
    r.buckling_n = 1, r.kcz_auto = 0, r.k_c_z = 0.5;
    r.buckling_m = 0, r.kcy_auto = 0;
    r.ltb_check = 1, r.km_auto = 0, r.k_m = 0.9;
    r.notch_start = 3, r.notch_depth_start = 2.5, r.notch_end = 0;
    return s;
}
Frame_Section Ec5_Member(double h = 40, double b = 10) {
    Frame_Section s = Rect(h, b);
    Timber_Ec5_Record& r = s.ec5;
    r.grade_from_material = 0, r.auto_values = 0;
    r.f_m_k = 24, r.f_t_0_k = 14.5, r.f_c_0_k = 21, r.f_v_k = 4.0, r.k_m = 0.7;
    r.buckling_n = 1, r.kcz_auto = 0, r.k_c_z = 0.5;
    r.buckling_m = 1, r.kcy_auto = 0, r.k_c_y = 0.8;
    r.ltb_check = 0, r.km_auto = 0;
    r.apply_k_h = 0;
    s.din.notch_start = 0, s.din.notch_end = 1, s.din.notch_depth_end = 3.0;
    return s;
}

class TimberPrint : public GeoTest {
  protected:
    // The structure's settings of the run, given back after each test.
    NchwGlobalSettings settings;
    Ec5_Deflection_Limits limits;
    void SetUp() override {
        GeoTest::SetUp();
        settings = Nchw_Settings(), limits = Ec5_Limits();
        Application(220);
        Nchw_Settings() = NchwGlobalSettings();
        Ec5_Limits() = Ec5_Deflection_Limits();
        Ec5_Limits().limits_from_nad = 0;
        Set_Frame_Member_Lengths(4, 4, 0);
    }
    void TearDown() override {
        Nchw_Settings() = settings, Ec5_Limits() = limits;
        GeoTest::TearDown();
    }
};

} // namespace

TEST_F(TimberPrint, DinMemberListOpeningAndRows) {
    Frame_Section a = Din_Member();
    const std::string t = Table(Print_Timber_Din_Member_Lists, 121, {&a});
    const std::string head = "#SHOWTABLE\n 0 1 0\n \xCEHStabverzeichnis zum Nachweis 3:\xCEr\n 1 1 -1 -1 4\n"
                             " 6.0 36.0 69.0 81.0\n"
                             " Stab   f\xCETm,k\xCEr   f\xCETt,0,k\xCEr  f\xCETc,0,k\xCEr  f\xCETv,k\xCEr   k\xCETred\xCEr    k\xCETc,z\xCEr     k\xCETc,y\xCEr     k\xCETm\xCEr     Stabanfang  Stabende\n"
                             "  -     N/mm2  N/mm2   N/mm2   N/mm2    -      -        -       -      Kerbe   cm  Kerbe   cm\n";
    EXPECT_EQ(t.substr(0, head.size()), head);
    // f_m,k 24, f_t,0,k 14, f_c,0,k 21, f_v,k 2, k_red 0.7; k_c,z 0.5, k_c,y not checked, k_m
    // 0.9; a notch "unten" of 2.5 cm at the start, none at the end.
    EXPECT_EQ(Rows(t, "Kerbe   cm\n"),
              "    7   24.00  14.00   21.00   2.00   0.70  0.50000    --     0.90000  unten  2.5  keine   - \n");
    // 125: the k_c columns empty.
    EXPECT_EQ(Rows(Table(Print_Timber_Din_Member_Lists, 125, {&a}), "Kerbe   cm\n"),
              "    7   24.00  14.00   21.00   2.00   0.70    --       --     0.90000  unten  2.5  keine   - \n");
}

// A member with its ultimate limit state check off has no row; a T section shows no notches
// and keeps those of its record.
TEST_F(TimberPrint, RowsLeftOutAndNotchesOfOtherShapes) {
    Frame_Section off = Din_Member(), tee = Din_Member();
    off.din.uls_check = 0;
    tee.timber_shape = 1, tee.din.notch_start = 2, tee.din.notch_end = 4;
    const std::string t = Table(Print_Timber_Din_Member_Lists, 121, {&off, &tee});
    EXPECT_EQ(Rows(t, "Kerbe   cm\n"),
              "    8   24.00  14.00   21.00   2.00   0.70  0.50000    --     0.90000  keine   -   keine   - \n");
    EXPECT_EQ(tee.din.notch_start, 2);
    EXPECT_EQ(tee.din.notch_end, 4);
    // A DIN 1052:88 material has no DIN 1052:2008 row either.
    Frame_Section old = Din_Member();
    old.timber_generation = 1;
    EXPECT_EQ(Rows(Table(Print_Timber_Din_Member_Lists, 121, {&old}), "Kerbe   cm\n"), "");
}

// The limits of the structure (300, 150, 200, 100, 200, 100); l_v(n) the member length 4 m,
// l_v(m) 2.5 m of a cantilever.
TEST_F(TimberPrint, DinDeflections) {
    Frame_Section a = Din_Member();
    a.din.sls_rare = a.din.sls_quasi_permanent = 1;
    a.din.lc_n_is_length = 1, a.din.l_c_n = 9;
    a.din.lc_m_is_length = 0, a.din.l_c_m = 2.5, a.din.cantilever_m = 1;
    const std::string rare = Table(Print_Timber_Din_Member_Lists, 122, {&a});
    EXPECT_NE(rare.find("#SHOWTABLE\n 0 1 1\n \xCEHStabverzeichnis zum Nachweis 3:\xCEr\n Der Nachweis wird getrennt f\x81r"), std::string::npos);
    EXPECT_EQ(Rows(rare, "         -\n"), "    7    4.00   lv/300  lv/200      -       2.50   lv/150  lv/100   Kragarm\n");
    EXPECT_EQ(a.din.l_c_n, 4.0);
    const std::string quasi = Table(Print_Timber_Din_Member_Lists, 123, {&a});
    EXPECT_EQ(Rows(quasi, "          -\n"), "    7    4.00   lv/200      -       2.50   lv/100   Kragarm\n");
    a.din.sls_quasi_permanent = 0;
    EXPECT_EQ(Rows(Table(Print_Timber_Din_Member_Lists, 123, {&a}), "          -\n"), "");
}

// Fire, DIN, reduced cross-section: beta_n 0.08 cm/min x 30 min = 2.40 cm on four sides; 40 x 10
// leaves 35.20 x 5.20, less 0.7 cm more each side 33.80 x 3.80. The haunched member's end 30 x
// 10 leaves 25.20 x 5.20 and 23.80 x 3.80.
TEST_F(TimberPrint, DinFireSectionsAndTheHaunchedMember) {
    Frame_Section a = Din_Member(), h = Din_Member();
    for (Frame_Section* s : {&a, &h})
        s->din.fire_check = 1, s->din.charring_auto = 1, s->din.fire_duration = 30, s->din.charring_depth = 0;
    h.haunched = 1, h.end[0] = 30;
    const std::string t = Table(Print_Timber_Din_Member_Lists, 124, {&a, &h});
    EXPECT_EQ(t.substr(0, 25), "#SHOWTABLE\n 0 1 6\n \xCEHRedu");
    EXPECT_EQ(Rows(t, "cm    -\n"),
              "    7   40.00  10.00   0.08   30  2.40   4  35.20   5.20   0.7  33.80   3.80\n"
              "    8\xCETA\xCEr  40.00  10.00   0.08   30  2.40   4  35.20   5.20   0.7  33.80   3.80\n"
              "    8\xCETE\xCEr  30.00  10.00   0.08   30  2.40   4  25.20   5.20   0.7  23.80   3.80\n");
    EXPECT_DOUBLE_EQ(a.din.charring_depth, 2.4);
}

// The announced head lines: 7 for the reduced properties, 6 for the reduced cross-section and
// for any other method value.
TEST_F(TimberPrint, FireTableHeadLineCount) {
    Frame_Section a = Din_Member();
    for (int method : {0, 1, 2, -1}) {
        const std::string want = method == 1 ? " 0 1 7\n" : " 0 1 6\n";
        EXPECT_EQ(Table(Print_Timber_Din_Member_Lists, 124, {&a}, method).substr(11, 7), want) << method;
        EXPECT_EQ(Table(Print_Timber_Ec5_Member_Lists, 224, {&a}, method).substr(11, 7), want) << method;
    }
}

// Reduced properties, Eurocode 5: 20 x 10 charred 2.40 cm on four sides leaves 15.20 x 5.20;
// p = 2 (15.2 + 5.2) cm = 0.408 m, A_r = 0.007904 m², p/A_r = 51.6 1/m. With 4.90 cm typed on
// 10.8 x 10: 1.00 x 0.20 cm, p = 0.024 m, A_r = 0.00002 m², p/A_r = 1200: ">999". With 6 cm
// nothing is left: "???".
TEST_F(TimberPrint, Ec5FireSectionsWithTheirMarks) {
    Frame_Section a = Ec5_Member(20, 10), big = Ec5_Member(10.8, 10), burnt = Ec5_Member(10.8, 10);
    a.ec5.fire_check = 1, a.ec5.charring_auto = 1, a.ec5.fire_duration = 30;
    big.ec5.fire_check = 1, big.ec5.charring_auto = 0, big.ec5.charring_depth = 4.9;
    burnt.ec5.fire_check = 1, burnt.ec5.charring_auto = 0, burnt.ec5.charring_depth = 6;
    const std::string t = Table(Print_Timber_Ec5_Member_Lists, 224, {&a, &big, &burnt}, 1);
    EXPECT_EQ(Rows(t, "1/m    -\n"),
              "    7   20.00  10.00   0.08   30  2.40   4  15.20   5.20   0.408  0.00790   52\n"
              "    8   10.80  10.00    -     -   4.90   4   1.00   0.20   0.024  0.00002 >999\n"
              "    9   10.80  10.00    -     -   6.00   4   0.00   0.00   0.000  0.00000 >999   ???\n");
}

// Fire strengths, reduced properties, p/A_r = 51.619: DIN k_mod,fi = 1 - 51.619/225, /125,
// /333 = 0.7706, 0.5870, 0.8450; times k_fi 1.25 and f_m,k 24, f_c,0,k 21, f_t,0,k 14: 23.12,
// 15.41, 14.79. Eurocode 5 (/200, /125, /330): 0.7419, 0.5870, 0.8436 and 22.26, 15.41,
// 15.29 (f_t,0,k 14.5); k_h not applied.
TEST_F(TimberPrint, FireStrengths) {
    Frame_Section d = Din_Member(20, 10), e = Ec5_Member(20, 10);
    d.din.fire_check = 1, d.din.buckling_n = 0, d.din.ltb_check = 0;
    e.ec5.fire_check = 1, e.ec5.buckling_n = 0, e.ec5.buckling_m = 0;
    const std::string din = Table(Print_Timber_Din_Member_Lists, -124, {&d}, 1);
    EXPECT_EQ(din.substr(0, 21), "#SHOWTABLE\n 0 1 5\n \xCEH");
    EXPECT_EQ(Rows(din, "-     -\n"), "    7    0.7706  23.12   0.5870  15.41   0.8450  14.79     --      --      --  \n");
    const std::string ec5 = Table(Print_Timber_Ec5_Member_Lists, -224, {&e}, 1);
    EXPECT_EQ(Rows(ec5, "-     -\n"), "    7    0.7419  22.26   0.5870  15.41   0.8436  15.29     --      --      --  \n");
}

// Eurocode 5 list: k_c,z 0.5 and k_c,y 0.8 checked, no lateral buckling; k_h not applied (1.0),
// k_cr 0.67 of the annex (the value EN 1995-1-1 6.1.7 recommends for solid timber); the end
// notch "oben" 3.0 cm from the DIN record.
TEST_F(TimberPrint, Ec5MemberListAndDeflections) {
    Frame_Section a = Ec5_Member();
    const std::string t = Table(Print_Timber_Ec5_Member_Lists, 221, {&a});
    EXPECT_NE(t.find(" 6.0 34.0 79.0 91.0\n"), std::string::npos);
    EXPECT_EQ(Rows(t, "Kerbe   cm\n"),
              "    7   24.00  14.50  21.00  4.00   0.70  0.500  0.800   --   1.000 1.000 0.670  keine   -   oben   3.0\n");
    EXPECT_EQ(Rows(Table(Print_Timber_Ec5_Member_Lists, 225, {&a}), "Kerbe   cm\n"),
              "    7   24.00  14.50  21.00  4.00   0.70   --     --     --   1.000 1.000 0.670  keine   -   oben   3.0\n");
    // k_h applied: 12 x 8 cm of softwood, (150/120)^0.2 = 1.046 for bending, the smaller of it
    // and (150/80)^0.2 = 1.134 for tension.
    Frame_Section small = Ec5_Member(12, 8);
    small.ec5.apply_k_h = 1;
    const std::string kh = Rows(Table(Print_Timber_Ec5_Member_Lists, 221, {&small}), "Kerbe   cm\n");
    EXPECT_NE(kh.find("   --   1.046 1.046 0.670"), std::string::npos) << kh;
    // Deflections: l_v(n) the member, l_v(m) 2.5 m of a cantilever, camber 1.5 cm towards +n.
    a.ec5.sls_rare = 1, a.ec5.lc_n_is_length = 1, a.ec5.lc_m_is_length = 0, a.ec5.l_c_m = 2.5;
    a.ec5.cantilever_m = 1, a.ec5.camber = 1.5, a.ec5.camber_direction = 2;
    const std::string d = Table(Print_Timber_Ec5_Member_Lists, 222, {&a});
    EXPECT_NE(d.find("f\x81r w\xCETinst\xCEr: l\xCETv\xCEr/300 (l\xCETv\xCEr/150), f\x81r w\xCETfin\xCEr: l\xCETv\xCEr/200 (l\xCETv\xCEr/100), f\x81r w\xCETnet,fin\xCEr: l\xCETv\xCEr/300 (l\xCETv\xCEr/150)\n"),
              std::string::npos);
    EXPECT_EQ(Rows(d, "cm    -\n"), "    7    4.00     -       2.50  Kragarm    1.5  +n\n");
    a.ec5.camber = 0;
    EXPECT_EQ(Rows(Table(Print_Timber_Ec5_Member_Lists, 222, {&a}), "cm    -\n"),
              "    7    4.00     -       2.50  Kragarm    0.0\n");
}

// The other method of each fire table. DIN reduced properties: 20 x 10 charred 2.40 cm leaves
// 15.20 x 5.20, p = 0.408 m, A_r = 0.00790 m², p/A_r = 52 1/m. Eurocode 5 reduced cross-section
// (t >= 20 min: k0 d0 = 0.7 cm each side): 13.80 x 3.80. The strengths of the reduced
// cross-section are not reduced (k_mod,fi 1): k_fi 1.25 x 24, 21, 14 = 30.00, 26.25, 17.50
// (Eurocode 5 with f_t,0,k 14.4: 18.00).
TEST_F(TimberPrint, FireTablesOfTheOtherMethod) {
    Frame_Section d = Din_Member(20, 10), e = Ec5_Member(20, 10);
    d.din.fire_check = 1, d.din.buckling_n = 0, d.din.ltb_check = 0;
    e.ec5.fire_check = 1, e.ec5.buckling_n = 0, e.ec5.buckling_m = 0, e.ec5.f_t_0_k = 14.4;
    EXPECT_EQ(Rows(Table(Print_Timber_Din_Member_Lists, 124, {&d}, 1), "1/m    -\n"),
              "    7   20.00  10.00   0.08   30  2.40   4  15.20   5.20   0.408  0.00790   52\n");
    EXPECT_EQ(Rows(Table(Print_Timber_Din_Member_Lists, -124, {&d}, 0), "-     -\n"),
              "    7    1.0000  30.00   1.0000  26.25   1.0000  17.50     --      --      --  \n");
    EXPECT_EQ(Rows(Table(Print_Timber_Ec5_Member_Lists, 224, {&e}, 0), "cm    -\n"),
              "    7   20.00  10.00   0.08   30  2.40   4  15.20   5.20   0.7  13.80   3.80\n");
    EXPECT_EQ(Rows(Table(Print_Timber_Ec5_Member_Lists, -224, {&e}, 0), "-     -\n"),
              "    7    1.0000  30.00   1.0000  26.25   1.0000  18.00     --      --      --  \n");
}

TEST_F(TimberPrint, Kind223WritesNothing) {
    Frame_Section a = Ec5_Member();
    EXPECT_EQ(Table(Print_Timber_Ec5_Member_Lists, 223, {&a}), "");
    EXPECT_EQ(Table(Print_Timber_Din_Member_Lists, 221, {&a}), "");
}

// Every table in one list, rendered by the list printer without a problem.
TEST_F(TimberPrint, RenderedByTheListPrinter) {
    Frame_Section d = Din_Member(20, 10), e = Ec5_Member(20, 10), h = Din_Member();
    d.din.fire_check = e.ec5.fire_check = h.din.fire_check = 1;
    d.din.sls_rare = d.din.sls_quasi_permanent = e.ec5.sls_rare = 1;
    h.haunched = 1, h.end[0] = 30;
    std::string list;
    for (int kind : {121, 125, 122, 123, 124, -124})
        list += Table(Print_Timber_Din_Member_Lists, kind, {&d, &h}, kind == 124 ? 0 : 1);
    for (int kind : {221, 225, 222, 223, 224, -224})
        list += Table(Print_Timber_Ec5_Member_Lists, kind, {&e}, 1);
    const std::string file = dir + "/TIMBER.OLI";
    Geo_Write_Text(file, list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((run + " " + file + " " + dir + "/TIMBER.pdf > out.log 2>&1").c_str()), 0)
        << Geo_Read_Text("out.log");
    EXPECT_GT(Geo_Read_Text(dir + "/TIMBER.pdf").size(), 1000u);
}
