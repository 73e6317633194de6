#include "talmurix/present/tlx_printfile.h"

#include <cstring>

#include "vemoextr/dialog/sheetwidgets.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_screen.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "workfile.h"

const char Default_Print_File[] = "_TLX.OLI";

namespace {
bool lastOpenWasNew = false;
}

std::FILE* Open_Print_File(bool append, bool withContents, const char* name) {
    const char* n = name ? name : Default_Print_File;
    std::FILE* f = nullptr;
    if (append) {
        lastOpenWasNew = !Access_Work(n);
        f = Fopen_Work(n, "a");
    } else {
        f = Fopen_Work(n, "w");
        if (!f) return nullptr;
        lastOpenWasNew = true;
        if (withContents)
            std::fputs("\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n", f);  // ausgewählte
        const char* program = CurOb_Programname();
        if (program && *program)
            std::fprintf(f, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program);
    }
    if (!name && f) {
        int32_t& state = Viewer_Frame.printFileState;
        if (lastOpenWasNew)
            state = state > 2 ? state : 2;
        else if (state <= 0)
            state = 1;
    }
    return f;
}

bool Print_File_Exists(const char* name) { return Access_Work(name ? name : Default_Print_File); }

int Delete_Print_File(const char* name) { return Remove_Work(name ? name : Default_Print_File); }

namespace {

enum { Sheet_Cancel = 1, Sheet_Add = 2, Sheet_New = 3 };

// Lines of the sheet centred at x, in black.
void Centred_Lines(int x, int y, const char* const* lines, int n) {
    msHdCu();
    pxFgc(BLACK_CI);
    Pop_RFont(0x1000);
    for (int i = 0; i < n; ++i)
        pxBTxt(x, y + 22 * i, x, y + 22 * i, lines[i], int(std::strlen(lines[i])), 210);
    Push_RFont();
}

}  // namespace

std::FILE* Print_File_Sheet() {
    const bool exists = Access_Work(Default_Print_File);
    const PixelRect& area = Screen_Layout.Sheet_Area;
    const int cx = (area.x0 + area.x1) / 2, cy = (area.y0 + area.y1) / 2;
    const int left = cx - 202, right = left + 404;
    const int buffer = pxBuff(-1);
    int result = Sheet_Cancel;
    int dx = 0, dy = 0;
    if (exists) {
        Define_Prop_Sheet(left, cy - 76, right, cy + 75, 1, 1, "Druckdatei erstellen", 3, 1);
        static const char* const question[] = {
            "Sie k\x94nnen die aktuelle Darstellung",  // können
            "der Druckdatei hinzuf\x81gen",            // hinzufügen
            "oder die Druckdatei \x81""berschreiben."};  // überschreiben
        Centred_Lines(cx, cy - 22, question, 3);
        const SheetTextButton buttons[3] = {
            Sheet_Text_Button(left + 16, cy + 47, Sheet_Cancel, "abbrechen", BLACK_CI),
            Sheet_Text_Button(left + 138, cy + 47, Sheet_Add, "hinzuf\x81gen", BLACK_CI),
            Sheet_Text_Button(left + 268, cy + 47, Sheet_New, "\x81""berschreiben", BLACK_CI, 118)};
        Set_Windows_Break_Button(Sheet_Cancel);
        msStCu(left + 187, cy + 59);
        msShCu();
        Activate_Prop_Sheet();
        Face_Text_Buttons(buttons, 3);
        Prop_Sheet_Displacement(&dx, &dy);
        result = Edit_Prop_Sheet();
        if (result == Sheet_New) {
            // Overwriting deletes what the file holds: asked once more in the same sheet.
            Change_Activity_PS(buttons[1].handle, 0);
            // Centred_Lines hides the cursor: hiding it here too left it hidden once more
            // than the one show below undoes.
            pxFgc(GetQRNColor(-1));
            pxRect(left + 5 + dx, cy - 28 + dy, right - 5 + dx, cy + 27 + dy);
            static const char* const warning[] = {
                "Beim \x9A""berschreiben der Druckdatei",  // Überschreiben
                "werden die bereits vorhandenen",
                "Grafiken/Tabellen gel\x94scht."};          // gelöscht
            Centred_Lines(cx + dx, cy - 22 + dy, warning, 3);
            msStCu(left + 329 + dx, cy + 59 + dy);
            msShCu();
            result = Edit_Prop_Sheet();
        }
    } else {
        Define_Prop_Sheet(left, cy - 54, right, cy + 53, 1, 1, "Druckdatei erstellen", 3, 1);
        static const char* const question[] = {"Soll die Druckdatei erstellt werden ?"};
        Centred_Lines(cx, cy, question, 1);
        const SheetTextButton buttons[2] = {
            Sheet_Text_Button(left + 16, cy + 25, Sheet_Cancel, "abbrechen", BLACK_CI),
            Sheet_Text_Button(right - 113, cy + 25, Sheet_New, "best\x84tigen", BLACK_CI)};
        Set_Windows_Break_Button(Sheet_Cancel);
        msStCu(left + 317, cy + 37);
        msShCu();
        Activate_Prop_Sheet();
        Face_Text_Buttons(buttons, 2);
        Prop_Sheet_Displacement(&dx, &dy);
        result = Edit_Prop_Sheet();
    }
    Undefine_Prop_Sheet();
    pxBuff(buffer);
    // Only a choice of the user opens the file: any other ending of the sheet (Esc, a script at
    // its end) would otherwise write it anew and lose what it holds.
    if (result != Sheet_Add && result != Sheet_New) return nullptr;
    std::FILE* f = Open_Print_File(result == Sheet_Add, true, nullptr);
    if (!f) {
        Init_Message();
        Fill_Message("FEHLER");
        Fill_Message("beim Erstellen der Druckdatei.");
        Draw_Message();
    }
    return f;
}
