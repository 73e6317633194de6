// Bedding iteration from the soil: the moduli of single elements against the sums by hand, the
// registration rules, the start iteration and the pair search of the passes.
#include "soilbed.h"
#include "soilkern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Soil_Bedding : ::testing::Test {
    void SetUp() override {
        Soil_Kernel_Clear();
        Soil_Bedding_Clear();
    }
    void TearDown() override {
        Soil_Kernel_Clear();
        Soil_Bedding_Clear();
    }
    static void init(int32_t mode, int32_t count) {
        const double scale = 1;
        int32_t was = -1;
        SOIL_BEDDING_INIT(&mode, &count, &scale, &was);
        EXPECT_EQ(was, 0);
    }
    // A square element of side a centred at (x, y), bedding value c.
    static void square(int32_t e, double x, double y, double a, double c = 1000) {
        const int32_t n = 4;
        const double h = a / 2, A = a * a;
        const double xy[8] = {x - h, y - h, x + h, y - h, x + h, y + h, x - h, y + h};
        SOIL_BEDDING_ELEMENT(&e, &n, &x, &y, xy, &A, &c);
    }
    static void layers(const std::vector<std::array<float, 3>>& l) {
        const int32_t n = static_cast<int32_t>(l.size()), one = 1;
        SOIL_INPUT_BEGIN(&n);
        for (const auto& v : l)
            SOIL_INPUT_LAYER(&one, v.data());
        SOIL_INPUT_END();
    }
};

} // namespace

TEST_F(Soil_Bedding, SingleElementGetsOneOverItsSettlementWithoutAThirdPass) {
    // Without layers the kernel is 1/(pi r): four load points at 0.57735 of the half diagonal,
    // each with a quarter of the area: s = A/4 * 4/(pi rho), the modulus 1/s.
    init(1, 1);
    const double a = 2;
    square(1, 3, 4, a);
    SOIL_BEDDING_ITERATE();
    const double rho = 0.57735026919 * a / std::sqrt(2.0);
    const double s = a * a / 4 * 4 / (M_PI * rho);
    EXPECT_NEAR(Soil_Bedding_Modulus(1), 1 / s, 1e-6 / s);
    EXPECT_EQ(Soil_Bedding_Passes(), 2); // the mode-2 pass changed nothing
    double out[1];
    const int32_t current = 1, pass = 0;
    SOIL_BEDDING_VALUES(out, &current);
    EXPECT_FLOAT_EQ(out[0], float(1 / s));
    // the mode-0 pass with the pressure of the modulus itself gives the same modulus
    const double p = 1 / s, w = 0;
    const int32_t e = 1;
    SOIL_BEDDING_PRESSURE(&e, &p, &w);
    SOIL_BEDDING_VALUES(out, &pass);
    EXPECT_NEAR(out[0], 1 / s, 1e-6 / s);
}

TEST_F(Soil_Bedding, LoadPointsNearerThanAMillimetreCountAtOne) {
    init(1, 1);
    const double a = 0.0005; // load points 0.2 mm from the centroid
    square(1, 0, 0, a);
    SOIL_BEDDING_ITERATE();
    const double s = a * a / 4 * 4 / (M_PI * 0.001);
    EXPECT_NEAR(Soil_Bedding_Modulus(1), 1 / s, 1e-5 / s);
}

TEST_F(Soil_Bedding, ElementsWithoutAreaOrBeddingAreNeverRegistered) {
    init(1, 4);
    square(1, 0, 0, 1);
    square(2, 5, 0, 0.0);     // no area
    square(3, 10, 0, 1, 0.0); // no bedding
    square(5, 15, 0, 1);      // beyond the element count
    const int32_t n5 = 5;
    (void)n5;
    SOIL_BEDDING_ITERATE();
    double out[4] = {-1, -1, -1, -1};
    for (int32_t flag : {1, 0}) {
        SOIL_BEDDING_VALUES(out, &flag);
        EXPECT_GT(out[0], 0) << flag;
        EXPECT_EQ(out[1], 0.0) << flag;
        EXPECT_EQ(out[2], 0.0) << flag;
        EXPECT_EQ(out[3], 0.0) << flag;
    }
}

TEST_F(Soil_Bedding, RigidPlateModuliAreLargestAtTheEdges) {
    // A row of elements on the half-space kernel: the start iteration gives the moduli of a
    // rigid foundation, larger at the ends than in the middle, symmetric.
    const int n = 9;
    init(1, n);
    for (int e = 1; e <= n; ++e)
        square(e, e, 0, 1);
    SOIL_BEDDING_ITERATE();
    EXPECT_GT(Soil_Bedding_Modulus(1), 1.2 * Soil_Bedding_Modulus(5));
    EXPECT_NEAR(Soil_Bedding_Modulus(1), Soil_Bedding_Modulus(n), 1e-5 * Soil_Bedding_Modulus(1));
    for (int e = 2; e <= 5; ++e)
        EXPECT_LT(Soil_Bedding_Modulus(e), Soil_Bedding_Modulus(e - 1)) << e;
}

TEST_F(Soil_Bedding, SingleElementOnLayersTakesTheTabulatedKernel) {
    layers({{30000.0f, 0.3f, 4.0f}, {60000.0f, 0.3f, 6.0f}});
    init(2, 1);
    const double a = 1.5;
    square(1, 0, 0, a);
    SOIL_BEDDING_ITERATE();
    const double rho = 0.57735026919f * a / std::sqrt(2.0);
    const double g = SOIL_KERNEL_VALUE(&rho);
    ASSERT_GT(g, 0);
    const double s = a * a / 4 * 4 * g;
    EXPECT_NEAR(Soil_Bedding_Modulus(1), 1 / s, 1e-5 / s);
    EXPECT_EQ(Soil_Bedding_Passes(), 2);
}

TEST_F(Soil_Bedding, GridOfLoadPointsGivesTheSumsOfAllPairs) {
    // A 30 x 30 plate of 1 m elements on 2 m of soil: beyond the kernel's cut-off the pairs
    // are skipped, with the same moduli to the last bit.
    layers({{30000.0f, 0.3f, 1.0f}, {80000.0f, 0.3f, 1.0f}});
    const int n = 30;
    init(2, n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            square(j * n + i + 1, i + 0.5, j + 0.5, 1);
    SOIL_BEDDING_ITERATE();
    const int32_t pass = 0;
    // pressures of a dish-shaped contact
    for (int e = 1; e <= n * n; ++e) {
        const double x = (e - 1) % n - n / 2.0, y = (e - 1) / n - n / 2.0;
        const double p = 50 + x * x + 0.5 * y * y, w = 0;
        SOIL_BEDDING_PRESSURE(&e, &p, &w);
    }
    std::vector<double> with(n * n), without(n * n);
    Soil_Bedding_Use_Grid(true);
    SOIL_BEDDING_VALUES(with.data(), &pass);
    const long near = Soil_Bedding_Pairs();
    Soil_Bedding_Use_Grid(false);
    SOIL_BEDDING_VALUES(without.data(), &pass);
    const long all = Soil_Bedding_Pairs();
    EXPECT_LT(near, all / 2);
    for (int e = 0; e < n * n; ++e)
        ASSERT_EQ(with[e], without[e]) << e;
    EXPECT_LT(SOIL_KERNEL_CUTOFF(), 20.0);
}

TEST_F(Soil_Bedding, ReciprocalOfACount) {
    double r = -1;
    const int32_t any = 0;
    for (int32_t n : {4, 0, -3}) {
        RECIPROCAL(&any, &n, &r);
        EXPECT_DOUBLE_EQ(r, n > 0 ? 1.0 / n : 0.0) << n;
    }
}
