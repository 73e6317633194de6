// The folded plate through the chain and zor with the control set of application 105: the
// whole system's info, the area positions' deformations, deflections and moments, the wall foot's
// support reactions and forces; checked against the calculation's result file and the statics of
// the cantilever slab on the wall (the hand values of the calculation's example test).
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "talmurix/app/tlx_prlt.h"
#include "workfile.h"
#include "zor/tests/zor_test_util.h"

namespace {

namespace fs = std::filesystem;

constexpr double E = 3.0e7, q = 5.0, L = 4.0, h = 3.0, ts = 0.25, tw = 0.30;

// examples/folded through scripts/run-example with application 105: the component folder.
fs::path Folded_Chain() {
    static fs::path dir;
    if (!dir.empty()) return dir;
    const fs::path root = fs::path(testing::TempDir()) / ("zor_folded_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    dir = root / "c";
    const std::string command = std::string("VEMO_APPNR=105 RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=") +
                                SUITE_BINARY_DIR + " RUN_EXAMPLE_DIR=" + dir.string() + " " +
                                SUITE_SOURCE_DIR + "/scripts/run-example folded > " +
                                (root / "run.log").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << Zor_Read(root / "run.log");
    static const pid_t creator = getpid();
    static fs::path kept = root;
    std::atexit([] {
        if (getpid() == creator) fs::remove_all(kept);
    });
    return dir;
}

int Run_Zor_105(const fs::path& folder, const std::string& prefix) {
    const std::string exec = std::string(SUITE_BINARY_DIR) + "/exec";
    const fs::path temp = folder.string() + ".env/TEMP";
    fs::create_directories(temp);
    const std::string command = "cd " + folder.string() + " && env EXEC=" + exec + " TEMP=" +
                                temp.string() + " VEMO_HEADLESS=1 VEMO_APPNR=105 VEMO_PROGRAMNAME=MOBRANTEL " +
                                exec + "/zor " + prefix + " > zor_test.log 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// One "#SHOWTABLE" block of a print list: its title lines and its rows of numbers.
struct Table_Block {
    std::vector<std::string> heads;
    std::vector<std::vector<double>> rows;
};
std::vector<Table_Block> Tables_Of(const std::string& list) {
    std::vector<Table_Block> out;
    std::istringstream in(list);
    std::string line;
    Table_Block* t = nullptr;
    int n = 0;
    while (std::getline(in, line)) {
        if (line == "#SHOWTABLE") {
            out.emplace_back();
            t = &out.back();
            n = 0;
            continue;
        }
        if (!t) continue;
        if (line.rfind("#END", 0) == 0) {
            t = nullptr;
            continue;
        }
        if (++n <= 3) {
            t->heads.push_back(line);
            continue;
        }
        // A row: numbers only (marks of the table writer stripped).
        std::string clean;
        for (size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            if (c == 0xCE) {  // a mark: the byte and the letter or bracket after it
                ++i;
                continue;
            }
            clean += char(c);
        }
        std::istringstream words(clean);
        std::vector<double> v;
        std::string w;
        bool numbers = true;
        while (words >> w) {
            char* end = nullptr;
            const double x = std::strtod(w.c_str(), &end);
            if (!end || *end) {
                numbers = false;
                break;
            }
            v.push_back(x);
        }
        if (numbers && !v.empty()) t->rows.push_back(v);
    }
    return out;
}

const Table_Block* Find_Table(const std::vector<Table_Block>& tables, const std::string& title,
                              const std::string& object) {
    for (const Table_Block& t : tables) {
        bool a = false, b = object.empty();
        for (const std::string& hd : t.heads) {
            a = a || hd == " " + title;
            b = b || hd.find(object) != std::string::npos;
        }
        if (a && b) return &t;
    }
    return nullptr;
}

// The row whose columns 1 and 2 are (a, b).
const std::vector<double>* Row_At(const Table_Block& t, double a, double b) {
    for (const auto& r : t.rows)
        if (r.size() >= 3 && std::fabs(r[1] - a) < 1e-3 && std::fabs(r[2] - b) < 1e-3) return &r;
    return nullptr;
}

// The deflection of load case 1 at the node (x, y, z) of the calculation's result file <id>XX.ERG:
// records of W reals, per node a head record (x word 1, y word 2, z word 14) and A slot records
// (word 8 of a slot: uz in mm).
double Erg_Uz(const fs::path& erg, double x, double y, double z) {
    const std::string bytes = Zor_Read(erg);
    if (bytes.size() < 44) return NAN;
    float w[11];
    std::memcpy(w, bytes.data(), sizeof w);
    const long W = long(w[10]), A = long(w[6]), nodes = long(w[8]);
    auto word = [&](long rec, long k) {
        float v = 0;
        const size_t at = size_t((rec - 1) * 4 * W + 4 * k);
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        return double(v);
    };
    for (long e = 1; e <= nodes; ++e) {
        const long head = (A + 1) * (e - 1) + 1;
        if (std::fabs(word(head, 1) - x) < 1e-4 && std::fabs(word(head, 2) - y) < 1e-4 &&
            std::fabs(word(head, 14) - z) < 1e-4)
            return word(head + 1, 8);
    }
    return NAN;
}

// The component's objects: the slab (position 1) and the wall (position 2), by the numbers of
// their positions in the system file (101 and 102).
void Write_Positions(const fs::path& dir) {
    Zor_Write(dir / "FALTOBJS.PSL", "0 0\n2\n1000 101 1 1 1 " + N("Decke") + "\n1000 102 1 1 2 " + N("Wand") + "\n");
}

}  // namespace

TEST(ZorFolded, TablesOfTheWholeSystemPositionsAndLines) {
    const fs::path c = Folded_Chain();
    // The chain's run printed the whole system's tables (no objects of the component yet).
    const std::string first = Zor_Read(c / "FALT_ERG.OLI");
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(fs::exists(c / "FALT_ERG.pdf"));
    EXPECT_FALSE(fs::exists(c / "FALT_ERG.pdf.log")) << Zor_Read(c / "FALT_ERG.pdf.log");
    const std::string text = c.string() + "/FALT_ERG.txt";
    ASSERT_EQ(std::system(("pdftotext " + (c / "FALT_ERG.pdf").string() + " " + text).c_str()), 0);
    const std::string pdf = Zor_Read(text);
    for (const char* word : {"Verformungen", "Durchbiegung", "Momente", "Lagerreaktionen", "Wandfuss"})
        EXPECT_NE(pdf.find(word), std::string::npos) << word;

    // With the component's positions every position gets its own tables.
    Write_Positions(c);
    ASSERT_EQ(Run_Zor_105(c, (c / "FALT").string()), 0) << Zor_Read(c / "FALT.EQZ");
    EXPECT_EQ(Zor_Read(c / "FALT.RQZ"), "STAT 1\nHIST Drucklisten erzeugt.\nSAVE 4\n");
    const std::string list = Zor_Read(c / "FALT_ERG.OLI");
    const std::vector<Table_Block> tables = Tables_Of(list);
    for (const char* t : {"Verformungen", "Durchbiegung", "Momente"})
        for (const char* p : {"Decke", "Wand"}) EXPECT_NE(Find_Table(tables, t, p), nullptr) << t << " " << p;

    // The slab tip (x 2.5, local y 4 = L) sinks by the cantilever's bending and the wall's turn.
    const Table_Block* w = Find_Table(tables, "Durchbiegung", "Decke");
    ASSERT_NE(w, nullptr);
    const std::vector<double>* tip = Row_At(*w, 2.5, L);
    ASSERT_NE(tip, nullptr);
    const double EIs = E * ts * ts * ts / 12.0, EIw = E * tw * tw * tw / 12.0, M = q * L * L / 2.0;
    const double w_tip = 1000.0 * (q * L * L * L * L / (8.0 * EIs) + M * h / EIw * L);
    EXPECT_NEAR((*tip)[3], w_tip, 0.02 * w_tip);
    const double erg = Erg_Uz(c / "FALTXX.ERG", 2.5, L, 3.0);
    ASSERT_FALSE(std::isnan(erg));
    EXPECT_NEAR((*tip)[3], erg, 0.0005 + 1e-6 * std::fabs(erg));

    // The slab's moment myy at y = 1 and 2 m: q (L - y)^2 / 2.
    const Table_Block* m = Find_Table(tables, "Momente", "Decke");
    ASSERT_NE(m, nullptr);
    for (double y : {1.0, 2.0}) {
        const std::vector<double>* r = Row_At(*m, 2.5, y);
        ASSERT_NE(r, nullptr) << y;
        const double want = q * (L - y) * (L - y) / 2.0;
        EXPECT_NEAR(std::fabs((*r)[4]), want, 0.03 * want) << "y = " << y;
    }

    // The wall foot carries q L and q L^2 / 2 at mid-length (s = 2.5 m): columns Knoten, Nr., s,
    // ape, apf, apg, ame.
    const Table_Block* foot = Find_Table(tables, "Lagerreaktionen", "");
    ASSERT_NE(foot, nullptr);
    bool seen = false;
    for (const auto& r : foot->rows)
        if (r.size() >= 9 && std::fabs(r[2] - 2.5) < 1e-3) {
            seen = true;
            EXPECT_NEAR(std::fabs(r[5]), q * L, 0.02 * q * L);
            EXPECT_NEAR(std::fabs(r[6]), M, 0.02 * M);
        }
    EXPECT_TRUE(seen);
    EXPECT_NE(Find_Table(tables, "Lagerkr\x84" "fte", ""), nullptr);
}

TEST(ZorFolded, ADeselectedPositionDropsItsTables) {
    const fs::path c = Folded_Chain();
    Write_Positions(c);
    // The component's selection: every table of the load cases, position 2 not chosen.
    std::string s;
    for (int t : {2000, 2102, 2101, 2103, 2108, 2602, 2603}) {
        const bool area = t >= 2101 && t <= 2108;
        s += "0 2 0 " + std::to_string(t) + " 0x6 " + (area ? "2" : "0") + "\n0\n#\n";
        if (area) s += "101 0x1 1000\n102 0x0 1000\n";
    }
    Zor_Write(c / "FALTS000.PSL", s + "-1\n");
    ASSERT_EQ(Run_Zor_105(c, (c / "FALT").string()), 0) << Zor_Read(c / "FALT.EQZ");
    const std::vector<Table_Block> tables = Tables_Of(Zor_Read(c / "FALT_ERG.OLI"));
    for (const char* t : {"Verformungen", "Durchbiegung", "Momente"}) {
        EXPECT_NE(Find_Table(tables, t, "Decke"), nullptr) << t;
        EXPECT_EQ(Find_Table(tables, t, "Wand"), nullptr) << t;
    }
    EXPECT_NE(Find_Table(tables, "Lagerreaktionen", ""), nullptr);
    fs::remove(c / "FALTS000.PSL");
}

TEST(ZorFolded, TheVerificationsCollectivePrintsTheSlabsMoments) {
    // The folded plate with one verification of the collective 1.5 LF 1: mesh, calculation
    // and design as the chain runs them (without its print-list PDFs and picture); its results
    // list as kwint writes it names the verification set.
    const fs::path root = fs::path(testing::TempDir()) / ("zor_folded_nw_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path c = root / "c";
    fs::create_directories(c);
    for (const char* f : {"FALTXXUV.EIN", "FALTXXQZ.EIN"})
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "examples" / "folded" / f, c / f);
    Zor_Write(c / "FALTXXUV.EIN", Zor_Read(c / "FALTXXUV.EIN") +
                                      "\n#NACHWEISE\n 1 31 0 1 0 'Biegung' 0 /\n /\n 0 0 0 /\n"
                                      "    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n 0 /\n");
    fs::create_directories(root / "c.env" / "DRAM");
    fs::create_directories(root / "c.env" / "TEMP");
    const std::string env = std::string("cd ") + c.string() + " && env DATA=" + SUITE_SOURCE_DIR +
                            "/examples/DATA EXEC=" + SUITE_BINARY_DIR + "/exec DRAM=" +
                            (root / "c.env" / "DRAM").string() + " TEMP=" + (root / "c.env" / "TEMP").string() +
                            " VEMO_HEADLESS=1 VEMO_APPNR=105 " + SUITE_BINARY_DIR + "/exec/";
    for (const char* run : {"uvalgn3d FALTXXUV.EIN", "uvaldy3d FALTXXUV.000", "uvalnw3d FALTXXUV.000"}) {
        ASSERT_EQ(std::system((env + run + " > run.log 2>&1").c_str()), 0) << run << Zor_Read(c / "run.log");
        EXPECT_NE(Zor_Read(c / "FALT.RTI").find("STAT 1"), std::string::npos) << run << Zor_Read(c / "FALT.ERF");
    }
    Write_Positions(c);
    Zor_Write(c / "FALTL000.PSL", Kwint_Results_List("Biegung", 31, "1.5 LF 1", "Nutzlast"));
    ASSERT_EQ(Run_Zor_105(c, (c / "FALT").string()), 0) << Zor_Read(c / "FALT.EQZ");
    const std::string list = Zor_Read(c / "FALT_BNW.OLI");
    const size_t at = list.find("\n#CONTENTS\n Nachweis 1: Lastkollektiv 1: 1.5 LF 1\n");
    ASSERT_NE(at, std::string::npos) << list.substr(0, 400);
    const size_t end = list.find("\n#CONTENTS\n", at + 10);
    const std::vector<Table_Block> tables = Tables_Of(list.substr(at, end == std::string::npos ? end : end - at));
    const Table_Block* m = Find_Table(tables, "Momente", "Decke");
    ASSERT_NE(m, nullptr);
    for (double y : {1.0, 2.0}) {
        const std::vector<double>* r = Row_At(*m, 2.5, y);
        ASSERT_NE(r, nullptr) << y;
        const double want = 1.5 * q * (L - y) * (L - y) / 2.0;
        EXPECT_NEAR(std::fabs((*r)[4]), want, 0.03 * want) << "y = " << y;
    }
    fs::remove_all(root);
}

namespace {

// Every node's deflection of load case 1 in <id>XX.ERG (word 8 of the node's first slot, mm).
std::vector<double> Erg_All_Uz(const fs::path& erg) {
    const std::string bytes = Zor_Read(erg);
    std::vector<double> out;
    if (bytes.size() < 44) return out;
    float w[11];
    std::memcpy(w, bytes.data(), sizeof w);
    const long W = long(w[10]), A = long(w[6]), nodes = long(w[8]);
    for (long e = 1; e <= nodes; ++e) {
        const long rec = (A + 1) * (e - 1) + 2;
        const size_t at = size_t((rec - 1) * 4 * W + 4 * 8);
        float v = 0;
        if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
        out.push_back(v);
    }
    return out;
}

// A program folder of its own: the build's, with the area positions' deflection table 2103 made
// a plot of the property class (32 numbers, 30 contours) in the control set of application 105,
// and a default selection of that plot alone.
fs::path Plot_Exec(const fs::path& root, const char* propertyClass) {
    const fs::path exec = root / "exec";
    fs::create_directories(exec);
    const fs::path build = fs::path(SUITE_BINARY_DIR) / "exec";
    for (const auto& e : fs::directory_iterator(build))
        if (e.path().filename() != "L0000105.PSL" && e.path().filename() != "S0000105.PSL")
            fs::create_symlink(e.path(), exec / e.path().filename());
    Zor_Write(exec / "S0000105.PSL", "0 2 0 2103 0x6 0\n0\n#\n-1\n");
    std::string control = Zor_Read(build / "L0000105.PSL");
    const size_t at = control.find("\n3 2103 ");
    EXPECT_NE(at, std::string::npos);
    control.replace(at, 2, std::string("\n") + propertyClass);
    Zor_Write(exec / "L0000105.PSL", control);
    return exec;
}

}  // namespace

// The shipped selection draws the load case's first principal moment of the whole folded plate
// (a component that lists no positions, as run-example's) as one contour job: every node value
// is the m1 of a row of the moment tables beside it, m1 = (mxx + myy) / 2 +
// sqrt(((mxx - myy) / 2)^2 + mxy^2), and the job reaches their largest.
TEST(ZorFolded, TheShippedSelectionDrawsTheLoadCasesPrincipalMoment) {
    const fs::path root = Folded_Chain().parent_path() / "shipped";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path c = root / "c";
    fs::copy(Folded_Chain(), c);
    fs::remove(c / "FALTOBJS.PSL");
    ASSERT_EQ(Run_Zor_105(c, (c / "FALT").string()), 0) << Zor_Read(c / "FALT.EQZ");
    std::vector<double> m1;
    for (const Table_Block& t : Tables_Of(Zor_Read(c / "FALT_ERG.OLI"))) {
        if (t.heads.size() < 2 || t.heads[1] != " Momente") continue;
        // After the writer's two layout lines: node, x, y, mxx, myy, mxy.
        for (size_t k = 2; k < t.rows.size(); ++k) {
            const std::vector<double>& r = t.rows[k];
            ASSERT_EQ(r.size(), 6u);
            const double mean = 0.5 * (r[3] + r[4]), half = 0.5 * (r[3] - r[4]);
            m1.push_back(mean + std::sqrt(half * half + r[5] * r[5]));
        }
    }
    ASSERT_GT(m1.size(), 8u);
    const double tableMax = *std::max_element(m1.begin(), m1.end());
    const std::string jobs = Zor_Read(c.string() + ".env/TEMP/KELDOPAR.JOB");
    ASSERT_FALSE(jobs.empty()) << Zor_Read(c / "FALT.EQZ");
    std::istringstream in(jobs);
    std::string line;
    int contours = 0, corners = 0;
    double plotMax = -1e30;
    while (std::getline(in, line)) {
        if (line != "#JOB") continue;
        std::string kind, title;
        std::getline(in, kind);
        std::getline(in, title);
        ASSERT_EQ(kind.substr(0, 2), "2 ") << kind;
        EXPECT_EQ(title, "\xAEm1 (Konturen)\xAF");
        ++contours;
        while (std::getline(in, line) && line != "999") {}
        // Triangle records "3 x y v x y v x y v": the first two corners are nodes.
        while (std::getline(in, line) && line != "0") {
            std::istringstream r(line);
            int three = 0;
            double t[9];
            ASSERT_TRUE(bool(r >> three >> t[0] >> t[1] >> t[2] >> t[3] >> t[4] >> t[5] >> t[6] >> t[7] >> t[8]))
                << line;
            for (double v : {t[2], t[5]}) {
                double d = 1e30;
                for (double e : m1) d = std::min(d, std::fabs(e - v));
                EXPECT_LT(d, 2e-3 + 1e-3 * std::fabs(v)) << v;
                plotMax = std::max(plotMax, v);
                ++corners;
            }
        }
    }
    EXPECT_EQ(contours, 1);
    EXPECT_GT(corners, 8);
    EXPECT_NEAR(plotMax, tableMax, 2e-3 + 1e-3 * std::fabs(tableMax));
    fs::remove_all(root);
}

TEST(ZorFolded, ANumberPlotOfTheDeflectionWritesTheNodeValuesOfTheResultFile) {
    const fs::path c = Folded_Chain();
    Write_Positions(c);
    const fs::path root = c.parent_path() / "numberplot";
    fs::remove_all(root);
    const fs::path exec = Plot_Exec(root, "32");
    const fs::path temp = root / "TEMP";
    fs::create_directories(temp);
    const std::string command = "cd " + c.string() + " && env EXEC=" + exec.string() + " TEMP=" +
                                temp.string() + " VEMO_HEADLESS=1 VEMO_APPNR=105 VEMO_PROGRAMNAME=MOBRANTEL " +
                                SUITE_BINARY_DIR + "/exec/zor " + (c / "FALT").string() + " > zor_plot.log 2>&1";
    const int rc = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Zor_Read(c / "FALT.EQZ");
    // The job file names the plot program, the plot-job file holds one number job per position.
    EXPECT_EQ(Zor_Read(temp / "MOBRNTEL.JOB"),
              exec.string() + "\\KELDOPAR.EXE\n" + exec.string() + "\\KELDOPAR.EXE\n" + (c / "FALT").string() + "\n");
    const std::string jobs = Zor_Read(temp / "KELDOPAR.JOB");
    ASSERT_FALSE(jobs.empty());
    const std::vector<double> erg = Erg_All_Uz(c / "FALTXX.ERG");
    ASSERT_FALSE(erg.empty());
    double ergMax = 0;
    for (double v : erg) ergMax = std::max(ergMax, std::fabs(v));
    ASSERT_GT(ergMax, 0.1);
    std::istringstream in(jobs);
    std::string line;
    int jobCount = 0;
    double plotMax = 0;
    int values = 0;
    std::vector<std::string> names;
    while (std::getline(in, line)) {
        if (line != "#JOB") continue;
        ++jobCount;
        std::string kind, title;
        std::getline(in, kind);
        std::getline(in, title);
        EXPECT_EQ(kind.substr(0, 2), "5 ");
        names.push_back(kind.substr(2));
        EXPECT_EQ(title.rfind("\xAE" "LF1 [", 0), 0u) << title;
        // The first text names the layer and the position; then "1", the quantity's name and
        // x0 y0 x1 y1.
        std::string l, text;
        while (std::getline(in, l) && l != "1") text += l;
        const bool slab = text.find("Decke") != std::string::npos;
        EXPECT_NE(text.find("Lastfall 1"), std::string::npos) << text;
        std::getline(in, l);
        std::getline(in, l);
        std::istringstream head(l);
        double scale, x0, y0, x1, y1;
        ASSERT_TRUE(bool(head >> scale >> x0 >> y0 >> x1 >> y1)) << l;
        EXPECT_TRUE(scale == 10 || scale == 50);
        std::getline(in, l);
        EXPECT_EQ(l, "3");  // the start flags: mode 3
        // One value, the deflection uz in mm, with its range over the position.
        std::getline(in, l);
        EXPECT_EQ(l, "1");
        std::getline(in, l);
        EXPECT_EQ(l.rfind("\xAEuz\xAF \xAEmm\xAF ", 0), 0u) << l;
        while (std::getline(in, l) && l != "999") {}
        // Node records: "3 x y" and the deflection, each inside the mirrored rectangle and
        // equal to a node value of the result file.
        while (std::getline(in, l) && l != "0") {
            std::istringstream r(l);
            int three;
            double x, y;
            ASSERT_TRUE(bool(r >> three >> x >> y)) << l;
            EXPECT_GE(x, x0 - 1e-3);
            EXPECT_LE(x, x1 + 1e-3);
            EXPECT_GE(y, y0 - 1e-3);
            EXPECT_LE(y, y1 + 1e-3);
            std::getline(in, l);
            if (!slab) continue;  // the wall's deflection is across its own plane
            const double v = std::stod(l);
            double nearest = 1e30;
            for (double e : erg) nearest = std::min(nearest, std::fabs(e - v));
            EXPECT_LT(nearest, 5e-4 + 1e-6 * std::fabs(v)) << v;
            plotMax = std::max(plotMax, std::fabs(v));
            ++values;
        }
    }
    // The slab and the wall; the largest deflection is the slab tip's of the result file.
    EXPECT_EQ(jobCount, 2);
    EXPECT_GT(values, 4);
    EXPECT_NEAR(plotMax, ergMax, 5e-4 + 1e-6 * ergMax);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], (c / "FALT").string() + "Z000.SPF");
    EXPECT_EQ(names[1], (c / "FALT").string() + "Z001.SPF");
    // The environment runs the job: the plot program (a stand-in here) is started on the
    // component and finds its plot jobs.
    const fs::path keldopar = exec / "keldopar";
    Zor_Write(keldopar, "#!/bin/sh\n{ echo \"$1\"; test -s \"$TEMP/KELDOPAR.JOB\" && echo jobs; } > \"$TEMP/keldopar.out\"\n");
    fs::permissions(keldopar, fs::perms::owner_all);
    const std::string env = "env TEMP=" + temp.string() + " " + SUITE_BINARY_DIR + "/platform/vemoenv/vemoenv job > " +
                            (root / "job.log").string() + " 2>&1";
    const int ran = std::system(env.c_str());
    ASSERT_TRUE(WIFEXITED(ran));
    EXPECT_EQ(WEXITSTATUS(ran), 0) << Zor_Read(root / "job.log");
    EXPECT_FALSE(fs::exists(temp / "MOBRNTEL.JOB"));
    EXPECT_EQ(Zor_Read(temp / "keldopar.out"), (c / "FALT").string() + "\njobs\n");
    fs::remove_all(root);
}

TEST(ZorFolded, AContourOfTheDeflectionTriangulatesTheNodeValuesOfTheResultFile) {
    const fs::path c = Folded_Chain();
    Write_Positions(c);
    const fs::path root = c.parent_path() / "contourplot";
    fs::remove_all(root);
    const fs::path exec = Plot_Exec(root, "30");
    const fs::path temp = root / "TEMP";
    fs::create_directories(temp);
    const std::string command = "cd " + c.string() + " && env EXEC=" + exec.string() + " TEMP=" +
                                temp.string() + " VEMO_HEADLESS=1 VEMO_APPNR=105 VEMO_PROGRAMNAME=MOBRANTEL " +
                                SUITE_BINARY_DIR + "/exec/zor " + (c / "FALT").string() + " > zor_plot.log 2>&1";
    const int rc = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Zor_Read(c / "FALT.EQZ");
    const std::string jobs = Zor_Read(temp / "KELDOPAR.JOB");
    ASSERT_FALSE(jobs.empty()) << Zor_Read(c / "FALT.EQZ");
    const std::vector<double> erg = Erg_All_Uz(c / "FALTXX.ERG");
    ASSERT_FALSE(erg.empty());
    double ergMax = 0;
    for (double v : erg) ergMax = std::max(ergMax, std::fabs(v));
    ASSERT_GT(ergMax, 0.1);
    auto nearest = [&](double v) {
        double d = 1e30;
        for (double e : erg) d = std::min(d, std::fabs(e - v));
        return d;
    };
    std::istringstream in(jobs);
    std::string line;
    int jobCount = 0, slabTriangles = 0, quads = 0;
    double plotMax = 0;
    while (std::getline(in, line)) {
        if (line != "#JOB") continue;
        ++jobCount;
        std::string kind, title, l, text;
        std::getline(in, kind);
        std::getline(in, title);
        EXPECT_EQ(kind.substr(0, 2), "2 ");
        EXPECT_EQ(kind.substr(2), (c / "FALT").string() + (jobCount == 1 ? "Z000.SPF" : "Z001.SPF"));
        // The contour quantity is the deflection uz, in mm.
        EXPECT_EQ(title, std::string("\xAELF1 [") + (jobCount == 1 ? "101" : "102") + "]: uz (Konturen)\xAF");
        while (std::getline(in, l) && l != "2") text += l;
        const bool slab = text.find("Decke") != std::string::npos;
        std::getline(in, l);
        EXPECT_EQ(l, "\xAEuz\xAF");
        std::getline(in, l);
        EXPECT_EQ(l, "\xAEin mm\xAF");
        std::getline(in, l);
        std::istringstream head(l);
        double scale, x0, y0, x1, y1;
        ASSERT_TRUE(bool(head >> scale >> x0 >> y0 >> x1 >> y1)) << l;
        std::getline(in, l);
        EXPECT_EQ(l, "2");
        std::getline(in, l);
        const int levels = std::stoi(l);
        for (int k = 0; k < levels; ++k) std::getline(in, l);
        while (std::getline(in, l) && l != "999") {}
        // Triangle records "3 x y v x y v x y v": corners inside the mirrored rectangle; the
        // first two corners are nodes of the result file; a quadrilateral's four triangles share
        // its centre, whose value is the mean of its four corners (bilinear at the centre).
        std::vector<std::vector<double>> tris;
        while (std::getline(in, l) && l != "0") {
            std::istringstream r(l);
            int three;
            std::vector<double> t(9);
            ASSERT_TRUE(bool(r >> three)) << l;
            EXPECT_EQ(three, 3);
            for (double& w : t) ASSERT_TRUE(bool(r >> w)) << l;
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(t[3 * k], x0 - 1e-3);
                EXPECT_LE(t[3 * k], x1 + 1e-3);
                EXPECT_GE(t[3 * k + 1], y0 - 1e-3);
                EXPECT_LE(t[3 * k + 1], y1 + 1e-3);
            }
            tris.push_back(t);
        }
        if (!slab) continue;  // the wall's deflection is across its own plane
        for (size_t i = 0; i < tris.size(); ++i) {
            const auto& t = tris[i];
            for (int k = 0; k < 2; ++k) {
                EXPECT_LT(nearest(t[3 * k + 2]), 5e-4 + 1e-6 * std::fabs(t[3 * k + 2])) << t[3 * k + 2];
                plotMax = std::max(plotMax, std::fabs(t[3 * k + 2]));
            }
            ++slabTriangles;
            if (i + 3 < tris.size() && tris[i + 3][6] == t[6] && tris[i + 3][7] == t[7]) {
                const double mean = (t[2] + tris[i + 1][2] + tris[i + 2][2] + tris[i + 3][2]) / 4;
                EXPECT_NEAR(t[8], mean, 1e-3 + 1e-4 * std::fabs(mean));
                ++quads;
            }
        }
    }
    EXPECT_EQ(jobCount, 2);
    EXPECT_GT(slabTriangles, 4);
    EXPECT_GT(quads, 0);
    EXPECT_NEAR(plotMax, ergMax, 5e-4 + 1e-6 * ergMax);
    fs::remove_all(root);
}

TEST(ZorFolded, TheSavedPrintSelectionIsReplayedUnlessMinusV) {
    const fs::path c = Folded_Chain();
    Write_Positions(c);
    // The viewer's writer: its first heading, a heading and a comment of the user, one left out.
    Set_Work_Folder((c / "FALT").c_str());
    Close_Print_List();
    Print_List_Header_Record() = PrintListHeader();
    const std::pair<int32_t, const char*> entries[] = {{Print_Kind_Heading, "Ergebnisse der Decke"},
                                                       {Print_Kind_Text, "Die Decke kragt 4 m aus."},
                                                       {-Print_Kind_Heading, "Nicht gedruckt"}};
    uint32_t place = 2;
    for (const auto& [kind, text] : entries) {
        PrintListElement e;
        e.kind = kind < 0 ? -kind : kind;
        e.flags = uint32_t(Print_Flag_New) | (kind < 0 ? uint32_t(Print_Flag_Not_Printed) : 0u);
        std::snprintf(e.name, sizeof e.name, "Eintrag %u", place);
        TextBlock t{0, int32_t(std::strlen(text)), const_cast<char*>(text)};
        Text_Block_Put(&e.extra, &t);
        ASSERT_EQ(Write_Print_List_Element(&e, place++), 1);
        Block_Buffer_Free(&e.extra);
    }
    Close_Print_List();
    const fs::path printFile = c / "FALT_TLX.OLI";
    fs::remove(printFile);
    const std::string exec = std::string(SUITE_BINARY_DIR) + "/exec";
    auto run = [&](const std::string& options) {
        const std::string command = "cd " + c.string() + " && env EXEC=" + exec + " TEMP=" + c.string() +
                                    ".env/TEMP VEMO_HEADLESS=1 VEMO_APPNR=105 VEMO_PROGRAMNAME=MOBRANTEL " + exec +
                                    "/zor " + (c / "FALT").string() + options + " > zor_saved.log 2>&1";
        const int rc = std::system(command.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    ASSERT_EQ(run(" -V"), 0) << Zor_Read(c / "FALT.EQZ");
    EXPECT_FALSE(fs::exists(printFile));
    ASSERT_EQ(run(""), 0) << Zor_Read(c / "FALT.EQZ");
    const std::string list = Zor_Read(printFile);
    EXPECT_EQ(list.rfind("\n#INCLUDE\n%EXEC%\\MOBRANTEL\\HEADER.OLI\n", 0), 0u) << list;
    const size_t heading = list.find("\n#CONTENTS\n Ergebnisse der Decke\n");
    const size_t comment = list.find("Die Decke kragt 4 m aus.");
    ASSERT_NE(heading, std::string::npos) << list;
    ASSERT_NE(comment, std::string::npos) << list;
    EXPECT_LT(heading, comment);
    EXPECT_EQ(list.find("Nicht gedruckt"), std::string::npos);
    for (const char* f : {"FALTTLQZ.TMP", "FALTXLST.TMP", "FALTXVST.TMP"}) EXPECT_FALSE(fs::exists(c / f)) << f;
    // oliprint renders the print file: the heading is a chapter of the PDF's outline, the
    // comment stands on the page.
    const std::string pdf = (c / "FALT_TLX.pdf").string();
    ASSERT_EQ(std::system(("cd " + c.string() + " && env EXEC=" + exec + " " + exec + "/oliprint " +
                           printFile.string() + " " + pdf + " > /dev/null 2> " + pdf + ".log").c_str()), 0)
        << Zor_Read(pdf + ".log");
    ASSERT_EQ(std::system(("pdftotext " + pdf + " " + pdf + ".txt").c_str()), 0);
    const std::string text = Zor_Read(pdf + ".txt");
    EXPECT_NE(Zor_Read(pdf).find("/Title (Ergebnisse der Decke)"), std::string::npos);
    EXPECT_NE(text.find("Die Decke kragt 4 m aus."), std::string::npos) << text;
    // A print file that cannot be written fails the update, and the update the run.
    fs::remove(printFile);
    fs::create_directories(printFile);
    EXPECT_EQ(run(""), 1);
    EXPECT_NE(Zor_Read(c / "FALT.EQZ").find("Fehler beim Erstellen der Druckdatei"), std::string::npos);
    fs::remove_all(printFile);
    fs::remove(c / "FALTPRLT");
}

// A print job started by the environment ("vemoenv job", as after wendarok) in a shell that
// names no application: the environment takes the component's from its current object, so
// that zor finds the print selection of application 105 and writes the lists.
TEST(ZorFolded, TheEnvironmentsJobRunsZorWithTheApplicationOfTheComponent) {
    const fs::path c = Folded_Chain();
    const fs::path root = c.parent_path() / "job";
    fs::remove_all(root);
    const fs::path temp = root / "TEMP";
    fs::create_directories(temp);
    const std::string exec = std::string(SUITE_BINARY_DIR) + "/exec";
    Zor_Write(c / "VEMOENV.CUR", "IDENT=FALT\nNAME=Faltwerk\nAPPNR=105\nOBJID=1\nPROJECT=\n");
    Zor_Write(temp / "MOBRNTEL.JOB", exec + "\\ZOR.EXE\n" + exec + "\\ZOR.EXE\n" + (c / "FALT").string() + "\n");
    fs::remove(c / "FALT_ERG.OLI");
    fs::remove(c / "FALT.RQZ");
    const std::string command = "cd " + c.string() + " && env -u VEMO_APPNR EXEC=" + exec + " TEMP=" +
                                temp.string() + " VEMO_HEADLESS=1 VEMO_PROGRAMNAME=MOBRANTEL " + SUITE_BINARY_DIR +
                                "/platform/vemoenv/vemoenv job > " + (root / "job.log").string() + " 2>&1";
    const int rc = std::system(command.c_str());
    fs::remove(c / "VEMOENV.CUR");
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << Zor_Read(root / "job.log") << Zor_Read(c / "FALT.EQZ");
    EXPECT_EQ(Zor_Read(c / "FALT.RQZ").rfind("STAT 1\n", 0), 0u) << Zor_Read(c / "FALT.EQZ");
    EXPECT_NE(Zor_Read(c / "FALT_ERG.OLI").find("Durchbiegung"), std::string::npos) << Zor_Read(c / "FALT.EQZ");
    fs::remove_all(root);
}
