// Action categories and the action-type legend: the category texts of every standard as a
// table, the shared buffer, the labels per standard, and the labels the actions editor shows
// through the hooks, following its display options.
#include "kwint/memberdata/kwactcat.h"

#include <string>

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwpages.h"

namespace {

class ActionCategories : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        Einw_Settings().code = 0;
    }
    void TearDown() override {
        Einw_Set_Category_Hooks(nullptr, nullptr);
        Einw_Settings().code = 0;
        SheetTest::TearDown();
    }
    static std::string Text(int standard, int kind, int subkind) {
        Einw_Settings().code = standard;
        return Action_Category_Text(kind, subkind);
    }
};

TEST_F(ActionCategories, TextsByStandardKindAndSubkind) {
    const std::string none = "????????";
    struct Case {
        int standard, kind, subkind;
        const char* text;
    } cases[] = {
        {0, 1, 99, "st\x84ndige Lasten"},
        {0, 2, 1, "ver\x84nderliche Nutzlasten in Wohn-, B\x81ror\x84umen"},
        {0, 2, 5, "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 160 kN"},
        {0, 2, 11, "sonstige ver\x84nderliche Einwirkungen"},
        {0, 2, 12, "????????"},
        {0, 2, 0, "????????"},
        {0, 3, 0, "Fl\x81ssigkeitsdruck/Maschinenlasten (\xC0=1.35)"},
        {0, 4, 1, "????????"},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 11, "Zwang aus sonstigen Einwirkungen"},
        {0, 5, 3, "Vorspannung"},
        {0, 6, 0, "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation"},
        {0, 7, 0, "Erdbebenlast"},
        {0, 8, 0, "????????"},
        {1, 7, 0, "????????"},
        {1, 1, 0, "st\x84ndige Lasten"},
        {1, 2, 8, "ver\x84nderliche Windlasten"},
        {1, 4, 3, "ver\x84nderliche Nutzlasten in Lagerr\x84umen"},
        {1, 3, 12, "????????"},
        {1, 6, 1, "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation"},
        {2, 3, 0, "ver\x84nderliche Lasten"},
        {2, 6, 0, "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation"},
        {2, 7, 0, "????????"},
        {3, 4, 0, "Zwangslasten"},
        {3, 5, 0, "ver\x84nderliche Lasten"},
        {3, 6, 0, "ver\x84nderliche Lasten"},
        {4, 4, 0, "ver\x84nderliche Lasten"},
        {4, 6, 0, "ver\x84nderliche Lasten"},
        {4, 0, 0, "????????"},
        {5, 1, 0, "st\x84ndige Lasten"},
        {5, 3, 0, "ver\x84nderliche Lasten"},
        {5, 5, 0, "Vorspannung"},
        {5, 6, 0, "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation"},
        {5, 7, 0, "????????"},
        {6, 1, 0, "????????"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.standard, c.kind, c.subkind), c.text)
            << c.standard << " " << c.kind << " " << c.subkind;
    // Standard 1: kinds 2 to 5 with sub-kind 9 are "sonstige".
    for (int kind = 2; kind <= 5; ++kind)
        EXPECT_EQ(Text(1, kind, 9), "sonstige ver\x84nderliche Einwirkungen") << kind;
    EXPECT_EQ(Text(0, 2, 12), none);
}

TEST_F(ActionCategories, OneSharedBuffer) {
    const char* first = Action_Category_Text(1, 0);
    const std::string kept = first;
    const char* second = Action_Category_Text(7, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(kept, "st\x84ndige Lasten");
    EXPECT_STREQ(first, "Erdbebenlast");
}

// From standard 0 to 3 the labels 2, 4 and 5 to 17 turn blank, label 3 keeps "Zwang"; a
// standard outside 0 to 5 keeps the labels.
TEST_F(ActionCategories, TheLegendPerStandard) {
    Einw_Settings().code = 0;
    Set_Action_Type_Legend(0);
    EXPECT_STREQ(Action_Type_Label(2), "Fl\x81ssigkeitsdruck/Maschinenlasten");
    EXPECT_STREQ(Action_Type_Label(10), "Verkehrslast: Fahrzeug bis 160 kN");
    EXPECT_STREQ(Action_Type_Label(17), "Erdbeben");
    Einw_Settings().code = 3;
    Set_Action_Type_Legend(0);
    EXPECT_STREQ(Action_Type_Label(0), "st\x84ndige Lasten");
    EXPECT_STREQ(Action_Type_Label(1), "ver\x84nderliche Lasten");
    EXPECT_STREQ(Action_Type_Label(3), "Zwang");
    for (int label : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_STREQ(Action_Type_Label(label), " ") << label;
    Einw_Settings().code = 1;
    Set_Action_Type_Legend(0);
    EXPECT_STREQ(Action_Type_Label(6), "- Wohn-, B\x81ror\x84ume");
    EXPECT_STREQ(Action_Type_Label(12), "Schneelasten");
    EXPECT_STREQ(Action_Type_Label(5), "Sonderlast");
    EXPECT_STREQ(Action_Type_Label(9), " ");
    Einw_Settings().code = 5;
    Set_Action_Type_Legend(0);
    EXPECT_STREQ(Action_Type_Label(4), "Vorspannung");
    EXPECT_STREQ(Action_Type_Label(5), "Sonderlast");
    EXPECT_STREQ(Action_Type_Label(3), " ");
    Einw_Settings().code = 9;
    Set_Action_Type_Legend(0);
    EXPECT_STREQ(Action_Type_Label(4), "Vorspannung");
}

// Through the hooks: the attached labels are the editor's type labels, a new standard chosen in
// the display options relabels them without a new attach, and the editor's category names
// are the input module's.
TEST_F(ActionCategories, TheEditorsLabelsFollowTheDisplayOptions) {
    Install_Action_Category_Hooks();
    Einw_Settings().code = 0;
    Set_Action_Type_Legend(1);
    EXPECT_STREQ(Einw_Kind_Label(3), "Fl\x81ssigkeitsdruck/Maschinenlasten");
    EXPECT_STREQ(Einw_Kind_Label(7), "Erdbeben");
    EXPECT_STREQ(Einw_Subkind_Label(1), "Nutzlast: Wohn-, B\x81ror\x84ume");
    int colour = 0;
    ASSERT_NE(Einw_Attached_Type_Label(5, &colour), nullptr);
    EXPECT_EQ(colour, Nearest_Color_Index(200, 0, 0));
    // Display options: 254 x 189 centred; the code list at (20, 55) of the view area 4 and 24
    // pixels inside the sheet; three times Down and Enter choose "DIN 1045 (1988)".
    Einw_Offered().codes = {0, 1, 2, 3, 4, 5};
    const int x0 = NPIXEL_X / 2 - 127, y0 = NPIXEL_Y / 2 - 94;
    auto click = [](int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at;
    };
    Script(click(x0 + 4 + 25, y0 + 24 + 51) + "sleep 250\nkey 336\nkey 336\nkey 336\nkey 13\n" +
           "sleep 250\n" + click(x0 + 230, y0 + 166));
    ASSERT_EQ(Einw_Display_Options_Sheet(), 1);
    ASSERT_EQ(Einw_Settings().code, 3);
    EXPECT_STREQ(Einw_Kind_Label(3), " ");
    EXPECT_STREQ(Einw_Kind_Label(4), "Zwang");
    EXPECT_STREQ(Einw_Subkind_Label(1), " ");
    EXPECT_STREQ(Einw_Kind_Name(4, 0), "Zwangslasten");
    EXPECT_STREQ(Einw_Kind_Name(7, 0), "????????");
}

} // namespace
