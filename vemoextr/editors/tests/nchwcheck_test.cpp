#include "vemoextr/editors/nchwcheck.h"

#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace einwfix;

namespace {

struct NchwCheck : SheetTest {
    NchwSwitches saved;
    void SetUp() override {
        SheetTest::SetUp();
        saved = Nchw_Switches();
        Reset();
        Nchw_Free_All();
        Nchw_Free_Types();
        nchwtest::Load_Types();
    }
    void TearDown() override {
        Nchw_Free_All();
        Nchw_Free_Types();
        Reset();
        Nchw_Switches() = saved;
        Nchw_Set_Object_Tables({});
        SheetTest::TearDown();
    }
    static std::vector<std::string> Texts(int n) {
        std::vector<std::string> out;
        for (const ViewAreaItem* it : Items_Of_Kind(n, 1))
            out.push_back(it->text);
        return out;
    }
    // A verification of type 101 (slots Flächen, Stäbe) on all objects, without rules.
    static EditorNachweis* Item(int number) {
        EditorNachweis* n = Nchw_New_Record();
        n->number = number;
        n->type = Nchw_Find_Type(101);
        n->type_id = 101;
        n->flags = 1;
        return n;
    }
    static EditorLastkollektiv* Collective(EditorNachweis* n, int number, std::vector<int> cases) {
        EditorLastkollektiv* c = Nchw_New_Sub_Record(n);
        c->number = number;
        c->row_count = static_cast<int>(cases.size());
        c->rows = static_cast<EditorLastkollektivRow*>(
            std::calloc(cases.size() + 1, sizeof(EditorLastkollektivRow)));
        for (size_t i = 0; i < cases.size(); i++)
            c->rows[i] = {cases[i], 0, 1.0, 1.35, 1.35};
        return c;
    }
    static NchwObjectList* List(std::vector<int> numbers) {
        auto* l = static_cast<NchwObjectList*>(std::malloc(sizeof(NchwObjectList)));
        l->count = static_cast<int>(numbers.size());
        l->numbers = static_cast<int*>(std::malloc((numbers.size() + 1) * sizeof(int)));
        for (size_t i = 0; i < numbers.size(); i++)
            l->numbers[i] = numbers[i];
        return l;
    }
    std::vector<std::string> run(int* total, int* counted = nullptr) {
        Einw_Transfer_Model(0);
        int n = Sheet_With_Area();
        int y = 105;
        *total = Nchw_Check_All(n, &y);
        if (counted) {
            int y2 = 0;
            *counted = Nchw_Check_All(-1, &y2);
        }
        return Texts(n);
    }
};

bool has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l == text) return true;
    return false;
}

int occurrences(const std::vector<std::string>& lines, const std::string& text) {
    int k = 0;
    for (const std::string& l : lines)
        k += l == text;
    return k;
}

TEST_F(NchwCheck, WithoutVerificationsTheFourStatusLines) {
    int total = -1;
    auto lines = run(&total);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise  \x06", "Extremierungen  \x06",
                                               "Lastkollektive  \x06", "Nachweisobjekte  \x06"}));
}

TEST_F(NchwCheck, ADeactivatedVerificationGivesOnlyItsLineAndCountsZeroWhenCounting) {
    Item(3)->flags = 0; // no rules and no collectives: nothing else is said of it
    int total = 0, counted = -1;
    auto lines = run(&total, &counted);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(has(lines, "Der Nachweis 3 ist deaktiviert."));
    EXPECT_EQ(lines.size(), 4u); // its line and three status lines
}

TEST_F(NchwCheck, CollectiveFindings) {
    EditorEinwirkung* g = Action(1, 1);
    EditorEinwirkung* q = Action(2, 2);
    EditorEinwirkung* w = Action(3, 3);
    EditorLastfallordner* alt = Folder(w, nullptr, 1, "Windrichtung");
    Lastfall(1, g);
    Lastfall(2, g);
    Lastfall(5, q);
    Lastfall(6, q, nullptr, 2, 2); // alternative group B
    Lastfall(7, q, nullptr, 2, 2);
    Lastfall(8, w, alt);
    Lastfall(9, w, alt);
    Imperfektion(1);
    Imperfektion(2);
    EditorNachweis* n = Item(1);
    Collective(n, 1, {1, 2, 5, 5, 6, 7});
    Collective(n, 2, {});
    Collective(n, 3, {1, 2, 8, 9, -1, -2, -7, 0, 44});
    EditorNachweis* timber = Item(2);
    timber->type_id = 989; // never asks for the permanent load cases
    Collective(timber, 1, {5});
    int total = 0;
    auto lines = run(&total);
    struct Want {
        const char* text;
        int times;
    };
    std::vector<Want> wants = {
        {"Nachweis 1 - Lastkollektiv 1:  LF:5 ist mehrfach aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Lastf\x84lle der alt. Gruppe B aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 2: Die Tabelle ist leer.", 1},
        {"Nachweis 1 - Lastkollektiv 2:  LF:1 (st\x84ndige Last) ist nicht aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 2:  LF:2 (st\x84ndige Last) ist nicht aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Lastf\x84lle der alt. Gruppe \"Windrichtung\" aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Imperfektionen aufgef\x81hrt.", 1},
        {"Nachweis 1 - Lastkollektiv 3: Die Imperfektion -7 existiert nicht.", 1},
        {"Nachweis 1 - Lastkollektiv 3: Nulleintrag in Nummernspalte.", 1},
        {"Nachweis 1 - Lastkollektiv 3: Der Lastfall 44 existiert nicht.", 1},
        {"Nachweis 2 - Lastkollektiv 1:  LF:1 (st\x84ndige Last) ist nicht aufgef\x81hrt.", 0},
        {"Lastkollektive  \x06", 0},
    };
    for (const Want& w2 : wants)
        EXPECT_EQ(occurrences(lines, w2.text), w2.times) << w2.text;
    EXPECT_EQ(total, 10);
}

TEST_F(NchwCheck, VerificationSlotsAndObjects) {
    Lastfall(1, Action(1, 1));
    struct Case {
        int modes[2];
        std::vector<int> list0; // empty: a list of count 0
        std::vector<std::string> lines;
    };
    std::vector<Case> cases = {
        {{2, 1}, {}, {"Dem Nachweis 1 sind keine Fl\x84" "chen zugeordnet.",
                      "Der Nachweis 1 wird mit 0 Objekten gef\x81hrt."}},
        {{2, 0}, {}, {"Dem Nachweis 1 sind keine Fl\x84" "chen zugeordnet."}},
        {{1, 1}, {}, {"Der Nachweis 1 wird mit 0 Objekten gef\x81hrt."}},
        {{2, 0}, {10, 11}, {"Nachweis 1: Objektnr. 11 (Typ:Fl\x84" "chen) existiert nicht."}},
        {{0, 0}, {}, {}},
    };
    Nchw_Set_Object_Tables({[](int kind) { return kind == 1 ? 1 : 0; },
                            [](int, int) { return 10; }});
    for (const Case& c : cases) {
        Nchw_Free_All();
        EditorNachweis* n = Item(1);
        Collective(n, 1, {1});
        n->modes[0] = c.modes[0];
        n->modes[1] = c.modes[1];
        n->lists[0] = List(c.list0);
        int total = 0;
        auto lines = run(&total);
        std::vector<std::string> findings;
        for (const std::string& l : lines)
            if (l.find('\x06') == std::string::npos) findings.push_back(l);
        EXPECT_EQ(findings, c.lines) << c.modes[0] << c.modes[1] << c.list0.size();
        EXPECT_EQ(total, static_cast<int>(c.lines.size()));
        Close_All_View_Areas();
        plat::Sheet_Reset();
    }
}

TEST_F(NchwCheck, RulesEmptyTablesMissingNumbersAndNonStandardContent) {
    Lastfall(1, Action(1, 1));
    Einw_Transfer_Model(0);
    EditorNachweis* n = Nchw_Create_Nachweis(1, "", Nchw_Find_Type(101));
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->extr_count, 1);
    EditorExtremierung* e = Nchw_Append_Extremierung(n);
    e->number = 2; // no table
    EditorExtremierung* u = Nchw_Append_Extremierung(n);
    u->number = 3;
    u->mode = 2;
    u->row_count = 2;
    u->rows = static_cast<EditorExtremierungRow*>(std::calloc(2, sizeof(EditorExtremierungRow)));
    u->rows[0] = {1, 1, 1, 1.35, 1};
    u->rows[1] = {4, 1, 1, 1.5, 0};
    int total = 0, counted = 0;
    auto lines = run(&total, &counted);
    EXPECT_TRUE(has(lines, "Nachweis 1 - Extremierung 2: Die Tabelle ist leer."));
    EXPECT_TRUE(has(lines, "Nachweis 1 - Extremierung 3: Die Einwirkung 4 existiert nicht."));
    EXPECT_TRUE(has(lines, "Nachweis 1 - Extremierung 3: Der Tabelleninhalt entspricht nicht dem Standard."));
    EXPECT_EQ(total, 3);
    EXPECT_EQ(counted, 2); // "entspricht nicht dem Standard" is not counted then
    // Extremisation mode 0 without collectives: one finding of two lines.
    Nchw_Switches().extremisation_mode = 0;
    Close_All_View_Areas();
    plat::Sheet_Reset();
    int area = Sheet_With_Area();
    int y = 0;
    EXPECT_EQ(Nchw_Check_Nachweise(area, &y), 1);
    EXPECT_EQ(y, 35);
    EXPECT_TRUE(has(Texts(area), "Dem Nachweis 1 sind keine Lastkollektive zugeordnet."));
}

TEST_F(NchwCheck, TheCheckSheetClosesAtTheScriptsEnd) {
    Script("");
    Nchw_Check_Sheet();
    EXPECT_EQ(Define_Prop_Sheet(0, 0, 10, 10, 1, 0, "", 1, 1), 1);
    Undefine_Prop_Sheet();
}

} // namespace
