#include "kwint/positions/kwmatsheet.h"

#include <cstdio>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwplanelcs.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwareamat.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

enum {
    Code_Confirm = 1,
    Code_Cancel = 2,
    Code_Design = 3,
    Code_Copy = 4,
    Code_Partial = 5,
    Code_Field = 110, // a number typed: nothing more than the value
    Code_Density = 104,
    Code_Bedding = 102,
    Code_Constant = 201,
    Code_Varying = 202,
    Code_Pick_1 = 203,
    Code_Eccentric = 301,
    Code_Global = 302,
    Code_Local = 303,
    Code_Register = 9001, // the tabs (string lists answer their handles from 10001 on)
};

constexpr int W = 320, H = 335;

Sheet_Place place;
int last_register = 1; // 1 Material, 2 Dicken, 3 Bettung, 4 Exzentr.

// The sheet's values for one call: the record's values, the point numbers as fields, the
// remembered grade of each kind and the grade state of the concrete grade.
struct Work {
    Area_Material m;
    double points[3] = {};
    int concrete_grade = 1, steel_index = 0;
    int grade_state = 0;
    int kind_entry = 0, grade_entry = 0, direction_entry = 0;
};

// Handles of the controls on the register shown.
struct Controls {
    int kind_list = 0, grade_list = 0, density = 0, gamma = 0, values[3] = {};
    int constant_button = 0, varying_button = 0, constant = 0, points[3] = {}, picks[3] = {},
        thickness[3] = {};
    int bedding_button = 0, subgrade = 0, friction[2] = {}, direction_list = 0;
    int eccentric_button = 0, global_button = 0, local_button = 0, eccentricity[3] = {};
};

int Picking_Possible() {
    return View_Mode() != 0 || Window_Layout() != 3 ? 1 : 0;
}

bool Register_Shown(int reg, int cls) {
    return Material_Register_Shown(reg, cls) != 0;
}

// The grade data of the concrete grade with the density; E, nu and alpha T unless free.
void Read_Concrete_Grade(Work& w) {
    int state = 0;
    Get_Concrete_Grade_Data(w.m.grade, w.m.density, &state, &w.m.e_modulus, &w.m.poisson,
                            &w.m.thermal_coefficient);
    w.grade_state = state < 0 ? 0 : state;
}

void Read_Steel_Grade(Work& w) {
    Get_Material_Code_Values(w.m.grade, &w.m.e_modulus, &w.m.poisson, &w.m.thermal_coefficient);
}

// The grade chosen anew for the kind: data read and the grade remembered for the kind.
void Take_Grade(Work& w) {
    if (w.m.kind == 0) {
        w.m.grade = Map_Concrete_Grade_Index(w.m.grade);
        Read_Concrete_Grade(w);
        w.concrete_grade = w.m.grade;
    } else if (w.m.kind == 1) {
        Read_Steel_Grade(w);
        w.steel_index = w.m.grade;
    }
}

void Write_Back(const Work& w, Area_Material* r, int mask) {
    const Area_Material& m = w.m;
    if (mask & Material_Group_Material) {
        r->kind = m.kind, r->grade = m.grade, r->e_modulus = m.e_modulus;
        r->density = m.density, r->poisson = m.poisson;
        r->thermal_coefficient = m.thermal_coefficient, r->gamma_m_e = m.gamma_m_e;
    }
    if (mask & Material_Group_Thickness) {
        r->thickness_kind = m.thickness_kind;
        for (int k = 0; k < 3; ++k) {
            r->thickness_point[k] = int(w.points[k]);
            r->point_thickness[k] = m.point_thickness[k];
        }
        r->thickness = m.thickness;
    }
    if (mask & Material_Group_Bedding) {
        r->bedding = m.bedding, r->subgrade_modulus = m.subgrade_modulus;
        r->friction_modulus_x = m.friction_modulus_x, r->friction_modulus_y = m.friction_modulus_y;
        r->bedding_direction = w.direction_entry;
    }
    if (mask & Material_Group_Eccentricity) {
        r->eccentric = m.eccentric, r->eccentricity_system = m.eccentricity_system;
        for (int k = 0; k < 3; ++k)
            r->eccentricity[k] = m.eccentricity[k];
    }
}

// Shows the values the sheet refuses; true when there are any.
bool Refuse_Values(const Work& w, int groups) {
    Area_Material m = w.m;
    const std::vector<std::string> refused = Refused_Material_Values(m, groups);
    if (refused.empty()) return false;
    Init_Message();
    Set_Message_Title("Fehler 1421");
    Fill_Message("Materialeigenschaften: unzul\x84ssige Werte"); // unzulaessige
    for (const std::string& line : refused)
        Fill_Message(line.c_str());
    Fill_Message("Die Werte bleiben zur Korrektur im Blatt stehen.");
    Draw_Message();
    return true;
}

void Set(int handle, int state) {
    if (handle) Change_Activity_PS(handle, state);
}

void Apply_States(const Work& w, const Controls& c, int cls) {
    const Material_Sheet_States s = Material_Field_States(w.m, w.grade_state, cls, Picking_Possible());
    Set(c.grade_list, s.grade);
    // Both fields share their place: the one that is not shown is set first.
    Set(c.gamma, s.gamma);
    Set(c.density, s.density);
    for (int h : c.values)
        Set(h, s.values);
    Set(c.constant, s.constant);
    for (int k = 0; k < 3; ++k) {
        Set(c.points[k], s.points);
        Set(c.thickness[k], s.points);
        Set(c.picks[k], s.picks);
    }
    Set(c.subgrade, s.subgrade);
    Set(c.friction[0], s.friction);
    Set(c.friction[1], s.friction);
    Set(c.direction_list, s.direction);
    Set(c.global_button, s.system);
    Set(c.local_button, s.system);
    for (int h : c.eccentricity)
        Set(h, s.eccentricity);
}

int Toggle(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, on, Check_Mark_Picture());
    Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}

int Radio(int x, int y, int action, int on, const char* text) {
    const int b = Add_Mark_Button(x, y, action, on, Radio_Dot_Picture());
    Add_Connected_Text_to_Button_of_PS(b, text);
    return b;
}

int Field(int x, int y, int width, const char* format, double* value) {
    return Add_Float_to_PS(x, y, width, format, 1, Code_Field, value);
}

void Text(int x, int y, const char* text) {
    Draw_Funny_Text_to_PS(x, y, text, 0, 0);
}

// The sheet with the register shown; false when no sheet could be defined.
bool Build_Sheet(Work& w, Controls& c, int cls, int* x0, int* y0) {
    c = Controls();
    if (!Open_Sheet_At(place, W, H, "Materialeigenschaften", 10010, x0, y0)) return false;
    const int l = *x0, t = *y0;
    const int reg = Add_Register_to_PS(l + 8, t + 50, l + W - 8, t + H - 44);
    static const char* const tabs[4] = {"Material", "Dicken", "Bettung", "Exzentr."};
    static const int edges[5] = {8, 80, 144, 212, 280};
    int member = 0, selected = 1;
    for (int k = 0; k < 4; ++k) {
        if (!Register_Shown(k + 1, cls)) continue;
        ++member;
        Add_Member_to_Register(reg, l + edges[k], l + edges[k + 1] - 1, Code_Register + k, tabs[k]);
        if (k + 1 == last_register) selected = member;
    }
    Set_Selected_Register_Member(reg, selected);
    const int design = Add_Single_Button_to_PS(l + W - 36, t + 24, Code_Design, 1, 0,
                                               SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(design, "Angaben best\x84tigen und zum\nBemessungseigenschaftsblatt\n"
                                     "wechseln");
    const int by = t + H - 34;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 10, by, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(l + 50, by, Code_Copy, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(l + W / 2 - 10, by, "#FALTWERK_MATER");
    const int partial = Add_Single_Button_to_PS(l + W - 75, by, Code_Partial, 1, 0,
                                                SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(partial, "selektiv best\x84tigen");
    Add_Single_Button_to_PS(l + W - 35, by, Code_Confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    const int x = l + 20, fx = l + 130, ry = t + 84;
    switch (last_register) {
    case 1: {
        Text(x, ry + 4, "Material");
        static const char* const kinds[3] = {"Stahlbeton", "Stahl", "allgemein"};
        const int kind_count = Material_Kind_Count(cls);
        if (w.kind_entry >= kind_count) w.kind_entry = 0;
        c.kind_list = Add_Stringlist_to_PS(fx, ry - 6, 0, 0, 16, kind_count, kind_count, &w.kind_entry);
        for (int k = 0; k < kind_count; ++k)
            Fill_Stringlist_of_PS(c.kind_list, BLACK_CI, kinds[k]);
        Set_Stringlist_Dropdown_of_PS(c.kind_list);
        Text(x, ry + 34, "Materialg\x81te"); // Materialgüte
        c.grade_list = Add_Stringlist_to_PS(fx, ry + 24, 0, 0, 16, 12, 40, &w.grade_entry);
        if (w.m.kind == 1) {
            w.grade_entry = Fill_Material_Code_List(c.grade_list, Get_Material_Code(w.m.grade));
        } else {
            Fill_Concrete_Grade_List(c.grade_list, 1);
            w.grade_entry = w.m.grade;
        }
        Set_Stringlist_Dropdown_of_PS(c.grade_list);
        if (w.m.kind == 1) {
            Text(x, ry + 64, "\xC0M, E-Modul"); // gamma (0xC0) with M
            Text(l + 250, ry + 64, "-");
        } else {
            Text(x, ry + 64, "Rohdichte");
            Text(l + 250, ry + 64, "kg/m\xFC"); // kg/m³
        }
        c.gamma = Field(fx, ry + 50, 12, "%12.3f", &w.m.gamma_m_e);
        c.density = Add_Float_to_PS(fx, ry + 50, 12, "%12.0f", 1, Code_Density, &w.m.density);
        static const char* const labels[3] = {"E-Modul", "Querdehnzahl", "Temp.-Koeff."};
        static const char* const units[2] = {"MN/m\xFD", "-"}; // MN/m²
        double* values[3] = {&w.m.e_modulus, &w.m.poisson, &w.m.thermal_coefficient};
        static const char* const formats[3] = {"%12.0f", "%12.3f", "%12.3f"};
        for (int k = 0; k < 3; ++k) {
            Text(x, ry + 94 + 30 * k, labels[k]);
            c.values[k] = Field(fx, ry + 80 + 30 * k, 12, formats[k], values[k]);
            if (k < 2) Text(l + 250, ry + 94 + 30 * k, units[k]);
        }
        // 10^-5 /K: the exponent raised, in the small font.
        const int uy = ry + 94 + 60;
        Text(l + 250, uy, "10");
        Draw_Funny_Text_to_PS(l + 266, uy - 5, "-5", 2, 0);
        Text(l + 280, uy, "/K");
        break;
    }
    case 2:
        c.constant_button = Radio(x, ry, Code_Constant, w.m.thickness_kind == 1, "konstant");
        c.varying_button = Radio(l + 150, ry, Code_Varying, w.m.thickness_kind == 2,
                                 "ver\x84nderlich"); // veränderlich
        Text(x, ry + 44, "konstante Dicke");
        c.constant = Field(l + 150, ry + 30, 6, "%6.2f", &w.m.thickness);
        Text(l + 230, ry + 44, "cm");
        Text(l + 50, ry + 80, "Punkt");
        Text(l + 180, ry + 80, "Dicke");
        for (int k = 0; k < 3; ++k) {
            const int y = ry + 88 + 26 * k;
            char row[4];
            std::snprintf(row, sizeof row, "%d", k + 1);
            static char rows[3][4];
            std::snprintf(rows[k], sizeof rows[k], "%s", row);
            Text(x, y + 14, rows[k]);
            c.points[k] = Field(l + 36, y, 6, "%6.0f", &w.points[k]);
            static const PSButtonImage face{16, 14, 0, nullptr};
            c.picks[k] = Add_Single_Button_to_PS(l + 130, y, Code_Pick_1 + k, 1, 0, &face, 0);
            Set_Comment_to_Button_PS(c.picks[k], "Punkt mit der Maus w\x84hlen"); // wählen
            c.thickness[k] = Field(l + 170, y, 6, "%6.2f", &w.m.point_thickness[k]);
            Text(l + 250, y + 14, "cm");
        }
        break;
    case 3: {
        c.bedding_button = Toggle(x, ry, Code_Bedding, w.m.bedding, "Position elastisch betten");
        // In the face in which it ends inside the register.
        static const char* const heading = "Bettungszahlen im ebenen Koordinatensystem";
        Draw_Funny_Text_to_PS(x, ry + 40, heading, Fitting_RFont(0, heading, W - 20 - 12), 0);
        static const char* const labels[3] = {"Cb,z", "Cr,x", "Cr,y"};
        double* values[3] = {&w.m.subgrade_modulus, &w.m.friction_modulus_x,
                             &w.m.friction_modulus_y};
        for (int k = 0; k < 3; ++k) {
            const int y = ry + 50 + 26 * k;
            Text(x, y + 14, labels[k]);
            if (k > 0) Text(x + 44, y + 14, "REIBUNG");
            const int h = Field(fx, y, 12, "%12.3f", values[k]);
            if (k == 0)
                c.subgrade = h;
            else
                c.friction[k - 1] = h;
            Text(l + 250, y + 14, "kN/m\xFC"); // kN/m³
        }
        Text(x, ry + 144, "nichtlineares Verhalten");
        Text(x, ry + 164, "Bettung");
        static const char* const directions[3] = {"wirkt immer    ", "nur f\x81r +uz    ",
                                                  "nur f\x81r -uz    "}; // für
        c.direction_list = Add_Stringlist_to_PS(fx, ry + 152, 0, 0, 15, 3, 3, &w.direction_entry);
        for (const char* d : directions)
            Fill_Stringlist_of_PS(c.direction_list, BLACK_CI, d);
        Set_Stringlist_Dropdown_of_PS(c.direction_list);
        Text(x, ry + 188, "uz = Verschiebung");
        Text(x, ry + 202, "in z-Richtung");
        break;
    }
    default: {
        c.eccentric_button =
            Toggle(x, ry, Code_Eccentric, w.m.eccentric, "Position exzentrisch verschieben");
        Text(x, ry + 40, "Beschreibung im");
        c.global_button = Radio(x, ry + 48, Code_Global, w.m.eccentricity_system == 1,
                                "globalen XYZ-System");
        c.local_button = Radio(x, ry + 70, Code_Local, w.m.eccentricity_system == 2,
                               "lokalen xyz-System");
        static const char* const global_axes[3] = {"\xA3X", "\xA3Y", "\xA3Z"}; // ΔX ..
        static const char* const local_axes[3] = {"\xA3x", "\xA3y", "\xA3z"};
        for (int k = 0; k < 3; ++k) {
            const int y = ry + 100 + 26 * k;
            Text(x, y + 14, w.m.eccentricity_system == 2 ? local_axes[k] : global_axes[k]);
            c.eccentricity[k] = Field(fx, y, 8, "%8.3f", &w.m.eccentricity[k]);
            Text(l + 230, y + 14, "m");
        }
        break;
    }
    }
    Apply_States(w, c, cls);
    Activate_Prop_Sheet();
    return true;
}

void Close_Sheet(int x0, int y0) {
    Keep_Sheet_Place(place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}

} // namespace

int Material_Kind_Count(int problem_class) {
    return problem_class == 0 ? 3 : 1;
}

int Material_Register_Shown(int reg, int problem_class) {
    if (reg == 3) return problem_class != 1;
    if (reg == 4) return problem_class == 0;
    return reg == 1 || reg == 2;
}

Material_Sheet_States Material_Field_States(const Area_Material& m, int grade_state,
                                            int problem_class, int picking) {
    Material_Sheet_States s;
    switch (m.kind) {
    case 0:
        s.grade = 1, s.density = grade_state == 1 ? 1 : -3, s.gamma = -1;
        s.values = grade_state == 2 ? 1 : -2;
        break;
    case 1:
        s.grade = 1, s.density = 0, s.gamma = 1, s.values = -2;
        break;
    default:
        s.grade = 0, s.density = 0, s.gamma = 0, s.values = 1;
        break;
    }
    const bool varying = m.thickness_kind == 2;
    s.constant = varying ? -3 : 1;
    s.points = varying ? 1 : -3;
    s.picks = varying && picking ? 1 : -3;
    s.subgrade = m.bedding ? 1 : -1;
    s.friction = m.bedding && problem_class == 0 ? 1 : -1;
    s.direction = m.bedding ? 1 : -1;
    s.system = m.eccentric ? 1 : -1;
    s.eccentricity = m.eccentric ? 1 : -3;
    return s;
}

int Edit_Area_Material(Area_Material* record, int* mask) {
    if (!record) return 0;
    const int cls = Problem_Class();
    Work w;
    w.m = *record;
    for (int k = 0; k < 3; ++k)
        w.points[k] = record->thickness_point[k];
    w.direction_entry = record->bedding_direction >= 0 && record->bedding_direction <= 2
                            ? record->bedding_direction
                            : 0;
    if (w.m.kind < 0 || w.m.kind > 2) w.m.kind = 0;
    if (w.m.kind == 0) {
        w.m.grade = Clamp_Concrete_Grade_Index(w.m.grade);
        Read_Concrete_Grade(w);
        w.concrete_grade = w.m.grade, w.steel_index = 0;
    } else if (w.m.kind == 1) {
        Read_Steel_Grade(w);
        w.steel_index = w.m.grade, w.concrete_grade = 1;
    }
    w.kind_entry = w.m.kind;
    if (!Register_Shown(last_register, cls)) last_register = 1;
    Controls c;
    int x0 = 0, y0 = 0;
    if (!Build_Sheet(w, c, cls, &x0, &y0)) return 0;
    auto rebuild = [&]() {
        Close_Sheet(x0, y0);
        return Build_Sheet(w, c, cls, &x0, &y0);
    };
    for (;;) {
        const int code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Cancel) {
            Close_Sheet(x0, y0);
            return 0;
        }
        if (code == Code_Confirm || code == Code_Design) {
            if (Refuse_Values(w, 255)) continue;
            Close_Sheet(x0, y0);
            if (mask) *mask = 255;
            Write_Back(w, record, 255);
            return code == Code_Confirm ? 1 : 2;
        }
        if (code == Code_Partial) {
            int chosen = 0;
            if (Select_Material_Groups(&chosen)) {
                if (Refuse_Values(w, chosen)) continue;
                Close_Sheet(x0, y0);
                Write_Back(w, record, chosen);
                if (mask) *mask = chosen;
                return 1;
            }
            continue;
        }
        if (code == Code_Copy) {
            if (!rebuild()) return 0;
            continue;
        }
        if (code >= Code_Register && code < Code_Register + 4) {
            last_register = code - Code_Register + 1;
            if (!rebuild()) return 0;
            continue;
        }
        if (c.kind_list && code == c.kind_list) {
            const int kind = w.kind_entry;
            if (kind != w.m.kind) {
                w.m.kind = kind;
                if (kind == 0) w.m.grade = w.concrete_grade;
                if (kind == 1) w.m.grade = w.steel_index;
                Take_Grade(w);
                if (!rebuild()) return 0;
            }
            continue;
        }
        if (c.grade_list && code == c.grade_list) {
            if (w.m.kind == 2) continue;
            w.m.grade = w.grade_entry;
            Take_Grade(w);
            if (!rebuild()) return 0;
            continue;
        }
        if (code == Code_Density) {
            if (w.m.kind == 0) Read_Concrete_Grade(w);
            if (!rebuild()) return 0;
            continue;
        }
        if (code == Code_Bedding) {
            w.m.bedding = Action_State_of_Button_PS(c.bedding_button) ? 1 : 0;
            Set_Mark_Button(c.bedding_button, Check_Mark_Picture(), w.m.bedding);
        }
        if (code == Code_Eccentric) {
            w.m.eccentric = Action_State_of_Button_PS(c.eccentric_button) ? 1 : 0;
            Set_Mark_Button(c.eccentric_button, Check_Mark_Picture(), w.m.eccentric);
        }
        if (code == Code_Constant || code == Code_Varying) {
            w.m.thickness_kind = code == Code_Constant ? 1 : 2;
            Set_Mark_Button(c.constant_button, Radio_Dot_Picture(), w.m.thickness_kind == 1);
            Set_Mark_Button(c.varying_button, Radio_Dot_Picture(), w.m.thickness_kind == 2);
        }
        if (code == Code_Global || code == Code_Local) {
            w.m.eccentricity_system = code == Code_Global ? 1 : 2;
            if (!rebuild()) return 0; // the axis labels
            continue;
        }
        if (code >= Code_Pick_1 && code < Code_Pick_1 + 3) {
            // The sheet goes while the user clicks a point, then comes back with its values.
            Close_Sheet(x0, y0);
            const Model_Point* p = Pick_Point_By_Mouse();
            if (!p) {
                Init_Message();
                Set_Message_Title("Fehlversuch");
                Fill_Message("Kein Punkt getroffen!");
                Draw_Message();
            } else {
                w.points[code - Code_Pick_1] = Get_Point_Ext_Number(p);
            }
            if (!Build_Sheet(w, c, cls, &x0, &y0)) return 0;
            continue;
        }
        Apply_States(w, c, cls);
    }
}

int Select_Material_Groups(int* mask) {
    if (!mask) return 0;
    static const Group_Choice_Entry groups[4] = {{"Material", Material_Group_Material},
                                                 {"Dicken", Material_Group_Thickness},
                                                 {"Bettung", Material_Group_Bedding},
                                                 {"Exzentrizit\x84ten", Material_Group_Eccentricity}};
    // Beside the pointer: from 165 left to 64 right and from 213 above to 12 below it.
    const Group_Choice choice{165, 64, 213, 12,
                              {"Selektiv best\x84tigen:", "Nur die hier ausgew\x84hlten",
                               "Eigenschaften werden \x81" "bernommen"},
                              groups, 4};
    return Select_Groups_At_Pointer(choice, mask);
}

std::vector<std::string> Refused_Material_Values(const Area_Material& m, int mask) {
    std::vector<std::string> refused;
    char line[160];
    if (mask & Material_Group_Thickness) {
        if (m.thickness_kind == 2) {
            for (int k = 0; k < 3; ++k)
                if (!(m.point_thickness[k] > 0)) {
                    std::snprintf(line, sizeof line,
                                  "unzul\x84ssige Dicke im Punkt %d: %.2f cm (die Dicke muss gr\x94\xE1"
                                  "er als 0 cm sein)",
                                  m.thickness_point[k], m.point_thickness[k]);
                    refused.push_back(line);
                }
        } else if (!(m.thickness > 0)) {
            std::snprintf(line, sizeof line,
                          "unzul\x84ssige Dicke: %.2f cm (die konstante Dicke muss gr\x94\xE1"
                          "er als 0 cm sein)",
                          m.thickness);
            refused.push_back(line);
        }
    }
    if (mask & Material_Group_Material) {
        if (!(m.e_modulus > 0)) {
            std::snprintf(line, sizeof line,
                          "unzul\x84ssiger E-Modul: %.0f MN/m\xFD (er muss gr\x94\xE1" "er als 0 sein)",
                          m.e_modulus);
            refused.push_back(line);
        }
        if (!(m.poisson >= 0 && m.poisson < 0.5)) {
            std::snprintf(line, sizeof line,
                          "unzul\x84ssige Querdehnzahl: %.3f (sie muss zwischen 0 und 0,5 liegen)",
                          m.poisson);
            refused.push_back(line);
        }
    }
    return refused;
}
