// Area positions and area groups of the shell model.
#include "talmurix/shell/tlx_shellpos.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellnode.h"

namespace {

// A position record: the 2 x 3 rectangle as one quadrilateral in a plane turned about x by 90
// degrees (rows (1 0 0), (0 0 1), (0 -1 0)) with offset (1, 2, 3).
std::string Turned_Position(int number) {
    std::ostringstream s;
    s << "\xAE" "FEShellPosition\xAF\n\xAE" << number << "\xAF\n\xAE" "Wand\xAF\n0 5\n"
      << "1 0 0 0 0 1 0 -1 0 1 2 3\n4 1\n";
    // The vertex at plane (u, v) lies at global (u - 1, 3, v - 2): R g + o = (u, v, 0).
    const float uv[4][2] = {{1, 2}, {3, 2}, {3, 5}, {1, 5}};
    for (int i = 0; i < 4; ++i)
        s << i + 1 << ' ' << i << ' ' << uv[i][0] - 1 << " 3 " << uv[i][1] - 2 << ' ' << uv[i][0]
          << ' ' << uv[i][1] << " 0.2 0 0 0 0 0\n";
    s << "2 0 1 2 3 1 1 1 1 0 0 0 0\n";
    return s.str();
}

using Read = GraphRead;

void Expect_Near(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(ShellPositions, ConversionsFollowThePlaneRecord) {
    ShellPlacement identity;
    const float id[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::copy(id, id + 12, identity.placement);
    identity.updateOrientation();
    Expect_Near(identity.pointToPlane({4, 5, 6}), {4, 5, 6});
    Expect_Near(identity.planeToPoint({4, 5, 6}), {4, 5, 6});
    // Identity axes with the offset (1, 2, 3): local = global + offset; vectors ignore it.
    ShellPlacement shifted = identity;
    shifted.placement[9] = 1, shifted.placement[10] = 2, shifted.placement[11] = 3;
    shifted.updateOrientation();
    Expect_Near(shifted.pointToPlane({0, 0, 0}), {1, 2, 3});
    Expect_Near(shifted.planeToPoint({1, 2, 3}), {0, 0, 0});
    Expect_Near(shifted.vectorToPlane({1, 0, 0}), {1, 0, 0});
    Expect_Near(shifted.vectorFromPlane({0, 0, 1}), {0, 0, 1});
    // Rows (1 0 0), (0 0 1), (0 -1 0): global z is local y, global y is local -z.
    Read r(Turned_Position(1));
    ASSERT_TRUE(r.good);
    auto* p = As<FEShellPosition>(r.object.get());
    Expect_Near(p->mapVector({0, 0, 1}), {0, 1, 0});
    Expect_Near(p->mapVector({0, 1, 0}), {0, 0, -1});
    Expect_Near(p->mapVector2({0, 1, 0}), {0, 0, 1});
    Expect_Near(p->mapPoint({0, 0, 0}), {1, 2, 3});
    Expect_Near(p->mapPoint2(p->mapPoint({0.5f, -2, 7})), {0.5f, -2, 7});
    for (int i = 0; i < 4; ++i) {
        auto* v = As<FEShellVertex>(p->memberAt(i));
        Expect_Near(p->mapPoint({v->x, v->y, v->z}), {v->planeU, v->planeV, 0});
    }
    // Extent and label point: the middle of the local extent, on the plane.
    EXPECT_EQ(p->rangeEmpty, 0);
    EXPECT_FLOAT_EQ(p->localRange[0], 1);
    EXPECT_FLOAT_EQ(p->localRange[3], 5);
    auto* label = static_cast<Point*>(p->attached()->castTo(&Point::descriptor));
    Expect_Near(p->mapPoint(label->position()), {2, 3.5f, 0});
    char caption[40];
    EXPECT_STREQ(p->typeNameInto(caption, 40), "Position 1");
}

TEST(ShellPositions, AreaQuantitiesAndAnEmptyPosition) {
    Read r("\xAE" "FEShellPosition\xAF\n\xAE" "17\xAF\n\xAE" "P\xAF\n0 0\n1 0 0 0 1 0 0 0 1 0 0 0\n0 0\n");
    ASSERT_TRUE(r.good);
    auto* p = As<FEShellPosition>(r.object.get());
    int32_t state = 0;
    EXPECT_EQ(p->scalarValue(state, 306, 0), 0.0f);
    EXPECT_EQ(state, Value_Delivered);
    const ValueRange range = p->valueRange(state, 306, 0);
    EXPECT_EQ(range.empty, 0);
    EXPECT_EQ(range.max, 0.0f);
    EXPECT_EQ(p->rangeEmpty, 0);
    for (float v : p->localRange) EXPECT_EQ(v, 0.0f);
    auto* label = static_cast<Point*>(p->attached()->castTo(&Point::descriptor));
    Expect_Near(label->position(), {0, 0, 0});
    // Another quantity is the position's own answer (status 8 without members).
    p->scalarValue(state, 50, 0);
    EXPECT_EQ(state, Value_Nothing);
    char caption[40];
    EXPECT_STREQ(p->typeNameInto(caption, 40), "Position 17");
}

TEST(ShellPositions, StoredPositionsAndGroupsReadBackWithTheirMembers) {
    const std::string group = std::string("\xAE" "FEShellPositionGroup\xAF\n\xAE    3\xAF\n\xAE" "G\xAF\n    2\n") +
                              Turned_Position(1) + Turned_Position(2) + "1 0 0 0 0 1 0 -1 0 1 2 3\n";
    Read r(group);
    ASSERT_TRUE(r.good);
    auto* g = As<FEShellPositionGroup>(r.object.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->memberCount, 2);
    EXPECT_FLOAT_EQ(g->placement[11], 3);
    char caption[40];
    EXPECT_STREQ(g->typeNameInto(caption, 40), "Fl\x84" "chengruppe 3");
    for (bool tables : {false, true}) {
        std::stringbuf channel;
        Binary_Ok = true;
        StoreTable st;
        ReadTable rt;
        Current_Store_Table = tables ? &st : nullptr;
        Write_Object_Binary(channel, g);
        Current_Store_Table = nullptr;
        Current_Read_Table = tables ? &rt : nullptr;
        std::unique_ptr<Thing> back(Read_Object_Binary(channel));
        Current_Read_Table = nullptr;
        ASSERT_TRUE(Binary_Ok);
        EXPECT_EQ(channel.in_avail(), 0);
        auto* b = static_cast<FEShellPositionGroup*>(back->castTo(&FEShellPositionGroup::descriptor));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->memberCount, 2);
        ASSERT_EQ(b->size(), 2);
        auto* p = static_cast<FEShellPosition*>(b->memberAt(1)->castTo(&FEShellPosition::descriptor));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->size(), 5);
        EXPECT_EQ(p->positionCode, 5u);
        EXPECT_FLOAT_EQ(p->area, 6);
        EXPECT_EQ(p->elementCount, 1);
        // The element's corners are the position's own vertices again.
        auto* q = As<FEShellQuadrilateral>(p->memberAt(4));
        ASSERT_NE(q, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(q->corners[i], p->memberAt(i)) << i;
        Expect_Near(p->mapPoint({0, 0, 0}), {1, 2, 3});
        // And a second store gives the same bytes.
        std::stringbuf again, first;
        Write_Object_Binary(first, g);
        Write_Object_Binary(again, b);
        EXPECT_EQ(first.str(), again.str());
    }
}

TEST(ShellPositions, ACopysElementsStandOnTheCopysVertices) {
    Read r(Turned_Position(1));
    std::unique_ptr<Thing> c(r.object->copy());
    r.object.reset();  // the source goes first
    auto* p = static_cast<FEShellPosition*>(c->castTo(&FEShellPosition::descriptor));
    ASSERT_EQ(p->size(), 5);
    auto* q = As<FEShellQuadrilateral>(p->memberAt(4));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(q->corners[i], p->memberAt(i));
    EXPECT_FLOAT_EQ(q->area(), 6);
    ASSERT_NE(p->attached(), nullptr);
}

TEST(ShellPositions, ALabelOutsideEveryElementStandsOnTheNearestOne) {
    // A triangle near the origin and a square 8 m away: the middle (5, 1) of the extent lies in
    // neither; the square's centre (9, 1) lies nearer than the triangle's (0.5, 0.5).
    std::ostringstream s;
    s << "\xAE" "FEShellPosition\xAF\n\xAE" "2\xAF\n\xAE" "P\xAF\n0 0\n1 0 0 0 1 0 0 0 1 0 0 0\n7 2\n";
    const float uv[7][2] = {{0, 0}, {1, 0}, {0, 1}, {8, 0}, {10, 0}, {10, 2}, {8, 2}};
    for (int i = 0; i < 7; ++i)
        s << i + 1 << ' ' << i << ' ' << uv[i][0] << ' ' << uv[i][1] << " 0 " << uv[i][0] << ' '
          << uv[i][1] << " 0.2 0 0 0 0 0\n";
    s << "1 0 1 2 1 1 1 0 0 0\n2 3 4 5 6 1 1 1 1 0 0 0 0\n";
    Read r(s.str());
    ASSERT_TRUE(r.good);
    auto* p = As<FEShellPosition>(r.object.get());
    auto* label = As<PointOnArea>(p->attached());
    ASSERT_NE(label, nullptr);
    Expect_Near(label->position(), {9, 1, 0});
}

TEST(ShellPositions, TheStoredTextFormIsNotTheRecordForm) {
    Read r(Turned_Position(1));
    std::ostringstream out;
    Write_Object_Text(out, r.object.get());
    Read back(out.str());
    EXPECT_FALSE(back.good);
}

} // namespace

TEST(ShellPositions, ReinforcementMassesIntegrateOverTheElements) {
    Read r(Turned_Position(3));
    ASSERT_TRUE(r.good);
    auto* p = As<FEShellPosition>(r.object.get());
    ASSERT_NE(p, nullptr);
    int32_t state = 0;
    // Without design values there is no mass.
    p->scalarValue(state, 307, 0);
    EXPECT_EQ(state, Value_Nothing);
    // 10 cm²/m of bottom reinforcement in x over the 6 m² of the quadrilateral: 60 cm² m,
    // 0.0060 m³ of steel, 0.0471 t at 7.85 t/m³.
    std::vector<float> row(69, 0.0f);
    row[0] = 10;
    for (int32_t i = 0; i < p->size(); ++i)
        if (auto* v = As<FEShellVertex>(p->memberAt(i))) {
            v->elementKind = 2;
            v->values.valueRow = row.data();
            v->values.valueCount = 69;
            v->values.valueMask = 0x1;
        }
    EXPECT_NEAR(p->scalarValue(state, 307, 0), 0.0471, 1e-6);
    EXPECT_EQ(state, Value_Delivered);
    p->scalarValue(state, 309, 0);  // 154 is row[2]: 0, still a value
    EXPECT_EQ(state, Value_Delivered);
}
