// Soil layers: the print of three layers against the depths summed by hand, the "$STX" block
// with the moduli converted by hand, the input check's limits, the model-file body with its
// rejected heads, breaks and empty bodies, the data-state check, write errors on a full disk,
// the section through the frame's model file and the sheet run headless.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwdata.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/positions/kwsoil.h"
#include "vemoextr/dialog/tablerows.h"
#include "vemoextr/dialog/viewcreate.h"
#include "platform/tests/frame_capture.h"

namespace {

Soil_Layer Layer(double modulus, double nu, double thickness, const char* text) {
    Soil_Layer l;
    l.modulus = modulus, l.poisson = nu, l.thickness = thickness;
    std::snprintf(l.description, sizeof l.description, "%s", text);
    return l;
}

class SoilLayers : public GeoTest {
  protected:
    void SetUp() override {
        GeoTest::SetUp();
        Set_Soil_Layers(Soil_Kind_E, nullptr, 0);
        Reset_Soil_Row_Template();
    }
    void TearDown() override {
        Set_Soil_Layers(Soil_Kind_E, nullptr, 0);
        GeoTest::TearDown();
    }
    void Three_Layers(int kind) {
        const Soil_Layer rows[3] = {Layer(20000, 0.3, 1.0, "Auffuellung"),
                                    Layer(50000, 0.35, 2.0, "Sand"),
                                    Layer(120000, 0.25, 1.5, "Kies")};
        ASSERT_EQ(Set_Soil_Layers(kind, rows, 3), 1);
    }
};

TEST_F(SoilLayers, ThePrintGivesTheTopDepthsAndFirmGroundBelowTheLast) {
    Three_Layers(Soil_Kind_Es);
    FILE* f = std::fopen("print.txt", "wb");
    Print_Soil_Layers(f);
    std::fclose(f);
    // Tops at 0, 1 and 1 + 2 = 3 m, firm ground at 1 + 2 + 1.5 = 4.5 m.
    const std::string expected =
        "#SHOWTABLE\n1 1 0\n Beschreibung der Bodenschichten\n"
        " Die elastischen Eigenschaften werden durch die Querkontraktionszahl \xC7 und den "
        "Steifemodul E\xCE\\s\xCEr beschrieben.\n"
        " 1 1 -1 -1 3\n 5.0 24.0 43.0\n"
        "   Nr       E\xCE\\s\xCEr      \xC7       Dicke      z     Beschreibung\n"
        "    -      kN/m\xCE/2\xCEr    -         m        m\n"
        "    1    20000.00  0.300     1.000    0.000  Auffuellung\n"
        "    2    50000.00  0.350     2.000    1.000  Sand\n"
        "    3   120000.00  0.250     1.500    3.000  Kies\n"
        "          \xCE"
        "bfester Boden\xCEr            \xCE"
        "b    4.500\xCEr\n#END_OF_TEXT\n";
    EXPECT_EQ(Geo_Read_Text("print.txt"), expected);
    // The kind's words and symbol in the text and the column head.
    const struct {
        int kind;
        const char* words;
        const char* symbol;
    } kinds[] = {{Soil_Kind_E, "Elastizit\x84tsmodul E beschrieben.\n", "Nr       E       \xC7"},
                 {Soil_Kind_Ev, "Verformungsmodul E\xCE\\v\xCEr beschrieben.\n", "E\xCE\\v\xCEr"},
                 {3, " ?????\n beschrieben.\n", "Nr       E       \xC7"}};
    for (const auto& k : kinds) {
        Three_Layers(k.kind);
        f = std::fopen("print.txt", "wb");
        Print_Soil_Layers(f);
        std::fclose(f);
        const std::string text = Geo_Read_Text("print.txt");
        EXPECT_NE(text.find(k.words), std::string::npos) << k.kind;
        EXPECT_NE(text.find(k.symbol), std::string::npos) << k.kind;
    }
}

TEST_F(SoilLayers, TheCalculationInputConvertsTheModulusByItsKind) {
    // (1 - 0.3^2) = 0.91: Ev 50000 gives E 45500 with code 1; Es stays with code 2.
    const struct {
        int kind;
        int code;
        double value;
    } cases[] = {{Soil_Kind_E, 1, 50000}, {Soil_Kind_Es, 2, 50000}, {Soil_Kind_Ev, 1, 45500},
                 {3, 1, 50000}};
    for (const auto& c : cases) {
        int code = 0;
        double value = 0;
        Convert_Soil_Modulus(c.kind, 50000, 0.3, &code, &value);
        EXPECT_EQ(code, c.code) << c.kind;
        EXPECT_NEAR(value, c.value, 1e-9) << c.kind;
    }
    const Soil_Layer rows[2] = {Layer(50000, 0.3, 2.0, "Sand"), Layer(80000, 0.2, 0.5, "")};
    Set_Soil_Layers(Soil_Kind_Ev, rows, 2);
    // 0.96 x 80000 = 76800.
    EXPECT_EQ(Written([](FILE* f) { return Write_Soil_Input(f); }),
              "\n$STX\n2\n2\n1 45500.0000 0.3000 2.0000\n1 76800.0000 0.2000 0.5000\n");
    Set_Soil_Layers(Soil_Kind_Es, rows, 1);
    EXPECT_EQ(Written([](FILE* f) { return Write_Soil_Input(f); }),
              "\n$STX\n2\n1\n2 50000.0000 0.3000 2.0000\n");
}

TEST_F(SoilLayers, TheInputCheckRefusesNuOfOneHalfAndThinLayers) {
    const struct {
        double modulus, nu, thickness;
        int passes;
    } cases[] = {{100000, 0.499, 0.001, 1}, {100000, 0.5, 2.0, 0},  {100000, 0.0, 2.0, 1},
                 {100000, -0.01, 2.0, 0},   {100000, 0.3, 0.0005, 0}, {0, 0.3, 2.0, 0},
                 {-5, 0.3, 2.0, 0}};
    for (const auto& c : cases) {
        const std::string before = Log();
        const Soil_Layer rows[2] = {Layer(30000, 0.3, 1.0, "oben"),
                                    Layer(c.modulus, c.nu, c.thickness, "unten")};
        EXPECT_EQ(Check_Soil_Layer_Input(rows, 2), c.passes) << c.nu << " " << c.thickness;
        const bool told = Log().find("fen Sie bitte die Eingaben:", before.size()) !=
                          std::string::npos;
        EXPECT_EQ(told, c.passes == 0) << c.nu << " " << c.thickness;
    }
}

TEST_F(SoilLayers, TheModelFileBodyGoesBackAndForth) {
    Three_Layers(Soil_Kind_Ev);
    const std::string body = Written([](FILE* f) { return Write_Soil_Layers(f); });
    EXPECT_EQ(body.rfind("1 2 3\n20000.0000 0.0000 0.3000 1.0000 0 \xAE"
                         "Auffuellung\xAF\n",
                         0),
              0u);
    Set_Soil_Layers(Soil_Kind_E, nullptr, 0);
    EXPECT_EQ(Read_With([](FILE* f) { return Read_Soil_Layers(f); }, body), 1);
    ASSERT_EQ(Count_Soil_Layers(), 3);
    EXPECT_EQ(Soil_Modulus_Kind(), Soil_Kind_Ev);
    EXPECT_DOUBLE_EQ(Get_Soil_Layer(2)->thickness, 1.5);
    EXPECT_STREQ(Get_Soil_Layer(1)->description, "Sand");
    EXPECT_EQ(Reports(), 0);
}

TEST_F(SoilLayers, ABadHeadLeavesNoLayersAndABreakKeepsTheLayersBefore) {
    const struct {
        const char* body;
        int result, layers, reports;
    } cases[] = {
        {"2 0 1\n1000.0 0 0.3 1.0 0 \xAE\xAF\n", 0, 0, 1},       // a later format level
        {"1 4 1\n1000.0 0 0.3 1.0 0 \xAE\xAF\n", 0, 0, 1},       // no such kind
        {"1 0 -1\n", 0, 0, 1},                                  // a negative count
        {"1 0 3\n1000.0 0 0.3 1.0 0 \xAE"
         "a\xAF\n2000.0 0 0.3 x\n",
         0, 1, 1},                                              // the second layer breaks off
        {"1 1 2\n1000.0 0 0.3 1.0 0 \xAE"
         "a\xAF\n2000.0 0 0.3 2.0 0 \xAE"
         "b\xAF\n",
         1, 2, 0},
        {"\n\nVISIPROPS\n 1 2 3\n", 1, 0, 0},                    // an empty body of an earlier save
        {"", 1, 0, 0},
    };
    for (const auto& c : cases) {
        Three_Layers(Soil_Kind_E);
        const int before = Reports();
        EXPECT_EQ(Read_With([](FILE* f) { return Read_Soil_Layers(f); }, c.body), c.result)
            << c.body;
        EXPECT_EQ(Count_Soil_Layers(), c.layers) << c.body;
        EXPECT_EQ(Reports() - before, c.reports) << c.body;
    }
}

TEST_F(SoilLayers, TheDataStateCheckNamesAMissingLayerList) {
    int y = 40;
    EXPECT_EQ(Check_Soil_Layers(-1, &y), 1);
    EXPECT_EQ(y, 60);
    Three_Layers(Soil_Kind_E);
    y = 40;
    EXPECT_EQ(Check_Soil_Layers(-1, &y), 0);
    EXPECT_EQ(y, 40);
}

TEST_F(SoilLayers, WritersAnswerZeroOnAFullDisk) {
    Three_Layers(Soil_Kind_E);
    EXPECT_EQ(Written_To_Full_Disk([](FILE* f) { return Write_Soil_Layers(f); }), 0);
    EXPECT_EQ(Written_To_Full_Disk([](FILE* f) { return Write_Soil_Input(f); }), 0);
}

TEST_F(SoilLayers, TheModelFileKeepsTheLayersAndAFileWithoutThemHasNone) {
    Three_Layers(Soil_Kind_Es);
    FILE* f = std::fopen("model.KWD", "wb");
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    const std::string first = Geo_Read_Text("model.KWD");
    EXPECT_NE(first.find("\nBETBODSCH-DATA\n1 1 3\n"), std::string::npos);
    Clear_Model();
    Set_Soil_Layers(Soil_Kind_E, nullptr, 0);
    f = std::fopen("model.KWD", "rb");
    ASSERT_EQ(Read_Data_from_File(f), 1);
    std::fclose(f);
    EXPECT_EQ(Count_Soil_Layers(), 3);
    EXPECT_EQ(Soil_Modulus_Kind(), Soil_Kind_Es);
    // A model file without the section: no layers of the model read before.
    Geo_Write_Text("other.KWD", "\nGLOBALS 5\n 0.8\n");
    f = std::fopen("other.KWD", "rb");
    Read_Data_from_File(f);
    std::fclose(f);
    EXPECT_EQ(Count_Soil_Layers(), 0);
}

TEST_F(SoilLayers, TheCalculationInputHoldsTheLayersWithTheStiffnessModulusMethod) {
    Three_Layers(Soil_Kind_Ev);
    Globals().calculation_mode = 2, Globals().bedding_method = 2, Globals().soil_model = 1;
    ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
    // 0.91 x 20000 = 18200, 0.8775 x 50000 = 43875, 0.9375 x 120000 = 112500.
    EXPECT_NE(Geo_Read_Text("QUADXXUV.EIN")
                  .find("\n$STX\n2\n3\n1 18200.0000 0.3000 1.0000\n1 43875.0000 0.3500 2.0000\n"
                        "1 112500.0000 0.2500 1.5000\n"),
              std::string::npos);
}

// The sheet run headless: the window's close button cancels; the confirm button takes the rows
// and the kind when they pass the check.
class SoilSheet : public SoilLayers {
  protected:
    // The sheet's corner the first time: centred on the screen, kept on it.
    static void Corner(int* x0, int* y0) {
        int l = NPIXEL_X / 2 - 390, t = NPIXEL_Y / 2 - 235, r = l + 780, b = t + 470;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b);
        *x0 = l, *y0 = t;
    }
    static int X0() {
        int x, y;
        Corner(&x, &y);
        return x;
    }
    static int Y0() {
        int x, y;
        Corner(&x, &y);
        return y;
    }
    static std::string Click(int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + p + "release " + p;
    }
    // The header's buttons, 33 pixels apart from the right end of the header.
    static std::string Button(int k) {
        const int header_w = 757 - 6 + 1;
        return Click(X0() + 6 + header_w - 99 + 33 * k + 14, Y0() + 36 + 3 + 14);
    }
};

TEST_F(SoilSheet, CancelKeepsTheLayersAndConfirmTakesThemWhenTheyPass) {
    Three_Layers(Soil_Kind_Es);
    Script(Button(0));
    EXPECT_EQ(Edit_Soil_Layers(), 0);
    EXPECT_EQ(Count_Soil_Layers(), 3);
    Script(Button(2));
    EXPECT_EQ(Edit_Soil_Layers(), 1);
    ASSERT_EQ(Count_Soil_Layers(), 3);
    EXPECT_EQ(Soil_Modulus_Kind(), Soil_Kind_Es);
    EXPECT_STREQ(Get_Soil_Layer(0)->description, "Auffuellung");
    EXPECT_DOUBLE_EQ(Get_Soil_Layer(2)->modulus, 120000);
    // A layer that fails the check keeps the sheet open: the script ends, which cancels.
    const Soil_Layer bad[1] = {Layer(1000, 0.5, 1.0, "weich")};
    Set_Soil_Layers(Soil_Kind_E, bad, 1);
    Script(Button(2));
    EXPECT_EQ(Edit_Soil_Layers(), 0);
    EXPECT_NE(Log().find("fen Sie bitte die Eingaben:"), std::string::npos);
    EXPECT_DOUBLE_EQ(Get_Soil_Layer(0)->poisson, 0.5);
    // 0.499 passes.
    const Soil_Layer firm[1] = {Layer(1000, 0.499, 1.0, "steif")};
    Set_Soil_Layers(Soil_Kind_Ev, firm, 1);
    Script(Button(2));
    EXPECT_EQ(Edit_Soil_Layers(), 1);
    EXPECT_DOUBLE_EQ(Get_Soil_Layer(0)->poisson, 0.499);
    EXPECT_EQ(Soil_Modulus_Kind(), Soil_Kind_Ev);
}

// The sheet as the user sees it: the picture of the layers above the table, the white header
// with the kind's choice; probed in the frames the display presented while the sheet ran.
TEST_F(SoilSheet, TheSheetShowsThePictureOfTheLayersAndAWhiteHeader) {
    Three_Layers(Soil_Kind_E);
    for (const char* picture : {"betbodsch.bmp", "KORBIX.bmp"})
        std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/kwint/data/pictures/" + picture,
                                   dir + "/" + picture);
    const std::string pngs = dir + "/png";
    Capture_Frames(pngs, [&] {
        Script(Button(2));
        EXPECT_EQ(Edit_Soil_Layers(), 1);
    });
    const int x0 = X0(), y0 = Y0();
    // The picture's content origin in the table area is (28, 8); the slab at its rows 2 .. 8,
    // the first layer at rows 10 .. 19.
    const int px = x0 + 6 + 28, py = y0 + 73 + 8;
    const uint32_t slab = plat::Gfx_Rgb(Nearest_RGB_Color(160, 160, 160));
    const uint32_t first_layer = plat::Gfx_Rgb(Nearest_RGB_Color(230, 200, 120));
    const uint32_t white = plat::Gfx_Rgb(Nearest_RGB_Color(255, 255, 255));
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(pngs)) {
        Snapshot shot(e.path().string(), Snapshot::ReadPng{});
        if (!shot.Ok()) continue;
        if (shot.At(px + 300, py + 5) == slab && shot.At(px + 300, py + 14) == first_layer &&
            shot.At(x0 + 6 + 500, y0 + 36 + 10) == white)
            ++seen;
    }
    EXPECT_GT(seen, 0);
}

} // namespace

// The rows of the soil-layer sheet live in a table of the shared table editor, whose column sort
// exchanges records: ascending by the thickness, layers 2a, 2b, 1 (thicknesses 2, 2, 1) become
// 1, 2b, 2a (the equal rows are not kept in their order).
TEST_F(SoilLayers, TheSheetTableSortsByExchangingRows) {
    const int table = Create_Table(0, 30, 30, 740, 25, int(sizeof(Soil_Layer)), nullptr);
    ASSERT_GE(table, 0);
    TableColumn* thickness =
        Add_Table_Column(table, 226, 62, 80, 3, "%9.3f", int(offsetof(Soil_Layer, thickness)));
    for (const Soil_Layer& l : {Layer(1000, 0.3, 2, "2a"), Layer(1000, 0.3, 2, "2b"),
                                Layer(1000, 0.3, 1, "1")}) {
        const int before = Table_Row_Count(table);
        Append_Table_Row(table, &l);
        ASSERT_EQ(Table_Row_Count(table), before + 1); // the append answers nothing: count it
    }
    Set_Current_Table_Column(table, thickness);
    Sort_Table_Column_Ascending();
    std::string order;
    for (void* r = First_Table_Row(table); r; r = Next_Table_Row(table))
        order += std::string(static_cast<const Soil_Layer*>(r)->description) + " ";
    EXPECT_EQ(order, "1 2b 2a ");
    Delete_Table(table);
}
