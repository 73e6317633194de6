/*
 * Makes areas out of the selected lines and edits areas, singly in a sheet or as a whole
 * selection. Creation chains the lines into a boundary, checks it, counts the lines as used and
 * then asks for number and name. The sheet of a single area runs the editors while it is open, but
 * closes before commands that change the selection, the planes or the area list. The commands on a
 * selection edit the records of its first area and copy them to the others. Where an editor runs
 * under an undo step saved here, an answer of 0 discards that step again, so the two calls must
 * stay paired.
 */
#include "kwint/positions/kwareasheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaloadsheet.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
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

// One place for each of the two sheets, handed to Open_Sheet_At on opening and to Keep_Sheet_Place
// before closing. They are separate because the number sheet can open while the individual sheet
// is still up.
Sheet_Place base_place, individual_place;

// Indexed by the area kind, 1 to 4, so the order must follow the kinds. A literal is split after
// \x84 where a c follows: a hex escape takes every hex digit behind it, and c would be read as
// part of the number.
const char* const creation_texts[5] = {"", "Fl\x84" "chenposition erzeugen", "Aussparung erzeugen",
                                       "Verst\x84rkung erzeugen",
                                       "Lastfl\x84" "che erzeugen"}; // Fläche, Verstärkung

const char* const creation_title = "Fehler bei der Fl\x84" "chenerzeugung"; // Fläche

// A nonzero orientation means that the boundary runs through the line from its end to its start,
// so it enters at the end. Exit_Point is the mirror image. Two neighbours are joined when exit and
// entry are the same point object; coordinates are not compared. Both read e->line without a test,
// so the caller has to rule out null first.
Model_Point* Entry_Point(const Area_Boundary_Node* e) {
    return e->orientation ? e->line->end : e->line->start;
}

Model_Point* Exit_Point(const Area_Boundary_Node* e) {
    return e->orientation ? e->line->start : e->line->end;
}

// A refused area goes without trace: its boundary never counted as a use of its lines, and no
// plane counted it yet.
void Drop_Refused_Area(Model_Area* a) {
    // Nodes without a line are passed over because an area refused for reason 2 may contain one.
    for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
        if (e->line) Add_Line_Use_Count(e->line, 1);
    a->plane = nullptr;
    Delete_Area(a);
}

// Error 1 comes from the count of lines at each point and asks for a closed polygon; any other
// value, such as 3 from the chain walk, asks for a single unambiguous one.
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

// The parameters stand in the reverse of the printed order: before_last is written first and last
// closes the sentence, so a call reads back to front.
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
    // Next_Selected_Object takes no argument, so the place of the walk is kept outside this
    // function. Gathering the pointers first leaves callers free to open sheets or change the
    // selection while they go through the result.
    std::vector<Model_Area*> out;
    for (void* o = First_Selected_Object(Area_Pick_Kind()); o; o = Next_Selected_Object())
        if (static_cast<Model_Area*>(o)->kind == kind) out.push_back(static_cast<Model_Area*>(o));
    return out;
}

} // namespace

// ---- Creation ----

Model_Area* Find_Duplicate_Area(Model_Area* area) {
    if (!area) return nullptr;
    // work_count is a scratch field of the areas, filled anew here. The area under test gets its
    // own count from this loop too, so it must already be in the area list, as it is after
    // New_Area.
    for (Model_Area* a = First_Area(); a; a = a->next)
        a->work_count = Count_Area_Boundary_Lines(a);
    for (Model_Area* a = First_Area(); a; a = a->next) {
        // Areas with different numbers of lines cannot have the same outline, so they drop out
        // before any line is compared: a new area of 4 lines is never checked line by line against
        // one of 5.
        if (a == area || a->work_count != area->work_count) continue;
        // Two load areas may share an outline when they belong to different load cases. Apart from
        // this exception the kinds play no part in the comparison.
        if (a->kind == Area_Load_Area && area->kind == Area_Load_Area &&
            a->load_case != area->load_case)
            continue;
        bool all = true;
        // With equal counts it is enough to look in one direction: if each line of a also bounds
        // the new area, the outlines are the same, whatever line they start from and whichever way
        // they run.
        for (const Area_Boundary_Node* e = a->boundary; e && all; e = e->next)
            all = Area_Contains_Line(area, e->line) != 0;
        if (all) return a;
    }
    return nullptr;
}

// Checks the finished boundary and either refuses or completes the area. The first reason found
// wins, and the later tests rely on the earlier ones. On a refusal the area is deleted here, so
// after an answer of 0 the caller must not touch its pointer, except when it passed null.
int Report_Area_Creation_Error(Model_Area* area) {
    if (!area) return 0;
    int reason = 0;
    if (!area->boundary) reason = 1;
    for (const Area_Boundary_Node* e = area->boundary; !reason && e; e = e->next) {
        if (!e->line) reason = 2;
        else if (e->prev && Entry_Point(e) != Exit_Point(e->prev)) reason = 2;
    }
    // The closing test reads the lines of the first and last node without a null check; it may,
    // because reason 0 at this point means that the loop above found a line in each node.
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
    // The uses are counted only now that no test can refuse the area any more, one for each
    // boundary node.
    for (Area_Boundary_Node* e = area->boundary; e; e = e->next)
        Add_Line_Use_Count(e->line, 1);
    // Set before the redraw, so that the redraw already finds the new area marked as belonging to
    // the active plane.
    area->in_active_plane = 1;
    Redraw_View();
    Update_Menu_Status();
    // An opening has no number or name to edit. The sheet is opened without a way to cancel, and
    // its answer is ignored: the area exists by now whatever the sheet returns. The tree is
    // rebuilt afterwards, so its position item can show the number and name just entered.
    if (area->kind != Area_Opening) Edit_Area_Base_Data(area, -1);
    if (area->kind == Area_Position) Rebuild_Position_Tree_Items();
    return 1;
}

int Create_Area_Object(int kind) {
    if (kind < Area_Position || kind > Area_Load_Area) return 0;
    // The undo step is saved before New_Area, so it holds the state without the new area. Both
    // refusals further down must discard it again, or an undo step would remain for an action that
    // changed nothing.
    Save_Current_Data_to_Undo(creation_texts[kind]);
    Model_Area* area = New_Area(kind);
    // Every end point of the selection must close exactly two of its lines.
    Set_All_Point_Work_Counters(0);
    std::vector<Model_Line*> selected;
    // The number of lines found so far serves as the index of the next one: 0, then 1, then 2,
    // until no line is returned. The list is complete before the chain walk starts to deselect
    // lines.
    for (Model_Line* l = Get_Nth_Selected_Line(0); l; l = Get_Nth_Selected_Line(int(selected.size())))
        selected.push_back(l);
    for (Model_Line* l : selected) {
        Add_Point_Work_Counter(l->start, 1);
        Add_Point_Work_Counter(l->end, 1);
    }
    int error = 0;
    // In a triangle each of the three corners is touched by two lines and passes. An open chain
    // has end points with a count of 1, a branch has a point with 3 or more, and both give error
    // 1. An empty selection passes here and is refused later, since its area has no boundary.
    for (const Model_Line* l : selected)
        if (!l->start || !l->end || l->start->work != 2 || l->end->work != 2) error = 1;
    if (!error && !selected.empty()) {
        // The chain from the first selected line in its own direction, each step taking the
        // first selected line (in selection order) that touches the current point.
        Model_Line* first = selected.front();
        // Each line leaves the selection as it joins the boundary, so what is still selected is
        // exactly what the chain has yet to use.
        Deselect_Line(first);
        Append_Area_Boundary_Line(area, first, 0);
        Model_Point* current = first->end;
        for (;;) {
            Model_Line* next = nullptr;
            bool left = false;
            // The walk starts again from the first selected object for each step, because the line
            // taken last has just been removed from the selection.
            for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object()) {
                Model_Line* l = static_cast<Model_Line*>(o);
                left = true;
                if (l->start == current || l->end == current) {
                    next = l;
                    break;
                }
            }
            // Nothing left means that all lines are in the chain. Whether it returns to its start
            // is tested later by Report_Area_Creation_Error.
            if (!left) break;
            // Lines remain but none touches the current point. Two separate triangles end here:
            // each corner has its count of 2, but after the first triangle closes, the three lines
            // of the second are out of reach.
            if (!next) {
                error = 3;
                break;
            }
            Deselect_Line(next);
            // A line that starts at the current point is run forwards, any other backwards. If the
            // chain stands at B, a line from B to C gets 0 and leads to C; a line from C to B gets
            // 1 and leads to C as well.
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
    // The area has already been deleted when this answers 0, so only the undo step, the view and
    // the menu are left to put right.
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
    // Edits copies of number and name and writes them back only after OK, so cancelling leaves the
    // area as it was. With cancel_state 1 the cancel button is active and serves as the break
    // button; with any other value the cancel code is ignored in the loop.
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
    // The name is kept at a fixed 32 characters: shorter text is filled up with blanks on the
    // right, longer text is cut. A name of 4 letters is followed by 28 blanks. The same format is
    // used when it is written back.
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
        // A refused name keeps the sheet open for another try. With no input left that would never
        // end, so the sheet then finishes as cancelled, even where the cancel button is inactive,
        // and the area keeps its old values.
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

// ---- The individual area sheet ----

namespace {

bool Load_Mode() {
    return Chooser().load_image_key != 0;
}

// The material sheet and the design options of a position, each leading to the other by its
// answer 2; true when one of them confirmed.
bool Edit_Position_Material_And_Options(Model_Area* a, bool material_first) {
    // The loop switches between the two sheets as long as the answer is 2. Each turn saves its own
    // undo step, and an answer of 0 drops only the latest one; sheets confirmed before stay in
    // force, which is why changed is returned rather than false.
    bool changed = false;
    for (bool material = material_first;; material = !material) {
        int r = 0;
        if (material) {
            if (!a->material) return changed;
            int mask = 255;
            Save_Current_Data_to_Undo("Materialangaben einer Position bearbeiten");
            r = Edit_Area_Material(a->material, &mask);
        } else {
            Save_Current_Data_to_Undo("Bemessungsoptionen einer Position bearbeiten");
            // The design options of a concrete position belong to the design-option editor.
            if (a->material && a->material->kind != 0 && a->check_options)
                r = Edit_Position_Check_Options(a->check_options, a->material->kind);
        }
        if (r == 0) {
            Discard_Undo_State();
            return changed;
        }
        changed = true;
        if (r != 2) return changed;
    }
}

struct Bar_Button {
    int code;
    const char* tip;
};
// The index in this table sets both the place of a button and the cell of the bar picture that
// becomes its face, so reordering the rows needs the pictures changed too. The codes are not in
// sequence: 10 stands fifth. Codes 8 and 9 are missing because they belong to the plane buttons.
const Bar_Button bar[8] = {{1, "individuelle\nEigenschaften"},
                           {2, "Generierungsoptionen"},
                           {3, "Materialeigenschaften\nf\x81r die Berechnung"}, // für
                           {4, "Bemessungsoptionen"},
                           {10, "nach hinten verschieben"},
                           {5, "Gruppe bearbeiten"},
                           {6, "Linien und\nPunkte ausw\x84hlen"}, // auswählen
                           {7, "Fl\x84" "che aufgeben"}};          // Fläche

} // namespace

// The one rule for the activity of the buttons, used when they are made, when they are refreshed
// and again before a code is carried out. Only the answer 1 lets a command run; 0 and -1 both
// block it.
int Area_Sheet_Button_State(const Model_Area* a, int code) {
    if (!a) return -1;
    const bool load = Load_Mode();
    switch (code) {
    case 1:
    case 2:
        return a->kind != Area_Opening ? 1 : -1;
    case 3:
        if (load) return 0;
        return a->kind == Area_Position || a->kind == Area_Reinforcement ? 1 : -1;
    case 4:
        if (load) return 0;
        return a->kind == Area_Position ? 1 : -1;
    case 10:
        return View_Mode() == 2 ? 1 : -1;
    case 5:
        return a->group ? 1 : -1;
    case 7:
        // An area can be given up only in the layer it belongs to. With key 0 an area of load case
        // 0 may go, while one of load case 3 may not; with key 3 it is the other way round.
        return a->load_case == Chooser().load_image_key ? 1 : -1;
    case 6:
    case 8:
    case 9:
    case 11:
        return 1;
    default:
        return -1;
    }
}

// Rebuilds the panel from nothing, so it can be called after every change. The number of boundary
// lines comes from work_count, which the caller must have filled; the other figures are read from
// the area as they stand.
void Show_Area_Base_Properties(int n, Model_Area* a) {
    if (n < 0 || !a) return;
    Free_View_Area_Items(n);
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    Add_Text_to_View_Area(n, 10, 16, "B A S I S E I G E N S C H A F T E N", 0, red, 0);
    Add_Line_to_View_Area(n, 10, 20, 250, 20, red);
    int y = 40;
    // One slot for each formatted value. A position uses seven of the eight: number, boundary
    // lines, area, perimeter, edge length, density factor and direction. Two more formatted rows
    // for a position would need a larger array.
    static char values[8][48];
    int v = 0;
    auto row = [&](const char* label, const char* value, int flags, int x) {
        Add_Text_to_View_Area(n, 10, y, label, 0, black, 0);
        Add_Text_to_View_Area(n, x, y, value, flags, black, 0);
        y += 14;
    };
    static const char* const kinds[5] = {"unbekannt", "Position", "Aussparung",
                                         "Verst\x84rkung", "Lastfl\x84" "che"};
    const int kind = a->kind >= 1 && a->kind <= 4 ? a->kind : 0;
    row("Fl\x84" "chentyp:", kinds[kind], 0x10000, 110);
    if (a->kind != Area_Opening) {
        std::snprintf(values[v], sizeof values[v], "%d", a->ext_number);
        row("Nummer:", values[v++], 0x10000, 110);
        row("Bezeichnung:", a->name, 0, 110);
    }
    std::snprintf(values[v], sizeof values[v], "%d", a->work_count);
    row("Anz. Randlinien:", values[v++], 0, 110);
    std::snprintf(values[v], sizeof values[v], "%.1f m\xFD", std::fabs(a->signed_area)); // m²
    row("Bruttofl\x84" "che:", values[v++], 0, 110);
    std::snprintf(values[v], sizeof values[v], "%.3f m", a->perimeter);
    row("Umfang:", values[v++], 0, 110);
    row("Zuordnung:", a->load_case ? "Lastfallfolie" : "Systemfolie", 0, 110);
    // The material panel depends on this condition as well: without a generation record it is not
    // drawn, even if the area has a material.
    if ((a->kind == Area_Position || a->kind == Area_Reinforcement) && a->generation) {
        y += 10;
        Add_Text_to_View_Area(n, 10, y, "N E T Z V E R D I C H T U N G S V O R G A B E N", 0,
                              red, 0);
        Add_Line_to_View_Area(n, 10, y + 4, 250, y + 4, red);
        y += 24;
        if (a->kind == Area_Position) {
            std::snprintf(values[v], sizeof values[v], "%.2f m", Globals().edge_length);
            row("glob. Kantenl\x84nge:", values[v++], 0, 125); // Kantenlänge
            std::snprintf(values[v], sizeof values[v], "%.2f -", a->generation->factor);
            row("Dichtefaktor:", values[v++], 0, 125);
            std::snprintf(values[v], sizeof values[v], "%.2f \xF8", a->generation->second); // °
            row("Gen.-richtung:", values[v++], 0, 125);
        } else {
            row(a->generation->second != 0 ? "Fixverst\x84rkung" : "keine Fixverst\x84rkung", "",
                0, 125);
        }
        Draw_Material_Panel(n, &y, a->kind, a->material);
    }
    Activate_View_Area(n);
}

void Edit_Individual_Area(Model_Area* a, Model_Plane* plane) {
    if (!a) return;
    enum { Code_End = 11, Code_Panel = 30 };
    const int W = 301;
    // The row for the plane needs 40 pixels more. On a low screen the height is held to 20 pixels
    // less than the screen, and the panel takes up the loss, because the lower rows are placed
    // from the bottom edge.
    const int H = std::min(plane ? 530 : 490, NPIXEL_Y - 20);
    int x0, y0;
    if (!Open_Sheet_At(individual_place, W, H, "Individuelle Fl\x84" "che", 40, &x0, &y0)) return;
    Draw_Funny_Area_to_PS(3, x0 + 4, y0 + 83, x0 + W - 4, y0 + 84, 0);
    static const PSButtonImage face{30, 30, 0, nullptr};
    std::vector<int> handles;
    int plane_buttons[2] = {0, 0}, plane_y = 0;
    for (int k = 0; k < 8; ++k) {
        const int b = Add_Single_Button_to_PS(x0 + 8 + 36 * k, y0 + 40, bar[k].code,
                                              Area_Sheet_Button_State(a, bar[k].code), 0, &face, 0);
        Set_Comment_to_Button_PS(b, bar[k].code == 2 && Load_Mode() ? "Belastung im\naktuellen Lastfall"
                                                                    : bar[k].tip);
        handles.push_back(b);
    }
    if (plane) {
        const int py = y0 + H - 74;
        static char name[40];
        std::snprintf(name, sizeof name, "%s", Get_Plane_Name(plane));
        Draw_Funny_Text_to_PS(x0 + 10, py + 14, "Ebene bearbeiten:", 0, 0);
        Draw_Funny_Text_to_PS(x0 + 130, py + 14, name, 0, 0);
        Draw_Funny_Text_to_PS(x0 + 131, py + 14, name, 0, 0);
        const int b8 = Add_Single_Button_to_PS(x0 + W - 80, py, 8, 1, 0, &face, 0);
        Set_Comment_to_Button_PS(b8, "Eigenschaften der Ebene");
        const int b9 = Add_Single_Button_to_PS(x0 + W - 44, py, 9, 1, 0, &face, 0);
        Set_Comment_to_Button_PS(b9, "Ebene aktivieren, bearbeiten");
        plane_buttons[0] = b8, plane_buttons[1] = b9, plane_y = py;
    }
    Add_Help_to_PS(x0 + W - 70, y0 + H - 32, "#INDIVID_AREA");
    const int end = Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 32, Code_End, 1, 0,
                                            SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(end, "Ende");
    Set_Windows_Break_Button(Code_End);
    Set_ShortKeyOK_Returnvalue(Code_End);
    // The panel ends 8 pixels above the plane row, or 10 above the lowest buttons when there is no
    // plane. At a height of 530 it runs from 95 to 448, with the plane row at 456 and the end
    // button at 498.
    const int panel_bottom = y0 + H - (plane ? 82 : 42);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 95, x0 + W - 10, panel_bottom, 1, Code_Panel);
    const int panel = Init_View_Area(x0 + 10, y0 + 95, x0 + W - 10, panel_bottom, 0, 1);
    // The panel shows this count, so it has to be refreshed before Show_Area_Base_Properties runs
    // for the first time.
    a->work_count = Count_Area_Boundary_Lines(a);
    if (View_Mode() == 2) Update_Area_Quantities();
    Activate_Prop_Sheet();
    {
        // The faces from the bar pictures, one cell per button in the bar's order.
        std::vector<Picture_Face> faces;
        for (int k = 0; k < 8; ++k)
            faces.push_back({handles[size_t(k)], x0 + 8 + 36 * k, y0 + 40, k,
                             Area_Sheet_Button_State(a, bar[k].code)});
        Faces_From_Picture(Load_Mode() ? "iarebutl.bmp" : "iarebuts.bmp", 36, 30, 30, faces.data(), 8);
        if (plane) {
            const Picture_Face p13[2] = {{plane_buttons[0], x0 + W - 80, plane_y, 0, 1},
                                         {plane_buttons[1], x0 + W - 44, plane_y, 1, 1}};
            Faces_From_Picture("p13dbuts.bmp", 36, 30, 30, p13, 2);
        }
    }
    Show_Area_Base_Properties(panel, a);
    Show_Message_Line("individuelle Bearbeitung einer Fl\x84" "che");
    Move_Mouse_Cursor_to_Button_of_PS(end);
    Wait_For_Button_Release();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_End);
        if (code == Code_End) break;
        if (code == Code_Panel) {
            if (panel >= 0) Run_View_Area(panel);
            continue;
        }
        // Codes whose button is inactive at this moment are dropped, so the branches below can
        // rely on the conditions of Area_Sheet_Button_State; code 5, for example, arrives only for
        // an area that has a group.
        if (Area_Sheet_Button_State(a, code) != 1) continue;
        bool changed = false;
        if (code == 1) {
            Save_Current_Data_to_Undo("Nummer und Bezeichnung einer Fl\x84" "che bearbeiten");
            changed = Edit_Area_Base_Data(a, 1) != 0;
            if (!changed) Discard_Undo_State();
        } else if (code == 2 && Load_Mode()) {
            // The load sheet takes its own undo step.
            Edit_Loads_Of_Area(a);
            Redraw_View();
        } else if (code == 2 && a->kind == Area_Position) {
            Save_Current_Data_to_Undo("Generierungsoptionen einer Position bearbeiten");
            changed = Edit_Position_Generation(a->generation) != 0;
            if (!changed) Discard_Undo_State();
        } else if (code == 2 && a->kind == Area_Reinforcement) {
            Save_Current_Data_to_Undo("Generierungsoptionen einer Verst\x84rkung bearbeiten");
            changed = Edit_Reinforcement_Generation(a->generation) != 0;
            if (!changed) Discard_Undo_State();
        } else if (code == 3 && a->kind == Area_Position) {
            changed = Edit_Position_Material_And_Options(a, true);
        } else if (code == 3 && a->kind == Area_Reinforcement) {
            int mask = 255;
            Save_Current_Data_to_Undo("Materialangaben einer Verst\x84rkung bearbeiten");
            changed = Edit_Reinforcement_Values(a->material, &mask) != 0;
            if (!changed) Discard_Undo_State();
        } else if (code == 4) {
            changed = Edit_Position_Material_And_Options(a, false);
        } else if (code == 7) {
            Init_Message();
            Fill_Message("Fl\x84" "che aufgeben?");
            if (Answer_is_Yes(0)) break;
            continue;
        } else if (code == 5 || code == 6 || code == 8 || code == 9 || code == 10) {
            // These commands only end the loop here and are carried out by the switch below, once
            // the panel and the sheet are closed.
            break;
        }
        if (changed) Show_Area_Base_Properties(panel, a);
        // The states are worked out afresh after each command that stays in the sheet, since an
        // editor may have changed what they depend on.
        for (size_t k = 0; k < handles.size(); ++k)
            Change_Activity_PS(handles[k], Area_Sheet_Button_State(a, bar[k].code));
    }
    Keep_Sheet_Place(individual_place, x0, y0, W, H);
    if (panel >= 0) Close_View_Area(panel);
    Undefine_Prop_Sheet();
    bool planes_changed = false;
    switch (code) {
    case 5:
        Select_Group_Members(a->group);
        break;
    case 6:
        // The selection passes from the area to its boundary: its lines are selected and the area
        // itself is deselected.
        for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
            Select_Line(e->line);
        if (a->selection) Deselect_Object(a->selection);
        Redraw_View();
        Update_Menu_Status();
        break;
    case 7:
        // The undo step is saved only after the question was answered with yes and the sheet has
        // closed, so a no leaves nothing to discard.
        Save_Current_Data_to_Undo("Fl\x84" "che l\x94schen"); // Fläche löschen
        Delete_Area(a);
        a = nullptr;
        Redraw_View();
        break;
    case 8:
        // The plane is tested again because Area_Sheet_Button_State answers 1 for codes 8 and 9
        // even when the sheet was opened without a plane.
        planes_changed = plane && Edit_Plane_Props(plane) != 0;
        break;
    case 9:
        // Entered by the main menu: the sheet may have been opened from the model tree's or the
        // pick tree's callback, whose items plane editing rebuilds.
        if (plane) Request_Plane_To_Enter(plane);
        break;
    case 10:
        Move_Area_To_End(a);
        break;
    default:
        break;
    }
    if (planes_changed) Redraw_View();
    Rebuild_Position_Tree_Items();
}

// ---- Commands on the selection ----

void Create_Position_Group(void) {
    const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
    const void* first = First_Selected_Object(Area_Pick_Kind());
    // The plane to match is that of the first selected area of any kind, not of the first
    // position. With nothing selected the loop below has no turns and the test for at least two
    // positions reports it.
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
        // A position belongs to one group at a time, so it has to leave its old group before the
        // pointer to that group is overwritten.
        if (a->group && a->group != group) Remove_Group_Member(a->group, a);
        Add_Group_Item(group, a, 0);
        a->group = group;
    }
}

// The first selected area of the kind is the model: its record is edited in place and then copied
// whole to the others, replacing their own values. For a kind other than position or reinforcement
// no editor opens, the result stays 0 and the undo step is dropped.
void Edit_Selected_Areas_Generation(int kind) {
    const std::vector<Model_Area*> areas = Selected_Of_Kind(kind);
    if (areas.empty()) return;
    Model_Area* model = areas.front();
    Save_Current_Data_to_Undo("Generierungsoptionen ausgew\x84hlter Fl\x84" "chen bearbeiten");
    const int result = kind == Area_Position       ? Edit_Position_Generation(model->generation)
                       : kind == Area_Reinforcement ? Edit_Reinforcement_Generation(model->generation)
                                                    : 0;
    if (result == 0) {
        Discard_Undo_State();
        return;
    }
    for (Model_Area* a : areas) {
        if (a == model) continue;
        // An area may lack a generation record; it gets a new one here, so that the copy has a
        // target.
        if (!a->generation) a->generation = New_Area_Generation();
        Copy_Area_Generation(model->generation, a->generation);
    }
}

void Edit_Design_Options_Of_Positions(void) {
    for (;;) {
        // Selection and material are read anew in each round. The material sheet at the end of a
        // round may have changed the material kind, and that decides which of the two option
        // editors opens next.
        const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
        if (positions.empty()) return;
        Model_Area* model = positions.front();
        if (!model->material) return;
        int result = 0;
        if (model->material->kind == 0) {
            // Reinforced concrete: the design options, copied by the accepted record's groups.
            if (!model->design_options) return;
            Save_Current_Data_to_Undo("Bemessungsoptionen ausgew\x84hlter Positionen bearbeiten");
            result = Edit_Position_BemeOps(model->design_options);
            if (result == 0) {
                Discard_Undo_State();
                return;
            }
            // Positions without design options are skipped rather than given a record, as are
            // those without check options in the other branch.
            for (Model_Area* a : positions)
                if (a != model && a->design_options)
                    Copy_Faltwerk_BemeOps(model->design_options, a->design_options);
        } else {
            if (!model->check_options) return;
            Save_Current_Data_to_Undo("Nachweisoptionen ausgew\x84hlter Positionen bearbeiten");
            result = Edit_Position_Check_Options(model->check_options, model->material->kind);
            if (result == 0) {
                Discard_Undo_State();
                return;
            }
            for (Model_Area* a : positions)
                if (a != model && a->check_options)
                    Copy_Check_Options(model->check_options, a->check_options);
        }
        if (result != 2) return;
        // The material sheet next; its own answer 2 leads back here.
        const std::vector<Model_Area*> again = Selected_Of_Kind(Area_Position);
        if (again.empty()) return;
        // The mask goes in as 255 and may be changed by the sheet; the copy below is given the
        // same mask, so it must be set anew for each call.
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
        // An answer of 1 ends the round trip with everything kept, 2 goes back to the options.
        // Each sheet on the way has its own undo step, so leaving a later one with 0 does not take
        // back the earlier ones.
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
        // Only positions go on to a second sheet; for reinforcements the command ends after the
        // first, whatever its answer.
        if (kind != Area_Position || result != 2) return;
        // The design options next; their answer 2 comes back to the material.
        const std::vector<Model_Area*> positions = Selected_Of_Kind(Area_Position);
        Model_Area* first = positions.empty() ? nullptr : positions.front();
        // For reinforced concrete (material kind 0) the round trip ends here, because the check
        // options that follow apply to the other material kinds only.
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

void Edit_Selected_Area_Loads(void) {
    if (!Load_Mode()) return;
    // In the order of their selection: the first one's load is the one edited.
    std::vector<Model_Area*> areas;
    for (void* o = First_Selected_Object(Area_Pick_Kind()); o; o = Next_Selected_Object())
        areas.push_back(static_cast<Model_Area*>(o));
    // The areas were collected first, so the loads selected here cannot disturb the walk over the
    // selection. Unify_Area_Loads comes last, when the loads of all the areas have been selected.
    for (Model_Area* a : areas)
        Select_Area_Load_Of_Area(a);
    Unify_Area_Loads();
}
