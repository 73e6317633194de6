// The individual line sheet: its button states by problem class, layer, locks and area use,
// the number-and-name sheet (cancel takes no undo step, a name with a record mark is refused),
// the sheet driven by script, and the arc definition of the 3D view moved into the arc's plane.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/core.h"
#include "vemowin/input.h"

namespace {

class LineSheet : public LineTest {
  protected:
    Model_Line* line = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        Application(104);
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
        line = Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2));
    }
    void TearDown() override {
        Chooser().load_image_key = 0;
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // The number-and-name sheet, centred.
    static constexpr int NW = 213, NH = 156;
    int nx0 = NPIXEL_X / 2 - NW / 2, ny0 = NPIXEL_Y / 2 - NH / 2;
    std::string Number(const std::string& v) const { return Type_Into(nx0 + 130, ny0 + 45, v); }
    std::string Name(const std::string& keys) const {
        std::string s = Click(nx0 + 10 + 2 + 5, ny0 + 64 + 36 - 5) + "sleep 200\n";
        for (int k = 0; k < 22; ++k)
            s += "key 8\n";
        return s + keys + "key 13\n";
    }
    std::string Ok() const { return Click(nx0 + NW - 25, ny0 + NH - 22); }
    std::string Cancel() const { return Click(nx0 + 20, ny0 + NH - 22); }
};

} // namespace

TEST_F(LineSheet, ButtonStatesByClassLayerLocksAndAreaUse) {
    struct Case {
        const char* what;
        int application, load_case, layer, lock, point_lock, uses, view_mode, arc;
        std::vector<std::pair<int, int>> states;
    };
    const Case cases[] = {
        {"plate, free line in the 3D view", 104, 0, 0, 0, 0, 0, 0, 0,
         {{1, 1}, {2, 1}, {3, 1}, {9, 1}, {4, 1}, {5, 1}, {6, -1}, {8, 1}, {11, 1}, {12, 1},
          {13, 1}, {14, 1}, {15, -1}, {16, -1}, {17, 1}, {18, 1}}},
        {"plate in plane editing: mirror and arc", 104, 0, 0, 0, 0, 0, 2, 0, {{15, 1}, {16, 1}}},
        {"an arc in the 3D view", 104, 0, 0, 0, 0, 0, 0, 1, {{16, 1}, {15, -1}}},
        {"a load case current, system line", 104, 7, 0, 0, 0, 0, 2, 0,
         {{2, 1}, {3, -1}, {9, -1}, {4, -1}, {5, -1}, {11, -1}, {16, -1}, {17, -1}, {18, -1}}},
        {"a line used by an area", 104, 0, 0, 0, 0, 1, 2, 0, {{8, -1}, {18, -1}, {17, 1}}},
        {"a locked line", 104, 0, 0, 1, 0, 0, 2, 0,
         {{11, -1}, {12, -1}, {13, -1}, {14, -1}, {15, -1}, {16, -1}, {17, 1}}},
        {"one end point locked", 104, 0, 0, 0, 1, 0, 2, 0, {{11, -1}, {13, 1}, {14, -1}}},
        {"plane frame", 220, 0, 0, 0, 0, 0, 2, 0,
         {{101, 1}, {102, 1}, {105, -1}, {106, -1}, {107, -1}, {109, 1}, {11, 1}, {16, -1},
          {19, 1}, {18, 1}, {1, -1}, {3, -1}}},
        {"plane frame, a load case current", 220, 5, 0, 0, 0, 1, 2, 0,
         {{105, 1}, {106, 1}, {109, -1}, {11, 1}}},
        {"plane frame, an imperfection current", 220, 0x1000003, 0, 0, 0, 0, 2, 0,
         {{105, 1}, {106, -1}}},
    };
    for (const Case& c : cases) {
        Application(c.application);
        Chooser().load_image_key = c.load_case;
        line->layer = c.layer;
        line->lock_count = c.lock;
        line->start->lock_count = c.point_lock;
        line->use_count = c.uses;
        Set_View_Mode(c.view_mode);
        line->arc = c.arc ? Alloc_Arc() : nullptr;
        for (const auto& [code, state] : c.states)
            EXPECT_EQ(Line_Sheet_Button_State(line, code), state) << c.what << ", code " << code;
        Free_Arc(line->arc);
        line->arc = nullptr;
    }
    line->lock_count = line->start->lock_count = line->use_count = 0;
}

TEST_F(LineSheet, NumberAndNameTakeOneUndoStepOnlyWhenConfirmed) {
    std::snprintf(line->name, sizeof line->name, "%-20s", "Rand");
    Script("sheet Linieneigenschaften\n" + Number("77") + Cancel());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 0);
    EXPECT_EQ(line->number, 1);
    EXPECT_EQ(Undo_State().stored, 0);
    Script("sheet Linieneigenschaften\n" + Number("77") + Name("key 'T'\nkey 'r'\n") + Ok());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 1);
    EXPECT_EQ(line->number, 77);
    EXPECT_EQ(std::string(line->name), "Tr" + std::string(18, ' '));
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Nummer und Bezeichnung einer Linien bearbeiten");
    // A name with the record mark 0xAF is refused, the sheet stays; headless it ends cancelled.
    Script("sheet Linieneigenschaften\n" + Name("key 'X'\nkey 175\n") + Ok());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 0);
    EXPECT_EQ(std::string(line->name, 2), "Tr");
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LineSheet, TheSheetLeadsToTheNumberAndNameAndEndsWithEnde) {
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + 12 + 15, y0 + 55 + 15) +
           "sheet Linieneigenschaften\n" + Number("12") + Ok() +
           "sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(line);
    EXPECT_EQ(line->number, 12);
    EXPECT_EQ(Undo_State().stored, 1);
    // Opened and ended: nothing changes, no undo step.
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(line);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_GE(plat::Sheet_Activation_Count("Individuelle Linienbearbeitung"), 2);
}

TEST_F(LineSheet, AnArcOfTheThreeDViewIsDefinedInItsPlaneFirst) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 1;
    Line_Arc* arc = Alloc_Arc();
    arc->nx = 0, arc->ny = 0, arc->nz = 1, arc->d = 0, arc->axis_value = 1;
    Calc_Arc_Plane_Axes(1, 0, 0, 1, 0, arc->axes, arc->origin);
    arc->relative = 0.25;
    line->arc = arc;
    Update_Arc(line, arc);
    const std::string title = "Kreisbogendefinition [Linie 1]";
    // No: the sheet in the 3D view at once.
    const int shown = plat::Sheet_Activation_Count(title.c_str());
    plat::Message_Push_Answer(0);
    Script("");
    Run_Line_Sheet_Code(line, 16);
    EXPECT_NE(Log().find("In Ebene wechseln?"), std::string::npos);
    EXPECT_EQ(plat::Sheet_Activation_Count(title.c_str()), shown + 1);
    EXPECT_EQ(Deferred_Arc_Line(), nullptr);
    EXPECT_EQ(line->arc, arc); // cancelled headless: the arc as it was
    // Yes: plane editing starts and its loop runs the sheet first.
    plat::Message_Push_Answer(1);
    Run_Line_Sheet_Code(line, 16);
    EXPECT_EQ(plat::Sheet_Activation_Count(title.c_str()), shown + 2);
    EXPECT_EQ(Deferred_Arc_Line(), nullptr);
    EXPECT_EQ(Plane_Store().deferred, nullptr);
    EXPECT_EQ(View_Mode(), 0);
    EXPECT_EQ(line->arc, arc);
    EXPECT_NEAR(line->arc->relative, 0.25, 1e-12);
    // Without a model plane of the arc's plane no question is asked.
    plane->d = 3;
    const size_t boxes = Log().size();
    Run_Line_Sheet_Code(line, 16);
    EXPECT_EQ(Log().find("In Ebene wechseln?", boxes), std::string::npos);
}

// A double click on the line in the view, and the model tree's open request, open the line's
// own sheet on the whole screen instead of changing the selection.
TEST_F(LineSheet, ADoubleClickAndTheTreesOpenRequestOpenTheSheetWithoutToggling) {
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const std::string ende = "sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22);
    const char* const title = "Individuelle Linienbearbeitung";
    line->spx = 100, line->spy = 100, line->epx = 180, line->epy = 160;
    Enable_Line_Picking(1);
    const int depth = Viewport_Depth();
    const int shown = plat::Sheet_Activation_Count(title);
    Script(ende);
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 103, 106), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 1);
    EXPECT_EQ(line->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    // A double click beside the line is no hit: no sheet.
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 101, 105), 0);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 1);
    // The single click still toggles (the sheet's redraw placed the line anew).
    line->spx = 100, line->spy = 100, line->epx = 180, line->epy = 160;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 103, 106), 1);
    EXPECT_NE(line->selection, nullptr);
    // The tree's request: the sheet, the selection kept.
    Display().s[Disp_Select_Lines] = 1;
    Script(ende);
    Toggle_Line_Selection(line, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 2);
    EXPECT_NE(line->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    Deselect_All_Lines();
}
