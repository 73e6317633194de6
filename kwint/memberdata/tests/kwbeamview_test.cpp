// The beam properties of the line view and the beam-kind icon: "- keine -" without a record;
// a haunched downstand beam of the plate class with torsion and bending at start and end and
// no plane or eccentricity rows; a linked folded-plate beam with its plane and eccentricity;
// an unlinked folded-plate beam with its rotation and "keine" eccentricity or its three
// shifts; and the four icons at the line centres in the pixels of the view.
#include "kwint/memberdata/kwbeamview.h"

#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"

namespace {

class BeamView : public LineTest {
  protected:
    int area = -1;
    void SetUp() override {
        LineTest::SetUp();
        ASSERT_EQ(Define_Prop_Sheet(80, 40, 460, 560, 1, 0, "Linie", 1, 1), 1);
        area = Init_View_Area(100, 60, 440, 540, 0, 0);
        ASSERT_GE(area, 0);
    }
    // The texts of the block with their x and y, one "x y text" each.
    std::vector<std::string> Items(const Beam_Material* record, int* y_end = nullptr) {
        Free_View_Area_Items(area);
        int y = 40;
        Draw_Line_Beam_Properties(area, &y, record);
        if (y_end) *y_end = y;
        std::vector<std::string> items;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
            if (it->text)
                items.push_back(std::to_string(it->x1) + " " + std::to_string(it->y1) + " " +
                                it->text);
        return items;
    }
    static std::string Joined(const std::vector<std::string>& items) {
        std::string s;
        for (const std::string& i : items)
            s += i + "\n";
        return s;
    }
};

TEST_F(BeamView, WithoutARecord) {
    int y = 0;
    const std::vector<std::string> items = Items(nullptr, &y);
    ASSERT_EQ(items.size(), 2u) << Joined(items);
    EXPECT_EQ(items[0], "10 65 S T A B E I G E N S C H A F T E N");
    EXPECT_EQ(items[1], "10 86 - keine -");
    EXPECT_EQ(y, 86);
}

// Plate class: a haunched Unterzug; the rows from the heading at y 65 on: "Stabtyp:" at 86,
// material rows 103 to 145, the section heading at 162, torsion at 176 and bending at 190.
TEST_F(BeamView, AHaunchedDownstandBeamOfThePlateClass) {
    Application(104);
    ASSERT_EQ(Problem_Class(), Class_Platte);
    Beam_Material b;
    b.linked = 1, b.sub_kind = 0, b.haunched = 1, b.material = 8;
    b.E = 30000, b.nu = 0.2, b.alpha_t = 1.0;
    b.A1 = 1750, b.A2 = 1200, b.It1 = 404862.5, b.It2 = 200000, b.Im1 = 364583.3, b.Im2 = 150000;
    ASSERT_NE(Beam_Is_Haunched(&b), 0);
    int y = 0;
    const std::string all = Joined(Items(&b, &y));
    for (const char* row : {"10 86 Stabtyp:", "100 86 Unterzug", "10 103 Material:",
                            "100 117 30000 MN/m2", "100 131 0.20 -", "100 145 0.000010 1/K",
                            "10 162 QUERSCHNITTSWERTE (GEVOUTET)", "10 176 Torsion Il:",
                            "100 176 404862.5 (200000.0) cm\xF9", "10 190 Biegung Im:",
                            "100 190 364583.3 (150000.0) cm\xF9"})
        EXPECT_NE(all.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << all;
    for (const char* absent : {"in Ebene", "Exzentrizit\x84t:", "Fl\x84" "che A:", "Biegung In:"})
        EXPECT_EQ(all.find(absent), std::string::npos) << absent;
    EXPECT_EQ(y, 190 + 17);
    // The bold value: style flag on the kind, not on the label.
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->text && std::string(it->text) == "Unterzug") {
            EXPECT_EQ(it->x2, 1);
        }
}

// The individual line's view ends with the block: the beam's kind after the supports.
TEST_F(BeamView, TheLineViewEndsWithTheBeamBlock) {
    Application(104);
    Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
    Show_Line_Base_Properties(area, l);
    std::string all;
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->text) all += std::string(it->text) + "|";
    EXPECT_NE(all.find("S T A B E I G E N S C H A F T E N|- keine -|"), std::string::npos) << all;
    l->beam = New_Beam_Material();
    ASSERT_NE(Is_Valid_Beam_Data(l->beam), 0);
    Show_Line_Base_Properties(area, l);
    all.clear();
    for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->text) all += std::string(it->text) + "|";
    const size_t block = all.find("S T A B E I G E N S C H A F T E N|Stabtyp:|Unterzug|");
    EXPECT_NE(block, std::string::npos) << all;
    EXPECT_LT(all.find("L A G E R E I G E N S C H A F T E N"), block);
}

TEST_F(BeamView, FoldedPlateBeams) {
    Application(105);
    ASSERT_EQ(Problem_Class(), Class_Faltwerk);
    // Linked, not haunched, its plane gone from the list.
    Beam_Material linked;
    linked.linked = 1, linked.sub_kind = 1, linked.haunched = 0, linked.e1 = 12.5;
    std::string all = Joined(Items(&linked));
    for (const char* row : {"100 86 \x9A" "berzug", "100 100 in Ebene: ?? unbekannt ??",
                            "10 114 Exzentrizit\x84t:", "100 114 12.50 cm",
                            "10 190 QUERSCHNITTSWERTE (UNGEVOUTET)", "100 204 1750.0 cm\xFD",
                            "10 246 Biegung In:"})
        EXPECT_NE(all.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << all;
    EXPECT_EQ(all.find("Drehwinkel"), std::string::npos);
    // Unlinked, shift off.
    Beam_Material free_beam;
    free_beam.linked = 0, free_beam.sub_kind = 0, free_beam.rotation = 30, free_beam.shifted = 0;
    int y = 0;
    all = Joined(Items(&free_beam, &y));
    for (const char* row : {"100 86 Rechteck", "100 100 ohne Fl\x84" "chenverkn\x81pfung",
                            "10 249 Drehwinkel:", "100 249 \xBA=30.0 \xF8",
                            "10 263 Exzentrizit\x84t:", "100 263 keine"})
        EXPECT_NE(all.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << all;
    EXPECT_EQ(y, 263);
    // Shifted in the global system: three values on successive rows.
    free_beam.shifted = 1, free_beam.shift_system = 1;
    free_beam.shift[0] = 0.1, free_beam.shift[1] = -0.25, free_beam.shift[2] = 0;
    all = Joined(Items(&free_beam));
    for (const char* row : {"100 263 \xA3X=0.100 m", "100 277 \xA3Y=-0.250 m", "100 291 \xA3Z=0.000 m"})
        EXPECT_NE(all.find(std::string(row) + "\n"), std::string::npos) << row << "\n" << all;
}

// The four icons at the centres of four lines of the 3D view: the downstand beam's top row,
// the upstand beam's bottom row, the rectangle's and the ring's second rows in black; in the
// view states of the tree images: pale for an inactive view, on the selection's box when selected.
TEST_F(BeamView, TheKindIconsAtTheLineCentres) {
    Undefine_Prop_Sheet();
    Application(105);
    struct Case {
        int linked, sub_kind;
        int row, count; // the row from the icon's top and its black pixels
    } cases[] = {{1, 0, 0, 16}, {1, 1, 15, 16}, {0, 0, 1, 12}, {0, 1, 1, 6}};
    std::vector<Model_Line*> lines;
    for (int k = 0; k < 4; ++k)
        lines.push_back(Line(Point(1.0 * k, 0, 0), Point(1.0 * k + 0.6, 0, 0)));
    Camera() = Camera_State(); // the initial eye, whatever the tests before left
    Setup_3D_Camera();
    Pixel_Scale(60, 240);
    const uint32_t pale = plat::Gfx_Rgb(Nearest_RGB_Color(160, 160, 160));
    const uint32_t selection = plat::Gfx_Rgb(Nearest_RGB_Color(0, 80, 150));
    for (int view : {0, TREEVIEW_IMAGE_INACTIVE, TREEVIEW_IMAGE_SELECTED}) {
        Set_Tree_Image_Parameter(view);
        pxFgc(Nearest_Color_Index(255, 255, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        std::vector<std::pair<int, int>> centres;
        for (int k = 0; k < 4; ++k) {
            Beam_Material* b = New_Beam_Material();
            b->linked = cases[k].linked, b->sub_kind = cases[k].sub_kind;
            double u, v, depth;
            Project_Model_Point(1.0 * k + 0.3, 0, 0, &u, &v, &depth);
            int px, py;
            World_To_Pixel(u, v, &px, &py);
            centres.push_back({px, py});
            Draw_Beam_Tree_Image(lines[size_t(k)], b);
            Draw_Beam_Tree_Image(lines[size_t(k)], nullptr); // nothing
            Free_Beam_Material(b);
        }
        pxFlsh();
        Snapshot png(dir + "/icons.png");
        ASSERT_TRUE(png.Ok());
        for (int k = 0; k < 4; ++k) {
            const int x0 = centres[size_t(k)].first - 8, y0 = centres[size_t(k)].second - 8;
            ASSERT_GT(x0, 0);
            ASSERT_LT(x0 + 16, NPIXEL_X);
            const int row = y0 + cases[k].row;
            const int black = png.Count(0x000000, x0, row, x0 + 15, row);
            if (view == TREEVIEW_IMAGE_INACTIVE) {
                EXPECT_EQ(black, 0) << k;
                EXPECT_EQ(png.Count(pale, x0, row, x0 + 15, row), cases[k].count) << k;
            } else {
                EXPECT_EQ(black, cases[k].count) << k;
            }
            const uint32_t inside = png.At(x0 + 8, y0 + 3 + (k == 1 ? 2 : 0));
            EXPECT_NE(inside, 0xFFFFFFu) << k;
            // Selected: the box is covered, none of the white ground is left inside it.
            const int white = png.Count(0xFFFFFF, x0, y0, x0 + 15, y0 + 15);
            const int boxed = png.Count(selection, x0, y0, x0 + 15, y0 + 15);
            if (view == TREEVIEW_IMAGE_SELECTED) {
                EXPECT_EQ(white, 0) << k;
                EXPECT_GT(boxed, 0) << k;
            } else {
                EXPECT_EQ(boxed, 0) << k;
            }
        }
        // Nothing of an icon outside the 16 pixels round the first centre.
        EXPECT_EQ(png.Count(0x000000, centres[0].first - 8, centres[0].second - 12,
                            centres[0].first + 7, centres[0].second - 9),
                  0);
        EXPECT_EQ(png.Count(selection, centres[0].first - 8, centres[0].second - 12,
                            centres[0].first + 7, centres[0].second - 9),
                  0);
    }
    Set_Tree_Image_Parameter(0);
}

} // namespace
