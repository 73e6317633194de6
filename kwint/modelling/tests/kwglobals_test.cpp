// The section GLOBALS in every version the reader takes: what each version holds is read, the
// rest keeps its value; the presets code and the system size; the soil plane by its index in a
// model of three planes; the whole section written and read back to six decimals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kwint/app/kwglobopt.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/modelling/kwglobals.h"

namespace {

class GlobalsSection : public GeoTest {
  protected:
    Model_Plane* planes[3] = {};
    void SetUp() override {
        GeoTest::SetUp();
        for (Model_Plane*& p : planes)
            p = New_Plane();
    }
    int Read(const std::string& text) {
        FILE* f = Open_Text(text);
        const int r = Read_Globals_from_Input_File(f);
        std::fclose(f);
        return r;
    }
};

// The same values behind every keyword line: the version decides how far they are read.
TEST_F(GlobalsSection, EachVersionReadsWhatItHolds) {
    const std::string values = "0.6\n2 2 5000.0\n1\n3 1 0 1 0 1 0 1 0 1 0\n4.0 1.0 0.25\n"
                               "30 2.5 25 1\n\nCAD-EXPORT-OPTIONS\n 1 3 \xAEx.dxf\xAF\n";
    const Global_Options d;
    const int set_switches[9] = {0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (const char* keyword : {"GLOBALS", "GLOBALS 0", "GLOBALS 1", "GLOBALS 2", "GLOBALS 3",
                                "GLOBALS 4", "GLOBALS 5"}) {
        SCOPED_TRACE(keyword);
        const int v = keyword[7] ? keyword[8] - '0' : 0;
        Globals() = Global_Options();
        ASSERT_EQ(Read(std::string("\n") + keyword + "\n" + values), 1);
        const Global_Options& g = Globals();
        EXPECT_EQ(g.edge_length, 0.6);
        // Version 1: calculation mode, bedding method, Ev.
        EXPECT_EQ(g.calculation_mode, v >= 1 ? 2 : d.calculation_mode);
        EXPECT_EQ(g.bedding_method, v >= 1 ? 2 : d.bedding_method);
        EXPECT_EQ(g.ev, v >= 1 ? 5000.0 : d.ev);
        // Version 2: the soil plane.
        EXPECT_EQ(g.bedding_plane, v >= 2 ? planes[1] : nullptr);
        // Version 3: presets, material, switches, snap distances; before it the section alone
        // counts as preset (code 1, no system size).
        EXPECT_EQ(g.new_component_done, 1);
        EXPECT_EQ(g.size_preset, v >= 3 ? 2 : 0);
        EXPECT_EQ(g.preferred_material, v >= 3 ? 1 : 0);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(g.cleanup_switches[k], v >= 3 ? set_switches[k] : 1) << k;
        EXPECT_EQ(g.cleanup_snap, v >= 3 ? 4.0 : d.cleanup_snap);
        EXPECT_EQ(g.mesh_snap, v >= 3 ? 1.0 : d.mesh_snap);
        EXPECT_EQ(g.new_plane_snap, v >= 3 ? 0.25 : d.new_plane_snap);
        // Version 4: the iteration limits; version 5: the soil model.
        EXPECT_EQ(g.max_iterations, v >= 4 ? 30.0 : d.max_iterations);
        EXPECT_EQ(g.displacement_criterion, v >= 4 ? 2.5 : d.displacement_criterion);
        EXPECT_EQ(g.rotation_criterion, v >= 4 ? 25.0 : d.rotation_criterion);
        EXPECT_EQ(g.soil_model, v >= 5 ? 1 : 0);
        // The sub-sections only behind a version.
        EXPECT_EQ(g.cad_export, v >= 1 ? 1 : 0);
    }
    // No GLOBALS line: 0, every value as it was.
    Globals() = Global_Options();
    Globals().edge_length = 0.25;
    EXPECT_EQ(Read("\nPLANES 0\n"), 0);
    EXPECT_EQ(Globals().edge_length, 0.25);
    EXPECT_EQ(Globals().new_component_done, 0);
}

// A presets integer 0 leaves the component new; 3 gives the system size 2 and is written back.
TEST_F(GlobalsSection, ThePresetsCodeAndTheSystemSize) {
    for (int code : {0, 1, 2, 3}) {
        SCOPED_TRACE(code);
        Globals() = Global_Options();
        ASSERT_EQ(Read("\nGLOBALS 5\n0.8\n1 1 30000\n-1\n" + std::to_string(code) +
                       " 0 1 1 1 1 1 1 1 1 1\n3 1.5 0.5\n20 2 20 0\n"),
                  1);
        EXPECT_EQ(Globals().new_component_done, code != 0 ? 1 : 0);
        EXPECT_EQ(Globals().size_preset, code != 0 ? code - 1 : 0);
        const std::string out = Written(Write_Globals);
        EXPECT_NE(out.find("\n-1\n" + std::to_string(code) + " 0 1 1 1"), std::string::npos) << out;
    }
}

// The soil plane is the plane at its index; 7 in a model of three planes gives none, and the
// model writes -1 again.
TEST_F(GlobalsSection, TheSoilPlaneByItsIndex) {
    for (const auto& c : {std::pair{2, "2"}, std::pair{7, "-1"}, std::pair{-1, "-1"}}) {
        SCOPED_TRACE(c.first);
        Globals() = Global_Options();
        Read("\nGLOBALS 5\n0.8\n2 2 30000\n" + std::to_string(c.first) + "\n");
        EXPECT_EQ(Globals().bedding_plane, c.first == 2 ? planes[2] : nullptr);
        const std::string out = Written(Write_Globals);
        EXPECT_NE(out.find("\n2 2 30000.000000\n" + std::string(c.second) + "\n"), std::string::npos)
            << out;
    }
}

// Every value written and read back, the doubles to the six decimals they are written with.
TEST_F(GlobalsSection, WrittenAndReadBack) {
    Global_Options& g = Globals();
    g = Global_Options();
    g.edge_length = 0.3333333, g.calculation_mode = 2, g.bedding_method = 2, g.ev = 12345.6789;
    g.bedding_plane = planes[0], g.new_component_done = 1, g.size_preset = 1;
    g.preferred_material = 2, g.cleanup_switches[4] = 0, g.cleanup_snap = 2.5;
    g.mesh_snap = 0.75, g.new_plane_snap = 0.125, g.max_iterations = 40;
    g.displacement_criterion = 1.5, g.rotation_criterion = 12.5, g.soil_model = 1;
    const std::string out = Written(Write_Globals);
    EXPECT_EQ(out.rfind("\nGLOBALS 5\n0.333333\n2 2 12345.678900\n0\n2 2 1 1 1 1 0 1 1 1 1\n"
                        "2.500000 0.750000 0.125000\n40.000000 1.500000 12.500000 1\n",
                        0),
              0u)
        << out;
    g = Global_Options();
    ASSERT_EQ(Read(out), 1);
    EXPECT_EQ(g.edge_length, 0.333333);
    EXPECT_EQ(g.ev, 12345.6789);
    EXPECT_EQ(g.bedding_plane, planes[0]);
    EXPECT_EQ(g.size_preset, 1);
    EXPECT_EQ(g.preferred_material, 2);
    EXPECT_EQ(g.cleanup_switches[4], 0);
    EXPECT_EQ(g.new_plane_snap, 0.125);
    EXPECT_EQ(g.rotation_criterion, 12.5);
    EXPECT_EQ(g.soil_model, 1);
    EXPECT_EQ(Written(Write_Globals), out);
}

} // namespace
