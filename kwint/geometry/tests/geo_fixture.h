// The object subsystems' tests: a headless screen, a component folder as the current
// directory with DATA, EXEC, TEMP and the message log, the problem class of an application
// number, and an empty model (no planes, no points, system layer, 3D view).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemowin/core.h"

inline std::string Geo_Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

inline void Geo_Write_Text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Renders a print list with the list printer, page 1, into folder/name.png; answers "" or the
// printer's output when it failed.
inline std::string Geo_Render_List(const std::string& list, const std::string& folder,
                                   const std::string& name) {
    std::filesystem::create_directories(folder);
    Geo_Write_Text(folder + "/" + name + ".OLI", list);
    const std::string run = "VEMO_FONT=" + std::string(SUITE_SOURCE_DIR) + "/kwint/data/symbols " +
                            std::string(SUITE_BINARY_DIR) + "/platform/oliprint --page 1 " + folder + "/" +
                            name + ".OLI " + folder + "/" + name + ".png > " + folder + "/out.log 2>&1";
    if (std::system(run.c_str()) != 0) return "oliprint: " + Geo_Read_Text(folder + "/out.log");
    return "";
}

// The picture of the print list titled by the line (from its #SHOWGRAFIC to the picture's end),
// alone on page 1, rendered into folder/name.png; false when the list has no such picture or the
// printer fails.
inline bool Geo_Render_Picture(const std::string& list, const std::string& title_line,
                               const std::string& folder, const std::string& name) {
    const size_t title = list.find(title_line);
    if (title == std::string::npos) return false;
    const size_t from = list.rfind("#SHOWGRAFIC\n", title), to = list.find("\n0\n\n", title);
    if (from == std::string::npos || to == std::string::npos) return false;
    return Geo_Render_List(list.substr(from, to + 4 - from), folder, name).empty();
}

// Runs a program of the build's program folder in the folder, its console output into
// <program>.log there; answers its exit status (-1 when it did not end normally).
inline int Geo_Run_Program(const std::string& folder, const std::string& program,
                           const std::string& argument) {
    const std::string command = "cd '" + folder + "' && '" + std::string(SUITE_BINARY_DIR) +
                                "/exec/" + program + "' " + argument + " > " + program +
                                ".log 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The exit of the input with saving: the menu "Datenzustand" -> "Ende", OK of the exit dialog
// in the middle of the 640 x 480 screen.
inline std::string Geo_End_With_Saving() {
    const int x0 = 320 - 152, y0 = 240 - 150;
    const std::string ok = std::to_string(x0 + 278) + " " + std::to_string(y0 + 279) + "\n";
    return "menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\n"
           "key 336\nkey 336\nkey 336\nkey 13\nsheet Eingabe beenden\n"
           "press " + ok + "release " + ok;
}

// Runs kwint headless with the event script on the component folder (its model file <id>.KWD)
// under the test folder dir, with the application number. Answers the exit status; kwint's
// console output is <component>/kwint.out, its log dir/kwint.log.
inline int Geo_Run_Kwint(const std::string& dir, const std::string& component,
                         const std::string& id, int application, const std::string& script) {
    for (const std::string& sub : {component, dir + "/windows"})
        std::filesystem::create_directories(sub);
    Geo_Write_Text(dir + "/script", script);
    Geo_Write_Text(dir + "/answers", "");
    const std::string command =
        "cd '" + component + "' && env -u DATA -u EXEC -u TEMP VEMO_HEADLESS=1 VEMO_PNG_DIR=" +
        dir + " VEMO_LOG=" + dir + "/kwint.log VEMO_INPUT_SCRIPT=" + dir +
        "/script VEMO_ANSWERS=" + dir + "/answers VEMO_WINDOWS=" + dir +
        "/windows VEMO_BASICNAME=" + id + " VEMO_APPNR=" + std::to_string(application) +
        " DATA=" + dir + "/data TEMP=" + dir + "/temp EXEC=" + std::string(SUITE_BINARY_DIR) +
        "/kwint timeout 120 '" + std::string(SUITE_BINARY_DIR) + "/kwint/kwint' " + id +
        " > kwint.out 2>&1";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Runs kwint headless on the component and ends the input at once with saving.
inline int Geo_Save_Headless(const std::string& dir, const std::string& component,
                             const std::string& id, int application) {
    return Geo_Run_Kwint(dir, component, id, application, Geo_End_With_Saving());
}

// Writes the model in memory as the component folder's model file <id>.KWD; false when it
// cannot be written.
inline bool Geo_Write_Model(const std::string& component, const std::string& id = "QUAD") {
    std::filesystem::create_directories(component);
    FILE* f = std::fopen((component + "/" + id + ".KWD").c_str(), "wb");
    if (!f) return false;
    const int written = Write_Data_to_File(f);
    return std::fclose(f) == 0 && written == 1;
}

// The words of a text (blanks and line ends do not count).
inline std::vector<std::string> Geo_Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

// The part of a writer's text from the line of the key up to the line of the end key.
inline std::string Geo_Block(const std::string& text, const std::string& key,
                             const std::string& end) {
    const size_t from = text.find("\n" + key + "\n");
    const size_t to = from == std::string::npos ? from : text.find("\n" + end + "\n", from + 1);
    if (to == std::string::npos) return "(" + key + " missing)";
    return text.substr(from, to - from);
}

// The lines of the block after its keyword line, up to the next empty line.
inline std::vector<std::string> Geo_Block_Rows(const std::string& text, const std::string& key) {
    std::vector<std::string> rows;
    size_t at = text.find("\n" + key + "\n");
    if (at == std::string::npos) return rows;
    at += key.size() + 2;
    while (at < text.size() && text[at] != '\n') {
        const size_t end = text.find('\n', at);
        rows.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return rows;
}

// Two texts hold the same numbers in the same order (integers equal, reals within 1e-6).
inline void Geo_Expect_Same_Numbers(const std::string& got, const std::string& want) {
    const std::vector<std::string> a = Geo_Tokens(got), b = Geo_Tokens(want);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        EXPECT_NEAR(std::atof(a[i].c_str()), std::atof(b[i].c_str()), 1e-6)
            << "token " << i << ": " << a[i] << " / " << b[i];
    }
}

class GeoTest : public SheetTest {
  protected:
    std::string previous;
    void SetUp() override {
        SheetTest::SetUp();
        previous = std::filesystem::current_path().string();
        for (const char* sub : {"/data", "/exec", "/temp"})
            std::filesystem::create_directory(dir + sub);
        setenv("DATA", (dir + "/data").c_str(), 1);
        setenv("EXEC", (dir + "/exec").c_str(), 1);
        setenv("TEMP", (dir + "/temp").c_str(), 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("VEMO_BASICNAME", "QUAD", 1);
        std::filesystem::current_path(dir);
        Application(105);
        Globals() = Global_Options();
        Set_System_Oli_Presets();
        Chooser() = Loadcase_Chooser();
        Chooser().load_image_key = 0;
        Set_View_Mode(0);
        Set_Exit_Request(0);
        Set_Menu_Rebuild_Request(0);
        Delete_All_Points();
        Delete_All_Planes();
        Set_Remembered_Plane(nullptr);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Delete_All_Points();
        Delete_All_Planes();
        std::filesystem::current_path(previous);
        for (const char* k : {"DATA", "EXEC", "TEMP", "VEMO_LOG", "VEMO_BASICNAME", "VEMO_APPNR"})
            unsetenv(k);
        plat::Reset_Current_Object();
        SheetTest::TearDown();
    }
    // The application number's problem class (105 folded plate, 103 wall, 104 plate, 220 plane
    // frame, 121 rotational shell).
    void Application(int number) {
        setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
        plat::Reset_Current_Object();
        Set_Component_Identifier("QUAD");
        Check_QRN_Environment();
        Set_Problem_Class();
    }
    std::string Log() const { return Geo_Read_Text(dir + "/log"); }
    // What the writer writes into a file of its own (its answer must be 1).
    template <class F> std::string Written(F f) {
        FILE* file = std::fopen("out.txt", "wb");
        EXPECT_EQ(f(file), 1);
        std::fclose(file);
        return Geo_Read_Text("out.txt");
    }
    // What the writer answers on a full disk (-1 when there is no /dev/full).
    template <class F> int Written_To_Full_Disk(F f) {
        FILE* full = std::fopen("/dev/full", "w");
        if (!full) return -1;
        const int r = f(full);
        std::fclose(full);
        return r;
    }
    // The square plate's calculation input run through the mesh generator in a folder of its
    // own (beside the example's exchange file); it must end with STAT 1. Answers the folder.
    std::string Run_Square_Mesh_Generator(const std::string& input) {
        const std::string run = dir + "/run";
        std::filesystem::create_directory(run);
        Geo_Write_Text(run + "/QUADXXUV.EIN", input);
        std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUADXXQZ.EIN",
                                   run + "/QUADXXQZ.EIN",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string command = "cd '" + run + "' && '" + std::string(SUITE_BINARY_DIR) +
                                    "/exec/uvalgn3d' QUADXXUV.EIN > uvalgn3d.log 2>&1";
        const int rc = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 0) << Geo_Read_Text(run + "/uvalgn3d.log");
        EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 1\n"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        return run;
    }
    // What the reader answers for the text.
    template <class F> int Read_With(F f, const std::string& text) {
        FILE* file = Open_Text(text);
        const int n = f(file);
        std::fclose(file);
        return n;
    }
    // The reports of sections that broke off, in the message log.
    int Reports() const {
        const std::string log = Log();
        int n = 0;
        for (size_t at = log.find("Lesefehler"); at != std::string::npos;
             at = log.find("Lesefehler", at + 1))
            ++n;
        return n;
    }
    // The text into a file and that file opened for reading.
    FILE* Open_Text(const std::string& text, const char* name = "in.KWD") {
        Geo_Write_Text(name, text);
        return std::fopen(name, "rb");
    }
};
