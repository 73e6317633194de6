// Fire design of a section on prescribed temperature fields (handed over through the cache),
// against hand calculations of the zone method (EN 1992-1-2 Annex B.2) and the 500 degC
// isotherm method; grid queries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "stbnch/fire/brand.h"
#include "dru_brand.h"
#include "qrnalloc.h"
#include "vemoextr/sections/xdarize.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// A regular grid of (nx + 1) x (ny + 1) concrete nodes with temperatures f(x, y).
Temperature_Grid Make_Grid(int nx, int ny, double dx, double dy,
                           const std::function<double(double, double)>& f) {
    // The value initialisation leaves the exposure angle and last step at 0. Nodes are stored row
    // by row, so node (column j, row i) sits at index i * w + j; the neighbour links use this
    // 0-based index, whereas number is 1-based.
    Temperature_Grid g{};
    const int w = nx + 1, count = w * (ny + 1);
    // The caller owns the nodes and returns them with Free_Temperature_Grid.
    g.nodes = static_cast<Grid_Node*>(QRN_Calloc("test", __LINE__, "nodes", count, sizeof(Grid_Node)));
    g.count = count;
    g.version = 3;
    g.dx = dx;
    g.dy = dy;
    for (int i = 0; i <= ny; ++i)
        for (int j = 0; j <= nx; ++j) {
            Grid_Node& q = g.nodes[i * w + j];
            q.number = i * w + j + 1;
            q.kind = 1;
            q.x = j * dx;
            q.y = i * dy;
            q.temperature = f(q.x, q.y);
            q.left = j > 0 ? i * w + j - 1 : -1;
            q.right = j < nx ? i * w + j + 1 : -1;
            q.lower = i > 0 ? (i - 1) * w + j : -1;
            q.upper = i < ny ? (i + 1) * w + j : -1;
            q.flags = (j == 0 ? 1 : 0) | (j == nx ? 2 : 0) | (i == ny ? 4 : 0) | (i == 0 ? 8 : 0);
            // A corner needs one bit of the pair left/right and one of the pair up/down: node 0
            // has 1 + 8 and so ends up with 25.
            if ((q.flags & 3) && (q.flags & 12)) q.flags |= 16;
        }
    return g;
}

// Gives each fire design test an empty record and empty process-wide state. The field cache and
// the damaged zone exclusion outlive a test, so a leftover field with matching inputs could
// otherwise be picked up in place of a computation. A test fills d, optionally stores a field with
// Prescribe, and then calls FireDesignSection.
class FireDesignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        plat::Input_Reset();
        plat::Message_Push_Answer(-1);
        Clear_Temperature_Field_Cache();
        Clear_Damaged_Zone_Exclusion();
        Reset_Fire_Section_Data(&d);
    }
    void TearDown() override {
        Reset_Fire_Section_Data(&d);
        Clear_Temperature_Field_Cache();
    }
    // Inputs of a 30 x 30 cm column fired all round, 3 zones.
    void Column() {
        d.shape = 0;
        // All four faces: 1 + 2 + 4 + 8.
        d.exposed = 15;
        d.duration = 90;
        d.zones = 3;
        d.width = 30;
        d.height = 30;
        d.density = 2300;
        d.emissivity = 0.7;
        d.moisture = 1.5;
    }
    // Stores the prescribed field under the record's inputs and asks for any version.
    void Prescribe(Temperature_Grid g) {
        // The inputs that key the cache must be final before this copy is taken; method,
        // temperature_choice and bending are changed afterwards in the tests and the field is
        // still found. The zone arrays are cleared in the copy because a plain assignment would
        // share those of d.
        Fire_Section_Data e = d;
        e.grid = g;
        e.zone_temperatures = e.zone_factors = nullptr;
        ASSERT_EQ(Cache_Temperature_Field(&e), 1);
        // The grid is released right after storing although later calls read the field, so the
        // cache has to hold nodes of its own.
        Free_Temperature_Grid(&g);
        d.grid.version = -1;
    }
    Fire_Section_Data d{};
};

// Temperatures by the distance from the nearest face, so that the zones on the centre row have
// the means 600, 300 and 100 degC and the centre theta_m.
std::function<double(double, double)> Zone_Field(double theta_m) {
    return [theta_m](double x, double y) {
        // The distance to the nearest face picks the table entry: 0 to 15 cm in steps of 2.5 cm
        // give the indices 0 to 6. A 5 cm zone spans three nodes, its border nodes shared with the
        // next zone: (800 + 550 + 450) / 3 = 600, (450 + 250 + 200) / 3 = 300, and with theta_m =
        // 20, (200 + 80 + 20) / 3 = 100.
        const double s = std::min({x, 30 - x, y, 30 - y});
        const double t[7] = {800, 550, 450, 250, 200, 80, theta_m};
        return t[std::clamp(int(std::lround(s / 2.5)), 0, 6)];
    };
}

TEST_F(FireDesignTest, ZoneMethodOfAnnexB2) {
    Column();
    Prescribe(Make_Grid(12, 12, 2.5, 2.5, Zone_Field(20)));
    d.method = 0;
    d.temperature_choice = -1;
    ASSERT_EQ(FireDesignSection(&d), 1);
    ASSERT_NE(d.zone_temperatures, nullptr);
    const double means[3] = {600, 300, 100}, kc[3] = {0.45, 0.85, 1.00};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(d.zone_temperatures[i], means[i], 1e-9);
        EXPECT_NEAR(d.zone_factors[i], kc[i], 1e-9);
    }
    // 0.9333 * 2.3 / 3 = 0.7156. Inverting the siliceous table between 0.75 at 400 degC and 0.60
    // at 500 degC gives a zone temperature of about 423 degC, and the damaged depth is 15 (1 -
    // 0.7156^(4/3)) = 5.40 cm.
    const double kcm = (1 - 0.2 / 3) * (0.45 + 0.85 + 1.0) / 3;
    EXPECT_NEAR(kcm, 0.716, 5e-4);
    EXPECT_NEAR(d.zone_kc, kcm, 1e-9);
    EXPECT_NEAR(d.zone_temperature, 400 + (0.75 - kcm) / 0.15 * 100, 1e-6);
    EXPECT_NEAR(d.mx, 15, 1e-12);
    EXPECT_NEAR(d.my, 15, 1e-12);
    EXPECT_NEAR(d.theta_m, 20, 1e-9);
    EXPECT_NEAR(d.damaged_depth, 15 * (1 - std::pow(kcm, 4.0 / 3)), 1e-9);
    EXPECT_NEAR(d.damaged_depth, 5.40, 0.005);
    EXPECT_NEAR(d.reference_temperature, d.zone_temperature, 1e-12);
    EXPECT_NEAR(d.reference_kc, d.zone_kc, 1e-12);
    // The damaged zone: every node within az of a face.
    for (int i = 0; i < d.grid.count; ++i) {
        const Grid_Node& q = d.grid.nodes[i];
        const double s = std::min({q.x, 30 - q.x, q.y, 30 - q.y});
        // With a depth of 5.40 cm the nodes 0, 2.5 and 5 cm from a face become kind 2; those at
        // 7.5 cm and deeper keep kind 1.
        EXPECT_EQ(q.kind, s <= d.damaged_depth ? 2 : 1) << q.x << " " << q.y;
    }
    // Bending members get the same exponent law; the field comes from the cache again.
    const double az = d.damaged_depth;
    // The reset drops the grid and the results, so Column has to enter the same key inputs again
    // for the stored field to be found.
    Reset_Fire_Section_Data(&d);
    Column();
    d.bending = 1;
    d.grid.version = -1;
    d.temperature_choice = -1;
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_NEAR(d.damaged_depth, az, 1e-12);
}

TEST_F(FireDesignTest, TwoZonesAreThreeAndReferenceTemperatureOfMethod2) {
    Column();
    d.zones = 3; // the cache keys on the raised count
    Prescribe(Make_Grid(12, 12, 2.5, 2.5, Zone_Field(60)));
    d.zones = 2;
    d.method = 2;
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_EQ(d.zones, 3);
    EXPECT_NEAR(d.theta_m, 60, 1e-9);
    // Methods 2 and 3 expect different reference temperatures, 75 and 100 degC, from the same
    // field with 60 degC at the centre. The factor at 75 degC is still 1.0 because the siliceous
    // table starts to fall above 100 degC.
    EXPECT_NEAR(d.reference_temperature, 75, 1e-12);
    EXPECT_NEAR(d.reference_kc, 1.0, 1e-12);
    d.method = 3;
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_NEAR(d.reference_temperature, 100, 1e-12);
    // A method number outside the known ones is refused with 0, even though the field is
    // available.
    d.method = 4;
    EXPECT_EQ(FireDesignSection(&d), 0);
}

TEST_F(FireDesignTest, IsothermDepthOfLinearField) {
    // Slab 100 x 20 cm fired from below: the grid frame turns the underside to x = 0.
    d.shape = 0;
    d.exposed = 8;
    d.duration = 90;
    d.zones = 3;
    d.width = 100;
    d.height = 20;
    d.density = 2300;
    // In the turned frame the 20 cm height runs along x (5 cells of 4 cm) and the 100 cm width
    // along y (25 cells). 800 - 30 x reaches 500 at x = 10, midway between the nodes at 8 cm (560
    // degC) and 12 cm (440 degC), so the depth has to be interpolated.
    Prescribe(Make_Grid(5, 25, 4, 4, [](double x, double) { return 800 - 30 * x; }));
    d.method = 1;
    d.critical_temperature = 500;
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_EQ(d.grid.angle, 90);
    EXPECT_NEAR(d.damaged_depth, 10.0, 1e-9);
    d.high_strength = 2;
    d.depth_factor = 1.1;
    // Storing the field again puts it under the inputs as they now stand. The isotherm depth of 10
    // cm is then multiplied by the depth factor 1.1.
    Prescribe(Make_Grid(5, 25, 4, 4, [](double x, double) { return 800 - 30 * x; }));
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_NEAR(d.damaged_depth, 11.0, 1e-9);
}

TEST_F(FireDesignTest, UniformFieldHasItsOwnEquivalentTemperature) {
    Column();
    Prescribe(Make_Grid(12, 12, 2.5, 2.5, [](double, double) { return 400; }));
    d.method = 0;
    // Choice 0 takes the equivalent temperature of the field itself. Choice -1, as in the zone
    // test, would invert (1 - 0.2 / 3) * 0.75 = 0.70 and give about 433 degC instead of 400.
    d.temperature_choice = 0;
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_NEAR(d.reference_temperature, 400, 0.01);
    EXPECT_NEAR(d.reference_kc, 0.75, 1e-4);
    // The start values tell written from untouched outputs: strain and curvature must replace the
    // -1, while dir must keep its 7.
    double eps = -1, kappa = -1, dir = 7;
    Thermal_Strain_Resultants(d.grid.count, d.grid.nodes, 0, 0, &eps, &kappa, &dir);
    EXPECT_NEAR(eps, 1000 * Concrete_Thermal_Strain(400, 0), 1e-9);
    EXPECT_NEAR(kappa, 0, 1e-12);
    EXPECT_EQ(dir, 7); // no direction without curvature
    // The expected strain is taken at 400.005 degC, so the check pins an offset of 0.005 K. That
    // offset is worth about 1e-4 per mille, a hundred times the tolerance; a change in how the
    // equivalent temperature is found can show up here.
    EXPECT_NEAR(Mean_Thermal_Strain(d.grid.count, d.grid.nodes, 0, 0, 1),
                1000 * Concrete_Thermal_Strain(400.005, 0), 1e-6);
}

TEST_F(FireDesignTest, FineGridOfTheColumn) {
    Column();
    d.duration = 1;
    d.fineness = 4;
    d.grid.version = -1;
    ASSERT_EQ(FireDesignSection(&d), 1);
    // The kernel's input record still holds the last computation, which shows how the fineness was
    // turned into divisions: 60 over 30 cm are cells of 0.5 cm, with one more node than cells each
    // way.
    EXPECT_EQ(Heat_Input_Record.divisions_x, 60);
    EXPECT_EQ(Heat_Input_Record.divisions_y, 60);
    EXPECT_EQ(d.grid.count, 61 * 61);
    // The second call finds the field in the cache.
    const int cached = Cached_Temperature_Field_Count();
    ASSERT_EQ(FireDesignSection(&d), 1);
    EXPECT_EQ(Cached_Temperature_Field_Count(), cached);
}

TEST_F(FireDesignTest, TeeWithPlateAsWideAsWebFiredFromTop) {
    d.shape = 2;
    d.exposed = 4;
    d.duration = 5;
    d.zones = 3;
    d.width = 30;
    d.height = 50;
    d.plate_width = 30;
    d.plate_depth = 15;
    d.density = 2300;
    d.emissivity = 0.7;
    d.grid.version = -1;
    ASSERT_EQ(FireDesignSection(&d), 1);
    ASSERT_GT(d.grid.count, 0);
    // The last node is the top right one. Its y of 50 shows that the plate depth of 15 cm is part
    // of the height and is not added to it.
    EXPECT_NEAR(d.grid.nodes[d.grid.count - 1].y, 50, 1e-6);
    EXPECT_EQ(d.grid.angle, 180);
    // Neither top nor bottom fired: refused before any computation.
    d.exposed = 3;
    EXPECT_EQ(FireDesignSection(&d), 0);
}

TEST_F(FireDesignTest, FlangedAndRoundSectionsComputeTheirFields) {
    struct Case {
        int shape;
        double width, height, plate_w, plate_d, foot_w, foot_d;
        int exposed;
    } cases[] = {
        {2, 30, 60, 100, 15, 0, 0, 15},  // T, plate on top, fired all round
        {2, 30, 60, 100, 15, 0, 0, 8},   // T fired from below
        {2, 60, 40, 20, 10, 0, 0, 12},   // plate narrower than the web
        {3, 20, 80, 60, 15, 40, 20, 15}, // double-T
        {3, 20, 80, 60, 15, 40, 20, 1},  // double-T fired from one side
        {1, 10, 25, 0, 0, 0, 0, 15},     // ring
        {1, 0, 20, 0, 0, 0, 0, 8},       // full circle: any exposure is all round
    };
    for (const Case& c : cases) {
        Reset_Fire_Section_Data(&d);
        d.shape = c.shape;
        // For a ring this record takes the inner diameter as width and the outer one as height (10
        // and 25 cm), the reverse of Heat_Input; width 0 means a full circle.
        d.width = c.width;
        d.height = c.height;
        d.plate_width = c.plate_w;
        d.plate_depth = c.plate_d;
        d.foot_width = c.foot_w;
        d.foot_depth = c.foot_d;
        d.exposed = c.exposed;
        d.duration = 30;
        d.zones = 3;
        d.density = 2300;
        d.emissivity = 0.7;
        d.moisture = 1.5;
        d.grid.version = -1;
        ASSERT_EQ(FireDesignSection(&d), 1) << c.shape << " " << c.exposed;
        ASSERT_GT(d.grid.count, 0);
        int inside = 0, outside = 0;
        double hottest = 0, coolest = 2000;
        for (int i = 0; i < d.grid.count; ++i) {
            const Grid_Node& q = d.grid.nodes[i];
            // Nodes of kind 0 fill the bounding rectangle around the section and are left out of
            // the extremes. Each shape here must have some, beside the flanges or in the corners
            // around a circle.
            if (!q.kind) {
                ++outside;
                continue;
            }
            ++inside;
            hottest = std::max(hottest, q.temperature);
            coolest = std::min(coolest, q.temperature);
        }
        EXPECT_GT(inside, 0);
        EXPECT_GT(outside, 0) << c.shape << " " << c.exposed;
        EXPECT_GT(hottest, 500) << c.shape << " " << c.exposed;
        // The standard curve gives 20 + 345 log10(8 * 30 + 1) = 841.8 degC at 30 min, a limit the
        // heated concrete cannot pass.
        EXPECT_LT(hottest, 842);                       // below the gas after 30 min
        EXPECT_GE(coolest, 20 - 1e-9);
        EXPECT_LT(coolest, 100) << c.shape << " " << c.exposed;
        EXPECT_GE(d.damaged_depth, 0);
    }
}

TEST_F(FireDesignTest, AbortGivesMinusOneAndNoGrid) {
    Column();
    d.duration = 5;
    d.grid.version = -1;
    // Esc and the answer that confirms the abort must be queued before the call, which runs to its
    // end without returning to the test. The cache is empty, so the field really is computed and
    // the key is seen; the unfinished field must not stay in the cache, where a later call would
    // find it.
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(FireDesignSection(&d), -1);
    EXPECT_EQ(d.grid.nodes, nullptr);
    EXPECT_EQ(Cached_Temperature_Field_Count(), 0);
}

TEST(GridQueries, TemperatureAtPoints) {
    // The grid covers 10 x 6 cm. Because the field is linear, interpolation within a cell must
    // reproduce it exactly. Negative coordinates give 0, whereas x = 11 expects 208, the value at
    // x = 9, and not the edge value 218.
    Temperature_Grid g = Make_Grid(4, 3, 2.5, 2.0, [](double x, double y) { return 100 + 10 * x + 3 * y; });
    struct P {
        double x, y, t;
    } pts[] = {
        {0, 0, 100},            {2.5, 2, 131},          {1.0, 1.0, 113},     {9.9, 5.9, 100 + 99 + 17.7},
        {10, 6, 218},           {11, 6, 100 + 90 + 18}, {-0.1, 1, 0},        {5, -1, 0},
        {7.3, 0.4, 100 + 73 + 1.2},
    };
    for (const P& p : pts) EXPECT_NEAR(Grid_Temperature_At(p.x, p.y, g.count, g.nodes), p.t, 1e-9) << p.x << " " << p.y;
    EXPECT_EQ(Grid_Temperature_At(1, 1, 0, g.nodes), 0);
    // An outside node hands over to its first inside neighbour.
    g.nodes[6].kind = 0; // (2.5, 2)
    // The left neighbour at (0, 2) comes first, hence 100 + 3 * 2 = 106 instead of 131.
    EXPECT_NEAR(Grid_Temperature_At(2.5, 2, g.count, g.nodes), 100 + 3 * 2, 1e-9);
    Free_Temperature_Grid(&g);
}

TEST(GridQueries, IrregularColumnsFindTheirCells) {
    // Columns at 0, 1, 3 and 6 cm: the index guess of a regular grid is taken only where the
    // stored coordinates confirm it, else the nodes are walked; a linear field comes out exact.
    Temperature_Grid g = Make_Grid(3, 2, 1, 2, [](double, double) { return 0; });
    const double xs[4] = {0, 1, 3, 6};
    for (int i = 0; i < g.count; ++i) {
        Grid_Node& q = g.nodes[i];
        // Four nodes make a row, so i % 4 is the column. The neighbour links stay valid because
        // the order of the columns is kept, but g.dx still says 1 and no longer fits the
        // coordinates.
        q.x = xs[i % 4];
        q.temperature = 50 + 7 * q.x + 2 * q.y;
    }
    for (double x : {0.5, 1.0, 2.2, 4.9, 6.0})
        for (double y : {0.0, 1.3, 4.0})
            EXPECT_NEAR(Grid_Temperature_At(x, y, g.count, g.nodes), 50 + 7 * x + 2 * y, 1e-9) << x << " " << y;
    Free_Temperature_Grid(&g);
}

TEST(GridQueries, SectionToGridCoordinates) {
    struct R {
        int angle, sym;
        double x, y, gx, gy;
    } rows[] = {
        {0, 1, 2, 3, 15 - 2, 10 - 3},  {0, 0, 2, 3, 13, 17},      {90, 1, 2, 3, 10 - 3, 17},
        {90, 0, 2, 3, 17, 17},         {180, 1, 2, 3, 17, 13},    {180, 0, 2, 3, 17, 3},
        {270, 1, 2, 3, 13, 13},        {270, 0, 2, 3, 3, 13},     {45, 1, 2, 3, 2, 3},
    };
    for (const R& r : rows) {
        // The conversion works in place, so every row starts from fresh copies. For the 30 x 20
        // section, angles 90 and 270 swap the axes; sym 1 measures the section's y from mid-height
        // and sym 0 from an edge, which moves the result by 10 cm. An angle that is no multiple of
        // 90, such as 45, leaves the point unchanged.
        double x = r.x, y = r.y;
        Section_To_Grid_Coordinates(&x, &y, r.angle, r.sym, 30, 20);
        EXPECT_NEAR(x, r.gx, 1e-12) << r.angle << r.sym;
        EXPECT_NEAR(y, r.gy, 1e-12) << r.angle << r.sym;
    }
}

TEST(GridQueries, CurvatureOfLinearFieldAndDamagedZoneExclusion) {
    // Calcareous strain is not linear in theta; lightweight is: 8e-6 (theta - 20).
    Temperature_Grid g = Make_Grid(10, 10, 2, 2, [](double x, double) { return 500 - 20 * x; });
    double eps = 0, kappa = 0, dir = 0;
    Thermal_Strain_Resultants(g.count, g.nodes, 0, 2, &eps, &kappa, &dir);
    // Lightweight strain is linear, so the mean strain belongs to the mean temperature: 500 - 20 *
    // 10 = 300 degC, giving 2.24 per mille.
    EXPECT_NEAR(eps, 8e-3 * (300 - 20), 1e-9);
    EXPECT_NEAR(kappa, 100 * 8e-6 * 20, 0.01 * 0.016); // 1/m: 20 K per cm, cells of the nodes
    EXPECT_NEAR(std::fabs(dir), 0, 1e-12);               // angle 0: (-ky, -kx) with ky < 0
    // The region from -1 to 21 encloses the whole 20 x 20 cm grid, so no border node is lost to
    // rounding.
    double t_eq = Equivalent_Temperature_Of_Region(g.count, g.nodes, 2, -1, -1, 21, 21, &eps);
    EXPECT_NEAR(t_eq, 300, 0.01);
    Set_Damaged_Zone_Exclusion(1);
    for (int i = 0; i < g.count; ++i)
        if (g.nodes[i].x < 5) g.nodes[i].kind = 2;
    t_eq = Equivalent_Temperature_Of_Region(g.count, g.nodes, 2, -1, -1, 21, 21, &eps);
    // The columns at 0, 2 and 4 cm are now damaged and left out; the remaining ones centre on x =
    // 13, which gives 240 degC.
    EXPECT_NEAR(t_eq, 500 - 20 * 13, 0.01);              // the nodes from x = 6 to 20
    // The exclusion is process-wide and this suite has no fixture to reset it, so it must be
    // cleared before the next test.
    Clear_Damaged_Zone_Exclusion();
    EXPECT_EQ(Equivalent_Temperature_Of_Region(g.count, g.nodes, 2, 50, 50, 60, 60, &eps), 0);
    Free_Temperature_Grid(&g);
}

} // namespace

namespace {

TEST(GridQueries, BarTemperaturesAndShiftOfTheSection) {
    // Builds a 30 x 30 cm section with coordinates in metres: lines first, then nodes, edges and
    // groups that refer to them. The test releases s alone at the end, not the parts added to it.
    Querschnitt* s = New_Querschnitt(1, 0);
    ASSERT_NE(s, nullptr);
    double block[LINE_BLOCK_SIZE] = {};
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie(1, Line_Typ_Make(2, 0, 0), "BSt", block);
    Spannungsdehnungslinie* concrete = New_Spannungsdehnungslinie(2, Line_Typ_Make(1, 0, 0), "C", block);
    Add_Spannungsdehnungslinie(s, steel);
    Add_Spannungsdehnungslinie(s, concrete);
    const double c[4][2] = {{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}};
    Querschnittsknoten* k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = New_Querschnittsknoten(i + 1, c[i][0], c[i][1]);
        Add_Querschnittsknoten(s, k[i]);
    }
    Querschnittsgruppe* area = New_Area_Group(1, concrete);
    for (int i = 0; i < 4; ++i) {
        // The modulo joins the last corner to the first, closing the outline.
        Querschnittskante* e = New_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], 0);
        Add_Querschnittskante(s, e);
        Add_Edge_To_Area_Group(area, e);
    }
    Add_Querschnittsgruppe(s, area);
    Querschnittsknoten* b1 = New_Querschnittsknoten(11, -0.10, -0.10);
    Querschnittsknoten* b2 = New_Querschnittsknoten(12, 0.05, 0.10);
    Add_Querschnittsknoten(s, b1);
    Add_Querschnittsknoten(s, b2);
    Querschnittsgruppe* bars = New_Point_Group(2, steel);
    Add_To_Point_Group(bars, b1, 3.14);
    Add_To_Point_Group(bars, b2, 3.14);
    Add_Querschnittsgruppe(s, bars);
    // Grid of the 30 x 30 section, angle 0 and centred: grid (15 - x, 15 - y).
    Temperature_Grid g = Make_Grid(12, 12, 2.5, 2.5, [](double x, double y) { return 100 + 10 * x + y; });
    double t[4] = {};
    ASSERT_EQ(Bar_Temperatures(30, 30, s, g.count, g.nodes, 0, 1, 4, t), 2);
    // Bar b1 at (-0.10, -0.10) m is (-10, -10) cm and lands at grid (25, 25), giving 375 degC; b2
    // lands at (10, 5), giving 205 degC. The results follow the order in which the bars were
    // added.
    EXPECT_NEAR(t[0], 100 + 10 * 25 + 25, 1e-9);
    EXPECT_NEAR(t[1], 100 + 10 * 10 + 5, 1e-9);
    // The argument before the array is its capacity: with room for one value the second bar is
    // dropped and the count returned is 1.
    EXPECT_EQ(Bar_Temperatures(30, 30, s, g.count, g.nodes, 0, 1, 1, t), 1);
    // Shared corner nodes move once.
    Shift_Querschnitt_Nodes(s, 2, -3);
    // The shift is in cm and the nodes are in metres: -0.15 + 0.02 = -0.13. Each corner belongs to
    // two edges, so moving it once per edge would give -0.11.
    EXPECT_NEAR(k[0]->y, -0.13, 1e-12);
    EXPECT_NEAR(k[0]->z, -0.18, 1e-12);
    EXPECT_NEAR(k[2]->y, 0.17, 1e-12);
    EXPECT_NEAR(b2->z, 0.07, 1e-12);
    Free_Temperature_Grid(&g);
    Release_Querschnitt(s);
}

} // namespace
