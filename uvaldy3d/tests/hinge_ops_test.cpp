// Element matrices and vectors on the twin freedoms of a hinge.
#include "hinge_entry.h"
#include "hinges.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// One shell element (group 1, item 1): node 1 (index 0) hinged about x with twin node 3.
std::vector<unsigned char> g_var;
int32_t g_fixed[2] = {0, 1};
int read(int group, int n, Hinge_Item* out) {
    if (group != 1 || n != 1) return 0;
    out->fixed = g_fixed;
    out->nfixed = 2;
    out->var = g_var.data();
    out->nvar = static_cast<int32_t>(g_var.size());
    return 1;
}
int count(int group) {
    return group == 1 ? 1 : 0;
}

double packed(const std::vector<double>& K, int i, int j) {
    if (i > j) std::swap(i, j);
    return K[size_t(j) * (j - 1) / 2 + i - 1];
}

TEST(HingeMatrices, TwinFreedomsCarryTheReleasedRotations) {
    const double a[3] = {1, 0, 0}, b[3] = {0, 1, 0};
    g_var = fetest::Hinge_Entry(0x10, 1, 3, a, b); // release the rotation about x only
    Hinge_Set_Source(read, count);
    int32_t n = 3, ext[3] = {1, 2, 3}, konn[3] = {0, 1, 2};
    Hinge_Setup(&n, &n, ext, ext, konn);
    // A two-node element matrix of 12 freedoms (f = 6), symmetric and dense.
    const int f = 6, m = 12;
    std::vector<double> K(m * (m + 1) / 2);
    for (int j = 1; j <= m; ++j)
        for (int i = 1; i <= j; ++i)
            K[size_t(j) * (j - 1) / 2 + i - 1] = (i == j ? 10.0 + i : 1.0 / (i + j));
    int32_t nodes[2] = {0, 1}, info[4] = {4, 2, f, 0};
    std::vector<double> E(18 * 19 / 2);
    Hinge_Expand_Matrix(info, nodes, K.data(), E.data());
    ASSERT_EQ(info[3], 18);
    // When the twin moves with its node the expanded matrix acts like the original one, apart
    // from the small stiffness on the twin's kept freedoms.
    double S = 0;
    for (int d = 1; d <= 6; ++d)
        S += packed(K, d, d);
    const double small = 1e-4 * S / (3.0 * f);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) {
            auto T = [&](int r) { return r <= 12 ? r : r - 12; }; // twin rows 13..18 = node 1
            double sum = 0;
            for (int r = 1; r <= 18; ++r)
                for (int c = 1; c <= 18; ++c)
                    if (T(r) == i && T(c) == j) sum += packed(E, r, c);
            double want = packed(K, i, j);
            if (i <= 6 && j <= 6 && i == j && i != 4) want += small;
            EXPECT_NEAR(sum, want, 1e-12) << i << "," << j;
        }
    // The twin's block couples to the rest only through the released rotation about x.
    for (int c = 1; c <= 12; ++c)
        for (int r = 13; r <= 18; ++r)
            if (r != 16) {
                EXPECT_NEAR(packed(E, r, c), 0.0, 1e-14) << r << "," << c;
            }
    // A vector split onto the twin and joined back is unchanged when the twin follows the node.
    std::vector<double> v(12), s(18, 0.0);
    for (int k = 0; k < 12; ++k)
        v[k] = k + 1;
    int32_t vi[4] = {4, 2, f, 0};
    Hinge_Split_Vector(vi, nodes, v.data(), s.data());
    ASSERT_EQ(vi[3], 18);
    EXPECT_DOUBLE_EQ(s[3], 0.0);  // released part leaves the node
    EXPECT_DOUBLE_EQ(s[15], 4.0); // and goes to the twin
    EXPECT_DOUBLE_EQ(s[4], 5.0);
    std::vector<double> u(18, 0.0), e(v);
    for (int k = 0; k < 6; ++k)
        u[12 + k] = v[k]; // the twin's equations (internal number 2)
    Hinge_Join_Vector(vi, nodes, u.data(), e.data());
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(e[k], v[k]) << k;
    Hinge_Set_Source(nullptr, nullptr);
}

} // namespace

#include "fe_test_util.h"

#include <clcfile.h>
#include <vemolib.h>
#include <workfile.h>

namespace {

using ElementDataFile = fetest::Component_Folder;

TEST_F(ElementDataFile, HingesAreReadFromTheComponentsFile) {
    Set_Work_Folder("ABCD");
    ClcGroupEntry table[2] = {{1, 1, 8, 0}, {2, 0, 4, 0}};
    ASSERT_EQ(Clc_Create(2, table), 1);
    const double a[3] = {0, 1, 0}, b[3] = {0, 0, 1};
    std::vector<unsigned char> var = fetest::Hinge_Entry(0x01 | (2 << 8), 3, 4, a, b);
    int32_t fixed[2] = {0x321, 1};
    ClcItem it{1, 1, fixed, var.data(), 8, static_cast<int32_t>(var.size())};
    ASSERT_EQ(Clc_Write(3, &it), 1);
    Clc_Close();
    ASSERT_EQ(Clc_Open_In_Folder("ABCD  ", 6), 1);
    int32_t n = 4, ext[4] = {7, 8, 9, 10}, konn[4] = {3, 2, 1, 0};
    Hinge_Setup(&n, &n, ext, ext, konn);
    int32_t nn = 0, nh = 0;
    const Hinge_Node* node = Hinge_Nodes(&nn);
    const Hinge_Record* h = Hinge_Records(&nh);
    ASSERT_EQ(nh, 1);
    EXPECT_EQ(node[2].partner, 4);
    EXPECT_EQ(node[2].extra_internal, 0);
    EXPECT_EQ(node[3].regular_internal, 1);
    EXPECT_DOUBLE_EQ(h->d[0][1], 1.0);
    EXPECT_DOUBLE_EQ(h->R[6 * 4 + 4], 1.0); // rotation about y released
    EXPECT_EQ(Hinge_Element_Code(1, 1, 2, 9), 2);
    Clc_Close();
    Hinge_Set_Source(nullptr, nullptr);
}

TEST_F(ElementDataFile, FrictionRecordGivesTheHorizontalBeddingModuli) {
    // Element 1: friction record with flags 2; element 2: a record whose flags are 0; element
    // 3: no record (bit 25 clear); element 4: absent.
    Set_Work_Folder("ABCD");
    ClcGroupEntry table[2] = {{1, 3, 12, 0}, {2, 0, 4, 0}};
    ASSERT_EQ(Clc_Create(2, table), 1);
    unsigned char rec[40] = {};
    const double c1 = 300, c2 = 400, iso = 999, c3 = 50;
    for (int32_t flags : {2, 0}) {
        std::memcpy(rec, &flags, 4);
        std::memcpy(rec + 8, &c1, 8);
        std::memcpy(rec + 16, &c2, 8);
        std::memcpy(rec + 24, &iso, 8);
        std::memcpy(rec + 32, &c3, 8);
        int32_t fixed[3] = {1 << 25, 0, 0};
        ClcItem it{1, flags ? 1 : 2, fixed, rec, 12, 40};
        ASSERT_EQ(Clc_Write(3, &it), 1);
    }
    int32_t plain[3] = {0x100, 0, 0};
    ClcItem it{1, 3, plain, nullptr, 12, 0};
    ASSERT_EQ(Clc_Write(1, &it), 1);
    Clc_Close();
    ASSERT_EQ(Clc_Open_In_Folder("ABCD", 4), 1);
    struct Case {
        int32_t element;
        double a;
        int bedded;
        double c1, c2, c3;
    };
    const Case cases[] = {{1, 0, 1, c1, c2, c3}, {1, 7, 1, c1, c2, c3}, {2, 0, 0, 0, 0, 0},
                          {2, 7, 1, 0, 0, 0},    {3, 7, 1, 0, 0, 0},    {3, 0, 0, 0, 0, 0},
                          {4, 7, 1, 0, 0, 0}};
    for (const Case& c : cases) {
        double out[4] = {-1, -1, -1, -1};
        EXPECT_EQ(Clc_Element_Friction(&c.element, nullptr, &c.a, out), c.bedded)
            << c.element << c.a;
        EXPECT_EQ(out[0], c.a);
        EXPECT_EQ(out[1], c.c1) << c.element;
        EXPECT_EQ(out[2], c.c2) << c.element;
        EXPECT_EQ(out[3], c.c3) << c.element;
    }
    Clc_Close();
    Hinge_Set_Source(nullptr, nullptr);
}

TEST_F(ElementDataFile, MissingFileEndsTheRunWithTheObjectMessage) {
    ASSERT_EQ(std::remove("ABCDXELE.CLC"), 0);
    auto act = [] {
        Vemo_Set_Identifier("ABCD");
        int32_t open = 99;
        FEHLE1(&open);
        Clc_Open_In_Folder("ABCD", 4);
    };
    EXPECT_EXIT(act(), ::testing::ExitedWithCode(3), "");
    EXPECT_NE(file("ABCD.ERF")
                  .find("#NO      5102 \x99"
                        "ffnen"),
              std::string::npos)
        << file("ABCD.ERF");
}

} // namespace
