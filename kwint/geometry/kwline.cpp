#include "kwint/geometry/kwline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "kwint/loads/kwlload.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/frame/kwframebody.h"
#include "kwint/shell/kwshelldraw.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/memberdata/kwbeamview.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Model_Line* head = nullptr;
Model_Line* tail = nullptr;
int count = 0;
int pick_kind = 0;
bool initialised = false;
bool picking = true;
// The draw-queue generation the lines' queue nodes belong to (-1: none queued).
int queued_generation = -1;

// Colours of the view settings.
int Red() {
    return Nearest_RGB_Color(255, 0, 0);
}
int Black() {
    return Nearest_RGB_Color(0, 0, 0);
}
int White() {
    return Nearest_RGB_Color(255, 255, 255);
}
int System_Line_Colour() {
    return Nearest_RGB_Color(150, 150, 150);
}
int Default_Line_Fill() {
    return Nearest_RGB_Color(255, 255, 255);
}

int Current_Layer() {
    return Chooser().load_image_key;
}

int New_Line_Layer() {
    const int cls = Problem_Class();
    if (cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale) return 0;
    return Current_Layer();
}

bool Plane_Mode() {
    return View_Mode() == 2;
}

bool Whole(const Model_Line* l) {
    return l && l->start && l->end;
}

bool Visible(const Model_Line* l) {
    return (l->flags & Line_Visible) != 0;
}

// The queue node of the line when it belongs to the queue as it stands.
Draw_Queue_Node* Valid_Node(const Model_Line* l) {
    return queued_generation == Draw_Queue_Generation() ? l->queue_node : nullptr;
}

// The pixel box of the line and the node to restart a partial redraw from, widened by others.
struct Dirty_Area {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Draw_Queue_Node* start = nullptr;
    int generation = -1;
    void Add(const Model_Line* l) {
        // A node of a queue freed since is gone: start again from this line.
        if (generation != Draw_Queue_Generation()) *this = Dirty_Area();
        generation = Draw_Queue_Generation();
        int a, b, c, d;
        Get_Line_Pixel_Box(l, &a, &b, &c, &d);
        if (!any) {
            x0 = a, y0 = b, x1 = c, y1 = d;
            any = true;
        } else {
            x0 = std::min(x0, a), y0 = std::min(y0, b);
            x1 = std::max(x1, c), y1 = std::max(y1, d);
        }
        Draw_Queue_Node* n = Valid_Node(l);
        if (n && (!start || Draw_Queue_Key(n) < Draw_Queue_Key(start))) start = n;
    }
    // The queue redrawn from the nearest changed line on inside the box.
    void Flush() const {
        if (!any || !start || generation != Draw_Queue_Generation()) return;
        Partial_Redraw_Box& p = Partial_Redraw();
        p.left = x0, p.top = y0, p.right = x1, p.bottom = y1;
        Begin_Inner_Viewport();
        Flush_Draw_Queue(start);
        End_Inner_Viewport();
    }
};

// The pending dirty area of toggles by rubber band, flushed by the next click or deselection.
Dirty_Area pending;

void Toggle(Model_Line* l) {
    if (l->selection)
        Deselect_Object(l->selection);
    else
        Select_Object(pick_kind, l);
}

// The middle pixel of the line: the middle of its arc polygon, else of its pixel ends.
void Middle_Pixel(Model_Line* l, int* x, int* y) {
    if (l->arc && l->arc->count > 0 && l->arc->px) {
        double mx, my, md;
        Get_Arc_Middle_Point(l, l->arc, &mx, &my, &md);
        World_To_Pixel(mx, my, x, y);
        return;
    }
    *x = (l->spx + l->epx) / 2;
    *y = (l->spy + l->epy) / 2;
}

// Plane-mode length of the line: the arc's length, else the chord in plane coordinates.
double Plane_Length(const Model_Line* l) {
    if (l->arc) return Get_Arc_Length_By_Degrees(l->arc);
    return std::hypot(l->x2 - l->x1, l->y2 - l->y1);
}

// Pixel of the point at the station along the line in plane mode.
void Station_Pixel(Model_Line* l, double station, double length, int* px, int* py) {
    double x = 0, y = 0;
    if (l->arc) {
        double X, Y, Z, z;
        if (Get_Arc_Point_At_Station(l, l->arc, station, &X, &Y, &Z)) {
            Global_To_Plane_Coords(X, Y, Z, &x, &y, &z);
        }
    } else {
        const double t = length > 0 ? station / length : 0;
        x = l->x1 + t * (l->x2 - l->x1);
        y = l->y1 + t * (l->y2 - l->y1);
    }
    World_To_Pixel(x, y, px, py);
}

} // namespace

void Draw_Line_Label(Model_Line* l, const char* text) {
    int mx, my;
    Middle_Pixel(l, &mx, &my);
    Pop_RFont(2);
    const int w = pxQTxX(text, -1);
    const int left = mx - (w / 2 + 5), base = my + 5;
    const bool selected = l->selection != nullptr;
    pxFgc(selected ? White() : System_Line_Colour());
    pxRect(left + 4, base - 10, left + w + 10, base);
    pxFgc(selected ? Red() : Nearest_RGB_Color(128, 128, 128));
    pxLine(left + 4, base - 10, left + w + 10, base - 10);
    pxLine(left + 4, base, left + w + 10, base);
    pxLine(left + 4, base - 10, left + 4, base);
    pxLine(left + w + 10, base - 10, left + w + 10, base);
    pxFgc(selected ? Red() : Black());
    pxText(left + 7, base - 1, text, -1);
    Push_RFont();
}

namespace {

void Draw_Group_Number(Model_Line* l, const Line_Group* g, int fill) {
    if (!g) return;
    int mx, my;
    Middle_Pixel(l, &mx, &my);
    char text[16];
    std::snprintf(text, sizeof text, "%d", g->number);
    Draw_Group_Label(mx + 16, my - 12, text, fill, Black());
    // The group's tree picture left of the box's round end.
    const int left = mx + 16 - pxQTxX(text, -1) / 2 - RFONT_HEIGHT / 2;
    Draw_Group_Tree_Picture(g, left - 14, my - 12 - 5, Black());
}

void Draw_Labels(Model_Line* l) {
    const int mode = Display().s[Disp_Line_Symbols];
    char text[64];
    if (mode >= 3 && mode <= 7 && View_Mode() == 1) return;
    if (mode == 4) {
        // The plane frame's section symbol stands with the member's body.
        if (Problem_Class() <= Class_Platte) Draw_Beam_Label(l, l->beam);
        return;
    }
    if (mode == 5) {
        if (Problem_Class() <= Class_Platte) Draw_Beam_Axes_Symbol(l, l->beam);
        return;
    }
    if (mode == 6 || mode == 7) {
        // The number of the line's Stabzug or Lagerbank in the colour of its kind.
        if (mode == 6) Draw_Group_Number(l, l->stabzug, Nearest_RGB_Color(188, 255, 150));
        else Draw_Group_Number(l, l->lagerbank, Nearest_RGB_Color(239, 239, 0));
        return;
    }
    if (mode == 1) {
        std::snprintf(text, sizeof text, "%d", l->number);
    } else if (mode == 2) {
        std::snprintf(text, sizeof text, "%d: %s", l->number, l->name);
    } else if (mode == 9) {
        bool blank = true;
        for (const char* c = l->name; *c; ++c)
            if (*c != ' ') blank = false;
        if (blank) return;
        std::snprintf(text, sizeof text, "%s", l->name);
    } else if (mode == 3) {
        Draw_Line_Support_Symbol(l, l->support);
        return;
    } else if (mode == 8) {
        if (Plane_Mode()) Draw_Line_Hinge_Symbols(l);
        return;
    } else {
        return;
    }
    Draw_Line_Label(l, text);
}

// The hidden line dotted in a grey that fades with its depth.
void Draw_Hidden(Model_Line* l) {
    const int level = Display().s[Disp_Faded_Beams];
    if (level < 1 || level > 3) return;
    static const int k[3] = {70, 120, 180}, a[3] = {175, 105, 35};
    const double f = Plane_Mode() ? 1.0 : Relative_Draw_Depth((l->cz1 + l->cz2) * 0.5);
    const int grey = std::clamp(int((1 - f) * k[level - 1] + a[level - 1]), 0, 255);
    pxFgc(Nearest_RGB_Color(grey, grey, grey));
    pxSULn(0x55555555u);
    if (l->arc && l->arc->px) {
        for (int i = 0; i + 1 < l->arc->count; ++i)
            pxLine(l->arc->px[i], l->arc->py[i], l->arc->px[i + 1], l->arc->py[i + 1]);
    } else {
        pxLine(l->spx, l->spy, l->epx, l->epy);
    }
    pxSLn(0);
}

void Unlinked_Rows_Message(int n) {
    const bool frame = Problem_Class() == Class_Ebener_Rahmen;
    char title[96];
    if (frame) {
        if (n == 1)
            std::snprintf(title, sizeof title, "Ein Stab konnte nicht verkn\x81pft werden!");
        else
            std::snprintf(title, sizeof title,
                          "%d St\x84" "be konnten nicht verkn\x81pft werden!", n); // Stäbe, verknüpft
    } else {
        if (n == 1)
            std::snprintf(title, sizeof title, "Eine Position konnte nicht verkn\x81pft werden!");
        else
            std::snprintf(title, sizeof title, "%d Positionen konnten nicht verkn\x81pft werden!",
                          n);
    }
    Init_Message();
    Set_Message_Title(title);
    if (frame) {
        Fill_Message("Einige in der Stabtabelle angegebene Knotennummern");
        Fill_Message("f\x81r Stabanfangs- und Stabendknoten sind nicht in der"); // für
    } else {
        Fill_Message("Einige in der Positionstabelle angegebene Knotennummern");
        Fill_Message("f\x81r Positionsanfangs- und -endknoten sind nicht in der"); // für
    }
    Fill_Message("Knotentabelle aufgef\x81hrt!"); // aufgeführt
    Fill_Message("");
    if (frame)
        Fill_Message(n == 1 ? "Der eingetragene Stab wird ignoriert!"
                            : "Die eingetragenen St\x84" "be werden ignoriert!"); // Stäbe
    else
        Fill_Message(n == 1 ? "Die eingetragene Position wird ignoriert!"
                            : "Die eingetragenen Positionen werden ignoriert!");
    Draw_Message();
}

void Set_Name(Model_Line* l, const char* text) {
    std::snprintf(l->name, sizeof l->name, "%-20.20s", text ? text : "");
}

} // namespace

// ---- The list ----

void Init_Line_List(void) {
    if (initialised) return;
    initialised = true;
    head = tail = nullptr;
    count = 0;
    pick_kind = Register_Pick_Object_Kind(Handle_Line_Pick, offsetof(Model_Line, pick),
                                          offsetof(Model_Line, selection));
}

int Line_Pick_Kind(void) {
    return pick_kind;
}

Model_Line* Init_Line_Record(Model_Line* l) {
    if (!l) return l;
    Free_Line_Generation(l->generation);
    Free_Frame_Section(l->section);
    Free_Shell_Material(l->shell);
    Free_Faltwerk_BemeOps(l->shell_options);
    Line_Generation* g = New_Line_Generation();
    if (!g) Memory_Exhausted_Stop();
    *l = Model_Line();
    l->generation = g;
    // Every beam of the plane frame carries its section record.
    if (Problem_Class() == Class_Ebener_Rahmen) {
        l->section = New_Frame_Section();
        if (!l->section) Memory_Exhausted_Stop();
    }
    // Every segment of the rotational shell carries its material and its design options.
    if (Problem_Class() == Class_Rotationsschale) {
        l->shell = New_Shell_Material();
        l->shell_options = Make_Faltwerk_BemeOps();
        if (!l->shell || !l->shell_options) Memory_Exhausted_Stop();
    }
    l->layer = New_Line_Layer();
    std::memset(l->name, ' ', 20);
    l->name[20] = 0;
    return l;
}

namespace {
unsigned long list_changes = 0; // lines made and deleted, for the indexes of the list
int max_held = 0;      // the hold of the maximum number is on
int held_maximum = -1; // counted once while held
} // namespace

int Line_System_Colour(void) {
    return System_Line_Colour();
}

Model_Line* New_Line(void) {
    Model_Line* l = new (std::nothrow) Model_Line();
    if (!l) Memory_Exhausted_Stop();
    Init_Line_Record(l);
    List_Append(head, tail, l);
    ++count;
    ++list_changes;
    return l;
}

Model_Line* Create_Line_Between_Points(Model_Point* a, Model_Point* b) {
    if (!a && !b) return nullptr;
    const int number = Get_Max_Line_Ext_Number() + 1;
    Model_Line* l = New_Line();
    l->start = a, l->end = b;
    Add_Point_Line_Count(a, 1);
    Add_Point_Line_Count(b, 1);
    l->number = number;
    if (max_held) held_maximum = std::max(held_maximum, number);
    l->start_number = Get_Point_Ext_Number(a);
    l->end_number = Get_Point_Ext_Number(b);
    l->in_view = 1;
    Get_Point_Pixel(a, &l->spx, &l->spy);
    Get_Point_Pixel(b, &l->epx, &l->epy);
    if (Plane_Mode()) {
        l->in_plane = 1;
        Get_Point_View_Coords(a, &l->x1, &l->y1, &l->z1);
        Get_Point_View_Coords(b, &l->x2, &l->y2, &l->z2);
    }
    Get_Point_Coords(a, &l->X1, &l->Y1, &l->Z1);
    Get_Point_Coords(b, &l->X2, &l->Y2, &l->Z2);
    return l;
}

void Delete_Line(Model_Line* l) {
    if (!l) return;
    // No line load may keep the line once it is gone.
    Delete_Line_Loads_Of_Line(l);
    Delete_Beam_Loads_Of_Beam(l);
    Delete_Beam_Imperfections(l);
    if (l->selection) Deselect_Object(l->selection);
    l->selection = nullptr;
    if (l->pick) Remove_Pick_Object(l->pick);
    l->pick = nullptr;
    // The line leaves its groups (a chain losing an inner line dissolves).
    for (int kind = 2; kind <= 5; ++kind)
        if (Line_Group* g = Get_Line_Group_Link(l, kind)) {
            Clear_Line_Group_Link(l, kind);
            Remove_Group_Member(g, l);
        }
    Free_Line_Generation(l->generation);
    l->generation = nullptr;
    Free_Beam_Material(l->beam);
    l->beam = nullptr;
    Free_Frame_Section(l->section);
    l->section = nullptr;
    Free_Shell_Material(l->shell);
    l->shell = nullptr;
    Free_Faltwerk_BemeOps(l->shell_options);
    l->shell_options = nullptr;
    Free_Stab_BemeOps(l->member_options);
    l->member_options = nullptr;
    Free_Line_Support(l->support);
    l->support = nullptr;
    Free_Line_Hinges(l->hinges);
    l->hinges = nullptr;
    if (l->tree_item) Remove_Model_Tree_Item(l->tree_item);
    l->tree_item = nullptr;
    Free_Arc(l->arc);
    l->arc = nullptr;
    // The queue of the last redraw must not call the line any more.
    if (Draw_Queue_Node* node = Valid_Node(l)) {
        Cancel_Draw_Item(node);
        if (pending.start == node) pending = Dirty_Area();
    }
    l->queue_node = nullptr;
    List_Unlink(head, tail, l);
    Add_Point_Line_Count(l->start, -1);
    Add_Point_Line_Count(l->end, -1);
    delete l;
    --count;
    ++list_changes;
}

unsigned long Line_List_Changes(void) {
    return list_changes;
}

void Delete_All_Lines(void) {
    while (tail)
        Delete_Line(tail);
}

void Copy_Line_Geometry(Model_Line* d, const Model_Line* s) {
    if (!d || !s) return;
    d->number = s->number;
    d->start_number = s->start_number, d->end_number = s->end_number;
    d->start = s->start, d->end = s->end;
    d->spx = s->spx, d->spy = s->spy, d->epx = s->epx, d->epy = s->epy;
    d->X1 = s->X1, d->Y1 = s->Y1, d->Z1 = s->Z1, d->X2 = s->X2, d->Y2 = s->Y2, d->Z2 = s->Z2;
    d->x1 = s->x1, d->y1 = s->y1, d->z1 = s->z1, d->x2 = s->x2, d->y2 = s->y2, d->z2 = s->z2;
    d->cx1 = s->cx1, d->cy1 = s->cy1, d->cz1 = s->cz1;
    d->cx2 = s->cx2, d->cy2 = s->cy2, d->cz2 = s->cz2;
    d->flags = s->flags;
}

int Count_Lines(void) {
    return count;
}
Model_Line* First_Line(void) {
    return head;
}
Model_Line* Last_Line(void) {
    return tail;
}
void Relink_Lines(Model_Line* const* order, int n) {
    List_Relink(head, tail, std::vector<Model_Line*>(order, order + n));
}

int Count_Selected_Lines(void) {
    int n = 0;
    for (const Model_Line* l = head; l; l = l->next)
        if (l->selection) ++n;
    return n;
}

// ---- Lookups and getters ----

Model_Line* Find_Line_By_Number(int running) {
    for (Model_Line* l = head; l; l = l->next)
        if (l->running == running) return l;
    return nullptr;
}

Model_Line* Find_Line_By_Ext_Number(int number) {
    for (Model_Line* l = head; l; l = l->next)
        if (l->number == number) return l;
    return nullptr;
}

int Get_Line_Number(const Model_Line* l) {
    return l ? l->running : 0;
}
int Get_Line_Ext_Number(const Model_Line* l) {
    return l ? l->number : 0;
}
Model_Point* Get_Line_End_Point(const Model_Line* l, int flag) {
    if (!l) return nullptr;
    return flag ? l->end : l->start;
}
int Get_Line_Load_Case(const Model_Line* l) {
    return l ? l->layer : 0;
}
int Is_Line_In_Active_Plane(const Model_Line* l) {
    return l ? l->in_plane : 0;
}

void Hold_Max_Line_Ext_Number(int on) {
    max_held = on ? 1 : 0;
    held_maximum = -1;
}

void Note_Line_Ext_Number(int number) {
    if (max_held && held_maximum >= 0) held_maximum = std::max(held_maximum, number);
}

int Get_Max_Line_Ext_Number(void) {
    if (max_held && held_maximum >= 0) return held_maximum;
    int n = 0;
    for (const Model_Line* l = head; l; l = l->next)
        n = std::max(n, l->number);
    if (max_held) held_maximum = n;
    return n;
}

int Get_First_Selected_Line_Number(void) {
    const Model_Line* l = static_cast<const Model_Line*>(First_Selected_Object(pick_kind));
    return l ? l->number : 0;
}

// ---- Traces ----

int Get_Line_Trace_Count(const Model_Line* l) {
    if (!l) return 0;
    return l->arc ? Get_Arc_Trace_Count(l->arc) : 1;
}

int Get_Line_Trace_Coords(const Model_Line* l, int direction, double* x, double* y) {
    if (!l) return 0;
    if (l->arc) return Get_Arc_Trace_Coords(l->arc, direction, x, y);
    x[0] = direction == 0 ? l->x2 : l->x1;
    y[0] = direction == 0 ? l->y2 : l->y1;
    return 1;
}

int Get_Line_Trace_Pixels(const Model_Line* l, int direction, int* x, int* y) {
    if (!l) return 0;
    if (l->arc) return Get_Arc_Trace_Pixels(l->arc, direction, x, y);
    x[0] = direction == 0 ? l->epx : l->spx;
    y[0] = direction == 0 ? l->epy : l->spy;
    return 1;
}

// ---- Counts ----

void Add_Line_Use_Count(Model_Line* l, int delta) {
    if (!l) return;
    l->use_count += delta;
    if (View_Mode() == 0) Add_Line_Lock_Count(l, delta);
}

void Add_Line_Lock_Count(Model_Line* l, int delta) {
    if (!l) return;
    l->lock_count += delta;
    Add_Point_Lock_Count(l->start, delta);
    Add_Point_Lock_Count(l->end, delta);
}

void Clear_Line_Use_Counts(void) {
    for (Model_Line* l = head; l; l = l->next)
        l->use_count = l->lock_count = 0;
}

void Recount_Use_Counts(void) {
    Reset_Point_Link_Counts();
    Clear_Line_Use_Counts();
    for (Model_Line* l = head; l; l = l->next) {
        Add_Point_Line_Count(l->start, 1);
        Add_Point_Line_Count(l->end, 1);
    }
}

// ---- Plane mode ----

void Clear_Lines_Plane_Flags(void) {
    for (Model_Line* l = head; l; l = l->next)
        l->in_plane = 0;
}

int Mark_Lines_In_Plane(int axis_value, double nx, double ny, double nz, double d) {
    // A plane whose sign is not chosen yet has the axes of sign +1.
    axis_value = axis_value < 0 ? -1 : 1;
    int n = 0;
    for (Model_Line* l = head; l; l = l->next) {
        if (!Whole(l)) continue;
        if (!Is_Point_In_Active_Plane(l->start) || !Is_Point_In_Active_Plane(l->end)) continue;
        if (l->arc && !Set_Arc_Plane(l, l->arc, axis_value, nx, ny, nz, d)) continue;
        l->in_plane = 1;
        ++n;
    }
    return n;
}

// ---- Coordinates ----

void Update_Line_End_Coords(Model_Line* l) {
    if (!l) return;
    const bool plane = Plane_Mode();
    auto end = [plane](const Model_Point* p, double* X, double* Y, double* Z, double* x,
                       double* y, double* z) {
        if (!p) return;
        if (plane) {
            Get_Point_View_Coords(p, x, y, z);
            Plane_To_Global_Coords(*x, *y, *z, X, Y, Z);
        } else {
            Get_Point_Coords(p, X, Y, Z);
            Project_Model_Point(*X, *Y, *Z, x, y, z);
        }
    };
    end(l->start, &l->X1, &l->Y1, &l->Z1, &l->x1, &l->y1, &l->z1);
    end(l->end, &l->X2, &l->Y2, &l->Z2, &l->x2, &l->y2, &l->z2);
}

void Update_All_Lines(void) {
    for (Model_Line* l = head; l; l = l->next) {
        Update_Line_End_Coords(l);
        if (l->arc) Update_Arc(l, l->arc);
    }
}

// The depth range runs from low to high; larger depths lie nearer the eye (the frame hands its
// far limit as the low and its near limit as the high bound).
void Clip_Line_To_Depth_Range(Model_Line* l, double low, double high) {
    if (!Whole(l)) return;
    const double d1 = l->z1, d2 = l->z2;
    if (View_Mode() == 0 && Visible(l)) {
        if ((d1 < low && d2 < low) || (d1 > high && d2 > high)) {
            l->in_view = 0;
            return;
        }
    }
    l->in_view = 1;
    l->cx1 = l->x1, l->cy1 = l->y1, l->cz1 = d1;
    l->cx2 = l->x2, l->cy2 = l->y2, l->cz2 = d2;
    if (Plane_Mode() || !Visible(l)) return;
    if (low <= d1 && d1 <= high && low <= d2 && d2 <= high) return;
    if (d1 == d2) return;
    if (d1 < low) {
        const double t = (low - d1) / (d2 - d1);
        l->cx1 = l->x1 + t * (l->x2 - l->x1), l->cy1 = l->y1 + t * (l->y2 - l->y1);
        l->cz1 = low;
    }
    if (d2 < low) {
        const double t = (low - d2) / (d1 - d2);
        l->cx2 = l->x2 + t * (l->x1 - l->x2), l->cy2 = l->y2 + t * (l->y1 - l->y2);
        l->cz2 = low;
    }
    if (d1 > high) {
        const double t = (d1 - high) / (d1 - d2);
        l->cx1 -= t * (l->x1 - l->x2), l->cy1 -= t * (l->y1 - l->y2);
        l->cz1 = high;
    }
    if (d2 > high) {
        const double t = (d2 - high) / (d2 - d1);
        l->cx2 -= t * (l->x2 - l->x1), l->cy2 -= t * (l->y2 - l->y1);
        l->cz2 = high;
    }
}

void Project_All_Lines(double far_limit, double near_limit) {
    for (Model_Line* l = head; l; l = l->next)
        Clip_Line_To_Depth_Range(l, far_limit, near_limit);
}

void Widen_Extent_By_Arcs(double* u_min, double* u_max, double* v_min, double* v_max,
                          double* depth_min, double* depth_max) {
    for (const Model_Line* l = head; l; l = l->next)
        if (l->arc) Extend_Box_By_Arc(l->arc, u_min, u_max, v_min, v_max, depth_min, depth_max);
}

// ---- Picking and selection ----

void Get_Line_Pixel_Box(const Model_Line* l, int* x0, int* y0, int* x1, int* y1) {
    *x0 = *y0 = *x1 = *y1 = 0;
    if (!l) return;
    if (l->arc && l->arc->px) {
        Get_Arc_Pixel_Box(l->arc, x0, y0, x1, y1);
        return;
    }
    *x0 = std::min(l->spx, l->epx), *x1 = std::max(l->spx, l->epx);
    *y0 = std::min(l->spy, l->epy), *y1 = std::max(l->spy, l->epy);
}

void Register_Line_Pick_Box(Model_Line* l) {
    if (!Whole(l)) return;
    if (l->pick) Remove_Pick_Object(l->pick);
    l->pick = nullptr;
    if (Plane_Mode() && !l->in_plane) return;
    if (l->layer != 0 && l->layer != Current_Layer()) return;
    if (View_Mode() == 0 && !l->in_view) return;
    if (!Visible(l)) return;
    int x0, y0, x1, y1;
    Get_Line_Pixel_Box(l, &x0, &y0, &x1, &y1);
    Add_Pick_Object(pick_kind, l, x0, y0, x1, y1);
}

int Hit_Test_Line(const Model_Line* l, int x, int y) {
    if (!Whole(l)) return 0;
    if (l->arc && l->arc->px) return Hit_Test_Arc(l->arc, x, y);
    const double dx = l->epx - l->spx, dy = l->epy - l->spy;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return 0;
    const double across = std::fabs((x - l->spx) * dy - (y - l->spy) * dx) / len;
    return across <= 3.0 ? 1 : 0;
}

int Handle_Line_Pick(void* object, int event, int x, int y) {
    Model_Line* l = static_cast<Model_Line*>(object);
    if (!Whole(l) || !Visible(l) || !picking) return 0;
    if (event == 1) {
        if (Plane_Mode()) {
            const void* filter = Plane_Pick_Filter();
            if (filter && *static_cast<const int*>(filter) != l->layer) return 0;
        }
        if (!Hit_Test_Line(l, x, y)) return 0;
        if (DOUBLE_CLICK) {
            // A double click opens the line's own sheet; the selection stays as it was.
            Push_Viewport(Viewport_Screen);
            Edit_Individual_Line(l);
            Pop_Viewport();
            return 1;
        }
    }
    if (event == 3) {
        if (l->selection) Deselect_Object(l->selection);
        return 1;
    }
    if (event != 1 && event != 2) return 0;
    Toggle(l);
    if (event == 2) {
        Draw_Line(l, 0);
        if (!Plane_Mode()) pending.Add(l);
        return 1;
    }
    if (Plane_Mode()) {
        Draw_Line(l, 0);
    } else {
        Dirty_Area area = pending;
        pending = Dirty_Area();
        area.Add(l);
        if (area.start && area.generation == Draw_Queue_Generation())
            area.Flush();
        else
            Draw_Line(l, 0);
    }
    return 1;
}

void Deselect_All_Lines(void) {
    std::vector<Model_Line*> selected;
    for (Model_Line* l = head; l; l = l->next)
        if (l->selection) selected.push_back(l);
    if (selected.empty()) return;
    const bool plane = Plane_Mode();
    Dirty_Area area = pending;
    pending = Dirty_Area();
    for (Model_Line* l : selected) {
        Deselect_Object(l->selection);
        if (plane)
            Draw_Line(l, 0);
        else
            area.Add(l);
    }
    if (plane)
        Redraw_Plane_View();
    else
        area.Flush();
    Update_Menu_Status();
}


void Enable_Line_Picking(int on) {
    picking = on != 0;
    if (pick_kind) Set_Pick_Kind_Enabled(pick_kind, on ? 0 : 1);
}

// ---- Drawing ----

void Queue_Draw_Line_Objects(int flag) {
    if (!flag) {
        for (Model_Line* l = head; l; l = l->next)
            l->queue_node = nullptr;
        return;
    }
    queued_generation = Draw_Queue_Generation();
    for (Model_Line* l = head; l; l = l->next) {
        l->queue_node = nullptr;
        if (!Whole(l)) continue;
        World_To_Pixel(l->cx1, l->cy1, &l->spx, &l->spy);
        World_To_Pixel(l->cx2, l->cy2, &l->epx, &l->epy);
        if (l->arc) Update_Arc(l, l->arc);
        Register_Line_Pick_Box(l);
        if (l->in_view)
            l->queue_node = Queue_Draw_Item((l->z1 + l->z2) * 0.5, l, Draw_Queued_Line);
    }
}

void Draw_Queued_Line(void* object) {
    Model_Line* l = static_cast<Model_Line*>(object);
    if (!l) return;
    int x0, y0, x1, y1;
    Get_Line_Pixel_Box(l, &x0, &y0, &x1, &y1);
    if (Skip_Outside_Redraw_Box(x0, y0, x1, y1)) return;
    Draw_Line(l, 0);
}

void Draw_All_Lines(int mode) {
    for (Model_Line* l = head; l; l = l->next)
        Draw_Line(l, mode);
}

void Draw_Plane_Lines(int mode) {
    if (!Plane_Mode()) return;
    for (Model_Line* l = head; l; l = l->next)
        if (l->in_plane && l->layer == 0) Draw_Line(l, mode);
    const int layer = Current_Layer();
    if (layer == 0) return;
    for (Model_Line* l = head; l; l = l->next)
        if (l->in_plane && l->layer == layer) Draw_Line(l, mode);
}

void Update_Plane_Line_Pixels(int flag) {
    for (Model_Line* l = head; l; l = l->next) {
        if (!l->in_plane || !Whole(l)) continue;
        World_To_Pixel(l->x1, l->y1, &l->spx, &l->spy);
        World_To_Pixel(l->x2, l->y2, &l->epx, &l->epy);
        if (l->arc) Update_Arc(l, l->arc);
        if (flag == 1) Register_Line_Pick_Box(l);
    }
}

void Draw_Line(Model_Line* l, int mode) {
    if (!Whole(l)) return;
    // The redraw filter of a modelling preview: the marked lines apart from the others.
    const int filter = Point_Redraw_Filter();
    if ((filter == 1 && l->modelling) || (filter == 2 && !l->modelling)) return;
    const int layer = Current_Layer();
    if (l->layer != 0 && l->layer != layer) return;
    const bool plane = Plane_Mode();
    if (plane && !l->in_plane) return;
    const int keep = pxQFgc();
    if (mode == 3) {
        if (!Visible(l)) return;
        if (l->arc) {
            Update_Arc(l, l->arc);
            Draw_Arc_Polygon(l->arc, 3, keep, keep);
        } else {
            int ax, ay, bx, by;
            Get_Point_Pixel(l->start, &ax, &ay);
            Get_Point_Pixel(l->end, &bx, &by);
            pxLine(ax, ay, bx, by);
        }
        return;
    }
    if (View_Mode() == 0 && !l->in_view) return;
    const int pushed = Begin_Object_Drawing();
    if (!Visible(l)) {
        Draw_Hidden(l);
    } else {
        const int outline = l->selection ? Red() : l->layer == layer ? Black()
                                                                      : System_Line_Colour();
        int fill = Default_Line_Fill();
        if (Display().s[Disp_Mark_Beams] && Is_Valid_Beam_Data(l->beam))
            fill = Nearest_RGB_Color(127, 255, 100);
        else if (Display().s[Disp_Mark_Line_Supports] && Is_Line_Support_Set(l->support))
            fill = Nearest_RGB_Color(239, 239, 0);
        if (View_Mode() == 1 && !l->in_plane) {
            pxFgc(System_Line_Colour());
            if (l->arc)
                Draw_Arc_Polygon(l->arc, 3, 0, 0);
            else
                pxLine(l->spx, l->spy, l->epx, l->epy);
        } else if (l->arc) {
            Draw_Arc_Polygon(l->arc, 0, outline, fill);
        } else if (Problem_Class() == 3 && l->section) {
            Draw_Frame_Beam_Body(outline, l, l->section);
        } else if (Problem_Class() == Class_Rotationsschale && l->shell) {
            Draw_Shell_Line(outline, l, l->shell);
        } else {
            pxTkLnOF(l->spx, l->spy, l->epx, l->epy, 2, outline, fill);
        }
        Draw_Line_Division_Marks(l);
        // The section symbol as the beam symbol of the plane frame.
        if (Problem_Class() == 3 && l->section && !l->arc && Display().s[Disp_Line_Symbols] == 4)
            Draw_Frame_Section_Symbol(l, l->section);
        if (Display().s[Disp_Mark_Beams] && Is_Valid_Beam_Data(l->beam))
            Draw_Beam_Tree_Image(l, l->beam);
        Draw_Labels(l);
        // The line's fill covers the markers of its end points: drawn again on top.
        Draw_Point_Marker(l->start);
        Draw_Point_Marker(l->end);
    }
    pxFgc(keep);
    End_Object_Drawing(pushed);
}

void Draw_Line_Highlight(Model_Line* l) {
    if (!Whole(l)) return;
    if (l->arc && l->arc->px) {
        Draw_Arc_Highlight(l->arc);
        return;
    }
    pxTkLnOF(l->spx, l->spy, l->epx, l->epy, 1, BLUE_CI, pxQFgc());
}

void Draw_Line_Division_Marks(Model_Line* l) {
    if (!Whole(l) || !Plane_Mode() || !Display().s[Disp_Mark_Mesh_Options]) return;
    const Line_Generation* g = l->generation;
    if (!g || !g->fix_line || !g->refine || !(g->edge_length >= 0.001)) return;
    const double L = Plane_Length(l);
    const int n = Line_Interior_Node_Count(L, g->edge_length);
    if (n < 1) return;
    const bool selected = l->selection != nullptr;
    const int keep = pxQFgc();
    for (int i = 1; i <= n; ++i) {
        int px, py;
        Station_Pixel(l, L * i / (n + 1), L, &px, &py);
        pxFgc(selected ? Red() : Nearest_RGB_Color(200, 200, 170));
        pxLine(px - 5, py - 5, px + 5, py - 5);
        pxLine(px - 5, py + 5, px + 5, py + 5);
        pxLine(px - 5, py - 5, px - 5, py + 5);
        pxLine(px + 5, py - 5, px + 5, py + 5);
        pxFgc(selected ? Red() : Nearest_RGB_Color(128, 128, 128));
        pxRect(px - 2, py - 2, px + 2, py + 2);
    }
    pxFgc(keep);
}

void Draw_Group_Label(int x, int y, const char* text, int fill, int frame) {
    if (!text) return;
    const int keep = pxQFgc();
    const int w = pxQTxX(text, -1), h = RFONT_HEIGHT;
    const int r = h / 2, left = x - w / 2, right = left + w, top = y - r, bottom = top + h;
    pxFgc(fill);
    pxRect(left, top, right, bottom);
    for (int dy = -r; dy <= r; ++dy) {
        const int dx = int(std::sqrt(double(r * r - dy * dy)));
        pxLine(left - dx, y + dy, left, y + dy);
        pxLine(right, y + dy, right + dx, y + dy);
    }
    pxFgc(frame);
    pxLine(left, top, right, top);
    pxLine(left, top + 2, right, top + 2);
    pxLine(left, bottom, right, bottom);
    pxLine(left, bottom - 2, right, bottom - 2);
    pxArc(r, r, left, y, left, top, left, bottom, 0);
    pxArc(r, r, right, y, right, bottom, right, top, 0);
    pxFgc(Black());
    pxText(left, bottom - (h - RFONT_HEIGHT) / 2 - 3, text, -1);
    pxFgc(keep);
}

// ---- System table of the frame classes ----

int Apply_System_Table_To_Lines(Line_Table_Row* rows, int n) {
    std::vector<Model_Line*> by_index;
    for (Model_Line* l = head; l; l = l->next) {
        l->modelling = 0;
        by_index.push_back(l);
    }
    int unlinked = 0;
    for (int k = 0; k < n; ++k) {
        Line_Table_Row& r = rows[k];
        Model_Line* l = nullptr;
        if (r.id > 0 && size_t(r.id) <= by_index.size()) l = by_index[size_t(r.id - 1)];
        if (!l) {
            l = New_Line();
            l->modelling = 0;
            // A row copied from another takes over the class record of that row's line.
            const Model_Line* from = r.id < 0 && size_t(-r.id) <= by_index.size()
                                         ? by_index[size_t(-r.id - 1)]
                                         : nullptr;
            if (from && from->section) l->section = Copy_Frame_Section(from->section, l->section, 0);
            if (from && from->shell && l->shell) *l->shell = *from->shell;
        }
        r.line = l;
        l->number = r.number;
        l->start_number = r.start_node, l->end_number = r.end_node;
        Set_Name(l, r.name);
        Model_Point* a = Find_Point_By_Ext_Number(r.start_node);
        Model_Point* b = Find_Point_By_Ext_Number(r.end_node);
        if (!a || !b) {
            // An empty row (no number, no nodes) is no beam the user meant.
            if (r.number != 0 || r.start_node != 0 || r.end_node != 0) ++unlinked;
            continue;
        }
        if (l->start != a || l->end != b) {
            Add_Point_Line_Count(l->start, -1), Add_Point_Line_Count(l->end, -1);
            l->start = a, l->end = b;
            Add_Point_Line_Count(a, 1), Add_Point_Line_Count(b, 1);
        }
        Get_Point_Coords(a, &l->X1, &l->Y1, &l->Z1);
        Get_Point_Coords(b, &l->X2, &l->Y2, &l->Z2);
        if (View_Mode() != 0) {
            Get_Point_View_Coords(a, &l->x1, &l->y1, &l->z1);
            Get_Point_View_Coords(b, &l->x2, &l->y2, &l->z2);
        }
        l->in_plane = 1, l->in_view = 1;
        Mark_Point_Used(a), Mark_Point_Used(b);
        // The member holds its nodes: the clean-up after the node table keeps them.
        Add_Point_Work_Counter(a, 1), Add_Point_Work_Counter(b, 1);
        l->modelling = 1;
    }
    std::vector<Model_Line*> gone;
    for (Model_Line* l = head; l; l = l->next)
        if (!l->modelling) gone.push_back(l);
    for (int k = 0; k < n; ++k)
        if (rows[k].line && !rows[k].line->modelling) rows[k].line = nullptr;
    for (Model_Line* l : gone)
        Delete_Line(l);
    if (unlinked > 0) Unlinked_Rows_Message(unlinked);
    return unlinked;
}

int Fill_System_Table_From_Lines(Line_Table_Row* rows, int capacity) {
    int k = 0;
    for (Model_Line* l = head; l; l = l->next, ++k) {
        if (k >= capacity) continue;
        Line_Table_Row& r = rows[k];
        r = Line_Table_Row();
        r.id = k + 1;
        r.number = l->number;
        r.start_node = l->start_number, r.end_node = l->end_number;
        std::memcpy(r.name, l->name, sizeof r.name);
        r.line = l;
    }
    return k;
}

// The number of interior nodes of a line of the length at the element length: the mesh's and
// the division marks' count.
int Line_Interior_Node_Count(double length, double element_length) {
    const double h = element_length > 0.001 ? element_length : 0.001;
    const double q = length / h - 0.05;
    if (!(q >= 1)) return 0; // also a length that is no number
    return q < 1e9 ? int(q) : 1000000000;
}
