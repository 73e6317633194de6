#include "vemoextr/loads/actfactors.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Reals of the EN 1990 record, numbered from 1.
double& ec0(int n) { return Get_NAD_EC0()->factor[n - 1]; }
// Bridge partial-factor row k of group g (0 persistent, 1 accidental, 2 seismic, 3 SLS).
void set_gamma(int g, int k, double sup, double inf) {
    ec0(105 + 30 * g + 2 * k) = sup;
    ec0(106 + 30 * g + 2 * k) = inf;
}
void set_psi(int first, int row, double p0, double p1, double p2) {
    ec0(first + 3 * row) = p0;
    ec0(first + 3 * row + 1) = p1;
    ec0(first + 3 * row + 2) = p2;
}

struct ActionFactors : ::testing::Test {
    void SetUp() override {
        Einw_Free_Lists();
        Reset_Action_Factors();
        setenv("VEMO_APPNR", "114", 1);
        plat::Reset_Current_Object();
        // A fixture EN 1990 bridge record with values of its own (not the defaults).
        NAD_EC0_Defaults(Get_NAD_EC0());
        set_gamma(0, 0, 1.36, 0.99); // G
        set_gamma(0, 1, 1.11, 0.91); // P linear
        set_gamma(0, 4, 1.21, 0.0);  // S linear
        set_gamma(0, 6, 1.37, 0.0);  // road traffic
        set_gamma(0, 7, 1.52, 0.0);  // foot traffic
        set_gamma(0, 8, 1.46, 0.0);  // rail traffic
        set_gamma(0, 10, 1.51, 0.0); // variable
        set_gamma(0, 12, 1.53, 0.0); // temperature
        set_gamma(0, 13, 0.31, 0.21); // accidental row
        set_gamma(0, 14, 0.71, 0.61); // earthquake row
        set_gamma(1, 13, 1.02, 1.03);
        set_gamma(1, 0, 1.01, 0.98);
        set_gamma(2, 14, 1.08, 1.09);
        set_gamma(3, 0, 1.0, 0.97);
        set_gamma(3, 1, 1.04, 0.96);
        set_gamma(3, 8, 1.0, 0.0);
        set_gamma(3, 6, 1.0, 0.0);
        set_psi(225, 0, 0.76, 0.74, 0.01); // TS
        set_psi(225, 1, 0.41, 0.39, 0.02); // UDL
        set_psi(225, 11, 0.62, 0.58, 0.49); // TL
        set_psi(288, 0, 0.82, -0.1, 0.03);  // LM 71, psi1 = factor a
        set_psi(288, 2, 0.0, 0.99, 0.04);   // SW/2
        ec0(381) = 0.81;
        ec0(382) = 0.71;
        ec0(383) = 0.61;
        NadEc2Params* ec2 = Get_NAD_EC2();
        ec2->r_sup[0] = 1.07;
        ec2->r_sup[1] = 1.12;
        ec2->r_inf[0] = 0.93;
        ec2->r_inf[1] = 0.88;
        ec2->variant = 0;
    }
    void TearDown() override {
        Einw_Free_Lists();
        Reset_Action_Factors();
        unsetenv("VEMO_APPNR");
        plat::Reset_Current_Object();
    }
    static void bridge(int t) {
        Bridge_Factor_Settings s = Bridge_Factor_Defaults();
        s.bridge_type = t;
        Set_Bridge_Factor_Settings(s);
    }
    // n load cases in a bridge folder of the given action code.
    static void load_cases(int code, int n) {
        EditorEinwirkung* a = Einw_New_Einwirkung();
        a->kind = 2;
        EditorLastfallordner* f = Einw_New_Lastfallordner();
        f->type = 2;
        f->bridge_type = code - 101;
        f->action = a;
        for (int i = 0; i < n; i++) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->number = Einw_Lastfaelle().count;
            l->action = a;
            l->folder = f;
        }
    }
    static std::vector<double> factors(int type, int code, const int* options = nullptr) {
        std::vector<double> q(4, -9.0);
        Get_Action_Factors(type, code, options, &q[0], &q[1], &q[2], &q[3]);
        return q;
    }
};

void expect_quad(const std::vector<double>& q, double a, double b, double c, double d,
                 const char* what) {
    EXPECT_NEAR(q[0], a, 1e-12) << what;
    EXPECT_NEAR(q[1], b, 1e-12) << what;
    EXPECT_NEAR(q[2], c, 1e-12) << what;
    EXPECT_NEAR(q[3], d, 1e-12) << what;
}

struct Case {
    const char* what;
    int type, code, bridge, situation, option;
    double lead, acc, sup, inf;
};

TEST_F(ActionFactors, TableOfTypesCodesBridgesSituationsAndOptions) {
    const int R = 0, F = 1, S = 2; // road, foot, railway
    const Case cases[] = {
        // Fb fundamental: temperature kT * T+ = 0.6 * 1.35, psi0T 0.8.
        {"Fb temperature road", 331, 110, R, -1, 0, 1, 0.8, 0.81, 0},
        {"Fb settlement railway kS * S", 331, 108, S, -1, 0, 1, 1, 0.6, 0},
        {"Fb road footway halved", 331, 114, R, -1, 0, 1, 0.4, 0.75, 0},
        {"Fb footbridge footway not halved", 331, 114, F, -1, 0, 1, 0.4, 1.5, 0},
        {"Fb tandem road psi0[0]", 336, 118, R, -1, 0, 1, 0.75, 1.5, 0},
        {"Fb tandem on a railway bridge", 331, 118, S, -1, 0, 0, 0, 0, 0},
        {"Fb G", 331, 101, R, -1, 0, 1, 1, 1.35, 1.0},
        {"Fb earth pressure", 331, 104, S, -1, 0, 1, 1, 1.5, 1.0},
        {"Fb prestress", 331, 106, R, -1, 0, 1, 1, 1.0, 1.0},
        {"Fb quake fundamental", 331, 119, R, -1, 0, 0, 0, 1.5, 0},
        {"Fb special accidental", 332, 120, R, -1, 0, 1, 1, 1, 1},
        {"Fb wind accidental psi1/psi2", 332, 112, R, -1, 0, 0.5, 0, 1, 0},
        {"Fb quake seismic", 333, 119, R, -1, 0, 1, 1, 1, 1},
        {"Fb outside seismic", 333, 50, R, -1, 0, 1, 1, 1.5, 1},
        {"Fb outside fundamental", 331, 50, R, -1, 0, 0, 0, 1.5, 1},
        {"Fb LM3 vehicle zeros", 331, 121, R, -1, 0, 0, 0, 0, 0},
        // Type 61 by the design situation.
        {"61 persistent", 61, 119, R, 0, 0, 0, 0, 1.5, 0},
        {"61 seismic", 61, 119, R, 2, 0, 1, 1, 1, 1},
        {"61 accidental", 61, 120, R, 1, 0, 1, 1, 1, 1},
        // Fb serviceability.
        {"Fb frequent wind", 62, 112, R, -1, 0, 0.5, 0, 1, 0},
        {"Fb frequent road footway", 62, 114, R, -1, 0, 0.4, 0.2, 0.5, 0},
        {"Fb frequent footbridge footway", 62, 114, F, -1, 0, 0.4, 0.2, 1, 0},
        {"Fb frequent railway footway", 62, 114, S, -1, 0, 0.5, 0, 1, 0},
        {"Fb frequent SW/0", 62, 124, S, -1, 0, 0.8, 0, 1, 0},
        {"Fb frequent prestress r[0]", 62, 105, R, -1, 0, 1, 1, 1.05, 0.95},
        {"Fb frequent prestress r[1]", 380, 106, R, -1, 0, 1, 1, 1, 1},
        {"Fb characteristic temperature psicT", 350, 110, R, -1, 0, 1, 0, 1, 0},
        {"Fb characteristic 109", 350, 109, R, -1, 0, 1, 1, 0, 0},
        {"Fb quasi-permanent 119", 355, 119, R, -1, 0, 0, 0, 0, 0},
        {"Fb infrequent with EC2 scatter", 352, 106, R, -1, 0, 1, 1, 1.12, 0.88},
        {"Fb infrequent UDL psi1'/psi1", 64, 113, R, -1, 0, 0.8, 0.4, 1, 0},
        {"Fb reduced 106", 372, 106, R, -1, 2, 1, 1, 1.1, 0.95},
        {"Fb reduced G2", 373, 102, R, -1, 2, 0, 0, 0, 0},
        {"Fb not reduced G2", 373, 102, R, -1, 1, 1, 1, 1, 1},
        {"Fb 364 G1", 364, 101, R, -1, 0, 0, 0, 0, 0},
        {"Fb 360 temperature", 360, 110, R, -1, 0, 0.8, 0.6, 0, 0},
        {"Fb 360 G2", 360, 102, R, -1, 0, 0, 0, 0, 0},
        {"Fb 342 road footway", 342, 114, R, -1, 0, 0.4, 0.2, 0.5, 0},
        {"Fb 342 footbridge", 342, 101, F, -1, 0, 0, 0, 0, 0},
        {"Fb 342 unbonded", 342, 126, R, -1, 0, 1, 1, 1.05, 0.95},
        {"Fb LM3 type 63", 63, 121, R, -1, 0, 1, 1, 1.0, 0},
        {"Fb LM3 type 343 choice 2", 343, 121, R, -1, 2, 1, 1, 1.75, 0},
        // Ec ultimate limit states on the fixture record.
        {"Ec tandem road", 531, 118, R, -1, 0, 1, 0.76, 1.37, 0},
        {"Ec temperature kT", 531, 111, R, -1, 0, 1, 0.62, 0.6 * 1.53, 0},
        {"Ec footway footbridge QF", 531, 114, F, -1, 0, 1, 0.4, 1.52, 0},
        {"Ec footway railway QV", 531, 114, S, -1, 0, 1, 0.8, 1.51, 0},
        {"Ec settlement kS * Sl", 531, 108, R, -1, 0, 1, 1, 0.4 * 1.21, 0},
        {"Ec prestress Pl", 536, 127, R, -1, 0, 1, 1, 1.11, 0.91},
        {"Ec quake fundamental", 531, 119, R, -1, 0, 0, 0, 0.71, 0.61},
        {"Ec special accidental", 532, 120, R, -1, 0, 1, 1, 1.02, 1.03},
        {"Ec G accidental", 537, 103, R, -1, 0, 1, 1, 1.01, 0.98},
        {"Ec quake seismic", 533, 119, R, -1, 0, 1, 1, 1.08, 1.09},
        {"Ec outside", 533, 0, R, -1, 0, 0, 0, 1.5, 1},
        {"Ec UDL accidental psi1/psi2", 532, 116, R, -1, 0, 0.39, 0.02, 1.0, 0},
        {"91 seismic", 91, 119, R, 2, 0, 1, 1, 1.08, 1.09},
        // Ec serviceability on the fixture record and the EC2 scatter factors.
        {"Ec characteristic 105", 94, 105, R, -1, 0, 1, 1, 1.04 * 1.07, 0.96 * 0.93},
        {"Ec characteristic 106 r[1]", 561, 106, R, -1, 0, 1, 1, 1.04, 0.96},
        {"Ec characteristic G", 550, 101, R, -1, 0, 1, 1, 1.0, 0.97},
        {"Ec frequent UDL", 92, 113, R, -1, 0, 0.39, 0.02, 1.0, 0},
        {"Ec frequent LM 71 alpha3", 551, 123, S, -1, 0, 0.61, 0.03, 1.0, 0},
        {"Ec quasi-permanent UDL on a footbridge", 562, 113, F, -1, 0, 0.02, 0.02, 1.0, 0},
        {"Ec quasi-permanent main lane on a footbridge", 562, 116, F, -1, 0, 0, 0, 0, 0},
        {"Ec 564 G1", 564, 101, R, -1, 0, 0, 0, 0, 0},
        {"Ec 564 pretensioned", 564, 105, R, -1, 0, 1, 1, 1.04, 1.04},
        {"571 option 1 variant 2 traffic", 571, 116, R, -1, 1, 0.3, 0.3, 1.0, 0},
        {"571 option 2 variant 1 G", 571, 101, R, -1, 2, 0, 0, 0, 0},
        {"571 option 4 railway variant 2", 571, 123, S, -1, 4, 0.2, 0.2, 1.0, 0},
        {"572 option 2 road variant 3", 572, 118, R, -1, 2, 0.5, 0.5, 1.0, 0},
        {"572 option 3 railway reduced", 572, 106, S, -1, 3, 1, 1, 1.05, 0.95},
        {"572 option 1 railway frequent", 572, 123, S, -1, 1, 0.61, 0.03, 1.0, 0},
        {"542 tandem b", 542, 118, R, -1, 0, 0.74, 0.01, 0.7, 0},
        {"542 footway a/2", 542, 114, R, -1, 0, 0.4, 0, 0.15, 0},
        {"Ec LM3 vehicle", 93, 121, R, -1, 0, 1, 1, 1.0, 0},
        {"Ec LM3 temperature", 93, 110, R, -1, 0, 0.58, 0.58, 1, 1},
        // Fixed rules of the older codes.
        {"301 G", 301, 101, R, -1, 0, 1, 1, 1.75, 1},
        {"301 temperature kT", 301, 110, R, -1, 0, 1, 1, 0.6, 0},
        {"301 main lane on a railway bridge", 301, 116, S, -1, 0, 0, 0, 0, 0},
        {"323 railway types", 323, 122, S, -1, 0, 1, 0, 0.5, 0},
        {"323 railway types on a road bridge", 323, 122, R, -1, 0, 0, 0, 0, 0},
        {"1 UDL on a footbridge", 1, 113, F, -1, 0, 0, 0, 0, 0},
        {"1 prestress", 2, 105, R, -1, 0, 1, 1, 0.9, 0.9},
        {"322 quake", 322, 119, R, -1, 0, 0, 1, 0, 0},
        {"999 outside", 999, 12, R, -1, 0, 0, 0, 0, 0},
        // No rule.
        {"type 700", 700, 110, R, -1, 0, 1, 1, 1, 0},
        {"type 700 outside", 700, 3, S, -1, 0, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        bridge(c.bridge);
        Reset_Action_Factors();
        bridge(c.bridge);
        if (c.situation >= 0) Set_Design_Situation(c.situation);
        int options[4] = {c.option, 0, 0, c.option};
        expect_quad(factors(c.type, c.code, options), c.lead, c.acc, c.sup, c.inf, c.what);
    }
}

TEST_F(ActionFactors, RailwayAlphaFollowsTheLoadCasesOfCode122) {
    bridge(2);
    // Fb frequent LM 71: psi1[0] is the alpha of the loaded tracks.
    expect_quad(factors(62, 123), 0.8, 0, 1, 0, "no code-122 load case");
    load_cases(122, 2);
    expect_quad(factors(62, 123), 0.7, 0, 1, 0, "two code-122 load cases");
    load_cases(122, 3);
    expect_quad(factors(62, 123), 0.6, 0, 1, 0, "five code-122 load cases");
    // Once the code-122 load cases are gone, psi1 is the stored value again.
    Einw_Free_Lists();
    expect_quad(factors(62, 123), 0.8, 0, 1, 0, "after removing them");
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().psi[2][1][0], 0.8);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().psi[2][1][6], 0.8);
    // Ec frequent: alpha(n) of the national annex, alpha3 also without code-122 load cases.
    expect_quad(factors(92, 123), 0.61, 0.03, 1.0, 0, "Ec without");
    load_cases(122, 2);
    expect_quad(factors(92, 123), 0.71, 0.03, 1.0, 0, "Ec with two");
}

TEST_F(ActionFactors, ProbableSettlementIsDroppedOnceAPossibleOneExists) {
    for (int type : {331, 531, 532, 533, 301}) {
        Einw_Free_Lists();
        std::vector<double> before = factors(type, 107);
        EXPECT_GT(before[2], 0.0) << type;
        load_cases(108, 1);
        expect_quad(factors(type, 107), 0, 0, 0, 0, "code 107 with a code-108 load case");
        EXPECT_GT(factors(type, 108)[2], 0.0) << type;
    }
    // Serviceability keeps it.
    expect_quad(factors(62, 107), 1, 1, 1, 0, "frequent");
}

TEST_F(ActionFactors, DesignSituationOnlyUnderTheBridgeApplications) {
    // Type 61, code 120: fundamental (0, 0, V+, V+) = (0, 0, 1.5, 1.5) on a road bridge.
    expect_quad(factors(61, 120), 0, 0, 1.5, 1.5, "start -1");
    Set_Design_Situation(2);
    EXPECT_EQ(Get_Design_Situation(), 2);
    expect_quad(factors(61, 120), 0, 0, 1, 1, "seismic");
    setenv("VEMO_APPNR", "115", 1);
    plat::Reset_Current_Object();
    Set_Design_Situation(1);
    expect_quad(factors(61, 120), 1, 1, 1, 1, "accidental under 115");
    setenv("VEMO_APPNR", "104", 1);
    plat::Reset_Current_Object();
    Set_Design_Situation(0);
    EXPECT_EQ(Get_Design_Situation(), 1);
    EXPECT_EQ(Situation_Of_Action_Code(119), 2);
    EXPECT_EQ(Situation_Of_Action_Code(120), 1);
    EXPECT_EQ(Situation_Of_Action_Code(118), 0);
}

TEST_F(ActionFactors, ServiceabilityOptionsOutsideTheirRangeLeaveTheOutputs) {
    for (int type : {571, 572})
        for (int option : {0, 6, -1}) {
            int options[4] = {option, 0, 0, 0};
            expect_quad(factors(type, 113, options), -9, -9, -9, -9, "untouched");
        }
    int five[4] = {5, 0, 0, 0};
    EXPECT_NE(factors(572, 113, five)[0], -9.0);
}

TEST_F(ActionFactors, SettingsAreReplacedWhole) {
    Bridge_Factor_Settings s = Bridge_Factor_Defaults();
    EXPECT_EQ(s.design_options[7], 2);
    EXPECT_EQ(s.design_options[8], 5);
    EXPECT_DOUBLE_EQ(s.material_factors[4], 1.15);
    EXPECT_DOUBLE_EQ(s.gamma[2][5], 1.5); // railway settlements
    EXPECT_DOUBLE_EQ(s.gamma[0][12 + 4], 1.0);
    EXPECT_DOUBLE_EQ(s.psi[1][3][2], 1.0);  // footbridge psi1' entry 2
    EXPECT_DOUBLE_EQ(s.spare_f, 10.0);
    s.k_T = 0.5;
    s.gamma[0][8] = 1.5;
    Set_Bridge_Factor_Settings(s);
    expect_quad(factors(331, 110), 1, 0.8, 0.75, 0, "kT 0.5 * 1.5");
}

TEST_F(ActionFactors, TheEditorsBridgeRowsUseTheFactors) {
    // The verification editor's bridge rows take these factors without any installation.
    EditorEinwirkung* a = Einw_New_Einwirkung();
    a->number = 1;
    a->kind = 2;
    EditorLastfallordner* f = Einw_New_Lastfallordner();
    f->type = 2;
    f->bridge_type = 9; // code 110
    f->action = a;
    EditorLastfall* l = Einw_New_Lastfall();
    l->number = 7;
    l->action = a;
    l->folder = f;
    Einw_Transfer_Model(0);
    for (LastfallEntry& e : Einw_Tables().load_cases.entries) e.take_part = 1;
    EditorNachweis item{};
    item.type_id = 331;
    int count = 0;
    EditorExtremierungRow* rows = Nchw_Bridge_Factor_Rows(&item, &count, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rows[0].number, 7);
    EXPECT_DOUBLE_EQ(rows[0].psi_dom, 1.0);
    EXPECT_DOUBLE_EQ(rows[0].psi_sub, 0.8);
    EXPECT_DOUBLE_EQ(rows[0].gamma_sup, 0.81);
    EXPECT_DOUBLE_EQ(rows[0].gamma_inf, 0.0);
    std::free(rows);
}

} // namespace
