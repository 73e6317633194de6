// Verification factors of the bridge design-option file: defaults, versions, kinds, one read.
#include "vemoextr/results/nwbop.h"

#include "workfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Bop_Folder {
    std::string dir;
    Bop_Folder() {
        char tmpl[] = "/tmp/nwbopXXXXXX";
        dir = mkdtemp(tmpl);
        Set_Work_Folder((dir + "/ABCD").c_str());
        Reset_Bop_Factors();
    }
    ~Bop_Folder() {
        Reset_Bop_Factors();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& text) { std::ofstream(dir + "/ABCD_BOP.EIN") << text; }
};

std::vector<double> Factors(int kind) {
    std::vector<double> v(10, -7.0);
    Read_Bop_Factors(kind, v.data());
    return v;
}

TEST(BopFactors, DefaultsWithoutTheFile) {
    Bop_Folder folder;
    EXPECT_EQ(Factors(33), (std::vector<double>{1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
    EXPECT_EQ(Factors(9), (std::vector<double>{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Factors(1), Factors(9));
    EXPECT_EQ(Factors(2), std::vector<double>(10, 1.0));
    EXPECT_EQ(Factors(30), std::vector<double>(10, 1.0));
    EXPECT_EQ(Factors(31)[2], 1.5);
    Read_Bop_Factors(33, nullptr); // no output: nothing written, no crash
}

TEST(BopFactors, VersionsOfTheFile) {
    struct Case {
        const char* text;
        std::vector<double> want; // kind 40
    };
    const Case cases[] = {
        // Version 1: pair 4 stays at its defaults although a fourth pair follows.
        {"V1\n 1.1 1.2\n 1.3 1.4 1.5\n 1.6 9.1 9.2\n",
         {1, 1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.5, 1.15}},
        // Version 2 as the input module writes it: eight numbers on one line.
        {"V2\n 1.35  1.10  1.20  1.00  1.45  1.20  1.60  1.25\n",
         {1, 1, 1.35, 1.1, 1.2, 1.0, 1.45, 1.2, 1.6, 1.25}},
        // Broken version line: all defaults.
        {"X2\n 2 2 2 2 2 2 2 2\n", {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
        // The second pair cannot be read: it and the later ones keep their defaults.
        {"V2\n 2.0 2.1\n 2.2 x\n", {1, 1, 2.0, 2.1, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}},
    };
    for (const Case& c : cases) {
        Bop_Folder folder;
        folder.Write(c.text);
        EXPECT_EQ(Factors(40), c.want) << c.text;
        EXPECT_EQ(Factors(9)[1], 1.75) << c.text; // kind 9 whatever the file says
    }
}

TEST(BopFactors, TheFileIsReadOncePerProcess) {
    Bop_Folder folder;
    folder.Write("V2\n 2 2 2 2 2 2 2 2\n");
    EXPECT_EQ(Factors(35)[2], 2.0);
    folder.Write("V2\n 3 3 3 3 3 3 3 3\n");
    EXPECT_EQ(Factors(35)[2], 2.0);
    std::filesystem::remove(folder.dir + "/ABCD_BOP.EIN");
    EXPECT_EQ(Factors(35)[9], 2.0);
}

TEST(BopFactors, FromAnOptionRecordThePairsStoredLastComeThird) {
    const double record[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    double out[10];
    Bop_Factors_From_Options(record, 33, out);
    EXPECT_EQ(std::vector<double>(out, out + 10), (std::vector<double>{1, 1, 1, 2, 3, 4, 7, 8, 5, 6}));
    Bop_Factors_From_Options(nullptr, 33, out);
    EXPECT_EQ(std::vector<double>(out, out + 10),
              (std::vector<double>{1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
    Bop_Factors_From_Options(record, 9, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[2], 1.0);
}

} // namespace
