// A line spring on an edge of the square plate of the example (4 m x 4 m, 20 cm, E 30 000 MN/m2,
// nu 0.2, element size 0.5 m, 5 kN/m2) through the chain: held along y = 0 in z, free along
// x = 0 and x = 4, the spring on y = 4 towards the plate. With a line support on y = 4 the
// spring and the support act in series; without one nothing holds the spring's far side, and
// the mesh generator refuses the model with its numbered message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwaload.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/square_chain.h"

namespace {

class EdgeSpring : public SquareChainTest {
  protected:
    // The load, y = 0 held, x = 0 and x = 4 free, and the edge y = 4 as Set makes it.
    void Edge(double cv, double cs) {
        Area_Load* l = New_Area_Load();
        l->area = position;
        l->q1[2] = 5;
        for (Model_Line* m = First_Line(); m; m = m->next) {
            if (m->Y1 == 4 && m->Y2 == 4) edge = m;
            else if (m->Y1 != 0 || m->Y2 != 0) m->support->disp_g = 0;
        }
        ASSERT_NE(edge, nullptr);
        Set(cv, cs);
    }
    // On y = 4 a spring of cv kN/m2 towards the plate (none for 0) and a support of cs MN/m2
    // in z (none for 0).
    void Set(double cv, double cs) {
        edge->support->disp_g = cs;
        if (edge->hinges) Free_Line_Hinges(edge->hinges);
        edge->hinges = nullptr;
        if (cv == 0) return;
        edge->hinges = New_Line_Hinges();
        edge->hinges->count = 1;
        edge->hinges->entries = new Line_Hinge[1];
        edge->hinges->entries[0].kind = Hinge_Linienfeder;
        edge->hinges->entries[0].CV = cv;
        edge->hinges->entries[0].CMl = Hinge_Default_CMl;
        edge->hinges->entries[0].position = position;
    }
    Model_Line* edge = nullptr;
    // The mean deflection (mm) of the plate's nodes on y = 4 by the trapezoidal rule (the
    // nodes lie 0.5 m apart; each x once).
    static double Mean_Edge_Deflection(const std::string& erg) {
        double w[9];
        int seen[9] = {};
        For_Each_Result_Node(erg, [&](double x, double y, double uz) {
            const int i = int(std::lround(x / 0.5));
            if (std::fabs(y - 4) > 1e-4 || i < 0 || i > 8 || std::fabs(x - 0.5 * i) > 1e-4) return;
            if (seen[i]++ == 0) w[i] = uz;
        });
        double sum = 0;
        for (int i = 0; i <= 8; ++i) {
            if (!seen[i]) return NAN;
            sum += (i == 0 || i == 8 ? 0.25 : 0.5) * w[i];
        }
        return sum / 4;
    }
};

// The strip spans 4 m from y = 0 to y = 4 (free edges at x = 0 and 4), so the edge y = 4 takes
// half the load, 40 kN, 10 kN/m. Its support (lumped to the nodes by their share of the line)
// sinks on the mean 10 / cs, the spring between plate and line adds 10 / cv: the plate's edge
// sinks 10 / cs + 10 / cv (m, with cs in kN/m2). All supports together take the 80 kN.
TEST_F(EdgeSpring, TheSpringActsInSeriesWithTheSupportOfItsLine) {
    struct Case {
        double cv, cs; // kN/m2, MN/m2
    };
    const Case cases[] = {{0, 5}, {20000, 5}, {5000, 20}, {Hinge_Default_CV, 5}};
    Edge(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cv);
        Set(c.cv, c.cs);
        std::remove("QUADXXQZ.EIN");
        std::string records;
        const std::string run = Run_Chain("cv" + std::to_string(int(c.cv)) + "_" +
                                              std::to_string(int(c.cs)), &records);
        ASSERT_FALSE(run.empty());
        EXPECT_EQ(Geo_Read_Text(run + "/QUAD.ERF").find("#NO"), std::string::npos)
            << Geo_Read_Text(run + "/QUAD.ERF");
        const double hand = 1000 * (10 / (1000 * c.cs) + (c.cv > 0 ? 10 / c.cv : 0));
        EXPECT_NEAR(Mean_Edge_Deflection(Geo_Read_Text(run + "/QUADXX.ERG")), hand, 0.005 * hand);
        const std::string table = Geo_Read_Text(run + "/QUADdy3d.tmp");
        const size_t at = table.find(" Summe der Lagerkr");
        ASSERT_NE(at, std::string::npos) << table;
        double x = NAN, y = NAN, z = NAN;
        ASSERT_EQ(std::sscanf(table.c_str() + table.find(':', at) + 1, "%lf %lf %lf", &x, &y, &z), 3);
        EXPECT_NEAR(z, -80.0, 0.01) << table;
    }
}

// Without the support nothing but the spring holds the line's nodes: the mesh generator warns
// of the spring line by its number and end points (-2044), ends with 2044 and STAT 3, and
// leaves no system data for the calculation.
TEST_F(EdgeSpring, ASpringWithNothingOnItsFarSideIsRefused) {
    Edge(Hinge_Default_CV, 0);
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string run = dir + "/alone";
    std::filesystem::create_directory(run);
    std::filesystem::copy_file("QUADXXUV.EIN", run + "/QUADXXUV.EIN");
    std::filesystem::copy_file("QUADXXQZ.EIN", run + "/QUADXXQZ.EIN");
    EXPECT_NE(Geo_Run_Program(run, "uvalgn3d", "QUADXXUV.EIN"), 0);
    const std::string erf = Geo_Read_Text(run + "/QUAD.ERF");
    EXPECT_NE(Geo_Read_Text(run + "/QUAD.RTI").find("STAT 3\n"), std::string::npos) << erf;
    char warning[64];
    std::snprintf(warning, sizeof warning, "#NO-2044%10d%10d%10d\n", edge->number,
                  edge->end->number, edge->start->number);
    char reversed[64];
    std::snprintf(reversed, sizeof reversed, "#NO-2044%10d%10d%10d\n", edge->number,
                  edge->start->number, edge->end->number);
    EXPECT_TRUE(erf.find(warning) != std::string::npos || erf.find(reversed) != std::string::npos)
        << erf;
    EXPECT_NE(erf.find("#NO 2044         1\n"), std::string::npos) << erf;
    EXPECT_FALSE(std::filesystem::exists(run + "/QUADXXUV.000"));
}

// The data-state check names the line of such a spring in bold with the hint below it, and
// stays silent when a support or a beam holds the line, or when the line has no spring.
TEST_F(EdgeSpring, TheDataCheckNamesASpringWithNothingOnItsFarSide) {
    Edge(0, 0);
    struct Case {
        double cv, cs;
        bool beam;
        int found;
    };
    const Case cases[] = {
        {Hinge_Default_CV, 0, false, 1}, {Hinge_Default_CV, 5, false, 0},
        {Hinge_Default_CV, 0, true, 0},  {0, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cv << " " << c.cs << " " << c.beam);
        Set(c.cv, c.cs);
        if (c.beam) {
            Beam_Material* r = edge->beam = New_Beam_Material();
            r->linked = 0, r->sub_kind = 0, r->E = 30000, r->nu = 0.2;
            r->b1 = r->b2 = 30, r->h1 = r->h2 = 50;
        }
        Close_All_View_Areas();
        const int area = Sheet_With_Area();
        int y = 100;
        EXPECT_EQ(Check_Line_Spring_Counterparts(area, &y), c.found);
        std::vector<std::string> texts;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            texts.push_back(it->text);
        if (c.found) {
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0], "Linie " + std::to_string(edge->number) +
                                    ": Linienfeder ohne Gegenlager (kein Lager, kein Stab, "
                                    "keine zweite Position)");
            EXPECT_EQ(texts[1], "Einen elastischen Rand als Linienlager mit Federwerten "
                                "eingeben; die Netzgenerierung bricht sonst ab.");
            EXPECT_EQ(y, 130);
        } else {
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(y, 100);
        }
        if (c.beam) {
            Free_Beam_Material(edge->beam);
            edge->beam = nullptr;
        }
    }
}

} // namespace
