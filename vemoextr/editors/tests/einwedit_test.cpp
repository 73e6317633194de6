#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwglob.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Lists : ::testing::Test {
    void SetUp() override {
        Einw_Free_Lists();
        Einw_Settings().code = 0;
        Nchw_Settings().altitude = 0;
        Einw_Set_Load_Image_Hook(nullptr);
        for (int g = 0; g < 10; g++)
            Einw_Set_Group_Name(g, "");
    }
    void TearDown() override { Einw_Free_Lists(); }

    static EditorEinwirkung* action(int number, int kind, int subkind, const char* name = "E") {
        EditorEinwirkung* a = Einw_New_Einwirkung();
        a->id = ++Einw_Actions().id_counter;
        a->number = number;
        a->kind = kind;
        a->subkind = subkind;
        Einw_Copy_Name(a->name, name, 24);
        return a;
    }
    static EditorLastfallordner* folder(int type, EditorEinwirkung* a, EditorLastfallordner* parent,
                                        int bridge = 0) {
        EditorLastfallordner* f = Einw_New_Lastfallordner();
        f->type = type;
        f->bridge_type = bridge;
        f->action = a;
        f->parent = parent;
        Einw_Copy_Name(f->name, "Ordner", 31);
        return f;
    }
    static EditorLastfall* load_case(int number, EditorEinwirkung* a, EditorLastfallordner* f,
                                     int type = 1, int group = 1) {
        EditorLastfall* l = Einw_New_Lastfall();
        l->id = ++Einw_Lastfaelle().id_counter;
        l->number = number;
        l->action = a;
        l->folder = f;
        l->type = type;
        l->group = group;
        Einw_Copy_Name(l->name, "LF", 24);
        return l;
    }
    static const LastfallEntry* entry_of(int number) {
        for (const LastfallEntry& e : Einw_Tables().load_cases.entries)
            if (e.number == number) return &e;
        return nullptr;
    }
};

TEST_F(Lists, NestedAlternativeFoldersGiveGroupsElevenAndTwelve) {
    EditorEinwirkung* g = action(1, 1, 1);
    EditorEinwirkung* q = action(2, 2, 1);
    EditorLastfallordner* outer = folder(1, q, nullptr);
    EditorLastfallordner* inner = folder(1, q, outer);
    EditorLastfallordner* orphan = folder(1, nullptr, nullptr); // no action
    load_case(1, g, nullptr);
    load_case(2, q, outer);
    load_case(3, q, inner);
    load_case(4, nullptr, orphan);
    load_case(5, q, nullptr, 2, 3); // alternative group C outside folders
    Einw_Transfer_Model(0);
    const Load_Tables& t = Einw_Tables();
    ASSERT_EQ(t.folders.count(), 2); // the folder without action is absent
    EXPECT_EQ(t.folders.entries[0].group, 0);  // outer: no parent
    EXPECT_EQ(t.folders.entries[1].group, 11); // inner: its parent's number
    EXPECT_EQ(t.folders.entries[1].parent, &t.folders.entries[0]);
    EXPECT_EQ(t.highest_group, 12);
    ASSERT_EQ(t.load_cases.count(), 4); // the load case without action is absent
    EXPECT_EQ(entry_of(1)->group, 0);
    EXPECT_EQ(entry_of(1)->folder, nullptr);
    EXPECT_EQ(entry_of(2)->group, 11);
    EXPECT_EQ(entry_of(3)->group, 12);
    EXPECT_EQ(entry_of(3)->folder, &t.folders.entries[1]);
    EXPECT_EQ(entry_of(5)->group, 3);
    EXPECT_EQ(entry_of(4), nullptr);
    (void)orphan;
}

TEST_F(Lists, TransferTablesCarryKindCodesLabelsAndBridgeGroups) {
    EditorEinwirkung* a[] = {action(1, 1, 1, "G"), action(2, 6, 1, "A"), action(3, 7, 1, "AE"),
                             action(4, 4, 10, "Setzung")};
    EditorLastfallordner* bridge_alt = folder(2, a[0], nullptr, 9); // code 110: alternative
    EditorLastfallordner* bridge_add = folder(2, a[0], nullptr, 3); // code 104: additive
    load_case(7, a[0], bridge_alt);
    load_case(8, a[0], bridge_add);
    EditorImperfektion* im = Einw_New_Imperfektion();
    im->number = 3;
    Einw_Copy_Name(im->name, "Schief", 24);
    Einw_Transfer_Model(0);
    const Load_Tables& t = Einw_Tables();
    ASSERT_EQ(t.actions.count(), 4);
    int codes[] = {1, 99, 100, 4};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(t.actions.entries[i].kind_code, codes[i]);
    EXPECT_EQ(t.actions.entries[3].subkind_index, 9);
    EXPECT_EQ(t.variable_count, 3);
    EXPECT_STREQ(t.actions.entries[0].label, "1: G");
    EXPECT_EQ(t.folders.entries[0].code, 110);
    EXPECT_EQ(t.folders.entries[1].code, 104);
    EXPECT_EQ(entry_of(7)->group, 11);
    EXPECT_EQ(entry_of(8)->group, 0);
    ASSERT_EQ(t.imperfections.count(), 1);
    EXPECT_EQ(t.imperfections.entries[0].number, -3);
    EXPECT_STREQ(t.imperfections.entries[0].label, "-3: Schief");
    EXPECT_EQ(Einw_Count_Folders_With_Code(104), 1);
    EXPECT_EQ(Einw_Count_Lastfaelle_With_Code(110), 1);
}

int loaded_hook(int id) { return id % 2; }

TEST_F(Lists, TransferWithTheFlagLeavesOutLoadCasesWithoutLoads) {
    EditorEinwirkung* g = action(1, 1, 1);
    for (int i = 1; i <= 4; i++)
        load_case(i, g, nullptr);
    Einw_Set_Load_Image_Hook(loaded_hook);
    Einw_Transfer_Model(1);
    ASSERT_EQ(Einw_Tables().load_cases.count(), 2);
    EXPECT_EQ(Einw_Tables().load_cases.entries[0].number, 1);
    EXPECT_EQ(Einw_Tables().load_cases.entries[1].number, 3);
    Einw_Transfer_Model(0);
    EXPECT_EQ(Einw_Tables().load_cases.count(), 4);
}

TEST_F(Lists, KledOfNewActionsAndAutomaticKled) {
    EXPECT_EQ(action(1, 1, 1)->kled, 0);
    EXPECT_EQ(action(2, 2, 1)->kled, 2);
    struct Case {
        int kind, subkind, altitude, kled;
    } cases[] = {
        {1, 1, 0, 0}, {3, 1, 0, 0}, {5, 1, 0, 0}, {2, 3, 0, 1}, {2, 6, 0, 3}, {2, 8, 0, 3},
        {2, 7, 0, 3}, {2, 7, 1, 2}, {2, 10, 0, 0}, {2, 1, 0, 2}, {4, 10, 0, 0}, {4, 9, 0, 2},
        {6, 1, 0, 4}, {7, 1, 0, 4}, {0, 1, 0, 2}, {8, 1, 0, 2},
    };
    for (const Case& c : cases) {
        EditorEinwirkung a{};
        a.kind = c.kind;
        a.subkind = c.subkind;
        Nchw_Settings().altitude = c.altitude;
        EXPECT_EQ(Einw_Auto_Kled(&a), c.kled) << c.kind << "/" << c.subkind << " " << c.altitude;
    }
}

TEST_F(Lists, KindNamesFollowTheCode) {
    struct Case {
        int code, kind, subkind;
        const char* name;
    } cases[] = {
        {0, 1, 5, "st\x84ndige Lasten"},
        {0, 2, 8, "ver\x84nderliche Windlasten"},
        {0, 2, 12, "????"},
        {0, 3, 1, "Fl\x81ssigkeitsdruck/Maschinenlasten (\xc0=1.35)"},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 8, "????"},
        {0, 7, 1, "Erdbebenlast"},
        {1, 2, 7, "ver\x84nderliche Schneelasten"},
        {1, 4, 5, "sonstige ver\x84nderliche Einwirkungen"},
        {1, 2, 0, "????"},
        {1, 7, 1, "????"},
        {2, 4, 1, "ver\x84nderliche Lasten"},
        {3, 4, 1, "Zwangslasten"},
        {3, 5, 1, "ver\x84nderliche Lasten"},
        {4, 6, 1, "ver\x84nderliche Lasten"},
        {4, 7, 1, "????"},
    };
    for (const Case& c : cases) {
        Einw_Settings().code = c.code;
        EXPECT_STREQ(Einw_Kind_Name(c.kind, c.subkind), c.name) << c.code << " " << c.kind;
    }
    Einw_Settings().code = 0;
    Einw_Kind_Name(5, 1);
    Einw_Settings().code = 5; // the previous text unchanged
    EXPECT_STREQ(Einw_Kind_Name(1, 1), "Vorspannung");
}

TEST_F(Lists, FolderTypeTexts) {
    EditorLastfallordner f{};
    f.type = 2;
    f.bridge_type = 3;
    EXPECT_STREQ(Einw_Folder_Type_Text(&f), "Br\x81""ckenbau: horizontaler Erddruck");
    f.bridge_type = 27;
    EXPECT_STREQ(Einw_Folder_Type_Text(&f), "Br\x81""ckenbau:  ??? ");
    f.type = 999;
    EXPECT_STREQ(Einw_Folder_Type_Text(&f), "additiv (abschnittsweise aufzuteilen)");
    EXPECT_STREQ(Einw_Folder_Type_Text(nullptr), "additiv");
    EXPECT_EQ(Einw_Folder_Code(&f), 101 + 27);
}

TEST_F(Lists, HostLoadCasesLookUpsAndDeletion) {
    EditorEinwirkung* g = action(1, 1, 1, "G");
    load_case(7, g, nullptr);
    int id = Einw_New_Host_Lastfall(0, "Host's", 1);
    EditorLastfall* l = static_cast<EditorLastfall*>(Einw_Record_Of_Id(1, id));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->number, 8);
    EXPECT_EQ(l->action, g);
    EXPECT_EQ(l->host_marker, 1);
    EXPECT_EQ(std::string(l->name), std::string("Host's").append(18, ' '));
    Einw_Replace_Apostrophes(l->name);
    EXPECT_EQ(l->name[4], '`');
    EXPECT_EQ(Einw_Id_Of_Number(1, 8), id);
    EXPECT_EQ(Einw_Index_Of_Id(1, id), 1);
    EXPECT_EQ(Einw_Lastfall_Einwirkung_Id(id), g->id);
    char label[31];
    int number = 0, type = 0, group = 0;
    EXPECT_EQ(Einw_Lastfall_Label(id, label, &number, &type, &group), 1);
    EXPECT_STREQ(label, "8: Host`s");
    Einw_Unmark_Or_Delete_Lastfall(id, 1);
    EXPECT_EQ(l->host_marker, 0);
    Einw_Set_Selected_Lastfall(id);
    Einw_Unmark_Or_Delete_Lastfall(id, 0);
    EXPECT_EQ(Einw_Record_Of_Id(1, id), nullptr);
    EXPECT_EQ(Einw_Selected_Lastfall(), -1);
    EXPECT_EQ(Einw_Lastfaelle().count, 1);
    char name[32], aname[32], kname[128];
    int an = 0;
    EditorLastfall* free_lf = load_case(9, nullptr, nullptr);
    Einw_Lastfall_Info(free_lf->id, &number, name, &type, &group, &an, aname, kname);
    EXPECT_STREQ(aname, "keine Zuordnung");
    EXPECT_STREQ(kname, "wird bei den Nachweisen nicht ber\x81""cksichtigt");
}

TEST_F(Lists, DeletingAndPropagatingFolderContents) {
    EditorEinwirkung* g = action(1, 1, 1);
    EditorEinwirkung* q = action(2, 2, 1);
    EditorLastfallordner* top = folder(0, g, nullptr);
    EditorLastfallordner* sub = folder(1, nullptr, top);
    EditorLastfallordner* subsub = folder(0, nullptr, sub);
    EditorLastfallordner* other = folder(0, q, nullptr);
    load_case(1, nullptr, sub);
    load_case(2, nullptr, subsub);
    load_case(3, q, other);
    Einw_Propagate_Folder_Action(top);
    EXPECT_EQ(sub->action, g);
    EXPECT_EQ(subsub->action, g);
    std::vector<EditorLastfall*> got;
    Einw_Collect_Folder_Lastfaelle(top, got);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->action, g);
    Einw_Delete_Folder_Contents(top);
    EXPECT_EQ(Einw_Folders().count, 2); // top and other stay
    EXPECT_EQ(Einw_Lastfaelle().count, 1);
    EXPECT_EQ(Einw_Lastfaelle().head->number, 3);
}

// The exchange rule taken literally: restart at the head after every exchange.
std::vector<std::pair<int, int>> literal_sort(std::vector<std::pair<int, int>> v) {
    for (;;) {
        bool swapped = false;
        for (size_t p = 0; p < v.size() && !swapped; p++)
            for (size_t q = p + 1; q < v.size(); q++)
                if (v[q].first < v[p].first) {
                    std::swap(v[p], v[q]);
                    swapped = true;
                    break;
                }
        if (!swapped) return v;
    }
}

TEST_F(Lists, SwapSortKeepsTheExchangeRulesOrderWithTies) {
    std::mt19937 rng(42);
    for (int trial = 0; trial < 200; trial++) {
        int n = static_cast<int>(rng() % 12);
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < n; i++)
            v.push_back({static_cast<int>(rng() % 5), i}); // many ties; second marks identity
        std::vector<std::pair<int, int>> fast = v;
        Einw_Swap_Sort(fast, [](const std::pair<int, int>& x) { return x.first; });
        EXPECT_EQ(fast, literal_sort(v)) << "trial " << trial;
    }
}

TEST_F(Lists, SortsRelinkTheListsByNumber) {
    EditorEinwirkung* g = action(3, 1, 1);
    int numbers[] = {5, 2, 9, 2, 1};
    for (int n : numbers)
        load_case(n, g, nullptr);
    action(1, 2, 1);
    Einw_Sort_Lastfaelle();
    Einw_Sort_Einwirkungen();
    std::vector<int> got;
    for (EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        got.push_back(l->number);
    EXPECT_EQ(got, (std::vector<int>{1, 2, 2, 5, 9}));
    EXPECT_EQ(Einw_Lastfaelle().tail->number, 9);
    EXPECT_EQ(Einw_Lastfaelle().head->prev, nullptr);
    EXPECT_EQ(Einw_Lastfaelle().tail->prev->number, 5);
    EXPECT_EQ(Einw_Actions().head->number, 1);
    EXPECT_EQ(Einw_Actions().tail, g);
}

TEST_F(Lists, GroupNamesAndSettings) {
    EXPECT_STREQ(Einw_Group_Name(2), "C: ");
    EXPECT_EQ(Einw_Set_Group_Name(2, std::string(60, 'x').c_str()), 1);
    EXPECT_EQ(std::strlen(Einw_Group_Name(2)), 3u + 41u);
    EXPECT_EQ(Einw_Set_Group_Name(10, "x"), 0);
    EXPECT_STREQ(Einw_Group_Name(10), "");
    Einw_Set_Group_Name(2, "");
    Einw_Set_Help_Id("XEINW_GLOBAL");
    Einw_Set_Help_Id(nullptr);
    EXPECT_STREQ(Einw_Settings().help_id, "XEINW_GLOBAL");
    EXPECT_EQ(Einw_Set_Selected_Einwirkung(4), -1);
    EXPECT_EQ(Einw_Set_Selected_Einwirkung(-1), 4);
    int count = 0;
    action(1, 1, 1);
    EinwActionChoice* c = Einw_Action_Choices(&count, 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(c[1].action, nullptr);
    EXPECT_EQ(c[1].colour, 200);
    std::free(c);
}

} // namespace

#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace {

struct EinwLists : SheetTest {};

TEST_F(EinwLists, NumbersAndLabelsFillTheSheetsStringLists) {
    Einw_Free_Lists();
    EditorLastfall* a = Einw_New_Lastfall();
    a->number = 3;
    Einw_Copy_Name(a->name, "  Wind", 24);
    EditorLastfall* b = Einw_New_Lastfall();
    b->number = 12;
    Einw_Copy_Name(b->name, "Schnee", 24);
    EditorImperfektion* im = Einw_New_Imperfektion();
    im->number = 1;
    Einw_Copy_Name(im->name, "Schief", 24);
    ASSERT_EQ(Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Listen", 5, 1), 1);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(20, 50, 0, 0, 20, 5, 10, &selected);
    EXPECT_EQ(Einw_Fill_Numbers(1, list, 1, 1), 2);
    EXPECT_EQ(Stringlist_Entry_Count(list), 3); // and "neu"
    EXPECT_STREQ(a->number_text, "  3");
    EXPECT_STREQ(b->number_text, " 12");
    EXPECT_EQ(Einw_Fill_Labels(1, list, 0), 2);
    EXPECT_EQ(Stringlist_Entry_Count(list), 2);
    EXPECT_STREQ(a->label_text, "3: Wind");
    EXPECT_STREQ(b->label_text, "12: Schnee");
    EXPECT_EQ(ActivState_of_Button_PS(list), 0);
    EXPECT_EQ(Einw_Fill_Numbers(2, list, 1, 0), 1);
    EXPECT_STREQ(im->number_text, "  1");
    EXPECT_EQ(Stringlist_Entry_Count(list), 1);
    Undefine_Prop_Sheet();
    Einw_Free_Lists();
}

// A list filled from the records shows its texts still after the records were freed (a load
// model read anew while the main sheet's load-case chooser stays shown): the number, the label.
TEST_F(EinwLists, AListKeepsItsTextsWhenTheRecordsAreFreed) {
    for (const bool labels : {false, true}) {
        Einw_Free_Lists();
        EditorLastfall* a = Einw_New_Lastfall();
        a->number = 7;
        Einw_Copy_Name(a->name, "Wind", 24);
        ASSERT_EQ(Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Listen", 5, 1), 1);
        int selected = 0;
        const int list = Add_Stringlist_to_PS(20, 50, 0, 0, 20, 5, 10, &selected);
        EXPECT_EQ(labels ? Einw_Fill_Labels(1, list, 1) : Einw_Fill_Numbers(1, list, 1, 0), 1);
        Einw_Free_Lists();
        // Memory of the freed record taken by new records with other texts.
        for (int k = 0; k < 8; ++k) {
            EditorLastfall* other = Einw_New_Lastfall();
            other->number = 900 + k;
            std::snprintf(other->number_text, sizeof other->number_text, "%3d", other->number);
            std::snprintf(other->label_text, sizeof other->label_text, "%d: x", other->number);
        }
        ASSERT_EQ(Stringlist_Entry_Count(list), 1);
        EXPECT_STREQ(Stringlist_Entry_Text(list, 0, nullptr), labels ? "7: Wind" : "  7") << labels;
        Undefine_Prop_Sheet();
    }
    Einw_Free_Lists();
}

} // namespace
