// Driver entries of the cracked-state iteration: the convergence lines on standard output, the
// state line of the phase window, the check-point accumulators and their 22 values, and the
// entries that do nothing without the element-state switch.
#include "xzst2.h"

#include "yzst2.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Driver : ::testing::Test {
    void SetUp() override { Zst2_Reset_Driver(); }
    void TearDown() override { Zst2_Reset_Driver(); }
};

std::string Dv(int nw, int lk, int it, int k, double dv, double vmx) {
    testing::internal::CaptureStdout();
    XZST2_PRINT_DV(&nw, &lk, &it, &k, &dv, &vmx);
    return testing::internal::GetCapturedStdout();
}

// A corner record with strains s, areas a, the extremes of concrete stress lo/hi and a ratio.
Zst2_Knotenwerte Corner(double s, double a, double lo, double hi, double ratio) {
    Zst2_Knotenwerte k{};
    for (double& v : k.strain) v = s;
    for (double& v : k.area) v = a;
    k.extremes.flags = 1;
    k.extremes.v[EXT_SIG_MIN] = lo;
    k.extremes.v[EXT_SIG_MAX] = hi;
    k.extremes.v[EXT_EPS_UTIL] = ratio / 10;
    k.deflection_limit = 20;
    k.smallest = k.largest = -ratio * 0.02;
    k.ratio = ratio;
    k.count = 1;
    return k;
}

} // namespace

TEST(DriverLines, DisplacementChangeLines) {
    struct Case {
        int it, k;
        double dv, vmx;
        const char* text;
    } cases[] = {
        {1, 1, 2.5, 10.0, "\nNW3/LK7/IT1/1: DV=2.500, VMX=10.000 --> DV/VMX=0.25000\n"},
        {1, 2, 0.1, 0.3, "NW3/LK7/IT1/2: DV=0.100, VMX=0.300 --> DV/VMX=0.33333\n"},
        {2, 1, 1.0, 0.0, "NW3/LK7/IT2/1: DV=1.000, VMX=0.000 --> DV/VMX=0.00000\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Dv(3, 7, c.it, c.k, c.dv, c.vmx), c.text);
}

TEST(DriverLines, WorkLines) {
    // DWork = sum |W A| over the freedoms with S >= 0, Work = sum |W B|; nothing at IT 1.
    const double A[3] = {1.0, -2.0, 100.0}, B[3] = {10.0, 20.0, 30.0}, W[3] = {0.5, 0.25, 1.0},
                 S[3] = {0.0, 1.0, -1.0};
    int nw = 1, lk = 2, it = 1, n = 3;
    testing::internal::CaptureStdout();
    XZST2_PRINT_DWORK(&nw, &lk, &it, A, B, W, S, &n);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    it = 2;
    testing::internal::CaptureStdout();
    XZST2_PRINT_DWORK(&nw, &lk, &it, A, B, W, S, &n);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NW1/LK2/IT2: DWork=1.000e+00, Work=4.000e+01 --> DWork/Work=0.02500\n");
    n = 0;
    testing::internal::CaptureStdout();
    XZST2_PRINT_DWORK(&nw, &lk, &it, A, B, W, S, &n);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "NW1/LK2/IT2: DWork=0.000e+00, Work=0.000e+00 --> DWork/Work=0.00000\n");
}

TEST_F(Driver, PhaseWindowText) {
    const double d[2] = {0.0012, 0.0}, m[2] = {0.0048, 0.0};
    XZST2_SHOW_DU(d, m);
    EXPECT_STREQ(Zst2_Shown_Text(), "du/umax = 1.200/4.800 = 25.00 %,  dv/vmax = 0.000/0.000 = 0.00 %");
}

TEST_F(Driver, CheckPointAccumulators) {
    // A node of three elements: the mean of the strains and areas, the envelope of the
    // extremes, the largest ratio; 6 values give the strains, 30 give 22 and 8 zeros; an
    // untouched point 22 zeros; indices outside 1 .. points give 0.
    ASSERT_EQ(Alloc_Zst2_Knotenwerte(3), 1);
    const Zst2_Knotenwerte a = Corner(1, 5, -3000, 100, 0.5), b = Corner(2, 6, -1000, 400, 0.9),
                           c = Corner(6, 10, -2000, 200, 0.1);
    for (const Zst2_Knotenwerte* k : {&a, &b, &c}) Zst2_Add_Check_Point_Values(2, k);
    Zst2_Add_Check_Point_Values(0, &a); // no check point: nothing
    Zst2_Add_Check_Point_Values(4, &a);
    EXPECT_EQ(XZST2_NODES_AVERAGE(), 1);
    double v[30];
    int32_t index = 2, count = 30;
    EXPECT_EQ(XZST2_NODE_VALUES(&index, v, &count), 1);
    for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(v[j], 3.0) << j;
    EXPECT_DOUBLE_EQ(v[6], -3.0);  // concrete minimum stress x 0.001
    EXPECT_DOUBLE_EQ(v[7], 0.4);   // concrete maximum stress x 0.001
    EXPECT_DOUBLE_EQ(v[16], 0.09); // concrete strain utilisation
    for (int j = 18; j < 22; ++j) EXPECT_DOUBLE_EQ(v[j], 7.0) << j;
    for (int j = 22; j < 30; ++j) EXPECT_EQ(v[j], 0.0) << j;
    count = 6;
    v[6] = 99;
    EXPECT_EQ(XZST2_NODE_VALUES(&index, v, &count), 1);
    EXPECT_EQ(v[6], 99.0); // only six written
    index = 1, count = 30;
    EXPECT_EQ(XZST2_NODE_VALUES(&index, v, &count), 1);
    for (int j = 0; j < 30; ++j) EXPECT_EQ(v[j], 0.0) << j;
    for (int32_t outside : {0, 4, -1}) {
        index = outside;
        v[0] = 5;
        EXPECT_EQ(XZST2_NODE_VALUES(&index, v, &count), 0) << outside;
        EXPECT_EQ(v[0], 0.0);
    }
    EXPECT_EQ(XZST2_NODES_RESET(), 1);
    index = 2;
    XZST2_NODE_VALUES(&index, v, &count);
    for (int j = 0; j < 22; ++j) EXPECT_EQ(v[j], 0.0) << j;
    // Released accumulators answer 0.
    EXPECT_EQ(Alloc_Zst2_Knotenwerte(0), 1);
    EXPECT_EQ(XZST2_NODE_VALUES(&index, v, &count), 0);
}

TEST_F(Driver, EntriesWithoutTheSwitchDoNothing) {
    // Flag 0: no start, the step answers 0 and 0; the set-up fails for no elements and is not
    // repeated afterwards.
    const int32_t off = 0, kind = 48, key[7] = {0, 1, 0, 0, 0, 0, 1}, code = 0;
    XZST2_START(&off, &kind, key, &code);
    double util = 7, ratio = 7;
    XZST2_STEP(&off, &util, &ratio);
    EXPECT_EQ(util, 0.0);
    EXPECT_EQ(ratio, 0.0);
    int32_t n = 0, status = 5;
    XZST2R(&n, &status);
    EXPECT_EQ(status, 1);
    n = 10;
    XZST2R(&n, &status);
    EXPECT_EQ(status, 0);
    int length = -1;
    EXPECT_EQ(XZST2_GET_STATES(&length), nullptr);
}

TEST_F(Driver, ParametersReturnTheRamp) {
    // Mode bit 0: the minimum iterations become the ramp (1 and 2 become 3); without it 3.
    struct Case {
        int32_t mode, in, out;
        double c, c2;
    } cases[] = {{1, 5, 5, 0.5, 0.25}, {1, 2, 3, 2.0, 1.0}, {1, 0, 0, -1, 0}, {0, 7, 3, 0.5, 0.09}};
    for (const Case& k : cases) {
        int32_t m = k.in;
        const double l1 = 3, l2 = 5;
        XZST2_PARAMETERS(&k.mode, &m, &l1, &l2, &k.c);
        EXPECT_EQ(m, k.out) << k.mode << " " << k.in;
        EXPECT_DOUBLE_EQ(Get_Zst2_Parameter()->shear2, k.c2);
    }
}
