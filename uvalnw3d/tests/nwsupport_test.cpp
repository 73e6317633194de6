// Rules of the support and hinge-line check types against the values the rules give by hand.
#include "nwsupport.h"

#include "../../uvaldy3d/tests/fe_test_util.h"
#include "design_run.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/vemoextr.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SupportRules, EachTypeHasItsOwnFilesObjectKindAndLayout) {
    struct Row { int type; const char* sys; const char* lfr; const char* section; int object;
                 int list; int values; int coords; };
    const Row rows[] = {
        {3, "sys3.xtr", "lfr3.xtr", "3DETAILPOINTS", 3, 2, 7, 1},
        {4, "sys4.xtr", "lfr4.xtr", "4DETAILPOINTS", 4, 1, 9, 3},
        // hinge lines read the verifications of object kind 11, not 6
        {6, "sys6.xtr", "lfr6.xtr", "6DETAILPOINTS", 11, 3, 7, 1},
    };
    for (const Row& r : rows) {
        const Support_Type_Params* t = Support_Type_Of(r.type);
        ASSERT_NE(t, nullptr) << r.type;
        EXPECT_STREQ(t->system_file, r.sys);
        EXPECT_STREQ(t->loadcase_file, r.lfr);
        EXPECT_STREQ(t->detail_section, r.section);
        EXPECT_EQ(t->object_kind, r.object) << r.type;
        EXPECT_EQ(t->export_list_kind, r.list) << r.type;
        EXPECT_EQ(t->values_per_point, r.values) << r.type;
        EXPECT_EQ(t->detail_coords, r.coords) << r.type;
    }
    for (int other : {0, 1, 2, 5, 7}) EXPECT_EQ(Support_Type_Of(other), nullptr) << other;
}

TEST(SupportRules, StructureKindOfTheMainProgram) {
    EXPECT_EQ(Support_Structure_Of_Kind(1), SUPPORT_PLATE);
    EXPECT_EQ(Support_Structure_Of_Kind(3), SUPPORT_WALL);
    for (int k : {0, 2, 4, 7}) EXPECT_EQ(Support_Structure_Of_Kind(k), SUPPORT_SHELL) << k;
}

TEST(SupportRules, CollectiveFlagOrCollectiveKindsTakeTheTwoFileRecord) {
    struct Row { int mode, kind, two; };
    const Row rows[] = {
        {0, 39, 1}, {0, 1, 0}, {0, 9, 1}, {0, 49, 1}, {0, 69, 1}, {0, 99, 1}, {0, 998, 1},
        {0, 31, 0}, {0, 988, 0}, {1024, 1, 0}, {1, 1, 1}, {1, 39, 1}, {1025, 1, 1}, {1025, 31, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Support_Kind_Uses_Collectives(r.mode, r.kind), r.two) << r.mode << " " << r.kind;
}

// A plate support line fixed in g and free in both rotations: v_e, v_f and ap_g pass; u_g
// (fixed), am_e and am_f (free) and every component a plate does not show fail.
TEST(SupportRules, ColumnFilterOfAPlateLineFixedInGAndFreeInRotation) {
    const float springs[6] = {0, 0, -1, 0, 0, 0};
    std::string passed;
    for (int i = 0; i < 12; ++i)
        passed += Support_Column_Passes(3, SUPPORT_PLATE, springs, i) ? '1' : '0';
    EXPECT_EQ(passed, "000110001000");
    EXPECT_EQ(Support_Column_Passes(3, SUPPORT_PLATE, springs, 12), 1);
}

TEST(SupportRules, ComponentsShownPerStructureKindAndType) {
    auto shown = [](int type, int structure) {
        std::string s;
        for (int i = 0; i < 12; ++i) s += Support_Component_Shown(type, structure, i) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(3, SUPPORT_PLATE), "001110001110");
    EXPECT_EQ(shown(4, SUPPORT_PLATE), "001110001110");
    EXPECT_EQ(shown(3, SUPPORT_WALL), "110001110001");
    EXPECT_EQ(shown(6, SUPPORT_WALL), "110001110001");
    EXPECT_EQ(shown(4, SUPPORT_WALL), "101010101010");
    EXPECT_EQ(shown(3, SUPPORT_SHELL), "111111111111");
}

TEST(SupportRules, SpringSignsDecideDisplacementsAndForcesOfAShell) {
    // elastic, fixed, free, NaN (free), fixed, elastic
    const float springs[6] = {2500.0f, -1.0f, 0.0f, std::nanf(""), -5.0f, 1e5f};
    std::string passed;
    for (int i = 0; i < 12; ++i)
        passed += Support_Column_Passes(3, SUPPORT_SHELL, springs, i) ? '1' : '0';
    // displacements where the spring is not negative (NaN is not negative), forces where it
    // is neither 0 nor NaN
    EXPECT_EQ(passed, "101101110011");
    const float none[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 6; i < 12; ++i) EXPECT_EQ(Support_Column_Passes(4, SUPPORT_SHELL, none, i), 0);
}

TEST(SupportRules, ViewerItemMapsPerLayerKind) {
    Value_Item items[24];
    ASSERT_EQ(Support_Viewer_Items(3, 6, items), 12);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(items[i].kind == 0 && items[i].index == i) << i;
    for (int layer : {7, 14, 15}) {
        ASSERT_EQ(Support_Viewer_Items(6, layer, items), 24);
        for (int i = 0; i < 24; ++i)
            EXPECT_TRUE(items[i].kind == (i < 12 ? 2 : 3) && items[i].index == i % 12) << i;
        ASSERT_EQ(Support_Viewer_Items(4, layer, items), 24);
        const int kind[4] = {2, 3, 2, 3}, first[4] = {0, 0, 6, 6};
        for (int i = 0; i < 24; ++i)
            EXPECT_TRUE(items[i].kind == kind[i / 6] && items[i].index == first[i / 6] + i % 6)
                << i;
    }
    for (int layer : {8, 0, 5, 16}) EXPECT_EQ(Support_Viewer_Items(3, layer, items), 0);
}

TEST(SupportRules, PositionTextsOfCheckPoints) {
    char text[80];
    const float point[3] = {1.0f, 2.0f, 0.0f};
    Support_Position_Text(4, SUPPORT_SHELL, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Y = 2.00 m, Z = 0.00 m");
    Support_Position_Text(4, SUPPORT_WALL, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Z = 0.00 m");
    Support_Position_Text(4, SUPPORT_PLATE, text, sizeof text, 7, point);
    EXPECT_STREQ(text, "Punkt 7 bei X = 1.00 m, Y = 2.00 m");
    const float s[1] = {4.0f};
    for (int type : {3, 6}) {
        Support_Position_Text(type, SUPPORT_PLATE, text, sizeof text, 2, s);
        EXPECT_STREQ(text, "Lagerlinie 2 bei s = 4.00 m");
    }
    Support_Position_Text(3, SUPPORT_SHELL, text, 12, 2, s);  // cut to the buffer
    EXPECT_STREQ(text, "Lagerlinie ");
}

TEST(SupportRules, ChunksOfARunOverCheckPoints) {
    // 1000 check points, t = 400 + 12 + 588 = 1000, F = 8 000 000: A = 4000
    Chunk_Plan p = Support_Chunk_Plan(8e6, 400, 12, 1000, 8000);
    EXPECT_EQ(p.per_point, 1000);
    EXPECT_EQ(p.by_memory, 4000);
    EXPECT_EQ(p.size, 1000);
    EXPECT_EQ(p.count, 1);
    p = Support_Chunk_Plan(8e6, 400, 12, 1000, 1200);  // c = 600, balanced to 2 × 500
    EXPECT_EQ(p.size, 500);
    EXPECT_EQ(p.count, 2);
    p = Support_Chunk_Plan(8e6, 400, 12, 1000, 1);  // B/2 = 0 → one point a chunk
    EXPECT_EQ(p.size, 1);
    EXPECT_EQ(p.count, 1000);
    p = Support_Chunk_Plan(2000, 400, 12, 1000, 8000);  // memory-bound: A = 1
    EXPECT_EQ(p.by_memory, 1);
    EXPECT_EQ(p.count, 1000);
}

TEST(SupportRules, SpringValueTexts) {
    struct Row { float v; const char* want; };
    const Row rows[] = {{2500.0f, "C = 2.50 MN/m"}, {-1.0f, "fest"}, {-1e-6f, "fest"},
                        {0.0f, "----"}, {std::nanf(""), "----"}, {1.0f, "C = 0.00 MN/m"}};
    char text[40];
    for (const Row& r : rows) {
        Support_Spring_Text(text, sizeof text, "C = %.2f MN/m", r.v);
        EXPECT_STREQ(text, r.want) << r.v;
    }
}

// The message line names verification, source, object, s and the flag nibble in nw.erf.
TEST(SupportRules, ResultLineOfACheckPointGoesToTheVerificationProtocol) {
    char t[] = "/tmp/uvspXXXXXX";
    const std::string dir = mkdtemp(t);
    Set_Work_Folder((dir + "/T").c_str());
    Nachweis v{};
    v.header.id = 4;
    const float record[7] = {6.0f, -1, -1, -1, 0, 0, 0};
    EXPECT_EQ(Print_Support_Result_Line(2, record, 0x10000000 | 0x03000000 | 0x5, &v,
                                        "Extremierung", 1),
              1);
    Close_Verification_Error_Files();
    const std::string erf = fetest::slurp(dir + "/Tnw.erf");
    EXPECT_NE(erf.find("4 Extremierung 1 2 6.00 3"), std::string::npos) << erf;
    Set_Work_Folder("");
    std::filesystem::remove_all(dir);
}

} // namespace

// ---- the check types on what uvalgn3d and uvaldy3d write ----

namespace {

using designtest::count_of;
using designtest::Line_Point;
using designtest::line_points;
using designtest::raw_value;
using designtest::run;

// Load of the export collective: 1.35 G + 1.5 Q with G = 5 and Q = 3 kN/m2.
constexpr double kCollective = 1.35 * 5.0 + 1.5 * 3.0; // 11.25 kN/m2
constexpr double kArea = 4.0 * 4.0;                     // the square plate, m2

// The example components (square plate on its four edge lines, the same plate on its four
// corners, the Gerber strip), each calculated once by uvalgn3d and uvaldy3d; every test designs
// a copy.
struct SupportChain : ::testing::Test {
    static std::string chain;
    std::string dir;
    static void SetUpTestSuite() {
        char t[] = "/tmp/uvnwsupXXXXXX";
        chain = mkdtemp(t);
        setenv("VEMOMEM", "256", 1);
        for (const char* ex : {"nwlager", "nweck", "nwgerber", "nwfeder"}) {
            const std::string from = designtest::top() + "/examples/" + ex + "/";
            const std::string to = chain + "/" + ex;
            std::filesystem::create_directory(to);
            for (const auto& e : std::filesystem::directory_iterator(from))
                std::filesystem::copy_file(e.path(), to + "/" + e.path().filename().string());
            const std::string id = std::string(ex) == "nwlager"    ? "NWLG"
                                   : std::string(ex) == "nweck"    ? "NWEK"
                                   : std::string(ex) == "nwgerber" ? "NWGB"
                                                                   : "NWGF";
            ASSERT_EQ(fetest::Run_Program(to, "uvalgn3d", id + "XXUV.EIN"), 0) << ex;
            ASSERT_EQ(fetest::Run_Program(to, "uvaldy3d", id + "XXUV.000"), 0) << ex;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(chain); }
    void SetUp() override {
        char t[] = "/tmp/uvnwsuprunXXXXXX";
        dir = mkdtemp(t);
        std::filesystem::copy(chain, dir, std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) { return fetest::slurp(dir + "/" + name); }
    bool has(const std::string& name) { return fetest::exists(dir + "/" + name); }
    void replace(const std::string& name, const std::string& what, const std::string& by) {
        std::string s = file(name);
        const size_t at = s.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        s.replace(at, what.size(), by);
        fetest::spit(dir + "/" + name, s);
    }
};
std::string SupportChain::chain;

// The numbers of the line that follows key (which ends with its line feed).
std::vector<double> numbers_after(const std::string& text, const std::string& key) {
    std::vector<double> v;
    const size_t at = text.find(key);
    if (at == std::string::npos) return v;
    std::istringstream in(text.substr(at + key.size()));
    std::string line;
    std::getline(in, line);
    std::istringstream values(line);
    double x;
    while (values >> x) v.push_back(x);
    return v;
}

// Rows of a collective layer from its header on: per row its twelve values (the rows of one
// check type follow each other; each row is " 12 <row> <status>" and its values). The rows of
// the area check type, which runs first, are passed over.
std::vector<std::vector<double>> layer_rows(const std::string& text, int rows) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line); // TALMURIX, number, name, text
    std::vector<std::vector<double>> out;
    int count = 0, row = 0, status = 0;
    while (in >> count >> row >> status && count != 12) {
        std::vector<double> skip(size_t(std::max(count, 0)));
        for (double& x : skip) in >> x;
    }
    for (int r = 0; r < rows; ++r) {
        if (r > 0 && !(in >> count >> row >> status)) break;
        if (count != 12 || row != r + 1) break;
        std::vector<double> v(12);
        for (double& x : v) in >> x;
        out.push_back(v);
    }
    return out;
}


// The values of a line in the first collective of an export file: start ap, start am, end ap,
// end am (.EX1); empty when the line is not there.
std::vector<double> export_line(const std::string& ex1, int line) {
    std::vector<double> v;
    const size_t at = ex1.find("\n  " + std::to_string(line) + " ", ex1.find("#START"));
    if (at == std::string::npos) return v;
    std::istringstream values(ex1.substr(at, ex1.find('\n', at + 1) - at));
    int number, from, to;
    double x;
    if (!(values >> number >> from >> to)) return v;
    while (values >> x)
        v.push_back(x);
    return v;
}

// The rows of a hinge line in the first combination of .EX3: per check point s, min ap,
// min am, max ap, max am.
std::vector<std::vector<double>> hinge_rows(const std::string& ex3, const std::string& head) {
    std::vector<std::vector<double>> rows;
    const size_t at = ex3.find("\n" + head + "\n", ex3.find("#START"));
    if (at == std::string::npos) return rows;
    std::istringstream in(ex3.substr(at + head.size() + 2));
    std::string line;
    while (std::getline(in, line) && line != "-1") {
        std::istringstream values(line);
        std::vector<double> row;
        double x;
        while (values >> x)
            row.push_back(x);
        rows.push_back(row);
    }
    return rows;
}

// The start and end line loads of the export's lines (.EX1) against the expected kN/m.
void expect_line_loads(const std::string& ex1, const std::map<int, double>& expected) {
    for (const auto& [line, p] : expected) {
        const std::vector<double> v = export_line(ex1, line);
        ASSERT_EQ(v.size(), 4u) << line << ex1;
        EXPECT_NEAR(v[0], p, 0.01 * std::fabs(p)) << line;
        EXPECT_NEAR(v[2], p, 0.01 * std::fabs(p)) << line;
    }
}

// A cracked-plate run (option code 200 in the global line of the system data) in both passes:
// the first pass's state file, which the second pass reads and leaves as it is (STAT 1).
std::string cracked_plate_passes(const std::string& d, const std::string& id,
                                 const std::string& global_line) {
    std::string s = fetest::slurp(d + "/" + id + "XXUV.000");
    const size_t at = s.find(global_line);
    EXPECT_NE(at, std::string::npos) << global_line;
    if (at == std::string::npos) return "";
    s.replace(at, 7, "    200");
    fetest::spit(d + "/" + id + "XXUV.000", s);
    EXPECT_EQ(run(d, {id + "XXUV.000"}), 0);
    const std::string state = fetest::slurp(d + "/" + id + "XXUV.002");
    EXPECT_EQ(run(d, {id + "XXUV.000", "2"}), 0);
    EXPECT_NE(fetest::slurp(d + "/" + id + ".RTI").find("STAT 1"), std::string::npos);
    EXPECT_EQ(fetest::slurp(d + "/" + id + "XXUV.002"), state); // the second pass only reads
    return state;
}

TEST_F(SupportChain, EachEdgeLineOfTheSquarePlateCarriesAQuarterOfTheLoad) {
    const std::string d = dir + "/nwlager";
    ASSERT_EQ(run(d, {"NWLGXXUV.000"}), 0);
    EXPECT_EQ(fetest::slurp(d + "/NWLG.RTI"),
              "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Bemessung durchgef\x81hrt\n");
    EXPECT_FALSE(fetest::exists(d + "/NWLGXXUV.DRU"));
    // Statics: by the double symmetry each edge line takes a quarter of q A; the support line
    // is free to turn, so its moment vanishes. The load acts downwards (+Z), the support forces
    // on the plate upwards: -45 kN.
    const double per_line = -kCollective * kArea / 4.0; // -45 kN
    const std::vector<Line_Point> points = line_points(fetest::slurp(d + "/NWLGsys3.xtr"));
    ASSERT_EQ(points.size(), 64u);
    // The collective layer of the export verification: ap_g (value 8) integrated along each
    // line, piecewise linear between the check points.
    const std::vector<std::vector<double>> rows = layer_rows(fetest::slurp(d + "/NWLGN002.TLX"), 64);
    ASSERT_EQ(rows.size(), 64u);
    double R[5] = {};
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].line != points[i - 1].line) continue;
        const double ds = points[i].s - points[i - 1].s;
        R[points[i].line] += 0.5 * ds * (rows[i - 1][8] + rows[i][8]);
    }
    for (int line = 1; line <= 4; ++line) EXPECT_NEAR(R[line], per_line, -0.01 * per_line) << line;
    // The export: per line the linear distribution of the same resultant and moment, here
    // uniform: start = end = -45 kN / 4 m, no moment.
    const std::string ex1 = fetest::slurp(d + "/NWLG.EX1");
    EXPECT_EQ(ex1.substr(0, ex1.find("#START")),
              "#EXPORTTYP 1 (Uval(Platte))\n#VERSION 1\n#INFO Nur f\x81r UVAL-Plattenbauteile:\n"
              "#INFO 4 Linienlager und 0 Punktlager\n#INFO in 1 Lastkollektiven\n");
    EXPECT_NE(ex1.find("#START\n1 \xAE" "1.35 G + 1.5 Q\xAF\n"), std::string::npos) << ex1;
    for (int line = 1; line <= 4; ++line) {
        const std::string head = "  " + std::to_string(line) + " " + std::to_string(line) + " " +
                                 std::to_string(line % 4 + 1) + " ";
        const size_t at = ex1.find(head);
        ASSERT_NE(at, std::string::npos) << head << ex1;
        std::istringstream values(ex1.substr(at + head.size(), ex1.find('\n', at) - at - head.size()));
        double start_ap, start_am, end_ap, end_am;
        ASSERT_TRUE(values >> start_ap >> start_am >> end_ap >> end_am) << line;
        EXPECT_NEAR(start_ap, per_line / 4.0, -0.01 * per_line / 4.0) << line;
        EXPECT_NEAR(end_ap, per_line / 4.0, -0.01 * per_line / 4.0) << line;
        EXPECT_EQ(start_am, 0.0) << line;
        EXPECT_EQ(end_am, 0.0) << line;
    }
    EXPECT_NE(ex1.find("-1\n-1\n#ENDE\n"), std::string::npos);
    // Verification 1 (kind 31) is a hinge verification: .EX3 names it, with no hinge line.
    const std::string ex3 = fetest::slurp(d + "/NWLG.EX3");
    EXPECT_NE(ex3.find("#INFO 0 Liniengelenke und 0 Punktgelenke\n#INFO in 1 Lastkombinationen\n"
                       "#LINIEN-START\n-1\n#LINIEN-ENDE\n#START\n1 \xAENW1/MinMax: Tragf"),
              std::string::npos)
        << ex3;
}

TEST_F(SupportChain, EachCornerOfThePlateOnFourPointsCarriesAQuarterOfTheLoad) {
    const std::string d = dir + "/nweck";
    ASSERT_EQ(run(d, {"NWEKXXUV.000"}), 0);
    EXPECT_NE(fetest::slurp(d + "/NWEK.RTI").find("STAT 1"), std::string::npos);
    // AP_t = -q A / 4 = -45 kN by symmetry (upwards, against the load); the points hold no
    // moments.
    const std::string ex1 = fetest::slurp(d + "/NWEK.EX1");
    EXPECT_NE(ex1.find("#INFO 0 Linienlager und 4 Punktlager\n"), std::string::npos) << ex1;
    for (int point = 1; point <= 4; ++point) {
        const std::string row = "\n  " + std::to_string(point) + " ";
        const size_t at = ex1.find(row, ex1.find("#START"));
        ASSERT_NE(at, std::string::npos) << point << ex1;
        std::istringstream values(ex1.substr(at + row.size(), ex1.find('\n', at + 1) - at - row.size()));
        double ap, am_r, am_s;
        ASSERT_TRUE(values >> ap >> am_r >> am_s) << point;
        EXPECT_NEAR(ap, -kCollective * kArea / 4.0, 0.01 * kCollective * kArea / 4.0) << point;
        EXPECT_EQ(am_r, 0.0) << point;
        EXPECT_EQ(am_s, 0.0) << point;
    }
    // The system check: load and support force Z of the collective, q A = 180 kN downwards and
    // the supports' -180 kN. Its row follows the rows of the support types in the collective
    // layer.
    const std::string layer = fetest::slurp(d + "/NWEKN002.TLX");
    const std::vector<double> z = numbers_after(layer, "\n 9\n");
    ASSERT_EQ(z.size(), 9u) << layer;
    // items: load X, Y, Z, support X, Y, Z, ... in the order 0, 3, 6, 1, 4, 7, 2, 5, 8
    EXPECT_NEAR(z[6], kCollective * kArea, 1e-6 * kCollective * kArea);
    EXPECT_NEAR(z[7], -kCollective * kArea, 1e-6 * kCollective * kArea);
}

// The Gerber strip: 8 x 2 m in three positions, line supports at x = 0, 4 and 8 m, a moment
// hinge (Scharnier of the field 4..6 m) in the common line at x = 6 m.
TEST_F(SupportChain, TheSupportLinesOfTheGerberStripCarryTheReactionsOfItsStatics) {
    const std::string d = dir + "/nwgerber";
    ASSERT_EQ(run(d, {"NWGBXXUV.000"}), 0);
    EXPECT_EQ(fetest::slurp(d + "/NWGB.RTI"),
              "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Bemessung durchgef\x81hrt\n");
    // Statics per metre of width, q = 11.25 kN/m: the field 6..8 hangs in the hinge, which
    // takes q (8 - 6) / 2 = q and gives q to the support at 8 m. The beam 0..6 on the supports
    // at 0 and 4 with the hinge force at its end: A 4 = q 6 (4 - 3) - q 2 = 4 q, so A = q and
    // B = 6 q + q - A = 6 q. Over the width of 2 m: 22.5, 135 and 22.5 kN, the supports' forces
    // on the strip upwards, in -Z.
    const double q = kCollective, width = 2.0;
    const std::map<int, double> expected = {{8, -q * width}, {9, -6.0 * q * width}, {4, -q * width}};
    const std::vector<Line_Point> points = line_points(fetest::slurp(d + "/NWGBsys3.xtr"));
    ASSERT_EQ(points.size(), 24u);
    const std::vector<std::vector<double>> rows =
        layer_rows(fetest::slurp(d + "/NWGBN002.TLX"), int(points.size()));
    ASSERT_EQ(rows.size(), points.size());
    std::map<int, double> R;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].line != points[i - 1].line) continue;
        R[points[i].line] += 0.5 * (points[i].s - points[i - 1].s) * (rows[i - 1][8] + rows[i][8]);
    }
    ASSERT_EQ(R.size(), 3u);
    for (const auto& [line, r] : expected) EXPECT_NEAR(R[line], r, -0.01 * r) << line;
    // The export fits the same resultant as a uniform line load: -q, -6 q and -q kN/m, no moment.
    const std::string ex1 = fetest::slurp(d + "/NWGB.EX1");
    EXPECT_NE(ex1.find("#INFO 3 Linienlager und 0 Punktlager\n"), std::string::npos) << ex1;
    for (const auto& [line, r] : expected) {
        const std::vector<double> v = export_line(ex1, line);
        ASSERT_EQ(v.size(), 4u) << line << ex1;
        EXPECT_NEAR(v[0], r / width, -0.01 * r / width) << line;
        EXPECT_NEAR(v[2], r / width, -0.01 * r / width) << line;
        EXPECT_EQ(v[1], 0.0) << line;
        EXPECT_EQ(v[3], 0.0) << line;
    }
    // The system check: load and support force Z of the collective, q 8 m 2 m = 180 kN.
    const std::string layer = fetest::slurp(d + "/NWGBN002.TLX");
    const std::vector<double> z = numbers_after(layer, "\n 9\n");
    ASSERT_EQ(z.size(), 9u) << layer;
    EXPECT_NEAR(z[6], q * 8.0 * width, 1e-6 * q * 8.0 * width);
    EXPECT_NEAR(z[7], -q * 8.0 * width, 1e-6 * q * 8.0 * width);
}

// The Gerber strip with its field 4..6 m joined to the line at x = 6 m by a line spring
// (Linienfeder: rigid in translation and about m, free about the line), a hinge line of its
// own: the moment hinge's statics, and the hinge line's shear and moment in .EX3 for the hinge
// verification (G 1.35 / 1.0, Q 1.5 / 0): 1.0 G = 5.0 and 1.35 G + 1.5 Q = 11.25 kN/m, no
// moment. The hinge force holds the field up, in -Z: its minimum is the larger magnitude.
TEST_F(SupportChain, ALineSpringHingeLineTakesTheHingeForceOfTheGerberStrip) {
    const std::string d = dir + "/nwfeder";
    ASSERT_EQ(run(d, {"NWGFXXUV.000"}), 0);
    EXPECT_EQ(fetest::slurp(d + "/NWGF.RTI"),
              "SAVE  3\nSAVE  4\nSAVE  5\nSAVE  6\nSTAT 1\nHIST Bemessung durchgef\x81hrt\n");
    const double q = kCollective, width = 2.0;
    expect_line_loads(fetest::slurp(d + "/NWGF.EX1"), {{8, -q}, {9, -6.0 * q}, {4, -q}});
    const std::string ex3 = fetest::slurp(d + "/NWGF.EX3");
    EXPECT_NE(ex3.find("#INFO 1 Liniengelenke und 0 Punktgelenke\n"), std::string::npos) << ex3;
    // the hinge line 10 from point 3 to point 6 with its five check points 0.5 m apart
    const std::vector<std::vector<double>> rows = hinge_rows(ex3, "  10 3 6 5");
    ASSERT_EQ(rows.size(), 5u) << ex3;
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5u) << i;
        EXPECT_NEAR(rows[i][0], 0.5 * double(i), 1e-6);
        EXPECT_NEAR(std::fabs(rows[i][1]), q, 0.01 * q) << i;
        EXPECT_NEAR(std::fabs(rows[i][3]), 5.0, 0.01 * 5.0) << i;
        EXPECT_NEAR(rows[i][2], 0.0, 0.01 * q) << i;
        EXPECT_NEAR(rows[i][4], 0.0, 0.01 * q) << i;
    }
    const std::vector<double> z = numbers_after(fetest::slurp(d + "/NWGFN002.TLX"), "\n 9\n");
    ASSERT_EQ(z.size(), 9u);
    EXPECT_NEAR(z[6], q * 8.0 * width, 1e-6 * q * 8.0 * width);
    EXPECT_NEAR(z[7], -q * 8.0 * width, 1e-6 * q * 8.0 * width);
}

// The same strip with a rotation spring CMl = 3 EI / 32 = 1875 kNm/m about the line (EI = 20000
// kNm2 per metre): by the force method on the Gerber beam the joint takes the moment
// X = q / (1 + 3 EI / (32 CMl)) = q / 2, so A = C = q + X / 2 = 1.25 q and B = 6 q - X = 5.5 q
// per metre, and the hinge line carries the shear q - X / 2 = 0.75 q and the moment X.
TEST_F(SupportChain, ARotationSpringOfTheLineSpringTakesItsShareOfTheJointMoment) {
    const std::string d = dir + "/nwfeder";
    for (const char* name : {"NWGFXXUV.EIN", "NWGFXXQZ.EIN"}) {
        std::string text = fetest::slurp(d + "/" + name);
        const std::pair<std::string, std::string> springs[] = {
            {"-1.000000e+00 0.000000e+00 -1.000000e+00",
             "-1.000000e+00 1.875000e+03 -1.000000e+00"},
            {"-1.000000 0.000000 -1.000000", "-1.000000 1875.000000 -1.000000"}};
        for (const auto& [from, to] : springs)
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
        fetest::spit(d + "/" + name, text);
    }
    ASSERT_EQ(fetest::Run_Program(d, "uvalgn3d", "NWGFXXUV.EIN"), 0);
    ASSERT_EQ(fetest::Run_Program(d, "uvaldy3d", "NWGFXXUV.000"), 0);
    EXPECT_NE(fetest::slurp(d + "/NWGF.RTI").find("\nSTAT 1\n"), std::string::npos);
    ASSERT_EQ(run(d, {"NWGFXXUV.000"}), 0);
    const double q = kCollective, G = 5.0;
    expect_line_loads(fetest::slurp(d + "/NWGF.EX1"),
                      {{8, -1.25 * q}, {9, -5.5 * q}, {4, -1.25 * q}});
    // shear 0.75 G .. 0.75 q, moment 0.5 G .. 0.5 q (of one sign) along the hinge line
    const std::vector<std::vector<double>> rows =
        hinge_rows(fetest::slurp(d + "/NWGF.EX3"), "  10 3 6 5");
    ASSERT_EQ(rows.size(), 5u);
    for (const std::vector<double>& r : rows) {
        ASSERT_EQ(r.size(), 5u);
        const double ap[2] = {std::fabs(r[1]), std::fabs(r[3])};
        const double am[2] = {std::fabs(r[2]), std::fabs(r[4])};
        EXPECT_NEAR(std::min(ap[0], ap[1]), 0.75 * G, 0.01 * 0.75 * G) << r[0];
        EXPECT_NEAR(std::max(ap[0], ap[1]), 0.75 * q, 0.01 * 0.75 * q) << r[0];
        EXPECT_NEAR(std::min(am[0], am[1]), 0.5 * G, 0.01 * 0.5 * G) << r[0];
        EXPECT_NEAR(std::max(am[0], am[1]), 0.5 * q, 0.01 * 0.5 * q) << r[0];
    }
}

// A first pass of a cracked-plate run on the line-spring strip: the hinge line has check
// points, so its check type writes its total block too; the second pass reads them back.
TEST_F(SupportChain, AFirstPassOnTheLineSpringStripWritesTheHingeLineTotal) {
    const std::string state =
        cracked_plate_passes(dir + "/nwfeder", "NWGF", "      0      3     90      6");
    for (const char* key : {"#3TOTAL", "#4TOTAL", "#5TOTAL", "#6TOTAL", "IX_TLX"})
        EXPECT_EQ(count_of(state, std::string("\n") + key + "\n"), 1) << key << state;
    EXPECT_LT(state.find("#6TOTAL"), state.find("IX_TLX"));
}

TEST_F(SupportChain, AFirstPassWritesATotalBlockPerCheckTypeThatTheSecondReadsBack) {
    const std::string state =
        cracked_plate_passes(dir + "/nwlager", "NWLG", "      0      1     81      6");
    // Line supports, point supports and the system have points; the hinge lines have none,
    // so no chunk of theirs runs and writes a block.
    for (const char* key : {"#3TOTAL", "#4TOTAL", "#5TOTAL", "IX_TLX"})
        EXPECT_EQ(count_of(state, std::string("\n") + key + "\n"), 1) << key << state;
    EXPECT_EQ(count_of(state, "#6TOTAL"), 0) << state;
    EXPECT_LT(state.find("#5TOTAL"), state.find("IX_TLX"));
}

TEST_F(SupportChain, MissingOrBrokenCheckFilesEndTheRunAsAborted) {
    const std::string d = dir + "/nwlager";
    struct Case {
        const char* file;
        size_t keep; // bytes kept; npos: the file removed
        const char* message;
    } cases[] = {
        {"NWLGsys3.xtr", std::string::npos, "Fehler beim Lesen der Nachweisinformationen !!!"},
        {"NWLGsys4.xtr", 100, "Fehler beim Lesen der Nachweisinformationen !!!"}, // cut in a record
        {"NWLGlfr3.xtr", 20, "Fehler beim Lesen der Lastfallergebnisse !!!"},      // cut header
        {"NWLGlfr5.xtr", 4100, "Fehler beim Lesen der Lastfallergebnisse !!!"},    // cut records
    };
    for (const Case& c : cases) {
        const std::string path = d + "/" + c.file, saved = fetest::slurp(path);
        if (c.keep == std::string::npos) std::filesystem::remove(path);
        else fetest::spit(path, saved.substr(0, c.keep));
        std::filesystem::remove(d + "/NWLGnw.erf");
        EXPECT_EQ(run(d, {"NWLGXXUV.000"}), 3) << c.file;
        EXPECT_NE(fetest::slurp(d + "/NWLGnw.erf").find(c.message), std::string::npos) << c.file;
        EXPECT_EQ(fetest::slurp(d + "/NWLG.RTI"), "STAT 3\nHIST Bemessung abgebrochen\n") << c.file;
        EXPECT_TRUE(fetest::exists(d + "/NWLGXXUV.DRU")) << c.file;
        fetest::spit(path, saved);
    }
}

TEST_F(SupportChain, TheSelectionFileIsReadOnlyForExportOrHingeVerifications) {
    const std::string d = dir + "/nwlager";
    std::filesystem::remove(d + "/NWLGXXQZ.EIN");
    // With the export verification a missing selection is an error ...
    EXPECT_EQ(run(d, {"NWLGXXUV.000"}), 3);
    EXPECT_NE(fetest::slurp(d + "/NWLGnw.erf").find("Fehler beim Lesen der Exportinformationen !!!"),
              std::string::npos);
    // ... without export and hinge verifications it is not looked for, and no export is
    // written.
    std::filesystem::remove(d + "/NWLGnw.erf");
    std::string in = fetest::slurp(d + "/NWLGXXUV.EIN");
    const size_t v1 = in.find(" 1 31 2 2 0 ");
    ASSERT_NE(v1, std::string::npos);
    in.replace(v1, 12, " 1 32 2 2 0 ");
    const size_t v2 = in.find(" 2 988 0 1 0 ");
    ASSERT_NE(v2, std::string::npos);
    in.replace(v2, 13, " 2 2 0 1 0 ");
    fetest::spit(d + "/NWLGXXUV.EIN", in);
    EXPECT_EQ(run(d, {"NWLGXXUV.000"}), 0);
    EXPECT_NE(fetest::slurp(d + "/NWLG.RTI").find("STAT 1"), std::string::npos);
    EXPECT_FALSE(fetest::exists(d + "/NWLG.EX1"));
    EXPECT_FALSE(fetest::exists(d + "/NWLG.EX3"));
}

} // namespace

namespace {


TEST_F(SupportChain, TheDetailBlockOfASupportLinePointHoldsItsSpringsLoadCasesAndCombinations) {
    const std::string d = dir + "/nwlager";
    // The example marks line 1 at s = 2 m as a detail point: row 7 of sys3.xtr.
    const std::string sys = fetest::slurp(d + "/NWLGsys3.xtr");
    int32_t tail[3];
    std::memcpy(tail, sys.data() + 16 + 32 * 64, sizeof tail);
    ASSERT_EQ(tail[0], 1);
    const int row = tail[1];
    ASSERT_EQ(line_points(sys)[size_t(row)].line, 1);
    ASSERT_EQ(line_points(sys)[size_t(row)].s, 2.0);
    ASSERT_EQ(run(d, {"NWLGXXUV.000"}), 0);
    const std::string oli = fetest::slurp(d + "/NWLGNWLB.OLI");
    EXPECT_NE(oli.find(" Lagerlinie 1 bei s = 2.00 m\n"), std::string::npos) << oli;
    // Fixed in g, free in both rotations.
    EXPECT_NE(oli.find("\n#SHOWTABLE\n1 0 0\n Lagerangaben\n0 0 -1 -1\n   g-Verschiebung: fest,  "
                       "e-Verdrehung: ----,  f-Verdrehung: ----\n#END_OF_TEXT\n"),
              std::string::npos)
        << oli;
    // Load cases with all three blocks of a plate: edges 5.5 | 29.5 | 56.5 (+ 0.5) | 76.5.
    EXPECT_NE(oli.find(" Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 1\n 5.00 29.50 57.00\n"),
              std::string::npos)
        << oli;
    const std::string lfr = fetest::slurp(d + "/NWLGlfr3.xtr");
    const double g = raw_value(lfr, 1, row, 8), q = raw_value(lfr, 2, row, 8);
    char text[64];
    std::snprintf(text, sizeof text, "%9.2f     0.00     0.00  Ausbau\n", g);
    EXPECT_NE(oli.find(text), std::string::npos) << text << oli;
    std::snprintf(text, sizeof text, "%9.2f     0.00     0.00  Nutzlast\n", q);
    EXPECT_NE(oli.find(text), std::string::npos) << text << oli;
    // The export collective 1.35 G + 1.5 Q at the point, by hand from the load cases.
    const size_t export_table = oli.find(" Nachweis 2:  Export\n");
    ASSERT_NE(export_table, std::string::npos) << oli;
    EXPECT_NE(oli.find("\n1 1 -1 -1 2 0 0 0 0 0 0 0 1\n 9.00 33.50\n", export_table),
              std::string::npos);
    std::snprintf(text, sizeof text, "%9.2f     0.00     0.00\n", 1.35 * g + 1.5 * q);
    const size_t collective = oli.find("bLastkollektiv 1: 1.35 G + 1.5 Q\xCEr\n   ----   ", export_table);
    ASSERT_NE(collective, std::string::npos) << oli;
    EXPECT_NE(oli.find(text, collective), std::string::npos) << text << oli;
    // The extremes of verification 1: ap_g between 1.0 G and 1.35 G + 1.5 Q, marked in its
    // column; the support force acts upwards (-Z), its largest magnitude is its minimum.
    std::snprintf(text, sizeof text, "\xCE{U33.7 42.3}min ap\xCE\\g\xCEr ");
    const size_t max_ap = oli.find(text, oli.find("bExtremierung der Lastkombinationen"));
    ASSERT_NE(max_ap, std::string::npos) << oli;
    std::snprintf(text, sizeof text, "%9.2f", 1.35 * g + 1.5 * q);
    EXPECT_EQ(oli.substr(oli.find('\n', max_ap) - 27, 9), text) << oli.substr(max_ap, 120);

    // The same component designed as a shell (element type 5): all twelve components, the
    // shell's column stops; the fixed g has no rows of u_g, the free directions no forces but
    // ap_g.
    std::string system = fetest::slurp(d + "/NWLGXXUV.000");
    const size_t at = system.find("XELTYP\n    1\n");
    ASSERT_NE(at, std::string::npos);
    system.replace(at, 14, "XELTYP\n    5\n");
    fetest::spit(d + "/NWLGXXUV.000", system);
    ASSERT_EQ(run(d, {"NWLGXXUV.000"}), 0);
    const std::string shell = fetest::slurp(d + "/NWLGNWLB.OLI");
    EXPECT_NE(shell.find("   e-Verschiebung: ----,  f-Verschiebung: ----,  g-Verschiebung: fest\n"
                         "   e-Verdrehung: ----,  f-Verdrehung: ----,  g-Verdrehung: ----\n"),
              std::string::npos)
        << shell;
    EXPECT_NE(shell.find(" Lastfallergebnisse\n1 1 -1 -1 3 0 0 0 0 0 0 0 2\n 5.00 53.50 108.00\n"),
              std::string::npos);
    EXPECT_NE(shell.find("\n1 1 -1 -1 2 0 0 0 0 0 0 0 2\n 9.00 57.50\n"), std::string::npos);
    EXPECT_NE(shell.find("\xCE{U9.7 17.3}min u\xCE\\e\xCEr"), std::string::npos);
    EXPECT_EQ(shell.find("min u\xCE\\g\xCEr"), std::string::npos);
    EXPECT_EQ(shell.find("min ap\xCE\\e\xCEr"), std::string::npos);
    EXPECT_NE(shell.find("\xCE{U75.7 84.3}max ap\xCE\\g\xCEr"), std::string::npos);
}

} // namespace
