#include "talmurix/present/tlx_xyplot.h"

#include <gtest/gtest.h>

#include "talmurix/present/tests/tlx_props_fixture.h"

namespace {

const int32_t Q1[1] = {1}, Q2[1] = {2};

TEST(XYPlot, ValuesForSimpleAndCompoundDescriptors) {
    struct Probe_Structure : Structure {
        using Structure::Structure;
        ValueRange valueRange(int32_t& st, int32_t q, int32_t o) const override {
            ValueRange r = Structure::valueRange(st, q, o);
            st = r.empty ? Value_None : Value_Delivered;
            return r;
        }
    } p(Box_Of(0, 0, 0, 1, 1, 0));
    p.ranges[2] = {1, 2, 0};
    ValueDesc one{2, 0, 0, 0, 0, nullptr, 0}, other{1, 0, 0, 0, 0, nullptr, 0};
    EXPECT_EQ(Has_Value_For(&p, &one), 1);
    EXPECT_EQ(Has_Value_For(&p, &other), 0);
    const int32_t* parts[2] = {Q1, Q2};
    ValueDesc compound{7, 0, Value_Has_Components, 0, 0, parts, 2};
    EXPECT_EQ(Has_Value_For(&p, &compound), 1);
    const int32_t* nulls[3] = {nullptr, nullptr, nullptr};
    ValueDesc empty{7, 0, Value_Has_Components, 0, 0, nulls, 3};
    EXPECT_EQ(Has_Value_For(&p, &empty), 0);  // only null sub-descriptors
    EXPECT_EQ(Has_Value_For_Both(nullptr, &one), 0);
    const ValueDesc* list[3] = {&one, &other, &compound};
    EXPECT_EQ(Count_Available_In_List(&p, list, 3), 2);
    QuantityDesc qd{nullptr, &one, 0};
    One_Row_List node{"m\0kNm", 2, &qd};
    EXPECT_EQ(Count_Available_Quantities(&p, &node), 1);
    EXPECT_EQ(Count_Available_Quantities(&p, nullptr), 0);
}

TEST(XYPlot, UpdatesClearTheUpToDateBit) {
    XYPlotProps x("", 1, 0);
    GeoGroup g;
    ViewSelectionList list{};
    Error_Recorder errors;
    x.update(&g, &list);
    EXPECT_EQ(x.flags & 1u, 0u);
    x.flags = 1;
    x.update(static_cast<GeoGroup*>(nullptr));
    EXPECT_EQ(errors.codes, std::vector<unsigned>{8200});
    EXPECT_EQ(x.group, nullptr);  // stored as given
    EXPECT_EQ(x.flags & 1u, 0u);
    x.group = &g;
    x.flags = 1;
    x.touch(0);
    EXPECT_EQ(x.flags, 0u);
    x.extra1 = 5;
    XYPlotProps c(x);
    EXPECT_EQ(c.extra1, 5);
    EXPECT_NE(c.name, x.name);
    RecordCallback r{nullptr, 0};
    EXPECT_EQ(Call_Record_Callback(3, &r), 1);
    r.callback = [](int z, intptr_t u, int a, int b, intptr_t) { return int(z + u + a + b); };
    r.userData = 10;
    EXPECT_EQ(Call_Record_Callback(3, &r), 16);
}

TEST(XYPlot, ObjectTreeOfTheQuantityList) {
    XYPlotProps x("Linien", 0, 0);
    GeoGroup g;
    Check_Quantity_Tree(x, [&](XYPlotProps& p, const ViewSelectionList* q) {
        if (q) p.update(&g, q);
    });
}

}  // namespace
