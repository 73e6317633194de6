// The tabular editor of the load pictures: the rows built from the model (self weight,
// temperature, whole-beam and partial pictures with segments by the mapping of their kind,
// imperfections of every layer), the transfer back (the same records again, two self-weight
// rows adding up, 2.9 taken as 2, a row naming a missing beam and load case counting two errors
// with its lines and the red summary), the position switches of every row after a mode mark,
// the warnings of the number cells in the strip, and the sheet by script (cancel leaves model
// and undo history, OK without edits keeps the records, seven tabs in the shell class).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "beamload_fixture.h"
#include "example_frame_typing.h"
#include "kwint/app/kwdata.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsteel.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/edtyped.h"
#include "kwint/frame/kwframeimpedit.h"
#include "kwint/frame/kwframeinput.h"
#include "kwint/frame/kwframeloadtab.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwnodeload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemoextr/members/qimport.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwmain.h"
#include "workfile.h"

namespace {

class LoadTable : public BeamLoadTest {
  protected:
    int area = -1;
    Model_Line* b1 = nullptr;
    Model_Line* b2 = nullptr;
    void SetUp() override {
        BeamLoadTest::SetUp();
        Clear_Undo_Files();
        Reset_Frame_Load_Table();
        Loadcase(1), Loadcase(3);
        Imperfection(1, 1, "manuell");
        Imperfection(2, 1, "zweite");
        b1 = Beam(0, 0, 4, 0);
        b2 = Beam(0, 2, 3, 2);
    }
    void TearDown() override {
        if (area >= 0) {
            Release_Typed_List(area);
            Close_View_Area(area);
            Undefine_Prop_Sheet();
        }
        Clear_Undo_Files();
        BeamLoadTest::TearDown();
    }
    void Open_Area() {
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            if (it->text) texts.push_back(it->text);
        return texts;
    }
    bool Shown(const std::string& text) const {
        const std::vector<std::string> t = Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    const ViewAreaItem* Text_Item(const std::string& text) const {
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            if (it->text && text == it->text) return it;
        return nullptr;
    }
    template <class Row> static std::vector<Row> Rows(int table) {
        std::vector<Row> out;
        for (void* v = First_Typed_Record(table); v; v = Next_Typed_Record(table)) out.push_back(*static_cast<Row*>(v));
        return out;
    }
    // The model's loads as a sorted list of texts: one per record and one per picture.
    static std::vector<std::string> Model_Loads() {
        std::vector<std::string> out;
        char text[240];
        for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
            std::snprintf(text, sizeof text, "lc %d beam %d sw %d %.3f t %d %.3f %.3f %d %.3f %d %.3f", r->loadcase,
                          r->beam ? r->beam->number : 0, r->self_weight, r->density, r->temperature, r->to, r->tu,
                          r->height_source, r->height, r->expansion_source, r->alpha_t);
            out.push_back(text);
            for (const Load_Picture* p = r->pictures; p; p = p->next) {
                std::snprintf(text, sizeof text, "lc %d beam %d kind %d dir %d mode %d %.3f %.3f %.3f %.3f %.3f",
                              r->loadcase, r->beam ? r->beam->number : 0, p->kind, p->direction, p->mode, p->qa,
                              p->qe, p->a, p->l, p->e);
                out.push_back(text);
            }
        }
        for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
            std::snprintf(text, sizeof text, "imp %d beam %d %.4f %.4f %.4f", r->key, r->beam ? r->beam->number : 0,
                          r->wc, r->w0, r->phi0);
            out.push_back(text);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static Load_Picture* Picture(Frame_Beam_Loads* r, int kind, double qa, double qe, double a, double l, double e,
                                 int mode = 3, int direction = 1) {
        Load_Picture* p = Add_Load_Picture(r, kind);
        p->qa = qa, p->qe = qe, p->a = a, p->l = l, p->e = e, p->mode = mode, p->direction = direction;
        return p;
    }
    // The model of the round trip: on beam 1 (4 m) in load case 1 self weight, temperature
    // with a given height, a constant load (S), a partial load over 1 .. 3 m and a point load;
    // in load case 3 on beam 2 (3 m) a trapezoid; a picture of the shell's kind and one of 0
    // kN/m that have no page or no segment; two imperfections.
    void Fill_Model() {
        Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, b1);
        r->self_weight = 1, r->density = 25;
        r->temperature = 1, r->to = 10, r->tu = -5, r->height_source = 2, r->height = 0.5;
        Picture(r, 1, 2, 0, 0, 0, 0, 3, 2);
        Picture(r, 5, 3, 0, 1, 2, 0, 3);
        Picture(r, 11, 10, 2, 0, 0, 2.5, 1, 3);
        Picture(r, 12, 4, 0, 0, 0, 0);
        Picture(r, 1, 0, 0, 0, 0, 0);
        Calc_Load_Segments(r, 4);
        Frame_Beam_Loads* s = Get_Frame_Beam_Loads(103, b2);
        Picture(s, 4, 1, 3, 0, 0, 0);
        Calc_Load_Segments(s, 3);
        Find_Or_Create_Imperfection(11 | Imperfection_Key_Bit, b1)->w0 = 6;
        Beam_Imperfection* i = Find_Or_Create_Imperfection(12 | Imperfection_Key_Bit, b2);
        i->wc = 1, i->phi0 = 0.25;
    }
};

// The rows by hand from the model above.
TEST_F(LoadTable, TheRowsOfTheModel) {
    Fill_Model();
    Open_Area();
    const auto sw = Rows<Self_Weight_Row>(Build_Self_Weight_Table(area));
    ASSERT_EQ(sw.size(), 1u);
    EXPECT_EQ(std::make_tuple(sw[0].loadcase, sw[0].beam, sw[0].density), std::make_tuple(1.0, 1.0, 25.0));
    const auto t = Rows<Temperature_Row>(Build_Temperature_Table(area));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(std::make_tuple(t[0].to, t[0].tu, t[0].height, t[0].height_given, t[0].coefficient_given),
              std::make_tuple(10.0, -5.0, 0.5, 1, 0));
    const auto k1 = Rows<Full_Length_Load_Row>(Build_Full_Length_Load_Table(area, 1));
    ASSERT_EQ(k1.size(), 1u) << "the picture of 0 kN/m has no segment";
    EXPECT_EQ(std::make_tuple(k1[0].first, k1[0].type), std::make_tuple(2.0, 2));
    const auto k4 = Rows<Full_Length_Load_Row>(Build_Full_Length_Load_Table(area, 4));
    ASSERT_EQ(k4.size(), 1u);
    EXPECT_EQ(std::make_tuple(k4[0].loadcase, k4[0].beam, k4[0].first, k4[0].second),
              std::make_tuple(3.0, 2.0, 1.0, 3.0));
    const auto k5 = Rows<Partial_Load_Row>(Build_Partial_Load_Table(area, 5));
    ASSERT_EQ(k5.size(), 1u);
    EXPECT_EQ(std::make_tuple(k5[0].first, k5[0].a, k5[0].l, k5[0].mode, k5[0].editable[0], k5[0].editable[1],
                              k5[0].editable[2]),
              std::make_tuple(3.0, 1.0, 2.0, 3, 1, 1, 0));
    const auto k11 = Rows<Partial_Load_Row>(Build_Partial_Load_Table(area, 11));
    ASSERT_EQ(k11.size(), 1u);
    EXPECT_EQ(std::make_tuple(k11[0].first, k11[0].second, k11[0].e, k11[0].type, k11[0].mode, k11[0].editable[0]),
              std::make_tuple(10.0, 2.0, 2.5, 3, 1, 0));
    EXPECT_TRUE(Rows<Partial_Load_Row>(Build_Partial_Load_Table(area, 8)).empty());
    const auto imp = Rows<Imperfection_Row>(Build_Imperfection_Table(area));
    ASSERT_EQ(imp.size(), 2u);
    EXPECT_EQ(std::make_tuple(imp[0].imperfection, imp[0].line, imp[0].w0), std::make_tuple(1.0, 1.0, 6.0));
    EXPECT_EQ(std::make_tuple(imp[1].imperfection, imp[1].line, imp[1].wc, imp[1].phi0),
              std::make_tuple(2.0, 2.0, 1.0, 0.25));
}

// Built and transferred without edits: the same records and pictures, less the ones without a
// page or a segment.
TEST_F(LoadTable, TheTransferGivesTheSameLoadsBack) {
    Fill_Model();
    // What must come back: the model without the kind-12 picture and the empty one.
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, b1);
    std::vector<std::string> want;
    {
        for (Load_Picture* p = r->pictures; p;) p = (p->kind == 12 || (p->kind == 1 && p->qa == 0)) ? Remove_Load_Picture(r, p) : p->next;
        want = Model_Loads();
        Picture(r, 12, 4, 0, 0, 0, 0);
        Calc_Load_Segments(r, 4);
    }
    Open_Area();
    Build_Self_Weight_Table(area);
    Build_Temperature_Table(area);
    for (int kind : {1, 2, 3, 4}) Build_Full_Length_Load_Table(area, kind);
    for (int kind = 5; kind <= 11; ++kind) Build_Partial_Load_Table(area, kind);
    const int imperfections = Build_Imperfection_Table(area);
    Free_All_Frame_Beam_Loads();
    int y = 20, errors = 0;
    errors += Check_Self_Weight_Table(area, &y);
    errors += Check_Temperature_Table(area, &y);
    for (int kind : {1, 2, 3, 4}) errors += Check_Full_Length_Load_Table(area, &y, kind);
    for (int kind = 5; kind <= 11; ++kind) errors += Check_Partial_Load_Table(area, &y, kind);
    errors += Apply_Imperfection_Table(area, &y, imperfections);
    EXPECT_EQ(errors, 0);
    // As the sheet does after the transfer: the segments for the beam lengths.
    for (Frame_Beam_Loads* q = First_Frame_Beam_Loads(); q; q = q->next) Calc_Load_Segments(q, Get_Line_Length(q->beam));
    Purge_Frame_Beam_Loads(nullptr);
    EXPECT_EQ(Model_Loads(), want);
    // One summary line per page, 15 pixels apart, green with the character 6.
    EXPECT_EQ(y, 20 + 15 * 14);
    const ViewAreaItem* ok = Text_Item("Eigengewichtslasten  \x06");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->colour, Nearest_RGB_Color(0, 120, 0));
    EXPECT_TRUE(Shown("Stabeinzellasten  \x06"));
    EXPECT_TRUE(Shown("Imperfektionseigenschaften  \x06"));
}

// Rows typed into the tables: two self-weight rows of one beam and load case add, 2.9 is taken
// as 2, two picture rows give two pictures, and a row naming beam 9 and load case 7 counts two
// errors with one line each and the red bold summary.
TEST_F(LoadTable, RowsTypedIntoTheTables) {
    Open_Area();
    const int sw = Build_Self_Weight_Table(area);
    const int k1 = Build_Full_Length_Load_Table(area, 1);
    for (const Self_Weight_Row& row : {Self_Weight_Row{1, 1, 25}, Self_Weight_Row{1.9, 1.2, 5},
                                       Self_Weight_Row{3.9, 2.9, 18}, Self_Weight_Row{7, 9, 1}})
        Append_Typed_Record(sw, &row);
    for (const Full_Length_Load_Row& row : {Full_Length_Load_Row{3, 1, 2, 0, 1, 0}, Full_Length_Load_Row{3, 1, 5, 0, 3, 0}})
        Append_Typed_Record(k1, &row);
    int y = 20;
    EXPECT_EQ(Check_Self_Weight_Table(area, &y), 2);
    EXPECT_EQ(Check_Full_Length_Load_Table(area, &y, 1), 0);
    EXPECT_EQ(y, 20 + 15 * 2 + 15 + 15);
    const Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, b1);
    EXPECT_EQ(r->self_weight, 1);
    EXPECT_DOUBLE_EQ(r->density, 30);
    EXPECT_DOUBLE_EQ(Get_Frame_Beam_Loads(103, b2)->density, 18);
    const Frame_Beam_Loads* q = Get_Frame_Beam_Loads(103, b1);
    ASSERT_EQ(q->picture_count, 2);
    EXPECT_EQ(std::make_tuple(q->pictures->qa, q->pictures->direction), std::make_tuple(2.0, 1));
    EXPECT_EQ(std::make_tuple(q->pictures->next->qa, q->pictures->next->direction), std::make_tuple(5.0, 3));
    EXPECT_TRUE(Shown("Eigengewichtslasten: Stab 9 exisitiert nicht. (Tabellenzeile wird ignoriert)"));
    EXPECT_TRUE(Shown("Eigengewichtslasten: Lastfall 7 ist nicht definiert. (Tabellenzeile wird ignoriert)"));
    const ViewAreaItem* sum = Text_Item("Eigengewichtslasten  2 Fehler entdeckt");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_TRUE(Shown("Gleichstreckenlasten  \x06"));
}

// The imperfection page replaces every record: a layer without rows loses its records, rows of
// a missing line or imperfection are listed and skipped.
TEST_F(LoadTable, TheImperfectionPage) {
    Find_Or_Create_Imperfection(12 | Imperfection_Key_Bit, b1)->wc = 4;
    Open_Area();
    const int table = Build_Imperfection_Table(area);
    Clear_Typed_List(table);
    for (const Imperfection_Row& row : {Imperfection_Row{1, 2, 0.5, 3, 0.1}, Imperfection_Row{1, 8, 1, 1, 1},
                                        Imperfection_Row{5, 1, 1, 1, 1}})
        Append_Typed_Record(table, &row);
    int y = 0;
    EXPECT_EQ(Apply_Imperfection_Table(area, &y, table), 2);
    ASSERT_EQ(Count_Imperfections(), 1);
    const Beam_Imperfection* r = First_Imperfection();
    EXPECT_EQ(std::make_tuple(r->key, r->beam, r->wc, r->w0, r->phi0, r->description),
              std::make_tuple(11 | Imperfection_Key_Bit, b2, 0.5, 3.0, 0.1, 1));
    EXPECT_TRUE(Shown("Vorverformungen: Linie 8 exisitiert nicht. (Tabellenzeile wird ignoriert)"));
    EXPECT_TRUE(Shown("Vorverformungen: Imperfektion 5 ist nicht definiert. (Tabellenzeile wird ignoriert)"));
    EXPECT_TRUE(Shown("Imperfektionseigenschaften  2 Fehler entdeckt"));
    EXPECT_EQ(y, 45);
}

// A mode mark's change sets the switches of every row of the current table by its mode.
TEST_F(LoadTable, AModeMarkUpdatesTheSwitchesOfEveryRow) {
    Open_Area();
    const int table = Build_Partial_Load_Table(area, 5);
    for (int mode : {1, 2, 3, 7}) {
        Partial_Load_Row row;
        row.mode = mode;
        row.editable[0] = row.editable[1] = row.editable[2] = 5;
        Append_Typed_Record(table, &row);
    }
    Set_Current_Load_Table(table);
    Update_Auto_Position_Flags(0);
    const auto rows = Rows<Partial_Load_Row>(table);
    const int want[4][3] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {5, 5, 5}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[size_t(k)].editable[i], want[k][i]) << k << " " << i;
}

// A typed number that names nothing shows the red warning in the strip; one that names
// something (truncated: 1.7 is 1) clears it.
TEST_F(LoadTable, WarningsOfTheNumberCells) {
    Open_Area();
    Init_Table_Message_Strip(100, 300, 500);
    struct Case {
        void (*warn)(intptr_t);
        double missing, present;
        const char* text;
    } cases[] = {{Warn_Missing_Loadcase, 2, 3.5, "Warnung: Der Lastfall 2 ist nicht definiert!"},
                 {Warn_Missing_Beam, 9, 1.7, "Warnung: Der Stab 9 existiert nicht!"},
                 {Warn_Missing_Node, 40, 1, "Warnung: Der Knoten 40 existiert nicht!"},
                 {Warn_Missing_Imperfection, 3, 2, "Warnung: Die Imperfektion 3 ist nicht definiert!"}};
    // Each warning sounds the warning tone (headless: logged), a cleared one not.
    const char* kept = std::getenv("DATA");
    const std::string keep = kept ? kept : "";
    const std::string data = dir + "/sounds";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/HEY.WAV") << "RIFF";
    setenv("DATA", data.c_str(), 1);
    for (const Case& c : cases) {
        double v = c.missing;
        c.warn(reinterpret_cast<intptr_t>(&v));
        EXPECT_STREQ(Table_Message(), c.text);
        v = c.present;
        c.warn(reinterpret_cast<intptr_t>(&v));
        EXPECT_STREQ(Table_Message(), "") << c.text;
    }
    EXPECT_EQ(Logged("Klang: " + data + "/HEY.WAV"), 4);
    if (kept)
        setenv("DATA", keep.c_str(), 1);
    else
        unsetenv("DATA");
    // The warning is drawn red at the strip's text position (x + 9, base line y + 13).
    double v = 9;
    Warn_Missing_Beam(reinterpret_cast<intptr_t>(&v));
    const uint32_t red = plat::Gfx_Rgb(Nearest_RGB_Color(255, 0, 0));
    bool seen = false;
    for (int y = 300; y <= 313; ++y)
        for (int x = 109; x < 160; ++x) seen = seen || plat::Gfx_Pixel(x, y) == red;
    EXPECT_TRUE(seen);
    Clear_Table_Message();
    seen = false;
    for (int y = 300; y <= 313; ++y)
        for (int x = 109; x < 160; ++x) seen = seen || plat::Gfx_Pixel(x, y) == red;
    EXPECT_FALSE(seen);
}

// The row of each partial kind: after load case (x 50) and beam (x 110) the kind's values and
// positions at their x (y + 10), each position with "automat." while its switch is off and its
// mode mark at the same x (y + 6), then the three load-type marks.
TEST_F(LoadTable, ThePartialKindsShowTheirCells) {
    Open_Area();
    struct Cell {
        char field; // q first, r second, a, l, e
        int x;
    };
    struct Case {
        int kind;
        std::vector<Cell> cells;
        int types[3];
    } cases[] = {{5, {{'q', 170}, {'a', 252}, {'l', 334}, {'e', 416}}, {500, 516, 532}},
                 {6, {{'q', 170}, {'a', 252}, {'l', 334}, {'e', 416}}, {500, 516, 532}},
                 {7, {{'q', 170}, {'a', 252}, {'l', 334}, {'e', 416}}, {500, 516, 532}},
                 {10, {{'q', 170}, {'a', 252}, {'l', 334}, {'e', 416}}, {500, 516, 532}},
                 {8, {{'q', 170}, {'r', 238}, {'a', 322}, {'l', 404}, {'e', 486}}, {570, 586, 602}},
                 {9, {{'q', 170}, {'a', 252}, {'e', 334}}, {418, 434, 450}},
                 {11, {{'q', 170}, {'r', 238}, {'a', 322}, {'e', 404}}, {488, 504, 520}}};
    const int x = 28, y = 40;
    for (const Case& c : cases) {
        const size_t floats = Items_Of_Kind(area, 10).size(), marks = Items_Of_Kind(area, 8).size();
        Partial_Load_Row row;
        Draw_Partial_Load_Row(c.kind, 1, area, x, y, &row);
        const auto f = Items_Of_Kind(area, 10), m = Items_Of_Kind(area, 8);
        ASSERT_EQ(f.size() - floats, c.cells.size() + 2) << c.kind;
        EXPECT_EQ(std::make_tuple(f[floats]->value, f[floats]->x1, f[floats]->y1), std::make_tuple(&row.loadcase, x + 50, y + 10));
        EXPECT_EQ(std::make_tuple(f[floats + 1]->value, f[floats + 1]->x1), std::make_tuple(&row.beam, x + 110));
        // The mode marks of the positions, then the type marks.
        size_t mark = marks;
        for (size_t k = 0; k < c.cells.size(); ++k) {
            const Cell& cell = c.cells[k];
            const ViewAreaItem* it = f[floats + 2 + k];
            const int index = cell.field == 'a' ? 0 : cell.field == 'l' ? 1 : 2;
            double* want = cell.field == 'q' ? &row.first : cell.field == 'r' ? &row.second
                           : cell.field == 'a' ? &row.a : cell.field == 'l' ? &row.l : &row.e;
            EXPECT_EQ(std::make_tuple(it->value, it->x1, it->y1), std::make_tuple(want, x + cell.x, y + 10))
                << c.kind << " " << cell.field;
            if (cell.field == 'q' || cell.field == 'r') continue;
            EXPECT_EQ(it->active, &row.editable[index]) << c.kind << " " << cell.field;
            ASSERT_LT(mark, m.size());
            EXPECT_EQ(std::make_tuple(m[mark]->target, m[mark]->number, m[mark]->x1, m[mark]->y1),
                      std::make_tuple(&row.mode, index + 1, x + cell.x, y + 6))
                << c.kind << " " << cell.field;
            ++mark;
        }
        ASSERT_EQ(m.size() - mark, 3u) << c.kind;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(std::make_tuple(m[mark + size_t(k)]->target, m[mark + size_t(k)]->number, m[mark + size_t(k)]->x1),
                      std::make_tuple(&row.type, k + 1, x + c.types[k]))
                << c.kind;
    }
    // Another kind draws nothing.
    const size_t before = Items_Of_Kind(area, 10).size();
    Partial_Load_Row row;
    Draw_Partial_Load_Row(4, 1, area, x, y, &row);
    Draw_Partial_Load_Row(5, 2, area, x, y, &row);
    EXPECT_EQ(Items_Of_Kind(area, 10).size(), before);
}

class LoadTableSheet : public LoadTable {};

// Cancelled: the model and the undo history as they were. OK without edits: the same loads;
// one undo step "Lastbilder tabellarisch bearbeiten".
TEST_F(LoadTableSheet, CancelAndOkWithoutEdits) {
    Fill_Model();
    const std::vector<std::string> before = Model_Loads();
    const int stored = Undo_State().stored;
    const int shown = plat::Sheet_Activation_Count("Lastbilder (tabellarisch)");
    Script("sheet Lastbilder (tabellarisch)\nclick \"Temperaturlasten\"\nclick \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Model_Loads(), before);
    EXPECT_GT(plat::Sheet_Activation_Count("Lastbilder (tabellarisch)"), shown);
    Script("sheet Lastbilder (tabellarisch)\nclick \"Imperfektionseigenschaften\"\nclick \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Undo_State().stored, stored + 1);
    const Undo_Ring& u = Undo_State();
    EXPECT_STREQ(u.texts[(u.index + u.levels - 1) % u.levels], "Lastbilder tabellarisch bearbeiten");
    std::vector<std::string> after = Model_Loads();
    // The kind-12 picture and the picture without a segment are gone, all else the same.
    std::vector<std::string> want;
    for (const std::string& s : before)
        if (s.find("kind 12") == std::string::npos && s.find("kind 1 dir 1 mode 3 0.000") == std::string::npos)
            want.push_back(s);
    EXPECT_EQ(after, want);
}

// The shell class: seven tabs (the seventh the support displacements, no imperfection page);
// its kind-12 picture comes back, a frame kind-5 picture has no page there and is gone.
TEST_F(LoadTableSheet, TheShellClassHasSevenPages) {
    Application(121);
    Frame_Beam_Loads* r = Get_Frame_Beam_Loads(101, b1);
    Picture(r, 12, 4, 0, 0, 0, 0);
    Picture(r, 5, 3, 0, 1, 2, 0, 3);
    Calc_Load_Segments(r, 4);
    const int stored = Undo_State().stored;
    Script("sheet Lastbilder (tabellarisch)\nclick \"Imperfektionseigenschaften\"\nclick \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Undo_State().stored, stored) << "no eighth tab to click: the sheet ran out of events";
    ASSERT_EQ(r->picture_count, 2);
    Script("sheet Lastbilder (tabellarisch)\nclick \"Auflagerzwangsverformungen\"\nclick \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Undo_State().stored, stored + 1);
    r = First_Frame_Beam_Loads();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->picture_count, 1);
    EXPECT_EQ(r->pictures->kind, 12);
    EXPECT_EQ(r->pictures->qa, 4);
}

// The beam of the self-weight row typed as 9: the red warning in the strip while typing, and at
// OK the row is ignored with its line, the summary in red and the closing line; the list
// closed with OK keeps the transfer (the other loads), in one undo step.
TEST_F(LoadTableSheet, ATypedMissingBeamIsWarnedAndIgnored) {
    Fill_Model();
    const int stored = Undo_State().stored;
    int l = NPIXEL_X / 2 - 381, t = NPIXEL_Y / 2 - 217, r = NPIXEL_X / 2 + 381, b = NPIXEL_Y / 2 + 216;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    // The beam cell of the first row: content (40 + 110, 28 + 10) of the area at (20, 130).
    const std::string at = std::to_string(l + 20 + 150 + 5) + " " + std::to_string(t + 130 + 38 - 4) + "\n";
    Script("sheet Lastbilder (tabellarisch)\npress " + at + "release " + at +
           "sleep 30\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey '9'\nkey 13\nkey 27\nsleep 100\n"
           "click \"OK\"\nwait \"Eigenschaftsblatt schlie\xC3\x9F" "en\"\nclick \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_STREQ(Table_Message(), "Warnung: Der Stab 9 existiert nicht!");
    EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    EXPECT_EQ(Undo_State().stored, stored + 1);
    const Frame_Beam_Loads* rec = Get_Frame_Beam_Loads(101, b1);
    EXPECT_EQ(rec->self_weight, 0);
    EXPECT_EQ(rec->temperature, 1);
    EXPECT_EQ(rec->picture_count, 3);
}

// Typed in the sheet: the self-weight row of beam 1 in load case 1 (25) duplicated twice by its
// row button, the third row's load case typed as 3.7 and its beam as 2.9. At OK the two rows of
// one beam and load case add up (50) and the typed numbers are truncated: the third row loads
// beam 2 in load case 3 (rounded, 4 and 3 would name nothing and count two errors).
TEST_F(LoadTableSheet, TypedDuplicateRowsAddAndTypedNumbersAreTruncated) {
    Get_Frame_Beam_Loads(101, b1)->self_weight = 1;
    Get_Frame_Beam_Loads(101, b1)->density = 25;
    const int stored = Undo_State().stored;
    int l = NPIXEL_X / 2 - 381, t = NPIXEL_Y / 2 - 217, r = NPIXEL_X / 2 + 381, b = NPIXEL_Y / 2 + 216;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    // Content point (x, y) of the area at (20, 130); rows of 21 pixels from 28, the duplicate
    // button at x 19 .. 36 of the table (left 40), 2 pixels above the row.
    const auto at = [&](int x, int y) {
        const std::string p = std::to_string(l + 20 + x) + " " + std::to_string(t + 130 + y) + "\n";
        return "press " + p + "release " + p + "sleep 30\n";
    };
    const auto duplicate = [&](int row) { return at(40 + 27, 28 + 21 * (row - 1) + 5) + "sleep 50\n"; };
    const std::string erase = "key 8\nkey 8\nkey 8\nkey 8\nkey 8\nkey 8\n";
    const auto typed = [&](const std::string& keys) {
        std::string s = erase;
        for (char c : keys) s += std::string("key '") + c + "'\n";
        return s + "key 13\nkey 27\nsleep 100\n";
    };
    Script("sheet Lastbilder (tabellarisch)\n" + duplicate(1) + duplicate(2) + at(40 + 50 + 5, 28 + 42 + 6) +
           typed("3.7") + at(40 + 110 + 5, 28 + 42 + 6) + typed("2.9") + "click \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    EXPECT_EQ(Undo_State().stored, stored + 1);
    const Frame_Beam_Loads* one = Get_Frame_Beam_Loads(101, b1);
    EXPECT_EQ(one->self_weight, 1);
    EXPECT_DOUBLE_EQ(one->density, 50);
    const Frame_Beam_Loads* two = Get_Frame_Beam_Loads(103, b2);
    EXPECT_EQ(two->self_weight, 1);
    EXPECT_DOUBLE_EQ(two->density, 25);
    int records = 0;
    for (const Frame_Beam_Loads* q = First_Frame_Beam_Loads(); q; q = q->next) records += q->self_weight;
    EXPECT_EQ(records, 2);
}

// The first opening of the run shows the self-weight page, a later one the page shown last (in
// the shell class a page beyond its seven falls back to the first).
TEST_F(LoadTableSheet, TheNextOpeningShowsThePageShownLast) {
    const std::string sheet = "sheet Lastbilder (tabellarisch)\n";
    Script(sheet + "click \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Current_Load_Table_Page(), 1);
    Script(sheet + "click \"Knotenlasten\"\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Current_Load_Table_Page(), 14);
    Script(sheet + "click \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Current_Load_Table_Page(), 14);
    Application(121);
    Script(sheet + "click \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Current_Load_Table_Page(), 1);
}

// Without a load case the sheet does not open.
TEST_F(LoadTableSheet, NoLoadCaseNoSheet) {
    Einw_Free_Lists();
    const int shown = plat::Sheet_Activation_Count("Lastbilder (tabellarisch)");
    const int notes = plat::Sheet_Activation_Count("Hinweis");
    const int stored = Undo_State().stored;
    Script("sheet Hinweis\nclick \"Abbrechen\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(plat::Sheet_Activation_Count("Lastbilder (tabellarisch)"), shown);
    EXPECT_GT(plat::Sheet_Activation_Count("Hinweis"), notes);
    EXPECT_EQ(Undo_State().stored, stored);
}

// The loads and imperfections of examples/frame, loaded as the program loads it: the pages hold
// them all and OK without edits gives every record and picture back (the example has no
// picture the tables leave out).
TEST_F(LoadTableSheet, OkWithoutEditsKeepsTheExampleFramesLoads) {
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Clear_Model();
    Einw_Free_Lists();
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    const std::string component = dir + "/FRAM";
    std::filesystem::create_directories(component);
    for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
        std::filesystem::copy_file(example + f, component + "/" + f);
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(component);
    Set_Component_Identifier("FRAM");
    ASSERT_EQ(Load_Data_State(), 1) << Log();
    const std::vector<std::string> before = Model_Loads();
    int pictures = 0, imperfections = 0;
    for (const std::string& t : before) pictures += t.find(" kind ") != std::string::npos, imperfections += t.rfind("imp ", 0) == 0;
    EXPECT_GE(pictures, 11) << "loads of the kinds 1 to 11";
    EXPECT_GT(imperfections, 0);
    const int stored = Undo_State().stored;
    Script("sheet Lastbilder (tabellarisch)\nclick \"OK\"\n");
    Edit_Frame_Load_Images_Table();
    EXPECT_EQ(Undo_State().stored, stored + 1) << Log();
    EXPECT_EQ(Model_Loads(), before);
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Clear_Model();
    Einw_Free_Lists();
    Reset_Udef_Stguten();
    std::filesystem::current_path(kept);
}


// examples/frame as the program loads it into a component of the test folder, every load,
// imperfection and displacement removed: its structure (nodes, beams, sections, materials),
// load cases and imperfection layers stay.
class ExampleFrameScript : public LoadTableSheet {
  protected:
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/frame/";
    std::string component, folder;
    std::filesystem::path kept;
    void Load_Example_Structure() {
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Clear_Model();
        Einw_Free_Lists();
        component = dir + "/FRAM";
        std::filesystem::create_directories(component);
        for (const char* f : {"FRAM.KWD", "FRAM.KWS"})
            std::filesystem::copy_file(example + f, component + "/" + f);
        kept = std::filesystem::current_path();
        std::filesystem::current_path(component);
        Set_Component_Identifier("FRAM");
        // The imported section comes from the conversion file FRAM.KWS, named by the work
        // folder as the program sets it.
        folder = Get_Work_Folder();
        Set_Work_Folder("FRAM");
        Reset_QImport_State();
        ASSERT_EQ(Load_Data_State(), 1) << Log();
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Delete_All_Point_Loads();
        Delete_All_Displacements();
        ASSERT_EQ(Model_Loads(), std::vector<std::string>{});
    }
    // A wait line of this name holds the script until a cell's or field's editor is open (a
    // press opens it when the sheet next runs its table, the keys must wait for it).
    static constexpr const char* Editor_Open = "Editor offen";
    static bool Locate_Open_Editor(int kind, const char* name, plat::Script_Spot*) {
        return kind == plat::Named_Wait && !std::strcmp(name, Editor_Open) && plat::Script_Editor_Is_Open();
    }
    void SetUp() override {
        LoadTableSheet::SetUp();
        plat::Add_Script_Locator(0, Locate_Open_Editor);
    }
    void TearDown() override {
        plat::Remove_Script_Locator(Locate_Open_Editor);
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Clear_Model();
        Einw_Free_Lists();
        Reset_Udef_Stguten();
        Reset_QImport_State();
        if (!folder.empty()) Set_Work_Folder(folder.c_str());
        if (!kept.empty()) std::filesystem::current_path(kept);
        LoadTableSheet::TearDown();
    }
    // The actions, load cases and imperfection layers of the example made in "Verwaltung der
    // Einwirkungen" (the model's own actions removed first).
    void Type_Example_Actions() {
        Einw_Free_Lists();
        Chooser() = Loadcase_Chooser();
        // The editor's sheet of 630 x 530 fits an 800 x 600 screen; the loads are typed on the
        // screen of the other tests again.
        const int screen_x = NPIXEL_X, screen_y = NPIXEL_Y;
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        // The sheet opens where it was last left (an earlier opening of the run may have left it
        // elsewhere): its corner from an opening that the script's end cancels.
        Script("");
        ASSERT_EQ(Manage_Einwirkungen(), 0);
        int L = 0, T = 0;
        Einw_Main_Corner(&L, &T);
        const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; };
        // The buttons along the top (new action at 47, load case 119, imperfection 155, finish
        // 548); a point of the page area at (335, 73).
        const auto button = [&](int bx) { return "press " + at(L + bx + 10, T + 48) + "release " + at(L + bx + 10, T + 48); };
        const auto page = [&](int x, int y) { return "press " + at(L + 335 + x, T + 73 + y) + "release " + at(L + 335 + x, T + 73 + y); };
        // Typed into the field opened before, once its editor is open: erased, the text, Up to take
        // it.
        const auto type = [](const std::string& text) {
            std::string k = std::string("wait \"") + Editor_Open + "\"\n";
            for (int i = 0; i < 30; ++i) k += "key 8\n";
            for (char c : text) k += "key " + std::to_string(int(static_cast<unsigned char>(c))) + "\n";
            return k + "key 328\n";
        };
        // The collective's table at (10, 300) of the page: load case 72 pixels wide, then the
        // factor, rows of 16.
        const auto cell = [&](int column, int row) { return page(10 + 36 + 72 * column, 300 + 8 + 16 * row); };
        // Without actions the editor opens its assistant first: cancelled.
        std::string script = "sheet Assistent zur Laststrukturierung\nclick \"abbrechen\"\n";
        // The action's sub-kind 1 is offered to variable actions only: kind 2 (at y 97), sub-kind 1
        // (y 216), then kind 1 (y 80) again, which keeps it.
        script += button(47) + type("Lasten") + page(12, 93) + page(22, 212) + page(12, 76);
        for (const char* name : {"Eigenlast", "Schnee", "Wind"}) script += button(119) + type(name);
        script += button(155) + type("Schiefstellung") + page(12, 101);
        script += button(155) + type("Knickfigur") + page(122, 101) + page(218, 211) + type("0.01") + page(218, 236) +
                  type("0") + page(218, 256) + type("4") + cell(0, 0) + type("1") + cell(1, 0) + type("1.35") +
                  cell(0, 1) + type("2") + cell(1, 1) + type("1.5");
        script += button(548);
        Script(script);
        Run_Actions_Editor();
        Exit_Grafik_Mode();
        NPIXEL_X = screen_x, NPIXEL_Y = screen_y;
        Init_Grafik_Mode();
        EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
        ASSERT_EQ(Einw_Actions().count, 1);
        ASSERT_EQ(Einw_Lastfaelle().count, 3);
        ASSERT_EQ(Einw_Imperfektionen().count, 2);
        EditorImperfektion* buckling = Einw_Imperfektionen().tail;
        EXPECT_EQ(buckling->type, 2);
        EXPECT_EQ(buckling->eigen_param, 4);
    }
    // The loads of the example typed into "Lastbilder (tabellarisch)", row by row on their
    // pages, the load type and the derived position chosen by their marks; the imperfections of
    // the manual layer through the sheet "Imperfektionen" beam by beam. Saved, the program
    // started on the saved model writes the input of the calculation and the sections file,
    // compared with the hand-written example's.
    void Type_Example_Loads_Save_And_Compare() {
        int l = NPIXEL_X / 2 - 381, t = NPIXEL_Y / 2 - 217, r = NPIXEL_X / 2 + 381, b = NPIXEL_Y / 2 + 216;
        Check_Prop_Sheet_Frames(&l, &t, &r, &b);
        // A click at the point (events are taken in their order: no pause needed between them).
        const auto press = [](int x, int y) {
            const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
            return "press " + p + "release " + p;
        };
        // Content point (x, y) of the view area at (20, 130) of the sheet.
        const auto at = [&](int x, int y) { return press(l + 20 + x, t + 130 + y); };
        // The register tab of a page: 41 pixels wide, seven from x 11, the others from x 312.
        const auto page = [&](int n) { return press(l + (n <= 7 ? 11 + 43 * (n - 1) : 312 + 43 * (n - 8)) + 20, t + 60); };
        // The table (left 40, top 28, rows of 21): the append button under the last of the rows, a
        // mark at its x (its box 20 .. 9 pixels left of it), and the cells of a row typed from its
        // first on once its editor is open (what stands there erased; Enter moves on to the next
        // editable cell, after the last cell of the table the editing ends).
        const auto append = [&](int rows) { return at(40 + 13, 28 + 21 * rows + 5); };
        const auto mark = [&](int row, int x) { return at(40 + x - 14, 28 + 21 * (row - 1) + 2); };
        const auto typed = [&](int row, std::initializer_list<const char*> values, int first = 50, int dy = 10) {
            std::string keys = at(40 + first + 5, 28 + 21 * (row - 1) + dy - 4) + "wait \"" + Editor_Open + "\"\n";
            for (const char* value : values) {
                for (int k = 0; k < 8; ++k) keys += "key 8\n";
                for (const char* c = value; *c; ++c) keys += std::string("key '") + *c + "'\n";
                keys += "key 13\n";
            }
            return keys + press(l + 300, t + 100);
        };
        std::string script = "sheet Lastbilder (tabellarisch)\n";
        // Self weight 25 and 5 on the concrete and the timber beam in load case 1.
        script += page(1) + append(0) + typed(1, {"1", "6", "25"}) + append(1) + typed(2, {"1", "7", "5"});
        // The temperature on the timber beam in load case 3 (the section's height, the material's
        // coefficient).
        script += page(2) + append(0) + typed(1, {"3", "7", "10", "-10"});
        // Whole-beam loads: constant 5 (G), the triangles 3 and 2 (S), the trapezoid 2 to 4 (G).
        script += page(3) + append(0) + typed(1, {"1", "6", "5"});
        script += page(4) + append(0) + mark(1, 277) + typed(1, {"2", "6", "3"});
        script += page(5) + append(0) + mark(1, 277) + typed(1, {"2", "7", "2"});
        script += page(6) + append(0) + typed(1, {"1", "7", "2", "4"});
        // Partial loads (S marks at 516 on the pages of one value): constant 4 at a 1 over l 2; the
        // falling triangle 6 from a 1 to e 1 (l derived); the rising triangle 3 over l 2 to e 1
        // (a derived); the trapezoid 1 to 2 at a 2 over l 3 (S at 586).
        script += page(7) + append(0) + mark(1, 516) + typed(1, {"2", "6", "4", "1", "2"});
        script += page(8) + append(0) + mark(1, 516) + mark(1, 334) + typed(1, {"2", "7", "6", "1", "1"});
        script += page(9) + append(0) + mark(1, 516) + mark(1, 252) + typed(1, {"2", "6", "3", "2", "1"});
        script += page(10) + append(0) + mark(1, 586) + typed(1, {"2", "7", "1", "2", "2", "3"});
        // Load case 3: the wind triangle 1.5 peaked at 2 m on column 3 (W at 450), the slab's
        // distribution 2 at a 1 over l 4 on beam 6, 10 kN and 5 kNm at 2 m on column 4.
        script += page(11) + append(0) + mark(1, 450) + typed(1, {"3", "3", "1.5", "2"});
        script += page(12) + append(0) + typed(1, {"3", "6", "2", "1", "4"});
        script += page(13) + append(0) + typed(1, {"3", "4", "10", "5", "2"});
        // The node load of 5 kN in X at node 5 in load case 3, the settlement of 1.5 cm at node 3
        // in load case 1 (their cells 15 below the row's top, the first of the settlement at 40).
        script += page(14) + append(0) + typed(1, {"3", "5", "5", "0", "0"}, 50, 15);
        script += page(15) + append(0) + typed(1, {"1", "3", "0", "1.5", "0"}, 40, 15);
        script += "click \"OK\"\n";
        const int stored = Undo_State().stored;
        Script(script);
        Edit_Frame_Load_Images_Table();
        EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
        // One undo step more, unless the ring of steps was full.
        EXPECT_EQ(Undo_State().stored, std::min(stored + 1, Undo_State().levels));

        // The manual layer: the sway of 0.5 on the three columns, the bow of 10 on the middle one.
        Chooser().load_image_key = Einw_Id_Of_Number(2, 1) | Imperfection_Key_Bit;
        const std::string sheet = "sheet Imperfektionen\n", phi = "field \"\xC3\x91\" 0.5\n";
        for (int beam : {3, 4, 5}) {
            Script(sheet + (beam == 4 ? "field \"0\" 10\n" : "") + phi + "click \"OK\"\n");
            EXPECT_EQ(Edit_Imperfections(Find_Line_By_Ext_Number(beam)), 1) << beam;
        }
        Chooser().load_image_key = 0;

        // Saved, and the program started on the saved model ends at once, writing the input of the
        // calculation and the sections file.
        // The model keeps the frame of this screen, where the program's next start opens (a frame
        // size left at 0 x 0 by an earlier test would open it at the smallest window).
        QRNSetCreateWindowPos(0, 0, NPIXEL_X, NPIXEL_Y, 0);
        ASSERT_EQ(Save_Data_State(), 1) << Log();
        QRNSetCreateWindowPos(0, 0, 0, 0, 0); // no size kept for the next tests' screens
        for (const char* f : {"/FRAM.EIN", "/FRAMWOLP.EIN"}) std::filesystem::remove(component + f);
        std::filesystem::current_path(kept);
        std::filesystem::create_directories(dir + "/data");
        EXPECT_EQ(Geo_Save_Headless(dir, component, "FRAM", 220), 0) << Geo_Read_Text(dir + "/kwint.log");
        const std::string input = Geo_Read_Text(component + "/FRAM.EIN");
        EXPECT_EQ(input, Geo_Read_Text(example + "FRAM.EIN"));
        EXPECT_EQ(Geo_Read_Text(component + "/FRAMWOLP.EIN"), Geo_Read_Text(example + "FRAMWOLP.EIN"));
    }
};

// The loads and imperfections of examples/frame typed by script into the model's structure (its
// nodes, beams, sections, load cases and imperfection layers) save the example's input.
TEST_F(ExampleFrameScript, TheExampleFramesLoadsTypedByScriptSaveTheExamplesInput) {
    Load_Example_Structure();
    Type_Example_Loads_Save_And_Compare();
}

// The actions, load cases and imperfection layers of examples/frame made by script in
// "Verwaltung der Einwirkungen" over the example's structure (its own actions removed): the
// action "Lasten" with the load cases "Eigenlast", "Schnee" and "Wind", the manual layer
// "Schiefstellung" and the eigenvalue layer "Knickfigur" (eccentricity 0.01, creep 0, the
// collective 1.35 x load case 1 + 1.5 x load case 2, the beam 4 of the related eccentricity);
// then the loads as above.
TEST_F(ExampleFrameScript, TheExampleFramesActionsAndLoadsTypedByScriptSaveTheExamplesInput) {
    Load_Example_Structure();
    Type_Example_Actions();
    Type_Example_Loads_Save_And_Compare();
}


// examples/frame built wholly by script in an empty component: the nodes, beams, bedding, user
// steel grade and member data as a user types them (example_frame_typing.h), the actions, load
// cases and imperfection layers, then the loads and imperfections. Saved, and the program
// started on the saved model writes the example's input of the calculation, sections file,
// member data and conversion file of the imported section. About 4 s: the scripts wait only
// for the sheets and editors, most of the time is the run of the program on the saved model.
class ExampleFrameTyped : public frametest::Example_Frame_Typing<ExampleFrameScript> {
  protected:
    void SetUp() override {
        ExampleFrameScript::SetUp();
        Free_All_Frame_Beam_Loads();
        Clear_Imperfections();
        Clear_Model();
        Einw_Free_Lists();
        Reset_Udef_Stguten();
        Clear_Undo_Files();
        if (Point_Pick_Kind() == 0) Init_Points();
        // The display settings of a new run (the model file keeps them).
        Display() = Display_Defaults();
        component = dir + "/FRAM";
        std::filesystem::create_directories(component);
        kept = std::filesystem::current_path();
        std::filesystem::current_path(component);
        Set_Component_Identifier("FRAM");
        Prepare_Member_Data_Tools();
    }
    void TearDown() override {
        Release_Member_Data_Tools();
        Clear_Undo_Files();
        ExampleFrameScript::TearDown();
    }
};

TEST_F(ExampleFrameTyped, TheExampleFrameBuiltByScriptSavesTheExamplesFiles) {
    ASSERT_EQ(Count_Points(), 0);
    ASSERT_EQ(Count_Lines(), 0);
    Type_Nodes_And_Beams();
    Type_Bedding();
    Type_User_Steel_Grade();
    ASSERT_EQ(Count_Lines(), 7) << Log();
    Type_Member_Data();
    Type_Example_Actions();
    Type_Example_Loads_Save_And_Compare();
    // The model file the program wrote on its way out and the conversion file of the imported
    // section are the example's; the example keeps a standard view stored by its user, which the
    // typing does not store (its block is compared without the camera).
    const auto without_view = [](std::string text) {
        const size_t at = text.find("\nDEFAULTVIEW\n");
        if (at != std::string::npos) {
            const size_t end = text.find("\n\n", at + 1);
            text.erase(at, (end == std::string::npos ? text.size() : end) - at);
        }
        return text;
    };
    EXPECT_EQ(without_view(Geo_Read_Text(component + "/FRAM.KWD")),
              without_view(Geo_Read_Text(example + "FRAM.KWD")));
    EXPECT_EQ(Geo_Read_Text(component + "/FRAM.KWS"), Geo_Read_Text(example + "FRAM.KWS"));
}

} // namespace
