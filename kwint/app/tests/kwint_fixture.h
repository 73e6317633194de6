// The frame's tests: a headless screen with the event script (the dialog toolkit's sheet test),
// a component folder as the current directory with DATA, EXEC, TEMP and the message log in it,
// the current object of the application number asked for, the recording services emptied, and
// the frame's flags of a new run.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwzst2.h"
#include "kwint/app/tests/kwservices_double.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"

inline std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void Write_Text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The records a model file fills, as a fresh run has them: the global, state-II, print-list and
// bridge options and the editors' lists.
inline void Fresh_Model_Records() {
    Globals() = Global_Options();
    Zst2() = Zst2_Options();
    Set_System_Oli_Presets();
    Bridge_Options() = Bridge_Options_Defaults();
    Einw_Free_Lists();
    Nchw_Free_All();
}

inline std::string Click_At(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "press " + at + "release " + at;
}

class KwintTest : public SheetTest {
  protected:
    std::string previous;
    void SetUp() override {
        SheetTest::SetUp();
        previous = std::filesystem::current_path().string();
        for (const char* sub : {"/data", "/exec", "/temp", "/dram"})
            std::filesystem::create_directory(dir + sub);
        setenv("DATA", (dir + "/data").c_str(), 1);
        setenv("EXEC", (dir + "/exec").c_str(), 1);
        setenv("TEMP", (dir + "/temp").c_str(), 1);
        setenv("DRAM", (dir + "/dram").c_str(), 1);
        setenv("VEMO_WINDOWS", (dir + "/windows").c_str(), 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("VEMO_BASICNAME", "QUAD", 1);
        unsetenv("VEMO_PROGRAMPATH");
        std::filesystem::current_path(dir);
        Application(104);
        Reset_Services();
        Set_Exit_Request(0);
        Set_Menu_Rebuild_Request(0);
        Clear_Resize_Request();
        Set_View_Mode(0);
        Chooser() = Loadcase_Chooser();
        Display() = Display_Defaults();
        ReSet_Visibillity_of_Objects();
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Set_CallSometimesFunc_to_PS(nullptr);
        std::filesystem::current_path(previous);
        for (const char* k : {"DATA", "EXEC", "TEMP", "DRAM", "VEMO_WINDOWS", "VEMO_LOG",
                              "VEMO_BASICNAME", "VEMO_APPNR", "VEMO_ANSWERS"})
            unsetenv(k);
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    // The current object's application number, and the problem class taken from it.
    void Application(int number) {
        setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
        plat::Reset_Current_Object();
        Set_Component_Identifier("QUAD");
        Check_QRN_Environment();
        Set_Problem_Class();
    }
    std::string Log() const { return Read_Text(dir + "/log"); }
};

// Runs f in a child process, as a program run of its own starts: what the process keeps from
// earlier tests (the editors' tables, the frame's settings) does not reach it. Answers the
// child's exit status (100 when it did not exit).
template <class F> int In_Fresh_Process(F f) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int status = f();
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
