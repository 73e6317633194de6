// Callbacks of the text blocks and editors: finds (imperfections by their negative number),
// the refresh of the load model from a block in its order, defaults without hooks, the colour
// sets and the hooked constructors.
#include "vemoextr/results/vemogpfc.h"

#include "vemoextr/sections/darize_header.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemowin/gfx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Model {
    Lastmodell* m = Lastmodell_New();
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Einwirkung* imp = Lastmodell_New_Einwirkung(m, 1, 0, 0, 9999999, 3, "Imperfektionen", 0, nullptr);
    Lastfallgruppe* f1 = Einwirkung_New_Lastfallgruppe(g, 30, 0, 1, 1, "F1", 0, nullptr, nullptr);
    Lastfallgruppe* f4 = Einwirkung_New_Lastfallgruppe(g, 30, 0, 4, 2, "F4", 0, nullptr, nullptr);
    Lastfallgruppe* f2 = Einwirkung_New_Lastfallgruppe(q, 1, 0, 2, 3, "F2", 0, nullptr, nullptr);
    Lastfall* lf1 = Einwirkung_New_Lastfall(g, 1, 1, 1, "LF 1", 0, nullptr, f1);
    Lastfall* lf2 = Einwirkung_New_Lastfall(g, 1, 2, 2, "LF 2", 0, nullptr, f1);
    Lastfall* lf3 = Einwirkung_New_Lastfall(q, 1, 3, 3, "LF 3", 0, nullptr, f2);
    Lastfall* ip3 = Einwirkung_New_Lastfall(imp, 1, Make_Internal_Number(3), 4, "I3", 0, nullptr, nullptr);
    Model() { imp->flags |= EINW_IMPERFECTIONS; }
    ~Model() { Free_Lastmodell(m); }
};

TEST(TextBlockCallbacks, FindsByNumberIndexAndFlag) {
    Model m;
    Nchw_Search s = Nchw_Search_For(-3);
    EXPECT_EQ(Lastmodell_For_Each_Lastfall(m.m, Find_Lastfall_By_Number, &s), 0);
    EXPECT_EQ(s.found, 1);
    EXPECT_EQ(s.object, m.ip3);
    EXPECT_EQ(s.action, m.imp);
    EXPECT_EQ(static_cast<Lastfall*>(s.object)->header.id, 50003);
    EXPECT_EQ(s.sought, -3);
    EXPECT_EQ(s.sought_second, -1);
    EXPECT_EQ(s.unused, -1);
    s = Nchw_Search_For(3);
    Lastmodell_For_Each_Lastfall(m.m, Find_Lastfall_By_Number, &s);
    EXPECT_EQ(s.object, m.lf3);
    EXPECT_EQ(s.action, m.q);
    s = Nchw_Search_For(2);
    Lastmodell_For_Each_Lastfall(m.m, Find_Lastfall_By_Index, &s);
    EXPECT_EQ(s.object, m.lf2);
    s = Nchw_Search_For(7);
    EXPECT_NE(Lastmodell_For_Each_Lastfall(m.m, Find_Lastfall_By_Number, &s), 0);
    EXPECT_EQ(s.found, 0);
    s = Nchw_Search_For(2);
    Lastmodell_For_Each_Einwirkung(m.m, Find_Einwirkung_By_Number, &s);
    EXPECT_EQ(s.object, m.q);
    s = Nchw_Search_For(3);
    Lastmodell_For_Each_Einwirkung(m.m, Find_Einwirkung_By_Index, &s);
    EXPECT_EQ(s.object, m.imp);
    s = Nchw_Search_For(0);
    Lastmodell_For_Each_Einwirkung(m.m, Find_First_Einwirkung_Flag2, &s);
    EXPECT_EQ(s.object, m.imp);
    Nachweisset* set = New_Nachweisset();
    Nachweisset_New_Nachweis(set, 1, 10, 1, "a", 101, nullptr);
    Nachweis* b = Nachweisset_New_Nachweis(set, 1, 20, 2, "b", 101, nullptr);
    s = Nchw_Search_For(2);
    Nachweisset_For_Each(set, Find_Nachweis_By_Index, &s);
    EXPECT_EQ(s.object, b);
    Free_Nachweisset(set);
}

struct Refresh {
    std::string order;
    Model* m;
};

// Stands for a block that reads G with LF 1 and both its folders again and brings a new
// action; LF 2, Q with LF 3 and folder F2 and the imperfections are not read again.
int read_block(FILE*, Lastmodell* model, void* user) {
    Refresh* r = static_cast<Refresh*>(user);
    Model& m = *r->m;
    for (QRNParamHeader* h : {&m.g->header, &m.q->header, &m.lf1->header, &m.lf2->header,
                              &m.lf3->header, &m.f1->header, &m.f2->header, &m.f4->header})
        if (!(h->type & LM_STALE)) r->order += "unmarked ";
    r->order += "read ";
    for (QRNParamHeader* h : {&m.g->header, &m.lf1->header, &m.f1->header, &m.f4->header})
        h->type &= ~LM_STALE;
    Lastmodell_New_Einwirkung(model, 1, 2, 1, 5, 4, "Neu", 0, nullptr);
    return 1;
}

TEST(TextBlockCallbacks, RefreshMarksReadsSweepsAndLinks) {
    Model m;
    Nachweisset* set = New_Nachweisset();
    Nachweisset* before = Nachweisset_Set_Current(set);
    Nachweis* v = Nachweisset_New_Nachweis(set, 3, 1, 1, "V", 101, nullptr);
    Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, 1, 1000001, "K");
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, m.lf1, 1.35, 1.0);
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, m.lf2, 1.35, 1.0);
    Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, m.lf3, 1.5, 0.0);
    Extremierung* e = Nachweis_New_Extremierung(v, NCHW_ROW_ACTION, 1, 1, "E");
    Extremierung_Add_Row(e, NCHW_ROW_ACTION, m.g, 1.0, 1.35, 1.0, 1.0);
    Extremierung_Add_Row(e, NCHW_ROW_ACTION, m.q, 0.0, 1.5, 0.7, 1.0);
    Refresh r{"", &m};
    const int numbers[3] = {4, 0, 0}; // F1 (running index 1) -> F4; F4 keeps its link
    const Alternative_Numbers alternatives = {numbers, 3};
    EXPECT_EQ(Refresh_Lastmodell_From_Block(m.m, nullptr, read_block, &r, &alternatives), 1);
    EXPECT_EQ(r.order, "read "); // every object was marked before the block was read
    // Swept: LF 2, Q with LF 3 and F2, the imperfections; kept: G, LF 1, F1, F4 and the new one.
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(m.m), 2);
    EXPECT_EQ(Lastmodell_Get_Einwirkung(m.m, 0), m.g);
    EXPECT_STREQ(Lastmodell_Get_Einwirkung(m.m, 1)->header.name, "Neu");
    EXPECT_EQ(Einwirkung_Get_Lastfall_Count(m.g), 1);
    EXPECT_EQ(Einwirkung_Get_Lastfallgruppe_Count(m.g), 2);
    EXPECT_EQ(m.f1->parent, m.f4);
    EXPECT_EQ(m.f4->parent, nullptr);
    // The verification set names none of the swept objects.
    ASSERT_EQ(Lastkollektiv_Get_Row_Count(c), 1);
    EXPECT_EQ(Lastkollektiv_Get_Row(c, 0)->object, m.lf1);
    ASSERT_EQ(Extremierung_Get_Row_Count(e), 1);
    EXPECT_EQ(Extremierung_Get_Row(e, 0)->object, m.g);
    // The objects kept are unmarked again (the walk removed only the marked ones).
    EXPECT_FALSE(m.g->header.type & LM_STALE);
    m.q = nullptr, m.lf2 = m.lf3 = m.ip3 = nullptr, m.imp = nullptr, m.f2 = nullptr;
    Free_Nachweisset(Nachweisset_Set_Current(before));
}

TEST(TextBlockCallbacks, AFolderWithoutPositiveAlternativeKeepsItsLink) {
    Model m;
    m.f4->parent = m.f1;
    // F1 (index 1) 0, F4 (index 2) -2: both keep their links; F2 (index 3) has no number.
    const int numbers[2] = {0, -2};
    Alternative_Numbers a = {numbers, 2};
    Lastmodell_For_Each_Lastfallgruppe(m.m, Link_Alternative_Lastfallgruppe, &a);
    EXPECT_EQ(m.f1->parent, nullptr);
    EXPECT_EQ(m.f4->parent, m.f1);
    EXPECT_EQ(m.f2->parent, nullptr);
    // F1 -> F4 while F4 lies in F1 would be a cycle: refused.
    const int more[3] = {4, 0, 1};
    a = {more, 3};
    Lastmodell_For_Each_Lastfallgruppe(m.m, Link_Alternative_Lastfallgruppe, &a);
    EXPECT_EQ(m.f1->parent, nullptr);
    // Without it the positive number links; one naming a folder of another action finds none.
    m.f4->parent = nullptr;
    Lastmodell_For_Each_Lastfallgruppe(m.m, Link_Alternative_Lastfallgruppe, &a);
    EXPECT_EQ(m.f1->parent, m.f4);
    EXPECT_EQ(m.f2->parent, nullptr);
}

int answer_7() { return 7; }
int odd_kinds(int kind) { return kind % 2; }
Lastfall* made = nullptr;
Lastfall* own_load_case(int type, int number, int key, const char* name, int code, void* data,
                        Einwirkung* action, Lastfallgruppe* folder) {
    made = New_Lastfall(type, number + 100, key, name, code, data, action, folder);
    return made;
}

TEST(EditorHooks, DefaultsWithoutHooksAndTheHooksWhenInstalled) {
    Nchw_Host_Hooks saved = Nchw_Hooks();
    Nchw_Hooks() = Nchw_Host_Hooks{};
    EXPECT_EQ(Edit_Detail_Points_Button(), 0);
    EXPECT_EQ(Nad_Button(), 0);
    EXPECT_EQ(Check_Kind_Hook(4), 1);
    EXPECT_EQ(Check_Nachweis_Kind_Hook(nullptr), 0);
    Nachweis* v = New_Nachweis(1, 1, 1, "V", 31, nullptr);
    EXPECT_EQ(Check_Nachweis_Kind_Hook(v), 0); // no verification data
    v->kind_data = New_Nwdata(31, 0, 0, nullptr);
    EXPECT_EQ(Check_Nachweis_Kind_Hook(v), 1);
    Lastfall* plain = New_Lastfall_Hooked(1, 5, 5, "LF", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(plain->header.id, 5);
    Free_Lastfall(plain);
    Nachweisset* before = Nachweisset_Set_Current(nullptr);
    EXPECT_EQ(Write_Global_Nachweisset(nullptr), 1);
    Nachweisset_Set_Current(before);

    Nchw_Hooks().detail_point_editor = answer_7;
    Nchw_Hooks().kind_check = odd_kinds;
    Nchw_Hooks().new_load_case = own_load_case;
    EXPECT_EQ(Edit_Detail_Points_Button(), 7);
    EXPECT_EQ(Check_Kind_Hook(4), 0);
    EXPECT_EQ(Check_Kind_Hook(3), 1);
    EXPECT_EQ(Check_Nachweis_Kind_Hook(v), 1);
    Lastfall* own = New_Lastfall_Hooked(1, 5, 5, "LF", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(own, made);
    EXPECT_EQ(own->header.id, 105);
    Free_Lastfall(own);
    Free_Nwdata(static_cast<Nwdata*>(v->kind_data));
    v->kind_data = nullptr;
    Free_Nachweis(v);

    // The definition file name is taken from the host once.
    Nchw_Hooks().definition_file = "eigene.def";
    Set_Nachweis_Def_Name_Once();
    EXPECT_STREQ(Nachweis_Def_Name(), "eigene.def");
    Nchw_Hooks().definition_file = "andere.def";
    Set_Nachweis_Def_Name_Once();
    EXPECT_STREQ(Nachweis_Def_Name(), "eigene.def");
    Set_Nachweis_Def_Name(nullptr);
    Nchw_Hooks() = saved;
}

TEST(EditorHooks, ColourSetsAreComputedOnFirstUse) {
    EXPECT_EQ(Init_Sheet_Colours(), Nearest_Color_Index(255, 255, 255));
    EXPECT_EQ(Sheet_Colours_Done(), 1);
    EXPECT_EQ(Sheet_Colours()[0], Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(Sheet_Colours()[5], Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(Init_Sheet_Colours(), Nearest_Color_Index(255, 255, 255)); // computed again
    EXPECT_EQ(Ensure_Engine_Colours(), 1);                              // done: the flag
    EXPECT_EQ(Sheet_Colours_2()[6], Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(Sheet_Colours_2_Done(), 1);
    EXPECT_EQ(Ensure_Engine_Colours_Alt(), 1);
    EXPECT_EQ(Init_Sheet_Colours_2(), Nearest_Color_Index(0, 255, 0));
}

} // namespace
