// The verification tree's colour sets: filled once from the pictures' RGB triples, the
// transparent entries -1, and the pictures drawn in their set's own colour.
#include "vemoextr/editors/nchwtree.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "vemowin/gfx.h"

namespace {

TEST(NchwColours, TheSetsHoldTheScreenIndicesOfTheirColours) {
    Init_Grafik_Mode();
    // The RGB triples of the pictures' colours in order; -1 the transparent entry.
    const std::vector<std::vector<std::array<int, 3>>> sets = {
        {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {-1, 0, 0}, {255, 255, 255}},
        {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {-1, 0, 0}, {255, 255, 255}},
        {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 255}},
        {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 0}, {255, 255, 255}},
        {{0, 0, 0}, {255, 255, 0}},
        {{192, 192, 192}},
        {{0, 0, 0}, {0, 0, 255}, {255, 255, 255}},
        {{255, 0, 0}, {255, 255, 255}},
    };
    ASSERT_EQ(int(sets.size()), NCHW_COLOUR_SETS);
    for (int s = 0; s < NCHW_COLOUR_SETS; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(Nchw_Colour_Count(s), int(sets[size_t(s)].size()));
        for (int i = 0; i < Nchw_Colour_Count(s); ++i) {
            const auto& c = sets[size_t(s)][size_t(i)];
            EXPECT_EQ(Nchw_Colour(s, i), c[0] < 0 ? -1 : Nearest_Color_Index(c[0], c[1], c[2])) << i;
        }
        EXPECT_TRUE(Nchw_Colours_Filled(s));
        EXPECT_EQ(Nchw_Colour(s, -1), -1);
        EXPECT_EQ(Nchw_Colour(s, Nchw_Colour_Count(s)), -1);
    }
    EXPECT_EQ(Nchw_Colour(NCHW_COLOUR_SETS, 0), -1);
    // The tree's colour table is the four picture sets; each picture in its own colour:
    // green, dark blue, red and olive.
    const int* const* tree = Nchw_Tree_Colours();
    const int characteristic[4][3] = {{128, 224, 128}, {0, 0, 192}, {255, 0, 0}, {128, 128, 0}};
    for (int k = 0; k < NCHW_ITEM_KINDS; ++k) {
        for (int i = 0; i < Nchw_Colour_Count(k); ++i) EXPECT_EQ(tree[k][i], Nchw_Colour(k, i));
        EXPECT_EQ(Nchw_Tree_Pictures()[k]->colour,
                  Nearest_Color_Index(characteristic[k][0], characteristic[k][1], characteristic[k][2]))
            << k;
    }
    Exit_Grafik_Mode();
}

} // namespace
