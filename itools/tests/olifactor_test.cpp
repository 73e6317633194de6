/*
 * Checks how the factors of a load combination become a short sum, and how the table of
 * combinations writes that sum and keeps it for later lookup by row. The lookup takes no table, so
 * it is called after the table has been written. Both tests also render the written list to find
 * problems in it.
 */
#include "olifactor.h"
#include "olitext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oli_capture.h"

namespace {

const int CASES[] = {1, 2, 3, 4};

TEST(LoadFactors, FactorisationOfTheExample) {
    const double first[] = {1.35, 0, 1.35, 1.5}, second[] = {1, 0, 1, 1};
    const double ones[] = {1, 0, 0, 0}, one_b[] = {1, 0, 0, 0};
    const LoadFactorCombination combos[] = {{"GZT 1", 1, first, second}, {nullptr, 2, ones, one_b}};
    LoadFactorTable t{0, 0, 0, 4, CASES, 2, combos, nullptr, nullptr};
    // Cases with equal factors share a bracket, a factor of 0 drops its case, and a factor of 1 is
    // not written, so the second combination is just Lf1.
    EXPECT_STREQ(Factorisation_Text(&t, 0), "1.35\xCE/.\xCEr(Lf1+Lf3)+1.5\xCE/.\xCErLf4");
    EXPECT_STREQ(Factorisation_Text(&t, 1), "Lf1");
    Capture cap;
    Write_Load_Factor_Table(cap.f, &t);
    std::string s = cap.Text();
    EXPECT_NE(s.find("1.35\xCE/.\xCEr(Lf1+Lf3)+1.5\xCE/.\xCErLf4"), std::string::npos);
    EXPECT_NE(s.find("GZT 1"), std::string::npos);
    EXPECT_NE(s.find("???"), std::string::npos); // no name, no situation text
    EXPECT_NE(s.find("#SETFLAGS\n0x380"), std::string::npos);
    EXPECT_STREQ(Factor_Text(0), "1.35\xCE/.\xCEr(Lf1+Lf3)+1.5\xCE/.\xCErLf4");
    // Two combinations fill rows 0 and 1; row 2 does not exist and answers the placeholder.
    EXPECT_STREQ(Factor_Text(2), "???");
    Expect_Renders(s, "factors");
}

TEST(LoadFactors, ALongFactorisationIsMarkedAsCut) {
    const int n = 12;
    std::vector<int> numbers(n);
    std::vector<double> f1(n), f2(n, 1.0);
    for (int k = 0; k < n; ++k) {
        numbers[k] = 100 + k;
        f1[k] = 1.05 + 0.1 * k; // every case a term of its own
    }
    const LoadFactorCombination combos[] = {{"lang", 1, f1.data(), f2.data()}};
    LoadFactorTable t{0, 1, 1, n, numbers.data(), 1, combos, nullptr, nullptr};
    // Copied into a string, so the comparison below does not depend on the returned buffer
    // surviving the table call.
    std::string full = Factorisation_Text(&t, 0);
    ASSERT_GT(full.size(), 75u);
    Capture cap;
    Write_Load_Factor_Table(cap.f, &t);
    std::string cell = Factor_Text(0);
    EXPECT_LE(cell.size(), 75u);
    EXPECT_EQ(cell.substr(cell.size() - 3), "...");
    // Apart from its three dots the cell must be an exact beginning of the full sum.
    EXPECT_EQ(full.compare(0, cell.size() - 3, cell, 0, cell.size() - 3), 0);
    EXPECT_EQ(cap.Text().find("Bezeichnung"), std::string::npos);
    Expect_Renders(cap.Text(), "long factors");
}

} // namespace
