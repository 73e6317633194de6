// Quantity lists of the members' crack-width, stress and fatigue tables and of the wall's link
// tables: the lists against the table views and the places the design module gives the check
// values in its member layers, and end to end on the beam example's checks.
#include "talmurix/shell/tlx_shellqlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "stbem/tests/beamchain.h"
#include "uvalnw3d/tests/area_inputs.h"
#include "talmurix/shell/tests/tlx_beam_layer.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"

#include "talmurix/registry/tlx_curves.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/registry/tlx_tableviews.h"

#include "stbuvl.h"

namespace {

constexpr int32_t Mn = Shell_List_Minimum, Mx = Shell_List_Maximum;

std::vector<int32_t> Words(int32_t id) {
    const QuantityList* l = Shell_Quantity_List(id);
    return l ? std::vector<int32_t>(l->items, l->items + l->count) : std::vector<int32_t>{};
}

// The member layers of the checks give the design values 14 on of a point after its results
// and the design values 0 to 12: a layer of one collective from entry 25 (the vertex's word
// 663 on), a two-sided layer from entry 37 (word 698 on), each block of the map in turn.
int32_t One_Collective_Word(int place) { return 663 + place; }
int32_t Two_Sided_Word(int place) { return 698 + place; }

std::vector<int32_t> Run_Of(int32_t first, int count, int32_t bits = 0) {
    std::vector<int32_t> r;
    for (int k = 0; k < count; ++k) r.push_back((first + k) | bits);
    return r;
}

std::vector<int32_t> Joined(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The numbers of a registry curve.
std::vector<int32_t> Curve_Of(const std::string& key) {
    const CurveKey* c = Find_Curve_Key(key.c_str());
    if (!c) return {};
    return std::vector<int32_t>(Curve_Numbers + c->firstNumber, Curve_Numbers + c->firstNumber + c->numberCount);
}

bool Has(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// A member check's table view: its title, its key and the words of its list.
struct View_Case {
    int32_t id;
    const char* title;
    const char* key;
    std::vector<int32_t> words;
};

// The view's title and list; its key is the only one (soleKey) or one of several.
void Expect_View(const View_Case& c, bool soleKey = true) {
    const TableView* view = Find_Table_View(c.id);
    ASSERT_NE(view, nullptr) << c.id;
    EXPECT_STREQ(view->title, c.title) << c.id;
    if (soleKey) {
        ASSERT_EQ(view->keyCount, 1) << c.id;
        EXPECT_STREQ(Table_View_Keys[view->firstKey].key, c.key) << c.id;
    } else {
        bool keyed = false;
        for (int32_t k = 0; k < view->keyCount; ++k)
            keyed = keyed || std::string(Table_View_Keys[view->firstKey + k].key) == c.key;
        EXPECT_TRUE(keyed) << c.id << " " << c.key;
    }
    EXPECT_EQ(Words(c.id), c.words) << c.id << " " << c.title;
}

} // namespace

// Every table of these checks: its title and key, and its list in the places the module's
// layers give the check's values (crack, newer codes: the minimum restraint reinforcement of the
// four groups, design values 14 to 17, and the limit diameters 18 to 21, of the two-sided layers
// from the minimum side; stresses: the four steel stresses and the concrete stress 14 to 18, of
// the two-sided layers first the minimum side's and then the maximum side's). The object lists
// take the largest value over the member, the limit diameters the smallest, the stresses both
// extremes.
TEST(MemberCheckQuantityLists, TablesOfTheChecksFollowTheModulesPlaces) {
    const std::vector<int32_t> minOne = Run_Of(One_Collective_Word(0), 4), limitOne = Run_Of(One_Collective_Word(4), 4),
                               stressOne = Run_Of(One_Collective_Word(0), 5);
    const std::vector<int32_t> minTwo = Run_Of(Two_Sided_Word(0), 4), limitTwo = Run_Of(Two_Sided_Word(4), 4),
                               stressTwo = Run_Of(Two_Sided_Word(0), 10);
    const auto bits = [](std::vector<int32_t> v, int32_t b) {
        for (int32_t& w : v) w |= b;
        return v;
    };
    const View_Case cases[] = {
        // Crack check, newer codes.
        {33502, "Rissnachweis", "BO_RISS1", Joined(bits(minOne, Mx), bits(limitOne, Mn))},
        {33542, "Rissnachweis", "B_RISS1", Joined(minOne, limitOne)},
        {33520, "Rissnachweis", "BO_RISS1", Joined(bits(minTwo, Mx), bits(limitTwo, Mn))},
        {33560, "Rissnachweis", "B_RISS1", Joined(minTwo, limitTwo)},
        {33576, "Rissnachweis", "BO_PL_RISS1", Joined(bits(minOne, Mx), bits(limitOne, Mn))},
        {33603, "Rissnachweis", "B_PL_RISS1", Joined(minOne, limitOne)},
        {33588, "Rissnachweis", "BO_PL_RISS1", Joined(bits(minTwo, Mx), bits(limitTwo, Mn))},
        {33615, "Rissnachweis", "B_PL_RISS1", Joined(minTwo, limitTwo)},
        // Stress check.
        {33503, "Spannungsnachweis", "BO_NSPANN", Joined(bits(stressOne, Mn), bits(stressOne, Mx))},
        {33543, "Spannungsnachweis", "B_NSPANN", stressOne},
        {33525, "Spannungsnachweis", "BO_NSPANN",
         Joined(bits(Run_Of(Two_Sided_Word(0), 5), Mn), bits(Run_Of(Two_Sided_Word(5), 5), Mx))},
        {33565, "Spannungsnachweis", "B_XSPANN", stressTwo},
        {33577, "Spannungsnachweis", "BO_PL_NSPANN", Joined(bits(stressOne, Mn), bits(stressOne, Mx))},
        {33604, "Spannungsnachweis", "B_PL_NSPANN", stressOne},
        {33591, "Spannungsnachweis", "BO_PL_NSPANN",
         Joined(bits(Run_Of(Two_Sided_Word(0), 5), Mn), bits(Run_Of(Two_Sided_Word(5), 5), Mx))},
        {33618, "Spannungsnachweis", "B_PL_XSPANN", stressTwo},
        // The wall's design summary: the shear links of its members (the summary's place 6).
        {33384, "B\x81gelbewehrung", "B_ASQ", {726}},
        {33389, "max. B\x81gelbewehrung", "BO_ASQ", {Mx | 726}},
    };
    for (const auto& c : cases) Expect_View(c, false);
    // The registry's member curves of the same checks name the same numbers: the minimum
    // reinforcement and the limit diameters of the groups, the steel stresses and the concrete
    // stress, the stress ranges.
    for (int g = 0; g < 4; ++g) {
        const std::string n = std::to_string(g + 1);
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MINAS" + n), minOne[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MINAS" + n), minTwo[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_ZULDSR" + n), limitOne[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_ZULDSR" + n), limitTwo[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_SIGS" + n), stressOne[size_t(g)])) << g;
    }
    EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_SIGC"), stressOne[4]));
    EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_SIGC"), stressTwo[4]));
    // The two-sided stresses: the minima among the curves' minimum numbers, the maxima among
    // their maximum numbers.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MIN"), stressTwo[size_t(k)])) << k;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MAX"), stressTwo[size_t(5 + k)])) << k;
    }
    // The links of the wall's summary are the first word of the shell's summary link table.
    EXPECT_EQ(Words(33384)[0], Words(33383)[0]);
    EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_ASQ"), 726));
}

// The fatigue tables of the two-sided layers (view layout -33) name what the fatigue check's
// limit lines draw: the concrete's utilisation, the links' stress range, base links, increment
// and links; the extreme stresses as minima (the curves' minimum numbers) and maxima (their
// maximum numbers), of the four groups in the shell's object list, of the top and bottom faces
// in the line tables whose key the plate and the wall share, and in the plate's and the wall's
// object list.
TEST(MemberCheckQuantityLists, FatigueTablesNameTheFatigueChecksCurves) {
    EXPECT_EQ(Words(33522), std::vector<int32_t>{702 | Mx});
    EXPECT_EQ(Words(33562), std::vector<int32_t>{702});
    EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_UC"), 702));
    const char* const links[] = {"XY_BEAM_FRM_ERMUED_DSIGV", "XY_BEAM_FRM_ERMUED_ASQ0",
                                 "XY_BEAM_FRM_ERMUED_DASQ", "XY_BEAM_FRM_ERMUED_ASQ"};
    for (int32_t id : {33524, 33564}) {
        const std::vector<int32_t> w = Words(id);
        ASSERT_EQ(w.size(), 4u) << id;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(w[k] & ~0xFFFF, id == 33524 ? Mx : 0) << id;
            EXPECT_TRUE(Has(Curve_Of(links[k]), w[k] & 0xFFFF)) << id << " " << k;
        }
    }
    const std::vector<int32_t> low = Curve_Of("XY_BEAM_FRM_MIN"), high = Curve_Of("XY_BEAM_FRM_MAX");
    EXPECT_EQ(Words(33523), Joined(Run_Of(703, 5, Mn), Run_Of(708, 5, Mx)));
    const std::vector<int32_t> faces = {799, 800, 707, 801, 802, 712};
    EXPECT_EQ(Words(33563), faces);
    EXPECT_EQ(Words(33617), faces);
    std::vector<int32_t> extremes;
    for (size_t k = 0; k < 6; ++k) extremes.push_back(faces[k] | (k < 3 ? Mn : Mx));
    EXPECT_EQ(Words(33590), extremes);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(Has(low, faces[k])) << faces[k];
        EXPECT_TRUE(Has(high, faces[k + 3])) << faces[k + 3];
        // A minimum and its maximum stand at the same place of the two curves.
        const auto at = std::find(low.begin(), low.end(), faces[k]) - low.begin();
        EXPECT_EQ(high[size_t(at)], faces[k + 3]) << k;
    }
    for (int32_t q = 703; q <= 707; ++q) {
        const auto at = std::find(low.begin(), low.end(), q) - low.begin();
        ASSERT_LT(size_t(at), low.size()) << q;
        EXPECT_EQ(high[size_t(at)], q + 5) << q;
    }
}

// The stress-range tables of the newer codes' fatigue check (class 33, two-sided layers only):
// the steel stress ranges of the four groups, design values 14 to 17 of the summary layer (the
// module's map {5, 14-18}, words 698 on), as the view layout -33 shows them by the flag 0x200
// and the registry's curves DSIGS1-4 name them; the object lists take each group's largest.
TEST(MemberCheckQuantityLists, StressRangeTablesFollowTheModulesPlaces) {
    const std::vector<int32_t> ranges = Run_Of(Two_Sided_Word(0), 4);
    const View_Case cases[] = {
        {33521, "max. Schwingbreiten", "BO_DSIGS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33561, "Schwingbreiten", "B_DSIGS", ranges},
        {33589, "max. Schwingbreiten", "BO_PL_DSIGS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33616, "Schwingbreiten", "B_PL_DSIGS", ranges},
    };
    for (const auto& c : cases) Expect_View(c);
    for (int g = 0; g < 4; ++g)
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_DSIGS" + std::to_string(g + 1)), ranges[size_t(g)])) << g;
}

namespace {

// examples/beam (the slab on its beam, section 30 x 50 cm, C30/37, B500) with the member
// options given and one member verification of the kind with the settings over `factor` times
// load case 1 (and over `lower` times load case 1 as its second collective when given), designed:
// the example's folder, empty when a program failed.
std::string Checked_Beam(const std::string& name, int kind, std::initializer_list<std::pair<int, double>> options,
                         const std::string& settings, double factor = 1.5, double lower = 0) {
    const std::filesystem::path from = std::filesystem::path(SUITE_SOURCE_DIR) / "examples/beam";
    const std::filesystem::path copy = Fresh_Test_Dir(name) / "beam";
    std::filesystem::create_directories(copy);
    // The member's own switch of a crack, fatigue or stress check (options 21 to 23) on.
    std::vector<std::pair<int, double>> all(options);
    if (kind % 10 >= 2 && kind % 10 <= 4) all.push_back({19 + kind % 10, 1});
    const std::string qz = Example_Beam_Design_Input(Decode_Area_Kind(kind).layout, all);
    std::string uv = With_Member_Verification(Read_Whole_File(from / "BALKXXUV.EIN"), kind, settings);
    if (qz.empty() || uv.empty()) return "";
    if (factor != 1.5) {
        const size_t at = uv.find(" 1.500000 /");
        if (at == std::string::npos) return "";
        uv.replace(at, 9, " " + std::to_string(factor));
    }
    if (lower > 0) {
        // A second collective, `lower` times load case 1, after the first.
        const std::string head = " 1 " + std::to_string(kind) + " 0 1 0 'Biegung'";
        const size_t h = uv.find(head);
        if (h == std::string::npos) return "";
        const size_t first = uv.find("        1 1.000000 ", h);
        const size_t end = first == std::string::npos ? first : uv.find('\n', first);
        if (end == std::string::npos) return "";
        uv.insert(end + 1, "    2 0 1 'LF 1' /\n        1 1.000000 " + std::to_string(lower) + " /\n");
        uv.replace(h, head.size(), " 1 " + std::to_string(kind) + " 0 2 0 'Biegung'");
    }
    Write_Whole_File(copy / "BALKXXQZ.EIN", qz);
    Write_Whole_File(copy / "BALKXXUV.EIN", uv);
    return Designed_Copy(copy, "BALK");
}

float Probe(const Geometric* o, int32_t q, int32_t* status) {
    *status = 0;
    return o->scalarValue(*status, q, 0);
}

// At every vertex each word k of the line table's list answers the record's entry at `from` + k
// (status 1) where the point's flag word has the bit masks[k] of the check value, else no value
// (status 8); the object list answers the largest (maximum words) or smallest (minimum words)
// of the entries of the vertices that have the value. Answers how many words had a value at
// some vertex.
int Expect_Tables(const Beam_Layer& m, int32_t line, int32_t object, int from, const std::vector<uint32_t>& masks,
                  const std::string& what) {
    const std::vector<int32_t> words = Words(line), objects = Words(object);
    EXPECT_EQ(words.size(), masks.size()) << line;
    if (words.size() != masks.size()) return 0;
    std::vector<bool> answered(words.size(), false);
    for (const FEShellBeamVertex* v : m.vertices) {
        const QuantityList* list = v->quantityList(line);
        EXPECT_NE(list, nullptr) << what << " " << line;
        if (!list) return 0;
        for (int32_t k = 0; k < list->count; ++k) {
            int32_t s = 0;
            const float x = Probe(v, list->items[k], &s);
            if (!(v->values.valueMask & masks[size_t(k)])) {
                EXPECT_EQ(s, 8) << what << " " << line << " " << k << " at " << v->valueIndex;
                continue;
            }
            answered[size_t(k)] = true;
            EXPECT_EQ(s, 1) << what << " " << line << " " << k << " at " << v->valueIndex;
            EXPECT_FLOAT_EQ(x, float(m.record(v)[size_t(from + k)])) << what << " " << line << " " << k;
        }
    }
    for (const int32_t w : objects) {
        const int32_t q = w & 0xFFFF;
        const auto k = size_t(std::find(words.begin(), words.end(), q) - words.begin());
        EXPECT_LT(k, words.size()) << object << " " << q;
        if (k >= words.size()) continue;
        float want = 0;
        int n = 0;
        for (const FEShellBeamVertex* v : m.vertices) {
            if (!(v->values.valueMask & masks[k])) continue;
            const float x = float(m.record(v)[size_t(from) + k]);
            want = n++ == 0 ? x : (w & Mx) ? std::max(want, x) : std::min(want, x);
        }
        int32_t s = 0;
        const float got = Probe(m.beam, w, &s);
        if (n == 0) {
            EXPECT_NE(s, 1) << what << " " << object << " " << q;
            continue;
        }
        EXPECT_FLOAT_EQ(got, want) << what << " " << object << " " << q;
        EXPECT_EQ(s, 1) << what << " " << object << " " << q;
    }
    return int(std::count(answered.begin(), answered.end(), true));
}

std::vector<uint32_t> Masks(std::initializer_list<std::pair<int, uint32_t>> runs) {
    std::vector<uint32_t> r;
    for (const auto& [n, bit] : runs) r.insert(r.end(), size_t(n), bit);
    return r;
}

// The vertex with the largest bending moment (record column 10, of both sides the larger).
const FEShellBeamVertex* Largest_Moment(const Beam_Layer& m, bool twoSided) {
    const FEShellBeamVertex* at = nullptr;
    double largest = -1;
    for (const FEShellBeamVertex* v : m.vertices) {
        const double x = std::max(std::fabs(m.record(v)[10]), twoSided ? std::fabs(m.record(v)[22]) : 0.0);
        if (x > largest) largest = x, at = v;
    }
    return at;
}

} // namespace

// The crack-width check of the newer codes (DIN 1045-1, kind 32) with the restraint's limit
// diameters (setting 4 and option 117), w = 0.3 mm and given bars of 16 mm over 2.5 times load
// case 1: the collective's and the summary's line and object tables answer the entries the
// design module wrote. The crack rule of the minimum reinforcement (option 100) has no place in
// the example's member options, so no point carries the minimum reinforcement (its flag 0x200)
// and those words have no value; every point carries the limit diameters (flag 0x400), the same
// in both groups of a face.
TEST(MemberCheckQuantityLists, CrackTablesOfARealCrackCheck) {
    const std::string example =
        Checked_Beam("crack_tables_beam", 32, {{59, 0.3}, {60, 16}, {62, 16}, {117, 1}}, "1 0 0 1", 2.5);
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const std::vector<uint32_t> masks = Masks({{4, 0x200}, {4, 0x400}});
    const Beam_Layer one(example, dir + "/BALKN000.TLX", 320510, 33);
    ASSERT_TRUE(one.ok()) << Read_Whole_File(dir + "/BALKA000.TLX");
    EXPECT_EQ(Expect_Tables(one, 33542, 33502, 25, masks, "collective"), 4);
    EXPECT_EQ(Expect_Tables(one, 33603, 33576, 25, masks, "collective, plate"), 4);
    const Beam_Layer two(example, dir + "/BALKT000.TLX", 320514, 45);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(Expect_Tables(two, 33560, 33520, 37, masks, "summary"), 4);
    EXPECT_EQ(Expect_Tables(two, 33615, 33588, 37, masks, "summary, plate"), 4);
    int32_t s = 0;
    const std::vector<int32_t> w = Words(33542);
    for (const FEShellBeamVertex* v : one.vertices) {
        EXPECT_EQ(v->values.valueMask & 0x600u, 0x400u) << v->valueIndex;
        EXPECT_FLOAT_EQ(Probe(v, w[4], &s), Probe(v, w[5], &s)) << v->valueIndex;
        EXPECT_FLOAT_EQ(Probe(v, w[6], &s), Probe(v, w[7], &s)) << v->valueIndex;
        for (int k = 4; k < 8; ++k) EXPECT_GE(Probe(v, w[size_t(k)], &s), 0) << v->valueIndex << " " << k;
    }
}

// The stress check (DIN 1045-1, kind 34) of the beam under 1.5 times load case 1 with the steel
// limit 300 MN/m² and the concrete limit 30 MN/m² on the reinforcement of the control design:
// the tables answer the entries the design module wrote (every point carries the steel and the
// concrete stresses, flags 0x200 and 0x400); at the point of the largest moment the check's
// steel holds the tension face's stress to the limit, and the stress of the cracked section lies
// between M / (As d) and M / (As 0.8 d) (d = 0.45 m, As the face's reinforcement), the
// concrete's compression within its limit.
TEST(MemberCheckQuantityLists, StressTablesOfARealStressCheck) {
    const std::string example = Checked_Beam("stress_tables_beam", 34, {{57, 30}, {58, 300}}, "1 1 1");
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const Beam_Layer one(example, dir + "/BALKN000.TLX", 340510, 30);
    ASSERT_TRUE(one.ok()) << Read_Whole_File(dir + "/BALKA000.TLX");
    const std::vector<uint32_t> oneMasks = Masks({{4, 0x200}, {1, 0x400}});
    EXPECT_EQ(Expect_Tables(one, 33543, 33503, 25, oneMasks, "collective"), 5);
    EXPECT_EQ(Expect_Tables(one, 33604, 33577, 25, oneMasks, "collective, plate"), 5);
    const Beam_Layer two(example, dir + "/BALKT000.TLX", 340514, 47);
    ASSERT_TRUE(two.ok());
    const std::vector<uint32_t> twoMasks = Masks({{4, 0x200}, {1, 0x400}, {4, 0x200}, {1, 0x400}});
    EXPECT_EQ(Expect_Tables(two, 33565, 33525, 37, twoMasks, "summary"), 10);
    EXPECT_EQ(Expect_Tables(two, 33618, 33591, 37, twoMasks, "summary, plate"), 10);
    const FEShellBeamVertex* v = Largest_Moment(one, false);
    ASSERT_NE(v, nullptr);
    const std::vector<double>& row = one.record(v);
    const double M = std::fabs(row[10]) * 1e-3;  // MNm
    ASSERT_GT(M, 0.02);
    // Groups 1 and 2 bottom, 3 and 4 top; a negative moment stretches the top.
    const bool top = row[10] < 0;
    const double As = (top ? row[14] + row[15] : row[12] + row[13]) * 1e-4;
    ASSERT_GT(As, 0);
    const std::vector<int32_t> w = Words(33543);
    int32_t s = 0;
    const double steel = Probe(v, w[top ? 2 : 0], &s);
    EXPECT_EQ(s, 1);
    EXPECT_LE(steel, 300.5);
    EXPECT_GT(steel, M / (As * 0.45)) << steel << " As " << As;
    EXPECT_LT(steel, M / (As * 0.8 * 0.45)) << steel << " As " << As;
    const double concrete = Probe(v, w[4], &s);
    EXPECT_LT(concrete, 0);
    EXPECT_LE(std::fabs(concrete), 30.01);
}

// The wall's summary link tables on the design summary of the beam designed for bending, shear
// and torsion (the member answers them alike in every model): each vertex's links as the
// summary wrote them (its place 6), the member's largest; every point of the beam needs only
// DIN 1045-1's minimum links rho_w,min bw = 0.16 fctm / fyk bw with fctm = 0.30 fck^(2/3), the
// links' steel BSt 220 and bw = 0.30 m: 6.320 cm²/m.
TEST(MemberCheckQuantityLists, WallLinkTablesOfARealShearDesignSummary) {
    const std::string example = Checked_Beam("link_tables_beam", 31, {{20, 1}}, "1 1 0");
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const Beam_Layer m(example, dir + "/BALKBEMS.TLX", 5, 16);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(Expect_Tables(m, 33384, 33389, 6, {0x2}, "design summary"), 1);
    const double minimumLinks = 0.16 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 220 * 0.30 * 1e4;
    int32_t s = 0;
    for (const FEShellBeamVertex* v : m.vertices)
        EXPECT_NEAR(Probe(v, Words(33384)[0], &s), minimumLinks, 0.001) << v->valueIndex;
    EXPECT_NEAR(Probe(m.beam, Words(33389)[0], &s), minimumLinks, 0.001);
}

// The fatigue check of the reinforcement (DIN 1045-1, kind 33) of the beam between 1.0 and 1.5
// times load case 1 with the characteristic stress range 175 MN/m� of the steel (option 56, a
// design real of the record) and the concrete first loaded at 28 days: every vertex of the summary
// layer carries the stress ranges (flag 0x200) and is done for the check (0x8), and the line and
// object tables answer the entries the design module wrote there. The verification's two
// collectives are the loads of one run of the section checks: their range is checked at every
// point, none fails (no 0x1a000080), and every range is determinable (not -1), that of the
// largest moment above 0.
TEST(MemberCheckQuantityLists, StressRangeTablesOfARealFatigueCheck) {
    const std::string example = Checked_Beam("fatigue_tables_beam", 33, {{56, 175}, {101, 28}}, "0 1 0", 1.5, 1.0);
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const Beam_Layer two(example, dir + "/BALKT000.TLX", 330514, 56);
    ASSERT_TRUE(two.ok()) << Read_Whole_File(dir + "/BALKA000.TLX");
    for (const FEShellBeamVertex* v : two.vertices) {
        EXPECT_TRUE(v->values.valueMask & 0x200u) << v->valueIndex;
        EXPECT_EQ(v->values.valueMask & 0x1a000088u, 0x8u) << std::hex << v->values.valueMask;
    }
    const std::vector<uint32_t> masks = Masks({{4, 0x200}});
    EXPECT_EQ(Expect_Tables(two, 33561, 33521, 37, masks, "summary"), 4);
    EXPECT_EQ(Expect_Tables(two, 33616, 33589, 37, masks, "summary, plate"), 4);
    for (const FEShellBeamVertex* v : two.vertices)
        for (const int32_t w : Words(33561)) {
            int32_t s = 0;
            EXPECT_GE(Probe(v, w, &s), 0) << v->valueIndex << " " << w;
            EXPECT_EQ(s, 1);
        }
    int32_t s = 0;
    float largestRange = 0;
    for (const int32_t w : Words(33521)) largestRange = std::max(largestRange, Probe(two.beam, w, &s));
    EXPECT_GT(largestRange, 0);
    EXPECT_EQ(Read_Whole_File(dir + "/BALKnw.erf").find("#NO -6104"), std::string::npos);
    // Both collectives reached the check: the two sides' moments differ by a third; the beam's
    // sagging moment is positive, so the minimum side (column 10) holds 1.0 times and the
    // maximum side (column 22) 1.5 times load case 1.
    const FEShellBeamVertex* v = Largest_Moment(two, true);
    ASSERT_NE(v, nullptr);
    const std::vector<double>& row = two.record(v);
    EXPECT_NEAR(std::fabs(row[22]) / std::fabs(row[10]), 1.5, 0.01) << row[10] << " " << row[22];
    // The admissible range reached the design module at every point of the beam.
    const std::string nwp = Read_Whole_File(dir + "/BALKnwp2.xtr");
    ASSERT_GE(nwp.size(), 1000u);
    for (size_t at = 0; at + 1000 <= nwp.size(); at += 1000) {
        float range = 0;
        std::memcpy(&range, nwp.data() + at + 40 + 4 * 56, 4);
        EXPECT_FLOAT_EQ(range, 175.0f) << at / 1000;
    }
}

// The crack and fatigue tables of the old code (DIN 1045, classes 2 and 3): the crack check's
// minimum reinforcement of the four groups (design values 14 to 17, which its layers give from
// the vertex's word 663 on, the two-sided layers from 698; its limit diameters are printed only)
// and the fatigue check's steel stress ranges of the four groups (the same design values, in its
// summary layers only, from 698), as the view layouts -2 and -3 show them and the registry's
// curves MINAS1-4 and DSIGS1-4 name them; the object lists take each group's largest.
TEST(MemberCheckQuantityLists, OldCodeCrackAndFatigueTablesFollowTheModulesPlaces) {
    const std::vector<int32_t> one = Run_Of(One_Collective_Word(0), 4), two = Run_Of(Two_Sided_Word(0), 4);
    const View_Case cases[] = {
        {33498, "Rissnachweis", "BO_RISS", Run_Of(One_Collective_Word(0), 4, Mx)},
        {33538, "Rissnachweis", "B_RISS", one},
        {33515, "Rissnachweis", "BO_RISS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33555, "Rissnachweis", "B_RISS", two},
        {33574, "Rissnachweis", "BO_PL_RISS", Run_Of(One_Collective_Word(0), 4, Mx)},
        {33600, "Rissnachweis", "B_PL_RISS", one},
        {33585, "Rissnachweis", "BO_PL_RISS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33612, "Rissnachweis", "B_PL_RISS", two},
        {33516, "max. Schwingbreiten", "BO_DSIGS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33556, "Schwingbreiten", "B_DSIGS", two},
        {33586, "max. Schwingbreiten", "BO_PL_DSIGS", Run_Of(Two_Sided_Word(0), 4, Mx)},
        {33613, "Schwingbreiten", "B_PL_DSIGS", two},
    };
    for (const auto& c : cases) Expect_View(c);
    for (int g = 0; g < 4; ++g) {
        const std::string n = std::to_string(g + 1);
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MINAS" + n), one[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_MINAS" + n), two[size_t(g)])) << g;
        EXPECT_TRUE(Has(Curve_Of("XY_BEAM_FRM_DSIGS" + n), two[size_t(g)])) << g;
    }
}

// The crack check of the old code (DIN 1045, kind 2) of the beam (B 35, BSt 500 S) over 1.5 times
// load case 1 with the minimum reinforcement from the concrete's tensile strength under a
// restraint in tension (restraint kind 1, "aus Zugzwang", at place 99), the limit diameters of
// the table (restraint switch 1 at place 116) of 16 mm and the control design: the collective's
// and the summary's line and object tables answer the entries the design module wrote, every
// point carrying the minimum reinforcement (flag 0x200). By hand, DIN 1045 17.6.2 for a tension
// restraint: min A_s = k0 fct A_ct / sigma_s per face with k0 = 1.0, fct = 0.25 beta_WN^(2/3)
// (beta_WN = 35 MN/m²), each face's half of the section A_ct = b h / 2 and sigma_s = 350 MN/m² of
// the limit diameter 16 mm (the table's first environment row, h / 10 = d1), half of it in each
// group of the face: 2.866 cm².
TEST(MemberCheckQuantityLists, OldCodeCrackTablesOfARealCrackCheck) {
    const std::string example =
        Checked_Beam("old_crack_tables_beam", 2, {{100, 1}, {117, 1}, {60, 16}, {62, 16}}, "0 1 0");
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const std::vector<uint32_t> masks = Masks({{4, 0x200}});
    const Beam_Layer one(example, dir + "/BALKN000.TLX", 20510, 29);
    ASSERT_TRUE(one.ok()) << Read_Whole_File(dir + "/BALKA000.TLX");
    EXPECT_EQ(Expect_Tables(one, 33538, 33498, 25, masks, "collective"), 4);
    EXPECT_EQ(Expect_Tables(one, 33600, 33574, 25, masks, "collective, plate"), 4);
    const Beam_Layer two(example, dir + "/BALKT000.TLX", 20514, 41);
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(Expect_Tables(two, 33555, 33515, 37, masks, "summary"), 4);
    EXPECT_EQ(Expect_Tables(two, 33612, 33585, 37, masks, "summary, plate"), 4);
    const double fct = 0.25 * std::pow(35.0, 2.0 / 3.0), minimum = 1.0 * fct * (30 * 50 / 2.0) / 350 / 2;
    const std::vector<int32_t> w = Words(33538);
    for (const FEShellBeamVertex* v : one.vertices) {
        EXPECT_TRUE(v->values.valueMask & 0x200u) << v->valueIndex;
        int32_t s = 0;
        for (int g = 0; g < 4; ++g) EXPECT_NEAR(Probe(v, w[size_t(g)], &s), minimum, 0.005) << v->valueIndex << " " << g;
    }
}

// The fatigue check of the old code (DIN 1045, kind 3) of the beam under 1.5 and 1.0 times load
// case 1, two collectives, with the admissible steel stress range of 200 MN/m² (the old code's
// place 54) on the reinforcement of the control design. The check takes the loads of one
// verification label together, and a range needs two loads: the collectives of a verification
// (outside a group) are the loads of one run, so the two collectives' range is checked at every
// point, with no failure and no message 6104. The rows carry the fatigue check's done flag 0x8
// without the failure, the layer gives their ranges as determinable (not -1), and the line and
// object tables answer these entries of the summary layer. (The ranges of a check with two loads
// in one label are checked by hand in the design module's tests.)
TEST(MemberCheckQuantityLists, OldCodeStressRangeTablesOfARealFatigueCheck) {
    const std::string example = Checked_Beam("old_fatigue_tables_beam", 3, {{56, 200}}, "1 0 0", 1.5, 1.0);
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const Beam_Layer two(example, dir + "/BALKT000.TLX", 30514, 41);
    ASSERT_TRUE(two.ok()) << Read_Whole_File(dir + "/BALKA000.TLX");
    for (const FEShellBeamVertex* v : two.vertices)
        EXPECT_EQ(v->values.valueMask & 0x1a000088u, 0x8u) << v->valueIndex << " " << std::hex << v->values.valueMask;
    const std::vector<uint32_t> masks = Masks({{4, 0x8}});
    EXPECT_EQ(Expect_Tables(two, 33556, 33516, 37, masks, "summary"), 4);
    EXPECT_EQ(Expect_Tables(two, 33613, 33586, 37, masks, "summary, plate"), 4);
    const std::vector<int32_t> w = Words(33556);
    int32_t s = 0;
    for (const FEShellBeamVertex* v : two.vertices)
        for (int g = 0; g < 4; ++g) EXPECT_GE(Probe(v, w[size_t(g)], &s), 0.0f) << v->valueIndex << " " << g;
    EXPECT_GT(Probe(two.beam, Words(33516)[0], &s), 0.0f);
    // No fatigue failure message at any point of the beam.
    const std::string protocol = Read_Whole_File(dir + "/BALKnw.erf");
    EXPECT_EQ(protocol.find("#NO -6104"), std::string::npos) << protocol;
}
