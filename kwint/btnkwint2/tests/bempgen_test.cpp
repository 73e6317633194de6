// The pages "Allgemein" of both design-option sheets, built into a view area and read back
// item by item (kind, text, font, colour, activity, bound field) for the cases of the
// application number, member kind, layout and switches.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/bempgen.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"

namespace {

// The pages work on the global working copies of the two sheets, so the tests set values there,
// build a page and look up the resulting items. Fields, switches and lists are found by the
// address of the value they are bound to, which works only with references into these copies.
class GeneralPages : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        Use(104);
        Set_Extended_Checks(0);
        Faltwerk_BemeOps r;
        Set_Faltwerk_BemeOps_Defaults(&r);
        // The defaults are filled into a local record and then assigned as a whole, so nothing
        // from an earlier test remains in the working copy.
        Faltwerk_BemeOps_Working_Copy()->values = r;
        Stab_BemeOps m;
        Set_Stab_BemeOps_Defaults(&m);
        Stab_BemeOps_Sheet_Copy()->values = m;
        // The haunch switch and the end width belong to the sheet and not to the design values, so
        // the assignment above does not reach them and they are reset separately.
        Stab_BemeOps_Sheet_Copy()->Haunch_Switch = 0;
        Stab_BemeOps_Sheet_Copy()->Eff_Width_End = 0;
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Set_Extended_Checks(0);
        Use(104);
        SheetTest::TearDown();
    }
    // The application number comes from the environment. The current object is reset after the
    // variable has been set, so that the next page build goes by the new number. The final 1 lets
    // setenv replace an existing value.
    static void Use(int application) {
        setenv("VEMO_APPNR", std::to_string(application).c_str(), 1);
        plat::Reset_Current_Object();
    }
    // Both accessors return references into the live copies. A test working on a copy of the
    // values would neither influence the page nor find its fields by address.
    static Faltwerk_BemeOps& F() { return Faltwerk_BemeOps_Working_Copy()->values; }
    static Stab_BemeOps& M() { return Stab_BemeOps_Sheet_Copy()->values; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1)) out.push_back(it->text);
        return out;
    }
    bool Has_Text(const char* text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    // Returns the first item with exactly this text, or null. For texts that occur several times,
    // such as units, the other items have to be searched by position.
    const ViewAreaItem* Text(const char* text) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            if (!std::strcmp(it->text, text)) return it;
        return nullptr;
    }
    // The picture shown: the file name behind the folder.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 3)) {
            std::string t = it->text;
            // Either kind of slash ends the folder part. A name without a folder is kept whole,
            // because npos + 1 is not relied on.
            const size_t at = t.find_last_of("/\\");
            out.push_back(at == std::string::npos ? t : t.substr(at + 1));
        }
        return out;
    }
    size_t Item_Count() const {
        size_t n = 0;
        // Counts items of every kind along the linked list, so an unexpected extra item shows up
        // even when no test asks for its kind.
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next) ++n;
        return n;
    }
    int area = -1;
};

// The literal is split after \xE1 because a hex escape takes in all hex digits that follow, and
// the "e" of the next word is one. In the line below, "g" is no hex digit, so no split is needed.
const char* const Transformation = "Schnittgr\x94\xE1" "entransformation nach";
const char* const Stirrup = "B\x81gelbewehrung";

// ---- Surface page ----

TEST_F(GeneralPages, SurfaceDesignOffShowsOnlyTheSwitchOnItsBand) {
    F().Design_Position = 0;
    Position_BemeOps_General_Page(area);
    // The two items are the band and the switch. With the design switched off the page ends there.
    EXPECT_EQ(Item_Count(), 2u);
    const auto bands = Items_Of_Kind(area, 11);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]->colour, Nearest_RGB_Color(203, 248, 235));
    const auto sw = Switches_Of(area, &F().Design_Position);
    ASSERT_EQ(sw.size(), 1u);
    EXPECT_STREQ(sw[0]->text, "Die Position soll bemessen werden");
    // For switches and texts x2 is not a coordinate but selects the style: 1 for the heading
    // style, 0 for the text style.
    EXPECT_EQ(sw[0]->x2, 1); // heading style
    EXPECT_EQ(sw[0]->font, 0x1000);
    EXPECT_EQ(*sw[0]->active, 1);
    // The band lies behind the switch's line.
    EXPECT_LE(bands[0]->y1, sw[0]->y1);
    EXPECT_GE(bands[0]->y2, sw[0]->y1);
    F().Design_Position = 1;
    // The page can be built repeatedly without clearing, as it replaces the area's earlier
    // contents. The loops below depend on this when they expect exactly one picture or list after
    // each build.
    Position_BemeOps_General_Page(area);
    EXPECT_GT(Item_Count(), 20u);
    EXPECT_TRUE(Has_Text("maximaler Bewehrungsgrad: max \xCB"));
    const ViewAreaItem* ratio = Field_Of(area, &F().Max_Reinf_Ratio);
    ASSERT_NE(ratio, nullptr);
    EXPECT_STREQ(ratio->text, "%5.1f");
    EXPECT_TRUE(Has_Text("%"));
}

TEST_F(GeneralPages, TransformationOnlyForWallsAndPlatesOfTheNewerClasses) {
    // Walls and plates are shown to have the transformation list only in the 1xx numbers: 103, 104
    // and 114 have it, while 3, 4, 13 and 14 do not. Folded plates (105, 115) and the rotational
    // shell (121) go without it too.
    const struct {
        int application;
        bool shown;
    } cases[] = {{103, true}, {104, true}, {114, true}, {3, false},   {4, false},
                 {13, false}, {14, false}, {105, false}, {115, false}, {121, false}};
    for (const auto& c : cases) {
        Use(c.application);
        Position_BemeOps_General_Page(area);
        EXPECT_EQ(Has_Text(Transformation), c.shown) << c.application;
        EXPECT_EQ(Targets_Of(area, 16, &F().Transformation_Method).size(), c.shown ? 1u : 0u)
            << c.application;
    }
    // The loop ended with application 121, where the list is missing. Without this switch and a
    // new build, the [0] below would index an empty vector.
    Use(114);
    Position_BemeOps_General_Page(area);
    const ViewAreaItem* list = Targets_Of(area, 16, &F().Transformation_Method)[0];
    EXPECT_EQ(list->extra, 3);
    EXPECT_EQ(list->colour, 12); // characters wide
    // The entries hang on ptr3 as an untyped pointer, and extra gives their number, 3 here. Their
    // order matters because the bound value stores the index.
    const auto* e = static_cast<const TextListEntry*>(list->ptr3);
    EXPECT_STREQ(e[0].text, "Baumann");
    EXPECT_STREQ(e[1].text, "EC 2 (6.92)");
    EXPECT_STREQ(e[2].text, "Th\x81rlimann");
    const ViewAreaItem* arr = Targets_Of(area, 16, &F().Reinforcement_Arrangement)[0];
    const auto* a = static_cast<const TextListEntry*>(arr->ptr3);
    EXPECT_EQ(arr->extra, 2);
    EXPECT_STREQ(a[0].text, "Zugbewehrung");
    EXPECT_STREQ(a[1].text, "symm. Bewehrung");
}

TEST_F(GeneralPages, RotationalShellShowsItsPictureAndRowsNoDirections) {
    Use(121);
    Position_BemeOps_General_Page(area);
    EXPECT_EQ(Pictures(), std::vector<std::string>{"fwbemop_Richt.bmp"});
    EXPECT_FALSE(Has_Text("Bewehrungsrichtungen"));
    EXPECT_TRUE(Targets_Of(area, 16, &F().Reinforcement_Directions).empty());
    // The direction fields share the lower part of the page with other application numbers, so
    // each of the four addresses is checked to be unbound here.
    for (double* d : {&F().Direction_Angle_1, &F().Direction_Angle_2, &F().Direction_Param_1,
                      &F().Direction_Param_2})
        EXPECT_EQ(Field_Of(area, d), nullptr);
    int n_minus = 0, n_plus = 0;
    // The comparisons add 0 or 1 to each counter. Two hits per label mean one row in each of the
    // two blocks.
    for (const std::string& t : Texts()) n_minus += t == "n-", n_plus += t == "n+";
    EXPECT_EQ(n_minus, 2); // axis distances and base reinforcement
    EXPECT_EQ(n_plus, 2);
    EXPECT_FALSE(Has_Text("z-"));
    // The picture is drawn with white transparent.
    const ViewAreaItem* pic = Items_Of_Kind(area, 3)[0];
    // For a picture item the colour is the one left out when drawing.
    EXPECT_EQ(pic->colour, Nearest_RGB_Color(255, 255, 255));
}

TEST_F(GeneralPages, EachDirectionItsPictureAndFields) {
    // The fields are given as pointers to members, so the table does not depend on where the
    // working copy lies. They are resolved against it only when the items are looked up.
    const struct {
        int choice;
        const char* picture;
        std::vector<double Faltwerk_BemeOps::*> fields;
        std::vector<const char*> formats;
    } cases[] = {
        {0, "fwbemop_Richt1.bmp", {&Faltwerk_BemeOps::Direction_Angle_1}, {"%6.2f"}},
        {1, "fwbemop_Richt2.bmp",
         {&Faltwerk_BemeOps::Direction_Param_1, &Faltwerk_BemeOps::Direction_Param_2},
         {"%5.2f", "%5.2f"}},
        {2, "fwbemop_Richt3.bmp",
         {&Faltwerk_BemeOps::Direction_Angle_1, &Faltwerk_BemeOps::Direction_Angle_2},
         {"%6.2f", "%6.2f"}},
        {3, "fwbemop_Richt4.bmp",
         {&Faltwerk_BemeOps::Direction_Param_1, &Faltwerk_BemeOps::Direction_Param_2,
          &Faltwerk_BemeOps::Direction_Angle_1},
         {"%5.2f", "%5.2f", "%6.2f"}},
    };
    for (const auto& c : cases) {
        F().Reinforcement_Directions = c.choice;
        Position_BemeOps_General_Page(area);
        EXPECT_EQ(Pictures(), std::vector<std::string>{c.picture}) << c.choice;
        const ViewAreaItem* pic = Items_Of_Kind(area, 3)[0];
        int shown = 0;
        // Counting the bound fields over all four members catches a field that is shown in
        // addition to the expected ones. The lookups that follow prove only that the expected ones
        // are there.
        for (double Faltwerk_BemeOps::*m :
             {&Faltwerk_BemeOps::Direction_Angle_1, &Faltwerk_BemeOps::Direction_Angle_2,
              &Faltwerk_BemeOps::Direction_Param_1, &Faltwerk_BemeOps::Direction_Param_2})
            shown += Field_Of(area, &(F().*m)) != nullptr;
        EXPECT_EQ(shown, int(c.fields.size())) << c.choice;
        for (size_t k = 0; k < c.fields.size(); ++k) {
            // The member pointer is applied to the live copy, and the resulting address identifies
            // the field.
            const ViewAreaItem* it = Field_Of(area, &(F().*c.fields[k]));
            ASSERT_NE(it, nullptr) << c.choice;
            EXPECT_STREQ(it->text, c.formats[k]);
            EXPECT_EQ(it->change, nullptr); // any value, no limit
            // Laid over the picture.
            EXPECT_GE(it->x1, pic->x1);
            EXPECT_LE(it->x1, pic->x2);
            EXPECT_GE(it->y1, pic->y1);
            EXPECT_LE(it->y1, pic->y2);
        }
    }
    // A stored choice beyond the list shows and keeps entry 0.
    F().Reinforcement_Directions = 7;
    Position_BemeOps_General_Page(area);
    // The correction is written back to the working copy while the page is built, so a stored 7 is
    // lost as soon as the page is shown.
    EXPECT_EQ(F().Reinforcement_Directions, 0);
}

TEST_F(GeneralPages, SurfaceLimitsOfAxisDistancesAndBaseReinforcement) {
    // Choice 2 is the one that shows both angle fields. With another choice at least one of the
    // two lookups below would return null.
    F().Reinforcement_Directions = 2;
    Position_BemeOps_General_Page(area);
    Faltwerk_BemeOps& v = F();
    // The last column is what remains after an entry of -2: distances and base reinforcement are
    // raised to 0, while the angles have no limit and keep -2.
    const struct {
        double* value;
        const char* format;
        double stored;
    } cases[] = {{&v.Axis_Distance_Neg_1, "%5.1f", 0}, {&v.Axis_Distance_Neg_2, "%5.1f", 0},
                 {&v.Axis_Distance_Pos_1, "%5.1f", 0}, {&v.Axis_Distance_Pos_2, "%5.1f", 0},
                 {&v.Base_Reinf_Neg_1, "%5.2f", 0},    {&v.Base_Reinf_Neg_2, "%5.2f", 0},
                 {&v.Base_Reinf_Pos_1, "%5.2f", 0},    {&v.Base_Reinf_Pos_2, "%5.2f", 0},
                 {&v.Direction_Angle_1, "%6.2f", -2},  {&v.Direction_Angle_2, "%6.2f", -2}};
    for (const auto& c : cases) {
        const ViewAreaItem* it = Field_Of(area, c.value);
        ASSERT_NE(it, nullptr) << c.format;
        EXPECT_STREQ(it->text, c.format);
        // An entry of -2 as the view area hands it to the field's change routine.
        *c.value = -2;
        // The change routine receives the address of the value as an integer and corrects the
        // value in place. The angle fields have no such routine, hence the check for null.
        if (it->change) it->change(reinterpret_cast<intptr_t>(it->value));
        EXPECT_DOUBLE_EQ(*c.value, c.stored) << c.format;
    }
    // Rows z- and z+ with their units, twice.
    int cm = 0, cm2 = 0;
    // The texts are compared whole, so "cm" does not also count the longer unit of the
    // reinforcement rows.
    for (const std::string& t : Texts()) cm += t == "cm", cm2 += t == "cm\xFD/m";
    EXPECT_EQ(cm, 2);
    EXPECT_EQ(cm2, 2);
    EXPECT_TRUE(Has_Text("Achsabst\x84nde"));
    EXPECT_TRUE(Has_Text("Grundbewehrung"));
    EXPECT_EQ(Text("Achsabst\x84nde")->x2, 1); // heading font
}

TEST_F(GeneralPages, SurfaceStirrupLineOnlyForPlatesAndFoldedPlatesWithExtendedChecks) {
    // Both conditions are needed: 104 without the extended checks shows nothing, and neither do
    // 103, 3 and 121 with them.
    const struct {
        int application, extended;
        bool shown;
    } cases[] = {{104, 1, true},  {105, 1, true},  {114, 1, true},  {115, 1, true},
                 {104, 0, false}, {105, 0, false}, {103, 1, false}, {3, 1, false},
                 {121, 1, false}};
    for (const auto& c : cases) {
        Use(c.application);
        Set_Extended_Checks(c.extended);
        Position_BemeOps_General_Page(area);
        const ViewAreaItem* f = Field_Of(area, &F().Base_Stirrup_Reinf);
        EXPECT_EQ(f != nullptr, c.shown) << c.application << " " << c.extended;
        EXPECT_EQ(Has_Text(Stirrup), c.shown) << c.application;
        // Where the line is missing there is no field, and the checks below would follow a null
        // pointer.
        if (!f) continue;
        const ViewAreaItem* note = Text("nicht DIN 1045 (7.88)");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->font, 0x1002);
        EXPECT_EQ(note->colour, Nearest_RGB_Color(0, 0, 255));
        EXPECT_EQ(Text("sq0")->font, 0x1002);
        // y grows downwards, so the larger value places the index below the letter.
        EXPECT_GT(Text("sq0")->y1, Text("a")->y1); // set slightly lower
        EXPECT_TRUE(Has_Text("cm\xFD/m\xFD"));
        EXPECT_STREQ(f->text, "%5.2f");
        F().Base_Stirrup_Reinf = -2;
        f->change(reinterpret_cast<intptr_t>(f->value));
        EXPECT_DOUBLE_EQ(F().Base_Stirrup_Reinf, 0);
    }
}

// ---- Member page ----

TEST_F(GeneralPages, MemberDesignOffShowsOnlyTheSwitch) {
    M().Design_Member = 0;
    Beam_BemeOps_General_Page(area, 3);
    EXPECT_EQ(Item_Count(), 2u);
    const auto sw = Switches_Of(area, &M().Design_Member);
    ASSERT_EQ(sw.size(), 1u);
    EXPECT_STREQ(sw[0]->text, "Der Stab soll bemessen werden");
    EXPECT_EQ(Items_Of_Kind(area, 11)[0]->colour, Nearest_RGB_Color(203, 248, 235));
}

TEST_F(GeneralPages, FoldedPlateRectangleLayoutPicturesAndCornerRule) {
    Use(105);
    M().Reinforcement_Layout = 3;
    // In corner order these are top left 10, top right 30, bottom left 20 and bottom right 40.
    // Four different values make it visible which corner a copied value came from.
    M().Base_Reinf_2 = 10, M().Base_Reinf_1 = 30, M().Base_Reinf_4 = 20, M().Base_Reinf_3 = 40;
    Beam_BemeOps_General_Page(area, 3);
    // Kind 17 is a list whose entries are cells of one picture strip: x2 and y2 give the cell size
    // 119 x 39 and extra the number of cells. It is not a picture item, so Pictures() below
    // reports only the section drawing.
    const auto lists = Targets_Of(area, 17, &M().Reinforcement_Layout);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->extra, 4);
    EXPECT_EQ(lists[0]->x2, 119);
    EXPECT_EQ(lists[0]->y2, 39);
    EXPECT_EQ(lists[0]->number, 0);
    const std::string strip = lists[0]->text;
    EXPECT_EQ(strip.substr(strip.find_last_of("/\\") + 1), "stbemop_sym.bmp");
    EXPECT_EQ(Pictures(), std::vector<std::string>{"stbemop_R2x.bmp"});
    // Layout 3: all four corners entered freely.
    for (double* d : {&M().Base_Reinf_1, &M().Base_Reinf_2, &M().Base_Reinf_3, &M().Base_Reinf_4})
        EXPECT_EQ(*Field_Of(area, d)->active, 1);
    EXPECT_DOUBLE_EQ(M().Base_Reinf_3, 40);
    // Changing to layout 0 fills the three other corners from top left and greys them.
    M().Reinforcement_Layout = 0;
    // The corner rule is applied while the page is built. Setting the layout alone changes no
    // corner. After the build, 30, 20 and 40 have all become 10.
    Beam_BemeOps_General_Page(area, 3);
    EXPECT_DOUBLE_EQ(M().Base_Reinf_1, 10);
    EXPECT_DOUBLE_EQ(M().Base_Reinf_4, 10);
    EXPECT_DOUBLE_EQ(M().Base_Reinf_3, 10);
    EXPECT_EQ(*Field_Of(area, &M().Base_Reinf_2)->active, 1);
    // The three corners that are filled from another one are locked, otherwise an entry there
    // would be overwritten at the next build.
    for (double* d : {&M().Base_Reinf_1, &M().Base_Reinf_3, &M().Base_Reinf_4})
        EXPECT_EQ(*Field_Of(area, d)->active, 0);
    EXPECT_TRUE(Has_Text("links        rechts"));
    // The axis distances as a cross around the section.
    for (const char* t : {"ro", "rl", "rr", "ru"}) EXPECT_TRUE(Has_Text(t)) << t;
    // The two side distances stand on one line, with distance 1 above and distance 3 below them.
    EXPECT_EQ(Field_Of(area, &M().Axis_Distance_2)->y1, Field_Of(area, &M().Axis_Distance_4)->y1);
    EXPECT_LT(Field_Of(area, &M().Axis_Distance_1)->y1, Field_Of(area, &M().Axis_Distance_2)->y1);
    EXPECT_GT(Field_Of(area, &M().Axis_Distance_3)->y1, Field_Of(area, &M().Axis_Distance_2)->y1);
}

TEST_F(GeneralPages, FoldedPlateActivityOfTheCornersByLayout) {
    Use(115);
    // The columns are top right, bottom left and bottom right. A corner is open exactly when the
    // layout does not derive it: layout 1 copies left to right, so only bottom left stays open
    // besides top left, and layout 2 copies top to bottom, so top right does.
    const struct {
        int layout;
        int tr, bl, br;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 1, 0, 0}, {3, 1, 1, 1}};
    for (const auto& c : cases) {
        M().Reinforcement_Layout = c.layout;
        Beam_BemeOps_General_Page(area, 3);
        EXPECT_EQ(*Field_Of(area, &M().Base_Reinf_2)->active, 1) << c.layout;
        EXPECT_EQ(*Field_Of(area, &M().Base_Reinf_1)->active, c.tr) << c.layout;
        EXPECT_EQ(*Field_Of(area, &M().Base_Reinf_4)->active, c.bl) << c.layout;
        EXPECT_EQ(*Field_Of(area, &M().Base_Reinf_3)->active, c.br) << c.layout;
    }
    // T-beams offer two layout pictures; a stored layout 3 shows and keeps entry 0.
    M().Reinforcement_Layout = 3;
    Beam_BemeOps_General_Page(area, 1);
    // Kind 1 offers fewer layouts than the rectangle, so the limit for a stored layout depends on
    // the member kind: 3 is valid for kind 3 and falls back to 0 here.
    EXPECT_EQ(Targets_Of(area, 17, &M().Reinforcement_Layout)[0]->extra, 2);
    EXPECT_EQ(M().Reinforcement_Layout, 0);
    EXPECT_EQ(Pictures(), std::vector<std::string>{"stbemop_PBuFW.bmp"});
}

TEST_F(GeneralPages, PlateTBeamRowsAndPicture) {
    Use(104);
    Beam_BemeOps_General_Page(area, 1);
    int oben = 0, unten = 0;
    for (const std::string& t : Texts()) oben += t == "oben", unten += t == "unten";
    EXPECT_EQ(oben, 2);
    EXPECT_EQ(unten, 2);
    EXPECT_TRUE(Has_Text("ro"));
    EXPECT_TRUE(Has_Text("ru"));
    // On a plate the T-beam has one row each for top and bottom. These use members 1 and 3, and
    // the values for the sides or further corners get no field.
    EXPECT_NE(Field_Of(area, &M().Axis_Distance_1), nullptr);
    EXPECT_NE(Field_Of(area, &M().Axis_Distance_3), nullptr);
    EXPECT_EQ(Field_Of(area, &M().Axis_Distance_2), nullptr);
    EXPECT_NE(Field_Of(area, &M().Base_Reinf_1), nullptr);
    EXPECT_NE(Field_Of(area, &M().Base_Reinf_3), nullptr);
    EXPECT_EQ(Field_Of(area, &M().Base_Reinf_2), nullptr);
    // The effective width is missing for application 104 only because of the application: the same
    // member kind shows it under 105.
    EXPECT_FALSE(Has_Text("mitwirkende Plattenbreite"));
    EXPECT_EQ(Field_Of(area, &M().Eff_Width_Start), nullptr);
    EXPECT_EQ(Pictures(), std::vector<std::string>{"stbemop_PBu1x.bmp"});
    // The two-entry text list; a stored layout 2 shows and keeps entry 0.
    M().Reinforcement_Layout = 2;
    Beam_BemeOps_General_Page(area, 1);
    // Application 104 uses a text list (kind 16) for the layout where 105 uses the picture strip
    // (kind 17). Both are bound to the same value, so the lookup has to name the right kind.
    const auto lists = Targets_Of(area, 16, &M().Reinforcement_Layout);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->extra, 2);
    EXPECT_EQ(lists[0]->colour, 15);
    const auto* e = static_cast<const TextListEntry*>(lists[0]->ptr3);
    EXPECT_STREQ(e[0].text, "symmetr. Bewehrung");
    EXPECT_STREQ(e[1].text, "Zugbewehrung      ");
    EXPECT_EQ(M().Reinforcement_Layout, 0);
}

TEST_F(GeneralPages, SectionPictureByKindAndApplication) {
    // For kinds 1 to 3 the picture also depends on the application, as with kind 3: R1x under 220
    // but R2x under 115. Kind 6 gives the same picture in both applications tried. Kinds 0 and 7
    // lie outside the known range and must give no picture at all.
    const struct {
        int application, kind;
        const char* picture;
    } cases[] = {{104, 1, "stbemop_PBu1x.bmp"}, {105, 1, "stbemop_PBuFW.bmp"},
                 {103, 2, "stbemop_PBo1x.bmp"}, {105, 2, "stbemop_PBoFW.bmp"},
                 {220, 3, "stbemop_R1x.bmp"},   {115, 3, "stbemop_R2x.bmp"},
                 {104, 4, "stbemop_Kv.bmp"},    {105, 5, "stbemop_Kr.bmp"},
                 {220, 6, "stbemop_DT1x.bmp"},  {105, 6, "stbemop_DT1x.bmp"},
                 {104, 0, nullptr},             {104, 7, nullptr}};
    for (const auto& c : cases) {
        Use(c.application);
        Beam_BemeOps_General_Page(area, c.kind);
        if (c.picture)
            EXPECT_EQ(Pictures(), std::vector<std::string>{c.picture}) << c.application << c.kind;
        else
            EXPECT_TRUE(Pictures().empty()) << c.kind;
    }
}

TEST_F(GeneralPages, SolidCircleAxisDistanceAreaAndSpiral) {
    Use(220);
    // The spiral switch starts at off, so that the build after switching it on shows what it adds:
    // the four spiral fields and a different section picture.
    M().Transverse_Reinforcement = 0;
    Beam_BemeOps_General_Page(area, 4);
    EXPECT_TRUE(Has_Text("Achsabstand in cm"));
    EXPECT_EQ(Text("Achsabstand in cm")->x2, 0); // text font
    EXPECT_TRUE(Has_Text("ra"));
    EXPECT_TRUE(Has_Text("vorh. A"));
    EXPECT_EQ(Text("s")->font, 0x1002);
    EXPECT_EQ(Text("Grundbewehrung in cm\xFD")->x2, 0);
    EXPECT_FALSE(Has_Text("Bewehrungsanordnung"));
    EXPECT_NE(Field_Of(area, &M().Axis_Distance_1), nullptr);
    EXPECT_NE(Field_Of(area, &M().Base_Reinf_1), nullptr);
    EXPECT_EQ(Field_Of(area, &M().Axis_Distance_3), nullptr);
    EXPECT_EQ(Switches_Of(area, &M().Transverse_Reinforcement).size(), 1u);
    EXPECT_TRUE(Has_Text("(nur wirksam bei der Biege-"));
    EXPECT_TRUE(Has_Text(" bemessung nach DIN 1045 (7.88))"));
    EXPECT_EQ(Field_Of(area, &M().Spiral_Sk), nullptr);
    EXPECT_EQ(Pictures(), std::vector<std::string>{"stbemop_Kv.bmp"});
    M().Transverse_Reinforcement = 1;
    Beam_BemeOps_General_Page(area, 4);
    EXPECT_EQ(Pictures(), std::vector<std::string>{"stbemop_Kw.bmp"});
    const struct {
        double* value;
        const char *label, *unit;
    } spiral[] = {{&M().Spiral_Diameter, "dw", "cm"},
                  {&M().Spiral_Bar_Diameter, "dsw", "mm"},
                  {&M().Spiral_Pitch, "sw", "cm"},
                  {&M().Spiral_Sk, "sk", "m"}};
    for (const auto& s : spiral) {
        const ViewAreaItem* f = Field_Of(area, s.value);
        ASSERT_NE(f, nullptr) << s.label;
        EXPECT_STREQ(f->text, "%5.1f");
        ASSERT_NE(Text(s.label), nullptr);
        EXPECT_EQ(Text(s.label)->y1, f->y1);
        bool unit = false;
        // The unit is searched on the field's own line. "cm" occurs more than once on the page, so
        // a lookup by text alone could return the unit of another row.
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            unit = unit || (it->y1 == f->y1 && !std::strcmp(it->text, s.unit));
        EXPECT_TRUE(unit) << s.label;
    }
}

TEST_F(GeneralPages, RingRowsAndItsLayoutList) {
    Use(104);
    Beam_BemeOps_General_Page(area, 5);
    EXPECT_TRUE(Has_Text("ra"));
    EXPECT_TRUE(Has_Text("ri"));
    EXPECT_TRUE(Has_Text("au\xE1" "en"));
    EXPECT_TRUE(Has_Text("innen"));
    EXPECT_NE(Field_Of(area, &M().Axis_Distance_3), nullptr);
    EXPECT_NE(Field_Of(area, &M().Base_Reinf_3), nullptr);
    // The ring has a list of its own: entry 1 names the outer reinforcement, where the T-beam's
    // list has the tension reinforcement. The trailing blanks belong to the text and count in the
    // comparison.
    const auto* e = static_cast<const TextListEntry*>(
        Targets_Of(area, 16, &M().Reinforcement_Layout)[0]->ptr3);
    EXPECT_STREQ(e[1].text, "Au\xE1" "enbewehrung    ");
}

TEST_F(GeneralPages, HaunchSwitchOffKeepsTheEndWidthEqualToTheStart) {
    Use(105);
    // The switch and the end width are members of the sheet itself, while the start width is one
    // of the design values. The test therefore needs both references.
    Stab_BemeOps_Sheet& w = *Stab_BemeOps_Sheet_Copy();
    M().Eff_Width_Start = 120;
    w.Haunch_Switch = 1;
    // 150 differs from the start width of 120, so it can be seen that the end width is kept with
    // the switch on and overwritten with it off.
    w.Eff_Width_End = 150;
    Beam_BemeOps_General_Page(area, 1);
    EXPECT_TRUE(Has_Text("mitwirkende Plattenbreite"));
    EXPECT_EQ(Text("(hier: nur f\x81r Bemessung)")->font, 0x1002);
    EXPECT_EQ(Switches_Of(area, &w.Haunch_Switch).size(), 1u);
    EXPECT_NE(Field_Of(area, &w.Eff_Width_End), nullptr);
    EXPECT_TRUE(Has_Text("eff, Stabanfang"));
    EXPECT_TRUE(Has_Text("eff, Stabende"));
    EXPECT_DOUBLE_EQ(w.Eff_Width_End, 150);
    w.Haunch_Switch = 0;
    Beam_BemeOps_General_Page(area, 1);
    EXPECT_TRUE(Has_Text("eff"));
    EXPECT_TRUE(Has_Text("b                      cm"));
    EXPECT_EQ(Field_Of(area, &w.Eff_Width_End), nullptr);
    // Building the page with the switch off copies the start width to the end width, so the
    // earlier 150 is gone and does not return when the switch is set again.
    EXPECT_DOUBLE_EQ(w.Eff_Width_End, 120);
    // Given back, the record's end width (start plus change) equals its start.
    Stab_BemeOps r;
    Set_Stab_BemeOps_Defaults(&r);
    r.Transfer_Mask = 0x4;
    Sheet_To_Stab_BemeOps(&r, 1);
    EXPECT_DOUBLE_EQ(r.Eff_Width_Start, 120);
    // The record stores the change along the member and not the end width. Equal widths of 120 at
    // both ends therefore have to arrive as a change of 0.
    EXPECT_DOUBLE_EQ(r.Eff_Width_Start + r.Eff_Width_Change, 120);
    // Plates and other kinds have no effective width.
    Beam_BemeOps_General_Page(area, 3);
    EXPECT_FALSE(Has_Text("mitwirkende Plattenbreite"));
}

TEST_F(GeneralPages, MemberStirrupLineAndLimits) {
    // As on the surface page, the stirrup line needs one of the plate or folded plate numbers
    // together with the extended checks. The unit differs, though: here the reinforcement is given
    // per metre and not per square metre.
    const struct {
        int application, extended;
        bool shown;
    } cases[] = {{104, 1, true},  {105, 1, true},  {114, 1, true}, {115, 1, true},
                 {104, 0, false}, {103, 1, false}, {220, 1, false}};
    for (const auto& c : cases) {
        Use(c.application);
        Set_Extended_Checks(c.extended);
        Beam_BemeOps_General_Page(area, 3);
        EXPECT_EQ(Field_Of(area, &M().Base_Stirrup_Reinf) != nullptr, c.shown) << c.application;
        EXPECT_EQ(Has_Text("cm\xFD/m"), c.shown) << c.application;
    }
    // -1 in an axis distance, a base reinforcement or the stirrup field stores 0.
    Use(105);
    Set_Extended_Checks(1);
    // Layout 3 derives no corner from another, so each of the four values can be tested on its
    // own. Application 105 with the extended checks is needed for the side distances and the
    // stirrup field to be there.
    M().Reinforcement_Layout = 3;
    Beam_BemeOps_General_Page(area, 3);
    Stab_BemeOps& v = M();
    for (double* d : {&v.Axis_Distance_1, &v.Axis_Distance_2, &v.Axis_Distance_3,
                      &v.Axis_Distance_4, &v.Base_Reinf_1, &v.Base_Reinf_2, &v.Base_Reinf_3,
                      &v.Base_Reinf_4, &v.Base_Stirrup_Reinf}) {
        const ViewAreaItem* f = Field_Of(area, d);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->change, nullptr);
        *d = -1;
        // As on the surface page, the routine gets the address of the bound value and corrects it
        // in place, so the result is read from the member itself.
        f->change(reinterpret_cast<intptr_t>(f->value));
        EXPECT_DOUBLE_EQ(*d, 0);
    }
    // The maximum ratio and the effective widths take any value.
    EXPECT_EQ(Field_Of(area, &v.Max_Reinf_Ratio)->change, nullptr);
}

// The pictures of the tools folder at the sizes the pages cut and place them: the layout strip
// of four 119 x 39 cells, the direction and section pictures of the page's picture frames.
TEST(GeneralPagePictures, ToolsPicturesHaveThePagesSizes) {
    const std::string folder = std::string(SUITE_SOURCE_DIR) + "/kwint/data/pictures/tools/";
    // Reads width and height straight from the bitmap header, where they stand as 32-bit
    // little-endian numbers at bytes 18 and 22. Copying the bytes avoids an unaligned read and
    // fits a little-endian machine. A bitmap stored top-down has a negative height and would fail
    // the comparison.
    auto size = [&](const std::string& name, int32_t* w, int32_t* h) {
        std::ifstream in(folder + name, std::ios::binary);
        char head[26] = {};
        in.read(head, sizeof head);
        // A missing file and one shorter than the 26 bytes both leave the stream in a failed
        // state, so the sizes are used only after a complete read.
        if (!in || head[0] != 'B' || head[1] != 'M') return false;
        std::memcpy(w, head + 18, 4);
        std::memcpy(h, head + 22, 4);
        return true;
    };
    // The strip stacks its four layout cells vertically: 4 x 39 = 156 pixels high and 119 wide,
    // the cell size the member page gives its layout list. The other pictures must match the
    // constants exactly, as the entry fields are laid over them.
    const struct {
        const char* name;
        int w, h;
    } cases[] = {
        {"stbemop_sym.bmp", 119, 4 * 39},
        {"fwbemop_Richt.bmp", BemeOps_Direction_Picture_W, BemeOps_Direction_Picture_H},
        {"fwbemop_Richt1.bmp", BemeOps_Direction_Picture_W, BemeOps_Direction_Picture_H},
        {"fwbemop_Richt2.bmp", BemeOps_Direction_Picture_W, BemeOps_Direction_Picture_H},
        {"fwbemop_Richt3.bmp", BemeOps_Direction_Picture_W, BemeOps_Direction_Picture_H},
        {"fwbemop_Richt4.bmp", BemeOps_Direction_Picture_W, BemeOps_Direction_Picture_H},
        {"stbemop_PBu1x.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_PBuFW.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_PBo1x.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_PBoFW.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_R1x.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_R2x.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_Kv.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_Kw.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_Kr.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
        {"stbemop_DT1x.bmp", BemeOps_Section_Picture_W, BemeOps_Section_Picture_H},
    };
    for (const auto& c : cases) {
        int32_t w = 0, h = 0;
        ASSERT_TRUE(size(c.name, &w, &h)) << c.name;
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }
}

} // namespace
