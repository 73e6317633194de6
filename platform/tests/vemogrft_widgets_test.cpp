#include "vemogrft/widgets.h"

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"
#include "xvfb_child.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Temp_Dir(const char* name) {
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Three pages, each with its own heading text.
const char kThreePages[] =
    "#SHOWTEXT\n \xCE" "BErste Seite\xCE" "b\n Text der ersten Seite\n#END_OF_TEXT\n#NEWPAGE\n"
    "#SHOWTEXT\n \xCE" "BZweite Seite mit einer langen \xDC" "berschrift\xCE" "b\n"
    " zweiter Text\n#END_OF_TEXT\n#NEWPAGE\n"
    "#SHOWTEXT\n \xCE" "BDritte Seite\xCE" "b\n#END_OF_TEXT\n";

TEST(VemogrftTable, ReadsOneTableBlockFromTheStreamPosition) {
    std::string dir = Temp_Dir("table");
    std::string path = dir + "/t.oli";
    std::ofstream(path) << "#SHOWTEXT\n vorher\n#END_OF_TEXT\n"
                           "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile 1\n Zeile 2\n#END_OF_TEXT\n"
                           "#SHOWTEXT\n danach\n#END_OF_TEXT\n";
    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    OLITable* t = readOLITableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(OLITable_Row_Count(t), 2);
    char rest[64] = "";
    EXPECT_NE(std::fgets(rest, sizeof rest, f), nullptr); // the stream stands behind the table
    EXPECT_STREQ(rest, "#SHOWTEXT\n");
    deleteOLITable(t);
    EXPECT_EQ(readOLITableFromFILE(f), nullptr); // no further table
    std::fclose(f);
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
    EXPECT_EQ(OLITablePropSheet("x", 0, nullptr, nullptr), 0);
}

TEST(VemogrftViewer, PagesAsPicturesOnePerPage) {
    grft::Document doc;
    grft::Parse_Oli(kThreePages, doc, "three");
    std::vector<std::string> pages;
    int w = 0, h = 0;
    ASSERT_TRUE(grft::Render_Page_Images(doc, ".", 20.0, &pages, &w, &h));
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(w, 420);
    EXPECT_EQ(h, 594);
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
}

// The frame buffer as written to PNG, read back.
struct Png {
    cairo_surface_t* s = nullptr;
    explicit Png(const std::string& path) { s = cairo_image_surface_create_from_png(path.c_str()); }
    ~Png() { cairo_surface_destroy(s); }
    uint32_t At(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const uint32_t*>(d + size_t(y) * cairo_image_surface_get_stride(s) +
                                                  size_t(x) * 4) & 0xFFFFFFu;
    }
};

// Pixels of the frame's page area that equal the page picture at the viewer's place.
int Matching(const Png& frame, const std::string& page_png, int x0, int y0, int y_end) {
    std::string path = testing::TempDir() + std::to_string(getpid()) + "_page.png";
    std::ofstream(path, std::ios::binary) << page_png;
    Png p(path);
    int same = 0;
    for (int y = y0; y < y_end; ++y)
        for (int x = x0; x < x0 + 300; ++x)
            same += frame.At(x, y) == p.At(x - x0, y - y0);
    return same;
}

TEST(VemogrftViewer, WindowPagesForwardWithPageDownAndTheWheelAndCloses) {
    std::string dir = Temp_Dir("viewer");
    std::string list = dir + "/LISTE.TLX";
    std::ofstream(list, std::ios::binary) << kThreePages;
    int rc = Under_Xvfb([&] {
        Init_Grafik_Mode();
        if (!plat::Display_Is_Window()) return 2;
        // The pictures of the pages as the viewer makes them, to compare the frames with.
        grft::Document doc;
        grft::Parse_Oli(kThreePages, doc, "three");
        std::vector<std::string> pages;
        int pw = 0, ph = 0;
        double px = double(NPIXEL_X - 16 - 12) / 21.0;
        if (!grft::Render_Page_Images(doc, ".", px, &pages, &pw, &ph)) return 3;
        int x0 = (NPIXEL_X - 16 - pw) / 2, y0 = 22 + 6;
        std::vector<std::pair<int, int>> seen;
        int probes = 0, bad = 0;
        grft::Set_List_Viewer_Frame_Hook([&](int page, int offset) {
            seen.emplace_back(page, offset);
            // The first frames of page 2 (from Page Down, then from the wheel) are probed.
            if (page == 1 && offset == 0) {
                std::string png = dir + "/frame.png";
                if (!plat::Gfx_Write_Png(png)) return void(++bad);
                Png f(png);
                int area = 300 * 120;
                int on2 = Matching(f, pages[1], x0, y0, y0 + 120);
                int on1 = Matching(f, pages[0], x0, y0, y0 + 120);
                if (on2 != area || on1 == area) ++bad;
                ++probes;
            }
        });
        plat::Input_Push_Key(337); // Page Down: page 2
        plat::Input_Push_Key(329); // Page Up: page 1 again
        // The wheel towards the end: through page 1 and on to the top of page 2.
        int steps = (ph + 12 - (NPIXEL_Y - 22)) / 60 + 2;
        for (int i = 0; i < steps; ++i)
            plat::Input_Push_Mouse(QRN_EV_WHEEL, 100, 200, -1);
        plat::Input_Push_Key(27);
        std::string title = "LISTE.TLX";
        if (Quick_OLI_View(dir.c_str(), title.c_str()) != 1) return 4;
        grft::Set_List_Viewer_Frame_Hook({});
        if (probes < 2 || bad) return 5;
        if (seen.empty() || seen.back().first != 1) return 6;
        // Closed: the screen under the viewer is back, no PDF was written.
        if (std::filesystem::exists(dir + "/LISTE.pdf")) return 7;
        Exit_Grafik_Mode();
        return 0;
    });
    if (rc == -1) GTEST_SKIP() << "no Xvfb";
    if (rc == 2) GTEST_SKIP() << "no SDL2 window could be opened";
    EXPECT_EQ(rc, 0);

    // The same call headless writes the PDF.
    int hl = In_Child([&] {
        setenv("VEMO_HEADLESS", "1", 1);
        Init_Grafik_Mode();
        int r = Quick_OLI_View(dir.c_str(), "LISTE.TLX");
        Exit_Grafik_Mode();
        return r == 1 && std::filesystem::exists(dir + "/LISTE.pdf") ? 0 : 1;
    });
    EXPECT_EQ(hl, 0);
}

} // namespace

namespace {

std::string File_Text(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A program's help file: pages by key, the first page without a key; a key with separators is
// only a key (no page of that name), never a path; the installation's copy before the user's.
TEST(VemogrftHelp, PagesByKeyOfTheProgramsHelpFile) {
    setenv("VEMO_HEADLESS", "1", 1);
    const std::string dir = Temp_Dir("helpfile");
    std::filesystem::create_directories(dir + "/prog");
    std::filesystem::create_directories(dir + "/user");
    std::ofstream(dir + "/prog/PROG.HLP")
        << "#TOPIC START\n\xDC" "bersicht\nerste Zeile\n\n#TOPIC A:B\nSeite A:B\n#Zeile\n";
    std::ofstream(dir + "/user/PROG.HLP") << "#TOPIC START\nBenutzer\n";
    std::ofstream(dir + "/prog/x.lst") << kThreePages;
    setenv("VEMO_PROGRAMPATH", (dir + "/prog").c_str(), 1);
    setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
    plat::Reset_Current_Object();
    ASSERT_EQ(Init_Helpview((dir + "/user").c_str(), "PROG.HLP"), 1);
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Helpview(nullptr), 1);
    EXPECT_EQ(std::string(Last_Help_Page()),
              "#SHOWTEXT\n \xCE" "B\xDC" "bersicht\xCE" "b\n erste Zeile\n#END_OF_TEXT\n");
    EXPECT_EQ(Helpview("a:b"), 1);  // case-insensitive, the colon part of the key
    EXPECT_EQ(std::string(Last_Help_Page()),
              "#SHOWTEXT\n \xCE" "BSeite A:B\xCE" "b\n #Zeile\n#END_OF_TEXT\n");
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(Last_Help_Page(), doc, "help"));
    EXPECT_EQ(plat::Message_Count(), boxes);
    for (const char* missing : {"FEHLT", "../prog/x", "x.lst", "/etc/passwd"})
        EXPECT_EQ(Helpview(missing), 0) << missing;
    EXPECT_EQ(plat::Message_Count(), boxes + 4);
    // Without the installation's copy the user's folder holds the file.
    std::filesystem::remove(dir + "/prog/PROG.HLP");
    EXPECT_EQ(Helpview("START"), 1);
    EXPECT_NE(std::string(Last_Help_Page()).find("Benutzer"), std::string::npos);
    const std::string log = File_Text(dir + "/log");
    EXPECT_NE(log.find("[Hilfe] a:b -> " + dir + "/prog/PROG.HLP"), std::string::npos) << log;
    Init_Helpview(nullptr, nullptr);
    unsetenv("VEMO_PROGRAMPATH");
    unsetenv("VEMO_LOG");
    plat::Reset_Current_Object();
    std::filesystem::remove_all(dir);
}

// A program of several help files: a key is looked up in them in their order (the main file's
// page first), no key shows the main file's first page, a file named twice is looked at once,
// and a file that does not exist is passed over.
TEST(VemogrftHelp, AppendedHelpFilesAreLookedThroughInTheirOrder) {
    setenv("VEMO_HEADLESS", "1", 1);
    const std::string dir = Temp_Dir("helpfiles");
    std::filesystem::create_directories(dir + "/data");
    std::ofstream(dir + "/MAIN.HLP") << "; Kopf\n#TOPIC START\nHaupt\nText\n#TOPIC BOTH\nHaupt zuerst\n";
    std::ofstream(dir + "/data/MORE.HLP") << "#TOPIC BOTH\nZweite\n#TOPIC ONLY2\nNur hier\nText\n";
    setenv("VEMO_PROGRAMPATH", (dir + "/none").c_str(), 1);
    plat::Reset_Current_Object();
    Init_Helpview(nullptr, nullptr);
    EXPECT_EQ(Helpview("START"), 0) << "no help file yet";
    EXPECT_EQ(Append_Helpfile((dir + "\\MISSING.HLP").c_str()), 1);
    EXPECT_EQ(Append_Helpfile((dir + "\\MAIN.HLP").c_str()), 1);
    EXPECT_EQ(Append_Helpfile((dir + "/data/MORE.HLP").c_str()), 1);
    EXPECT_EQ(Append_Helpfile((dir + "/data/main.hlp").c_str()), 1); // named already
    EXPECT_EQ(Append_Helpfile(""), 0);
    EXPECT_EQ(Helpview("ONLY2"), 1);
    EXPECT_EQ(std::string(Last_Help_Page()),
              "#SHOWTEXT\n \xCE" "BNur hier\xCE" "b\n Text\n#END_OF_TEXT\n");
    EXPECT_EQ(Helpview("both"), 1);
    EXPECT_NE(std::string(Last_Help_Page()).find("Haupt zuerst"), std::string::npos);
    EXPECT_EQ(Helpview(nullptr), 1);
    EXPECT_NE(std::string(Last_Help_Page()).find("Haupt"), std::string::npos);
    EXPECT_EQ(Helpview("FEHLT"), 0);
    Init_Helpview(nullptr, nullptr);
    EXPECT_EQ(Helpview("ONLY2"), 0) << "Init_Helpview starts the list anew";
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
    std::filesystem::remove_all(dir);
}

TEST(VemogrftHelp, HelpTextOfTheInstallationElseAMessageNamingTheTopic) {
    setenv("VEMO_HEADLESS", "1", 1);
    const std::string dir = Temp_Dir("help");
    std::filesystem::create_directories(dir + "/help");
    std::ofstream(dir + "/help/THEMA.lst") << kThreePages;
    setenv("VEMO_PROGRAMPATH", dir.c_str(), 1);
    setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
    plat::Reset_Current_Object();
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Helpview("THEMA"), 1);
    EXPECT_EQ(Helpview("thema"), 1); // found case-insensitively, as on Windows
    EXPECT_EQ(plat::Message_Count(), boxes);
    EXPECT_EQ(Helpview("FEHLT"), 0);
    EXPECT_EQ(Helpview("../help/THEMA"), 0); // a topic is a name, not a path
    EXPECT_EQ(Helpview(nullptr), 0);
    EXPECT_EQ(plat::Message_Count(), boxes + 3);
    const std::string log = File_Text(dir + "/log");
    EXPECT_NE(log.find("[Hilfe] THEMA -> " + dir + "/help/THEMA.lst"), std::string::npos);
    EXPECT_NE(log.find("Zum Thema \"FEHLT\" ist keine Hilfe vorhanden."), std::string::npos);
    unsetenv("VEMO_PROGRAMPATH");
    unsetenv("VEMO_LOG");
    plat::Reset_Current_Object();
    std::filesystem::remove_all(dir);
}

} // namespace
