/*
 * Turns picks in the view, clicks in the model tree and menu commands into selection entries on
 * line-load records, and keeps the entry count, the tree flags and the redraw in step with them.
 * Each record has five selection slots, and every change to them goes through Select, Deselect or
 * Toggle, so slot and count move together. The pick kinds must be registered first, because
 * selecting and walking the selection both go by the numbers in kinds. Boxes gathered by event 2
 * wait in pending until the next event 1 takes them over and flushes them. For the frame classes
 * the tree functions hand over to their beam-load counterparts.
 */
#include "kwint/loads/kwlloadpick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/frame/kwbeamloadtree.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadsheet.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/kwloadcount.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/input.h"

namespace {

// Indexed by component - 1. A 0 means not registered yet, which the registration and
// Component_Of_Kind both rely on.
int kinds[5] = {0, 0, 0, 0, 0};
constexpr int Whole = 4; // the slot of the beam-special-load component: the whole-load entry

// The target of the last tree fill, kept so that Rebuild_Line_Load_Tree can fill it again without
// arguments. The view is compared with Model_Tree() before a rebuild uses it.
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;
int tree_kind = Tree_Line_Load;

bool Frame_Class() {
    const int c = Problem_Class();
    return c == Class_Ebener_Rahmen || c == Class_Rotationsschale;
}
// View mode 0 is the 3D view; every other value is treated as plane mode.
bool Three_D() {
    return View_Mode() == 0;
}
bool Enabled() {
    return Display().s[Disp_Show_Line_Loads] != 0 && Display().s[Disp_Select_Load_Images] != 0;
}
// A record without a line never passes, so code behind this test may use l->line.
bool Current(const Line_Load* l) {
    return l->loadcase == Chooser().load_image_key && l->line;
}
// Current has to come first, since the visibility and plane tests take the line it has checked.
// The active plane restricts the list in plane mode only.
bool Listed(const Line_Load* l) {
    return Current(l) && Is_Line_Visible(l->line) &&
           (Three_D() || Is_Line_In_Active_Plane(l->line));
}
bool Any_Selected(const Line_Load* l) {
    for (const Selection_Entry* e : l->selection)
        if (e) return true;
    return false;
}
// The record's selected state as its tree item shows it.
bool Shown_Selected(const Line_Load* l) {
    // In plane mode slot 4 alone decides: a record with only slot 0 filled shows as unselected
    // there, but as selected in the 3D view.
    return Three_D() ? Any_Selected(l) : l->selection[Whole] != nullptr;
}
// Gives the component as 1 to 5, or 0 for the kind of another object, so callers can use the
// result as a condition. The test for kind 0 keeps unregistered slots from matching.
int Component_Of_Kind(int kind) {
    for (int k = 0; k < 5; ++k)
        if (kinds[k] == kind && kind != 0) return k + 1;
    return 0;
}
// Selecting a filled slot again does nothing, so an entry is never counted twice.
void Select(Line_Load* l, int slot) {
    if (l->selection[slot]) return;
    Select_Object(kinds[slot], l);
    // The slot is filled by way of the selection offset given at registration, not here. Reading
    // it back tells whether the object was really selected, and only then does the count rise.
    if (l->selection[slot]) Add_Selected_Line_Load_Entries(1);
}
// The count falls only when an entry existed and its removal succeeded; the slot is empty
// afterwards in either case.
void Deselect(Line_Load* l, int slot) {
    if (l->selection[slot] && Deselect_Object(l->selection[slot]))
        Add_Selected_Line_Load_Entries(-1);
    l->selection[slot] = nullptr;
}
void Toggle(Line_Load* l, int slot) {
    if (l->selection[slot])
        Deselect(l, slot);
    else
        Select(l, slot);
}
// The addresses of the records now in the list. A pointer kept elsewhere can be looked up here
// without being dereferenced, which matters when its record may have been deleted.
std::unordered_set<const Line_Load*> Live() {
    std::unordered_set<const Line_Load*> live;
    for (const Line_Load* l = First_Line_Load(); l; l = l->next)
        live.insert(l);
    return live;
}

// The pending partial redraw of a rubber band: the component's entry with its depth.
Pending_Redraw pending;
void Add_Pending(Pending_Redraw& r, Line_Load* l, int component) {
    Draw_Queue_Node* node = l->draw_node[component - 1];
    // A component without a queue entry has nothing to redraw and adds no box.
    if (!node) return;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Get_Line_Load_Box(l, component, &x0, &y0, &x1, &y1);
    r.Add(node, l->depth[component - 1], x0, y0, x1, y1);
}

// Whether the pixel lies near a stroke of the component's diagram.
bool Hit(Line_Load* l, int component, int x, int y) {
    // The beam special loads get no stroke test; an event that reaches this point counts as a hit.
    if (component == 5) return true;
    const int n = l->stations;
    // n counts the intervals, so there are n + 1 stations: with n = 4 the loop visits stations 0
    // to 4.
    for (int j = 0; j <= n; ++j) {
        const double* p = Line_Load_Station(l, component, j);
        if (!p) return false;
        if (component < 4) {
            const int bx = int(p[Force_Pix_Base]), by = int(p[Force_Pix_Base + 1]);
            const int tx = int(p[Force_Pix_Tail]), ty = int(p[Force_Pix_Tail + 1]);
            // The stem of this station from base to tail comes first, then the base line and the
            // tail line to the next station, so the whole outline and its inner stems can be hit.
            if (Point_Near_Segment(bx, by, tx, ty, x, y)) return true;
            // The last station has no successor to connect to.
            if (j < n) {
                const double* q = Line_Load_Station(l, component, j + 1);
                if (Point_Near_Segment(bx, by, int(q[Force_Pix_Base]), int(q[Force_Pix_Base + 1]),
                                       x, y) ||
                    Point_Near_Segment(tx, ty, int(q[Force_Pix_Tail]), int(q[Force_Pix_Tail + 1]),
                                       x, y))
                    return true;
            }
        } else {
            const double* m = p + Moment_Pix;
            // The points lie as x, y pairs, so segment i reads m[2i] to m[2i + 3]. Stopping at i +
            // 1 < Moment_Points keeps the last read inside the last point.
            for (int i = 0; i + 1 < Moment_Points; ++i)
                if (Point_Near_Segment(int(m[2 * i]), int(m[2 * i + 1]), int(m[2 * i + 2]),
                                       int(m[2 * i + 3]), x, y))
                    return true;
        }
    }
    return false;
}

// The registry's callback signature has no room for a component, so each instantiation carries its
// own number.
template <int C> int Pick_Component(void* object, int event, int x, int y) {
    return Line_Load_Pick_Callback(static_cast<Line_Load*>(object), event, x, y, C);
}
const Pick_Fct Callbacks[5] = {Pick_Component<1>, Pick_Component<2>, Pick_Component<3>,
                               Pick_Component<4>, Pick_Component<5>};

const char* const Axis_Names[3][3] = {{"X", "Y", "Z"}, {"l", "m", "n"}, {"x", "y", "z"}};

} // namespace

void Register_Line_Load_Pick_Kinds(void) {
    // A filled first kind marks the work as done, which makes repeated calls harmless.
    if (kinds[0]) return;
    // Each kind gets the byte offsets of its own element in the record's pick and selection
    // arrays: k = 2 leads to pick[2] and selection[2]. The two arrays must therefore stay arrays
    // of pointers in the same component order.
    for (int k = 0; k < 5; ++k)
        kinds[k] = Register_Pick_Object_Kind(
            Callbacks[k], offsetof(Line_Load, pick) + size_t(k) * sizeof(Pick_Object*),
            offsetof(Line_Load, selection) + size_t(k) * sizeof(Selection_Entry*));
}

int Line_Load_Pick_Kind(int component) {
    return component >= 1 && component <= 5 ? kinds[component - 1] : 0;
}

// Event 1 is the single pick with hit test and double click, event 2 the step of a rubber band,
// which toggles without a hit test. A return of 0 leaves the event unhandled.
int Line_Load_Pick_Callback(Line_Load* l, int event, int x, int y, int component) {
    if (!l || component < 1 || component > 5 || !Enabled()) return 0;
    if (!l->line || !Is_Line_Visible(l->line)) return 0;
    const bool three_d = Three_D();
    // Without stations there is no 3D diagram that could be hit.
    if (three_d && l->stations <= 0) return 0;
    const int slot = component - 1;
    if (event == 1) {
        // Only the 3D view tests the strokes; plane mode takes the event as it comes.
        if (three_d && !Hit(l, component, x, y)) return 0;
        if (DOUBLE_CLICK) {
            Push_Viewport(Viewport_Screen);
            char line[96];
            std::snprintf(line, sizeof line, "individuelle Bearbeitung Linienlastgruppe auf Line %d",
                          Get_Line_Ext_Number(l->line));
            Show_Message_Line(line);
            if (component == 5 && three_d) Open_Special_Loads_At_Once();
            // The record may be left empty by the sheet and then be deleted by
            // Remove_Empty_Line_Loads, so l must not be used after that call. The scale factors
            // are computed from what remains, before the redraw.
            if (Edit_Line_Load_Sheet(l)) {
                Model_Tree_Changed();
                Remove_Empty_Line_Loads();
                Calc_Load_Scale_Factors();
                Redraw_View();
            }
            Update_Menu_Status();
            Pop_Viewport();
            return 1;
        }
        Toggle(l, slot);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, Shown_Selected(l) ? 1 : 0);
        if (three_d) {
            // The boxes of the rubber band are moved into a local area and pending is emptied,
            // then this component joins them and all are redrawn in one flush.
            Pending_Redraw area = pending;
            pending = Pending_Redraw();
            Add_Pending(area, l, component);
            area.Flush();
        }
        return 1;
    }
    if (event == 2) {
        Toggle(l, slot);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, Shown_Selected(l) ? 1 : 0);
        if (three_d) {
            // The component is drawn at once as feedback, while its box waits in pending for the
            // full partial redraw.
            Draw_Line_Load(l, component);
            Add_Pending(pending, l, component);
        }
        return 1;
    }
    // Other events count as handled once the checks above have passed, but change nothing.
    return 1;
}

// Only looks at pending; emptying it is left to the pick callback and to Deselect_All_Line_Loads.
Draw_Queue_Node* Line_Load_Redraw_Start(void) {
    return pending.Due() ? pending.start : nullptr;
}

void Select_All_Line_Loads(void) {
    if (Frame_Class() || !Enabled()) return;
    const bool three_d = Three_D();
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (!Listed(l)) continue;
        if (three_d) {
            for (int k = 0; k < 5; ++k)
                if (l->present[k]) Select(l, k);
        } else {
            // The whole-load entry is made whether or not present[4] is set, since in plane mode
            // it stands for the complete record.
            Select(l, Whole);
        }
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

// Starts a walk over the mixed selection and skips objects of other kinds. The component is
// written only when a record is found, and may be null if the caller does not need it.
Line_Load* First_Selected_Line_Load(int* component) {
    int kind = 0;
    for (void* o = First_Selected_Any(&kind); o; o = Next_Selected_Any(&kind))
        if (const int c = Component_Of_Kind(kind)) {
            if (component) *component = c;
            return static_cast<Line_Load*>(o);
        }
    return nullptr;
}

// The position of the walk is not passed in, so it is shared: starting another walk between two
// calls loses the place.
Line_Load* Next_Selected_Line_Load(int* component) {
    int kind = 0;
    for (void* o = Next_Selected_Any(&kind); o; o = Next_Selected_Any(&kind))
        if (const int c = Component_Of_Kind(kind)) {
            if (component) *component = c;
            return static_cast<Line_Load*>(o);
        }
    return nullptr;
}

void Deselect_All_Line_Loads(void) {
    if (Count_Selected_Line_Loads() == 0) return;
    pending = Pending_Redraw();
    const bool three_d = Three_D();
    // The entries are copied out first, because deselecting during the walk would change the list
    // being walked. A record with three selected components appears three times, once for each
    // slot.
    std::vector<std::pair<Line_Load*, int>> entries;
    int component = 0;
    for (Line_Load* l = First_Selected_Line_Load(&component); l;
         l = Next_Selected_Line_Load(&component))
        entries.emplace_back(l, component);
    Pending_Redraw area;
    for (auto& [l, c] : entries) {
        Deselect(l, c - 1);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 0);
        if (three_d) Add_Pending(area, l, c);
    }
    // Plane mode has no partial redraw here and draws the whole view instead.
    if (three_d)
        area.Flush();
    else
        Redraw_Plane_View();
    Update_Menu_Status();
}

void Delete_Selected_Line_Loads(int redraw) {
    const bool plane = !Three_D();
    for (int i = 1; i <= 5; ++i) {
        // Collected before the changes for the same reason as in Deselect_All_Line_Loads.
        std::vector<Line_Load*> selected;
        for (void* o = First_Selected_Object(kinds[i - 1]); o; o = Next_Selected_Object())
            selected.push_back(static_cast<Line_Load*>(o));
        for (Line_Load* l : selected) {
            Deselect(l, i - 1);
            if (l->pick[i - 1]) Remove_Pick_Object(l->pick[i - 1]);
            l->pick[i - 1] = nullptr;
            // In plane mode an entry in any slot clears the complete record, in the 3D view only
            // the component of this pass.
            if (plane) {
                for (int k = 0; k < 4; ++k)
                    l->start[k] = l->end[k] = 0, l->present[k] = 0;
                l->gamma = l->t0 = l->dtm = l->dtn = 0;
                l->present[4] = 0;
            } else if (i <= 4) {
                l->present[i - 1] = 0;
                l->start[i - 1] = l->end[i - 1] = 0;
            } else {
                l->gamma = l->t0 = l->dtm = l->dtn = 0;
                l->present[4] = 0;
            }
        }
    }
    // Has to wait until all five passes are over: a record selected in slots 0 and 4 is visited in
    // the first and again in the fifth pass.
    Remove_Empty_Line_Loads();
    if (redraw) {
        Update_Menu_Status();
        Redraw_View();
    }
}

// Takes the first line-load entry again and again and replaces it while it is of component 5. A
// record with present[0] and present[4] goes from the one entry 5 to the entries 1 and 5.
void Split_Whole_Line_Load_Selections(void) {
    if (Count_Selected_Line_Loads() <= 0) return;
    const Line_Load* first = nullptr;
    for (;;) {
        int component = 0;
        Line_Load* l = First_Selected_Line_Load(&component);
        // The comparison with the first record ends the round when its component 5 entry, made
        // anew because of present[4], comes up again.
        if (!l || component != 5 || l == first) return;
        if (!first) first = l;
        Deselect(l, Whole);
        for (int k = 0; k < 5; ++k)
            if (l->present[k]) Select(l, k);
    }
}

Line_Load** Get_Selected_Line_Loads(int* count) {
    if (count) *count = 0;
    if (Frame_Class() || Count_Selected_Line_Loads() == 0) return nullptr;
    std::vector<Line_Load*> out;
    std::unordered_set<const Line_Load*> seen;
    int component = 0;
    for (Line_Load* l = First_Selected_Line_Load(&component);
         l && int(out.size()) < Count_Selected_Line_Loads(); l = Next_Selected_Line_Load(&component))
        if (seen.insert(l).second) out.push_back(l);
    if (out.empty()) return nullptr;
    Line_Load** array = new Line_Load*[out.size()];
    std::copy(out.begin(), out.end(), array);
    if (count) *count = int(out.size());
    return array;
}

void Apply_Line_Load_Members(int mode, Line_Load** members, int count) {
    if (Frame_Class() || !Enabled() || !members || count <= 0) return;
    // The members come from a stored list whose records may have been deleted since. Such pointers
    // are set to null in the caller's array and never dereferenced.
    const auto live = Live();
    const bool three_d = Three_D();
    for (int m = 0; m < count; ++m) {
        Line_Load* l = members[m];
        if (!l) continue;
        if (!live.count(l)) {
            members[m] = nullptr;
            continue;
        }
        if (!Listed(l)) continue;
        for (int k = 0; k < 5; ++k) {
            // The 3D view passes over absent components; plane mode passes over everything but the
            // whole-load slot. Tree flags, menu status and redraw are not touched here.
            if (three_d ? !l->present[k] : k != Whole) continue;
            if (mode == 0)
                Toggle(l, k);
            else if (mode == 1)
                Select(l, k);
            else if (mode == -1)
                Deselect(l, k);
        }
    }
}

// ---- Model tree ----

void Line_Load_Tree_Text(const Line_Load* l, char* text, int size) {
    char part[80];
    std::snprintf(part, sizeof part, "... auf Linie %d: ", Get_Line_Ext_Number(l->line));
    std::string s = part;
    // Kind 3 takes the row l, m, n and kind 4 the row x, y, z; the lower kinds share X, Y, Z.
    const char* const* axis = Axis_Names[l->kind > 2 ? l->kind - 2 : 0];
    for (int k = 0; k < 3; ++k) {
        if (!l->present[k]) continue;
        if (l->constant) {
            std::snprintf(part, sizeof part, " q%s=%.2f kN/m ", axis[k], l->start[k]);
            s += part;
        } else {
            std::snprintf(part, sizeof part, " q%sa=%.2f kN/m ", axis[k], l->start[k]);
            s += part;
            std::snprintf(part, sizeof part, " q%se=%.2f kN/m ", axis[k], l->end[k]);
            s += part;
        }
    }
    if (l->present[3]) {
        if (l->constant) {
            std::snprintf(part, sizeof part, " ml=%.2f kNm/m ", l->start[3]);
            s += part;
        } else {
            std::snprintf(part, sizeof part, " mla=%.2f kNm/m ", l->start[3]);
            s += part;
            std::snprintf(part, sizeof part, " mle=%.2f kNm/m ", l->end[3]);
            s += part;
        }
    }
    // The special loads appear only on lines with beam data, and a value of 0 is left out.
    if (l->present[4] && Has_Beam_Data(l->line)) {
        if (l->gamma > 0) {
            std::snprintf(part, sizeof part, " \xC0=%.2f kN/m\xFA ", l->gamma);
            s += part;
        }
        if (l->t0 != 0) {
            std::snprintf(part, sizeof part, " t0=%.2f\xF8 ", l->t0);
            s += part;
        }
        if (l->dtm != 0) {
            std::snprintf(part, sizeof part, " \xA3tm=%.2f\xF8 ", l->dtm);
            s += part;
        }
        if (l->dtn != 0) {
            std::snprintf(part, sizeof part, " \xA3tn=%.2f\xF8 ", l->dtn);
            s += part;
        }
    }
    // Cuts the text to the caller's buffer and always ends it with a null character for a size
    // above 0.
    std::snprintf(text, size_t(size), "%s", s.c_str());
}

void Add_Line_Load_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent) {
    if (Frame_Class()) {
        Build_Load_Pictures_Tree_Item(kind, tree, parent);
        return;
    }
    // Remembered even if nothing can be added now, so that a later rebuild finds its target once
    // the display is switched on.
    tree_kind = kind, tree_view = tree, tree_parent = parent;
    if (!tree || !parent || !Enabled()) return;
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (!Listed(l)) continue;
        char text[320];
        Line_Load_Tree_Text(l, text, sizeof text);
        l->tree_item = Add_Owned_Tree_Item(tree, parent, text, Shown_Selected(l), kind, l);
    }
}

void Rebuild_Line_Load_Tree(void) {
    if (Frame_Class()) {
        // The beam loads' items in their place.
        Rebuild_Load_Picture_Tree_Items();
        Rebuild_Self_Weight_Tree_Items();
        Rebuild_Temperature_Tree_Items();
        return;
    }
    // Items are removed only while the remembered view is still the model tree. Otherwise the
    // records just drop their item pointers, and nothing is added.
    const bool live = tree_view && tree_parent && Model_Tree() == tree_view;
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->tree_item && live) Remove_Model_Tree_Item(l->tree_item);
        l->tree_item = nullptr;
    }
    if (live) Add_Line_Load_Tree_Items(tree_kind, tree_view, tree_parent);
}

void Print_Line_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder) {
    if (Frame_Class()) {
        Build_Load_Pictures_Tree_Item(kind, tree, folder);
        return;
    }
    // Prints nothing: the target is stored first because the rebuild reads it from there.
    tree_kind = kind, tree_view = tree, tree_parent = folder;
    Rebuild_Line_Load_Tree();
}

void Edit_Line_Load_Image(void* object, int edit) {
    if (Frame_Class()) {
        Edit_Beam_Load_Images(object, edit);
        return;
    }
    if (!object || !Enabled()) return;
    // The object is checked by address against the list before it is used as a record.
    if (!Live().count(static_cast<const Line_Load*>(object))) return;
    Line_Load* l = static_cast<Line_Load*>(object);
    if (!edit) {
        if (!Three_D()) {
            Toggle(l, Whole);
        } else if (Any_Selected(l)) {
            for (int k = 0; k < 5; ++k)
                if (l->present[k]) Deselect(l, k);
        } else {
            for (int k = 0; k < 5; ++k)
                if (l->present[k]) Select(l, k);
        }
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, Shown_Selected(l) ? 1 : 0);
        Update_Menu_Status();
        Redraw_View();
        return;
    }
    Redraw_View();
    Push_Viewport(Viewport_Screen);
    char line[96];
    std::snprintf(line, sizeof line, "individuelle Bearbeitung des Lastbildes auf Linie %d",
                  Get_Line_Ext_Number(l->line));
    Show_Message_Line(line);
    if (Edit_Line_Load_Sheet(l)) Model_Tree_Changed();
    Pop_Viewport();
    Redraw_View();
}

// ---- After plane editing ----

void Reselect_Line_Loads(void) {
    // The frame classes select per component in plane editing too: nothing to rebuild.
    if (Frame_Class()) return;
    const bool three_d = Three_D();
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (!Any_Selected(l)) continue;
        // All slots are emptied before new entries are made, because slot 4 means the special
        // loads in the 3D view but the whole load in plane mode.
        for (int k = 0; k < 5; ++k)
            Deselect(l, k);
        if (three_d) {
            for (int k = 0; k < 5; ++k)
                if (l->present[k]) Select(l, k);
        } else {
            Select(l, Whole);
        }
    }
    const bool whole_point = !three_d;
    for (Point_Load* p = First_Point_Load(); p; p = p->next) {
        bool any = false;
        for (const Selection_Entry* e : p->selection)
            if (e) any = true;
        if (!any) continue;
        for (int k = 0; k < 6; ++k)
            if (p->selection[k] && Deselect_Object(p->selection[k]))
                Add_Selected_Point_Load_Entries(-1);
        // Cleared even where Deselect_Object reported no success, so the selection below starts
        // from empty slots.
        for (Selection_Entry*& e : p->selection)
            e = nullptr;
        // Point loads use slot 0 for the whole load: plane mode makes this one entry whatever is
        // present, the 3D view one for each present component of the six.
        for (int k = 0; k < (whole_point ? 1 : 6); ++k) {
            if (!whole_point && !p->present[k]) continue;
            Select_Object(Point_Load_Pick_Kind(k), p);
            if (p->selection[k]) Add_Selected_Point_Load_Entries(1);
        }
    }
}
