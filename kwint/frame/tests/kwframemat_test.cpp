// The sheet "Material und Querschnitt" by script: the material strip keeps or corrects the
// section source, other material ignores the first two source segments, the button to the
// design properties answers 2, start and end exchanged, and an import through the stand-in of
// Q7-WOLP that is cancelled (the section and the use counts as before) or confirmed (the new
// section used once); the same on the beams of examples/frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsteel.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframemat.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"
#include "platform/tests/sheet_marks.h"
#include "workfile.h"

namespace {

const std::string Shown = "sheet Material und Querschnitt\n";
std::string Click(const char* text) { return std::string("click \"") + text + "\"\n"; }

std::string Answer(int kind, const std::string& name, const std::string& values) {
    return "Q7-WOLP Export\nOBJECT\n" + std::to_string(kind) + " 0 0\n\xAE" + name + "\xAF\nVALUES\n" + values + "END\n";
}

class FrameMaterialSheet : public LineTest {
  protected:
    int l = 0, t = 0;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Set_Work_Folder("FRAM");
        Reset_QImport_State();
        Reset_Frame_Material_Sheet();
        setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
        plat::Reset_Current_Object();
        std::filesystem::create_directories(dir + "/exec/Q7-WOLP");
        std::filesystem::copy_file(std::string(SUITE_BINARY_DIR) + "/vemoextr/testexec/Q7-WOLP/J.EXE",
                                   dir + "/exec/Q7-WOLP/J.EXE");
        std::filesystem::permissions(dir + "/exec/Q7-WOLP/J.EXE", std::filesystem::perms::owner_all);
        l = NPIXEL_X / 2 - 389 / 2, t = NPIXEL_Y / 2 - 431 / 2;
    }
    void TearDown() override {
        unsetenv("VEMO_STANDIN_ANSWER");
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
        Init_Frame_Section(nullptr);
        Reset_QImport_State();
        LineTest::TearDown();
    }
    // A click on segment k of the material (0) or source (1) strip, the mouse moved there first.
    std::string Segment(int strip, int k) const {
        const int x = l + 20 + 4 + 59 * k + 28, y = t + (strip == 0 ? 96 : 272) + 20;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "sleep 50\npress " + at + "release " + at + Shown;
    }
    // The import button at (50, 338) of the sheet.
    std::string Import() const {
        const std::string at = std::to_string(l + 64) + " " + std::to_string(t + 349) + "\n";
        return "press " + at + "release " + at;
    }
    int Run(Frame_Section* s, const std::string& script) {
        Script(Shown + script);
        int result = -1;
        EXPECT_EQ(Edit_Frame_Material_Section(nullptr, s, &result), s);
        return result;
    }
};

TEST_F(FrameMaterialSheet, TheStripsKeepOrCorrectTheSource) {
    // Timber, typified: steel keeps the typified source.
    Frame_Section s = frametest::Typified(0, 0, {{0, 20}, {1, 10}});
    EXPECT_EQ(Run(&s, Segment(0, 1) + Click("OK")), 1) << Log();
    EXPECT_EQ(s.material_kind, 1);
    EXPECT_EQ(s.section_source, 1);
    // Steel with a profile, back to timber: typified.
    EXPECT_EQ(Run(&s, Segment(1, 0) + Segment(0, 0) + Click("OK")), 1) << Log();
    EXPECT_EQ(s.material_kind, 0);
    EXPECT_EQ(s.section_source, 1);
    // Other material: the profile and typified segments take no click.
    s.material_kind = 3, s.section_source = 3;
    const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; };
    const int y = t + 272 + 20, x0 = l + 20 + 4 + 28, x1 = x0 + 59;
    EXPECT_EQ(Run(&s, "mouse " + at(x0, y) + "sleep 50\npress " + at(x0, y) + "release " + at(x0, y) + "mouse " +
                          at(x1, y) + "press " + at(x1, y) + "release " + at(x1, y) + "mouse " +
                          at(l + 300, t + 200) + Shown + Click("OK")),
              1)
        << Log();
    EXPECT_EQ(s.section_source, 3);
    EXPECT_EQ(Run(&s, Segment(1, 2) + Click("OK")), 1);
    EXPECT_EQ(s.section_source, 2);
}

TEST_F(FrameMaterialSheet, ShapeAndHaunch) {
    // Concrete, typified: the third symbol (cells 30 wide from x 50) is the I-beam.
    Frame_Section s = frametest::Typified(2, 0, {{0, 40}, {1, 30}});
    const std::string at = std::to_string(l + 50 + 60 + 15) + " " + std::to_string(t + 338 + 12) + "\n";
    EXPECT_EQ(Run(&s, "press " + at + "release " + at + Shown + Click("gevoutet") + Shown + Click("OK")), 1) << Log();
    EXPECT_EQ(s.concrete_shape, 2);
    EXPECT_EQ(s.haunched, 1);
}

TEST_F(FrameMaterialSheet, DesignButtonAndExchangedEnds) {
    Frame_Section s = frametest::Typified(1, 8, {{0, 10}, {3, 2}});
    s.haunched = 1, s.end[0] = 20, s.end[3] = 4;
    EXPECT_EQ(Run(&s, Click("Stabanfang") + Shown + Click("Werte von Stabanfang\nund Stabende vertauschen") + Shown +
                          Click("Angaben best\xC3\xA4tigen und zum\nBemessungseigenschaftsblatt\nwechseln")),
              2)
        << Log();
    EXPECT_EQ(s.start[0], 20);
    EXPECT_EQ(s.start[3], 4);
    EXPECT_EQ(s.end[0], 10);
    EXPECT_EQ(s.end[3], 2);
    // The values recomputed from the exchanged dimensions: A 80 at the start, 20 at the end.
    EXPECT_DOUBLE_EQ(s.start[9], 80);
    EXPECT_DOUBLE_EQ(s.end[9], 20);
    // Cancel leaves the section.
    const double d0 = s.start[0];
    EXPECT_EQ(Run(&s, Click("Stabanfang") + Shown + Click("Werte von Stabanfang\nund Stabende vertauschen") + Shown +
                          Click("Abbrechen")),
              0);
    EXPECT_EQ(s.start[0], d0);
}

TEST_F(FrameMaterialSheet, ImportCancelledOrConfirmed) {
    const std::string name = "Kasten 30x20            ";
    Geo_Write_Text("FRAMXPRT.TMP", Answer(1, name, ".A__ 24.5\n"));
    QImport* q = Make_QImport();
    Fill_QImport(q);
    ASSERT_EQ(QImport_Kind(q), 1);
    Frame_Section s;
    s.material_kind = 1, s.section_source = 2;
    s.imported = Add_QImport_Uses(q, 1);
    Geo_Write_Text(dir + "/answer.txt", Answer(1, "Kasten 40x20            ", ".A__ 30.5\n"));
    setenv("VEMO_STANDIN_ANSWER", (dir + "/answer.txt").c_str(), 1);
    EXPECT_EQ(Run(&s, Import() + Shown + Click("Abbrechen")), 0) << Log();
    EXPECT_EQ(s.imported, q);
    EXPECT_EQ(q->uses, 1);
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_EQ(std::string(QImport_Name(q)), name);
    EXPECT_TRUE(std::filesystem::exists(dir + "/temp/J.args")) << Log(); // the program ran
    Geo_Write_Text(dir + "/answer.txt", Answer(1, "Kasten 40x20            ", ".A__ 30.5\n"));
    setenv("VEMO_STANDIN_ANSWER", (dir + "/answer.txt").c_str(), 1);
    // Confirmed: the new section once, the old one gone with its last use.
    EXPECT_EQ(Run(&s, Import() + Shown + Click("OK")), 1) << Log();
    ASSERT_NE(s.imported, nullptr);
    EXPECT_EQ(s.imported->uses, 1);
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_EQ(std::string(QImport_Name(s.imported)), "Kasten 40x20            ");
    EXPECT_DOUBLE_EQ(s.start[9], 30.5);
}

// The page "Material und Typ" shows its switches' and choices' marks only while on, by their
// pixels, each clicked in turn: timber of the typified section with the generations "1988"
// and "jünger" and "gevoutet"; steel of a profile with "benutzerdefiniert" and the bending
// axes.
TEST_F(FrameMaterialSheet, ItsChoicesAndSwitchesShowTheirMarksOnlyWhileOn) {
    const struct {
        int material, source;
    } cases[] = {{0, 1}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        Frame_Section s;
        s.material_kind = c.material, s.section_source = c.source;
        Sheet_Marks marks;
        EXPECT_EQ(Run(&s, Click_Every_Mark(3) + Click("Abbrechen")), 0);
        EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
        const std::vector<std::string> seen = Mark_States(marks.Seen());
        ASSERT_EQ(seen.size(), 4u);
        for (const std::string& look : seen) EXPECT_EQ(look.size(), 3u) << look;
        EXPECT_EQ(Marks_Not_Seen_In_Both_States(marks.Seen()), std::vector<int>{})
            << seen[0] << " " << seen[1] << " " << seen[2] << " " << seen[3];
    }
}

TEST_F(FrameMaterialSheet, SelectedBeamsTakeMaterialAndSection) {
    if (Point_Pick_Kind() == 0) Init_Points();
    Clear_Undo_Files();
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(4, 0, 0), Point(8, 0, 0));
    ASSERT_NE(b->section, nullptr);
    b->section->hinges = 3;
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Script(Shown + Segment(0, 2) + Click("Abbrechen"));
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(b->section->material_kind, 1);
    Script(Shown + Segment(0, 2) + Click("OK"));
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(a->section->material_kind, 2);
    EXPECT_EQ(a->section->section_source, 1); // the profile of concrete became typified
    EXPECT_EQ(b->section->material_kind, 2);
    EXPECT_EQ(b->section->section_source, 1);
    EXPECT_EQ(b->section->hinges, 3); // the member part stays
    Clear_Undo_Files();
}

// An imported section that the selection's copy takes from its last beam leaves the list.
TEST_F(FrameMaterialSheet, AnImportedSectionNoBeamHoldsLeavesTheList) {
    if (Point_Pick_Kind() == 0) Init_Points();
    Clear_Undo_Files();
    Model_Line* a = Line(Point(0, 0, 0), Point(4, 0, 0));
    Model_Line* b = Line(Point(4, 0, 0), Point(8, 0, 0));
    ASSERT_NE(b->section, nullptr);
    Drop_Unused_QImports();
    const int before = Count_QImports();
    QImport* q = Make_QImport();
    ASSERT_NE(q, nullptr);
    b->section->section_source = 2;
    b->section->imported = Add_QImport_Uses(q, 1);
    ASSERT_EQ(Count_QImports(), before + 1);
    Select_Object(Line_Pick_Kind(), a), Select_Object(Line_Pick_Kind(), b);
    Script(Shown + Segment(0, 2) + Click("OK"));
    Edit_Material_Of_Selection_Beams();
    EXPECT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_EQ(b->section->imported, nullptr);
    EXPECT_EQ(b->section->material_kind, 2);
    EXPECT_EQ(Count_QImports(), before);
    Clear_Undo_Files();
}

// The beams of examples/frame: its haunched timber beam to steel keeps the typified source,
// back to timber from a profile makes it typified again; its concrete T-beam, the third shape,
// keeps that shape through a steel and back; its imported column keeps the imported section
// and its use count on cancel.
TEST_F(FrameMaterialSheet, TheBeamsOfTheExampleFrame) {
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    const std::string component = dir + "/FRAM";
    std::filesystem::create_directories(component);
    for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
        std::filesystem::copy_file(example + f, component + "/" + f);
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(component);
    Set_Component_Identifier("FRAM");
    Clear_Model();
    ASSERT_EQ(Load_Data_State(), 1) << Log();
    Model_Line *timber = nullptr, *concrete = nullptr, *imported = nullptr;
    for (Model_Line* line = First_Line(); line; line = line->next) {
        if (!line->section) continue;
        if (line->section->material_kind == 0) timber = line;
        if (line->section->material_kind == 2) concrete = line;
        if (line->section->section_source == 2) imported = line;
    }
    ASSERT_TRUE(timber && concrete && imported) << Log();
    EXPECT_EQ(timber->section->haunched, 1);
    Frame_Section* s = timber->section;
    EXPECT_EQ(Run(s, Segment(0, 1) + Click("OK")), 1) << Log();
    EXPECT_EQ(s->material_kind, 1);
    EXPECT_EQ(s->section_source, 1);
    EXPECT_EQ(Run(s, Segment(1, 0) + Segment(0, 0) + Click("OK")), 1) << Log();
    EXPECT_EQ(s->material_kind, 0);
    EXPECT_EQ(s->section_source, 1);
    s = concrete->section;
    const int shape = s->concrete_shape;
    EXPECT_EQ(shape, 1); // the T-beam
    EXPECT_EQ(Run(s, Segment(0, 1) + Segment(0, 2) + Click("OK")), 1) << Log();
    EXPECT_EQ(s->material_kind, 2);
    EXPECT_EQ(s->concrete_shape, shape);
    s = imported->section;
    QImport* q = s->imported;
    ASSERT_NE(q, nullptr);
    const int uses = q->uses;
    EXPECT_EQ(Run(s, Segment(0, 2) + Click("Abbrechen")), 0);
    EXPECT_EQ(s->section_source, 2);
    EXPECT_EQ(s->imported, q);
    EXPECT_EQ(q->uses, uses);
    // The example's loads, imperfections and user steel grades go with its model.
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Clear_Model();
    Einw_Free_Lists();
    Reset_Udef_Stguten();
    std::filesystem::current_path(kept);
}

// The shape symbols by their pixels: timber and concrete on their own ground with the body grey
// (212) framed in black, steel blue framed in black with a grey (192) shadow below and right.
TEST_F(FrameMaterialSheet, TheShapeSymbolsByTheirPixels) {
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 400, 200, 1, 0, "Symbole", 1, 1), 1);
    int sel[3] = {};
    const int timber = Add_Symbollist_to_PS(20, 20, 4, 0, 30, 24, 4, 0, 0, &sel[0]);
    Fill_Shape_Symbols(timber, 0);
    const int concrete = Add_Symbollist_to_PS(20, 60, 4, 0, 30, 24, 4, 0, 0, &sel[1]);
    Fill_Shape_Symbols(concrete, 2);
    const int steel = Add_Symbollist_to_PS(20, 100, 10, 0, 30, 24, 10, 0, 0, &sel[2]);
    Fill_Steel_Shape_Symbols(steel);
    Activate_Prop_Sheet();
    auto rgb = [](int r, int g, int b) { return plat::Gfx_Rgb(Nearest_RGB_Color(r, g, b)); };
    // Pixel (x, y) of symbol k of the list at (left, top): cells 30 wide, the symbol 3 in.
    auto at = [](int top, int k, int x, int y) { return plat::Gfx_Pixel(20 + 30 * k + 3 + x, top + 3 + y); };
    const struct {
        int top, k, x, y;
        uint32_t colour;
        const char* what;
    } cases[] = {
        {20, 0, 1, 1, rgb(239, 227, 156), "timber ground"},
        {20, 0, 4, 2, rgb(0, 0, 0), "timber rectangle's corner"},
        {20, 0, 12, 9, rgb(212, 212, 212), "timber rectangle's body"},
        {60, 0, 1, 1, rgb(198, 215, 198), "concrete ground"},
        {60, 1, 12, 9, rgb(212, 212, 212), "concrete T's web"},
        {60, 1, 6, 9, rgb(198, 215, 198), "beside the T's web"},
        {100, 0, 11, 9, rgb(0, 132, 236), "steel I's web"},
        {100, 0, 4, 2, rgb(0, 0, 0), "steel I's corner"},
        {100, 0, 20, 16, rgb(192, 192, 192), "steel I's shadow"},
        {100, 0, 20, 3, rgb(192, 192, 192), "shadow of the top flange"},
        {100, 0, 1, 1, rgb(255, 255, 255), "steel ground"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.top, c.k, c.x, c.y), c.colour) << c.what;
    Undefine_Prop_Sheet();
}

} // namespace
