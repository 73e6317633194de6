// The contour legend on the square example (the chain's files read through the shell model):
// the deflection's unit, one box per band of the contour levels and the layer's range in the
// legend's format; the range checked against the vertices and Kirchhoff's plate.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "vemowin/core.h"

namespace {

const int16_t Scale[6] = {81, 82, 83, 84, 85, 86};

TEST(LegendsSquare, TheContourLegendShowsTheDeflectionOfTheLoadCase) {
    SquareLoadCase load;
    ASSERT_TRUE(load.good());
    setenv("VEMO_HEADLESS", "1", 1);
    unsetenv("VEMO_INPUT_SCRIPT");
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    plat::Sheet_Reset();
    Init_Move_Wins();
    Compute_Screen_Layout();
    Reset_Window_Slots();
    for (int i = 0; i < 6; ++i) pxSCR(Scale[i], 40 * i, 255 - 40 * i, 100);
    PaletteProps palette{6, Scale, 0};
    ContourProps contour{"Konturen", &palette, 2, 0, 7};
    PictureQuantity deflection{52, 0};
    ViewSelectionListRow row{"uz\0mm", "Durchbiegung", 1, 52, -1, nullptr, &deflection};
    ViewSelectionListRow* rows[1] = {&row};
    ViewSelectionList list{};
    Menu_List_Init_Rows(&list, "Konturen", "", 1, 0, 0, rows, 1);
    list.current = 0;
    contour.levelCount = 5;
    contour.update(load.example.world, &list);

    // The range is the vertex value of largest magnitude (the plate sags in +Z: the minimum 0 at
    // the supports), within 3 % of Kirchhoff's centre deflection.
    float extreme = 0;
    Walk(load.example.world, [&](Geometric* g) {
        if (FEShellVertex* v = As<FEShellVertex>(g)) {
            int32_t state = 0;
            const float w = v->scalarAt(state, 52, 0);
            if (std::fabs(w) > std::fabs(extreme)) extreme = w;
        }
    });
    ASSERT_GT(extreme, 0);
    EXPECT_NEAR(extreme, Square_Kirchhoff_Deflection(), 0.03 * Square_Kirchhoff_Deflection());

    Open_Contour_Legend(&contour);
    const int id = Legend_State(Legend_Contour).windowId;
    Show_Move_Win(id);
    int x, y;
    Inquire_Move_Win_Position(id, &x, &y);
    const std::vector<Legend_Text>& t = Legend_Texts(Legend_Contour);
    ASSERT_EQ(t.size(), 1u + 5 + 2);  // unit, a label per level, the range
    EXPECT_EQ(t[0].text, "mm");
    EXPECT_EQ(t[6].text, std::string("Min: ") + formatNumberFormat(contour.format, contour.minValue, 0));
    EXPECT_EQ(t[7].text, std::string("Max: ") + formatNumberFormat(contour.format, extreme, 0));
    EXPECT_NEAR(contour.minValue, 0, 1e-5);
    // The labels are the levels from the first one, equally spaced, rising.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t[1 + i].text,
                  formatNumberFormat(contour.format, contour.firstLevel + i * contour.levelStep, 0));
    EXPECT_GT(contour.levelStep, 0);
    // Six boxes, each band its own colour of the scale.
    const std::string png = "/tmp/tlx_legend_square_" + std::to_string(getpid()) + ".png";
    Png_Probe probe(png);
    ASSERT_TRUE(probe.Ok());
    std::set<uint32_t> colours;
    for (int i = 0; i < 6; ++i) colours.insert(probe.At(x + 22, y + 15 + 61 + 12 * i + 5));
    EXPECT_EQ(colours.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(colours.count(plat::Gfx_Rgb(Scale[i])), 1u) << i;
    std::remove(png.c_str());
    Close_Contour_Legend();
    Init_Move_Wins();
    Reset_Window_Slots();
    Exit_Grafik_Mode();
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
}

}  // namespace
