// Group averaging of node values, layer names and headers, and the block bookkeeping of the
// check-type result files.
#include "fe_test_util.h"
#include "fedth.h"
#include "nodeavg.h"

#include <units/units.h>
#include <vemolib.h>

#include <cstring>

namespace {

TEST(NodeGroupAverage, MeanOverEachGroupInAnyOrder) {
    struct Case {
        std::vector<int32_t> knot;
        std::vector<double> v, expected;
    } cases[] = {
        // head first, then two members
        {{7, -7, -7, 9}, {1, 2, 6, 5}, {3, 3, 3, 5}},
        // members before their head, external numbers far from the positions
        {{-40, -40, 40, 12}, {2, 4, 6, 1}, {4, 4, 4, 1}},
        // two groups interleaved
        {{-5, 3, 5, -3, -5}, {1, 10, 2, 20, 3}, {2, 15, 2, 15, 2}},
        // a member of a number that heads nothing keeps its value
        {{1, -99}, {4, 8}, {4, 8}},
    };
    for (auto& c : cases) {
        const int32_t n = static_cast<int32_t>(c.knot.size()), ignored = 0;
        std::vector<double> w(2 * n, -1.0);
        NODE_GROUP_AVERAGE(c.knot.data(), c.v.data(), w.data(), &ignored, &n);
        for (int i = 0; i < n; ++i)
            EXPECT_DOUBLE_EQ(c.v[i], c.expected[i]) << i;
    }
}

struct Files : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        Vemo_Set_Identifier("ABCD");
        Vemo_Set_Title("Berechnung");
        int32_t open = 99;
        FEHLE1(&open);
    }
    void TearDown() override {
        if (Vemo_Protocol_Open()) end_run();
        Component_Folder::TearDown();
    }
    std::string end_run() {
        int32_t end = -99;
        FEHLE1(&end);
        return file("ABCD.RTI");
    }
    // A check-type file as the mesh generator creates it.
    void make_check_file(const std::string& name, int32_t np, int32_t nv) {
        std::string b(24 + 4000, '\0');
        auto put = [&](size_t at, int32_t v) {
            for (int i = 0; i < 4; ++i)
                b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
        };
        put(8, np), put(12, nv), put(16, np * nv), put(20, 4024);
        fetest::spit(dir + "/" + name, b);
    }
};

TEST_F(Files, LayerNamesHaveThreeDigits) {
    std::string name;
    ASSERT_TRUE(Layer_Name("ABCD", 'L', 7, &name));
    EXPECT_EQ(name, "ABCDL007.tlx");
    ASSERT_TRUE(Layer_Name("ABCD", 'E', 999, &name));
    EXPECT_EQ(name, "ABCDE999.tlx");
    EXPECT_FALSE(Layer_Name("ABCD", 'L', 1000, &name));
    EXPECT_NE(file("ABCD.ERF").find("#NO -2141    1000"), std::string::npos) << file("ABCD.ERF");
    EXPECT_NE(end_run().find("STAT 2"), std::string::npos);
}

TEST_F(Files, LayerHeaderLines) {
    units::Open_Spec spec;
    spec.file = "ABCDL003.tlx";
    ASSERT_EQ(units::Open(23, spec), 0);
    Layer_Header(23, 3, "Eigengewicht", 5);
    units::Close(23);
    EXPECT_EQ(file("ABCDL003.tlx"), "TALMURIX  200\n\xAELF  3\xAF\n\xAE"
                                    "Eigengewicht                  \xAF\n\xAE \xAF\n");
}

TEST_F(Files, CheckFileBlocksStartOverAtTheFirstLoadCaseOfTheRun) {
    make_check_file("ABCDLFR1.xtr", 2, 3);
    const double p1[3] = {1, 2, 3}, p2[3] = {4, 1e-31, 6};
    // run 1: load cases 1 and 2; run 2 starts with load case 5
    const struct {
        int32_t lf;
        bool first;
    } cases[] = {{1, true}, {2, false}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        Check_File f;
        ASSERT_TRUE(Check_File_Begin("ABCDLFR1.xtr", c.lf, c.first, &f));
        Check_File_Point(&f, p1);
        Check_File_Point(&f, p2);
        Check_File_End(&f);
    }
    const std::string b = file("ABCDLFR1.xtr");
    EXPECT_EQ(fetest::word(b, 0), 2);  // two blocks of the last run
    EXPECT_EQ(fetest::word(b, 4), 6);  // largest load case of the run
    EXPECT_EQ(fetest::word(b, 24), 5); // load-case table
    EXPECT_EQ(fetest::word(b, 28), 6);
    ASSERT_EQ(b.size(), 4024u + 2 * 48);
    double v[6];
    std::memcpy(v, b.data() + 4024 + 48, sizeof v);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[4], 0.0); // below 1e-30
    EXPECT_EQ(v[5], 6.0);
}

TEST_F(Files, CheckFileLimits) {
    make_check_file("ABCDLFR2.xtr", 1, 2);
    // a full load-case table
    {
        std::string b = file("ABCDLFR2.xtr");
        b[0] = static_cast<char>(1000 & 0xFF), b[1] = static_cast<char>(1000 >> 8);
        fetest::spit(dir + "/ABCDLFR2.xtr", b);
    }
    Check_File f;
    EXPECT_FALSE(Check_File_Begin("ABCDLFR2.xtr", 3, false, &f));
    // a broken header
    fetest::spit(dir + "/ABCDLFR3.xtr", std::string(10, '\x01'));
    EXPECT_FALSE(Check_File_Begin("ABCDLFR3.xtr", 3, true, &f));
    // more points than the file has
    make_check_file("ABCDLFR4.xtr", 1, 2);
    ASSERT_TRUE(Check_File_Begin("ABCDLFR4.xtr", 1, true, &f));
    const double p[2] = {1, 2};
    Check_File_Point(&f, p);
    Check_File_Point(&f, p);
    Check_File_End(&f);
    EXPECT_EQ(file("ABCDLFR4.xtr").size(), 4024u + 16);
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -2143       3 ABCDLFR2.xtr"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -2142       3 ABCDLFR3.xtr"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -2144       1 ABCDLFR4.xtr"), std::string::npos) << erf;
}

} // namespace
