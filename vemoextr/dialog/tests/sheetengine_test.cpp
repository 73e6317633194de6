// Sheet engine: the kinds on scripted buttons, callbacks and checks, nested runs, the height
// cut, the bar-area sheet and the framed label.
#include "vemoextr/dialog/sheetengine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "sketch.h"
#include "vemoextr/dialog/tablerows.h"
#include "platform/tests/frame_capture.h"

namespace {

using Engine = SheetTest;

std::string Click(int x, int y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
           std::to_string(x) + " " + std::to_string(y) + "\nsleep 20\n";
}

int built = 0;
void Page(int area, int) {
    ++built;
    Add_Text_to_View_Area(area, 10, 20, "Seite", 4096, BLACK_CI, 0);
}

// The default sheet (200 x 150, margins 8) centred on the screen centre: (212, 127)-(427, 352),
// the buttons 29 above the bottom.
constexpr int kX0 = 212, kX1 = 427, kY1 = 352, kBy = kY1 - 29 + 10;
constexpr int kCancel = kX0 + 8 - 3 + 10, kOk = kX1 - 8 - 23 + 10, kHelp = (kX0 + kX1) / 2 - 23 + 10;
constexpr int kWeiter = (kX0 + kX1) / 2 - 50 + 40;

struct KindCase {
    int kind;
    std::string script;
    int result;
    int help_boxes; // message boxes of the help (no help text installed)
};

TEST_F(Engine, KindsOnScriptedOkCancelHelpAndClose) {
    const KindCase cases[] = {
        {0, Click(kOk, kBy), 1, 0},
        {0, Click(kCancel, kBy), 0, 0},
        {0, Click(kHelp, kBy) + Click(kCancel, kBy), 0, 1},
        {0, "key 27\n", 0, 0},
        {5, Click(kOk, kBy), 1, 0},
        {5, "key 27\n", 0, 0},
        {7, Click(kOk, kBy), 0, 0}, // no OK button: the click is nothing, the script's end cancels
        {7, Click(kHelp, kBy) + "key 27\n", 0, 1},
        {9, Click(kOk, kBy), 1, 0},
        {9, Click(kHelp, kBy), 1, 1}, // no cancel: the script's end takes OK
        {1, Click(kWeiter, kBy), 0, 0},
        {3, Click(kWeiter, kBy), 1, 0},
    };
    for (const KindCase& c : cases) {
        SheetDef s;
        SheetPage p;
        Init_Sheet_Def(&s);
        Init_Register_Defs(1, &p);
        s.kind = c.kind;
        std::strcpy(s.help_key, "THEMA");
        p.content = Page;
        int boxes = plat::Message_Count();
        Script(c.script);
        built = 0;
        EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), c.result) << c.kind << " " << c.script;
        EXPECT_GT(built, 0);
        EXPECT_EQ(plat::Message_Count() - boxes, c.help_boxes) << c.kind << " " << c.script;
        EXPECT_EQ(Dlgkit_Level(), 0);
        EXPECT_EQ(Dlgkit_Sheet_Entry_Count(), 0);
    }
}

int clicks = 0;
int Kind2_Events(int event) {
    if (event < 2000) return 0;
    if (++clicks == 2) Request_Confirm();
    return 1;
}
int Close_At_Once(int event) {
    if (event >= 2000) Request_Cancel();
    return 1;
}

TEST_F(Engine, KindTwoEndsOnlyThroughItsCallbacks) {
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    s.kind = 2;
    p.content = Page;
    s.event_filter = Kind2_Events;
    clicks = 0;
    Script(Click(300, 220) + Click(300, 230));
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 1);
    EXPECT_EQ(clicks, 2); // the first click did not end it
    s.event_filter = Close_At_Once;
    Script(Click(300, 220));
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 0);
}

int page_checks = 0, accept_checks = 0;
int Page_Check(int) {
    return ++page_checks == 1; // objects once
}
int Accept_Check() {
    return ++accept_checks == 1;
}

TEST_F(Engine, AChecksObjectionKeepsTheSheetOpen) {
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    p.content = Page;
    p.check = Page_Check;
    s.confirm_check = Accept_Check;
    page_checks = accept_checks = 0;
    Script(Click(kOk, kBy) + Click(kOk, kBy) + Click(kOk, kBy));
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 1);
    EXPECT_EQ(page_checks, 3);   // objected, then passed twice
    EXPECT_EQ(accept_checks, 2); // asked after the page passed: objected, then passed
}

int32_t inner_value = 3;
int inner_level = -1, outer_level = -1;
void Inner_Page(int, int) {
    inner_level = Dlgkit_Level();
    double* copy = Int_Field_Proxy(&inner_value);
    *copy = 6.5; // as if typed into its field
}
int Open_Inner(int event) {
    if (event < 2000) return 0;
    outer_level = Dlgkit_Level();
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    p.content = Inner_Page;
    s.preset_event = 200;
    Run_Dlgkit_Sheet(&s, &p);
    Request_Confirm();
    return 1;
}

TEST_F(Engine, NestedRunsWriteBackAndPopTheirLevels) {
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    p.content = Page;
    s.event_filter = Open_Inner;
    inner_value = 3;
    Script(Click(300, 220));
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 1);
    EXPECT_EQ(outer_level, 1);
    EXPECT_EQ(inner_level, 2);
    EXPECT_EQ(inner_value, 7); // 6.5 rounded half away from zero
    EXPECT_EQ(Get_Int_Field(&inner_value), -99999999);
    EXPECT_EQ(Dlgkit_Level(), 0);
}

int cut_height = 0;
void Measure(int, int y1, int, int y2) {
    cut_height = y2 - y1 + 1;
}

TEST_F(Engine, AContentHeightAboveTheScreenIsCut) {
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    p.content = Page;
    s.height = 5000;
    s.after_build = Measure;
    s.preset_event = 100;
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 0);
    EXPECT_EQ(cut_height, NPIXEL_Y - 30);
}

struct Row {
    double value;
    int id;
};
int rows_at_accept = -1, drawn_rows = 0;
void Row_Items(int, int area, int x, int y, void* row) {
    ++drawn_rows;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<Row*>(row)->id);
    Add_Text_to_View_Area(area, x + 40, y + 14, text, 4096, BLACK_CI, 0);
}
void Fill_Table(int table) {
    Set_Table_Option(table, 1, 5, 2); // delete buttons
    for (int i = 1; i <= 3; ++i) {
        Row r{0, i};
        Append_Table_Row(table, &r);
    }
}
int Count_At_Accept(int table) {
    rows_at_accept = Table_Row_Count(table);
    return 0;
}

TEST_F(Engine, ThePageTableTakesItsClicks) {
    SheetDef s;
    SheetPage p;
    Init_Sheet_Def(&s);
    Init_Register_Defs(1, &p);
    p.content = Page;
    p.row_option = sizeof(Row);
    p.row_callback = Row_Items;
    p.init_hook = Fill_Table;
    p.check = Count_At_Accept;
    rows_at_accept = -1;
    drawn_rows = 0;
    // The page area starts at (220, 168); the table at (30, 10) in it, rows 20 high, the delete
    // button of the first row 5 right and 2 below its top.
    Script(Click(220 + 30 + 5 + 6, 168 + 10 + 2 + 6) + Click(kOk, kBy));
    EXPECT_EQ(Run_Dlgkit_Sheet(&s, &p), 1);
    EXPECT_EQ(rows_at_accept, 2);
    EXPECT_GE(drawn_rows, 3 + 2); // drawn with three rows, then again with two
}

TEST_F(Engine, BarAreaSheetAddsTheRoundedAreas) {
    for (int i = 0; i < 9; ++i) *Bar_Area_Count(i) = 0;
    *Bar_Area_Count(2) = 2; // two bars of 10 mm
    *Bar_Area_Count(3) = 1; // one of 12 mm
    // The sheet (217 x 329) around the screen centre: its corner at (211, 75).
    const int x0 = 211, y0 = 75;
    double area = 0;
    Capture_Frames(dir + "/frames", [&] {
        Script(Click(x0 + 179 + 10, y0 + 302 + 10));
        area = Bar_Area_Sheet();
    });
    // Rounded per row to 6 decimals: 0.000157 + 0.000113.
    EXPECT_NEAR(area, 0.00027, 1e-15);
    std::vector<std::string> frames;
    for (const auto& f : std::filesystem::directory_iterator(dir + "/frames"))
        frames.push_back(f.path().string());
    std::sort(frames.begin(), frames.end());
    ASSERT_GE(frames.size(), 2u);
    // The frame before the sheet went: the texts as the value bars show them, compared with
    // the same texts drawn afresh at the same places.
    cairo_surface_t* shown = cairo_image_surface_create_from_png(frames[frames.size() - 2].c_str());
    ASSERT_EQ(cairo_surface_status(shown), CAIRO_STATUS_SUCCESS);
    const unsigned char* d = cairo_image_surface_get_data(shown);
    const int stride = cairo_image_surface_get_stride(shown);
    const struct {
        int y;
        const char* text;
    } rows[] = {{54 + 50, "  1.57 cm\xFD"}, {54 + 75, "  1.13 cm\xFD"}, {283, "  2.70 cm\xFD"},
                {54, "  0.00 cm\xFD"}};
    for (const auto& r : rows) {
        const int x = x0 + 123, y = y0 + r.y;
        Clear_Text_Field(x, y, 11);
        Draw_State_Text(x, y, r.text, 4096, 1);
        int differ = 0, inked = 0;
        for (int py = y - 10; py <= y + 3; ++py)
            for (int px = x - 1; px <= x + 88; ++px) {
                uint32_t a = *reinterpret_cast<const uint32_t*>(d + size_t(py) * stride + size_t(px) * 4) & 0xFFFFFFu;
                differ += a != plat::Gfx_Pixel(px, py);
                inked += plat::Gfx_Pixel(px, py) == plat::Gfx_Rgb(-9);
            }
        EXPECT_EQ(differ, 0) << r.text;
        EXPECT_GT(inked, 20) << r.text;
    }
    cairo_surface_destroy(shown);
    // Cancelled by the script's end: -1, the counts kept for the next call.
    Script("");
    EXPECT_EQ(Bar_Area_Sheet(), -1);
    EXPECT_EQ(*Bar_Area_Count(2), 2);
}

TEST_F(Engine, FramedLabelWithoutFillLeavesTheBackground) {
    pxFgc(Nearest_RGB_Color(200, 0, 0));
    pxRect(100, 100, 200, 130);
    const uint32_t red = plat::Gfx_Pixel(150, 115);
    Draw_Framed_Label(100, 100, 200, 130, nullptr, 209, 0, 4096, BLACK_CI, -10000);
    EXPECT_EQ(Count(red, 100, 100, 200, 130), 101 * 31);
    Draw_Framed_Label(100, 100, 200, 130, "Status", 209, 0, 4096, BLACK_CI, -10000);
    EXPECT_GT(Count(plat::Gfx_Rgb(BLACK_CI), 100, 100, 200, 130), 20);
    EXPECT_EQ(plat::Gfx_Pixel(101, 101), red); // text left, centred in height: corners untouched
    Draw_Framed_Label(100, 100, 200, 130, nullptr, 209, 1, 4096, -10000, Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(Count(red, 102, 102, 198, 128), 0); // filled inside the frame
}

} // namespace
