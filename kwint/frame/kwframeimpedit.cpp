#include "kwint/frame/kwframeimpedit.h"

#include <cstdio>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place values_place, chain_place;

void Text(int x, int y, const char* text) { Draw_Funny_Text_to_PS(x, y, text, 0, 0); }
// A heading drawn twice one pixel apart.
void Heading(int x, int y, const char* text) {
    Text(x, y, text);
    Text(x + 1, y, text);
}
int Radio(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, 0, Radio_Dot_Picture());
    Change_Action_State_PS(b, on ? 1 : 0);
    if (text) Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}

// ---- The sheet "Imperfektionen" ----

constexpr int VW = 469, VH = 294;
enum { V_Cancel = 1, V_Ok, V_Description1, V_Description2, V_Last = V_Description2 };

struct Values_Work {
    int description = 1;
    double wc = 0, w0 = 0, phi0 = 0; // description 1
    double wA = 0, wM = 0, wE = 0;   // description 2
    double length = 0;
    int chain = 0;
    int radios[2] = {0, 0}; // the two descriptions' choices of the sheet shown
};

void To_Ordinates(Values_Work& w) {
    const Imperfection_Shape s = Get_Imperfection_Shape(w.wc, w.w0, w.phi0, w.length);
    w.wA = s.wA, w.wM = s.wM, w.wE = s.wE;
}
void To_Values(Values_Work& w) {
    Imperfection_From_Ordinates(w.wA, w.wM, w.wE, w.length, &w.wc, &w.w0, &w.phi0);
}

// One row of values: the letter with its mark above or its subscript after it, the field, the
// unit. The subscript is a text of its own a little lower, so that it labels the field too.
void Value_Row(int l, int y, const char* letter, const char* above, const char* subscript, double* value,
               const char* unit) {
    Text(l + 24, y + 14, letter);
    if (above) Text(l + 24, y + 8, above);
    if (subscript) Text(l + 34, y + 18, subscript);
    Add_Float_to_PS(l + 60, y, 8, "%8.4f", 1, 0, value);
    Text(l + 160, y + 14, unit);
}

bool Build_Values(Values_Work& w, int* x0, int* y0) {
    if (!Open_Sheet_At(values_place, VW, VH, "Imperfektionen", V_Last, x0, y0)) return false;
    const int l = *x0, t = *y0;
    Text(l + 16, t + 48, "Beschreibung nach");
    w.radios[0] = Radio(l + 16, t + 60, V_Description1, w.description == 1, "Methode w w  \xA5");
    w.radios[1] = Radio(l + 16, t + 86, V_Description2, w.description == 2, "Methode w  w  w");
    // The marks of the two labels: the "~" over the first w, the subscripts after the letters.
    Text(l + 96, t + 66, "~");
    Text(l + 128, t + 80, "0");
    Text(l + 150, t + 80, "0");
    Text(l + 106, t + 106, "A");
    Text(l + 130, t + 106, "M");
    Text(l + 154, t + 106, "E");
    const int rows = t + 130;
    if (w.description == 1) {
        // Drawn in this order so that "~", "\xA5" and "0" each name their own field.
        Value_Row(l, rows, "w", "~", nullptr, &w.wc, "mm");
        Value_Row(l, rows + 64, "\xA5", nullptr, "0", &w.phi0, "%");
        Value_Row(l, rows + 32, "w", nullptr, "0", &w.w0, "mm");
    } else {
        Value_Row(l, rows, "w", nullptr, "A", &w.wA, "mm");
        Value_Row(l, rows + 32, "w", nullptr, "M", &w.wM, "mm");
        Value_Row(l, rows + 64, "w", nullptr, "E", &w.wE, "mm");
    }
    if (w.chain) {
        Heading(l + 270, t + 48, "Stabkette:");
    }
    char text[40];
    std::snprintf(text, sizeof text, "l=%.3fm", w.length);
    Text(l + 330, t + 232, text);
    Set_Windows_Break_Button(V_Cancel);
    Add_Single_Button_to_PS(l + 14, t + VH - 35, V_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + VW / 2 - 15, t + VH - 35, "DUMA_IMPERFEKT");
    Add_Single_Button_to_PS(l + VW - 44, t + VH - 35, V_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    // The separator under the choice and the framed picture of the description.
    pxFgc(Nearest_RGB_Color(128, 128, 128));
    pxLine(l + 12, t + 118, l + 240, t + 118);
    const int px0 = l + 256, py0 = t + 56, px1 = l + VW - 12, py1 = t + 216;
    pxLine(px0 - 1, py0 - 1, px1 + 1, py0 - 1);
    pxLine(px0 - 1, py1 + 1, px1 + 1, py1 + 1);
    pxLine(px0 - 1, py0 - 1, px0 - 1, py1 + 1);
    pxLine(px1 + 1, py0 - 1, px1 + 1, py1 + 1);
    pxDrawTransparentDIB(Dlgkit_Picture(w.description == 1 ? "Imper_desc1.bmp" : "Imper_desc2.bmp").c_str(), px0,
                         py0, px1, py1, 201, -1, 192, 192, 192);
    pxFlsh();
    return true;
}

// ---- The question "Nachfrage zur Stabauswahl" ----

constexpr int QW = 332, QH = 325;

} // namespace

int Edit_Imperfection_Values(Beam_Imperfection* r, int chain_count, double chain_length) {
    if (!r) return 0;
    Values_Work w;
    w.chain = chain_count;
    w.length = chain_count ? chain_length : (r->beam ? Get_Line_Length(r->beam) : 0);
    if (!(w.length > 0)) return 0;
    w.description = r->description == 2 ? 2 : 1;
    if (!chain_count) w.wc = r->wc, w.w0 = r->w0, w.phi0 = r->phi0;
    To_Ordinates(w);
    int x0 = 0, y0 = 0;
    if (!Build_Values(w, &x0, &y0)) return 0;
    // The pointer on Cancel.
    msStCu(x0 + 30, y0 + VH - 22);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(V_Cancel);
        if (code == V_Cancel || code == V_Ok) break;
        const int chosen = code == V_Description1 ? 1 : code == V_Description2 ? 2 : 0;
        if (!chosen) continue;
        if (chosen == w.description) {
            // The click on the chosen one turned its dot off: the choice stays, its dot too.
            Change_Action_State_PS(w.radios[chosen - 1], 1);
            continue;
        }
        if (chosen == 2)
            To_Ordinates(w);
        else
            To_Values(w);
        w.description = chosen;
        Keep_Sheet_Place(values_place, x0, y0, VW, VH);
        Undefine_Prop_Sheet();
        if (!Build_Values(w, &x0, &y0)) {
            code = V_Cancel;
            break;
        }
    }
    Keep_Sheet_Place(values_place, x0, y0, VW, VH);
    Undefine_Prop_Sheet();
    if (code != V_Ok) return 0;
    if (w.description == 2) To_Values(w);
    r->description = w.description;
    r->wc = w.wc, r->w0 = w.w0, r->phi0 = w.phi0;
    return 1;
}

int Edit_Imperfections(Model_Line* beam) {
    const int key = Chooser().load_image_key;
    if (!beam || !(key & Imperfection_Key_Bit)) return 0;
    Save_Current_Data_to_Undo("Imperfektionseigenschaften bearbeiten");
    Beam_Imperfection* r = nullptr;
    for (Beam_Imperfection* q = First_Imperfection(); q; q = q->next)
        if (q->key == key && q->beam == beam) r = q;
    const bool made = r == nullptr;
    if (made) {
        r = New_Imperfection();
        Set_Imperfection_Key(r, r->key, beam);
    }
    if (Edit_Imperfection_Values(r, 0, 0)) {
        Remove_Empty_Imperfections(r);
        return 1;
    }
    if (made) Delete_Imperfection(r);
    Discard_Undo_State();
    return 0;
}

int Ask_Imperfection_Chain(void) {
    enum { Q_Ok = 1, Q_Chain, Q_Single };
    int choice = 1, l = 0, t = 0;
    for (;;) {
        if (!Open_Sheet_At(chain_place, QW, QH, "Nachfrage zur Stabauswahl", Q_Single, &l, &t)) return choice == 1;
        Heading(l + 12, t + 44, "Sie haben mehrere St\x84" "be ausgew\x84hlt, die gemeinsam");
        Heading(l + 12, t + 58, "eine geschlossene und gerade Stabkette bilden!");
        static const char* const lines[] = {
            "Sie k\x94nnen festlegen, ob die nachfolgend zu be-",
            "schreibenden Imperfektionseigenschaften f\x81r die",
            "gesamte Stabkette - oder f\x81r jeden einzelnen der",
            "ausgew\x84hlten St\x84" "be gelten soll.",
            "Wenn Sie sich f\x81r die Stabkette entscheiden, so",
            "wird der grafische Eingabemodul die f\x81r die Stab-",
            "kette geltenden Eigenschaften in geometrisch",
            "ad\x84quate Stabeigenschaften umrechnen. Diese",
            "k\x94nnen im Nachhinein individuell bearbeitet werde."};
        for (int i = 0; i < 9; ++i) Text(l + 12, t + 82 + 14 * i + (i >= 4 ? 8 : 0), lines[i]);
        Text(l + 12, t + 228, "Die Imperfektionseigenschaften gelten f\x81r");
        Radio(l + 24, t + 236, Q_Chain, choice == 1, "die gesamte Stabkette");
        Radio(l + 24, t + 258, Q_Single, choice == 2, "jeden Einzelstab");
        Set_Windows_Break_Button(Q_Ok);
        Add_Single_Button_to_PS(l + QW - 44, t + QH - 35, Q_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        pxFlsh();
        msStCu(l + QW - 30, t + QH - 22);
        const int code = Next_Sheet_Code(Q_Ok);
        Keep_Sheet_Place(chain_place, l, t, QW, QH);
        Undefine_Prop_Sheet();
        if (code == Q_Chain)
            choice = 1;
        else if (code == Q_Single)
            choice = 2;
        else
            break;
    }
    return choice == 1;
}

int Unify_Imperfections(void) {
    const int kind = Imperfection_Pick_Kind();
    Beam_Imperfection* first = static_cast<Beam_Imperfection*>(First_Selected_Object(kind));
    if (!first) return 0;
    Save_Current_Data_to_Undo("Imperfektionseigenschaften ausgew\x84hlter St\x84" "be vereinheitlichen");
    std::vector<Line_Chain_Entry> chain;
    double length = 0;
    int count = Build_Selected_Line_Chain(0.001, &length, &chain);
    if (count > 0 && !Ask_Imperfection_Chain()) count = 0, chain.clear();
    const int ok = Edit_Imperfection_Values(first, count, length);
    if (!ok) {
        Discard_Undo_State();
    } else if (count > 0) {
        // One shape over the chain: each beam takes the parabola through the chain's ordinates
        // at its start, middle and end.
        const Imperfection_Shape s = Get_Imperfection_Shape(first->wc, first->w0, first->phi0, length);
        const int key = first->key;
        for (const Line_Chain_Entry& e : chain) {
            Beam_Imperfection* r = Find_Or_Create_Imperfection(key, e.line);
            if (!r) continue;
            const double w1 = Imperfection_Ordinate(s, e.from), w2 = Imperfection_Ordinate(s, e.to);
            const double beam_length = Get_Line_Length(e.line);
            r->wc = (w1 + w2) * 0.5;
            r->w0 = Imperfection_Ordinate(s, (e.from + e.to) * 0.5) - r->wc;
            r->phi0 = beam_length > 0 ? (w1 - w2) * 0.1 / beam_length : 0;
            r->description = 1;
            Set_Imperfection_Selected(r, 0);
        }
    } else {
        Set_Imperfection_Selected(first, 0);
        while (Beam_Imperfection* other = static_cast<Beam_Imperfection*>(First_Selected_Object(kind))) {
            Copy_Imperfection_Values(first, other);
            Set_Imperfection_Selected(other, 0);
        }
    }
    Remove_Empty_Imperfections(nullptr);
    Calc_Load_Scale_Factors();
    if (ok) Redraw_View();
    return ok;
}

int Edit_Picked_Imperfection(Beam_Imperfection* r) {
    if (!r) return 0;
    Push_Viewport(Viewport_Screen);
    char text[96];
    std::snprintf(text, sizeof text, "individuelle Bearbeitung der Imperfektionseigenschaften auf Stab %d",
                  Get_Line_Ext_Number(r->beam));
    Show_Message_Line(text);
    // An undo step as for the other ways of editing, dropped again on cancel.
    Save_Current_Data_to_Undo("Imperfektionseigenschaften bearbeiten");
    const int ok = Edit_Imperfection_Values(r, 0, 0);
    if (ok) {
        Remove_Empty_Imperfections(r);
        Calc_Load_Scale_Factors();
        Redraw_View();
    } else
        Discard_Undo_State();
    Update_Menu_Status();
    Pop_Viewport();
    return ok;
}

void Reset_Imperfection_Sheets(void) { values_place = chain_place = Sheet_Place(); }
