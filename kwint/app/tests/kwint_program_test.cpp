// The program as a user runs it: kwint started in a component folder with its argument, headless
// with an event script, and through vemoenv as the project environment starts it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/tests/kwint_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string Kwint = std::string(SUITE_BINARY_DIR) + "/kwint/kwint";
const std::string Vemoenv = std::string(SUITE_BINARY_DIR) + "/platform/vemoenv/vemoenv";

struct Run_Result {
    int status;
    std::string out, log;
};

// Width and height of a PNG file, 0 x 0 when it cannot be read.
std::pair<int, int> Png_Size(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::pair<int, int> size{0, 0};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return size;
}


// The pixels of a PNG file as 0xRRGGBB, row by row; empty when it cannot be read.
struct Png_Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> rgb;
    uint32_t At(int x, int y) const { return rgb[size_t(y) * size_t(w) + size_t(x)]; }
};
Png_Pixels Read_Png(const std::string& path) {
    Png_Pixels p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        p.w = cairo_image_surface_get_width(s), p.h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.rgb.push_back(
                    reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] &
                    0xFFFFFF);
    }
    cairo_surface_destroy(s);
    return p;
}

// The frames a run with VEMO_PNG_EVERY wrote, in their order.
std::vector<std::string> Frame_Files(const std::string& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("frame_", 0) == 0) files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Whether the frame shows plane editing: the header strip above the drawing area holds the
// dark text "Ebenenbearbeitung: ..." on the menu background, where the 3D view has none.
bool Shows_Plane_Header(const Png_Pixels& p) {
    int dark = 0;
    for (int y = 46; y <= 58 && y < p.h; ++y)
        for (int x = 220; x <= 440 && x < p.w; ++x) {
            const uint32_t c = p.At(x, y);
            if (((c >> 16) & 255) < 60 && ((c >> 8) & 255) < 60 && (c & 255) < 60) ++dark;
        }
    return dark > 100;
}

class KwintProgram : public ::testing::Test {
  protected:
    std::string dir, component;
    void SetUp() override {
        char templ[] = "/tmp/kwprogXXXXXX";
        dir = mkdtemp(templ);
        component = dir + "/QUAD";
        for (const char* sub : {"/QUAD", "/data", "/temp", "/windows"})
            fs::create_directory(dir + sub);
    }
    void TearDown() override { fs::remove_all(dir); }
    // kwint in the component folder with the environment given (DATA, EXEC and TEMP set unless
    // named in unset), the script and the answers; its exit status, standard output and log.
    Run_Result Run(const std::string& arguments, const std::string& script,
                   const std::string& answers = "", const std::string& env = "VEMO_APPNR=104",
                   const std::string& unset = "", bool every = false) {
        std::ofstream(dir + "/script") << script;
        std::ofstream(dir + "/answers") << answers;
        std::string vars = "VEMO_HEADLESS=1 VEMO_PNG_DIR=" + dir + " VEMO_LOG=" + dir +
                           "/log VEMO_INPUT_SCRIPT=" + dir + "/script VEMO_ANSWERS=" + dir +
                           "/answers VEMO_WINDOWS=" + dir + "/windows VEMO_BASICNAME=QUAD " + env +
                           (every ? " VEMO_PNG_EVERY=1" : "");
        for (const char* k : {"DATA", "EXEC", "TEMP"})
            if (unset.find(k) == std::string::npos)
                vars += std::string(" ") + k + "=" +
                        (std::string(k) == "EXEC"   ? std::string(SUITE_BINARY_DIR) + "/kwint"
                         : std::string(k) == "DATA" ? dir + "/data"
                                                    : dir + "/temp");
        const std::string command = "cd " + component + " && env -u DATA -u EXEC -u TEMP " + vars +
                                    " timeout 120 " + Kwint + arguments + " > " + dir + "/out 2>&1";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read_Text(dir + "/out"),
                Read_Text(dir + "/log")};
    }
};

// The frame menu's "Datenzustand" -> "Ende".
const std::string Menu_End =
    "menu Datenzustand\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 336\nkey 13\n";

TEST_F(KwintProgram, WithoutAUsableIdentifierTheUsageAndANonZeroEnd) {
    for (const char* arguments : {"", " QUADX"}) {
        const Run_Result r = Run(arguments, "");
        EXPECT_EQ(r.status, 1) << arguments;
        EXPECT_EQ(r.out, "usage: " + Kwint + " Bauteilkennung\n");
    }
}

TEST_F(KwintProgram, EachMissingFolderOfTheEnvironmentEndsAfterTheAbbruchBox) {
    for (const char* missing : {"DATA", "EXEC", "TEMP"}) {
        const Run_Result r = Run(" QUAD", "", "", "VEMO_APPNR=104", missing);
        EXPECT_EQ(r.status, 2) << missing;
        EXPECT_NE(r.log.find("ABBRUCH"), std::string::npos) << missing << r.log;
        fs::remove(dir + "/log");
    }
}

TEST_F(KwintProgram, AnUnknownApplicationNumberEndsAfterItsBox) {
    const Run_Result r = Run(" QUAD", "", "", "VEMO_APPNR=7");
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.log.find("unbekannte Problemklasse: | (CurOb-Applic-Number=7)"), std::string::npos)
        << r.log;
}

TEST_F(KwintProgram, TheStoredWindowOpensAtLeast600By480AndAResizeRebuildsTheSheet) {
    std::ofstream(component + "/QUAD.KWD") << "\nWINDOWS_POSITION\n 0 0 500 400 0\n 200 2\n";
    const Run_Result r = Run(" QUAD", "frame 2\nresize 800 600\nsleep 300\nclose\n", "yes\n",
                             "VEMO_APPNR=104", "", true);
    EXPECT_EQ(r.status, 0) << r.out << r.log;
    std::vector<std::pair<int, int>> sizes;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("frame_", 0) == 0) sizes.push_back(Png_Size(e.path().string()));
    }
    ASSERT_FALSE(sizes.empty());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{600, 480}), sizes.end());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair{800, 600}), sizes.end());
    // The close box came to the rebuilt sheet: the program was still in its loop.
    EXPECT_EQ(Png_Size(dir + "/frame.png"), (std::pair{800, 600}));
    EXPECT_NE(r.log.find("Ende der Eingabe"), std::string::npos);
}

TEST_F(KwintProgram, TheEndWithoutSavingLeavesNoModelFileAndNoSnapshots) {
    for (const char* f : {"QUAD_000.KWD", "QUAD_003.KWD", "QUAD_RDO.KWD"})
        std::ofstream(component + "/" + f) << "x\n";
    // The snapshots of an earlier session are offered at start and declined; the exit dialog in
    // the middle of the 640 x 480 screen: its check box off, then OK.
    const int x0 = 320 - 152, y0 = 240 - 150;
    const Run_Result r =
        Run(" QUAD", Menu_End + "sheet Eingabe beenden\n" + Click_At(x0 + 20, y0 + 109) +
                         Click_At(x0 + 278, y0 + 279), "no\n");
    EXPECT_EQ(r.status, 0) << r.out << r.log;
    for (const char* f : {"QUAD_000.KWD", "QUAD_003.KWD", "QUAD_RDO.KWD", "QUAD.KWD"})
        EXPECT_FALSE(fs::exists(component + "/" + f)) << f;
    EXPECT_NE(r.log.find("Soll die letzte tempor"), std::string::npos) << r.log;
}

// A snapshot newer than the model file means the last session ended irregularly: the start
// offers it; taken, it becomes the model file with the old file's window position.
TEST_F(KwintProgram, ASnapshotNewerThanTheModelFileIsOfferedAtStart) {
    const std::string model = component + "/QUAD.KWD";
    std::ofstream(model) << "\nWINDOWS_POSITION\n 0 0 700 500 0\n 200 2\n\nGLOBALS 5\n 0.8\n";
    std::ofstream(component + "/QUAD_001.KWD") << "\nGLOBALS 5\n 0.1\n";
    fs::last_write_time(model, fs::last_write_time(model) - std::chrono::seconds(100));
    const Run_Result r = Run(" QUAD", "close\n", "yes\nyes\n");
    EXPECT_EQ(r.status, 0) << r.out << r.log;
    EXPECT_NE(r.log.find("Soll die letzte tempor"), std::string::npos) << r.log;
    EXPECT_EQ(Read_Text(model), "\nWINDOWS_POSITION\n 0 0 700 500 0\n 200 2\n\nGLOBALS 5\n 0.1\n");
    EXPECT_FALSE(fs::exists(component + "/QUAD_001.KWD"));
}

TEST_F(KwintProgram, TheCloseBoxAnsweredYesEndsWithoutSaving) {
    std::ofstream(component + "/QUAD_001.KWD") << "x\n";
    const Run_Result r = Run(" QUAD", "close\n", "yes\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.log.find("ohne vorherige"), std::string::npos);
    EXPECT_FALSE(fs::exists(component + "/QUAD_001.KWD"));
}

TEST_F(KwintProgram, AScriptThatEndsFirstEndsTheProgramWithoutSaving) {
    const Run_Result r = Run(" QUAD", "");
    EXPECT_EQ(r.status, 5);
    EXPECT_NE(r.log.find("keine weiteren Eingaben"), std::string::npos) << r.log;
}

TEST_F(KwintProgram, VemoenvCreatesTheComponentAndRunsTheInputModuleInIt) {
    const std::string env = "cd " + dir + " && env -u DATA -u EXEC -u TEMP -u DRAM HOME=" + dir +
                            " VEMO_HEADLESS=1 VEMO_PNG_DIR=" + dir + " VEMO_LOG=" + dir +
                            "/log VEMO_WINDOWS=" + dir + "/windows VEMO_INPUT_SCRIPT=" + dir +
                            "/script VEMO_ANSWERS=" + dir + "/answers ";
    auto run = [&](const std::string& arguments) {
        const int raw = std::system(
            (env + "timeout 120 " + Vemoenv + " " + arguments + " > " + dir + "/out 2>&1").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(run("create QUAD 'Decke \xC3\xBC"
                  "ber EG' 104 Wohnhaus"),
              0)
        << Read_Text(dir + "/out");
    EXPECT_EQ(Read_Text(dir + "/out"), dir + "/ROOT/QUAD\n");
    EXPECT_EQ(Read_Text(dir + "/ROOT/QUAD/VEMOENV.CUR"),
              "IDENT=QUAD\nNAME=Decke \xC3\xBC"
              "ber EG\nAPPNR=104\nOBJID=1\nPROJECT=Wohnhaus\n");
    EXPECT_EQ(run("create QUAD other 104"), 3);  // exists already
    EXPECT_EQ(run("create QUADX other 104"), 2); // identifier too long
    EXPECT_EQ(run("create ABCD other x"), 2);    // no application number
    EXPECT_EQ(run("create ABCD other 4"), 0);
    EXPECT_NE(Read_Text(dir + "/ROOT/ABCD/VEMOENV.CUR").find("OBJID=2\n"), std::string::npos);
    EXPECT_EQ(run("kwint NONE"), 3);
    EXPECT_EQ(run(""), 1);
    // The input module in the component's folder, ended by the script through the close box.
    std::ofstream(dir + "/script") << "frame 2\nclose\n";
    std::ofstream(dir + "/answers") << "yes\n";
    EXPECT_EQ(run("kwint QUAD"), 0) << Read_Text(dir + "/out") << Read_Text(dir + "/log");
    EXPECT_NE(Read_Text(dir + "/log").find("Ende der Eingabe"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir + "/ROOT/TEMP"));
    EXPECT_TRUE(fs::is_directory(dir + "/ROOT/DRAM"));
    EXPECT_EQ(Png_Size(dir + "/frame.png"), (std::pair{640, 480}));
    // "Datenzustand" -> "Speichern unter": OK on the proposal; vemoenv copies the component's
    // stored state into a folder of its own and the component being edited becomes the copy.
    // A plate starts in plane editing, whose menu offers no "Speichern unter": its button 63
    // ("Ende Ebenenbearbeitung") leaves it first.
    std::ofstream(dir + "/script") << "press 378 17\nrelease 378 17\n"
                                      "menu Datenzustand\nkey 336\nkey 336\nkey 13\n"
                                      "sheet Speichern unter ...\npress 298 199\nrelease 298 199\n";
    // The script ends there: once the save-as is done the program ends as a script's end ends it.
    EXPECT_EQ(run("kwint QUAD"), 5) << Read_Text(dir + "/out") << Read_Text(dir + "/log");
    EXPECT_EQ(Read_Text(dir + "/ROOT/VEMOENV.LOG"), "1 QUAD QUA1 3 Kopie von QUAD           \n2 QUAD\n")
        << Read_Text(dir + "/log");
    EXPECT_EQ(Read_Text(dir + "/ROOT/QUA1/VEMOENV.CUR"),
              "IDENT=QUA1\nNAME=Decke \xC3\xBC"
              "ber EG\nAPPNR=104\nOBJID=1\nPROJECT=Wohnhaus\n");
    // Nothing was saved before: the stored state has no model file; the save after the copy
    // writes the copy's.
    EXPECT_FALSE(fs::exists(dir + "/ROOT/QUA1/QUA1.KWD"));
    EXPECT_TRUE(fs::exists(dir + "/ROOT/QUAD/QUAD.KWD"));
    EXPECT_EQ(Read_Text(dir + "/ROOT/QUAD/VEMOENV.CUR"),
              "IDENT=QUAD\nAPPNR=104\nPROJECT=Wohnhaus\nNAME=Kopie von QUAD\nOBJID=3\n");
}

// A user's model file that cannot be taken ends the program before any save could overwrite it
// (its message names the file); a save at the end that cannot write the model file keeps the user
// in the program (here the script ends there) with the file as it was; one that can, writes it.
TEST_F(KwintProgram, TheModelFileIsNeverLostOnTheWayInOrOut) {
    const std::string old_file = "KWINT-VERSION: 2.1 alt\n";
    std::ofstream(component + "/QUAD.KWD") << old_file;
    Run_Result r = Run(" QUAD", Menu_End);
    EXPECT_EQ(r.status, 6) << r.out << r.log;
    EXPECT_NE(r.log.find("\"QUAD.KWD\""), std::string::npos) << r.log;
    EXPECT_EQ(Read_Text(component + "/QUAD.KWD"), old_file);
    // The exit dialog's OK with saving on.
    const int x0 = 320 - 152, y0 = 240 - 150;
    const std::string end = Menu_End + "sheet Eingabe beenden\n" + Click_At(x0 + 278, y0 + 279);
    const std::string saved = "\nGLOBALS 5\n0.700000\n";
    std::ofstream(component + "/QUAD.KWD") << saved;
    fs::create_directory(component + "/QUAD.KW#");
    fs::remove(dir + "/log");
    r = Run(" QUAD", end);
    EXPECT_EQ(r.status, 5) << r.out << r.log;
    EXPECT_NE(r.log.find("Der Datenzustand kann nicht in die Datei"), std::string::npos) << r.log;
    EXPECT_EQ(Read_Text(component + "/QUAD.KWD"), saved);
    fs::remove(component + "/QUAD.KW#");
    r = Run(" QUAD", end);
    EXPECT_EQ(r.status, 0) << r.out << r.log;
    EXPECT_NE(Read_Text(component + "/QUAD.KWD").find("\nGLOBALS 5\n0.700000\n"), std::string::npos);
    EXPECT_EQ(Read_Text(component + "/QUAD.RTI"), "SAVE 1\nHIST Eingabedaten definiert/bearbeitet\n");
}


// The sheets a run showed, from its sheet log: the frames presented before each, its rectangle
// and its title.
struct Shown_Sheet {
    int frames, x0, y0, x1, y1;
    std::string title;
};
std::vector<Shown_Sheet> Shown_Sheets(const std::string& log) {
    std::vector<Shown_Sheet> out;
    std::istringstream in(Read_Text(log));
    for (std::string line; std::getline(in, line);) {
        Shown_Sheet s{};
        int used = 0;
        if (std::sscanf(line.c_str(), "sheet %d %d %d %d %d %n", &s.frames, &s.x0, &s.y0, &s.x1,
                        &s.y1, &used) < 5)
            continue;
        s.title = line.substr(size_t(used));
        out.push_back(s);
    }
    return out;
}

// The share of a sheet's title band (inside its frame, left of the title text's white) that has
// the band's colour in the frame.
double Title_Band_Share(const Png_Pixels& p, const Shown_Sheet& s) {
    int band = 0, all = 0;
    for (int y = s.y0 + 3; y <= s.y0 + 21; ++y)
        for (int x = s.x0 + 3; x <= s.x1 - 3; ++x) {
            if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
            ++all;
            band += p.At(x, y) == 0x003C82 || p.At(x, y) == 0xFFFFFF;
        }
    return all ? double(band) / all : 0;
}

// At every frame size, and after a resize right at the start or while the program runs, a sheet
// opened and closed (by its break buttons) leaves the program taking the next sheet by name; each
// sheet is in the first frame presented after it opens.
TEST_F(KwintProgram, AtEveryFrameSizeSheetsOpenByNameAndShowInTheFirstFrameAfter) {
    const std::string sheets =
        "click \"Einwirkungen und Lastf\xC3\xA4lle verwalten\"\n"
        "window \"Assistent zur Laststrukturierung\"\nclick \"abbrechen\"\n"
        "window \"Verwaltung der Einwirkungen\"\nclick \"Abbrechen\"\n"
        "click \"Eigenschaften der Darstellung\"\nwindow \"Darstellungseigenschaften\"\n"
        "click \"Abbrechen\"\nsleep 300\n";
    const struct {
        int w, h;
        const char* before; // script lines before the sheets
        int final_w, final_h;
    } cases[] = {
        {640, 480, "", 640, 480},
        {800, 600, "", 800, 600},
        {1024, 768, "", 1024, 768},
        {1280, 1024, "", 1280, 1024},
        {640, 480, "resize 1024 768\n", 1024, 768},
        {640, 480, "sleep 1500\nresize 800 600\nsleep 1500\n", 800, 600},
        {1024, 768, "sleep 300\nresize 800 600\nsleep 300\n", 800, 600},
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.w) + " x " + std::to_string(c.h) + " " + c.before;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("frame_", 0) == 0) fs::remove(e.path());
        fs::remove(dir + "/log");
        fs::remove(dir + "/sheets");
        std::ofstream(component + "/QUAD.KWD")
            << "\nWINDOWS_POSITION\n 0 0 " << c.w << " " << c.h << " 0\n 200 2\n";
        const Run_Result r = Run(" QUAD", std::string(c.before) + sheets, "",
                                 "VEMO_APPNR=104 VEMO_SHEET_LOG=" + dir + "/sheets", "", true);
        EXPECT_EQ(r.status, Kwint_Exit_No_Events) << at << r.out;
        EXPECT_EQ(r.log.find("Skript beendet"), std::string::npos) << at << r.log;
        std::vector<std::string> titles;
        for (const Shown_Sheet& s : Shown_Sheets(dir + "/sheets")) {
            if (s.title.empty()) continue; // the main sheet, the whole frame
            titles.push_back(s.title);
            const Png_Pixels p = Read_Png(dir + "/" + [&] {
                char name[32];
                std::snprintf(name, sizeof name, "frame_%05d.png", s.frames + 1);
                return std::string(name);
            }());
            ASSERT_EQ(p.w, c.final_w) << at << s.title;
            ASSERT_EQ(p.h, c.final_h) << at << s.title;
            EXPECT_GE(s.x0, 0) << at << s.title;
            EXPECT_LT(s.x1, c.final_w) << at << s.title;
            EXPECT_GT(Title_Band_Share(p, s), 0.95) << at << s.title << " in frame " << s.frames + 1;
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Verwaltung der Einwirkungen",
                                                    "Assistent zur Laststrukturierung",
                                                    "Darstellungseigenschaften"}))
            << at;
    }
}

// Every sheet the main sheet opens by script, at the smallest frame and at 1024 x 768, through
// the platform's checks as each first waits for the user: its texts are all of code page 850,
// and the structuring assistant's first page keeps its texts inside its box. What the layout
// check still finds is in the test's output.
TEST_F(KwintProgram, EveryScriptedSheetIsCheckedForItsLayoutAndItsTexts) {
    const std::string script =
        "click \"Einwirkungen und Lastf\xC3\xA4lle verwalten\"\n"
        "window \"Assistent zur Laststrukturierung\"\nclick \"weiter\"\n"
        "sleep 200\nclick \"abbrechen\"\n"
        "window \"Verwaltung der Einwirkungen\"\nclick \"Abbrechen\"\n"
        "click \"Eigenschaften der Darstellung\"\nwindow \"Darstellungseigenschaften\"\n"
        "click \"Abbrechen\"\nclick \"Gruppen bearbeiten\"\nwindow \"Objektgruppierungen\"\n"
        "click \"Abbrechen\"\nsleep 300\n";
    for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        const std::string at = std::to_string(w) + " x " + std::to_string(h);
        fs::remove(dir + "/log");
        fs::remove(dir + "/sheets");
        std::ofstream(component + "/QUAD.KWD")
            << "\nWINDOWS_POSITION\n 0 0 " << w << " " << h << " 0\n 200 2\n";
        const Run_Result r =
            Run(" QUAD", script, "", "VEMO_APPNR=104 VEMO_SHEET_LOG=" + dir + "/sheets");
        EXPECT_EQ(r.log.find("Skript beendet"), std::string::npos) << at << r.log;
        std::vector<std::string> titles, first_page;
        int assistants = 0;
        std::istringstream in(Read_Text(dir + "/sheets"));
        for (std::string line; std::getline(in, line);) {
            std::printf("%s: %s\n", at.c_str(), line.c_str());
            EXPECT_NE(line.rfind("text ", 0), 0u) << at << " " << line;
            if (line.rfind("sheet ", 0) == 0)
                assistants += line.find(" Assistent zur Laststrukturierung") != std::string::npos;
            if (assistants == 1 && line.rfind("layout Assistent", 0) == 0) first_page.push_back(line);
        }
        for (const Shown_Sheet& s : Shown_Sheets(dir + "/sheets")) titles.push_back(s.title);
        EXPECT_EQ(titles, (std::vector<std::string>{
                              "", "Verwaltung der Einwirkungen", "Assistent zur Laststrukturierung",
                              "Assistent zur Laststrukturierung", "Darstellungseigenschaften",
                              "Objektgruppierungen"}))
            << at;
        EXPECT_EQ(first_page, std::vector<std::string>{}) << at;
    }
}

// Entering the plane and leaving it at the script's end: the 3D view drawn after leaving shows
// the plate where the view drawn on the way in showed it (the camera is restored, the points are
// global again): every one of the four edges, told apart by their side of the plate's middle,
// and its hatch.
TEST_F(KwintProgram, The3DViewAfterLeavingThePlaneDrawsEveryEdgeOfThePlate) {
    fs::copy_file(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUAD.KWD",
                  component + "/QUAD.KWD");
    const Run_Result r = Run(" QUAD", "frame 2\nsleep 300\n", "", "VEMO_APPNR=104", "", true);
    ASSERT_EQ(r.status, Kwint_Exit_No_Events) << r.out << r.log;
    // The drawing area without its scroll bars; the edges' yellow and the hatch's colour.
    const int l = 212, t = 48, right = 404, b = 410;
    const uint32_t edge = 0xEFEF00, hatch = 0xCCCC99;
    auto count = [&](const Png_Pixels& p, uint32_t colour) {
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= right; ++x)
                n += p.At(x, y) == colour;
        return n;
    };
    std::string before, after;
    bool plane_seen = false;
    for (const std::string& f : Frame_Files(dir)) {
        const Png_Pixels p = Read_Png(f);
        if (p.w != 640 || p.h != 480) continue;
        if (Shows_Plane_Header(p)) {
            plane_seen = true;
            continue;
        }
        if (count(p, edge) < 300) continue;
        if (!plane_seen && before.empty()) before = f;
        if (plane_seen) after = f;
    }
    ASSERT_TRUE(plane_seen);
    ASSERT_FALSE(before.empty()) << "the 3D view on the way in";
    ASSERT_FALSE(after.empty()) << "the 3D view after leaving";
    const Png_Pixels p0 = Read_Png(before), p1 = Read_Png(after);
    double cx = 0, cy = 0;
    int n = 0;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= right; ++x)
            if (p0.At(x, y) == edge) cx += x, cy += y, ++n;
    cx /= n, cy /= n;
    // Sides 0 to 3: above, right of, below and left of the middle.
    int seen[4] = {}, kept[4] = {};
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= right; ++x) {
            if (p0.At(x, y) != edge) continue;
            const double dx = x - cx, dy = y - cy;
            const int side = std::abs(dy) > std::abs(dx) ? (dy < 0 ? 0 : 2) : (dx > 0 ? 1 : 3);
            ++seen[side];
            kept[side] += p1.At(x, y) == edge;
        }
    for (int side = 0; side < 4; ++side) {
        ASSERT_GT(seen[side], 50) << side;
        EXPECT_GE(kept[side], 0.95 * seen[side]) << "side " << side << " of " << after;
    }
    int hatch_kept = 0, hatch_seen = 0;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= right; ++x)
            if (p0.At(x, y) == hatch) ++hatch_seen, hatch_kept += p1.At(x, y) == hatch;
    EXPECT_GT(hatch_seen, 1000);
    EXPECT_GE(hatch_kept, 0.9 * hatch_seen);
}

} // namespace
