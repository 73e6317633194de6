// Table rows of the area and point loads: the fill lists every load image once, a round trip
// without edits changes nothing, edits reach the records, a rejected row is found by the check
// before anything changes, loads on openings survive the apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwloadrows.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/loads/tests/table_fixture.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/ui.h"

namespace {

const char* const Self_Kinds = "ntnn";
const char* const Const_Kinds = "ntntnnn";
const char* const Var_Kinds = "ntntnnnnnnnnnnnn";
const char* const Temp_Kinds = "ntnnn";
const char* const Point_Kinds = "nntnnnnnn";

class LoadRows : public LoadTest {
  protected:
    EditorLastfall* lc2 = nullptr;
    Model_Area* plate = nullptr;
    Model_Area* hole = nullptr;
    Model_Area* patch = nullptr; // load area of load case 2
    void SetUp() override {
        LoadTest::SetUp();
        Clear_Area_Loads();
        lc2 = New_Loadcase(2);
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1), 1);
        plate = Square();
        hole = Polygon_Area(Area_Opening, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
        patch = Polygon_Area(Area_Load_Area, {{3, 3}, {3.5, 3}, {3.5, 3.5}, {3, 3.5}});
        patch->load_case = lc2->id;
        Number();
        plate->ext_number = 1;
        patch->ext_number = 1;
    }
    void TearDown() override {
        Undefine_Prop_Sheet();
        Clear_Area_Loads();
        LoadTest::TearDown();
    }
    Area_Load* Load(Model_Area* a, EditorLastfall* l) {
        Area_Load* r = New_Area_Load();
        r->area = a;
        r->loadcase = l->id;
        return r;
    }
    static void Done(Area_Load* l) { l->mask = Area_Load_Content_Mask(l); }
    // Every value of every record, in list order.
    static std::vector<std::vector<double>> Area_State() {
        std::vector<std::vector<double>> v;
        for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
            std::vector<double> r = {double(l->loadcase), double(l->type),    double(l->constant),
                                     double(l->point[0]), double(l->point[1]), double(l->point[2]),
                                     double(l->mask),     l->unit_weight,      l->t0, l->dt,
                                     double(Get_Area_Ext_Number(l->area)),   double(l->area->kind)};
            for (int k = 0; k < 3; ++k)
                r.insert(r.end(), {l->q1[k], l->q2[k], l->q3[k]});
            v.push_back(r);
        }
        return v;
    }
    // A model with every area-load kind; answers the load on the opening.
    Area_Load* Every_Kind() {
        Area_Load* a = Load(plate, lc);
        a->unit_weight = 25;
        a->q1[2] = -5;
        a->t0 = 10;
        Done(a);
        Area_Load* v = Load(plate, lc2);
        v->constant = 0;
        v->type = Area_Load_W;
        v->point[0] = 1, v->point[1] = 2, v->point[2] = 3;
        v->q1[2] = 1, v->q2[2] = 2, v->q3[2] = 3, v->q1[0] = 0.5;
        Done(v);
        Area_Load* p = Load(patch, lc2);
        p->type = Area_Load_S;
        p->q1[0] = 1.5;
        p->dt = 4; // only the difference
        Done(p);
        Area_Load* o = Load(hole, lc);
        o->q1[2] = 3;
        o->unit_weight = 2;
        Done(o);
        return o;
    }
    struct Tables {
        Table self = Make(Self_Kinds), constant = Make(Const_Kinds), var = Make(Var_Kinds),
              temp = Make(Temp_Kinds);
        void Fill() {
            Fill_Self_Weight_Table(self.table, self.c.data());
            Fill_Const_Area_Load_Table(constant.table, constant.c.data());
            Fill_Var_Area_Load_Table(var.table, var.c.data());
            Fill_Temperature_Load_Table(temp.table, temp.c.data());
        }
        int Check() {
            return Check_Self_Weight_Table(self.table, self.c.data()) +
                   Check_Const_Area_Load_Table(constant.table, constant.c.data()) +
                   Check_Var_Area_Load_Table(var.table, var.c.data()) +
                   Check_Temperature_Load_Table(temp.table, temp.c.data());
        }
        void Apply() {
            Apply_Self_Weight_Table(self.table, self.c.data());
            Apply_Const_Area_Load_Table(constant.table, constant.c.data());
            Apply_Var_Area_Load_Table(var.table, var.c.data());
            Apply_Temperature_Load_Table(temp.table, temp.c.data());
        }
    };
};

} // namespace

// The fill: one row per qualifying record with the texts of the object and type; the load on
// the opening is never listed.
TEST_F(LoadRows, TheAreaTablesListEveryLoadImageOnce) {
    Every_Kind();
    Tables t;
    t.Fill();
    ASSERT_EQ(t.self.Rows(), 1);
    EXPECT_EQ(t.self.D(0, 0), 1);
    EXPECT_EQ(t.self.T(0, 1), "Position   ");
    EXPECT_EQ(t.self.D(0, 2), 1);
    EXPECT_EQ(t.self.D(0, 3), 25);
    ASSERT_EQ(t.constant.Rows(), 2);
    EXPECT_EQ(t.constant.T(0, 3), "G");
    EXPECT_EQ(t.constant.D(0, 6), -5);
    EXPECT_EQ(t.constant.D(1, 0), 2);
    EXPECT_EQ(t.constant.T(1, 1), "Lastfl\x84" "che ");
    EXPECT_EQ(t.constant.T(1, 3), "S");
    EXPECT_EQ(t.constant.D(1, 4), 1.5);
    ASSERT_EQ(t.var.Rows(), 1);
    EXPECT_EQ(t.var.T(0, 3), "W");
    const double var_row[12] = {1, 2, 3, 0.5, 0, 0, 0, 0, 0, 1, 2, 3};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(t.var.D(0, 4 + k), var_row[k]) << k;
    ASSERT_EQ(t.temp.Rows(), 2);
    EXPECT_EQ(t.temp.D(0, 3), 10);
    EXPECT_EQ(t.temp.D(1, 3), 0);
    EXPECT_EQ(t.temp.D(1, 4), 4);
}

// Filled and applied without edits: every record as before (the load on the opening too).
TEST_F(LoadRows, ARoundTripChangesNoAreaLoad) {
    Area_Load* opening = Every_Kind();
    const auto before = Area_State();
    Tables t;
    t.Fill();
    EXPECT_EQ(t.Check(), 0);
    t.Apply();
    EXPECT_EQ(Area_State(), before);
    Area_Load* last = First_Area_Load();
    while (last->next) last = last->next;
    EXPECT_EQ(last, opening);
}

// An edit reaches the record and the calculation input: qz -5 becomes -7.
TEST_F(LoadRows, AnEditedValueReachesTheCalculationInput) {
    Every_Kind();
    Tables t;
    t.Fill();
    Clear_Tabel(t.constant.table);
    t.constant.Row({"1", "Position   ", "1", "G", "0", "0", "-7"});
    t.constant.Row({"2", "Lastfl\x84" "che ", "1", "S", "1.5", "0", "0"});
    EXPECT_EQ(t.Check(), 0);
    t.Apply();
    const Area_Load* a = Find_Area_Load(plate, lc->id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->q1[2], -7);
    EXPECT_EQ(a->unit_weight, 25);
    const std::string input = Text_Of([&](FILE* f) { Write_Area_Load_Input(f, lc->id); });
    EXPECT_NE(input.find("-7"), std::string::npos) << input;
    EXPECT_EQ(input.find("-5"), std::string::npos) << input;
}

// Rejected rows: the check names the row and its reason, and nothing changes; a row of zeros
// goes without a word; a row whose load case does not exist passes the check and is left out
// by the apply with its message.
TEST_F(LoadRows, TheCheckRejectsARowBeforeAnythingChanges) {
    Every_Kind();
    const auto before = Area_State();
    struct Case {
        std::vector<std::string> row;
        int answer;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"1", "Position   ", "9", "G", "0", "0", "2"}, 3,
         "belastetes Objekt \"Position 9\" ist nicht identifizierbar. | Der Eintrag wird ignoriert!"},
        {{"1", "Unsinn", "1", "G", "0", "0", "2"}, 3, "\"Unsinn 1\" ist nicht identifizierbar."},
        {{"1", "Lastfl\x84" "che ", "1", "G", "0", "0", "2"}, 3,
         "Lastfall 1 zugeordnet, | bezieht sich aber auf eine Lastfl"},
        {{"1", "Position   ", "9", "G", "0", "0", "0"}, 0, ""},
        {{"5", "Position   ", "1", "G", "0", "0", "2"}, 0, ""},
    };
    for (const Case& c : cases) {
        Tables t;
        t.Fill();
        t.constant.Row(c.row);
        const std::string log = Log();
        EXPECT_EQ(t.Check(), c.answer) << c.row[1];
        const std::string added = Log().substr(log.size());
        if (c.message.empty())
            EXPECT_EQ(added, "");
        else
            EXPECT_NE(added.find(c.message), std::string::npos) << added;
        EXPECT_EQ(Area_State(), before);
        Undefine_Prop_Sheet();
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1), 1);
    }
    Tables t;
    t.Fill();
    t.constant.Row({"5", "Position   ", "1", "G", "0", "0", "2"});
    const std::string log = Log();
    t.Apply();
    EXPECT_NE(Log().find(" Lastfall \"5\" ist nicht identifizierbar.", log.size()), std::string::npos);
    EXPECT_EQ(Area_State(), before);
}

// Deleting the temperature row of a load with only dt removes that load; a varying row with
// points but no ordinates is ignored.
TEST_F(LoadRows, DeletedAndEmptyRows) {
    Every_Kind();
    Area_Load* only_dt = Find_Area_Load(patch, lc2->id);
    only_dt->q1[0] = 0;
    Done(only_dt);
    Tables t;
    t.Fill();
    Clear_Tabel(t.temp.table);
    t.temp.Row({"1", "Position   ", "1", "10", "0"});
    t.var.Row({"1", "Position   ", "1", "G", "1", "2", "3", "0", "0", "0", "0", "0", "0", "0",
               "0", "0"});
    EXPECT_EQ(t.Check(), 0);
    t.Apply();
    EXPECT_EQ(Find_Area_Load(patch, lc2->id), nullptr) << "only dt: the record goes";
    const Area_Load* a = Find_Area_Load(plate, lc->id);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->constant, 1);
    EXPECT_EQ(a->t0, 10);
    EXPECT_EQ(Count_Area_Loads(), 3);
}

// Point loads: a round trip keeps every record; the axis text counts as r, s, t by its three
// lower-case letters; unknown points and foil points of another load case are rejected by the
// check before anything changes.
TEST_F(LoadRows, PointLoadRows) {
    Model_Point* p1 = First_Point();
    Model_Point* foil = Create_Point(2, 2, 0);
    foil->layer = lc2->id;
    Renumber_Points();
    Point_Load* a = New_Point_Load();
    a->point = p1, a->loadcase = lc->id, a->value[2] = 10, a->value[4] = -2;
    Set_Point_Load_Flags(a);
    Point_Load* b = New_Point_Load();
    b->point = foil, b->loadcase = lc2->id, b->axes = 1, b->value[0] = 3;
    Set_Point_Load_Flags(b);
    auto state = [] {
        std::vector<std::vector<double>> v;
        for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
            std::vector<double> r = {double(p->loadcase), double(Get_Point_Ext_Number(p->point)),
                                     double(p->axes)};
            for (int k = 0; k < 6; ++k)
                r.insert(r.end(), {p->value[k], double(p->present[k])});
            v.push_back(r);
        }
        return v;
    };
    const auto before = state();
    {
        Table t = Make(Point_Kinds);
        Fill_Point_Load_Table(t.table, t.c.data());
        ASSERT_EQ(t.Rows(), 2);
        EXPECT_EQ(t.T(1, 2), "rst");
        EXPECT_EQ(Check_Point_Load_Table(t.table, t.c.data()), 0);
        Apply_Point_Load_Table(t.table, t.c.data());
        EXPECT_EQ(state(), before);
    }
    const int n1 = Get_Point_Ext_Number(p1), nf = Get_Point_Ext_Number(foil);
    for (auto [text, axes] : {std::pair{"rstxy", 1}, {"RST", 0}, {"rs", 0}}) {
        Undefine_Prop_Sheet();
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1), 1);
        Table t = Make(Point_Kinds);
        t.Row({"1", std::to_string(n1), text, "0", "0", "4", "0", "0", "0"});
        Apply_Point_Load_Table(t.table, t.c.data());
        ASSERT_EQ(Count_Point_Loads(), 1);
        EXPECT_EQ(First_Point_Load()->axes, axes) << text;
    }
    for (auto [point, lcase, message] :
         {std::tuple{99, 1, " belasteter Punkt 99 ist nicht identifizierbar."},
          {nf, 1, "bezieht sich aber auf einen Punkt, der | in einer anderen Lastfallfolie"}}) {
        Undefine_Prop_Sheet();
        ASSERT_EQ(Define_Prop_Sheet(100, 100, 900, 600, 1, 0, "Lastbilder", 3, 1), 1);
        Table t = Make(Point_Kinds);
        t.Row({"1", std::to_string(n1), "XYZ", "0", "0", "4", "0", "0", "0"});
        t.Row({std::to_string(lcase), std::to_string(point), "XYZ", "1", "0", "0", "0", "0", "0"});
        const std::string log = Log();
        EXPECT_EQ(Check_Point_Load_Table(t.table, t.c.data()), 2);
        EXPECT_NE(Log().find(message, log.size()), std::string::npos) << Log().substr(log.size());
        EXPECT_EQ(Count_Point_Loads(), 1);
    }
}
