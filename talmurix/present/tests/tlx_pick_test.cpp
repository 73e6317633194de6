/*
 * Checks pixel picking, the caption box, quick painting of marked edges, the rulers and the
 * question whether a line has a diagram value. Setup_Area supplies one triangle over a one-to-one
 * view; it fills the global Paint_Target when built and clears it when destroyed. Tests that probe
 * pixels open a headless Screen before anything is drawn. The diagram test also changes the global
 * View_Current and puts it back, so that later tests find it unchanged.
 */
#include "talmurix/present/tlx_pick.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tests/tlx_props_fixture.h"

namespace {

// Answers with a fixed text. snprintf cuts it to the buffer size, terminator included.
struct Caption : Probe {
    std::string text;
    explicit Caption(std::string t) : text(std::move(t)) {}
    char* nameInto(char* buffer, int size) const override {
        std::snprintf(buffer, size_t(size), "%s", text.c_str());
        return buffer;
    }
};

} // namespace

TEST(Picking, EntriesHitOnlyWhenTheirDisplayIsOn) {
    Setup_Area s;
    PrimitiveClass areas{};
    areas.biasValue = 1;
    s.tri.primClass = &areas;
    // Midway between vertices 0 and 2 and 5 pixels to the right, so the point is inside whichever
    // way y runs. One to one it is (15, 50), and 15 + 50 = 65 stays below the 100 of the long
    // side. The third element is the tolerance.
    int16_t inside[3] = {int16_t(s.v[0].pixel[0] + 5), int16_t((s.v[0].pixel[1] + s.v[2].pixel[1]) / 2), 3};
    int16_t outside[3] = {300, 300, 3};
    int32_t hit[3] = {0, 0, 0};
    // The answer is 1 for a miss and 2 for a hit. The point stays the same, so only the display
    // flag can change the result.
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, inside, hit), 1);  // fillAreas clear
    s.system.displayFlags = Sys_Fill_Areas;
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, inside, hit), 2);
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, outside, hit), 1);
    // Beams: their own switch, not the areas'.
    areas.biasValue = 3;
    // Sys_Fill_Areas is still set here, so a miss shows that class value 3 does not listen to it.
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, inside, hit), 1);
    s.system.displayFlags = Sys_Show_Beam_Bodies;
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, inside, hit), 2);
    areas.biasValue = 5;  // no class of the result model
    EXPECT_EQ(Pick_If_Shown(&s.tri, nullptr, inside, hit), 1);
}

TEST(Picking, CaptionBoxShowsTenLinesAndIsTakenAwayAgain) {
    Screen screen;
    Setup_Area s;
    Caption* objects[12];
    Geometric* list[12];
    for (int i = 0; i < 12; ++i) list[i] = objects[i] = new Caption("Knoten " + std::to_string(i));
    Show_Pick_Captions(20, 20, list, 12);
    // The box starts 4 pixels right of and below the point: 10 lines of 13 pixels and 6 more.
    EXPECT_EQ(plat::Gfx_Pixel(24, 24), 0u);  // black frame corner
    // Walks down just inside the left frame line until the lower one. The limit of 400 ends the
    // loop if no black pixel comes.
    int height = 0;
    while (plat::Gfx_Pixel(25, 25 + height) != 0u && height < 400) ++height;
    EXPECT_EQ(height, 10 * RFONT_HEIGHT + 6 - 1);  // inside the frame
    // An empty list removes the box. The ground is black, so any lit pixel in the square below
    // would be a remnant.
    Show_Pick_Captions(20, 20, nullptr, 0);
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) lit += plat::Gfx_Pixel(x, y) != 0u;
    EXPECT_EQ(lit, 0);
    // The test keeps ownership of the captions; the box only borrowed the pointers.
    for (Caption* o : objects) delete o;
}

TEST(Picking, QuickPaintAndRulersWithoutAView) {
    Screen screen;
    {
        // The inner block destroys the area before the ruler checks set their own Paint_Target.
        Setup_Area s;
        // Only marked edges: boundary edge 0, dragged 5 pixels to the right.
        Quick_Paint_Triangle(&s.tri, 5, 0, nullptr);
        EXPECT_EQ(plat::Gfx_Pixel(55, s.v[0].pixel[1]), 0u);
        pxFgc(YELLOW_CI);
        pxRect(0, 0, 200, 200);
        // 0x10 marks edge 0, from vertex 0 to vertex 1. Shifted by 5 it covers x = 15 to 95 at y =
        // 10, so pixel 55 turns black on the yellow ground. The probe at (15, 40) lies on the
        // shifted side between vertices 0 and 2, which is not marked.
        s.tri.flags = 0x10;
        Quick_Paint_Triangle(&s.tri, 5, 0, nullptr);
        EXPECT_EQ(plat::Gfx_Pixel(55, s.v[0].pixel[1]), 0u);
        EXPECT_NE(plat::Gfx_Pixel(s.v[0].pixel[0] + 5, s.v[0].pixel[1] + 30), 0u);
    }
    Paint_Target = {};
    // x counts from the left clip edge, 10 + 25 = 35; y counts upwards from the lower one, 300 -
    // 25 = 275.
    Paint_Target.clip[0] = 10, Paint_Target.clip[3] = 300;
    EXPECT_EQ(Ruler_Pixel_To_X(25), 35);
    EXPECT_EQ(Ruler_Pixel_To_Y(25), 275);
    Paint_Target = {};
}

namespace {

// A line's diagram is drawn only when the view shows diagrams, the current line-diagram
// properties have a valid current quantity and the line's owner has a value for it.
TEST(Picking, DiagramValueNeedsTheSwitchAValidQuantityAndAValue) {
    Setup_Area area;
    struct Owner : Structure {
        using Structure::Structure;
        // Only the status matters here: quantity 2 has a value, any other has none.
        ValueRange valueRange(int32_t& s, int32_t q, int32_t) const override {
            s = q == 2 ? Value_Delivered : Value_None;
            return Empty_Value_Range;
        }
    } owner(Box_Of(0, 0, 0, 1, 1, 0));
    ValueDesc has{2, 0, 0, 0, 0, nullptr, 0}, lacks{3, 0, 0, 0, 0, nullptr, 0};
    QuantityDesc withValue{nullptr, &has, 0}, withoutValue{nullptr, &lacks, 0};
    FrameProps frame("Grenzlinien", 0, 1);
    ScenePrimitive line{};
    const ViewCurrentObjects saved = View_Current;
    struct Case {
        uint32_t viewFlags;
        bool frame;
        int32_t id, current;
        QuantityDesc* quantity;
        bool owner, answer;
    };
    const Case cases[] = {
        {View_Line_Diagrams, true, 5, 0, &withValue, true, true},
        {0, true, 5, 0, &withValue, true, false},                    // diagrams off
        {View_Line_Diagrams, false, 5, 0, &withValue, true, false},  // no properties
        {View_Line_Diagrams, true, -1, 0, &withValue, true, false},  // the "none" entry
        {View_Line_Diagrams, true, 5, 1, &withValue, true, false},   // past the list
        {View_Line_Diagrams, true, 5, -1, &withValue, true, false},
        {View_Line_Diagrams, true, 5, 0, nullptr, true, false},      // no descriptor
        {View_Line_Diagrams, true, 5, 0, &withoutValue, true, false},
        {View_Line_Diagrams, true, 5, 0, &withValue, false, false},  // no owner
    };
    for (const Case& c : cases) {
        // The list lives for one turn of the loop, and frame points at it only until the next turn
        // replaces it.
        One_Row_List list("M\0kNm", c.id, c.quantity);
        // The list has one row, so 0 is the only valid index; 1 and -1 test both sides of the
        // range.
        list.current = c.current;
        frame.quantities = &list;
        area.view.viewFlags = c.viewFlags;
        View_Current.frame = c.frame ? &frame : nullptr;
        line.owner = c.owner ? &owner : nullptr;
        EXPECT_EQ(Has_Diagram_Value(&line), c.answer)
            << c.viewFlags << " " << c.frame << " " << c.id << " " << c.current;
    }
    EXPECT_FALSE(Has_Diagram_Value(nullptr));
    // Drops the pointer to the last list, which is already destroyed.
    frame.quantities = nullptr;
    View_Current = saved;
}

}  // namespace
