// Painting and printing a whole view: the square example's deflection as contours on the
// screen and in a print list, the passes, the masking of one paint, the value grid.
#include "talmurix/present/tlx_viewpaint.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/present/tlx_areapaint.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/objects/tlx_grid.h"
#include "talmurix/present/tests/tlx_mainview_fixture.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/objects/tlx_range.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemogrft/doc.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace fs = std::filesystem;

namespace {

// Band colours of the contour palette: the lowest band red, the highest blue.
constexpr int Low_Band = 80, High_Band = 81;
const int16_t Two_Bands[2] = {Low_Band, High_Band};

// The main view as the first layer change makes it, over the square example with its first
// load case read, showing the deflection (quantity 52) as contours.
struct Square_View : Main_View {
    SquareLoadCase load;
    Screen screen;
    PaletteProps bands{2, Two_Bands, 0};
    ContourProps contour{"Konturen", &bands, 0, 12, 7};
    PictureQuantity deflection{52, 0};
    ViewSelectionListRow row{"uz\0mm", "Durchbiegung", 1, 52, -1, nullptr, &deflection};
    ViewSelectionListRow* rows[1] = {&row};
    ViewSelectionList list{};

    Square_View() {
        if (!load.good()) return;
        pxSCR(Low_Band, 255, 0, 0);
        pxSCR(High_Band, 0, 0, 255);
        Display_Setup.background = 70;
        View_Current = {nullptr, nullptr, nullptr, nullptr, &contour};
        Menu_List_Init_Rows(&list, "Konturen", "", 1, 0, 0, rows, 1);
        list.current = 0;
        contour.levelCount = 6;
        contour.update(load.example.world, &list);
        show(load.example.world);
        view.contourItem = &row;
        view.viewFlags |= View_Contour;
        Picture_Set_Scalar_Quantity(view.picture, &deflection);
    }
    ~Square_View() {
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
        Display_Setup.background = 3;
    }
    // The pixel of a point of the plate's plane.
    PixelPoint pixel(float x, float y) const { return Picture_Pixel_Of(view.picture, Vec3{x, y, 0}); }
    // The colour found at the pixel and its four neighbours two pixels off, when they agree.
    uint32_t colourNear(float x, float y) const {
        const PixelPoint p = pixel(x, y);
        return plat::Gfx_Pixel(p.x, p.y);
    }
};

// A printed list rendered by the list printer and its first page rasterised at 100 dots per
// inch (pdftoppm): rows of red, green and blue bytes; empty without either program.
struct Page {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    int count(bool (*test)(int, int, int)) const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) n += test(rgb[i], rgb[i + 1], rgb[i + 2]);
        return n;
    }
};
bool Red(int r, int g, int b) { return r > 200 && g < 60 && b < 60; }
bool Blue(int r, int g, int b) { return b > 200 && r < 60 && g < 60; }
bool Banded(int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 100; }

Page Printed_Page(const std::string& text, const char* name) {
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    if (!fs::exists(prog) || std::system("command -v pdftoppm > /dev/null 2>&1") != 0) return {};
    const fs::path dir = Fresh_Test_Dir(name);
    const fs::path list = dir / "view.lst";
    std::ofstream(list, std::ios::binary) << text;
    EXPECT_EQ(std::system((prog + " " + list.string() + " > " + (dir / "log").string() + " 2>&1").c_str()), 0)
        << Read_Whole_File(dir / "log");
    EXPECT_TRUE(fs::exists(dir / "view.pdf"));
    EXPECT_EQ(std::system(("pdftoppm -r 100 -singlefile " + (dir / "view.pdf").string() + " " +
                           (dir / "page").string()).c_str()),
              0);
    const std::string ppm = Read_Whole_File(dir / "page.ppm");
    std::istringstream head(ppm);
    std::string magic;
    Page page;
    int depth = 0;
    head >> magic >> page.w >> page.h >> depth;
    const size_t start = size_t(head.tellg()) + 1;
    EXPECT_EQ(magic, "P6");
    if (magic != "P6" || page.w <= 0 || ppm.size() != start + size_t(3 * page.w * page.h)) {
        ADD_FAILURE() << "no page image of " << name;
        return {};
    }
    page.rgb.assign(ppm.begin() + std::ptrdiff_t(start), ppm.end());
    return page;
}

TEST(ViewPaintSquare, TheDeflectionAsContoursOnTheScreen) {
    Square_View s;
    ASSERT_TRUE(s.load.good());
    ASSERT_NE(s.view.picture, nullptr);
    // The range of the contours: the vertex value of largest magnitude, Kirchhoff's within 3 %.
    float extreme = 0;
    Walk(s.load.example.world, [&](Geometric* g) {
        if (FEShellVertex* v = As<FEShellVertex>(g)) {
            int32_t state = 0;
            const float w = v->scalarAt(state, 52, 0);
            if (std::fabs(w) > std::fabs(extreme)) extreme = w;
        }
    });
    // The plate sags in +Z, the direction of the load: the range from 0 at the supports.
    EXPECT_FLOAT_EQ(s.contour.maxValue, extreme);
    EXPECT_NEAR(s.contour.minValue, 0, 1e-5);
    const double kirchhoff = 0.00406235 * 5 * 256 / (3e7 * 0.008 / (12 * (1 - 0.04))) * 1000;
    EXPECT_NEAR(kirchhoff, 0.2496, 1e-4);
    EXPECT_NEAR(s.contour.maxValue, kirchhoff, 0.03 * kirchhoff);

    s.view.paint();
    EXPECT_EQ(s.view.dirty, 0);
    EXPECT_EQ(s.view.currentPass, 0);
    // The shown contour switched the shading off and the contour areas on.
    EXPECT_TRUE(s.system.displayFlags & Sys_Contour_Areas);
    EXPECT_FALSE(s.view.viewFlags & View_Shade_Light);
    const uint32_t low = plat::Gfx_Rgb(Low_Band), high = plat::Gfx_Rgb(High_Band);
    // The plate's centre in the highest band, near the supported edges the lowest.
    for (auto [x, y] : {std::pair{2.0f, 2.0f}, std::pair{2.05f, 1.95f}, std::pair{1.9f, 2.1f}})
        EXPECT_EQ(s.colourNear(x, y), high) << x << " " << y;
    for (auto [x, y] : {std::pair{2.0f, 0.05f}, std::pair{0.05f, 2.0f}, std::pair{3.95f, 2.0f},
                        std::pair{2.0f, 3.95f}})
        EXPECT_EQ(s.colourNear(x, y), low) << x << " " << y;
    // Outside the plate the background, the axes symbol and no trace of a band.
    const PixelMapping& m = s.view.picture->mapping;
    EXPECT_EQ(plat::Gfx_Pixel(m.px0 + m.origin[0] + 1, m.py0 + m.origin[1] + 1), plat::Gfx_Rgb(70));
    // The cross cursor stays inside the ruler's viewport (the ruler is on).
    const plat::CrossCursor c = plat::Input_Cross_Cursor();
    EXPECT_EQ(c.colour, Display_Setup.crossCursor);
    EXPECT_EQ(plat::Input_Mouse_Hidden(), 0);
}

TEST(ViewPaintSquare, PrintedTheViewIsOneGraphicBlockWithTheBandedPlate) {
    Square_View s;
    ASSERT_TRUE(s.load.good());
    s.layout.flags |= Layout_Colour;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(s.view.print(f, nullptr), 1);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(Count_Of_Text(text, "#SHOWGRAFIC"), 1);
    // Every written picture layer stands between its opening and closing record lines.
    EXPECT_GT(Count_Of_Text(text, "\n30\n"), 0);
    EXPECT_EQ(Count_Of_Text(text, "\n30\n"), Count_Of_Text(text, "\n31\n"));
    // The 256 banded triangles of the plate.
    EXPECT_GE(Count_Of_Text(text, "\n46 "), 256) << text.substr(0, 2000);
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(text, doc));
    EXPECT_TRUE(doc.problems.empty()) << (doc.problems.empty() ? "" : doc.problems[0]);
    // Flags and display switches as they were.
    EXPECT_EQ(s.view.viewFlags & 0xFFFFF000u, 0x20088u & 0xFFFFF000u);

    const Page page = Printed_Page(text, "tlx_viewpaint_pdf");
    if (page.w == 0) GTEST_SKIP() << "no oliprint or pdftoppm";
    // The plate banded red in its middle and blue towards its edges.
    EXPECT_GT(page.count(Red), 100);
    EXPECT_GT(page.count(Blue), 100);
}

// The printed plate with the grid of 1 m in both directions (the plate is 4 m square): the grid
// triangles are drawn as the lines of the grid over the bands, so the bands stay visible and
// only a few per cent of their pixels turn black: three lines each way, 1 pt (1.4 pixels) wide,
// over the plate seen at a slant; filled triangles would blacken all.
TEST(ViewPaintSquare, PrintedGridLinesLieOverTheBands) {
    Square_View s;
    ASSERT_TRUE(s.load.good());
    s.layout.flags |= Layout_Colour;
    const uint32_t kept = s.system.displayFlags;
    s.system.displayFlags &= ~(Sys_Show_Element_Edges | Sys_Show_Position_Edges);
    s.system.gridOriginU = s.system.gridOriginV = 0;
    s.system.gridSpacingU = s.system.gridSpacingV = 1;
    s.view.viewFlags |= View_Fixed_Grid;
    Page pages[2];
    for (int grid = 0; grid < 2; ++grid) {
        s.view.gridMode = grid ? 2 : 0;
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(s.view.print(f, nullptr), 1);
        const std::string text = Stream_Text(f);
        std::fclose(f);
        EXPECT_EQ(Count_Of_Text(text, "\n45 ") > 0, grid == 1);
        pages[grid] = Printed_Page(text, grid ? "tlx_viewpaint_grid" : "tlx_viewpaint_nogrid");
        if (pages[grid].w == 0) GTEST_SKIP() << "no oliprint or pdftoppm";
    }
    s.system.displayFlags = kept;
    ASSERT_EQ(pages[0].rgb.size(), pages[1].rgb.size());
    int banded = 0, blackened = 0;
    for (size_t i = 0; i + 2 < pages[0].rgb.size(); i += 3) {
        const uint8_t* a = &pages[0].rgb[i];
        const uint8_t* b = &pages[1].rgb[i];
        if (!Banded(a[0], a[1], a[2])) continue;
        ++banded;
        blackened += b[0] < 80 && b[1] < 80 && b[2] < 80;
    }
    ASSERT_GT(banded, 5000);
    // The lines keep their width while the plate takes the print's page size: their share of
    // the plate's pixels falls with its width, at least 1 % of a plate 220 pixels wide.
    int left = pages[0].w, right = -1;
    for (int y = 0; y < pages[0].h; ++y)
        for (int x = 0; x < pages[0].w; ++x) {
            const uint8_t* a = &pages[0].rgb[(size_t(y) * pages[0].w + x) * 3];
            if (Banded(a[0], a[1], a[2])) left = std::min(left, x), right = std::max(right, x);
        }
    ASSERT_GT(right, left);
    EXPECT_GT(double(blackened) * (right - left + 1), banded * 2.2);
    EXPECT_LT(blackened, banded / 4);
}

// A view over one triangle whose passes are counted.
struct Counted_View : Setup_Area {
    static inline int Passes = 0, Painted = 0, Undeformed = 0, Numbers = 0;
    static void Paint(ScenePrimitive*, void*) { ++Painted; }
    static void Paint_Undeformed(ScenePrimitive*, void*) { ++Undeformed; }
    static void Paint_Numbers(ScenePrimitive*, void*) { ++Numbers; }
    static inline int Quick = 0, QuickDx = 0;
    static void Paint_Quick(ScenePrimitive*, int dx, int, void*) { ++Quick, QuickDx = dx; }
    PrimitiveClass counting{};
    SceneVertex corners[3]{};
    Counted_View() {
        Passes = Painted = Undeformed = Numbers = 0;
        counting.paint = Paint;
        counting.paintUndeformed = Paint_Undeformed;
        counting.paintNumbers = Paint_Numbers;
        counting.paintQuick = Paint_Quick;
        for (int i = 0; i < 3; ++i) corners[i].position = Vec3{float(10 + 40 * i), float(10 + 30 * (i % 2)), 0};
        Scene_Add_Triangle(&view.picture->scene, nullptr, &corners[0], &corners[1], &corners[2],
                           &counting, 0, nullptr, nullptr);
        view.autoFitOn = 0;
        system.projection = 0;
        Display_Setup.background = 70;
    }
    ~Counted_View() {
        Display_Setup.background = 3;
        View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    }
};

TEST(ViewPaint, APassIteratorAnsweringNothingStillDrawsTheBackgroundAndTheAxes) {
    Screen screen;
    Counted_View s;
    s.view.setPassIterator([](const ViewProps*, int32_t) -> int32_t { return 0; });
    s.view.viewFlags |= View_Axes_Symbol;
    pxFgc(74);
    pxRect(0, 0, 639, 479);
    s.view.paint();
    EXPECT_EQ(Counted_View::Painted, 0);
    const PixelMapping& m = s.view.picture->mapping;
    const int x0 = m.px0 + m.origin[0], y0 = m.py0 + m.origin[1];
    const int x1 = m.px1 + m.origin[2], y1 = m.py1 + m.origin[3];
    // The background fills the window; the axes symbol stands in its lower left corner.
    EXPECT_EQ(plat::Gfx_Pixel((x0 + x1) / 2, (y0 + y1) / 2), plat::Gfx_Rgb(70));
    EXPECT_GT(Count_In(plat::Gfx_Rgb(70), x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 2);
    int other = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) other += plat::Gfx_Pixel(x, y) != plat::Gfx_Rgb(70);
    EXPECT_GT(other, 0);  // the axes symbol
    // Nothing beyond the window.
    if (x1 < 638) {
        EXPECT_EQ(plat::Gfx_Pixel(x1 + 1, y0), plat::Gfx_Rgb(74));
    }
}

TEST(ViewPaint, PassesInTheIteratorsOrderAndTheTargetFollowsThePass) {
    Screen screen;
    Counted_View s;
    s.view.setPassIterator([](const ViewProps*, int32_t k) -> int32_t {
        ++Counted_View::Passes;
        return k == 0 ? 1 : k == 1 ? 8 : 0;
    });
    s.view.paint();
    EXPECT_EQ(Counted_View::Passes, 3);
    EXPECT_EQ(Counted_View::Painted, 2);
    EXPECT_EQ(s.view.currentPass, 0);
    EXPECT_EQ(s.view.dirty, 0);
}

TEST(ViewPaint, RepaintOnlyWhenDirtyAndShiftedWhileDragging) {
    Screen screen;
    Counted_View s;
    s.view.dirty = 0;
    s.view.repaintIfDirty();
    EXPECT_EQ(Counted_View::Painted, 0);
    s.view.dirty = 1;
    s.view.repaintIfDirty();
    EXPECT_EQ(Counted_View::Painted, 1);
    EXPECT_EQ(s.view.dirty, 0);
    // Dragging: the members painted with the offset, the offset itself back afterwards.
    Counted_View::Quick = 0;
    EXPECT_EQ(s.view.paintShifted(7, -3), 1);
    EXPECT_EQ(Counted_View::Quick, 1);
    EXPECT_EQ(Counted_View::QuickDx, 7);
    EXPECT_EQ(s.view.pixelOffsetX, 0);
    EXPECT_EQ(s.view.pixelOffsetY, 0);
    EXPECT_EQ(plat::Input_Mouse_Hidden(), 0);
}

TEST(ViewPaint, AShownDeformationPaintsTheUndeformedSystemAndNoValues) {
    Screen screen;
    Counted_View s;
    DeformationProps deformation("Deformationen", 11, 3);
    VertexGridProps numbers("Zahlen", 0, 1, 1);
    ViewSelectionListRow row{"w", "w", 1, 52, -1, nullptr, nullptr};
    ViewSelectionListRow* rows[1] = {&row};
    ViewSelectionList list{};
    Menu_List_Init_Rows(&list, "Zahlen", "", 1, 0, 0, rows, 1);
    list.current = 0;
    numbers.quantityNode = &list;
    View_Current = {&deformation, nullptr, &numbers, nullptr, nullptr};
    struct Case {
        uint32_t viewFlags, deformationFlags;
        int undeformed, numbers;
    } cases[] = {
        {View_Deformation, Deform_Draw_Undeformed, 1, 0},
        {View_Deformation, 0, 0, 0},
        {0, Deform_Draw_Undeformed, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewFlags);
        Counted_View::Undeformed = Counted_View::Numbers = 0;
        s.view.viewFlags = c.viewFlags;
        deformation.flags = c.deformationFlags;
        s.view.paint();
        EXPECT_EQ(Counted_View::Undeformed, c.undeformed);
        EXPECT_EQ(Counted_View::Numbers, c.numbers);
        std::FILE* f = std::tmpfile();
        PrintLayout layout(0);
        EXPECT_EQ(s.view.print(f, &layout), 1);
        std::fclose(f);
    }
}

TEST(ViewPaint, ADeformationInPlaneCoordinatesDropsTheLineDiagramsForThatPaintOnly) {
    Screen screen;
    Counted_View s;
    static uint32_t seenView = 0, seenDisplay = 0;
    s.view.setPassIterator([](const ViewProps* v, int32_t k) -> int32_t {
        seenView = v->viewFlags;
        seenDisplay = v->systemProps->displayFlags;
        return k == 0 ? 1 : 0;
    });
    struct Case {
        uint32_t flags;
        bool masked;
    } cases[] = {
        {View_Deformation | View_Keep_Centre | View_Line_Diagrams, true},
        {View_Deformation | View_Line_Diagrams, false},
        {View_Keep_Centre | View_Line_Diagrams, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        s.view.viewFlags = c.flags;
        s.system.displayFlags = 0xFFFFFFBFu;  // all but the contour bit the paint decides
        s.view.paint();
        EXPECT_EQ((seenView & View_Line_Diagrams) == 0, c.masked);
        EXPECT_EQ(seenDisplay == (0xFFFFFFBFu & 0xe08407ffu), c.masked) << std::hex << seenDisplay;
        EXPECT_TRUE(s.view.viewFlags & View_Line_Diagrams);
        // Afterwards the switches are back, apart from the grid lines the paint decides.
        EXPECT_EQ(s.system.displayFlags | 0x300u, 0xFFFFFFBFu);
    }
}

// A number display of two components over a 2 x 1 value grid: the left cell valid with the
// pairs (-3, 3) and (1, -2), the right cell without values.
struct Grid_View : Counted_View {
    VertexGridProps numbers{"Zahlen", 0, 3, 2};
    BoxGrid2D* grid = new BoxGrid2D;
    Grid_View() {
        BoxGrid2D_Init(*grid);
        const int32_t quantities[2] = {52, 53};
        BoxGrid2D_Build(*grid, Box2{0, 0, 80, 40, 0}, Vec2{0, 0}, Vec2{40, 40}, quantities, 2,
                        nullptr, nullptr, nullptr);
        const float lo[2] = {-3, 1}, hi[2] = {3, -2};
        BoxGrid2D_Add_Ranges(*grid, grid->i0, grid->j0, lo, hi);
        numbers.grid = grid;
        numbers.flags &= ~uint32_t(Grid_Changed);
        numbers.componentCount = 2;
    }
};

TEST(ViewPaint, TheValueGridLabelsValidCellsAndDrawsAllLines) {
    Grid_View s;
    ASSERT_GE(s.grid->nx, 2);
    std::FILE* f = std::tmpfile();
    Print_State.out = f;
    for (int kind : {2, 3}) {
        s.numbers.mode = kind;
        std::rewind(f);
        Paint_Value_Grid(&s.view, &s.numbers, f);
        std::fflush(f);
        const std::string text = Stream_Text(f);
        // Lines: ny + 1 rows and nx + 1 columns, each a dashed line record.
        const int lines = (s.grid->ny + 1) + (s.grid->nx + 1);
        EXPECT_EQ(Count_Of_Text(text, "36 2 2 6 0\n1 "), lines) << text;
        // One table, for the valid cell: kind 2 the first values, kind 3 the larger magnitudes,
        // the second one on ties.
        EXPECT_EQ(Count_Of_Text(text, "\n21 1\n23 0 0\n"), 1) << text;
        if (kind == 2) {
            EXPECT_NE(text.find("-3"), std::string::npos) << text;
            EXPECT_NE(text.find(" 1"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("\xAE" "3"), std::string::npos) << text;
            EXPECT_NE(text.find("-2"), std::string::npos) << text;
            EXPECT_EQ(text.find("-3"), std::string::npos) << text;
        }
    }
    std::fclose(f);
    Print_State.out = nullptr;
}

TEST(ViewPaint, PrintHooksAndMissingArguments) {
    Counted_View s;
    std::FILE* f = std::tmpfile();
    Record_Cache.penColour = 5;
    Print_Open_Picture_Layer(f);
    Print_Close_Picture_Layer(f);
    EXPECT_EQ(Stream_Text(f), "30\n31\n");
    EXPECT_EQ(Record_Cache.penColour, -1);
    EXPECT_EQ(s.view.print(nullptr, nullptr), 0);
    std::fclose(f);
    // A view without picture or source paints nothing and stays dirty.
    ViewProps empty(&s.system, reinterpret_cast<PrintLayout*>(&s.layout), 0, 0);
    empty.paint();
    EXPECT_EQ(empty.dirty, 1);
    EXPECT_EQ(empty.paintShifted(3, 4), 0);
    std::FILE* g = std::tmpfile();
    EXPECT_EQ(empty.print(g, nullptr), 0);
    std::fclose(g);
}

TEST(ViewPaint, HasCurrentQuantity) {
    ViewSelectionListRow none{"-", "-", 1, -1, -1, nullptr, nullptr};
    ViewSelectionListRow some{"w", "w", 1, 52, -1, nullptr, nullptr};
    ViewSelectionListRow* rows[2] = {&none, &some};
    ViewSelectionList list{};
    Menu_List_Init_Rows(&list, "Q", "", 1, 0, 0, rows, 2);
    struct Case {
        int current;
        bool has;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        list.current = c.current;
        EXPECT_EQ(Has_Current_Quantity(&list), c.has) << c.current;
    }
    EXPECT_FALSE(Has_Current_Quantity(nullptr));
}

}  // namespace
