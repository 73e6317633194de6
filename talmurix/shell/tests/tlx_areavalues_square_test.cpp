// The vector presentation over the chain's square plate (examples/square, simply supported,
// 4 m, 5 kN/m2): the principal moments ("Hauptmomente") at a raster through the element
// centres reach the element symbols through the area triangles' vector entries and the value
// hooks of the layer change, on the screen and in print.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "talmurix/present/tests/tlx_mainview_fixture.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_valuepoints.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tests/tlx_principal.h"
#include "talmurix/shell/tlx_symbols.h"
#include "talmurix/shell/tlx_viewersetup.h"
#include "talmurix/viewmodel/tlx_sampling.h"
#include "vemowin/core.h"

namespace {

struct Cross {
    double x, y;
    float p1, p2, angle;
};
std::vector<Cross> Seen;
void Record_Screen(const VertexGridProps*, int x, int y, float r1, float r2, float angle,
                   const int16_t*) {
    Seen.push_back({double(x), double(y), r1, r2, angle});
}
void Record_Print(std::FILE*, const VertexGridProps*, double x, double y, float r1, float r2,
                  float angle) {
    Seen.push_back({x, y, r1, r2, angle});
}


TEST(AreaValuesSquare, PrincipalMomentCrossesAtTheElementCentresOnScreenAndInPrint) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    FEShellView* world = square.example.world;
    // The element centres in the plane and their moments, from the layer's values there.
    struct Centre {
        Vec3 at;
        double mxx, myy, mxy;
    };
    std::vector<Centre> centres;
    float size = 0;
    Vec2 origin{0, 0};
    Walk(world, [&](Geometric* g) {
        auto* q = As<FEViewAreaQuad3D>(g);
        if (!q) return;
        Vec2 c{0, 0};
        for (int i = 0; i < 4; ++i) c.x += q->planeCorner(i).x / 4, c.y += q->planeCorner(i).y / 4;
        if (centres.empty()) {
            origin = c;
            size = std::fabs(q->planeCorner(1).x - q->planeCorner(0).x) +
                   std::fabs(q->planeCorner(1).y - q->planeCorner(0).y);
        }
        int32_t s[3] = {0, 0, 0};
        const PointOnArea* mid = q->centrePoint;
        const double mxx = mid->scalarAt(s[0], 59, 0), myy = mid->scalarAt(s[1], 60, 0),
                     mxy = mid->scalarAt(s[2], 61, 0);
        centres.push_back({q->pointAt(0.5f, 0.5f), mxx, myy, mxy});
    });
    ASSERT_GT(centres.size(), 8u);
    ASSERT_GT(size, 0);

    Screen screen;
    Main_View main(0);
    main.show(world);
    ViewSelectionListRow row{"m1,m2\0kNm/m", "Hauptmomente", 1, 0x11001, -1, nullptr, nullptr};
    ViewSelectionList list{};
    Menu_Node_Init(&list, "Vektoren", "", 5, 0, 0);
    Menu_List_Add(&list, &row);
    Menu_List_Set_Current(&list, 0);
    VertexGridProps vectors("", 0x230, 2, 2);
    vectors.quantityNode = &list;
    vectors.quantityId = 0x11001;
    vectors.gridStep[0] = vectors.gridStep[1] = size;
    vectors.gridOrigin[0] = origin.x, vectors.gridOrigin[1] = origin.y;
    VertexGridProps* const savedVectors = Vector_Grid_Props;
    Vector_Grid_Props = &vectors;
    // The hooks as the layer change and the model's set-up install them.
    Screen_Value_Hook = Screen_Element_Value;
    Print_Value_Hook = Print_Element_Value;
    Element_Symbol_Hook = Draw_Element_Symbol;
    Element_Symbol_Hook_3D = Draw_Element_Symbol_3D;
    const ElementSymbolPainters saved = Element_Symbol_Painters;
    Element_Symbol_Painters.screenPair = Record_Screen;
    Element_Symbol_Painters.pair = Record_Print;

    // Every element centre gets one cross, its values the closed form's of the moments there.
    auto check = [&](bool print) {
        ASSERT_EQ(Seen.size(), centres.size()) << (print ? "print" : "screen");
        PictureLayer* picture = main.view.picture;
        ASSERT_NE(picture, nullptr);
        int diagonal = 0;
        for (const Centre& c : centres) {
            const Vec3 v = Picture_View_Of(picture, c.at);
            const PixelPoint px = Picture_Pixel_Of(picture, c.at);
            const double x = print ? v.x : px.x, y = print ? v.y : px.y;
            const Cross* found = nullptr;
            for (const Cross& s : Seen)
                if (std::fabs(s.x - x) < (print ? 1e-3 : 1.5) && std::fabs(s.y - y) < (print ? 1e-3 : 1.5))
                    found = &s;
            ASSERT_NE(found, nullptr) << c.at.x << " " << c.at.y;
            const Principal e = Closed_Form(c.mxx, c.myy, c.mxy);
            const double tol = 1e-3 * (std::fabs(e.p1) + std::fabs(e.p2)) + 1e-4;
            EXPECT_NEAR(found->p1, e.p1, tol);
            EXPECT_NEAR(found->p2, e.p2, tol);
            if (std::fabs(e.p1 - e.p2) > 1e-2) {
                EXPECT_LT(Angle_Gap(found->angle, e.angle), 0.5);
            }
            // On the diagonals of the square mxx = myy by symmetry: the axes stand at 45 degrees.
            const double u = c.at.x - 2, w = c.at.y - 2;
            if (std::fabs(std::fabs(u) - std::fabs(w)) < 1e-4 && std::fabs(u) > 0.1) {
                ++diagonal;
                EXPECT_LT(Angle_Gap(found->angle, 45) * Angle_Gap(found->angle, 135), 1.0)
                    << c.at.x << " " << c.at.y;
            }
        }
        EXPECT_GT(diagonal, 0);
    };
    Seen.clear();
    main.view.paint();
    check(false);
    Seen.clear();
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(main.view.print(out, nullptr));
    std::fclose(out);
    check(true);

    Element_Symbol_Painters = saved;
    Screen_Value_Hook = nullptr;
    Print_Value_Hook = nullptr;
    Element_Symbol_Hook = nullptr;
    Element_Symbol_Hook_3D = nullptr;
    Vector_Grid_Props = savedVectors;
}

}  // namespace
