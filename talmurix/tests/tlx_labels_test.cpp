/*
 * Checks labels and symbols in two forms: as record text written to a memory stream, and as pixels
 * on a screen that are read back and counted. Small numbered objects with a name and an owner
 * stand behind the primitives and supply the label text. The stream tests are steered by the
 * global Print_State, the screen tests by the global Paint_Target, so settings have to be made
 * after the reset and cleared again at the end.
 */
#include "tlx_labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tlx_capture.h"
#include "tlx_geo_fixture.h"
#include "tlx_paint_fixture.h"
#include "tlx_records.h"
#include "tlx_vertex.h"

namespace {

// Keeps the name and owner as plain pointers, so the string and the owner must outlive the object;
// the name may be null.
struct Named : Probe {
    int32_t n;
    const char* label;
    Geometric* up = nullptr;
    Named(int32_t number, const char* name) : n(number), label(name) {}
    int32_t number() const override { return n; }
    Geometric* owner() override { return up; }
    void setOwner(Geometric* o) override { up = o; }
    const char* name() const override { return label; }
};

// A stream of a fresh block.
struct Capture : Memory_Stream {
    // Print_State is shared, so settings belong after this constructor. A second Capture in the
    // same test also wipes what was set for the first.
    Capture() {
        Reset_Record_State();
        Print_State = PrintState{};
    }
    ~Capture() { Print_State = PrintState{}; }
};

} // namespace

TEST(Labels, NodeSymbolAndNumberBesideIt) {
    Capture c;
    Print_State.symbolUnit = 0.5;
    Named node(17, nullptr);
    SceneVertex v{};
    v.viewPosition = Vec3{2, 3, 0};
    ScenePrimitive p{};
    p.owner = &node;
    // All three corners are the same vertex, so the label position does not depend on which corner
    // is used.
    p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
    Write_Node_Symbol_Label(c.out, &p, nullptr, 100, 0, 4, 0x3);
    // The literal is split after \xAE because a hex escape would also swallow the digits 17. The
    // symbol stands at (2, 3), the number at (6, 7), four further in x and y.
    EXPECT_EQ(c.text(), "35 2 3 10 0 N0\n44 100\n4 1\n20 0\n7 4\n21 1\n23 1 15\n"
                        "9 6 7 6 7 225 \xAE" "17\xAF\n21 0\n");
    // Outside the window with the clip flag: nothing; on its border: written.
    Capture d;
    Print_State.clip = true;
    Print_State.window[0] = 3, Print_State.window[2] = 10, Print_State.window[3] = 10;
    Write_Node_Symbol_Label(d.out, &p, nullptr, 100, 0, 4, 0x2);
    EXPECT_EQ(d.text(), "");
    // The node has x = 2: a lower bound of 3 shuts it out, a bound of 2 still admits it. Without
    // flag 0x1 the number moves onto the node itself.
    Print_State.window[0] = 2;
    Write_Node_Symbol_Label(d.out, &p, nullptr, 100, 0, 4, 0x2);
    EXPECT_NE(d.text().find("9 2 3 2 3 210 "), std::string::npos);
}

TEST(Labels, CaptionTexts) {
    Named area(5, "Decke"), blank(6, "   ");
    Named element(12, "Platte 1");
    element.setOwner(&area);
    Named lone(8, "  ");
    lone.setOwner(&blank);
    // Flag 0x1 gives the owner's number, 0x2 the object's own and 0x4 the name, joined as "5/12:
    // Platte 1". A null ownerClass accepts the owner whatever its class.
    struct Case {
        Geometric* object;
        const ClassDesc* ownerClass;
        unsigned flags;
        const char* text;
    } cases[] = {
        {&element, nullptr, 0x7, "5/12: Platte 1"},
        {&element, nullptr, 0x1, "5"},
        {&element, nullptr, 0x4, "Platte 1"},
        {&lone, nullptr, 0x6, "8"},  // blank name: the number alone, no ": "
        {&element, &FEViewVertex2D::descriptor, 0x7, "12: Platte 1"},  // owner of another class
        {&area, nullptr, 0x1, ""},   // no owner
        {&element, nullptr, 0x0, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Object_Caption_Text(k.object, k.ownerClass, k.flags), k.text) << k.flags;
    element.setOwner(nullptr);
    lone.setOwner(nullptr);
}

TEST(Labels, SupportSymbolsAndLeaderLabels) {
    Capture c;
    Print_State.symbolUnit = 0.1;
    Write_Support_Symbol(c.out, 1, 2, 0, 0, 1, 30);
    EXPECT_EQ(c.text(), "");
    // Negative values give P-Fest, a positive one P-Feder, zero none. The two P-Fest symbols stand
    // at 30 and 30 - 90 = -60 degrees; the size follows the factor, 6 for 1 and 3 for 0.5.
    Write_Support_Symbol(c.out, 1, 2, -1, -2, 1, 30);
    Write_Support_Symbol(c.out, 1, 2, 3, 0, 0.5, 0);
    EXPECT_EQ(c.text(), "35 1 2 6 30 P-Fest\n35 1 2 6 -60 P-Fest\n35 1 2 3 -90 P-Feder\n");

    Capture d;
    Print_State.pixelSize = 0.5;
    Write_Leader_Label(d.out, 10, 20, 2.5, 0, 4, 3, 1, 0x40 | 0x1 | 0x80 | 0x20);
    EXPECT_EQ(d.text(), "30\n44 100\n4 1\n1 10 20 16 14\n7 2\n20 0\n21 1\n23 1 20\n"
                        "9 16 14 16 14 225 \xAE 2.5\xAF\n31\n");
}

namespace {

// Pixels of the colour in the box.
int Count_In(uint32_t rgb, int x0, int y0, int x1, int y1) {
    int n = 0;
    // Both ends are included: x 98 to 100 and y 99 to 102 make 3 * 4 = 12 pixels, the full square
    // expected below.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == rgb;
    return n;
}

// Finds the RGB value of a colour index by painting one dot and reading it back. The dot stays in
// the far corner, outside the boxes counted here, and the screen must already exist.
uint32_t Ink(int colour) {
    pxFgc(colour);
    pxDot(639, 479);
    return plat::Gfx_Pixel(639, 479);
}

} // namespace

TEST(Labels, NodeLabelsOnTheScreen) {
    Named node(17, nullptr);
    SceneVertex v{};
    ScenePrimitive p{};
    p.owner = &node;
    p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
    struct Case {
        int x;
        unsigned flags;
        bool drawn;
    };
    // On the clip border (100) drawn, one pixel outside nothing.
    for (Case k : {Case{100, 0x3, true}, Case{101, 0x3, false}, Case{100, 0x2, true}}) {
        Screen screen;
        uint32_t red = Ink(RED_CI), yellow = Ink(YELLOW_CI);
        Paint_Target = {nullptr, nullptr, {0, 0, 100, 200}};
        v.pixel[0] = int16_t(k.x), v.pixel[1] = 100;
        Draw_Node_Label(&p, nullptr, RED_CI, YELLOW_CI, 0, k.flags | 0x10000);
        // Both colours are counted, so a halo left behind without its number would show up too.
        int all = Count_In(red, 0, 0, 300, 300) + Count_In(yellow, 0, 0, 300, 300);
        if (!k.drawn) {
            EXPECT_EQ(all, 0);
            continue;
        }
        if (k.flags & 0x1) {
            // The square on the node, the number to its upper right from (x + 2, y - 2).
            EXPECT_EQ(Count_In(red, 98, 99, 100, 102), 12);
            EXPECT_GT(Count_In(red, 102, 80, 140, 98), 5);
            // The halo's box reaches one pixel further left, right and down than the number's.
            EXPECT_GT(Count_In(yellow, 101, 80, 141, 99), 5);
            EXPECT_EQ(Count_In(red, 0, 0, 97, 300) + Count_In(red, 0, 103, 300, 300), 0);
        } else {
            // The number centred on the node, in its halo.
            EXPECT_GT(Count_In(red, 80, 90, 99, 110), 3);
            EXPECT_GT(Count_In(red, 101, 90, 120, 110), 3);
            EXPECT_EQ(Count_In(red, 0, 0, 300, 88) + Count_In(red, 0, 112, 300, 300), 0);
        }
    }
    Paint_Target = {};
}

TEST(Labels, ObjectCaptionsOnTheScreen) {
    Named area(12, "Platte 1"), element(3, "   ");
    element.setOwner(&area);
    SceneVertex v{};
    v.pixel[0] = 200, v.pixel[1] = 100;
    ScenePrimitive p{};
    p.owner = &element;
    p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
    Screen screen;
    uint32_t red = Ink(RED_CI);
    // Nothing left to show: a blank name alone.
    Draw_Object_Caption(&p, nullptr, nullptr, RED_CI, YELLOW_CI, 0, 0x4, 210);
    EXPECT_EQ(Count_In(red, 0, 0, 400, 300), 0);
    // "12/3" centred on the point, no clip test.
    Paint_Target = {nullptr, nullptr, {0, 0, 10, 10}};
    Draw_Object_Caption(&p, nullptr, nullptr, RED_CI, YELLOW_CI, 0, 0x7, 210);
    int left = Count_In(red, 180, 90, 199, 110), right = Count_In(red, 201, 90, 220, 110);
    EXPECT_GT(left, 3);
    EXPECT_GT(right, 3);
    // Equal counts mean that no red lies more than 18 pixels beside or 10 above or below the point
    // (200, 100).
    EXPECT_EQ(Count_In(red, 0, 0, 400, 300), Count_In(red, 182, 90, 218, 110));
    Paint_Target = {};
}
