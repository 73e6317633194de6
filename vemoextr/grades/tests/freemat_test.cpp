/*
 * Builds the sheets for user-defined concrete and steel and the grade pickers that lead to them,
 * and checks texts, positions and stored values. Rows are put on a view area, and their fields are
 * found again by the address of the variable they edit. While a dialog level is pushed, the
 * parameter record itself holds display units; Release_Level_Values followed by Pop_Dlgkit_Level
 * turns it back to storage units, so values are checked on both sides of that pair. The sheets
 * that wait for input are driven by an event script written before the call.
 */
#include "vemoextr/grades/freemat.h"
#include "vemoextr/grades/gradepick.h"

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/grades/modeldraw.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

class FreeMaterial : public SheetTest {
  protected:
    int n = -1;
    void SetUp() override {
        SheetTest::SetUp();
        // The mode and the link marker live outside the fixture. A value left over from another
        // test would make a picker show a link, or open a sheet, where inline rows are expected.
        Set_Free_Definition_Mode(0);
        *Grade_Link_Marker() = 0;
    }
    void TearDown() override {
        // -1 selects no view area, so the kit no longer points at this test's area when the base
        // class tears down.
        Begin_Dlgkit_Sheet(-1);
        Set_Free_Definition_Mode(0);
        SheetTest::TearDown();
    }
    // A failed ASSERT returns from this helper only, not from the test that called it.
    void Area() {
        n = Sheet_With_Area();
        ASSERT_GE(n, 0);
        Begin_Dlgkit_Sheet(n);
    }
    // The lookup goes by address, so pass a member of the very record that was given to the rows,
    // not of a copy.
    const ViewAreaItem* Field(const double* v) const { return Field_Of(n, v); }
};

// DIN 1045-1: Eci = 9500 (fck + 8)^(1/3), Ecm = (0.8 + 0.2 fcm / 88) Eci, MN/m².
double Ecm_Din(double fck_mn) {
    // Input and result are in MN/m², so callers multiply by 1000 to compare with stored kN/m². For
    // fck = 25, fcm is 33, the factor 0.8 + 0.075 = 0.875 and the modulus about 26663.
    const double fcm = fck_mn + 8;
    return (0.8 + 0.2 * fcm / 88) * 9500 * std::cbrt(fcm);
}

TEST_F(FreeMaterial, ConcreteRowsShowDisplayUnits) {
    Area();
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 3, 0, 2200); // C25/30
    ASSERT_DOUBLE_EQ(c.eps_c2, -0.002);
    // With the automatic modulus off, the 31000000 kN/m² set here survives the rows and its field
    // can be edited.
    c.auto_e = 0;
    c.ecm = 31000000;
    EXPECT_EQ(Concrete_Parameter_Rows(n, 20, 10, &c), 183);
    char text[32];
    // Stored as the ratio -0.002, the strain is shown in per mille without its sign. The texts are
    // padded on the left to eight characters.
    const ViewAreaItem* eps = Field(&c.eps_c2);
    ASSERT_NE(eps, nullptr);
    EXPECT_STREQ(View_Float_Text(eps, text, sizeof text), "   2.000"); // behind the minus
    EXPECT_EQ(eps->x1, 20 + 75 + 7);
    EXPECT_EQ(eps->y1, 10 + 126);
    EXPECT_STREQ(View_Float_Text(Field(&c.fck), text, sizeof text), "   25.00");
    EXPECT_STREQ(View_Float_Text(Field(&c.ecm), text, sizeof text), " 31000.0");
    EXPECT_EQ(*Field(&c.ecm)->active, 1);
    EXPECT_EQ(Field(&c.rho)->y1, 10 + 57);
    // Automatic: the modulus of the fck shown, not editable.
    c.auto_e = 1;
    // The first pass's items have to go before the rows are built again, so that the lookups below
    // meet the items of this pass.
    Clear_View_Area(n);
    Begin_Dlgkit_Sheet(n);
    Concrete_Parameter_Rows(n, 20, 10, &c);
    EXPECT_EQ(*Field(&c.ecm)->active, 0);
    EXPECT_NEAR(c.ecm, Ecm_Din(25), 1e-6);
    // The level's end: storage units again.
    Release_Level_Values();
    Pop_Dlgkit_Level();
    // The conversion back also restores the sign: 2 per mille becomes -0.002, and 25 MN/m² becomes
    // 25000 kN/m².
    EXPECT_DOUBLE_EQ(c.eps_c2, -0.002);
    EXPECT_DOUBLE_EQ(c.fck, 25000);
    EXPECT_NEAR(c.ecm, Ecm_Din(25) * 1000, 1e-3);
}

TEST_F(FreeMaterial, PictureAreaOnItsBackground) {
    Area();
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 3, 0, 2200);
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    Concrete_Parameter_Rows(n, 20, 10, &c);
    Activate_View_Area(n);
    Activate_Prop_Sheet();
    Release_Level_Values();
    Pop_Dlgkit_Level();
    Snapshot png(dir + "/frei.png");
    ASSERT_TRUE(png.Ok());
    const uint32_t green = 239u << 16 | 253u << 8 | 238u;
    // The area's content origin is the screen point (40, 40): (x + 200, y)-(x + 420, y + 192).
    EXPECT_EQ(png.At(40 + 220, 40 + 10), green);
    // With x = 20 and y = 10 the area spans (220, 10)-(440, 202), both corners included. The three
    // probes after this one lie one pixel to the left, to the right and below.
    EXPECT_EQ(png.At(40 + 440, 40 + 202), green);
    EXPECT_NE(png.At(40 + 219, 40 + 100), green);
    EXPECT_NE(png.At(40 + 441, 40 + 100), green);
    EXPECT_NE(png.At(40 + 300, 40 + 203), green);
}

TEST_F(FreeMaterial, ConcreteSheetByScript) {
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 8, 0, 2200); // C50/60: the sheet starts from C25/30
    // The script writes code page 850 from UTF-8: "¥" is the byte 0xBE of the epsilon label.
    Script("field \xC2\xA5 2.2\nfield f 30\nclick OK\n");
    EXPECT_NE(Edit_Free_Concrete(&c), 0);
    EXPECT_STREQ(c.name, "C25/30");
    // The typed 2.2 is a magnitude in per mille; the sheet supplies the minus sign.
    EXPECT_NEAR(c.eps_c2, -0.0022, 1e-15);
    EXPECT_NEAR(c.fck, 30000, 1e-9);
    // The automatic modulus stays on and follows the typed fck: 30 MN/m² gives about 28309 MN/m².
    // The name is still that of the starting grade.
    EXPECT_EQ(c.auto_e, 1);
    EXPECT_NEAR(c.ecm, Ecm_Din(30) * 1000, 1e-3); // kN/m²
    EXPECT_EQ(Dlgkit_Level(), 0);
}

TEST_F(FreeMaterial, CancellingLeavesTheCallersRecord) {
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 8, 0, 2200);
    // A strength that belongs to no grade shows up any reinitialising of the record, and the
    // bytewise comparison covers the other fields as well.
    c.fck = 51234;
    const Concrete_Parameters before = c;
    Script("field f 30\n"); // then the script's end: the cancel button
    EXPECT_EQ(Edit_Free_Concrete(&c), 0);
    EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);
    Steel_Parameters s{};
    Init_Steel_Grade(&s, 1);
    s.fyk = 444000;
    const Steel_Parameters steel_before = s;
    // The script is not renewed, so this sheet also meets its end and is cancelled.
    EXPECT_EQ(Edit_Free_Steel(&s), 0);
    EXPECT_EQ(std::memcmp(&s, &steel_before, sizeof s), 0);
}

TEST_F(FreeMaterial, SteelSheetStoresStorageUnits) {
    Steel_Parameters s{};
    Script("field f 450\nclick OK\n");
    EXPECT_NE(Edit_Free_Steel(&s), 0);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_NEAR(s.fyk, 450000, 1e-9);
    // Only fyk was typed. ftk keeps the starting grade's 525000 = 1.05 x 500000 and does not
    // follow the new yield strength.
    EXPECT_NEAR(s.ftk, 525000, 1e-9);
    EXPECT_NEAR(s.eps_su, 0.025, 1e-15);
}

// Pickers.

TEST_F(FreeMaterial, ConcreteListEntries) {
    Grade_List* l = Create_Concrete_Grade_List(1, 0x7);
    ASSERT_NE(l, nullptr);
    // Five B grades at 0-4, a separator at 5, fifteen C grades at 6-20, a separator at 21, eleven
    // LC grades at 22-32, and "frei" last at 34.
    ASSERT_EQ(l->count, 35);
    // Names lie in one block with 9 bytes per entry, enough for "C100/115" and its terminator. The
    // steel list below uses 13.
    auto name = [&](int i) { return std::string(l->names + size_t(i) * 9); };
    EXPECT_EQ(name(0), "B15");
    EXPECT_EQ(name(4), "B55");
    EXPECT_EQ(l->ids[4], 4);
    EXPECT_EQ(l->ids[5], -1);
    EXPECT_EQ(l->flags[5], GRADE_SEPARATOR);
    EXPECT_EQ(name(6), "C12/15");
    EXPECT_EQ(l->ids[6], 5);
    EXPECT_EQ(name(20), "C100/115");
    EXPECT_EQ(l->ids[20], 19);
    EXPECT_EQ(l->ids[21], -1);
    EXPECT_EQ(name(22), "LC12/13");
    // C12/15 has the id 5 too; only the flag tells the two apart, which is why a search needs both
    // id and flags.
    EXPECT_EQ(l->ids[22], 5);
    EXPECT_EQ(l->flags[22], GRADE_LIGHTWEIGHT);
    EXPECT_EQ(name(32), "LC60/66");
    EXPECT_EQ(l->ids[32], 15);
    EXPECT_EQ(name(34), "frei");
    EXPECT_EQ(l->ids[34], 20);
    EXPECT_EQ(l->colours[0], Nearest_RGB_Color(0, 164, 0));
    EXPECT_EQ(l->colours[6], Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(l->colours[22], Nearest_RGB_Color(155, 126, 66));
    EXPECT_EQ(l->colours[34], Nearest_RGB_Color(0, 0, 255));
    EXPECT_EQ(l->colours[5], Nearest_RGB_Color(234, 164, 0));
    EXPECT_EQ(l->show_alpha, 0);
    EXPECT_EQ(Find_Grade_Entry(l, 5, 0x2), 22);
    EXPECT_EQ(Find_Grade_Entry(l, 5, 0), 6);
    // An id that is not in the list falls back to the first entry.
    EXPECT_EQ(Find_Grade_Entry(l, 99, 0), 0);
    int id, flags;
    Get_Grade_Id(l, 21, &id, &flags); // a separator: the entry before it
    EXPECT_EQ(id, 19);
    EXPECT_EQ(flags, 0);
    Get_Grade_Id(l, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Free_Grade_List(l);
    Free_Grade_List(nullptr);
    l = Create_Concrete_Grade_List(0, 0x1 | 0x8);
    // 0x8 adds no entry, it only switches show_alpha on.
    EXPECT_EQ(l->count, 5);
    EXPECT_EQ(l->show_alpha, 1);
    Free_Grade_List(l);
    EXPECT_EQ((l = Create_Concrete_Grade_List(0, 0))->count, 0);
    Free_Grade_List(l);
    Grade_List* s = Create_Steel_Grade_List(2);
    ASSERT_EQ(s->count, 8);
    EXPECT_STREQ(s->names + 4 * 13, "B500A");
    EXPECT_EQ(s->ids[7], 5);
    EXPECT_EQ(s->flags[7], GRADE_FREE_STEEL);
    Free_Grade_List(s);
    s = Create_Steel_Grade_List(1);
    EXPECT_STREQ(s->names + 5 * 13, "BSt 500 (B)");
    Free_Grade_List(s);
    EXPECT_EQ((s = Create_Steel_Grade_List(0))->count, 3);
    Free_Grade_List(s);
}

TEST_F(FreeMaterial, PickerRowsAndHeights) {
    Grade_List* l = Create_Concrete_Grade_List(1, 0x7 | 0x8);
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 3, 0, 2200);
    int32_t sel = 5; // a separator: moved up to B55
    // Without a view area: no labels, the heights of the rows alone.
    Begin_Dlgkit_Sheet(-1);
    EXPECT_EQ(Concrete_Grade_Field(-1, 100, 30, &c, l, &sel), 23); // the alpha row
    EXPECT_EQ(sel, 4);
    Grade_List* plain = Create_Concrete_Grade_List(1, 0x7);
    sel = 6;
    // An ordinary grade without the alpha row needs no extra height.
    EXPECT_EQ(Concrete_Grade_Field(-1, 100, 30, &c, plain, &sel), 0);
    sel = 22;
    // Lightweight concrete adds a density row to the alpha row: 2 x 23 = 46.
    EXPECT_EQ(Concrete_Grade_Field(-1, 100, 30, &c, l, &sel), 46);

    Area();
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    sel = 22; // LC12/13
    c.rho = 2500;
    EXPECT_EQ(Concrete_Grade_Field(n, 100, 30, &c, l, &sel), 46);
    EXPECT_DOUBLE_EQ(c.rho, 2200); // kept within 500 .. 2200
    const ViewAreaItem* rho = Field(&c.rho);
    ASSERT_NE(rho, nullptr);
    EXPECT_EQ(rho->y1, 53);
    EXPECT_EQ(Field(&c.alpha)->y1, 76);
    // The kit's density field clamps after an edit too.
    c.rho = 100;
    // The function takes the field's address as an integer; 100 is raised to the lower limit.
    Clamp_Float_Field(reinterpret_cast<intptr_t>(&c.rho));
    EXPECT_DOUBLE_EQ(c.rho, 500);
    // "frei" inline: the parameter rows with their first row at y + 23.
    Clear_View_Area(n);
    Begin_Dlgkit_Sheet(n);
    sel = 34;
    EXPECT_EQ(Concrete_Grade_Field(n, 100, 30, &c, plain, &sel), 183);
    EXPECT_EQ(Field(&c.rho)->y1, 30 + 23);
    EXPECT_EQ(Field(&c.rho)->x1, 100 + 7);
    Release_Level_Values();
    Pop_Dlgkit_Level();
    Free_Grade_List(l);
    Free_Grade_List(plain);
}

TEST_F(FreeMaterial, TheLinkOpensTheFreeSheetOnTheNextPass) {
    Area();
    Grade_List* l = Create_Concrete_Grade_List(1, 0x7);
    Concrete_Parameters c{};
    Init_Concrete_Grade_DIN1045_1(&c, 8, 0, 2200);
    Set_Free_Definition_Mode(1);
    int32_t sel = 34;
    // In this mode "frei" takes a single link row of 23 instead of the 183 of the inline rows.
    EXPECT_EQ(Concrete_Grade_Field(n, 100, 30, &c, l, &sel), 23);
    auto clicks = Items_Of_Kind(n, 12);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->ptr3, Grade_Link_Marker());
    EXPECT_EQ(clicks[0]->x1, 25);
    auto texts = Items_Of_Kind(n, 1);
    EXPECT_STREQ(texts.back()->text, "-> Betonparameter definieren");
    EXPECT_EQ(texts.back()->colour, Nearest_RGB_Color(0, 0, 255));
    EXPECT_STREQ(c.name, "C50/60");
    // The click stores the link's value; the next pass opens the sheet, here confirmed.
    *Grade_Link_Marker() = int(reinterpret_cast<intptr_t>(clicks[0]->ptr2));
    // Any value other than zero is the request that the next pass acts on.
    EXPECT_NE(*Grade_Link_Marker(), 0);
    Script("click OK\n");
    Clear_View_Area(n);
    Begin_Dlgkit_Sheet(n);
    EXPECT_EQ(Concrete_Grade_Field(n, 100, 30, &c, l, &sel), 23);
    EXPECT_STREQ(c.name, "C25/30");
    // The pass that opens the sheet also clears the marker, so one click opens it once.
    EXPECT_EQ(*Grade_Link_Marker(), 0);
    Free_Grade_List(l);
}

TEST_F(FreeMaterial, PickersGreyWhileTheirStateIsZeroAndTheSteelField) {
    Area();
    Grade_List* l = Create_Concrete_Grade_List(1, 0x7);
    int32_t sel = 6;
    *Concrete_Picker_State() = 0;
    EXPECT_EQ(Concrete_Grade_Picker(10, 30, l, &sel), 0);
    auto texts = Items_Of_Kind(n, 1);
    ASSERT_EQ(texts.size(), 1u);
    // 0x81 is "ü" in code page 850. The "t" after it is no hex digit, so the literal needs no
    // split.
    EXPECT_STREQ(texts[0]->text, "Betong\x81te");
    EXPECT_EQ(texts[0]->colour, Nearest_Color_Index(198, 195, 198));
    auto boxes = Items_Of_Kind(n, 16);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->x1, 10 + 75 + 7);
    EXPECT_EQ(*boxes[0]->active, 0);
    *Concrete_Picker_State() = 1;
    Concrete_Grade_Picker(10, 60, l, &sel);
    // The area was not cleared, so the second picker's box is at index 1.
    EXPECT_EQ(*Items_Of_Kind(n, 16)[1]->active, 1);
    Free_Grade_List(l);

    Grade_List* s = Create_Steel_Grade_List(1);
    Steel_Parameters st{};
    Init_Steel_Grade(&st, 0);
    ASSERT_EQ(Push_Dlgkit_Level(), 1);
    sel = 3;
    EXPECT_EQ(Steel_Grade_Field(n, 10, 100, &st, s, &sel), 0);
    sel = 7; // "frei": the steel rows inline
    EXPECT_EQ(Steel_Grade_Field(n, 10, 100, &st, s, &sel), 107);
    EXPECT_EQ(Field(&st.fyk)->y1, 123);
    EXPECT_DOUBLE_EQ(st.fyk, 500);
    EXPECT_DOUBLE_EQ(st.eps_su, 25); // per mille
    Release_Level_Values();
    Pop_Dlgkit_Level();
    EXPECT_DOUBLE_EQ(st.fyk, 500000);
    EXPECT_DOUBLE_EQ(st.eps_su, 0.025);
    Set_Free_Definition_Mode(1);
    // The marker is still zero, so this pass only shows the link and opens no sheet.
    EXPECT_EQ(Steel_Grade_Field(n, 10, 200, &st, s, &sel), 23);
    EXPECT_STREQ(Items_Of_Kind(n, 1).back()->text, "-> Stahlparameter definieren");
    Free_Grade_List(s);
}

} // namespace
