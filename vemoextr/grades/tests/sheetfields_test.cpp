/*
 * Draws dialog fields and model graphics into a view area and checks the recorded items: their
 * kind, pixel coordinates, colour, format and value pointer, together with the width each field
 * returns. The fixture opens a sheet and gives the kit a known transform, draw flag and fill; a
 * test then draws, fetches the items of one kind and compares them. Fields that scale or convert a
 * value keep its address in the current level, so those tests push a level, draw, release the
 * values and pop, in that order. The last test compares rendered pixels instead of items.
 */
#include "vemoextr/grades/sheetfields.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Shared ground for the tests: one sheet with one view area. The transform and the draw flag live
// outside the fixture object, so they are set before a test and put back after it; otherwise a
// scale left by one test would shift the coordinates expected by the next.
class Fields : public SheetTest {
  protected:
    // Index of the view area; -1 is also the value that tells Begin_Dlgkit_Sheet there is no area
    // to draw into.
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Sheet_With_Area();
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs, so
        // TearDown may not rely on a valid n.
        ASSERT_GE(n, 0);
        Begin_Dlgkit_Sheet(n);
        Set_Model_Transform(0, 0, 0, 1);
        Set_Model_Draw_Flag(1);
    }
    void TearDown() override {
        Set_Model_Transform(0, 0, 0, 1);
        Set_Model_Draw_Flag(1);
        Begin_Dlgkit_Sheet(-1);
        SheetTest::TearDown();
    }
    // Reads from the fixture's area n, even after a test has switched the kit to -1. Items
    // accumulate over a test in drawing order, hence the running counts and indices below. Kinds
    // used here: 1 text, 2 line, 7 tick field, 10 number field, 11 filled box, 16 list box.
    std::vector<const ViewAreaItem*> Items(int kind) const { return Items_Of_Kind(n, kind); }
};

// The transform scales first, then subtracts the offset, then turns. With scale 2 and offset (4,
// 6) the point (3, 5) becomes (6, 10), then (2, 4), and the quarter turn makes (4, -2) of it.
// Pixel_To_Model has to undo these steps in reverse order.
TEST_F(Fields, ModelDrawing) {
    double x = 10, y = 20;
    Model_To_Pixel(&x, &y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 20);
    // Scale 2, offset (4, 6), a quarter turn, and back.
    Set_Model_Transform(4, 6, 1.5707963267948966, 2);
    x = 3, y = 5;
    Model_To_Pixel(&x, &y);
    EXPECT_NEAR(x, 4, 1e-12); // (2*5 - 6)
    EXPECT_NEAR(y, -2, 1e-12); // -(2*3 - 4)
    Pixel_To_Model(&x, &y);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_EQ(Get_Model_Scale(), 2);

    Set_Model_Transform(0, 0, 0, 1);
    Model_Rectangle(1, 2, 11, 12);
    auto lines = Items(2);
    ASSERT_EQ(lines.size(), 4u);
    // The second edge is the one at x = 11, ending at y = 12, so this pins the drawing order of
    // the edges as well as their number.
    EXPECT_EQ(lines[1]->x1, 11);
    EXPECT_EQ(lines[1]->y2, 12);
    Set_Model_Draw_Flag(0);
    Model_Draw_Line(0, 0, 5, 5);
    Model_Filled_Rectangle(-2.5, 2.5, 7, 8); // drawn whatever the flag
    // Still the four edges of the rectangle: flag 0 suppressed the line.
    EXPECT_EQ(Items(2).size(), 4u);
    auto boxes = Items(11);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, -3); // half away from zero
    EXPECT_EQ(boxes[0]->y1, 3);
    EXPECT_EQ(boxes[0]->colour, Dlgkit_Fill());
}

// The state argument decides the look and whether the tick can be changed: 1 is editable, 0 is
// greyed, -1 is shown but not editable. Both 0 and -1 leave the item inactive, so colour and
// background are what tell them apart.
TEST_F(Fields, CheckTextStatesAndAdvance) {
    // The tick value and the states are passed by address; each state has its own variable because
    // the calls below use them side by side.
    int32_t v = 0, one = 1, zero = 0, minus = -1;
    // On white (the kit's fill after Begin_Dlgkit_Sheet) no tick box is put.
    EXPECT_EQ(Check_Text(10, 30, "abc", &v, &one), 24 + 23);
    EXPECT_TRUE(Items(11).empty());
    auto logical = Items(7);
    ASSERT_EQ(logical.size(), 1u);
    EXPECT_EQ(logical[0]->x1, 30);
    EXPECT_EQ(*logical[0]->active, 1);
    EXPECT_EQ(logical[0]->colour, Dlgkit_Highlight());
    // Without text 13 pixels remain of the 23 that are added to the text width above.
    EXPECT_EQ(Check_Text(10, 50, "", &v, &one), 13);

    // A fill other than white brings out the tick box: 10 by 10 pixels, from the field's x to x +
    // 10 and from its y up to y - 10.
    Set_Dlgkit_Fill(Nearest_Color_Index(255, 251, 240));
    Set_Dlgkit_Font(0x11000);
    v = 1;
    EXPECT_EQ(Check_Text(10, 70, "abc", &v, &zero), 24 + 25);
    auto boxes = Items(11);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->colour, Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(boxes[0]->x1, 10);
    EXPECT_EQ(boxes[0]->y1, 70);
    EXPECT_EQ(boxes[0]->x2, 20);
    EXPECT_EQ(boxes[0]->y2, 60);
    logical = Items(7);
    EXPECT_EQ(logical.back()->colour, Nearest_Color_Index(198, 195, 198));
    EXPECT_EQ(*logical.back()->active, 0);

    // Shown, not editable: the text colour 40 % lighter. Dark blue (0, 0, 100) has the
    // lightness 100 / 510 at full saturation; times 1.4 it is 140 / 510: (0, 0, 140).
    Set_Dlgkit_Highlight(Nearest_RGB_Color(0, 0, 100));
    // Guards the colour checks that follow: if both shades mapped to the same palette entry, they
    // would pass even without any lightening.
    ASSERT_NE(Nearest_RGB_Color(0, 0, 140), Nearest_RGB_Color(0, 0, 100));
    Check_Text(10, 90, "abc", &v, &minus);
    logical = Items(7);
    EXPECT_EQ(logical.back()->colour, Nearest_RGB_Color(0, 0, 140));
    EXPECT_EQ(Items(1).back()->colour, Nearest_RGB_Color(0, 0, 140));
    EXPECT_EQ(*logical.back()->active, 0);
    boxes = Items(11);
    // One box from the call with state 0 plus two from this one. The background must come before
    // the tick box, or it would cover it.
    ASSERT_EQ(boxes.size(), 3u); // the grey background, then the tick box
    EXPECT_EQ(boxes[1]->colour, Nearest_Color_Index(220, 220, 220));
    EXPECT_EQ(Items(1).size(), 1u); // the text drawn once more
    int l, r, t, b, s;
    // The extent matches the returned width: 24 + 25 = 49 to the right, 13 pixels above the
    // field's y of 90 and 5 below it.
    Sheet_Last_Item(&l, &r, &t, &b, &s);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(r, 10 + 49);
    EXPECT_EQ(t, 77);
    EXPECT_EQ(b, 95);
    EXPECT_EQ(s, -1);

    // With no view area the field returns a width of 0.
    Begin_Dlgkit_Sheet(-1);
    EXPECT_EQ(Check_Text(10, 30, "abc", &v, &one), 0);
}


// Curves become straight segments at steps of 5 degrees, and the end points are rounded to whole
// pixels. An arc stops at the last full step, so the remaining 2 degrees of the 12 are not drawn.
TEST_F(Fields, CirclesArcsDiscsAndPolygons) {
    // 0 to 12 degrees: points at 0, 5 and 10 degrees, two segments.
    Model_Arc(0, 0, 100, 0, 12 * M_PI / 180);
    auto lines = Items(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->x1, 100);
    EXPECT_EQ(lines[0]->y1, 0);
    EXPECT_EQ(lines[0]->x2, int(std::lround(100 * std::cos(5 * M_PI / 180)))); // 99.62
    EXPECT_EQ(lines[0]->y2, 9);                                                // 8.72
    EXPECT_EQ(lines[1]->x2, 98);                                               // 98.48
    EXPECT_EQ(lines[1]->y2, 17);                                               // 17.36
    Model_Arc(0, 0, 100, 1, 1); // a2 <= a1: nothing
    EXPECT_EQ(Items(2).size(), 2u);

    // 72 segments, closed back at (cx + r, cy).
    Model_Circle(200, 100, 40);
    lines = Items(2);
    ASSERT_EQ(lines.size(), 2u + 72);
    EXPECT_EQ(lines[2]->x1, 240);
    EXPECT_EQ(lines[2]->y1, 100);
    EXPECT_EQ(lines.back()->x2, 240);
    EXPECT_EQ(lines.back()->y2, 100);
    // 18 steps of 5 degrees are 90 degrees, so this segment starts at (200, 100 + 40).
    EXPECT_EQ(lines[2 + 18]->x1, 200); // 90 degrees
    EXPECT_EQ(lines[2 + 18]->y1, 140);

    // r = 50: the step pi/64, 32 rectangles; the first one the vertical diameter.
    Model_Filled_Disc(100, 100, 50);
    auto boxes = Items(11);
    ASSERT_EQ(boxes.size(), 32u);
    EXPECT_EQ(boxes[0]->x1, 100);
    EXPECT_EQ(boxes[0]->y1, 150);
    EXPECT_EQ(boxes[0]->y2, 50);
    Model_Filled_Disc(0, 0, 5); // pi/32: 16
    Model_Filled_Disc(0, 0, 100); // pi/128: 64
    EXPECT_EQ(Items(11).size(), 32u + 16 + 64);

    const double px[3] = {0, 10, 0}, py[3] = {0, 0, 10};
    const size_t before = Items(2).size();
    Model_Polygon(3, px, py);
    lines = Items(2);
    ASSERT_EQ(lines.size(), before + 3);
    // The last edge runs from the third corner (0, 10) back to the first, so callers need not
    // repeat the starting point. Zero corners draw nothing.
    EXPECT_EQ(lines.back()->x1, 0);
    EXPECT_EQ(lines.back()->y1, 10);
    EXPECT_EQ(lines.back()->y2, 0);
    Model_Polygon(0, px, py);
    EXPECT_EQ(Items(2).size(), before + 3);
    // Scale 2: the distance of the images.
    Set_Model_Transform(0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(Pixel_Distance(0, 0, 3, 4), 10);
}

// Each call adds three lines: the dimension line first, then the tick at the start and the tick at
// the end. Calls therefore begin at the indices 0, 3, 6 and 9. Kind 2 takes model coordinates,
// kind 1 pixel coordinates.
TEST_F(Fields, DimensionLineThreeLines) {
    // Horizontal from (0, 0) to (100, 0), h = 10: the line 5 pixels beyond both ends, the ticks
    // 5 pixels up and 10 down.
    Model_Dimension_Line(2, 0, 0, 100, 0, 10);
    auto lines = Items(2);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->x1, -5);
    EXPECT_EQ(lines[0]->x2, 105);
    EXPECT_EQ(lines[0]->y1, 0);
    EXPECT_EQ(lines[0]->y2, 0);
    EXPECT_EQ(lines[1]->x1, 0);
    EXPECT_EQ(lines[1]->y1, -5);
    EXPECT_EQ(lines[1]->x2, 0);
    EXPECT_EQ(lines[1]->y2, 10);
    EXPECT_EQ(lines[2]->x1, 100);
    EXPECT_EQ(lines[2]->y2, 10);
    // Vertical, downwards: the frame turned a quarter, the ticks horizontal.
    Model_Dimension_Line(2, 0, 0, 0, 100, 10);
    lines = Items(2);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3]->x1, 0);
    EXPECT_EQ(lines[3]->y1, -5);
    EXPECT_EQ(lines[3]->y2, 105);
    EXPECT_EQ(lines[4]->x1, 5);
    EXPECT_EQ(lines[4]->y1, 0);
    EXPECT_EQ(lines[4]->x2, -10);
    // A diagonal: the dimension line runs along the segment, 5 pixels beyond (0, 0).
    Model_Dimension_Line(2, 0, 0, 30, 40, 0);
    lines = Items(2);
    EXPECT_EQ(lines[6]->x1, -3); // -5 * (0.6, 0.8)
    EXPECT_EQ(lines[6]->y1, -4);
    EXPECT_EQ(lines[6]->x2, 33);
    EXPECT_EQ(lines[6]->y2, 44);
    // Kind 1 with scale 2 and offset 10: pixel x values (x + 10) / 2.
    Set_Model_Transform(10, 0, 0, 2);
    Model_Dimension_Line(1, 30, 5, 90, 5, 0);
    lines = Items(2);
    // Turned into model values and back, the ends land on the same pixels 30 and 90; the 5 pixels
    // of overhang are not scaled.
    EXPECT_EQ(lines[9]->x1, 30 - 5); // model 20 .. 50: pixels 30 .. 90
    EXPECT_EQ(lines[9]->x2, 90 + 5);
}

// A sheet is drawn repeatedly, and the field scales the caller's own variable in place. The level
// remembers that it has done so: 25000 * 0.001 = 25 on the first pass, and the second pass must
// not make 0.025 of it.
TEST_F(Fields, FactorFieldsMultiplyOncePerLevel) {
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    double fck = 25000;
    EXPECT_EQ(Factor_Float_Field(10, 30, &fck, 0.001, 8, 2, nullptr), 8 * 8 + 15);
    EXPECT_DOUBLE_EQ(fck, 25);
    Factor_Float_Field(10, 30, &fck, 0.001, 8, 2, nullptr); // the next drawing pass
    EXPECT_DOUBLE_EQ(fck, 25);
    auto fields = Items(10);
    ASSERT_EQ(fields.size(), 2u);
    // The input box starts 7 pixels right of the field's x; the full extent is 8 * 8 + 15 = 79
    // wide.
    EXPECT_EQ(fields[0]->x1, 17);
    EXPECT_STREQ(fields[0]->text, "%8.2f");
    int l, r, t, b, st;
    // A null state pointer is reported as state 1.
    Sheet_Last_Item(&l, &r, &t, &b, &st);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(r, 10 + 79);
    EXPECT_EQ(t, 17);
    EXPECT_EQ(b, 35);
    EXPECT_EQ(st, 1);
    // The level's end divides it back.
    Release_Level_Values();
    EXPECT_DOUBLE_EQ(fck, 25000);
    Pop_Dlgkit_Level();
    // No view area: nothing added, nothing scaled.
    Begin_Dlgkit_Sheet(-1);
    EXPECT_EQ(Factor_Float_Field(10, 30, &fck, 0.001, 8, 2, nullptr), 0);
    EXPECT_DOUBLE_EQ(fck, 25000);
}

// A level holds DLGKIT_REGISTER_SIZE values. One value more cannot be remembered for the division
// at the end, so it must stay unscaled, and a hint says so; scaling it would leave the caller's
// data changed for good.
TEST_F(Fields, BeyondTheRegisterNoFactorAndAHint) {
    int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    // Sized once and not grown afterwards: the kit keeps the addresses of the elements until the
    // release, and a reallocation would leave them dangling.
    std::vector<double> v(DLGKIT_REGISTER_SIZE + 1, 1000.0);
    for (double& d : v) Factor_Float_Field(10, 30, &d, 0.001, 8, 2, nullptr);
    EXPECT_DOUBLE_EQ(v[DLGKIT_REGISTER_SIZE - 1], 1);
    EXPECT_DOUBLE_EQ(v[DLGKIT_REGISTER_SIZE], 1000); // shown as it is stored
    ASSERT_EQ(Hint_Category_Count(c), 1);
    EXPECT_NE(std::string(Hint_Category_Text(c, 0)).find("ohne Faktor"), std::string::npos);
    Release_Level_Values();
    Pop_Dlgkit_Level();
    // The registered values are divided back to 1000 and the extra one is left alone, so no
    // element may differ.
    for (double d : v) EXPECT_DOUBLE_EQ(d, 1000);
    Set_Hint_Mode(0);
    Close_Hint_Category(c);
}

// The value is clamped in every case, but the hint depends on the excess as the field would print
// it. With two decimals 0.004 prints as 0.00 and gives no hint, while 0.52 - 0.5 = 0.02 gives one.
TEST_F(Fields, LimitsClampAndSayWhy) {
    int c = Open_Hint_Category();
    Set_Hint_Mode(2);
    double a = 0.504;
    Limited_Float_Field(10, 30, &a, 1, 8, 2, 0.0, 0.5, "alpha", nullptr);
    EXPECT_DOUBLE_EQ(a, 0.5); // 0.504 - 0.5 rounds to 0.00: no word, but the clamp
    EXPECT_EQ(Hint_Category_Count(c), 0);
    a = 0.52;
    Limited_Float_Field(10, 30, &a, 1, 8, 2, 0.0, 0.5, "alpha", nullptr);
    EXPECT_DOUBLE_EQ(a, 0.5);
    ASSERT_EQ(Hint_Category_Count(c), 1);
    // The literal is split after \x81 because the following b and e are hexadecimal digits and
    // would be taken into the escape.
    EXPECT_STREQ(Hint_Category_Text(c, 0),
                 "^bHINWEIS: alpha darf den Wert 0.50 nicht \x81" "berschreiten.\n");
    a = -0.2;
    // The limit in the message follows the field's decimals: with one decimal it reads -0.1, where
    // two gave 0.50 above.
    Limited_Float_Field(10, 30, &a, 1, 8, 1, -0.1, 0.5, "alpha", nullptr);
    EXPECT_DOUBLE_EQ(a, -0.1);
    ASSERT_EQ(Hint_Category_Count(c), 2);
    EXPECT_STREQ(Hint_Category_Text(c, 1),
                 "^bHINWEIS: alpha darf den Wert -0.1 nicht unterschreiten.\n");
    // Without a name and without a view area: still clamped, silently.
    Begin_Dlgkit_Sheet(-1);
    a = 7;
    EXPECT_EQ(Limited_Float_Field(10, 30, &a, 1, 8, 2, 0.0, 0.5, nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_EQ(Hint_Category_Count(c), 2);
    Set_Hint_Mode(0);
    Close_Hint_Category(c);
}

// An integer is edited through a double of the kit's own, shown with no decimals. The caller's
// variable gets the rounded result at the release, so 6.6 becomes 7.
TEST_F(Fields, IntegerFieldsRoundBackAtTheLevelsEnd) {
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    int32_t count = 3, bounded = 40;
    EXPECT_EQ(Int_Field(10, 30, &count, 4, nullptr), 4 * 8 + 15);
    auto fields = Items(10);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_STREQ(fields[0]->text, "%4.0f");
    *fields[0]->value = 6.6; // what the user typed
    Limited_Int_Field(10, 50, &bounded, 4, 1, 20, nullptr);
    // The limit already applies to the shown double when the field is drawn: 40 becomes 20, and
    // the release carries it to the variable.
    EXPECT_DOUBLE_EQ(*Items(10)[1]->value, 20);
    Release_Level_Values();
    Pop_Dlgkit_Level();
    EXPECT_EQ(count, 7);
    EXPECT_EQ(bounded, 20);
}

// A labelled field is laid out from left to right: label, 6 pixels, field of 6 * 8 + 15 = 63, 3
// pixels, unit. The returned width is the sum, so a caller can place the next field after it.
TEST_F(Fields, LabelsAndLabelledFields) {
    double v = 1.5;
    int32_t zero = 0;
    int w = Labelled_Float_Field(10, 30, "l =", &v, 6, 2, "m", nullptr);
    auto texts = Items(1);
    ASSERT_EQ(texts.size(), 2u);
    const int before = Markup_Text_Width("l =");
    EXPECT_EQ(Items(10)[0]->x1, 10 + before + 6 + 7);
    EXPECT_EQ(texts[1]->x1, 10 + before + 6 + 63 + 3);
    EXPECT_EQ(w, before + 6 + 63 + 3 + Markup_Text_Width("m"));
    Labelled_Float_Field(10, 50, "l =", &v, 6, 2, "m", &zero);
    // Index 2 is the label of the second field, after the label and unit of the first; state 0
    // greys it too.
    EXPECT_EQ(Items(1)[2]->colour, Nearest_RGB_Color(198, 195, 198));

    Set_Dlgkit_Fill(Nearest_Color_Index(255, 251, 240));
    const int tw = Markup_Text_Width("Titel");
    // The frame starts 3 pixels left of the text and spans 5 below to 12 above its y; the return
    // value includes the 8 extra pixels.
    EXPECT_EQ(Framed_Bold_Label(20, 80, "Titel", nullptr), tw + 2 + 6);
    auto boxes = Items(11);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, 17);
    EXPECT_EQ(boxes[0]->y1, 85);
    EXPECT_EQ(boxes[0]->y2, 68);
    // The line reaches 2 pixels past the text on both sides and lies 3 below its y, yet the
    // returned width is that of the text alone.
    EXPECT_EQ(Underlined_Label(20, 100, "Titel", nullptr), tw);
    auto lines = Items(2);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x1, 18);
    EXPECT_EQ(lines[0]->x2, 20 + tw + 2);
    EXPECT_EQ(lines[0]->y1, 103);

    double e = 33000;
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    int iw = Indexed_Float_Field(10, 130, "E", "cm", &e, 0.001, 8, 1, "MN/m\xFD", nullptr);
    EXPECT_DOUBLE_EQ(e, 33);
    // 79 is the width of the bare field, 8 * 8 + 15; symbol, index and unit have to add to it.
    EXPECT_GT(iw, 79);
    Release_Level_Values();
    Pop_Dlgkit_Level();
    EXPECT_DOUBLE_EQ(e, 33000);
}

TEST_F(Fields, ListBoxColumnsFromTheWidestText) {
    // The label font is 8 pixels a character: the widest text of 12 characters is 96 pixels
    // wide, (96 + 3) / 8 = 12 columns, 12 * 8 + 33 = 129 (as for any width of 93 to 100).
    const std::string wide = "Betongruppen";
    ASSERT_EQ(Markup_Text_Width(wide.c_str()), 96);
    char texts[3][40] = {"a", "", ""};
    std::snprintf(texts[1], sizeof texts[1], "%s", wide.c_str());
    std::snprintf(texts[2], sizeof texts[2], "bb");
    int32_t selected = 1;
    const int32_t colours[3] = {1, 2, 3};
    // The entries are passed as one flat block with rows of 40 characters, which is why the first
    // row's address and the row length go in together.
    EXPECT_EQ(List_Box(10, 30, texts[0], colours, 40, 3, &selected, nullptr), 129);
    auto lists = Items(16);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->colour, 12); // the columns
    EXPECT_EQ(lists[0]->extra, 3);
    EXPECT_EQ(lists[0]->x1, 17);
    auto* entries = static_cast<const TextListEntry*>(lists[0]->ptr3);
    EXPECT_STREQ(entries[1].text, wide.c_str());
    EXPECT_EQ(entries[2].colour, 3);
    // One character more: 107 / 8 = 13 columns.
    std::snprintf(texts[2], sizeof texts[2], "%s", (wide + "x").c_str());
    // Without a colour array the box is drawn all the same.
    EXPECT_EQ(List_Box(10, 50, texts[0], nullptr, 40, 3, &selected, nullptr), 13 * 8 + 33);
    EXPECT_EQ(Items(16)[1]->colour, 13);
    // A row length of 1 has room for no more than the terminator, and a count of 0 has no entries;
    // both return 0.
    EXPECT_EQ(List_Box(10, 30, texts[0], nullptr, 1, 3, &selected, nullptr), 0);
    EXPECT_EQ(List_Box(10, 30, texts[0], nullptr, 40, 0, &selected, nullptr), 0);
}

// Both fields are inactive as items, so the difference between the states is looked up in the
// rendered image: -1 puts a shaded box behind the digits, 0 greys the digits and puts no box.
TEST_F(Fields, StatesOnTheScreen) {
    double a = 1.25, b = 2.5;
    int32_t minus = -1, zero = 0;
    Plain_Float_Field(10, 30, &a, 8, 2, &minus);
    Plain_Float_Field(10, 60, &b, 8, 2, &zero);
    EXPECT_EQ(*Items(10)[0]->active, 0);
    EXPECT_EQ(*Items(10)[1]->active, 0);
    // The area and the sheet have to be activated before the snapshot, which reads what is on the
    // screen.
    Activate_View_Area(n);
    Activate_Prop_Sheet();
    const uint32_t shade = 220u << 16 | 220u << 8 | 220u, grey = 198u << 16 | 195u << 8 | 198u;
    // The area's content origin is the screen point (40, 40): the grey box of state -1 runs
    // from (10, 17) to (88, 35) of the content.
    Snapshot png(dir + "/states.png");
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.At(40 + 12, 40 + 19), shade);
    // The region has 78 * 18 = 1404 pixels; the bound is well below that because digits and the
    // input box cover part of the shade.
    EXPECT_GT(png.Count(shade, 40 + 10, 40 + 17, 40 + 88, 40 + 35), 600);
    EXPECT_EQ(png.Count(shade, 40 + 10, 40 + 47, 40 + 88, 40 + 65), 0); // state 0: no box
    EXPECT_GT(png.Count(grey, 40 + 10, 40 + 47, 40 + 88, 40 + 65), 10);  // its digits grey
}

} // namespace
