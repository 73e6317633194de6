// Quantity lists of the shell components: the lists by id, the answer of every object of a
// component and of the object-kind worlds, and that every listed quantity is answered.
#include "tlx_shellqlist.h"

#include <gtest/gtest.h>

#include <vector>

#include "tlx_kindworld.h"
#include "tlx_shellelem.h"
#include "tlx_shellmember.h"
#include "tlx_shellnode.h"
#include "tlx_shellpos.h"
#include "tlx_shellview.h"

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
