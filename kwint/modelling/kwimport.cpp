#include "kwint/modelling/kwimport.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgbox.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/modelling/kwfilechoice.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/toollaunch.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The file name of a field: without its trailing blanks.
std::string Field_Name(const char* field) {
    std::string s = field ? field : "";
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// One import from the open file as its own undo step: kept when the node list was there.
int Import_As_Undo_Step(FILE* file, const char* action, int node_option, int bar_option) {
    const int snapshot = Save_Current_Data_to_Undo(action);
    const int r = Read_Import_File(file, node_option, bar_option);
    if (r == 1) {
        Refit_View_To_Model();
        Update_Menu_Status();
    } else if (snapshot) {
        Discard_Undo_State();
    }
    return r;
}

} // namespace

int Read_Import_File(FILE* file, int node_option, int bar_option) {
    if (!file || !Find_Key_Line("KNOTENVERZEICHNIS", file, nullptr)) {
        Message_Box({"Suchbegriff", "KNOTENVERZEICHNIS", "nicht gefunden"});
        return 0;
    }
    Deselect_All_Points();
    const int p0 = Get_Max_Point_Ext_Number() + 1;
    std::vector<Model_Point*> points;
    // Bars name the first node of their number: the place of each number's first occurrence.
    std::unordered_map<int, size_t> first_of;
    Hold_Max_Point_Ext_Number(1);
    int number;
    double X, Y, Z;
    while (std::fscanf(file, "%d%lf%lf%lf", &number, &X, &Y, &Z) == 4) {
        Model_Point* p = Create_Point(X, Y, Z);
        Select_Point(p);
        Set_Point_Ext_Number(p, number);
        first_of.emplace(number, points.size());
        points.push_back(p);
    }
    Hold_Max_Point_Ext_Number(0);
    Deselect_All_Lines();
    const int l0 = Get_Max_Line_Ext_Number() + 1;
    std::vector<Model_Line*> lines;
    if (!Find_Key_Line("STABVERZEICHNIS", file, nullptr)) {
        Message_Box({"Suchbegriff", "STABVERZEICHNIS", "nicht gefunden"});
    } else {
        Hold_Max_Line_Ext_Number(1);
        int bar, from, to;
        while (std::fscanf(file, "%d%d%d", &bar, &from, &to) == 3) {
            const auto a = first_of.find(from), b = first_of.find(to);
            if (a == first_of.end() || b == first_of.end()) continue;
            Model_Line* l = Create_Line_Between_Points(points[a->second], points[b->second]);
            Set_Line_Ext_Number(l, bar);
            Select_Line(l);
            lines.push_back(l);
        }
        Hold_Max_Line_Ext_Number(0);
    }
    if (node_option == 2) {
        for (size_t k = 0; k < points.size(); ++k)
            Set_Point_Ext_Number(points[k], p0 + int(k));
        // Only the imported lines end at the imported points.
        for (Model_Line* l : lines) {
            l->start_number = Get_Point_Ext_Number(l->start);
            l->end_number = Get_Point_Ext_Number(l->end);
        }
    }
    if (bar_option == 2)
        for (size_t k = 0; k < lines.size(); ++k)
            Set_Line_Ext_Number(lines[k], l0 + int(k));
    char a[40], b[40];
    std::snprintf(a, sizeof a, "%4d Punkte und      ", int(points.size()));
    std::snprintf(b, sizeof b, "%4d Linien importiert", int(lines.size()));
    Message_Box({a, b});
    return 1;
}

int Import_Text_File(const char* name, int node_option, int bar_option) {
    const std::string path = Field_Name(name);
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        Message_Box({"Sorry:  Die Datei", path.c_str(), "kann nicht ge\x94" "ffnet werden!"});
        return 0;
    }
    const int r = Import_As_Undo_Step(file, "Linien und Punkte importieren", node_option,
                                      bar_option);
    std::fclose(file);
    return r;
}

int Import_Through_Dxf_Filter(const char* name) {
    const std::string component = Component_Identifier();
    const std::string sys = component + "_DXF.SYS";
    // Only a file this run of the filter writes may be read: one left by an earlier run would
    // come in again when the filter fails or is cancelled.
    std::remove(sys.c_str());
    const std::string program = std::string(CurOb_Programpath()) + "\\UVAL-DXF.EXE";
    if (!Program_Installed(program.c_str())) {
        Program_Not_Installed("UVAL-DXF.EXE", "DXF-Objekte importieren");
        return 0;
    }
    // The DXF name trimmed, inner blanks as "?", so that it stays one argument.
    char dxf[512] = {};
    std::snprintf(dxf, sizeof dxf, "%s", Trim_Blanks(name ? name : ""));
    Blanks_to_Question_Marks(dxf);
    std::vector<const char*> argv = {program.c_str(), component.c_str()};
    if (dxf[0]) argv.push_back(dxf);
    argv.push_back(nullptr);
    const int status = QRNSpawnv(0, program.c_str(), argv.data());
    if (status < 0) {
        Message_Box({"Der DXF-Filter", program.c_str(), "kann nicht gestartet werden."});
        return 0;
    }
    FILE* file = std::fopen(sys.c_str(), "r");
    // The filter itself reports a drawing it refuses and a list it cannot write (status 1 and
    // 3; 1 also when the user cancels): a filter that broke off or was not given its
    // arguments has said nothing.
    if (!file && (status == 2 || status > 3)) {
        char text[60];
        std::snprintf(text, sizeof text, "ist mit dem Status %d abgebrochen;", status);
        Init_Message();
        Set_Message_Title("Fehler 1465");
        Fill_Message("Der DXF-Filter");
        Fill_Message(program.c_str());
        Fill_Message(text);
        Fill_Message("es wurde nichts importiert.");
        Draw_Message();
    }
    if (!file) return 0;
    const int r = Import_As_Undo_Step(file, "DXF-Objekte importieren", 1, 1);
    std::fclose(file);
    return r;
}

namespace {

constexpr int Imp_W = 307, Imp_H = 275;
constexpr int Name_Capacity = 128, Name_Shown = 27;
Sheet_Place import_place;
char text_name[Name_Capacity + 1];
char dxf_name[Name_Capacity + 1];
int fields_set = 0;

void Pad_Field(char* field, const char* name) {
    std::snprintf(field, Name_Capacity + 1, "%-*.*s", Name_Capacity, Name_Capacity,
                  name ? name : "");
}

struct Import_Sheet {
    int x0 = 0, y0 = 0, reg = 0, member = 1;
    int node_take = 0, node_auto = 0, bar_take = 0, bar_auto = 0;
};

char* Current_Field(const Import_Sheet& s) {
    return s.member == 1 ? text_name : dxf_name;
}

void Show_Field(const Import_Sheet& s) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x = s.x0 + dx + 20, y = s.y0 + dy + 86;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x + 3, y + 3, x + 8 * Name_Shown + 13, y + 17);
    Pop_RFont(0);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    char shown[Name_Shown + 1] = {};
    std::memcpy(shown, Current_Field(s), Name_Shown);
    pxText(x + 6, y + 14, shown, -1);
    Push_RFont();
    pxFlsh();
}

// The register's page: radio pairs of the text file, the hint of the DXF filter.
void Show_Member(const Import_Sheet& s, int draw, int node_option, int bar_option) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x0 = s.x0 + dx, y0 = s.y0 + dy;
    // The page cleared before the controls are drawn on it.
    if (draw) Draw_Funny_Area_to_PS(1, x0 + 11, y0 + 112, x0 + Imp_W - 11, y0 + Imp_H - 46, 1);
    for (int h : {s.node_take, s.node_auto, s.bar_take, s.bar_auto})
        Change_Activity_PS(h, s.member == 1 ? 1 : -3);
    Change_Action_State_PS(s.node_take, node_option == 1);
    Change_Action_State_PS(s.node_auto, node_option == 2);
    Change_Action_State_PS(s.bar_take, bar_option == 1);
    Change_Action_State_PS(s.bar_auto, bar_option == 2);
    if (!draw) return;
    if (s.member == 1) {
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 130, "Knotennummern", 4097, 0);
        Draw_Funny_Text_to_PS(x0 + 20, y0 + 176, "Stabnummern", 4097, 0);
        for (int y : {136, 182}) {
            Draw_Funny_Text_to_PS(x0 + 48, y0 + y + 14, "\x81" "bernehmen", 4096, 0);
            Draw_Funny_Text_to_PS(x0 + 178, y0 + y + 14, "automatisch", 4096, 0);
        }
    } else {
        static const char* const hint[4] = {"Bet\x84tigen Sie den Datei laden-Button,",
                                            "um den Q7-UVAL-DXF-Filter zu starten.",
                                            "Sie k\x94nnen dort weitere Einstellungen",
                                            "vornehmen."};
        for (int k = 0; k < 4; ++k)
            Draw_Funny_Text_to_PS(x0 + 20, y0 + 140 + 16 * k, hint[k], 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 20 + 8 * 18, y0 + 140, "Datei laden", 4097, 0);
        Draw_Funny_Text_to_PS(x0 + 20 + 8 * 7, y0 + 156, "Q7-UVAL-DXF", 4097, 0);
    }
    Show_Field(s);
}

} // namespace

void Import_Lines_And_Points(void) {
    if (View_Mode() == 2) return;
    if (!fields_set) {
        Pad_Field(text_name, "");
        Pad_Field(dxf_name, "");
        fields_set = 1;
    }
    Import_Sheet s;
    if (!Open_Sheet_At(import_place, Imp_W, Imp_H, "Linien und Punkte importieren", 12, &s.x0,
                       &s.y0))
        return;
    const int x0 = s.x0, y0 = s.y0;
    int node_option = 2, bar_option = 2;
    s.reg = Add_Register_to_PS(x0 + 10, y0 + 30, x0 + Imp_W - 10, y0 + Imp_H - 44);
    Add_Member_to_Register(s.reg, x0 + 12, x0 + 120, 1, "Textdatei");
    Add_Member_to_Register(s.reg, x0 + 120, x0 + 230, 2, "DXF-Datei");
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 80, "Dateiname", 4096, 0);
    static const PSButtonImage name_face{8 * Name_Shown + 12, 16, 0, nullptr};
    const int name_button = Add_Single_Button_to_PS(x0 + 20, y0 + 86, 4, 1, 0, &name_face, 0);
    plat::Name_Button_PS(name_button, "Dateiname");
    const int search = Add_Single_Button_to_PS(x0 + Imp_W - 50, y0 + 84, 3, 1, 0,
                                               SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(search, "Datei\nsuchen");
    plat::Name_Button_PS(search, "Datei suchen");
    // The choices show their dot only while chosen.
    s.node_take = Add_Mark_Button(x0 + 24, y0 + 138, 5, node_option == 1, Radio_Dot_Picture());
    s.node_auto = Add_Mark_Button(x0 + 154, y0 + 138, 6, node_option == 2, Radio_Dot_Picture());
    s.bar_take = Add_Mark_Button(x0 + 24, y0 + 184, 7, bar_option == 1, Radio_Dot_Picture());
    s.bar_auto = Add_Mark_Button(x0 + 154, y0 + 184, 8, bar_option == 2, Radio_Dot_Picture());
    plat::Name_Button_PS(s.node_take, "Knotennummern \x81" "bernehmen");
    plat::Name_Button_PS(s.node_auto, "Knotennummern automatisch");
    plat::Name_Button_PS(s.bar_take, "Stabnummern \x81" "bernehmen");
    plat::Name_Button_PS(s.bar_auto, "Stabnummern automatisch");
    static const PSButtonImage load_face{96, 18, 0, nullptr};
    const int load = Add_Single_Button_to_PS(x0 + Imp_W - 110, y0 + Imp_H - 32, 11, 1, 0,
                                             &load_face, 0);
    plat::Name_Button_PS(load, "Datei laden");
    const int cancel = Add_Single_Button_to_PS(x0 + 10, y0 + Imp_H - 30, 12, 1, 0,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + Imp_W / 2 - 40, y0 + Imp_H - 30, "#GENERATE_IMPORT");
    Show_Member(s, 0, node_option, bar_option);
    Activate_Prop_Sheet();
    Draw_Funny_Text_to_PS(x0 + Imp_W - 100, y0 + Imp_H - 18, "Datei laden", 4096, 0);
    Show_Member(s, 1, node_option, bar_option);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(12);
        if (code == 12) break;
        if (code == 1 || code == 2) {
            s.member = code;
            Show_Member(s, 1, node_option, bar_option);
        } else if (code >= 5 && code <= 8) {
            if (code <= 6) node_option = code - 4;
            else bar_option = code - 6;
            Show_Member(s, 0, node_option, bar_option);
        } else if (code == 4) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            // Edited without its padding, padded again afterwards.
            char* f = Current_Field(s);
            char edit[Name_Capacity + 1] = {};
            std::snprintf(edit, sizeof edit, "%s", Field_Name(f).c_str());
            Set_Short_Edit_Text_Scrollmode(Name_Capacity);
            Short_Edit_Text(x0 + dx + 20, y0 + dy + 86, edit, Name_Shown, 0);
            Pad_Field(f, edit);
            Show_Field(s);
        } else if (code == 3) {
            const char* chosen = Open_Import_Text_File(
                s.member == 1 ? "Textdatei (*.txt)" : "DXF-Datei (*.dxf)", 1);
            if (chosen) Pad_Field(Current_Field(s), chosen);
            Show_Field(s);
        } else if (code == 11) {
            if (s.member == 1 && Field_Name(text_name).empty()) {
                Message_Box({"Geben Sie einen g\x81ltigen", "Dateinamen ein oder suchen",
                         "Sie die Datei mit Hilfe", "des Explorers."});
                continue;
            }
            break;
        }
    }
    Keep_Sheet_Place(import_place, x0, y0, Imp_W, Imp_H);
    Undefine_Prop_Sheet();
    if (code != 11) return;
    if (s.member == 1)
        Import_Text_File(text_name, node_option, bar_option);
    else
        Import_Through_Dxf_Filter(dxf_name);
}
