// Quantity lists of the shell components: the lists by id, the answer of every object of a
// component and of the object-kind worlds, and that every listed quantity is answered.
#include "talmurix/shell/tlx_shellqlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

#include "stbem/tests/beamchain.h"
#include "stbem/tests/handbend.h"
#include "uvalnw3d/tests/area_inputs.h"
#include "talmurix/shell/tests/tlx_beam_layer.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"

#include "talmurix/registry/tlx_curves.h"
#include "talmurix/registry/tlx_linerows.h"
#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellview.h"

#include "stbuvl.h"

namespace {

std::vector<int32_t> Words(int32_t id) {
    const QuantityList* l = Shell_Quantity_List(id);
    return l ? std::vector<int32_t>(l->items, l->items + l->count) : std::vector<int32_t>{};
}

std::vector<int32_t> Range(int32_t from, int32_t to, int32_t bits = 0) {
    std::vector<int32_t> r;
    for (int32_t q = from; q <= to; ++q) r.push_back(q | bits);
    return r;
}

} // namespace

TEST(ShellQuantityLists, ListsById) {
    EXPECT_EQ(Words(32818), Range(50, 55));
    EXPECT_EQ(Words(32820), std::vector<int32_t>{52});
    EXPECT_EQ(Shell_Quantity_List(32862), nullptr);
    EXPECT_EQ(Words(69632), (std::vector<int32_t>{254, 255}));
    EXPECT_EQ(Words(73731), Words(69632));
    for (int32_t none : {73735, 73736, 73740, 73759, 73768, 1054, 1055, 1089, 1090, -1, 65586,
                         18, 1020, 1098, 32817, 69705, 73937, 34442})
        EXPECT_EQ(Shell_Quantity_List(none), nullptr) << none;
    EXPECT_EQ(Words(17), (std::vector<int32_t>{477, 479, 481}));
    EXPECT_EQ(Words(1062), (std::vector<int32_t>{1414, 1432, 1450, 1456}));
    // Minimum words first, then the maximum words.
    std::vector<int32_t> extremes = Range(1200, 1205, Shell_List_Minimum);
    for (int32_t w : Range(1200, 1205, Shell_List_Maximum)) extremes.push_back(w);
    EXPECT_EQ(Words(33974), extremes);
    // The joint lines: the support lines' lists 400 higher, the bits kept.
    std::vector<int32_t> shifted = Words(33974);
    for (int32_t& w : shifted) w += 400;
    EXPECT_EQ(Words(34374), shifted);
    EXPECT_EQ(Words(34368), Range(1600, 1605));
    // How many ids of each family have a list.
    int32_t n = 0;
    const int32_t* ids = Shell_Quantity_List_Ids(&n);
    auto count = [&](int32_t from, int32_t to) {
        int k = 0;
        for (int32_t i = 0; i < n; ++i) k += ids[i] >= from && ids[i] <= to;
        return k;
    };
    EXPECT_EQ(count(0, 17), 18);
    EXPECT_EQ(count(1021, 1097), 73);
    EXPECT_EQ(count(69632, 69704), 73);
    EXPECT_EQ(count(73728, 73936), 193);
    EXPECT_EQ(count(32818, 32881), 63);
    for (int32_t i = 0; i < n; ++i) {
        const QuantityList* l = Shell_Quantity_List(ids[i]);
        ASSERT_NE(l, nullptr);
        EXPECT_GE(l->count, 1) << ids[i];
        EXPECT_LE(l->count, 24) << ids[i];
        if (i > 0) {
            EXPECT_LT(ids[i - 1], ids[i]);
        }
    }
}

TEST(ShellQuantityLists, EveryObjectOfAComponentAndTheKindWorldsAnswerTheComponentsLists) {
    FEShellView world(1, "Faltwerk");
    auto* vertex = new FEShellVertex(1, {0, 0, 0}, {0, 0}, 2);
    world.addMember(vertex);
    vertex->setOwner(&world);
    EXPECT_EQ(vertex->quantityList(32818), Shell_Quantity_List(32818));
    EXPECT_EQ(vertex->quantityList(32862), nullptr);
    FEShellVertex loose(2, {0, 0, 0}, {0, 0}, 2);
    EXPECT_EQ(loose.quantityList(32818), nullptr);
    FEShellGroup kind(0, "Punkte");
    FEViewWorld* before = systemWorld;
    systemWorld = nullptr;
    EXPECT_EQ(kind.quantityList(69632), nullptr);
    systemWorld = &world;
    EXPECT_EQ(kind.quantityList(69632), Shell_Quantity_List(69632));
    systemWorld = before;
    world.deleteMembers();
}

namespace {

// Whether some value holder, bound to full rows with every mask bit, answers the quantity
// number with status 1: element vertices of the kinds 1, 2 and 5 under every value code with
// bedding, friction and a direction; nodes and support nodes with springs; beam vertices of
// type-1 members under every layer kind; support-line and joint-line vertices and members with
// springs in every direction; punching points; the component.
struct Holders {
    // Falling values, so that differences of an earlier and a later column are positive.
    std::vector<float> row = Falling();
    static std::vector<float> Falling() {
        std::vector<float> r(69);
        for (size_t i = 0; i < r.size(); ++i) r[i] = 100.0f - float(i);
        return r;
    }
    FEShellPosition position;
    FEShellView world{1, "Faltwerk"};
    FEShellConstraintNode support{1, {0, 0, 0}, nullptr};
    FEShellNode node{2, {0, 0, 0}, nullptr};
    FEShellDustNode punch{3, {0, 0, 0}};
    FEShellLine line;
    FEShellJoint joint;
    FEShellLineEdge lineEdge;
    FEShellJointEdge jointEdge;
    FEShellLineVertex lineVertex{1, {0, 0, 0}, 0};
    FEShellJointVertex jointVertex{1, {0, 0, 0}, 0};
    FEShellBeamVertex beamVertex{1, {0, 0, 0}, 0, 2};
    FEShellBeam beam;
    FEShellBeamEdge beamEdge;
    // A beam of one edge on the bound beam vertex, for the beam's reinforcement masses.
    FEShellBeam massBeam;
    Holders() {
        for (ValueBinding* b : {&support.values, &node.values, &lineVertex.values, &jointVertex.values,
                                &beamVertex.values}) {
            b->valueRow = row.data();
            b->valueCount = 24;
            b->valueMask = 0xFFFFFFFF;
        }
        beamVertex.values.valueCount = 59;
        // A position of one triangle on three bound vertices of element kind 2, for the
        // position's reinforcement masses.
        auto* triangle = new FEShellTriangle();
        const Vec3 at[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        for (int i = 0; i < 3; ++i) {
            auto* v = new FEShellVertex(i + 1, at[i], {at[i].x, at[i].y}, 2);
            v->values.valueRow = row.data();
            v->values.valueCount = 69;
            v->values.valueMask = 0xFFFFFFFF;
            v->valueCode = -1;
            position.addMember(v);
            triangle->corners[i] = v;
        }
        position.addMember(triangle);
        // The beam vertex on an edge of a beam, for the turned deflections.
        beamVertex.setOwner(&beamEdge), beamEdge.setOwner(&beam);
        auto* massEdge = new FEShellBeamEdge();
        massEdge->start = massEdge->end = &beamVertex;
        massBeam.addMember(massEdge);
        massEdge->setOwner(&massBeam);
        for (float& c : support.springs) c = 1;
        for (ShellLineFields* m : {static_cast<ShellLineFields*>(&line), static_cast<ShellLineFields*>(&joint)}) {
            for (float& c : m->springs) c = 1;
            m->length = 1;
        }
        lineVertex.setOwner(&lineEdge), lineEdge.setOwner(&line);
        jointVertex.setOwner(&jointEdge), jointEdge.setOwner(&joint);
        lineEdge.start = lineEdge.end = &lineVertex;
        jointEdge.start = jointEdge.end = &jointVertex;
        line.firstVertex = line.lastVertex = &lineVertex;
        joint.firstVertex = joint.lastVertex = &jointVertex;
    }
    ~Holders() {
        lineVertex.setOwner(nullptr), jointVertex.setOwner(nullptr), beamVertex.setOwner(nullptr);
        beamEdge.setOwner(nullptr);
        lineEdge.setOwner(nullptr), jointEdge.setOwner(nullptr);
        line.firstVertex = line.lastVertex = joint.firstVertex = joint.lastVertex = nullptr;
    }
    bool answers(int32_t q) {
        int32_t s = 0;
        const float f[3] = {1, 1, 1};
        for (int kind : {1, 2, 5})
            for (int32_t code : {1, -1, -2, -3, -31, -32, -33, -34, -35, -48}) {
                FEShellVertex v(1, {0, 0, 0}, {0, 0}, kind);
                v.values.valueRow = row.data();
                v.values.valueCount = 69;
                v.values.valueMask = 0xFFFFFFFF;
                v.valueCode = code;
                v.beddingModulus = v.frictionModulusX = v.frictionModulusY = 1;
                v.pointValue(s, q, f);
                if (s == 1) return true;
            }
        for (int32_t code : {1, 5, -1, -2, -3, -31, -32, -33, -34, -35}) {
            beamVertex.valueCode = code;
            beamVertex.scalarAt(s, q, 0);
            if (s == 1) return true;
        }
        for (const Geometric* o : {static_cast<const Geometric*>(&support),
                                   static_cast<const Geometric*>(&node),
                                   static_cast<const Geometric*>(&punch),
                                   static_cast<const Geometric*>(&lineVertex),
                                   static_cast<const Geometric*>(&jointVertex),
                                   static_cast<const Geometric*>(&line),
                                   static_cast<const Geometric*>(&joint),
                                   static_cast<const Geometric*>(&massBeam),
                                   static_cast<const Geometric*>(&position),
                                   static_cast<const Geometric*>(&world)}) {
            o->scalarValue(s, q, 0);
            if (s == 1) return true;
        }
        return false;
    }
};

} // namespace

TEST(ShellQuantityLists, EveryWordOfEveryListIsAQuantitySomeHolderAnswers) {
    Holders h;
    int32_t n = 0;
    const int32_t* ids = Shell_Quantity_List_Ids(&n);
    for (int32_t i = 0; i < n; ++i) {
        const QuantityList* l = Shell_Quantity_List(ids[i]);
        for (int32_t k = 0; k < l->count; ++k) {
            const int32_t w = l->items[k];
            EXPECT_EQ(w & ~(0xFFFF | Shell_List_Minimum | Shell_List_Maximum), 0) << ids[i];
            EXPECT_FALSE((w & Shell_List_Minimum) && (w & Shell_List_Maximum)) << ids[i];
            EXPECT_TRUE(h.answers(w & 0xFFFF)) << ids[i] << ": " << (w & 0xFFFF);
        }
    }
}

TEST(ShellQuantityLists, NodeAndSupportLineTablesByTheirTitles) {
    // "Lagerkräfte" of the three model kinds: the forces of six, three and two freedoms.
    EXPECT_EQ(Words(33221), (std::vector<int32_t>{456, 457, 458}));
    EXPECT_EQ(Words(33233), std::vector<int32_t>{458});
    EXPECT_EQ(Words(33245), (std::vector<int32_t>{456, 458}));
    // The support lines' object lists of extreme values carry 48 minimum and 48 maximum words.
    int mins = 0, maxs = 0;
    for (int32_t id = 33968; id <= 34041; ++id)
        for (int32_t w : Words(id)) mins += (w & Shell_List_Minimum) != 0, maxs += (w & Shell_List_Maximum) != 0;
    EXPECT_EQ(mins, 48);
    EXPECT_EQ(maxs, 48);
    // Block support forces of a shell: the three blocks and the three resultants.
    EXPECT_EQ(Words(34035), (std::vector<int32_t>{1412, 1413, 1414, 1436, 1437, 1438}));
    EXPECT_EQ(Words(34435), (std::vector<int32_t>{1812, 1813, 1814, 1836, 1837, 1838}));
}

// An envelope's support node holds the minimum displacements (450 to 455), the maximum ones
// (456 to 461), the minimum reactions (462 to 467) and the maximum ones (468 to 473): each
// envelope table of support nodes lists its quantities' minima, then the same quantities' maxima
// (6 further), displacements under "Verformungen" and "Verschiebungen", reactions under
// "Lagerreaktionen", "Lagerkr\x84fte" and "Lagermomente"; the plate's and the wall's reactions
// are the node groups' lists of extreme support forces and the composites "ext APt,AMr,AMs" and
// "ext APt".
TEST(ShellQuantityLists, EnvelopeSupportNodeTablesPairEachMinimumWithItsMaximum) {
    struct Case {
        int32_t id;
        std::vector<int32_t> minima;
    } cases[] = {
        {33224, Range(450, 455)},   {33225, {450, 451, 452}}, {33226, Range(462, 467)},
        {33227, {462, 463, 464}},   {33228, {465, 466, 467}}, {33236, {452, 453, 454}},
        {33237, {452}},             {33238, {464, 465, 466}}, {33239, {464}},
        {33240, {465, 466}},        {33247, {450, 452, 454}}, {33248, {450, 452}},
        {33249, {462, 464, 466}},   {33250, {462, 464}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> want = c.minima;
        for (int32_t q : c.minima) want.push_back(q + 6);
        EXPECT_EQ(Words(c.id), want) << c.id;
    }
    const std::pair<int32_t, int32_t> same[] = {{33238, 9}, {33238, 1060}, {33239, 7}, {33239, 1061},
                                                {33240, 8},  {33249, 13},   {33250, 12}};
    for (const auto& [table, list] : same) EXPECT_EQ(Words(table), Words(list)) << table << " " << list;
}

// A wall's support lines carry their forces in e and f, the directions in the wall's plane, and
// their moment about g, the wall's normal: the limit-line rows of the wall name uf and apf, never
// ug or apg. Every word of the wall's support-line tables is of direction e, f or the rotation
// about g (its number's place in the six directions of a line's vertex or member values), and
// each table names f.
TEST(ShellQuantityLists, TheWallsSupportLineTablesShowTheDirectionsInTheWallsPlane) {
    auto wall_row = [](int32_t q) {
        for (const LimitLineRow& r : Limit_Line_Rows)
            if (r.quantity == q && (r.models & 4)) return true;
        return false;
    };
    EXPECT_TRUE(wall_row(1201));
    EXPECT_TRUE(wall_row(1229));
    EXPECT_FALSE(wall_row(1202));
    EXPECT_FALSE(wall_row(1230));
    for (int32_t id : {34010, 34012, 34013, 34015, 34017, 34019, 34021, 34023, 34025, 34026, 34031, 34032, 34041}) {
        const std::vector<int32_t> words = Words(id);
        ASSERT_FALSE(words.empty()) << id;
        bool f = false;
        for (int32_t w : words) {
            const int32_t q = w & 0xFFFF;
            const int32_t d = (q - (q >= 1400 ? 1400 : 1200)) % 6;
            EXPECT_TRUE(d == 0 || d == 1 || d == 5) << id << " " << q;
            f = f || d == 1;
        }
        EXPECT_TRUE(f) << id;
    }
}

namespace {

// The design values of the area design of the newer codes, by their place in the design's
// result vector: totals 1o 2o 1u 2u, the ratio, increments, base, statically required and
// compression reinforcement (four layers each where there are four).
enum { Dv_Total = 0, Dv_Ratio = 4, Dv_Increment = 5, Dv_Base = 9, Dv_Required = 13, Dv_Compression = 17 };

// A layer of one side carries the 18 results of a point and then the design values in their
// own order up to the shear angle; the two-sided layers the 36 results of both sides first.
// The vertex answers the entries from the 19th on as 86 and up, from the 37th on as 119 and up.
int32_t One_Sided(int dv) { return 86 + dv; }
int32_t Two_Sided(int dv) { return 119 + dv; }

} // namespace

TEST(ShellQuantityLists, AreaDesignTablesOfTheNewerCodesFollowTheDesignsValues) {
    const struct {
        int32_t id;
        int first, count;  // design values
        bool twoSided;
        const char* title;
    } cases[] = {
        {32914, Dv_Total, 4, false, "ASL"},       {32915, Dv_Ratio, 1, false, "MUE"},
        {32916, Dv_Base, 4, false, "AS0"},        {32917, Dv_Increment, 4, false, "DAS"},
        {32918, Dv_Required, 4, false, "ASB"},    {32919, Dv_Compression, 4, false, "ASD"},
        {32930, Dv_Total, 4, true, "ASL"},        {32931, Dv_Ratio, 1, true, "MUE"},
        {32932, Dv_Base, 4, true, "AS0"},         {32933, Dv_Increment, 4, true, "DAS"},
        {32934, Dv_Required, 4, true, "ASB"},     {32935, Dv_Compression, 4, true, "ASD"},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> want;
        for (int k = 0; k < c.count; ++k) want.push_back(c.twoSided ? Two_Sided(c.first + k) : One_Sided(c.first + k));
        EXPECT_EQ(Words(c.id), want) << c.id << " " << c.title;
    }
    // The walls' longitudinal reinforcement of the first menu is the same four totals.
    EXPECT_EQ(Words(32890), Words(32914));
}

namespace {

// examples/nwquad (4 m x 4 m, simply supported, 5 kN/m2) as the reinforced-concrete plate of
// the design tests with one DIN 1045-1 bending verification over 1.5 times the load, through
// the mesh generator and the FE calculation, then the design module: the example's folder (the
// component folder is Run_Example's of it), empty when a program failed.
std::string Designed_Plate() {
    static std::string example;
    if (!example.empty()) return example;
    const std::filesystem::path from = std::filesystem::path(SUITE_TEST_DATA) / "../../../examples/nwquad";
    const std::filesystem::path copy = Fresh_Test_Dir("designed_plate") / "nwquad";
    std::filesystem::create_directories(copy);
    for (const auto& e : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(e.path(), copy / e.path().filename());
    Write_Whole_File(copy / "NWQDXXUV.EIN",
                     areainputs::With_Verification(Read_Whole_File(copy / "NWQDXXUV.EIN"), 31));
    Write_Whole_File(copy / "NWQDXXQZ.EIN", areainputs::With_Concrete_Plate(Read_Whole_File(copy / "NWQDXXQZ.EIN")));
    return example = Designed_Copy(copy, "NWQD");
}

// A design layer of the example read into its component as the viewer reads it; good when the
// layer loaded without a message.
struct Design_Layer {
    ReadExample example;
    std::unique_ptr<LayerRead> read;
    Design_Layer(const std::string& name, const std::string& path, int32_t code) : example(name) {
        if (example.world) read = std::make_unique<LayerRead>(*example.world, path, code);
    }
    bool good() const { return read && read->good && read->printed.empty(); }
};

float Answer(const Geometric* o, int32_t q, int32_t* status) {
    *status = 0;
    return o->scalarValue(*status, q, 0);
}

} // namespace

// The design tables of the plate's summary layer (both sides, the design values of the
// maximum side) and of its collective (one side) at the centre: the listed quantities answer
// the entries the design module wrote, the required reinforcement is the hand design of the
// centre's moments and the ratio the totals over the thickness.
TEST(ShellQuantityLists, DesignTablesOfARealAreaDesignLayer) {
    const std::string example = Designed_Plate();
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    // The layers of the verification: the summary (kind 31, sub-kind 5, layer 14) and the
    // collective (layer 10).
    const std::string index = Read_Whole_File(dir + "/NWQDA000.TLX");
    ASSERT_NE(index.find("310514 "), std::string::npos) << index;
    ASSERT_NE(index.find("310510 "), std::string::npos) << index;
    const struct {
        const char* file;
        int32_t code;
        int width, designFrom;
        int32_t total, ratio, required;
    } layers[] = {{"/NWQDT000.TLX", 310514, 69, 36, 32930, 32931, 32934},
                  {"/NWQDN000.TLX", 310510, 51, 18, 32914, 32915, 32918}};
    std::vector<float> required[2];
    for (int l = 0; l < 2; ++l) {
        const auto& layer = layers[l];
        Design_Layer d(example, dir + layer.file, layer.code);
        ASSERT_TRUE(d.good()) << layer.file << " " << (d.read ? d.read->printed : "");
        ReadExample& e = d.example;
        const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, layer.width);
        int centres = 0;
        std::vector<FEShellVertex*> vertices;
        Walk(e.world, [&](Geometric* o) {
            if (auto* v = As<FEShellVertex>(o)) vertices.push_back(v);
        });
        for (FEShellVertex* v : vertices) {
            if (std::fabs(v->x - 2) > 1e-4 || std::fabs(v->y - 2) > 1e-4) continue;
            ++centres;
            ASSERT_LT(size_t(v->valueIndex), records.size());
            const std::vector<double>& own = records[size_t(v->valueIndex)];
            int32_t s = 0;
            // The totals, the ratio and the statically required reinforcement as written.
            for (int32_t id : {layer.total, layer.ratio, layer.required}) {
                const QuantityList* list = v->quantityList(id);
                ASSERT_NE(list, nullptr) << id;
                const int first = id == layer.total ? 0 : id == layer.ratio ? 4 : 13;
                for (int32_t k = 0; k < list->count; ++k) {
                    EXPECT_FLOAT_EQ(Answer(v, list->items[k], &s), float(own[size_t(layer.designFrom + first + k)]))
                        << layer.file << " " << id << " " << k;
                    EXPECT_EQ(s, 1) << id;
                }
            }
            const QuantityList* totals = v->quantityList(layer.total);
            double sum = 0;
            for (int32_t k = 0; k < totals->count; ++k) sum += Answer(v, totals->items[k], &s);
            EXPECT_GT(sum, 0);
            EXPECT_NEAR(Answer(v, v->quantityList(layer.ratio)->items[0], &s), sum * 0.01 / 0.2, 1e-5);
            const QuantityList* req = v->quantityList(layer.required);
            ASSERT_EQ(req->count, 4);
            // By hand: a rectangular stress block (f_cd = 0.85 · 30 / 1.5 MN/m², lever arm
            // z = d (1 − ω/2), ω = 1 − √(1 − 2 μ), μ = m / (d² f_cd)) and the steel at its
            // design tensile strength 525 / 1.15 MN/m² at the strain limit: As = m / (z f_td),
            // with the centre's sagging (positive) moments of the layer's first side, carried by
            // the lower face's layers 1u and 2u (the third and fourth of 1o, 2o, 1u, 2u).
            const double fcd = 0.85 * 30 / 1.5, ftd = 525 / 1.15;
            const double d[2] = {0.17, 0.16};
            for (int dir2 = 0; dir2 < 2; ++dir2) {
                const double m = Answer(v, 59 + dir2, &s) * 1e-3;  // MNm/m
                ASSERT_GT(m, 0);
                const double mu = m / (d[dir2] * d[dir2] * fcd), omega = 1 - std::sqrt(1 - 2 * mu);
                const double as = m / (d[dir2] * (1 - omega / 2) * ftd) * 1e4;  // cm²/m
                EXPECT_NEAR(Answer(v, req->items[2 + dir2], &s), as, 0.02 * as) << layer.file << " " << dir2;
            }
            // the upper face in compression needs none
            EXPECT_NEAR(Answer(v, req->items[0], &s), 0, 1e-6);
            EXPECT_NEAR(Answer(v, req->items[1], &s), 0, 1e-6);
            required[l] = {Answer(v, req->items[2], &s), Answer(v, req->items[3], &s)};
        }
        EXPECT_GE(centres, 1);
    }
    // One collective: its design is the summary's.
    ASSERT_EQ(required[0].size(), 2u);
    ASSERT_EQ(required[1].size(), 2u);
    EXPECT_FLOAT_EQ(required[0][0], required[1][0]);
    EXPECT_FLOAT_EQ(required[0][1], required[1][1]);
}

// ---- the shear design tables of the area design ----

namespace {

// Where the layers put the shear values of the newer codes' bending design, counted from the
// first design entry: the design values up to the shear angle in their own order, then the
// strut angle, the shear forces, AB, the two directions' shear reinforcement, a_sq0, a_sqf and
// the increment; the two-sided layers the same places (the values of the governing side).
int Shear_Entry(int dv) {
    static const int order[] = {AR_STRUT, AR_VED, AR_VRDCT, AR_VRDMAX, AR_AB, AR_ASQ1, AR_ASQ2,
                                AR_ASQ0, AR_ASQF, AR_ASQ_INC};
    if (dv <= AR_SHEAR_ANGLE) return dv;
    for (int k = 0; k < int(std::size(order)); ++k)
        if (order[k] == dv) return AR_SHEAR_ANGLE + 1 + k;
    return -1;
}

} // namespace

TEST(ShellQuantityLists, ShearTablesOfTheNewerCodesFollowTheDesignsValues) {
    // "Bewehrung" (as1o as2o as1u as2u asq θ AB) and "Schubbewehrung" (asq θ AB) of a layer of
    // one side.
    std::vector<int32_t> all, shear;
    for (int dv = AR_AS1O; dv <= AR_AS2U; ++dv) all.push_back(86 + Shear_Entry(dv));
    for (int dv : {AR_ASQ, AR_STRUT, AR_AB}) shear.push_back(86 + Shear_Entry(dv));
    all.insert(all.end(), shear.begin(), shear.end());
    EXPECT_EQ(Words(32924), all);
    EXPECT_EQ(Words(32925), shear);
    // The composites of the same values name them alike: a_sq, and the strut angle with AB.
    EXPECT_EQ(Words(1075), std::vector<int32_t>{shear[0]});
    EXPECT_EQ(Words(73832)[0], shear[1]);
    EXPECT_EQ(Words(73832)[1], shear[2]);
    // The two-sided layers' tables: the same places after the 36 results of both sides (the
    // strut angle of the governing combination).
    std::vector<int32_t> all2, shear2;
    for (int dv = AR_AS1O; dv <= AR_AS2U; ++dv) all2.push_back(119 + Shear_Entry(dv));
    for (int dv : {AR_ASQ, AR_STRUT, AR_AB}) shear2.push_back(119 + Shear_Entry(dv));
    all2.insert(all2.end(), shear2.begin(), shear2.end());
    EXPECT_EQ(Words(32941), all2);
    EXPECT_EQ(Words(32942), shear2);
}

namespace {

// examples/nwquad as the concrete plate with the shear design on, one DIN 1045-1 verification
// of bending and shear over 30 times load case 1 (150 kN/m², so that the supports need shear
// reinforcement), through the chain: the example's folder, empty when a program failed.
std::string Shear_Designed_Plate() {
    static std::string example;
    if (!example.empty()) return example;
    const std::filesystem::path from = std::filesystem::path(SUITE_TEST_DATA) / "../../../examples/nwquad";
    const std::filesystem::path copy = Fresh_Test_Dir("shear_designed_plate") / "nwquad";
    std::filesystem::create_directories(copy);
    for (const auto& e : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(e.path(), copy / e.path().filename());
    Write_Whole_File(copy / "NWQDXXUV.EIN",
                     areainputs::With_Verification(Read_Whole_File(copy / "NWQDXXUV.EIN"), 31, "1 0 0", 1,
                                                   "    1 0 1 '30 LF 1' /\n        1 1.000000 30.000000 /\n"));
    Write_Whole_File(copy / "NWQDXXQZ.EIN",
                     areainputs::With_Concrete_Plate(Read_Whole_File(copy / "NWQDXXQZ.EIN"), true));
    return example = Designed_Copy(copy, "NWQD");
}

} // namespace

// The shear tables of the plate's collective (one side) at every vertex: the listed quantities
// answer the entries the design module wrote; the design shear force beside them is the
// resultant of the point's own shear forces, a_sq is nil at the centre where they vanish and
// positive at the supports with a strut angle in the code's range; the summary (both sides) of
// the one collective carries the collective's shear values (those its map pairs with the
// governing combination's ranking key too) and answers them through its own tables.
TEST(ShellQuantityLists, ShearTablesOfARealAreaDesignLayer) {
    const std::string example = Shear_Designed_Plate();
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    // By value index: the collective's design values from a_sq on (21 to 33), by design value.
    const int shearValues[] = {AR_ASQ, AR_SHEAR_ANGLE, AR_STRUT, AR_VED,  AR_VRDCT, AR_VRDMAX,
                               AR_AB,  AR_ASQ1,        AR_ASQ2,  AR_ASQ0, AR_ASQF,  AR_ASQ_INC};
    std::map<int32_t, std::vector<float>> collective;
    {
        Design_Layer d(example, dir + "/NWQDN000.TLX", 310510);
        ASSERT_TRUE(d.good()) << (d.read ? d.read->printed : "");
        const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, 51);
        std::vector<FEShellVertex*> vertices;
        Walk(d.example.world, [&](Geometric* o) {
            if (auto* v = As<FEShellVertex>(o)) vertices.push_back(v);
        });
        ASSERT_GT(vertices.size(), 4u);
        int reinforced = 0, centres = 0;
        for (FEShellVertex* v : vertices) {
            ASSERT_LT(size_t(v->valueIndex), records.size());
            const std::vector<double>& own = records[size_t(v->valueIndex)];
            const auto entry = [&](int dv) { return float(own[size_t(18 + Shear_Entry(dv))]); };
            int32_t s = 0;
            const QuantityList* all = v->quantityList(32924);
            const QuantityList* shear = v->quantityList(32925);
            ASSERT_NE(all, nullptr);
            ASSERT_NE(shear, nullptr);
            ASSERT_EQ(all->count, 7);
            ASSERT_EQ(shear->count, 3);
            const int places[7] = {AR_AS1O, AR_AS2O, AR_AS1U, AR_AS2U, AR_ASQ, AR_STRUT, AR_AB};
            for (int k = 0; k < 7; ++k) {
                EXPECT_FLOAT_EQ(Answer(v, all->items[k], &s), entry(places[k])) << k;
                EXPECT_EQ(s, 1) << k;
            }
            for (int k = 0; k < 3; ++k) EXPECT_EQ(shear->items[k], all->items[4 + k]);
            const float asq = Answer(v, shear->items[0], &s), strut = Answer(v, shear->items[1], &s),
                        ab = Answer(v, shear->items[2], &s);
            // The design shear force of the two directions is the resultant of the point's shear
            // forces qx, qy (the design's forces keep at least its force zero, 0.002, each).
            const double qx = own[12], qy = own[13];
            EXPECT_NEAR(entry(AR_VED), std::hypot(qx, qy), 0.003 + 1e-3 * std::hypot(qx, qy));
            EXPECT_FLOAT_EQ(ab, std::round(ab));
            // No stirrups where the shear vanishes (0, or -1 where the section check found
            // nothing to design).
            if (std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4) {
                ++centres;
                EXPECT_LE(asq, 0);
            }
            if (asq > 0.01) {
                ++reinforced;
                // DIN 1045-1: cot θ between 0.58 and 3.0.
                EXPECT_GE(strut, 18.4f) << asq;
                EXPECT_LE(strut, 59.9f) << asq;
            }
            for (int dv : shearValues) collective[v->valueIndex].push_back(entry(dv));
        }
        EXPECT_GE(centres, 1);
        EXPECT_GT(reinforced, 0);
    }
    // The summary of the one collective: its governing combination is the collective's, so
    // every shear value, plain place or paired with the ranking key, is the collective's.
    Design_Layer d(example, dir + "/NWQDT000.TLX", 310514);
    ASSERT_TRUE(d.good()) << (d.read ? d.read->printed : "");
    const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, 69);
    int compared = 0, reinforced = 0;
    Walk(d.example.world, [&](Geometric* o) {
        auto* v = As<FEShellVertex>(o);
        if (!v || size_t(v->valueIndex) >= records.size() || !collective.count(v->valueIndex)) return;
        const std::vector<double>& own = records[size_t(v->valueIndex)];
        const auto entry = [&](int dv) { return float(own[size_t(36 + Shear_Entry(dv))]); };
        const std::vector<float>& c = collective[v->valueIndex];
        for (size_t k = 0; k < std::size(shearValues); ++k)
            EXPECT_FLOAT_EQ(entry(shearValues[k]), c[k]) << "design value " << shearValues[k] << " at " << v->x << ", " << v->y;
        // V_Ed by hand from the summary's own maximum-side shear forces (entries 16 + 12, 13).
        const double qx = own[28], qy = own[29];
        EXPECT_NEAR(entry(AR_VED), std::hypot(qx, qy), 0.003 + 1e-3 * std::hypot(qx, qy));
        // The two-sided tables answer the written entries.
        int32_t s = 0;
        const QuantityList* all = v->quantityList(32941);
        const QuantityList* shear = v->quantityList(32942);
        ASSERT_NE(all, nullptr);
        ASSERT_NE(shear, nullptr);
        ASSERT_EQ(all->count, 7);
        ASSERT_EQ(shear->count, 3);
        const int places[7] = {AR_AS1O, AR_AS2O, AR_AS1U, AR_AS2U, AR_ASQ, AR_STRUT, AR_AB};
        for (int k = 0; k < 7; ++k) {
            EXPECT_FLOAT_EQ(Answer(v, all->items[k], &s), entry(places[k])) << k;
            EXPECT_EQ(s, 1) << k;
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shear->items[k], all->items[4 + k]);
        if (Answer(v, shear->items[0], &s) > 0.01) {
            ++reinforced;
            EXPECT_GE(Answer(v, shear->items[1], &s), 18.4f);
            EXPECT_LE(Answer(v, shear->items[1], &s), 59.9f);
        }
        ++compared;
    });
    EXPECT_GT(compared, 4);
    EXPECT_GT(reinforced, 0);
}

// ---- the water-tightness tables of the area design ----

TEST(ShellQuantityLists, CompressionZoneTablesFollowTheDesignsValue) {
    // "min. Betondruckzonendicke": the depth x the water-tightness check writes in the place of
    // the first statically required layer; a layer of one side gives it as 99, the two-sided
    // layers the smaller side's as 132 (both the last entry of their design tables).
    EXPECT_EQ(Words(32929), std::vector<int32_t>{86 + AR_REQ});
    EXPECT_EQ(Words(32949), std::vector<int32_t>{119 + AR_REQ});
}

namespace {

// examples/nwquad as the concrete plate with 10 cm²/m on the tension face of the plate's load
// (the layers 1o and 2o, as the design tests find the centre's reinforcement) both ways and one
// DIN 1045-1 water-tightness check (x_min asked 30 mm) over 1.5 times load case 1, through the
// chain: the example's folder, empty when a program failed.
std::string Watertight_Plate() {
    static std::string example;
    if (!example.empty()) return example;
    const std::filesystem::path from = std::filesystem::path(SUITE_TEST_DATA) / "../../../examples/nwquad";
    const std::filesystem::path copy = Fresh_Test_Dir("watertight_plate") / "nwquad";
    std::filesystem::create_directories(copy);
    for (const auto& e : std::filesystem::directory_iterator(from))
        std::filesystem::copy_file(e.path(), copy / e.path().filename());
    std::vector<int> di;
    std::vector<double> dr;
    areainputs::Concrete_Plate_Options(di, dr);
    di[size_t(areainputs::Design_Option_Word(84) - 9)] = 1;        // the water-tightness check
    dr[size_t(areainputs::Design_Option_Real_Word(115) - 9)] = 30; // x_min asked (mm)
    dr[8] = dr[9] = 10; // a_s01u, a_s02u (cm²/m): the lower face, in tension
    Write_Whole_File(copy / "NWQDXXUV.EIN",
                     areainputs::With_Verification(Read_Whole_File(copy / "NWQDXXUV.EIN"), 35));
    Write_Whole_File(copy / "NWQDXXQZ.EIN",
                     areainputs::With_Position(Read_Whole_File(copy / "NWQDXXQZ.EIN"), {0, 0, 1, 0, 0}, 0.2, di, dr));
    return example = Designed_Copy(copy, "NWQD");
}

} // namespace

// The compression-zone tables of the plate's collective and summary: at every vertex the listed
// quantity answers the entry the design module wrote; at the centre it is the depth of the
// cracked section by hand; one collective, so the summary's value is the collective's.
TEST(ShellQuantityLists, CompressionZoneTablesOfARealAreaDesignLayer) {
    const std::string example = Watertight_Plate();
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const std::string index = Read_Whole_File(dir + "/NWQDA000.TLX");
    const struct {
        const char* file;
        int32_t code;
        int width, designFrom;
        int32_t id;
    } layers[] = {{"/NWQDN000.TLX", 350510, 32, 18, 32929}, {"/NWQDT000.TLX", 350514, 50, 36, 32949}};
    std::map<int32_t, float> collective;
    for (int l = 0; l < 2; ++l) {
        const auto& layer = layers[l];
        ASSERT_NE(index.find(std::to_string(layer.code) + " "), std::string::npos) << index;
        Design_Layer d(example, dir + layer.file, layer.code);
        ASSERT_TRUE(d.good()) << layer.file << " " << (d.read ? d.read->printed : "");
        const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, layer.width);
        std::vector<FEShellVertex*> vertices;
        Walk(d.example.world, [&](Geometric* o) {
            if (auto* v = As<FEShellVertex>(o)) vertices.push_back(v);
        });
        ASSERT_GT(vertices.size(), 4u);
        int centres = 0;
        for (FEShellVertex* v : vertices) {
            ASSERT_LT(size_t(v->valueIndex), records.size());
            const std::vector<double>& own = records[size_t(v->valueIndex)];
            const QuantityList* list = v->quantityList(layer.id);
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count, 1);
            int32_t s = 0;
            const float x = Answer(v, list->items[0], &s);
            EXPECT_EQ(s, 1) << layer.file;
            EXPECT_FLOAT_EQ(x, float(own[size_t(layer.designFrom + AR_REQ)])) << layer.file;
            if (l == 0) collective[v->valueIndex] = x;
            else {
                ASSERT_EQ(collective.count(v->valueIndex), 1u);
                EXPECT_FLOAT_EQ(x, collective[v->valueIndex]);
            }
            if (std::fabs(v->x - 2) > 1e-4 || std::fabs(v->y - 2) > 1e-4) continue;
            ++centres;
            // By hand: the cracked section in bending, linear-elastic, ξ = √(2 α ρ + (α ρ)²) − α ρ
            // with α = Es / Ecm = 200000 / 31900 (C30/37), 10 cm²/m at d = 170 and 160 mm (40.3
            // and 39.0 mm); the section model of the check stands within 15 % of it, as the
            // design's own test of the check allows.
            for (double dmm : {170.0, 160.0}) {
                const double a = 200000.0 / 31900 * 10.0 / (dmm * 10);
                const double depth = (std::sqrt(2 * a + a * a) - a) * dmm;
                EXPECT_NEAR(x, depth, 0.15 * depth) << layer.file << " d = " << dmm;
            }
        }
        EXPECT_GE(centres, 1);
    }
}

// ---- the deflection tables of the area design ----

namespace {

// The deflection check of the cracked state writes after the 18 results of a point the state's
// four layers of reinforcement (result entries 36 to 39) as 86 to 89, its ratio as 90, stresses,
// strains and their utilisations (entries 24 to 35) as 91 to 102, the deflection's utilisation
// and the limit as 103 and 104; the two-sided layers the governing side's as 119 to 122, 123,
// 124 to 135, 136 and 137.
struct Deflection_Table {
    int32_t id;
    std::vector<int32_t> words;
    const char* title;
};
const Deflection_Table Deflection_Tables[] = {
    {32964, {90}, "Bewehrungsgrad"},          {32965, {86, 87, 88, 89}, "Grundbewehrung"},
    {32969, {103}, "Durchbiegungsausnutzung"}, {32970, {123}, "Bewehrungsgrad"},
    {32971, {119, 120, 121, 122}, "Grundbewehrung"}, {32975, {136}, "Durchbiegungsausnutzung"},
};

} // namespace

TEST(ShellQuantityLists, DeflectionTablesByTheirTitles) {
    for (const Deflection_Table& t : Deflection_Tables) EXPECT_EQ(Words(t.id), t.words) << t.id << " " << t.title;
}

// examples/crackstrip through the state-II sequence (the design, the calculation's second pass
// on the design's state, the design's second pass): the deflection layers of the second pass,
// one side and both sides. At every vertex the listed quantities answer the entries the design
// module wrote; the reinforcement is the one the position enters, the ratio the four layers
// times 0.01 over h = 0.20 m, and at midspan the deflection's utilisation is the uncracked
// strip's 5 q L⁴ / 384 EI over w_req = 20 mm.
TEST(ShellQuantityLists, DeflectionTablesOfARealCrackedStateLayer) {
    const std::string dir = Run_Example("crackstrip");
    ASSERT_FALSE(dir.empty());
    // The layers of the second pass: those whose entries carry the 37 values of one side or the
    // 55 of both.
    struct Found {
        std::string path;
        int width, designFrom, ratio, utilisation;
        int32_t code, reinforcementId, ratioId, utilisationId;
    };
    std::vector<Found> found;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.size() != 12 || name.compare(0, 4, "STRP") != 0 || name.compare(8, 4, ".TLX") != 0) continue;
        const std::string text = Read_Whole_File(e.path());
        if (!areainputs::layer_rows(text, 37).empty())
            found.push_back({e.path().string(), 37, 18, 4, 17, 480510, 32965, 32964, 32969});
        else if (!areainputs::layer_rows(text, 55).empty())
            found.push_back({e.path().string(), 55, 36, 4, 17, 480514, 32971, 32970, 32975});
    }
    ASSERT_EQ(found.size(), 2u);
    // By hand: the uncracked transformed section of the strip (E = 1.05 E_cm of the line of mean
    // values, f_cm = 38 MN/m², Es = 200 000 MN/m², 5 cm²/m at d = 0.17 m), q = 4 kN/m², L = 5 m.
    const double E = 1.05 * 22e6 * std::pow(3.8, 0.3), Es = 200e6, B = 1, H = 0.2, Asx = 5e-4, D = 0.17;
    const double a = Es / E, A = B * H + a * Asx, zc = (B * H * H / 2 + a * Asx * D) / A;
    const double EI = E * (B * H * H * H / 12 + B * H * (zc - H / 2) * (zc - H / 2) + a * Asx * (D - zc) * (D - zc));
    const double w = 5 * 4 * std::pow(5.0, 4) / (384 * EI) * 1000;  // mm
    // The reinforcement of the state is what the position enters (design reals 6 to 9: a_s01o,
    // a_s02o, a_s01u, a_s02u), read from the example's input.
    double entered[4] = {-1, -1, -1, -1};
    {
        const std::string qz = Read_Whole_File(dir + "/STRPXXQZ.EIN");
        const size_t at = qz.find("   77 110\n");
        ASSERT_NE(at, std::string::npos);
        std::istringstream in(qz.substr(qz.find('\n', qz.find('\n', at) + 1) + 1));
        double r = 0;
        for (int k = 1; k <= 9 && in >> r; ++k)
            if (k >= 6) entered[k - 6] = r;
    }
    for (const Found& f : found) {
        Design_Layer d("crackstrip", f.path, f.code);
        ASSERT_TRUE(d.good()) << f.path << " " << (d.read ? d.read->printed : "");
        const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, f.width);
        std::vector<FEShellVertex*> vertices;
        Walk(d.example.world, [&](Geometric* o) {
            if (auto* v = As<FEShellVertex>(o)) vertices.push_back(v);
        });
        ASSERT_GT(vertices.size(), 4u);
        int midspan = 0;
        for (FEShellVertex* v : vertices) {
            ASSERT_LT(size_t(v->valueIndex), records.size());
            const std::vector<double>& own = records[size_t(v->valueIndex)];
            int32_t s = 0;
            const QuantityList* reinforcement = v->quantityList(f.reinforcementId);
            const QuantityList* ratio = v->quantityList(f.ratioId);
            const QuantityList* utilisation = v->quantityList(f.utilisationId);
            ASSERT_NE(reinforcement, nullptr);
            ASSERT_NE(ratio, nullptr);
            ASSERT_NE(utilisation, nullptr);
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                const float x = Answer(v, reinforcement->items[k], &s);
                EXPECT_EQ(s, 1) << f.path << " " << k;
                EXPECT_FLOAT_EQ(x, float(own[size_t(f.designFrom + k)])) << f.path << " " << k;
                EXPECT_NEAR(x, entered[k], 1e-4) << f.path << " " << k;
                sum += x;
            }
            const float rho = Answer(v, ratio->items[0], &s);
            EXPECT_EQ(s, 1) << f.path;
            EXPECT_FLOAT_EQ(rho, float(own[size_t(f.designFrom + f.ratio)])) << f.path;
            EXPECT_NEAR(rho, sum * 0.01 / H, 1e-5) << f.path;
            const float u = Answer(v, utilisation->items[0], &s);
            EXPECT_EQ(s, 1) << f.path;
            EXPECT_FLOAT_EQ(u, float(own[size_t(f.designFrom + f.utilisation)])) << f.path;
            // The code's own rule: the point's deflection over the limit.
            EXPECT_NEAR(u, std::fabs(own[2]) / 20, 1e-5) << f.path;
            if (std::fabs(v->x - 2.5) > 1e-4) continue;
            ++midspan;
            EXPECT_NEAR(u, w / 20, 0.02 * w / 20) << f.path << " w = " << w;
        }
        EXPECT_GE(midspan, 2) << f.path;
    }
}

// ---- the member design tables ----

namespace {

// The member design values of the newer codes' bending design by their place in the design's
// result vector: totals of the four groups, the ratio, increments, base, the required
// reinforcement of the row's load and the compression reinforcement.
enum { Mv_Total = 0, Mv_Ratio = 4, Mv_Increment = 5, Mv_Base = 9, Mv_Required = 21, Mv_Compression = 25 };

// A layer of one collective carries the member's 12 results and then the design values 0 to 12
// and 21 to 28 in this order; the two-sided layers both sides' 24 results first. The vertex
// answers the entries from the 13th on as 650 and up, from the 25th on as 685 and up.
int32_t Member_Entry(int mv) { return mv <= 12 ? mv : mv - 8; }
int32_t Member_One_Sided(int mv) { return 650 + Member_Entry(mv); }
int32_t Member_Two_Sided(int mv) { return 685 + Member_Entry(mv); }

} // namespace

TEST(ShellQuantityLists, MemberDesignTablesOfTheNewerCodesFollowTheDesignsValues) {
    const struct {
        int32_t id;
        int first, count;
        bool twoSided, largest;
        const char* title;
    } cases[] = {
        {33489, Mv_Ratio, 1, false, true, "BO_MUE"},        {33490, Mv_Base, 4, false, true, "BO_AS0L"},
        {33491, Mv_Increment, 4, false, true, "BO_DASL"},   {33493, Mv_Required, 4, false, true, "BO_ASB"},
        {33494, Mv_Compression, 4, false, true, "BO_ASD"},  {33506, Mv_Ratio, 1, true, true, "BO_MUE"},
        {33507, Mv_Base, 4, true, true, "BO_AS0L"},         {33508, Mv_Increment, 4, true, true, "BO_DASL"},
        {33510, Mv_Required, 4, true, true, "BO_ASB"},      {33511, Mv_Compression, 4, true, true, "BO_ASD"},
        {33529, Mv_Ratio, 1, false, false, "B_MUE"},        {33530, Mv_Base, 4, false, false, "B_AS0L"},
        {33531, Mv_Increment, 4, false, false, "B_DASL"},   {33533, Mv_Required, 4, false, false, "B_ASB"},
        {33534, Mv_Compression, 4, false, false, "B_ASD"},  {33546, Mv_Ratio, 1, true, false, "B_MUE"},
        {33547, Mv_Base, 4, true, false, "B_AS0L"},         {33548, Mv_Increment, 4, true, false, "B_DASL"},
        {33550, Mv_Required, 4, true, false, "B_ASB"},      {33551, Mv_Compression, 4, true, false, "B_ASD"},
        {33568, Mv_Base, 4, false, true, "BO_PL_AS0L"},     {33569, Mv_Increment, 4, false, true, "BO_PL_DASL"},
        {33571, Mv_Required, 4, false, true, "BO_PL_ASB"},  {33572, Mv_Compression, 4, false, true, "BO_PL_ASD"},
        {33579, Mv_Base, 4, true, true, "BO_PL_AS0L"},      {33580, Mv_Increment, 4, true, true, "BO_PL_DASL"},
        {33582, Mv_Required, 4, true, true, "BO_PL_ASB"},   {33583, Mv_Compression, 4, true, true, "BO_PL_ASD"},
        {33594, Mv_Base, 4, false, false, "B_PL_AS0L"},     {33595, Mv_Increment, 4, false, false, "B_PL_DASL"},
        {33597, Mv_Required, 4, false, false, "B_PL_ASB"},  {33598, Mv_Compression, 4, false, false, "B_PL_ASD"},
        {33606, Mv_Base, 4, true, false, "B_PL_AS0L"},      {33607, Mv_Increment, 4, true, false, "B_PL_DASL"},
        {33609, Mv_Required, 4, true, false, "B_PL_ASB"},   {33610, Mv_Compression, 4, true, false, "B_PL_ASD"},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> want;
        for (int k = 0; k < c.count; ++k)
            want.push_back((c.twoSided ? Member_Two_Sided(c.first + k) : Member_One_Sided(c.first + k)) |
                           (c.largest ? Shell_List_Maximum : 0));
        EXPECT_EQ(Words(c.id), want) << c.id << " " << c.title;
    }
    // The member curves of the line graphics name the same quantities: each word of a list is
    // one of the numbers of the curve of its group (design value's group k: curve key + k).
    const struct {
        int32_t id;
        const char* curve;  // with the group's digit appended, or as it stands for one word
    } curves[] = {{33529, "XY_BEAM_FRM_MUE"}, {33546, "XY_BEAM_FRM_MUE"}, {33530, "XY_BEAM_FRM_AS0"},
                  {33547, "XY_BEAM_FRM_AS0"}, {33531, "XY_BEAM_FRM_DAS"}, {33548, "XY_BEAM_FRM_DAS"},
                  {33533, "XY_BEAM_FRM_ASB"}, {33550, "XY_BEAM_FRM_ASB"}, {33534, "XY_BEAM_FRM_ASD"},
                  {33551, "XY_BEAM_FRM_ASD"}};
    for (const auto& c : curves) {
        const std::vector<int32_t> words = Words(c.id);
        for (size_t k = 0; k < words.size(); ++k) {
            const std::string key = words.size() == 1 ? c.curve : c.curve + std::to_string(k + 1);
            const CurveKey* curve = Find_Curve_Key(key.c_str());
            ASSERT_NE(curve, nullptr) << key;
            const int32_t* first = Curve_Numbers + curve->firstNumber;
            EXPECT_NE(std::find(first, first + curve->numberCount, words[k]), first + curve->numberCount)
                << c.id << " " << key << " " << words[k];
        }
    }
}

// Every id of the member band has its list, nine excepted.
TEST(ShellQuantityLists, EveryMemberTableButNineHasAList) {
    const std::vector<int32_t> none{33323, 33324, 33390, 33392, 33504, 33526, 33544, 33566, 33602};
    for (int32_t id = 33318; id <= 33645; ++id) {
        const bool listless = std::find(none.begin(), none.end(), id) != none.end();
        EXPECT_EQ(Shell_Quantity_List(id) == nullptr, listless) << id;
    }
}

namespace {

// The beam of a component world, its vertices (the ends of its edges) and its edges' ends.
struct Beam_Vertices {
    FEShellBeam* beam = nullptr;
    std::vector<FEShellBeamVertex*> vertices;
    std::vector<std::pair<FEShellBeamVertex*, FEShellBeamVertex*>> edges;
    explicit Beam_Vertices(FEShellView* world) {
        if (!world) return;
        Walk(world, [&](Geometric* o) {
            if (auto* edge = As<FEShellBeamEdge>(o)) {
                FEShellBeamVertex* ends[2] = {As<FEShellBeamVertex>(const_cast<Point*>(edge->start)),
                                              As<FEShellBeamVertex>(const_cast<Point*>(edge->end))};
                for (FEShellBeamVertex* v : ends)
                    if (v && std::find(vertices.begin(), vertices.end(), v) == vertices.end()) vertices.push_back(v);
                if (ends[0] && ends[1]) edges.push_back({ends[0], ends[1]});
            }
            if (auto* b = As<FEShellBeam>(o)) beam = b;
        });
    }
};

// The entry the design module wrote for word k of a list at a vertex, none where the point
// carries no such value.
using Entry_Of = std::function<std::optional<float>(const FEShellBeamVertex*, int32_t)>;

// At every vertex of the layer each word of the list of id answers its entry (status 1), or
// no value (status 8) where the point has none.
void Expect_Vertex_Entries(const Beam_Layer& m, int32_t id, const Entry_Of& entry, const std::string& what) {
    for (const FEShellBeamVertex* v : m.vertices) {
        const QuantityList* list = v->quantityList(id);
        ASSERT_NE(list, nullptr) << what << " " << id;
        for (int32_t k = 0; k < list->count; ++k) {
            int32_t s = 0;
            const float x = v->scalarValue(s, list->items[k], 0);
            const std::optional<float> want = entry(v, k);
            if (!want) {
                EXPECT_EQ(s, 8) << what << " " << id << " " << k;
                continue;
            }
            EXPECT_EQ(s, 1) << what << " " << id << " " << k;
            EXPECT_FLOAT_EQ(x, *want) << what << " " << id << " " << k;
        }
    }
}

// The beam's object list of id: every word carries the maximum flag and answers the largest
// entry over the vertices that have one, no value where none has; per word, how many had one.
std::vector<int> Expect_Largest_Entries(const Beam_Layer& m, int32_t id, const Entry_Of& entry,
                                        const std::string& what) {
    std::vector<int> answered;
    const QuantityList* list = m.beam->quantityList(id);
    EXPECT_NE(list, nullptr) << what << " " << id;
    if (!list) return answered;
    for (int32_t k = 0; k < list->count; ++k) {
        EXPECT_EQ(list->items[k] & ~0xFFFF, Shell_List_Maximum) << id << " " << k;
        int n = 0;
        float want = 0;
        for (const FEShellBeamVertex* v : m.vertices)
            if (const std::optional<float> x = entry(v, k)) want = n++ == 0 ? *x : std::max(want, *x);
        answered.push_back(n);
        int32_t s = 0;
        const float got = m.beam->scalarValue(s, list->items[k], 0);
        if (n == 0) {
            EXPECT_NE(s, 1) << what << " " << id << " " << k;
            continue;
        }
        EXPECT_EQ(s, 1) << what << " " << id << " " << k;
        EXPECT_FLOAT_EQ(got, want) << what << " " << id << " " << k;
    }
    return answered;
}

// The bending moment about the member's first axis at a point of a layer: column 10 of its
// results, of both sides' results the larger magnitude.
double Moment_Of(const std::vector<double>& row, bool twoSided) {
    return std::max(std::fabs(row[10]), twoSided ? std::fabs(row[22]) : 0.0);
}

} // namespace

// The member design tables of the beam's collective layer (one side) and of its summary layer
// (both sides, the design values of the maximum side), with the plate's tables of the same
// keys: at every beam vertex the listed quantities answer the entries the design module wrote,
// the beam's object lists answer their largest; at the point of the largest moment the required
// reinforcement is the hand design of 1.5 times the calculation's moment and the ratio the
// totals over the section's area.
TEST(ShellQuantityLists, MemberDesignTablesOfARealMemberDesignLayer) {
    const std::string example = Designed_Beam();
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const std::string index = Read_Whole_File(dir + "/BALKA000.TLX");
    const struct {
        const char* file;
        int32_t code;
        int width, designFrom;
        bool twoSided;
    } layers[] = {{"/BALKN000.TLX", 310510, 47, 12, false}, {"/BALKT000.TLX", 310514, 59, 24, true}};
    // Per layer: the tables (line tables, then object lists) and the design value of each
    // table's first word; the ratio, base, increments, required and compression reinforcement.
    const struct {
        int32_t line, object;
        int first;
    } tables[2][9] = {{{33529, 33489, Mv_Ratio}, {33530, 33490, Mv_Base}, {33531, 33491, Mv_Increment},
                       {33533, 33493, Mv_Required}, {33534, 33494, Mv_Compression}, {33594, 33568, Mv_Base},
                       {33595, 33569, Mv_Increment}, {33597, 33571, Mv_Required}, {33598, 33572, Mv_Compression}},
                      {{33546, 33506, Mv_Ratio}, {33547, 33507, Mv_Base}, {33548, 33508, Mv_Increment},
                       {33550, 33510, Mv_Required}, {33551, 33511, Mv_Compression}, {33606, 33579, Mv_Base},
                       {33607, 33580, Mv_Increment}, {33609, 33582, Mv_Required}, {33610, 33583, Mv_Compression}}};
    float required[2] = {0, 0};
    for (int l = 0; l < 2; ++l) {
        const auto& layer = layers[l];
        ASSERT_NE(index.find(std::to_string(layer.code) + " "), std::string::npos) << index;
        const Beam_Layer m(example, dir + layer.file, layer.code, layer.width);
        ASSERT_TRUE(m.ok()) << layer.file;
        // This layer's points carry the bending flag alone.
        for (const FEShellBeamVertex* v : m.vertices) EXPECT_EQ(v->values.valueMask & 0x40u, 0u);
        for (const auto& t : tables[l]) {
            // The compression reinforcement is shown only where the design marked it.
            const Entry_Of entry = [&](const FEShellBeamVertex* v, int32_t k) -> std::optional<float> {
                if (t.first == Mv_Compression) return std::nullopt;
                return float(m.record(v)[size_t(layer.designFrom + Member_Entry(t.first + k))]);
            };
            Expect_Vertex_Entries(m, t.line, entry, layer.file);
            for (int n : Expect_Largest_Entries(m, t.object, entry, layer.file))
                if (t.first != Mv_Compression) {
                    EXPECT_GT(n, 1) << t.object;
                }
        }
        const FEShellBeamVertex* largest = nullptr;
        for (const FEShellBeamVertex* v : m.vertices)
            if (!largest || Moment_Of(m.record(v), layer.twoSided) > Moment_Of(m.record(largest), layer.twoSided))
                largest = v;
        ASSERT_NE(largest, nullptr);
        const std::vector<double>& own = m.record(largest);
        int32_t s = 0;
        const auto ask = [&](int32_t q) { return double(largest->scalarValue(s, q, 0)); };
        const int32_t base = layer.twoSided ? 685 : 650;
        // The required reinforcement by hand: 1.5 times the moment the layer's results carry at
        // the point (they are the factored ones), 30 x 50 cm, d = 45 cm, the parabola-rectangle
        // block of DIN 1045-1, B500 on its hardening line.
        const double M = Moment_Of(own, layer.twoSided);
        ASSERT_GT(M, 5);
        const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
        const double as = Hand_Bending(0.30, 0.45, M, fcd, fyd, ftd, 200000, 25).As;
        const QuantityList* req = largest->quantityList(tables[l][3].line);
        const double top = ask(req->items[2]) + ask(req->items[3]), bottom = ask(req->items[0]) + ask(req->items[1]);
        EXPECT_NEAR(std::max(top, bottom), as, 0.01 * as) << layer.file << " M = " << M;
        EXPECT_NEAR(std::min(top, bottom), 0, 1e-6);
        required[l] = float(std::max(top, bottom));
        // The ratio: the four totals times 0.01 over the area 0.15 m²; the totals are base plus
        // increment, rounded up to the list's step of 0.01 cm².
        double sum = 0;
        for (int k = 0; k < 4; ++k) {
            const double total = ask(base + k);
            sum += total;
            const double parts = ask(largest->quantityList(tables[l][1].line)->items[k]) +
                                 ask(largest->quantityList(tables[l][2].line)->items[k]);
            EXPECT_GE(total + 1e-6, parts) << k;
            EXPECT_LT(total - parts, 0.01) << k;
        }
        EXPECT_NEAR(ask(largest->quantityList(tables[l][0].line)->items[0]), sum * 0.01 / 0.15, 1e-4);
    }
    // One collective: the summary's design is the collective's.
    EXPECT_FLOAT_EQ(required[0], required[1]);
}

// ---- longitudinal reinforcement, the design summary and the reinforcement masses ----

namespace {

// The longitudinal torsion reinforcement, the shear links and the torsion links by their places
// in the design's result vector.
enum { Mv_Torsion_Long = 15, Mv_Links = 16, Mv_Torsion_Links = 17 };

// The entry of design value mv in the design part of a member layer of the newer codes'
// bending design as its writer orders them: the values 0 to 12, the required and compression
// reinforcement 21 to 28, then 15 to 17, 32, 30, 18 to 20, 29, 14, 31 and 33 to 35; -1 for the
// others. The layer of one collective puts them from its 12th entry (the vertex's 650 and up),
// the two-sided layers from the 24th (685 and up).
int Member_Design_Place(int mv) {
    static const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27,
                                28, 15, 16, 17, 32, 30, 18, 19, 20, 29, 14, 31, 33, 34, 35};
    for (int k = 0; k < int(sizeof order / sizeof order[0]); ++k)
        if (order[k] == mv) return k;
    return -1;
}

// The entry of the design summary that carries design value mv: the totals and the ratio, then
// the longitudinal torsion reinforcement and the links (the vertex's 720 and up); -1 else.
int Member_Summary_Place(int mv) {
    if (mv >= 0 && mv <= 4) return mv;
    if (mv >= 15 && mv <= 17) return mv - 10;
    return -1;
}

// The design values of each table: the longitudinal reinforcement of the checks without torsion
// (the four totals), that of the bending design (with the torsion part), the ratio, all
// reinforcement (the longitudinal, the ratio and both links) and the links.
const std::vector<int> Totals = {0, 1, 2, 3};
const std::vector<int> Longitudinal = {0, 1, 2, 3, Mv_Torsion_Long};
const std::vector<int> Ratio = {Mv_Ratio};
const std::vector<int> All = {0, 1, 2, 3, Mv_Torsion_Long, Mv_Ratio, Mv_Links, Mv_Torsion_Links};
const std::vector<int> Links = {Mv_Links, Mv_Torsion_Links};

enum Member_View { Member_One_Collective, Member_Both_Sides, Member_Summary };

int32_t Member_Quantity(Member_View view, int mv) {
    if (view == Member_Summary) return 720 + Member_Summary_Place(mv);
    return (view == Member_One_Collective ? 650 : 685) + Member_Design_Place(mv);
}

struct Member_Table {
    int32_t id;
    Member_View view;
    const std::vector<int>* values;
    bool largest;
};
// The shell's tables, then the plate's of the same keys (their "PL_" forms).
const Member_Table Member_Tables[] = {
    {33528, Member_One_Collective, &Totals, false}, {33532, Member_One_Collective, &Longitudinal, false},
    {33488, Member_One_Collective, &Totals, true},  {33492, Member_One_Collective, &Longitudinal, true},
    {33535, Member_One_Collective, &All, false},    {33539, Member_One_Collective, &All, false},
    {33495, Member_One_Collective, &All, true},     {33499, Member_One_Collective, &All, true},
    {33536, Member_One_Collective, &Links, false},  {33540, Member_One_Collective, &Links, false},
    {33496, Member_One_Collective, &Links, true},   {33500, Member_One_Collective, &Links, true},
    {33545, Member_Both_Sides, &Totals, false},     {33549, Member_Both_Sides, &Longitudinal, false},
    {33505, Member_Both_Sides, &Totals, true},      {33509, Member_Both_Sides, &Longitudinal, true},
    {33552, Member_Both_Sides, &All, false},        {33557, Member_Both_Sides, &All, false},
    {33512, Member_Both_Sides, &All, true},         {33517, Member_Both_Sides, &All, true},
    {33553, Member_Both_Sides, &Links, false},      {33558, Member_Both_Sides, &Links, false},
    {33513, Member_Both_Sides, &Links, true},       {33518, Member_Both_Sides, &Links, true},
    {33381, Member_Summary, &Longitudinal, false},  {33382, Member_Summary, &Ratio, false},
    {33386, Member_Summary, &Longitudinal, true},   {33387, Member_Summary, &Ratio, true},
    {33380, Member_Summary, &All, false},           {33385, Member_Summary, &All, true},
    {33383, Member_Summary, &Links, false},         {33388, Member_Summary, &Links, true},
    {33593, Member_One_Collective, &Totals, false}, {33596, Member_One_Collective, &Longitudinal, false},
    {33567, Member_One_Collective, &Totals, true},  {33570, Member_One_Collective, &Longitudinal, true},
    {33599, Member_One_Collective, &All, false},    {33601, Member_One_Collective, &All, false},
    {33573, Member_One_Collective, &All, true},     {33575, Member_One_Collective, &All, true},
    {33605, Member_Both_Sides, &Totals, false},     {33608, Member_Both_Sides, &Longitudinal, false},
    {33578, Member_Both_Sides, &Totals, true},      {33581, Member_Both_Sides, &Longitudinal, true},
    {33611, Member_Both_Sides, &All, false},        {33614, Member_Both_Sides, &All, false},
    {33584, Member_Both_Sides, &All, true},         {33587, Member_Both_Sides, &All, true},
};

} // namespace

TEST(ShellQuantityLists, MemberLongitudinalAndSummaryTablesFollowTheDesignsValues) {
    for (const Member_Table& t : Member_Tables) {
        std::vector<int32_t> want;
        for (int mv : *t.values) want.push_back(Member_Quantity(t.view, mv) | (t.largest ? Shell_List_Maximum : 0));
        EXPECT_EQ(Words(t.id), want) << t.id;
    }
    // The member curves of the line graphics name the same quantities: each design value's word
    // is one of the numbers of its curve, in every view.
    const struct {
        int mv;
        const char* curve;
    } curves[] = {{0, "XY_BEAM_FRM_AS1"}, {1, "XY_BEAM_FRM_AS2"},      {2, "XY_BEAM_FRM_AS3"},
                  {3, "XY_BEAM_FRM_AS4"}, {Mv_Ratio, "XY_BEAM_FRM_MUE"}, {Mv_Torsion_Long, "XY_BEAM_FRM_AST"},
                  {Mv_Links, "XY_BEAM_FRM_ASQ"}, {Mv_Torsion_Links, "XY_BEAM_FRM_ASBT"}};
    for (const auto& c : curves) {
        const CurveKey* curve = Find_Curve_Key(c.curve);
        ASSERT_NE(curve, nullptr) << c.curve;
        const int32_t* first = Curve_Numbers + curve->firstNumber;
        for (Member_View view : {Member_One_Collective, Member_Both_Sides, Member_Summary}) {
            const int32_t q = Member_Quantity(view, c.mv);
            EXPECT_NE(std::find(first, first + curve->numberCount, q), first + curve->numberCount)
                << c.curve << " " << q;
        }
    }
    // The reinforcement masses of the summary: the member's own nine values, in the shell's, the
    // plate's and the wall's table.
    EXPECT_EQ(Words(33527), Range(832, 840));
    EXPECT_EQ(Words(33592), Range(832, 840));
    EXPECT_EQ(Words(33631), Range(832, 840));
}

namespace {

// The tables of Member_Tables in the designed beam's collective layer (one side), its summary
// layer (both sides) and its design summary: at every beam vertex the listed words answer the
// entries the design module wrote and the beam's object lists their largest; the torsion part
// and the links only where the point carries the shear flag, which every point does when the
// verification asked for the shear design and none does otherwise; the reinforcement where the
// moment is largest is the hand bending design; the masses are the member integrals of the
// summary's reinforcement.
void Expect_Member_Tables_Of(const std::string& example, bool shear) {
    const std::string dir = Run_Example(example);
    const struct {
        const char* file;
        int32_t code;
        int width, designFrom;
        Member_View view;
    } layers[] = {{"/BALKN000.TLX", 310510, 47, 12, Member_One_Collective},
                  {"/BALKT000.TLX", 310514, 59, 24, Member_Both_Sides},
                  {"/BALKBEMS.TLX", 5, 16, 0, Member_Summary}};
    double required[3] = {0, 0, 0}, moment = 0;
    int32_t largestAt = -1;
    for (int l = 0; l < 3; ++l) {
        const auto& layer = layers[l];
        const Beam_Layer m(example, dir + layer.file, layer.code, layer.width);
        ASSERT_TRUE(m.ok()) << layer.file << " " << Read_Whole_File(dir + "/BALKA000.TLX");
        const Beam_Vertices b(m.example.world);
        for (const FEShellBeamVertex* v : b.vertices)
            EXPECT_EQ((v->values.valueMask & 0x2u) != 0, shear) << layer.file << " " << v->valueIndex;
        for (const Member_Table& t : Member_Tables) {
            if (t.view != layer.view) continue;
            ASSERT_EQ(Words(t.id).size(), t.values->size()) << t.id;
            // The torsion part and the links come with the shear design only.
            const Entry_Of entry = [&](const FEShellBeamVertex* v, int32_t k) -> std::optional<float> {
                const int mv = (*t.values)[size_t(k)];
                if (mv >= Mv_Torsion_Long && mv <= Mv_Torsion_Links && !(v->values.valueMask & 0x2u))
                    return std::nullopt;
                const int place = layer.view == Member_Summary ? Member_Summary_Place(mv) : Member_Design_Place(mv);
                return float(m.record(v)[size_t(layer.designFrom + place)]);
            };
            if (t.largest) Expect_Largest_Entries(m, t.id, entry, layer.file);
            else Expect_Vertex_Entries(m, t.id, entry, layer.file);
        }
        // The longitudinal reinforcement where the moment of the collective layer's results is
        // largest: the hand bending design of that moment (1.5 times load case 1, 30 x 50 cm,
        // d = 45 cm, DIN 1045-1, C30/37, B500 on its hardening line) in the tension pair of
        // groups, none in the other pair.
        if (l == 0) {
            for (const FEShellBeamVertex* v : b.vertices)
                if (largestAt < 0 || Moment_Of(m.record(v), false) > moment)
                    largestAt = v->valueIndex, moment = Moment_Of(m.record(v), false);
        }
        const FEShellBeamVertex* largest = nullptr;
        for (const FEShellBeamVertex* v : b.vertices)
            if (v->valueIndex == largestAt) largest = v;
        ASSERT_NE(largest, nullptr);
        const QuantityList* longitudinal = largest->quantityList(layer.view == Member_Summary ? 33381
                                                                 : layer.view == Member_One_Collective ? 33532 : 33549);
        ASSERT_NE(longitudinal, nullptr);
        int32_t s = 0;
        double groups[4];
        for (int k = 0; k < 4; ++k) groups[k] = largest->scalarValue(s, longitudinal->items[k], 0);
        required[l] = std::max(groups[0] + groups[1], groups[2] + groups[3]);
        EXPECT_NEAR(std::min(groups[0] + groups[1], groups[2] + groups[3]), 0, 1e-6) << layer.file;
        ASSERT_GT(moment, 5);
        const double fcd = 0.85 * 30 / 1.5, fyd = 500 / 1.15, ftd = 525 / 1.15;
        const double as = Hand_Bending(0.30, 0.45, moment, fcd, fyd, ftd, 200000, 25).As;
        EXPECT_NEAR(required[l], as, 0.01 * as + 0.01) << layer.file << " M = " << moment;
        // The ratio: the four totals times 0.01 over the area 0.15 m².
        const QuantityList* ratio = largest->quantityList(layer.view == Member_Summary ? 33382
                                                          : layer.view == Member_One_Collective ? 33529 : 33546);
        ASSERT_NE(ratio, nullptr);
        EXPECT_NEAR(largest->scalarValue(s, ratio->items[0], 0),
                    (groups[0] + groups[1] + groups[2] + groups[3]) * 0.01 / 0.15, 1e-4) << layer.file;
        if (layer.view != Member_Summary) continue;
        // The masses: 0.000785 t per cm² and metre of the summary's reinforcement along the
        // member (the trapezoid rule over its edges): the four groups, the torsion part, both
        // links times the section's first dimension, the top and the bottom pairs; the shell's,
        // the plate's and the wall's table (the member answers them alike in every model).
        const auto value = [&](const FEShellBeamVertex* v, int place) {
            if (place < 16) return double(m.record(v)[size_t(place)]);
            if (place < 18) return double(m.record(v)[size_t(place - 10)]) * v->sectionDimension1;
            const int first = place == 18 ? 2 : 0;
            return double(m.record(v)[size_t(first)]) + m.record(v)[size_t(first + 1)];
        };
        // Summary places of the nine masses (16, 17: links times the dimension; 18 top, 19 bottom).
        const int places[9] = {0, 1, 2, 3, 5, 16, 17, 18, 19};
        for (int32_t id : {33527, 33592, 33631}) {
            const QuantityList* masses = b.beam->quantityList(id);
            ASSERT_NE(masses, nullptr) << id;
            ASSERT_EQ(masses->count, 9);
            for (int k = 0; k < 9; ++k) {
                double sum = 0;
                for (const auto& e : b.edges) {
                    const double dx = e.second->x - e.first->x, dy = e.second->y - e.first->y,
                                 dz = e.second->z - e.first->z;
                    sum += std::sqrt(dx * dx + dy * dy + dz * dz) * (value(e.first, places[k]) + value(e.second, places[k])) / 2;
                }
                const double want = 0.000785 * sum;
                const double got = b.beam->scalarValue(s, masses->items[k], 0);
                // The torsion part and the links come with the shear design only: without the
                // shear flag at any point, no mass.
                if (k >= 4 && k <= 6 && !shear) {
                    EXPECT_EQ(s, 8) << id << " " << k;
                    continue;
                }
                EXPECT_EQ(s, 1) << id << " " << k;
                EXPECT_NEAR(got, want, 1e-7 + 1e-5 * want) << id << " " << k;
            }
            // The tension pair carries reinforcement along the span.
            EXPECT_GT(std::max(b.beam->scalarValue(s, masses->items[7], 0), b.beam->scalarValue(s, masses->items[8], 0)), 0);
            // With the shear design the links carry a mass of their own.
            if (shear) {
                EXPECT_GT(b.beam->scalarValue(s, masses->items[5], 0), 0) << id;
            }
        }
    }
    // One collective: the summaries' reinforcement is the collective's.
    EXPECT_FLOAT_EQ(float(required[0]), float(required[1]));
    EXPECT_FLOAT_EQ(float(required[0]), float(required[2]));
}

} // namespace

// The designed beam (bending, one collective, no shear design): its longitudinal
// reinforcement, ratio, all-reinforcement and link tables; the links and the torsion part have
// no value.
TEST(ShellQuantityLists, MemberLongitudinalAndSummaryTablesOfARealMemberDesignLayer) {
    const std::string example = Designed_Beam();
    ASSERT_FALSE(example.empty());
    Expect_Member_Tables_Of(example, false);
}

// The beam designed for bending, shear and torsion: the same tables, now with the links, the
// torsion links and the longitudinal torsion part the design wrote at every point.
TEST(ShellQuantityLists, MemberLinkTablesOfARealShearDesignLayer) {
    const std::string example = Designed_Beam(true);
    ASSERT_FALSE(example.empty());
    Expect_Member_Tables_Of(example, true);
    // The collective layer: at the points with a shear force the design's concrete capacity
    // without links is DIN 1045-1's minimum, VRd,ct = 0.0525 / 1.5 sqrt(k^3 fck) bw d with
    // k = 1 + sqrt(200 / d[mm]) = 1.667, fck = 30 MN/m², bw = 0.30 m, d = 0.45 m (55.7 kN),
    // above every point's factored shear force (its columns 7 and 8), so that the links are the
    // minimum links alike at all of them. The points without shear force (mid-span) are design
    // points of the beam as well: the same capacity and the same minimum links hold there. The
    // minimum is DIN 1045-1's rho_w,min bw sin(alpha) with rho_w,min = 0.16 fctm / fyk, fctm =
    // 0.30 fck^(2/3) = 2.8965 MN/m², the links' default steel BSt 220 (fyk = 220 MN/m²) and
    // vertical links: 0.16 * 2.8965 / 220 * 0.30 m * 1e4 = 6.3196 cm²/m, which the design writes
    // in its steps of 0.001 cm² (6.320).
    const Beam_Layer m(example, Run_Example(example) + "/BALKN000.TLX", 310510, 47);
    ASSERT_TRUE(m.ok());
    const double k = 1 + std::sqrt(200.0 / 450.0);
    const double VRdct = 0.0525 / 1.5 * std::sqrt(k * k * k * 30) * 0.30 * 0.45 * 1000;
    const double minimumLinks = 0.16 * 0.30 * std::pow(30.0, 2.0 / 3.0) / 220 * 0.30 * 1e4 * std::sin(std::numbers::pi / 2);
    const std::vector<int32_t> links = Words(33536);
    ASSERT_EQ(links.size(), 2u);
    const auto shear_of = [&](const FEShellBeamVertex* v) {
        return std::max(std::fabs(m.record(v)[7]), std::fabs(m.record(v)[8]));
    };
    int32_t s = 0, sheared = 0;
    float minimum = 0;
    for (const FEShellBeamVertex* v : m.vertices)
        if (shear_of(v) > 1) minimum = v->scalarValue(s, links[0], 0);
    EXPECT_GT(minimum, 0);
    int32_t unsheared = 0;
    for (const FEShellBeamVertex* v : m.vertices) {
        if (shear_of(v) < 1e-3) ++unsheared;
        else ++sheared;
        EXPECT_NEAR(v->scalarValue(s, Member_Quantity(Member_One_Collective, 19), 0), VRdct, 0.005 * VRdct)
            << v->valueIndex;
        EXPECT_EQ(s, 1);
        EXPECT_LT(shear_of(v), VRdct);
        EXPECT_FLOAT_EQ(v->scalarValue(s, links[0], 0), minimum) << v->valueIndex;
        EXPECT_NEAR(v->scalarValue(s, links[0], 0), minimumLinks, 0.001) << v->valueIndex;
        EXPECT_GE(v->scalarValue(s, links[1], 0), 0) << v->valueIndex;
    }
    EXPECT_GT(sheared, 2);
    EXPECT_GT(unsheared, 0);
}

// The beam's crack-width check (DIN 1045-1, kind 32) over the same collective: its layers carry
// the four groups' totals in the places of the bending layers and no torsion values; the
// longitudinal reinforcement of these checks lists the four totals, which every beam vertex
// answers as written (the check marks the points it cannot verify with -1) and the beam's
// object list as their largest; the plate's tables of the same keys alike.
TEST(ShellQuantityLists, CrackCheckLongitudinalReinforcementOfARealMemberLayer) {
    static std::string example;
    if (example.empty()) {
        const std::filesystem::path from = std::filesystem::path(SUITE_SOURCE_DIR) / "examples/beam";
        const std::filesystem::path copy = Fresh_Test_Dir("crack_checked_beam") / "beam";
        std::filesystem::create_directories(copy);
        const std::string qz = Example_Beam_Design_Input(Decode_Area_Kind(32).layout, {{21, 1}}); // the crack check on
        const std::string uv = With_Member_Verification(Read_Whole_File(from / "BALKXXUV.EIN"), 32);
        ASSERT_FALSE(qz.empty() || uv.empty());
        Write_Whole_File(copy / "BALKXXQZ.EIN", qz);
        Write_Whole_File(copy / "BALKXXUV.EIN", uv);
        example = Designed_Copy(copy, "BALK");
    }
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    const struct {
        const char* file;
        int32_t code;
        int width, designFrom;
        int32_t line[2], object[2];
    } layers[] = {{"/BALKN000.TLX", 320510, 33, 12, {33528, 33593}, {33488, 33567}},
                  {"/BALKT000.TLX", 320514, 45, 24, {33545, 33605}, {33505, 33578}}};
    for (const auto& layer : layers) {
        const Beam_Layer m(example, dir + layer.file, layer.code, layer.width);
        ASSERT_TRUE(m.ok()) << layer.file;
        const Entry_Of entry = [&](const FEShellBeamVertex* v, int32_t k) -> std::optional<float> {
            return float(m.record(v)[size_t(layer.designFrom + k)]);
        };
        // The shell's table and the plate's of the same key.
        for (int t = 0; t < 2; ++t) {
            ASSERT_EQ(Words(layer.line[t]).size(), 4u);
            Expect_Vertex_Entries(m, layer.line[t], entry, layer.file);
            for (int n : Expect_Largest_Entries(m, layer.object[t], entry, layer.file))
                EXPECT_EQ(size_t(n), m.vertices.size()) << layer.object[t];
        }
        // No torsion part in these layers: the bending table's fifth word has no value.
        for (const FEShellBeamVertex* v : m.vertices) {
            int32_t s = 0;
            v->scalarValue(s, Words(layer.line[0] == 33528 ? 33532 : 33549)[4], 0);
            EXPECT_EQ(s, 8);
        }
    }
}

// The plate's beam tables on examples/beam (a plate component, its slab spanning onto the beam,
// w = q b / 2 = 10 kN/m over L = 4 m) after the chain: at every beam vertex the listed words
// answer the load case's row, the beam's extreme lists its smallest and largest; the moment
// peaks at w L² / 8 = 20 kNm and the shear force at w L / 2 = 20 kN.
TEST(ShellQuantityLists, PlateBeamTablesOfARealLoadCase) {
    ReadExample example("beam");
    ASSERT_NE(example.world, nullptr);
    ASSERT_NE(As<FEPlate3DView>(static_cast<Geometric*>(example.world)), nullptr);
    LayerRead layer(*example.world, example.dir + "/BALKL001.tlx", 2);
    ASSERT_TRUE(layer.good) << layer.printed;
    Beam_Vertices b(example.world);
    ASSERT_NE(b.beam, nullptr);
    ASSERT_GE(b.vertices.size(), 3u);
    const int32_t lines[5] = {33394, 33395, 33396, 33397, 33398};
    const int32_t extremes[5] = {33399, 33400, 33401, 33402, 33403};
    float peak[2] = {0, 0};  // |560|, |558|
    for (int t = 0; t < 5; ++t) {
        for (const FEShellBeamVertex* v : b.vertices) {
            const QuantityList* list = v->quantityList(lines[t]);
            ASSERT_NE(list, nullptr) << lines[t];
            for (int32_t k = 0; k < list->count; ++k) {
                const int32_t q = list->items[k];
                ASSERT_GE(q, 550);
                ASSERT_LT(q - 550, v->values.valueCount);
                int32_t s = 0;
                EXPECT_FLOAT_EQ(v->scalarValue(s, q, 0), v->values.valueRow[q - 550]) << lines[t] << " " << q;
                EXPECT_EQ(s, 1);
            }
        }
        // The extreme lists: the smallest words first, then the largest, of the line table's.
        const QuantityList* list = b.beam->quantityList(extremes[t]);
        ASSERT_NE(list, nullptr);
        const std::vector<int32_t> plain = Words(lines[t]);
        ASSERT_EQ(size_t(list->count), 2 * plain.size());
        for (size_t k = 0; k < plain.size(); ++k) {
            EXPECT_EQ(list->items[k], plain[k] | Shell_List_Minimum);
            EXPECT_EQ(list->items[plain.size() + k], plain[k] | Shell_List_Maximum);
            float lo = 0, hi = 0;
            for (size_t i = 0; i < b.vertices.size(); ++i) {
                const float x = b.vertices[i]->values.valueRow[plain[k] - 550];
                lo = i == 0 ? x : std::min(lo, x), hi = i == 0 ? x : std::max(hi, x);
            }
            int32_t s = 0;
            EXPECT_FLOAT_EQ(b.beam->scalarValue(s, list->items[k], 0), lo) << extremes[t];
            EXPECT_FLOAT_EQ(b.beam->scalarValue(s, list->items[plain.size() + k], 0), hi) << extremes[t];
            if (plain[k] == 560) peak[0] = std::max(std::fabs(lo), std::fabs(hi));
            if (plain[k] == 558) peak[1] = std::max(std::fabs(lo), std::fabs(hi));
        }
    }
    EXPECT_NEAR(peak[0], 20, 0.02 * 20);
    EXPECT_NEAR(peak[1], 20, 0.05 * 20);
}

// The plate's beam tables of extreme-value layers (the design summary of both sides carries the
// 12 results of each side, the second set as 562 and up): every word answers its entry as the
// design module wrote it, the second half the first half's counterparts 12 higher.
TEST(ShellQuantityLists, PlateBeamTablesOfARealExtremeValueLayer) {
    const std::string example = Designed_Beam();
    ASSERT_FALSE(example.empty());
    const std::string dir = Run_Example(example);
    Design_Layer d(example, dir + "/BALKT000.TLX", 310514);
    ASSERT_TRUE(d.good()) << (d.read ? d.read->printed : "");
    const std::vector<std::vector<double>> records = areainputs::layer_rows(d.read->text, 59);
    Beam_Vertices b(d.example.world);
    ASSERT_GE(b.vertices.size(), 2u);
    for (int32_t id = 33429; id <= 33433; ++id) {
        const std::vector<int32_t> words = Words(id), plain = Words(id - 35);
        ASSERT_EQ(words.size(), 2 * plain.size()) << id;
        for (size_t k = 0; k < plain.size(); ++k) {
            EXPECT_EQ(words[k], plain[k]);
            EXPECT_EQ(words[plain.size() + k], plain[k] + 12);
        }
        for (const FEShellBeamVertex* v : b.vertices) {
            ASSERT_LT(size_t(v->valueIndex), records.size());
            for (int32_t q : words) {
                int32_t s = 0;
                EXPECT_FLOAT_EQ(v->scalarValue(s, q, 0), float(records[size_t(v->valueIndex)][size_t(q - 550)])) << id << " " << q;
                EXPECT_EQ(s, 1);
            }
        }
    }
}
