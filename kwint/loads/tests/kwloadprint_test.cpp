// The load chapters of the system print list: the unit-weight, temperature and area-load tables
// with their sketches printed once ("einmal") and referred to afterwards, the names cut to 15
// and "..." or padded to 18, the plate's area-load table without type column and sketch; the
// line-load tables of the three classes (the plate's head announcing its three lines), varying
// rows, the plane-related table with a deleted plane shown as missing, the beam special loads;
// the load pictures' drawing records; every list parsed and rendered by the list printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadprint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwposprint.h"
#include "vemogrft/doc.h"

namespace {

class LoadPrint : public LoadTest {
  protected:
    int lc2 = 0;
    void SetUp() override {
        LoadTest::SetUp();
        Init_Area_Load_Module();
        lc2 = New_Loadcase(2)->id;
        deck->xmin = -1, deck->ymin = -1, deck->xmax = 5, deck->ymax = 5; // the plan's window
        for (int k = 63; k <= 75; ++k)
            Oli_Props().field[k] = 1; // every table, the sketches "einmal"
    }
    void TearDown() override {
        Clear_Area_Loads();
        LoadTest::TearDown();
    }
    Area_Load* Area_Load_Of(Model_Area* a, int key) {
        Area_Load* l = New_Area_Load();
        l->area = a, l->loadcase = key;
        return l;
    }
    static void Mask(Area_Load* l) { l->mask = Area_Load_Content_Mask(l); }
    // What the list writes for the load cases, after the start of a list.
    template <class F> std::string List_Of(F f) {
        return Text_Of([&](FILE* file) {
            f(nullptr, 0);
            f(file, lc->id);
            f(file, lc2);
        });
    }
    // The list parsed (no problem) and rendered to PDF by the list printer.
    void Rendered(const std::string& text) {
        const std::string list = dir + "/LOADS.OLI";
        Geo_Write_Text(list, text);
        grft::Document doc;
        EXPECT_TRUE(grft::Parse_Oli_File(list, doc));
        for (const std::string& p : doc.problems)
            ADD_FAILURE() << p;
        // The font folder as the program folder holds it: the input module's pictures (the
        // explanation sketches among them) beside the actions editor's symbols.
        const std::string font = dir + "/font";
        std::filesystem::create_directory(font);
        for (const char* from : {"/kwint/data/symbols", "/vemoextr/symbols"})
            std::filesystem::copy(std::string(SUITE_SOURCE_DIR) + from, font,
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
        const std::string prog = "VEMO_FONT=" + font + " " + std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
        EXPECT_EQ(std::system((prog + " " + list + " " + dir + "/LOADS.pdf > " + dir + "/oliprint.log 2>&1").c_str()), 0) << Geo_Read_Text(dir + "/oliprint.log");
    }
    // The tables of the parsed list.
    std::vector<grft::Block> Tables(const std::string& text) {
        grft::Document doc;
        grft::Parse_Oli(text, doc);
        std::vector<grft::Block> out;
        for (const grft::Block& b : doc.blocks)
            if (!b.titles[0].empty() && !b.stops.empty()) out.push_back(b);
        return out;
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

} // namespace

// Folded plate, "einmal": the temperature and area-load sketches in the first load case with
// their pages stored under 1 and 2, the second load case refers to them (" 1 0 2" and the
// reference line); the unit weights without a sketch.
TEST_F(LoadPrint, TheAreaTablesPrintTheirSketchesOnce) {
    Application(105);
    Model_Area* a = Square();
    Number();
    for (int key : {lc->id, lc2}) {
        Area_Load* l = Area_Load_Of(a, key);
        l->unit_weight = 25, l->t0 = 10, l->dt = -5;
        l->q1[2] = 3.5;
        Mask(l);
    }
    const std::string text = List_Of(Print_Volume_Weights);
    EXPECT_EQ(Count(text, "TEMPDEF.OCM"), 1);
    EXPECT_EQ(Count(text, "ALOADDEF.OCM"), 1);
    EXPECT_EQ(Count(text, "#STOREPAGENR\n1\n"), 1);
    EXPECT_EQ(Count(text, "#STOREPAGENR\n2\n"), 1);
    EXPECT_LT(text.find("TEMPDEF.OCM"), text.find(" Temperaturlasten ausgewiesener Fl\x84" "chen in Lastfall 1\n"));
    EXPECT_NE(text.find(" 1 0 0\n Temperaturlasten ausgewiesener Fl\x84" "chen in Lastfall 1\n"), std::string::npos);
    EXPECT_NE(text.find(" 1 0 2\n Temperaturlasten ausgewiesener Fl\x84" "chen in Lastfall 2\n \n"
                        " (vgl. Erl\x84uterungsskizze Seite \xCE{P1})\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 1 0 0\n Fl\x84" "chenlasten in Lastfall 1\n 1 1 -1 -1 3\n"), std::string::npos);
    EXPECT_NE(text.find(" 1 0 2\n Fl\x84" "chenlasten in Lastfall 2\n \n (vgl. Erl\x84uterungsskizze Seite \xCE{P2})\n"),
              std::string::npos);
    EXPECT_EQ(Count(text, " Raumgewichte ausgewiesener Fl\x84" "chen in Lastfall "), 2);
    // The rows: kind, number, the name padded to 18, the values.
    char row[160];
    std::snprintf(row, sizeof row, " Position   \xCE" "b%5d\xCEr  %-18s      25.000\n", a->ext_number, "Platte");
    EXPECT_EQ(Count(text, row), 2) << text;
    std::snprintf(row, sizeof row, " Position   \xCE" "b%5d\xCEr  %-18s      10.00      -5.00\n", a->ext_number, "Platte");
    EXPECT_EQ(Count(text, row), 2);
    std::snprintf(row, sizeof row, " Position   \xCE" "b%5d\xCEr  %-18s   G    konst.       0.000       0.000       3.500\n",
                  a->ext_number, "Platte");
    EXPECT_EQ(Count(text, row), 2);
    const auto tables = Tables(text);
    ASSERT_EQ(tables.size(), 6u);
    EXPECT_EQ(tables[4].lines.size() - size_t(tables[4].head_rows + tables[4].unit_rows), 1u) << "one row of the constant load";
    Rendered(text);
    // A new list prints the sketches again.
    EXPECT_EQ(Count(List_Of(Print_Volume_Weights), "TEMPDEF.OCM"), 1);
}

// The plate: no type column, no sketch, " 1 0 2" with the note on varying loads; a varying load
// prints its three support points with their ordinates.
TEST_F(LoadPrint, ThePlatesAreaLoadTable) {
    Application(104);
    Model_Area* a = Square();
    Number();
    Area_Load* l = Area_Load_Of(a, lc->id);
    l->constant = 0;
    l->point[0] = 1, l->point[1] = 2, l->point[2] = 3;
    l->q1[2] = 1, l->q2[2] = 2, l->q3[2] = 4;
    Mask(l);
    Oli_Props().field[69] = 2; // "immer": the plate has none all the same
    const std::string text = Text_Of([&](FILE* f) { Print_Volume_Weights(f, lc->id); });
    EXPECT_EQ(text.find("ALOADDEF"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n 1 0 2\n Fl\x84" "chenlasten in Lastfall 1\n \n Linear ver\x84nderliche"),
              std::string::npos);
    EXPECT_NE(text.find(" Fl\x84" "chentyp    Nr. Bezeichnung        bei Pkt.       q\xCE\\z\xCEr\n"), std::string::npos);
    char row[200];
    std::snprintf(row, sizeof row,
                  " Position   \xCE" "b%5d\xCEr  %-18s      1        1.000\n"
                  "                                           2        2.000\n"
                  "                                           3        4.000\n",
                  a->ext_number, "Platte");
    EXPECT_NE(text.find(row), std::string::npos) << text;
    Rendered(text);
}

// A name of 25 characters prints as its first 15 and "...", one of 10 padded with 8 blanks.
TEST_F(LoadPrint, NamesAreCutOrPadded) {
    Model_Area a;
    std::snprintf(a.name, sizeof a.name, "%-32s", "Decke ueber dem Erdgeschos");
    EXPECT_EQ(Area_Print_Name(&a), "Decke ueber dem...");
    std::snprintf(a.name, sizeof a.name, "%-32s", "Wohnzimmer");
    EXPECT_EQ(Area_Print_Name(&a), "Wohnzimmer        ");
    std::snprintf(a.name, sizeof a.name, "%-32s", "Achtzehn Zeichen !");
    EXPECT_EQ(Area_Print_Name(&a), "Achtzehn Zeichen !");
}

// Folded plate and wall with "einmal": the first load case gets the line-load sketch and
// " 1 0 3" (folded plate b + 1) or " 1 0 2" (wall), the second the reference and 4 or 3; a
// varying wall record prints its start and end rows.
TEST_F(LoadPrint, TheLineLoadTablesOfTheFoldedPlateAndTheWall) {
    for (int application : {105, 103}) {
        SCOPED_TRACE(application);
        Clear_Line_Loads();
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        Application(application);
        Model_Line* l = Line(0, 0, 4, 0);
        Number();
        for (int key : {lc->id, lc2}) {
            Line_Load* q = New_Line_Load();
            q->line = l, q->loadcase = key, q->constant = 0;
            q->start[0] = 1, q->end[0] = 2, q->start[2] = -3, q->end[2] = -4;
            Set_Line_Load_Flags(q);
        }
        const std::string text = List_Of(Print_Line_Loads);
        const bool wall = application == 103;
        EXPECT_EQ(Count(text, "LLOADDEF.OCM"), 1);
        EXPECT_EQ(Count(text, "#STOREPAGENR\n3\n"), 1);
        EXPECT_NE(text.find(wall ? " 1 0 2\n Linienlasten der Typen G, S und W in Lastfall 1\n"
                                 : " 1 0 3\n Linienlasten der Typen G, S und W in Lastfall 1\n"),
                  std::string::npos);
        EXPECT_NE(text.find(wall ? " 1 0 3\n Linienlasten der Typen G, S und W in Lastfall 2\n"
                                 : " 1 0 4\n Linienlasten der Typen G, S und W in Lastfall 2\n"),
                  std::string::npos);
        EXPECT_NE(text.find("Erl\x84uterungsskizze Seite \xCE{P3})\n"), std::string::npos);
        char rows[200];
        if (wall)
            std::snprintf(rows, sizeof rows,
                          " \xCE" "b%5d\xCEr\xCETA\xCEr %5d           G        1.000      -3.000\n"
                          " \xCE" "b%5d\xCEr\xCETE\xCEr        %5d    G        2.000      -4.000\n",
                          l->number, l->start->number, l->number, l->end->number);
        else
            std::snprintf(rows, sizeof rows,
                          " \xCE" "b%5d\xCEr\xCETA\xCEr %5d           G    ---         1.000       0.000      -3.000       0.000\n",
                          l->number, l->start->number);
        EXPECT_EQ(Count(text, rows), 2) << text;
        for (const grft::Block& t : Tables(text))
            EXPECT_EQ(t.lines.size() - size_t(t.head_rows + t.unit_rows), 2u) << "start and end row";
        Rendered(text);
    }
}

// The plate writes " 1 0 3" for the three lines after its title: the reader then takes the
// column line where it stands; never a sketch.
TEST_F(LoadPrint, ThePlatesLineLoadHeadAnnouncesItsThreeLines) {
    Application(104);
    Model_Line* l = Line(0, 0, 4, 0);
    Number();
    Line_Load* q = New_Line_Load();
    q->line = l, q->loadcase = lc->id;
    q->start[2] = 5, q->start[3] = 1.25;
    Set_Line_Load_Flags(q);
    Oli_Props().field[71] = 2;
    const std::string text = Text_Of([&](FILE* f) { Print_Line_Loads(f, lc->id); });
    EXPECT_EQ(text.find("LLOADDEF"), std::string::npos);
    EXPECT_NE(text.find("#SHOWTABLE\n 1 0 3\n Linienlasten in Lastfall 1\n"), std::string::npos);
    const auto tables = Tables(text);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].stops.size(), 2u);
    EXPECT_DOUBLE_EQ(tables[0].stops[0], 6.7);
    EXPECT_DOUBLE_EQ(tables[0].stops[1], 21.6);
    char row[120];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr  %5d  %5d        5.000       1.250\n", l->number,
                  l->start->number, l->end->number);
    EXPECT_NE(text.find(row), std::string::npos) << text;
    Rendered(text);
}

// Only plane-related loads: no first table and no bookmark. A load whose plane was deleted is
// listed with its plane shown as missing and marks its line.
TEST_F(LoadPrint, PlaneRelatedLoadsAndADeletedPlane) {
    Application(105);
    Model_Line* l = Line(0, 0, 4, 0);
    Model_Line* m = Line(0, 1, 4, 1);
    Number();
    Model_Plane* gone = New_Plane();
    gone->c = 1, gone->d = 2;
    for (Model_Line* x : {l, m}) {
        Line_Load* q = New_Line_Load();
        q->line = x, q->loadcase = lc->id, q->kind = Line_Load_Plane;
        q->plane = x == l ? deck : gone;
        q->start[2] = 2;
        Set_Line_Load_Flags(q);
    }
    Delete_Plane(gone);
    const std::string text = Text_Of([&](FILE* f) { Print_Line_Loads(f, lc->id); });
    EXPECT_EQ(text.find("Linienlasten der Typen"), std::string::npos);
    EXPECT_EQ(text.find("#SETBOOKMARK"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 0 3\n Ebenenbezogene Linienlasten in Lastfall 1\n"), std::string::npos);
    EXPECT_NE(text.find(std::string("   ") + Get_Plane_Name(deck) + "        0.000       0.000       2.000"),
              std::string::npos);
    EXPECT_NE(text.find("   <Bezugsebene fehlt>          0.000       0.000       2.000"), std::string::npos);
    Clear_Line_Marks();
    Mark_Loaded_Lines_Of_Loadcase(lc->id);
    EXPECT_TRUE(Get_Line_Mark(l));
    EXPECT_TRUE(Get_Line_Mark(m));
    Rendered(text);
    // A load of type G beside them opens the first table under its bookmark.
    Line_Load* g = New_Line_Load();
    g->line = m, g->loadcase = lc->id, g->start[2] = 1;
    Set_Line_Load_Flags(g);
    const std::string both = Text_Of([&](FILE* f) { Print_Line_Loads(f, lc->id); });
    EXPECT_EQ(Count(both, "#SETBOOKMARK\n0\n Linienlasten\n"), 1) << both;
}

// The beam special loads of a beam line: the temperature sketch once, A at both ends from the
// section (cm2 to m2), the class's columns.
TEST_F(LoadPrint, TheBeamSpecialLoads) {
    Application(105);
    Model_Line* l = Line(0, 0, 4, 0);
    Number();
    l->beam = New_Beam_Material();
    l->beam->linked = 0; // a free beam: no plane needed
    // The bare section 20 x 30 cm at both ends: 600 cm2 = 0.06 m2.
    l->beam->h1 = l->beam->h2 = 20, l->beam->b1 = l->beam->b2 = 30;
    for (int key : {lc->id, lc2}) {
        Line_Load* q = New_Line_Load();
        q->line = l, q->loadcase = key;
        q->gamma = 25, q->t0 = 10, q->dtm = 2, q->dtn = 3, q->bm = 0.3, q->hn = 0.2;
        Set_Line_Load_Flags(q);
    }
    const std::string text = List_Of(Print_Line_Loads);
    EXPECT_EQ(Count(text, "TEMPLOAD.OCM"), 1);
    EXPECT_NE(text.find(" 1 0 2\n Stabsonderlasten in Lastfall 1\n"), std::string::npos);
    EXPECT_NE(text.find(" 1 0 3\n Stabsonderlasten in Lastfall 2\n"), std::string::npos);
    char row[160];
    std::snprintf(row, sizeof row, " \xCE" "b%5d\xCEr  %5d  %5d    25.000  0.0600  0.0600   10.000   2.000   3.000   0.300   0.200\n",
                  l->number, l->start->number, l->end->number);
    EXPECT_EQ(Count(text, row), 2) << text;
    Rendered(text);
}

// The picture of the loaded objects: the line load's diagram (a constant qZ on a 4 m line: n + 1
// strokes and 2 n edges, n the stations of the line; its moment 12 arc segments and a head of
// two strokes per station) and the area load's distribution (the
// square's 16 boundary nodes and the closing one: 16 strokes, 16 edges and a fill over 17
// tips), each between its colour records, with the value labels at their places.
TEST_F(LoadPrint, TheLoadPictureCarriesTheDrawingRecords) {
    Application(104);
    Model_Area* a = Square();
    Number();
    Model_Line* edge = First_Line();
    Line_Load* q = New_Line_Load();
    q->line = edge, q->loadcase = lc->id, q->start[2] = 5, q->start[3] = 2;
    Set_Line_Load_Flags(q);
    Area_Load* s = Area_Load_Of(a, lc->id);
    s->q1[2] = s->q2[2] = s->q3[2] = 2;
    Mask(s);
    Oli_Props().field[56] = 1;
    for (int k = 60; k <= 62; ++k)
        Oli_Props().field[k] = 1;
    Display().s[Disp_Ordinates_First + 1] = Display().s[Disp_Ordinates_First + 2] = 1;
    Write_System_Print_List("QUAD"); // the list's own file: the picture needs its print file
    const std::string text = Geo_Read_Text(dir + "/QUAD_SY0.OLI");
    const size_t at = text.find(" belastete Objekte in Lastfall 1\n");
    ASSERT_NE(at, std::string::npos);
    const std::string picture = text.substr(at, text.find("\n0\n\n", at) - at);
    // The two components in the order of their depths: their strokes between the colour
    // records.
    std::vector<int> strokes;
    for (size_t at = picture.find("6 0.02\n61\n50 0 88 176\n60\n"); at != std::string::npos;
         at = picture.find("6 0.02\n61\n50 0 88 176\n60\n", at + 1))
        strokes.push_back(Count(picture.substr(at, picture.find("61\n50 0 0 0\n60\n", at) - at), "\n1 "));
    ASSERT_EQ(strokes.size(), 2u);
    std::sort(strokes.begin(), strokes.end());
    const int n = Line_Load_Station_Count(4.0);
    EXPECT_EQ(strokes[0], (n + 1) + 2 * n);
    EXPECT_EQ(strokes[1], 14 * (n + 1));
    EXPECT_EQ(Count(picture, "\xAE" "5.00 kN/m\xAF"), 1) << "a constant load: its value once, in the middle";
    EXPECT_EQ(Count(picture, "\xAE" "2.00 kNm/m\xAF"), 1);
    const size_t area = picture.find("6 0.01\n61\n50  80  10 135\n60\n");
    ASSERT_NE(area, std::string::npos);
    const std::string distribution = picture.substr(area, picture.find("22 0\n", area) - area);
    EXPECT_EQ(Count(distribution, "\n1 "), 32);
    EXPECT_NE(picture.find("\n18 17\n", area), std::string::npos);
    EXPECT_EQ(Count(picture, "\xAEqZ=2.00 kN/m\xFD\xAF"), 1);
    Rendered(text);
}

// The system print lists of the folded plate, the wall and the plate with every kind of load:
// parsed without a problem and rendered.
TEST_F(LoadPrint, TheWholeListsRender) {
    for (int application : {105, 103, 104}) {
        SCOPED_TRACE(application);
        Clear_Line_Loads();
        Clear_Area_Loads();
        Delete_All_Point_Loads();
        Delete_All_Areas();
        Delete_All_Lines();
        Delete_All_Points();
        Application(application);
        Set_System_Oli_Presets();
        for (int k = 63; k <= 75; ++k)
            Oli_Props().field[k] = 1;
        Model_Area* a = Square();
        Number();
        for (int key : {lc->id, lc2}) {
            Area_Load* c = Area_Load_Of(a, key);
            c->q1[0] = 1, c->q1[2] = 2, c->unit_weight = 25, c->t0 = 5, c->dt = 10;
            Mask(c);
            Model_Line* l = First_Line();
            Line_Load* q = New_Line_Load();
            q->line = l, q->loadcase = key, q->constant = 0;
            q->start[0] = 1, q->end[0] = 2, q->start[2] = 3, q->end[2] = 4, q->start[3] = 1, q->end[3] = 1;
            Set_Line_Load_Flags(q);
            Line_Load* e = New_Line_Load();
            e->line = l->next, e->loadcase = key, e->kind = Line_Load_Plane, e->plane = deck;
            e->start[2] = 2;
            Set_Line_Load_Flags(e);
            Point_Load* p = New_Point_Load();
            p->point = Find_Point_By_Ext_Number(1), p->loadcase = key, p->value[2] = 10;
            Set_Point_Load_Flags(p);
        }
        First_Line()->beam = New_Beam_Material();
        First_Line()->beam->linked = 0;
        First_Line()->beam->A1 = 400;
        for (Line_Load* q = First_Line_Load(); q; q = q->next)
            if (q->kind != Line_Load_Plane) q->gamma = 25, q->dtn = 5, Set_Line_Load_Flags(q);
        Write_System_Print_List("QUAD");
        const std::string text = Geo_Read_Text(dir + "/QUAD_SY0.OLI");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(Count(text, "Stabsonderlasten in Lastfall "), 2);
        EXPECT_EQ(Count(text, "Fl\x84" "chenlasten in Lastfall "), 2);
        EXPECT_EQ(Count(text, "Temperaturlasten ausgewiesener"), 2);
        Rendered(text);
    }
}

// The marks of the loaded areas: a constant load, a unit weight or a temperature marks its area;
// a varying load whose support point is missing does not, nor a load of another load case.
TEST_F(LoadPrint, TheLoadedAreasAreMarked) {
    Model_Area* a = Square();
    Model_Area* b = Polygon_Area(Area_Position, {{5, 0}, {9, 0}, {9, 4}, {5, 4}});
    Model_Area* c = Polygon_Area(Area_Position, {{10, 0}, {14, 0}, {14, 4}, {10, 4}});
    Number();
    Area_Load* t = Area_Load_Of(a, lc->id);
    t->t0 = 5;
    Area_Load* v = Area_Load_Of(b, lc->id);
    v->constant = 0, v->point[0] = 1, v->point[1] = 2, v->point[2] = 999;
    v->q1[2] = 4;
    Area_Load* other = Area_Load_Of(c, lc2);
    other->q1[2] = 1;
    for (Area_Load* l : {t, v, other})
        Mask(l);
    Clear_Area_Marks();
    Mark_Loaded_Areas(lc->id);
    EXPECT_TRUE(Get_Area_Has_Loads(a));
    EXPECT_FALSE(Get_Area_Has_Loads(b));
    EXPECT_FALSE(Get_Area_Has_Loads(c));
    v->point[2] = 3;
    Mark_Loaded_Areas(lc->id);
    EXPECT_TRUE(Get_Area_Has_Loads(b));
    Clear_Area_Marks();
    EXPECT_FALSE(Get_Area_Has_Loads(a)) << "a new load case starts unmarked";
    EXPECT_EQ(Current_Print_Picture(), nullptr) << "no picture outside a list";
}
