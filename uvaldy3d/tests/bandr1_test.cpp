// The debug print of the skyline matrix: one packed element matrix with its freedom list, and
// the blocks of a matrix read back from the tapes with their column tables and descriptors.
#include "bandr1.h"
#include "calc_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Bandr1 : fetest::Calc_Run {
    std::string print(int32_t values, int32_t list, int32_t count, int32_t unit, int32_t base,
                      int32_t nblocks, int32_t nreals, int32_t nints) {
        return protocol_of("bandr1.txt", [&] { BANDR1(&values, &list, &count, &unit, &base, &nblocks, &nreals, &nints); });
    }
    static std::vector<double> numbers(const std::string& l) {
        std::vector<double> v;
        std::istringstream in(l);
        for (double x; in >> x;)
            v.push_back(x);
        return v;
    }
};

TEST_F(Bandr1, ElementMatrixPackedByColumns) {
    // Three freedoms 7, 8, 9; column i holds rows 1 .. i: 1; 2 3; 4 5 6.
    const int32_t values = 100, list = 50;
    for (int k = 1; k <= 6; ++k)
        FE_R[values + k] = k;
    for (int k = 1; k <= 3; ++k)
        FE_I[list + k] = 6 + k;
    const std::vector<std::string> l = lines(print(values, list, 3, -1, 0, 0, 0, 0));
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[1], " LM   Index      50 Zeilen       1 Spalten       3");
    EXPECT_EQ(l[2], "         7         8         9");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], " ELEMENTMATRIX BEI INDEX       100");
    const std::vector<std::vector<double>> columns = {{1}, {2, 3}, {4, 5, 6}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l[6 + 2 * i], " Zeilennummer : " + std::string(9, ' ') + std::to_string(i + 1));
        EXPECT_EQ(numbers(l[7 + 2 * i]), columns[i]);
    }
}

TEST_F(Bandr1, BlocksOfTheMatrixFromTheTapes) {
    // Two blocks of a 3 x 3 skyline: columns 1 .. 2 (tops 1 and 1: a11; a12 a22), column 3
    // (top 2: a23 a33). The print reads them into the work array and changes nothing else.
    int32_t m = 0, c = 0, z = 0, t = 0;
    HIO_OPEN(&U10, &m, &c);
    for (int r = 1; r <= 15; ++r)
        HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
    int32_t base = 16, nreals = 3, nints = 2, write = 2, ignored = 0;
    std::vector<double> v1 = {11, 12, 22}, v2 = {23, 33, 0};
    std::vector<int32_t> t1 = {1, 3}, t2 = {2, 0};
    int32_t d1[4] = {3, 1, 1, 2}, d2[4] = {3, 1, 3, 3};
    int32_t one = 1, two = 2;
    TAPE_BLOCK_IO(&U10, &base, &one, v1.data(), &ignored, t1.data(), &nints, d1, &write, &nreals);
    TAPE_BLOCK_IO(&U10, &base, &two, v2.data(), &ignored, t2.data(), &nints, d2, &write, &nreals);
    int32_t rec = base;
    HIO_SEEK(&U10, &rec);
    const int32_t values = 200, list = 80;
    const std::vector<std::string> l = lines(print(values, list, 0, U10, base, 2, nreals, nints));
    // Per block: two blank lines and the head, the column table (blank, head, values), the
    // descriptor (blank, values) and two lines per column.
    ASSERT_EQ(l.size(), size_t(3 + 3 + 2 + 4) + size_t(3 + 3 + 2 + 2)) << file("bandr1.txt");
    EXPECT_EQ(l[2], " BANDMATRIX BEI INDEX       200 SATZ     1");
    EXPECT_EQ(l[4], " MAXA Index      80 Zeilen       1 Spalten       2");
    EXPECT_EQ(numbers(l[5]), (std::vector<double>{1, 3}));
    EXPECT_EQ(l[7], " KA-VEKTOR                       3         1         1         2");
    EXPECT_EQ(l[8], " Zeilennummer :          1");
    EXPECT_EQ(numbers(l[9]), (std::vector<double>{11}));
    EXPECT_EQ(l[10], " Zeilennummer :          2");
    EXPECT_EQ(numbers(l[11]), (std::vector<double>{12, 22}));
    EXPECT_EQ(l[14], " BANDMATRIX BEI INDEX       200 SATZ     2");
    EXPECT_EQ(l[19], " KA-VEKTOR                       3         1         3         3");
    EXPECT_EQ(l[20], " Zeilennummer :          3");
    EXPECT_EQ(numbers(l[21]), (std::vector<double>{23, 33}));
    // The last block read stays in the work array.
    EXPECT_EQ(FE_R[values + 1], 23);
    EXPECT_EQ(FE_I[list + 1], 2);
    int32_t close = 1;
    HIO_CLOSE(&U10, &close);
}

} // namespace
