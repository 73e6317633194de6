#include "kwint/shell/kwshellcheck.h"

#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/frame/kwframedesign.h"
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

Sheet_Place check_place;
int numbers_on_line = 0;

enum { Code_Ok = 1, Code_Cancel = 2, Code_Material = 3, Code_Area = 4 };

void Heading(int area, int x, int y, const char* text) {
    Add_Text_to_View_Area(area, x, y, text, 1, Nearest_RGB_Color(90, 90, 90), 0);
    Add_Text_to_View_Area(area, x - 1, y, text, 1, Nearest_RGB_Color(0, 0, 0), 0);
}

} // namespace

int Shell_Check_Flags(int normal, int shear, int equivalent, int ec3) {
    return (normal ? 1 : 0) + (shear ? 2 : 0) + (equivalent ? 4 : 0) + (ec3 ? 8 : 0) + 16;
}

int Edit_Shell_Check_Options(int* flags) {
    if (!flags) return 0;
    const int width = 319, height = 280;
    int l = 0, t = 0;
    if (!Open_Sheet_At(check_place, width, height, "Positionsbezogene Nachweisoptionen", 4, &l, &t))
        return 0;
    const int r = l + width, b = t + height;
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(l + 10, b - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + width / 2 - 10, b - 30, "STAHLBAU_NACHWEISE");
    Add_Single_Button_to_PS(r - 35, b - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    static const PSButtonImage face{54, 15, 0, nullptr};
    const int material = Add_Single_Button_to_PS(r - 70, t + 30, Code_Material, 1, 0, &face, 0);
    Reset_Sheet_Button(material, 0, "Angaben best\x84tigen und zum\nMaterialeigenschaftsblatt\nwechseln");
    const int ax0 = l + 10, ay0 = t + 56, ax1 = r - 10, ay1 = b - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    int box[4];
    for (int k = 0; k < 4; ++k) box[k] = (*flags >> k) & 1;
    if (area >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Heading(area, 10, 12, "Stahlbau - DIN 18800");
        Add_Text_to_View_Area(area, 10, 34, "elastischer Querschnittsnachweis (El.747)", 0, black, 0);
        Add_Logical_Text_to_View_Area(area, 20, 56, "Normalspannungen (GL.33)", 0, black, &box[0],
                                      nullptr);
        Add_Logical_Text_to_View_Area(area, 20, 79, "Schubspannungen (Gl.34)", 0, black, &box[1],
                                      nullptr);
        Add_Logical_Text_to_View_Area(area, 20, 102, "Vergleichsspannungen (Gl.35)", 0, black,
                                      &box[2], nullptr);
        Add_Line_to_View_Area(area, 0, 122, ax1 - ax0, 122, black);
        Heading(area, 10, 142, "Stahlbaunachweis nach EC3");
        Add_Logical_Text_to_View_Area(area, 20, 164, "elastischer Querschnittsnachweis (6.2.1)", 0,
                                      black, &box[3], nullptr);
    }
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("gtoamatr.bmp").c_str(), r - 68, t + 32, r - 16, t + 45,
                         201, -1, 192, 192, 192);
    if (area >= 0) Activate_View_Area(area);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel || code == Code_Material) break;
        if (code == Code_Area && area >= 0 && Run_View_Area(area)) Activate_View_Area(area);
    }
    Keep_Sheet_Place(check_place, l, t, width, height);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (code == Code_Cancel) return 0;
    *flags = Shell_Check_Flags(box[0], box[1], box[2], box[3]);
    return code == Code_Ok ? 1 : 2;
}

int Check_Shell_Section_Material(Shell_Material* m, Faltwerk_BemeOps* options) {
    const int kind = Get_Shell_Material_Kind(m);
    if (m && kind == 0) return Edit_Shell_Check_Options(&m->check_flags);
    if (m && kind == 1) return Edit_Position_BemeOps(options);
    return Unknown_Section_Material();
}

void Copy_Shell_Check_Options(const Shell_Material* s, Faltwerk_BemeOps* so, Shell_Material* t,
                              Faltwerk_BemeOps* to) {
    if (!s || !t || s->kind != t->kind) return;
    if (s->kind == 0)
        t->check_flags = s->check_flags;
    else if (s->kind == 1 && so && to)
        Copy_Faltwerk_BemeOps(so, to);
}

void Print_Position_Checks_List(FILE* f, int verification, int position, const Shell_Material* m,
                                int kind) {
    if (!f) return;
    const bool din = kind == 11;
    if (position == 0) {
        std::fputs("#SHOWTABLE\n", f);
        std::fputs(din ? " 0 1 2\n" : " 0 1 0\n", f);
        std::fprintf(f, " \xCEHVerzeichnis der Fl\x84" "chenpositionen zum Nachweis %d:\xCEr\n",
                     verification); // Flächenpositionen
        if (din) {
            std::fputs(" \n", f);
            std::fputs(" (\xCC\xCE\\l\xCEr) Normalspannungsnachweis nach Gl.33, (\xD6\xCE\\n\xCEr) "
                       "Schubspannungsnachweis Gl.34, (\xCC\xCE\\v\xCEr) "
                       "Vergleichsspannungsnachweis Gl.35.\n",
                       f);
            std::fputs(" 1 0 -1 -1 1\n", f);
            std::fputs(" 6.0\n", f);
            std::fputs(" Pos.   \xCC\xCE\\l\xCEr    \xD6\xCE\\n\xCEr    \xCC\xCE\\v\xCEr\n", f);
        } else {
            std::fputs(" 1 0 -1 -1 0\n", f);
            std::fputs(" Die hier aufgef\x81hrten Fl\x84" "chenpositionen werden nachgewiesen\n",
                       f); // aufgeführten, Flächenpositionen
            numbers_on_line = 0;
        }
        return;
    }
    if (position == -1) {
        if (!din && numbers_on_line > 0) std::fputs("\n", f);
        numbers_on_line = 0;
        std::fputs("#END_OF_TEXT\n\n", f);
        return;
    }
    const int flags = m ? m->check_flags : 0;
    if (din) {
        std::fprintf(f, "%5d ", position);
        std::fputs(flags & 1 ? "  ja  " : " nein ", f);
        std::fputs(flags & 2 ? "  ja  " : " nein ", f);
        std::fputs(flags & 4 ? "  ja\n" : " nein\n", f);
        return;
    }
    if (!(flags & 8)) return;
    std::fprintf(f, "%5d ", position);
    if (++numbers_on_line == 20) {
        std::fputs("\n", f);
        numbers_on_line = 0;
    }
}

void Print_Shell_Design_Options(FILE* f, int position, int option, Faltwerk_BemeOps* options,
                                const Shell_Material* m) {
    if (!f) return;
    if (!m) {
        Print_Faltwerk_BemeOps_Legend(f, 0, 0, nullptr);
        return;
    }
    if (m->kind == 1 && options) Print_Faltwerk_BemeOps_Legend(f, position, option, options);
}
