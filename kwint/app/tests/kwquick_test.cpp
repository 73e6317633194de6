// The quick-start manager: the run state of a component folder with its deletions, the spawn
// table of the picture menu against the stand-ins of the outside programs (the launchers, the
// print manager, the plan program, the connector program) and the real viewer, the refusal that
// names the running item, the status checker once after a plate class's start and never after
// the frame launcher, a start that fails, the pre-run check; the error list with its viewer; and
// the real launchers on the examples: CLC_UVAL on the square plate, BEM_UVAL on nwquad.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kwint/app/errfile.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwquick.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/dialog/tests/standin_fixture.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/ipc.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuild = SUITE_BINARY_DIR;
const std::string kSource = SUITE_SOURCE_DIR;

void Touch(const std::string& path, const std::string& text = "x\n") {
    std::ofstream(path, std::ios::binary) << text;
}

void Link(const std::string& target, const std::string& link) {
    fs::create_directories(fs::path(link).parent_path());
    fs::create_symlink(target, link);
}

// A component folder with the program folder "product" (the launchers' stand-ins and the real
// viewer) and the EXEC folder "exec" (the stand-ins of the environment's tools and the real text
// viewer), both with the message catalogue.
class KwintQuickStart : public KwintTest {
  protected:
    std::string product, exec;
    void SetUp() override {
        KwintTest::SetUp();
        product = dir + "/product", exec = dir + "/exec";
        for (const char* l : {"RUN_UVAL", "GEN_UVAL", "CLC_UVAL", "BEM_UVAL", "CLR_UVAL"})
            Link(kBuild + "/kwint/testproduct/" + l, product + "/" + l);
        Link(kBuild + "/exec/talmurix", product + "/talmurix");
        for (const char* t : {"ZETRAN", "GRAFOLIN", "kusmart.exe", "Q7-MEVAT/MEVAT.exe"})
            Link(kBuild + "/kwint/testexec/" + t, exec + "/" + t);
        Link(kBuild + "/exec/SKRIBO", exec + "/SKRIBO");
        fs::copy_file(kSource + "/kwint/app/tests/data/ERRORS.TXT", product + "/ERRORS.TXT");
        setenv("VEMO_PROGRAMPATH", product.c_str(), 1);
        setenv("VEMO_STANDIN_MS", "50", 1);
        Application(4); // a plate without feature switches: the picture menu
        Fresh_Model_Records();
        Forget_Tracked_Process();
        Set_Last_Quick_Start_Choice(0);
        Start_Checker(); // a flag of an earlier test
        Forget_Tracked_Process();
        Start_Checker();
    }
    void TearDown() override {
        Wait_For_Tracked();
        Forget_Tracked_Process();
        unsetenv("VEMO_PROGRAMPATH");
        unsetenv("VEMO_STANDIN_MS");
        KwintTest::TearDown();
    }
    // The script for this process only: read now, and not handed to the programs it starts.
    void Own_Script(const std::string& text) {
        Script(text);
        hitkey();
        unsetenv("VEMO_INPUT_SCRIPT");
    }
    // Waits until the tracked program has ended (at most seconds).
    bool Wait_For_Tracked(int seconds = 60) {
        for (int k = 0; k < seconds * 100 && Is_Tracked_Process_Running(); ++k)
            QRNSleep(10);
        return !Is_Tracked_Process_Running();
    }
    // A click on a button of the picture menu by its code.
    std::string Menu_Click(int code) {
        static const int rect[11][4] = {{},
                                        {10, 52, 65, 91},
                                        {17, 113, 66, 147},
                                        {71, 113, 120, 147},
                                        {125, 113, 173, 147},
                                        {178, 113, 224, 147},
                                        {13, 181, 68, 224},
                                        {72, 181, 120, 224},
                                        {124, 181, 175, 224},
                                        {179, 181, 224, 224},
                                        {217, 5, 233, 20}};
        const int* r = rect[code];
        return "sheet\n" + Click_At(4 + (r[0] + r[2]) / 2, NPIXEL_Y - 238 + (r[1] + r[3]) / 2);
    }
    std::vector<std::string> Args(const std::string& tool) {
        return standin::Args(dir + "/temp", tool);
    }
};

// The run state by the component's files, with the deletions of stale system data and results.
TEST_F(KwintQuickStart, TheRunStateOfTheComponentsFiles) {
    const struct {
        std::vector<const char*> files;
        std::vector<int> enabled;            // codes 1 .. 11
        std::vector<const char*> deleted;
    } cases[] = {
        {{}, {1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0}, {}},
        {{"QUADSYST.TLX"}, {1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0}, {}},
        {{"QUADXXUV.000", "QUADXX.ERG"}, {1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0},
         {"QUADXXUV.000", "QUADXX.ERG"}},
        {{"QUADXXUV.EIN", "QUADXXUV.000", "QUADXX.ERG"}, {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 0}, {}},
        {{"QUADXXUV.EIN", "QUADXX.ERG"}, {1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0}, {"QUADXX.ERG"}},
        {{"QUAD.ERF", "QUAD.SY3"}, {1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0}, {}},
        {{"QUAD.SY3", "QUAD.EX3"}, {1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        for (const char* f : {"QUADSYST.TLX", "QUADXXUV.000", "QUADXX.ERG", "QUADXXUV.EIN",
                              "QUAD.ERF", "QUAD.SY3", "QUAD.EX3"})
            fs::remove(f);
        std::string trace;
        for (const char* f : c.files)
            Touch(f), trace += std::string(f) + " ";
        SCOPED_TRACE(trace);
        Run_State s;
        EXPECT_EQ(Detect_Run_State(&s), c.enabled[10]);
        for (int code = 1; code <= 11; ++code)
            EXPECT_EQ(s.enabled[code], c.enabled[size_t(code - 1)]) << code;
        for (const char* f : c.deleted)
            EXPECT_FALSE(fs::exists(f)) << f;
    }
}

// Each item of the picture menu starts its program with the component identifier, tracked; the
// complete run and the mesh save first.
// The picture menu's button shows its tool tip while the mouse rests on it and takes it away
// when the mouse moves on, within the button and out of it: after the menu no tip is left.
TEST_F(KwintQuickStart, AButtonsToolTipGoesWhenTheMouseMovesOn) {
    // "Netz generieren" from (17, 113) to (66, 147) of the picture at (4, screen height - 238).
    const int x = 4 + 30, y = NPIXEL_Y - 238 + 120;
    const std::string at = std::to_string(y) + "\nsleep 400\n";
    Own_Script("sheet\nmouse " + std::to_string(x) + " " + at + "mouse " + std::to_string(x + 10) +
               " " + at + "mouse 600 100\nsleep 200\nkey 27\n");
    Quick_Start_Menu();
    EXPECT_EQ(Tooltip_Shown(), 0);
    EXPECT_EQ(Last_Quick_Start_Choice(), 0);
}

TEST_F(KwintQuickStart, TheSpawnTableOfThePictureMenu) {
    Touch("QUADXXUV.EIN"), Touch("QUADXXUV.000"), Touch("QUADXX.ERG"), Touch("QUADSYST.TLX");
    const struct {
        int code;
        const char* tool; // the stand-in whose arguments are kept, none for the viewer
        bool saves;
    } cases[] = {{1, "RUN_UVAL", true},  {2, "GEN_UVAL", true},  {3, "CLC_UVAL", false},
                 {4, "BEM_UVAL", false}, {5, "CLR_UVAL", false}, {7, "ZETRAN", false},
                 {8, "GRAFOLIN", false}, {6, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        fs::remove("QUAD.KWD");
        if (c.tool) fs::remove(dir + "/temp/" + std::string(c.tool) + ".args");
        Own_Script(Menu_Click(c.code));
        Quick_Start_Menu();
        EXPECT_EQ(Last_Quick_Start_Choice(), c.code);
        EXPECT_GT(Tracked_Process_Id(), 0);
        EXPECT_EQ(Checker_Pending(), 1);
        ASSERT_TRUE(Wait_For_Tracked());
        if (c.tool) {
            EXPECT_EQ(Args(c.tool), std::vector<std::string>{"QUAD"});
        }
        EXPECT_EQ(fs::exists("QUAD.KWD"), c.saves);
        if (c.saves) Touch("QUADXXUV.000"), Touch("QUADXX.ERG"); // the save removed them
        Start_Checker();
    }
    // The real viewer ran on the component: it found no results there.
    EXPECT_NE(Log().find("Es sind keine Ergebnisse vorhanden."), std::string::npos) << Log();
    // Cancel stores 0.
    Own_Script(Menu_Click(10));
    Quick_Start_Menu();
    EXPECT_EQ(Last_Quick_Start_Choice(), 0);
    EXPECT_EQ(Tracked_Process_Id(), -1);
}

// A script clicks the picture menu's buttons by their names (the tool tips): "Netz generieren"
// starts the mesh generator's launcher, "abbrechen" chooses nothing.
TEST_F(KwintQuickStart, ThePictureMenusButtonsAreClickedByName) {
    Touch("QUADXXUV.EIN");
    fs::remove(dir + "/temp/GEN_UVAL.args");
    Own_Script("sheet\nclick \"Netz generieren\"\n");
    Quick_Start_Menu();
    EXPECT_EQ(Last_Quick_Start_Choice(), 2) << Log();
    ASSERT_TRUE(Wait_For_Tracked());
    EXPECT_EQ(Args("GEN_UVAL"), std::vector<std::string>{"QUAD"});
    Start_Checker();
    Own_Script("sheet\nclick \"abbrechen\"\n");
    Quick_Start_Menu();
    EXPECT_EQ(Last_Quick_Start_Choice(), 0);
    EXPECT_EQ(Log().find("nicht gefunden"), std::string::npos) << Log();
}

TEST_F(KwintQuickStart, TheConnectorProgram) {
    ASSERT_GT(Start_Connector_Program(), 0);
    ASSERT_TRUE(Wait_For_Tracked());
    EXPECT_EQ(Args("MEVAT"), (std::vector<std::string>{"QUAD", "2", "UVAL", "7"}));
    EXPECT_EQ(Read_Text("QUAD_MEV.inp"), "neu\n");
    // An exchange file of an earlier start stays; a missing program is named and not started.
    Touch("QUAD_MEV.inp", "alt\n");
    fs::remove(exec + "/Q7-MEVAT/MEVAT.exe");
    EXPECT_EQ(Start_Connector_Program(), -1);
    EXPECT_EQ(Read_Text("QUAD_MEV.inp"), "alt\n");
    EXPECT_NE(Log().find("Das Programm Q7-MEVAT | (Isokorbbemessung) | ist nicht Bestandteil dieser "
                         "Installation."),
              std::string::npos)
        << Log();
}

// While the tracked program runs every start is refused with the name of the item that started
// it; the viewer of the error list is such a program too.
TEST_F(KwintQuickStart, TheRefusalNamesTheRunningItem) {
    const struct {
        int choice;
        const char* name;
    } cases[] = {{7, "\"Druckmanagement\""}, {9, "\"Fehlermeldungen und Warnungen anzeigen\""}};
    for (const auto& c : cases) {
        const char* argv[] = {"/bin/sleep", "5", nullptr};
        ASSERT_GT(Start_Tracked_Program("/bin/sleep", argv, 0), 0);
        Set_Last_Quick_Start_Choice(c.choice);
        Own_Script("");
        Quick_Start_Menu();
        const std::string log = Log();
        EXPECT_NE(log.find("Der zuletzt gestartete Prozess"), std::string::npos);
        EXPECT_NE(log.find(c.name), std::string::npos) << log;
        EXPECT_NE(log.find("ist noch nicht beendet!"), std::string::npos);
        EXPECT_NE(log.find("Weitere Module k\xC3\xB6nnen nicht gestartet werden."),
                  std::string::npos);
        EXPECT_EQ(Last_Quick_Start_Choice(), c.choice);
        Forget_Tracked_Process();
    }
}

// The status checker runs once after a tracked start of a plate class has ended, not after the
// frame launcher.
TEST_F(KwintQuickStart, TheStatusCheckerOnceAfterAPlateClassStart) {
    fs::remove(dir + "/temp/kusmart.args");
    ASSERT_GT(Start_Run_Program("\\CLR_UVAL", 0), 0);
    Start_Checker(); // still running, or just ended: at most this one start
    ASSERT_TRUE(Wait_For_Tracked());
    Start_Checker();
    for (int k = 0; k < 500 && !fs::exists(dir + "/temp/kusmart.args"); ++k)
        QRNSleep(10);
    EXPECT_EQ(Args("kusmart"), std::vector<std::string>{"QUAD"});
    EXPECT_EQ(Checker_Pending(), 0);
    fs::remove(dir + "/temp/kusmart.args");
    Start_Checker();
    QRNSleep(300);
    EXPECT_FALSE(fs::exists(dir + "/temp/kusmart.args"));
    // The frame class's launcher leaves the checker alone.
    Application(220);
    ASSERT_GT(Start_Program_For_Frames("\\RUN_UVAL"), 0);
    EXPECT_EQ(Checker_Pending(), 0);
    ASSERT_TRUE(Wait_For_Tracked());
    Start_Checker();
    QRNSleep(300);
    EXPECT_FALSE(fs::exists(dir + "/temp/kusmart.args"));
}

// A program the installation does not hold is named as not part of it, with what the user asked
// it for; one that is there but does not start is named as a start that failed.
TEST_F(KwintQuickStart, AProgramThatIsNotThereOrDoesNotStartIsNamed) {
    EXPECT_EQ(Start_Run_Program("\\NOSUCH", 0), -1);
    EXPECT_EQ(Tracked_Process_Id(), -1);
    EXPECT_EQ(Checker_Pending(), 0);
    EXPECT_NE(Log().find("Das Programm NOSUCH | ist nicht Bestandteil dieser Installation."),
              std::string::npos)
        << Log();
    fs::remove(exec + "/GRAFOLIN"); // an installation without the plan editor
    EXPECT_EQ(Start_Run_Program("GRAFOLIN", 0), -1);
    EXPECT_NE(Log().find("Das Programm GRAFOLIN | (Pl\xC3\xA4ne bearbeiten) | ist nicht Bestandteil "
                         "dieser Installation."),
              std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("kann nicht gestartet werden!"), std::string::npos);
    // A file that is no program: there, but it does not start.
    std::ofstream(product + "/NOPROG") << "no program\n";
    EXPECT_EQ(Start_Run_Program("\\NOPROG", 0), -1);
    EXPECT_NE(Log().find("kann nicht gestartet werden!"), std::string::npos) << Log();
}

// With the line-spring feature a run first shows the warnings of the data state; "Ups - erst mal
// die Fehler beseitigen" starts nothing and takes the choice back.
TEST_F(KwintQuickStart, ThePreRunCheckMayStopTheRun) {
    Application(104);
    Services().run_warnings = 1;
    Set_Last_Quick_Start_Choice(1);
    const int ax = (NPIXEL_X - 175) / 2 + 6, ay = (NPIXEL_Y - 115) / 2 + 36;
    Own_Script("sheet Und jetzt?\n" + Click_At(ax + 130, ay + 35));
    EXPECT_EQ(Start_Run_Program("\\RUN_UVAL", 1), -1);
    EXPECT_TRUE(Service_Called("Check_Data_State()"));
    EXPECT_EQ(Last_Quick_Start_Choice(), 0);
    EXPECT_EQ(Tracked_Process_Id(), -1);
    // Without warnings the run starts at once.
    Services().run_warnings = 0;
    EXPECT_GT(Start_Run_Program("\\RUN_UVAL", 1), 0);
}

// The error list: without an error file the explicit item says so and the after-run form says
// nothing; with one the file is rewritten and shown read-only in the viewer through the job
// file; after a run the manager shows the list instead of its menu once.
TEST_F(KwintQuickStart, TheErrorListAndItsViewer) {
    Own_Script("");
    EXPECT_EQ(Show_Error_List(1), 0);
    EXPECT_EQ(Log().find("Es liegen keine"), std::string::npos);
    EXPECT_EQ(Show_Error_List(0), 0);
    EXPECT_NE(Log().find("Es liegen keine"), std::string::npos);
    EXPECT_NE(Log().find("und Warnungen vor"), std::string::npos);
    Touch("QUAD.ERF", "#NO 208 17\n#TX\nfreier Text\n");
    Set_Last_Quick_Start_Choice(3);
    Quick_Start_Menu(); // after a calculation step: the list, not the menu
    EXPECT_NE(Log().find("Es liegen Fehlermeldungen und/oder Warnungen"), std::string::npos);
    EXPECT_EQ(Last_Quick_Start_Choice(), 9);
    EXPECT_EQ(Read_Text("QUAD.ERF"), "#RD\nStab 17 ohne Querschnitt.\nfreier Text\n");
    EXPECT_EQ(Read_Text(dir + "/temp/#EDIT.JOB"), "QUAD.ERF\n22 76 15 140\nSKIPLINES 1\nREADONLY\n");
    EXPECT_EQ(Checker_Pending(), 1);
    ASSERT_TRUE(Wait_For_Tracked());
    EXPECT_NE(Log().find("SKRIBO: Fehlermeldungen + Warnungen: QUAD.ERF, 2 Zeilen"),
              std::string::npos)
        << Log();
    // The next opening shows the menu.
    Own_Script(Menu_Click(10));
    Quick_Start_Menu();
    EXPECT_EQ(Last_Quick_Start_Choice(), 0);
    // The explicit item on a file rewritten already shows it as it is.
    EXPECT_EQ(Show_Error_List(0), 1);
    EXPECT_EQ(Read_Text("QUAD.ERF"), "#RD\nStab 17 ohne Querschnitt.\nfreier Text\n");
}

// The real launchers on the examples, in the component folder: CLC_UVAL after the mesh of the
// square plate writes the results with STAT 1, and the next opening offers the design; BEM_UVAL
// after CLC_UVAL on nwquad ends the design module with STAT 1; CLR_UVAL leaves the inputs.
TEST_F(KwintQuickStart, TheLaunchersOnTheExamples) {
    setenv("VEMO_PROGRAMPATH", (kBuild + "/exec").c_str(), 1);
    setenv("DATA", (kSource + "/examples/DATA").c_str(), 1);
    plat::Reset_Current_Object();
    Application(4);
    auto launch = [](const char* launcher) {
        const std::string path = kBuild + "/exec/" + launcher;
        const char* argv[] = {path.c_str(), "QUAD", nullptr};
        return QRNSpawnv_Output(0, path.c_str(), argv, "launcher.log");
    };
    for (const char* f : {"QUADXXUV.EIN", "QUADXXQZ.EIN"})
        fs::copy_file(kSource + "/examples/square/" + f, f);
    ASSERT_EQ(launch("GEN_UVAL"), 0) << Read_Text("launcher.log");
    Run_State s;
    Detect_Run_State(&s);
    EXPECT_EQ(s.enabled[Quick_Calculation], 1);
    EXPECT_EQ(s.enabled[Quick_Design], 0);
    Own_Script(Menu_Click(Quick_Calculation));
    Quick_Start_Menu();
    ASSERT_TRUE(Wait_For_Tracked());
    EXPECT_TRUE(fs::exists("QUADXX.ERG"));
    EXPECT_NE(Read_Text("QUAD.RTI").find("STAT 1\n"), std::string::npos) << Read_Text("QUAD.ERF");
    Detect_Run_State(&s);
    EXPECT_EQ(s.enabled[Quick_Design], 1);
    // nwquad: mesh, calculation, design.
    for (const char* f : {"QUADXXUV.EIN", "QUADXXQZ.EIN", "QUADXXUV.000", "QUADXX.ERG"})
        fs::remove(f);
    fs::copy_file(kSource + "/examples/nwquad/NWQDXXUV.EIN", "NWQDXXUV.EIN");
    fs::copy_file(kSource + "/examples/nwquad/NWQDXXQZ.EIN", "NWQDXXQZ.EIN");
    auto launch_nwqd = [](const char* launcher) {
        const std::string path = kBuild + "/exec/" + launcher;
        const char* argv[] = {path.c_str(), "NWQD", nullptr};
        return QRNSpawnv_Output(0, path.c_str(), argv, "launcher.log");
    };
    ASSERT_EQ(launch_nwqd("GEN_UVAL"), 0) << Read_Text("launcher.log");
    ASSERT_EQ(launch_nwqd("CLC_UVAL"), 0) << Read_Text("launcher.log");
    ASSERT_EQ(launch_nwqd("BEM_UVAL"), 0) << Read_Text("launcher.log");
    EXPECT_NE(Read_Text("launcher.log").find("BEM_UVAL: uvalnw3d NWQDXXUV.000"), std::string::npos);
    EXPECT_NE(Read_Text("NWQD.RTI").find("STAT 1\n"), std::string::npos) << Read_Text("NWQD.ERF");
    ASSERT_EQ(launch_nwqd("CLR_UVAL"), 0);
    for (const char* gone : {"NWQDXXUV.000", "NWQDXX.ERG", "NWQDXELE.CLC", "NWQDsyst.tlx",
                             "NWQDsys1.xtr", "NWQDlfr1.xtr"})
        EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const char* kept : {"NWQDXXUV.EIN", "NWQDXXQZ.EIN"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    unsetenv("DATA");
}

// RUN_UVAL on a cracked-state component runs the whole chain with both second passes, in the
// order the engineer runs them, and ends with the collective's cracked-state layer.
TEST_F(KwintQuickStart, TheWholeRunOfACrackedStateComponent) {
    setenv("VEMO_PROGRAMPATH", (kBuild + "/exec").c_str(), 1);
    setenv("DATA", (kSource + "/examples/DATA").c_str(), 1);
    plat::Reset_Current_Object();
    Application(4);
    for (const auto& e : fs::directory_iterator(kSource + "/examples/crackstrip"))
        fs::copy_file(e.path(), e.path().filename());
    const std::string path = kBuild + "/exec/RUN_UVAL";
    const char* argv[] = {path.c_str(), "STRP", nullptr};
    ASSERT_EQ(QRNSpawnv_Output(0, path.c_str(), argv, "launcher.log"), 0)
        << Read_Text("launcher.log") << Read_Text("STRP.ERF");
    const std::string log = Read_Text("launcher.log");
    size_t at = 0;
    for (const char* step : {"RUN_UVAL: uvalgn3d STRPXXUV.EIN", "RUN_UVAL: uvaldy3d STRPXXUV.000\n",
                             "RUN_UVAL: uvalnw3d STRPXXUV.000\n", "RUN_UVAL: uvaldy3d STRPXXUV.000 2",
                             "RUN_UVAL: uvalnw3d STRPXXUV.000 2"}) {
        const size_t next = log.find(step, at);
        ASSERT_NE(next, std::string::npos) << step << "\n" << log;
        at = next + 1;
    }
    EXPECT_NE(Read_Text("STRP.RTI").find("STAT 1\n"), std::string::npos) << Read_Text("STRP.ERF");
    EXPECT_TRUE(fs::exists("STRPK001.tlx"));
    EXPECT_TRUE(fs::exists("STRPL001.tlx"));
    unsetenv("DATA");
}

} // namespace
