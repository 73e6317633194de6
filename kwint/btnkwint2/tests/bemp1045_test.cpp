// The DIN 1045-1 / DIN-Fb 102 and EC 2 pages of the surface and member design-option sheets: the items
// of each class read back from the view area after a build (text, kind, activity, bound field),
// the values a build sets, the calculation buttons and the creep block against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemp1045.h"
#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "material/creep.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// Each test fills a working copy with Surface or Member, changes fields in it, calls one of the
// Build functions and reads the items back from the view area. Items are found by the address of
// the variable they are bound to, or by their exact text. The settings behind the pages are
// process-wide, so SetUp and TearDown put them into a known state around each test.
class NormPage : public SheetTest {
  protected:
    // The fatal assertion on the area keeps a test body from running without a valid view area.
    // The creep inputs are saved first and then replaced by a default-constructed set, because the
    // creep tests compare with hand values that hold for the default inputs only.
    void SetUp() override {
        SheetTest::SetUp();
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
        kept_inputs = Creep_Shrinkage_Inputs;
        Creep_Shrinkage_Inputs = Creep_Shrinkage_Input_Set{};
        Calc_Button_Pressed = 0;
    }
    // The creep inputs go back to the saved set, while the other globals get fixed values, so a
    // test may change the code type, the levels or the button marker without restoring them
    // itself. The base class is torn down last, after the sheet settings are back.
    void TearDown() override {
        Creep_Shrinkage_Inputs = kept_inputs;
        Calc_Button_Pressed = 0;
        Set_Extended_Checks(0);
        Set_Position_BemeOps_Level(0);
        Set_Beam_BemeOps_Level(0);
        Beam_Creep_Options_Enabled = 1;
        Beam_Exposure_Options_Enabled = 0;
        Reset_Stab_BemeOps_Run();
        Set_Creep_Code_Type(1);
        // The environment variable is written first and the current object is reset after it.
        // Surface and Member keep the same order whenever they change the application number.
        setenv("VEMO_APPNR", "104", 1);
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    // The surface sheet's settings as the input module sets them for the class, and the
    // working copy taken from a default record.
    void Surface(int application, int level = 2) {
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
        // The bridge numbers are reduced to their base class for the extended checks only: 114
        // becomes 104 and 115 becomes 105. So 114 at level 2 has extended checks, 121 at level 2
        // has none, and 104 at level 1 has none either.
        const int a = application == 114 || application == 115 ? application - 10 : application;
        Set_Extended_Checks(level >= 2 && (a == 104 || a == 105));
        Set_Position_BemeOps_Level(level);
        Set_Creep_Options(1);
        // This uses the unreduced number, since 114 and 115 must differ here from 104 and 105:
        // they get no exposure options.
        Set_Exposure_Options(application != 114 && application != 115);
        Faltwerk_BemeOps r;
        Set_Faltwerk_BemeOps_Defaults(&r);
        Faltwerk_BemeOps_To_Sheet(&r);
        // Cleared after the record has been transferred, so that the concrete grade comes from the
        // sheet's own field. A test of the material switch has to set it to 1 itself after calling
        // this function.
        S().Material_Available = 0;
    }
    // The counterpart of Surface for the member sheet. The kind is needed in three places: in
    // member_kind for the later Build calls, in the record, and as the argument of the transfer.
    // Calling it again in the same test starts over from a default record, so fields set earlier
    // have to be set again.
    void Member(int application, int kind, int level = 2) {
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
        Reset_Stab_BemeOps_Run();
        Set_Beam_BemeOps_Level(level);
        Beam_Creep_Options_Enabled = 1;
        Beam_Exposure_Options_Enabled = application != 114 && application != 115;
        member_kind = kind;
        Stab_BemeOps r;
        Set_Stab_BemeOps_Defaults(&r);
        r.Member_Kind = kind;
        Stab_BemeOps_To_Sheet(&r, kind);
        M().Material_Available = 0;
    }
    // These return references into the working copy that the page functions bind their items to.
    // That is why the address of a field, such as &SV().Din01_Fyk, can serve as the key when a
    // test looks for its row.
    static Faltwerk_BemeOps_Sheet& S() { return *Faltwerk_BemeOps_Working_Copy(); }
    static Faltwerk_BemeOps& SV() { return S().values; }
    static Stab_BemeOps_Sheet& M() { return *Stab_BemeOps_Sheet_Copy(); }
    static Stab_BemeOps& MV() { return M().values; }

    // All four build into the same area, and a new build replaces the rows of the one before.
    // Tests rely on this when they change a value, build again and expect a row to be gone.
    void Build_Surface() { Position_BemeOps_Din01_Page(area); }
    void Build_Member() { Beam_BemeOps_Din01_Page(area, member_kind); }
    void Build_Surface_Ec2() { Position_BemeOps_Ec2_Page(area); }
    void Build_Member_Ec2() { Beam_BemeOps_Ec2_Page(area, member_kind); }
    // The entries of the choice list bound to index.
    std::vector<std::string> List_Texts(const int* index) const {
        // The item carries its entries as an array in ptr3 and their number in extra. A list that
        // is not on the page gives an empty vector, just like a list without entries, so a test
        // that expects some text to be missing should first make sure that the list has entries.
        std::vector<std::string> out;
        const ViewAreaItem* it = Choice_List(index);
        if (!it) return out;
        const TextListEntry* e = static_cast<const TextListEntry*>(it->ptr3);
        for (int k = 0; k < it->extra; ++k)
            out.push_back(e[k].text);
        return out;
    }

    // Every text shown (texts, switches, radio texts).
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if ((it->kind == 1 || it->kind == 7 || it->kind == 8) && it->text)
                out.push_back(it->text);
        return out;
    }
    // The whole text must match, not a part of it. A page showing "13.1.1 und 13.7.1" therefore
    // does not count as showing the clause that ends in "13.1.1", and several tests depend on that
    // difference. Contains further down searches for parts of a text.
    bool Has(const std::string& text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    // Returns the first matching item in list order, for tests that need more than the presence of
    // a text, such as its colour.
    const ViewAreaItem* Text_Item(const std::string& text) const {
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if ((it->kind == 1 || it->kind == 7 || it->kind == 8) && it->text && text == it->text)
                return it;
        return nullptr;
    }
    // A null result means that the page has no number field bound to this variable. Tests use that
    // to tell a hidden row from a grey one.
    const ViewAreaItem* Field(const double* value) const { return Field_Of(area, value); }
    const ViewAreaItem* Choice_List(const int* index) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, 16))
            if (it->target == index) return it;
        return nullptr;
    }
    // Several switches may be bound to one target; the first one is taken.
    const ViewAreaItem* Switch(const int* target) const {
        const std::vector<const ViewAreaItem*> s = Switches_Of(area, target);
        return s.empty() ? nullptr : s.front();
    }
    // An item refers to its activity through a pointer. A missing item and an item without such a
    // pointer both count as inactive, so a false result alone does not prove that the row exists.
    static bool Active(const ViewAreaItem* it) { return it && it->active && *it->active; }
    bool Empty() const { return View_Area_Slot(area)->first == nullptr; }
    // An entry typed into a number field: the value, then the field's change routine.
    static void Enter(const ViewAreaItem* field, double value) {
        // A fatal assertion leaves only this helper, not the calling test. It is here to prevent
        // the null access in the next line when the row is not shown.
        ASSERT_NE(field, nullptr);
        *field->value = value;
        // The change routine gets the address of the value as an integer and corrects the value in
        // place, so the caller reads the limited value straight from the bound field. Nothing is
        // rebuilt here; effects that belong to a build need a separate Build call.
        if (field->change) field->change(intptr_t(field->value));
    }
    // The grade fields store list positions, so tests look a class up by name instead of fixing
    // its number. The comparison is exact and the list names start with blanks, which is why
    // callers pass "   C30/37". An unknown name gives -1.
    static int Class_Index(const char* name, int code) {
        for (int i = 0; i < Concrete_Grade_Count(code); ++i)
            if (!std::strcmp(Get_Concrete_Grade_Name_For_List(i, code), name)) return i;
        return -1;
    }

    int area = -1;
    // Set by Member and read by the member Build functions, so Member has to run before them for
    // the page to match the record.
    int member_kind = 3;
    Creep_Shrinkage_Input_Set kept_inputs;
};

const char* const title_din = "Nachweise nach DIN 1045-1";
const char* const title_fb = "Nachweise nach DIN-Fb 102";

// ---- Surface page ----

TEST_F(NormPage, SurfaceEmptyWithoutDesign) {
    Surface(104);
    // Without the design flag the page function must leave the area without a single item, not
    // even a title.
    SV().Design_Position = 0;
    Build_Surface();
    EXPECT_TRUE(Empty());
}

TEST_F(NormPage, SurfaceWall) {
    Surface(103);
    // Any value above 0 would switch the minimum reinforcement on; the build replaces this 1 by
    // the 3 that stands for walls. The expectation further down checks the rewritten value.
    SV().Din01_Min_Reinf = 1;
    Build_Surface();
    EXPECT_TRUE(Has(title_din));
    EXPECT_TRUE(Has("Hauptdruckspannungsnachweis"));
    EXPECT_FALSE(Has("Schubbemessung"));
    EXPECT_FALSE(Has("Schub-")); // no shear steel
    EXPECT_NE(Field(&SV().Din01_Tau_Rd_Factor), nullptr);
    EXPECT_TRUE(Has("\xcc         ="));
    // Paired sheet switches are arrays with one element per code: index 0 belongs to the DIN page
    // and index 1 to the EC 2 page. Setting the wrong index leaves the page under test unchanged.
    EXPECT_NE(Switch(&S().Min_Reinf_Switch[0]), nullptr);
    // The page texts hold umlauts as single bytes of the DOS code page: \x81 is ü, \x84 is ä, \x94
    // is ö and \xe1 is ß. Expected texts must be written with the same bytes, as Has compares them
    // exactly.
    EXPECT_TRUE(Has("f\x81r W\x84nde"));
    EXPECT_EQ(SV().Din01_Min_Reinf, 3); // walls store 3
    ASSERT_EQ(S().Min_Reinf_Switch[0], 1);
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.7.1"));
    EXPECT_NE(Choice_List(&SV().Din01_Min_Reinf_Direction), nullptr);
    // Walls have no extended checks: one crack width, no load duration, no water-tightness.
    EXPECT_EQ(Field(&SV().Din01_Crack_Width_Neg), nullptr);
    EXPECT_NE(Field(&SV().Din01_Crack_Width), nullptr);
    EXPECT_FALSE(Has("kurzfristige Lasteinwirkung"));
    EXPECT_FALSE(Has("Dichtigkeitsnachweis"));
    // Hiding the row is not enough: the stored flag must be 0 as well, so that a check the user
    // cannot see is not left switched on.
    EXPECT_EQ(SV().Din01_Watertight_Check, 0);
    EXPECT_FALSE(Has("langsam erh\x84rtender Beton"));
}

TEST_F(NormPage, SurfacePlate) {
    Surface(104);
    // The plate page takes its minimum reinforcement from this switch and then stores 2, the value
    // for plates. The folded-plate page works the other way round and derives the switch from the
    // stored choice.
    S().Min_Reinf_Switch[0] = 1;
    // With 0 the surface page shows the shear row "OHNE Mindestbewehrung" together with its
    // clause. The joint is switched on as well, so that the rows depending on it can be checked in
    // the same build.
    SV().Din01_Shear_Without_Min = 0;
    SV().Din01_Joint = 1;
    Build_Surface();
    EXPECT_TRUE(Has("f\x81r Platten"));
    EXPECT_EQ(SV().Din01_Min_Reinf, 2);
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.1.1"));
    EXPECT_EQ(Choice_List(&SV().Din01_Min_Reinf_Direction), nullptr);
    EXPECT_TRUE(Has("Schubbemessung"));
    EXPECT_TRUE(Has("OHNE Mindestbewehrung"));
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.3.3(2)"));
    // Extended shear options of plates at level 2.
    EXPECT_NE(Field(&SV().Din01_Shear_Reinf_Angle), nullptr);
    EXPECT_TRUE(Has("Verbundfuge"));
    EXPECT_NE(Choice_List(&SV().Din01_Joint_Surface), nullptr);
    EXPECT_TRUE(Has("Zug senkrecht zur Fuge"));
    EXPECT_TRUE(Has("z aus Biegebemessung"));
    // Extended checks: both crack widths and the load duration; water-tightness.
    EXPECT_NE(Field(&SV().Din01_Crack_Width_Neg), nullptr);
    EXPECT_TRUE(Has("kurzfristige Lasteinwirkung"));
    EXPECT_TRUE(Has("Dichtigkeitsnachweis"));
    EXPECT_NE(Field(&SV().Din01_Min_Compression_Zone), nullptr);
    EXPECT_TRUE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
    EXPECT_TRUE(Has("langsam erh\x84rtender Beton"));
    EXPECT_TRUE(Has("Expositionsklasse"));
}

TEST_F(NormPage, SurfaceFoldedPlateChoiceAndDirection) {
    Surface(105);
    // Choice 1 and 3 offer the direction, 2 does not; 0 switches the minimum off.
    struct Case {
        int choice;
        bool direction;
        const char* clause;
    } cases[] = {{1, true, "gem\x84\xe1 DIN 1045-1, 13.1.1 und 13.7.1"},
                 {2, false, "gem\x84\xe1 DIN 1045-1, 13.1.1"},
                 {3, true, "gem\x84\xe1 DIN 1045-1, 13.7.1"},
                 {0, false, nullptr}};
    // All cases run in one area with one working copy, so each build also has to remove the rows
    // of the case before. Choice 0 comes last, when the switch still holds 1 from choice 3, which
    // shows that the build really clears it.
    for (const Case& c : cases) {
        SV().Din01_Min_Reinf = c.choice;
        Build_Surface();
        EXPECT_NE(Choice_List(&SV().Din01_Min_Reinf), nullptr) << c.choice;
        EXPECT_EQ(S().Min_Reinf_Switch[0], c.choice > 0 ? 1 : 0);
        EXPECT_EQ(Choice_List(&SV().Din01_Min_Reinf_Direction) != nullptr, c.direction)
            << c.choice;
        if (c.clause) {
            EXPECT_TRUE(Has(c.clause)) << c.choice;
        }
        // Only choice 2 may show this clause alone. Choice 1 shows a longer text that begins the
        // same way, which the exact comparison keeps apart.
        EXPECT_EQ(Has("gem\x84\xe1 DIN 1045-1, 13.1.1"), c.choice == 2);
    }
}

TEST_F(NormPage, SurfaceShell) {
    Surface(121);
    // Unlike the folded plate, the shell offers no direction for choice 1, although the choice
    // list itself is shown.
    SV().Din01_Min_Reinf = 1;
    Build_Surface();
    EXPECT_TRUE(Has("n-"));
    EXPECT_TRUE(Has("n+"));
    EXPECT_FALSE(Has("z-"));
    EXPECT_NE(Choice_List(&SV().Din01_Min_Reinf), nullptr);
    EXPECT_EQ(Choice_List(&SV().Din01_Min_Reinf_Direction), nullptr);
    EXPECT_FALSE(Has("Dichtigkeitsnachweis"));
    EXPECT_EQ(SV().Din01_Watertight_Check, 0);
    EXPECT_TRUE(Has("langsam erh\x84rtender Beton"));
}

TEST_F(NormPage, SurfaceBridgePlate) {
    Surface(114);
    SV().Din01_Steel_Grade = 2;
    // Starts at a value other than 1 so that the reset to 1.0 can be seen. On this page the crack
    // check from loads is not offered, and the factor must not keep a value the user cannot reach.
    SV().Din01_Kzt0 = 0.5;
    S().Min_Reinf_Switch[0] = 1;
    SV().Din01_Shear_Without_Min = 0;
    Build_Surface();
    EXPECT_TRUE(Has(title_fb));
    EXPECT_FALSE(Has(title_din));
    EXPECT_TRUE(Has("gem\x84\xe1 DIN-Fb 102, 5.4.2.1.1"));
    EXPECT_TRUE(Has("gem\x84\xe1 DIN-Fb 102, 5.4.3.3(2)*P"));
    EXPECT_TRUE(Has("= BSt 500 B"));
    EXPECT_TRUE(Has("\xa3\xcc    /\xc5")); // delta sigma / gamma
    EXPECT_TRUE(Has("L\x84ngsbewehrung (s. Anhang 106)"));
    EXPECT_FALSE(Has("Expositionsklasse"));
    EXPECT_FALSE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
    EXPECT_DOUBLE_EQ(SV().Din01_Kzt0, 1.0);
    EXPECT_FALSE(Has("Dichtigkeitsnachweis"));
}

TEST_F(NormPage, SurfaceLevelOneHasNoCreepRowsAndKzt0One) {
    Surface(104, 1);
    // Both values are set on purpose although level 1 shows no rows for them. The creep flag must
    // not bring the creep rows up, and the factor 0.4 must be replaced by 1.0.
    SV().Din01_Kzt0 = 0.4;
    SV().Din01_Creep_Shrinkage = 1;
    Build_Surface();
    EXPECT_FALSE(Has("Kriechen und Schwinden"));
    EXPECT_FALSE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
    EXPECT_DOUBLE_EQ(SV().Din01_Kzt0, 1.0);
}

// ---- Concrete and steel (both sheets) ----

TEST_F(NormPage, EcmAndFctmButtons) {
    // The free index selects the user's own class, for which strength and density are entered by
    // hand. The two calculation buttons are tested with it.
    const int user = Get_Concrete_Free_Index(1);
    // Surface and member page must behave alike here, so one loop runs the same checks on both.
    // The pointers below select the fields of the sheet in question and stay usable over several
    // builds; the loop index in the messages tells which page failed.
    for (int member = 0; member < 2; ++member) {
        if (member)
            Member(104, 3);
        else
            Surface(104);
        double* ecm = member ? &MV().Din01_Ecm : &SV().Din01_Ecm;
        double* fctm = member ? &MV().Din01_Fctm : &SV().Din01_Fctm;
        double* fck = member ? &MV().Din01_Fck : &SV().Din01_Fck;
        int* grade = member ? &MV().Din01_Concrete_Grade : &SV().Din01_Concrete_Grade;
        double* density = member ? &MV().Din01_Density : &SV().Din01_Density;
        auto build = [&] { member ? Build_Member() : Build_Surface(); };
        *grade = user;
        *fck = 30;
        *density = 2200;
        *ecm = 1;
        *fctm = 1;
        build();
        ASSERT_TRUE(Has("berechnen")) << member;
        bool picture = false;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 3))
            picture |= std::strstr(it->text, "bemop_fcd.bmp") != nullptr;
        EXPECT_TRUE(picture);
        // The start value 1 is far from any computed result, so it shows that a plain build leaves
        // the field alone.
        EXPECT_DOUBLE_EQ(*ecm, 1); // nothing computed without a press
        // The buttons store their codes; the next build computes once and clears the marker.
        std::vector<int> codes;
        // A button stores the address of the marker in ptr3 and its own code in ptr2. The codes
        // are read from the page in list order, E_cm first and f_ctm second, instead of being
        // assumed, since the two sheets use different ones.
        for (const ViewAreaItem* it : Items_Of_Kind(area, 12))
            if (it->ptr3 == &Calc_Button_Pressed) codes.push_back(int(intptr_t(it->ptr2)));
        // Must be fatal, because both elements are read by index below.
        ASSERT_EQ(codes.size(), 2u) << member;
        // Writing the code into the marker stands for pressing the button. The computation itself
        // happens in the next build, not at the press.
        Calc_Button_Pressed = codes[0];
        build();
        // The mean strength is f_ck + 8 = 38. With it alpha is 0.8 + 0.2 * 38 / 88 = 0.886, and
        // 0.886 * 9500 * 3.362 gives about 28309. The second expectation pins that number,
        // independent of the formula repeated here.
        const double fcm = 38, alpha = 0.8 + 0.2 * fcm / 88;
        EXPECT_NEAR(*ecm, alpha * 9500 * std::cbrt(fcm), 0.05) << member;
        EXPECT_NEAR(*ecm, 28309, 0.5);
        EXPECT_EQ(Calc_Button_Pressed, 0);
        *fck = 40;
        // The strength is now 40 but the marker is 0, so the build must not compute E_cm again. A
        // value the user typed over the result would otherwise be lost at every build.
        build();
        EXPECT_NEAR(*ecm, 28309, 0.5); // kept until pressed again
        *fck = 30;
        Calc_Button_Pressed = codes[1];
        build();
        // For f_ck = 30 this is 0.30 * 9.655 = 2.896. The strength was put back to 30 before the
        // second button was pressed.
        EXPECT_NEAR(*fctm, 0.30 * std::pow(30.0, 2.0 / 3.0), 1e-9);
        EXPECT_NEAR(*fctm, 2.90, 0.005);
        EXPECT_EQ(Calc_Button_Pressed, 0);
        EXPECT_NE(Field(ecm), nullptr);
        EXPECT_NE(Field(fctm), nullptr);
    }
}

TEST_F(NormPage, DensityByKindOfClass) {
    Surface(104);
    // A lightweight and a normal class are needed because the density rule depends on the kind of
    // class. Both indices are checked before use, since -1 would select no valid entry.
    const int lc = Class_Index("   LC20/22", 1), c30 = Class_Index("   C30/37", 1);
    ASSERT_GE(lc, 0);
    ASSERT_GE(c30, 0);
    struct Case {
        int grade;
        double density, shown;
        bool row;
    } cases[] = {{lc, 2500, 2000, true}, {lc, 500, 800, true}, {lc, 1500, 1500, true},
                 {c30, 1800, 2200, false}, {Get_Concrete_Free_Index(1), 2500, 2500, true}};
    // Lightweight classes are limited to 800 to 2000: 2500 becomes 2000, 500 becomes 800 and 1500
    // stays. A normal class is fixed at 2200 and has no row. The user's class keeps 2500, so the
    // lightweight limit does not apply to it.
    for (const Case& c : cases) {
        SV().Din01_Concrete_Grade = c.grade;
        SV().Din01_Density = c.density;
        Build_Surface();
        EXPECT_DOUBLE_EQ(SV().Din01_Density, c.shown) << c.grade << " " << c.density;
        EXPECT_EQ(Field(&SV().Din01_Density) != nullptr, c.row) << c.grade;
        if (c.row) {
            EXPECT_TRUE(Active(Field(&SV().Din01_Density)));
        }
    }
}

TEST_F(NormPage, MaterialSwitchTakesTheClass) {
    Surface(104);
    const int c30 = Class_Index("   C30/37", 1), lc = Class_Index("   LC30/33", 1);
    S().Material_Available = 1;
    S().Material_Class = c30;
    S().Material_Density = 2400;
    // The stored grade is overwritten by the material's class during the build, because the switch
    // in the next line is on. The list then only displays the class and is grey.
    SV().Din01_Concrete_Grade = 8;
    SV().Din01_Grade_From_Material = 1;
    Build_Surface();
    EXPECT_NE(Switch(&SV().Din01_Grade_From_Material), nullptr);
    EXPECT_EQ(SV().Din01_Concrete_Grade, c30);
    EXPECT_FALSE(Active(Choice_List(&SV().Din01_Concrete_Grade)));
    // A lightweight material gives its density; the field is grey.
    S().Material_Class = lc;
    S().Material_Density = 1700;
    Build_Surface();
    EXPECT_EQ(SV().Din01_Concrete_Grade, lc);
    EXPECT_DOUBLE_EQ(SV().Din01_Density, 1700);
    EXPECT_FALSE(Active(Field(&SV().Din01_Density)));
    // Switched off: the list is active again.
    SV().Din01_Grade_From_Material = 0;
    // Only the activity changes here. The material is still available, so the user may go back to
    // choosing a class.
    Build_Surface();
    EXPECT_TRUE(Active(Choice_List(&SV().Din01_Concrete_Grade)));
    // Without material the switch is absent and stored 0.
    S().Material_Available = 0;
    SV().Din01_Grade_From_Material = 1;
    Build_Surface();
    EXPECT_EQ(Switch(&SV().Din01_Grade_From_Material), nullptr);
    EXPECT_EQ(SV().Din01_Grade_From_Material, 0);
}

TEST_F(NormPage, UserSteelRows) {
    Surface(104);
    // The user's own steel shows its four strength and strain fields and the picture that belongs
    // to them. A listed grade such as B500 has fixed values and shows none of these rows, as the
    // end of this test checks for f_yk.
    SV().Din01_Steel_Grade = Get_Steel_Free_Index(1);
    Build_Surface();
    for (double* f : {&SV().Din01_Fyk, &SV().Din01_Ftk, &SV().Din01_Eps_Uk, &SV().Din01_Es})
        EXPECT_NE(Field(f), nullptr);
    bool picture = false;
    for (const ViewAreaItem* it : Items_Of_Kind(area, 3))
        picture |= std::strstr(it->text, "bemop_fyk.bmp") != nullptr;
    EXPECT_TRUE(picture);
    // The separator after B500 is moved onto B500.
    SV().Din01_Steel_Grade = 3;
    Build_Surface();
    EXPECT_EQ(SV().Din01_Steel_Grade, 2);
    EXPECT_EQ(Field(&SV().Din01_Fyk), nullptr);
}

// ---- Values a build sets, change routines ----

TEST_F(NormPage, CoverCrackWidthAndKzt0) {
    for (int member = 0; member < 2; ++member) {
        // The member is built at level 1 and the surface at level 2; both must offer the crack
        // check from loads with its factor.
        if (member)
            Member(104, 1);
        else
            Surface(104);
        double* cover = member ? &MV().Din01_Cover_Compression : &SV().Din01_Cover_Compression;
        double* width = member ? &MV().Din01_Crack_Width : &SV().Din01_Crack_Width;
        double* kzt0 = member ? &MV().Din01_Kzt0 : &SV().Din01_Kzt0;
        double* kzt = member ? &MV().Din01_Kzt : &SV().Din01_Kzt;
        int* load = member ? &MV().Din01_Load_Crack : &SV().Din01_Load_Crack;
        int* first = member ? &M().First_Crack_Switch[0] : &S().First_Crack_Switch[0];
        auto build = [&] { member ? Build_Member() : Build_Surface(); };
        *cover = 0;
        *load = 1;
        *first = 1;
        *kzt = 0.65;
        build();
        // A cover of 0 counts as not given and is filled with the default of the sheet, 3.0 for
        // members and 2.0 for surfaces.
        EXPECT_DOUBLE_EQ(*cover, member ? 3.0 : 2.0) << member;
        // The crack width is limited to 0.1 to 1.0 by its change routine: 0.05 is raised to 0.1
        // and 1.5 is lowered to 1.0, without a build.
        Enter(Field(width), 0.05);
        EXPECT_DOUBLE_EQ(*width, 0.1);
        Enter(Field(width), 1.5);
        EXPECT_DOUBLE_EQ(*width, 1.0);
        Enter(Field(kzt0), -1);
        // Two rules act one after the other. The change routine only stops negative input at 0;
        // the next build then raises the factor to at least k_zt, here 0.65, as long as the
        // first-cracking switch is on.
        EXPECT_DOUBLE_EQ(*kzt0, 0);
        build();
        EXPECT_DOUBLE_EQ(*kzt0, 0.65) << member; // raised to k_zt
        // With the first-cracking switch off it keeps its value.
        *kzt0 = 0.3;
        *first = 0;
        build();
        EXPECT_DOUBLE_EQ(*kzt0, 0.3);
    }
}

TEST_F(NormPage, StressPairByFactorOrGiven) {
    Surface(104);
    const int c30 = Class_Index("   C30/37", 1);
    SV().Din01_Concrete_Grade = c30;
    SV().Din01_Steel_Grade = 2; // B500
    // Mode 2 means that the stresses are given and the factors follow from them; mode 1 is the
    // reverse. In each mode the derived pair is grey and recomputed by the build. Concrete
    // stresses are negative, so the quotient is taken with the negative strength to get a positive
    // factor.
    SV().Din01_Stress_By_Factor = 2;
    SV().Din01_Perm_Concrete_Stress = -15;
    SV().Din01_Perm_Steel_Stress = 400;
    Build_Surface();
    EXPECT_FALSE(Active(Field(&SV().Din01_Concrete_Stress_Factor)));
    EXPECT_FALSE(Active(Field(&SV().Din01_Steel_Stress_Factor)));
    EXPECT_TRUE(Active(Field(&SV().Din01_Perm_Concrete_Stress)));
    EXPECT_NEAR(SV().Din01_Concrete_Stress_Factor, 0.5, 1e-12); // -15 / -30
    EXPECT_NEAR(SV().Din01_Steel_Stress_Factor, 0.8, 1e-12);    // 400 / 500
    SV().Din01_Stress_By_Factor = 1;
    SV().Din01_Concrete_Stress_Factor = 0.6;
    Build_Surface();
    EXPECT_TRUE(Active(Field(&SV().Din01_Concrete_Stress_Factor)));
    EXPECT_FALSE(Active(Field(&SV().Din01_Perm_Concrete_Stress)));
    // 0.6 * -30 gives -18. The steel factor 0.8 was derived by the build before and now serves as
    // input, so 0.8 * 500 returns the 400 given at the start.
    EXPECT_NEAR(SV().Din01_Perm_Concrete_Stress, -18, 1e-12);
    EXPECT_NEAR(SV().Din01_Perm_Steel_Stress, 400, 1e-12);
    // A user class and a user steel without strength keep their factors.
    SV().Din01_Concrete_Grade = Get_Concrete_Free_Index(1);
    SV().Din01_Fck = 0;
    SV().Din01_Steel_Grade = Get_Steel_Free_Index(1);
    SV().Din01_Fyk = 0;
    // In this mode the factors would be stress divided by strength, and both strengths are 0. The
    // build must skip the division and keep the factors from before, 0.6 and 0.8, instead of
    // storing an infinite or undefined value.
    SV().Din01_Stress_By_Factor = 2;
    Build_Surface();
    EXPECT_DOUBLE_EQ(SV().Din01_Concrete_Stress_Factor, 0.6);
    EXPECT_DOUBLE_EQ(SV().Din01_Steel_Stress_Factor, 0.8);
    EXPECT_TRUE(std::isfinite(SV().Din01_Concrete_Stress_Factor));
}

TEST_F(NormPage, ShearFatigueRange) {
    // Surface: only while the longitudinal range is above 0.01.
    Surface(104);
    SV().Din01_Fatigue_Range = 0;
    Build_Surface();
    EXPECT_EQ(Field(&SV().Din01_Fatigue_Range_Shear), nullptr);
    // The values 0 and 85 lie on either side of the threshold. The build decides anew each time,
    // so the row appears without the sheet being set up again.
    SV().Din01_Fatigue_Range = 85;
    Build_Surface();
    EXPECT_NE(Field(&SV().Din01_Fatigue_Range_Shear), nullptr);
    // A wall member shows it whatever the longitudinal range; a frame member never.
    Member(103, 3);
    MV().Din01_Fatigue_Range = 0;
    Build_Member();
    EXPECT_NE(Field(&MV().Din01_Fatigue_Range_Shear), nullptr);
    Member(220, 3);
    Build_Member();
    EXPECT_NE(Field(&MV().Din01_Fatigue_Range), nullptr);
    EXPECT_EQ(Field(&MV().Din01_Fatigue_Range_Shear), nullptr);
}

// The creep coefficient of either page computed with the default block inputs (RH 50, "42.5 N",
// h0 15 cm, t0 28 d) for C20/25 (f_cm 28): DIN 1045-1 gives 3.377 (worked by hand from the
// formulas of the material library); the surface page hands family 1 like the member page.
TEST_F(NormPage, CreepComputedUnderDin1045_1) {
    for (int member = 0; member < 2; ++member) {
        if (member)
            Member(104, 3);
        else
            Surface(104);
        int* on = member ? &MV().Din01_Creep_Shrinkage : &SV().Din01_Creep_Shrinkage;
        int* calc = member ? &M().Creep_Calc_Switch[0] : &S().Creep_Calc_Switch[0];
        double* phi = member ? &MV().Din01_Creep_Coefficient : &SV().Din01_Creep_Coefficient;
        (member ? MV().Din01_Concrete_Grade : SV().Din01_Concrete_Grade) =
            Class_Index("   C20/25", 1);
        *on = 1;
        *calc = 1;
        // Starts with the family of the EC 2 page, so that the expectation of 1 shows that the DIN
        // page selects its own family before computing. Without that, the result would depend on
        // which page was built last.
        Set_Creep_Code_Type(4);
        member ? Build_Member() : Build_Surface();
        EXPECT_EQ(Get_Creep_Code_Type(), 1) << member;
        EXPECT_NEAR(*phi, 3.377, 0.0005) << member;
        // A computed coefficient is displayed in a grey field. The cement class text shows that
        // the input block of the calculation is on the page too.
        EXPECT_FALSE(Active(Field(phi)));
        EXPECT_TRUE(Has("Zementfestigkeitsklasse"));
    }
}

// ---- Member page ----

// No text of a page reaches into a heading band that is not its own: a band (across the page,
// 15 pixels above its text line to 4 below) keeps clear of every other text from its tallest
// letters (10 pixels above the base line) to its descenders (2 below), the second line of a
// two-line label such as "Mindest-" / "bewehrung" before "Schubbemessung" among them. Both
// pages, the member sheet of every class and kind, the surface sheet of every class.
TEST_F(NormPage, NoTextRunsIntoAnotherRowsHeadingBand) {
    // The checks run on whatever page was built last, and the argument names that page in the
    // messages. A fatal assertion inside the lambda ends only the check of this page, and the
    // loops go on with the next one.
    auto check = [&](const std::string& what) {
        std::vector<const ViewAreaItem*> bands;
        // Heading bands are recognised by their extent: filled areas of kind 11 that run from 0 to
        // 450. Narrower areas of this kind are not headings and are left out. At least one band is
        // required, as the check would otherwise pass without comparing anything.
        for (const ViewAreaItem* r : Items_Of_Kind(area, 11))
            if (r->x1 == 0 && r->x2 == 450) bands.push_back(r);
        ASSERT_FALSE(bands.empty()) << what;
        for (const ViewAreaItem* t : Items_Of_Kind(area, 1)) {
            if (!t->text || !*t->text) continue;
            for (const ViewAreaItem* band : bands) {
                // y grows downwards and y1 of a text is its base line. For a heading at y 100 the
                // band is 85 to 104. A text at 100 covers 90 to 102 and lies inside; one at 82
                // ends at 84 and is clear; one at 84 ends at 86 and fails. Below the band, 115 is
                // clear while 114 still touches it.
                const bool inside = t->y1 - 10 >= band->y1 && t->y1 + 2 <= band->y2;
                const bool apart = t->y1 + 2 < band->y1 || t->y1 - 10 > band->y2;
                EXPECT_TRUE(inside || apart) << what << ": \"" << t->text << "\" at y " << t->y1
                                             << ", band " << band->y1 << " .. " << band->y2;
            }
        }
    };
    for (int application : {103, 104, 105, 114, 220})
        for (int kind : {1, 2, 3}) {
            Member(application, kind);
            // Both codes' fields are set because the same working copy serves the DIN build and
            // the EC 2 build that follow.
            MV().Din01_Shear_Without_Min = 0, MV().Ec2_Shear_Without_Min = 0;
            const std::string what =
                "member " + std::to_string(application) + " kind " + std::to_string(kind);
            Build_Member();
            check(what + " DIN 1045-1");
            Build_Member_Ec2();
            check(what + " EC 2");
        }
    for (int application : {103, 104, 105, 106, 114, 115}) {
        Surface(application);
        Build_Surface();
        check("surface " + std::to_string(application) + " DIN 1045-1");
        Build_Surface_Ec2();
        check("surface " + std::to_string(application) + " EC 2");
    }
}

TEST_F(NormPage, MemberEmptyWithoutDesignAndDeflectionCleared) {
    Member(104, 3);
    // The DIN member page does not keep this flag: a build sets it to 0 even though the design
    // itself is on.
    MV().Din01_Deflection_Check = 1;
    Build_Member();
    EXPECT_EQ(MV().Din01_Deflection_Check, 0);
    EXPECT_FALSE(Empty());
    // The page was filled by the build before, so this also shows that an empty result removes the
    // old rows.
    MV().Design_Member = 0;
    Build_Member();
    EXPECT_TRUE(Empty());
}

TEST_F(NormPage, MemberFrameRectangleAsPlateStrip) {
    Member(220, 3);
    MV().Din01_Shear_Without_Min = 0;
    MV().Din01_Creep_Shrinkage = 1;
    Build_Member();
    EXPECT_TRUE(Has("(nur f\x81r Knicknachweise und Nachweise im GZG)"));
    EXPECT_TRUE(Has("Bemessung als Plattenstreifen"));
    EXPECT_FALSE(Has("OHNE Mindestbewehrung"));
    EXPECT_FALSE(Has("gem\x84\xe1 DIN 1045-1, 13.3.3(2)"));
    EXPECT_FALSE(Has("Schubbewehrung vermeiden"));
    // For a frame rectangle the field works the other way round than for a plate T-beam: 1 stands
    // for the design as a plate strip and brings up the clause, the joint and the
    // avoid-reinforcement switch. For the T-beam the clause appears at 0.
    MV().Din01_Shear_Without_Min = 1;
    MV().Din01_Joint = 1;
    Build_Member();
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.3.3(2)"));
    ASSERT_TRUE(Has("Schubbewehrung vermeiden"));
    EXPECT_FALSE(Has("Erh\x94hung der L\x84ngsbewehrung !!"));
    EXPECT_NE(Field(&MV().Din01_Shear_Reinf_Angle), nullptr);
    EXPECT_TRUE(Has("Verbundfuge"));
    EXPECT_NE(Field(&MV().Din01_Joint_Width), nullptr);
    // The warning belongs to this choice only; the build before has shown that it is absent
    // without it. Its colour is compared through the same lookup of the nearest palette colour,
    // because items store a colour number and not the RGB values.
    MV().Din01_Avoid_Shear_Reinf = 1;
    Build_Member();
    const ViewAreaItem* warning = Text_Item("Erh\x94hung der L\x84ngsbewehrung !!");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->colour, Nearest_RGB_Color(255, 0, 0));
}

TEST_F(NormPage, MemberPlateTBeam) {
    Member(104, 1);
    // With 0 the minimum shear reinforcement is left out and the page names the clause; the second
    // build with 1 must drop the clause again.
    MV().Din01_Shear_Without_Min = 0;
    MV().Din01_Min_Reinf = 1;
    Build_Member();
    EXPECT_TRUE(Has("f\x81r Tr\x84ger"));
    EXPECT_NE(Switch(&MV().Din01_Min_Reinf), nullptr);
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.1.1"));
    EXPECT_TRUE(Has("Verbundfuge"));
    EXPECT_TRUE(Has("Torsion:"));
    EXPECT_NE(Field(&MV().Din01_Eff_Wall_Thickness), nullptr);
    EXPECT_TRUE(Has("OHNE Mindestbewehrung"));
    EXPECT_TRUE(Has("gem\x84\xe1 DIN 1045-1, 13.2.3(5)"));
    EXPECT_EQ(Field(&MV().Din01_Shear_Reinf_Angle), nullptr);
    MV().Din01_Shear_Without_Min = 1;
    Build_Member();
    EXPECT_FALSE(Has("gem\x84\xe1 DIN 1045-1, 13.2.3(5)"));
}

TEST_F(NormPage, MemberWallChoiceOfMinimum) {
    Member(103, 3);
    struct Case {
        int choice;
        const char* clause;
    } cases[] = {{1, "gem\x84\xe1 DIN 1045-1, 13.1.1/13.5.2"},
                 {2, "gem\x84\xe1 DIN 1045-1, 13.1.1"},
                 {3, "gem\x84\xe1 DIN 1045-1, 13.5.2"}};
    // The choice list is present for every choice, and only the clause next to it changes. The
    // exact comparison separates choice 2 from choice 1, whose text goes on after a slash.
    for (const Case& c : cases) {
        MV().Din01_Min_Reinf = c.choice;
        Build_Member();
        EXPECT_NE(Choice_List(&MV().Din01_Min_Reinf), nullptr);
        EXPECT_TRUE(Has(c.clause)) << c.choice;
    }
    // No minimum reinforcement: only the headings of bending and shear.
    MV().Din01_No_Min_Reinf = 1;
    Build_Member();
    EXPECT_TRUE(Has("Biegebemessung"));
    EXPECT_TRUE(Has("Schubbemessung"));
    EXPECT_FALSE(Has("Mindest-"));
    EXPECT_FALSE(Has("Schub-"));
    EXPECT_EQ(Choice_List(&MV().Din01_Min_Reinf), nullptr);
}

TEST_F(NormPage, MemberFoldedPlateCornerRule) {
    Member(105, 3);
    Stab_BemeOps& v = MV();
    // Layout 1 ties the right side to the left: diameter 2 follows 1 and diameter 4 follows 3. So
    // 20 becomes 12 and 25 becomes 16, and the two dependent fields are grey.
    v.Reinforcement_Layout = 1;
    v.Din01_Bar_Diameter_1 = 12, v.Din01_Bar_Diameter_2 = 20;
    v.Din01_Bar_Diameter_3 = 16, v.Din01_Bar_Diameter_4 = 25;
    Build_Member();
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_1, 12);
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_2, 12);
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_3, 16);
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_4, 16);
    EXPECT_TRUE(Active(Field(&v.Din01_Bar_Diameter_1)));
    EXPECT_FALSE(Active(Field(&v.Din01_Bar_Diameter_2)));
    EXPECT_TRUE(Active(Field(&v.Din01_Bar_Diameter_3)));
    EXPECT_FALSE(Active(Field(&v.Din01_Bar_Diameter_4)));
    EXPECT_TRUE(Has("links   rechts"));
    v.Reinforcement_Layout = 3;
    // The first build has overwritten these two, so they are set again. With layout 3 all four are
    // independent and must survive the build unchanged.
    v.Din01_Bar_Diameter_2 = 20, v.Din01_Bar_Diameter_4 = 25;
    Build_Member();
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_2, 20);
    EXPECT_DOUBLE_EQ(v.Din01_Bar_Diameter_4, 25);
    for (double* d : {&v.Din01_Bar_Diameter_1, &v.Din01_Bar_Diameter_2, &v.Din01_Bar_Diameter_3,
                      &v.Din01_Bar_Diameter_4})
        EXPECT_TRUE(Active(Field(d)));
}

// The member kinds 1 to 6 in a wall, a plate, a folded plate and a frame: the diameter rows,
// the efficiency factor, the joint and the torsion rows.
TEST_F(NormPage, MemberKindsByClass) {
    for (int app : {103, 104, 105, 220})
        for (int kind = 1; kind <= 6; ++kind) {
            Member(app, kind);
            MV().Din01_Shear_Without_Min = 1;
            Build_Member();
            // Kinds 4 and 5 are the round sections. They have one diameter field instead of a top
            // and a bottom row, and only they show the efficiency factor.
            const bool round = kind == 4 || kind == 5;
            // Separate left and right diameters exist only in folded plates, and there only for
            // sections that are not round.
            const bool four = app == 105 && !round;
            SCOPED_TRACE(std::to_string(app) + " kind " + std::to_string(kind));
            // The literal is split because a hex escape takes in every hex digit that follows.
            // Written in one piece, the e of "en" would become part of \xe1.
            EXPECT_EQ(Has("au\xe1" "en"), round);
            EXPECT_EQ(Has("links   rechts"), four);
            EXPECT_EQ(Field(&MV().Din01_Bar_Diameter_2) != nullptr, four);
            EXPECT_EQ(Field(&MV().Din01_Bar_Diameter_3) != nullptr, !round);
            EXPECT_EQ(Field(&MV().Din01_Efficiency_Factor) != nullptr, round);
            // The joint is offered for kinds 1 to 3 in a frame and for kinds 1 and 2 in a plate.
            // In a frame kind 3 is the plate strip, which is why the field above is set to 1 for
            // every combination.
            EXPECT_EQ(Has("Verbundfuge"),
                      (app == 220 && kind == 3) || ((app == 220 || app == 104) && kind <= 2));
            EXPECT_EQ(Has("Torsion:"), app == 104 || app == 105);
            EXPECT_EQ(Has("Bemessung als Plattenstreifen"), app == 220 && kind == 3);
            EXPECT_EQ(Has("langsam erh\x84rtender Beton"), true);
        }
}

TEST_F(NormPage, MemberCreepAndShrinkageLimits) {
    Member(104, 3);
    MV().Din01_Creep_Shrinkage = 1;
    Build_Member();
    Enter(Field(&MV().Din01_Creep_Coefficient), -0.5);
    EXPECT_DOUBLE_EQ(MV().Din01_Creep_Coefficient, 0);
    // Shrinkage is stored as a negative strain. A positive entry is taken as its amount and the
    // sign is turned, while a negative creep coefficient is set to 0.
    Enter(Field(&MV().Din01_Shrinkage_Strain), 0.3);
    EXPECT_DOUBLE_EQ(MV().Din01_Shrinkage_Strain, -0.3);
    EXPECT_TRUE(Has("(nur f\x81r Nachweise im GZG)"));
}

TEST_F(NormPage, MemberBridgePlate) {
    Member(114, 1);
    MV().Din01_Steel_Grade = 2;
    MV().Din01_Kzt0 = 0.5;
    MV().Din01_Shear_Without_Min = 0;
    MV().Din01_Joint = 1;
    Build_Member();
    EXPECT_TRUE(Has(title_fb));
    // The member page writes the steel name without blanks, unlike "= BSt 500 B" on the surface
    // page.
    EXPECT_TRUE(Has("= B500B"));
    EXPECT_TRUE(Has("\xa3\xcc    /\xc5"));
    EXPECT_FALSE(Has("Expositionsklasse"));
    // A bridge member keeps the crack check from loads and its factor field, whereas the bridge
    // surface page of the same code hides the check and fixes the factor at 1.0.
    EXPECT_TRUE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
    EXPECT_NE(Field(&MV().Din01_Kzt0), nullptr);
    EXPECT_TRUE(Has("gem\x84\xe1 DIN-Fb 102, 5.4.2.2(3)*P"));
    EXPECT_TRUE(Has("(= 0: gem\x84\xe1 DIN-Fb 102, 4.3.3.1(6)*P)"));
    // The composite joint of a bridge-plate T-beam is offered and survives the acceptance.
    ASSERT_TRUE(Has("Verbundfuge"));
    Stab_BemeOps r;
    Set_Stab_BemeOps_Defaults(&r);
    r.Member_Kind = 1;
    r.Transfer_Mask = 0;
    // Takes the working copy into a record and then back again. The joint has to come through both
    // directions, since a class check in either one could clear it.
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_EQ(r.Din01_Joint, 1);
    Stab_BemeOps_To_Sheet(&r, 1);
    EXPECT_EQ(MV().Din01_Joint, 1);
}

// ---- EC 2 surface page ----

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    // Searches for a part of a text, in contrast to Has. "LC" thus finds every lightweight class,
    // whatever strength and leading blanks its list name has.
    for (const std::string& t : v)
        if (t.find(s) != std::string::npos) return true;
    return false;
}

TEST_F(NormPage, Ec2SurfaceWallPlateFoldedShell) {
    // Walls: the sigma_Rd,max factor, "für Wände" with its clause and the direction.
    Surface(103);
    // Index 1 is the switch of the EC 2 page; the DIN page has its own at index 0.
    S().Min_Reinf_Switch[1] = 1;
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("Nachweise nach EC 2"));
    EXPECT_TRUE(Has("Hauptdruckspannungsnachweis"));
    EXPECT_NE(Field(&SV().Ec2_Tau_Rd_Factor), nullptr);
    EXPECT_FALSE(Has("Schub-"));
    EXPECT_TRUE(Has("f\x81r W\x84nde"));
    EXPECT_EQ(SV().Ec2_Min_Reinf, 3);
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.6.2"));
    EXPECT_FALSE(Has("Begrenzung der Druckzone"));
    EXPECT_FALSE(Has("Dichtigkeitsnachweis"));
    EXPECT_EQ(Field(&SV().Din01_Alpha), nullptr); // no reduction factor on the EC 2 page
    // Plates: "für Platten" with 9.3.1.1, the compression-zone switch, the deflection rows.
    Surface(104);
    S().Min_Reinf_Switch[1] = 1;
    SV().Ec2_Shear_Without_Min = 0;
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("f\x81r Platten"));
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.3.1.1"));
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.3.2(2)"));
    EXPECT_NE(Switch(&S().Rel_Compression_Switch), nullptr);
    EXPECT_TRUE(Has("Durchbiegung Z2"));
    EXPECT_EQ(Switch(&SV().Ec2_No_Deflection), nullptr); // a heading, not a switch
    EXPECT_TRUE(Has("Ausnutzung berechnen"));
    EXPECT_TRUE(Has("Dichtigkeitsnachweis"));
    // Folded plates: the deflection heading is a switch.
    Surface(105);
    Build_Surface_Ec2();
    // In a folded plate the user decides whether the deflection is computed, so the heading
    // carries a switch here. The plate above shows the same rows under a plain heading.
    EXPECT_NE(Switch(&SV().Ec2_No_Deflection), nullptr);
    EXPECT_NE(Choice_List(&SV().Ec2_Min_Reinf), nullptr);
    EXPECT_NE(Switch(&S().Rel_Compression_Switch), nullptr);
    // The shell: rows n-/n+, water-tightness shown, no direction.
    Surface(121);
    SV().Ec2_Min_Reinf = 1;
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("n-"));
    EXPECT_TRUE(Has("n+"));
    // This is where the two codes differ for the shell: the DIN page hides the water-tightness
    // check and stores 0.
    EXPECT_TRUE(Has("Dichtigkeitsnachweis"));
    EXPECT_EQ(Choice_List(&SV().Ec2_Min_Reinf_Direction), nullptr);
    EXPECT_FALSE(Has("Begrenzung der Druckzone"));
}

TEST_F(NormPage, Ec2SurfaceBridgePlate) {
    Surface(114);
    SV().Ec2_Steel_Grade = 2;
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("Nachweise nach EC 2-2"));
    const std::vector<std::string> grades = List_Texts(&SV().Ec2_Concrete_Grade);
    // Makes sure that the list was found and has entries. The next expectation, that no entry
    // contains "LC", would also hold for an empty list.
    EXPECT_FALSE(grades.empty());
    EXPECT_FALSE(Contains(grades, "LC"));
    EXPECT_TRUE(Contains(grades, "C30/37"));
    EXPECT_TRUE(Has("= BSt 500 B"));
    EXPECT_TRUE(Has("\xa3\xcc    /\xc5"));
    EXPECT_FALSE(Has("Expositionsklasse"));
    EXPECT_FALSE(Has("Dichtigkeitsnachweis"));
    EXPECT_EQ(SV().Ec2_Watertight_Check, 0);
    EXPECT_TRUE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
}

TEST_F(NormPage, Ec2CompressionZoneLimit) {
    Surface(104);
    S().Rel_Compression_Switch = 1;
    Build_Surface_Ec2();
    const ViewAreaItem* f = Field(&SV().Ec2_Rel_Compression_Zone);
    ASSERT_NE(f, nullptr);
    // The relative depth is limited to 0 to 1 by the change routine. The same item can be used for
    // both entries because no build lies between them.
    Enter(f, 1.2);
    EXPECT_DOUBLE_EQ(SV().Ec2_Rel_Compression_Zone, 1.0);
    Enter(f, -0.1);
    EXPECT_DOUBLE_EQ(SV().Ec2_Rel_Compression_Zone, 0);
    EXPECT_FALSE(Has("z. Steuerung der Bewehrungsverteilung"));
    // Switching the limit off removes the field and shows a note in its place; the two never
    // appear together.
    S().Rel_Compression_Switch = 0;
    Build_Surface_Ec2();
    EXPECT_EQ(Field(&SV().Ec2_Rel_Compression_Zone), nullptr);
    EXPECT_TRUE(Has("z. Steuerung der Bewehrungsverteilung"));
}

// The deflection in state II: the standard tension law of C20/25 (f_ctm = 0.30 * 20^(2/3),
// E_ct,R = 40000 (1 - e^(-f/2.7))), the user's law with E_cm of the class
// (22000 * 2.8^0.3) for an E_ct,R of 0, and the strain f / E.
TEST_F(NormPage, Ec2DeflectionTensionLaw) {
    Surface(104);
    Faltwerk_BemeOps& v = SV();
    v.Ec2_Concrete_Grade = Class_Index("   C20/25", 1);
    // In the working copy a 1 means that the deflection rows are shown, in spite of the field's
    // name. The remaining checks need those rows, hence the fatal assertion.
    ASSERT_EQ(v.Ec2_No_Deflection, 1); // the working copy's switch: on
    v.Ec2_Tension_Stiffening = 1;
    v.Ec2_Tension_From_Grade = 1;
    // These three values differ from the standard law on purpose. Taking the law from the grade
    // must replace them by 1, 1.0 and 0.1.
    v.Ec2_Softening = 0, v.Ec2_Softening_Factor = 3, v.Ec2_Min_Tension_Factor = 0.5;
    Build_Surface_Ec2();
    const double fctm = 0.30 * std::pow(20.0, 2.0 / 3.0);
    EXPECT_NEAR(v.Ec2_Fct_R, fctm, 1e-9);
    EXPECT_NEAR(v.Ec2_Fct_R, 2.21, 0.005);
    // With f_ctm = 2.21 the exponent is -0.819 and the factor 1 - 0.441 = 0.559, which gives 40000
    // * 0.559 = 22359. The law from the grade leaves nothing to enter, so neither value has an
    // input field.
    EXPECT_NEAR(v.Ec2_Ect_R, 40000 * (1 - std::exp(-fctm / 2.7)), 1e-6);
    EXPECT_NEAR(v.Ec2_Ect_R, 22359, 0.5);
    EXPECT_EQ(v.Ec2_Softening, 1);
    EXPECT_DOUBLE_EQ(v.Ec2_Softening_Factor, 1.0);
    EXPECT_DOUBLE_EQ(v.Ec2_Min_Tension_Factor, 0.1);
    EXPECT_EQ(Field(&v.Ec2_Ect_R), nullptr);
    EXPECT_EQ(Field(&v.Ec2_Fct_R), nullptr);
    EXPECT_TRUE(Has("vemo-standard"));
    // The user's law: E_ct,R 0 becomes E_cm of the class at the next build.
    v.Ec2_Tension_From_Grade = 0;
    v.Ec2_Ect_R = 0;
    Build_Surface_Ec2();
    // The base 2.8 is the mean strength 20 + 8 = 28 divided by 10, and 22000 * 1.362 gives 29962.
    // An entry of 0 therefore means "take the class value" and avoids a zero modulus in the strain
    // f / E.
    EXPECT_NEAR(v.Ec2_Ect_R, 22000 * std::pow(2.8, 0.3), 1e-6);
    EXPECT_NEAR(v.Ec2_Ect_R, 29962, 0.5);
    v.Ec2_Fct_R = 2.9, v.Ec2_Ect_R = 29000;
    Build_Surface_Ec2();
    const ViewAreaItem* strain = nullptr;
    // The strain has no variable of its own that a test could search for, so it is recognised by
    // its format and by being inactive. If several items fit, the last one is taken.
    for (const ViewAreaItem* it : Items_Of_Kind(area, 10))
        if (it->text && std::string(it->text) == "%6.3f" && !Active(it)) strain = it;
    ASSERT_NE(strain, nullptr);
    char shown[64];
    // 2.9 / 29000 is 0.0001, shown in per mille as 0.100. The leading blank comes from the field
    // width of 6 in the format.
    EXPECT_STREQ(View_Float_Text(strain, shown, sizeof shown), " 0.100");
    EXPECT_NE(Switch(&v.Ec2_Softening), nullptr);
    EXPECT_NE(Field(&v.Ec2_Softening_Factor), nullptr);
    // w_req below 0 becomes 0.
    v.Ec2_Wreq_Given = 1;
    Build_Surface_Ec2();
    Enter(Field(&v.Ec2_Wreq), -5);
    EXPECT_DOUBLE_EQ(v.Ec2_Wreq, 0);
}

TEST_F(NormPage, Ec2DeflectionOffShowsTheNotes) {
    Surface(103);
    // With 0 in the working copy a wall shows two lines of notes instead of the rows, and the
    // heading is not a switch.
    SV().Ec2_No_Deflection = 0; // the record's 1, as the working copy holds it
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("Bei Ermittlung der Durchbiegungen im Z2 wird die vorliegende Position"));
    EXPECT_TRUE(Has("im Zustand 1 sowohl f\x81r den Beton als auch f\x81r die Bewehrung berechnet !"));
    EXPECT_FALSE(Has("Ausnutzung berechnen"));
    EXPECT_EQ(Switch(&SV().Ec2_No_Deflection), nullptr);
    // A plate's record never holds it: the check clears it, the take shows the rows.
    Surface(104);
    Faltwerk_BemeOps r;
    Set_Faltwerk_BemeOps_Defaults(&r);
    // The value is put into the record, not into the working copy, so that it passes through the
    // transfer. For a plate the transfer has to end in the state that shows the deflection rows.
    r.Ec2_No_Deflection = 1;
    Faltwerk_BemeOps_To_Sheet(&r);
    Build_Surface_Ec2();
    EXPECT_TRUE(Has("Ausnutzung berechnen"));
}

TEST_F(NormPage, Ec2ConcreteAndCreep) {
    for (int member = 0; member < 2; ++member) {
        if (member)
            Member(104, 3);
        else
            Surface(104);
        double* ecm = member ? &MV().Ec2_Ecm : &SV().Ec2_Ecm;
        double* fctm = member ? &MV().Ec2_Fctm : &SV().Ec2_Fctm;
        double* fck = member ? &MV().Ec2_Fck : &SV().Ec2_Fck;
        double* density = member ? &MV().Ec2_Density : &SV().Ec2_Density;
        int* grade = member ? &MV().Ec2_Concrete_Grade : &SV().Ec2_Concrete_Grade;
        auto build = [&] { member ? Build_Member_Ec2() : Build_Surface_Ec2(); };
        *grade = Get_Concrete_Free_Index(1);
        *fck = 30, *density = 2200;
        build();
        // The codes are written out here: 1 and 2 are E_cm and f_ctm on the surface sheet, 3 and 4
        // the same on the member sheet. Different codes keep a press on one sheet from being taken
        // up by the other.
        Calc_Button_Pressed = member ? 3 : 1;
        build();
        // The mean strength 30 + 8 = 38 divided by 10 gives 3.8, and 22000 * 1.493 is about 32837.
        // The DIN page gives 28309 for the same class because its formula takes the
        // density-independent factor alpha into account.
        EXPECT_NEAR(*ecm, 22000 * std::pow(3.8, 0.3), 1e-6) << member;
        EXPECT_NEAR(*ecm, 32837, 0.5);
        Calc_Button_Pressed = member ? 4 : 2;
        build();
        EXPECT_NEAR(*fctm, 2.90, 0.005);
        // Lightweight densities clamped, normal concrete 2200 without a row.
        *grade = Class_Index("   LC20/22", 1);
        *density = 2500;
        build();
        EXPECT_DOUBLE_EQ(*density, 2000);
        *density = 500;
        build();
        EXPECT_DOUBLE_EQ(*density, 800);
        *grade = Class_Index("   C20/25", 1);
        *density = 1500;
        build();
        EXPECT_DOUBLE_EQ(*density, 2200);
        EXPECT_EQ(Field(density), nullptr);
        // Creep under EN 1992-1-1 Annex B with the default inputs: 2.986 (family 4).
        int* on = member ? &MV().Ec2_Creep_Shrinkage : &SV().Ec2_Creep_Shrinkage;
        int* calc = member ? &M().Creep_Calc_Switch[1] : &S().Creep_Calc_Switch[1];
        double* phi = member ? &MV().Ec2_Creep_Coefficient : &SV().Ec2_Creep_Coefficient;
        *on = 1, *calc = 1;
        // Starts with the DIN family so that the build must switch to 4 by itself. The class is
        // still C20/25 from the density check, as in the DIN creep test, yet the result is 2.986
        // instead of 3.377.
        Set_Creep_Code_Type(1);
        build();
        EXPECT_EQ(Get_Creep_Code_Type(), 4);
        EXPECT_NEAR(*phi, 2.986, 0.0005) << member;
    }
}

TEST_F(NormPage, Ec2CrackCoverAndFactors) {
    for (int member = 0; member < 2; ++member) {
        if (member)
            Member(104, 1);
        else
            Surface(104);
        double* cover = member ? &MV().Ec2_Cover_Compression : &SV().Ec2_Cover_Compression;
        double* width = member ? &MV().Ec2_Crack_Width : &SV().Ec2_Crack_Width;
        double* kzt0 = member ? &MV().Ec2_Kzt0 : &SV().Ec2_Kzt0;
        double* kzt = member ? &MV().Ec2_Kzt : &SV().Ec2_Kzt;
        int* load = member ? &MV().Ec2_Load_Crack : &SV().Ec2_Load_Crack;
        int* first = member ? &M().First_Crack_Switch[1] : &S().First_Crack_Switch[1];
        auto build = [&] { member ? Build_Member_Ec2() : Build_Surface_Ec2(); };
        *cover = 0, *load = 1, *first = 1, *kzt0 = 0.5, *kzt = 0.65;
        build();
        // k_zt0 was 0.5 and is raised to k_zt = 0.65 under the same rule as on the DIN page; the
        // first-cracking switch of index 1 is on.
        EXPECT_DOUBLE_EQ(*kzt0, 0.65) << member;
        EXPECT_DOUBLE_EQ(*cover, member ? 3.0 : 2.0) << member;
        Enter(Field(width), 0.05);
        EXPECT_DOUBLE_EQ(*width, 0.1);
        // A user class without strength keeps its stress factors.
        auto& fcf = member ? MV().Ec2_Concrete_Stress_Factor : SV().Ec2_Concrete_Stress_Factor;
        (member ? MV().Ec2_Concrete_Grade : SV().Ec2_Concrete_Grade) = Get_Concrete_Free_Index(1);
        (member ? MV().Ec2_Fck : SV().Ec2_Fck) = 0;
        (member ? MV().Ec2_Stress_By_Factor : SV().Ec2_Stress_By_Factor) = 2;
        // Written through the reference into the sheet's own field. With mode 2 and a strength of
        // 0 the build has nothing to divide by and must leave this value as it is.
        fcf = 0.6;
        build();
        EXPECT_DOUBLE_EQ(fcf, 0.6);
    }
    Member(104, 3);
    MV().Ec2_Creep_Shrinkage = 1;
    MV().Ec2_Deflection_Check = 1;
    Build_Member_Ec2();
    Enter(Field(&MV().Ec2_Creep_Coefficient), -1);
    EXPECT_DOUBLE_EQ(MV().Ec2_Creep_Coefficient, 0);
    Enter(Field(&MV().Ec2_Shrinkage_Strain), 0.3);
    EXPECT_DOUBLE_EQ(MV().Ec2_Shrinkage_Strain, -0.3);
    // The flag was set to 1 before the build, which clears it as on the DIN member page.
    EXPECT_EQ(MV().Ec2_Deflection_Check, 0);
}

// ---- EC 2 member page ----

TEST_F(NormPage, Ec2MemberClauses) {
    Member(103, 3);
    struct Case {
        int choice;
        const char* clause;
    } cases[] = {{1, "gem\x84\xe1 EC 2, 9.2.1.1 und 9.5.2"},
                 {2, "gem\x84\xe1 EC 2, 9.2.1.1"},
                 {3, "gem\x84\xe1 EC 2, 9.5.2"},
                 {0, nullptr}};
    for (const Case& c : cases) {
        MV().Ec2_Min_Reinf = c.choice;
        Build_Member_Ec2();
        if (c.clause) {
            EXPECT_TRUE(Has(c.clause)) << c.choice;
        } else {
            // Searching for a part of the text covers choices 1 and 2 together, since the clause
            // of choice 1 begins with that of choice 2. The clause of choice 3 needs its own
            // check.
            EXPECT_FALSE(Contains(Texts(), "gem\x84\xe1 EC 2, 9.2.1.1"));
            EXPECT_FALSE(Has("gem\x84\xe1 EC 2, 9.5.2"));
        }
    }
    // Plate T-beam: "für Träger" with 9.2.1.1, the shear clause 9.2.2(5) while off.
    Member(104, 1);
    MV().Ec2_Min_Reinf = 1;
    MV().Ec2_Shear_Without_Min = 0;
    Build_Member_Ec2();
    EXPECT_TRUE(Has("f\x81r Tr\x84ger"));
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.2.1.1"));
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.2.2(5)"));
    EXPECT_TRUE(Has("Verbundfuge"));
    EXPECT_TRUE(Has("Torsion:"));
    EXPECT_TRUE(Has("(= 0: gem\x84\xe1 EC 2, 6.3.2(1))"));
    EXPECT_TRUE(Has("wk < 0.30 mm: h\x84ufige oder seltene BemSit"));
    EXPECT_TRUE(Has("=gut: Betonrippenstahl"));
    // Frame rectangle: the plate strip with 9.3.2(2) and the lattice girder in both lists.
    Member(220, 3);
    // As on the DIN page, 1 selects the plate strip for a frame rectangle, while for the T-beam
    // above the clause appeared at 0.
    MV().Ec2_Shear_Without_Min = 1;
    Build_Member_Ec2();
    EXPECT_TRUE(Has("Bemessung als Plattenstreifen"));
    EXPECT_TRUE(Has("gem\x84\xe1 EC 2, 9.3.2(2)"));
    // The lattice girder is offered for bending and for shear steel alike, but only in the frame.
    // The plate member below uses the same lists without it.
    EXPECT_TRUE(Contains(List_Texts(&MV().Ec2_Steel_Grade), "Gittertr\x84ger"));
    EXPECT_TRUE(Contains(List_Texts(&MV().Ec2_Shear_Steel_Grade), "Gittertr\x84ger"));
    EXPECT_EQ(Field(&MV().Ec2_Fatigue_Range_Shear), nullptr);
    // Without it, a plate member's lists hold no lattice girder.
    Member(104, 3);
    Build_Member_Ec2();
    EXPECT_FALSE(Contains(List_Texts(&MV().Ec2_Steel_Grade), "Gittertr\x84ger"));
    // No minimum reinforcement: only the two headings.
    Member(103, 3);
    // Hides the labels and rows of both minimum reinforcements and leaves the two headings, the
    // same behaviour as on the DIN page.
    MV().Ec2_No_Min_Reinf = 1;
    Build_Member_Ec2();
    EXPECT_TRUE(Has("Biegebemessung"));
    EXPECT_TRUE(Has("Schubbemessung"));
    EXPECT_FALSE(Has("Mindest-"));
    EXPECT_FALSE(Has("Schub-"));
}

TEST_F(NormPage, Ec2MemberFoldedPlateCornerRuleAndBridge) {
    Member(105, 3);
    Stab_BemeOps& v = MV();
    // Layout 2 ties the bottom to the top instead of right to left: diameter 3 follows 1 and
    // diameter 4 follows 2. So 16 becomes 12 and 25 becomes 20, while the top right field stays
    // open for input.
    v.Reinforcement_Layout = 2;
    v.Ec2_Bar_Diameter_1 = 12, v.Ec2_Bar_Diameter_2 = 20;
    v.Ec2_Bar_Diameter_3 = 16, v.Ec2_Bar_Diameter_4 = 25;
    Build_Member_Ec2();
    EXPECT_DOUBLE_EQ(v.Ec2_Bar_Diameter_3, 12); // bottom from top
    EXPECT_DOUBLE_EQ(v.Ec2_Bar_Diameter_4, 20);
    EXPECT_TRUE(Active(Field(&v.Ec2_Bar_Diameter_2)));
    EXPECT_FALSE(Active(Field(&v.Ec2_Bar_Diameter_3)));
    // A bridge-plate member: EC 2-2, "= B500B", the load-crack switch.
    Member(114, 1);
    // Index 2 is B500 in the steel list; for a bridge member the page adds the name "= B500B" to
    // it.
    MV().Ec2_Steel_Grade = 2;
    Build_Member_Ec2();
    EXPECT_TRUE(Has("Nachweise nach EC 2-2"));
    EXPECT_TRUE(Has("= B500B"));
    EXPECT_FALSE(Contains(List_Texts(&MV().Ec2_Concrete_Grade), "LC"));
    EXPECT_TRUE(Has("Begrenzung der Rissbreite (aus Lastbeanspruchung)"));
    EXPECT_FALSE(Has("Expositionsklasse"));
}

} // namespace
