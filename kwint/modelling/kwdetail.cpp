#include "kwint/modelling/kwdetail.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The texts of the choice columns, padded to a common width.
const char* const Scope_Texts[3] = {"maximal    ", "standard   ", "individuell"};
const char* const Beam_References[3] = {"Anfangspunkt ", "Endpunkt     ", "Stabzug (s)  "};
const char* const Shell_References[3] = {"Anfangspunkt ", "Endpunkt     ", "Positionszug "};
const char* const Support_References[3] = {"Anfangspunkt ", "Endpunkt     ", "Lagerbank (s)"};

Sheet_Place table_place, scope_place;
int current_kind = 1;

bool Shell() {
    return Problem_Class() == Class_Rotationsschale;
}

// The open table sheet: its four tables with their columns and the row buttons.
struct Table_Sheet {
    int table[5] = {0, 0, 0, 0, 0};
    int scope_column[5] = {0, 0, 0, 0, 0};
    int reference_column[5] = {0, 0, 0, 0, 0};
    int mask_column[5] = {0, 0, 0, 0, 0};
    int buttons[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int kind = 0; // 0: not open
    // The register's right edge (sheet pixels): 475 on the whole sheet, up to 23 pixels less on
    // a narrower screen, where the explanation moves up to 30 pixels to the left beside it.
    int register_right = 475, explanation_x = 490;
} sheet;

// The index of a text among the texts of a list (blanks at the end do not count); 0 when it is
// none of them.
int Text_Index(const char* text, const char* const* texts, int count) {
    std::string t = text ? text : "";
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    for (int k = 0; k < count; ++k) {
        std::string e = texts[k];
        while (!e.empty() && e.back() == ' ')
            e.pop_back();
        if (e == t) return k;
    }
    return 0;
}

const char* const* References(int kind) {
    if (kind == 3) return Support_References;
    return Shell() ? Shell_References : Beam_References;
}

int Blue() {
    return Nearest_RGB_Color(0, 127, 207);
}

int White() {
    return Nearest_RGB_Color(255, 255, 255);
}

void Draw_Bar(int left, int top, int right, int bottom, void*) {
    const int keep = pxQFgc();
    pxFgc(Blue());
    pxRect(left, top, right, bottom);
    pxFgc(keep);
}

int menu_kind = 0;

// The kind menu of the standard records; 0 without a choice.
int Choose_Scope_Kind() {
    menu_kind = 0;
    std::vector<QRNMenuEntry> entries;
    if (Shell()) {
        entries.push_back({"f\x81r Positionen", 2, 0, nullptr, 0, Scope_Menu_Choice});
        entries.push_back({"f\x81r Knoten", 4, 0, nullptr, 0, Scope_Menu_Choice});
    } else {
        entries.push_back({"f\x81r Fl\x84" "chentr\x84ger", 1, 0, nullptr, 0, Scope_Menu_Choice});
        entries.push_back({"f\x81r St\x84" "be", 2, 0, nullptr, 0, Scope_Menu_Choice});
        entries.push_back({"f\x81r Lagerlinien", 3, 0, nullptr, 0, Scope_Menu_Choice});
        entries.push_back({"f\x81r Punkte", 4, 0, nullptr, 0, Scope_Menu_Choice});
    }
    const QRNMenu menu{int(entries.size()), 0, 0, 0, 0, entries.data()};
    if (Menue_Manager(&menu) < 1) return 0;
    return menu_kind;
}

// The scope sheet on a record; standard: the subtitle of a standard record.
int Scope_Sheet(int kind, Output_Scope* scope, bool standard, int number, double first,
                double second) {
    if (kind < 1 || kind > 4 || !scope) return 0;
    static const char* const titles[4] = {
        "Umfangseinstellungen f\x81r Fl\x84" "chentr\x84ger", "Umfangseinstellungen f\x81r St\x84" "be",
        "Umfangseinstellungen f\x81r Lagerlinien", "Umfangseinstellungen f\x81r Punkte"};
    const char* title = kind == 2 && Shell() ? "Umfangseinstellungen f\x81r Positionen"
                                             : titles[kind - 1];
    char subtitle[120];
    const int reference = int(second);
    const char* object = kind == 2 ? "Stab" : "Linie";
    if (standard)
        std::snprintf(subtitle, sizeof subtitle, "Standard-Einstellungen");
    else if (kind == 1)
        std::snprintf(subtitle, sizeof subtitle, "Position %d bei x=%.2f m, y=%.2f m", number, first,
                      second);
    else if (kind == 4)
        std::snprintf(subtitle, sizeof subtitle, "Punkt %d", number);
    else if (reference == 2)
        std::snprintf(subtitle, sizeof subtitle,
                      kind == 2 ? "%s %d [%.2f m entlang des Stabzugs]"
                                : "%s %d [%.2f m entlang der Lagerbank]",
                      object, number, first);
    else
        std::snprintf(subtitle, sizeof subtitle,
                      reference == 1 ? "%s %d [%.2f m vom Endpunkt gemessen]"
                                     : "%s %d [%.2f m vom Anfangspunkt gemessen]",
                      object, number, first);
    const int W = 336, H = 290;
    int x0, y0;
    const int n = Open_Area_Sheet(scope_place, W, H, title, "SPECIALPOINTS", 1, &x0, &y0);
    if (n == -2) return 0;
    Output_Scope w = *scope;
    const bool protocol = kind <= 2;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int always = 1;
    auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Drawn_Item_to_View_Area(n, 0, 0, 320, 18, nullptr, Draw_Bar);
        Add_Text_to_View_Area(n, 8, 14, subtitle, 0x10000, White(), 0);
        int y = 38;
        auto head = [&](int s, const char* text) {
            Add_Logical_Text_to_View_Area(n, 24, y, text, 0x10000, black, &w.s[s], &always);
        };
        auto member = [&](int s, const char* text, int by) {
            Add_Logical_Text_to_View_Area(n, 44, y, text, 0, black, &w.s[s], &w.s[by]);
        };
        const char* info = kind <= 2 ? "Material- und Querschnittsinformationen"
                           : kind == 3 ? "Lagerinformationen"
                                       : "Punktinformationen";
        const char* forces = kind <= 2 ? "Schnittgr\x94\xE1" "en" : "Lagerreaktionen";
        Add_Logical_Text_to_View_Area(n, 24, y, info, 0, black, &w.s[0], &always);
        y += 20;
        head(1, "Lastfallergebnisse");
        y += 18;
        member(2, "Verformungen", 1);
        y += 16;
        member(3, forces, 1);
        y += 16;
        member(4, "Bezeichnungen", 1);
        y += 20;
        head(5, "Lastkombinationen (zugeh\x94rige Gr\x94\xE1" "en)");
        y += 18;
        member(6, "Verformungen", 5);
        y += 16;
        member(7, forces, 5);
        y += 16;
        member(8, "Faktorisierung der Kombinationen", 5);
        y += 17;
        Add_Alternativ_Text_to_View_Area(n, 44, y, "ausf\x81hrlich", 0, Blue(), 1, &w.s[9], &w.s[5]);
        Add_Alternativ_Text_to_View_Area(n, 164, y, "zusammenfassend", 0, Blue(), 2, &w.s[9],
                                         &w.s[5]);
        if (!protocol) return;
        y += 20;
        head(10, "Nachweisprotokoll");
        y += 18;
        member(11, "lastkombinationsweise", 10);
        y += 16;
        member(12, "zusammenfassend", 10);
        y += 16;
        member(17, "Faktorisierung der Nachweisergebnisse", 5);
        y += 17;
        Add_Alternativ_Text_to_View_Area(n, 44, y, "lang", 0, Blue(), 1, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 124, y, "mittel", 0, Blue(), 2, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 204, y, "kurz", 0, Blue(), 3, &w.s[13], &w.s[10]);
        y += 20;
        head(14, "Zusammenfassung aller Nachweise");
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(scope_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    *scope = w;
    return 1;
}

void Draw_Emphasised(int x, int y, const char* text, int font = 4096) {
    Draw_Funny_Text_to_PS(x, y, text, font, 0);
    Draw_Funny_Text_to_PS(x + 1, y, text, font, 0);
}

// The heading of a kind over its table.
void Draw_Headings(int x0, int y0, int kind) {
    Draw_Funny_Area_to_PS(3, x0 + 14, y0 + 56, x0 + sheet.register_right - 9, y0 + 102, 0);
    static const char* const titles[4] = {"Ergebnisse der Fl\x84" "chentr\x84ger",
                                          "Ergebnisse der Stabtr\x84ger",
                                          "Ergebnisse der Lagerlinien", "Ergebnisse der Punktlager"};
    const char* title = kind == 2 && Shell() ? "Ergebnisse der Positionen" : titles[kind - 1];
    Draw_Emphasised(x0 + 22, y0 + 70, title);
    struct Caption {
        int x;
        const char* text;
        const char* unit;
    };
    std::vector<Caption> c;
    if (kind == 1)
        c = {{24, "Pos-Nr.", "-"}, {80, "x-Koord.", "m"}, {166, "y-Koord.", "m"}, {252, "Umfang", "-"}};
    else if (kind == 4)
        c = {{24, "Pkt-Nr.", "-"}, {80, "Umfang", "-"}};
    else
        c = {{24, kind == 2 && Shell() ? "Pos.-nr" : "Liniennr", "-"},
             {80, "Abstand", "m"},
             {158, "gemessen von", "-"},
             {270, "Umfang", "-"}};
    for (const Caption& k : c) {
        Draw_Funny_Text_to_PS(x0 + k.x, y0 + 86, k.text, 4096, 0);
        Draw_Funny_Text_to_PS(x0 + k.x, y0 + 99, k.unit, 4096, 0);
    }
}

void Show_Kind(int x0, int y0, int kind) {
    // The other kinds' tables hidden first: a hidden table paints its place.
    for (int k = 1; k <= 4; ++k)
        if (sheet.table[k] && k != kind) Change_Activity_PS(sheet.table[k], -3);
    if (sheet.table[kind]) Change_Activity_PS(sheet.table[kind], 1);
    sheet.kind = kind;
    Draw_Headings(x0, y0, kind);
    Update_Detail_Row_Buttons();
}

} // namespace

int Scope_Menu_Choice(int kind, int) {
    menu_kind = kind;
    return kind;
}

int Detail_Row_Button(int i) {
    return sheet.kind && i >= 0 && i < 8 ? sheet.buttons[i] : 0;
}

void Update_Detail_Row_Buttons(void) {
    const int k = sheet.kind;
    if (k < 1 || k > 4 || !sheet.table[k]) return;
    const int t = sheet.table[k];
    const int first = Inquire_Tabel_Scroll(t), rows = Inquire_Tabel_Length(t);
    for (int i = 0; i < 8; ++i) {
        const int row = first + i;
        int activity = 0;
        if (row < rows)
            activity = Text_Index(Get_Text_Column_of_Tabel(t, sheet.scope_column[k], row),
                                  Scope_Texts, 3) == 2
                           ? 1
                           : -1;
        if (ActivState_of_Button_PS(sheet.buttons[i]) != activity)
            Change_Activity_PS(sheet.buttons[i], activity);
    }
}

int Edit_Output_Scope(int kind, Output_Scope* scope, int number, double first, double second) {
    if (kind == 0) {
        const int chosen = Choose_Scope_Kind();
        if (!chosen) return 0;
        return Scope_Sheet(chosen, Standard_Output_Scope(chosen), true, 0, 0, 0);
    }
    return Scope_Sheet(kind, scope, false, number, first, second);
}

void Edit_Detail_Points(void) {
    const bool shell = Shell();
    // On a screen narrower than the sheet it keeps its buttons on the screen: a sheet whose OK
    // lies beyond the screen cannot be confirmed. Its right edge on the screen's last column
    // (the sheet takes W + 1 columns), the register and the explanation closer together.
    const int W = std::min(685, NPIXEL_X - 1), H = 321;
    const int narrower = std::min(685 - W, 30);
    sheet.register_right = 475 - std::min(narrower, 23);
    sheet.explanation_x = 490 - narrower;
    int x0, y0;
    if (!Open_Sheet_At(table_place, W, H, "Detailnachweispunkte", 2, &x0, &y0)) return;
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    if (shell && (current_kind == 1 || current_kind == 3)) current_kind = 2;
    // The standard records are edited as copies and stored with the points on confirmation.
    Output_Scope standards[5];
    for (int k = 1; k <= 4; ++k)
        standards[k] = *Standard_Output_Scope(k);
    const int reg = Add_Register_to_PS(x0 + 10, y0 + 30, x0 + sheet.register_right, y0 + H - 40);
    // The captions in two lines, the small one over the main one: each word fits its tab.
    static const char* const tips[4] = {"Fl\x84" "chen\ntr\x84ger", "Stab\ntr\x84ger", "Lager\nlinien",
                                        "Punkt\nlager"};
    int tab_x = x0 + 12;
    for (int k = 1; k <= 4; ++k) {
        if (shell && (k == 1 || k == 3)) continue;
        Add_Member_to_Register(reg, tab_x, tab_x + 58, 10000 + k, tips[k - 1]);
        tab_x += 58;
    }
    Set_Selected_Register_Member(reg, 10000 + current_kind);
    static const PSButtonImage small{10, 8, 0, nullptr};
    const int standard_button = Add_Single_Button_to_PS(tab_x + 12, y0 + 31, 3, 1, 0, &small, 0);
    Add_Connected_Text_to_Button_of_PS(standard_button, "\"standard\"-Umfangseinstellungen");
    // The tables: number, the coordinates or the distance and reference, the scope, and the
    // packed own switches in a column of their own that is not shown.
    for (int k = 1; k <= 4; ++k) {
        if (shell && (k == 1 || k == 3)) continue;
        const int t = sheet.table[k] = Add_Tabel_to_PS(x0 + 20, y0 + 106, 8, 0);
        Add_Doub_Column_to_Tabel(-1, t, 5, "%5.0f", 0);
        if (k == 1) {
            Add_Doub_Column_to_Tabel(-1, t, 9, "%9.3f", 0);
            Add_Doub_Column_to_Tabel(-1, t, 9, "%9.3f", 0);
        } else if (k <= 3) {
            Add_Doub_Column_to_Tabel(-1, t, 8, "%8.3f", 0);
            const int rc = sheet.reference_column[k] = Add_Text_Column_to_Tabel(-1, t, 13);
            Connect_SelectMenue_to_TabelColumn(t, rc, 3, References(k));
            Set_Text_Column_Defaultstring(t, rc, References(k)[0]);
        }
        const int sc = sheet.scope_column[k] = Add_Text_Column_to_Tabel(-1, t, 11);
        Connect_SelectMenue_to_TabelColumn(t, sc, 3, Scope_Texts);
        Set_Text_Column_Defaultstring(t, sc, Scope_Texts[1]);
        const int mc = sheet.mask_column[k] =
            Add_Doub_Column_to_Tabel(-1, t, 1, "%1.0f", double(Pack_Output_Scope(&standards[k])));
        Set_Tabel_Column_Activity(t, mc, -4, 0);
        auto mode_text = [](int mode) { return Scope_Texts[mode >= 0 && mode <= 2 ? mode : 0]; };
        if (k == 1) {
            for (const Detail_Point_Area& p : Detail_Points_Area()) {
                Fill_Doub_Column_of_Tabel(t, 1, p.number);
                Fill_Doub_Column_of_Tabel(t, 2, p.x);
                Fill_Doub_Column_of_Tabel(t, 3, p.y);
                Fill_Text_Column_of_Tabel(t, sc, mode_text(p.mode));
                Fill_Doub_Column_of_Tabel(t, mc, Pack_Output_Scope(&p.own));
            }
        } else if (k <= 3) {
            for (const Detail_Point_Line& p : Detail_Points_Line(k)) {
                Fill_Doub_Column_of_Tabel(t, 1, p.number);
                Fill_Doub_Column_of_Tabel(t, 2, p.distance);
                Fill_Text_Column_of_Tabel(
                    t, sheet.reference_column[k],
                    References(k)[p.reference >= 0 && p.reference <= 2 ? p.reference : 0]);
                Fill_Text_Column_of_Tabel(t, sc, mode_text(p.mode));
                Fill_Doub_Column_of_Tabel(t, mc, Pack_Output_Scope(&p.own));
            }
        } else {
            for (const Detail_Point_Point& p : Detail_Points_Point()) {
                Fill_Doub_Column_of_Tabel(t, 1, p.number);
                Fill_Text_Column_of_Tabel(t, sc, mode_text(p.mode));
                Fill_Doub_Column_of_Tabel(t, mc, Pack_Output_Scope(&p.own));
            }
        }
        Change_Activity_PS(t, -3);
    }
    // The row buttons in a framed column right of the tables.
    Draw_Funny_Area_to_PS(3, x0 + 420, y0 + 104, x0 + 444, y0 + 106 + 8 * 16 + 2, 0);
    static const PSButtonImage row_face{10, 10, 0, nullptr};
    for (int i = 0; i < 8; ++i) {
        sheet.buttons[i] =
            Add_Single_Button_to_PS(x0 + 424, y0 + 106 + 16 * i, 101 + i, -1, 0, &row_face, 0);
        char tip[16];
        std::snprintf(tip, sizeof tip, "Zeile %d", i + 1);
        Set_Comment_to_Button_PS(sheet.buttons[i], tip);
    }
    // The explanation.
    static const char* const lines[12] = {
        "Detailnachweispunkte sind", "Punkte, an denen zus\x84tzlich", "zum normalen Umfang",
        "Zwischenergebnisse aus-", "gegeben werden um die", "Berechnung der Bemessungs-",
        "ergebnisse nachvollziehbar", "zu machen. Hierzu wird eine", "eigenst\x84ndige Druckliste vom",
        "Rechenmodul mit der Be-", "zeichnung 'Detailnachweis-", "punkte' erzeugt."};
    // In the face in which its longest line ends inside the sheet.
    const int ex = x0 + sheet.explanation_x;
    const int font = Fitting_RFont(0, lines[8], x0 + W - 8 - ex);
    for (int i = 0; i < 12; ++i) {
        const int y = y0 + 60 + 17 * i;
        Draw_Funny_Text_to_PS(ex, y, lines[i], font, 0);
    }
    Draw_Emphasised(ex, y0 + 60, "Detailnachweispunkte", font);
    Draw_Emphasised(ex, y0 + 60 + 17 * 3, "Zwischenergebnisse", font);
    Draw_Emphasised(ex, y0 + 60 + 17 * 8, "eigenst\x84ndige Druckliste", font);
    const int cancel = Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "SPECIALPOINTS");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Show_Kind(x0, y0, current_kind);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    // The row buttons follow the table while it is edited or scrolled.
    Define_Call_Allways_Function(Update_Detail_Row_Buttons);
    const int was_on = Call_Allways_Function_Active();
    Activate_Call_Allways_Function(1);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 1 || code == 2) break;
        const int k = sheet.kind, t = sheet.table[k];
        if (code >= 10001 && code <= 10004) {
            current_kind = code - 10000;
            Show_Kind(x0, y0, current_kind);
        } else if (code == 3) {
            const int chosen = Choose_Scope_Kind();
            if (chosen) Scope_Sheet(chosen, &standards[chosen], true, 0, 0, 0);
        } else if (code >= 101 && code <= 108) {
            const int row = Inquire_Tabel_Scroll(t) + code - 101;
            if (row >= Inquire_Tabel_Length(t)) continue;
            const int number = int(Get_Doub_Column_of_Tabel(t, 1, row));
            double first = 0, second = 0;
            if (k == 1) {
                first = Get_Doub_Column_of_Tabel(t, 2, row);
                second = Get_Doub_Column_of_Tabel(t, 3, row);
            } else if (k <= 3) {
                first = Get_Doub_Column_of_Tabel(t, 2, row);
                second = Text_Index(Get_Text_Column_of_Tabel(t, sheet.reference_column[k], row),
                                    References(k), 3);
            }
            Output_Scope own;
            Unpack_Output_Scope(int(Get_Doub_Column_of_Tabel(t, sheet.mask_column[k], row)), &own);
            if (Scope_Sheet(k, &own, false, number, first, second))
                ReSet_Doub_Column_of_Tabel(t, sheet.mask_column[k], row, Pack_Output_Scope(&own));
        }
        Update_Detail_Row_Buttons();
    }
    Activate_Call_Allways_Function(was_on);
    Define_Call_Allways_Function(nullptr);
    if (code == 1) {
        for (int k = 1; k <= 4; ++k) {
            const int t = sheet.table[k];
            Copy_Output_Scope(&standards[k], Standard_Output_Scope(k));
            if (!t) continue;
            int rows = Inquire_Tabel_Length(t);
            if (rows > 0 && int(Get_Doub_Column_of_Tabel(t, 1, rows - 1)) == 0) --rows;
            auto mode = [&](int row) {
                return Text_Index(Get_Text_Column_of_Tabel(t, sheet.scope_column[k], row),
                                  Scope_Texts, 3);
            };
            auto own = [&](int row) {
                Output_Scope s;
                Unpack_Output_Scope(int(Get_Doub_Column_of_Tabel(t, sheet.mask_column[k], row)), &s);
                return s;
            };
            if (k == 1) {
                auto& v = Detail_Points_Area();
                v.clear();
                for (int r = 0; r < rows; ++r)
                    v.push_back({int(Get_Doub_Column_of_Tabel(t, 1, r)), mode(r),
                                 Get_Doub_Column_of_Tabel(t, 2, r),
                                 Get_Doub_Column_of_Tabel(t, 3, r), own(r)});
            } else if (k <= 3) {
                auto& v = Detail_Points_Line(k);
                v.clear();
                for (int r = 0; r < rows; ++r)
                    v.push_back({int(Get_Doub_Column_of_Tabel(t, 1, r)),
                                 Text_Index(Get_Text_Column_of_Tabel(t, sheet.reference_column[k], r),
                                            References(k), 3),
                                 mode(r), Get_Doub_Column_of_Tabel(t, 2, r), own(r)});
            } else {
                auto& v = Detail_Points_Point();
                v.clear();
                for (int r = 0; r < rows; ++r)
                    v.push_back({int(Get_Doub_Column_of_Tabel(t, 1, r)), mode(r), own(r)});
            }
        }
    }
    Keep_Sheet_Place(table_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    sheet = Table_Sheet();
}
