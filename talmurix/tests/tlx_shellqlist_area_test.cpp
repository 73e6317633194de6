// Quantity lists of the area checks: the steel plates' grade and limit-stress checks, the
// walls' principal compressive stress, the crack, stress and fatigue checks and the design
// summary, by the values their titles name and on the layers the design module writes.
#include "tlx_shellqlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../uvalnw3d/tests/area_inputs.h"
#include "tlx_shell_fixture.h"

#include "tlx_shellnode.h"
#include "tlx_shellview.h"

#include "stbuvl.h"

namespace {

std::vector<int32_t> Words(int32_t id) {
    const QuantityList* l = Shell_Quantity_List(id);
    return l ? std::vector<int32_t>(l->items, l->items + l->count) : std::vector<int32_t>{};
}

// The value a vertex gives for a quantity, with its status.
float Answer(const Geometric* o, int32_t q, int32_t* status) {
    *status = 0;
    return o->scalarValue(*status, q, 0);
}

// Where a vertex's entry holds the values its quantities answer. Element kind 1 (steel plates):
// the grade check's values of a collective from entry 18 as 173 on, of a summary from entry 36 as
// 180 on; element kind 5 (limit stresses): 198 and 206 on. Design elements: the design values
// from entry 18 (one side) as 86 on, from entry 36 (both sides) as 119 on.
int Steel_Entry(int32_t q) { return q <= 179 ? q - 155 : q - 144; }
int Design_Entry(int32_t q, bool bothSides) { return bothSides ? q - 83 : q - 68; }

// The values of the steel plates' checks, in the order the checks write them.
enum { Steel_Smin, Steel_Smax, Steel_S, Steel_Tau, Steel_Sv, Steel_U, Steel_Zeta };
enum { Limit_Smin, Limit_Smax, Limit_SD, Limit_SZ, Limit_Tau, Limit_Sv, Limit_U, Limit_Zeta };
constexpr int32_t Steel_Collective = 173, Steel_Summary = 180, Limit_Collective = 198, Limit_Summary = 206;

// The entries of a two-sided layer of the checks of the newer codes, counted from its first
// design entry (36): the maximum side's design values 0 to 12 (and on to 17 or 21 where the
// check has them), then per check the values it gives of both sides.
// Stresses: the minima of the four steel stresses and the concrete stress (13 to 17), then
// their maxima. Crack: the maximum side's restraint reinforcement (13 to 16), then the minimum
// side's limit diameters (17 to 20). Fatigue: the maximum side's values 0 to 17, the minima of
// 18 to 22, the maxima of 23 to 27, then a_sq0, a_sq, its increment and the shear range.
int Stress_Both(int dv, bool maximum) { return maximum ? dv + 5 : dv; }
int Fatigue_Both(int dv) {
    if (dv <= 27) return dv;
    const int tail[] = {29, 31, 30, 28};
    for (int k = 0; k < 4; ++k)
        if (tail[k] == dv) return 28 + k;
    return -1;
}

// The bending design of the newer codes: the design values up to 22, the strut angle (29), then
// 23 to 28.
int Bending_Place(int dv) { return dv <= 22 ? dv : dv == AR_STRUT ? 23 : dv + 1; }
// The bending design of the old DIN 1045 (class 1): the design values up to 22, the shear
// range (26), then 23 to 25; of both sides the same (0 to 21, 22 and 26 of the combination that
// made 21 extreme, then 23 to 25).
int Old_Bending_Place(int dv) { return dv <= 22 ? dv : dv == AR_AB ? 23 : dv <= 25 ? dv + 1 : -1; }

std::vector<int32_t> Quantities(const std::vector<int>& places, int32_t first) {
    std::vector<int32_t> r;
    for (int p : places) r.push_back(first + p);
    return r;
}

} // namespace

// ---- the lists by their titles ----

TEST(AreaCheckQuantityLists, SteelPlateTablesNameTheChecksValues) {
    const struct {
        int32_t id;
        std::vector<int> places;
        int32_t first;
        const char* title;
    } cases[] = {
        // The grade check: the edge principal stresses (max σ1, min σ2), the checked stresses σ,
        // τ and σv, the utilisation; of a collective and of the summaries.
        {32896, {Steel_Smax, Steel_Smin}, Steel_Collective, "Randhauptspannungen"},
        {32897, {Steel_S, Steel_Tau, Steel_Sv}, Steel_Collective, "Nachweisergebnisse"},
        {32898, {Steel_U}, Steel_Collective, "Ausnutzung"},
        {32902, {Steel_Smax, Steel_Smin}, Steel_Summary, "Randhauptspannungen"},
        {32903, {Steel_S, Steel_Tau, Steel_Sv}, Steel_Summary, "Nachweisergebnisse"},
        {32904, {Steel_U}, Steel_Summary, "Ausnutzung"},
        // The limit-stress check: σD, σZ, τ and σv.
        {32899, {Limit_Smax, Limit_Smin}, Limit_Collective, "Randhauptspannungen"},
        {32900, {Limit_SD, Limit_SZ, Limit_Tau, Limit_Sv}, Limit_Collective, "Nachweisergebnisse"},
        {32901, {Limit_U}, Limit_Collective, "Ausnutzung"},
        {32905, {Limit_Smax, Limit_Smin}, Limit_Summary, "Randhauptspannungen"},
        {32906, {Limit_SD, Limit_SZ, Limit_Tau, Limit_Sv}, Limit_Summary, "Nachweisergebnisse"},
        {32907, {Limit_U}, Limit_Summary, "Ausnutzung"},
    };
    for (const auto& c : cases) EXPECT_EQ(Words(c.id), Quantities(c.places, c.first)) << c.id << " " << c.title;
    // The composites of the number rows of the same checks name the same values.
    EXPECT_EQ(Words(32896), Words(73788));
    EXPECT_EQ(Words(32897), Words(73789));
    EXPECT_EQ(Words(32900), Words(73792));
    EXPECT_EQ(Words(32906), Words(73798));
}

TEST(AreaCheckQuantityLists, CrackStressAndFatigueTablesNameTheChecksValues) {
    const auto one = [](std::vector<int> dv) { return Quantities(dv, 86); };
    const auto both = [](std::vector<int> places) { return Quantities(places, 119); };
    const int r = AR_REQ, l = AR_COMP;  // restraint reinforcement / stresses; limit diameters
    // "Rissnachweis": the restraint reinforcement of the four layers, with the newer codes the
    // limit diameters after them.
    EXPECT_EQ(Words(32923), one({r, r + 1, r + 2, r + 3}));
    EXPECT_EQ(Words(32927), one({r, r + 1, r + 2, r + 3, l, l + 1, l + 2, l + 3}));
    EXPECT_EQ(Words(32939), both({r, r + 1, r + 2, r + 3}));
    EXPECT_EQ(Words(32944), both({r, r + 1, r + 2, r + 3, l, l + 1, l + 2, l + 3}));
    // "Spannungsnachweis": the four steel stresses and the concrete stress; of both sides the
    // minima and then the maxima.
    EXPECT_EQ(Words(32928), one({13, 14, 15, 16, 17}));
    std::vector<int> stresses;
    for (bool maximum : {false, true})
        for (int dv = 13; dv <= 17; ++dv) stresses.push_back(Stress_Both(dv, maximum));
    EXPECT_EQ(Words(32948), both(stresses));
    // The fatigue check: "Schwingbreiten" the stress ranges of the four layers (and of the shear
    // reinforcement where plates and shells check it), "Betonausnutzung" the concrete's
    // utilisation, "Spannungen" the minimum and maximum stresses, "Schubbewehrung" a_sq0, the
    // increment and a_sq.
    const std::vector<int> ranges = {Fatigue_Both(13), Fatigue_Both(14), Fatigue_Both(15), Fatigue_Both(16)};
    EXPECT_EQ(Words(32945), both(ranges));
    EXPECT_EQ(Words(32940), both(ranges));
    std::vector<int> withShear = ranges;
    withShear.push_back(Fatigue_Both(28));
    EXPECT_EQ(Words(32962), both(withShear));
    EXPECT_EQ(Words(32946), both({Fatigue_Both(17)}));
    std::vector<int> extremes;
    for (int dv = 18; dv <= 27; ++dv) extremes.push_back(Fatigue_Both(dv));
    EXPECT_EQ(Words(32947), both(extremes));
    EXPECT_EQ(Words(32963), both({Fatigue_Both(29), Fatigue_Both(30), Fatigue_Both(31)}));
    // The number rows of the same checks name the same values.
    EXPECT_EQ(Words(32923), (std::vector<int32_t>{Words(73828)[0], Words(73828)[1], Words(73829)[0], Words(73829)[1]}));
    EXPECT_EQ(Words(32963), Words(73911));
}

TEST(AreaCheckQuantityLists, WallStressAndSummaryTablesNameTheirValues) {
    // "Betonhauptdruckspannung": σ2I and its utilisation, of the newer codes' bending design
    // (design values 23 and 24) of one side and of both sides (the combination's values after
    // the maximum side's design values up to 21, a_sq's angle and the strut angle).
    EXPECT_EQ(Words(32951), Quantities({Bending_Place(AR_VED), Bending_Place(AR_VRDCT)}, 86));
    EXPECT_EQ(Words(32953), Quantities({Bending_Place(AR_VED), Bending_Place(AR_VRDCT)}, 119));
    // The old DIN 1045 writes the same values at the same design places (Area_Wall_Stresses: the
    // stress at 23, its utilisation at 24, the limit at 25), in its own order of the tail.
    EXPECT_EQ(Words(32950), Quantities({Old_Bending_Place(AR_VED), Old_Bending_Place(AR_VRDCT)}, 86));
    EXPECT_EQ(Words(32952), Quantities({Old_Bending_Place(AR_VED), Old_Bending_Place(AR_VRDCT)}, 119));
    // The limit is not a column of these tables, of either code.
    for (int32_t id : {32950, 32952}) {
        const int32_t first = id == 32950 ? 86 : 119;
        for (int32_t w : Words(id)) EXPECT_NE(w, first + Old_Bending_Place(AR_VRDMAX)) << id;
    }
    for (int32_t id : {32951, 32953}) {
        const int32_t first = id == 32951 ? 86 : 119;
        for (int32_t w : Words(id)) EXPECT_NE(w, first + Bending_Place(AR_VRDMAX)) << id;
    }
    // The layers of the first menu name them as their number rows do.
    EXPECT_EQ(Words(32909), Words(73810));
    EXPECT_EQ(Words(32910), Words(73811));
    EXPECT_EQ(Words(32911), Words(73812));
    EXPECT_EQ(Words(32912), Words(73813));
    // The design summary: "Bewehrungsgrad" its ratio, "Ausnutzung" its utilisation, "Grund/
    // Zusatzbewehrung" the base reinforcement (a_s01o to a_s02u, a_s0q) and the increments over it.
    EXPECT_EQ(Words(32955), Words(73876));
    EXPECT_EQ(Words(32908), Words(73800));
    std::vector<int32_t> base = Words(73897);
    for (int32_t id : {73898, 73899, 73900, 73901, 73902})
        for (int32_t w : Words(id)) base.push_back(w);
    EXPECT_EQ(Words(32957), base);
    // Titles that the values of the layers do not settle have no list.
    for (int32_t none : {32920, 32921, 32922, 32936, 32937, 32938, 32960, 32961, 32968, 32974})
        EXPECT_EQ(Shell_Quantity_List(none), nullptr) << none;
}

// ---- the lists on the layers of the design module ----

namespace {

// A copy of examples/nwquad (4 m x 4 m, simply supported, 5 kN/m² in load case 1) with its
// inputs edited, through the mesh generator, the FE calculation and the design module: the
// copy's folder (the component folder is Run_Example's of it), empty when a program failed or
// the design did not end with STAT 1.
std::string Designed_Nwquad(const std::string& name, const std::function<void(const std::filesystem::path&)>& edit) {
    const std::filesystem::path from = std::filesystem::path(SUITE_SOURCE_DIR) / "examples/nwquad";
    const std::filesystem::path copy = Fresh_Test_Dir(name) / "nwquad";
    std::filesystem::create_directories(copy);
    for (const auto& e : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(e.path(), copy / e.path().filename());
    edit(copy);
    const std::string c = Run_Example(copy.string());
    if (c.empty()) return "";
    const std::string command =
        "cd " + c + " && " + SUITE_BINARY_DIR + "/uvalnw3d/uvalnw3d NWQDXXUV.000 > nw.log 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    if (Read_Whole_File(c + "/NWQD.RTI").find("STAT 1") == std::string::npos) return "";
    return copy.string();
}

// The layer files of the design's layer list (NWQDA000.TLX, which names them without the
// component's stem) with the codes of their sections.
std::map<std::string, int32_t> Listed_Layers(const std::string& dir) {
    std::map<std::string, int32_t> files;
    std::istringstream in(Read_Whole_File(dir + "/NWQDA000.TLX"));
    std::string line;
    int32_t code = 0;
    bool section = false;
    while (std::getline(in, line)) {
        const size_t open = line.find('\xAE'), close = line.find('\xAF');
        if (line == "1") {
            section = true;
            continue;
        }
        if (open == std::string::npos || close == std::string::npos) continue;
        const int32_t number = std::atoi(line.c_str());
        if (section) code = number;
        else if (number == 0) files["NWQD" + line.substr(open + 1, close - open - 1)] = code;
        section = false;
    }
    return files;
}

// A layer of the design read into its component as the viewer reads it, with its entries of
// `width` values split from the file's text; good when the layer loaded without a message.
struct Area_Layer {
    ReadExample example;
    std::unique_ptr<LayerRead> read;
    std::vector<std::vector<double>> entries;
    std::vector<FEShellVertex*> vertices;
    Area_Layer(const std::string& name, const std::string& path, int32_t code, int width) : example(name) {
        if (!example.world) return;
        read = std::make_unique<LayerRead>(*example.world, path, code);
        entries = areainputs::layer_rows(read->text, width);
        Walk(example.world, [&](Geometric* o) {
            if (auto* v = As<FEShellVertex>(o)) vertices.push_back(v);
        });
    }
    bool good() const { return read && read->good && read->printed.empty() && !vertices.empty(); }
    const std::vector<double>* own(const FEShellVertex* v) const {
        return size_t(v->valueIndex) < entries.size() ? &entries[size_t(v->valueIndex)] : nullptr;
    }
    static bool centre(const FEShellVertex* v) { return std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4; }
};

// The layer of the list whose entries hold `width` values: its file and code (empty when none).
std::pair<std::string, int32_t> Layer_Of_Width(const std::string& dir, int width) {
    for (const auto& [file, code] : Listed_Layers(dir))
        if (!areainputs::layer_rows(Read_Whole_File(dir + "/" + file), width).empty()) return {file, code};
    return {"", 0};
}

// Every word of the list answers, with status 1, the entry the vertex's entry holds at its place.
void Expect_List_Answers_Entries(const Area_Layer& layer, const FEShellVertex* v, int32_t id,
                                 const std::function<int(int32_t)>& entryOf) {
    const std::vector<double>* own = layer.own(v);
    ASSERT_NE(own, nullptr);
    const QuantityList* list = v->quantityList(id);
    ASSERT_NE(list, nullptr) << id;
    for (int32_t k = 0; k < list->count; ++k) {
        int32_t s = 0;
        const float x = Answer(v, list->items[k], &s);
        EXPECT_EQ(s, 1) << id << " word " << list->items[k];
        const int entry = entryOf(list->items[k]);
        ASSERT_LT(size_t(entry), own->size()) << id;
        EXPECT_FLOAT_EQ(x, float((*own)[size_t(entry)])) << id << " word " << list->items[k];
    }
}

} // namespace

// examples/nwquad as a 2 cm S235 steel plate (ν = 0.3) with the DIN 18800 grade check (kind 11,
// γ = 1.1, f_y 240 MN/m²) of the normal, shear and equivalent stresses over 1.5 times load case
// 1: at every vertex the steel tables of the collective and of the summary answer the values
// the check wrote; at the centre (m_xx = m_yy, m_xy = 0) by hand the faces' stresses are
// ±6 m / t², so the edge principal stresses are ±σ, σ = σv, τ = 0 and U = σv / (240 / 1.1).
TEST(AreaCheckQuantityLists, SteelPlateTablesOfARealGradeCheck) {
    const std::string example = Designed_Nwquad("steel_plate", [](const std::filesystem::path& c) {
        std::string in = areainputs::With_Verification(Read_Whole_File(c / "NWQDXXUV.EIN"), 11);
        const std::string old = "MATERIAL\n0.200000 30000000.000000 0.200000 ";
        const size_t at = in.find(old);
        ASSERT_NE(at, std::string::npos);
        in.replace(at, old.size(), "MATERIAL\n0.020000 210000000.000000 0.300000 ");
        Write_Whole_File(c / "NWQDXXUV.EIN", in);
        std::vector<int> di(78, 0);
        di[2] = di[3] = di[4] = 1;  // grade S235; the normal, shear and equivalent stresses checked
        Write_Whole_File(c / "NWQDXXQZ.EIN",
                         areainputs::With_Position(Read_Whole_File(c / "NWQDXXQZ.EIN"), {0, 0, 1, 0, 1}, 0.02, di, {}));
    });
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const auto [collectiveFile, collectiveCode] = Layer_Of_Width(dir, 25);
    const auto [summaryFile, summaryCode] = Layer_Of_Width(dir, 43);
    ASSERT_FALSE(collectiveFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    ASSERT_FALSE(summaryFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    Area_Layer collective(example, dir + "/" + collectiveFile, collectiveCode, 25);
    Area_Layer summary(example, dir + "/" + summaryFile, summaryCode, 43);
    ASSERT_TRUE(collective.good()) << (collective.read ? collective.read->printed : "");
    ASSERT_TRUE(summary.good()) << (summary.read ? summary.read->printed : "");
    int centres = 0;
    for (const Area_Layer* layer : {&collective, &summary}) {
        const bool isSummary = layer == &summary;
        for (const FEShellVertex* v : layer->vertices) {
            EXPECT_EQ(v->elementKind, 1);
            for (int32_t id : isSummary ? std::vector<int32_t>{32902, 32903, 32904} : std::vector<int32_t>{32896, 32897, 32898})
                Expect_List_Answers_Entries(*layer, v, id, Steel_Entry);
            if (!Area_Layer::centre(v)) continue;
            ++centres;
            const std::vector<double>& own = *collective.own(v);
            const double m = std::fabs(own[9]);  // m_xx of the collective (kNm/m)
            ASSERT_GT(m, 1);
            EXPECT_NEAR(own[10], own[9], 1e-3 * m);
            const double sigma = 6 * m / (0.02 * 0.02) * 0.001;  // MN/m²
            int32_t s = 0;
            const int32_t base = isSummary ? Steel_Summary : Steel_Collective;
            const QuantityList* edges = v->quantityList(isSummary ? 32902 : 32896);
            const QuantityList* checked = v->quantityList(isSummary ? 32903 : 32897);
            const QuantityList* utilisation = v->quantityList(isSummary ? 32904 : 32898);
            ASSERT_EQ(edges->count, 2);
            ASSERT_EQ(checked->count, 3);
            ASSERT_EQ(utilisation->count, 1);
            EXPECT_EQ(edges->items[0], base + Steel_Smax);
            EXPECT_NEAR(Answer(v, edges->items[0], &s), sigma, 0.01 * sigma);
            EXPECT_NEAR(Answer(v, edges->items[1], &s), -sigma, 0.01 * sigma);
            EXPECT_NEAR(Answer(v, checked->items[0], &s), sigma, 0.01 * sigma);
            EXPECT_NEAR(Answer(v, checked->items[1], &s), 0, 0.01 * sigma);
            EXPECT_NEAR(Answer(v, checked->items[2], &s), sigma, 0.01 * sigma);
            EXPECT_NEAR(Answer(v, utilisation->items[0], &s), sigma / (240 / 1.1), 0.01 * sigma / (240 / 1.1));
        }
    }
    EXPECT_GE(centres, 2);
}

namespace {

// examples/nwquad as the concrete plate of the design tests (h = 20 cm, C30/37, B500, d = 17
// and 16 cm) with 10 cm²/m in the layers 1o and 2o (the tension face of the plate's load, as
// the design tests find the centre's reinforcement), bars of 10 mm, the check switched on by its
// design words and its reals set, with one verification of the kind (options `ints`) over 1.5
// times load case 1.
std::string Checked_Plate(const std::string& name, int kind, const std::string& ints, const std::vector<int>& words,
                          const std::map<int, double>& reals) {
    return Designed_Nwquad(name, [&](const std::filesystem::path& c) {
        std::vector<int> di;
        std::vector<double> dr;
        areainputs::Concrete_Plate_Options(di, dr);
        const auto word = [&](int n) -> int& {
            const size_t at = size_t(areainputs::Design_Option_Word(n) - 9);
            EXPECT_LT(at, di.size()) << n;
            return di[std::min(at, di.size() - 1)];
        };
        const auto real = [&](int n) -> double& {
            const size_t at = size_t(areainputs::Design_Option_Real_Word(n) - 9);
            EXPECT_LT(at, dr.size()) << n;
            return dr[std::min(at, dr.size() - 1)];
        };
        for (int w : words) word(w) = w == 34 ? 2 : 1;  // word 34: the restraint rule 2
        for (const auto& [n, v] : reals) real(n) = v;
        dr[6] = dr[7] = 10;  // a_s01o, a_s02o (cm²/m)
        for (int n = 32; n <= 35; ++n) real(n) = 10;  // bar diameters (mm)
        Write_Whole_File(c / "NWQDXXUV.EIN", areainputs::With_Verification(Read_Whole_File(c / "NWQDXXUV.EIN"), kind, ints));
        Write_Whole_File(c / "NWQDXXQZ.EIN",
                         areainputs::With_Position(Read_Whole_File(c / "NWQDXXQZ.EIN"), {0, 0, 1, 0, 0}, 0.2, di, dr));
    });
}

// The cracked section in bending by hand, linear-elastic (α = Es / Ecm = 200000 / 31900, C30/37):
// ξ = √(2 α ρ + (α ρ)²) − α ρ, z = d (1 − ξ/3); the steel stress m / (As z) and the concrete
// stress −2 m / (ξ d z) (MN/m², m in kNm/m, As in cm²/m, d in m).
double Cracked_Steel_Stress(double m, double as, double d) {
    const double a = 200000.0 / 31900 * as * 1e-4 / d, xi = std::sqrt(2 * a + a * a) - a;
    return m * 1e-3 / (as * 1e-4 * d * (1 - xi / 3));
}
double Cracked_Concrete_Stress(double m, double as, double d) {
    const double a = 200000.0 / 31900 * as * 1e-4 / d, xi = std::sqrt(2 * a + a * a) - a;
    return -2 * m * 1e-3 / (xi * d * d * (1 - xi / 3));
}

} // namespace

// The DIN 1045-1 stress check (kind 34, concrete and steel limits) of the plate: at every vertex
// "Spannungsnachweis" of one side and of both sides answers the stresses the check wrote (one
// collective: the minima and maxima are its values); at the centre the steel stress of layer 1o
// and the concrete stress are the cracked section's by hand within 15 %, as the design's own test
// of the check allows.
TEST(AreaCheckQuantityLists, StressCheckTablesOfARealStressCheck) {
    const std::string example = Checked_Plate("stress_plate", 34, "1 1 0", {33}, {{29, 18}, {30, 400}});
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const auto [oneFile, oneCode] = Layer_Of_Width(dir, 36);
    const auto [bothFile, bothCode] = Layer_Of_Width(dir, 59);
    ASSERT_FALSE(oneFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    ASSERT_FALSE(bothFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    Area_Layer one(example, dir + "/" + oneFile, oneCode, 36), both(example, dir + "/" + bothFile, bothCode, 59);
    ASSERT_TRUE(one.good()) << (one.read ? one.read->printed : "");
    ASSERT_TRUE(both.good()) << (both.read ? both.read->printed : "");
    int centres = 0;
    for (const FEShellVertex* v : one.vertices) {
        Expect_List_Answers_Entries(one, v, 32928, [](int32_t w) { return Design_Entry(w, false); });
        if (!Area_Layer::centre(v)) continue;
        ++centres;
        const std::vector<double>& own = *one.own(v);
        const QuantityList* list = v->quantityList(32928);
        ASSERT_EQ(list->count, 5);
        int32_t s = 0;
        const double m = std::fabs(own[9]);
        ASSERT_GT(m, 1);
        const double ss = Cracked_Steel_Stress(m, 10, 0.17), sc = Cracked_Concrete_Stress(m, 10, 0.16);
        EXPECT_NEAR(Answer(v, list->items[0], &s), ss, 0.15 * ss);
        EXPECT_NEAR(Answer(v, list->items[4], &s), sc, 0.15 * std::fabs(sc));
    }
    EXPECT_GE(centres, 1);
    for (const FEShellVertex* v : both.vertices) {
        Expect_List_Answers_Entries(both, v, 32948, [](int32_t w) { return Design_Entry(w, true); });
        // One collective: the minimum and the maximum of each stress are the collective's.
        const std::vector<double>* mine = one.own(v);
        const QuantityList* list = v->quantityList(32948);
        ASSERT_NE(mine, nullptr);
        ASSERT_EQ(list->count, 10);
        for (int k = 0; k < 5; ++k) {
            int32_t s = 0;
            EXPECT_FLOAT_EQ(Answer(v, list->items[k], &s), float((*mine)[size_t(18 + 13 + k)])) << k;
            EXPECT_FLOAT_EQ(Answer(v, list->items[5 + k], &s), float((*mine)[size_t(18 + 13 + k)])) << k;
        }
    }
}

// The DIN 1045-1 crack check (kind 32) with the minimum restraint reinforcement and the limit
// diameters: at every vertex "Rissnachweis" of one side and of both sides answers what the check
// wrote, the summary the collective's values; at the centre the compression face's limit
// diameters are the bars entered.
TEST(AreaCheckQuantityLists, CrackCheckTablesOfARealCrackCheck) {
    const std::string example = Checked_Plate("crack_plate", 32, "0 0 1 1 0", {31, 34, 79}, {{31, 0.3}, {88, 0.3}});
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const auto [oneFile, oneCode] = Layer_Of_Width(dir, 39);
    const auto [bothFile, bothCode] = Layer_Of_Width(dir, 57);
    ASSERT_FALSE(oneFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    ASSERT_FALSE(bothFile.empty()) << Read_Whole_File(dir + "/NWQDA000.TLX");
    Area_Layer one(example, dir + "/" + oneFile, oneCode, 39), both(example, dir + "/" + bothFile, bothCode, 57);
    ASSERT_TRUE(one.good()) << (one.read ? one.read->printed : "");
    ASSERT_TRUE(both.good()) << (both.read ? both.read->printed : "");
    int centres = 0;
    for (const FEShellVertex* v : one.vertices) {
        Expect_List_Answers_Entries(one, v, 32927, [](int32_t w) { return Design_Entry(w, false); });
        if (!Area_Layer::centre(v)) continue;
        ++centres;
        // The restraint reinforcement is a reinforcement; the limit diameters of the tension
        // face (1o, 2o) are the check's, at most 99 mm; the compression face's steel carries no
        // stress, so its limit diameters are the bars entered (10 mm).
        const QuantityList* list = v->quantityList(32927);
        ASSERT_EQ(list->count, 8);
        int32_t s = 0;
        for (int k = 0; k < 4; ++k) EXPECT_GE(Answer(v, list->items[k], &s), 0) << k;
        for (int k = 4; k < 6; ++k) {
            EXPECT_GT(Answer(v, list->items[k], &s), 0) << k;
            EXPECT_LE(Answer(v, list->items[k], &s), 99) << k;
        }
        for (int k = 6; k < 8; ++k) EXPECT_NEAR(Answer(v, list->items[k], &s), 10, 1e-4) << k;
    }
    EXPECT_GE(centres, 1);
    for (const FEShellVertex* v : both.vertices) {
        Expect_List_Answers_Entries(both, v, 32944, [](int32_t w) { return Design_Entry(w, true); });
        const std::vector<double>* mine = one.own(v);
        const QuantityList* list = v->quantityList(32944);
        ASSERT_NE(mine, nullptr);
        for (int32_t k = 0; k < list->count; ++k) {
            int32_t s = 0;
            EXPECT_FLOAT_EQ(Answer(v, list->items[k], &s), float((*mine)[size_t(18 + 13 + k)])) << k;
        }
    }
}

// The design summary of the plate (a DIN 1045-1 bending design over 30 times load case 1 with
// 2 cm²/m entered in every layer): at every vertex "Bewehrungsgrad" answers the summary's ratio,
// which is its four totals over the thickness; "Grund/Zusatzbewehrung" answers the base
// reinforcement entered and, where the totals exceed it, the increment total less base (none
// where the base suffices, and no base shear reinforcement, none entered). At the centre the
// tension face (1o, 2o) needs more than the base.
TEST(AreaCheckQuantityLists, SummaryTablesOfARealDesignSummary) {
    const std::string example = Designed_Nwquad("summary_plate", [](const std::filesystem::path& c) {
        std::vector<int> di;
        std::vector<double> dr;
        areainputs::Concrete_Plate_Options(di, dr);
        dr[6] = dr[7] = dr[8] = dr[9] = 2;  // a_s01o, a_s02o, a_s01u, a_s02u (cm²/m)
        Write_Whole_File(c / "NWQDXXUV.EIN",
                         areainputs::With_Verification(Read_Whole_File(c / "NWQDXXUV.EIN"), 31, "0 0 0", 1,
                                                       "    1 0 1 '30 LF 1' /\n        1 1.000000 30.000000 /\n"));
        Write_Whole_File(c / "NWQDXXQZ.EIN",
                         areainputs::With_Position(Read_Whole_File(c / "NWQDXXQZ.EIN"), {0, 0, 1, 0, 0}, 0.2, di, dr));
    });
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    // The summary: totals 1o 2o 1u 2u (entries 0 to 3), the ratio (4), the base reinforcement
    // (16 to 19) and a_s0q (20).
    Area_Layer summary(example, dir + "/NWQDBEMS.TLX", 5, 21);
    ASSERT_TRUE(summary.good()) << (summary.read ? summary.read->printed : "");
    int centres = 0, increments = 0;
    for (const FEShellVertex* v : summary.vertices) {
        const std::vector<double>& own = *summary.own(v);
        int32_t s = 0;
        const QuantityList* ratio = v->quantityList(32955);
        const QuantityList* das0 = v->quantityList(32957);
        ASSERT_NE(ratio, nullptr);
        ASSERT_NE(das0, nullptr);
        ASSERT_EQ(ratio->count, 1);
        ASSERT_EQ(das0->count, 10);
        const float rho = Answer(v, ratio->items[0], &s);
        EXPECT_EQ(s, 1);
        EXPECT_FLOAT_EQ(rho, float(own[4]));
        EXPECT_NEAR(rho, (own[0] + own[1] + own[2] + own[3]) / 20, 1e-4);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(Answer(v, das0->items[k], &s), float(own[size_t(16 + k)])) << k;
            EXPECT_EQ(s, 1) << k;
            EXPECT_NEAR(own[size_t(16 + k)], 2, 1e-6) << k;
            const float increment = Answer(v, das0->items[5 + k], &s);
            const double byHand = own[size_t(k)] - own[size_t(16 + k)];
            if (byHand > 1e-3) {
                EXPECT_EQ(s, 1) << k;
                EXPECT_NEAR(increment, byHand, 1e-5) << k;
                ++increments;
            } else if (byHand < 1e-7) {
                EXPECT_EQ(s, 8) << k;
            }
        }
        Answer(v, das0->items[4], &s);
        EXPECT_EQ(s, 8);
        if (!Area_Layer::centre(v)) continue;
        ++centres;
        int32_t s1 = 0, s2 = 0;
        EXPECT_GT(Answer(v, das0->items[5], &s1), 1);
        EXPECT_GT(Answer(v, das0->items[6], &s2), 1);
        EXPECT_EQ(s1, 1);
        EXPECT_EQ(s2, 1);
    }
    EXPECT_GE(centres, 1);
    EXPECT_GT(increments, 4);
}

// examples/crackstrip through the state-II sequence: the design summary's "Ausnutzung" answers
// the summary's deflection utilisation (entry 10) at every vertex, and that is the utilisation
// the deflection check of the second pass wrote there (entry 35 of its layer of one side, which
// the deflection tables' test checks against |u_z| / w_req by hand).
TEST(AreaCheckQuantityLists, SummaryUtilisationOfARealDeflectionCheck) {
    const std::string dir = Run_Example("crackstrip");
    ASSERT_FALSE(dir.empty());
    Area_Layer summary("crackstrip", dir + "/STRPBEMS.TLX", 5, 21);
    ASSERT_TRUE(summary.good()) << (summary.read ? summary.read->printed : "");
    std::string oneSide;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".TLX" && !areainputs::layer_rows(Read_Whole_File(e.path()), 37).empty())
            oneSide = e.path().string();
    ASSERT_FALSE(oneSide.empty());
    Area_Layer deflection("crackstrip", oneSide, 480510, 37);
    ASSERT_TRUE(deflection.good()) << (deflection.read ? deflection.read->printed : "");
    int loaded = 0;
    for (const FEShellVertex* v : summary.vertices) {
        const std::vector<double>& own = *summary.own(v);
        const std::vector<double>* check = deflection.own(v);
        ASSERT_NE(check, nullptr);
        const QuantityList* list = v->quantityList(32908);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count, 1);
        int32_t s = 0;
        const float u = Answer(v, list->items[0], &s);
        EXPECT_EQ(s, 1);
        EXPECT_FLOAT_EQ(u, float(own[10]));
        EXPECT_NEAR(u, (*check)[35], 1e-5);
        loaded += u > 0.05;
    }
    EXPECT_GT(loaded, 2);
}
