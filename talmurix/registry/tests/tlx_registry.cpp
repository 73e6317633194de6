// The view registry as a viewer program finds it when main starts: nothing here builds it.
#include "talmurix/registry/tlx_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "talmurix/shell/tlx_kindworld.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/objects/tlx_thing.h"
#include "talmurix/registry/tlx_viewmenus.h"

namespace {

std::vector<std::string> Row_Texts(ViewMenuGroup* g) {
    std::vector<std::string> out;
    for (int32_t i = 0; g && i < g->count; ++i) out.emplace_back(g->rowArray.block[i]->entry.text);
    return out;
}

TEST(ViewRegistry, NodeZeroHoldsTheStaticPlaneRow) {
    ViewSelectionList* node = Registry_Node_Zero();
    ASSERT_EQ(node->count, 1);
    EXPECT_STREQ(node->title, "Ansicht/Ebenen");
    ViewSelectionListRow* row = Menu_List_Row(node, 0);
    EXPECT_STREQ(row->text, "<3D>");
    EXPECT_STREQ(row->text2, "<3D>");
    EXPECT_EQ(row->id, -1);
    const PlaneDesc* d = static_cast<const PlaneDesc*>(row->data);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, -1);
    EXPECT_EQ(d->flags, 1);
    EXPECT_EQ(d->extra, 0.0f);
    EXPECT_EQ(d->rotation, &Quaternion_Identity);
    EXPECT_EQ(d->origin->x, 0.0f);
    EXPECT_EQ(d->origin->y, 0.0f);
    EXPECT_EQ(d->origin->z, 0.0f);
    const Quaternion& q = Current_Plane_Rotation();
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    const Vec3& o = Current_Plane_Origin();
    EXPECT_EQ(o.x, 0.0f);
    EXPECT_EQ(o.y, 0.0f);
    EXPECT_EQ(o.z, 0.0f);
}

TEST(ViewRegistry, ObjectKindWorldsAndTheClassRecord) {
    const ClassDesc* found = nullptr;
    for (const ClassDesc* d = Class_List(); d; d = d->next)
        if (d == &FEShellGroup::descriptor) found = d;
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, "FEShellGroup");
    EXPECT_EQ(found->number, 672);
    ASSERT_NE(found->prototype, nullptr);
    EXPECT_EQ(static_cast<FEShellGroup*>(found->prototype)->getNumber(), -1);

    const struct {
        int kind;
        const char* name;
    } worlds[] = {{7, "Gelenklinien"},
                  {8, "Durchstanzpunkte"},
                  {9, "Schnitte"},
                  {10, "Punkte"},
                  {11, "Lagerpunkte"},
                  {12, "Lagerlinien"},
                  {13, "St\x84" "be"},                    // Stäbe
                  {14, "Fl\x84" "chenpositionen"}};       // Flächenpositionen
    for (const auto& w : worlds) {
        FEShellGroup* g = Object_Kind_Worlds[w.kind];
        ASSERT_NE(g, nullptr) << w.kind;
        EXPECT_STREQ(g->name(), w.name) << w.kind;
        EXPECT_EQ(g->getNumber(), 0) << w.kind;
        EXPECT_EQ(g->classDesc(), &FEShellGroup::descriptor) << w.kind;
    }
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Object_Kind_Worlds[k], nullptr) << k;
}

TEST(ViewRegistry, SelectionIdsOfRowsWithoutIds) {
    static ViewSelectionList node{};
    static ViewSelectionListRow rows[5];
    Registry_Node_Plain(&node, "Liniengrafik");
    Registry_Row_Add(&rows[0], &node, nullptr, "a", -1, nullptr);
    Registry_Row_Add(&rows[1], &node, nullptr, "b", 32818, nullptr);
    Registry_Row_Add(&rows[2], &node, nullptr, "c", -1, nullptr);
    Registry_Row_Add(&rows[3], &node, nullptr, "Grund/Zusatzbewehrung", -1, nullptr, 2000000000);
    Registry_Row_Add(&rows[4], &node, nullptr, "e", -1, nullptr);
    const int32_t want[] = {1000000000, 32818, 1000000001, 2000000000, 1000000002};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Registry_Selection_Id(&node, i), want[i]) << i;
    EXPECT_EQ(Registry_Selection_Id(&node, 5), -1);
    EXPECT_EQ(node.text2Width, std::strlen("Grund/Zusatzbewehrung"));
}

TEST(ViewRegistry, DerivedNodeCopiesItsBaseAsItStands) {
    static ViewSelectionList base{}, derived{};
    static ViewSelectionListRow rows[4];
    Registry_Node_Plain(&base, "Tabellen");
    Registry_Row_Add(&rows[0], &base, nullptr, "Verformungen", 32818, nullptr);
    Registry_Row_Add(&rows[1], &base, nullptr, "Verschiebungen", 32819, nullptr);
    Registry_Node_Derived(&derived, "Tabellen", &base);
    Registry_Row_Add(&rows[2], &derived, nullptr, "Momente", 32825, nullptr);
    Registry_Row_Add(&rows[3], &base, nullptr, "sp\x84ter", 32826, nullptr);  // später
    ASSERT_EQ(derived.count, 3);
    EXPECT_EQ(Menu_List_Row(&derived, 0), &rows[0]);
    EXPECT_EQ(Menu_List_Row(&derived, 1), &rows[1]);
    EXPECT_EQ(Menu_List_Row(&derived, 2), &rows[2]);
    EXPECT_EQ(base.count, 3);
    EXPECT_EQ(derived.current, 0);

    Menu_List_Set_Current(&derived, 2);
    EXPECT_EQ(Menu_List_Current_Index(&derived), 2);
    EXPECT_EQ(Menu_List_Current_Index(&base), 0);
    Menu_List_Set_Current(&base, 1);
    EXPECT_EQ(Menu_List_Current_Index(&derived), 2);
}

TEST(ViewRegistry, NodesWithNoneStartWithTheSharedRows) {
    static ViewSelectionList one{}, two{};
    Registry_Node_With_None(&one, "Konturen", 1);
    Registry_Node_With_None(&two, "Vektoren", 2);
    ASSERT_EQ(one.count, 1);
    EXPECT_STREQ(Menu_List_Row(&one, 0)->text, "<kein>");
    ASSERT_EQ(two.count, 2);
    EXPECT_EQ(Menu_List_Row(&two, 0), &Menu_None_Row);
    EXPECT_STREQ(Menu_List_Row(&two, 0)->text2, "<keine Darstellung>");
    EXPECT_STREQ(Menu_List_Row(&two, 1)->text, "-----");
    EXPECT_TRUE(Menu_Row_Is_Separator(Menu_List_Row(&two, 1)));
    EXPECT_EQ(Registry_Selection_Id(&two, 1), 1000000001);
}

TEST(ViewRegistry, MenuBarGroupsInOrder) {
    using V = std::vector<std::string>;
    const struct {
        int group;
        V texts;
    } groups[] = {
        {Bar_Results, V{"keine Ergebnisse"}},
        {Bar_Selection, V{"Ergebnisse", "Ebene", "Objekte"}},
        {Bar_Display, V{"Konturen", "Deformationen", "Vektoren", "Zahlenwerte", "Grenzlinien",
                        "Liniengrafiken", "Tabellen", "Objektergebnisse"}},
        {Bar_Load_Presets, V{"letzte gespeicherte Einstellungen", "Schreibtischvoreinstellungen",
                             "globale Voreinstellungen"}},
        {Bar_Save_Presets, V{"als Schreibtischvoreinstellungen"}},
        {Bar_Properties, V{"System", "Grenzlinien", "Konturen", "Deformationen", "Vektoren",
                           "Zahlenwerte", "laden", "sichern", "ausw\x84hlen"}},
        {Bar_Infos, V{"Berechnung", "Objekte", "Speicherbelegung"}},
        {Bar_Output, V{"Druckeinstellungen", "auf Drucker", "auf Viewer", "in Druckauswahl"}},
        {Bar_Print_Selection, V{"Druckansicht laden", "Druckauswahl bearbeiten",
                                "Druckausgabe aktualisieren", "Druckauswahl l\x94schen"}},
        {Bar_Menu_Bar, V{"Schnitt", "Darstellung", "Eigenschaften", "Ausschnitt", "Ansicht",
                         "Auswahl", "Infos", "Ausgabe", "Druckauswahl", "Hilfe", "Ende"}},
    };
    for (const auto& g : groups) EXPECT_EQ(Row_Texts(View_Bar_Group(g.group)), g.texts) << g.group;
    EXPECT_EQ(View_Bar_Group(Bar_Group_Count), nullptr);

    // Command ids where they are not -1.
    const struct {
        int group;
        int row;
        int32_t command;
    } ids[] = {{Bar_Display, 1, 200},
               {Bar_Properties, 2, 202},
               {Bar_Properties, 3, 203},
               {Bar_Menu_Bar, 0, 201},
               {Bar_Menu_Bar, 4, 3000}};
    int with_ids = 0;
    for (int g = 0; g < Bar_Group_Count; ++g)
        for (int32_t i = 0; i < View_Bar_Group(g)->count; ++i)
            if (View_Bar_Group(g)->rowArray.block[i]->command != -1) ++with_ids;
    EXPECT_EQ(with_ids, 5);
    for (const auto& c : ids)
        EXPECT_EQ(View_Bar_Group(c.group)->rowArray.block[c.row]->command, c.command);

    ViewMenuGroup* bar = View_Bar_Group(Bar_Menu_Bar);
    EXPECT_EQ(bar->rowArray.block[0]->subgroup, View_Cut_Menu());
    EXPECT_EQ(bar->rowArray.block[3]->subgroup, View_Zoom_Menu());
    EXPECT_EQ(bar->rowArray.block[1]->subgroup, View_Bar_Group(Bar_Display));
    EXPECT_EQ(bar->rowArray.block[5]->subgroup, View_Bar_Group(Bar_Selection));
    EXPECT_EQ(View_Bar_Group(Bar_Selection)->rowArray.block[0]->subgroup,
              View_Bar_Group(Bar_Results));
    EXPECT_EQ(View_Bar_Group(Bar_Properties)->rowArray.block[6]->subgroup,
              View_Bar_Group(Bar_Load_Presets));
    EXPECT_EQ(View_Bar_Group(Bar_Properties)->rowArray.block[7]->subgroup,
              View_Bar_Group(Bar_Save_Presets));

    EXPECT_EQ(Row_Texts(View_Cut_Menu()), (V{"horizontal", "vertikal", "beliebig", "numerisch",
                                             "bearbeiten", "alle l\x94schen"}));
    EXPECT_EQ(Row_Texts(View_Zoom_Menu()), (V{"gr\x94\xE1" "er", "kleiner", "zentrieren",
                                              "manuell", "anpassen", "automatisch"}));
    EXPECT_EQ(View_Zoom_Menu()->rowArray.block[5]->subgroup, View_Switch_Menu());
    EXPECT_EQ(Row_Texts(View_Switch_Menu()), (V{"an", "aus", "umschalten"}));
}

TEST(ViewRegistry, BuildingAgainChangesNothing) {
    ViewMenuGroup* bar = View_Bar_Group(Bar_Menu_Bar);
    FEShellGroup* cuts = Object_Kind_Worlds[9];
    Build_View_Registry();
    EXPECT_EQ(Registry_Node_Zero()->count, 1);
    EXPECT_EQ(View_Bar_Group(Bar_Menu_Bar), bar);
    EXPECT_EQ(bar->count, 11);
    EXPECT_EQ(Object_Kind_Worlds[9], cuts);
}

}  // namespace
