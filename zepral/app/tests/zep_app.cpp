// The analysis window (places, values, confirmation) and the program frame (exit codes, template
// mode, target types, the import log's viewer job, the log removed at the end).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/vemogrft/widgets.h"
#include "platform/vemowin/core.h"
#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "zepral/app/zep_analysis.h"
#include "zepral/app/zep_frame.h"
#include "zepral/reader/zep_dxfread.h"
#include "zepral/reader/tests/zep_test_files.h"

namespace fs = std::filesystem;

namespace {

std::string Work_Dir(const char* name)
{
    fs::path d = fs::path(testing::TempDir()) / ("zepapp_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(d);
    fs::create_directories(d);
    return d.string();
}

const char* Small_Drawing =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n-1.5\n20\n2\n30\n0\n11\n7.25\n21\n-3\n31\n4\n0\nENDSEC\n0\nEOF\n";

// Pixels of the colour inside the rectangle.
int Pixels_Of(uint32_t rgb, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += plat::Gfx_Pixel(x, y) == rgb;
    return n;
}

struct AnalysisRun {
    int cx, cy;
    std::string log;
};

AnalysisRun Read_With_Analysis(int click_x_off, int click_y_off)
{
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Init_Grafik_Mode();
    int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    std::string dir = Work_Dir("analysis");
    Write(dir + "/a.dxf", Small_Drawing);
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, cx + click_x_off, cy + click_y_off);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, cx + click_x_off, cy + click_y_off);
    Free_Dxf_Drawing();
    Set_Dxf_Input(std::fopen((dir + "/a.dxf").c_str(), "rb"), dir + "/a.dxf");
    Set_Dxf_Log_Name(dir + "/a_DXF.TMP");
    Set_Dxf_Display(1);
    Read_Dxf_File();
    Set_Dxf_Display(0);
    AnalysisRun run{cx, cy, Slurp(dir + "/a_DXF.TMP")};
    fs::remove_all(dir);
    return run;
}

TEST(DxfAnalysis, CountersAndExtentsInPlaceConfirmedByItsButton)
{
    int w = NPIXEL_X, h = NPIXEL_Y;
    AnalysisRun r = Read_With_Analysis(-44, 167);
    EXPECT_EQ(Analysis_Confirmed, 1);
    int cx = r.cx, cy = r.cy, L = cx - 260;
    EXPECT_EQ(Analysis_Rect[0], cx - 275);
    EXPECT_EQ(Analysis_Rect[3], cy + 195);
    // Values 70 (blocks 107) pixels right of their panel, on their label's line.
    const int want[][3] = {{0, L + 70, cy - 108},        {2, L + 70, cy - 78},
                           {3, L + 165 + 107, cy - 108}, {5, L + 165 + 107, cy - 78},
                           {6, cx + 180, cy - 122},      {17, cx + 180, cy - 122 + 14 * 11},
                           {19, L + 70, cy + 102},       {21, L + 70, cy + 132}};
    for (const auto& c : want) {
        EXPECT_EQ(Analysis_Counter_Slot[c[0]].x, c[1]) << c[0];
        EXPECT_EQ(Analysis_Counter_Slot[c[0]].y, c[2]) << c[0];
    }
    EXPECT_LT(Analysis_Counter_Slot[18].x, 0);  // the pairs are counted, never shown
    EXPECT_GT(Dxf_Counter[Cnt_Pairs], 0);
    EXPECT_EQ(Analysis_Extent_Slot[0].x, L + 80);
    EXPECT_EQ(Analysis_Extent_Slot[0].y, cy - 3);
    EXPECT_EQ(Analysis_Extent_Slot[5].x, L + 185 + 80);
    EXPECT_EQ(Analysis_Extent_Slot[5].y, cy + 27);
    // The fields went down to the line's minima and up to its maxima (origin kept).
    EXPECT_EQ(Dxf_Extent_Field[0], -1.5);
    EXPECT_EQ(Dxf_Extent_Field[1], -3);
    EXPECT_EQ(Dxf_Extent_Field[2], 0);
    EXPECT_EQ(Dxf_Extent_Field[3], 7.25);
    EXPECT_EQ(Dxf_Extent_Field[4], 2);
    EXPECT_EQ(Dxf_Extent_Field[5], 4);
    EXPECT_EQ(Dxf_Counter[Cnt_Lines], 1);
    NPIXEL_X = w;
    NPIXEL_Y = h;
    Exit_Grafik_Mode();
}

TEST(DxfAnalysis, EmptyFileShowsZerosAndAClickBesideTheButtonDoesNotConfirm)
{
    int w = NPIXEL_X, h = NPIXEL_Y;
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    Init_Grafik_Mode();
    int cx = 512, cy = 384;
    std::string dir = Work_Dir("empty");
    Write(dir + "/e.dxf", "");
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, cx - 150, cy + 100);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, cx - 150, cy + 100);
    Free_Dxf_Drawing();
    Set_Dxf_Input(std::fopen((dir + "/e.dxf").c_str(), "rb"), dir + "/e.dxf");
    Set_Dxf_Log_Name(dir + "/e_DXF.TMP");
    Set_Dxf_Display(1);
    // Drawn while the window is up: stop before the confirmation by looking at the pixels then.
    Show_Dxf_Analysis();
    for (int i = 0; i < 22; ++i) {
        if (i == 18) continue;
        EXPECT_EQ(Dxf_Counter[i], 0) << i;
    }
    const uint32_t line = plat::Gfx_Rgb(MENUE_LIN_CI);
    // "        0" ends 9 characters right of the value's place; "     0.000" 10.
    const AnalysisSlot& c0 = Analysis_Counter_Slot[0];
    EXPECT_GT(Pixels_Of(line, c0.x + 8 * 8, c0.y - 10, c0.x + 9 * 8, c0.y + 2), 0);
    EXPECT_EQ(Pixels_Of(line, c0.x + 16, c0.y - 10, c0.x + 7 * 8, c0.y + 2), 0);  // blanks after the label
    const AnalysisSlot& e0 = Analysis_Extent_Slot[0];
    EXPECT_GT(Pixels_Of(line, e0.x + 5 * 8, e0.y - 10, e0.x + 10 * 8, e0.y + 2), 0);
    Undefine_Prop_Sheet();
    Read_Dxf_File();
    Set_Dxf_Display(0);
    EXPECT_EQ(Analysis_Confirmed, 0);
    EXPECT_EQ(Dxf_Counter[Cnt_Warnings], 0);
    fs::remove_all(dir);
    NPIXEL_X = w;
    NPIXEL_Y = h;
    Exit_Grafik_Mode();
}

// The check marks of the reader's five steps, drawn after the counters show numbers of eight
// digits, at the smallest screen and at 1024 x 768: each panel that gets one shows its strokes
// inside the panel, and no stroke pixel lies in the box of a text the window shows (heading,
// label, counter, extent, control line), so every counter stays readable.
TEST(DxfAnalysis, CheckMarksStandClearOfTheTextsOfTheirPanels)
{
    int w = NPIXEL_X, h = NPIXEL_Y;
    for (const auto& [W, H] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        NPIXEL_X = W;
        NPIXEL_Y = H;
        Init_Grafik_Mode();
        pxSCR(INFO_BG_CI, 235, 245, 225);
        pxSCR(CHECK_MARK_CI, 30, 30, 175);
        Show_Dxf_Analysis();
        for (int i = 0; i < 22; ++i) Draw_Dxf_Counter(i, 0, 88888888);
        for (int i = 0; i < 6; ++i) Dxf_Extent_Field[i] = i < 3 ? -888888.888 : 888888.888;
        Draw_Dxf_Extent_Fields();
        Show_Check_Line(1, "Checking Block-Insertings");
        Show_Check_Line(2, "Checking AutoCAD Attributs");
        for (int m = 1; m <= 5; ++m) Draw_Check_Mark(m);
        const uint32_t mark = plat::Gfx_Rgb(CHECK_MARK_CI);
        const std::vector<plat::Gfx_Text> texts = plat::Gfx_Shown_Texts();
        int cx = W / 2, cy = H / 2, L = cx - 260;
        // The panels with a mark: tables, blocks, entities, minima, maxima, control lines.
        const int panels[6][4] = {{L, cy - 150, L + 150, cy - 60},        {L + 165, cy - 150, L + 355, cy - 60},
                                  {cx + 110, cy - 150, cx + 260, cy + 45}, {L, cy - 45, L + 170, cy + 45},
                                  {L + 185, cy - 45, L + 355, cy + 45},   {L + 165, cy + 60, L + 520, cy + 150}};
        for (const auto& p : panels)
            EXPECT_GT(Pixels_Of(mark, p[0] + 1, p[1] + 1, p[2] - 1, p[3] - 1), 40) << W << " " << p[0] << " " << p[1];
        int outside = 0, over = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (plat::Gfx_Pixel(x, y) != mark) continue;
                bool inside = false;
                for (const auto& p : panels) inside = inside || (x > p[0] && x < p[2] && y > p[1] && y < p[3]);
                outside += !inside;
                for (const plat::Gfx_Text& t : texts)
                    if (x >= t.x0 && x <= t.x1 && y >= t.y0 && y <= t.y1) {
                        ++over;
                        ADD_FAILURE() << W << ": mark at " << x << "," << y << " over \"" << t.text << "\"";
                        break;
                    }
                if (over > 5) break;
            }
        EXPECT_EQ(outside, 0) << W;
        EXPECT_EQ(over, 0) << W;
        // Every counter is still shown whole.
        for (int i = 0; i < 22; ++i) {
            if (i == 18) continue;
            bool shown = false;
            for (const plat::Gfx_Text& t : texts)
                shown = shown || (t.text == " 88888888" && !t.cut && std::abs(t.y1 - Analysis_Counter_Slot[i].y) <= 3 &&
                                  t.x1 <= Analysis_Counter_Slot[i].x + 9 * 8);
            EXPECT_TRUE(shown) << W << " counter " << i;
        }
        Undefine_Prop_Sheet();
        Exit_Grafik_Mode();
    }
    NPIXEL_X = w;
    NPIXEL_Y = h;
}

TEST(DxfFrame, ArgumentsAndTargetTypes)
{
    char p[] = "zepral", a[] = "/tmp/komp/BAS", v[] = "X", x[] = "Y";
    char* none[] = {p, nullptr};
    EXPECT_EQ(Dxf_Filter_Arguments(1, none), 0);
    char* two[] = {p, a, v, nullptr};
    EXPECT_EQ(Dxf_Filter_Arguments(3, two), -1);
    EXPECT_EQ(Dxf_Filter.template_mode, 1);  // any second argument
    EXPECT_EQ(Dxf_Filter.log_name, "/tmp/komp/BAS_DXF.TMP");
    char* three[] = {p, a, v, x, nullptr};
    EXPECT_EQ(Dxf_Filter_Arguments(4, three), -1);
    EXPECT_EQ(Dxf_Filter.template_mode, 0);
    char* one[] = {p, a, nullptr};
    EXPECT_EQ(Dxf_Filter_Arguments(2, one), -1);
    EXPECT_EQ(Dxf_Filter.template_mode, 0);
    std::string longer(256, 'a');
    char* too_long[] = {p, longer.data(), nullptr};
    EXPECT_EQ(Dxf_Filter_Arguments(2, too_long), 0);
    const int apps[][2] = {{38, 7}, {114, 2}, {115, 0}, {105, 0}, {13, 1}, {220, 3},
                           {121, 4}, {242, 5}, {94, 6}, {0, 7}};
    for (const auto& t : apps) EXPECT_EQ(Target_Type_Of(t[0]), t[1]) << t[0];
    EXPECT_STREQ(Target_Type_Name(2), "Q7-UVAL (Platte)");
}

// The info box shows the target program's name: a script that waits for "Q7-UVAL (Platte)"
// and then clicks OK runs through (a wait for a text not shown gives the script up, noted in
// the log); a bridge plate's box does not show the wall's name.
TEST(DxfFrame, InfoBoxNamesTheTargetProgram)
{
    std::string dir = Work_Dir("info");
    setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
    Dxf_Filter.target_type = Target_Type_Of(114);
    EXPECT_EQ(Dxf_Filter.target_type, 2);
    Init_Grafik_Mode();
    auto run = [&](const char* text) {
        Write(dir + "/script", std::string("sheet INFO\nwait \"") + text + "\"\nclick \"OK\"\n");
        setenv("VEMO_INPUT_SCRIPT", (dir + "/script").c_str(), 1);
        plat::Input_Reset();
        int shown = plat::Sheet_Activation_Count("INFO");
        Show_Dxf_Info();
        EXPECT_EQ(plat::Sheet_Activation_Count("INFO"), shown + 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        plat::Input_Reset();
        return Slurp(dir + "/log").find("Skript beendet") == std::string::npos;
    };
    EXPECT_TRUE(run("Q7-UVAL (Platte)")) << Slurp(dir + "/log");
    EXPECT_FALSE(run("Q7-UVAL (Scheibe)"));
    Exit_Grafik_Mode();
    unsetenv("VEMO_LOG");
    fs::remove_all(dir);
}

TEST(DxfFrame, ImportLogGoesToTheTextViewer)
{
    std::string dir = Work_Dir("log");
    std::string exec = dir + "/exec", temp = dir + "/temp";
    fs::create_directories(exec);
    fs::create_directories(temp);
    // A stand-in of the outside viewer that records its argument.
    Write(exec + "/SKRIBO", "#!/bin/sh\necho \"$1\" > \"" + dir + "/viewer.arg\"\n");
    fs::permissions(exec + "/SKRIBO", fs::perms::owner_all);
    setenv("TEMP", temp.c_str(), 1);
    setenv("EXEC", exec.c_str(), 1);
    Dxf_Filter.log_name = "/komp/BAS_DXF.TMP";
    Show_Import_Log();
    EXPECT_EQ(Slurp(temp + "/#EDIT.JOB"), "/komp/BAS_DXF.TMP\n22 76 15 140\nREADONLY\n");
    for (int i = 0; i < 200 && !fs::exists(dir + "/viewer.arg"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Slurp(dir + "/viewer.arg"), "Einleseprotokoll\n");
    // Without TEMP nothing is written.
    fs::remove(temp + "/#EDIT.JOB");
    unsetenv("TEMP");
    Show_Import_Log();
    EXPECT_FALSE(fs::exists(temp + "/#EDIT.JOB"));
    unsetenv("EXEC");
    fs::remove_all(dir);
}

// Runs the program with the environment lines given; answers its exit status.
int Run_Filter(const std::string& dir, const std::string& env, const std::string& args)
{
    std::string cmd = "cd '" + dir + "' && env -u DATA VEMO_LOG='" + dir + "/log' VEMO_PNG_DIR='" + dir +
                      "' " + env + " timeout 20 " + ZEP_PROGRAM + " " + args + " > /dev/null 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(DxfFrame, ExitCodes)
{
    std::string dir = Work_Dir("exit");
    Write(dir + "/d.dxf", Small_Drawing);
    Write(dir + "/cancel", "cancel\n");
    Write(dir + "/choose", dir + "/d.dxf\n");
    EXPECT_EQ(Run_Filter(dir, "", ""), 0);
    EXPECT_EQ(Run_Filter(dir, "VEMO_REFUSE_GRAPHICS=1", dir + "/BAS"), 0);
    EXPECT_EQ(Run_Filter(dir, "VEMO_PRIVATPATH=", dir + "/BAS"), 0);
    EXPECT_EQ(Run_Filter(dir, "VEMO_FILE_ANSWERS='" + dir + "/cancel'", dir + "/BAS"), 1);
    EXPECT_FALSE(fs::exists(dir + "/BAS_DXF.TMP"));
    EXPECT_EQ(Run_Filter(dir, "VEMO_FILE_ANSWERS='" + dir + "/choose'", dir + "/BAS"), 1);
    // The import log written while reading is gone at the end; the last frame was shown.
    EXPECT_FALSE(fs::exists(dir + "/BAS_DXF.TMP"));
    EXPECT_TRUE(fs::exists(dir + "/frame.png"));
    fs::remove_all(dir);
}

// The filter's own menu row by script: the file's analysis confirmed ("bestätigen"), the row
// "Ende" opens its menu and "Ende ohne Datenübergabe" ends the filter without writing.
TEST(DxfFrame, TheEndMenuOfTheRowIsReachedByName)
{
    std::string dir = Work_Dir("endmenu");
    Write(dir + "/d.dxf", Small_Drawing);
    Write(dir + "/choose", dir + "/d.dxf\n");
    Write(dir + "/script", "click \"best\xC3\xA4tigen\"\nsleep 100\nclick \"Ende\"\nsleep 100\n"
                           "click \"Ende ohne Daten\xC3\xBC" "bergabe\"\nsleep 100\n");
    EXPECT_EQ(Run_Filter(dir, "VEMO_HEADLESS=1 VEMO_INPUT_SCRIPT='" + dir + "/script' VEMO_FILE_ANSWERS='" +
                                  dir + "/choose'",
                         dir + "/BAS"),
              1);
    const std::string log = Slurp(dir + "/log");
    EXPECT_EQ(log.find("Skript beendet"), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir + "/BAS_DXF.SYS"));
    fs::remove_all(dir);
}

// A square of 4 x 4 drawing units as one closed LWPOLYLINE (flag 70 = 1, four vertices). The
// filter's row of titles is its own buttons, not a frame menu bar: a script's "menu Ende" is taken
// by no wait, and the log says so in place of the entry after it that cannot come. "click Ende"
// opens the menu, "Ende mit Datenübergabe" the import options, and their OK writes the model
// file: four lines, the closing one included (its end is the first line's start), each from its
// own pair of points (the model file's clean-up joins them in kwint), at 1:50 (4 units, 200).
TEST(DxfFrame, TheEndWithTransferOfAClosedPolylineIsReachedByClickNotByTheMenuLine)
{
    std::string dir = Work_Dir("square");
    Write(dir + "/sq.dxf", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                           "10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n4\n10\n0\n20\n4\n0\nENDSEC\n0\nEOF\n");
    Write(dir + "/choose", dir + "/sq.dxf\n");
    const std::string end_with = "click \"Ende mit Daten\xC3\xBC" "bergabe\"\n";
    const std::string env = "VEMO_APPNR=104 VEMO_HEADLESS=1 VEMO_INPUT_SCRIPT='" + dir + "/script' VEMO_FILE_ANSWERS='" +
                            dir + "/choose'";
    Write(dir + "/script", "click \"best\xC3\xA4tigen\"\nsleep 100\nmenu Ende\nsleep 100\n" + end_with + "sleep 300\n");
    EXPECT_EQ(Run_Filter(dir, env, dir + "/BAS"), 1);
    std::string log = Slurp(dir + "/log");
    EXPECT_NE(log.find("Eingabeskript: \"menu Ende\" von keiner Warteschleife abgeholt (keine Men\xC3\xBC"
                       "leiste des Rahmens), Skript beendet"),
              std::string::npos)
        << log;
    EXPECT_FALSE(fs::exists(dir + "/BAS.KWD"));
    fs::remove(dir + "/log");
    Write(dir + "/script", "click \"best\xC3\xA4tigen\"\nsleep 100\nclick \"Ende\"\nsleep 100\n" + end_with +
                               "sheet Importoptionen\nclick \"OK\"\nsleep 300\n");
    EXPECT_EQ(Run_Filter(dir, env, dir + "/BAS"), 1);
    log = Slurp(dir + "/log");
    EXPECT_EQ(log.find("Eingabeskript"), std::string::npos) << log;
    const std::string model = Slurp(dir + "/BAS.KWD");
    ASSERT_NE(model.find("#CLEANFIRST"), std::string::npos) << model << log;
    const size_t points = model.find("\nPOINTS 8\n"), lines = model.find("\nLINES 4\n");
    ASSERT_NE(points, std::string::npos) << model;
    ASSERT_NE(lines, std::string::npos) << model;
    std::map<int, std::pair<double, double>> at;
    {
        std::istringstream in(model.substr(points + 10));
        std::string row;
        for (int k = 0; k < 8 && std::getline(in, row); ++k) {
            int running = 0, number = 0, layer = 0;
            double x = 0, y = 0;
            ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %d %lf %lf", &running, &number, &layer, &x, &y), 5) << row;
            at[number] = {x, y};
        }
    }
    std::vector<std::pair<int, int>> ends;
    {
        std::istringstream in(model.substr(lines + 9));
        std::string row;
        for (int k = 0; k < 4 && std::getline(in, row); ++k) {
            int running = 0, number = 0, layer = 0, a = 0, b = 0;
            ASSERT_EQ(std::sscanf(row.c_str(), "%d %d %d %d %d", &running, &number, &layer, &a, &b), 5) << row;
            ends.push_back({a, b});
        }
    }
    ASSERT_EQ(ends.size(), 4u);
    double length = 0;
    for (size_t k = 0; k < 4; ++k) {
        const auto a = at.at(ends[k].first), b = at.at(ends[k].second);
        EXPECT_EQ(b, at.at(ends[(k + 1) % 4].first)) << "line " << k + 1 << " ends where the next begins";
        length += std::hypot(b.first - a.first, b.second - a.second);
    }
    EXPECT_DOUBLE_EQ(length, 4 * 4 * 50.0);
    fs::remove_all(dir);
}

// The dark pixels of each caption of the row (Datei, Filter, Ausschnitt, Skalierung, -?-, Ende:
// their x ranges, y 3 to 19) in a frame the program wrote; empty when it cannot be read.
std::vector<int> Row_Caption_Ink(const std::string& png)
{
    static const int ranges[6][2] = {{6, 41}, {109, 143}, {231, 300}, {330, 395}, {414, 436}, {445, 478}};
    std::vector<int> ink;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (const auto& r : ranges) {
            int n = 0;
            for (int y = 3; y <= 19; ++y)
                for (int x = r[0]; x <= r[1]; ++x) {
                    const uint32_t c = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
                    n += ((c >> 16) & 255) < 60 && ((c >> 8) & 255) < 60 && (c & 255) < 60;
                }
            ink.push_back(n);
        }
    }
    cairo_surface_destroy(s);
    return ink;
}

// Each menu of the row opened by its caption and closed again by Esc: the row still shows
// every caption whole, as the first frame of the window showed it (a pressed button once drew
// its blank face over its caption).
TEST(DxfFrame, TheRowKeepsItsCaptionsAfterItsMenusWereOpened)
{
    std::string dir = Work_Dir("rowcaptions");
    Write(dir + "/d.dxf", Small_Drawing);
    Write(dir + "/choose", dir + "/d.dxf\n");
    std::string script = "click \"best\xC3\xA4tigen\"\nsleep 100\n";
    for (const char* caption : {"Datei", "Filter", "Ausschnitt", "Skalierung", "-?-", "Ende"})
        script += std::string("click \"") + caption + "\"\nsleep 100\nkey 27\nsleep 100\n";
    Write(dir + "/script", script);
    EXPECT_EQ(Run_Filter(dir, "VEMO_HEADLESS=1 VEMO_PNG_EVERY=1 VEMO_INPUT_SCRIPT='" + dir +
                                  "/script' VEMO_FILE_ANSWERS='" + dir + "/choose'",
                         dir + "/BAS"),
              1);
    EXPECT_EQ(Slurp(dir + "/log").find("Skript beendet"), std::string::npos) << Slurp(dir + "/log");
    std::vector<std::string> frames;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("frame_", 0) == 0) frames.push_back(e.path().string());
    std::sort(frames.begin(), frames.end());
    ASSERT_GT(frames.size(), 4u);
    // The first frame with every caption drawn, and the last one.
    std::vector<int> first;
    for (const std::string& f : frames) {
        first = Row_Caption_Ink(f);
        if (first.size() == 6 && std::count(first.begin(), first.end(), 0) == 0) break;
    }
    ASSERT_EQ(first.size(), 6u);
    for (int n : first) ASSERT_GT(n, 10);
    EXPECT_EQ(Row_Caption_Ink(frames.back()), first);
    fs::remove_all(dir);
}

std::string Counts_File;
std::string Analysis_Title;

void Run_Resize_Child(const std::string& dir)
{
    setenv("VEMO_FILE_ANSWERS", (dir + "/choose").c_str(), 1);
    setenv("VEMO_INPUT_SCRIPT", (dir + "/script").c_str(), 1);
    setenv("VEMO_PNG_DIR", dir.c_str(), 1);
    std::atexit([] {
        FILE* f = std::fopen(Counts_File.c_str(), "w");
        std::fprintf(f, "%d %d %d", plat::Sheet_Activation_Count(Analysis_Title.c_str()), NPIXEL_X,
                     NPIXEL_Y);
        std::fclose(f);
    });
    std::string base = dir + "/BAS";
    char p[] = "zepral";
    char* argv[] = {p, base.data(), nullptr};
    Dxf_Filter_Main(2, argv);
}

TEST(DxfFrameDeathTest, ResizeRebuildsWithoutReadingAgain)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from its start: it takes the parent's folder.
    const char* given = getenv("ZEP_RESIZE_DIR");
    std::string dir = given ? given : Work_Dir("resize");
    setenv("ZEP_RESIZE_DIR", dir.c_str(), 1);
    Write(dir + "/d.dxf", Small_Drawing);
    Write(dir + "/choose", dir + "/d.dxf\n");
    Write(dir + "/script", "resize 800 600\n");
    Counts_File = dir + "/counts";
    Analysis_Title = "Analyse der Datei " + dir + "/d.dxf";
    EXPECT_EXIT(Run_Resize_Child(dir), testing::ExitedWithCode(1), "");
    // One reading; the window was built again at the new size: its last frame is 800 x 600.
    EXPECT_EQ(Slurp(Counts_File), "1 800 600");
    std::string png = Slurp(dir + "/frame.png");
    ASSERT_GE(png.size(), 24u);
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 800u);
    EXPECT_EQ(be32(20), 600u);
    unsetenv("ZEP_RESIZE_DIR");
    fs::remove_all(dir);
}

// Every help topic of the filter has its page in the program's help file (the program folder
// is the program's own when the environment names none).
TEST(DxfFrame, EveryHelpTopicHasItsPage)
{
    setenv("VEMO_PROGRAMPATH", fs::path(ZEP_PROGRAM).parent_path().c_str(), 1);
    plat::Reset_Current_Object();
    ASSERT_EQ(Init_Helpview("", "QRN_EXEC.HLP"), 1);
    for (const char* topic : {"ZEPRAL", "IMPORT-OPTS", "SCALE", "#FILTER"}) {
        EXPECT_EQ(Helpview(topic), 1) << topic;
        EXPECT_NE(std::string(Last_Help_Page()).size(), 0u) << topic;
    }
    EXPECT_NE(std::string(Last_Help_Page()).find("Filter"), std::string::npos);
    EXPECT_EQ(Helpview("UNBEKANNT"), 0);
    Init_Helpview("", "");
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

uint32_t Logo_Pixels[2];
void Probe_Logo()
{
    int x0 = (NPIXEL_X - 299) / 2, y0 = (NPIXEL_Y - 236) / 2;
    Logo_Pixels[0] = plat::Gfx_Pixel(x0 + 20 + 5, y0 + 30 + 20);   // the logo's blue bar
    Logo_Pixels[1] = plat::Gfx_Pixel(x0 + 20 + 100, y0 + 30 + 2);  // its grey: the sheet shows
}

// The program folder as the current object's and a 1024 x 768 screen, for the frame's tests;
// the screen size and the object as they were afterwards.
struct Program_Screen {
    int w = NPIXEL_X, h = NPIXEL_Y;
    Program_Screen()
    {
        setenv("VEMO_PROGRAMPATH", fs::path(ZEP_PROGRAM).parent_path().c_str(), 1);
        plat::Reset_Current_Object();
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Init_Grafik_Mode();
    }
    ~Program_Screen()
    {
        Exit_Grafik_Mode();
        NPIXEL_X = w;
        NPIXEL_Y = h;
        unsetenv("VEMO_PROGRAMPATH");
        plat::Reset_Current_Object();
    }
};

// The pictures come from the program folder: the splash centred on the screen (its light band
// at the bottom, a wall of its floor plan in white), the info box's logo with its grey taken
// as transparent.
TEST(DxfFrame, SplashAndLogoFromTheProgramFolder)
{
    Program_Screen screen;
    Read_Dxf_Filter_Settings();
    const int sx = 512 - 320, sy = 384 - 240;
    EXPECT_EQ(plat::Gfx_Pixel(sx + 5, sy + 440), 0xEBF5E1u);
    EXPECT_EQ(plat::Gfx_Pixel(sx + 80, sy + 200), 0xFFFFFFu);
    Define_Call_Allways_Function(Probe_Logo);
    Activate_Call_Allways_Function(1);
    Show_Dxf_Info();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(Logo_Pixels[0], 0x1E1EAFu);
    EXPECT_NE(Logo_Pixels[1], 0xC0C0C0u);
}

int Zep_Menu_Choice(int first, int)
{
    return first;
}

// The settings read at the start: the sheets' screen base, the menus' entry spacing, click time
// and the mouse's double-click time and click key, each seen in what it does.
TEST(DxfFrame, TheMenuAndMouseSettingsTakeEffect)
{
    Program_Screen screen;
    const std::string script = Work_Dir("settings") + "/events.txt";
    auto run = [&](const std::string& events) {
        std::ofstream(script) << events;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
        Read_Dxf_Filter_Settings();
    };
    QRNMenuEntry entries[3] = {{"Datei", 1, 0, "a", 0, Zep_Menu_Choice},
                               {"Filter", 2, 0, "b", 0, Zep_Menu_Choice},
                               {"Ende", 3, 0, "c", 0, Zep_Menu_Choice}};
    QRNMenu menu = {3, 13, 0, 0, 0, entries};
    const struct {
        const char* space;
        const char* dcdt;
        const char* clkt;
        int entry;   // chosen by a click 53 pixels below the menu's top
        int doubled; // a second press 500 ms after the first
        int dragged; // the opening press released on entry 1 after 150 ms
    } cases[] = {
        {nullptr, nullptr, nullptr, 3, 0, 0}, // spacing 9: 22 pixels an entry; 0.3 s; 0.2 s
        {"30", "8", "1", 2, 1, 1},            // spacing 30: 43 pixels an entry; 0.8 s; 0.1 s
    };
    for (const auto& c : cases) {
        for (auto [key, value] : {std::pair{"MENUE.SPACE", c.space}, std::pair{"MOUSE.DCDT", c.dcdt},
                                  std::pair{"MENUE.CLKT", c.clkt}})
            value ? setenv(key, value, 1) : unsetenv(key);
        run("press 120 153\nrelease 120 153\n");
        int x0, y0, x1, y1;
        Inquire_Prop_Sheet_Screen_Base(&x0, &y0, &x1, &y1);
        EXPECT_EQ(x0, 5);
        EXPECT_EQ(y0, 5);
        EXPECT_EQ(x1, 1024 - 12);
        EXPECT_EQ(y1, 768 - 12);
        M_XPOS = 100, M_YPOS = 100;
        EXPECT_EQ(Menue_Manager(&menu), c.entry) << c.space;
        run("press 10 10\nrelease 10 10\nsleep 500\ndpress 10 10\nrelease 10 10\n");
        int doubled = 0;
        DOUBLE_CLICK = 0;
        for (int k = 0; k < 8 && Wait_For_Mouse_Event(); ++k) {
            doubled += M_LEFT && DOUBLE_CLICK;
            DOUBLE_CLICK = 0;
        }
        EXPECT_EQ(doubled, c.doubled) << c.dcdt;
        run("press 100 100\nsleep 150\nmouse 120 113\nrelease 120 113\nkey 27\n");
        ASSERT_EQ(Get_Mouse_Event(), 1);
        EXPECT_EQ(Menue_Manager(&menu), c.dragged) << c.clkt;
    }
    // The click key clicks at the mouse.
    setenv("MOUSE.CKEY", "32", 1);
    // (The pause holds the lines back until the settings are read: the splash's frame comes
    // first.)
    run("sleep 20\nmouse 40 50\nkey 32\n");
    EXPECT_EQ(Wait_For_Mouse_Event(), 1);
    EXPECT_EQ(Wait_For_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 40);
    for (const char* key : {"MENUE.SPACE", "MOUSE.DCDT", "MENUE.CLKT", "MOUSE.CKEY"}) unsetenv(key);
    unsetenv("VEMO_INPUT_SCRIPT");
    plat::Input_Reset();
    Set_Menue_Spaces(10, 3, 10, 3, 4);
    Set_Menue_Click_Time(0.3);
    Define_Screen_Care_Function(nullptr, 0);
    plat::Sheet_Reset();
}

}  // namespace
