// The element description beside the manager's list: a new heading, a view whose layer is gone,
// the line editor's counts and labels, all read from the items of the view area.
#include "talmurix/app/tlx_prltdesc.h"

#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_prltman_fixture.h"

namespace {

class DescriptionTest : public ManagerTest {
protected:
    int area = -1;
    void SetUp() override {
        ManagerTest::SetUp();
        Define_Prop_Sheet(100, 50, 700, 700, 1, 1, "t", 31, 1);
        area = Init_View_Area(110, 80, 690, 690, 0, 1);
        Activate_Prop_Sheet();
        Forget_Element_Description();
    }
    void TearDown() override {
        Close_View_Area(area);
        ManagerTest::TearDown();
    }
    struct Shown {
        int kind;
        std::string text;
        int colour;
        const int* target;
    };
    std::vector<Shown> Items() const {
        std::vector<Shown> out;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if (it->kind == 1 || it->kind == 7 || it->kind == 15)
                out.push_back({it->kind, it->text ? it->text : "", it->colour, it->target});
        return out;
    }
    const Shown* Find(const std::string& text, int kind = 1) const {
        static std::vector<Shown> items;
        items = Items();
        for (const Shown& s : items)
            if (s.kind == kind && s.text == text) return &s;
        return nullptr;
    }
    std::vector<std::string> Texts_Containing(const std::string& part) const {
        std::vector<std::string> out;
        for (const Shown& s : Items())
            if (s.text.find(part) != std::string::npos) out.push_back(s.text);
        return out;
    }
};

int Red() { return Nearest_RGB_Color(200, 0, 0); }
int Black() { return Nearest_RGB_Color(0, 0, 0); }

TEST_F(DescriptionTest, ANewHeading) {
    Manager_Add_Heading_Node();
    PrintListNode* node = Manager_Selected();
    Draw_Element_Description(area);
    EXPECT_NE(Find("Drucklistenelement: \x9a" "berschrift"), nullptr);
    const Shown* status = Find("Status: wird gedruckt");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->colour, Black());
    // The name field and the text field hold "Überschrift", blank-padded.
    EXPECT_NE(Find(Pad_String("\x9a" "berschrift", 31), 15), nullptr);
    EXPECT_NE(Find(Pad_String("\x9a" "berschrift", 60), 15), nullptr);
    const Shown* toggle = Find("Name wie \x9a" "berschriftentext", 7);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->target, &node->nameFollowsText);
    EXPECT_EQ(*toggle->target, 1);
    // Not printed: the status in red.
    node->printed = 0;
    Draw_Element_Description(area);
    const Shown* off = Find("Status: wird nicht gedruckt");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->colour, Red());
}

TEST_F(DescriptionTest, AViewWhoseLayerIsGone) {
    Write_Square_Selection();
    Load_Manager_List();
    Manager_Selected() = Manager_Node_At(3);
    Draw_Element_Description(area);
    EXPECT_NE(Find("Drucklistenelement: Fl\x84" "chendarstellung"), nullptr);
    const Shown* state = Find("nicht gefunden");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->colour, Red());
    // The section is open from the start: the class name of the missing layer and its number.
    const Shown* text = Find("FEViewLayer 7");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->colour, Red());
    // Closed, the text goes; the view whose layer is there says "ok".
    Manager_Section_Flags(Display_Area)[5] = 0;
    Draw_Element_Description(area);
    EXPECT_EQ(Find("FEViewLayer 7"), nullptr);
    Manager_Section_Flags(Display_Area)[5] = 1;
    Manager_Selected() = Manager_Node_At(1);
    Draw_Element_Description(area);
    EXPECT_EQ(Find("nicht gefunden"), nullptr);
    EXPECT_EQ(Texts_Containing("ok").size(), 2u);
}

TEST_F(DescriptionTest, TheLineEditorCountsAndLabels) {
    Write_Square_Selection();
    Load_Manager_List();
    PrintListNode* view = Manager_Node_At(1);
    Manager_Selected() = view;
    Manager_Section_Flags(Display_Area)[3] = 1;  // "Überschriften" open
    view->headAuto = 0;
    view->headLines.counts[0] = 5;  // typed 5 large lines
    view->headLines.counts[1] = 0;
    view->headLines.counts[2] = 0;
    Draw_Element_Description(area);
    EXPECT_DOUBLE_EQ(view->headLines.counts[0], 3);
    EXPECT_EQ(Texts_Containing("(gro\xe1)").size(), 3u);
    Draw_Element_Description(area);
    EXPECT_DOUBLE_EQ(view->headLines.counts[0], 3);  // stays 3

    view->headLines.counts[0] = 1;
    view->headLines.counts[2] = 1;
    Draw_Element_Description(area);
    EXPECT_EQ(Texts_Containing("schriftenzeile"),
              (std::vector<std::string>{"\x9a" "berschriftenzeile 1 (gro\xe1)",
                                        "\x9a" "berschriftenzeile 2 (klein)"}));
    EXPECT_NE(Find("max 50 Zeichen"), nullptr);
    EXPECT_NE(Find("max 180 Zeichen"), nullptr);
    // Footing lines are "Unter..." lines.
    Manager_Section_Flags(Display_Area)[4] = 1;
    view->footAuto = 0;
    view->footLines.counts[0] = 1;  // the stored format had no footing lines
    Draw_Element_Description(area);
    EXPECT_EQ(Texts_Containing("Unterschriftenzeile 1 (gro\xe1)").size(), 1u)
        << testing::PrintToString(Texts_Containing("zeile"));
}

TEST_F(DescriptionTest, TheDescriptionTextsOfAResolvedLayer) {
    Write_Square_Selection();
    Load_Manager_List();
    PrintListNode* view = Manager_Node_At(1);
    Describe_Print_List_Element(view);
    int colour = 0;
    // The reader resolves without an object: the result case is unknown, in black.
    EXPECT_STREQ(Element_Case_Text(&colour), "unbekannter Ergebnisfall");
    EXPECT_EQ(colour, Black());
    // No object stored: nothing resolves, and the text says so in red.
    EXPECT_STREQ(Element_Object_Text(&colour), "unbekanntes Ergebnisobjekt");
    EXPECT_EQ(colour, Red());
    Describe_Print_List_Element(nullptr);
    EXPECT_STREQ(Element_Case_Text(nullptr), "");
}

} // namespace
