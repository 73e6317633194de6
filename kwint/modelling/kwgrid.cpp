#include "kwint/modelling/kwgrid.h"

#include <cmath>
#include <new>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Max_Grid_Points = 32700;

// The kept settings: spacing arrays owned by these vectors, the pointers refreshed from them.
std::vector<double> kept_spacings[3];
Grid_Settings kept = {{nullptr, nullptr, nullptr}, {0, 0, 0}, {0, 0, 0}, 0, {1, 1, 1}};
Sheet_Place grid_place; // never kept: the sheet opens centred each time

void Message(const char* a, const char* b) {
    Init_Message();
    Fill_Message(a);
    Fill_Message(b);
    Draw_Message();
}

void Refresh_Kept_Pointers() {
    for (int d = 0; d < 3; ++d) {
        kept.spacings[d] = kept_spacings[d].data();
        kept.counts[d] = int(kept_spacings[d].size());
    }
}

} // namespace

const Grid_Settings& Kept_Grid_Settings(void) {
    Refresh_Kept_Pointers();
    return kept;
}

int Build_Orthogonal_Grid(double Xo, double Yo, double Zo, double angle,
                          const double* const spacings[3], const int counts[3],
                          const int modes[3]) {
    int n[3];
    long total = 1;
    for (int d = 0; d < 3; ++d) {
        n[d] = counts[d] > 0 ? counts[d] : 0;
        total *= n[d] + 1;
    }
    if (total > Max_Grid_Points) {
        Message("Zuviele Punkte f\x81r", "einen Generierungslauf");
        return 0;
    }
    if (total == 1) {
        Message("Keine Angaben zu den", "Ebenenabst\x84nden");
        return 0;
    }
    std::vector<double> planes[3];
    std::vector<Model_Point*> grid;
    try {
        for (int d = 0; d < 3; ++d) {
            planes[d].resize(size_t(n[d]) + 1);
            planes[d][0] = 0;
            for (int i = 0; i < n[d]; ++i) {
                if (!(spacings[d][i] > 0)) {
                    Message("Der Abstand zwischen zwei",
                            "Ebenen mu\xE1 gr\x94\xE1" "er 0 sein!");
                    return 0;
                }
                planes[d][size_t(i) + 1] = planes[d][size_t(i)] + spacings[d][i];
            }
        }
        grid.resize(size_t(total));
    } catch (const std::bad_alloc&) {
        Message("Das Betriebssystem r\x81" "ckt zur Zeit",
                "nicht gen\x81gend Speicherplatz heraus.");
        return 0;
    }
    const int nx = n[0], ny = n[1], nz = n[2];
    auto at = [&](int i, int j, int k) -> Model_Point*& {
        return grid[(size_t(i) * size_t(ny + 1) + size_t(j)) * size_t(nz + 1) + size_t(k)];
    };
    const double phi = angle * 0.017453292519;
    const double c = std::cos(phi), s = std::sin(phi);
    // Only points and lines are added: the highest numbers are counted once, then kept.
    Hold_Max_Point_Ext_Number(1);
    Hold_Max_Line_Ext_Number(1);
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            for (int k = 0; k <= nz; ++k) {
                const double X = planes[0][size_t(i)], Y = planes[1][size_t(j)];
                at(i, j, k) = Create_Point(Xo + X * c - Y * s, Yo + X * s + Y * c,
                                           Zo + planes[2][size_t(k)]);
            }
    // A line lies on the box's outer faces when one of its two other indices is at an end.
    auto outer = [](int a, int na, int b, int nb) {
        return a == 0 || a == na || b == 0 || b == nb;
    };
    if (modes[0])
        for (int i = 1; i <= nx; ++i)
            for (int j = 0; j <= ny; ++j)
                for (int k = 0; k <= nz; ++k)
                    if (modes[0] == 2 || outer(j, ny, k, nz))
                        Create_Line_Between_Points(at(i - 1, j, k), at(i, j, k));
    if (modes[1])
        for (int j = 1; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                for (int k = 0; k <= nz; ++k)
                    if (modes[1] == 2 || outer(i, nx, k, nz))
                        Create_Line_Between_Points(at(i, j - 1, k), at(i, j, k));
    if (modes[2])
        for (int k = 1; k <= nz; ++k)
            for (int i = 0; i <= nx; ++i)
                for (int j = 0; j <= ny; ++j)
                    if (modes[2] == 2 || outer(i, nx, j, ny))
                        Create_Line_Between_Points(at(i, j, k - 1), at(i, j, k));
    Hold_Max_Point_Ext_Number(0);
    Hold_Max_Line_Ext_Number(0);
    return 1;
}

void Generate_Orthogonal_Grid(void) {
    if (View_Mode() == 2) return;
    const int W = 554, H = 394;
    int x0, y0;
    if (!Open_Sheet_At(grid_place, W, H, "Generierung orthogonaler Raster", 4, &x0, &y0)) return;
    const int cls = Problem_Class();
    // Right half: the picture of the grid.
    Draw_Funny_Area_to_PS(2, x0 + 290, y0 + 30, x0 + W - 10, y0 + H - 50, 1);
    if (cls == Class_Ebener_Rahmen)
        pxDrawTransparentDIB(Dlgkit_Picture("UV3DGEN1.bmp").c_str(), x0 + 294, y0 + 34,
                             x0 + W - 14, y0 + H - 54, 0, 0, 255, 255, 255);
    else
        Draw_RPC_File(Dlgkit_Picture("UV3DGEN1.RPC").c_str(), x0 + 294, y0 + 34);
    // "Punktgenerierung": one table of spacings per direction.
    Draw_Funny_Area_to_PS(3, x0 + 10, y0 + 30, x0 + 280, y0 + 190, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 46, "Punktgenerierung", 4097, 0);
    static const char* const heads[3] = {"\xA3x", "\xA3y", "\xA3z"};
    int tables[3];
    for (int d = 0; d < 3; ++d) {
        const int tx = x0 + 20 + 86 * d;
        Draw_Funny_Text_to_PS(tx + 4, y0 + 62, heads[d], 4096, 0);
        Draw_Funny_Text_to_PS(tx + 40, y0 + 62, "m", 4096, 0);
        tables[d] = Add_Tabel_to_PS(tx, y0 + 70, 6, 0);
        Add_Doub_Column_to_Tabel(-1, tables[d], 7, "%7.3f", 0);
        for (double v : kept_spacings[d])
            Fill_Doub_Column_of_Tabel(tables[d], 1, v);
    }
    // "Liniengenerierung": the line mode of each direction.
    Draw_Funny_Area_to_PS(3, x0 + 10, y0 + 196, x0 + 280, y0 + 272, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 212, "Liniengenerierung", 4097, 0);
    static const char* const dirs[3] = {"X-", "Y-", "Z-"};
    static const char* const modes[3] = {"keine", "au\xE1" "en", "alle"};
    int mode_values[3] = {kept.modes[0], kept.modes[1], kept.modes[2]};
    int lists[3];
    for (int d = 0; d < 3; ++d) {
        const int lx = x0 + 20 + 86 * d;
        Draw_Funny_Text_to_PS(lx, y0 + 226, dirs[d], 4096, 0);
        Draw_Funny_Text_to_PS(lx + 16, y0 + 226, "RICHTUNG", 4096, 0);
        lists[d] = Add_Stringlist_to_PS(lx, y0 + 230, 0, 0, 8, 3, 3, &mode_values[d]);
        for (const char* m : modes)
            Fill_Stringlist_of_PS(lists[d], 0, m);
    }
    // "Montage" and "Verdrehung der Z-Achse".
    Draw_Funny_Area_to_PS(3, x0 + 10, y0 + 278, x0 + 280, y0 + 318, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 292, "Montage", 4097, 0);
    double origin[3] = {kept.origin[0], kept.origin[1], kept.origin[2]};
    static const char* const names[3] = {"Xo", "Yo", "Zo"};
    int fields[3];
    for (int d = 0; d < 3; ++d) {
        Draw_Funny_Text_to_PS(x0 + 18 + 86 * d, y0 + 310, names[d], 4096, 0);
        fields[d] = Add_Float_to_PS(x0 + 36 + 86 * d, y0 + 296, 6, "%7.3f", 1, 0, &origin[d]);
    }
    Draw_Funny_Area_to_PS(3, x0 + 10, y0 + 322, x0 + 280, y0 + 352, 0);
    Draw_Funny_Text_to_PS(x0 + 18, y0 + 342, "Verdrehung der Z-Achse", 4097, 0);
    double angle = kept.angle;
    // Wide enough for its seven characters, the degree sign after it.
    const int angle_field = Add_Float_to_PS(x0 + 196, y0 + 328, 6, "%7.3f", 1, 0, &angle);
    Draw_Funny_Text_to_PS(x0 + 266, y0 + 342, "\xF8", 4096, 0);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 4, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#GENERATE_ORTO");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The directions the problem class has no use for.
    auto disable = [&](int d) {
        Change_Activity_PS(tables[d], -1);
        Change_Activity_PS(fields[d], -1);
        Change_Activity_PS(lists[d], -1);
        mode_values[d] = 0;
    };
    if (cls == Class_Platte) disable(2);
    if (cls == Class_Scheibe || cls == Class_Ebener_Rahmen) {
        disable(1);
        Change_Activity_PS(angle_field, -1);
    }
    const int snapshot = Save_Current_Data_to_Undo("orthogonales Raster generieren");
    Activate_Prop_Sheet();
    int code = 0;
    std::vector<double> rows[3];
    while (true) {
        code = Next_Sheet_Code(4);
        if (code == 4) break;
        if (code != 2) continue;
        const double* spacing[3];
        int counts[3];
        for (int d = 0; d < 3; ++d) {
            const bool usable = !((cls == Class_Platte && d == 2) ||
                                  ((cls == Class_Scheibe || cls == Class_Ebener_Rahmen) && d == 1));
            rows[d].clear();
            if (usable)
                for (int r = 0; r < Inquire_Tabel_Length(tables[d]); ++r)
                    rows[d].push_back(Get_Doub_Column_of_Tabel(tables[d], 1, r));
            spacing[d] = rows[d].data();
            counts[d] = int(rows[d].size());
        }
        if (Build_Orthogonal_Grid(origin[0], origin[1], origin[2], angle, spacing, counts,
                                  mode_values))
            break;
    }
    if (code == 2) {
        for (int d = 0; d < 3; ++d) {
            kept_spacings[d].clear();
            for (int r = 0; r < Inquire_Tabel_Length(tables[d]); ++r)
                kept_spacings[d].push_back(Get_Doub_Column_of_Tabel(tables[d], 1, r));
            kept.origin[d] = origin[d];
            kept.modes[d] = mode_values[d];
        }
        kept.angle = angle;
        Refresh_Kept_Pointers();
    }
    Undefine_Prop_Sheet();
    if (code != 2) {
        if (snapshot) Discard_Undo_State();
        return;
    }
    Refit_View_To_Model();
}
