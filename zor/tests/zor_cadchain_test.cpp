// The CAD export through the chain: the folded plate with one verification of 1.5 LF 1 and the
// slab as the design tests' reinforced-concrete plate, meshed, calculated and designed by the
// chain's programs, then zor with a CAD item on the collective's top reinforcement and the
// component's CAD-EXPORT section naming the DXF filter and "plan.dxf".
#include <array>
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

#include "uvalnw3d/tests/area_inputs.h"
#include "zor/tests/zor_test_util.h"

namespace {

namespace fs = std::filesystem;

constexpr double h = 3.0;  // the slab's height above the wall foot

// The entities of a DXF file of TEXTs and LINEs, read as group-code pairs.
struct Dxf_Text {
    double x, y, angle, value;
};
struct Dxf_Line {
    double x1, y1, x2, y2;
};
struct Dxf {
    bool framed = false;  // the ENTITIES section and the end of file around the entities
    std::vector<Dxf_Text> texts;
    std::vector<Dxf_Line> lines;
};
Dxf Read_Dxf(const std::string& text) {
    Dxf d;
    const std::string head = "0\nSECTION\n2\nENTITIES\n", tail = "0\nENDSEC\n0\nEOF\n";
    d.framed = text.rfind(head, 0) == 0 && text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    std::istringstream in(text);
    std::vector<std::pair<int, std::string>> pairs;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) pairs.emplace_back(std::stoi(code), value);
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first != 0 || (pairs[i].second != "TEXT" && pairs[i].second != "LINE")) continue;
        std::map<int, double> g;
        for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j)
            if (pairs[j].first != 7 && pairs[j].first != 8) g[pairs[j].first] = std::stod(pairs[j].second);
        if (pairs[i].second == "TEXT")
            d.texts.push_back({g[10], g[20], g[50], g[1]});
        else
            d.lines.push_back({g[10], g[20], g[11], g[21]});
    }
    return d;
}

// The node points of the calculation's result file <id>XX.ERG (head record of each node: x word 1,
// y word 2, z word 14), in node order.
std::vector<std::array<double, 3>> Erg_Nodes(const fs::path& erg) {
    const std::string bytes = Zor_Read(erg);
    std::vector<std::array<double, 3>> out;
    if (bytes.size() < 44) return out;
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
        out.push_back({word(head, 1), word(head, 2), word(head, 14)});
    }
    return out;
}

// The point rows of a design layer file by node: after four head lines, per point its value
// count, node and state, then the values; the first row of the given count of each node.
std::map<int, std::vector<double>> Layer_Rows(const fs::path& file, int count) {
    std::istringstream in(Zor_Read(file));
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line);
    std::map<int, std::vector<double>> out;
    int n = 0, row = 0, state = 0;
    while (in >> n >> row >> state) {
        std::vector<double> v(size_t(std::max(n, 0)));
        for (double& x : v) in >> x;
        if (n == count) out.emplace(row, v);
    }
    return out;
}

// A program folder of its own: the build's (its object types hold the area design), a CAD item of the
// collective's top reinforcement (10931, property class 40) and a vector plot of its bottom
// reinforcement (10932, class 31) in the control set of 105.
fs::path Cad_Exec(const fs::path& root) {
    const fs::path exec = root / "exec";
    fs::create_directories(exec);
    const fs::path build = fs::path(SUITE_BINARY_DIR) / "exec";
    const std::vector<std::string> own = {"L0000105.PSL", "S0000105.PSL"};
    for (const auto& e : fs::directory_iterator(build))
        if (std::find(own.begin(), own.end(), e.path().filename().string()) == own.end())
            fs::create_symlink(e.path(), exec / e.path().filename());
    std::string control = Zor_Read(build / "L0000105.PSL");
    // Kind 10 holds two tables more (its count of tables the fourth number of its line).
    size_t at = control.find("\n0 10 1 ");
    EXPECT_NE(at, std::string::npos);
    const size_t count = at + 8, blank = control.find(' ', count);
    control.replace(count, blank - count, std::to_string(std::stoi(control.substr(count, blank - count)) + 2));
    at = control.find("\n3 10108 ");
    EXPECT_NE(at, std::string::npos);
    at = control.find('\n', at + 1);
    control.insert(at + 1, "40 10931 1 8 " + N("aso") + " " + N("ASO") + " 0 0 0 0 0 0 0 0 0 0\n31 10932 1 8 " +
                               N("asu") + " " + N("ASU") + " 0 0 0 0 0 0 0 0 0 0\n");
    Zor_Write(exec / "L0000105.PSL", control);
    std::string selection = Zor_Read(build / "S0000105.PSL");
    at = selection.find("0 10 0 10108 0x6 0\n0\n#\n");
    EXPECT_NE(at, std::string::npos);
    selection.insert(at, "0 10 0 10931 0x6 0\n0\n#\n0 10 0 10932 0x6 0\n0\n#\n");
    // The design summary's own CAD item would write the same files: the collective's alone.
    at = selection.find("0 5 0 5951 0x6 0\n0\n#\n");
    EXPECT_NE(at, std::string::npos);
    selection.erase(at, 21);
    Zor_Write(exec / "S0000105.PSL", selection);
    return exec;
}

}  // namespace

TEST(ZorCadChain, TheCollectivesReinforcementBecomesDxfCrossesAndVectorsAtTheNodes) {
    const fs::path root = fs::path(testing::TempDir()) / ("zor_cadchain_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path c = root / "c";
    fs::create_directories(c);
    const fs::path example = fs::path(SUITE_SOURCE_DIR) / "examples" / "folded";
    Zor_Write(c / "FALTXXUV.EIN", Zor_Read(example / "FALTXXUV.EIN") +
                                      "\n#NACHWEISE\n 1 31 0 1 0 'Biegung' 0 /\n /\n 0 0 0 /\n"
                                      "    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n 0 /\n");
    std::vector<int> di;
    std::vector<double> dr;
    areainputs::Concrete_Plate_Options(di, dr);
    Zor_Write(c / "FALTXXQZ.EIN", areainputs::With_Position(Zor_Read(example / "FALTXXQZ.EIN"), {0, 0, 1, 0, 0},
                                                           0.25, di, dr) +
                                      "\nCAD-EXPORT\n 4 \xAEplan.dxf\xAF\n");
    fs::create_directories(root / "c.env" / "DRAM");
    fs::create_directories(root / "c.env" / "TEMP");
    const std::string env = std::string("cd ") + c.string() + " && env DATA=" + SUITE_SOURCE_DIR +
                            "/examples/DATA EXEC=" + SUITE_BINARY_DIR + "/exec DRAM=" +
                            (root / "c.env" / "DRAM").string() + " TEMP=" + (root / "c.env" / "TEMP").string() +
                            " VEMO_HEADLESS=1 VEMO_APPNR=105 " + SUITE_BINARY_DIR + "/exec/";
    for (const char* run : {"uvalgn3d FALTXXUV.EIN", "uvaldy3d FALTXXUV.000", "uvalnw3d FALTXXUV.000"}) {
        ASSERT_EQ(std::system((env + run + " > run.log 2>&1").c_str()), 0) << run << Zor_Read(c / "run.log");
        ASSERT_NE(Zor_Read(c / "FALT.RTI").find("STAT 1"), std::string::npos) << run << Zor_Read(c / "FALT.ERF");
    }
    Zor_Write(c / "FALTL000.PSL", Kwint_Results_List("Biegung", 31, "1.5 LF 1", "Nutzlast"));
    // The slab is also the object of the area design.
    Zor_Write(c / "FALTOBJS.PSL", "0 0\n3\n1000 101 1 1 1 " + N("Decke") + "\n1000 102 1 1 2 " + N("Wand") +
                                      "\n1000 101 1 8 1 " + N("Decke") + "\n");
    const fs::path exec = Cad_Exec(root);
    const std::string command = "cd " + c.string() + " && env EXEC=" + exec.string() + " TEMP=" +
                                (root / "c.env" / "TEMP").string() +
                                " VEMO_HEADLESS=1 VEMO_APPNR=105 VEMO_PROGRAMNAME=MOBRANTEL " + SUITE_BINARY_DIR +
                                "/exec/zor " + (c / "FALT").string() + " > zor.log 2>&1";
    const int rc = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << Zor_Read(c / "FALT.EQZ");
    // The slab's node points and its design layer, read by the tests' own readers.
    const std::vector<std::array<double, 3>> points = Erg_Nodes(c / "FALTXX.ERG");
    const std::map<int, std::vector<double>> layer = Layer_Rows(c / "FALTN000.TLX", 51);
    ASSERT_FALSE(points.empty());
    ASSERT_FALSE(layer.empty());
    // The DXF filter's files of the slab: the part suffix after the name lost its ".dxf".
    EXPECT_FALSE(fs::exists(c / "plan.dxf-Pos101AU.DXF"));
    double rootTop = 0, fieldTop = 0;
    for (const auto& [suffix, first] : {std::pair{"AO.DXF", size_t(18)}, std::pair{"AU.DXF", size_t(20)}}) {
        const std::string file = std::string("plan-Pos101") + suffix;
        ASSERT_TRUE(fs::exists(c / file)) << file;
        const Dxf d = Read_Dxf(Zor_Read(c / file));
        EXPECT_TRUE(d.framed) << file;
        ASSERT_EQ(d.texts.size(), d.lines.size()) << file;
        ASSERT_GT(d.texts.size(), 20u) << file;
        ASSERT_EQ(d.texts.size() % 2, 0u) << file;
        for (size_t k = 0; k < d.texts.size(); k += 2) {
            // Two lines of length 2 crossing at the node (X, Y) = 100 (x, y) of the plot, which
            // mirrors the model's y; the texts 2 further along each line's angle.
            const Dxf_Line& l1 = d.lines[k];
            const Dxf_Line& l2 = d.lines[k + 1];
            const double X = (l1.x1 + l1.x2) / 2, Y = (l1.y1 + l1.y2) / 2;
            EXPECT_NEAR((l2.x1 + l2.x2) / 2, X, 2e-3);
            EXPECT_NEAR((l2.y1 + l2.y2) / 2, Y, 2e-3);
            EXPECT_NEAR(std::hypot(l1.x2 - l1.x1, l1.y2 - l1.y1), 2.0, 2e-3);
            for (int j = 0; j < 2; ++j) {
                const Dxf_Text& t = d.texts[k + size_t(j)];
                const double a = t.angle * M_PI / 180;
                EXPECT_NEAR(t.x, X + 2 * std::cos(a), 2e-3);
                EXPECT_NEAR(t.y, Y + 2 * std::sin(a), 2e-3);
            }
            // The nodes at the point (the slab's root has the wall's top nodes beside its own):
            // the node whose design layer holds the two bars, in directions 1 and 2.
            int node = 0, there = 0;
            for (size_t e = 0; e < points.size(); ++e) {
                if (std::fabs(points[e][0] - X / 100) > 1e-4 || std::fabs(points[e][1] + Y / 100) > 1e-4 ||
                    std::fabs(points[e][2] - h) > 1e-4 || !layer.count(int(e) + 1))
                    continue;
                ++there;
                const std::vector<double>& r = layer.at(int(e) + 1);
                if (std::fabs(d.texts[k].value - r[first]) <= 0.0051 &&
                    std::fabs(d.texts[k + 1].value - r[first + 1]) <= 0.0051)
                    node = int(e) + 1;
            }
            ASSERT_GT(there, 0) << X << " " << Y;
            EXPECT_GT(node, 0) << file << " at " << X << " " << Y << ": " << d.texts[k].value << " "
                               << d.texts[k + 1].value;
            if (node == 0) continue;
            if (first == 18) {
                const double y = points[size_t(node - 1)][1];
                double& top = std::fabs(y) < 1e-4 ? rootTop : fieldTop;
                top = std::max(top, d.texts[k + 1].value);
            }
        }
    }
    // The cantilever's top bars across the span are largest at the root.
    EXPECT_GT(rootTop, fieldTop);
    EXPECT_GT(fieldTop, 0);

    // The vector plot of the bottom bars: per position a job of kind 4 (the row's plot flags),
    // each node once, "3 x y a1 a2 v1 v2 sign" with the directions in radians and the two bars
    // as the design layer holds them at the node of (x, -y).
    std::istringstream jobs(Zor_Read(root / "c.env" / "TEMP" / "KELDOPAR.JOB"));
    std::string l;
    int vectorJobs = 0, vectors = 0;
    while (std::getline(jobs, l)) {
        if (l != "#JOB") continue;
        std::getline(jobs, l);
        // The shipped selection's contour (2) and number plots (5) aside.
        if (l.substr(0, 2) != "4 ") continue;
        ++vectorJobs;
        std::string title;
        std::getline(jobs, title);
        const bool slab = title.find("[101]") != std::string::npos;
        while (std::getline(jobs, l) && l != "999") {}
        std::map<std::pair<long, long>, int> seen;
        while (std::getline(jobs, l) && l != "0") {
            std::istringstream r(l);
            int three, sign;
            double x, y, a1, a2, v1, v2;
            ASSERT_TRUE(bool(r >> three >> x >> y >> a1 >> a2 >> v1 >> v2 >> sign)) << l;
            EXPECT_EQ(three, 3);
            const std::pair<long, long> key{std::lround(x * 1e4), std::lround(y * 1e4)};
            EXPECT_EQ(++seen[key], 1) << l;
            if (!slab) continue;
            bool found = false;
            for (size_t e = 0; e < points.size() && !found; ++e) {
                if (std::fabs(points[e][0] - x) > 1e-4 || std::fabs(points[e][1] + y) > 1e-4 ||
                    std::fabs(points[e][2] - h) > 1e-4 || !layer.count(int(e) + 1))
                    continue;
                const std::vector<double>& row = layer.at(int(e) + 1);
                found = std::fabs(v1 - row[20]) <= 1e-4 + 1e-5 * std::fabs(v1) &&
                        std::fabs(v2 - row[21]) <= 1e-4 + 1e-5 * std::fabs(v2);
            }
            EXPECT_TRUE(found) << l;
            ++vectors;
        }
    }
    EXPECT_EQ(vectorJobs, 2);
    EXPECT_GT(vectors, 20);
    fs::remove_all(root);
}
