// The calculation options of the plane frame: the model-file section and its reading, the block
// ITERA with the tension-spring iteration and the extremisations of the verifications written
// after it, the print-list table, and the sheet driven by an event script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/frame/kwframeopts.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwtimbset.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemowin/gfx.h"

namespace {

std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

class FrameOptions : public LineTest {
  protected:
    Nchw_Type type{};
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        Frame_Calc_Options_Record() = Frame_Calc_Options{};
        Nchw_Free_All();
    }
    void TearDown() override {
        Nchw_Free_All();
        Frame_Calc_Options_Record() = Frame_Calc_Options{};
        LineTest::TearDown();
    }
    // A beam 6 m long with its tension springs switched off on the bedding constant.
    Model_Line* Beam(double bedding) {
        Model_Line* l = Line(Point(0, 0, 0), Point(6, 0, 0));
        l->section->tension_failure = 1;
        l->section->bedding = bedding;
        return l;
    }
    // A steel verification with one extremisation rule; the head line of #NACHWEISE written
    // after ITERA (number, kind, the count of extremisations written, ...), or "none".
    std::string Verification_Head() {
        if (!Nchw_Editor().head) {
            type.id = 211;
            EditorNachweis* n = Nchw_Create_Nachweis(1, "Stahl", &type);
            Nchw_Append_Extremierung(n);
        }
        const std::string text = Written([](FILE* f) {
            Write_Itera_Input(f);
            Nchw_Write_Nachweise(f, 1, 1);
            return 1;
        });
        const size_t at = text.find("#NACHWEISE\n");
        if (at == std::string::npos) return "no block";
        const std::string line = text.substr(at + 11, text.find('\n', at + 11) - at - 11);
        const size_t name = line.find("'Stahl");
        return name == std::string::npos ? line : line.substr(0, name + 6) + "'"; // the name unpadded
    }
    std::string Itera() {
        const std::string text = Written(Write_Itera_Input);
        return text;
    }
};

TEST_F(FrameOptions, TheModelFileSectionComesBack) {
    Frame_Calc_Options& o = Frame_Calc_Options_Record();
    o = Frame_Calc_Options{7, 0.25, 0.02, 3.5, 1, 0};
    const std::string text = Written(Write_DUMA_Global_Options);
    const std::string ec5 = Written([](FILE* f) {
        Write_Ec5_Globals(f);
        return 1;
    });
    EXPECT_EQ(text, "\nDUMA_CALCOPTS 1\n 1 0 7 0.250000 0.020000 3.500000\n" + ec5);
    o = Frame_Calc_Options{};
    EXPECT_EQ(Read_With(Read_DUMA_Global_Options, "\nPOINTS 0\n" + text), 1);
    EXPECT_EQ(o.ignore_compression, 1);
    EXPECT_EQ(o.ignore_tension, 0);
    EXPECT_EQ(o.max_steps, 7);
    EXPECT_DOUBLE_EQ(o.tol_deformation, 0.25);
    EXPECT_DOUBLE_EQ(o.tol_equilibrium, 0.02);
    EXPECT_DOUBLE_EQ(o.tol_stiffness, 3.5);
    // Without the section, or with a record that does not scan whole, the values stay.
    EXPECT_EQ(Read_With(Read_DUMA_Global_Options, "\nPOINTS 0\n"), 0);
    EXPECT_EQ(Read_With(Read_DUMA_Global_Options, "\nDUMA_CALCOPTS 1\n 0 1 30 x\n"), 0);
    EXPECT_EQ(o.max_steps, 7);
    EXPECT_EQ(o.ignore_tension, 0);
    // The start values of the run.
    o = Frame_Calc_Options{};
    EXPECT_EQ(Itera(), "\nITERA /\n 20 0.100000 0.010000 2.000000 0 0 0 /\n");
}

TEST_F(FrameOptions, TheTensionSpringIterationSwitchesTheExtremisationsOff) {
    // No beam: the iteration is not in force, the rule is written.
    EXPECT_EQ(Verification_Head(), " 1 211 1 0 0 'Stahl'");
    // Tension springs switched off on a beam that is not bedded: still not.
    Model_Line* l = Beam(0);
    EXPECT_EQ(Count_Tension_Spring_Beams(), 0);
    EXPECT_EQ(Itera(), "\nITERA /\n 20 0.100000 0.010000 2.000000 0 0 0 /\n");
    EXPECT_EQ(Verification_Head(), " 1 211 1 0 0 'Stahl'");
    // Bedded: in force; ITERA ends with 1 and the verification loses its extremisation (and
    // with nothing else to write, the verification itself).
    l->section->bedding = 8000;
    EXPECT_EQ(Count_Tension_Spring_Beams(), 1);
    EXPECT_EQ(Itera(), "\nITERA /\n 20 0.100000 0.010000 2.000000 0 0 1 /\n");
    EXPECT_EQ(Verification_Head(), " 0 /");
    // The data ignored: not in force again.
    Frame_Calc_Options_Record().ignore_tension = 1;
    EXPECT_EQ(Itera(), "\nITERA /\n 20 0.100000 0.010000 2.000000 0 1 0 /\n");
    EXPECT_EQ(Verification_Head(), " 1 211 1 0 0 'Stahl'");
    // The same switch at loading and before the checks, in the frame only.
    Frame_Calc_Options_Record().ignore_tension = 0;
    Nchw_Set_Extremisation_Mode(1);
    Sync_Tension_Spring_Extremisation();
    EXPECT_EQ(Nchw_Switches().extremisation_mode, 0);
    Application(105);
    Nchw_Set_Extremisation_Mode(1);
    Sync_Tension_Spring_Extremisation();
    EXPECT_EQ(Nchw_Switches().extremisation_mode, 1);
}

TEST_F(FrameOptions, ThePrintListTable) {
    Frame_Calc_Options& o = Frame_Calc_Options_Record();
    const auto printed = [this] {
        return Written([](FILE* f) {
            Print_Frame_Calc_Options(f);
            return 1;
        });
    };
    EXPECT_EQ(printed(), "");
    o.ignore_compression = 1, o.ignore_tension = 1;
    EXPECT_EQ(printed(), "#SHOWTABLE\n 1 0 3\n Rechenlaufoptionen\n  \n"
                         " Die Angaben zum Druckstabausfall werden ignoriert.\n"
                         " Die Angaben zur Zugfederausschaltung elastisch gebetteter St\x84"
                         "be werden ignoriert.\n 0 0 0 0 0\n");
    o.ignore_compression = 0;
    EXPECT_EQ(printed(), "#SHOWTABLE\n 1 0 2\n Rechenlaufoptionen\n  \n"
                         " Die Angaben zur Zugfederausschaltung elastisch gebetteter St\x84"
                         "be werden ignoriert.\n 0 0 0 0 0\n");
}

// The sheet in the middle of the screen: the step count typed as 7.9, both check texts clicked;
// without a bedded beam with tension-spring switch-off the second one does not react.
TEST_F(FrameOptions, TheSheetByScript) {
    const int x0 = NPIXEL_X / 2 - 190, y0 = NPIXEL_Y / 2 - 165, x1 = x0 + 380, y1 = y0 + 330;
    const int ax = x0 + 10, ay = y0 + 36;
    const std::string edits = "sheet Rechenlaufoptionen\n" + Click(ax + 290, ay + 42) +
                              "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey '7'\nkey '.'\nkey '9'\n"
                              "key 13\n" +
                              Click(ax + 20, ay + 146) + Click(ax + 20, ay + 164);
    Script(edits + Click(x1 - 27, y1 - 22));
    Edit_Frame_Calc_Options();
    const Frame_Calc_Options& o = Frame_Calc_Options_Record();
    EXPECT_EQ(o.max_steps, 7);
    EXPECT_EQ(o.ignore_compression, 1);
    EXPECT_EQ(o.ignore_tension, 0);
    EXPECT_DOUBLE_EQ(o.tol_deformation, 0.1);
    // With one such beam the switch reacts.
    Beam(5000);
    Frame_Calc_Options_Record() = Frame_Calc_Options{};
    Script(edits + Click(x1 - 27, y1 - 22));
    Edit_Frame_Calc_Options();
    EXPECT_EQ(o.max_steps, 7);
    EXPECT_EQ(o.ignore_compression, 1);
    EXPECT_EQ(o.ignore_tension, 1);
    // Cancel keeps the record.
    Frame_Calc_Options_Record() = Frame_Calc_Options{};
    Script(edits + Click(x0 + 20, y1 - 22));
    Edit_Frame_Calc_Options();
    EXPECT_EQ(o.max_steps, 20);
    EXPECT_EQ(o.ignore_compression + o.ignore_tension, 0);
}

} // namespace
