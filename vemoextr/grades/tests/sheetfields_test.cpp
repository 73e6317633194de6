#include "vemoextr/grades/sheetfields.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <vector>

namespace {

class Fields : public SheetTest {
  protected:
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Sheet_With_Area();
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
    std::vector<const ViewAreaItem*> Items(int kind) const { return Items_Of_Kind(n, kind); }
};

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
    EXPECT_EQ(lines[1]->x1, 11);
    EXPECT_EQ(lines[1]->y2, 12);
    Set_Model_Draw_Flag(0);
    Model_Draw_Line(0, 0, 5, 5);
    Model_Filled_Rectangle(-2.5, 2.5, 7, 8); // drawn whatever the flag
    EXPECT_EQ(Items(2).size(), 4u);
    auto boxes = Items(11);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, -3); // half away from zero
    EXPECT_EQ(boxes[0]->y1, 3);
    EXPECT_EQ(boxes[0]->colour, Dlgkit_Fill());
}

TEST_F(Fields, CheckTextStatesAndAdvance) {
    int32_t v = 0, one = 1, zero = 0, minus = -1;
    // On white (the kit's fill after Begin_Dlgkit_Sheet) no tick box is put.
    EXPECT_EQ(Check_Text(10, 30, "abc", &v, &one), 24 + 23);
    EXPECT_TRUE(Items(11).empty());
    auto logical = Items(7);
    ASSERT_EQ(logical.size(), 1u);
    EXPECT_EQ(logical[0]->x1, 30);
    EXPECT_EQ(*logical[0]->active, 1);
    EXPECT_EQ(logical[0]->colour, Dlgkit_Highlight());
    EXPECT_EQ(Check_Text(10, 50, "", &v, &one), 13);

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
    ASSERT_NE(Nearest_RGB_Color(0, 0, 140), Nearest_RGB_Color(0, 0, 100));
    Check_Text(10, 90, "abc", &v, &minus);
    logical = Items(7);
    EXPECT_EQ(logical.back()->colour, Nearest_RGB_Color(0, 0, 140));
    EXPECT_EQ(Items(1).back()->colour, Nearest_RGB_Color(0, 0, 140));
    EXPECT_EQ(*logical.back()->active, 0);
    boxes = Items(11);
    ASSERT_EQ(boxes.size(), 3u); // the grey background, then the tick box
    EXPECT_EQ(boxes[1]->colour, Nearest_Color_Index(220, 220, 220));
    EXPECT_EQ(Items(1).size(), 1u); // the text drawn once more
    int l, r, t, b, s;
    Sheet_Last_Item(&l, &r, &t, &b, &s);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(r, 10 + 49);
    EXPECT_EQ(t, 77);
    EXPECT_EQ(b, 95);
    EXPECT_EQ(s, -1);

    Begin_Dlgkit_Sheet(-1);
    EXPECT_EQ(Check_Text(10, 30, "abc", &v, &one), 0);
}

} // namespace
