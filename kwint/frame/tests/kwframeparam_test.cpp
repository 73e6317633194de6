// The section pages of beam start and end: the fields of every typified shape bound to their
// slots in order with their formats over the shape's picture, the note of the end page of a
// beam that is not haunched, the value fields with the height of their end, and the note of
// profiles and imported sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/frame/kwframeparam.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/ui.h"

namespace {

// SetUp opens a property sheet with a view area on it, the tests let Show_Section_Parameters fill
// that area, and Items turns its item list into text that can be compared.
class SectionPages : public GeoTest {
  protected:
    int n = -1;
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        // A failed ASSERT ends SetUp and keeps the test body from running, but TearDown still
        // runs, then possibly with n at -1.
        ASSERT_EQ(Define_Prop_Sheet(80, 40, 460, 560, 1, 0, "Seite", 1, 1), 1);
        n = Init_View_Area(100, 60, 440, 540, 0, 0);
        ASSERT_GE(n, 0);
    }
    void TearDown() override {
        // Closes in the reverse order of opening: the view area first, then the sheet, with the
        // base fixture last. The section is reinitialised because the tests write to the shared
        // working copy.
        Close_View_Area(n);
        Undefine_Prop_Sheet();
        Init_Frame_Section(nullptr);
        GeoTest::TearDown();
    }
    // The fields as "slot format" (slot -1 for a value outside the block), the texts and the
    // pictures.
    std::string Items(const double* block) const {
        std::string out;
        for (ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next) {
            if (it->kind == 10) {
                // The slot is the distance of the bound pointer from the start of the block. A
                // field bound to the other end's block therefore shows as -1 and fails the
                // comparison.
                const long slot = it->value >= block && it->value < block + 15 ? long(it->value - block) : -1;
                out += "field " + std::to_string(slot) + " " + it->text + "\n";
            } else if (it->kind == 1)
                out += std::string("text ") + it->text + "\n";
            else if (it->kind == 3)
                out += std::string("picture ") + it->text + "\n";
        }
        return out;
    }
};

TEST_F(SectionPages, TypifiedShapesTheirFieldsInOrder) {
    Frame_Section* w = Frame_Section_Working_Copy();
    // Needed for the end block: without it the end page shows a note in place of the fields, as
    // the next test expects.
    w->haunched = 1;
    struct Case {
        int kind, shape;
        const char* picture;
        const char* fields;
    } cases[] = {
        {0, 0, "DUMA_quer_H0.bmp", "0 %6.2f|1 %6.2f|"},
        {2, 1, "DUMA_quer_B1.bmp", "1 %6.2f|0 %6.2f|6 %5.2f|2 %6.2f|"},
        {0, 2, "DUMA_quer_H2.bmp", "1 %6.2f|0 %6.2f|6 %5.2f|7 %5.2f|8 %5.2f|2 %6.2f|"},
        {0, 3, "DUMA_quer_H3.bmp", "0 %6.2f|"},
        {2, 3, "DUMA_quer_B3.bmp", "1 %6.2f|6 %6.2f|"},
        {1, 0, "DUMA_quer_S0.bmp", "1 %6.2f|0 %6.2f|3 %5.2f|4 %5.2f|"},
        {1, 2, "DUMA_quer_S2.bmp", "1 %6.2f|0 %6.2f|3 %5.2f|4 %5.2f|2 %6.2f|5 %5.2f|"},
        {1, 3, "DUMA_quer_S3.bmp", "1 %6.2f|0 %6.2f|3 %5.2f|4 %5.2f|5 %5.2f|6 %5.2f|7 %6.2f|8 %5.2f|"},
        {1, 4, "DUMA_quer_S4.bmp", "1 %6.2f|0 %6.2f|3 %5.2f|4 %5.2f|5 %5.2f|6 %5.2f|7 %5.2f|"},
        {1, 5, "DUMA_quer_S5.bmp", "1 %6.2f|0 %6.2f|3 %5.2f|4 %5.2f|6 %5.2f|"},
        {1, 7, "DUMA_quer_S7.bmp", "0 %6.2f|3 %5.2f|"},
        {1, 9, "DUMA_quer_S9.bmp", "3 %5.2f|"},
    };
    for (const Case& c : cases) {
        for (double* block : {w->start, w->end}) {
            Show_Section_Parameters(n, c.kind, 1, c.shape, block);
            const std::string items = Items(block);
            EXPECT_NE(items.find(c.picture), std::string::npos) << items;
            std::string fields;
            // Turns each '|' into a line end, so "0 %6.2f|1 %6.2f|" becomes two lines in the form
            // that Items writes.
            for (const char* p = c.fields; *p; ++p) fields += *p == '|' ? std::string("\n") : std::string(1, *p);
            std::string shown;
            // Collects what follows "field " up to and including the line end. For "field 0 %6.2f"
            // the line end is at 13, so 13 - 0 - 5 = 8 characters are taken. Comparing the whole
            // result catches missing, extra and reordered fields.
            for (size_t at = 0; (at = items.find("field ", at)) != std::string::npos; at += 6)
                shown += items.substr(at + 6, items.find('\n', at) - at - 5);
            EXPECT_EQ(shown, fields) << c.kind << " " << c.shape;
        }
    }
    // A shape number without fields leaves the page empty, which also shows that the items of the
    // previous call are gone.
    Show_Section_Parameters(n, 1, 1, 10, w->start);
    EXPECT_EQ(Items(w->start), "");
}

TEST_F(SectionPages, NotesAndValueFields) {
    Frame_Section* w = Frame_Section_Working_Copy();
    w->haunched = 0;
    for (int source : {1, 3}) {
        Show_Section_Parameters(n, 1, source, 0, w->end);
        // The last literal is split after \x81 because a hex escape takes in all hex digits that
        // follow, and the "be" of the next word would count as such.
        EXPECT_EQ(Items(w->end), "text keine weiteren Angaben erforderlich\n"
                                 "text (Der Stab ist aktuell nicht gevoutet)\n"
                                 "text Die Querschnittsparameter werden auto-\n"
                                 "text matisch vom Stabanfang \x81" "bernommen.\n");
    }
    for (int source : {0, 2}) {
        Show_Section_Parameters(n, 1, source, 0, w->start);
        // Profiles and imported sections have no fields, and the start page gets no remark about
        // haunching even though haunched is 0.
        EXPECT_EQ(Items(w->start), "text keine weiteren Angaben erforderlich\n");
    }
    // Values: A, I, Wo, Wu of the block and the height of its end (outside the block).
    w->haunched = 1;
    for (double* block : {w->start, w->end}) {
        Show_Section_Parameters(n, 3, 3, -1, block);
        const std::string items = Items(block);
        EXPECT_NE(items.find("field 9 %12.2f\ntext cm\xFD\n"), std::string::npos) << items;
        EXPECT_NE(items.find("field 10 %12.2f\ntext cm\xF9\n"), std::string::npos);
        EXPECT_NE(items.find("field 11 %12.2f\ntext cm\xFA\ntext Wu =\nfield 12 %12.2f\n"), std::string::npos);
        EXPECT_NE(items.find("text h  =\nfield -1 %12.2f\ntext cm\n"), std::string::npos);
        // Items reports both heights as slot -1, so it cannot tell them apart. The pointer of the
        // last field is compared to prove that each page edits the height of its own end.
        const ViewAreaItem* last = nullptr;
        for (ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
            if (it->kind == 10) last = it;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->value, block == w->start ? &w->height_start : &w->height_end);
    }
}

} // namespace
