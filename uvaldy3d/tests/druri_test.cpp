// The debug print of work-array contents: the head, the empty block, and the line layouts of
// integer and real arrays of one and several columns.
#include "calc_fixture.h"
#include "duvidev/druri.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Druri : fetest::Calc_Run {
    std::string print(const char* name, int32_t start, int32_t rows, int32_t cols, int32_t type) {
        return protocol_of("druri.txt", [&] { DRURI(name, &start, &rows, &cols, &type, 4); });
    }
};

TEST_F(Druri, NoRowsPrintHeadAndEmptyBlock) {
    const std::vector<std::string> l = lines(print("MASS", 100, 0, 3, 1));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], " MASS Index     100 Zeilen       0 Spalten       3");
    EXPECT_EQ(l[2], " BLOCK *****  LEER  ********");
}

TEST_F(Druri, LineLayouts) {
    const int32_t at = 10;
    for (int32_t k = 1; k <= 14; ++k) {
        FE_R[at + k] = 0.5 * k;
        FE_I[at + k] = 100 * k;
    }
    struct Row {
        int32_t rows, cols, type;
        std::vector<size_t> widths; // the value lines
    } rows[] = {
        {14, 1, 0, {100, 40}},      // one record of 14 integers, ten a line
        {2, 7, 0, {70, 70}},        // one line per row
        {14, 1, 1, {73, 73, 25}},   // one record of 14 reals, six a line
        {2, 3, 1, {37, 37}},        // at most six columns: G12.5
        {2, 7, 1, {71, 71}},        // seven columns: twelve values a line of G10.2
    };
    for (const Row& r : rows) {
        const std::vector<std::string> l = lines(print("TTTT", at, r.rows, r.cols, r.type));
        ASSERT_EQ(l.size(), 2 + r.widths.size()) << r.rows << " " << r.cols << " " << r.type;
        for (size_t i = 0; i < r.widths.size(); ++i)
            EXPECT_EQ(l[2 + i].size(), r.widths[i]) << r.rows << " " << r.cols << " " << l[2 + i];
    }
    // Column order in memory: row 2 of the 2 x 7 integers holds entries 2, 4, ..., 14.
    const std::vector<std::string> l = lines(print("TTTT", at, 2, 7, 0));
    EXPECT_EQ(l[3].substr(0, 20), "       200       400");
}

} // namespace
