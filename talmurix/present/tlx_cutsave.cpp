// The cut save sheet.
#include "talmurix/present/tlx_cutsave.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "qrnstream.h"
#include "talmurix/app/tlx_cutcmd.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/present/tlx_propsheet.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

enum { Code_Cancel = 8, Code_Ok = 9, Code_Number = 11, Code_Name = 12 };

SheetPlace save_place{-1, -1, 156, 156, 106, 105};

// A number the cut can be stored under: 1 to 999 and not another user cut's (paths name cuts
// by number and class, so two cuts of one number could not be told apart). Tells the user why
// not otherwise.
bool Number_Accepted(int32_t number) {
    const char* why = nullptr;
    char text[80];
    if (number < 1 || number > 999) {
        why = "Die Schnittnummer muss zwischen 1 und 999 liegen.";
    } else if (Find_User_Cut(number)) {
        std::snprintf(text, sizeof text, "Der Schnitt %d ist schon vorhanden.", number);
        why = text;
    }
    if (!why) return true;
    Init_Message();
    Fill_Message(why);
    Draw_Message();
    return false;
}

} // namespace

void Offered_Cut_Name(const char* name, char out[19]) {
    char whole[51];
    std::snprintf(whole, sizeof whole, "%s", name ? name : "");
    std::snprintf(out, 19, "%-18.18s", whole);
}

void Save_Cut_Sheet() { Save_Cut_Sheet_For(Line_Window_Object(), Line_Window_Proposed_Number()); }

void Save_Cut_Sheet_For(Geometric* object, int32_t proposed) {
    if (!object || !object->isKindOf(&FEViewLineCut::descriptor)) return;
    auto* cut = static_cast<FEViewLineCut*>(object->castTo(&FEViewLineCut::descriptor));
    SheetField number{};
    char name[19];
    Offered_Cut_Name(cut->FEViewPartDesc::name, name);
    const double values[4] = {cut->start.x, cut->start.y, cut->end.x, cut->end.y};

    Sheet_Place_Open(save_place);
    const int x = save_place.left, y = save_place.top;
    const int keep = pxBuff(-1);
    Define_Prop_Sheet(x, y, save_place.right, save_place.bottom, 1, 1, "Schnitt speichern", 11,
                      1);
    Sheet_Place_Track(save_place);
    Cut_Point_Fields f{};
    Add_Cut_Point_Fields(f, x, y, 71, values);
    Sheet_Field_Init(number, x + 42, y + 79, 3, "%3.0f", double(proposed), Code_Number);
    Sheet_Field_Steps(number, 1, 1, 999);
    Add_Escape_Area_to_PS(x + 109, y + 79, x + 109 + 8 * 18 + 16, y + 97, 0, Code_Name);
    Add_Single_Button_to_PS(x + 14, y + 183, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x + 145, y + 183, "TLX:CutEdit");
    Add_Single_Button_to_PS(x + 274, y + 183, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(Code_Cancel);
    msStCu(x + 282, y + 191);
    Activate_Prop_Sheet();
    Draw_Funny_Area_to_PS(1, x + 42, y + 42, x + 269, y + 74, 0);
    Sheet_Label(x + 115, y + 61, "Bezeichnung");
    Sheet_Label(x + 59, y + 61, "Nr");
    Draw_Cut_Point_Labels(x, y, 71, f);
    Sheet_Field_Draw(number, true);
    auto drawName = [&] {
        Draw_Funny_Area_to_PS(2, x + 109, y + 79, x + 109 + 8 * 18 + 16, y + 97, 1);
        pxFgc(-7);
        pxText(x + 117, y + 93, name, int(std::strlen(name)));
    };
    drawName();
    pxBuff(keep);
    pxFlsh();
    int code = 0;
    int32_t chosen = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == Code_Cancel) break;
        if (code == 0 && plat::Input_Exhausted()) {
            code = Code_Cancel;  // nobody is there to answer
            break;
        }
        if (code == Code_Ok) {
            chosen = int32_t(std::trunc(number.value));
            if (Number_Accepted(chosen)) break;
            continue;
        }
        if (code == Code_Number) {
            Sheet_Edit_Field(number);
        } else if (code == Code_Name) {
            Short_Edit_Text(x + 109, y + 79, name, 18, 0);
            name[18] = 0;
            drawName();
        } else {
            Edit_Cut_Point_Field(f, code);
        }
    }
    Sheet_Place_Close(save_place);
    pxFlsh();
    if (code != Code_Ok) return;
    Trim_String(name, 3);
    const Vec3 start{float(f.startX.value), float(f.startY.value), 0};
    const Vec3 end{float(f.endX.value), float(f.endY.value), 0};
    Add_User_Cut(chosen, name, start, end, cut->plane);
}
