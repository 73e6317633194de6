#include "kwint/positions/kwchkopt.h"

#include <cstdio>
#include <new>

#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

// ---- Record life ----

Area_Check_Options* New_Check_Options(void) {
    return new (std::nothrow) Area_Check_Options;
}

void Free_Check_Options(Area_Check_Options* record) {
    delete record;
}

const Area_Check_Options* Copy_Check_Options(const Area_Check_Options* from,
                                             Area_Check_Options* to) {
    if (!from || !to) return from;
    *to = *from;
    return to;
}

// ---- AREA_NCHW sub-record ----

int Write_Check_Options(const Area_Check_Options* r, int area_number, FILE* file) {
    if (!r || !file) return 0;
    return Printed_Ok(std::fprintf(
        file, "%d %d %d %d %d %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %d\n", area_number, 2,
        r->din18800_normal, r->din18800_shear, r->din18800_equivalent, r->check_compression,
        r->check_tension, r->check_shear, r->check_equivalent, r->limits_h[0], r->limits_h[1],
        r->limits_h[2], r->limits_h[3], r->limits_hz[0], r->limits_hz[1], r->limits_hz[2],
        r->limits_hz[3], r->ec3_elastic));
}

Area_Check_Options* Read_Check_Options(int* area_number, FILE* file) {
    if (!file) return nullptr;
    Area_Check_Options* r = New_Check_Options();
    if (!r) return nullptr;
    int number = 0, level = 0;
    bool ok = std::fscanf(file, "%d%d", &number, &level) == 2 && level > 0;
    ok = ok && std::fscanf(file, "%d%d%d%d%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf", &r->din18800_normal,
                           &r->din18800_shear, &r->din18800_equivalent, &r->check_compression,
                           &r->check_tension, &r->check_shear, &r->check_equivalent,
                           &r->limits_h[0], &r->limits_h[1], &r->limits_h[2], &r->limits_h[3],
                           &r->limits_hz[0], &r->limits_hz[1], &r->limits_hz[2],
                           &r->limits_hz[3]) == 15;
    r->ec3_elastic = 1;
    ok = ok && (level < 2 || std::fscanf(file, "%d", &r->ec3_elastic) == 1);
    if (!ok) {
        Free_Check_Options(r);
        return nullptr;
    }
    if (area_number) *area_number = number;
    return r;
}

// ---- Exchange file for the design module ----

int Write_Check_Options_Record(FILE* file, const Area_Check_Options* r, int material_kind,
                               int steel_grade_index) {
    if (!file) return 0;
    if (!r || (material_kind != 1 && material_kind != 2))
        return Printed_Ok(std::fprintf(file, "   0 0\n"));
    if (material_kind == 1)
        return Printed_Ok(std::fprintf(file, "   7 0\n      %d %d %d %d      %d %d %d\n",
                                       Get_Material_Code(steel_grade_index), r->din18800_normal,
                                       r->din18800_shear, r->din18800_equivalent, 0, 0,
                                       r->ec3_elastic));
    return Printed_Ok(std::fprintf(
        file, "   4 8\n      %d %d %d %d %f %f %f %f %f %f %f %f\n", r->check_compression,
        r->check_tension, r->check_shear, r->check_equivalent, r->limits_h[0], r->limits_hz[0],
        r->limits_h[1], r->limits_hz[1], r->limits_h[2], r->limits_hz[2], r->limits_h[3],
        r->limits_hz[3]));
}

// ---- Sheets ----

namespace {

enum {
    Code_Confirm = 1,
    Code_Cancel = 2,
    Code_Material = 3,
    Code_Area = 7,
    Code_Reinf_Confirm = 4,
    Code_Reinf_Cancel = 5,
    Code_Reinf_Partial = 6,
};

Sheet_Place steel_place, general_place, reinforcement_place, selection_place;
int always = 1;

int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}

// A sheet with one view area over its middle whose events end the wait with Code_Area; -2 when
// no sheet could be opened, else the view area (-1 without).
int Open_Check_Sheet(Sheet_Place& place, int width, int height, const char* title, int* x0,
                     int* y0, int first_x = -1, int first_y = -1) {
    if (!Open_Sheet_At(place, width, height, title, 0, x0, y0, first_x, first_y)) return -2;
    const int ax0 = *x0 + 10, ay0 = *y0 + 32, ax1 = *x0 + width - 10, ay1 = *y0 + height - 42;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    return Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
}

void Close_Check_Sheet(Sheet_Place& place, int x0, int y0, int width, int height, int area) {
    Keep_Sheet_Place(place, x0, y0, width, height);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}

// Cancel, help, confirmation along the bottom and, for the check-option sheets, the button on to
// the material sheet.
void Bottom_Buttons(int x0, int y0, int width, int height, int cancel, int confirm,
                    int material, const char* help) {
    const int y = y0 + height - 32;
    Set_Windows_Break_Button(cancel);
    Add_Single_Button_to_PS(x0 + 10, y, cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + width / 2 - 10, y, help);
    if (material) {
        static const PSButtonImage face{24, 20, 0, nullptr};
        const int b = Add_Single_Button_to_PS(x0 + width - 75, y, material, 1, 0, &face, 0);
        Set_Comment_to_Button_PS(b, "Angaben best\x84tigen und zum\nMaterialeigenschaftsblatt\n"
                                    "wechseln");
    }
    Add_Single_Button_to_PS(x0 + width - 35, y, confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
}

// Runs the sheet until one of the ending codes; the view area's clicks call follow() and draw
// the area anew. Headless, the end of the events cancels.
template <class F> int Run_Check_Sheet(int n, int cancel, F follow, int c1, int c2, int c3) {
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    for (;;) {
        const int code = Next_Sheet_Code(cancel);
        if (code == cancel || code == c1 || code == c2 || code == c3) return code;
        if (code != Code_Area || n < 0 || !Run_View_Area(n)) continue;
        if (follow()) Activate_View_Area(n);
    }
}

int Result_Of(int code) {
    return code == Code_Confirm ? 1 : code == Code_Material ? 2 : 0;
}

} // namespace

int Edit_Position_Check_Options(Area_Check_Options* record, int material_kind) {
    if (material_kind == 1) return Edit_Steel_Check_Options(record);
    if (material_kind == 2) return Edit_General_Material_Checks(record);
    return 0;
}

int Edit_Steel_Check_Options(Area_Check_Options* record) {
    if (!record) return 0;
    constexpr int W = 319, H = 280;
    int x0, y0;
    const int n = Open_Check_Sheet(steel_place, W, H, "Positionsbezogene Nachweisoptionen", &x0, &y0);
    if (n == -2) return 0;
    Bottom_Buttons(x0, y0, W, H, Code_Cancel, Code_Confirm, Code_Material, "");
    int flags[4] = {record->din18800_normal, record->din18800_shear, record->din18800_equivalent,
                    record->ec3_elastic};
    if (n >= 0) {
        const int black = Black(), grey = Nearest_RGB_Color(90, 90, 90);
        Add_Text_to_View_Area(n, 11, 16, "Stahlbau - DIN 18800", 0x10000, grey, 0);
        Add_Text_to_View_Area(n, 10, 16, "Stahlbau - DIN 18800", 0x10000, black, 0);
        Add_Text_to_View_Area(n, 10, 36, "elastischer Querschnittsnachweis (El.747)", 0, black, 0);
        static const char* const din[3] = {"Normalspannungen (GL.33)", "Schubspannungen (Gl.34)",
                                           "Vergleichsspannungen (Gl.35)"};
        for (int k = 0; k < 3; ++k)
            Add_Logical_Text_to_View_Area(n, 20, 58 + 20 * k, din[k], 4098, black, &flags[k],
                                          &always);
        Add_Line_to_View_Area(n, 5, 124, W - 30, 124, black);
        Add_Text_to_View_Area(n, 11, 144, "Stahlbaunachweis nach EC3", 0x10000, grey, 0);
        Add_Text_to_View_Area(n, 10, 144, "Stahlbaunachweis nach EC3", 0x10000, black, 0);
        Add_Logical_Text_to_View_Area(n, 20, 166, "elastischer Querschnittsnachweis (6.2.1)", 4098,
                                      black, &flags[3], &always);
    }
    const int code =
        Run_Check_Sheet(n, Code_Cancel, [] { return 1; }, Code_Confirm, Code_Material, Code_Cancel);
    Close_Check_Sheet(steel_place, x0, y0, W, H, n);
    if (code == Code_Confirm || code == Code_Material) {
        record->din18800_normal = flags[0], record->din18800_shear = flags[1];
        record->din18800_equivalent = flags[2], record->ec3_elastic = flags[3];
    }
    return Result_Of(code);
}

int Edit_General_Material_Checks(Area_Check_Options* record) {
    if (!record) return 0;
    constexpr int W = 494, H = 256;
    int x0, y0;
    const int n =
        Open_Check_Sheet(general_place, W, H, "Positionsbezogene Nachweisoptionen", &x0, &y0);
    if (n == -2) return 0;
    Bottom_Buttons(x0, y0, W, H, Code_Cancel, Code_Confirm, Code_Material, "");
    Area_Check_Options work = *record;
    int* checks[4] = {&work.check_compression, &work.check_tension, &work.check_shear,
                      &work.check_equivalent};
    int active[4];
    auto follow = [&] {
        for (int k = 0; k < 4; ++k)
            active[k] = *checks[k] ? 1 : 0; // a view-area field is inactive at 0
        return 1;
    };
    follow();
    if (n >= 0) {
        const int black = Black();
        Add_Text_to_View_Area(n, 10, 16, "allgemeines Material", 0x10000, black, 0);
        Add_Text_to_View_Area(n, 180, 16, "(ohne Normenbezug)", 0, black, 0);
        Add_Text_to_View_Area(n, 10, 40, "Nachweis zur Einhaltung zul\x84ssiger ...", 0, black, 0);
        Add_Text_to_View_Area(n, 270, 60, "Lastfall H", 0, black, 0);
        Add_Text_to_View_Area(n, 360, 60, "Lastfall HZ", 0, black, 0);
        static const char* const rows[4] = {"... Druckspannungen", "... Zugspannungen",
                                            "... Schubspannungen", "... Vergleichsspannungen"};
        static const char* const labels[4][2] = {
            {"min \xCC", "D"}, {"max \xCC", "Z"}, {"max \xD6", ""}, {"max \xCC", "v"}}; // σ, τ
        for (int k = 0; k < 4; ++k) {
            const int y = 84 + 24 * k;
            Add_Logical_Text_to_View_Area(n, 26, y, rows[k], 4098, black, checks[k], &always);
            // The index right after its symbol's cell (five 8-pixel cells from 200), small.
            Add_Text_to_View_Area(n, 200, y, labels[k][0], 0, black, 0);
            Add_Text_to_View_Area(n, 241, y + 3, labels[k][1], 4098, black, 0);
            Add_Float_to_View_Area(n, 265, y, &work.limits_h[k], "%8.2f", 0x1000, black,
                                   &active[k]);
            Add_Float_to_View_Area(n, 355, y, &work.limits_hz[k], "%8.2f", 0x1000, black,
                                   &active[k]);
            Add_Text_to_View_Area(n, 435, y, "N/mm\xFD", 0, black, 0); // N/mm²
        }
    }
    const int code = Run_Check_Sheet(n, Code_Cancel, follow, Code_Confirm, Code_Material, Code_Cancel);
    Close_Check_Sheet(general_place, x0, y0, W, H, n);
    if (code == Code_Confirm || code == Code_Material) {
        for (int k = 0; k < 4; ++k) {
            record->limits_h[k] = work.limits_h[k];
            record->limits_hz[k] = work.limits_hz[k];
        }
        record->check_compression = work.check_compression;
        record->check_tension = work.check_tension;
        record->check_shear = work.check_shear;
        record->check_equivalent = work.check_equivalent;
    }
    return Result_Of(code);
}

void Apply_Reinforcement_Values(const Area_Material* work, Area_Material* m, int mask) {
    if (mask & Material_Group_Thickness) {
        m->grade = work->grade, m->thickness = work->thickness;
        m->thickness_point[0] = work->thickness_point[0];
    }
    if (mask & Material_Group_Bedding) {
        m->bedding = work->bedding, m->subgrade_modulus = work->subgrade_modulus;
        m->thickness_point[1] = work->thickness_point[1];
    }
    if (mask & Material_Group_Additions) {
        m->additions = work->additions;
        for (int k = 0; k < 4; ++k)
            m->additional_reinforcement[k] = work->additional_reinforcement[k];
    }
    // A replacing thickness of nothing, or a replacing negative bedding, is no value to set.
    if (m->thickness_point[0] == 0 && m->thickness <= 0) m->grade = 0;
    if (m->thickness_point[1] == 0 && m->subgrade_modulus < 0) m->bedding = 0;
}

int Edit_Reinforcement_Values(Area_Material* material, int* mask) {
    if (!material || !mask) return 0;
    constexpr int W = 336, H = 352;
    int x0, y0;
    const int n = Open_Check_Sheet(reinforcement_place, W, H, "Kennwerte der Verst\x84rkung", &x0,
                                   &y0);
    if (n == -2) return 0;
    {
        const int y = y0 + H - 32;
        Set_Windows_Break_Button(Code_Reinf_Cancel);
        Add_Single_Button_to_PS(x0 + 10, y, Code_Reinf_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Help_to_PS(x0 + W / 2 - 10, y, "#FALTWERK_VERST");
        Add_Single_Button_to_PS(x0 + W - 75, y, Code_Reinf_Partial, 1, 0, SYMBOLIC_MORE_RASTER, 0);
        Add_Single_Button_to_PS(x0 + W - 35, y, Code_Reinf_Confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
    }
    Area_Material work = *material;
    int thickness_on = work.grade ? 1 : 0, active[3];
    int* flags[3] = {&thickness_on, &work.bedding, &work.additions};
    auto follow = [&] {
        for (int k = 0; k < 3; ++k)
            active[k] = *flags[k] ? 1 : 0;
        return 1;
    };
    follow();
    if (n >= 0) {
        const int black = Black();
        // A value with its check, field, unit and the choice between replacing and adding.
        auto section = [&](int y, const char* check, int* flag, const char* label, double* value,
                           const char* format, int unit_x, const char* unit, int* mode,
                           int* field_active) {
            Add_Logical_Text_to_View_Area(n, 26, y, check, 4098, black, flag, &always);
            Add_Text_to_View_Area(n, 30, y + 24, label, 0, black, 0);
            Add_Float_to_View_Area(n, 60, y + 24, value, format, 0x1000, black, field_active);
            Add_Text_to_View_Area(n, unit_x, y + 24, unit, 0, black, 0);
            Add_Alternativ_Text_to_View_Area(n, 30, y + 48, "ersetzen", 4098, black, 0, mode,
                                             field_active);
            Add_Alternativ_Text_to_View_Area(n, 150, y + 48, "addieren", 4098, black, 1, mode,
                                             field_active);
            Add_Line_to_View_Area(n, 5, y + 64, W - 30, y + 64, black);
        };
        section(16, "Plattendicke", &thickness_on, "t", &work.thickness, "%8.2f", 140, " cm",
                &work.thickness_point[0], &active[0]);
        section(100, "elast. Bettung", &work.bedding, "Cb", &work.subgrade_modulus, "%12.2f", 170,
                "kN/m\xFA", &work.thickness_point[1], &active[1]); // kN/m³
        Add_Logical_Text_to_View_Area(n, 26, 184, "Bewehrungszulagen", 4098, black,
                                      &work.additions, &always);
        Add_Text_to_View_Area(n, 90, 206, "-1-", 0, black, 0);
        Add_Text_to_View_Area(n, 170, 206, "-2-", 0, black, 0);
        static const char* const rows[2] = {"z-", "z+"};
        for (int r = 0; r < 2; ++r) {
            const int y = 228 + 22 * r;
            Add_Text_to_View_Area(n, 30, y, rows[r], 0, black, 0);
            for (int c = 0; c < 2; ++c)
                Add_Float_to_View_Area(n, 70 + 80 * c, y, &work.additional_reinforcement[2 * r + c],
                                       "%6.2f", 0x1000, black, &active[2]);
            Add_Text_to_View_Area(n, 230, y, "cm\xFD/m", 0, black, 0); // cm²/m
        }
    }
    int result = 0;
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    for (;;) {
        const int code = Next_Sheet_Code(Code_Reinf_Cancel);
        if (code == Code_Reinf_Cancel) break;
        if (code == Code_Reinf_Confirm) {
            result = 1;
            break;
        }
        if (code == Code_Reinf_Partial) {
            int chosen = *mask;
            if (Select_Reinforcement_Groups(&chosen)) {
                *mask = chosen;
                result = 1;
                break;
            }
            continue;
        }
        if (code == Code_Area && n >= 0 && Run_View_Area(n) && follow()) Activate_View_Area(n);
    }
    Close_Check_Sheet(reinforcement_place, x0, y0, W, H, n);
    if (!result) return 0;
    work.grade = thickness_on;
    Apply_Reinforcement_Values(&work, material, *mask);
    return 1;
}

int Select_Reinforcement_Groups(int* mask) {
    if (!mask) return 0;
    constexpr int W = 230, H = 210;
    const int mx = M_XPOS, my = M_YPOS;
    // Beside the pointer: from 165 left to 64 right and from 205 above to 4 below it.
    selection_place = Sheet_Place();
    int x0, y0;
    const int n =
        Open_Check_Sheet(selection_place, W, H, "Auswahl", &x0, &y0, mx - 165 + W / 2, my - 205 + H / 2);
    if (n == -2) return 0;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 32, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 32, Code_Confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
    int ticks[3] = {1, 1, 1};
    if (n >= 0) {
        const int black = Black();
        Set_View_Area_Colour(n, Nearest_RGB_Color(176, 255, 216));
        Add_Text_to_View_Area(n, 10, 16, "Selektiv best\x84tigen:", 0x10000, black, 0);
        Add_Text_to_View_Area(n, 10, 34, "Nur die hier ausgew\x84hlten", 0, black, 0);
        Add_Text_to_View_Area(n, 10, 48, "Eigenschaften werden \x81" "bernommen", 0, black, 0);
        static const char* const names[3] = {"Dicke", "Bettung", "Zulagen"};
        for (int k = 0; k < 3; ++k)
            Add_Logical_Text_to_View_Area(n, 20, 74 + 20 * k, names[k], 4098, black, &ticks[k],
                                          &always);
    }
    const int code =
        Run_Check_Sheet(n, Code_Cancel, [] { return 1; }, Code_Confirm, Code_Cancel, Code_Cancel);
    Close_Check_Sheet(selection_place, x0, y0, W, H, n);
    if (code != Code_Confirm) return 0;
    *mask = (ticks[0] ? Material_Group_Thickness : 0) | (ticks[1] ? Material_Group_Bedding : 0) |
            (ticks[2] ? Material_Group_Additions : 0);
    return 1;
}

// ---- Print ----

namespace {

// The head of a position list: the table block with its layout line and the heading.
void Print_List_Head(FILE* file, const char* layout, int verification) {
    std::fprintf(file, "#SHOWTABLE\n%s", layout);
    std::fprintf(file, " \xCEHVerzeichnis der Fl\x84" "chenpositionen zum Nachweis %d:\xCEr\n",
                 verification);
}

} // namespace

void Print_Check_Position_List(FILE* file, int verification, int position,
                               const Area_Check_Options* r, int check_kind, int table_type) {
    static int pending = 0;
    if (!file) return;
    if (table_type == 5 && check_kind == 11) {
        if (position == 0) {
            Print_List_Head(file, " 0 1 2\n", verification);
            std::fprintf(file, " \n (\xCC\xCE\\l\xCEr) Normalspannungsnachweis nach Gl.33, "
                               "(\xD6\xCE\\n\xCEr) Schubspannungsnachweis Gl.34, (\xCC\xCE\\v\xCEr) "
                               "Vergleichsspannungsnachweis Gl.35.\n");
            std::fprintf(file, " 1 0 -1 -1 1\n 6.0\n");
            std::fprintf(file, " Pos.   \xCC\xCE\\l\xCEr    \xD6\xCE\\n\xCEr    \xCC\xCE\\v\xCEr\n");
        } else if (position > 0 && r) {
            std::fprintf(file, "%5d %s%s%s", position, r->din18800_normal ? "  ja  " : " nein ",
                         r->din18800_shear ? "  ja  " : " nein ",
                         r->din18800_equivalent ? "  ja\n" : " nein\n");
        } else if (position < 0) {
            std::fprintf(file, "#END_OF_TEXT\n\n");
        }
        return;
    }
    if (table_type == 5) {
        if (position == 0) {
            Print_List_Head(file, " 0 1 0\n", verification);
            std::fprintf(file, " 1 0 -1 -1 0\n Die hier aufgef\x81hrten Fl\x84" "chenpositionen "
                               "werden nachgewiesen\n");
            pending = 0;
        } else if (position > 0 && r) {
            if (!r->ec3_elastic) return;
            std::fprintf(file, "%5d ", position);
            if (++pending == 20) std::fprintf(file, "\n"), pending = 0;
        } else if (position < 0) {
            if (pending) std::fprintf(file, "\n");
            pending = 0;
            std::fprintf(file, "#END_OF_TEXT\n\n");
        }
        return;
    }
    if (table_type == 6) {
        if (position == 0) {
            Print_List_Head(file, " 0 1 2\n", verification);
            std::fprintf(file, " \n Der Nachweis erfolgt unabh\x84ngig von spez. Normen an Hand der "
                               "nachfolgend aufgelisteten zul\x84ssigen Spannungen.\n");
            std::fprintf(file, " 1 0 -1 -1 1\n 6.0\n");
            std::fprintf(file, " Pos.    min\xCC\xCE\\D\xCEr    max\xCC\xCE\\Z\xCEr    max\xD6     "
                               "max\xCC\xCE\\v\xCEr\n");
        } else if (position > 0 && r) {
            const double* limits = check_kind == 902 ? r->limits_hz : r->limits_h;
            const int on[4] = {r->check_compression, r->check_tension, r->check_shear,
                               r->check_equivalent};
            std::fprintf(file, "%5d", position);
            for (int k = 0; k < 4; ++k)
                if (on[k])
                    std::fprintf(file, "%9.2f", limits[k]);
                else
                    std::fprintf(file, "   ----- ");
            std::fprintf(file, "\n");
        } else if (position < 0) {
            std::fprintf(file, "#END_OF_TEXT\n\n");
        }
    }
}

const Point_Generation* Copy_Point_Generation_Record(const Point_Generation* from,
                                                     Point_Generation* to) {
    if (!from || !to) return from;
    to->fix_point = from->fix_point, to->fix_star = from->fix_star;
    to->r_inner = from->r_inner, to->r_outer = from->r_outer;
    return to;
}
