// The plane frame's node-load table: the fill from the point loads into a typed record list, the
// apply with rows that add up, and rejected rows that leave every load as it was.
#include "kwint/loads/kwnodeload.h"

#include <string>
#include <vector>

#include "kwint/btnkwint2/edtyped.h"
#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/loads/kwpload.h"
#include "vemoextr/editors/einwedit.h"

namespace {

class NodeLoadTable : public GeoTest {
  protected:
    int lc1 = 0, lc2 = 0, area = -1, list = -1;
    Model_Point* p1 = nullptr;
    Model_Point* p2 = nullptr;
    void SetUp() override {
        GeoTest::SetUp();
        Application(220);
        Einw_Free_Lists();
        lc1 = Einw_New_Host_Lastfall(0, "Eigengewicht", 1);
        lc2 = Einw_New_Host_Lastfall(0, "Wind", 1);
        p1 = Create_Point(0, 0, 0);
        p2 = Create_Point(4, 0, 0);
        p1->number = 7, p2->number = 9;
        Renumber_Points();
        Delete_All_Point_Loads();
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Release_Typed_List(area);
        Undefine_Prop_Sheet();
        Delete_All_Point_Loads();
        Einw_Free_Lists();
        GeoTest::TearDown();
    }
    Point_Load* Load(int lc, Model_Point* p, std::vector<double> v) {
        Point_Load* l = Find_Or_Create_Point_Load(lc, p);
        for (size_t k = 0; k < v.size(); ++k)
            l->value[k] = v[k];
        Set_Point_Load_Flags(l);
        return l;
    }
    void Row(double lc, double node, double px, double pz, double my) {
        const Node_Load_Row r{lc, node, px, pz, my};
        ASSERT_EQ(Append_Typed_Record(list, &r), 40);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ViewAreaItem* it : Items_Of_Kind(area, 1))
            if (it->text) texts.push_back(it->text);
        return texts;
    }
    static std::vector<const Point_Load*> All() {
        std::vector<const Point_Load*> r;
        for (const Point_Load* p = First_Point_Load(); p; p = p->next)
            r.push_back(p);
        return r;
    }
};

} // namespace

// The fill lists the loads with Px, Pz or My by load-case and node number; two rows of one load case and node give one load with their sums, and a
// component the table does not show stays.
TEST_F(NodeLoadTable, RowsOfOneLoadCaseAndNodeGiveOneLoadWithTheSums) {
    Load(lc1, p1, {1.5, 0.25, -2, 0, 0.5, 0});
    Load(lc2, p2, {0, 3, 0, 0, 0, 0}); // nothing of the frame's components: not in the table
    list = Fill_Node_Load_Table(area);
    ASSERT_GE(list, 0);
    EXPECT_EQ(Get_Typed_List_Owner(list), area);
    ASSERT_EQ(Table_Row_Count(list), 1);
    const auto* first = static_cast<const Node_Load_Row*>(First_Typed_Record(list));
    EXPECT_DOUBLE_EQ(first->loadcase, 1);
    EXPECT_DOUBLE_EQ(first->node, 7);
    EXPECT_DOUBLE_EQ(first->px, 1.5);
    EXPECT_DOUBLE_EQ(first->pz, -2);
    EXPECT_DOUBLE_EQ(first->my, 0.5);
    Row(2, 9, 1.0, 0.5, 0.25);
    Row(1, 7, 0.5, 1.0, 0.25);
    Row(2, 9, 2.0, -1.5, 0.5);
    int y = 20;
    EXPECT_EQ(Apply_Node_Load_Table(area, &y, list), 0);
    EXPECT_EQ(y, 35);
    const auto all = All();
    ASSERT_EQ(all.size(), 2u);
    // Node 7, load case 1: 1.5 + 0.5, -2 + 1, 0.5 + 0.25, and its Py of 0.25 kept.
    EXPECT_EQ(all[0]->point, p1);
    EXPECT_EQ(all[0]->loadcase, lc1);
    EXPECT_DOUBLE_EQ(all[0]->value[0], 2.0);
    EXPECT_DOUBLE_EQ(all[0]->value[1], 0.25);
    EXPECT_DOUBLE_EQ(all[0]->value[2], -1.0);
    EXPECT_DOUBLE_EQ(all[0]->value[4], 0.75);
    // Node 9, load case 2: 1 + 2, 0.5 - 1.5, 0.25 + 0.5, its Py of 3 kept.
    EXPECT_EQ(all[1]->point, p2);
    EXPECT_EQ(all[1]->loadcase, lc2);
    EXPECT_DOUBLE_EQ(all[1]->value[0], 3.0);
    EXPECT_DOUBLE_EQ(all[1]->value[1], 3.0);
    EXPECT_DOUBLE_EQ(all[1]->value[2], -1.0);
    EXPECT_DOUBLE_EQ(all[1]->value[4], 0.75);
    EXPECT_EQ(all[1]->present[0], 1);
    const auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), std::string("Knotenlasten  \x06"));
    const ViewAreaItem* last = Items_Of_Kind(area, 1).back();
    EXPECT_EQ(last->colour, Nearest_RGB_Color(0, 120, 0));
}

// A row with load case 7 and node 99, neither of which exists: two lines, two errors, the bold
// red summary, and the loads as they were.
TEST_F(NodeLoadTable, AMissingLoadCaseAndNodeGiveTwoErrorsAndChangeNothing) {
    Load(lc1, p1, {1.5, 0, -2, 0, 0.5, 0});
    list = Fill_Node_Load_Table(area);
    Row(7, 99, 1, 1, 1);
    Row(1, 7, 4, 4, 4);
    int y = 20;
    EXPECT_EQ(Apply_Node_Load_Table(area, &y, list), 2);
    EXPECT_EQ(y, 20 + 2 * 15 + 15);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Knotenlasten: Knoten 99 exisitiert nicht. (Tabellenzeile wird ignoriert)");
    EXPECT_EQ(texts[1], "Knotenlasten: Lastfall 7 ist nicht definiert. (Tabellenzeile wird ignoriert)");
    EXPECT_EQ(texts[2].rfind("Knotenlasten  2 Fehler entdeckt", 0), 0u) << texts[2];
    const ViewAreaItem* summary = Items_Of_Kind(area, 1).back();
    EXPECT_EQ(summary->colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(summary->x2, 1); // bold
    const auto all = All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_DOUBLE_EQ(all[0]->value[0], 1.5);
    EXPECT_DOUBLE_EQ(all[0]->value[2], -2);
}
