/*
 * Checks the print writers for areas, edges, lines and beams by the text records they leave in a
 * memory stream. A test builds a Setup_Print, sets flags and corner data on it, calls a writer
 * with its stream and triangle, and examines text(). The writers also depend on the shared
 * Print_State, Paint_Target and record state, so these must be set after the setup is built and
 * before the call. Where whole strings are compared, the order of the records and the leaving out
 * of repeated ones are checked too.
 */
#include "talmurix/present/tlx_printpaint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "talmurix/present/tests/tlx_capture.h"
#include "talmurix/present/tlx_memberpaint.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/present/tlx_records.h"

namespace {

// The fixture's triangle printed into a memory stream, in a colour or a plain print.
struct Setup_Print : Setup_Area, Memory_Stream {
    PrintLayout layout{0};
    explicit Setup_Print(bool colour = false) {
        layout.flags = colour ? uint32_t(Layout_Colour) : 0u;
        // The view holds a pointer into this same object, so the setup must stay alive and in
        // place while a writer runs.
        view.printLayout = &layout;
        // Writers leave out a setting record that is already in force. Without this reset the
        // expected text would depend on which case ran before.
        Reset_Record_State();
        Print_State = PrintState{};
    }
    // Print_State outlives the setup; clearing it keeps a test's window, clip or pixelSize from
    // reaching later tests.
    ~Setup_Print() { Print_State = PrintState{}; }
};

} // namespace

TEST(PrintAreas, FlatFillsInColourAndPlainPrints) {
    {
        Setup_Print s(true);
        s.system.displayFlags = Sys_Fill_Areas;
        Write_Area_Triangle(s.out, &s.tri);
        EXPECT_EQ(s.text(), "62 7\n18 3 10 10 90 10 10 90\n62 0\n");
    }
    {
        Setup_Print s;
        s.system.displayFlags = Sys_Fill_Areas;
        Write_Area_Triangle(s.out, &s.tri);
        // The same fill again: "20 2" is not repeated, only the polygon is. The colour print above
        // instead brackets its polygon with "62 7" and "62 0".
        Write_Area_Triangle(s.out, &s.tri);
        EXPECT_EQ(s.text(), "20 2\n18 3 10 10 90 10 10 90\n18 3 10 10 90 10 10 90\n");
    }
    {
        // Light shading inverts the intensities; a result bands them as they are.
        Setup_Print s;
        s.system.displayFlags = Sys_Fill_Areas | Sys_Contour_Areas;
        // The second call writes 1 - value: 0.75, 0.5 and 0. The middle corner reads the same both
        // ways, so only the outer two tell the cases apart.
        s.v[0].value = 0.25f, s.v[1].value = 0.5f, s.v[2].value = 1;
        s.v[2].status = 1;
        Paint_Target.result = &s.result;
        Write_Area_Triangle(s.out, &s.tri);
        s.view.viewFlags = View_Shade_Light;
        Paint_Target.result = nullptr;
        Write_Area_Triangle(s.out, &s.tri);
        EXPECT_EQ(s.text(), "46 10 10 0.25 90 10 0.5 10 90 1\n46 10 10 0.75 90 10 0.5 10 90 0\n");
    }
}

TEST(PrintAreas, GridLinesAtOneThousandthPastTheOriginAndEdges) {
    Setup_Print s;
    s.system.displayFlags = Sys_Grid_X | Sys_Grid_Y | Sys_Show_Element_Edges |
                            Sys_Show_Position_Edges;
    // The second 45 record measures from this origin: a corner at 0.1 gives 0.1 - 0.5 - 0.001 =
    // -0.401, one at 0.9 gives 0.399. The record ends with the spacing, 0.25.
    s.system.gridOriginV = 0.5f;
    s.system.gridSpacingV = 0.25f;
    s.tri.flags = 0x1 | 0x4 | 0x20;  // element edges 0 and 2, boundary edge 1
    Write_Area_Triangle(s.out, &s.tri);
    EXPECT_EQ(s.text(),
              "44 100\n4 2\n"
              "45 10 10 0.099 90 10 0.899 10 90 0.099 1\n"
              "45 10 10 -0.401 90 10 -0.401 10 90 0.399 0.25\n"
              "4 1\n1 10 10 90 10\n1 10 90 10 10\n"
              "4 3\n1 90 10 10 90\n");
}

TEST(PrintAreas, ClipFlagDropsTrianglesBeyondTheWindow) {
    for (bool clip : {false, true}) {
        Setup_Print s;
        s.system.displayFlags = Sys_Fill_Areas;
        // The window begins at x 100 and the triangle ends at x 90, so it lies wholly outside.
        // Without the clip flag it must still be written.
        Print_State.window[0] = 100, Print_State.window[1] = 0;
        Print_State.window[2] = 200, Print_State.window[3] = 200;
        Print_State.clip = clip;
        Write_Area_Triangle(s.out, &s.tri);
        EXPECT_EQ(s.text().empty(), clip);
    }
}

TEST(PrintAreas, UndeformedEdgesInTheirOwnColourSection) {
    {
        Setup_Print s(true);
        s.tri.flags = 0x7;  // element edges only: nothing, not even the section
        Write_Undeformed_Edges(s.out, &s.tri);
        EXPECT_EQ(s.text(), "");
        s.tri.flags = 0x10;
        Write_Undeformed_Edges(s.out, &s.tri);
        // A colour print wraps the section in 52 and 53 and uses "62 11"; the plain print below
        // has no wrapping and uses "62 255".
        EXPECT_EQ(s.text(), "52\n61\n4 4\n62 11\n59\n44 80\n4 6\n60\n1 10 10 90 10\n53\n");
    }
    {
        Setup_Print s;
        // Fixed-line bits start at 0x100 for edge 0, so 0x400 is edge 2, from corner 2 back to
        // corner 0.
        s.tri.flags = 0x400;  // a fixed line, shown
        s.system.displayFlags = Sys_Show_Fixed_Lines;
        Write_Undeformed_Edges(s.out, &s.tri);
        EXPECT_EQ(s.text(), "61\n4 4\n62 255\n59\n44 80\n4 6\n60\n1 10 90 10 10\n");
    }
}

TEST(PrintMembers, LinesBandsAndTicks) {
    Setup_Print s;
    s.corner(0, 0, 0);
    s.corner(1, 10, 0);
    // A line element is passed as a triangle whose third corner repeats the second, leaving two
    // distinct ends.
    s.tri.vertices[2] = s.tri.vertices[1];
    // Both widths 0: the plain line even with a band pattern.
    Write_Line_Element(s.out, &s.tri, nullptr, 5, 2, 11, 3, 0, 0);
    // A band from width 2 to 4, closed at its start only, with its axis.
    Write_Line_Element(s.out, &s.tri, nullptr, 5, 2, 11, 1, 2, 4);
    // Widths 2 and 4 put the band's corners at y -1 and 1 at the start, 2 and -2 at the end. The
    // outline has three strokes, since the edge at x 10 stays open. "44 5" is not repeated, but "4
    // 2" is, because the outline switched to "4 1".
    EXPECT_EQ(s.text(),
              "44 5\n4 2\n1 0 0 10 0\n"
              "20 11\n18 4 0 -1 0 1 10 2 10 -2\n4 1\n1 0 -1 0 1\n1 0 1 10 2\n1 10 -2 0 -1\n"
              "4 2\n1 0 0 10 0\n");
}

TEST(PrintMembers, EndTicksInPrintPixels) {
    Setup_Print s;
    s.corner(0, 0, 0);
    s.corner(1, 10, 0);
    s.tri.vertices[2] = s.tri.vertices[1];
    s.system.displayFlags = Sys_Show_Element_Edges;
    // With this size h is 0.1; times the length 10 it puts the tick ends 1 to either side of the
    // axis.
    Print_State.pixelSize = 0.5;
    Write_Line_Element(s.out, &s.tri, nullptr, 5, 3, -1, 0, 0, 0);
    // h = 4 x 0.5 x 0.5 / 10: ticks of total length 2 across the ends.
    EXPECT_EQ(s.text(), "44 5\n4 3\n1 0 0 10 0\n44 100\n4 1\n1 0 1 0 -1\n1 10 1 10 -1\n");
    // Zero length: no ticks.
    Setup_Print z;
    // Both ends coincide, so the division by length in h would have no usable value. Building z
    // has also put Print_State back to its defaults.
    z.corner(0, 3, 3);
    z.corner(1, 3, 3);
    z.tri.vertices[2] = z.tri.vertices[1];
    z.system.displayFlags = Sys_Show_Element_Edges;
    Write_Line_Element(z.out, &z.tri, nullptr, 5, 3, -1, 0, 0, 0);
    EXPECT_EQ(z.text(), "44 5\n4 3\n1 3 3 3 3\n");
}

TEST(PrintMembers, BeamBoxesAndBands) {
    const Quaternion level{1, 0, 0, 0};
    {
        // Under light shading without shadeAreas and without a result: grey faces.
        Setup_Print s;
        s.corner(0, 0, 0);
        s.corner(1, 10, 0);
        // Makes position and viewPosition agree, so the axis is 10 long in either of them.
        for (SceneVertex* v : {&s.v[0], &s.v[1]}) v->position = v->viewPosition;
        s.tri.vertices[2] = s.tri.vertices[1];
        s.system.displayFlags = Sys_Show_Beam_Bodies;
        s.view.viewFlags = View_Shade_Light;
        Write_Beam_Box(s.out, &s.tri, nullptr, 0, level, 2, 2, level, 2, 2);
        std::string t = s.text();
        // rfind from position 0 can match only at the start, so this is a prefix test; the face's
        // coordinates are left open.
        EXPECT_EQ(t.rfind("20 11\n18 4 ", 0), 0u) << t;
        EXPECT_EQ(t.find("46 "), std::string::npos);
        // Flag 0x8: one thick line.
        Write_Beam_Box(s.out, &s.tri, nullptr, Beam_Single_Line, level, 2, 2, level, 2, 2);
        EXPECT_NE(s.text().find("44 100\n4 7\n1 0 0 10 0\n"), std::string::npos);
    }
    {
        // The mean flag: both shaded triangles carry one value.
        Setup_Print s;
        s.corner(0, 0, 0);
        s.corner(1, 10, 0);
        s.tri.vertices[2] = s.tri.vertices[1];
        // The mean is (2 + 4) / 2 = 3, and it must stand at all six triangle corners below.
        s.v[0].value = 2, s.v[1].value = 4, s.v[0].status = 1;
        Paint_Target.result = &s.result;
        s.system.displayFlags = Sys_Show_Beam_Bodies | Sys_Contour_Areas;
        Write_Straight_Beam_Band(s.out, &s.tri, nullptr, Beam_Mean_Value, 2, 0, 2, 0);
        // The band of width 2 is split along the diagonal from 0 -1 to 10 1, which both triangles
        // share.
        EXPECT_EQ(s.text(), "46 0 -1 3 0 1 3 10 1 3\n46 10 1 3 10 -1 3 0 -1 3\n");
    }
    {
        // Wireframe: edges, no face.
        Setup_Print s;
        s.corner(0, 0, 0);
        s.corner(1, 10, 0);
        s.tri.vertices[2] = s.tri.vertices[1];
        s.system.displayFlags = Sys_Show_Beam_Bodies | Sys_Show_Position_Edges;
        Write_Straight_Beam_Band(s.out, &s.tri, nullptr, Beam_Wireframe, 2, 0, 2, 0);
        // Only the two long sides at y 1 and -1 are drawn; the ends get no stroke.
        EXPECT_EQ(s.text(), "44 100\n4 1\n1 0 1 10 1\n1 10 -1 0 -1\n");
    }
}
