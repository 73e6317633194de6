// Component worlds of the shell model, and the system files the mesh generator writes.
#include "talmurix/shell/tlx_shellview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/shell/tlx_resultcode.h"
#include "talmurix/shell/tlx_shellline.h"

namespace {

int busy_calls = 0;
void Count_Busy() { ++busy_calls; }

TEST(RealSystemFiles, EveryExampleReadsWithoutAMessage) {
    for (const char* name : {"square", "twopos", "wall", "folded", "plate", "beam"}) {
        ReadExample e(name);
        ASSERT_FALSE(e.dir.empty()) << name << ": the calculation chain did not run";
        EXPECT_TRUE(e.read.good) << name;
        ASSERT_NE(e.world, nullptr) << name;
        EXPECT_EQ(e.printed, "") << name;
        EXPECT_EQ(e.read.version, 300);
    }
}

// The outline areas of the positions of a calculation input: per position block the chain of
// its GERAD segments up to ENDRAN over the KOORDI points, its area by the cross products.
std::vector<double> Outline_Areas(const std::string& ein) {
    std::istringstream in(ein);
    std::string line;
    std::map<int, Vec3> points;
    std::vector<double> areas;
    bool koordi = false, position = false;
    std::vector<int> chain;
    while (std::getline(in, line)) {
        if (line.rfind("KOORDI", 0) == 0) { koordi = true; continue; }
        if (koordi) {
            std::istringstream l(line);
            int n;
            double x, y, z;
            if (l >> n >> x >> y >> z) { points[n] = {float(x), float(y), float(z)}; continue; }
            koordi = false;
        }
        if (line.rfind("POSITIONSBESCHREIBUNG", 0) == 0) { position = true; chain.clear(); continue; }
        if (position && line.rfind("GERAD", 0) == 0) {
            std::istringstream l(line.substr(5));
            int a, b;
            l >> a >> b;
            if (chain.empty()) chain.push_back(a);
            chain.push_back(b);
        }
        if (position && line.rfind("ENDRAN", 0) == 0) {
            double n[3] = {0, 0, 0};
            for (size_t i = 0; i + 1 < chain.size(); ++i) {
                const Vec3 p = points[chain[i]], q = points[chain[i + 1]];
                n[0] += double(p.y) * q.z - double(p.z) * q.y;
                n[1] += double(p.z) * q.x - double(p.x) * q.z;
                n[2] += double(p.x) * q.y - double(p.y) * q.x;
            }
            areas.push_back(0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]));
            position = false;
        }
    }
    return areas;
}

std::string Ein_Text(const std::string& dir) {
    for (const char* id : {"QUAD", "ZWEI", "WAND", "FALT", "PLAT", "BALK"}) {
        std::string t = File_Text(dir + "/" + id + "XXUV.EIN");
        if (!t.empty()) return t;
    }
    return "";
}

TEST(RealSystemFiles, CountsAreasAndPlaneCoordinatesAgreeWithTheModel) {
    for (const char* name : {"square", "twopos", "wall", "folded", "plate", "beam"}) {
        ReadExample e(name);
        ASSERT_NE(e.world, nullptr) << name;
        // The counts against the objects read: element vertices and nodes.
        EXPECT_EQ(e.world->counts[0], Count_Of<FEShellVertex>(e.world)) << name;
        EXPECT_EQ(e.world->counts[3], Count_Of<FEShellNode>(e.world)) << name;
        int beamVertices = 0, lineVertices = 0;
        Walk(e.world, [&](Geometric* o) {
            beamVertices += o->isKindOf(&FEShellBeamEdge::descriptor) ? 2 : 0;
            lineVertices += o->isKindOf(&FEShellLineEdge::descriptor) ? 2 : 0;
        });
        EXPECT_EQ(e.world->counts[1], beamVertices) << name;
        EXPECT_EQ(e.world->counts[2], lineVertices) << name;
        EXPECT_EQ(e.world->valueTableCount(), 5);
        // Each position's area is that of its outline in the calculation input.
        std::vector<double> outline = Outline_Areas(Ein_Text(e.dir));
        std::vector<FEShellPosition*> positions;
        Walk(e.world, [&](Geometric* o) {
            if (auto* p = As<FEShellPosition>(o)) positions.push_back(p);
        });
        ASSERT_EQ(positions.size(), outline.size()) << name;
        for (size_t i = 0; i < positions.size(); ++i) {
            int32_t state = 0;
            EXPECT_NEAR(positions[i]->scalarValue(state, 306, 0), outline[i], 1e-3) << name << i;
            EXPECT_EQ(state, Value_Delivered);
            // Every vertex maps to its written plane coordinates and back.
            for (int32_t k = 0; k < positions[i]->size(); ++k) {
                auto* v = As<FEShellVertex>(positions[i]->memberAt(k));
                if (!v) continue;
                const Vec3 g = {v->x, v->y, v->z};
                const Vec3 l = positions[i]->mapPoint(g);
                EXPECT_NEAR(l.x, v->planeU, 1e-4) << name;
                EXPECT_NEAR(l.y, v->planeV, 1e-4) << name;
                EXPECT_NEAR(l.z, 0, 1e-4) << name;
                const Vec3 back = positions[i]->mapPoint2({v->planeU, v->planeV, 0});
                EXPECT_NEAR(back.x, g.x, 1e-4) << name;
                EXPECT_NEAR(back.y, g.y, 1e-4) << name;
                EXPECT_NEAR(back.z, g.z, 1e-4) << name;
            }
        }
    }
}

TEST(RealSystemFiles, SquarePlateWithItsFourSupportLines) {
    ReadExample e("square");
    ASSERT_NE(e.world, nullptr);
    ASSERT_TRUE(e.world->isKindOf(&FEPlate3DView::descriptor));
    EXPECT_EQ(e.world->componentKind, 1);
    const int32_t counts[5] = {81, 0, 64, 4, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(e.world->counts[i], counts[i]) << i;
    FEShellPosition* p = nullptr;
    Walk(e.world, [&](Geometric* o) { p = p ? p : As<FEShellPosition>(o); });
    ASSERT_NE(p, nullptr);
    int32_t state = 0;
    EXPECT_NEAR(p->scalarValue(state, 306, 0), 16.0, 1e-4);
    char caption[40];
    EXPECT_STREQ(p->typeNameInto(caption, 40), "Position 1");
    // The caption stands on the element at the middle of the plate.
    auto* label = As<PointOnArea>(p->attached());
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->position().x, 2, 1e-4);
    EXPECT_NEAR(label->position().y, 2, 1e-4);
    // Exactly the 32 edges on the outline of the 8 x 8 net are flagged free (bit 16 + k).
    int free = 0;
    Walk(p, [&](Geometric* o) {
        uint32_t word = 0;
        int n = 0;
        if (auto* q = As<FEShellQuadrilateral>(o)) word = q->edgeFlags, n = 4;
        if (auto* t = As<FEShellTriangle>(o)) word = t->edgeFlags, n = 3;
        for (int k = 0; k < n; ++k) free += (word >> (16 + k)) & 1u;
    });
    EXPECT_EQ(free, 32);
    // Four support lines of length 4, each ending at two corner nodes, without end links.
    std::vector<FEShellLine*> lines;
    Walk(e.world, [&](Geometric* o) {
        if (auto* l = As<FEShellLine>(o)) lines.push_back(l);
    });
    ASSERT_EQ(lines.size(), 4u);
    for (FEShellLine* l : lines) {
        EXPECT_NEAR(l->length, 4.0, 1e-5);
        ASSERT_NE(l->startNode, nullptr);
        ASSERT_NE(l->endNode, nullptr);
        EXPECT_EQ(l->startNode->getNumber(), l->startNodeNumber);
        EXPECT_EQ(l->endNode->getNumber(), l->endNodeNumber);
        EXPECT_EQ(l->startLink, nullptr);
        EXPECT_EQ(l->endLink, nullptr);
        EXPECT_EQ(l->startOffsetFlag, 0u);
        EXPECT_EQ(l->size(), 8);
    }
}

TEST(RealSystemFiles, SquareCallsTheBusyCallbackOncePerVertexElementAndLineElement) {
    const std::string dir = Run_Example("square");
    ASSERT_FALSE(dir.empty());
    auto saved = IsBusyFct;
    IsBusyFct = Count_Busy;
    busy_calls = 0;
    SystemRead r = Read_System_Text(File_Text(dir + "/QUADsyst.tlx"));
    IsBusyFct = saved;
    delete r.root;
    EXPECT_TRUE(r.good);
    EXPECT_EQ(busy_calls, 81 + 64 + 32);
}

TEST(RealSystemFiles, TwoPositionsAtRightAnglesAndTheEdgeBeam) {
    ReadExample e("twopos");
    ASSERT_NE(e.world, nullptr);
    EXPECT_EQ(e.world->componentKind, 0);
    std::vector<FEShellPosition*> positions;
    FEShellBeam* beam = nullptr;
    Walk(e.world, [&](Geometric* o) {
        if (auto* p = As<FEShellPosition>(o)) positions.push_back(p);
        if (auto* b = As<FEShellBeam>(o)) beam = b;
    });
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_STREQ(positions[0]->name(), "Decke");
    EXPECT_STREQ(positions[1]->name(), "Wand");
    // The planes' normals (the local z axes in global coordinates) are at right angles.
    const Vec3 n0 = positions[0]->mapVector2({0, 0, 1}), n1 = positions[1]->mapVector2({0, 0, 1});
    EXPECT_NEAR(Vec3_Dot(n0, n1), 0.0, 1e-5);
    EXPECT_NEAR(Vec3_Norm(n0), 1.0, 1e-5);
    ASSERT_NE(beam, nullptr);
    EXPECT_STREQ(beam->name(), "Randbalken");
    EXPECT_NEAR(beam->length, 5.0, 1e-5);
    EXPECT_EQ(beam->startNodeNumber, 3);
    EXPECT_EQ(beam->endNodeNumber, 4);
    ASSERT_NE(beam->startNode, nullptr);
    ASSERT_NE(beam->endNode, nullptr);
    EXPECT_EQ(beam->startNode->getNumber(), 3);
    EXPECT_EQ(beam->endNode->getNumber(), 4);
    EXPECT_EQ(beam->typeCode, 1u);
    EXPECT_EQ(beam->ninthCode, beam->eighthCode);
    EXPECT_EQ(beam->size(), 10);
    // The vertices run along the beam from 0 to 5 m.
    auto* first = As<FEShellBeamVertex>(beam->firstVertex);
    auto* last = As<FEShellBeamVertex>(beam->lastVertex);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(first->lineParameter, 0.0, 1e-6);
    EXPECT_NEAR(last->lineParameter, 5.0, 1e-6);
    EXPECT_EQ(first->memberType, 2);
}

// The beam's two point supports as the model gives them: points 3 at (5, 4, 3) and 4 at
// (0, 4, 3), each rigid in r, s and t and free in the rotations; the node system of point 3 is
// turned by 45 degrees about z, so its r axis points along (1, 1, 0) / sqrt 2 and its s axis along
// (-1, 1, 0) / sqrt 2, and point 4's is the global one.
TEST(RealSystemFiles, TwoPositionsPointSupportsWithTheirNodeSystems) {
    ReadExample e("twopos");
    ASSERT_NE(e.world, nullptr);
    std::map<int32_t, FEShellConstraintNode*> supports;
    Walk(e.world, [&](Geometric* o) {
        if (auto* n = As<FEShellConstraintNode>(o)) supports[n->getNumber()] = n;
    });
    ASSERT_EQ(supports.size(), 2u);
    const double h = std::sqrt(0.5);
    struct Case {
        int32_t number;
        float xyz[3], angle_z;
        double r[3], s[3];
    };
    for (const Case& c : {Case{3, {5, 4, 3}, 45, {h, h, 0}, {-h, h, 0}},
                          Case{4, {0, 4, 3}, 0, {1, 0, 0}, {0, 1, 0}}}) {
        SCOPED_TRACE(c.number);
        ASSERT_EQ(supports.count(c.number), 1u);
        const FEShellConstraintNode& n = *supports[c.number];
        EXPECT_FLOAT_EQ(n.x, c.xyz[0]);
        EXPECT_FLOAT_EQ(n.y, c.xyz[1]);
        EXPECT_FLOAT_EQ(n.z, c.xyz[2]);
        EXPECT_FLOAT_EQ(n.angles[0], c.angle_z);
        EXPECT_FLOAT_EQ(n.angles[1], 0);
        EXPECT_FLOAT_EQ(n.angles[2], 0);
        for (int k = 0; k < 6; ++k) {
            int32_t state = 0;
            const float v = n.scalarValue(state, 477 + k, 0);
            EXPECT_FLOAT_EQ(v, k < 3 ? -1.0f : 0.0f) << k;
            EXPECT_EQ(state, k < 3 ? 1 : 8) << k;
        }
        Vec3 r = {1, 0, 0}, s = {0, 1, 0};
        Quat_Rotate_Point(n.rotation, r);
        Quat_Rotate_Point(n.rotation, s);
        EXPECT_NEAR(r.x, c.r[0], 1e-6);
        EXPECT_NEAR(r.y, c.r[1], 1e-6);
        EXPECT_NEAR(r.z, c.r[2], 1e-6);
        EXPECT_NEAR(s.x, c.s[0], 1e-6);
        EXPECT_NEAR(s.y, c.s[1], 1e-6);
        EXPECT_NEAR(s.z, c.s[2], 1e-6);
    }
}

// ---- worlds ----

std::string World_Text(const char* cls, const std::string& counts) {
    return std::string("\xAE") + cls + "\xAF\n\xAE    3\xAF\n\xAE \xAF\n    0\n" + counts + "\nrest";
}

struct CountCase {
    int version;
    const char* counts;
    int32_t expected[5];
    const char* rest;  // what follows the counts
    bool whole;        // the world reads whole: counts within its objects' entries (it has none)
};

TEST(ShellWorlds, CountsByTheVersionOfTheSystemFile) {
    Init_Object_Library();
    const CountCase cases[] = {
        {300, "7 0 0 0 0 0 6 7", {0, 0, 0, 0, 0}, "rest", true},
        {300, "7 1 2 3 4 5 6 7", {1, 2, 3, 4, 5}, "rest", false},
        {300, "-3 9 9", {0, 0, 0, 0, 0}, "9", true},
        {300, "2 0 0", {0, 0, 0, 0, 0}, "rest", true},
        {300, "2 8 9", {8, 9, 0, 0, 0}, "rest", false},
        {300, "5 0 0 0 0 1e30", {0, 0, 0, 0, 0}, "e30", false}, // a count is a whole word
        {250, "4 5 6 7 8", {4, 5, 6, 7, 0}, "8", true},
    };
    for (const CountCase& c : cases) {
        Set_System_File_Version(c.version);
        std::istringstream in(World_Text("FEShellView", c.counts), std::ios::binary);
        std::unique_ptr<Geometric> g(Read_Tagged_Object(in));
        Set_System_File_Version(300);
        auto* w = As<FEShellView>(g.get());
        ASSERT_NE(w, nullptr) << c.counts;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w->counts[i], c.expected[i]) << c.counts << i;
        EXPECT_EQ(w->valueTableCount(), 5);
        EXPECT_EQ(in.good(), c.whole) << c.counts;
        in.clear();
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, c.rest) << c.counts;
    }
}

// A layer holds one row per entry of each table, so a table counts the entries of its objects:
// one more than their largest value index (two nodes at 0 and 5: 6). A count beyond them or
// short of them, 0 before the objects of its entries among them (of a damaged word: the layer's
// read would fail on its intact file), fails the system file; a table without objects counts 0.
TEST(ShellWorlds, ACountBeyondTheEntriesOfItsObjectsFailsTheRead) {
    auto node = [](int number, int index) {
        return "\xAE" "FEShellNode\xAF\n" + std::to_string(number) + " " + std::to_string(index) +
               " 1 0 0\n0\n0.0 0.0 0.0\n";
    };
    const std::string members = node(1, 0) + node(2, 5);
    const struct {
        const char* counts;
        bool whole;
    } cases[] = {
        {"5 0 0 0 6 0", true},  {"5 0 0 0 0 0", false},         {"5 0 0 0 7 0", false},
        {"5 0 0 0 5 0", false}, {"5 0 0 0 1 0", false},
        {"5 0 0 0 2147483647 0", false}, {"5 1 0 0 6 0", false}, {"5 0 0 0 6 1", false},
    };
    for (const auto& c : cases) {
        GraphRead r(std::string("\xAE" "FEShellView\xAF\n\xAE \xAF\n\xAE \xAF\n2\n") + members + c.counts + "\n");
        EXPECT_EQ(r.good, c.whole) << c.counts;
    }
}

TEST(ShellWorlds, KindByClassInEveryFormAndTheCaptionCutToTheBuffer) {
    Init_Object_Library();
    struct {
        const char* cls;
        int32_t kind;
        const char* caption;
    } cases[] = {{"FEShellView", 0, "3D-Faltwerk 3"},
                 {"FEPlate3DView", 1, "Plattenbauteil 3"},
                 {"FEMembrane3DView", 2, "Scheibenbauteil 3"}};
    for (auto& c : cases) {
        std::istringstream in(World_Text(c.cls, "5 1 2 3 4 5"), std::ios::binary);
        std::unique_ptr<Geometric> g(Read_Tagged_Object(in));
        auto* w = As<FEShellView>(g.get());
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->classDesc()->name, c.cls);
        EXPECT_EQ(w->componentKind, c.kind);
        char buffer[40];
        EXPECT_STREQ(w->typeNameInto(buffer, 40), c.caption);
        // Binary, a copy and a new instance keep the class's kind.
        std::stringbuf channel;
        Binary_Ok = true;
        Write_Object_Binary(channel, w);
        std::unique_ptr<Thing> back(Read_Object_Binary(channel));
        ASSERT_TRUE(Binary_Ok);
        auto* b = As<FEShellView>(static_cast<Geometric*>(back->castTo(&Geometric::descriptor)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->componentKind, c.kind);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(b->counts[i], i + 1);
        EXPECT_EQ(channel.in_avail(), 0);
        std::unique_ptr<Thing> copy(w->copy());
        EXPECT_EQ(static_cast<FEShellView*>(copy->castTo(&FEShellView::descriptor))->counts[4], 5);
        std::unique_ptr<Thing> fresh(w->newInstance());
        EXPECT_EQ(static_cast<FEShellView*>(fresh->castTo(&FEShellView::descriptor))->componentKind,
                  c.kind);
    }
    FEMembrane3DView wall(3, "x");
    char small[8];
    EXPECT_STREQ(wall.typeNameInto(small, 8), "Scheibe");
}

TEST(ShellWorlds, TheWallMapsIntoItsXZPlane) {
    FEMembrane3DView wall;
    FEPlate3DView plate;
    const Vec3 p = {1, 2, 3};
    const Vec3 drawn = wall.mapPoint(p);
    EXPECT_EQ(drawn.x, 1);
    EXPECT_EQ(drawn.y, 3);
    EXPECT_EQ(drawn.z, 0);
    const Vec3 back = wall.mapPoint2(drawn);
    EXPECT_EQ(back.x, 1);
    EXPECT_EQ(back.y, 0);
    EXPECT_EQ(back.z, 3);
    EXPECT_EQ(wall.mapVector(p).y, 3);
    EXPECT_EQ(wall.mapVector2(drawn).z, 3);
    EXPECT_EQ(plate.mapPoint(p).y, 2);  // folded plates and plates keep the identity
}

TEST(ShellWorlds, AxesToQuaternionOfTheIdentityBlock) {
    const float frame[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6};
    Quaternion q;
    Vec3 o;
    Axes_To_Quaternion(frame, &q, &o);
    EXPECT_NEAR(q.w, 1, 1e-6);
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(q.y, 0, 1e-6);
    EXPECT_NEAR(q.z, 0, 1e-6);
    EXPECT_EQ(o.x, 4);
    EXPECT_EQ(o.z, 6);
    Axes_To_Quaternion(frame, nullptr, nullptr);  // both outputs optional
}

int installed_kind = -1;

TEST(ShellWorlds, InstallingCallsTheSetUpOfItsKind) {
    const ShellViewerSetup saved[3] = {Shell_Viewer_Setups[0], Shell_Viewer_Setups[1],
                                       Shell_Viewer_Setups[2]};
    Shell_Viewer_Setups[1] = nullptr;
    Shell_Viewer_Setups[2] = [](GeoGroup* w) {
        installed_kind = static_cast<FEShellView*>(w->castTo(&FEShellView::descriptor))->componentKind;
    };
    FEMembrane3DView wall;
    FEPlate3DView plate;
    plate.worldHook();  // no set-up of the plate: nothing happens
    EXPECT_EQ(installed_kind, -1);
    wall.worldHook();
    EXPECT_EQ(installed_kind, 2);
    for (int k = 0; k < 3; ++k) Shell_Viewer_Setups[k] = saved[k];
}

// The class tree of the shell model, written out: each class and its base.
struct TreeRow {
    const ClassDesc* cls;
    const ClassDesc* base;
};

TEST(ShellWorlds, TypeTestsOfEveryShellClassFollowTheClassTree) {
    Init_Object_Library();
    const TreeRow tree[] = {
        {&FEShellView::descriptor, &FEViewWorld::descriptor},
        {&FEPlate3DView::descriptor, &FEShellView::descriptor},
        {&FEMembrane3DView::descriptor, &FEShellView::descriptor},
        {&FEShellNode::descriptor, &FEViewNode3D::descriptor},
        {&FEShellConstraintNode::descriptor, &FEShellNode::descriptor},
        {&FEShellDustNode::descriptor, &FEViewNode3D::descriptor},
        {&FEShellVertex::descriptor, &FEViewAreaVertex3D::descriptor},
        {&FEShellTriangle::descriptor, &FEViewAreaTri3D::descriptor},
        {&FEShellQuadrilateral::descriptor, &FEViewAreaQuad3D::descriptor},
        {&FEShellPosition::descriptor, &FEViewPosition::descriptor},
        {&FEShellPositionGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellBeamVertex::descriptor, &FEViewLineVertex3D::descriptor},
        {&FEShellLineVertex::descriptor, &FEViewLineVertex3D::descriptor},
        {&FEShellJointVertex::descriptor, &FEViewLineVertex3D::descriptor},
        {&FEShellBeamEdge::descriptor, &FEViewLineEdge::descriptor},
        {&FEShellLineEdge::descriptor, &FEViewLineEdge::descriptor},
        {&FEShellJointEdge::descriptor, &FEViewLineEdge::descriptor},
        {&FEShellBeam::descriptor, &FEViewPosition::descriptor},
        {&FEShellLine::descriptor, &FEViewPosition::descriptor},
        {&FEShellJoint::descriptor, &FEViewPosition::descriptor},
        {&FEShellBeamGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellLineGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellJointGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellBeamFreeGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellLineFreeGroup::descriptor, &FEViewPosition::descriptor},
        {&FEShellJointFreeGroup::descriptor, &FEViewPosition::descriptor},
    };
    auto is_base = [&](const ClassDesc* c, const ClassDesc* asked) {
        for (const ClassDesc* at = c; at;) {
            if (at == asked) return true;
            const ClassDesc* next = nullptr;
            for (const TreeRow& r : tree)
                if (r.cls == at) next = r.base;
            at = next;
        }
        return false;
    };
    for (const TreeRow& r : tree) {
        Thing* p = r.cls->prototype;
        ASSERT_NE(p, nullptr) << r.cls->name;
        EXPECT_EQ(p->classDesc(), r.cls);
        EXPECT_TRUE(p->isKindOf(r.base)) << r.cls->name;
        for (const TreeRow& asked : tree) {
            const bool answer = is_base(r.cls, asked.cls);
            EXPECT_EQ(p->isKindOf(asked.cls), answer) << r.cls->name << " " << asked.cls->name;
            EXPECT_EQ(p->castTo(asked.cls) != nullptr, answer) << r.cls->name << " " << asked.cls->name;
        }
        // Every class is found by its name and its number.
        EXPECT_EQ(Find_Class_By_Name(r.cls->name), r.cls);
        EXPECT_EQ(Find_Class_By_Number(r.cls->number), r.cls);
    }
}

} // namespace

namespace {

// The values of the records of a layer's text split apart independently of the value tables:
// the records (number and values) in file order.
std::vector<std::vector<double>> Layer_Records(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::vector<std::vector<double>> records;
    for (int i = 0; std::getline(in, line); ++i) {
        if (i < 4) continue;
        std::istringstream l(line);
        std::vector<double> r;
        double v;
        while (l >> v) r.push_back(v);
        records.push_back(r);
    }
    return records;
}

template <class C>
std::vector<C*> All_Of(Geometric* g) {
    std::vector<C*> all;
    Walk(g, [&](Geometric* o) {
        if (auto* c = As<C>(o)) all.push_back(c);
    });
    return all;
}

float Value(const Geometric* o, int32_t q, int32_t* status = nullptr) {
    int32_t s = 0;
    const float v = o->scalarValue(s, q, 0);
    if (status) *status = s;
    return v;
}

} // namespace

// The load case of the square plate (simply supported, q = 5 kN/m², a = 4 m, h = 0.2 m,
// E = 3·10⁷ kN/m², ν = 0.2) as uvaldy3d writes it, against the plate's closed form and the
// statics of the load.
TEST(RealLayers, SquarePlateLoadCaseAgainstKirchhoffAndTheLoad) {
    ReadExample e("square");
    ASSERT_NE(e.world, nullptr);
    LayerRead layer(*e.world, e.dir + "/QUADL001.tlx", 2);
    EXPECT_TRUE(layer.good);
    EXPECT_EQ(layer.printed, "");
    std::vector<std::vector<double>> records = Layer_Records(layer.text);
    ASSERT_GE(records.size(), 81u);
    // The vertex at the middle answers its own record.
    FEShellVertex* middle = nullptr;
    float lowest = 1e30f, highest = -1e30f;
    for (FEShellVertex* v : All_Of<FEShellVertex>(e.world)) {
        if (std::fabs(v->x - 2) < 1e-4 && std::fabs(v->y - 2) < 1e-4) middle = v;
        int32_t s = 0;
        const float w = v->scalarAt(s, 52, 0);
        EXPECT_EQ(s, 1);
        lowest = std::min(lowest, w), highest = std::max(highest, w);
    }
    ASSERT_NE(middle, nullptr);
    const std::vector<double>& own = records[size_t(middle->valueIndex)];
    ASSERT_EQ(own.size(), 19u);
    EXPECT_EQ(int(own[0]), middle->valueIndex + 1);
    int32_t s = 0;
    EXPECT_FLOAT_EQ(Value(middle, 52, &s), float(own[3]));
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(Value(middle, 52), 0.2553, 1e-4); // in +Z, the direction of the load
    // Kirchhoff: w = 0.00406235 q a⁴ / D, D = E h³ / (12 (1 − ν²)), in mm.
    const double D = 3e7 * 0.2 * 0.2 * 0.2 / (12 * (1 - 0.2 * 0.2));
    const double w = 0.00406235 * 5 * 256 / D * 1000;
    EXPECT_NEAR(w, 0.2496, 1e-4);
    EXPECT_NEAR(Value(middle, 52), w, 0.03 * w);
    // By symmetry mxx = myy and the principal moments are equal there.
    EXPECT_NEAR(Value(middle, 59), Value(middle, 60), 1e-4);
    EXPECT_NEAR(Value(middle, 246), Value(middle, 247), 1e-3);
    EXPECT_NEAR(Value(middle, 246), Value(middle, 59), 1e-3);
    // What a contour legend of the deflection shows: from the supported edges to the middle.
    EXPECT_FLOAT_EQ(highest, Value(middle, 52));
    EXPECT_NEAR(lowest, 0, 1e-5);  // the corners: 1e-6 mm of rounding
    // The sums of the load case: load Z 80 kN (downwards), the supports' force on the plate Z
    // −80 kN, support and bedding Z −80 kN.
    EXPECT_NEAR(Value(e.world, 1006), 80, 1e-4);
    EXPECT_NEAR(Value(e.world, 1007), -80, 1e-4);
    EXPECT_NEAR(Value(e.world, 1020), -80, 1e-4);
    Value(e.world, 1021, &s);
    EXPECT_EQ(s, 4);
    // Each support line carries a quarter of the load: its resultant in g, the block and the
    // trapezoid ordinates of the uniform line load of -5 kN/m (the support's force on the
    // plate, upwards), also at its vertices.
    std::vector<FEShellLine*> lines = All_Of<FEShellLine>(e.world);
    ASSERT_EQ(lines.size(), 4u);
    for (FEShellLine* l : lines) {
        EXPECT_NEAR(Value(l, 1438, &s), -20.0, 0.01);
        EXPECT_EQ(s, 1);
        EXPECT_NEAR(Value(l, 1414), -5.0, 0.01);
        EXPECT_NEAR(Value(l, 1402), -5.0, 0.05);
        EXPECT_NEAR(Value(l, 1408), -5.0, 0.05);
        auto* edge = As<FEShellLineEdge>(l->memberAt(3));
        ASSERT_NE(edge, nullptr);
        EXPECT_NEAR(Value(edge->start, 1262), -5.0, 0.01);  // block g at the vertex
        EXPECT_NEAR(Value(edge->start, 1263), -5.0, 0.05);  // trapezoid g at the vertex
        EXPECT_NEAR(Value(edge, 1), 0.5, 1e-5);
    }
}

namespace {

// Every answer of every value holder of the component for the quantities of its kind.
std::vector<float> All_Answers(FEShellView* world) {
    std::vector<float> all;
    auto ask = [&](const Geometric* o, int32_t from, int32_t to) {
        for (int32_t q = from; q <= to; ++q) {
            int32_t s = 0;
            all.push_back(o->scalarValue(s, q, 0));
            all.push_back(float(s));
        }
    };
    Walk(world, [&](Geometric* o) {
        if (As<FEShellVertex>(o)) ask(o, 50, 70), ask(o, 246, 278);
        else if (As<FEShellNode>(o)) ask(o, 500, 512);
        else if (As<FEShellLine>(o)) ask(o, 1400, 1479);
        else if (auto* e = As<FEShellLineEdge>(o)) ask(e->start, 1200, 1305), ask(e->end, 1200, 1305);
    });
    ask(world, 1000, 1020);
    return all;
}

} // namespace

TEST(RealLayers, TheValueCacheGivesBackEveryAnswer) {
    ReadExample e("square");
    ASSERT_NE(e.world, nullptr);
    LayerRead layer(*e.world, e.dir + "/QUADL001.tlx", 2);
    ASSERT_TRUE(layer.good);
    const std::vector<float> before = All_Answers(e.world);
    std::stringbuf cache;
    Binary_Ok = true;
    e.world->writeValuesBinary(cache);
    ASSERT_TRUE(Binary_Ok);
    // Another layer in between: the system layer clears every table and every line value.
    LayerRead system(*e.world, e.dir + "/QUADL001.tlx", 1);
    EXPECT_NE(All_Answers(e.world), before);
    LayerReadContext ctx = {nullptr, 2};
    cache.pubseekpos(0, std::ios::in);
    e.world->readValuesBinary(cache, &ctx);
    EXPECT_TRUE(Binary_Ok);
    EXPECT_EQ(All_Answers(e.world), before);
    // Without its context the cache is not read.
    cache.pubseekpos(0, std::ios::in);
    e.world->readValuesBinary(cache, nullptr);
    EXPECT_FALSE(Binary_Ok);
    Binary_Ok = true;
}

namespace {

// A plate world numbered 0 with element vertices of the given element kinds (indices 0, 1, …).
struct SmallWorld {
    FEPlate3DView world{0, "Platte"};
    std::vector<FEShellVertex*> vertices;
    explicit SmallWorld(std::initializer_list<int> kinds) {
        for (int kind : kinds) {
            auto* v = new FEShellVertex(int32_t(vertices.size()) + 1, {0, 0, 0}, {0, 0}, kind);
            v->valueIndex = int32_t(vertices.size());
            world.addMember(v);
            vertices.push_back(v);
        }
        world.counts[0] = int32_t(vertices.size());
    }
    ~SmallWorld() { world.deleteMembers(); }
    // Reads the values; the text printed on standard output.
    std::string read(const std::string& values, int32_t code, bool* good = nullptr) {
        std::istringstream in("\xAE" "Lastfall\xAF\n" + values);
        LayerReadContext ctx = {nullptr, code};
        testing::internal::CaptureStdout();
        world.readValues(in, &ctx);
        if (good) *good = in.good();
        bad = in.bad();
        return testing::internal::GetCapturedStdout();
    }
    bool bad = false;
};

std::string Numbers(int from, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + std::to_string(from + i);
    return s;
}

float Row(const FEShellVertex* v, int i, int32_t* status = nullptr) {
    int32_t s = 0;
    const float x = v->scalarAt(s, 50 + i, 0);
    if (status) *status = s;
    return x;
}

} // namespace

TEST(ShellLayerValues, ResultCodesSplitIntoKindSubKindClassAndValueCode) {
    const struct {
        int32_t code, kind, sub, cls, valueCode;
    } cases[] = {
        {1, 1, 0, 0, 0},           {-1, -1, 0, 0, 0},        {420005, 5, 0, 32, -32},
        {480510, 10, 6, 48, -48},  {590006, 6, 0, 39, -39},  {500006, 6, 0, 0, 0},
        {980506, 6, 6, 48, -48},   {10106, 6, 1, 1, -1},     {106, 6, 1, 0, 1},
    };
    for (const auto& c : cases) {
        int32_t cls = -9, sub = -9, kind = -9;
        Split_Result_Code(c.code, &cls, &sub, &kind);
        EXPECT_EQ(kind, c.kind) << c.code;
        EXPECT_EQ(sub, c.sub) << c.code;
        EXPECT_EQ(cls, c.cls) << c.code;
        // The value code the element vertices get with their rows.
        SmallWorld w({2});
        const std::string printed = w.read("", c.code);
        if (c.kind != 2 && c.kind != 5 && c.kind != 6 && c.kind != 10) {
            EXPECT_EQ(printed, "") << c.code;
        }
        EXPECT_EQ(w.world.valueCode, c.valueCode) << c.code;
        EXPECT_EQ(w.vertices[0]->valueCode, c.valueCode) << c.code;
    }
}

TEST(ShellLayerValues, FeResultEntriesTakeTheirLastThreeValuesFromTheRestOfTheLine) {
    SmallWorld w({2, 2});
    // Entry 1 ends its line after 15 values; entry 2 has 5 more on its line, 3 are kept.
    const std::string values = "1" + Numbers(1, 15) + "\n2" + Numbers(101, 15) + Numbers(116, 5) +
                               "\n" + Numbers(1, 9) + "\n";
    bool good = false;
    EXPECT_EQ(w.read(values, 2, &good), "");
    EXPECT_TRUE(good);
    int32_t s = 0;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Row(w.vertices[0], i), float(1 + i));
    for (int i = 15; i < 18; ++i) {
        EXPECT_EQ(Row(w.vertices[0], i, &s), 0.0f);
        EXPECT_EQ(s, 1);
        EXPECT_EQ(Row(w.vertices[1], i), float(101 + i));
    }
    // A row of 18 values answers 50 to 67; 68 has no value.
    EXPECT_EQ(Row(w.vertices[1], 18, &s), 0.0f);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(w.world.extraValues[8], 9.0f);
    // Too few of the nine extra values fail the read.
    SmallWorld v({2});
    EXPECT_EQ(v.read("1" + Numbers(1, 18) + "\n" + Numbers(1, 8) + "\n", 2),
              "Lesefehler: FEPlate3DView 0\n");
    EXPECT_TRUE(v.bad);
}

TEST(ShellLayerValues, EntriesOfDesignAndVerificationLayers) {
    // Kind 5: the sixth entry numbered 7 fails and names index 5.
    SmallWorld five({2, 2, 2, 2, 2, 2});
    std::string values;
    for (int i = 1; i <= 6; ++i) values += "21 " + std::to_string(i == 6 ? 7 : i) + " 3" + Numbers(1, 21) + "\n";
    EXPECT_EQ(five.read(values, 5),
              "Fehler beim Lesen: getValues(..., 6, 21, 0, 0x7): Knoten 5\n"
              "Lesefehler: FEPlate3DView 0\n");
    EXPECT_TRUE(five.bad);
    // The entries read before the failure stay and are bound.
    EXPECT_EQ(five.vertices[4]->values.valueMask, 3u);
    EXPECT_EQ(Row(five.vertices[4], 20), 21.0f);
    // Kind 10: w = 30 leaves values 31 to 51 at 0; w = 52 fails.
    SmallWorld ten({2});
    bool good = false;
    EXPECT_EQ(ten.read("30 1 0" + Numbers(1, 30) + "\n", 10, &good), "");
    EXPECT_TRUE(good);
    EXPECT_EQ(ten.vertices[0]->values.valueCount, 51);
    EXPECT_EQ(Row(ten.vertices[0], 29), 30.0f);
    for (int i = 30; i < 51; ++i) EXPECT_EQ(Row(ten.vertices[0], i), 0.0f) << i;
    EXPECT_NE(ten.read("52 1 0" + Numbers(1, 52) + "\n", 10).find("Knoten 0"), std::string::npos);
    EXPECT_TRUE(ten.bad);
    // Kind 6: a file ending right after the tables loads with 18 zero extra values; a count of
    // 25 reads 18 of them.
    SmallWorld six({1});
    six.world.extraValues[3] = 7;
    EXPECT_EQ(six.read("69 1 0" + Numbers(1, 69), 6, &good), "");
    EXPECT_FALSE(six.bad);
    for (float x : six.world.extraValues) EXPECT_EQ(x, 0.0f);
    std::istringstream rest;
    EXPECT_EQ(six.read("69 1 0" + Numbers(1, 69) + "\n25" + Numbers(1, 25) + "\n", 6, &good), "");
    EXPECT_TRUE(good);
    EXPECT_EQ(six.world.extraValues[17], 18.0f);
    int32_t s = 0;
    EXPECT_EQ(six.world.scalarValue(s, 1019, 0), 5.0f + 6.0f);
    EXPECT_EQ(s, 1);
}

TEST(ShellLayerValues, ColumnsRotateOnlyForElementKind2InClass0SubKinds1And5) {
    // Kind 6: columns 36 to 56 take the old 32 to 52, 32 to 35 the old 53 to 56.
    const std::string entries = "69 1 0" + Numbers(0, 69) + "\n69 2 0" + Numbers(0, 69) + "\n";
    const struct {
        int32_t code;
        bool rotated;
    } cases[] = {{106, true}, {506, true}, {206, false}, {10106, false}, {6, false}};
    for (const auto& c : cases) {
        SmallWorld w({2, 1});
        EXPECT_EQ(w.read(entries, c.code), "");
        const FEShellVertex* v = w.vertices[0];
        const float* row = v->values.valueRow;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row[32], c.rotated ? 53.0f : 32.0f) << c.code;
        EXPECT_EQ(row[35], c.rotated ? 56.0f : 35.0f) << c.code;
        EXPECT_EQ(row[36], c.rotated ? 32.0f : 36.0f) << c.code;
        EXPECT_EQ(row[56], c.rotated ? 52.0f : 56.0f) << c.code;
        EXPECT_EQ(row[57], 57.0f);
        EXPECT_EQ(w.vertices[1]->values.valueRow[32], 32.0f) << c.code;  // element kind 1
    }
    // Kind 10: columns 16 to 38, the last two to the front.
    SmallWorld w({2});
    EXPECT_EQ(w.read("51 1 0" + Numbers(0, 51) + "\n", 110), "");
    const float* row = w.vertices[0]->values.valueRow;
    EXPECT_EQ(row[16], 37.0f);
    EXPECT_EQ(row[17], 38.0f);
    EXPECT_EQ(row[18], 16.0f);
    EXPECT_EQ(row[38], 36.0f);
    EXPECT_EQ(row[39], 39.0f);
}

TEST(ShellLayerValues, AMissingTitleFailsBeforeAnyTableIsTouched) {
    SmallWorld w({2});
    w.read("1" + Numbers(1, 18) + "\n" + Numbers(1, 9) + "\n", 2);
    const float* row = w.vertices[0]->values.valueRow;
    std::istringstream in("1 2 3\n");
    LayerReadContext ctx = {nullptr, 2};
    testing::internal::CaptureStdout();
    w.world.readValues(in, &ctx);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Lesefehler: FEPlate3DView 0\n");
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(w.vertices[0]->values.valueRow, row);
    EXPECT_EQ(Row(w.vertices[0], 0), 1.0f);
}

TEST(RealLayers, EveryExamplesFirstLoadCaseLoadsWithoutAMessage) {
    // twopos and plate write no load case.
    for (const char* name : {"square", "wall", "folded", "beam"}) {
        ReadExample e(name);
        ASSERT_NE(e.world, nullptr) << name;
        std::string id;
        for (const char* ids : {"QUAD", "ZWEI", "WAND", "FALT", "PLAT", "BALK"})
            if (!File_Text(e.dir + "/" + ids + "L001.tlx").empty()) id = ids;
        ASSERT_FALSE(id.empty()) << name;
        LayerRead layer(*e.world, e.dir + "/" + id + "L001.tlx", 2);
        EXPECT_TRUE(layer.good) << name;
        EXPECT_EQ(layer.printed, "") << name;
    }
}

namespace {

float Largest_Magnitude(Geometric* world, int32_t q, bool beams) {
    float best = 0;
    Walk(world, [&](Geometric* o) {
        std::vector<const Geometric*> holders;
        if (!beams && As<FEShellVertex>(o)) holders.push_back(o);
        if (auto* e = beams ? As<FEShellBeamEdge>(o) : nullptr) holders = {e->start, e->end};
        for (const Geometric* h : holders) {
            int32_t s = 0;
            const float v = h->scalarValue(s, q, 0);
            if (s == 1 && std::fabs(v) > std::fabs(best)) best = v;
        }
    });
    return best;
}

} // namespace

// The hand values of the other examples, read through the viewer: the wall under 5 kN/m² in
// its plane (4 × 4 m: 80 kN), the slab cantilevering 4 m from a 3 m wall (4 × 5 kN/m² × 5 m:
// 100 kN, tip deflection q L⁴/(8 EI_s) + (q L²/2) h L / EI_w = 11.21 mm), the slab spanning
// onto a beam (80 kN; the beam carries w = q b/2 = 10 kN/m over L = 4 m: w L²/8 = 20 kNm).
TEST(RealLayers, WallFoldedPlateAndSlabWithBeamGiveTheirHandValues) {
    const struct {
        const char* name;
        const char* id;
        float supports;
    } cases[] = {{"wall", "WAND", 80}, {"folded", "FALT", 100}, {"beam", "BALK", 80}};
    for (const auto& c : cases) {
        ReadExample e(c.name);
        ASSERT_NE(e.world, nullptr) << c.name;
        LayerRead layer(*e.world, e.dir + "/" + c.id + "L001.tlx", 2);
        ASSERT_TRUE(layer.good) << c.name;
        const float load = Value(e.world, 1000) + Value(e.world, 1003) + Value(e.world, 1006);
        const float support = Value(e.world, 1018) + Value(e.world, 1019) + Value(e.world, 1020);
        // the load downwards (+Z), the supports' forces on the component upwards
        EXPECT_NEAR(load, c.supports, 1e-3 * c.supports) << c.name;
        EXPECT_NEAR(-support, c.supports, 1e-3 * c.supports) << c.name;
    }
    ReadExample folded("folded");
    LayerRead layer(*folded.world, folded.dir + "/FALTL001.tlx", 2);
    EXPECT_NEAR(std::fabs(Largest_Magnitude(folded.world, 52, false)), 11.21, 0.02 * 11.21);
    ReadExample beam("beam");
    LayerRead beamLayer(*beam.world, beam.dir + "/BALKL001.tlx", 2);
    const float m = std::max(std::fabs(Largest_Magnitude(beam.world, 560, true)),
                             std::fabs(Largest_Magnitude(beam.world, 561, true)));
    EXPECT_NEAR(m, 20, 0.02 * 20);
}
