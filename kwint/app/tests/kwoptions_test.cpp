// The options the model file carries besides the objects: GLOBALS in all its versions, the
// print-list options with their presets, scale factors, older files and the sheet's "alles
// abwählen", and the state-II options with the rules of their sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwzst2.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/modelling/kwglobals.h"

namespace {

// The text as an open file.
FILE* Open_Text(const std::string& dir, const std::string& text) {
    const std::string path = dir + "/section.txt";
    std::ofstream(path, std::ios::binary) << text;
    return std::fopen(path.c_str(), "rb");
}

std::string Written(const std::string& dir, int (*writer)(FILE*)) {
    const std::string path = dir + "/written.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    writer(f);
    std::fclose(f);
    return Read_Text(path);
}

class KwintOptions : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Fresh_Model_Records();
    }
};

// Each version of GLOBALS reads what it holds; the rest keeps its value.
TEST_F(KwintOptions, GlobalsOfEveryVersionReadWhatTheyHold) {
    const struct {
        const char* text;
        double edge, cleanup, iterations;
        int mode, done, size, soil_model, cad;
    } cases[] = {
        // No version: only the edge length, no sub-sections.
        {"GLOBALS\n0.500000\n2 2 5.0\n\nCAD-EXPORT-OPTIONS\n 1 3 \xAEx\xAF\n", 0.5, 3.0, 20, 1, 1,
         0, 0, 0},
        // Version 2: the first five values; the presets code is 1 (preset).
        {"GLOBALS 2\n0.600000\n2 1 1000.0\n-1\n9 9 9\n", 0.6, 3.0, 20, 2, 1, 0, 0, 0},
        // Version 5 with presets code 0: a new component; with 3: system size 2.
        {"GLOBALS 5\n0.7\n1 1 1.0\n-1\n0 0 1 1 1 1 1 1 1 1 1\n4.0 1.0 0.5\n30 2 20 1\n", 0.7, 4.0,
         30, 1, 0, 0, 1, 0},
        {"GLOBALS 5\n0.7\n1 1 1.0\n-1\n3 1 1 1 1 1 1 1 1 1 1\n4.0 1.0 0.5\n30 2 20 1\n"
         "\nCAD-EXPORT-OPTIONS\n 1 3 \xAEx\xAF\n",
         0.7, 4.0, 30, 1, 1, 2, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Globals() = Global_Options();
        FILE* f = Open_Text(dir, c.text);
        ASSERT_EQ(Read_Globals_from_Input_File(f), 1);
        std::fclose(f);
        const Global_Options& g = Globals();
        EXPECT_DOUBLE_EQ(g.edge_length, c.edge);
        EXPECT_DOUBLE_EQ(g.cleanup_snap, c.cleanup);
        EXPECT_DOUBLE_EQ(g.max_iterations, c.iterations);
        EXPECT_EQ(g.calculation_mode, c.mode);
        EXPECT_EQ(g.new_component_done, c.done);
        EXPECT_EQ(g.size_preset, c.size);
        EXPECT_EQ(g.soil_model, c.soil_model);
        EXPECT_EQ(g.cad_export, c.cad);
    }
    FILE* f = Open_Text(dir, "\nPLANES 0\n");
    EXPECT_EQ(Read_Globals_from_Input_File(f), 0);
    std::fclose(f);
}

// The soil plane is the plane at its index; an index beyond the planes gives none, written -1.
TEST_F(KwintOptions, TheSoilPlaneByItsIndex) {
    Services().planes = 3;
    for (const auto& c : {std::pair{1, "1"}, std::pair{7, "-1"}}) {
        const std::string text = "GLOBALS 5\n0.8\n2 2 30000\n" + std::to_string(c.first) + "\n";
        FILE* f = Open_Text(dir, text);
        Read_Globals_from_Input_File(f);
        std::fclose(f);
        EXPECT_EQ(Globals().bedding_plane, c.first < 3 ? Get_Plane_By_Index(c.first) : nullptr);
        const std::string out = Written(dir, Write_Globals);
        EXPECT_NE(out.find("\n2 2 30000.000000\n" + std::string(c.second) + "\n"), std::string::npos)
            << out;
    }
}

TEST_F(KwintOptions, PrintListPresetsGiveTheirScaleFactors) {
    const System_Oli_Props& p = Oli_Props();
    EXPECT_DOUBLE_EQ(p.overview, 2.5);
    EXPECT_DOUBLE_EQ(p.orientation, 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(p.area_position, 6.8 / 7.0);
    EXPECT_DOUBLE_EQ(p.beams, 1.0);
    EXPECT_DOUBLE_EQ(p.supports, 1.0);
    EXPECT_DOUBLE_EQ(p.loaded_objects, 2.0);
    EXPECT_EQ(Oli_Option(87), 1);
    EXPECT_EQ(Oli_Option(88), 0);
}

// An older file that ends its groups with a continuation value of 0 after field 61 sets fields
// 1 to 61 and keeps the later ones; a file without the section keeps everything.
TEST_F(KwintOptions, AZeroAfterField61KeepsTheLaterFields) {
    Oli_Props().field[73] = 0;  // a later field, off before the read
    Oli_Props().field[62] = 0;
    std::string text = "\nSYSTEM_OLIPROPS\n";
    for (int k = 0; k < 60; ++k)
        text += k == 0 ? " 1" : " 0"; // field 2 on, the rest of lines 1 to 3 off
    text += "\n 1 1 0 0\n 1 1 1\n";   // fields 59, 60, 61, then the end
    FILE* f = Open_Text(dir, text);
    EXPECT_EQ(Read_System_OLI_Props(f), 1);
    std::fclose(f);
    EXPECT_EQ(Oli_Option(2), 1);
    EXPECT_EQ(Oli_Option(3), 0);
    EXPECT_DOUBLE_EQ(Oli_Props().overview, 0.0);
    EXPECT_EQ(Oli_Option(59), 1);
    EXPECT_EQ(Oli_Option(61), 0);
    EXPECT_EQ(Oli_Option(73), 0);
    EXPECT_EQ(Oli_Option(62), 0);
    EXPECT_EQ(Oli_Option(54), 1);
    f = Open_Text(dir, "\nGLOBALS 5\n");
    EXPECT_EQ(Read_System_OLI_Props(f), 0);
    std::fclose(f);
    EXPECT_EQ(Oli_Option(2), 1);
    // A whole section written and read back.
    Set_System_Oli_Presets();
    Oli_Props().field[15] = 4, Oli_Props().field[26] = 2, Oli_Props().field[85] = 0;
    const std::string out = Written(dir, Write_System_OLI_Props);
    Set_System_Oli_Presets();
    f = Open_Text(dir, out);
    Read_System_OLI_Props(f);
    std::fclose(f);
    EXPECT_EQ(Oli_Option(15), 4);
    EXPECT_EQ(Oli_Option(26), 2);
    EXPECT_EQ(Oli_Option(85), 0);
    EXPECT_DOUBLE_EQ(Oli_Props().orientation, 4.0 / 7.0);
}

TEST_F(KwintOptions, DeselectingAllKeepsThreeSwitchesAndThePointLoadsOfTheFrames) {
    for (int cls : {Class_Platte, Class_Ebener_Rahmen}) {
        SCOPED_TRACE(cls);
        System_Oli_Props p = Oli_Props();
        Deselect_All_Oli_Switches(&p, cls);
        for (int f = 1; f <= Oli_Field_Count; ++f) {
            const bool kept = f == 54 || f == 82 || f == 85 || (cls == Class_Ebener_Rahmen && f == 60);
            const bool size_or_sketch = f == 3 || f == 15 || f == 17 || f == 28 || f == 41 ||
                                        f == 57 || f == 26 || f == 67 || f == 69 || f == 71 ||
                                        f == 74 || f == 78 || f == 87;
            if (size_or_sketch)
                EXPECT_EQ(p.field[f], Oli_Option(f)) << f;
            else
                EXPECT_EQ(p.field[f], kept ? 1 : 0) << f;
        }
    }
}

// The sheet: "alles abwählen" and OK store the working copy; "Voreinstellung" sets the presets at
// once, also when the sheet is then cancelled.
TEST_F(KwintOptions, TheSheetDeselectsAllAndSetsThePresets) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x0 = cx - 183, y0 = cy - 190, x1 = x0 + 366, y1 = y0 + 380;
    Script("sheet Optionen zur Systemdruckliste\n" + Click_At(x0 + 108, y0 + 46) +
           Click_At(x1 - 27, y1 - 22));
    Edit_System_OLI_Props();
    EXPECT_EQ(Oli_Option(1), 0);
    EXPECT_EQ(Oli_Option(79), 0);
    EXPECT_EQ(Oli_Option(54), 1);
    EXPECT_EQ(Oli_Option(82), 1);
    EXPECT_EQ(Oli_Option(85), 1);
    EXPECT_EQ(Oli_Option(3), 5);
    Script("sheet Optionen zur Systemdruckliste\n" + Click_At(x0 + 248, y0 + 46) +
           Click_At(x0 + 18, y1 - 22));
    Edit_System_OLI_Props();
    EXPECT_EQ(Oli_Option(1), 1);
    EXPECT_EQ(Oli_Option(79), 1);
}

// The state-II sheet's rules: the intensity within 0 .. 1, the values under a switch that is off
// back to their program-start values.
TEST_F(KwintOptions, StateTwoRules) {
    const struct {
        Zst2_Options in;
        double intensity, steps, strain, deflection;
        int changed;
    } cases[] = {
        {{1, 1.5, 4, 0, 3.0, 5.0}, 1.0, 4, 3.0, 5.0, 1},
        {{1, -0.2, 4, 0, 3.0, 5.0}, 0.0, 4, 3.0, 5.0, 1},
        {{0, 0.7, 6, 0, 3.0, 5.0}, 0.3, 3, 3.0, 5.0, 1},
        {{1, 0.7, 6, 0, 2.0, 4.0}, 0.7, 6, 3.0, 5.0, 1},
        {{1, 0.7, 2.6, 1, 2.0, 4.0}, 0.7, 2.6, 2.0, 4.0, 0},
    };
    for (const auto& c : cases) {
        Zst2_Options w = c.in;
        EXPECT_EQ(Apply_Zst2_Rules(&w), c.changed);
        EXPECT_DOUBLE_EQ(w.smoothing_intensity, c.intensity);
        EXPECT_DOUBLE_EQ(w.smoothing_steps, c.steps);
        EXPECT_DOUBLE_EQ(w.max_strain, c.strain);
        EXPECT_DOUBLE_EQ(w.max_deflection, c.deflection);
    }
    // Switched off and on again: 0.30 and 3, whatever was entered before.
    Zst2_Options w{1, 0.8, 7, 0, 3.0, 5.0};
    w.smoothing = 0;
    Apply_Zst2_Rules(&w);
    w.smoothing = 1;
    Apply_Zst2_Rules(&w);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%5.2f %5.0f", w.smoothing_intensity, w.smoothing_steps);
    EXPECT_STREQ(shown, " 0.30     3");
}

// The sheet: OK without touching the area stores the values unchanged (also values other than the
// program-start ones under a switch that is off); an intensity typed as 1.5 is stored as 1.
TEST_F(KwintOptions, TheStateTwoSheet) {
    Zst2() = Zst2_Options{0, 0.5, 4, 0, 2.0, 4.0};
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x0 = cx - 175, y0 = cy - 125, x1 = x0 + 350, y1 = y0 + 250;
    Script("sheet Zustand II Optionen\n" + Click_At(x1 - 27, y1 - 22));
    Edit_Zst2_Options();
    EXPECT_DOUBLE_EQ(Zst2().smoothing_intensity, 0.5);
    EXPECT_DOUBLE_EQ(Zst2().max_strain, 2.0);
    // The smoothing switched on, the intensity typed, OK.
    const int ax = x0 + 6, ay = y0 + 36;
    Script("sheet Zustand II Optionen\n" + Click_At(ax + 50, ay + 26) + Click_At(ax + 250, ay + 46) +
           "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey '1'\nkey '.'\nkey '5'\n"
           "key 13\n" + Click_At(x1 - 27, y1 - 22));
    Edit_Zst2_Options();
    EXPECT_EQ(Zst2().smoothing, 1);
    EXPECT_DOUBLE_EQ(Zst2().smoothing_intensity, 1.0);
    // The block of the model file and of the calculation input holds what was stored.
    const std::string out = Written(dir, Write_Zst2);
    EXPECT_EQ(out, "\n$ZST2\n1\n1 1.000 4.000\n0 3.000 5.000\n");
    FILE* f = Open_Text(dir, "a line\n$ZST2\n1\n0 0.250 5.000\n1 2.500 4.500\n");
    EXPECT_EQ(Read_Zst2(f), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(Zst2().smoothing_intensity, 0.25);
    EXPECT_DOUBLE_EQ(Zst2().max_deflection, 4.5);
}

} // namespace
