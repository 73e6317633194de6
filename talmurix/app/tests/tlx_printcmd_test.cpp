/*
 * Runs the print commands without a display and judges them by return value, by the files in a
 * fresh work folder and by the text written. The commands take their input from globals: the view
 * in Current_Graphic_View, two sheet callbacks and the menu flag. Each test therefore sets these
 * before a call, and the fixture clears them on both sides of a test. View output passes through a
 * temporary file that must be gone afterwards, while the PDF beside it shows that the list viewer
 * was reached.
 */
#include "talmurix/app/tlx_printcmd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/present/tests/tlx_print_fixture.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/core.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

class PrintCommands : public testing::Test {
protected:
    // Fresh per test and named after it, so a file found here was written by the running test.
    fs::path dir;
    void SetUp() override {
        dir = Fresh_Test_Dir(std::string("tlx_printcmd_") +
                             testing::UnitTest::GetInstance()->current_test_info()->name());
        // The last part of the path serves as a name prefix, not as a folder: dir/QUAD leads to
        // dir/QUAD_TLX.TMP and dir/QUAD_TLX.pdf.
        Set_Work_Folder((dir / "QUAD").c_str());
        setenv("VEMO_LOG", (dir / "log").c_str(), 1);
        unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
        Current_Graphic_View = nullptr;
        Set_Print_Menu_Flag(0);
        Set_Print_File_Sheet(nullptr);
        Set_Print_Sheet(nullptr);
    }
    void TearDown() override {
        // The tests point this at a view local to their body, which no longer exists here, so the
        // pointer must not reach the next test.
        Current_Graphic_View = nullptr;
        Set_Print_File_Sheet(nullptr);
        Set_Print_Sheet(nullptr);
        Set_Print_Menu_Flag(0);
        unsetenv("VEMO_LOG");
        unsetenv("VEMO_PROGRAMNAME");
        plat::Reset_Current_Object();
    }
    std::string Log() const { return Read_Whole_File(dir / "log"); }
};

// What the writer saw of the temporary file before the view was written.
std::string head_seen;
// Reads the file by its path while the writer still has it open. Without the flush, text still in
// the stream's buffer would be missing from head_seen. The view is then written as usual, so the
// output as a whole can succeed.
bool Copy_Head(std::FILE* f, void*) {
    std::fflush(f);
    head_seen = Read_Whole_File(Work_Path(Print_Temp_File));
    return Write_View_Graphic(Current_Graphic_View, f);
}

}  // namespace

TEST_F(PrintCommands, TheViewGoesToTheListViewerThroughTheTemporaryFile) {
    EXPECT_EQ(Print_View_Output(true), 0);  // no view: nothing
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.TMP"));
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.view.viewFlags |= View_Deformation;
    Current_Graphic_View = &s.view;
    EXPECT_EQ(Print_View_To_Viewer(), 1);
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.TMP"));
    // Headless the list viewer writes the PDF beside the file.
    ASSERT_TRUE(fs::exists(dir / "QUAD_TLX.pdf"));
    EXPECT_GT(fs::file_size(dir / "QUAD_TLX.pdf"), 1000u);
    // Removed so that the next check proves the printer command made a PDF of its own.
    fs::remove(dir / "QUAD_TLX.pdf");
    EXPECT_EQ(Print_View_To_Printer(), 1);
    EXPECT_TRUE(fs::exists(dir / "QUAD_TLX.pdf"));
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.TMP"));
    // Without a program name the file starts with the graphic block, with one with its head.
    EXPECT_EQ(Print_Through_Temp_File(Copy_Head, nullptr, false, true), 1);
    EXPECT_EQ(head_seen, "");
    setenv("VEMO_PROGRAMNAME", "TALMURIX", 1);
    // Follows the change of the variable, as in SetUp, so that the next output works with the new
    // program name.
    plat::Reset_Current_Object();
    EXPECT_EQ(Print_Through_Temp_File(Copy_Head, nullptr, false, true), 1);
    EXPECT_EQ(head_seen, "\n#INCLUDE\n%EXEC%\\TALMURIX\\HEADER.OLI\n");
}

TEST_F(PrintCommands, AFileThatCannotBeWrittenIsReportedAndNotHandedOver) {
    Printed_View s;
    Current_Graphic_View = &s.view;
    // The temporary file's name taken by a folder: it cannot be opened.
    fs::create_directory(dir / "QUAD_TLX.TMP");
    EXPECT_EQ(Print_View_To_Viewer(), 0);
    EXPECT_NE(Log().find("Es ist ein Fehler beim Erstellen"), std::string::npos) << Log();
    EXPECT_NE(Log().find("der Druckdatei aufgetreten."), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.pdf"));
    // The name must be free again, otherwise the next call would already fail on opening and never
    // reach the writer.
    fs::remove(dir / "QUAD_TLX.TMP");
    // A writer that fails: the message again, no PDF and no file left.
    EXPECT_EQ(Print_Through_Temp_File([](std::FILE*, void*) { return false; }, nullptr, true,
                                      true),
              0);
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.pdf"));
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.TMP"));
    // No view, no file: nothing written.
    std::FILE* f = std::tmpfile();
    EXPECT_FALSE(Write_View_Graphic(nullptr, f));
    EXPECT_FALSE(Write_View_Graphic(&s.view, nullptr));
    // A position of 0 shows that neither refused call put anything into the stream.
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

namespace {
int sheet_calls = 0;
fs::path print_file;
// Mode "w" empties the file on each call. The stream is left to the command, and the test reads
// the text back right after it.
std::FILE* Open_Test_Print_File() {
    ++sheet_calls;
    return std::fopen(print_file.c_str(), "w");
}
int button = 0;
int Press_Button(PrintLayout*, ViewProps*) { return button; }
}  // namespace

TEST_F(PrintCommands, PrintFileAndSettingsFollowTheSheetsAndTheMenuFlag) {
    Printed_View s;
    s.layout.areaMode = 0x1100;
    Current_Graphic_View = &s.view;
    print_file = dir / "print.oli";
    sheet_calls = 0;
    EXPECT_EQ(Print_View_To_File(), 0);  // no print-file sheet: nothing
    Set_Print_File_Sheet(Open_Test_Print_File);
    EXPECT_EQ(Print_View_To_File(), 1);
    EXPECT_EQ(sheet_calls, 1);
    const std::string t = Read_Whole_File(print_file);
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(t.rfind("\n#SETFLAGS\n4103\n\n#SHOWGRAFIC\n 1 0 0\n System\n", 0), 0u) << t;
    // The expected tail has 20 characters: 2 for -1, 2 line ends, 9 for #SETFLAGS, 1 line end, 4
    // digits and 2 line ends.
    EXPECT_EQ(t.substr(t.size() - 20), "-1\n\n#SETFLAGS\n4097\n\n");
    // The settings command acts on the button of the print sheet.
    Set_Print_Sheet(Press_Button);
    // sheetCalls is a running total that starts at 1 from the direct call above: button 0 leaves
    // it, button 2 raises it to 2, and buttons 1 and 3 make a PDF instead. The pdf column holds
    // for its own round only, as the file is removed before each.
    struct Case {
        int button;
        int result;
        int sheetCalls;
        bool pdf;
    } cases[] = {{0, 0, 1, false}, {2, 1, 2, false}, {1, 1, 2, true}, {3, 1, 2, true}};
    for (const Case& c : cases) {
        fs::remove(dir / "QUAD_TLX.pdf");
        button = c.button;
        EXPECT_EQ(Print_Settings_Command(), c.result) << c.button;
        EXPECT_EQ(sheet_calls, c.sheetCalls) << c.button;
        EXPECT_EQ(fs::exists(dir / "QUAD_TLX.pdf"), c.pdf) << c.button;
    }
    // With the menu flag the print-file button goes to the print selection, not to the file.
    Set_Print_Menu_Flag(1);
    EXPECT_EQ(Get_Print_Menu_Flag(), 1u);
    setenv("VEMO_INPUT_SCRIPT", "/dev/null", 1);
    button = 2;
    Print_Settings_Command();
    // TearDown does not clear this variable, so it has to go here or it would reach later tests.
    unsetenv("VEMO_INPUT_SCRIPT");
    // Still the 2 left by the table, so the file opener was not called.
    EXPECT_EQ(sheet_calls, 2);
}

// The contour view of the deflection of the chain's square plate, to the list viewer.
TEST_F(PrintCommands, TheDeflectionContoursOfTheSquarePlate) {
    SquareLoadCase square;
    ASSERT_TRUE(square.good()) << "the calculation chain did not run";
    FEShellView* world = square.example.world;
    Printed_View s;
    s.layout.areaMode = 0x1100;
    s.view.viewFlags |= View_Contour;
    // The literal holds two strings, the name uz and, behind the inner zero, the unit mm; both
    // turn up in the expected text. 52 is also the number given to valueRange below.
    ViewSelectionListRow uz{"uz\0mm", "Durchbiegung", 1, 52, -1, nullptr, nullptr};
    ViewSelectionList list{};
    Menu_Node_Init(&list, "Konturen", "", 5, 0, 0);
    Menu_List_Add(&list, &uz);
    Menu_List_Set_Current(&list, 0);
    const int16_t colours[2] = {3, 4};
    PaletteProps palette{2, colours, 0};
    ContourProps contour("Konturen", &palette, 0, 0, 7);
    contour.quantities = &list;
    contour.object = world;
    // Comes after the list and the object are set, since the range depends on them.
    contour.calcRange();
    s.view.contourItem = &uz;
    View_Current.contour = &contour;
    Current_Graphic_View = &s.view;
    // The extremes of the layer: the largest is the centre's deflection in +Z (Kirchhoff's
    // within 3 %).
    int32_t state = 0;
    const ValueRange r = world->valueRange(state, 52, 0);
    ASSERT_EQ(state, Value_Delivered);
    const double kirchhoff = Square_Kirchhoff_Deflection();
    EXPECT_NEAR(r.max, kirchhoff, 0.03 * kirchhoff);
    EXPECT_NEAR(r.min, 0, 1e-3);
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(Write_View_Graphic(&s.view, f));
    // After writing, the position equals the length, so it must be taken before the rewind.
    std::string t(size_t(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(t.data(), 1, t.size(), f), t.size());
    std::fclose(f);
    // A hex escape runs on over all hex digits that follow. Here _ and r end it after CE; a letter
    // from a to f in that place would be swallowed.
    EXPECT_EQ(t.rfind("\n#SETFLAGS\n6153\n\n#SHOWGRAFIC\n 1 0 0\n Konturen uz\n 0 0 2\n"
                      " \xCE_Konturen uz\xCEr, Durchbiegung\n     Min/Max:   uz: ",
                      0),
              0u)
        << t;
    // Formatted with the contour's own format, so the comparison does not depend on a fixed number
    // of digits.
    const std::string extremes = std::string(formatNumberFormat(contour.format, r.min, 0)) + "/" +
                                 formatNumberFormat(contour.format, r.max, 0) + " mm\n";
    EXPECT_NE(t.find("uz: " + extremes), std::string::npos) << t;
    EXPECT_EQ(Print_View_To_Viewer(), 1);
    EXPECT_FALSE(fs::exists(dir / "QUAD_TLX.TMP"));
    EXPECT_GT(fs::file_size(dir / "QUAD_TLX.pdf"), 1000u);
    // The contour is a local and TearDown leaves this global alone, so it is cleared here.
    View_Current.contour = nullptr;
}
