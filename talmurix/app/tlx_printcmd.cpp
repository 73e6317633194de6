// Print commands of the graphic window.
#include "talmurix/app/tlx_printcmd.h"

#include "talmurix/app/tlx_busy.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/present/tlx_view.h"
#include "vemogrft/pdf.h"
#include "vemowin/core.h"
#include "workfile.h"

const char Print_Temp_File[] = "_TLX.TMP";

namespace {

uint32_t menu_flag = 0;
Print_File_Sheet_Fct file_sheet = nullptr;
Print_Sheet_Fct print_sheet = nullptr;

const char Busy_Text[] = "Die Druckdatei wird erstellt.";

bool Write_Current_View(std::FILE* file, void*) {
    return Write_View_Graphic(Current_Graphic_View, file);
}

}  // namespace

int Print_Through_Temp_File(Print_Writer write, void* data, bool toViewer, bool withHead) {
    std::FILE* f = Fopen_Work(Print_Temp_File, "w");
    if (!f) {
        Show_Print_File_Error();
        return 0;
    }
    bool ok = true;
    if (withHead) {
        const char* program = CurOb_Programname();
        if (program && *program)
            ok = std::fprintf(f, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program) > 0;
    }
    Begin_Busy_View(Busy_Text, 20);
    ok = write(f, data) && ok;
    End_Busy_View();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        Show_Print_File_Error();
        Remove_Work(Print_Temp_File);
        return 0;
    }
    const char* path = Work_Path(Print_Temp_File);
    const int handed = !path                  ? 0
                       : toViewer ? Quick_OLI_View(nullptr, path)
                                  : Quick_OLI_Print(nullptr, path);
    Remove_Work(Print_Temp_File);
    return handed;
}

bool Write_View_Graphic(ViewProps* view, std::FILE* file) {
    if (!view || !view->printLayout || !file) return false;
    if (!view->printLayout->writeGraphic(file, view)) return false;
    if (view->picture) Write_Picture_Layer(view->picture, file);
    return view->printLayout->writeEnd(file, view);
}

int Print_View_Output(bool toViewer) {
    if (!Current_Graphic_View) return 0;
    return Print_Through_Temp_File(Write_Current_View, nullptr, toViewer, true);
}

int Print_View_To_Printer() { return Print_View_Output(false); }
int Print_View_To_Viewer() { return Print_View_Output(true); }

int Print_View_To_File() {
    if (menu_flag & 1) {
        Save_Print_View();
        return 1;
    }
    if (!Current_Graphic_View || !file_sheet) return 0;
    std::FILE* f = file_sheet();
    if (!f) return 0;
    Begin_Busy_View(Busy_Text, 20);
    bool ok = Write_Current_View(f, nullptr);
    End_Busy_View();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) Show_Print_File_Error();
    return ok ? 1 : 0;
}

int Print_Settings_Command() {
    ViewProps* v = Current_Graphic_View;
    if (!v || !v->printLayout || !print_sheet) return 0;
    switch (print_sheet(v->printLayout, v)) {
        case 1: return Print_View_Output(false);
        case 3: return Print_View_Output(true);
        case 2: return Print_View_To_File();
        default: return 0;
    }
}

void Set_Print_Menu_Flag(uint32_t flag) { menu_flag = flag; }
uint32_t Get_Print_Menu_Flag() { return menu_flag; }
void Set_Print_File_Sheet(Print_File_Sheet_Fct sheet) { file_sheet = sheet; }
void Set_Print_Sheet(Print_Sheet_Fct sheet) { print_sheet = sheet; }
