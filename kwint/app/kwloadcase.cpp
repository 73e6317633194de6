#include "kwint/app/kwloadcase.h"

#include <cstring>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/classes/kwframeinput.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/frame/kwframeopts.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwmain.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/loads/lkschema.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

struct Controls {
    int mode_list = 0, case_list = 0, search_button = 0;
} controls;

Editor_Call_Record last_call;

// The list kind of a display mode: 1 load cases, 2 imperfections, 0 no list.
int List_Kind(int mode) {
    return mode == 1 ? 1 : mode == 2 ? 2 : 0;
}

void Set_Activity(int handle, int activity) {
    if (handle) Change_Activity_PS(handle, activity);
}

// Fills the load-case list for the mode and answers the number of items; the system display has
// none, whatever the list shows.
int Fill_List(int mode) {
    const int kind = List_Kind(mode);
    const int count = controls.case_list
                          ? Einw_Fill_Numbers(kind, controls.case_list, mode != 0 ? 1 : -1, 1)
                          : Einw_Count(kind == 2 ? 2 : 1);
    if (controls.case_list) Redraw_Stringlist_of_PS(controls.case_list);
    return kind == 0 ? 0 : count;
}

// The note sheet "Hinweis" when the mode finds no load case or imperfection: 1 when the user
// chose its actions button, 0 when it was left otherwise.
constexpr int Note_W = 304, Note_H = 248;
Sheet_Place note_place;

int Show_No_Loadcases_Note(int mode) {
    int x0 = 0, y0 = 0;
    note_place = Sheet_Place(); // centred on the screen each time
    if (!Open_Sheet_At(note_place, Note_W, Note_H, "Hinweis", 3, &x0, &y0)) return 0;
    const bool frame = Problem_Class() >= Class_Ebener_Rahmen;
    static const PSButtonImage face{26, 28, 0, nullptr}; // the picture's 30 x 32 pixels
    const int button = Add_Single_Button_to_PS(x0 + 22, y0 + 129, 1, 1, 0, &face, 0);
    Set_Comment_to_Button_PS(button, "Einwirkungen und\nLastf\x84lle verwalten"); // Lastfälle
    Add_Single_Button_to_PS(x0 + 120, y0 + 219, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 159, y0 + 219, "#MAKE_LCASE_FIRST_MESSAGE");
    // The texts belong to the sheet, in the small font; the headings twice, one pixel apart.
    auto text = [&](int x, int y, const char* t) { Draw_Funny_Text_to_PS(x0 + x, y0 + y, t, 2, 0); };
    if (mode == 2) {
        for (int dx : {21, 22})
            text(dx, 60, "Es sind aktuell keine Imperfektionen definiert!");
        text(21, 88, "Bevor Sie Imperfektionslastbilder erzeugen");
        text(21, 102, "und bearbeiten k\x94nnen, m\x81ssen zun\x84" "chst"); // können, müssen zunächst
        text(21, 116, "Imperfektionen eingerichtet werden.");
    } else {
        for (int dx : {37, 38})
            text(dx, 60, "Es sind aktuell keine Lastf\x84lle definiert!"); // Lastfälle
        text(21, 88, "Bevor Sie Lastbilder erzeugen und bearbeiten");
        text(21, 102, "k\x94nnen, m\x81ssen zun\x84" "chst Einwirkungen und"); // können, müssen zunächst
        text(21, 116, "Lastf\x84lle eingerichtet werden.");                    // Lastfälle
    }
    text(66, 139, "Klicken Sie hierzu auf den hier dar-");
    text(66, 153, "gestellten Button, den Sie jederzeit");
    text(66, 167, "auch in der Kopfzeile des Programms");
    text(66, 181, "aktivieren k\x94nnen, um nachtr\x84glich"); // können, nachträglich
    text(66, 195, "\x8enderungen vorzunehmen.");             // Änderungen
    Activate_Prop_Sheet();
    const int sx = frame ? 330 : 365;
    pxDrawPartialTransparentDIB(Dlgkit_Picture("m3d1buts.bmp").c_str(), sx, 0, sx + 29, 31,
                                x0 + 22, y0 + 129, x0 + 51, y0 + 160, 201, -1, 192, 192, 192);
    Snap_Colored_Layout_of_Single_Button(button);
    msStCu(x0 + 40, y0 + 150);
    pxFlsh();
    int code = 0;
    do {
        code = Next_Sheet_Code(2);
    } while (code != 1 && code != 2 && code != 3);
    Keep_Sheet_Place(note_place, x0, y0, Note_W, Note_H);
    Undefine_Prop_Sheet();
    return code == 1 ? 1 : 0;
}

// After an editor was cancelled: its snapshot back, and the plane view rebuilt on the restored
// model while a plane is edited.
void Take_Snapshot_Back() {
    Restore_Current_Data_from_Undo(1);
    if (View_Mode() == 2) Restore_Data_State();
}

// The current item of the list at the chooser's index.
void Take_Current_Item(Loadcase_Chooser& ch) {
    ch.current_id = Einw_Id_At(List_Kind(ch.display_mode), ch.current_index);
}

} // namespace

Loadcase_Chooser& Chooser() {
    static Loadcase_Chooser chooser;
    return chooser;
}

int Load_Display_Mode(void) {
    return Chooser().display_mode;
}

void Set_Chooser_Controls(int mode_list, int case_list, int search_button) {
    controls = {mode_list, case_list, search_button};
}

int Chooser_Code(int code) {
    if (code != 0 && code == controls.mode_list) return 58;
    if (code != 0 && code == controls.case_list) return 59;
    return code;
}

void Fill_Loadcase_List(void) {
    Loadcase_Chooser& ch = Chooser();
    ch.item_count = Fill_List(ch.display_mode);
}

void Set_Loadcase_Display(void) {
    Loadcase_Chooser& ch = Chooser();
    switch (ch.display_mode) {
    case 1:
        ch.load_image_key = ch.current_id;
        break;
    case 2:
        ch.load_image_key = ch.current_id | Imperfection_Key_Bit;
        break;
    default:
        ch.load_image_key = 0;
        break;
    }
}

void Select_Current_Loadcase(void) {
    Loadcase_Chooser& ch = Chooser();
    for (;;) {
        // 1 to 4.
        ch.item_count = Fill_List(ch.display_mode);
        const bool listed = ch.display_mode == 1 || ch.display_mode == 2;
        if (listed && ch.current_index > ch.item_count - 1) ch.current_index = ch.item_count - 1;
        if (ch.current_index < 0) ch.current_index = 0;
        Take_Current_Item(ch);
        const int activity = listed && ch.item_count >= 1 ? 1 : -1;
        Set_Activity(controls.case_list, activity);
        Set_Activity(controls.search_button, activity);
        if (!listed || ch.item_count > 0) break;
        // 5. Nothing to show in this mode.
        if (Show_No_Loadcases_Note(ch.display_mode)) {
            Save_Current_Data_to_Undo("Einwirkungen verwalten");
            if (!Manage_Einwirkungen()) Take_Snapshot_Back();
            Prepare_Loadcases();
        } else {
            ch.display_mode = 0;
            Set_Activity(controls.mode_list, 1);
        }
    }
    // 6.
    Set_Loadcase_Display();
    Deselect_All();
    if (ch.display_mode != 0) Calc_Load_Scale_Factors();
    Update_Tree_Folder_States();
    Redraw_View();
    Update_Menu_Status();
}

void Prepare_Loadcases(void) {
    Loadcase_Chooser& ch = Chooser();
    // 1 to 3.
    ch.item_count = Fill_List(ch.display_mode);
    if (ch.item_count > 0) {
        const int kind = List_Kind(ch.display_mode);
        ch.current_index = Einw_Index_Of_Id(kind, ch.current_id);
        if (ch.current_index < 0) {
            ch.current_index = 0;
            ch.current_id = Einw_Id_At(kind, 0);
        }
        Set_Activity(controls.case_list, ch.display_mode != 0 ? 1 : -1);
    } else {
        ch.display_mode = 0;
        Set_Activity(controls.mode_list, 1);
        Set_Activity(controls.case_list, -1);
        Set_Activity(controls.search_button, -1);
    }
    // 4.
    Set_Loadcase_Display();
    // 5. The load images of vanished load cases and imperfections.
    Remove_Orphan_Area_Loads();
    Purge_Point_Loads();
    Remove_Orphan_Line_Loads();
    Drop_Orphan_Displacements();
    Drop_Beam_Loads_Of_Missing_Loadcases();
    Purge_Orphan_Imperfections();
    // 6. Their layers, without report.
    Check_Area_Layers(-1, nullptr);
    Check_Line_Layers(-1, nullptr);
    Check_Point_Layers(-1, nullptr);
    // 7.
    if (ch.display_mode != 0) Calc_Load_Scale_Factors();
}

int Manage_Einwirkungen(void) {
    static const int32_t bridge_codes[] = {5};
    static const int32_t codes[] = {0, 2, 3};
    static const int32_t folder_types[] = {0, 1};
    // 1. The defaults of the argument record.
    Einw_Editor_Args args{0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
    const int cls = Problem_Class();
    // 2.
    if (cls == Class_Ebener_Rahmen) Einw_Set_Comment_Permissions(0, 0, 1, 1);
    int switches[9] = {};
    if (Bridge_Application()) {
        // 3. Code 5 only, imperfections fixed; the bridge load schemes.
        args.flags = 0x20 | 0x8;
        args.code_count = 1, args.codes = bridge_codes;
        const int bridge[9] = {0, 1, 0, 1, 1, 1, 1, 1, 0};
        std::memcpy(switches, bridge, sizeof switches);
    } else {
        // 4.
        args.flags = 0x20 | 0x800;
        args.code_count = 3, args.codes = codes;
        args.folder_type_count = 2, args.folder_types = folder_types;
        switches[0] = 1;
        if (cls == Class_Faltwerk || cls >= Class_Ebener_Rahmen) switches[2] = 1;
    }
    Set_Lastschema_State(switches, 0, 9);
    last_call = Editor_Call_Record();
    last_call.einw_flags = args.flags;
    last_call.code_count = args.code_count;
    for (int k = 0; k < args.code_count; ++k)
        last_call.codes[k] = args.codes[k];
    last_call.folder_type_count = args.folder_type_count;
    for (int k = 0; k < args.folder_type_count; ++k)
        last_call.folder_types[k] = args.folder_types[k];
    std::memcpy(last_call.factor_switches, switches, sizeof switches);
    // 5.
    return Einw_Main_Sheet(&args);
}

int Manage_Nachweise(void) {
    // 1 to 3.
    Einw_Transfer_Model(0);
    Fill_Position_Selection_Lists();
    Fill_Beam_Selection_Lists();
    Nchw_Refresh_Tree();
    // 4 to 6.
    Save_Current_Data_to_Undo("Nachweise verwalten");
    Sync_Tension_Spring_Extremisation();
    Update_Frame_Check_Availability();
    if (Problem_Class() == Class_Ebener_Rahmen) Nchw_Set_Annotation_Switch(1);
    // 7. In the bridge application no generation of load collectives.
    int result = 0;
    if (Bridge_Application()) {
        NchwSheetRecord record{0x20, {-1, -1, -1, -1}, {-1, -1, -1, -1}, nullptr};
        last_call.nchw_flags = record.flags;
        result = Nchw_Main_Sheet(&record);
    } else {
        last_call.nchw_flags = -1;
        result = Nchw_Main_Sheet_Default();
    }
    // 8.
    if (result == 0) Take_Snapshot_Back();
    return result;
}

void Run_Actions_Editor(void) {
    Save_Current_Data_to_Undo("Einwirkungen verwalten");
    if (!Manage_Einwirkungen()) {
        Take_Snapshot_Back();
        return;
    }
    Prepare_Loadcases();
    Deselect_All();
    if (View_Mode() == 2)
        Redraw_Plane_View();
    else
        Redraw_View();
}

void Choose_Load_Image(void) {
    Loadcase_Chooser& ch = Chooser();
    if (ch.display_mode == 0) return;
    if (ch.current_index >= ch.item_count) {
        Run_Actions_Editor();
        return;
    }
    Take_Current_Item(ch);
    Set_Loadcase_Display();
    Calc_Load_Scale_Factors();
    Deselect_All();
    if (View_Mode() == 2)
        Redraw_Plane_View();
    else
        Redraw_View();
    char label[64] = "";
    if (ch.display_mode == 2)
        Einw_Imperfektion_Label(ch.current_id, label, nullptr, nullptr);
    else
        Einw_Lastfall_Label(ch.current_id, label, nullptr, nullptr, nullptr);
    if (*label) Show_Message_Line(label);
}

const Editor_Call_Record& Last_Editor_Call(void) {
    return last_call;
}
