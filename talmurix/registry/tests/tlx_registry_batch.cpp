// The batch print-list build: the same registry, no menu bar.
#include "talmurix/registry/tlx_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/registry/tlx_nodes.h"

int tlx_batch_build = 1;

namespace {

TEST(ViewRegistryBatch, SameRegistryWithoutMenuBar) {
    EXPECT_EQ(Registry_Node_Zero()->count, 1);
    EXPECT_STREQ(Menu_List_Row(Registry_Node_Zero(), 0)->text, "<3D>");
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k)
        EXPECT_NE(Object_Kind_Worlds[k], nullptr) << k;
    for (int g = 0; g < Bar_Group_Count; ++g) EXPECT_EQ(View_Bar_Group(g), nullptr) << g;
}

// The row count of a node as the compiled node tables give it: start rows, then its own.
int32_t Expected_Count(int32_t n) {
    if (n == 0) return 1;
    const int32_t m = Registry_Node_Model(n);
    int32_t count = 0;
    const NodeSpec* specs = Registry_Node_Specs(m, &count);
    const NodeSpec& s = specs[n - specs[0].number];
    const int32_t start = s.start == Start_Derived ? Expected_Count(s.arg)
                          : s.start == Start_None  ? s.arg
                                                   : 0;
    return start + s.rowCount;
}

TEST(ViewRegistryBatch, TheSameNodesAndRowsInTheSameOrder) {
    std::set<const ViewSelectionListRow*> records;
    for (int32_t n = 0; n < Registry_Node_Count; ++n) {
        ViewSelectionList* node = View_Registry_Node(n);
        ASSERT_NE(node, nullptr) << n;
        ASSERT_EQ(node->count, Expected_Count(n)) << n;
        for (int32_t i = 0; i < node->count; ++i) records.insert(Menu_List_Row(node, i));
    }
    records.erase(&Menu_None_Row);
    records.erase(&Menu_Separator_Row);
    EXPECT_EQ(records.size(), 5227u);
    // Node 575 of the plate: "<kein>", then the deflection uz first.
    ViewSelectionList* n575 = View_Registry_Node(575);
    ASSERT_EQ(n575->count, 26);
    EXPECT_EQ(Registry_Selection_Id(n575, 1), 52);
    EXPECT_EQ(Saved_Selection_Count(Registry_Plate), 328);
}

}  // namespace
