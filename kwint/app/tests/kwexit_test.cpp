// The ways out: the exit dialog from the end button and the frame menu, its field of the global
// edge length and its drag, the close box's question; and the information box.
#include "kwint/app/kwexit.h"

#include <gtest/gtest.h>

#include "kwint/app/kwframemenu.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

const char* const Exit_Title = "Eingabe beenden";

// The helpers below only return script text. Nothing is clicked until a test hands the joined text
// to Script and runs Main_Menu, which returns Main_Menu_No_Events when the script ends with the
// menu still open.
class KwintExitDialog : public KwintTest {
  protected:
    int x0 = 0, y0 = 0; // the dialog's corner when it opens in the middle of the screen
    void SetUp() override {
        KwintTest::SetUp();
        Application(104);
        Install_Frame_Menu();
        Set_Frame_Menu_Class(Problem_Class(), Feature_Shortcuts(), Feature_Line_Springs());
        Cut_Frame_Menu_Lists();
        Script("");
        ASSERT_EQ(Main_Menu(), Main_Menu_No_Events); // the button layout
        // Every click into the dialog is counted from this corner, so the halves must round as the
        // dialog's own do: on an 800 x 600 screen 400 - 152 = 248 and 300 - 150 = 150.
        x0 = NPIXEL_X / 2 - 305 / 2, y0 = NPIXEL_Y / 2 - 301 / 2;
        // The options are shared between tests, so an edge length taken over by an earlier one
        // must not reach the next.
        Globals() = Global_Options();
    }
    std::string End_Button() const {
        int x, y;
        Main_Menu_Button_Corner(23, &x, &y);
        return Click_At(x + 16, y + 15);
    }
    // dx and dy are the distance the dialog was dragged before the click. Ok has no such shift and
    // fits only a dialog in the middle.
    std::string Cancel(int dx = 0, int dy = 0) const {
        return Click_At(x0 + dx + 23, y0 + dy + 279);
    }
    std::string Ok() const { return Click_At(x0 + 278, y0 + 279); }
    std::string Shown() const { return std::string("sheet ") + Exit_Title + "\n"; }
};

TEST_F(KwintExitDialog, CancelStaysAndAPendingEndDoesNotComeBack) {
    // The activation count runs on over the whole process, so only its growth is compared.
    const int before = plat::Sheet_Activation_Count(Exit_Title);
    Script(End_Button() + Shown() + Cancel());
    EXPECT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(plat::Sheet_Activation_Count(Exit_Title), before + 1);
    EXPECT_EQ(Exit_Requested(), 0);
    // "Ende" of the frame menu: the dialog once; after its cancel the choice is spent.
    Script("menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey "
           "13\n" +
           Shown() + Cancel() + "sleep 200\n");
    EXPECT_EQ(Main_Menu(), Main_Menu_No_Events);
    // A choice still pending after the cancel would open the dialog again during the last sleep,
    // and the count would pass before + 2.
    EXPECT_EQ(plat::Sheet_Activation_Count(Exit_Title), before + 2);
    EXPECT_EQ(Exit_Requested(), 0);
}

TEST_F(KwintExitDialog, OkWithSavingEndsTheMenuAndTakesTheEdgeLength) {
    // An entry above 10 is cut to 10. Zero, a negative number or text that is no number leaves the
    // old 0.8 in place.
    const struct {
        const char* typed;
        double want;
    } cases[] = {{"1.25", 1.25}, {"12", 10.0}, {"0", 0.8}, {"-1", 0.8}, {"abc", 0.8}};
    for (const auto& c : cases) {
        // The case before may have left 1.25 or 10 here, which would hide whether a refused entry
        // keeps the old value.
        Globals().edge_length = 0.8;
        std::string type;
        // Key 8 is backspace: ten of them empty the field, or the typed digits would join the
        // value already shown.
        for (int i = 0; i < 10; ++i)
            type += "key 8\n";
        for (const char* p = c.typed; *p; ++p)
            type += std::string("key '") + *p + "'\n";
        // Key 13 is the enter key and closes the entry before the click on OK.
        Script(End_Button() + Shown() + Click_At(x0 + 250, y0 + 70) + "sleep 100\n" + type +
               "key 13\nsleep 100\n" + Ok());
        EXPECT_EQ(Main_Menu(), Main_Menu_End) << c.typed;
        EXPECT_DOUBLE_EQ(Globals().edge_length, c.want) << c.typed;
    }
    // The step buttons: two small steps up, one large down.
    Globals().edge_length = 0.8;
    Script(End_Button() + Shown() + Click_At(x0 + 200 + 42 + 8, y0 + 90) +
           Click_At(x0 + 200 + 42 + 8, y0 + 90) + Click_At(x0 + 200 + 8, y0 + 90) + Ok());
    EXPECT_EQ(Main_Menu(), Main_Menu_End);
    // Only the sum of the three steps is checked, 0.8 - 0.1 = 0.7, with a tolerance because
    // decimal steps add up with rounding errors.
    EXPECT_NEAR(Globals().edge_length, 0.7, 1e-12);
}

TEST_F(KwintExitDialog, CleanUpAndCheckRunFromTheDialog) {
    // The dialog is left by cancel, so both services must have run at their own clicks and not
    // through OK.
    Script(End_Button() + Shown() + Click_At(x0 + 60, y0 + 138) + Shown() +
           Click_At(x0 + 60, y0 + 164) + "sleep 100\n" + Cancel());
    EXPECT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_TRUE(Service_Called("Clean_Data_State()"));
    EXPECT_TRUE(Service_Called("Check_Data_State()"));
}

TEST_F(KwintExitDialog, TheDialogReopensWhereTheUserLeftIt) {
    const int before = plat::Sheet_Activation_Count(Exit_Title);
    const std::string drag = "drag " + std::to_string(x0 + 150) + " " + std::to_string(y0 + 12) +
                             " " + std::to_string(x0 + 190) + " " + std::to_string(y0 + 32) + "\n";
    // The drag moves the dialog by 40 and 20 pixels. The second cancel is aimed at the moved place
    // too, although the dialog has been closed and opened in between.
    Script(End_Button() + Shown() + drag + "sleep 100\n" + Cancel(40, 20) + End_Button() + Shown() +
           Cancel(40, 20));
    EXPECT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(plat::Sheet_Activation_Count(Exit_Title), before + 2);
    int cx, cy;
    Exit_Dialog_Centre(&cx, &cy);
    EXPECT_EQ(cx, x0 + 40 + 305 / 2);
    EXPECT_EQ(cy, y0 + 20 + 301 / 2);
}

TEST_F(KwintExitDialog, TheCloseBoxAnsweredNoStays) {
    // The answer file is named and written before the reset, so that the question raised by the
    // close event finds "no" in it.
    setenv("VEMO_ANSWERS", (dir + "/answers").c_str(), 1);
    std::ofstream(dir + "/answers") << "no\n";
    plat::Message_Reset_Answers();
    QRNSetCloseFct(On_Frame_Close);
    Script("close\nsleep 100\n");
    EXPECT_EQ(Main_Menu(), Main_Menu_No_Events);
    QRNSetCloseFct(nullptr);
    EXPECT_NE(Log().find("Ende der Eingabe"), std::string::npos);
    EXPECT_NE(Log().find("Nein"), std::string::npos);
}

class KwintInfoBox : public KwintTest {};

TEST_F(KwintInfoBox, VersionAndDateFromTheVersionFile) {
    // The digits after "<" replace those behind the point, so 5.10 with <07 gives 5.07. The third
    // line up to its closing bracket serves as the date, otherwise the second line does.
    const struct {
        const char* file; // none: no file
        const char* version;
        const char* date;
    } cases[] = {
        {"5.10\n01.02.2004\nKorrektur Statik 05.03.2004) Fehlerbehebung <07\n", "5.07",
         "Korrektur Statik 05.03.2004)"},
        {"5.10\n01.02.2004\nkurz <07\n", "5.07", "01.02.2004"},
        {"5.10\r\n01.02.2004\r\n", "5.10", "01.02.2004"},
        {nullptr, "????", "????"},
    };
    for (const auto& c : cases) {
        // Without this the case with no file would read the one written by the case before.
        std::filesystem::remove(dir + "/exec/version");
        if (c.file) std::ofstream(dir + "/exec/version") << c.file;
        std::string version, date;
        Info_Box_Version(&version, &date);
        EXPECT_EQ(version, c.version) << (c.file ? c.file : "-");
        EXPECT_EQ(date, c.date);
    }
    const int before = plat::Sheet_Activation_Count("Info");
    Script("");
    Show_Info_Box();
    EXPECT_EQ(plat::Sheet_Activation_Count("Info"), before + 1);
}

// The verification editor's first extra button, with the extended features, opens the choice
// of the national-annex sets.
TEST(KwintNationalAnnexButton, AClickInTheVerificationEditorShowsTheSelection) {
    // The result tells which step failed: 1 the problem class, 2 the number of extra buttons, 3
    // the count of selection sheets shown.
    const int status = In_Fresh_Process([] {
        char templ[] = "/tmp/kwnadXXXXXX";
        const std::string d = mkdtemp(templ);
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_APPNR", "104", 1);
        for (const char* k : {"DATA", "EXEC", "TEMP"})
            setenv(k, d.c_str(), 1);
        plat::Reset_Current_Object();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        Check_QRN_Environment();
        if (!Set_Problem_Class()) return 1;
        Configure_Problem_Class();
        if (Nchw_Extra_Button_Count() != 2) return 2;
        nchwtest::Load_Types();
        nchwtest::Actions({{1, 1, 0}});
        Nchw_Settings().families = 0; // no settings sheet on opening
        // The sheet of 693 x 440 in the middle of the screen; the extra buttons right-aligned
        // in its button row.
        const int L = 400 - 346, T = 300 - 220, x = L + 693 - 37 * 2 - 4;
        // On the 800 x 600 screen set above, x = 54 + 693 - 74 - 4 = 669, so the click at 679, 128
        // lies ten pixels inside the first of the two buttons.
        const std::string script = d + "/script";
        std::ofstream(script) << "sleep 200\n" << Click_At(x + 10, T + 48) << "sleep 300\n";
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
        Nchw_Main_Sheet(nullptr);
        std::filesystem::remove_all(d);
        return plat::Sheet_Activation_Count("Nationale Anwendungsdokumente") == 1 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
