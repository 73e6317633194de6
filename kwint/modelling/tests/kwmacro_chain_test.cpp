// The rectangle macro on the main road: in the plate class the 4 m x 4 m plate of
// examples/square drawn by script with reference point 1 at (0, 0) as a position, its lines
// held rigidly in z, 20 cm, an element length of 0.5 m; its points, lines, position and line
// supports written as the example's blocks, and the mesh generator and the FE calculation run
// it to STAT 1 with the example's load and its centre deflection (Navier's series, and the
// example's 0.255 mm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwaload.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/modelling/kwdelete.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/positions/tests/square_chain.h"

namespace {

class MacroChain : public SquareChainTest {
  protected:
    // A click on the radio button of reference point 1 of the sheet opened round the centre.
    static std::string Reference_One() {
        const int x = NPIXEL_X / 2 - 340 / 2 + 198, y = NPIXEL_Y / 2 - 319 / 2 + 126;
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "press " + at + "release " + at;
    }
    // The block of the model file that begins with the head line, up to its empty line.
    static std::string Block(const std::string& text, const std::string& head) {
        const size_t at = text.find("\n" + head + "\n");
        if (at == std::string::npos) return "";
        const size_t end = text.find("\n\n", at + 1);
        return text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at);
    }
};

TEST_F(MacroChain, TheSquarePlateDrawnByTheRectangleMacro) {
    // The plate of the fixture goes; the macro draws it anew in the plane z = 0.
    Delete_All_Areas();
    Delete_All_Lines();
    Delete_All_Points();
    Clear_Undo_Files();
    const int load_case = Chooser().load_image_key;
    Chooser().load_image_key = 0; // the system layer
    Reactivate_Plane_After_Undo(deck); // plane editing of the deck
    Set_View_Mode(2);
    Globals().edge_length = 0.5;
    Script("sheet Rechteck erzeugen\nfield \"h\" 4\nfield \"b\" 4\nfield \"\xE2\x95\x91\" 0\n"
           "choose \"numerisch\"\n" +
           Reference_One() + "field \"xp\" 0\nfield \"yp\" 0\nchoose \"Position\"\n"
           "click \"OK\"\nsheet Basisangaben\nclick \"OK\"\n");
    Create_Rectangle();
    Set_View_Mode(0);
    Chooser().load_image_key = load_case;
    ASSERT_EQ(Count_Areas(), 1) << Log();
    Model_Area* a = First_Area();
    ASSERT_EQ(a->kind, Area_Position);
    EXPECT_EQ(Undo_State().stored, 1);
    std::snprintf(a->name, sizeof a->name, "%-32s", "Platte");
    for (Model_Line* l = First_Line(); l; l = l->next) {
        l->support = New_Line_Support();
        l->support->disp_g = -1.0;
        l->support->ref_plane = deck;
        l->support->acts_g = 0;
    }
    ASSERT_NE(a->material, nullptr);
    a->material->kind = 2;
    a->material->e_modulus = 30000;
    a->material->poisson = 0.2;
    a->material->thickness = 20;
    a->material->bedding_direction = 0;
    position = a;
    // The blocks against the example's.
    FILE* f = std::fopen("QUAD.KWD", "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Data_to_File(f), 1);
    std::fclose(f);
    const std::string ours = Geo_Read_Text("QUAD.KWD");
    const std::string example =
        Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/square/QUAD.KWD");
    for (const char* head : {"POINTS 4", "LINES 4", "AREAS 1", "LINE_LAG 4"}) {
        EXPECT_FALSE(Block(example, head).empty()) << head;
        EXPECT_EQ(Block(ours, head), Block(example, head)) << head;
    }
    // The example's load, 5 kN/m2 down, and the chain.
    Area_Load* l = New_Area_Load();
    l->area = a;
    l->q1[2] = 5;
    Renumber_Points();
    Renumber_Lines();
    Update_All_Lines();
    std::string records;
    const std::string run = Run_Chain("macro", &records);
    ASSERT_FALSE(run.empty());
    const double w = Centre_Deflection(Geo_Read_Text(run + "/QUADXX.ERG"));
    const double D = 3e7 * 0.2 * 0.2 * 0.2 / (12 * (1 - 0.2 * 0.2));
    const double navier = 1000 * 0.00406235 * 5 * 4 * 4 * 4 * 4 / D;
    EXPECT_NEAR(w, navier, 0.03 * navier);
    EXPECT_NEAR(w, 0.255, 0.0005);
}

} // namespace

namespace {

using DeleteLoads = SquareChainTest;

// A selected line and a selected area load of the square plate go in one step; one undo brings
// both back (the model read back from the snapshot).
TEST_F(DeleteLoads, LinesAndLoadsComeBackWithOneUndo) {
    Clear_Undo_Files();
    Area_Load* l = New_Area_Load();
    l->area = position;
    l->q1[2] = 5;
    Chooser().load_image_key = 0; // the system layer: its lines can go
    Model_Line* free_line = Line(5, 0, 6, 0);
    Update_All_Lines();
    Select_Area_Load(l);
    Select_Object(Line_Pick_Kind(), free_line);
    ASSERT_NE(free_line->selection, nullptr);
    ASSERT_EQ(Count_Selected_Area_Loads(), 1);
    const int lines = Count_Lines();
    Delete_Selected_Objects();
    EXPECT_EQ(Count_Area_Loads(), 0);
    EXPECT_EQ(Count_Lines(), lines - 1);
    ASSERT_EQ(Undo_State().stored, 1);
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Count_Area_Loads(), 1);
    EXPECT_EQ(Count_Lines(), lines);
    ASSERT_NE(First_Area_Load(), nullptr);
    EXPECT_EQ(First_Area_Load()->q1[2], 5);
    EXPECT_EQ(Undo_State().stored, 0);
}

} // namespace
