#include "talmurix/present/tlx_labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "talmurix/present/tests/tlx_capture.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_records.h"
#include "talmurix/present/tlx_crosses.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/present/tlx_vgridprops.h"

namespace {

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
    p.vertices[0] = p.vertices[1] = p.vertices[2] = &v;
    Write_Node_Symbol_Label(c.out, &p, nullptr, 100, 0, 4, 0x3);
    EXPECT_EQ(c.text(), "35 2 3 10 0 N0\n44 100\n4 1\n20 0\n7 4\n21 1\n23 1 15\n"
                        "9 6 7 6 7 225 \xAE" "17\xAF\n21 0\n");
    // Outside the window with the clip flag: nothing; on its border: written.
    Capture d;
    Print_State.clip = true;
    Print_State.window[0] = 3, Print_State.window[2] = 10, Print_State.window[3] = 10;
    Write_Node_Symbol_Label(d.out, &p, nullptr, 100, 0, 4, 0x2);
    EXPECT_EQ(d.text(), "");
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
    Write_Support_Symbol(c.out, 1, 2, -1, -2, 1, 30);
    Write_Support_Symbol(c.out, 1, 2, 3, 0, 0.5, 0);
    EXPECT_EQ(c.text(), "35 1 2 6 30 P-Fest\n35 1 2 6 -60 P-Fest\n35 1 2 3 -90 P-Feder\n");

    Capture d;
    Print_State.pixelSize = 0.5;
    Write_Leader_Label(d.out, 10, 20, 2.5, 0, 4, 3, 1, 0x40 | 0x1 | 0x80 | 0x20);
    EXPECT_EQ(d.text(), "30\n44 100\n4 1\n1 10 20 16 14\n7 2\n20 0\n21 1\n23 1 20\n"
                        "9 16 14 16 14 225 \xAE 2.5\xAF\n31\n");
}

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
        int all = Count_In(red, 0, 0, 300, 300) + Count_In(yellow, 0, 0, 300, 300);
        if (!k.drawn) {
            EXPECT_EQ(all, 0);
            continue;
        }
        if (k.flags & 0x1) {
            // The square on the node, the number to its upper right from (x + 2, y - 2).
            EXPECT_EQ(Count_In(red, 98, 99, 100, 102), 12);
            EXPECT_GT(Count_In(red, 102, 80, 140, 98), 5);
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
    EXPECT_EQ(Count_In(red, 0, 0, 400, 300), Count_In(red, 182, 90, 218, 110));
    Paint_Target = {};
}

TEST(Labels, ReducedAngles) {
    const float cases[][2] = {{135, -45}, {0, 0},     {90, 90},   {-90, 90}, {180, 0},
                              {270, 90},  {-135, 45}, {-45, -45}, {450, 90}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Reduced_Angle(c[0]), c[1]) << c[0];
}

TEST(Labels, ValueSymbolsHandOverToCrossesOrLabelledDirections) {
    VertexGridProps props{"Hauptwerte", 0, 0, 2};
    props.threshold[0] = props.threshold[1] = -1;  // everything shown, also length 0
    props.elementSize = 10, props.sizeFraction = 0.2f;
    // Each routine's records against the cross or direction call with the arguments by hand.
    using Writer = void (*)(std::FILE*, const VertexGridProps*);
    struct Case {
        const char* what;
        bool labelled;
        Writer routine, byHand;
    };
    const Case cases[] = {
        {"pair at 135 as directions: -45 and 45", true,
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Principal_Pair(f, p, 1, 2, 3, -4, 135);
         },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Labelled_Directions(f, p, 1, 1, 2, 3, -4, -45, 45);
         }},
        {"pair as centred cross", false,
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Principal_Pair(f, p, 1, 2, 3, -4, 135);
         },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Value_Cross(f, p, Cross_Centred, 1, 2, 3, -4, 135, 225);
         }},
        {"vector (3, 4) as one direction without value 2", true,
         [](std::FILE* f, const VertexGridProps* p) { Write_Vector_Value(f, p, 1, 2, 3, 4); },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Labelled_Directions(f, p, 0, 1, 2, 5, 0, 53.130102f, 0);
         }},
        {"vector (0, 0): length 0 at angle 0", false,
         [](std::FILE* f, const VertexGridProps* p) { Write_Vector_Value(f, p, 1, 2, 0, 0); },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Value_Cross(f, p, Cross_One_Sided, 1, 2, 0, 0, 0, 0);
         }},
        {"pair with its angles: coloured by value", false,
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Principal_Pair_Angles(f, p, 1, 2, 3, -4, 10, 70);
         },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Value_Cross(f, p, Cross_Centred_Values, 1, 2, 3, -4, 10, 70);
         }},
        {"components as directions along x and y", true,
         [](std::FILE* f, const VertexGridProps* p) { Write_Vector_Components(f, p, 1, 2, 3, 4); },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Labelled_Directions(f, p, 1, 1, 2, 3, 4, 0, 90);
         }},
        {"components as one-sided vector", false,
         [](std::FILE* f, const VertexGridProps* p) { Write_Vector_Components(f, p, 1, 2, 3, 4); },
         [](std::FILE* f, const VertexGridProps* p) {
             Write_Value_Cross(f, p, Cross_One_Sided, 1, 2, 5, 0, 53.130102f, 0);
         }},
    };
    for (const Case& c : cases) {
        props.flags = c.labelled ? uint32_t(Grid_Round_Spacing) : 0u;
        Capture a, b;
        c.routine(a.out, &props);
        c.byHand(b.out, &props);
        EXPECT_FALSE(b.text().empty()) << c.what;
        EXPECT_EQ(a.text(), b.text()) << c.what;
    }
    Capture none;
    Write_Principal_Pair(none.out, nullptr, 1, 2, 3, 4, 0);
    Write_Vector_Value(nullptr, &props, 1, 2, 3, 4);
    EXPECT_EQ(none.text(), "");
}

TEST(Labels, ValueSymbolsOnTheScreen) {
    const int16_t colours[5] = {73, 79, 70, 0, 74};
    {
        // Its own cross: value 2 = 40 at 90 degrees half scale to both sides in entry 0, value
        // 1 = 20 at 0 in entry 1, the dot in entry 2.
        Screen screen;
        Setup_Area s;
        VertexGridProps props{"Hauptwerte", 0, 0, 2};
        uint32_t yellow = Ink(73), blue = Ink(79), grey = Ink(70);
        Draw_Principal_Cross(&props, 50, 50, 20, 0, 40, 90, colours);
        EXPECT_EQ(plat::Gfx_Pixel(50, 31), yellow);
        EXPECT_EQ(plat::Gfx_Pixel(50, 69), yellow);
        EXPECT_NE(plat::Gfx_Pixel(50, 72), yellow);
        EXPECT_EQ(plat::Gfx_Pixel(41, 50), blue);
        EXPECT_EQ(plat::Gfx_Pixel(59, 50), blue);
        EXPECT_NE(plat::Gfx_Pixel(62, 50), blue);
        EXPECT_EQ(plat::Gfx_Pixel(50, 50), grey);
        // Below its limit value 1 is left out.
        props.threshold[0] = 30;
        Draw_Principal_Cross(&props, 150, 50, 20, 0, 40, 90, colours);
        EXPECT_NE(plat::Gfx_Pixel(145, 50), blue);
        EXPECT_EQ(plat::Gfx_Pixel(150, 40), yellow);
    }
    {
        // A vector: one-sided along its direction in entry 2, the dot in entry 0.
        Screen screen;
        Setup_Area s;
        VertexGridProps props{"Vektoren", 0, 0, 2};
        uint32_t yellow = Ink(73), grey = Ink(70);
        Draw_Vector_Value(&props, 50, 50, -20, 0, colours);
        EXPECT_EQ(plat::Gfx_Pixel(40, 50), grey);
        EXPECT_EQ(plat::Gfx_Pixel(31, 50), grey);
        EXPECT_NE(plat::Gfx_Pixel(60, 50), grey);
        EXPECT_EQ(plat::Gfx_Pixel(50, 50), yellow);
        // A line along the vector, then the dot.
        uint32_t blue = Ink(79);
        Draw_Vector_Line(&props, 50, 100, 0, 20, colours);
        EXPECT_EQ(plat::Gfx_Pixel(50, 110), blue);
        EXPECT_EQ(plat::Gfx_Pixel(50, 119), blue);
        EXPECT_NE(plat::Gfx_Pixel(50, 122), blue);
        EXPECT_EQ(plat::Gfx_Pixel(50, 100), grey);
    }
}
