#include "kwint/btnkwint2/bemopframe.h"

#include <algorithm>

#include "kwint/app/kwsheet.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

enum {
    Code_Ok = 1,
    Code_Cancel = 2,
    Code_Material = 3,
    Code_Store = 4,
    Code_Partial = 6,
    Code_Area = 100,
    Code_Page = 10000
};

constexpr int Width = 520;

// The material button's blank face; its picture is drawn under it and snapped as its face.
const unsigned char blank_bits[5 * 30] = {};
const PSButtonImage blank_face{40, 30, 5, blank_bits};

} // namespace

int Run_BemeOps_Frame(const BemeOps_Frame& f) {
    BemeOps_Sheet_Memory& m = *f.memory;
    if (m.cx < 0) m.cx = NPIXEL_X / 2, m.cy = NPIXEL_Y / 2;
    const int height = std::min(NPIXEL_Y - 30, 600);
    int x0 = m.cx - Width / 2, x1 = m.cx + Width / 2 - 1;
    int y0 = m.cy - height / 2, y1 = y0 + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    m.cx = (x0 + x1 + 1) / 2, m.cy = (y0 + y1 + 1) / 2;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, f.title, Code_Page + 4, 1)) return 0;
    if (f.take) f.take();
    Set_Windows_Break_Button(Code_Cancel);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 60, y1 - 30, Code_Store, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Add_Help_to_PS(x0 + Width / 2 - 10, y1 - 30, f.help);
    Add_Single_Button_to_PS(x1 - 85, y1 - 30, Code_Partial, 1, 0, SYMBOLIC_PARTOK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The material button lies over its picture, above the register at the right.
    const int px0 = x1 - 52, py0 = y0 + 26;
    int material = 0;
    if (f.picture) {
        material = Add_Single_Button_to_PS(px0, py0, Code_Material, 1, 0, &blank_face, 0);
        Set_Button_Frameless_PS(material, 1);
        Set_Comment_to_Button_PS(material,
                                 "Angaben best\x84tigen und zum\nMaterialeigenschaftsblatt\nwechseln");
    }
    // The register: one member per offered page.
    static const char* const names[4] = {"Allgemein", "DIN 1045", "DIN 1045-1", "Eurocode 2"};
    static const int bits[4] = {1, 2, 4, 16};
    BemeOps_Page_Fct routines[4] = {};
    const int ry0 = y0 + 60, ry1 = y1 - 40;
    const int reg = Add_Register_to_PS(x0 + 8, ry0, x1 - 8, ry1);
    int members = 0;
    for (int k = 0; k < 4; ++k) {
        if (!(f.pages & bits[k])) continue;
        const char* name = k == 2 && f.bridge ? "DIN-Fb 102" : names[k];
        const int tx = x0 + 8 + 100 * members;
        routines[members] = f.page[k];
        ++members;
        Add_Member_to_Register(reg, tx, tx + 99, Code_Page + members, name);
    }
    if (m.page > members || m.page < 1) m.page = 1;
    if (members > 0) Set_Selected_Register_Member(reg, m.page);
    // The view area below the tabs, with an escape area that reports the mouse.
    const int ax0 = x0 + 14, ay0 = ry0 + 26, ax1 = x1 - 14, ay1 = ry1 - 6;
    const int escape = Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    const int area = Init_View_Area(ax0, ay0, ax1 - 17, ay1 - 17, 1, 1);
    Activate_Prop_Sheet();
    if (f.picture) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        pxDrawTransparentDIB(Dlgkit_Picture(f.picture).c_str(), px0 + dx + 2, py0 + dy + 2,
                             px0 + dx + 41, py0 + dy + 31, 201, -1, 192, 192, 192);
        Snap_Colored_Layout_of_Single_Button(material);
    }
    int built = 0, code = 0;
    bool accepted = false;
    const auto routine = [&]() { return m.page >= 1 && m.page <= members ? routines[m.page - 1] : nullptr; };
    for (;;) {
        if (m.page != built && area >= 0) {
            Change_Activity_PS(escape, 1);
            if (material) Change_Activity_PS(material, 1);
            if (BemeOps_Page_Fct r = routine())
                r(area, f.kind);
            else
                Clear_View_Area(area);
            if (m.scroll_x > 0 || m.scroll_y > 0) {
                int dx = -100000, dy = -100000;
                Scroll_View_Area_By(area, &dx, &dy);
                dx = m.scroll_x, dy = m.scroll_y;
                Scroll_View_Area_By(area, &dx, &dy);
                m.scroll_x = m.scroll_y = 0;
            }
            Activate_View_Area(area);
            built = m.page;
        }
        code = Next_Sheet_Code(Code_Cancel);
        if (code > Code_Page) {
            m.page = code - Code_Page;
        } else if (code == Code_Ok || code == Code_Material) {
            if (f.full_acceptance) f.full_acceptance();
            accepted = true;
            break;
        } else if (code == Code_Cancel) {
            break;
        } else if (code == Code_Store) {
            if (f.store_load && f.store_load(f.kind)) built = 0;
        } else if (code == Code_Partial) {
            if (f.select && f.select()) {
                accepted = true;
                break;
            }
        } else if (code == Code_Area && area >= 0) {
            BemeOps_Page_Fct r = routine();
            if (r && Run_View_Area(area)) {
                r(area, f.kind);
                Activate_View_Area(area);
            }
        }
    }
    if (area >= 0) {
        Inquire_View_Area(area, &m.scroll_x, &m.scroll_y);
        Close_View_Area(area);
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    m.cx += dx, m.cy += dy;
    Undefine_Prop_Sheet();
    if (!accepted) return 0;
    return code == Code_Material ? 2 : 1;
}
