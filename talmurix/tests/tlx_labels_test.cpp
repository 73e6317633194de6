#include "tlx_labels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tlx_capture.h"
#include "tlx_geo_fixture.h"
#include "tlx_records.h"
#include "tlx_vertex.h"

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
