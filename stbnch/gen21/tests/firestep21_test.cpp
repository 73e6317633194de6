// Thermal step of the generation-21 fire check on the 30 x 50 cm rectangle of the kind tests
// (four corner bars, C30/37 siliceous, B500 hot-rolled): fixed temperatures against the tables
// of EN 1992-1-2 (3.1, 3.2a class N), a computed temperature field, the abort by Esc.
#include "stbnch/gen21/firestep21.h"

#include "stbnch/fire/brand.h"
#include "dru_brand.h"
#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct FireStep : Calc21Set {
    FireStep() {
        Calc21_Record& r = *rec;
        r.arrangement = 1;
        for (int i = 0; i < 4; i++) r.layers[i].area_m2 = 5e-4, r.layers[i].area_cm2 = 5;
        Calc21_Fire& f = r.fire;
        f.exposed = 15;
        f.duration = 30;
        f.zones = 3;
        f.density = 2300;
        f.emissivity = 0.7;
        f.moisture = 1.5;
        f.convection = 25;
    }
    ~FireStep() {
        Free_Calc21_Fire_Data(&rec->fire_data);
        Clear_Temperature_Field_Cache();
    }
    double Row(int i, int v) { return Layer_Value(rec.get(), i, v); }
};

// EN 1992-1-2 Table 3.2a (hot-rolled, class N) at 20, 500 and 600 degC: ks, kp, kE; thermal
// strain of the steel (3.3) -2.416e-4 + 1.2e-5 t + 0.4e-8 t² for 20 to 750 degC.
struct SteelRow {
    double t, ks, kp, kE;
};
const SteelRow kSteel[] = {{20, 1.0, 1.0, 1.0}, {500, 0.78, 0.36, 0.60}, {600, 0.47, 0.18, 0.31}};
double Steel_Thermal(double t) { return -2.416e-4 + 1.2e-5 * t + 0.4e-8 * t * t; }

} // namespace

// Fixed temperatures: the layers' own temperatures, the four given depths, the hot concrete
// values at 300 degC (kc 0.85, kc,t 1 - (300 - 100)/500 = 0.6) and the hot steel rows.
TEST(FireStep21, FixedTemperaturesGiveTheTableValues) {
    FireStep t;
    Calc21_Fire& f = t.rec->fire;
    f.method_option = -1;
    f.fixed_concrete_temperature = 300;
    const double depths[4] = {1, 2, 3, 4}; // left, right, top, bottom
    std::copy(depths, depths + 4, f.fixed_depths);
    const double temps[4] = {500, 600, 20, 20};
    for (int i = 0; i < 4; i++) t.rec->layers[i].further = temps[i];
    int groups = -1;
    ASSERT_EQ(0, Fire_Design_Member_Section(t.rec.get(), &groups));
    EXPECT_EQ(groups, 4);
    const Calc21_Fire_Data& fd = t.rec->fire_data;
    EXPECT_EQ(fd.reductions[0], 3.0); // upper
    EXPECT_EQ(fd.reductions[1], 4.0); // lower
    EXPECT_EQ(fd.reductions[2], 2.0); // +y side: right
    EXPECT_EQ(fd.reductions[3], 1.0); // -y side: left
    EXPECT_NEAR(fd.concrete_kc, 0.85, 1e-9);
    EXPECT_NEAR(fd.hot_strength, 0.85 * 30, 1e-9);
    EXPECT_NEAR(fd.hot_modulus, 0.85 * 0.85 * t.concrete.Ecm, 1e-6);
    EXPECT_NEAR(fd.hot_tensile, 0.6 * t.concrete.fctm, 1e-9);
    for (int i = 0; i < 4; i++) {
        const SteelRow& s = temps[i] == 500 ? kSteel[1] : temps[i] == 600 ? kSteel[2] : kSteel[0];
        EXPECT_EQ(t.Row(i, HOT_ROW_TEMPERATURE), temps[i]);
        EXPECT_NEAR(t.Row(i, HOT_ROW_YIELD), 500 * s.ks, 1e-9) << i;
        EXPECT_NEAR(t.Row(i, HOT_ROW_PROPORTIONAL), 500 * s.kp, 1e-9) << i;
        EXPECT_NEAR(t.Row(i, HOT_ROW_MODULUS), 200000 * s.kE, 1e-6) << i;
        // The initial strain is minus the thermal strain (per mille or absolute, as the law gives it).
        const double th = Steel_Thermal(temps[i]);
        const double got = -t.Row(i, HOT_ROW_STRAIN);
        EXPECT_TRUE(std::fabs(got - th) < 1e-9 || std::fabs(got - 1000 * th) < 1e-6) << i << " " << got;
    }
    // The thermal-strain switch: no initial strain.
    f.no_thermal_strain = 1;
    ASSERT_EQ(0, Fire_Design_Member_Section(t.rec.get(), &groups));
    for (int i = 0; i < 4; i++) EXPECT_EQ(t.Row(i, HOT_ROW_STRAIN), 0.0);
}

// A computed field (30 min, fired all round): the four corner bars of the doubly symmetric
// section take one temperature, the temperature of the field at each point of the point table;
// the four faces the damaged depth of the same run done directly; the grid copy is the run's grid.
TEST(FireStep21, TemperatureFieldGivesDepthsAndPoints) {
    FireStep t;
    int groups = 0;
    ASSERT_EQ(0, Fire_Design_Member_Section(t.rec.get(), &groups));
    EXPECT_EQ(groups, 4);
    const Calc21_Fire_Data& fd = t.rec->fire_data;
    ASSERT_GT(fd.grid_count, 0);
    const double t0 = t.Row(0, HOT_ROW_TEMPERATURE);
    EXPECT_GT(t0, 20.0);
    for (int i = 1; i < 4; i++) EXPECT_NEAR(t.Row(i, HOT_ROW_TEMPERATURE), t0, 1e-6) << i;
    ASSERT_EQ(fd.point_count, 4);
    for (int k = 0; k < 4; k++) {
        const double* p = fd.points + 4 * k;
        EXPECT_EQ(p[0], 101.0 + k);
        EXPECT_EQ(p[3], 0.0);
        EXPECT_NEAR(Grid_Temperature_At(p[1], p[2], fd.grid_count, fd.grid), t0, 1e-6) << k;
    }
    Fire_Section_Data d{};
    Reset_Fire_Section_Data(&d);
    d.exposed = 15, d.duration = 30, d.zones = 3, d.width = 30, d.height = 50, d.density = 2300;
    d.emissivity = 0.7, d.moisture = 1.5, d.convection = 25, d.grid.version = -1;
    d.high_strength = 0, d.depth_factor = 1.0, d.steel_class = t.annex.steel_class_fire;
    d.conductivity_mode = t.annex.conductivity_fn, d.conductivity_factor = t.annex.conductivity_factor;
    Set_Damaged_Zone_Exclusion(1);
    ASSERT_EQ(1, FireDesignSection(&d));
    Clear_Damaged_Zone_Exclusion();
    for (double r : fd.reductions) EXPECT_NEAR(r, d.damaged_depth, 1e-12);
    EXPECT_EQ(fd.grid_count, d.grid.count);
    Free_Fire_Section_Data(&d);
}

// The hot section of face reinforcement rewrites the steels of the set it is built on; the
// record's own set keeps its cold design values (f_yd = f_yk / 1.15 and the hardening).
TEST(FireStep21, RecordSteelsKeepTheirDesignValues) {
    FireStep t;
    t.rec->arrangement = 2;
    for (Steel_Material& s : t.steels) s.ftd = 525 / 1.15, s.fyd = 500 / 1.15;
    std::vector<Steel_Material> before(t.steels, t.steels + 4);
    ASSERT_EQ(0, Fire_Design_Member_Section(t.rec.get(), nullptr));
    EXPECT_EQ(0, std::memcmp(before.data(), t.steels, sizeof t.steels));
    EXPECT_EQ(t.rec->materials.steels, t.steels);
    EXPECT_EQ(t.rec->materials.steelCount, 4);
    EXPECT_GT(t.Row(0, HOT_ROW_TEMPERATURE), 20.0);
}

// Esc during the temperature run: 10, nothing of the data block written; a failed run: 1.
TEST(FireStep21, AbortAndFailure) {
    FireStep t;
    t.rec->fire_data.reductions[0] = 7.0;
    plat::Input_Push_Key(27);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(10, Fire_Design_Member_Section(t.rec.get(), nullptr));
    EXPECT_EQ(t.rec->fire_data.reductions[0], 7.0);
    EXPECT_EQ(t.rec->fire_data.grid_count, 0);
    EXPECT_EQ(t.rec->fire_data.hot_strength, 0.0);
    FireStep u;
    u.rec->b = 0; // no section to heat
    EXPECT_EQ(1, Fire_Design_Member_Section(u.rec.get(), nullptr));
}
