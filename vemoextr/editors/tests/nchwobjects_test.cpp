#include "vemoextr/editors/nchwobjects.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwglob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NchwObjects : ::testing::Test {
    NchwGlobalSettings saved;
    void SetUp() override {
        saved = Nchw_Settings();
        Nchw_Free_All();
        Nchw_Free_Types();
        Einw_Free_Lists();
        nchwtest::Load_Types();
    }
    void TearDown() override {
        Nchw_Free_All();
        Nchw_Free_Types();
        Einw_Free_Lists();
        Nchw_Settings() = saved;
    }
    static EditorNachweis* Item(int type) {
        EditorNachweis* n = Nchw_New_Record();
        n->type = Nchw_Find_Type(type);
        n->type_id = type;
        n->flags = 1;
        return n;
    }
    static std::vector<int> numbers(const EditorNachweis* n) {
        std::vector<int> v;
        for (const EditorLastkollektiv* c = n->lkom_head; c; c = c->next)
            v.push_back(c->number);
        return v;
    }
};

TEST_F(NchwObjects, CompletingRowsByTheTableMode) {
    struct Case {
        int mode;
        double psi, gamma, factor;
        double want_psi, want_gamma, want_factor;
    };
    const Case cases[] = {
        {0, 0.7, 1.5, 9.0, 0.7, 1.5, 9.0},
        {1, 0.7, 1.5, 9.0, 0.7, 1.5, 1.05},
        {2, 0.7, 1.5, 1.2, 0.8, 1.5, 1.2},
        {2, 0.7, 0.0, 1.35, 1.35, 1.0, 1.35}, // gamma 0: gamma 1, psi the factor
        {3, 0.5, 1.5, 0.6, 0.5, 1.2, 0.6},
        {3, 0.0, 1.5, 1.5, 1.0, 1.5, 1.5},    // psi 0: psi 1, gamma the factor
    };
    for (const Case& c : cases) {
        EditorLastkollektivRow r{1, 0, c.psi, c.gamma, c.factor};
        Nchw_Complete_Collective_Row(&r, c.mode);
        EXPECT_DOUBLE_EQ(r.psi, c.want_psi) << c.mode;
        EXPECT_DOUBLE_EQ(r.gamma, c.want_gamma) << c.mode;
        EXPECT_DOUBLE_EQ(r.factor, c.want_factor) << c.mode;
    }
}

TEST_F(NchwObjects, DuplicatingAndNewObjectsTakeTheHighestNumberPlusOne) {
    EditorNachweis* n = Item(101);
    for (int k : {1, 4, 2}) {
        EditorLastkollektiv* c = Nchw_New_Sub_Record(n);
        c->number = k;
    }
    EditorLastkollektiv* two = n->lkom_tail;
    two->row_count = 2;
    two->rows = static_cast<EditorLastkollektivRow*>(std::calloc(2, sizeof(EditorLastkollektivRow)));
    two->rows[0] = {3, 0, 1.0, 1.35, 1.35};
    two->rows[1] = {-1, 0, 1.0, 1.0, 1.0};
    two->s.kind = 7;
    EditorLastkollektiv* copy = Nchw_Duplicate_Collective(two);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->number, 5);
    EXPECT_EQ(std::string(copy->name), "Lastkollektiv 5               ");
    EXPECT_EQ(copy->s.kind, 7);
    ASSERT_EQ(copy->row_count, 2);
    EXPECT_NE(copy->rows, two->rows);
    EXPECT_EQ(copy->rows[1].load_case, -1);
    EXPECT_EQ(numbers(n), (std::vector<int>{1, 2, 4, 5}));

    EditorNachweis* m = Item(101);
    for (int k : {1, 2, 5})
        Nchw_New_Sub_Record(m)->number = k;
    EXPECT_EQ(Nchw_Next_Object_Number(m, 0), 6);
    EXPECT_EQ(Nchw_Next_Object_Number(m, 1), 1);
    EditorLastkollektiv* c = Nchw_Create_Lastkollektiv(m, 3, "neu");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(numbers(m), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(c->s.rule, Nchw_Find_Type(101)->standard_combination_rule);
    EXPECT_EQ(c->s.fset, Nchw_Settings().gamma_g_choice - 1);
}

TEST_F(NchwObjects, AVerificationThatDoesNotFitIsRefused) {
    EditorNachweis* n = Item(101); // modes 1: calculation mode 0 only
    EXPECT_EQ(Nchw_Fits(n, 0), 1);
    EXPECT_EQ(Nchw_Fits(n, 1), 1);
    Nchw_Settings().calculation_mode = 1;
    EXPECT_EQ(Nchw_Fits(n, 0), 0);
    EXPECT_EQ(Nchw_Create_Lastkollektiv(n, 1, "x"), nullptr);
    EXPECT_EQ(Nchw_Create_Extremierung(n, 1, "x"), nullptr);
    EXPECT_EQ(n->lkom_count + n->extr_count, 0);
    EditorNachweis* unknown = Item(999); // a type the definition file lacks
    EXPECT_EQ(Nchw_Fits(unknown, 0), 0);
}

TEST_F(NchwObjects, ANewRuleTakesTheStandardTable) {
    EditorEinwirkung* a = Einw_New_Einwirkung();
    a->id = a->number = 1;
    a->kind = 1;
    a->subkind = 1;
    EditorLastfall* l = Einw_New_Lastfall();
    l->id = l->number = 1;
    l->action = a;
    Einw_Transfer_Model(0);
    EditorNachweis* n = Item(101);
    EditorExtremierung* e = Nchw_Create_Extremierung(n, 2, "Extremierung 2");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mode, 1);
    EXPECT_GT(e->row_count, 0);
    Nchw_Settings().auto_rules = 1;
    EXPECT_EQ(Nchw_Create_Extremierung(n, 1, "")->mode, 2);
    EXPECT_EQ(n->extr_head->number, 1); // sorted by number
}

} // namespace
