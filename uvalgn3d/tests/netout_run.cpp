// The output files of a whole run of the example components: the calculation's system data
// with its blocks in their order and agreeing with the net, the element data file, the check
// files, and the reuse of the saved net by a second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clcfile.h"
#include "helpers.h"
#include "netutil.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

void Copy_Example(const std::string& name, const std::string& to) {
    for (auto& e : fs::directory_iterator(Example(name)))
        fs::copy_file(e.path(), to + "/" + e.path().filename().string(),
                      fs::copy_options::overwrite_existing);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

struct Node_Table {
    std::map<int, std::vector<double>> xyz, fest;
};
Node_Table Nodes(const std::vector<std::string>& all) {
    Node_Table t;
    for (const auto& l : Block_Of(all, "KOORdinaten")) {
        auto v = Numbers_Of(l);
        if (v.size() == 4) t.xyz[int(v[0])] = {v[1], v[2], v[3]};
    }
    for (const auto& l : Block_Of(all, "FEST")) {
        auto v = Numbers_Of(l);
        if (v.size() == 7) t.fest[int(v[0])] = std::vector<double>(v.begin() + 1, v.end());
    }
    return t;
}

int Node_At(const Node_Table& t, double x, double y, double z) {
    for (auto& [k, c] : t.xyz)
        if (std::abs(c[0] - x) < 1e-3 && std::abs(c[1] - y) < 1e-3 && std::abs(c[2] - z) < 1e-3)
            return k;
    return -1;
}

// Area element records and line element records of SYST.
void Count_Elements(const std::vector<std::string>& all, int& area, int& line) {
    area = line = 0;
    for (const auto& l : Block_Of(all, "SYST")) {
        auto v = Numbers_Of(l);
        if (v.size() == 7 && v[0] == 4 && (v[1] == 3 || v[1] == 4)) ++area;
        if (v.size() == 17 && v[0] == 1) ++line;
    }
}

TEST(OutputRun, PlateSystemDataAgreesWithTheNet) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0);
    auto all = Lines(Read_File(t.File("PLATXXUV.000")));
    const char* order[] = {"3DPL",
                           "RAND",
                           "$DTH",
                           "EXTPOS",
                           "$STE",
                           "$VER",
                           "$GKS",
                           "AUFT",
                           "ALLGemeine Angaben",
                           "XYZTOL",
                           "XELTYP",
                           "KNOTennummern",
                           "KOORdinaten",
                           "FEST",
                           "SYST",
                           "$ELE",
                           "$DTH",
                           "NWOBJ",
                           "LFTX",
                           "DICKen und Bettung an den Knoten"};
    size_t at = 0;
    for (const char* title : order) {
        while (at < all.size() && all[at] != title)
            ++at;
        EXPECT_LT(at, all.size()) << title;
        ++at;
    }
    // the four supported corners, fixed in z (-1)
    Node_Table n = Nodes(all);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {6.0, 0.0}, {6.0, 4.0}, {0.0, 4.0}}) {
        int k = Node_At(n, x, y, 0);
        ASSERT_GT(k, 0) << x << " " << y;
        ASSERT_TRUE(n.fest.count(k)) << k;
        EXPECT_EQ(n.fest[k], (std::vector<double>{0, 0, -1, 0, 0, 0}));
    }
    EXPECT_EQ(n.fest.size(), 4u);
    int area = 0, line = 0;
    Count_Elements(all, area, line);
    EXPECT_GT(area, 0);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(Numbers_Of(Block_Of(all, "$ELE").at(0)).front(), area);
    // the element data file holds one item per area element and per node
    Set_Work_Folder((t.path + "/PLAT").c_str());
    ASSERT_EQ(Clc_Open(), 1);
    EXPECT_EQ(Clc_Find_Group(1)->count, area);
    auto allg = Numbers_Of(Block_Of(all, "ALLGemeine Angaben").at(1));
    EXPECT_EQ(Clc_Find_Group(4)->count, int(allg.at(11)));
    // the elements at the four supported corners fix those corners
    int fixed = 0;
    for (int32_t e = 1; e <= area; ++e)
        if (Clc_Get_Item_Value(&e) != 0) ++fixed;
    EXPECT_GE(fixed, 4);
    EXPECT_LT(fixed, area);
    Clc_Close();
    Set_Work_Folder(nullptr);
    for (const char* f :
         {"PLATsys1.xtr", "PLATsys2.xtr", "PLATsys3.xtr", "PLATsys4.xtr", "PLATsys5.xtr",
          "PLATsys6.xtr", "PLATlfr1.xtr", "PLATlzr6.xtr", "PLATXXUV.RET"})
        EXPECT_TRUE(Exists(t.File(f))) << f;
}

// A plate with an opening: two boundary loops in RAND, every vertex on the node that stands at
// its coordinates in KOORdinaten, and no element scratch copies left behind.
TEST(OutputRun, OpeningGivesTwoBoundaryLoops) {
    Temp_Folder t;
    Copy_Example("meshplate", t.path);
    ASSERT_EQ(Run_Program(t.path, "MESHXXUV.EIN"), 0);
    auto all = Lines(Read_File(t.File("MESHXXUV.000")));
    Node_Table n = Nodes(all);
    auto rand = Block_Of(all, "RAND");
    std::vector<std::string> terms;
    std::set<int> loops;
    for (const auto& l : rand) {
        auto v = Numbers_Of(l);
        if (v.size() == 6) {
            loops.insert(int(v[1]));
            ASSERT_TRUE(n.xyz.count(int(v[2]))) << l;
            const auto& c = n.xyz[int(v[2])];
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(c[size_t(i)], v[size_t(3 + i)], 0.02) << l;
        } else if (v.size() == 1) {
            terms.push_back(l);
        }
    }
    EXPECT_EQ(loops, (std::set<int>{1, 2}));
    EXPECT_EQ(terms, (std::vector<std::string>{"   -1 /", "   -2 /", " -100 /"}));
    EXPECT_FALSE(Exists(t.File("MESHU017.TMP")));
    EXPECT_FALSE(Exists(t.File("MESHU018.TMP")));
}

// The plot text files of the load cases in the folder (title line " LF ..."), by name.
std::vector<std::string> Load_Plots(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n.size() > 4 && n.substr(n.size() - 4) == ".SPF") names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> plots;
    for (const std::string& n : names) {
        const std::string text = Read_File(folder + "/" + n);
        const size_t line2 = text.find('\n');
        if (line2 != std::string::npos && text.compare(line2 + 1, 3, " LF") == 0)
            plots.push_back(text);
    }
    return plots;
}

// A second run with EINSTI takes the saved net over and writes the same system data and the
// same system print list, load tables included (the beam, wall and folded examples have them),
// and the same load plots: page, axes, the outlines of the positions and beams beneath the
// loads, as the plot state of the first run is saved with the net.
TEST(OutputRun, SavedNetIsTakenOver) {
    for (const char* example : {"plate", "beam", "wall", "folded"}) {
        SCOPED_TRACE(example);
        Temp_Folder t;
        Copy_Example(example, t.path);
        std::string ein;
        for (const auto& e : std::filesystem::directory_iterator(t.path))
            if (e.path().filename().string().size() == 12 &&
                e.path().filename().string().substr(4) == "XXUV.EIN")
                ein = e.path().filename().string();
        ASSERT_FALSE(ein.empty());
        const std::string id = ein.substr(0, 4);
        ASSERT_EQ(Run_Program(t.path, ein), 0);
        std::string first = Read_File(t.File(id + "XXUV.000"));
        std::string first_list = Read_File(t.File(id + "_SYS.OLI"));
        ASSERT_FALSE(first.empty());
        const std::vector<std::string> first_plots = Load_Plots(t.path);
        ASSERT_FALSE(first_plots.empty());
        for (const auto& e : std::filesystem::directory_iterator(t.path))
            if (e.path().extension() == ".SPF") std::filesystem::remove(e.path());
        std::string input = Read_File(t.File(ein));
        Write_File(t.File(ein), input + "\nEINSTI\n");
        std::string console;
        ASSERT_EQ(Run_Program(t.path, ein, &console), 0) << console << Read_File(t.File(id + ".ERF"));
        EXPECT_EQ(Read_File(t.File(id + "XXUV.000")), first);
        EXPECT_EQ(console.find("XGRAFT(ZWEIG=3)"), std::string::npos); // nothing meshed
        EXPECT_EQ(Read_File(t.File(id + ".ERF")).find("#NO 9997"), std::string::npos);
        const std::vector<std::string> plots = Load_Plots(t.path);
        ASSERT_EQ(plots.size(), first_plots.size());
        for (size_t k = 0; k < plots.size(); ++k)
            EXPECT_TRUE(plots[k] == first_plots[k]) << "load plot " << k + 1;
        // the load part of the print list is written anew from the same loads
        const size_t at = first_list.find("Belastung");
        if (at != std::string::npos) {
            std::string again = Read_File(t.File(id + "_SYS.OLI"));
            EXPECT_NE(again.find(first_list.substr(at, 2000)), std::string::npos);
        }
    }
}

// Damaged copies of the saved net end the second run with a message, never a crash.
TEST(OutputRun, DamagedSavedNetIsRefused) {
    Temp_Folder t;
    Copy_Example("plate", t.path);
    ASSERT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 0);
    const std::string good = Read_File(t.File("PLATXXUV.RET"));
    ASSERT_GT(good.size(), 40000u);
    std::string input = Read_File(t.File("PLATXXUV.EIN"));
    Write_File(t.File("PLATXXUV.EIN"), input + "\nEINSTI\n");
    struct Case {
        const char* what;
        std::string data;
        const char* message;
    } cases[] = {
        {"empty", "", "#NO 2051"},
        {"cut in the first record", good.substr(0, 100), "#NO 2051"},
        {"cut in the last record", good.substr(0, good.size() - 9), "#NO 2051"},
        {"length mark too large", std::string("\xff\xff\xff\x7f", 4) + good.substr(4), "#NO 2051"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(t.File("PLATXXUV.RET"), c.data);
        std::remove(t.File("PLAT.ERF").c_str());
        EXPECT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 3);
        EXPECT_NE(Read_File(t.File("PLAT.RTI")).find("STAT 3"), std::string::npos);
        EXPECT_NE(Read_File(t.File("PLAT.ERF")).find(c.message), std::string::npos);
        EXPECT_FALSE(Exists(t.File("PLATXXUV.000")));
    }
    std::remove(t.File("PLATXXUV.RET").c_str());
    EXPECT_EQ(Run_Program(t.path, "PLATXXUV.EIN"), 3);
    EXPECT_NE(Read_File(t.File("PLAT.ERF")).find("#NO 1450"), std::string::npos);
}

} // namespace
