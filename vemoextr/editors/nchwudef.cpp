#include "vemoextr/editors/nchwudef.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwsel.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"

#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 592, kHeight = 344;
EinwCentre centre;
int corner_x = 0, corner_y = 0;

const char* const kRules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072",
                              "Br\x81" "ckenbau"}; // Brückenbau
const char* const kBases[] = {"Einwirkungen", "Lastf\x84lle"}; // Lastfälle
const char* const kKinds[] = {"Tragf\x84higkeit", "Gebrauchstauglichkeit"}; // Tragfähigkeit
const char* const kCombinations[] = {"selten", "h\x84ufig", "quasist\x84ndig"}; // häufig, quasiständig
const char* const kFactorSets[] = {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10",
                                   "\xC0(G) = 0.95 / 1.05"};

// One choice of the sheet: a one-line list that shows the chosen entry; a press on it drops
// the whole list down below it to choose from.
struct Choice {
    const char* const* texts;
    int count;
    int x, y; // sheet coordinates of its corner at the definition
    int chosen;
    int handle = 0;
    int activity = 1;
    int colours[6] = {};
    void Set(int a) {
        activity = a;
        Change_Activity_PS(handle, a);
    }
};

int Bit_Index(int value) {
    for (int k = 0; k < 6; ++k)
        if (value == 1 << k) return k;
    return 0;
}

bool Allowed_Rule(const Nchw_Type* t, int index) { return (t->combination_rules >> index) & 1; }
bool Allowed_Kind(const Nchw_Type* t, int index) { return (t->kind >> index) & 1; }
bool Allowed_Combination(const Nchw_Type* t, int index) { return (t->combination_types >> index) & 1; }

// The list of a choice on the sheet, its entries red where the type does not allow them.
void Add_Choice(Choice& c, int left, int top) {
    c.handle = Add_Stringlist_to_PS(left + c.x, top + c.y, 1, 1, 20, 1, c.count, &c.chosen);
    for (int k = 0; k < c.count; ++k) Fill_Stringlist_of_PS(c.handle, c.colours[k], c.texts[k]);
}

// The dropped-down list below a choice; answers the entry chosen, or -1.
int Drop_Down(const Choice& c) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x0 = corner_x + c.x, y0 = corner_y + c.y + 17;
    if (!Define_Prop_Sheet(x0, y0, x0 + 8 * 20 + 6, y0 + 13 * c.count + 4, 0, 0, nullptr, 0, 1)) return -1;
    int at = c.chosen;
    int list = Add_Stringlist_to_PS(x0, y0, 1, 1, 20, c.count, c.count, &at);
    for (int k = 0; k < c.count; ++k) Fill_Stringlist_of_PS(list, c.colours[k], c.texts[k]);
    Activate_Prop_Sheet();
    const int answer = Quick_Edit_Prop_Sheet(list);
    Undefine_Prop_Sheet();
    return answer;
}

struct Sheet {
    EditorNachweis* item;
    const Nchw_Type* type;
    Choice rule{kRules, 6, 17, 63, 0};
    Choice basis{kBases, 2, 17, 112, 0};
    Choice kind{kKinds, 2, 17, 161, 0};
    Choice combination{kCombinations, 3, 17, 210, 0};
    Choice factors{kFactorSets, 3, 17, 210, 0};
    int area = 0;

    void Activities() {
        const int r = rule.chosen, k = kind.chosen;
        kind.Set(r <= 1 ? 1 : -3);
        // The combination type and the partial safety factors share one place.
        pxFgc(GetQRNColor(MENUE_CI));
        pxRect(corner_x + 17, corner_y + 210, corner_x + 17 + 8 * 20 + 6, corner_y + 210 + 17);
        combination.Set(r <= 1 && k == 1 ? 1 : -3);
        factors.Set(r == 0 && k == 0 ? 1 : -3);
    }

    void Heading() {
        pxFgc(GetQRNColor(MENUE_CI));
        pxRect(corner_x + 193, corner_y + 44, corner_x + 574, corner_y + 62);
        pxFgc(GetQRNColor(BLACK_CI));
        const char* h = basis.chosen == 1 ? "Auswahl der an der Extremierung beteiligten Lastf\x84lle"
                                          : "Auswahl der an der Extremierung beteiligten Einwirkungen";
        pxText(corner_x + 193, corner_y + 59, h, -1);
    }

    void Show_Basis() {
        Nchw_Selection().load_cases = basis.chosen == 1;
        Nchw_Selection().scroll_x = 0;
        Resize();
        Heading();
        if (area) Refresh_Scrollable_Area_PS(area);
    }

    // The content width: the larger list in columns of 14 rows, each the widest label + 30.
    void Resize() {
        Load_Tables& t = Einw_Tables();
        const int n = int(std::max(t.actions.entries.size(), t.load_cases.entries.size()));
        const int columns = n / 14 + (n % 14 ? 1 : 0);
        const int widest = basis.chosen == 1 ? t.load_cases.width : t.actions.width;
        if (area) Resize_Origin_of_Scrollable_Area_PS(area, std::max(1, columns) * (widest + 30), 241);
    }

    // Refuses a choice the type does not allow: the message and the previous entry back.
    bool Refused(Choice& c, int previous, bool allowed) {
        if (allowed) return false;
        Nchw_Show_Forbidden_Hint(type->name);
        c.chosen = previous;
        return true;
    }

    void Choose(Choice& c) {
        const int previous = c.chosen;
        const int picked = Drop_Down(c);
        if (picked < 0) return;
        c.chosen = picked;
        if (&c == &rule) {
            if (!Refused(c, previous, Allowed_Rule(type, picked))) Activities();
        } else if (&c == &kind) {
            if (!Refused(c, previous, Allowed_Kind(type, picked))) Activities();
        } else if (&c == &combination) {
            Refused(c, previous, Allowed_Combination(type, picked));
        } else if (&c == &basis) {
            Show_Basis();
        }
        c.Set(c.activity); // shows the entry now chosen
    }
};

// The selection from the rule's rows: by load case, or by action (and the load cases of the
// actions named).
void Select_From_Rows(const EditorExtremierung* x) {
    auto named = [x](int number) {
        for (int k = 0; k < x->row_count; ++k)
            if (x->rows[k].number == number) return 1;
        return 0;
    };
    Load_Tables& t = Einw_Tables();
    if (x->s.second == 1) {
        for (EinwirkungEntry& a : t.actions.entries) a.take_part = 0;
        for (LastfallEntry& l : t.load_cases.entries) {
            l.take_part = named(l.number);
            if (l.take_part && l.action) l.action->take_part = 1;
        }
    } else {
        for (EinwirkungEntry& a : t.actions.entries) a.take_part = named(a.number);
        for (LastfallEntry& l : t.load_cases.entries) l.take_part = l.action ? named(l.action->number) : 0;
    }
}

void Context_Menu() {
    static QRNMenuEntry entries[3] = {
        {"alle ausw\x84hlen", 0, 0, nullptr, 0, [](int, int) { Nchw_Select_All(); return 1; }}, // auswählen
        {"alle abw\x84hlen", 0, 0, nullptr, 0, [](int, int) { Nchw_Deselect_All(); return 1; }}, // abwählen
        {"invertieren", 0, 0, nullptr, 0, [](int, int) { Nchw_Invert_Selection(); return 1; }},
    };
    QRNMenu m{3, 0, 0, 0, 0, entries};
    Menue_Manager(&m);
}

} // namespace

void Nchw_User_Extr_Corner(int* x, int* y) {
    if (x) *x = corner_x;
    if (y) *y = corner_y;
}

void Nchw_User_Extr_Sheet(EditorNachweis* item, EditorExtremierung* x) {
    if (!item || !item->type || !x) return;
    int left, top, right, bottom;
    if (!Einw_Small_Sheet(centre, kWidth, kHeight, "Generierung benutzerdefinierter Extremierungsvorschriften",
                          &left, &top, &right, &bottom, 32))
        return;
    corner_x = left, corner_y = top;
    Sheet s{item, item->type};
    const Nchw_Type* t = s.type;
    s.rule.chosen = Bit_Index(x->s.rule);
    s.basis.chosen = x->s.second == 1 ? 1 : 0;
    s.kind.chosen = std::clamp(x->s.kind / 2, 0, 1);
    s.combination.chosen = std::clamp(x->s.ctype / 2, 0, 2);
    s.factors.chosen = std::clamp(x->s.fset, 0, 2);
    const int black = BLACK_CI, red = Nearest_RGB_Color(255, 0, 0);
    for (int k = 0; k < 6; ++k) s.rule.colours[k] = Allowed_Rule(t, k) ? black : red;
    for (int k = 0; k < 2; ++k) s.basis.colours[k] = black;
    for (int k = 0; k < 2; ++k) s.kind.colours[k] = Allowed_Kind(t, k) ? black : red;
    for (int k = 0; k < 3; ++k) s.combination.colours[k] = Allowed_Combination(t, k) ? black : red;
    for (int k = 0; k < 3; ++k) s.factors.colours[k] = black;
    for (Choice* c : {&s.rule, &s.basis, &s.kind, &s.combination, &s.factors}) Add_Choice(*c, left, top);

    Select_From_Rows(x);
    NchwSelectionState& sel = Nchw_Selection();
    sel = NchwSelectionState{};
    sel.load_cases = s.basis.chosen == 1;
    sel.symbols = 0;
    sel.origin_x = left, sel.origin_y = top;

    Draw_Funny_Area_to_PS(2, left + 191, top + 66, left + 574, top + 311, 0);
    // The lower left corner's picture under the labels and buttons there, inside the sheet.
    Draw_Picture_to_PS(Dlgkit_Picture("nchwexud.bmp").c_str(), left + 16, top + 250, left + 200,
                       std::min(top + 350, bottom - 2), 192, 192, 192);
    Add_Escape_Area_to_PS(left + 193, top + 68, left + 572, top + 292, 1, 5);
    s.area = Add_Scrollable_Area_to_PS(left + 193, top + 68, left + 572, top + 292, 0, 0, 16, 16,
                                       Nchw_Selection_Area_Callback, 0, 0);
    Add_HSlider_to_Scrollable_Area(s.area, 0, 0, 0, 0);
    s.Resize();

    const int standard = Add_Single_Button_to_PS(left + 144, top + 250, 20, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    const int cancel = Add_Single_Button_to_PS(left + 16, top + 301, 30, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int help = Add_Single_Button_to_PS(left + 64, top + 301, 31, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    const int generate = Add_Single_Button_to_PS(left + 112, top + 301, 32, 1, 0, SYMBOLIC_OK_RASTER, 0);
    (void)standard;
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    Set_Comment_to_Button_PS(help, "Hilfe");
    Set_Comment_to_Button_PS(generate, "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Set_Windows_Break_Button(30);
    Set_MoveButton_ReturnCode(6);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    auto texts = [&]() {
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        corner_x = left + dx, corner_y = top + dy;
        sel.origin_x = corner_x, sel.origin_y = corner_y;
        pxFgc(GetQRNColor(BLACK_CI));
        const char* labels[] = {"\x9A" "berlagerungsregel:", "\x9A" "berlagerungsbasis:", "Nachweistyp:",
                                "Kombinationstyp:"}; // Überlagerungs...
        for (int k = 0; k < 4; ++k) pxText(corner_x + 17, corner_y + 59 + 49 * k, labels[k], -1);
        pxText(corner_x + 16, corner_y + 262, "alle Einstellungen", -1);
        pxText(corner_x + 16, corner_y + 276, "auf Standard setzen", -1);
        pxText(corner_x + 172, corner_y + 268, "Standard", -1);
        pxLine(corner_x + 16, corner_y + 290, corner_x + 180, corner_y + 290);
        s.Heading();
    };
    texts();
    // The bridge codes fix the basis to load cases.
    s.basis.Set(t->combination_rules & (16 | 32) ? -2 : 1);
    s.Activities();

    int ev;
    for (;;) {
        ev = Edit_Prop_Sheet();
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        corner_x = left + dx, corner_y = top + dy;
        sel.origin_x = corner_x, sel.origin_y = corner_y;
        if (ev == 30 || ev == 32) break;
        if (ev == s.rule.handle) s.Choose(s.rule);
        else if (ev == s.basis.handle) s.Choose(s.basis);
        else if (ev == s.kind.handle) s.Choose(s.kind);
        else if (ev == s.combination.handle) s.Choose(s.combination);
        else if (ev == s.factors.handle) s.Choose(s.factors);
        else if (ev == 5) {
            if (M_RIGHT) Context_Menu();
            else Nchw_Editor_Drag(corner_x + 193, corner_y + 68, corner_x + 572, corner_y + 309);
        } else if (ev == 6) {
            texts();
        } else if (ev == 20) {
            s.rule.chosen = Bit_Index(x->s.rule_std);
            s.basis.chosen = x->s.second_std == 1 ? 1 : 0;
            s.kind.chosen = std::clamp(x->s.kind_std / 2, 0, 1);
            s.combination.chosen = std::clamp(x->s.ctype_std / 2, 0, 2);
            s.factors.chosen = 0;
            for (EinwirkungEntry& a : Einw_Tables().actions.entries) a.take_part = a.kind_code < 99;
            s.rule.Set(1);
            s.basis.Set(s.basis.activity);
            s.Activities();
            s.Show_Basis();
        } else if (ev == 31) {
            Helpview("XNCHW_UDEFEXTR");
        }
    }
    centre.x += dx, centre.y += dy;
    Undefine_Prop_Sheet();
    if (ev != 32) return;
    x->s.rule = 1 << s.rule.chosen;
    x->s.second = s.basis.chosen;
    x->s.kind = s.kind.chosen + 1;
    x->s.ctype = 1 << s.combination.chosen;
    x->s.fset = s.factors.chosen;
    std::free(x->rows);
    x->rows = nullptr;
    x->row_count = 0;
    int count = 0;
    EditorExtremierungRow* rows = Nchw_User_Table(item, &count, x->s.rule, x->s.second, x->s.kind, x->s.ctype, x->s.fset);
    if (rows && count > 0) x->rows = rows, x->row_count = count;
    else std::free(rows);
}
