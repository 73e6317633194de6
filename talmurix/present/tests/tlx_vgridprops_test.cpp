#include "talmurix/present/tlx_vgridprops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/objects/tlx_quad.h"
#include "talmurix/present/tlx_record.h"
#include "talmurix/objects/tlx_triangle.h"
#include "vemowin/core.h"

namespace {

struct Group : GeoGroup {
    ~Group() override { deleteMembers(); }
};

// Value sets: quantity 40 has nine components (quantities 0 .. 8), 41 four (0 .. 3).
const int32_t Nine[9] = {0, 1, 2, 3, 0, 1, 2, 3, 0};
const ValueSet Set9 = {9, Nine}, Set4 = {4, Nine};
const ValueSet* Sets(int32_t q) { return q == 40 ? &Set9 : q == 41 ? &Set4 : nullptr; }

// A group of one structure member with the ranges of quantities 0 .. 3 and the given box.
struct Model {
    Group group;
    Structure* s;
    GridQuantityDesc desc{nullptr, 41, 1000, 0};
    // The row's text: the name, then a name and a second text for each of nine components.
    One_Row_List list{"v\0a\0A\0b\0B\0c\0C\0d\0D\0e\0E\0f\0F\0g\0G\0h\0H\0i\0I", 3, &desc};
    explicit Model(Box3 box) {
        Set_Value_Set_Provider(Sets);
        s = new Structure(box);
        s->ranges[0] = {-1, 2, 0};
        s->ranges[1] = {0.5f, 3, 0};
        s->ranges[2] = {-4, -2, 0};
        s->ranges[3] = {1, 1.5f, 0};
        group.addMember(s);
    }
};

TEST(VertexGridProps, ComponentsAndPairs) {
    Model m(Box_Of(0, 0, 0, 60, 80, 0));
    VertexGridProps v("", 0x230, 0, 2);
    v.update(&m.group, &m.list);
    ASSERT_EQ(v.componentCount, 4);
    EXPECT_STREQ(v.componentName[1], "b");
    EXPECT_STREQ(v.componentText[3], "D");
    EXPECT_EQ(v.absMax[2], 4);
    EXPECT_EQ(v.unitFactor, 1000);
    // Pairs: h = 2; component 2 takes the min of 0, component 0 the max of 2.
    m.desc.flags = Grid_Pairs;
    v.update(&m.list);
    EXPECT_EQ(v.range[2].min, -1);
    EXPECT_EQ(v.range[2].max, -2);
    EXPECT_EQ(v.range[0].max, -2);
    EXPECT_EQ(v.range[0].min, -1);
    EXPECT_EQ(v.absMax[0], 4);
    EXPECT_EQ(v.absMax[2], 4);
    EXPECT_EQ(v.range[3].min, 0.5f);
    EXPECT_EQ(v.absMax[1], 3);
    // Nine components: the first eight.
    m.desc.quantity = 40;
    m.desc.flags = 0;
    v.update(&m.list);
    EXPECT_EQ(v.componentCount, 8);
}

// Each form of the update asks only for what it takes: the group form without a bound list
// raises nothing and keeps the group; a missing group or list is the missing-argument error,
// and the update goes on.
TEST(VertexGridProps, EachUpdateFormAsksOnlyForWhatItTakes) {
    static std::vector<unsigned> raised;
    raised.clear();
    const ErrorHandler before = Set_Error_Handler([](ErrorRecord* r) {
        raised.push_back(r->code);
        return int32_t(0);
    });
    Model m(Box_Of(0, 0, 0, 60, 80, 0));
    VertexGridProps v("", 0x230, 0, 2);
    v.update(&m.group);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(v.group, &m.group);
    EXPECT_EQ(v.quantityNode, nullptr);
    EXPECT_EQ(v.componentCount, 0);
    v.update(&m.list);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(v.componentCount, 4);
    v.update(static_cast<GeoGroup*>(nullptr));
    v.update(static_cast<const ViewSelectionList*>(nullptr));
    EXPECT_EQ(raised, (std::vector<unsigned>{0x2008, 0x2008}));
    Set_Error_Handler(before);
}

TEST(VertexGridProps, ScaleSpacingAndThresholds) {
    // Diagonal 100 (60 x 80).
    Model m(Box_Of(0, 0, 0, 60, 80, 0));
    VertexGridProps v("", 0x210, 0, 2);  // vectors, not rounded spacing, scale unrounded
    v.update(&m.group, &m.list);
    double d = 100 * (1 + 2e-6);  // the bounds are widened by 1e-6 of the larger side
    EXPECT_NEAR(v.gridStep[0], 0.35 * 0.05 * 100, 1e-4);  // 1.75
    EXPECT_NEAR(v.gridOrigin[0], 30, 1e-4);
    EXPECT_NEAR(v.scale, 0.07 * d / 4, 1e-4);  // 0.07 d / m before rounding
    v.flags = (v.flags | Grid_Round_Spacing) & ~uint32_t(Grid_Scale_Unrounded);
    v.invalidate(0);
    EXPECT_FLOAT_EQ(v.gridStep[0], 5);
    EXPECT_FLOAT_EQ(v.scale, float(calcNumberStep(0, 0.07 * d / 4, 1)));
    EXPECT_NEAR(v.displayScale(), v.scale / 1000, 1e-9);
    // Thresholds: 10 % of max(|-4|, |3|) against the absolute one.
    v.thresholdPercent = 10;
    v.thresholdAbsolute = 0.3f;
    v.invalidate(0);
    EXPECT_FLOAT_EQ(v.threshold[5], 0.4f);
    v.thresholdAbsolute = 0.5f;
    v.invalidate(0);
    EXPECT_FLOAT_EQ(v.threshold[0], 0.5f);
    // Numbers: the number step of d, origin 0; with 0x4000 1.3 d.
    VertexGridProps n("", 0xB0, 0, 3);
    n.update(&m.group, &m.list);
    EXPECT_FLOAT_EQ(n.gridStep[1], float(calcNumberStep(0, 0.05 * d, 1)));
    EXPECT_EQ(n.gridOrigin[0], 0);
    VertexGridProps s("", 0x40B0, 4, 3);
    s.update(&m.group, &m.list);
    EXPECT_NEAR(s.gridStep[0], 1.3 * 0.05 * d, 1e-4);
    // A fixed scale of 0 gives 1; no values give 1 and "%.3G".
    v.flags |= Grid_Fixed_Scale;
    v.fixedScale = 0;
    v.invalidate(0);
    EXPECT_EQ(v.scale, 1);
    m.desc.quantity = 99;
    v.flags &= ~uint32_t(Grid_Fixed_Scale);
    v.scale = 3;
    v.update(&m.list);
    EXPECT_EQ(v.componentCount, 0);
    EXPECT_EQ(v.scale, 1);
    EXPECT_STREQ(v.numberFormat, "%.3G");
}

TEST(VertexGridProps, ElementSizeAndSymbolSize) {
    Point3D a, b, c, d;
    a.x = 0, a.y = 0;
    b.x = 1, b.y = 0;
    c.x = 1, c.y = 1;
    d.x = 0, d.y = 1;
    Group g;
    g.addMember(new Triangle3D(&a, &b, &c));  // 0.5
    g.addMember(new Triangle3D(&a, &c, &d));  // 0.5
    g.addMember(new Quadrilateral3D(&a, &b, &c, &d));  // 1
    One_Row_List none{"x", -1, nullptr};
    VertexGridProps v("", 0x230, 0, 2);
    v.update(&g, &none);
    EXPECT_NEAR(v.elementSize, std::sqrt(2.0 / 3), 1e-4);  // 0.8165
    EXPECT_NEAR(v.symbolSize(), 0.15 * std::sqrt(2.0 / 3), 1e-4);
    v.mode = 1;
    v.gridStep[0] = 2;
    v.gridStep[1] = 4;
    EXPECT_FLOAT_EQ(v.symbolSize(), 3 * 0.15f);
    EXPECT_FLOAT_EQ(v.symbolSize(true, 5, 2), 1.0f);
}

TEST(VertexGridProps, FormatsRecordsAndKinds) {
    Model m(Box_Of(0, 0, 0, 60, 80, 0));
    VertexGridProps n("", 0xB0, 0, 3);
    n.digits = 3;
    n.update(&m.group, &m.list);
    char buf[64];
    std::string good = Format_Value_Number(n, 2.5f, buf, Value_Delivered);
    std::string bad = Format_Value_Number(n, 2.5f, buf, Value_None);
    EXPECT_EQ(bad.size(), good.size());
    EXPECT_EQ(bad, std::string(good.size(), '-'));
    EXPECT_GE(n.textWidth, 3);
    unsigned char r[48];
    ASSERT_TRUE(n.toRecord(r));
    EXPECT_EQ(Rec_Get_U32(r + 16), n.flags & ~0x8016u);
    // A number-properties record of kind 0x4000 is refused by the vector properties.
    VertexGridProps s("", 0x40B0, 4, 3);
    s.fixedScale = 9;
    ASSERT_TRUE(s.toRecord(r));
    VertexGridProps v("", 0x230, 0, 2);
    EXPECT_FALSE(v.assign(r));
    EXPECT_EQ(v.fixedScale, 1);
    VertexGridProps s2("", 0x40B0, 0, 3);
    ASSERT_TRUE(s2.assign(r));
    EXPECT_EQ(s2.fixedScale, 9);
    EXPECT_EQ(s2.mode, 4);
    EXPECT_EQ(Vertex_Grid_Props_Key(s2), 1025);
    Rec_Put_I32(r + 20, 9);  // a mode beyond the sampling list
    ASSERT_TRUE(s2.assign(r));
    EXPECT_EQ(s2.mode, 0);
    EXPECT_EQ(Vertex_Grid_Props_Key(v), 1012);
    EXPECT_EQ(VertexGridProps("", 0, 0, 0).maxComponents, 1);
    EXPECT_EQ(VertexGridProps("", 0, 0, 12).maxComponents, 8);
}

void No_Cells(Geometric*, BoxGrid2D*, const CellRange&, void*) {}

TEST(VertexGridProps, TooFineSpacingBuildsNoGrid) {
    char templ[] = "/tmp/tlxvgridXXXXXX";
    std::string dir = mkdtemp(templ), log = dir + "/log.txt";
    setenv("VEMO_HEADLESS", "1", 1);
    setenv("VEMO_LOG", log.c_str(), 1);
    Model m(Box_Of(0, 0, 0, 100, 100, 0));
    VertexGridProps n("", 0xB8, 2, 3);  // fixed spacing
    n.setCallbacks(nullptr, nullptr, No_Cells, nullptr, 0);
    n.gridStep[0] = n.gridStep[1] = 0.001f;  // 1 mm over 100 m
    n.update(&m.group, &m.list);
    EXPECT_EQ(n.valueGrid(), nullptr);
    n.gridStep[0] = n.gridStep[1] = 10;
    n.flags |= Grid_Changed;
    const BoxGrid2D* g = n.valueGrid();
    EXPECT_NE(g, nullptr);
    EXPECT_EQ(n.valueGrid(), g);  // kept while nothing changed
    n.mode = 0;
    n.flags |= Grid_Changed;
    EXPECT_EQ(n.valueGrid(), nullptr);
    unsetenv("VEMO_LOG");
    std::ifstream f(log);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_NE(s.str().find("Der Gitterabstand ist zu fein."), std::string::npos);
    std::remove(log.c_str());
    rmdir(dir.c_str());
}

}  // namespace

namespace {

// The support numbers (kind 0x4000) stand at their supports: their automatic spacing, which
// sizes their labels (the text sizeFraction of it, Write_Value_Table's table of k characters
// and n rows t (1.62 k + 2) wide and t (2.75 n + 1) high, t = 0.45 sizeFraction spacing), is no
// larger than keeps the tables of the two closest supports apart; supports far apart keep
// 1.3 d; a fixed spacing stays; the other number displays keep their own spacing.
TEST(VertexGridProps, SupportNumbersKeepTheirClosestLabelsApart) {
    Model m(Box_Of(0, 0, 0, 60, 80, 0));  // diagonal 100: 1.3 d = 6.5
    const double d = 100 * (1 + 2e-6);
    for (int i = 0; i < 10; ++i) m.group.addMember(new Structure(Box_Of(10 + 0.5f * i, 1, 0, 10 + 0.5f * i, 1, 0)));
    VertexGridProps s("", 0x40B0, 4, 3);
    s.update(&m.group, &m.list);
    ASSERT_EQ(s.componentCount, 4);
    const double k = std::round(s.textWidth), t = 0.45 * 0.15;
    const double per = t * std::max(1.62 * k + 2, 2.75 * 4 + 1);
    EXPECT_NEAR(s.gridStep[0], 0.5 / per, 1e-4);
    EXPECT_EQ(s.gridStep[1], s.gridStep[0]);
    EXPECT_LT(s.gridStep[0], 1.3 * 0.05 * d);
    // The tables at that size: as wide or high as the supports are apart, not more.
    EXPECT_NEAR(s.gridStep[0] * per, 0.5, 1e-4);
    // The other number display keeps its spacing.
    VertexGridProps n("", 0xB0, 0, 3);
    n.update(&m.group, &m.list);
    EXPECT_FLOAT_EQ(n.gridStep[0], float(calcNumberStep(0, 0.05 * d, 1)));
    // A fixed spacing stays as it is.
    s.flags |= Grid_Fixed_Spacing;
    s.gridStep[0] = s.gridStep[1] = 2;
    s.invalidate(0);
    EXPECT_EQ(s.gridStep[0], 2);
    // Supports 20 m apart keep the spacing of the model's size.
    Model far(Box_Of(0, 0, 0, 60, 80, 0));
    for (int i = 0; i < 3; ++i) far.group.addMember(new Structure(Box_Of(20.0f * i, 1, 0, 20.0f * i, 1, 0)));
    VertexGridProps f("", 0x40B0, 4, 3);
    f.update(&far.group, &far.list);
    EXPECT_NEAR(f.gridStep[0], 1.3 * 0.05 * d, 1e-4);
}

}  // namespace
