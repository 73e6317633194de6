// The legend windows: the contour scale's boxes and labels, the panel sizes, the header style,
// refreshing an icon, reopening, the suppressed set-up, the rows of the other legends, a pick in
// the selector and the plane window's status text; PNG probes of the frame at their places.
#include <gtest/gtest.h>

#include <string>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tlx_deform.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/app/tlx_viewcmds.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tlx_planewin.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/present/tlx_vgridprops.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/present/tlx_zoomwin.h"
#include "vemowin/core.h"

namespace {

const int16_t Scale_Colours[3] = {10, 20, 30};

// A quantity list of three rows ("uz", "ux", "uy"), the first current.
struct Three_Rows : ViewSelectionList {
    ViewSelectionListRow rows[3];
    Three_Rows() : ViewSelectionList{} {
        Menu_Node_Init(this, "Werte", nullptr, 5, 0, 0);
        const char* texts[3] = {"uz", "ux", "uy"};
        for (int i = 0; i < 3; ++i) Menu_Entry_Init(&rows[i], this, texts[i], nullptr, i, 1, nullptr, nullptr, -1);
        current = 0;
    }
};

class Legends : public ScreenTest {
protected:
    PaletteProps palette{3, Scale_Colours, 0};
    ContourProps contour{"Konturen", &palette, 1, Contour_Explicit_Levels, 7};
    Three_Rows list;

    void SetUp() override {
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        ScreenTest::SetUp();
        Compute_Screen_Layout();
        Reset_Window_Slots();
        Init_Move_Wins();
        Screen_Layout.moveWindowStyle = 0;
        Legend_Show_Suppressed = 0;
        contour.quantities = &list;
        contour.levelCount = 3;
        contour.levels[0] = 0, contour.levels[1] = 0, contour.levels[2] = 1;
        contour.unit = "mm";
        contour.minValue = -0.25f;
        contour.maxValue = 1.5f;
        std::snprintf(contour.format, sizeof contour.format, "%%.2f");
    }
    void TearDown() override {
        Close_All_Legend_Windows();
        Init_Move_Wins();
        Reset_Window_Slots();
        plat::Set_Move_Win_Style(0);
        Screen_Layout.moveWindowStyle = 0;
        ScreenTest::TearDown();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
    }
    static int Window(Legend_Kind k) { return Legend_State(k).windowId; }
    static void Corner(Legend_Kind k, int* x, int* y) { Inquire_Move_Win_Position(Window(k), x, y); }
    static int Panel_Height(Legend_Kind k) {
        int x0, y0, x1, y1;
        plat::Move_Win_Rectangle(Window(k), &x0, &y0, &x1, &y1);
        return y1 - y0 + 1;
    }
    static std::vector<std::string> Texts(Legend_Kind k) {
        std::vector<std::string> t;
        for (const Legend_Text& l : Legend_Texts(k)) t.push_back(l.text);
        return t;
    }
};

// Levels 0, 0, 1: boxes for the band below 0 (value -0.5), between 0 and 1 (0.5) and above 1
// (2); the second 0 makes no row. The panel is sized for four rows.
TEST_F(Legends, ContourLevelsGiveTheirBoxesAndLabels) {
    Open_Contour_Legend(&contour);
    ASSERT_TRUE(Contour_Legend_Is_Open());
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 1);
    Show_Move_Win(Window(Legend_Contour));
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 0);
    EXPECT_EQ(Panel_Height(Legend_Contour), 12 * 3 + 130);
    int x, y;
    Corner(Legend_Contour, &x, &y);
    EXPECT_EQ(Texts(Legend_Contour),
              (std::vector<std::string>{"mm", "0.00", "1.00", "Min: -0.25", "Max: 1.50"}));
    // The colour of each box is the band of its value in the contour table.
    int table_colour[3];
    const float values[3] = {-0.5f, 0.5f, 2};
    for (int i = 0; i < 3; ++i) {
        pxFgc(Nearest_RGB_Color(1, 2, 3));
        const int xy[6] = {0, 0, 0, 3, 3, 0};
        const float v[3] = {values[i], values[i], values[i]};
        contour.activate();
        pxCnt3(xy, v, contour.contourTable);
        table_colour[i] = int(plat::Gfx_Pixel(1, 1));
    }
    Png_Probe png(Png("contour"));
    ASSERT_TRUE(png.Ok());
    const int y0 = y + 15;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(int(png.At(x + 22, y0 + 61 + 12 * i + 5)), table_colour[i]) << "box " << i;
    EXPECT_NE(table_colour[0], table_colour[1]);
    EXPECT_NE(table_colour[1], table_colour[2]);
    // The fourth row of the scale stays the graphic's background.
    EXPECT_EQ(png.At(x + 22, y0 + 61 + 36 + 5), png.At(x + 100, y0 + 61 + 36 + 5));
    EXPECT_EQ(png.At(x + 22, y0 + 61 + 36 + 5), plat::Gfx_Rgb(Display_Setup.background));
}

TEST_F(Legends, NoLevelsGiveOneBoxAndTheHeaderStyleMovesTheContentsUp) {
    contour.levelCount = 0;
    Open_Contour_Legend(&contour);
    Show_Move_Win(Window(Legend_Contour));
    EXPECT_EQ(Panel_Height(Legend_Contour), 130);
    EXPECT_EQ(Texts(Legend_Contour),
              (std::vector<std::string>{"mm", "Min: -0.25", "Max: 1.50"}));  // no label
    int x, y;
    Corner(Legend_Contour, &x, &y);
    const int unit_y = Legend_Texts(Legend_Contour)[0].y - y;
    Close_Contour_Legend();
    // Style 1: the runtime's header bar above the panel carries the title; the panel is 15
    // pixels less tall and the contents stand 15 pixels higher in it.
    plat::Set_Move_Win_Style(1);
    Compute_Screen_Layout();
    ASSERT_EQ(Legend_Header_Offset(), 15);
    Open_Contour_Legend(&contour);
    Show_Move_Win(Window(Legend_Contour));
    EXPECT_EQ(Panel_Height(Legend_Contour), 15 + 130 - 15);  // header bar and panel
    Corner(Legend_Contour, &x, &y);
    int x0, y0, x1, y1;
    plat::Move_Win_Rectangle(Window(Legend_Contour), &x0, &y0, &x1, &y1);
    EXPECT_EQ(y - y0, 15);
    EXPECT_EQ(Legend_Texts(Legend_Contour)[0].y - y, unit_y - 15);
    plat::Set_Move_Win_Style(0);
    Compute_Screen_Layout();
}

// A window opened again, as an icon, starts its selector at the list's current entry, not at
// the entry the window before it had chosen.
TEST_F(Legends, AReopenedIconStartsAtTheCurrentEntry) {
    Open_Contour_Legend(&contour);
    list.current = 2;
    Refresh_Contour_Legend(&contour);
    ASSERT_EQ(Legend_State(Legend_Contour).selection, 2);
    Close_Contour_Legend();
    list.current = 1;
    Open_Contour_Legend(&contour);
    ASSERT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 1);
    EXPECT_EQ(Legend_State(Legend_Contour).selection, 1);
}

TEST_F(Legends, RefreshingAnIconOnlyMovesTheSelection) {
    Open_Contour_Legend(&contour);
    EXPECT_EQ(Legend_State(Legend_Contour).selection, 0);
    list.current = 2;
    Refresh_Contour_Legend(&contour);
    EXPECT_EQ(Legend_State(Legend_Contour).selection, 2);
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 1);
    EXPECT_TRUE(Legend_Texts(Legend_Contour).empty());  // nothing drawn
    // Refreshing without an object closes the window.
    Refresh_Contour_Legend(nullptr);
    EXPECT_FALSE(Contour_Legend_Is_Open());
    // Without a quantity list the window stays closed.
    ContourProps bare("x", &palette, 1, 0, 7);
    Open_Contour_Legend(&bare);
    EXPECT_FALSE(Contour_Legend_Is_Open());
}

TEST_F(Legends, TheQuantityCommandsOpenAndRefreshTheirLegend) {
    Bind_Legend_Sheets();
    const Quantity_Sheet* sheet = Get_Quantity_Sheet(QL_Contours);
    ASSERT_NE(sheet, nullptr);
    for (QuantityMode m : {QL_Deformations, QL_Limit_Lines, QL_Vectors, QL_Numbers, QL_Planes})
        EXPECT_NE(Get_Quantity_Sheet(m), nullptr) << m;
    View_Current = {nullptr, nullptr, nullptr, nullptr, &contour};
    EXPECT_EQ(sheet->isOpen(), 0);
    sheet->open();
    EXPECT_EQ(sheet->isOpen(), 1);
    list.current = 2;
    sheet->refresh();
    EXPECT_EQ(Legend_State(Legend_Contour).selection, 2);
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    for (int m = 0; m < QL_Mode_Count; ++m) Set_Quantity_Sheet(QuantityMode(m), nullptr);
}

TEST_F(Legends, ReopeningSavesTheSlotFirstSoTheWindowComesBackWhereItWas) {
    Open_Contour_Legend(&contour);
    Show_Move_Win(Window(Legend_Contour));
    int x0, y0;
    Corner(Legend_Contour, &x0, &y0);
    EXPECT_EQ(Get_Move_Window_Open_Flag(Legend_Slot(Legend_Contour)), 0);  // nothing saved yet
    Open_Contour_Legend(&contour);
    EXPECT_EQ(Get_Move_Window_Open_Flag(Legend_Slot(Legend_Contour)), 1);
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 0);  // shown expanded again
    int x1, y1;
    Corner(Legend_Contour, &x1, &y1);
    EXPECT_EQ(x1, x0);
    EXPECT_EQ(y1, y0);
}

TEST_F(Legends, TheSuppressedSetUpLeavesEveryWindowDefinedAndIconised) {
    // The contour slot saved expanded.
    Open_Contour_Legend(&contour);
    Show_Move_Win(Window(Legend_Contour));
    Close_Contour_Legend();
    ASSERT_EQ(Get_Move_Window_Open_Flag(Legend_Slot(Legend_Contour)), 1);
    View_Current = {nullptr, nullptr, nullptr, nullptr, &contour};
    Open_All_Legend_Windows();
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_TRUE(Contour_Legend_Is_Open());
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 1);
    EXPECT_EQ(Move_Win_Is_Visible(Window(Legend_Contour)), 0);
    EXPECT_TRUE(Zoom_Window_Is_Open());
    EXPECT_EQ(Move_Win_Is_Icon(Zoom_Window_Handle()), 1);
    EXPECT_EQ(Legend_Show_Suppressed, 0);  // given back
    // The window's start shows them again as they are (the saved one expanded).
    Show_Open_Move_Windows();
    EXPECT_EQ(Move_Win_Is_Icon(Window(Legend_Contour)), 0);
    EXPECT_EQ(Move_Win_Is_Visible(Zoom_Window_Handle()), 1);
}

TEST_F(Legends, ACombinedDiagramShowsTheMinimumAndZero) {
    FrameProps f("", 0x91, 2);
    f.quantities = &list;
    f.flags |= Frame_Combined;
    f.componentCount = 1;
    f.componentNames[0] = "N";
    f.unit = "kN";
    f.min1 = -3;
    f.max1 = 5;
    f.max2 = 7;  // no second component: not shown
    f.scale = 2;
    Open_Diagram_Legend(&f);
    Show_Move_Win(Window(Legend_Diagram));
    EXPECT_EQ(Panel_Height(Legend_Diagram), 29 * 2 + 80);
    const std::vector<std::string> t = Texts(Legend_Diagram);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], std::string("Faktor: ") + formatNumber(2, 224, 5, 3, 2, nullptr));
    EXPECT_EQ(t[1], "N: Min/Max:");
    EXPECT_EQ(t[2], std::string(" ") + formatNumber(-3, 224, 5, 3, 2, nullptr) + "/" +
                        formatNumber(0, 224, 5, 3, 2, nullptr) + " kN");
    // Maxima only, components one by one.
    f.flags = Frame_Maxima_Only;
    f.componentCount = 2;
    f.componentNames[1] = "M";
    f.max2 = 7;
    Refresh_Diagram_Legend(&f);
    const std::vector<std::string> m = Texts(Legend_Diagram);
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[3], "M: Max:");
    EXPECT_EQ(m[4], std::string(" ") + formatNumber(7, 224, 5, 3, 2, nullptr) + " kN");
}

TEST_F(Legends, PairedNumbersShowHalfTheRowsWithTheMaximaOfTheSecondHalf) {
    VertexGridProps g("Zahlen", Grid_Pairs, 0, 8);
    g.quantityNode = &list;
    g.componentCount = 5;
    const char* names[5] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        g.componentName[i] = names[i];
        g.componentText[i] = "kN";
        g.range[i].min = float(-i - 1);
        g.range[i].max = float(10 * (i + 1));
    }
    Open_Number_Legend(&g);
    Show_Move_Win(Window(Legend_Number));
    const std::vector<std::string> t = Texts(Legend_Number);
    ASSERT_EQ(t.size(), 4u);  // no factor line, two rows
    char lo[64], hi[64];
    EXPECT_EQ(t[0], "a: Min/Max:");
    EXPECT_EQ(t[1], std::string(" ") + Format_Value_Number(g, -1, lo, Value_Delivered) + "/" +
                        Format_Value_Number(g, 30, hi, Value_Delivered) + " kN");
    EXPECT_EQ(t[3], std::string(" ") + Format_Value_Number(g, -2, lo, Value_Delivered) + "/" +
                        Format_Value_Number(g, 40, hi, Value_Delivered) + " kN");
}

TEST_F(Legends, VectorsShowAtMostEightRowsClosedUpOverNamelessComponents) {
    VertexGridProps g("Vektoren", 0, 0, 8);
    g.quantityNode = &list;
    g.componentCount = 10;
    static const char* names[8] = {"v1", "", "v3", "v4", "v5", "v6", "v7", "v8"};
    for (int i = 0; i < 8; ++i) g.componentName[i] = names[i];
    Open_Vector_Legend(&g);
    Show_Move_Win(Window(Legend_Vector));
    const std::vector<Legend_Text>& t = Legend_Texts(Legend_Vector);
    ASSERT_EQ(t.size(), 1u + 2 * 7);  // factor line, seven named components of the first eight
    EXPECT_EQ(t[1].text, "v1: Min/Max:");
    EXPECT_EQ(t[3].text, "v3: Min/Max:");
    EXPECT_EQ(t[3].y - t[1].y, 29);  // the rows close up
}

// A step in the selector makes the next entry current, the object recomputes itself and the
// legend is drawn again.
TEST_F(Legends, APickInTheSelectorMakesTheEntryCurrent) {
    DeformationProps d("Deformation", 0, 3);
    d.quantities = &list;
    d.componentNames[0] = "ux";
    d.unit = "mm";
    Open_Deformation_Legend(&d);
    Show_Move_Win(Window(Legend_Deformation));
    int x, y;
    Corner(Legend_Deformation, &x, &y);
    // The lower step arrow right of the selector's nine characters.
    const int ax = x + 9 + 8 * 9 + 6 + 6, ay = y + 15 + 9 + 13;
    Script(Script_Click(ax, ay));
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(Legend_State(Legend_Deformation).currentPosition, 1);
    EXPECT_EQ(Texts(Legend_Deformation).size(), 3u);
    EXPECT_EQ(Texts(Legend_Deformation)[1], "ux: Min/Max:");
    // The dispatch of a selector event answers 1, of the "more" button 0.
    EXPECT_EQ(Dispatch_Deformation_Legend_Event(Legend_State(Legend_Deformation).listId), 1);
    EXPECT_EQ(Dispatch_Deformation_Legend_Event(-1), 0);
}

TEST_F(Legends, ThePlaneWindowsStatusText) {
    ViewSelectionList* planes = View_Planes_List();
    ASSERT_NE(planes, nullptr);
    EXPECT_EQ(Plane_Status_Text(planes), "3D-System");
    // An entry of an object: its caption and the entry's name; one without: "Ebene: ".
    FEViewPart position(12, "Decke");
    PlaneDesc object{nullptr, -1, nullptr, nullptr, 0, 0, nullptr, &position, {}, {}, "", "Decke"};
    PlaneDesc bare{nullptr, -1, nullptr, nullptr, 0, 0, nullptr, nullptr, {}, {}, "", "E1"};
    ViewSelectionList list{};
    ViewSelectionListRow rows[2];
    Menu_Node_Init(&list, "Ebenen", nullptr, 5, 0, 0);
    Menu_Entry_Init(&rows[0], &list, "Decke", nullptr, 0, 1, nullptr, &object, -1);
    Menu_Entry_Init(&rows[1], &list, "E1", nullptr, 1, 1, nullptr, &bare, -1);
    list.current = 0;
    EXPECT_EQ(Plane_Status_Text(&list), "12: Decke");
    list.current = 1;
    EXPECT_EQ(Plane_Status_Text(&list), "Ebene: E1");
    list.current = 5;
    EXPECT_EQ(Plane_Status_Text(&list), "");
    // The window shows its status in field 1.
    PlaneProps plane;
    Open_Plane_Window(&plane);
    ASSERT_TRUE(Plane_Window_Is_Open());
    Update_Plane_Window();
    EXPECT_STREQ(Status_Field_Text(1), "3D-System");
    Show_Move_Win(Plane_Window_State().windowId);
    EXPECT_EQ(Move_Win_Is_Icon(Plane_Window_State().windowId), 0);
    int x0, y0, x1, y1;
    plat::Move_Win_Rectangle(Plane_Window_State().windowId, &x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0 + 1, 214);
    EXPECT_EQ(y1 - y0 + 1, 196);
    // The projection button is active only for the whole system.
    EXPECT_EQ(ActivState_of_Button_PS(Plane_Window_View_Button()), -1);
    Close_Plane_Window();
    EXPECT_FALSE(Plane_Window_Is_Open());
}

}  // namespace
