// Table rows of the line loads: a round trip without edits keeps every record (the hidden
// values, loaded positions and angles of the varying table too), rows of one line and load case
// add up, rows in another direction system than the record's are refused, and a rejected row is
// found by the check before anything changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kwint/loads/kwlloadrows.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/loads/tests/table_fixture.h"

namespace {

class LineLoadRows : public LoadTest {
  protected:
    EditorLastfall* lc2 = nullptr;
    Model_Area* plate = nullptr;
    std::vector<Table> tables;
    Line_Load_Tables t;
    void SetUp() override {
        LoadTest::SetUp();
        lc2 = New_Loadcase(2);
        plate = Square();
        Number();
        plate->ext_number = 7;
        Open();
    }
    void TearDown() override {
        Undefine_Prop_Sheet();
        LoadTest::TearDown();
    }
    // The sheet with every line-load table of the editor, empty.
    void Open() {
        Undefine_Prop_Sheet();
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1), 1);
        tables.clear();
        for (const char* kinds : {"nntnnnnt", "nnnnnnnt", "nnnnnntt", "nntnnnntnnnnn", "nntnnt",
                                  "nntnnnt", "nntnntt", "nnnnnnnn"})
            tables.emplace_back(kinds);
        t = Line_Load_Tables();
        for (int p = 0; p < 3; ++p) {
            t.constant[p] = tables[size_t(p)].table;
            t.constant_columns[p] = tables[size_t(p)].c.data();
            t.varying_3d[p] = tables[size_t(4 + p)].table;
            t.varying_3d_columns[p] = tables[size_t(4 + p)].c.data();
        }
        t.varying = tables[3].table;
        t.varying_columns = tables[3].c.data();
        t.beam = tables[7].table;
        t.beam_columns = tables[7].c.data();
    }
    Table& Global() { return tables[0]; }
    Table& Local() { return tables[1]; }
    Table& Varying() { return tables[3]; }
    Table& Local_3D() { return tables[5]; }
    Line_Load* Load(Model_Line* line, EditorLastfall* l) {
        Line_Load* r = New_Line_Load();
        r->line = line;
        r->loadcase = l->id;
        return r;
    }
    // Every record's values, sorted by line and load case (the order may change).
    static std::vector<std::vector<double>> State() {
        std::vector<std::vector<double>> v;
        for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
            std::vector<double> r = {double(Get_Line_Ext_Number(l->line)), double(l->loadcase),
                                     double(l->kind), double(l->constant), double(l->position_mode),
                                     double(Get_Area_Ext_Number(l->position)), l->alpha, l->gamma,
                                     l->t0, l->dtm, l->dtn, l->bm, l->hn};
            for (int k = 0; k < 4; ++k)
                r.insert(r.end(), {l->start[k], l->end[k]});
            for (int k = 0; k < 5; ++k)
                r.push_back(l->present[k]);
            v.push_back(r);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    int Line_Number(int k) {
        Model_Line* l = First_Line();
        while (k-- > 0) l = l->next;
        return Get_Line_Ext_Number(l);
    }
    Model_Line* Line_At(int k) {
        Model_Line* l = First_Line();
        while (k-- > 0) l = l->next;
        return l;
    }
    std::string Round_Trip_Log() {
        Fill_Line_Load_Tables(t);
        const std::string before = Log();
        EXPECT_EQ(Check_Line_Load_Tables(t), 0);
        Apply_Line_Load_Tables(t);
        return Log().substr(before.size());
    }
};

} // namespace

// The plate: a constant qZ with its moment on a position, a varying load on the beam axis with
// an angle and values in the slots the table does not show, beam special loads alone; all of
// them come back as they were.
TEST_F(LineLoadRows, APlateRoundTripKeepsEveryRecord) {
    Application(104);
    Line_Load* c = Load(Line_At(0), lc);
    c->start[2] = c->end[2] = 2, c->start[3] = c->end[3] = 0.5;
    c->position_mode = 1, c->position = plate;
    Set_Line_Load_Flags(c);
    Line_Load* v = Load(Line_At(1), lc2);
    v->constant = 0, v->kind = Line_Load_S, v->position_mode = -1, v->alpha = 30;
    v->start[2] = 1, v->end[2] = 3, v->start[0] = 4, v->end[1] = -1; // slots 1, 2 hidden
    v->gamma = 25, v->bm = 0.3, v->hn = 0.5;
    Set_Line_Load_Flags(v);
    Line_Load* b = Load(Line_At(2), lc);
    b->t0 = 10, b->dtn = 5, b->bm = 0.2, b->hn = 0.4;
    Set_Line_Load_Flags(b);
    const auto before = State();
    Fill_Line_Load_Tables(t);
    EXPECT_EQ(Global().Rows(), 1);
    EXPECT_EQ(Global().T(0, 7), "   7");
    ASSERT_EQ(Varying().Rows(), 1);
    EXPECT_EQ(Varying().T(0, 7), "Stab");
    EXPECT_EQ(tables[7].Rows(), 2);
    Open();
    EXPECT_EQ(Round_Trip_Log(), "");
    EXPECT_EQ(State(), before);
}

// The wall keeps its hidden second values; a constant row of 2 kN/m and a varying row (1, 3) of
// one line and load case give 3 and 5.
TEST_F(LineLoadRows, RowsOfOneLineAddUp) {
    Application(103);
    Line_Load* v = Load(Line_At(0), lc);
    v->constant = 0, v->kind = Line_Load_W, v->alpha = 15;
    v->start[0] = 1, v->end[0] = 2, v->start[1] = 7, v->end[1] = 8; // qx shown, slot 2 hidden
    Set_Line_Load_Flags(v);
    const auto before = State();
    EXPECT_EQ(Round_Trip_Log(), "");
    EXPECT_EQ(State(), before);

    Open();
    const std::string n = std::to_string(Line_Number(1));
    Global().Row({"1", n, "G", "2", "0", "0", "0", "auto"});
    Varying().Row({"1", n, "G", "1", "3", "0", "0", "auto", "0", "0", "0", "0", "0"});
    EXPECT_EQ(Check_Line_Load_Tables(t), 0);
    Apply_Line_Load_Tables(t);
    const Line_Load* l = Find_Line_Load(Line_At(1), lc->id);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->constant, 0);
    EXPECT_DOUBLE_EQ(l->start[0], 3);
    EXPECT_DOUBLE_EQ(l->end[0], 5);
    EXPECT_EQ(Count_Line_Loads(), 1) << "the table replaced the earlier load";
}

// Refused rows, each found by the check with its row number and message before anything
// changes: an unknown line, a local constant row on a line with a global one (reason 3), a
// varying "qm" row of the folded plate on a global record, a foil line of another load case. A
// row of zeros goes without a word, also for an unknown line.
TEST_F(LineLoadRows, TheCheckRefusesRowsBeforeAnythingChanges) {
    Application(105);
    Line_Load* c = Load(Line_At(0), lc);
    c->start[2] = c->end[2] = -4;
    Set_Line_Load_Flags(c);
    Model_Line* foil = Line_At(3);
    foil->layer = lc2->id;
    const auto before = State();
    const std::string n = std::to_string(Line_Number(0));
    const std::string system = "auch auf das selbe Koordinatensystem beziehen! | Der Eintrag wird ignoriert!";
    struct Case {
        int table;
        std::vector<std::string> row;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, {"1", "99", "G", "0", "0", "1", "0", "auto"}, "Linie \"99\" ist nicht identifizierbar."},
        {1, {"1", n, "1", "0", "0", "0", "0", "auto"}, system},
        {5, {"1", n, "qm", "1", "2", "0", "auto"}, system},
        {0, {"1", std::to_string(Get_Line_Ext_Number(foil)), "G", "0", "0", "1", "0", "auto"},
         "Die Linienlast ist dem Lastfall 1 zugeordnet, | bezieht sich aber auf eine Linie, die in"},
        {0, {"1", "99", "G", "0", "0", "0", "0", "auto"}, ""},
    };
    for (const Case& k : cases) {
        Open();
        Fill_Line_Load_Tables(t);
        tables[size_t(k.table)].Row(k.row);
        const std::string log = Log();
        const int rejected = Check_Line_Load_Tables(t);
        const std::string added = Log().substr(log.size());
        if (k.message.empty()) {
            EXPECT_EQ(rejected, 0);
            EXPECT_EQ(added, "");
        } else {
            EXPECT_EQ(rejected, tables[size_t(k.table)].Rows()) << k.message;
            EXPECT_NE(added.find(k.message), std::string::npos) << added;
        }
        EXPECT_EQ(State(), before);
    }
    // The same "qm" row applied on its own makes a local record.
    Open();
    Local_3D().Row({"1", n, "qm", "1", "2", "10", "auto"});
    EXPECT_EQ(Check_Line_Load_Tables(t), 0);
    Apply_Line_Load_Tables(t);
    const Line_Load* l = Find_Line_Load(Line_At(0), lc->id);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->kind, Line_Load_W);
    EXPECT_EQ(l->start[1], 1);
    EXPECT_EQ(l->end[1], 2);
    EXPECT_EQ(l->alpha, 10);
}

// The folded plate: every direction of a varying record a row of its page; back unchanged.
TEST_F(LineLoadRows, AFoldedPlateRoundTrip) {
    Application(105);
    Line_Load* g = Load(Line_At(0), lc);
    g->constant = 0, g->kind = Line_Load_S;
    g->start[0] = 1, g->end[0] = 2, g->start[2] = -3, g->end[2] = -4, g->start[3] = 0.5;
    g->position_mode = 1, g->position = plate;
    Set_Line_Load_Flags(g);
    Line_Load* w = Load(Line_At(1), lc2);
    w->constant = 0, w->kind = Line_Load_W, w->alpha = 45, w->start[1] = 6, w->end[1] = 6;
    Set_Line_Load_Flags(w);
    Line_Load* k = Load(Line_At(2), lc);
    k->kind = Line_Load_W, k->alpha = 20, k->start[0] = k->end[0] = 2;
    Set_Line_Load_Flags(k);
    const auto before = State();
    Fill_Line_Load_Tables(t);
    EXPECT_EQ(tables[4].Rows(), 3);
    EXPECT_EQ(tables[4].T(0, 2), "SX");
    EXPECT_EQ(tables[4].T(2, 2), "ml");
    EXPECT_EQ(Local_3D().Rows(), 1);
    EXPECT_EQ(Local().Rows(), 1);
    Open();
    EXPECT_EQ(Round_Trip_Log(), "");
    EXPECT_EQ(State(), before);
}
