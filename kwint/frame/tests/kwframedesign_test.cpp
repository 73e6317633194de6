// The design properties of frame beams: the sheet by the section's material, the message of a
// section that cannot be designed, the member lengths handed to the sheets, the hand-over from
// the first selected beam to the others of its material (one undo step, none on cancel), and
// the line sheet's button that opens them.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframedesign.h"
#include "kwint/frame/kwframesteel.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/tests/script_events.h"

namespace {

const std::string Steel_Sheet = "sheet Stabbezogene Nachweisparameter (Stahl)\n";
const std::string Elastic_Din = "click \"DIN 18800\"\nsleep 50\n"
                                "click \"elastischer Querschnittsnachweis (El. 747)\"\nsleep 50\n";
constexpr int Din_Plastic = 1 << 0, Din_Elastic = 1 << 1;

class FrameDesign : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Clear_Undo_Files();
        Reset_Steel_Check_Sheet();
    }
    void TearDown() override {
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    Model_Line* Beam(double x0, double x1) {
        Model_Line* l = Line(Point(x0, 0, 0), Point(x1, 0, 0));
        EXPECT_NE(l->section, nullptr);
        return l;
    }
    static void Concrete(Model_Line* l, int source, int shape) {
        l->section->material_kind = 2;
        l->section->section_source = source;
        l->section->concrete_shape = shape;
    }
};

TEST_F(FrameDesign, TheConcreteShapesGiveTheirMemberKinds) {
    const struct {
        int kind, source, shape;
        double inner;
        int member;
    } cases[] = {{2, 1, 0, 0, 3},  {2, 1, 1, 0, 1}, {2, 1, 2, 0, 6}, {2, 1, 3, 0, 4},
                 {2, 1, 3, 5, 5},  {2, 1, 3, -1, 4}, {2, 2, 0, 0, 0}, {2, 3, 0, 0, 0},
                 {1, 1, 0, 0, 0},  {0, 1, 0, 0, 0}};
    for (const auto& c : cases) {
        Frame_Section s;
        s.material_kind = c.kind, s.section_source = c.source, s.concrete_shape = c.shape;
        s.start[6] = c.inner;
        EXPECT_EQ(Frame_Concrete_Member_Kind(&s), c.member)
            << c.kind << " " << c.source << " " << c.shape << " " << c.inner;
    }
}

// Steel opens the steel check sheet on the section's option word and buckling data; concrete
// with a typified section its member design options (made when missing); the others the message.
TEST_F(FrameDesign, EachMaterialOpensItsSheet) {
    Model_Line* l = Beam(0, 4);
    const int before = l->section->steel_checks;
    Script(Steel_Sheet + Elastic_Din + "click \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 0);
    EXPECT_EQ(l->section->steel_checks, before);
    Script(Steel_Sheet + Elastic_Din + "click \"OK\"\n");
    EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 1) << Log();
    EXPECT_EQ(l->section->steel_checks & (Din_Plastic | Din_Elastic), Din_Elastic);

    Concrete(l, 1, 0);
    ASSERT_EQ(l->member_options, nullptr);
    Script("sheet Stabbezogene Bemessungsoptionen\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 0);
    ASSERT_NE(l->member_options, nullptr);
    Script("sheet Stabbezogene Bemessungsoptionen\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 1) << Log();

    // Concrete from values and another material: the message, no sheet.
    for (int kind : {2, 3}) {
        if (kind == 2) Concrete(l, 3, 0);
        else l->section->material_kind = 3;
        const size_t seen = Log().size();
        Script("");
        EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 0) << kind;
        const std::string said = Log().substr(seen);
        EXPECT_NE(said.find("unbekanntes Material"), std::string::npos) << said;
        EXPECT_NE(said.find("bemessen oder nachgewiesen werden!"), std::string::npos) << said;
    }
    Free_Stab_BemeOps(l->member_options);
    l->member_options = nullptr;
}

// A concrete beam's member design options take the concrete class of its section (the list of
// the options numbers the classes as the section does, below its first separator at 5 and from
// there to the next at 21 one less: 3 and 12 stand as they are), in both norm blocks.
TEST_F(FrameDesign, TheMemberOptionsTakeTheConcreteClassOfTheSection) {
    Model_Line* l = Beam(0, 4);
    Concrete(l, 1, 0);
    for (int cls : {12, 3}) {
        l->section->concrete_class = cls;
        Script("sheet Stabbezogene Bemessungsoptionen\nclick \"OK\"\n");
        EXPECT_EQ(Edit_Frame_Line_Design_Properties(l), 1) << Log();
        ASSERT_NE(l->member_options, nullptr);
        EXPECT_EQ(l->member_options->Ec2_Concrete_Grade, cls);
        EXPECT_EQ(l->member_options->Din01_Concrete_Grade, cls);
    }
    Free_Stab_BemeOps(l->member_options);
    l->member_options = nullptr;
}

// The first selected beam's design properties go to the other selected beams of its material
// only; the reference's member lengths are those of its Stabzug (3 m + 4 m, the reference the
// second: 4, 7 and its station 3).
TEST_F(FrameDesign, TheSelectionHandsThemOnToBeamsOfTheSameMaterial) {
    Model_Line* a = Beam(0, 3);
    Model_Line* ref = Beam(3, 7);
    Model_Line* other = Beam(7, 9);
    Model_Line* concrete = Beam(9, 10);
    Concrete(concrete, 1, 0);
    ref->section->buckling_in = 1, ref->section->beta_in = 0.7;
    Line_Group* chain = New_Group(3, 2);
    Add_Group_Item(chain, a, 0), Add_Group_Item(chain, ref, 0);
    a->stabzug = ref->stabzug = chain;
    for (Model_Line* l : {ref, other, concrete})
        Select_Object(Line_Pick_Kind(), l);
    const int concrete_word = concrete->section->steel_checks;

    Script(Steel_Sheet + Elastic_Din + "click \"Abbrechen\"\n");
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(other->section->buckling_in, 0);
    const Frame_Member_Lengths& m = Get_Frame_Member_Lengths();
    EXPECT_DOUBLE_EQ(m.member, 4.0);
    EXPECT_DOUBLE_EQ(m.chain, 7.0);
    EXPECT_DOUBLE_EQ(m.start, 3.0);

    Script(Steel_Sheet + Elastic_Din + "click \"OK\"\n");
    Edit_Design_Options_Of_Selection();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(other->section->steel_checks, ref->section->steel_checks);
    EXPECT_EQ(other->section->steel_checks & (Din_Plastic | Din_Elastic), Din_Elastic);
    EXPECT_EQ(other->section->buckling_in, 1);
    EXPECT_DOUBLE_EQ(other->section->beta_in, 0.7);
    EXPECT_EQ(concrete->section->steel_checks, concrete_word);
    a->stabzug = ref->stabzug = nullptr;
    Free_Group(chain);
    if (concrete->member_options) {
        Free_Stab_BemeOps(concrete->member_options);
        concrete->member_options = nullptr;
    }
}

// The line sheet's fourth button opens the design properties of the beam.
TEST_F(FrameDesign, TheLineSheetsButtonOpensThem) {
    Model_Line* l = Beam(0, 4);
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    ASSERT_EQ(Line_Sheet_Button_State(l, 104), 1);
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + 12 + 38 * 3 + 15, y0 + 43 + 15) +
           Steel_Sheet + Elastic_Din + "click \"OK\"\n" + "sheet Individuelle Linienbearbeitung\n" +
           Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(l);
    EXPECT_EQ(l->section->steel_checks & (Din_Plastic | Din_Elastic), Din_Elastic) << Log();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Bemessungseigenschaften eines Stabes bearbeiten");
}

// The material sheet's button to the design properties goes on to them, from the line sheet and
// from the edit of the selection, within the same undo step.
TEST_F(FrameDesign, TheMaterialSheetGoesOnToThem) {
    Model_Line* l = Beam(0, 4);
    Model_Line* other = Beam(4, 8);
    const std::string material = "sheet Material und Querschnitt\nclick \"Angaben best\xC3\xA4tigen "
                                 "und zum\nBemessungseigenschaftsblatt\nwechseln\"\n";
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + 12 + 38 * 2 + 15, y0 + 43 + 15) +
           material + Steel_Sheet + Elastic_Din + "click \"OK\"\n" +
           "sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(l);
    EXPECT_EQ(l->section->steel_checks & (Din_Plastic | Din_Elastic), Din_Elastic) << Log();
    EXPECT_EQ(other->section->steel_checks & (Din_Plastic | Din_Elastic), Din_Plastic);
    Select_Object(Line_Pick_Kind(), l), Select_Object(Line_Pick_Kind(), other);
    Script(material + Steel_Sheet + "click \"OK\"\n");
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(other->section->steel_checks, l->section->steel_checks) << Log();
}

} // namespace
