// The load schemes: their table and the state that travels with the editor's settings, and the
// templates' structures (actions, folders, load cases, imperfections) checked against the
// schemes' rules by hand: counts, names, numbering, kinds, folder types, parents and groups.
#include "vemoextr/loads/lkschema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vemoextr/loads/actfactors.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/loads/lkfactset.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace {

std::string Trim(const char* s) {
    std::string t(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

struct ActionRow {
    int number;
    std::string name;
    int kind, subkind;
};
struct FolderRow {
    std::string name;
    int kind, bridge_type;
    std::string parent;
    int action;
};
struct CaseRow {
    int number;
    std::string name;
    int mode, group;
    int action;
    std::string folder;
};

std::vector<ActionRow> Actions() {
    std::vector<ActionRow> out;
    for (const EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) {
        EXPECT_EQ(std::strlen(a->name), 24u) << a->name;
        EXPECT_EQ(a->tree_state, 2);
        out.push_back({a->number, Trim(a->name), a->kind, a->subkind});
    }
    return out;
}
std::vector<FolderRow> Folders() {
    std::vector<FolderRow> out;
    for (const EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) {
        EXPECT_EQ(std::strlen(f->name), 31u) << f->name;
        out.push_back({Trim(f->name), f->type, f->bridge_type, f->parent ? Trim(f->parent->name) : "",
                       f->action ? f->action->number : 0});
    }
    return out;
}
std::vector<CaseRow> Cases() {
    std::vector<CaseRow> out;
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        EXPECT_EQ(std::strlen(l->name), 24u) << l->name;
        out.push_back({l->number, Trim(l->name), l->type, l->group, l->action ? l->action->number : 0,
                       l->folder ? Trim(l->folder->name) : ""});
    }
    return out;
}
// The load cases of the folder with that name.
std::vector<std::string> Cases_In(const std::string& folder) {
    std::vector<std::string> out;
    for (const CaseRow& c : Cases())
        if (c.folder == folder) out.push_back(c.name);
    return out;
}
const FolderRow* Folder(const std::string& name) {
    static std::vector<FolderRow> rows;
    rows = Folders();
    for (const FolderRow& f : rows)
        if (f.name == name) return &f;
    return nullptr;
}

class LoadSchemes : public ::testing::Test {
  protected:
    void SetUp() override {
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        Einw_Settings().imperfection_types = 3;
        Einw_Settings().code = 3;
        Einw_Imperfektionen().id_counter = 7;
    }
    void TearDown() override {
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        const int none[LASTSCHEMA_COUNT] = {};
        Set_Lastschema_State(none, -1, LASTSCHEMA_COUNT);
    }
    // Numbers run from 1 over the whole template; serial ids as well.
    static void Expect_Numbered() {
        int k = 0;
        for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
            ++k;
            EXPECT_EQ(l->number, k);
            EXPECT_EQ(l->id, k);
        }
        k = 0;
        for (const EditorEinwirkung* a = Einw_Actions().head; a; a = a->next) {
            ++k;
            EXPECT_EQ(a->number, k);
            EXPECT_EQ(a->id, k);
        }
    }
};

TEST_F(LoadSchemes, TheTableNamesItsEightSchemesAndTheStateGivesBackTheSameRow) {
    Lkassist_Fill_Schemes();
    const Lastschema* t = Lastschema_Table();
    EXPECT_STREQ(t[0].name, "DIN 1055-100 / Eurocode");
    EXPECT_STREQ(t[1].name, "Stra\xe1" "enbr\x81" "cken (EC1/FB101)");
    EXPECT_STREQ(t[7].name, "Eisenbahnbr\x81" "cken (DIN 1072)");
    EXPECT_STREQ(t[8].name, " ");
    EXPECT_EQ(t[8].sheet, nullptr);
    for (int k = 0; k < 8; ++k) EXPECT_NE(t[k].build, nullptr) << k;
    // Entries 2 and 4 offered, scheme 4 selected: list row 1; saving gives back scheme 4.
    int flags[10] = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    Set_Lastschema_State(flags, 4, 10);
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
    EXPECT_FALSE(Lastschema_Listed(3));
    EXPECT_TRUE(Lastschema_Listed(4));
    EXPECT_FALSE(Lastschema_Listed(8)); // offered, but without a sheet
    int back[20] = {}, selected = -1, n = 0;
    Get_Lastschema_State(back, &selected, &n, 20);
    EXPECT_EQ(selected, 9); // the last entry still in row 1: restoring it gives row 1 again
    EXPECT_EQ(n, 10);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(back[k], flags[k]) << k;
    Lastschema_Selected_Row() = 0;
    Set_Lastschema_State(back, selected, n);
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
    // A count below ten sets only that many flags; a selection outside keeps the row.
    int two[2] = {1, 1};
    Set_Lastschema_State(two, 5, 2);
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
    EXPECT_TRUE(Lastschema_Listed(4));
    EXPECT_TRUE(Lastschema_Listed(1));
}

TEST_F(LoadSchemes, TheOfferedSchemesTravelWithTheEditorsState) {
    // EINWIRK-STATE with schemes 3 and 7 offered and scheme 7 selected.
    std::string text = "\nEINWIRK-STATE 0\n0 3\n7 10\n0\n0\n0\n1\n0\n0\n0\n1\n0\n0\n1 1 1 1\n0\n0\n\xaeX\xaf\n-1\n\xae\xaf\n";
    Lkassist_Fill_Schemes();
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    EinwStateRecord r{};
    ASSERT_EQ(Einw_Read_State(f, &r), 1);
    std::fclose(f);
    ASSERT_EQ(Einw_Set_Global_Settings(&r), 1);
    EXPECT_TRUE(Lastschema_Listed(3));
    EXPECT_TRUE(Lastschema_Listed(7));
    EXPECT_FALSE(Lastschema_Listed(0));
    EXPECT_EQ(Lastschema_Selected_Row(), 1);
    // The row changed in the assistant is what the next save writes.
    Lastschema_Selected_Row() = 0;
    EinwStateRecord out{};
    ASSERT_EQ(Einw_Get_Global_Settings(&out), 1);
    EXPECT_EQ(out.switch_count, 10);
    EXPECT_EQ(out.switches[3], 1);
    EXPECT_EQ(out.switches[7], 1);
    EXPECT_EQ(out.current_switch, 6); // the last entry before the second offered one
    Einw_Set_Global_Settings(&out);
    EXPECT_EQ(Lastschema_Selected_Row(), 0);
}

TEST_F(LoadSchemes, BuildingWithAllCountsZeroCreatesNothing) {
    Lkassist_Build_Hochbau();
    EXPECT_EQ(Einw_Actions().count, 0);
    EXPECT_EQ(Einw_Folders().count, 0);
    EXPECT_EQ(Einw_Lastfaelle().count, 0);
    EXPECT_EQ(Einw_Imperfektionen().count, 0);
    EXPECT_EQ(Einw_Settings().code, 0);
}

TEST_F(LoadSchemes, BuildingPermanentAndLivingLoads) {
    Lkassist_Hochbau().count[0] = 2;
    Lkassist_Hochbau().count[1] = 1;
    Lkassist_Build_Hochbau();
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].name, "st\x84ndige Lasten");
    EXPECT_EQ(a[0].kind * 100 + a[0].subkind, 101);
    EXPECT_EQ(a[1].name, "Nutzlasten (1)");
    EXPECT_STREQ(Einw_Actions().tail->name, "Nutzlasten (1)          ");
    EXPECT_EQ(a[1].kind * 100 + a[1].subkind, 201);
    std::vector<CaseRow> c = Cases();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].name, "Eigengewicht (1)");
    EXPECT_EQ(c[1].name, "Eigengewicht (2)");
    EXPECT_EQ(c[2].name, "Nutzlasten (1/1)");
    EXPECT_EQ(c[0].action, 1);
    EXPECT_EQ(c[2].action, 2);
    for (const CaseRow& r : c) EXPECT_EQ(r.mode * 100 + r.group, 101);
    Expect_Numbered();
}

TEST_F(LoadSchemes, BuildingLanesMakeFoldersAlsoWithoutLoadCases) {
    Lkassist_Hochbau_Input& h = Lkassist_Hochbau();
    h.lanes30 = 2;
    h.cases30[1] = 0;
    h.cases30[2] = 1;
    h.alt30[1] = 0;
    Lkassist_Build_Hochbau();
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].name, "Verkehr 30 kN Fahrzeuge");
    EXPECT_EQ(a[0].kind * 100 + a[0].subkind, 204);
    std::vector<FolderRow> f = Folders();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].name, "Spur 1");
    EXPECT_EQ(f[0].kind, 0); // additive: its switch is off
    EXPECT_EQ(f[1].name, "Spur 2");
    EXPECT_EQ(f[1].kind, 1);
    EXPECT_EQ(f[1].action, 1);
    EXPECT_EQ(f[1].parent, "");
    std::vector<CaseRow> c = Cases();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].name, "30 kN Fahrzeug (2/1)");
    EXPECT_EQ(c[0].folder, "Spur 2");
    EXPECT_EQ(c[0].mode, 1);
}

TEST_F(LoadSchemes, BuildingAlternativeKindsTakeGroupsOneToFive) {
    Lkassist_Hochbau_Input& h = Lkassist_Hochbau();
    for (int t : {6, 7, 8, 17, 18}) h.count[t] = 1;
    h.count[9] = 1; // additive, between them
    Lkassist_Build_Hochbau();
    const char* groups[] = {"Dachlast-Stellungen", "unterschiedliche Schneefelder", "unterschiedliche Windrichtungen",
                            "unterschiedliche Sonderlasten", "unterschiedliche Erdbebenlasten"};
    for (int g = 0; g < 5; ++g) {
        std::string expected = std::string(1, char('A' + g)) + ": " + groups[g];
        expected.resize(3 + 41, ' ');
        EXPECT_EQ(std::string(Einw_Group_Name(g)), expected) << g;
    }
    std::vector<CaseRow> c = Cases();
    ASSERT_EQ(c.size(), 6u);
    const struct {
        const char* name;
        int mode, group;
    } want[] = {{"Dachlast (1)", 2, 1},   {"Schneelast (1)", 2, 2}, {"Windlast (1)", 2, 3},
                {"Temperatur (1)", 1, 1}, {"Sonderlast (1)", 2, 4}, {"Erdbebenlast (1)", 2, 5}};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(c[k].name, want[k].name);
        EXPECT_EQ(c[k].mode, want[k].mode) << k;
        EXPECT_EQ(c[k].group, want[k].group) << k;
    }
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[4].name, "Sonderlasten");
    EXPECT_EQ(a[4].kind * 100 + a[4].subkind, 601);
    EXPECT_EQ(a[5].kind * 100 + a[5].subkind, 701);
}

TEST_F(LoadSchemes, FractionalCountsRoundUpAndImperfectionsTakeTheirSettings) {
    Lkassist_Hochbau().count[12] = 2.5;
    Lkassist_Hochbau().count[16] = -1;
    Lkassist_Hochbau().count[19] = 0.2;
    Lkassist_Build_Hochbau();
    std::vector<CaseRow> c = Cases();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[2].name, "Fl\x81ssigkeit (3)");
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].kind * 100 + Actions()[0].subkind, 301);
    ASSERT_EQ(Einw_Imperfektionen().count, 1);
    const EditorImperfektion* im = Einw_Imperfektionen().head;
    EXPECT_STREQ(im->name, "Imperfektion (1)        ");
    EXPECT_EQ(im->number, 1);
    EXPECT_EQ(im->id, 8); // the imperfection counter is not reset
    EXPECT_EQ(im->type, 1);
    EXPECT_EQ(im->row_count, 0);
    EXPECT_EQ(im->eigenform, 1);
    EXPECT_EQ(im->eigen_param, 1);
    EXPECT_DOUBLE_EQ(im->eccentricity, 0.0);
    EXPECT_DOUBLE_EQ(im->creep, 2.5);
}

TEST_F(LoadSchemes, LanesAndRunwaysAboveNineAreLimitedToTheRecordsRoom) {
    // Building: 12 lanes of each class give nine folders each (the record holds nine).
    Lkassist_Hochbau().lanes30 = 12;
    Lkassist_Hochbau().lanes160 = 10.5;
    Lkassist_Build_Hochbau();
    EXPECT_EQ(Einw_Folders().count, 18);
    EXPECT_EQ(Trim(Einw_Folders().tail->name), "Spur 9");
    einwfix::Reset();
    // Steel: 12 runways give nine runway actions of ten positions each.
    Lkassist_Stahlbau().runways = 12;
    Lkassist_Build_Stahlbau();
    EXPECT_EQ(Einw_Actions().count, 9);
    EXPECT_EQ(Einw_Lastfaelle().count, 90);
    EXPECT_EQ(Trim(Einw_Lastfaelle().tail->name), "Kranbahn (9/10)");
}

TEST_F(LoadSchemes, SteelRunwaysWithoutPositionsGetNothing) {
    Lkassist_Stahlbau_Input& s = Lkassist_Stahlbau();
    s.runways = 2;
    s.positions[1] = 0;
    s.positions[2] = 3;
    Lkassist_Build_Stahlbau();
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].name, "Kranbahn 2");
    EXPECT_EQ(a[0].number, 1);
    EXPECT_EQ(a[0].kind * 100 + a[0].subkind, 211);
    std::vector<FolderRow> f = Folders();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].name, "alt. Stellungen Kranbahn 2");
    EXPECT_EQ(f[0].kind, 1);
    EXPECT_EQ(f[0].action, 1);
    EXPECT_EQ(Cases_In("alt. Stellungen Kranbahn 2"),
              (std::vector<std::string>{"Kranbahn (2/1)", "Kranbahn (2/2)", "Kranbahn (2/3)"}));
    for (const CaseRow& c : Cases()) EXPECT_EQ(c.mode, 1);
    Expect_Numbered();
    EXPECT_EQ(Einw_Settings().code, 2);
}

TEST_F(LoadSchemes, SteelGroupsOnlyForTheAlternativeKinds) {
    Lkassist_Stahlbau_Input& s = Lkassist_Stahlbau();
    s.roof = 1;
    s.snow = 1;
    s.altSnow = 0;
    s.accidental = 1;
    Lkassist_Build_Stahlbau();
    std::vector<CaseRow> c = Cases();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].name, "Dachlast (1)");
    EXPECT_EQ(c[0].mode * 100 + c[0].group, 201);
    EXPECT_EQ(c[1].name, "Schneelast (1)");
    EXPECT_EQ(c[1].mode * 100 + c[1].group, 101);
    EXPECT_EQ(c[2].name, "Sonderlast (1)");
    EXPECT_EQ(c[2].mode * 100 + c[2].group, 202);
    EXPECT_EQ(Trim(Einw_Group_Name(0)), "A: unterschiedliche Dachlast-Stellungen");
    EXPECT_EQ(Trim(Einw_Group_Name(1)), "B: unterschiedliche Sonderlasten");
    EXPECT_EQ(Actions()[2].kind * 100 + Actions()[2].subkind, 611);
    einwfix::Reset();
    Lkassist_Reset_Inputs();
    Lkassist_Build_Stahlbau(); // all counts 0
    EXPECT_EQ(Einw_Actions().count + Einw_Lastfaelle().count, 0);
    EXPECT_EQ(Einw_Settings().code, 2);
}

// The defaults of the bridge schemes: load-case counts in all.
TEST_F(LoadSchemes, BridgeDefaultsGiveTheirLoadCaseCounts) {
    const struct {
        void (*build)(void);
        int cases, actions;
    } rows[] = {
        {Lkassist_Build_Strassenbruecke_EC1, 103, 5},
        {Lkassist_Build_Strassenbruecke_DIN1072, 59, 5},
        {Lkassist_Build_Gehwegbruecke_DIN1072, 15, 5},
        {Lkassist_Build_Gehwegbruecke_EC1, 15, 5},
        {Lkassist_Build_Eisenbahnbruecke_EC1, 139, 5},
        {Lkassist_Build_Eisenbahnbruecke_DIN1072, 1 + 2 + 1 + 3 + 4 + 4 + 4 + 120, 5},
    };
    for (const auto& r : rows) {
        einwfix::Reset();
        Einw_Settings().code = 0;
        r.build();
        EXPECT_EQ(Einw_Lastfaelle().count, r.cases) << (&r - rows);
        EXPECT_EQ(Einw_Actions().count, r.actions) << (&r - rows);
        EXPECT_EQ(Einw_Settings().code, 5);
        for (const EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) EXPECT_EQ(f->type, 2);
        Expect_Numbered();
    }
}

TEST_F(LoadSchemes, RoadBridgeEC1DefaultStructure) {
    Lkassist_Build_Strassenbruecke_EC1();
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 5u);
    const struct {
        const char* name;
        int kind, subkind;
    } actions[] = {{"st\x84ndige Lasten", 1, 1}, {"Vorspannung", 5, 10}, {"St\x81tzensenkung", 2, 10},
                   {"Temperaturlasten", 2, 9}, {"Verkehrslasten", 2, 5}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(a[k].name, actions[k].name);
        EXPECT_EQ(a[k].kind * 100 + a[k].subkind, actions[k].kind * 100 + actions[k].subkind) << k;
    }
    EXPECT_EQ(Cases_In("G1"), std::vector<std::string>{"Eg Haupttr\x84ger"});
    EXPECT_EQ(Cases_In("G2"), (std::vector<std::string>{"Eg Kappen", "Eg Belag"}));
    EXPECT_EQ(Cases_In("mit nachtr\x84glichem Verbund"), std::vector<std::string>{"Vorsp.m.ntr.Verbund 1"});
    EXPECT_EQ(Cases_In("wahrsch. St\x81tzensenkung"),
              (std::vector<std::string>{"wahrsch. \xa3s (Achse 1)", "wahrsch. \xa3s (Achse 2)", "wahrsch. \xa3s (Achse 3)"}));
    EXPECT_EQ(Cases_In("ungleichm\x84\xe1ige Temperatur"), (std::vector<std::string>{"Temperatur \xa3T+", "Temperatur \xa3T-"}));
    for (const CaseRow& c : Cases())
        EXPECT_EQ(c.mode * 100 + c.group, c.action == 4 ? 201 : 101) << c.name;
    EXPECT_EQ(Cases_In("Restfl\x84" "chenlasten (2.5 kN/m2)"),
              (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts", "p=2.5 HT1, Feld2, links",
                                        "p=2.5 HT1, Feld2, rechts"}));
    EXPECT_EQ(Cases_In("Gehwegfl\x84" "chenlasten (5.0 kN/m2)").size(), 4u);
    // Folder types, parents and actions of the lane tree.
    const struct {
        const char* name;
        int type;
        const char* parent;
    } folders[] = {{"G1", 0, ""}, {"G2", 1, ""}, {"mit nachtr\x84glichem Verbund", 5, ""}, {"wahrsch. St\x81tzensenkung", 6, ""},
                   {"gleichm\x84\xe1ige Temperatur", 9, ""}, {"ungleichm\x84\xe1ige Temperatur", 10, ""},
                   {"Restfl\x84" "chenlasten (2.5 kN/m2)", 12, ""}, {"Gehwegfl\x84" "chenlasten (5.0 kN/m2)", 13, ""},
                   {"alternative Spuren", 14, ""}, {"Hauptspur 1", 15, "alternative Spuren"},
                   {"Fl\x84" "chen\x81" "berlasten HS1", 16, "Hauptspur 1"}, {"Tandem-Laststellungen HS1", 17, "Hauptspur 1"},
                   {"LM3-Laststellungen HS1", 20, "Hauptspur 1"}, {"Hauptspur 2", 15, "alternative Spuren"},
                   {"Fl\x84" "chen\x81" "berlasten HS2", 16, "Hauptspur 2"}, {"Tandem-Laststellungen HS2", 17, "Hauptspur 2"},
                   {"LM3-Laststellungen HS2", 20, "Hauptspur 2"}};
    std::vector<FolderRow> f = Folders();
    ASSERT_EQ(f.size(), std::size(folders));
    for (size_t k = 0; k < f.size(); ++k) {
        EXPECT_EQ(f[k].name, folders[k].name) << k;
        EXPECT_EQ(f[k].kind, 2);
        EXPECT_EQ(f[k].bridge_type, folders[k].type) << k;
        EXPECT_EQ(f[k].parent, folders[k].parent) << k;
    }
    EXPECT_EQ(Cases_In("Fl\x84" "chen\x81" "berlasten HS2"),
              (std::vector<std::string>{"\x9a" "berlast HS2 (Feld 1)", "\x9a" "berlast HS2 (Feld 2)"}));
    std::vector<std::string> tandem = Cases_In("Tandem-Laststellungen HS2");
    ASSERT_EQ(tandem.size(), 20u);
    EXPECT_EQ(tandem[19], "HS2 (Tandem 20)");
    EXPECT_EQ(Cases_In("LM3-Laststellungen HS1")[0], "HS1 (LM3 1)");
    EXPECT_EQ(Trim(Einw_Lastfaelle().tail->name), "HS2 (LM3 20)");
    EXPECT_EQ(Einw_Lastfaelle().tail->action->number, 5);
}

TEST_F(LoadSchemes, RoadBridgeDIN1072AndAccidentalEarthquakeAndPrestressVariants) {
    Lkassist_Build_Strassenbruecke_DIN1072();
    EXPECT_EQ(Cases_In("G1"), std::vector<std::string>{"Eg (HT 1)"});
    EXPECT_EQ(Folder("Gehwegfl\x84" "chenlasten (5.0 kN/m2)"), nullptr);
    ASSERT_NE(Folder("SLW-Laststellungen HS2"), nullptr);
    EXPECT_EQ(Folder("SLW-Laststellungen HS2")->bridge_type, 17);
    EXPECT_EQ(Cases_In("SLW-Laststellungen HS2").size(), 20u);
    EXPECT_EQ(Cases_In("Restfl\x84" "chenlasten (3.0 kN/m2)")[1], "p=3.0 HT1, Feld1, rechts");
    // EC1 with earthquake and accidental cases, only unbonded prestress (its count hidden on
    // the sheet), no girders.
    einwfix::Reset();
    Lkassist_Bridge_Input& b = *Lkassist_Bridge(1);
    b.quakeCount = 2;
    b.accidentalCount = 1;
    b.post = 0;
    b.unbonded = 1;
    b.prestressCount = 3;
    b.girders = 0;
    b.wind = 1;
    Lkassist_Build_Strassenbruecke_EC1();
    EXPECT_EQ(Cases_In("ohne Verbund"),
              (std::vector<std::string>{"Vorsp. ohne Verbund 1", "Vorsp. ohne Verbund 2", "Vorsp. ohne Verbund 3"}));
    EXPECT_EQ(Folder("ohne Verbund")->bridge_type, 25);
    ASSERT_NE(Folder("Restfl\x84" "chenlasten (2.5 kN/m2)"), nullptr);
    EXPECT_TRUE(Cases_In("Restfl\x84" "chenlasten (2.5 kN/m2)").empty());
    EXPECT_EQ(Cases_In("alternative Windlasten"), (std::vector<std::string>{"Wind von links", "Wind von rechts"}));
    EXPECT_EQ(Folder("alternative Windlasten")->bridge_type, 11);
    EXPECT_EQ(Cases_In("Lasten aus Erdbeben"), (std::vector<std::string>{"Erdbeben (1)", "Erdbeben (2)"}));
    EXPECT_EQ(Folder("Lasten aus Erdbeben")->bridge_type, 18);
    EXPECT_EQ(Cases_In("Sonderlasten"), std::vector<std::string>{"Sonderlast (1)"});
    EXPECT_EQ(Folder("Sonderlasten")->bridge_type, 19);
    std::vector<ActionRow> a = Actions();
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[4].name, "Windlasten");
    EXPECT_EQ(a[6].name, "au\xe1" "ergew\x94hnliche Lasten");
    EXPECT_EQ(a[6].kind * 100 + a[6].subkind, 611);
    EXPECT_EQ(Folder("Sonderlasten")->action, 7);
    // The DIN 1072 road scheme knows neither unbonded prestress nor earthquakes.
    einwfix::Reset();
    Lkassist_Bridge_Input& d = *Lkassist_Bridge(4);
    d.pre = d.post = 0;
    d.unbonded = d.external = 1;
    d.quakeCount = 2;
    Lkassist_Build_Strassenbruecke_DIN1072();
    EXPECT_EQ(Folder("ohne Verbund"), nullptr);
    EXPECT_EQ(Folder("Lasten aus Erdbeben"), nullptr);
    for (const ActionRow& r : Actions()) EXPECT_NE(r.name, "Vorspannung");
}

TEST_F(LoadSchemes, FootAndRailBridges) {
    Lkassist_Build_Gehwegbruecke_DIN1072();
    EXPECT_EQ(Cases_In("G1"), std::vector<std::string>{"Eg (HT 1)"});
    EXPECT_EQ(Cases_In("Gehwegfl\x84" "chenlasten (5.0 kN/m2)"),
              (std::vector<std::string>{"Gehweg HT1 Feld1 links", "Gehweg HT1 Feld1 rechts", "Gehweg HT1 Feld2 links",
                                        "Gehweg HT1 Feld2 rechts"}));
    einwfix::Reset();
    Lkassist_Bridge(6)->footway = 0;
    Lkassist_Build_Gehwegbruecke_EC1();
    EXPECT_EQ(Trim(Einw_Actions().tail->name), "Verkehrslasten");
    for (const FolderRow& f : Folders()) EXPECT_NE(f.action, 5) << f.name; // traffic without folders
    // Railway DIN 1072 with three spans: six residual-area and six footway load cases.
    einwfix::Reset();
    Lkassist_Bridge(7)->spans = 3;
    Lkassist_Bridge(7)->footway = 0; // not on its sheet: the footway folder comes anyway
    Lkassist_Build_Eisenbahnbruecke_DIN1072();
    EXPECT_EQ(Cases_In("G1"), std::vector<std::string>{"Eg (HT)"});
    std::vector<std::string> residual = Cases_In("Restfl\x84" "chenlasten (3.0 kN/m2)");
    ASSERT_EQ(residual.size(), 6u);
    EXPECT_EQ(residual[0], "p=3.0 (Feld 1, links)");
    EXPECT_EQ(residual[5], "p=3.0 (Feld 3, rechts)");
    EXPECT_EQ(Cases_In("Gehwegfl\x84" "chenlasten (5.0 kN/m2)").size(), 6u);
    // Railway EC1: a track with no UIC71 positions holds only its SW/0 and SW/2 folders.
    einwfix::Reset();
    Lkassist_Bridge_Input& r = *Lkassist_Bridge(3);
    r.per_lane[0][1] = 0;
    r.per_lane[2][2] = 1;
    Lkassist_Build_Eisenbahnbruecke_EC1();
    std::vector<std::string> children;
    for (const FolderRow& f : Folders())
        if (f.parent == "Gleis 1") children.push_back(f.name);
    EXPECT_EQ(children, (std::vector<std::string>{"SW/0-Laststellungen Gleis 1", "SW/2-Laststellungen Gleis 1"}));
    EXPECT_EQ(Folder("Gleis 1")->bridge_type, 21);
    EXPECT_EQ(Folder("Gleis 1")->parent, "");
    EXPECT_EQ(Folder("UIC71-Laststellungen Gleis 2")->bridge_type, 22);
    EXPECT_EQ(Folder("SW/0-Laststellungen Gleis 2")->bridge_type, 23);
    EXPECT_EQ(Folder("SW/2-Laststellungen Gleis 2")->bridge_type, 24);
    EXPECT_EQ(Cases_In("SW/2-Laststellungen Gleis 2"), std::vector<std::string>{"Gleis 2: SW/2 (1)"});
    EXPECT_EQ(Cases_In("UIC71-Laststellungen Gleis 2")[19], "Gleis 2: UIC71 (20)");
    EXPECT_EQ(Einw_Lastfaelle().count, 139 - 20 - 19);
}

// The sheets in a view area: rows by the inputs, the limit to nine lanes and the rebuilds.
class LoadSchemeSheets : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        Einw_Settings().imperfection_types = 3;
    }
    void TearDown() override {
        einwfix::Reset();
        Lkassist_Reset_Inputs();
        SheetTest::TearDown();
    }
    static std::vector<std::string> Texts(int n) {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(n, 1)) out.push_back(it->text);
        return out;
    }
    static bool Has_Text(int n, const std::string& text) {
        for (const std::string& t : Texts(n))
            if (t == text) return true;
        return false;
    }
};

TEST_F(LoadSchemeSheets, RoadBridgeSheetShowsTwelveLanesAsNineAndRebuildsOnlyOnItsInputs) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    Lkassist_Bridge_Input& b = *Lkassist_Bridge(1);
    Lkassist_Sheet_Strassenbruecke_EC1(n, 1);
    EXPECT_TRUE(Has_Text(n, "Anzahl Tandem-Stellungen in Spur 2"));
    EXPECT_FALSE(Has_Text(n, "Anzahl Tandem-Stellungen in Spur 3"));
    EXPECT_NE(Field_Of(n, &b.prestressCount), nullptr);
    EXPECT_NE(Field_Of(n, &b.quakeCount), nullptr);
    EXPECT_EQ(Switches_Of(n, &b.unbonded).size(), 1u);
    // Unchanged lanes and prestress condition: nothing rebuilt (the same items stay).
    Add_Text_to_View_Area(n, 0, 0, "probe", 0, 0, 0);
    b.girders = 4;
    b.wind = 1;
    Lkassist_Sheet_Strassenbruecke_EC1(n, 0);
    EXPECT_TRUE(Has_Text(n, "probe"));
    // 12 lanes: rebuilt, shown as 9.
    b.lanes = 12;
    Lkassist_Sheet_Strassenbruecke_EC1(n, 0);
    EXPECT_FALSE(Has_Text(n, "probe"));
    EXPECT_DOUBLE_EQ(b.lanes, 9);
    EXPECT_TRUE(Has_Text(n, "Anzahl LM3-Stellungen in Spur 9"));
    char shown[32];
    EXPECT_STREQ(View_Float_Text(Field_Of(n, &b.lanes), shown, sizeof shown), " 9");
    // Only unbonded prestress: the count row goes.
    b.post = 0;
    b.unbonded = 1;
    Lkassist_Sheet_Strassenbruecke_EC1(n, 0);
    EXPECT_EQ(Field_Of(n, &b.prestressCount), nullptr);
    Lkassist_Build_Strassenbruecke_EC1();
    int lanes = 0;
    for (const EditorLastfallordner* f = Einw_Folders().head; f; f = f->next) lanes += f->bridge_type == 15;
    EXPECT_EQ(lanes, 9);
    EXPECT_EQ(Cases_In("ohne Verbund").size(), 1u);
    // The DIN sheets show neither earthquakes nor unbonded prestress, the foot bridges no lanes.
    Clear_View_Area(n);
    Lkassist_Sheet_Strassenbruecke_DIN1072(n, 1);
    EXPECT_EQ(Field_Of(n, &Lkassist_Bridge(4)->quakeCount), nullptr);
    EXPECT_TRUE(Switches_Of(n, &Lkassist_Bridge(4)->unbonded).empty());
    EXPECT_TRUE(Switches_Of(n, &Lkassist_Bridge(4)->footway).empty());
    EXPECT_TRUE(Has_Text(n, "Anzahl SLW-Stellungen in Spur 1"));
    Clear_View_Area(n);
    Lkassist_Sheet_Gehwegbruecke_DIN1072(n, 1);
    EXPECT_EQ(Field_Of(n, &Lkassist_Bridge(5)->lanes), nullptr);
    EXPECT_EQ(Switches_Of(n, &Lkassist_Bridge(5)->footway).size(), 1u);
    Clear_View_Area(n);
    Lkassist_Sheet_Eisenbahnbruecke_DIN1072(n, 1);
    EXPECT_TRUE(Has_Text(n, "Anzahl Gleise"));
    EXPECT_TRUE(Has_Text(n, "Anzahl SW/2-Stellungen in Spur 2"));
    EXPECT_TRUE(Switches_Of(n, &Lkassist_Bridge(7)->footway).empty());
}

TEST_F(LoadSchemeSheets, BuildingAndSteelSheetsLimitTheirLanesAndRunwaysToNine) {
    int n = Sheet_With_Area();
    ASSERT_GE(n, 0);
    Lkassist_Hochbau_Input& h = Lkassist_Hochbau();
    Lkassist_Sheet_Hochbau(n, 1);
    // Under the head: how the load cases of a row combine.
    EXPECT_TRUE(Has_Text(n, "Die Lastf\x84lle einer Zeile wirken gleichzeitig"));
    EXPECT_TRUE(Has_Text(n, "(additiv), mit \"alternativ\" wechselweise."));
    EXPECT_FALSE(Has_Text(n, "- Spur 1"));
    EXPECT_NE(Field_Of(n, &h.count[19]), nullptr);
    h.lanes30 = 2;
    Lkassist_Sheet_Hochbau(n, 0);
    EXPECT_EQ(Switches_Of(n, &h.alt30[2]).size(), 1u);
    EXPECT_NE(Field_Of(n, &h.cases30[2]), nullptr);
    h.lanes160 = 15;
    Lkassist_Sheet_Hochbau(n, 0);
    EXPECT_DOUBLE_EQ(h.lanes160, 9);
    EXPECT_NE(Field_Of(n, &h.cases160[9]), nullptr);
    // Without permitted imperfections the row is not shown, but its count still counts.
    h.count[19] = 2;
    Einw_Settings().imperfection_types = 0;
    Clear_View_Area(n);
    Lkassist_Sheet_Hochbau(n, 1);
    EXPECT_EQ(Field_Of(n, &h.count[19]), nullptr);
    Lkassist_Build_Hochbau();
    EXPECT_EQ(Einw_Imperfektionen().count, 2);
    // Steel: 11 runways shown as 9, a row per runway.
    Lkassist_Stahlbau_Input& s = Lkassist_Stahlbau();
    Clear_View_Area(n);
    Lkassist_Sheet_Stahlbau(n, 1);
    EXPECT_EQ(Field_Of(n, &s.positions[1]), nullptr);
    s.runways = 11;
    Lkassist_Sheet_Stahlbau(n, 0);
    EXPECT_DOUBLE_EQ(s.runways, 9);
    EXPECT_TRUE(Has_Text(n, "alternative Stellungen Kranbahn 9"));
    EXPECT_EQ(Field_Of(n, &s.imperfections), nullptr);
}

// The EC1 road template's load cases with the factors of a road bridge's fundamental
// combination (German bridge factors, defaults), and its standard factor set.
TEST_F(LoadSchemes, RoadBridgeEC1LoadCasesCarryTheBridgeFactors) {
    Reset_Action_Factors();
    Lkassist_Build_Strassenbruecke_EC1();
    struct Expected {
        int code;
        double lead, acc, sup, inf;
    };
    // By hand from the defaults: gamma_G 1.35/1.0, kS * gamma_S = 0.4, kT * gamma_T = 0.6 * 1.35,
    // gamma_Q 1.5 (halved for footways), psi0 0.4 (UDL), 0.75 (tandem), psi0T 0.8.
    const Expected expected[] = {
        {101, 1, 1, 1.35, 1.0}, {102, 1, 1, 1.35, 1.0}, {106, 1, 1, 1.0, 1.0},
        {107, 1, 1, 0.4, 0},    {110, 1, 0.8, 0.81, 0}, {111, 1, 0.8, 0.81, 0},
        {113, 1, 0.4, 1.5, 0},  {114, 1, 0.4, 0.75, 0}, {117, 1, 0.4, 1.5, 0},
        {118, 1, 0.75, 1.5, 0}, {121, 0, 0, 0, 0},
    };
    int checked = 0;
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        ASSERT_NE(l->folder, nullptr) << l->name;
        const int code = Einw_Folder_Code(l->folder);
        double q[4];
        Get_Action_Factors(331, code, nullptr, &q[0], &q[1], &q[2], &q[3]);
        bool found = false;
        for (const Expected& e : expected)
            if (e.code == code) {
                found = true;
                EXPECT_NEAR(q[0], e.lead, 1e-12) << l->name;
                EXPECT_NEAR(q[1], e.acc, 1e-12) << l->name;
                EXPECT_NEAR(q[2], e.sup, 1e-12) << l->name;
                EXPECT_NEAR(q[3], e.inf, 1e-12) << l->name;
            }
        EXPECT_TRUE(found) << "code " << code << " of " << l->name;
        checked++;
    }
    EXPECT_EQ(checked, 103);
    // Standard set with gamma_F 1.5 for every code: the overloads of the two main lanes share
    // theirs (0.75), the 40 tandem positions theirs (1.5 / 40).
    double psi[30], gamma[30];
    for (int i = 0; i < 30; i++) psi[i] = 1.0, gamma[i] = 1.5;
    Reset_Factor_Set_State();
    Set_Standard_Type_Factors(30, psi, gamma);
    Lk_Factor_Set* set = Standard_Factor_Set();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count, 103);
    int overloads = 0;
    for (int i = 0; i < set->count; i++) {
        int number = set->rows[i].load_case;
        const EditorLastfall* l = Einw_Lastfaelle().head;
        while (l && l->number != number) l = l->next;
        ASSERT_NE(l, nullptr);
        const int code = Einw_Folder_Code(l->folder);
        double g = code == 117 ? 0.75 : code == 118 ? 1.5 / 40 : 1.5;
        EXPECT_NEAR(set->rows[i].gamma_F, g, 1e-12) << l->name;
        overloads += code == 117;
    }
    EXPECT_EQ(overloads, 4);
    Free_Factor_Set(set);
    Reset_Factor_Set_State();
}

} // namespace
