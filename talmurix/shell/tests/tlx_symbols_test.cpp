// Result symbols inside elements: the values handed to the drawing routines (seen by observers
// put into the routine table), and what the routines themselves write and draw.
#include "talmurix/shell/tlx_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/present/tlx_tableprint.h"
#include "talmurix/present/tlx_vgridprops.h"

namespace {

enum class SymbolKind { Cross, Directions, Vector, Table };

// One observed call: the view (false: plane, true: screen), the stream, the point, the values
// (pairs with their angles as value 1, angle 1, value 2, angle 2), the statuses of a table
// (empty: none given), the screen font of a table and the screen colour list.
struct DrawnSymbol {
    SymbolKind kind = SymbolKind::Cross;
    bool screen = false;
    void* output = nullptr;
    float x = 0, y = 0;
    std::vector<float> values;
    std::vector<int32_t> statuses;
    int font = 0;
    std::vector<int16_t> colours;
};
std::vector<DrawnSymbol> Drawn_Symbols;

void Observe(SymbolKind kind, bool screen, void* out, double x, double y,
             std::vector<float> values, const int16_t* colours = nullptr) {
    DrawnSymbol s;
    s.kind = kind, s.screen = screen, s.output = out, s.x = float(x), s.y = float(y);
    s.values = std::move(values);
    if (colours) s.colours.assign(colours, colours + 5);
    Drawn_Symbols.push_back(std::move(s));
}
void Observe_Table(bool screen, void* out, float x, float y, const float* values, int rows,
                   const int32_t* statuses, int font) {
    Observe(SymbolKind::Table, screen, out, x, y, std::vector<float>(values, values + rows));
    DrawnSymbol& s = Drawn_Symbols.back();
    if (statuses) s.statuses.assign(statuses, statuses + rows);
    s.font = font;
}
const ElementSymbolPainters Observers = {
    [](std::FILE* out, const VertexGridProps*, double x, double y, float r1, float r2, float a) {
        Observe(SymbolKind::Cross, false, out, x, y, {r1, r2, a});
    },
    [](std::FILE* out, const VertexGridProps*, double x, double y, float r1, float r2, float a1,
       float a2) { Observe(SymbolKind::Directions, false, out, x, y, {r1, a1, r2, a2}); },
    [](std::FILE* out, const VertexGridProps*, double x, double y, float vx, float vy) {
        Observe(SymbolKind::Vector, false, out, x, y, {vx, vy});
    },
    [](std::FILE* out, const VertexGridProps*, const ValueTableFormat& f, double x, double y,
       const float* values, int rows, int columns, const int32_t* statuses, bool) {
        EXPECT_EQ(columns, 1);
        EXPECT_EQ(f.pairMode, 1);
        Observe_Table(false, out, float(x), float(y), values, rows, statuses, -1);
    },
    [](const VertexGridProps*, int x, int y, float r1, float r2, float a, const int16_t* c) {
        Observe(SymbolKind::Cross, true, nullptr, x, y, {r1, r2, a}, c);
    },
    [](const VertexGridProps*, int x, int y, float r1, float a1, float r2, float a2,
       const int16_t* c) { Observe(SymbolKind::Directions, true, nullptr, x, y, {r1, a1, r2, a2}, c); },
    [](const VertexGridProps*, int x, int y, float vx, float vy, const int16_t* c) {
        Observe(SymbolKind::Vector, true, nullptr, x, y, {vx, vy}, c);
    },
    [](const VertexGridProps*, const ValueTableFormat& f, int x, int y, const float* values,
       int rows, int columns, int font, const int32_t* statuses) {
        EXPECT_EQ(columns, 1);
        EXPECT_EQ(f.pairMode, 1);
        Observe_Table(true, nullptr, float(x), float(y), values, rows, statuses, font);
    },
};

// A corner with values by index; every other index has none.
template <class Base>
class Valued : public Base {
public:
    std::map<int32_t, float> values;
    float scalarAt(int32_t& state, int32_t k, int32_t) const override {
        auto it = values.find(k);
        if (it == values.end()) {
            state = 8;
            return 0;
        }
        state = 1;
        return it->second;
    }
};
using Corner = Valued<FEShellVertex>;

// The number display's properties with the quantity and, for the plain numbers, the value list.
struct Grid_Props : VertexGridProps {
    ValueSet set{0, nullptr};
    Grid_Props() : VertexGridProps("", 0, 0, Grid_Max_Components) {}
    void list(const int32_t* quantities, int32_t n) {
        set = {n, quantities};
        valueSet = &set;
        componentCount = n;
    }
};
using LineCorner = Valued<FEShellLineVertex>;

struct Symbols : ::testing::Test {
    Corner c[3];
    int plane = 0;  // any stream: the observers only pass it on
    int savedColours[5];
    void SetUp() override {
        Init_Object_Library();
        Drawn_Symbols.clear();
        Element_Symbol_Painters = Observers;
        std::copy(Display_Setup.viewColours, Display_Setup.viewColours + 5, savedColours);
        const int colours[5] = {11, 12, 13, 14, 15};
        std::copy(colours, colours + 5, Display_Setup.viewColours);
    }
    void TearDown() override {
        Element_Symbol_Painters = Default_Element_Symbol_Painters();
        std::copy(savedColours, savedColours + 5, Display_Setup.viewColours);
    }
    // Draws in the view asked for and answers the only recorded call (none: kind -1).
    const DrawnSymbol* Draw(const VertexGridProps& p, Vec2 local, bool screen,
                            const Point* first = nullptr) {
        Drawn_Symbols.clear();
        const Point* c0 = first ? first : &c[0];
        if (screen) Draw_Element_Symbol_3D(&p, c0, &c[1], &c[2], 40, 50, local);
        else Draw_Element_Symbol(&plane, &p, c0, &c[1], &c[2], {4, 5}, local);
        EXPECT_LE(Drawn_Symbols.size(), 1u);
        return Drawn_Symbols.empty() ? nullptr : &Drawn_Symbols[0];
    }
};

TEST_F(Symbols, CornersGiveTheirOwnValuesExactly) {
    const float v[3] = {0.1f, 7.3f, -2.9f};
    for (int i = 0; i < 3; ++i) c[i].values = {{62, v[i]}, {63, v[i] * 3}};
    Grid_Props p;
    p.quantityId = 0x11003;  // a vector of (L(62), L(63))
    const Vec2 locals[3] = {{0, 0}, {1, 0}, {0, 1}};
    for (bool screen : {false, true})
        for (int i = 0; i < 3; ++i) {
            const DrawnSymbol* s = Draw(p, locals[i], screen);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->kind, SymbolKind::Vector);
            EXPECT_EQ(s->screen, screen);
            EXPECT_EQ(s->values[0], v[i]);
            EXPECT_EQ(s->values[1], v[i] * 3);
        }
}

TEST_F(Symbols, AnglesAreInterpolatedAsAngles) {
    struct Case {
        float a0, a1, a2;
        Vec2 local;
        float angle;
    };
    const Case cases[] = {
        {10, 350, 350, {1, 0}, 350},
        {10, 350, 350, {1.0f / 3, 1.0f / 3}, 356.6667f},
        {0, 90, 180, {1.0f / 3, 1.0f / 3}, 90},
    };
    Grid_Props p;
    p.quantityId = 0x11009;  // value 157 in direction 163
    for (const Case& k : cases) {
        const float a[3] = {k.a0, k.a1, k.a2};
        for (int i = 0; i < 3; ++i) c[i].values = {{157, 2}, {163, a[i]}};
        const DrawnSymbol* s = Draw(p, k.local, false);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->values[1], k.angle, 1e-3);
        EXPECT_EQ(s->values[2], 0);
        EXPECT_EQ(s->values[3], 0);
    }
}

TEST_F(Symbols, PrincipalValuesAsCrossOrNumbers) {
    // σ = [[3, 1], [1, 1]]: p = 2 ± √2; for p1 the direction n = (cos a, sin a) with
    // tan 2a = 2·1 / (3 − 1), a = 22.5°, and p1 = nᵀσn = 3cos²a + 2 sin a cos a + sin²a.
    const double a = 22.5 * M_PI / 180;
    const double p1 = 3 * std::cos(a) * std::cos(a) + 2 * std::sin(a) * std::cos(a) +
                      std::sin(a) * std::sin(a);
    EXPECT_NEAR(p1, 2 + std::sqrt(2.0), 1e-12);
    for (auto& k : c) k.values = {{56, 3}, {57, 1}, {58, 1}};
    Grid_Props p;
    p.quantityId = 0x11000;
    for (bool screen : {false, true}) {
        const DrawnSymbol* s = Draw(p, {0.25f, 0.25f}, screen);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->kind, SymbolKind::Cross);
        EXPECT_NEAR(s->values[0], p1, 1e-5);
        EXPECT_NEAR(s->values[1], 2 - std::sqrt(2.0), 1e-5);
        EXPECT_NEAR(s->values[2], 22.5, 1e-4);
    }
    // 0x12003: two numbers in the plane view, the default list in the projected view.
    p.quantityId = 0x12003;
    const DrawnSymbol* s = Draw(p, {0, 0}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SymbolKind::Table);
    ASSERT_EQ(s->values.size(), 2u);
    EXPECT_NEAR(s->values[0], 3.414214, 1e-5);
    EXPECT_TRUE(s->statuses.empty());
    EXPECT_EQ(Draw(p, {0, 0}, true), nullptr);  // the value list is off
    const int32_t list[1] = {57};
    p.list(list, 1);
    p.flags = 0x80;
    s = Draw(p, {0, 0}, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SymbolKind::Table);
    EXPECT_EQ(s->values, std::vector<float>{1});
    EXPECT_EQ(s->font, 2);  // the screen's raster font 2
}

TEST_F(Symbols, PairsVectorsAndReinforcementDirections) {
    for (auto& k : c) k.values = {{62, 4}, {63, -3}, {86, 5}, {87, 6}, {232, 30}, {233, 80},
                                  {148, 9}, {163, 11}, {140, 22}};
    Grid_Props p;
    p.quantityId = 0x11002;
    const DrawnSymbol* s = Draw(p, {0.2f, 0.3f}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SymbolKind::Directions);
    EXPECT_EQ(s->values, (std::vector<float>{4, 0, -3, 90}));
    p.quantityId = 0x11003;
    s = Draw(p, {0.2f, 0.3f}, true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->kind, SymbolKind::Vector);
    EXPECT_EQ(s->values, (std::vector<float>{4, -3}));
    EXPECT_EQ(s->colours, (std::vector<int16_t>{11, 12, 13, 14, 15}));  // the view colours
    // The second reinforcement direction is turned by A(233) from the first.
    p.quantityId = 0x1100A;
    s = Draw(p, {0, 0}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->values, (std::vector<float>{5, 30, 6, 110}));
    // 0x11048: direction 163 in the plane view, 140 in the projected view.
    p.quantityId = 0x11048;
    EXPECT_EQ(Draw(p, {0, 0}, false)->values[1], 11);
    EXPECT_EQ(Draw(p, {0, 0}, true)->values[1], 22);
}

TEST_F(Symbols, DefaultListAndTheSupportGuards) {
    int32_t list[10];
    for (int i = 0; i < 10; ++i) {
        list[i] = 300 + i;
        for (auto& k : c) k.values[300 + i] = float(i);
    }
    Grid_Props p;
    p.quantityId = 0x12100;
    p.flags = 0x80;
    p.list(list, 10);
    const DrawnSymbol* s = Draw(p, {0.1f, 0.1f}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->values.size(), 8u);
    EXPECT_EQ(s->statuses, std::vector<int32_t>(8, 1));
    // A line-support vertex as first corner: support forces draw nothing.
    LineCorner line;
    line.values = c[0].values;
    p.quantityId = 0x12029;
    EXPECT_EQ(Draw(p, {0.1f, 0.1f}, false, &line), nullptr);
    ASSERT_TRUE(Draw(p, {0.1f, 0.1f}, false));  // a shell vertex: the list
    p.flags = 0;
    EXPECT_EQ(Draw(p, {0.1f, 0.1f}, false), nullptr);
    EXPECT_EQ(Draw(Grid_Props{}, {0, 0}, false), nullptr);
    Draw_Element_Symbol(&plane, nullptr, &c[0], &c[1], &c[2], {0, 0}, {0, 0});
    EXPECT_TRUE(Drawn_Symbols.empty());
}

// A value counts only when every corner with a weight has it: near a position border a number
// built with a missing corner value is left out, and a symbol that lacks a value is not drawn.
TEST_F(Symbols, MissingCornerValuesAreNeverShownAsValid) {
    const int32_t list[3] = {300, 301, 302};
    for (auto& k : c) k.values = {{300, 1}, {301, 2}, {302, 3}};
    c[0].values.erase(301);  // the first corner lacks the second index
    c[2].values.erase(302);  // the third corner lacks the third
    Grid_Props p;
    p.quantityId = 0x12100;
    p.flags = 0x80;
    p.list(list, 3);
    const DrawnSymbol* s = Draw(p, {0.25f, 0.25f}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->statuses, (std::vector<int32_t>{1, 8, 8}));
    // At the third corner's own place only its weight counts: the first corner's gap is
    // irrelevant there.
    s = Draw(p, {0, 1}, false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->statuses, (std::vector<int32_t>{1, 1, 8}));
    EXPECT_EQ(s->values[1], 2);
    // No number present: nothing drawn.
    for (auto& k : c) k.values.clear();
    EXPECT_EQ(Draw(p, {0.25f, 0.25f}, false), nullptr);
    // A principal symbol without one of its components at a weighted corner: not drawn.
    for (auto& k : c) k.values = {{56, 3}, {57, 1}, {58, 1}};
    c[1].values.erase(58);
    p.quantityId = 0x11000;
    EXPECT_EQ(Draw(p, {0.25f, 0.25f}, false), nullptr);
    ASSERT_TRUE(Draw(p, {0, 0}, false));  // the second corner has no weight at (0, 0)
    // A direction that one corner lacks: not drawn either.
    for (auto& k : c) k.values = {{157, 2}, {163, 10}};
    c[2].values.erase(163);
    p.quantityId = 0x11009;
    EXPECT_EQ(Draw(p, {0.25f, 0.25f}, true), nullptr);
}

} // namespace

namespace {

// Through the routines themselves: the plane view writes the two principal values of 0x12003
// as a value table into its stream; the projected view draws the vector of 0x11003 on the
// screen, its dot at the pixel in the first view colour (the vector's colour list is entries
// 2, 2, 0 of the view colours).
TEST(SymbolRoutines, ThePlaneViewWritesRecordsAndTheProjectedViewDraws) {
    Init_Object_Library();
    ASSERT_EQ(Element_Symbol_Painters.table, &Write_Value_Table);
    Corner c[3];
    for (auto& k : c) k.values = {{56, 3}, {57, 1}, {58, 1}, {62, 4}, {63, -3}};
    Grid_Props p;
    p.quantityId = 0x12003;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    Draw_Element_Symbol(out, &p, &c[0], &c[1], &c[2], {4, 5}, {0, 0});
    const std::string text = Stream_Text(out);
    std::fclose(out);
    // 2 + √2 and 2 − √2 in the number format "%.3G", the table's group closed.
    EXPECT_EQ(text.rfind("30\n44 100\n", 0), 0u) << text;
    EXPECT_NE(text.find("3.41"), std::string::npos) << text;
    EXPECT_NE(text.find("0.586"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 3), "31\n");
    // Without a stream nothing is written and nothing breaks.
    Draw_Element_Symbol(nullptr, &p, &c[0], &c[1], &c[2], {4, 5}, {0, 0});

    Screen screen;
    Setup_Area area;
    int saved[5];
    std::copy(Display_Setup.viewColours, Display_Setup.viewColours + 5, saved);
    const int colours[5] = {74, 70, 79, 70, 70};
    std::copy(colours, colours + 5, Display_Setup.viewColours);
    pxFgc(70);
    pxRect(0, 0, 120, 120);
    p.quantityId = 0x11003;
    Draw_Element_Symbol_3D(&p, &c[0], &c[1], &c[2], 40, 50, {0, 0});
    EXPECT_EQ(plat::Gfx_Pixel(40, 50), Ink(74));
    std::copy(saved, saved + 5, Display_Setup.viewColours);
}

}  // namespace
