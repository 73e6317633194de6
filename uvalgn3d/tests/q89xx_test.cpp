// Plot text file: header, tables (defaults and frame-definition file), point, line and text
// entities, the polyline buffer, numbers, the letter triple and the pages that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/q89xx.h"
#include "helpers.h"
#include "netcom.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t a = 0;
    while (a < text.size()) {
        size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(a, e - a));
        a = e + 1;
    }
    return out;
}

int count_prefix(const std::vector<std::string>& l, const std::string& p) {
    int n = 0;
    for (const std::string& s : l)
        n += s.compare(0, p.size(), p) == 0;
    return n;
}

// One page on the plot text device, begun with xmin = ymin = 0 and a 20 x 30 page.
struct Page {
    Temp_Folder t;
    std::string name;
    explicit Page(const char* exec = nullptr) {
        units::Close_All();
        Uv_Reset_State();
        net.plot_device = 2000;
        Vemo_Set_Identifier("ABCD");
        int32_t end = -99, open = 99;
        FEHLE1(&end);
        FEHLE1(&open);
        if (exec)
            setenv("EXEC", exec, 1);
        else
            unsetenv("EXEC");
        Q89XX_Reset();  // no pen, style or page left by an earlier test
        open_page();
    }
    void open_page() {
        int32_t unit = 78;
        Q89XX_OPEN(&unit, "K001B", "Q7-UVAL1\\GRFLN1.DEF", 5, 19);
        name = Q89XX_File_Name();
        float x0 = 0, x1 = 20, y0 = 0, y1 = 30, s = 1;
        Q89XX_BEGIN(&x0, &x1, &y0, &y1, &s, "Testplot", 8);
        PLOT_BEGIN_DRAWING();
    }
    ~Page() {
        Q89XX_Close();
        unsetenv("EXEC");
        units::Close_All();
    }
    std::vector<std::string> finish() {
        PLOT_FLUSH();
        Q89XX_Close();
        return lines_of(Read_File(name));
    }
};

void move(float x, float y, int32_t pen) {
    PLOT_MOVE_DRAW(&x, &y, &pen);
}

TEST(PlotTextFile, HeaderAndDefaultTables) {
    Page p;
    EXPECT_EQ(p.name, "K001BAAA.SPF");
    auto l = p.finish();
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[0], " vemo-Grafolin (1.0)A");
    EXPECT_EQ(l[1], " Testplot                      ");
    EXPECT_EQ(l[2], "   20.00    30.00 ");
    EXPECT_EQ(l[3], " 0");
    EXPECT_EQ(l[4], " *TABLES");
    EXPECT_EQ(l[10], " 0 \xAEQ89XX\xAF 1 0 4 1 0 0 1");
    EXPECT_EQ(l[12], " 0 \xAEQ89XX\xAF 1 1 \xAEQ89XX\xAF");
    EXPECT_EQ(l[16], " -setlayer 0");
    EXPECT_EQ(l[17], " *EOI"); // only moves: no entity
}

TEST(PlotTextFile, MoveDrawEndWritesFourLines) {
    Page p;
    move(1, 1, 3);
    move(3, 1, 2);
    auto l = p.finish();
    ASSERT_EQ(l.size(), 21u);
    EXPECT_EQ(l[17], "-point @1     1.00     1.00");
    EXPECT_EQ(l[18], "-point @2     3.00     1.00");
    EXPECT_EQ(l[19], "-line / #1 #2   0   0 1 0");
    EXPECT_EQ(l[20], " *EOI");
}

TEST(PlotTextFile, TextEntity) {
    Page p;
    float x = 2, y = 3, h = 0.3f, a = 0;
    int32_t n = 2;
    PLOT_TEXT(&x, &y, &h, "AB", &a, &n, 2);
    int32_t n150 = 150;
    std::string long_text(150, 'x');
    PLOT_TEXT(&x, &y, &h, long_text.data(), &a, &n150, 150);
    auto l = p.finish();
    ASSERT_GE(l.size(), 22u);
    EXPECT_EQ(l[17], "-text / 1    3   0 0 0 7    2.00     3.00     0.00 1.2     0.00     0.00");
    EXPECT_EQ(l[18], " \xAE"
                     "AB\xAF");
    EXPECT_EQ(l[19].substr(0, 18), "-text / 1  101   0");
    EXPECT_EQ(l[20], " \xAE" + std::string(100, 'x') + "\xAF");
}

TEST(PlotTextFile, LongPolylineSplitsIntoBuffersOfFifty) {
    Page p;
    move(0, 0, 3);
    for (int i = 1; i < 120; ++i)
        move(float(i) * 0.1f, 1.0f, 2);
    auto l = p.finish();
    EXPECT_EQ(count_prefix(l, "-point"), 122);
    EXPECT_EQ(count_prefix(l, "-line"), 119);
    // the second polyline starts with a new point at the last point of the first
    EXPECT_EQ(l[17 + 50 + 49], "-point @51     4.90     1.00");
}

TEST(PlotTextFile, PenChangeEndsThePolyline) {
    Page p;
    move(0, 0, 3);
    move(1, 0, 2);
    int32_t pen = 2;
    PLOT_SELECT_PEN(&pen); // only one pen in the default tables: index 1 stays, nothing ends
    move(2, 0, 2);
    auto l = p.finish();
    EXPECT_EQ(count_prefix(l, "-point"), 3);
}

TEST(PlotTextFile, Numbers) {
    struct Case {
        float v;
        int32_t ndec;
        const char* text;
    } cases[] = {{0.5f, 2, ".50"}, {0.0f, 0, "0"}, {-0.5f, 2, "-0.50"}, {12.346f, 1, "12.3"}};
    Page p;
    for (const Case& c : cases) {
        float x = 1, y = 1, h = 0.2f, a = 0;
        PLOT_RECORD_16(&x, &y, &h, &c.v, &a, &c.ndec);
    }
    auto l = p.finish();
    int k = 0;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].compare(0, 5, "-text") == 0) {
            ASSERT_LT(k, 4);
            EXPECT_EQ(l[i + 1], std::string(" \xAE") + cases[k].text + "\xAF");
            EXPECT_EQ(std::atoi(l[i].substr(10, 4).c_str()),
                      int(std::string(cases[k].text).size()) + 1);
            ++k;
        }
    EXPECT_EQ(k, 4);
}

TEST(PlotTextFile, OriginShiftAndCentredSymbol) {
    Page p;
    move(2, 3, -3); // new origin
    move(1, 0, 3);
    move(2, 0, 2);
    auto l = p.finish();
    EXPECT_EQ(l[17], "-point @1     3.00     3.00");
    EXPECT_EQ(l[18], "-point @2     4.00     3.00");
}

TEST(PlotTextFile, LetterTripleWrapsFromZZZToAAA) {
    Page p;
    Q89XX_Close();
    Q89XX_Reset_Letters("ZZY");
    p.open_page();
    EXPECT_EQ(p.name, "K001BZZZ.SPF");
    p.open_page();
    EXPECT_EQ(p.name, "K001BAAB.SPF"); // AAA is taken by the first page
}

TEST(PlotTextFile, NoFreeNameIsReportedAsWarning) {
    Page p;
    Q89XX_Close();
    // every name of the stem is taken
    std::string l = "AAA";
    for (int i = 0; i < 26 * 26 * 26; ++i) {
        Write_File(p.t.File("K001B" + l + ".SPF"), "");
        for (int k = 2; k >= 0; --k) {
            if (l[size_t(k)] < 'Z') {
                ++l[size_t(k)];
                break;
            }
            l[size_t(k)] = 'A';
        }
    }
    int32_t before = Vemo_Message_Count();
    p.open_page();
    EXPECT_EQ(Q89XX_State(), -1);
    EXPECT_EQ(Vemo_Message_Count(), before + 1);
    units::Flush(90);
    EXPECT_NE(Read_File(p.t.File("ABCD.ERF")).find("#NO-8901"), std::string::npos);
    move(1, 1, 3); // the operations of the lost page do nothing
    move(2, 1, 2);
    PLOT_FLUSH();
}

// Frame-definition files: two pens, two text classes, then the tables block.
const char* kDefinition = "2 2\n"
                          "7 1\n"
                          "8 3\n"
                          "11 1 0.25\n"
                          "12 2 0.5\n"
                          "Kommentar\n"
                          "#TABLES\n"
                          "*TABLES   \n"
                          "-pens 2\n"
                          "*EOT\n"
                          "*ENTITIES\n"
                          "#END\n";

struct Definition {
    Temp_Folder exec;
    explicit Definition(const std::string& text) {
        std::system(("mkdir -p '" + exec.File("Q7-UVAL1") + "'").c_str());
        Write_File(exec.File("Q7-UVAL1/GRFLN1.DEF"), text);
    }
};

TEST(PlotTextFile, TablesFromTheFrameDefinitionFile) {
    Definition def(kDefinition);
    Page p(def.exec.path.c_str());
    move(0, 0, 3);
    move(1, 0, 2);
    int32_t pen = 2;
    PLOT_SELECT_PEN(&pen);
    move(2, 0, 2);
    pen = 0; // outside the table: pen 1
    PLOT_SELECT_PEN(&pen);
    move(3, 0, 2);
    float x = 1, y = 1, h = 0.3f, a = 0;
    int32_t n = 1;
    PLOT_TEXT(&x, &y, &h, "A", &a, &n, 1);
    auto l = p.finish();
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[4], " *TABLES");
    EXPECT_EQ(l[5], " -pens 2");
    EXPECT_EQ(l[7], " *ENTITIES");
    EXPECT_EQ(count_prefix(l, " -setlayer"), 0);
    std::vector<std::string> lines;
    for (const std::string& s : l)
        if (s.compare(0, 5, "-line") == 0) lines.push_back(s.substr(s.size() - 12));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "   7   1 1 0");
    EXPECT_EQ(lines[1], "   8   3 1 0");
    EXPECT_EQ(lines[2], "   7   1 1 0");
    // height 0.3 after pen 1: the first class whose height limit reaches 0.3 is row 2
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].compare(0, 5, "-text") == 0) {
            EXPECT_EQ(l[i].substr(14, 4), "  12");
        }
    }
}

TEST(PlotTextFile, BrokenTablesBlockGivesTheDefaultsAlone) {
    std::string broken = kDefinition;
    broken.resize(broken.find("#END"));
    Definition def(broken);
    Page p(def.exec.path.c_str());
    auto l = p.finish();
    EXPECT_EQ(count_prefix(l, " *TABLES"), 1);
    EXPECT_EQ(count_prefix(l, " *ENTITIES"), 1);
    EXPECT_EQ(count_prefix(l, " -pens 1"), 1);
    EXPECT_EQ(count_prefix(l, " -pens 2"), 0);
}

TEST(PlotTextFile, BadCountsGiveTheDefaults) {
    Definition def("17 1\n");
    Page p(def.exec.path.c_str());
    auto l = p.finish();
    EXPECT_EQ(count_prefix(l, " -pens 1"), 1);
}

} // namespace
