// The routines the design-option pages share: the page styles, the creep and shrinkage input
// blocks (items, line advance, humidity range, values against the formulas worked by hand),
// the calculation button and the corner rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "material/creep.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

// The page routines read and write global state (the creep and shrinkage inputs, the page column,
// the code type), so the fixture hands each test fresh values and puts them back afterwards. The
// tests look up the drawn items by kind number: 1 is a text, 5 an image, 11 a filled rectangle, 12
// a click area and 16 a text list.
class PageRoutines : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The copy has to be taken before the next line overwrites the inputs, since TearDown
        // restores from it.
        kept = Creep_Shrinkage_Inputs;
        // The numbers expected below rest on these defaults: humidity 50 %, cement class 2,
        // effective thickness 15 cm, loading age 28 d. A changed default shifts the expected
        // coefficients.
        Creep_Shrinkage_Inputs = Creep_Shrinkage_Input_Set{};
        // At 225 the column is too narrow for the thickness explanation, which appears from 281
        // on, so the blocks draw their 8 basic texts unless a test widens it.
        Member_Page_Column = 225;
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Creep_Shrinkage_Inputs = kept;
        Member_Page_Column = 225;
        // A block leaves the code type of its last call in force. A test that ends with code 4
        // would otherwise hand that type on to the next one.
        Set_Creep_Code_Type(1);
        SheetTest::TearDown();
    }
    // The texts of the area with their places, "x y text".
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            out.push_back(std::to_string(it->x1) + " " + std::to_string(it->y1) + " " + it->text);
        return out;
    }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        for (const std::string& t : v)
            if (t == s) return true;
        return false;
    }
    int area = -1;
    Creep_Shrinkage_Input_Set kept;
};

TEST_F(PageRoutines, StylesHoldTheColoursAndFonts) {
    // Both styles are globals that are filled by these calls, so the calls come before any value
    // is read.
    Set_Position_Page_Style();
    Set_Member_Page_Style();
    const BemeOps_Position_Style& p = Position_Page_Style;
    EXPECT_EQ(p.Title_Band, Nearest_RGB_Color(26, 187, 196));
    EXPECT_EQ(p.Heading_Band, Nearest_RGB_Color(203, 248, 235));
    EXPECT_EQ(p.Note_Band, Nearest_RGB_Color(216, 236, 183));
    EXPECT_EQ(p.Clause_Box, Nearest_RGB_Color(234, 244, 215));
    EXPECT_EQ(p.Inactive_Text, Nearest_RGB_Color(190, 190, 190));
    EXPECT_EQ(p.Heading_Font, 0x11000);
    EXPECT_EQ(p.Text_Font, 0x1000);
    EXPECT_EQ(p.Small_Font, 0x1002);
    const BemeOps_Member_Style& m = Member_Page_Style;
    EXPECT_EQ(m.Clause_Box, p.Clause_Box);
    EXPECT_EQ(m.Heading_Band, p.Heading_Band);
    EXPECT_EQ(m.Note_Band, p.Note_Band);
    EXPECT_EQ(m.Title_Band, p.Title_Band);
    EXPECT_EQ(m.Heading_Font, 0x11000);
    EXPECT_EQ(m.Small_Font, 0x1002);
    EXPECT_EQ(m.Text_Font, 0x1000);
    // The seven values in the order the member pages keep them.
    static_assert(sizeof(BemeOps_Member_Style) == 7 * 4);
    // Reading the structure as a plain array pins down the order of the members, which a
    // comparison by name would not notice. Index 0 must be the first and index 6 the last of the
    // seven 4-byte values checked by the assertion above.
    EXPECT_EQ(reinterpret_cast<const int32_t*>(&m)[0], m.Clause_Box);
    EXPECT_EQ(reinterpret_cast<const int32_t*>(&m)[6], m.Title_Band);
}

TEST_F(PageRoutines, CreepBlockItemsAndLineAdvance) {
    int y = 100;
    Creep_Input_Block(area, 400, 30, &y, 28, 1);
    // The block advances y by 92. Its rows lie at y + 25, + 46, + 67 and + 88, that is 21 apart
    // (125, 146, 167, 188 here), and the returned 192 is 4 below the last row.
    EXPECT_EQ(y, 192);
    const auto rects = Items_Of_Kind(area, 11);
    ASSERT_EQ(rects.size(), 1u);
    // The frame is placed relative to the arguments: left x - 3 = 27, right x + width = 430, top y
    // + 12 = 112, bottom y + 97 = 197. The bottom reaches 5 beyond the returned y, so whatever
    // follows has to leave that room.
    EXPECT_EQ(rects[0]->x1, 27);
    EXPECT_EQ(rects[0]->y1, 112);
    EXPECT_EQ(rects[0]->x2, 430);
    EXPECT_EQ(rects[0]->y2, 197);
    EXPECT_EQ(rects[0]->colour, Nearest_RGB_Color(234, 244, 215));
    const std::vector<std::string> texts = Texts();
    const std::vector<std::string> want = {
        "30 125 Zementfestigkeitsklasse",
        "30 146 relative Luftfeuchte 40% \xF3            %  \xF3 100%",
        "30 167 wirksame Bauteildicke h",
        "170 169 0",
        "260 167 cm",
        "30 188 Belastungsbeginn t",
        "143 190 0k",
        "235 188 d",
    };
    // Comparing the whole list also fixes the drawing order and shows that no further text was
    // drawn. The indices sit 2 pixels below their row, for example 169 against 167.
    EXPECT_EQ(texts, want);
    // Indices in the small font, labels in the text font, all in colour 0.
    for (const ViewAreaItem* it : Items_Of_Kind(area, 1)) {
        const std::string t = it->text;
        EXPECT_EQ(it->font, t == "0" || t == "0k" ? 0x1002 : 0x1000) << t;
        EXPECT_EQ(it->colour, 0) << t;
    }
    const auto lists = Items_Of_Kind(area, 16);
    ASSERT_EQ(lists.size(), 1u);
    // The list is bound to the shared inputs by address, so a choice lands there directly. For
    // this item kind, extra holds the number of entries.
    EXPECT_EQ(lists[0]->target, &Creep_Shrinkage_Inputs.Cement_Class);
    EXPECT_EQ(lists[0]->extra, 6);
    EXPECT_EQ(lists[0]->colour, 5); // width in characters
    EXPECT_EQ(lists[0]->x1, 198);
    EXPECT_EQ(lists[0]->y1, 125);
    // Items keep a pointer to their activity flag, not its value. Comparing addresses shows that
    // the list and the fields hang on the one page-wide flag.
    EXPECT_EQ(lists[0]->active, &BemeOps_Page_Active);
    struct Field {
        double* value;
        const char* format;
        int y;
    };
    const Field fields[] = {{&Creep_Shrinkage_Inputs.Relative_Humidity, "%3.0f", 146},
                            {&Creep_Shrinkage_Inputs.Effective_Thickness, "%6.1f", 167},
                            {&Creep_Shrinkage_Inputs.Loading_Age, "%3.0f", 188}};
    for (const Field& f : fields) {
        const ViewAreaItem* it = Field_Of(area, f.value);
        ASSERT_NE(it, nullptr) << f.format;
        EXPECT_STREQ(it->text, f.format);
        EXPECT_EQ(it->x1, 198);
        EXPECT_EQ(it->y1, f.y);
        EXPECT_EQ(it->active, &BemeOps_Page_Active);
        EXPECT_EQ(*it->active, 1);
    }
}

TEST_F(PageRoutines, ShrinkageBlockAloneOrBelowTheCreepBlock) {
    int y = 50;
    Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 1, 0);
    // Without the loading age row the block has three rows and advances 71 instead of 92: 50 + 67
    // = 117 for the last row, plus 4 gives 121. The loading age would have stood at 50 + 88 = 138.
    EXPECT_EQ(y, 121);
    EXPECT_TRUE(Has(Texts(), "30 96 relative Luftfeuchte 40% \xF3          %  \xF3 100%"));
    EXPECT_FALSE(Has(Texts(), "30 138 Belastungsbeginn t"));
    EXPECT_EQ(Items_Of_Kind(area, 11)[0]->y2, 123);
    // The shrinkage block formats the humidity with two digits where the creep block uses three,
    // so the two fields are not interchangeable.
    EXPECT_STREQ(Field_Of(area, &Creep_Shrinkage_Inputs.Relative_Humidity)->text, "%2.0f");
    EXPECT_EQ(Field_Of(area, &Creep_Shrinkage_Inputs.Loading_Age), nullptr);
    // Both switches on: the creep block shows the inputs, the shrinkage block draws nothing.
    Clear_View_Area(area);
    y = 50;
    Creep_Input_Block(area, 400, 30, &y, 28, 1);
    const size_t items = Items_Of_Kind(area, 1).size();
    // The last argument says that the creep block is shown as well. The call then adds no items
    // and leaves y at 50 + 92 = 142, but it still computes and returns the strain.
    const double eps = Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 1, 1);
    EXPECT_EQ(y, 142);
    EXPECT_EQ(Items_Of_Kind(area, 1).size(), items);
    EXPECT_EQ(Items_Of_Kind(area, 11).size(), 1u);
    EXPECT_NEAR(eps, -0.670016, 5e-6);
}

TEST_F(PageRoutines, HumidityHeldWithinItsRangeForTheComputation) {
    // phi(inf, 28) by hand (DIN rules, 42.5 N, h0 150 mm, fcm 28) at the humidity used.
    const struct {
        double entered, held, phi;
    } cases[] = {{35, 40, 3.731325}, {120, 100, 1.587103}, {40, 40, 3.731325},
                 {100, 100, 1.587103}, {50, 50, 3.377474}};
    for (const auto& c : cases) {
        // The blocks only append to the area. Without clearing, the items of the earlier cases
        // would pile up.
        Clear_View_Area(area);
        Creep_Shrinkage_Inputs.Relative_Humidity = c.entered;
        int y = 0;
        const double phi = Creep_Input_Block(area, 400, 30, &y, 28, 1);
        // The limit is written back into the shared inputs and is not just applied inside the
        // computation: an entry of 35 reads 40 afterwards, and its coefficient equals the one for
        // an entered 40.
        EXPECT_DOUBLE_EQ(Creep_Shrinkage_Inputs.Relative_Humidity, c.held) << c.entered;
        EXPECT_NEAR(phi, c.phi, 5e-6) << c.entered;
    }
    // Below the creep block the shrinkage block holds nothing itself.
    Creep_Shrinkage_Inputs.Relative_Humidity = 35;
    int y = 0;
    // With the last argument 1 the entered 35 survives, because the creep block is the one that
    // limits it. With 0 the shrinkage block stands alone and raises it to 40 itself.
    Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 1, 1);
    EXPECT_DOUBLE_EQ(Creep_Shrinkage_Inputs.Relative_Humidity, 35);
    Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 1, 0);
    EXPECT_DOUBLE_EQ(Creep_Shrinkage_Inputs.Relative_Humidity, 40);
}

TEST_F(PageRoutines, ValuesOfBothFamiliesAgainstTheFormulas) {
    // RH 50, "42.5 N" (group N, alpha 0), h0 15 cm = 150 mm, t0 28 d, t 25550 d, fcm 28:
    // DIN: alpha1 = (35/28)^0.7, alpha2 = (35/28)^0.2, alpha3 = (35/28)^0.5 -> 3.377;
    // EC 2: fcm below 35 -> alpha1 = alpha2 = alpha3 = 1 -> 2.986.
    int y = 0;
    // The tolerance of 5e-6 fits reference values rounded to six decimals. The comparison with the
    // library further down can be held to 1e-12 because both sides come from the same routine.
    EXPECT_NEAR(Creep_Input_Block(area, 400, 30, &y, 28, 1), 3.377474, 5e-6);
    EXPECT_NEAR(Creep_Input_Block(area, 400, 30, &y, 28, 4), 2.986384, 5e-6);
    EXPECT_EQ(Get_Creep_Code_Type(), 4);
    // 15 cm reach the library as 150 mm (at 15 mm phi would be 5.433) with t = 25550.
    const double phi = Creep_Input_Block(area, 400, 30, &y, 28, 1);
    EXPECT_NEAR(phi, CreepCoefficient(50, 2, 150, 28, 25550, 28, nullptr), 1e-12);
    // Shrinkage with ts 0: DIN -0.670, EC 2 (fck 20) -0.527 per mille.
    EXPECT_NEAR(Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 1, 1), -0.670016, 5e-6);
    EXPECT_NEAR(Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 4, 1), -0.526504, 5e-6);
    EXPECT_EQ(Get_Creep_Code_Type(), 4);
}

TEST_F(PageRoutines, ThicknessExplanationOnlyWhereTheColumnLeavesRoom) {
    // 280 and 281 lie on either side of the limit, and 400 shows that the explanation moves with
    // the column: its x is 30 + 281 - 20 = 291 in one case and 410 in the other.
    for (int column : {280, 281, 400}) {
        Clear_View_Area(area);
        Member_Page_Column = column;
        int y = 0;
        Creep_Input_Block(area, 400, 30, &y, 28, 1);
        const std::vector<std::string> t = Texts();
        const int xe = 30 + column - 20;
        const bool shown = column > 280;
        EXPECT_EQ(Has(t, std::to_string(xe) + " 67 h  = 2 A  / u"), shown) << column;
        EXPECT_EQ(Has(t, std::to_string(xe + 8) + " 69 0"), shown) << column;
        EXPECT_EQ(Has(t, std::to_string(xe + 48) + " 69 c"), shown) << column;
        // The explanation consists of three texts, the formula and its two indices, hence 8 + 3 =
        // 11.
        EXPECT_EQ(t.size(), shown ? 11u : 8u) << column;
    }
    // At 281 the explanation starts 261 pixels right of x.
    EXPECT_TRUE(Has(Texts(), "291 67 h  = 2 A  / u") || Member_Page_Column != 281);
}

TEST_F(PageRoutines, CementClassSharedByEveryBlock) {
    int y = 0;
    Creep_Input_Block(area, 400, 30, &y, 28, 1);
    const ViewAreaItem* list = Items_Of_Kind(area, 16)[0];
    // A choice on this page writes the run's inputs ...
    *list->target = 4;
    const double phi_r = Creep_Input_Block(area, 400, 30, &y, 28, 1);
    // ... which the next block, on any page, shows and computes with.
    Clear_View_Area(area);
    y = 0;
    Shrinkage_Input_Block(area, 400, 30, &y, 28, 20, 4, 0);
    EXPECT_EQ(*Items_Of_Kind(area, 16)[0]->target, 4);
    EXPECT_EQ(Items_Of_Kind(area, 16)[0]->target, &Creep_Shrinkage_Inputs.Cement_Class);
    // The shrinkage block has just switched the type to 4, while phi_r was computed under type 1,
    // so the type must go back before the library is asked for the comparison value.
    Set_Creep_Code_Type(1);
    EXPECT_NEAR(phi_r, CreepCoefficient(50, 4, 150, 28, 25550, 28, nullptr), 1e-12);
    // The position in this list is the class number given to the library: the chosen 4 is "52.5 N"
    // and the default 2 is "42.5 N". Reordering the entries would change computed results, not
    // just the display.
    const TextListEntry* e = Cement_Class_List;
    EXPECT_STREQ(e[0].text, "32.5 N");
    EXPECT_STREQ(e[1].text, "32.5 R");
    EXPECT_STREQ(e[2].text, "42.5 N");
    EXPECT_STREQ(e[3].text, "42.5 R");
    EXPECT_STREQ(e[4].text, "52.5 N");
    EXPECT_STREQ(e[5].text, "52.5 R");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e[i].colour, 0);
}

TEST_F(PageRoutines, ClauseBoxColourInsideTheFrameOnly) {
    int y = 20;
    Creep_Input_Block(area, 300, 20, &y, 28, 1);
    // The area and then the sheet must be active before the snapshot is taken, as the colours are
    // counted in the drawn picture and not read from the items.
    Activate_View_Area(area);
    Activate_Prop_Sheet();
    Snapshot png(dir + "/block.png");
    ASSERT_TRUE(png.Ok());
    // The area's content origin is the screen point (40, 40); the frame runs from
    // (17, 32) to (320, 117) of the content.
    const uint32_t box = 0xEAF4D7;
    // The frame covers roughly 304 x 86, about 26000 pixels. The lower bound of 10000 leaves room
    // for the texts and fields drawn over it. The two counts below start 2 pixels outside the
    // frame and must find nothing.
    EXPECT_GT(png.Count(box, 40 + 17, 40 + 32, 40 + 320, 40 + 117), 10000);
    EXPECT_EQ(png.Count(box, 40 + 17, 40 + 119, 40 + 320, 40 + 250), 0);
    EXPECT_EQ(png.Count(box, 40 + 322, 40 + 32, 40 + 500, 40 + 117), 0);
}

TEST_F(PageRoutines, CalculationButton) {
    int clicked = 0;
    Add_Calc_Button(area, 100, 60, 7, &clicked);
    const auto rects = Items_Of_Kind(area, 11);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->x1, 100);
    // The y passed in is the bottom edge of the button: 60 - 18 = 42 is its top. Both edges belong
    // to it, so it is 19 pixels wide and high.
    EXPECT_EQ(rects[0]->y1, 42);
    EXPECT_EQ(rects[0]->x2, 118);
    EXPECT_EQ(rects[0]->y2, 60);
    EXPECT_EQ(rects[0]->colour, Nearest_Color_Index(255, 255, 255));
    const auto images = Items_Of_Kind(area, 5);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->x1, 100);
    EXPECT_EQ(images[0]->y1, 42);
    EXPECT_EQ(images[0]->x2 - images[0]->x1 + 1, 19);
    EXPECT_EQ(images[0]->y2 - images[0]->y1 + 1, 19);
    EXPECT_EQ(images[0]->colour, Nearest_Color_Index(0, 0, 0));
    const auto clicks = Items_Of_Kind(area, 12);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]->number, 18);
    // The click item holds the address of the caller's variable, which therefore has to outlive
    // the item. The number 7 travels as an integer inside a pointer member.
    EXPECT_EQ(clicks[0]->ptr3, &clicked);
    EXPECT_EQ(intptr_t(clicks[0]->ptr2), 7);
}

TEST_F(PageRoutines, CornerRuleOverLayoutsAndSets) {
    Stab_BemeOps& v = Stab_BemeOps_Sheet_Copy()->values;
    // The first index is the set number itself. Only 1, 3, 5 and 6 get addresses and the other
    // rows stay null, which is why the loops name these four numbers.
    double* sets[7][4] = {}; // top left, top right, bottom left, bottom right
    // In set 1 the member numbers do not follow the corner order: 2 is top left, 1 top right, 4
    // bottom left, 3 bottom right. The other three sets count in corner order.
    double* s1[4] = {&v.Base_Reinf_2, &v.Base_Reinf_1, &v.Base_Reinf_4, &v.Base_Reinf_3};
    double* s3[4] = {&v.Din88_Bar_Diameter_1, &v.Din88_Bar_Diameter_2, &v.Din88_Bar_Diameter_3,
                     &v.Din88_Bar_Diameter_4};
    double* s5[4] = {&v.Din01_Bar_Diameter_1, &v.Din01_Bar_Diameter_2, &v.Din01_Bar_Diameter_3,
                     &v.Din01_Bar_Diameter_4};
    double* s6[4] = {&v.Ec2_Bar_Diameter_1, &v.Ec2_Bar_Diameter_2, &v.Ec2_Bar_Diameter_3,
                     &v.Ec2_Bar_Diameter_4};
    for (int k = 0; k < 4; ++k) sets[1][k] = s1[k], sets[3][k] = s3[k], sets[5][k] = s5[k],
                                sets[6][k] = s6[k];
    // From 10, 30, 20, 40, layout 0 copies the top left value everywhere, 1 copies left to right,
    // 2 copies top to bottom, and 3 changes nothing. The unknown layout 7 behaves like 3.
    const struct {
        int layout;
        double want[4];
    } cases[] = {
        {0, {10, 10, 10, 10}}, {1, {10, 10, 20, 20}}, {2, {10, 30, 10, 30}},
        {3, {10, 30, 20, 40}}, {7, {10, 30, 20, 40}},
    };
    const double start[4] = {10, 30, 20, 40};
    for (int set : {1, 3, 5, 6}) {
        for (const auto& c : cases) {
            for (int k = 0; k < 4; ++k) *sets[set][k] = start[k];
            // This copy is taken after the start values are set and before the rule runs, so a
            // difference in another set can only come from the rule.
            double others[7][4] = {};
            for (int o : {1, 3, 5, 6})
                for (int k = 0; k < 4; ++k) others[o][k] = *sets[o][k];
            Apply_Corner_Rule(c.layout, set);
            for (int k = 0; k < 4; ++k)
                EXPECT_DOUBLE_EQ(*sets[set][k], c.want[k])
                    << "set " << set << " layout " << c.layout << " corner " << k;
            // The other sets stay as they were.
            for (int o : {1, 3, 5, 6})
                for (int k = 0; o != set && k < 4; ++k)
                    EXPECT_DOUBLE_EQ(*sets[o][k], others[o][k]) << "set " << set << " other " << o;
        }
    }
    // Sets without a rule are left alone.
    for (int k = 0; k < 4; ++k) *sets[1][k] = start[k];
    // Layout 0 is the telling choice here, since it would turn all four corners into 10 if set 2
    // were wrongly mapped to set 1.
    Apply_Corner_Rule(0, 2);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(*sets[1][k], start[k]);
}

} // namespace
