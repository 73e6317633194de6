#include "kwint/positions/kwareasheet.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwchkopt.h"
#include "kwint/positions/kwmatsheet.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Sheet_Place base_place;

const char* const creation_texts[5] = {"", "Fl\x84" "chenposition erzeugen", "Aussparung erzeugen",
                                       "Verst\x84rkung erzeugen",
                                       "Lastfl\x84" "che erzeugen"}; // Fläche, Verstärkung

const char* const creation_title = "Fehler bei der Fl\x84" "chenerzeugung"; // Fläche

Model_Point* Entry_Point(const Area_Boundary_Node* e) {
    return e->orientation ? e->line->end : e->line->start;
}

Model_Point* Exit_Point(const Area_Boundary_Node* e) {
    return e->orientation ? e->line->start : e->line->end;
}

// A refused area goes without trace: its boundary never counted as a use of its lines, and no
// plane counted it yet.
void Drop_Refused_Area(Model_Area* a) {
    for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
        if (e->line) Add_Line_Use_Count(e->line, 1);
    a->plane = nullptr;
    Delete_Area(a);
}

void Chain_Error_Box(int error) {
    Init_Message();
    Set_Message_Title(creation_title);
    Fill_Message("Die ausgew\x84hlten Linien m\x81ssen einen"); // ausgewählten müssen
    Fill_Message(error == 1 ? "eindeutig geschlossenen Polygonzug darstellen!"
                            : "eindeutigen Polygonzug darstellen!");
    Draw_Message();
}

void Deselect_Line(Model_Line* l) {
    if (l && l->selection) Deselect_Object(l->selection);
}

void Group_Box(const char* last, const char* before_last) {
    Init_Message();
    Fill_Message("Bei der Gruppierung von");
    Fill_Message("Fl\x84" "chenpositionen m\x81ssen"); // Flächenpositionen müssen
    Fill_Message(before_last);
    Fill_Message(last);
    Draw_Message();
}

// The selected areas of the kind in selection order.
std::vector<Model_Area*> Selected_Of_Kind(int kind) {
    std::vector<Model_Area*> out;
    for (void* o = First_Selected_Object(Area_Pick_Kind()); o; o = Next_Selected_Object())
        if (static_cast<Model_Area*>(o)->kind == kind) out.push_back(static_cast<Model_Area*>(o));
    return out;
}

} // namespace

// ---- Creation ----

Model_Area* Find_Duplicate_Area(Model_Area* area) {
    if (!area) return nullptr;
    for (Model_Area* a = First_Area(); a; a = a->next)
        a->work_count = Count_Area_Boundary_Lines(a);
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a == area || a->work_count != area->work_count) continue;
        if (a->kind == Area_Load_Area && area->kind == Area_Load_Area &&
            a->load_case != area->load_case)
            continue;
        bool all = true;
        for (const Area_Boundary_Node* e = a->boundary; e && all; e = e->next)
            all = Area_Contains_Line(area, e->line) != 0;
        if (all) return a;
    }
    return nullptr;
}

int Report_Area_Creation_Error(Model_Area* area) {
    if (!area) return 0;
    int reason = 0;
    if (!area->boundary) reason = 1;
    for (const Area_Boundary_Node* e = area->boundary; !reason && e; e = e->next) {
        if (!e->line) reason = 2;
        else if (e->prev && Entry_Point(e) != Exit_Point(e->prev)) reason = 2;
    }
    if (!reason && Exit_Point(area->boundary_tail) != Entry_Point(area->boundary)) reason = 3;
    if (!reason && Find_Duplicate_Area(area)) reason = 4;
    if (reason) {
        static const char* const reasons[5] = {
            "", "Es konnte kein Polygonzug aufgebaut werden",
            "Die ausgew\x84hlten Linien stellen keinen Polygonzug dar",
            "Die ausgew\x84hlten Linien stellen keinen geschlossenen Polygonzug dar",
            "Die ausgew\x84hlten Linien sind bereits als Fl\x84" "che definiert"};
        Init_Message();
        Set_Message_Title(creation_title);
        Fill_Message(reasons[reason]);
        Draw_Message();
        Drop_Refused_Area(area);
        return 0;
    }
    for (Area_Boundary_Node* e = area->boundary; e; e = e->next)
        Add_Line_Use_Count(e->line, 1);
    area->in_active_plane = 1;
    Redraw_View();
    Update_Menu_Status();
    if (area->kind != Area_Opening) Edit_Area_Base_Data(area, -1);
    if (area->kind == Area_Position) Rebuild_Position_Tree_Items();
    return 1;
}

int Create_Area_Object(int kind) {
    if (kind < Area_Position || kind > Area_Load_Area) return 0;
    Save_Current_Data_to_Undo(creation_texts[kind]);
    Model_Area* area = New_Area(kind);
    // Every end point of the selection must close exactly two of its lines.
    Set_All_Point_Work_Counters(0);
    std::vector<Model_Line*> selected;
    for (Model_Line* l = Get_Nth_Selected_Line(0); l; l = Get_Nth_Selected_Line(int(selected.size())))
        selected.push_back(l);
    for (Model_Line* l : selected) {
        Add_Point_Work_Counter(l->start, 1);
        Add_Point_Work_Counter(l->end, 1);
    }
    int error = 0;
    for (const Model_Line* l : selected)
        if (!l->start || !l->end || l->start->work != 2 || l->end->work != 2) error = 1;
    if (!error && !selected.empty()) {
        // The chain from the first selected line in its own direction, each step taking the
        // first selected line (in selection order) that touches the current point.
        Model_Line* first = selected.front();
        Deselect_Line(first);
        Append_Area_Boundary_Line(area, first, 0);
        Model_Point* current = first->end;
        for (;;) {
            Model_Line* next = nullptr;
            bool left = false;
            for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object()) {
                Model_Line* l = static_cast<Model_Line*>(o);
                left = true;
                if (l->start == current || l->end == current) {
                    next = l;
                    break;
                }
            }
            if (!left) break;
            if (!next) {
                error = 3;
                break;
            }
            Deselect_Line(next);
            const int orientation = next->start == current ? 0 : 1;
            Append_Area_Boundary_Line(area, next, orientation);
            current = orientation ? next->start : next->end;
        }
    }
    if (error) {
        Discard_Undo_State();
        Chain_Error_Box(error);
        Drop_Refused_Area(area);
        Redraw_View();
        Update_Menu_Status();
        return 0;
    }
    if (!Report_Area_Creation_Error(area)) {
        Discard_Undo_State();
        Redraw_View();
        Update_Menu_Status();
        return 0;
    }
    return 1;
}

// ---- Number and name ----

int Edit_Area_Base_Data(Model_Area* area, int cancel_state) {
    if (!area || area->kind == Area_Opening) return 0;
    constexpr int W = 303, H = 176;
    enum { Code_Ok = 2, Code_Cancel = 3, Code_Area = 5 };
    int x0, y0;
    if (!Open_Sheet_At(base_place, W, H, "Basisangaben", 10, &x0, &y0)) return 0;
    static const char* const labels[5][2] = {
        {"", ""},
        {"Positionsnummer", "Positionsbezeichnung"},
        {"", ""},
        {"Verst\x84rkungssnummer", "Verst\x84rkungsbezeichnung"},
        {"Lastfl\x84" "chennummer", "Lastfl\x84" "chenbezeichnung"}};
    const int kind = area->kind >= 1 && area->kind <= 4 ? area->kind : 1;
    double number = area->ext_number;
    char name[Area_Name_Length + 1];
    std::snprintf(name, sizeof name, "%-32.32s", area->name);
    const int ax0 = x0 + 10, ay0 = y0 + 30, ax1 = x0 + W - 10, ay1 = y0 + H - 42;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    const int by = y0 + H - 32;
    if (cancel_state == 1) Set_Windows_Break_Button(Code_Cancel);
    const int cancel = Add_Single_Button_to_PS(x0 + 10, by, Code_Cancel, cancel_state == 1 ? 1 : -1,
                                               0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, by, "#INDIVAREA_ATRIBS");
    const int ok = Add_Single_Button_to_PS(x0 + W - 35, by, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    static int always = 1;
    if (n >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Text_to_View_Area(n, 10, 22, labels[kind][0], 4098, black, 0);
        Add_Float_to_View_Area(n, 170, 22, &number, "%4.0f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 10, 52, labels[kind][1], 4098, black, 0);
        Add_Edit_Text_to_View_Area(n, 10, 74, name, 0, black, &always);
    }
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    Move_Mouse_Cursor_to_Button_of_PS(cancel_state == 1 ? cancel : ok);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(cancel_state == 1 ? Code_Cancel : Code_Ok);
        if (code == Code_Cancel && cancel_state == 1) break;
        if (code == Code_Ok) {
            if (!Name_Field_Refused(name, Area_Name_Length)) break;
            if (plat::Input_Exhausted()) { // nobody there to mend the name
                code = Code_Cancel;
                break;
            }
            continue;
        }
        if (code == Code_Area && n >= 0) Run_View_Area(n);
    }
    Keep_Sheet_Place(base_place, x0, y0, W, H);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    if (code != Code_Ok) return 0;
    std::snprintf(area->name, sizeof area->name, "%-32.32s", name);
    area->ext_number = int(number);
    return 1;
}

// ---- Commands on the selection ----

void Create_Position_Group(void) {
    const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
    const void* first = First_Selected_Object(Area_Pick_Kind());
    const Model_Plane* plane = first ? static_cast<const Model_Area*>(first)->plane : nullptr;
    for (const Model_Area* a : positions)
        if (a->plane != plane) {
            Group_Box("in der selben Ebene liegen!", "alle ausgew\x84hlten Positionen");
            return;
        }
    if (positions.size() < 2) {
        Group_Box("ausgew\x84hlt sein.", "mindestens 2 Positionen");
        return;
    }
    Line_Group* group = Create_Valid_Group(1, int(positions.size()));
    if (!group) return;
    for (Model_Area* a : positions) {
        if (a->group && a->group != group) Remove_Group_Member(a->group, a);
        Add_Group_Item(group, a, 0);
        a->group = group;
    }
}

void Edit_Selected_Areas_Generation(int) {}

void Edit_Design_Options_Of_Positions(void) {
    for (;;) {
        const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
        if (positions.empty()) return;
        Model_Area* model = positions.front();
        if (!model->material || model->material->kind == 0 || !model->check_options) return;
        Save_Current_Data_to_Undo("Nachweisoptionen ausgew\x84hlter Positionen bearbeiten");
        const int result = Edit_Position_Check_Options(model->check_options, model->material->kind);
        if (result == 0) {
            Discard_Undo_State();
            return;
        }
        for (Model_Area* a : positions)
            if (a != model && a->check_options) Copy_Check_Options(model->check_options, a->check_options);
        if (result != 2) return;
        // The material sheet next; its own answer 2 leads back here.
        const std::vector<Model_Area*> again = Selected_Of_Kind(Area_Position);
        if (again.empty()) return;
        int mask = 255;
        Save_Current_Data_to_Undo("Materialeigenschaften ausgew\x84hlter Fl\x84" "chen bearbeiten");
        const int m = Edit_Area_Material(again.front()->material, &mask);
        if (m == 0) {
            Discard_Undo_State();
            return;
        }
        for (Model_Area* a : again)
            if (a != again.front() && a->material)
                Copy_Area_Material(again.front()->material, a->material, mask, Area_Position);
        if (m != 2) return;
    }
}

void Edit_Selected_Areas_Material(int kind) {
    for (;;) {
        const std::vector<Model_Area*> areas = Selected_Of_Kind(kind);
        if (areas.empty()) return;
        Model_Area* model = areas.front();
        if (!model->material) return;
        int mask = 255;
        Save_Current_Data_to_Undo("Materialeigenschaften ausgew\x84hlter Fl\x84" "chen bearbeiten");
        int result = 0;
        if (kind == Area_Position)
            result = Edit_Area_Material(model->material, &mask);
        else if (kind == Area_Reinforcement)
            result = Edit_Reinforcement_Values(model->material, &mask);
        if (result == 0) {
            Discard_Undo_State();
            return;
        }
        for (Model_Area* a : areas)
            if (a != model && a->material) Copy_Area_Material(model->material, a->material, mask, kind);
        if (kind != Area_Position || result != 2) return;
        // The design options next; their answer 2 comes back to the material.
        const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
        Model_Area* first = positions.empty() ? nullptr : positions.front();
        if (!first || !first->material || first->material->kind == 0 || !first->check_options)
            return;
        Save_Current_Data_to_Undo("Nachweisoptionen ausgew\x84hlter Positionen bearbeiten");
        const int d = Edit_Position_Check_Options(first->check_options, first->material->kind);
        if (d == 0) {
            Discard_Undo_State();
            return;
        }
        for (Model_Area* a : positions)
            if (a != first && a->check_options) Copy_Check_Options(first->check_options, a->check_options);
        if (d != 2) return;
    }
}

void Edit_Selected_Area_Loads(void) {}
