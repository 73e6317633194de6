#include "kwint/modelling/kwrenumber.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwrefindex.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

Renumber_Settings settings;
Sheet_Place renumber_place;

Number_Reference_Index point_index, line_index, area_index;

template <class T> void Stamp(std::vector<uintptr_t>& s, const std::vector<T>& v) {
    s.push_back(reinterpret_cast<uintptr_t>(v.data()));
    s.push_back(v.size());
}

template <class T> void Collect(std::vector<int*>& all, std::vector<T>& v) {
    for (T& p : v)
        all.push_back(&p.number);
}

bool Frame_Or_Shell(int cls) {
    return cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale;
}

void Message(const char* title, const std::vector<const char*>& lines) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (const char* l : lines)
        Fill_Message(l);
    Draw_Message();
}

// The entries of the sheet, tested on OK; false with the message shown.
bool Entries_Pass(int cls, const int axis[3], double start, double spacing) {
    const bool differ = Frame_Or_Shell(cls)
                            ? axis[0] != axis[1]
                            : axis[0] != axis[1] && axis[0] != axis[2] && axis[1] != axis[2];
    if (!differ) {
        Message(nullptr, {"Die Numerierungsrichtungen m\x81ssen in",
                          "den unterschiedlichen Priorit\x84tsstufen", "unterschiedlich sein!"});
        return false;
    }
    if (!(start > 0) || !(spacing > 0)) {
        Message(nullptr, {"F\x81r Startwert und Abstand m\x81ssen",
                          "Zahlen gr\x94\xE1" "er als 0 angegeben werden!"});
        return false;
    }
    return true;
}

} // namespace

Renumber_Settings& Renumber_Options(void) {
    return settings;
}

void Warn_Print_List_Graphics(void) {
    const std::string name = std::string(CurOb_Basicname()) + "prlt.dat";
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) return;
    Message("Warnung", {"Sie haben bereits im Ergebnisvisualisierungs-",
                        "modul ausgew\x84hlte Grafiken f\x81r die Ausgabe in",
                        "der Druckliste definiert.", "Eine neue Durchnumerierung wird bei der",
                        "automatischen Aktualisierung der Grafiken in",
                        "dieser Druckliste zu Problemen f\x81hren."});
}

int Edit_Renumber_Options(void) {
    const int cls = Problem_Class();
    const bool two = Frame_Or_Shell(cls);
    const int W = 398, H = two ? 246 : 324;
    int x0, y0;
    if (!Open_Sheet_At(renumber_place, W, H, "Objekte neu durchnumerieren", 2, &x0, &y0))
        return 0;
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // "Objekte:" with one check button per kind shown.
    Draw_Funny_Text_to_PS(x0 + 20, y0 + 46, "Objekte:", 4096, 0);
    static const char* const names[5] = {"Punkte", "Linien", "Positionen",
                                         "Verst\x84rkungen", "Lastfl\x84" "chen"};
    const char* shown[5] = {names[0], names[1], names[2], names[3], names[4]};
    if (cls == Class_Ebener_Rahmen) shown[0] = "Knoten", shown[1] = "St\x84" "be";
    const int kinds_shown = two ? 2 : 5;
    int checks[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < kinds_shown; ++k) {
        checks[k] = Add_Mark_Button(x0 + 20, y0 + 52 + 19 * k, 10 + k, 0, Check_Mark_Picture());
        Change_Action_State_PS(checks[k], settings.kinds[k] ? 1 : 0);
        Add_Connected_Text_to_Button_of_PS(checks[k], shown[k]);
    }
    // "Startwert" and "Abstand".
    double start = settings.start, spacing = settings.spacing;
    Draw_Funny_Text_to_PS(x0 + 200, y0 + 64, "Startwert", 4096, 0);
    const int start_field = Add_Float_to_PS(x0 + 290, y0 + 50, 4, "%4.0f", 1, 20, &start);
    Add_SingleStep_to_Float(start_field, 1, 1, 1000);
    Draw_Funny_Text_to_PS(x0 + 200, y0 + 94, "Abstand", 4096, 0);
    const int spacing_field = Add_Float_to_PS(x0 + 290, y0 + 80, 4, "%4.0f", 1, 21, &spacing);
    Add_SingleStep_to_Float(spacing_field, 1, 1, 1000);
    // The priority rows; in the frame and shell classes the highest and, below it, the middle
    // priority in the X-Z plane.
    struct Row {
        int priority;
        const char* label;
    };
    const std::vector<Row> rows =
        two ? std::vector<Row>{{0, "h\x94" "chste"}, {1, "niedrigste"}}
            : std::vector<Row>{{0, "h\x94" "chste"}, {1, "mittlere"}, {2, "niedrigste"}};
    const int rows_top = two ? y0 + 112 : y0 + 160;
    int axis_choice[3] = {0, 0, 0}, direction_choice[3] = {0, 0, 0};
    static const char* const axes[3] = {"X-", "Y-", "Z-"};
    static const char* const two_axes[2] = {"X-", "Z-"};
    static const char* const directions[2] = {"aufsteigend", "absteigend"};
    for (size_t r = 0; r < rows.size(); ++r) {
        const int p = rows[r].priority, y = rows_top + 44 * int(r);
        axis_choice[r] = two ? (settings.axis[p] == 0 ? 0 : 1) : settings.axis[p];
        direction_choice[r] = settings.direction[p] ? 1 : 0;
        Draw_Funny_Text_to_PS(x0 + 20, y + 10, rows[r].label, 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 20, y + 24, "Priorit\x84t", 4096, 0);
        Draw_Funny_Text_to_PS(x0 + 110, y + 17, "in", 4096, 0);
        const int axis_list =
            Add_Stringlist_to_PS(x0 + 130, y + 4, 0, 0, 3, two ? 2 : 3, two ? 2 : 3,
                                 &axis_choice[r]);
        for (int a = 0; a < (two ? 2 : 3); ++a)
            Fill_Stringlist_of_PS(axis_list, 0, two ? two_axes[a] : axes[a]);
        Set_Stringlist_Dropdown_of_PS(axis_list);
        Draw_Funny_Text_to_PS(x0 + 190, y + 17, "Richtung", 4096, 0);
        const int direction_list =
            Add_Stringlist_to_PS(x0 + 260, y + 4, 0, 0, 12, 2, 2, &direction_choice[r]);
        for (const char* d : directions)
            Fill_Stringlist_of_PS(direction_list, 0, d);
        Set_Stringlist_Dropdown_of_PS(direction_list);
    }
    const int cancel = Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, 2, 1, 0,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "NewNums");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Warn_Print_List_Graphics();
    int code = 0;
    int axis[3] = {0, 1, 2};
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 2) break;
        if (code != 1) continue;
        for (size_t r = 0; r < rows.size(); ++r)
            axis[r] = two ? (axis_choice[r] == 1 ? 2 : 0) : axis_choice[r];
        if (Entries_Pass(cls, axis, start, spacing)) break;
    }
    if (code == 1) {
        for (int k = 0; k < kinds_shown; ++k)
            settings.kinds[k] = Action_State_of_Button_PS(checks[k]) ? 1 : 0;
        settings.start = start;
        settings.spacing = spacing;
        if (two) {
            settings.axis[0] = axis[0], settings.direction[0] = direction_choice[0];
            settings.axis[1] = axis[1], settings.direction[1] = direction_choice[1];
            settings.axis[2] = 1;
        } else {
            for (int p = 0; p < 3; ++p)
                settings.axis[p] = axis[p], settings.direction[p] = direction_choice[p];
        }
    }
    Keep_Sheet_Place(renumber_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    return code == 1 ? 1 : 0;
}

void Renumber_Objects(void) {
    if (!Edit_Renumber_Options()) return;
    const Renumber_Settings& s = settings;
    if (!(s.kinds[0] || s.kinds[1] || s.kinds[2] || s.kinds[3] || s.kinds[4])) return;
    const int snapshot = Save_Current_Data_to_Undo("Objekte neu durchnumerieren");
    int done = 0;
    if (s.kinds[0]) done |= Sort_And_Renumber_Points(s.axis, s.direction, s.start, s.spacing);
    if (s.kinds[1])
        done |= Renumber_Lines_By_Location(s.axis[0], s.direction[0], s.axis[1], s.direction[1],
                                           s.axis[2], s.direction[2], s.start, s.spacing);
    static const int area_kinds[3] = {Area_Position, Area_Reinforcement, Area_Load_Area};
    for (int k = 0; k < 3; ++k)
        if (s.kinds[2 + k])
            done |= Renumber_Areas_By_Location(s.axis[0], s.direction[0], s.axis[1],
                                               s.direction[1], s.axis[2], s.direction[2],
                                               s.start, s.spacing, area_kinds[k]);
    // Every service refused (a spacing below 1): nothing changed, no undo step.
    if (!done && snapshot) Discard_Undo_State();
    Redraw_View();
    Update_Menu_Status();
}

void Renumber_Point_Detail_Points(int old_number, int new_number, int finish) {
    auto collect = [](std::vector<int*>& all) { Collect(all, Detail_Points_Point()); };
    if (finish) {
        point_index.Finish(collect);
        return;
    }
    std::vector<uintptr_t> stamp;
    Stamp(stamp, Detail_Points_Point());
    point_index.Phase(old_number, new_number, stamp, collect);
}

void Renumber_Line_Detail_Points(int old_number, int new_number, int finish) {
    auto collect = [](std::vector<int*>& all) {
        Collect(all, Detail_Points_Line(2));
        Collect(all, Detail_Points_Line(3));
    };
    if (finish) {
        line_index.Finish(collect);
        return;
    }
    std::vector<uintptr_t> stamp;
    Stamp(stamp, Detail_Points_Line(2));
    Stamp(stamp, Detail_Points_Line(3));
    line_index.Phase(old_number, new_number, stamp, collect);
}

void Renumber_Area_Detail_Points(int old_number, int new_number, int finish) {
    auto collect = [](std::vector<int*>& all) { Collect(all, Detail_Points_Area()); };
    if (finish) {
        area_index.Finish(collect);
        return;
    }
    std::vector<uintptr_t> stamp;
    Stamp(stamp, Detail_Points_Area());
    area_index.Phase(old_number, new_number, stamp, collect);
}
