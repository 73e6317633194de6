// The sheet "Material, Querschnitt und Bettung" of a shell segment, its selective confirmation
// and the record's panel in the line sheet.
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place material_place;
int last_register = 1; // 1 "Material", 2 "Geometrie + Bettung"

enum {
    Code_Ok = 1,
    Code_Partial = 2,
    Code_Cancel = 3,
    Code_Design = 4,
    Code_Area = 5,
    Code_Register = 10001
};

// The sheet's working state: the copy, the list indexes and the activity switches of its items.
struct Sheet_State {
    Shell_Material copy;
    int concrete_index = 0;
    int on = 1, off = 0, steel = 0, concrete = 0, other = 0, editable = 0, density = 0;
    int haunched_on = 0, bedding_on = 0, bedding_end = 0;
    std::vector<std::string> steel_names, concrete_names;
    std::vector<TextListEntry> steel_entries, concrete_entries;
};

// The derived values of the copy as the sheet shows them.
void Derive(Sheet_State& s) {
    Shell_Material& m = s.copy;
    s.steel = m.kind == 0, s.concrete = m.kind == 1, s.other = m.kind == 2;
    s.editable = s.other, s.density = 0;
    if (m.kind == 0) {
        Get_Material_Code_Values(m.steel_grade, &m.E, &m.nu, &m.alpha_t);
    } else if (m.kind == 1) {
        m.concrete_class = s.concrete_index;
        int state = 0;
        Get_Concrete_Grade_Data(m.concrete_class, m.density, &state, &m.E, &m.nu, &m.alpha_t);
        s.density = state == 1;
        s.editable = state == 2;
    }
    s.haunched_on = m.haunched != 0;
    s.bedding_on = m.bedding != 0;
    s.bedding_end = m.bedding && m.bedding_varies;
}

void Fill_Material(int n, Sheet_State& s) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    Shell_Material& m = s.copy;
    Add_Text_to_View_Area(n, 10, 14, "Material", 1, black, 0);
    Add_Alternativ_Text_to_View_Area(n, 110, 14, "Stahl", 0, black, 0, &m.kind, &s.on);
    Add_Alternativ_Text_to_View_Area(n, 170, 14, "Stahlbeton", 0, black, 1, &m.kind, &s.on);
    Add_Alternativ_Text_to_View_Area(n, 260, 14, "sonstige", 0, black, 2, &m.kind, &s.on);
    Add_Text_to_View_Area(n, 10, 40, "Materialg\x81te", 0, black, 0); // ü
    if (m.kind == 0)
        Add_Text_List_to_View_Area(n, 110, 40, s.steel_entries.data(), 0, 14,
                                   int(s.steel_entries.size()), &m.steel_grade, &s.steel);
    else if (m.kind == 1)
        Add_Text_List_to_View_Area(n, 110, 40, s.concrete_entries.data(), 0, 14,
                                   int(s.concrete_entries.size()), &s.concrete_index, &s.concrete);
    Add_Text_to_View_Area(n, 10, 70, "Rohdichte", 0, black, 0);
    Add_Float_to_View_Area(n, 160, 70, &m.density, "%6.0f", 0, black, &s.density);
    Add_Text_to_View_Area(n, 230, 70, "kg/m\xFA", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 100, "Elastizit\x84tsmodul", 0, black, 0); // ä
    Add_Float_to_View_Area(n, 160, 100, &m.E, "%9.1f", 0, black, &s.editable);
    Add_Text_to_View_Area(n, 250, 100, "MN/m\xFD", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 124, "Querkontraktionszahl", 0, black, 0);
    Add_Float_to_View_Area(n, 160, 124, &m.nu, "%9.3f", 0, black, &s.editable);
    Add_Text_to_View_Area(n, 250, 124, "-", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 148, "Temperaturaus-", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 162, "dehnungskoeffizient", 0, black, 0);
    Add_Float_to_View_Area(n, 160, 155, &m.alpha_t, "%9.3f", 0, black, &s.editable);
    Add_Text_to_View_Area(n, 250, 155, "10   /K", 0, black, 0);
    Add_Text_to_View_Area(n, 264, 149, "-5", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 190, "nur f\x81r Nachweise", 0, black, 0); // für
    Add_Text_to_View_Area(n, 10, 204, "nach DIN 18800:", 0, black, 0);
    Add_Text_to_View_Area(n, 160, 197, "\xC0", 0, black, 0);
    Add_Text_to_View_Area(n, 168, 201, "M,Emodul", 0, black, 0);
    Add_Float_to_View_Area(n, 240, 197, &m.gamma_m, "%4.2f", 0, black, &s.steel);
}

void Fill_Geometry(int n, Sheet_State& s) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    Shell_Material& m = s.copy;
    Add_Text_to_View_Area(n, 10, 14, "Dicke", 1, black, 0);
    Add_Text_to_View_Area(n, 80, 14, "t", 0, black, 0);
    Add_Text_to_View_Area(n, 86, 18, "A", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 14, &m.tA, "%8.2f", 0, black, &s.on);
    Add_Text_to_View_Area(n, 170, 14, "cm", 0, black, 0);
    Add_Logical_Text_to_View_Area(n, 220, 14, "gevoutet", 0, black, &m.haunched, &s.on);
    Add_Text_to_View_Area(n, 80, 38, "t", 0, black, 0);
    Add_Text_to_View_Area(n, 86, 42, "E", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 38, &m.tE, "%8.2f", 0, black, &s.haunched_on);
    Add_Text_to_View_Area(n, 170, 38, "(am Schalenende)", 0, black, 0);
    Add_Logical_Text_to_View_Area(n, 30, 74, "Bettung", 1, black, &m.bedding, &s.on);
    Add_Logical_Text_to_View_Area(n, 220, 74, "gevoutet", 0, black, &m.bedding_varies,
                                  &s.bedding_on);
    Add_Text_to_View_Area(n, 10, 100, "senkrecht zur Schalenrichtung:", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 120, &m.cbn_a, "%8.2f", 0, black, &s.bedding_on);
    Add_Text_to_View_Area(n, 170, 120, "MN/m\xFA", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 142, &m.cbn_e, "%8.2f", 0, black, &s.bedding_end);
    Add_Text_to_View_Area(n, 170, 142, "(am Schalenende)", 0, black, 0);
    Add_Text_to_View_Area(n, 10, 170, "in Schalenrichtung:", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 190, &m.cbl_a, "%8.2f", 0, black, &s.bedding_on);
    Add_Text_to_View_Area(n, 170, 190, "MN/m\xFA", 0, black, 0);
    Add_Float_to_View_Area(n, 100, 212, &m.cbl_e, "%8.2f", 0, black, &s.bedding_end);
    Add_Text_to_View_Area(n, 170, 212, "(am Schalenende)", 0, black, 0);
}

void Fill(int n, Sheet_State& s, int reg) {
    if (n < 0) return;
    Free_View_Area_Items(n);
    Derive(s);
    if (reg == 2)
        Fill_Geometry(n, s);
    else
        Fill_Material(n, s);
}

// The confirmed groups of the copy into the record.
void Take_Groups(Shell_Material* r, const Shell_Material& c, int mask) {
    if (mask & 1) {
        r->kind = c.kind, r->steel_grade = c.steel_grade, r->concrete_class = c.concrete_class;
        r->density = c.density, r->gamma_m = c.gamma_m;
        r->E = c.E, r->nu = c.nu, r->alpha_t = c.alpha_t;
    }
    if (mask & 2) {
        r->haunched = c.haunched, r->tA = c.tA;
        r->tE = c.haunched ? c.tE : c.tA;
    }
    if (mask & 4) {
        r->bedding = c.bedding, r->bedding_varies = c.bedding_varies;
        r->cbn_a = c.cbn_a, r->cbl_a = c.cbl_a;
        r->cbn_e = c.bedding_varies ? c.cbn_e : c.cbn_a;
        r->cbl_e = c.bedding_varies ? c.cbl_e : c.cbl_a;
    }
    r->apply_mask = mask;
}

} // namespace

int Confirm_Shell_Material_Groups(int* mask) {
    if (!mask) return 0;
    static const Group_Choice_Entry groups[] = {{"Material", 1}, {"Querschnitt", 2}, {"Bettung", 4}};
    const Group_Choice choice{200, 30, 180, 30,
                              {"Selektiv best\x84tigen:", "Nur die hier ausgew\x84hlten",
                               "Eigenschaften werden \x81" "bernommen"}, // ä, ü
                              groups, 3};
    int got = *mask;
    if (!Select_Groups_At_Pointer(choice, &got)) return 0;
    *mask = got;
    return 1;
}

Shell_Material* Edit_Shell_Material(Model_Line*, Shell_Material* record, int* result) {
    if (result) *result = 0;
    if (!record) return record;
    Sheet_State s;
    s.copy = *record;
    s.copy.apply_mask = -1;
    s.concrete_index = Map_Concrete_Grade_Index(record->concrete_class);
    for (int k = 0; k < 20; ++k) s.steel_names.emplace_back(Get_Material_Code_Name(k));
    const int family = Get_Active_Norm_Family();
    for (int k = 0, n = Concrete_Grade_Count(family); k < n; ++k)
        s.concrete_names.emplace_back(Get_Concrete_Grade_Name_For_List(k, family));
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (const std::string& t : s.steel_names) s.steel_entries.push_back({black, t.c_str()});
    for (const std::string& t : s.concrete_names) s.concrete_entries.push_back({black, t.c_str()});
    const int width = 390, height = 349;
    int l = 0, t = 0;
    if (!Open_Sheet_At(material_place, width, height, "Material, Querschnitt und Bettung", 10,
                       &l, &t))
        return record;
    const int r = l + width, b = t + height;
    const int reg = Add_Register_to_PS(l + 4, t + 30, r - 4, b - 38);
    Set_Register_Tab_Height(reg, 24);
    Add_Member_to_Register(reg, l + 4, l + 100, Code_Register, "Material");
    Add_Member_to_Register(reg, l + 101, l + 250, Code_Register + 1, "Geometrie + Bettung");
    int shown = last_register == 2 ? 2 : 1;
    Set_Selected_Register_Member(reg, shown);
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 10, b - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + width / 2 - 10, b - 30, "KELF_MATERIAL");
    const int part = Add_Single_Button_to_PS(r - 65, b - 30, Code_Partial, 1, 0,
                                             SYMBOLIC_PARTOK_RASTER, 0);
    Set_Comment_to_Button_PS(part, "selektiv best\x84tigen"); // ä
    Add_Single_Button_to_PS(r - 35, b - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    static const PSButtonImage face{54, 15, 0, nullptr};
    const int design = Add_Single_Button_to_PS(r - 64, t + 32, Code_Design, 1, 0, &face, 0);
    Reset_Sheet_Button(design, 0,
                       "Angaben best\x84tigen und zum\nBemessungseigenschaftsblatt\nwechseln");
    const int ax0 = l + 8, ay0 = t + 60, ax1 = r - 8, ay1 = b - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    Fill(n, s, shown);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("gtoabeme.bmp").c_str(), r - 62, t + 34, r - 12, t + 47,
                         201, -1, 192, 192, 192);
    if (n >= 0) Activate_View_Area(n);
    int code = 0, mask = -1;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel || code == Code_Design) break;
        if (code == Code_Partial) {
            mask = 7;
            if (Confirm_Shell_Material_Groups(&mask)) break;
            continue;
        }
        if (code == Code_Register || code == Code_Register + 1) {
            shown = code - Code_Register + 1;
            last_register = shown;
            Fill(n, s, shown);
            if (n >= 0) Activate_View_Area(n);
            continue;
        }
        // Every change is shown at once with the values derived from it.
        if (code == Code_Area && n >= 0 && Run_View_Area(n)) {
            Fill(n, s, shown);
            Activate_View_Area(n);
        }
    }
    Keep_Sheet_Place(material_place, l, t, width, height);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    if (code == Code_Cancel) return record;
    Derive(s);
    Take_Groups(record, s.copy, code == Code_Partial ? mask : 7);
    if (code != Code_Partial) record->apply_mask = -1;
    if (result) *result = code == Code_Design ? 2 : 1;
    return record;
}

void Show_Shell_Material_Info(int n, int* y, const Shell_Material* m) {
    if (!y || !m) return;
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    char text[128];
    Add_Text_to_View_Area(n, 10, *y,
                          "M A T E R I A L , Q U E R S C H N I T T   U N D   B E T T U N G", 1,
                          red, 0);
    Add_Line_to_View_Area(n, 10, *y + 4, 420, *y + 4, red);
    *y += 22;
    const auto row = [&](const char* label, const char* value) {
        if (label) Add_Text_to_View_Area(n, 10, *y, label, 0, black, 0);
        Add_Text_to_View_Area(n, 110, *y, value, 0, black, 0);
        *y += 16;
    };
    if (m->kind == 0) {
        std::snprintf(text, sizeof text, "Stahl %s", Get_Material_Code_Name(m->steel_grade));
        row("Material:", text);
        std::snprintf(text, sizeof text, "mit \xC0            = %.2f", m->gamma_m);
        Add_Text_to_View_Area(n, 134, *y + 4, "M,E-Modul", 0, black, 0);
        row(nullptr, text);
    } else if (m->kind == 1) {
        double density = m->density;
        int state = 0;
        double E = m->E, nu = m->nu, alpha = m->alpha_t;
        Get_Concrete_Grade_Data(m->concrete_class, density, &state, &E, &nu, &alpha);
        std::snprintf(text, sizeof text, "Stahlbeton %s", Get_Concrete_Grade_Name(m->concrete_class));
        row("Material:", text);
        if (state == 1) {
            std::snprintf(text, sizeof text, "mit Rohdichte = %.0f kg/m\xFA", m->density);
            row(nullptr, text);
        }
    } else {
        row("Material:", "allgemein, benutzerdefiniert");
    }
    std::snprintf(text, sizeof text, "%.1f MN/m\xFD", m->E);
    row("Elast.-modul:", text);
    std::snprintf(text, sizeof text, "%.1f", m->nu);
    row("Querkontraktion:", text);
    std::snprintf(text, sizeof text, "%.1f 10  /K", m->alpha_t);
    Add_Text_to_View_Area(n, 150, *y - 4, "-5", 0, black, 0);
    row("Temp.-koeff.:", text);
    if (m->haunched) {
        std::snprintf(text, sizeof text, "%.2f cm (am Anfangsknoten)", m->tA);
        row("Schalendicke:", text);
        std::snprintf(text, sizeof text, "%.2f cm (am Endknoten)", m->tE);
        row(nullptr, text);
    } else {
        std::snprintf(text, sizeof text, "%.2f cm (konstant)", m->tA);
        row("Schalendicke:", text);
    }
    const bool none = !m->bedding || (m->cbn_a == 0 && m->cbl_a == 0 &&
                                      (!m->bedding_varies || (m->cbn_e == 0 && m->cbl_e == 0)));
    if (none) {
        row("Bettung:", "keine");
        return;
    }
    const auto values = [&](double a, double e) {
        if (m->bedding_varies) {
            std::snprintf(text, sizeof text, "%.2f MN/m\xFA (am Anfangsknoten)", a);
            row(nullptr, text);
            std::snprintf(text, sizeof text, "%.2f MN/m\xFA (am Endknoten)", e);
            row(nullptr, text);
        } else {
            std::snprintf(text, sizeof text, "%.2f MN/m\xFA (konstant)", a);
            row(nullptr, text);
        }
    };
    row("Bettung:", "");
    if (m->cbn_a != 0 || (m->bedding_varies && m->cbn_e != 0)) {
        row(nullptr, "senkrecht zur Schalenebene:");
        values(m->cbn_a, m->cbn_e);
    }
    if (m->cbl_a != 0 || (m->bedding_varies && m->cbl_e != 0)) {
        *y += 4;
        row(nullptr, "parallel zur Schalenebene:");
        values(m->cbl_a, m->cbl_e);
    }
}
