// The batch print-list build: the same registry, no menu bar.
#include "tlx_registry.h"

#include <gtest/gtest.h>

#include "tlx_kindworld.h"

int tlx_batch_build = 1;

namespace {

TEST(ViewRegistryBatch, SameRegistryWithoutMenuBar) {
    EXPECT_EQ(Registry_Node_Zero()->count, 1);
    EXPECT_STREQ(Menu_List_Row(Registry_Node_Zero(), 0)->text, "<3D>");
    for (int k = Object_Kind_First; k <= Object_Kind_Last; ++k)
        EXPECT_NE(Object_Kind_Worlds[k], nullptr) << k;
    for (int g = 0; g < Bar_Group_Count; ++g) EXPECT_EQ(View_Bar_Group(g), nullptr) << g;
}

}  // namespace
