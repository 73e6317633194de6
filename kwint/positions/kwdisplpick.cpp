/*
 * Draws the support displacements of the current load case as symbols, makes them pickable and
 * lets the user select, edit and delete them, also from the model tree. A drawing pass copies the
 * points' pixels into the records and registers their pick boxes; picks then toggle the selection
 * or open a sheet, whose values go back into the record on OK. Init_Support_Displacements has to
 * run first, because selecting and picking use the kind number it registers. The queue generation
 * and the pending redraw area link the 3D drawing pass with later partial redraws, and the
 * remembered tree place serves the rebuild of the tree items.
 */
#include "kwint/positions/kwdisplpick.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// 0 until Init_Support_Displacements has registered the kind; Get_Selected_Displacements answers
// an empty list as long as it is 0.
int pick_kind = 0;
// Kept apart because the two sheets differ in size: 304 x 283 with six values, 240 x 319 with
// three.
Sheet_Place full_place, class_place;
// The folder of the tree items, for their rebuild.
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = Tree_Displacement;
// The draw-queue generation the records' queue nodes belong to (-1: none queued).
int queued_generation = -1;

// The codes given to the two buttons of both sheets; Run_Sheet waits for one of them.
enum { Sheet_Ok = 3, Sheet_Cancel = 4 };

int Current_Case() {
    return Chooser().load_image_key;
}
bool Plane_Mode() {
    return View_Mode() == 2;
}
// Loads and support displacements shown: the records can be picked, selected and listed.
bool Selectable() {
    const Display_Settings& s = Display();
    return s.s[Disp_Select_Load_Images] != 0 && s.s[Disp_Show_Displacements] != 0;
}
// Tests the point pointer first, so a caller that gets true may use d->point without a check of
// its own.
bool Point_Visible(const Support_Displacement* d) {
    return d->point && Is_Point_Visible(d->point);
}
// A record of the current load case at a visible point, outside the 3D view in the active plane.
bool Listed(const Support_Displacement* d) {
    return d->loadcase_id == Current_Case() && Point_Visible(d) &&
           (View_Mode() == 0 || d->point->in_plane);
}
// Does nothing for a record that already has a selection entry, so selecting twice does not enter
// it twice. The entry is not stored here: the kind was registered with the offset of
// selection_entry, which is where the selection finds the field.
void Select(Support_Displacement* d) {
    if (!d->selection_entry) Select_Object(pick_kind, d);
}
void Deselect(Support_Displacement* d) {
    if (d->selection_entry) Deselect_Object(d->selection_entry);
    d->selection_entry = nullptr;
}
void Toggle(Support_Displacement* d) {
    if (d->selection_entry)
        Deselect(d);
    else
        Select(d);
}
// A node is usable only in the queue generation it was made in. After the queue has moved on,
// draw_node may still hold an old pointer, so none is answered instead.
Draw_Queue_Node* Valid_Node(const Support_Displacement* d) {
    return queued_generation == Draw_Queue_Generation() ? d->draw_node : nullptr;
}
// A set of the record addresses, built in one walk, so that many foreign pointers can be tested
// without walking the list for each. The pointers are compared, not followed, so a deleted
// record's address can be tested too. Exists does the same for a single pointer.
std::unordered_set<const void*> Live_Records() {
    std::unordered_set<const void*> live;
    for (const Support_Displacement* d = First_Support_Displacement(); d; d = d->next)
        live.insert(d);
    return live;
}
bool Exists(const void* record) {
    for (const Support_Displacement* d = First_Support_Displacement(); d; d = d->next)
        if (d == record) return true;
    return false;
}

// The value texts of the labels and of the tree items, in the order vr, vs, vt, phi r, s, t.
std::vector<std::string> Value_Texts(const Support_Displacement* d, bool blanks) {
    const double v[6] = {d->vr, d->vs, d->vt, d->phi_r, d->phi_s, d->phi_t};
    static const char* const label[6] = {"vr=%.2f cm",         "vs=%.2f cm",
                                         "vt=%.2f cm",         "\xDAr=%.2f \x89",
                                         "\xDAs=%.2f \x89",    "\xDAt=%.2f \x89"};
    std::vector<std::string> out;
    for (int k = 0; k < 6; ++k) {
        // Only an exact zero is left out: 0.001 still gives a text, though it reads 0.00. With vr
        // = 0.5, vt = -1 and the rest zero the result is "vr=0.50 cm" and "vt=-1.00 cm"; a record
        // of zeros gives an empty list.
        if (v[k] == 0) continue;
        char text[64];
        std::snprintf(text, sizeof text, label[k], v[k]);
        // The tree joins the texts into one line and needs the blanks as separators; the labels in
        // the drawing stand on lines of their own.
        out.push_back(blanks ? " " + std::string(text) + " " : std::string(text));
    }
    return out;
}

// The icon: a settling support, its triangle pushed down off the ground line by an arrow, in
// a 27 x 21 box centred on (cx, cy).
void Draw_Icon(int cx, int cy, bool selected) {
    // The box runs from x0 to x0 + 26 and y0 to y0 + 20. For the centre (100, 50) that is 87 to
    // 113 and 40 to 60; the shadow lies one pixel further right and down and is drawn first, so
    // the filled box covers all but its edge.
    const int x0 = cx - 13, y0 = cy - 10;
    const int fill = selected ? RED_CI : YELLOW_CI;
    const int ink = selected ? WHITE_CI : BLUE_CI;
    pxFgc(MENUE_SHAD_CI);
    pxRect(x0 + 1, y0 + 1, x0 + 27, y0 + 21);
    pxFgc(fill);
    pxRect(x0, y0, x0 + 26, y0 + 20);
    pxFgc(ink);
    pxLine(x0, y0, x0 + 26, y0);
    pxLine(x0, y0 + 20, x0 + 26, y0 + 20);
    pxLine(x0, y0, x0, y0 + 20);
    pxLine(x0 + 26, y0, x0 + 26, y0 + 20);
    // The arrow down the left half.
    pxLine(x0 + 7, y0 + 3, x0 + 7, y0 + 15);
    pxLine(x0 + 8, y0 + 3, x0 + 8, y0 + 15);
    pxTri(x0 + 4, y0 + 12, x0 + 11, y0 + 12, x0 + 7, y0 + 17);
    // The support's triangle and its ground, right.
    pxTri(x0 + 19, y0 + 5, x0 + 14, y0 + 13, x0 + 24, y0 + 13);
    pxLine(x0 + 13, y0 + 15, x0 + 25, y0 + 15);
    // Four slanted strokes under the ground line, at k = 13, 16, 19 and 22, each leaning two
    // pixels to the left on its way down.
    for (int k = 13; k <= 23; k += 3)
        pxLine(x0 + k + 2, y0 + 15, x0 + k, y0 + 18);
}

// The callback given to the draw queue. During a partial redraw it leaves out symbols whose box
// lies outside the redraw box; the others are drawn from the record's present state, so a changed
// selection shows at once.
void Draw_Queued_Displacement(void* object) {
    Support_Displacement* d = static_cast<Support_Displacement*>(object);
    if (!d) return;
    int x0, y0, x1, y1;
    Get_Displacement_Symbol_Box(d, &x0, &y0, &x1, &y1);
    if (Skip_Outside_Redraw_Box(x0, y0, x1, y1)) return;
    Draw_Displacement_Symbol(d);
}

// The partial redraw of the 3D view over the boxes of the records, from the farthest of their
// queue entries on.
struct Pending {
    int generation = -1;
    Draw_Queue_Node* start = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Widens the area by one record. An area collected in an older queue generation is dropped
    // first, since its start node belongs to that queue. A record without a valid node, for
    // example one that was not in view, adds nothing.
    void Add(const Support_Displacement* d) {
        if (generation != Draw_Queue_Generation()) *this = Pending();
        Draw_Queue_Node* n = Valid_Node(d);
        if (!n) return;
        // The same box as in Get_Displacement_Symbol_Box; the two must be changed together, or a
        // replay clips the symbol or redraws too much.
        const int a = d->pixel_x - 3, b = d->pixel_y - 5, c = d->pixel_x + 31, e = d->pixel_y + 23;
        if (!start) {
            x0 = a, y0 = b, x1 = c, y1 = e;
            start = n;
        } else {
            // The smaller key is the farther one. The replay has to start at the farthest record,
            // so that whatever lies in front of it is drawn over it again in the right order.
            if (Draw_Queue_Key(n) < Draw_Queue_Key(start)) start = n;
            x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, e);
        }
        generation = Draw_Queue_Generation();
    }
    void Flush() {
        // Without a start node, or after the queue has been rebuilt, nothing is replayed.
        if (!start || generation != Draw_Queue_Generation()) return;
        Partial_Redraw_Box& box = Partial_Redraw();
        box.left = x0, box.top = y0, box.right = x1, box.bottom = y1;
        Begin_Inner_Viewport();
        Flush_Draw_Queue(start);
        End_Inner_Viewport();
    }
};
Pending pending;

// The symbol drawn again at once (plane view) or the queue replayed over its box (3D view).
void Redraw_Symbol(Support_Displacement* d) {
    if (Plane_Mode()) {
        Draw_Displacement_Symbol(d);
        return;
    }
    // Takes over the area left by earlier picks with action 2 and empties the shared one, so their
    // boxes and this record's are replayed together and not a second time with the next pick.
    Pending area = pending;
    pending = Pending();
    area.Add(d);
    area.Flush();
}

// A label and its unit beside a field of the sheets: the letter with its index below.
void Field_Label(int x, int y, const char* letter, const char* index) {
    Draw_Funny_Text_to_PS(x, y, letter, 0, 0);
    if (index && *index) Draw_Funny_Text_to_PS(x + 8, y + 4, index, 2, 0);
}

// The sheet's end: the code that ended it (OK or cancel).
int Run_Sheet(int cancel) {
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(cancel);
        if (code == Sheet_Ok || code == Sheet_Cancel) break;
    }
    return code;
}

// Pushes the screen viewport and leaves it pushed: the caller has to call Pop_Viewport after its
// own follow-up work and before it redraws the view.
void Open_Sheet(Support_Displacement* d) {
    Push_Viewport(Viewport_Screen);
    char line[96];
    std::snprintf(line, sizeof line, "individuelle Bearbeitung des Lastbildes auf Punkt %d",
                  d->point ? d->point->number : 0);
    Show_Message_Line(line);
    Edit_Support_Displacement(d);
    Clear_Message_Line();
}

} // namespace

void Init_Support_Displacements(void) {
    Delete_All_Displacements();
    // The records are dropped on each call, but the kind is registered once and keeps its number.
    // The offsets tell the pick and selection code where a record keeps its two pointers, so
    // renaming or moving these fields in the struct needs no change here.
    if (pick_kind == 0)
        pick_kind = Register_Pick_Object_Kind(Pick_Displacement,
                                              offsetof(Support_Displacement, pick_object),
                                              offsetof(Support_Displacement, selection_entry));
}

int Displacement_Pick_Kind(void) {
    return pick_kind;
}

// ---- Drawing and picking ----

void Get_Displacement_Symbol_Box(const Support_Displacement* d, int* x0, int* y0, int* x1,
                                 int* y1) {
    // Each output pointer may be null when that edge is not wanted. The box holds the icon with
    // its shadow and a margin of 3 to 4 pixels: with pixel_x = 100 the icon spans 101 to 127, its
    // shadow ends at 128 and the box runs from 97 to 131.
    if (!d) return;
    if (x0) *x0 = d->pixel_x - 3;
    if (y0) *y0 = d->pixel_y - 5;
    if (x1) *x1 = d->pixel_x + 31;
    if (y1) *y1 = d->pixel_y + 23;
}

void Register_Displacement_Pick_Box(Support_Displacement* d) {
    if (!d) return;
    // The old box goes first, so a record that is drawn again does not leave a second one behind.
    // pixel_x and pixel_y must be set before the call.
    if (d->pick_object) Remove_Pick_Object(d->pick_object);
    d->pick_object = nullptr;
    int x0, y0, x1, y1;
    Get_Displacement_Symbol_Box(d, &x0, &y0, &x1, &y1);
    Add_Pick_Object(pick_kind, d, x0, y0, x1, y1);
}

void Draw_Displacement_Symbol(Support_Displacement* d) {
    if (!d || d->loadcase_id != Current_Case() || !Display().s[Disp_Show_Displacements] ||
        !Point_Visible(d))
        return;
    // The drawing colour is kept and put back at the end, because the icon changes it several
    // times.
    const int keep = pxQFgc();
    const int pushed = Begin_Object_Drawing();
    const bool selected = d->selection_entry != nullptr;
    Draw_Icon(d->pixel_x + 14, d->pixel_y + 9, selected);
    if (Displacement_Values_Shown()) {
        // The labels stand below the icon, 9 pixels apart: three values come at pixel_y + 24, + 33
        // and + 42. Zero values take no line.
        int y = d->pixel_y + 24;
        for (const std::string& text : Value_Texts(d, false)) {
            Draw_Label_Box(d->pixel_x + 14, y, 0, 0, selected ? RED_CI : BLACK_CI, text.c_str());
            y += 9;
        }
    }
    End_Object_Drawing(pushed);
    pxFgc(keep);
}

void Queue_Draw_Support_Displacements(int flag) {
    if (View_Mode() != 0 || !flag) return;
    // Noted before the loop, so the nodes queued below count as valid until the queue's next
    // generation.
    queued_generation = Draw_Queue_Generation();
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        // Box and node are cleared for every record before the filter, so one of another load case
        // or a hidden point can no longer be picked or used as the start of a replay.
        if (d->pick_object) Remove_Pick_Object(d->pick_object);
        d->pick_object = nullptr;
        d->draw_node = nullptr;
        const Model_Point* p = d->point;
        if (d->loadcase_id != Current_Case() || !p || !p->in_view || !Is_Point_Visible(p))
            continue;
        d->pixel_x = p->px, d->pixel_y = p->py;
        // The small addition puts the symbol in front of its own point, as larger keys are nearer;
        // a point at vz = 2.0 gives the key 2.3.
        d->depth_key = p->vz + 0.3;
        Register_Displacement_Pick_Box(d);
        d->draw_node = Queue_Draw_Item(d->depth_key, d, Draw_Queued_Displacement);
    }
}

void Draw_Plane_Support_Displacements(void) {
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        if (d->pick_object) Remove_Pick_Object(d->pick_object);
        d->pick_object = nullptr;
        const Model_Point* p = d->point;
        // The test comes after the old pick box has been removed, so outside the plane view this
        // call still clears the boxes and draws nothing.
        if (!Plane_Mode() || d->loadcase_id != Current_Case() || !p || !p->in_plane) continue;
        d->pixel_x = p->px, d->pixel_y = p->py;
        d->depth_key = p->vz + 0.3;
        Draw_Displacement_Symbol(d);
        Register_Displacement_Pick_Box(d);
    }
}

int Pick_Displacement(void* object, int action, int, int) {
    Support_Displacement* d = static_cast<Support_Displacement*>(object);
    // Answers 0 when the record cannot be picked at present, else 1. The load case is not tested
    // here, because the drawing passes register boxes for records of the current one.
    if (!d || !Selectable() || !Point_Visible(d)) return 0;
    if (action == 1 && DOUBLE_CLICK) {
        Open_Sheet(d);
        // May delete the record just edited, if its six values are now zero, so d must not be used
        // from here on. The tree and the view are brought up to date afterwards.
        Remove_Empty_Displacements();
        Model_Tree_Changed();
        Pop_Viewport();
        Redraw_View();
        return 1;
    }
    if (action == 1) {
        Toggle(d);
        Redraw_Symbol(d);
    } else if (action == 2) {
        Toggle(d);
        Draw_Displacement_Symbol(d);
        // Action 2 draws the symbol at once and, outside the plane view, only collects its box; a
        // later action 1 replays the whole collected area through Redraw_Symbol.
        if (!Plane_Mode()) pending.Add(d);
    } else if (action == 3) {
        Deselect(d);
    }
    return 1;
}

// ---- Sheets ----

int Edit_Support_Displacement(Support_Displacement* d) {
    if (!d) return 0;
    // All six values are offered for this one problem class; every other class goes to the sheet
    // with three.
    if (Problem_Class() != Class_Faltwerk) return Edit_Displacement_By_Class(d);
    constexpr int W = 304, H = 283;
    int x0, y0;
    if (!Open_Sheet_At(full_place, W, H, "Auflagerzwangsverformungen", Sheet_Cancel, &x0, &y0))
        return 0;
    Set_Windows_Break_Button(Sheet_Cancel);
    // The fields work on a copy, so cancelling leaves the record as it was. Values 0 to 2 are the
    // displacements and 3 to 5 the rotations, which is why the loop below binds v[k] and v[3 + k]
    // in the same row.
    double v[6] = {d->vr, d->vs, d->vt, d->phi_r, d->phi_s, d->phi_t};
    static const char* const index[3] = {"r", "s", "t"};
    for (int k = 0; k < 3; ++k) {
        const int y = y0 + 150 + 28 * k;
        Field_Label(x0 + 14, y + 14, "v", index[k]);
        Add_Float_to_PS(x0 + 34, y, 8, "%8.2f", 1, 0, &v[k]);
        Draw_Funny_Text_to_PS(x0 + 118, y + 14, "cm", 0, 0);
        Field_Label(x0 + 160, y + 14, "\xDA", index[k]);
        Add_Float_to_PS(x0 + 180, y, 8, "%8.2f", 1, 0, &v[3 + k]);
        Draw_Funny_Text_to_PS(x0 + 264, y + 14, "\x89", 0, 0);
    }
    Draw_Funny_Area_to_PS(3, x0 + 151, y0 + 144, x0 + 152, y0 + 232, 0);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, Sheet_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#EDIT_LP_VLOAD");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, Sheet_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    // The picture is painted directly and not as a part of the sheet, so it needs the sheet's
    // offset from x0, y0 and can be drawn only after the sheet has been activated.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB(Dlgkit_Picture("vl_rst.bmp").c_str(), x0 + dx + 12, y0 + dy + 30,
                         x0 + dx + W - 13, y0 + dy + 136, 201, -1, 192, 192, 192);
    const int code = Run_Sheet(Sheet_Cancel);
    Keep_Sheet_Place(full_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code != Sheet_Ok) return 0;
    d->vr = v[0], d->vs = v[1], d->vt = v[2];
    d->phi_r = v[3], d->phi_s = v[4], d->phi_t = v[5];
    return 1;
}

int Edit_Displacement_By_Class(Support_Displacement* d) {
    if (!d) return 0;
    // One row of the sheet: its label, its unit and the record member it edits. The member pointer
    // lets the same loops read and write whichever three values the problem class uses.
    struct Field {
        const char* letter;
        const char* index;
        const char* unit;
        double Support_Displacement::*value;
    };
    using S = Support_Displacement;
    const int cls = Problem_Class();
    const char* picture;
    Field fields[3];
    if (cls == Class_Platte) {
        picture = "vl_rst_platte.bmp";
        fields[0] = {"v", "t", "cm", &S::vt};
        fields[1] = {"\xDA", "r", "\x89", &S::phi_r};
        fields[2] = {"\xDA", "s", "\x89", &S::phi_s};
    } else if (cls == Class_Scheibe) {
        picture = "vl_rst_scheibe.bmp";
        fields[0] = {"v", "r", "cm", &S::vr};
        fields[1] = {"v", "t", "cm", &S::vt};
        fields[2] = {"\xDA", "s", "\x89", &S::phi_s};
    } else {
        // For the remaining classes the axes are labelled X, Z and Y, but the values go into vr,
        // vt and phi_s, the same members as for the Scheibe.
        picture = "vload_edit.bmp";
        fields[0] = {"v", "X", "cm", &S::vr};
        fields[1] = {"v", "Z", "cm", &S::vt};
        fields[2] = {"\xDA", "Y", "\x89", &S::phi_s};
    }
    constexpr int W = 240, H = 319;
    int x0, y0;
    if (!Open_Sheet_At(class_place, W, H, "Auflagerzwangsverformungen", Sheet_Cancel, &x0, &y0))
        return 0;
    Set_Windows_Break_Button(Sheet_Cancel);
    double v[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = d->*fields[k].value;
        const int y = y0 + 200 + 28 * k;
        Field_Label(x0 + 40, y + 14, fields[k].letter, fields[k].index);
        Add_Float_to_PS(x0 + 70, y, 8, "%8.2f", 1, 0, &v[k]);
        Draw_Funny_Text_to_PS(x0 + 156, y + 14, fields[k].unit, 0, 0);
    }
    Draw_Funny_Area_to_PS(2, x0 + 20, y0 + 30, x0 + W - 20, y0 + 190, 0);
    Add_Single_Button_to_PS(x0 + 10, y0 + H - 30, Sheet_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#EDIT_LP_VLOAD");
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, Sheet_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    pxDrawTransparentDIB(Dlgkit_Picture(picture).c_str(), x0 + dx + 23, y0 + dy + 33,
                         x0 + dx + W - 23, y0 + dy + 187, 201, -1, 192, 192, 192);
    const int code = Run_Sheet(Sheet_Cancel);
    Keep_Sheet_Place(class_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    // On OK the three shown values are written and the other three stay untouched. A hidden value
    // that is not zero therefore still keeps the record from counting as empty.
    if (code != Sheet_Ok) return 0;
    for (int k = 0; k < 3; ++k)
        d->*fields[k].value = v[k];
    return 1;
}

// ---- Commands ----

void Edit_Displacement_Of_Point(Model_Point* point) {
    if (!point) return;
    // Saved before a missing record is made, so that undo also takes the new record away. Each way
    // out that changes nothing discards this state again.
    Save_Current_Data_to_Undo("St\x81tzenverschiebung eines Punktes bearbeiten");
    Support_Displacement* d = Find_Displacement(point, Current_Case());
    const bool made = d == nullptr;
    if (made) d = Find_Or_New_Displacement(Current_Case(), point);
    if (!d) { // no load case is current
        Discard_Undo_State();
        return;
    }
    if (Edit_Support_Displacement(d)) {
        // Entering only zeros on OK thus removes the point's displacement; d may be gone after
        // this call.
        Remove_Empty_Displacements();
        Model_Tree_Changed();
    } else {
        // Only a record made for this sheet is deleted on cancel; one that was there before stays
        // with its old values.
        if (made) Delete_Support_Displacement(d);
        Discard_Undo_State();
    }
}

void Select_Point_Displacement(Model_Point* point) {
    if (!point) return;
    // A point without a displacement gets a record of zeros, so that it can be selected and later
    // filled by Unify_Displacements. Until Remove_Empty_Displacements runs, such a record stays in
    // the list.
    Support_Displacement* d = Find_Or_New_Displacement(Current_Case(), point);
    if (d) Select(d);
}

void Unify_Displacements(void) {
    const std::vector<Support_Displacement*> selected = Get_Selected_Displacements();
    if (selected.empty()) return;
    Save_Current_Data_to_Undo("St\x81tzenverschiebung ausgew\x84hlter Punkte vereinheitlichen");
    // The sheet edits the first selected record, and on OK its values are copied to the others.
    // With three selected records the second and third end up equal to the first.
    if (Edit_Support_Displacement(selected[0])) {
        for (size_t k = 1; k < selected.size(); ++k)
            Copy_Displacement_Values(selected[0], selected[k]);
    } else {
        Discard_Undo_State();
    }
    // Runs after a cancel as well, which clears the zero records that selecting points has made.
    // The pointers in selected may be stale from here on; the deselection below walks the list
    // itself.
    Remove_Empty_Displacements();
    Deselect_All_Support_Displacements();
    Model_Tree_Changed();
    Redraw_View();
}

// ---- Selection ----

void Apply_Selection_To_Displacements(int mode, void** objects, int count) {
    // Mode 0 toggles, 1 selects and -1 deselects; another mode only clears stale entries. With
    // mode 0 an object given twice is toggled twice and ends as it began.
    if (!objects || count <= 0) return;
    const std::unordered_set<const void*> live = Live_Records();
    for (int k = 0; k < count; ++k) {
        if (!objects[k]) continue;
        // Must come before the object is used: a pointer to a deleted record is set to null in the
        // caller's array, even while the displacements are not selectable.
        if (!live.count(objects[k])) {
            objects[k] = nullptr;
            continue;
        }
        if (!Selectable()) continue;
        Support_Displacement* d = static_cast<Support_Displacement*>(objects[k]);
        if (!Listed(d)) continue;
        if (mode == 0)
            Toggle(d);
        else if (mode == 1)
            Select(d);
        else if (mode == -1)
            Deselect(d);
    }
}

// A copy of the selection in its own order. Callers may delete or deselect the records while they
// go through it, which would disturb the running First/Next walk.
std::vector<Support_Displacement*> Get_Selected_Displacements(void) {
    std::vector<Support_Displacement*> out;
    if (!pick_kind) return out;
    for (void* o = First_Selected_Object(pick_kind); o; o = Next_Selected_Object())
        out.push_back(static_cast<Support_Displacement*>(o));
    return out;
}

void Select_All_Displacements(void) {
    if (!Selectable()) return;
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        // Records already selected are passed over, so their tree items are not touched either.
        if (d->selection_entry || !Listed(d)) continue;
        Select(d);
        if (d->tree_item) Set_Tree_Item_Flag(d->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

void Deselect_All_Support_Displacements(void) {
    // Taken from the record list and not limited to the current load case, so entries left from
    // another one are cleared too. With none selected, menu and view are left alone.
    std::vector<Support_Displacement*> left;
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next)
        if (d->selection_entry) left.push_back(d);
    if (left.empty()) return;
    // An area of its own, so the boxes are replayed once after the last record and the pending
    // area of the picks is not mixed in.
    Pending area;
    for (Support_Displacement* d : left) {
        Deselect(d);
        if (d->tree_item) Set_Tree_Item_Flag(d->tree_item, 0);
        if (Plane_Mode())
            Draw_Displacement_Symbol(d);
        else
            area.Add(d);
    }
    if (Plane_Mode())
        Redraw_Plane_View();
    else
        area.Flush();
    Update_Menu_Status();
}

void Delete_Selected_Displacements(int redraw) {
    // The pointers are dead after the loop; only the emptiness of the list is used then. With
    // redraw 0 the caller takes care of the menu and the view.
    const std::vector<Support_Displacement*> doomed = Get_Selected_Displacements();
    for (Support_Displacement* d : doomed)
        Delete_Support_Displacement(d);
    if (!doomed.empty()) Model_Tree_Changed();
    if (redraw) {
        Update_Menu_Status();
        Redraw_View();
    }
}

// ---- Model tree ----

void Format_Displacement_Text(int kind, TreeView* tree, TreeViewItem* folder) {
    // The old items leave the tree they were made in, which need not be the new one.
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        if (d->tree_item) Remove_Tree_Item(tree_view, d->tree_item);
        d->tree_item = nullptr;
    }
    // Remembered even when tree or folder is null: the old items are then removed, no new ones are
    // made, and a later rebuild does nothing until a new place is given.
    tree_view = tree, tree_parent = folder, tree_kind = kind;
    if (!tree || !folder) return;
    for (Support_Displacement* d = First_Support_Displacement(); d; d = d->next) {
        if (!Listed(d)) continue;
        char head[64];
        // Listed has made sure that the point exists. Point 12 with vr = 0.5 gives "... auf Punkt
        // 12:  vr=0.50 cm ".
        std::snprintf(head, sizeof head, "... auf Punkt %d: ", d->point->number);
        std::string label = head;
        for (const std::string& text : Value_Texts(d, true))
            label += text;
        d->tree_item =
            Add_Owned_Tree_Item(tree, folder, label.c_str(), d->selection_entry != nullptr, kind, d);
    }
}

void Rebuild_Displacement_Tree_Items(void) {
    Format_Displacement_Text(tree_kind, tree_view, tree_parent);
}

void Edit_Displacement_Image(void* object, int open) {
    // The object comes from a tree item and may outlive its record, so it is looked up in the list
    // before it is used as one.
    if (!Selectable() || !object || !Exists(object)) return;
    Support_Displacement* d = static_cast<Support_Displacement*>(object);
    if (!open) {
        Toggle(d);
        if (d->tree_item) Set_Tree_Item_Flag(d->tree_item, d->selection_entry ? 1 : 0);
        Update_Menu_Status();
        Redraw_View();
        return;
    }
    Open_Sheet(d);
    Pop_Viewport();
    Redraw_View();
}

int Displacement_Values_Shown(void) {
    // The value switches form a second group in the same order as the show switches, counted from
    // the point loads. If displacements come n places after point loads in the first group, their
    // value switch is n places after Disp_Ordinates_First; reordering one group alone would read
    // the wrong switch.
    return Display().s[Disp_Ordinates_First + (Disp_Show_Displacements - Disp_Show_Point_Loads)] != 0;
}
