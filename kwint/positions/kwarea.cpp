/*
 * Keeps the areas of the model in one doubly linked list and edits their boundary chains of lines.
 * Creation puts an area with the records of its kind at the head; removal first detaches loads,
 * selection, pick object, tree item and line counts, then unlinks and frees it. Look-ups walk the
 * list from the head, so its order decides which match wins, and sorting or renumbering relinks
 * the same records. Shared state is the list with its count, the cursor of the position walk, the
 * index from design options to positions and one label buffer. Init_Area_List has to run before
 * areas can be picked.
 */
#include "kwint/positions/kwarea.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/loads/kwlload.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwaload.h"
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/modelling/kwrenumber.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwchkopt.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// New areas go in at the head, so the list runs newest first until a sort, a renumbering or a move
// to the end changes it.
Model_Area* head = nullptr;
// The positions by their design-option records (rebuilt on a miss, emptied when an area goes).
std::unordered_map<const Faltwerk_BemeOps*, const Model_Area*> position_of_record;
Model_Area* tail = nullptr;
// Kept in step by New_Area and Destroy_Area; Move_Area_To_End and the reserve in All_Areas rely on
// it.
int count = 0;
int pick_kind = 0;
bool initialised = false;
Model_Area* line_cursor = nullptr; // the position walk of First/Next_Position_With_Line
// One buffer serves Get_Area_Label and Get_Area_Title, so a text obtained from either is
// overwritten by the next call of either; copy it to keep it.
char label_text[96];

// Indexed by area kind, with 0 unused. A literal is split after \x84 where the next letter is a c,
// because a hex escape swallows following hex digits; an r ends the escape by itself.
const char* const kind_words[5] = {"", "Position", "Aussparung",
                                   "Verst\x84rkung", // Verstärkung
                                   "Lastfl\x84"
                                   "che"}; // Lastfläche

// The format both pads and cuts to 32 characters, which with the closing null fits the 40-byte
// field. A null name gives 32 blanks.
void Set_Name(Model_Area* a, const char* name) {
    std::snprintf(a->name, sizeof a->name, "%-32.32s", name ? name : "");
}

// The point where the boundary walk enters the entry's line.
void Entry_Point(const Area_Boundary_Node* e, double p[3]) {
    // Precondition: the entry has a line. Entries without one exist, so callers skip those first.
    const Model_Line* l = e->line;
    if (e->orientation == 0)
        p[0] = l->X1, p[1] = l->Y1, p[2] = l->Z1;
    else
        p[0] = l->X2, p[1] = l->Y2, p[2] = l->Z2;
}

// Frees the entries only; the use counts of their lines must be taken back before this, while the
// entries can still be read.
void Free_Boundary(Model_Area* a) {
    Area_Boundary_Node* e = a->boundary;
    while (e) {
        Area_Boundary_Node* next = e->next;
        delete e;
        e = next;
    }
    // Both ends are reset together, since List_Append works from the tail and would otherwise
    // reach a freed entry.
    a->boundary = a->boundary_tail = nullptr;
}

// Frees the entry but leaves the use count of its line as it is.
void Unlink_Entry(Model_Area* a, Area_Boundary_Node* e) {
    List_Unlink(a->boundary, a->boundary_tail, e);
    delete e;
}

// Compares addresses, so a null line finds an entry that has no line. If the line occurs twice in
// the chain, the earlier entry is the one returned.
Area_Boundary_Node* First_Entry_Of(const Model_Area* a, const Model_Line* line) {
    for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
        if (e->line == line) return e;
    return nullptr;
}

void Deselect(Model_Area* a) {
    if (!a->selection) return;
    Deselect_Object(a->selection);
    a->selection = nullptr;
}

// A snapshot of the list order: sorting works on the vector and List_Relink then writes the new
// order back into the links.
std::vector<Model_Area*> All_Areas() {
    std::vector<Model_Area*> v;
    v.reserve(size_t(count));
    for (Model_Area* a = head; a; a = a->next)
        v.push_back(a);
    return v;
}

void Refused_Step_Message() {
    Init_Message();
    Set_Message_Title("Fl\x84"
                      "chen umnummerieren"); // Flächen
    Fill_Message("Die Schrittweite der Nummerierung muss");
    Fill_Message("mindestens 1 betragen; es wurde nichts umnummeriert.");
    Draw_Message();
}

} // namespace

// ---- Creation and removal ----

void Init_Area_List(void) {
    if (initialised) return;
    initialised = true;
    head = tail = nullptr;
    count = 0;
    // The pick code gets the byte offsets of the two fields, not accessors, so pick and selection
    // must stay plain members of Model_Area.
    pick_kind = Register_Pick_Object_Kind(Handle_Area_Pick, offsetof(Model_Area, pick),
                                          offsetof(Model_Area, selection));
}

int Area_Pick_Kind(void) {
    return pick_kind;
}

// Does not return null: a failed allocation ends in Memory_Exhausted_Stop. The boundary starts
// empty, and the caller appends the lines.
Model_Area* New_Area(int kind) {
    Model_Area* a = new (std::nothrow) Model_Area();
    if (!a) Memory_Exhausted_Stop();
    ++count;
    a->visible = 1;
    a->load_case = Chooser().load_image_key;
    a->plane = Active_Plane();
    a->kind = kind;
    Set_Name(a, "");
    switch (kind) {
    case Area_Position:
        a->material = New_Area_Material();
        a->design_options = Make_Faltwerk_BemeOps();
        a->check_options = New_Check_Options();
        a->generation = New_Area_Generation();
        if (!a->material || !a->design_options || !a->check_options || !a->generation)
            Memory_Exhausted_Stop();
        Set_Name(a, "neue Position");
        // One above the largest number of this kind, so gaps are not filled: with positions 1, 2
        // and 5 the new one becomes 6. Numbers are counted per kind, so a position 6 and a load
        // area 6 can coexist.
        a->ext_number = Get_Max_Area_Number(kind) + 1;
        break;
    case Area_Reinforcement:
        a->material = New_Area_Material();
        a->generation = New_Area_Generation();
        if (!a->material || !a->generation) Memory_Exhausted_Stop();
        Set_Name(a, "neue Verst\x84rkung"); // Verstärkung
        a->ext_number = Get_Max_Area_Number(kind) + 1;
        break;
    case Area_Load_Area:
        Set_Name(a, "neue Lastfl\x84"
                    "che"); // Lastfläche
        a->ext_number = Get_Max_Area_Number(kind) + 1;
        break;
    default: // an opening keeps 32 blanks and number 0
        break;
    }
    // Linked in last, when the sub-records and the number are set, so a walk over the list does
    // not meet a half-built area.
    List_Prepend(head, tail, a);
    return a;
}

namespace {

// Everything attached to the area released and the record unlinked and freed; with others set,
// the references of the lines and of the other areas to it are cleared too.
void Destroy_Area(Model_Area* a, bool others) {
    // No area load may keep the area once it is gone.
    Delete_Area_Loads_Of_Area(a);
    if (a->plane) Decrement_Plane_Area_Count(a->plane, a->kind);
    // Line loads put on the position become automatic ones.
    Clear_Line_Load_Positions(a);
    // Selection, pick object and tree item go while the area is still intact, as each of them is
    // tied to this record from outside.
    Deselect(a);
    if (a->pick) Remove_Pick_Object(a->pick);
    a->pick = nullptr;
    if (a->tree_item) Remove_Model_Tree_Item(a->tree_item);
    a->tree_item = nullptr;
    Free_Area_Material(a->material);
    Free_Faltwerk_BemeOps(a->design_options);
    Free_Check_Options(a->check_options);
    Free_Area_Generation(a->generation);
    a->material = nullptr, a->design_options = nullptr;
    a->check_options = nullptr, a->generation = nullptr;
    // Has to come before Free_Boundary, which discards the entries that name the lines.
    for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
        if (e->line) Add_Line_Use_Count(e->line, -1);
    Free_Area_Items_Of_Area(a);
    Free_Boundary(a);
    // A full pass over lines and areas for each deletion. Delete_All_Areas passes false because it
    // clears the line owners once beforehand and the other areas are going too.
    if (others) {
        for (Model_Line* l = First_Line(); l; l = l->next)
            if (l->owner == a) l->owner = nullptr;
        for (Model_Area* o = head; o; o = o->next) {
            if (o->owner == a) o->owner = nullptr;
            if (o->copy == a) o->copy = nullptr;
        }
    }
    // Next_Position_With_Line reads the cursor's next pointer, so it must not be left on a freed
    // area. Deleting the current area therefore ends the walk.
    if (line_cursor == a) line_cursor = nullptr;
    List_Unlink(head, tail, a);
    // The index holds bare area pointers that the look-up dereferences, and a later record may get
    // the address of a freed one. Emptying it is enough, as the next look-up rebuilds it.
    position_of_record.clear();
    delete a;
    --count;
}

} // namespace

void Delete_Area(Model_Area* a) {
    if (a) Destroy_Area(a, true);
}

void Delete_All_Areas(void) {
    // Done in one pass up front, since the deletions below run without clearing references.
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->owner = nullptr;
    while (head)
        Destroy_Area(head, false);
    head = tail = nullptr;
    count = 0;
    line_cursor = nullptr;
}

Area_Boundary_Node* New_Area_Boundary_Node(void) {
    Area_Boundary_Node* e = new (std::nothrow) Area_Boundary_Node();
    if (!e) Memory_Exhausted_Stop();
    return e;
}

// Adds the entry without raising the use count of the line; Copy_Load_Area_To_Load_Case, for one,
// does that itself. Destroy_Area later takes one use off per entry, so the two have to balance.
void Append_Area_Boundary_Line(Model_Area* a, Model_Line* line, int orientation) {
    if (!a) return;
    Area_Boundary_Node* e = New_Area_Boundary_Node();
    e->line = line;
    e->orientation = orientation;
    List_Append(a->boundary, a->boundary_tail, e);
}

void Delete_Areas_Of_Plane(const Model_Plane* plane) {
    for (Model_Area* a = head; a;) {
        // Fetched before the deletion frees a. It stays valid because Delete_Area removes just the
        // one area from the list.
        Model_Area* next = a->next;
        if (a->plane == plane) Delete_Area(a);
        a = next;
    }
}

// ---- Look-ups and accessors ----

Model_Area* First_Area(void) {
    return head;
}

Model_Area* Last_Area(void) {
    return tail;
}

int Count_Areas(void) {
    return count;
}

int Count_Selected_Areas(void) {
    // The selection marks of the areas themselves: the pick tree sets them, in the 3D view and in
    // plane editing alike.
    int n = 0;
    for (const Model_Area* a = head; a; a = a->next)
        n += a->selection != nullptr;
    return n;
}

// The kind is part of the key because external numbers are counted per kind. With duplicates the
// first in list order is returned.
Model_Area* Find_Area(int kind, int ext_number) {
    for (Model_Area* a = head; a; a = a->next)
        if (a->kind == kind && a->ext_number == ext_number) return a;
    return nullptr;
}

Model_Area* Find_Area_By_Number(int running) {
    for (Model_Area* a = head; a; a = a->next)
        if (a->number == running) return a;
    return nullptr;
}

Model_Area* Find_Area_Of_Kind_Nth(int kind, int n) {
    // The short circuit lets n fall only on areas of the wanted kind: with n = 1 the first match
    // lowers it to 0 and the second is returned. A negative n finds nothing.
    for (Model_Area* a = head; a; a = a->next)
        if (a->kind == kind && n-- == 0) return a;
    return nullptr;
}

// On answer 0 the text is left untouched, so the caller must not read it then. A label longer than
// size is cut and still terminated.
int Format_Area_Label(int n, int kind, char* text, int size) {
    const Model_Area* a = Find_Area_Of_Kind_Nth(kind, n);
    if (!a || !text || size <= 0) return 0;
    std::snprintf(text, size_t(size), "%d: %s", a->ext_number, a->name);
    return 1;
}

// Compares addresses without reading through the argument, so it can be asked about a pointer
// whose area may already be deleted.
int Area_Exists(const Model_Area* area) {
    if (!area) return 0;
    for (const Model_Area* a = head; a; a = a->next)
        if (a == area) return 1;
    return 0;
}

int Get_Area_Kind(const Model_Area* a) {
    return a ? a->kind : 0;
}

int Get_Area_Number(const Model_Area* a) {
    return a ? a->number : 0;
}

const char* Get_Area_Name(const Model_Area* a) {
    return a ? a->name : "";
}

int Area_Ext_Number(const Model_Area* a) {
    return a ? a->ext_number : 0;
}

int Get_Area_Ext_Number(const Model_Area* a) {
    return Area_Ext_Number(a);
}

int Get_Area_Load_Case(const Model_Area* a) {
    // -1 rather than 0 for a missing area, because 0 is a real value here: the system layer.
    return a ? a->load_case : -1;
}

int Is_Area_In_Active_Plane(const Model_Area* a) {
    return a ? a->in_active_plane : 0;
}

Model_Plane* Get_Area_Plane(const Model_Area* a) {
    return a ? a->plane : nullptr;
}

void Set_Area_Group(Model_Area* a, Line_Group* group) {
    if (a) a->group = group;
}

void Clear_Area_Group(Model_Area* a) {
    if (a) a->group = nullptr;
}

int Get_Area_Has_Loads(const Model_Area* a) {
    return a ? a->has_loads : 0;
}

void Mark_Area_Has_Loads(Model_Area* a) {
    if (a) a->has_loads = 1;
}

void Clear_All_Area_Has_Loads(void) {
    for (Model_Area* a = head; a; a = a->next)
        a->has_loads = 0;
}

int Is_Area_Visible(const Model_Area* a) {
    return a ? a->visible : 0;
}

// Recomputed from scratch: each area starts visible and one hidden line is enough to hide it. An
// area without lines, or with entries that name none, stays visible.
void Update_Area_Visibility(void) {
    for (Model_Area* a = head; a; a = a->next) {
        a->visible = 1;
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            if (e->line && !(e->line->flags & Line_Visible)) a->visible = 0;
    }
}

int Count_Areas_Of_Kind(int kind) {
    int n = 0;
    for (const Model_Area* a = head; a; a = a->next)
        if (a->kind == kind) ++n;
    return n;
}

int Count_Area_Boundary_Lines(const Model_Area* a) {
    int n = 0;
    if (a)
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
            ++n;
    return n;
}

// Starting from 0 makes the first area of a kind number 1 in New_Area.
int Get_Max_Area_Number(int kind) {
    int n = 0;
    for (const Model_Area* a = head; a; a = a->next)
        if (a->kind == kind) n = std::max(n, a->ext_number);
    return n;
}

// Searches the list directly, without the index that Get_Position_Concrete_Class uses. The two
// values are written only when a material number is answered; on -1 they keep what the caller put
// there.
int Get_Position_Material_Number(const Faltwerk_BemeOps* options, double* value1, double* value2) {
    if (!options) return -1;
    for (const Model_Area* a = head; a; a = a->next) {
        if (a->kind != Area_Position || a->design_options != options) continue;
        if (!a->material || a->material->kind != 0) return -1;
        if (value1) *value1 = a->material->e_modulus;
        if (value2) *value2 = a->material->density;
        return a->material->grade;
    }
    return -1;
}

int Get_Position_Concrete_Class(const Faltwerk_BemeOps* options, double* density) {
    if (!options) return -1;
    auto it = position_of_record.find(options);
    // The second test catches an entry whose area has since been given another record; it counts
    // as a miss and the whole index is rebuilt.
    if (it == position_of_record.end() || it->second->design_options != options) {
        position_of_record.clear();
        for (const Model_Area* a = head; a; a = a->next)
            if (a->kind == Area_Position && a->design_options)
                position_of_record[a->design_options] = a;
        it = position_of_record.find(options);
        // A record that no position owns is not remembered as such, so asking for it again costs
        // another pass over the list.
        if (it == position_of_record.end()) return -1;
    }
    const Area_Material* m = it->second->material;
    if (!m || m->kind != 0) return -1;
    if (density) *density = m->density;
    return m->grade;
}

void Forget_Position_Record(const Faltwerk_BemeOps* options) {
    position_of_record.erase(options);
}

// More than a count: it also rewrites the plane of the areas it visits. The four result pointers
// may each be null.
int Count_Areas_All_Kinds(int* positions, int* openings, int* reinforcements, int* load_areas) {
    int n[5] = {0, 0, 0, 0, 0};
    Model_Plane* plane = Active_Plane();
    for (Model_Area* a = head; a; a = a->next) {
        if (!a->in_active_plane) continue;
        // A kind outside 1 to 4 is left out of the counts and the total, which also keeps the
        // index inside n.
        if (a->kind >= 1 && a->kind <= 4) ++n[a->kind];
        a->plane = plane;
    }
    if (positions) *positions = n[1];
    if (openings) *openings = n[2];
    if (reinforcements) *reinforcements = n[3];
    if (load_areas) *load_areas = n[4];
    return n[1] + n[2] + n[3] + n[4];
}

// ---- Labels ----

const char* Area_Kind_Word(int kind) {
    return kind >= 1 && kind <= 4 ? kind_words[kind] : "";
}

// For position 3 the short form is "Pos. 3:" and the long one "Position 3: " followed by the name
// with its padding blanks. A null area or an unknown kind gives an empty text.
const char* Get_Area_Label(const Model_Area* a, int short_form) {
    label_text[0] = 0;
    if (!a) return label_text;
    static const char* const long_forms[5] = {nullptr, "Position %d: %s", nullptr,
                                              "Verst\x84rkung %d: %s", // Verstärkung
                                              "Lastfl\x84"
                                              "che %d: %s"}; // Lastfläche
    static const char* const short_forms[5] = {nullptr, "Pos. %d:", nullptr,
                                               "Verst. %d:", "Lastfl. %d:"};
    // Openings are handled first, since they carry no number of their own and their slots in both
    // format tables are null.
    if (a->kind == Area_Opening)
        std::snprintf(label_text, sizeof label_text, "%s", kind_words[2]);
    else if (a->kind >= 1 && a->kind <= 4 && short_form)
        std::snprintf(label_text, sizeof label_text, short_forms[a->kind], a->ext_number);
    else if (a->kind >= 1 && a->kind <= 4)
        std::snprintf(label_text, sizeof label_text, long_forms[a->kind], a->ext_number, a->name);
    return label_text;
}

const char* Get_Area_Title(const Model_Area* a) {
    label_text[0] = 0;
    if (!a || a->kind < 1 || a->kind > 4) return label_text;
    if (a->kind == Area_Opening)
        std::snprintf(label_text, sizeof label_text, "%s", kind_words[2]);
    else
        std::snprintf(label_text, sizeof label_text, "%s %d: %s", kind_words[a->kind],
                      a->ext_number, a->name);
    return label_text;
}

// ---- Order and numbering ----

void Renumber_Positions(void) {
    int n = 0;
    for (Model_Area* a = head; a; a = a->next)
        if (a->kind == Area_Position) a->number = ++n;
}

void Sort_Areas_By_Number(void) {
    std::vector<Model_Area*> v = All_Areas();
    // Stable, so areas with equal numbers, such as position 1 and load area 1, keep their relative
    // order. Openings numbered 0 come ahead of those numbered from 1.
    std::stable_sort(v.begin(), v.end(), [](const Model_Area* a, const Model_Area* b) {
        return a->ext_number < b->ext_number;
    });
    List_Relink(head, tail, v);
}

void Move_Area_To_End(Model_Area* a) {
    if (!a || !Area_Exists(a)) return;
    // Comes before the count test, so a single area is deselected too although nothing is moved.
    Deselect(a);
    if (count <= 1) return;
    List_Unlink(head, tail, a);
    List_Append(head, tail, a);
}

// The box is laid out as minimum and maximum per axis: x in 0 and 1, y in 2 and 3, z in 4 and 5.
// Without an entry that has a line it is all zeros and the answer is 0.
int Get_Area_Bounding_Box(const Model_Area* a, double box[6]) {
    bool any = false;
    for (int k = 0; k < 3; ++k)
        box[2 * k] = box[2 * k + 1] = 0;
    if (!a) return 0;
    for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
        if (!e->line) continue;
        Model_Line* l = e->line;
        double entry[3],
            middle[3] = {0.5 * (l->X1 + l->X2), 0.5 * (l->Y1 + l->Y2), 0.5 * (l->Z1 + l->Z2)};
        // An arc's middle lies on the arc, off its chord.
        if (l->arc)
            Get_Point_On_Line(l, 0.5 * Get_Line_Length(l), &middle[0], &middle[1], &middle[2]);
        Entry_Point(e, entry);
        for (const double* p : {entry, middle})
            for (int k = 0; k < 3; ++k) {
                if (!any || p[k] < box[2 * k]) box[2 * k] = p[k];
                if (!any || p[k] > box[2 * k + 1]) box[2 * k + 1] = p[k];
            }
        any = true;
    }
    return any ? 1 : 0;
}

// Does not look at the answer of the box, so an area without lines gets the origin as its centre.
void Get_Area_Centre(const Model_Area* a, double centre[3]) {
    double box[6];
    Get_Area_Bounding_Box(a, box);
    for (int k = 0; k < 3; ++k)
        centre[k] = 0.5 * (box[2 * k] + box[2 * k + 1]);
}

int Renumber_Areas_By_Location(int axis1, int descending1, int axis2, int descending2, int axis3,
                               int descending3, double start, double step, int kind) {
    // A step below 1 would give areas equal numbers (the integer part of n + step).
    if (!(step >= 1.0)) {
        Refused_Step_Message();
        return 0;
    }
    std::vector<Model_Area*> v = All_Areas();
    const size_t n = v.size();
    const int axis[3] = {axis1, axis2, axis3};
    const int descending[3] = {descending1, descending2, descending3};
    // Centres compare only between areas of the renumbered kind, within 0.005 equal: the ranks
    // of the clusters along each axis make that comparison a strict weak ordering.
    std::vector<double> centre[3];
    for (int k = 0; k < 3; ++k)
        centre[k].assign(n, 0.0);
    std::vector<size_t> of_kind;
    for (size_t i = 0; i < n; ++i) {
        if (v[i]->kind != kind) continue;
        double c[3];
        Get_Area_Centre(v[i], c);
        for (int k = 0; k < 3; ++k) {
            // An axis outside 0 to 2 is read as axis 0.
            const int ax = axis[k] < 0 || axis[k] > 2 ? 0 : axis[k];
            centre[k][i] = c[ax];
        }
        // Remembers the place in v, because the ranks are computed on the packed centres of this
        // kind and must be spread back to the full list.
        of_kind.push_back(i);
    }
    std::vector<int> rank[3];
    for (int k = 0; k < 3; ++k) {
        std::vector<double> values(of_kind.size());
        for (size_t j = 0; j < of_kind.size(); ++j)
            values[j] = centre[k][of_kind[j]];
        const std::vector<int> r = Tolerance_Ranks(values, 0.005);
        rank[k].assign(n, 0);
        for (size_t j = 0; j < of_kind.size(); ++j)
            rank[k][of_kind[j]] = r[j];
    }
    // Areas of a larger kind first; those of other kinds keep their order (all ranks 0).
    std::vector<int> group(n);
    for (size_t i = 0; i < n; ++i)
        group[i] = -v[i]->kind;
    const std::vector<size_t> order = Ranked_Order(group, rank, descending);
    const std::vector<int> numbers = Location_Numbers(start, step, of_kind.size());
    std::vector<Model_Area*> sorted(n);
    size_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        Model_Area* a = sorted[i] = v[order[i]];
        if (a->kind != kind) continue;
        // next advances just for areas of the kind, and order holds each area once, so exactly
        // of_kind.size() numbers are used.
        const int to = numbers[next++];
        if (kind == Area_Position) {
            // These calls need the old number, so they run before ext_number is overwritten below.
            for (int object_kind : {1, 5, 6, 7})
                Nchw_Renumber_Objects(a->ext_number, to, 0, object_kind);
            Renumber_Area_Detail_Points(a->ext_number, to, 0);
            Renumber_Control_Point_Areas(a->ext_number, to, 0);
        }
        a->ext_number = to;
    }
    // The closing call, with the last argument 1, comes after the loop, when the old and new
    // numbers of all positions have been handed over.
    if (kind == Area_Position) {
        for (int object_kind : {1, 5, 6, 7})
            Nchw_Renumber_Objects(0, 0, 1, object_kind);
        Renumber_Area_Detail_Points(0, 0, 1);
        Renumber_Control_Point_Areas(0, 0, 1);
    }
    List_Relink(head, tail, sorted);
    return 1;
}

// ---- Boundary queries and edits ----

int Area_Contains_Line(const Model_Area* a, const Model_Line* line) {
    return a && line && First_Entry_Of(a, line) ? 1 : 0;
}

// Fixed means here that a reinforcement with a nonzero second in its generation record has the
// line on its boundary.
int Is_Fixed_Reinforcement_Line(const Model_Line* line) {
    if (!line) return 0;
    for (const Model_Area* a = head; a; a = a->next)
        if (a->kind == Area_Reinforcement && a->generation && a->generation->second != 0 &&
            First_Entry_Of(a, line))
            return 1;
    return 0;
}

// Starts a walk that Next_Position_With_Line continues from the shared cursor. Pass both the same
// line and do not nest two walks: the inner one would move the cursor of the outer.
Model_Area* First_Position_With_Line(const Model_Line* line) {
    line_cursor = nullptr;
    for (Model_Area* a = head; a; a = a->next)
        if (a->kind == Area_Position && First_Entry_Of(a, line)) return line_cursor = a;
    return nullptr;
}

Model_Area* Next_Position_With_Line(const Model_Line* line) {
    if (!line_cursor) return nullptr;
    for (Model_Area* a = line_cursor->next; a; a = a->next)
        if (a->kind == Area_Position && First_Entry_Of(a, line)) return line_cursor = a;
    // Clearing the cursor at the end makes further calls answer none until
    // First_Position_With_Line is called again.
    return line_cursor = nullptr;
}

int Line_Bounds_Two_Line_Area(const Model_Line* line) {
    // Entries are counted whether or not they name a line, so the chain must have exactly two of
    // them.
    for (const Model_Area* a = head; a; a = a->next)
        if (Count_Area_Boundary_Lines(a) == 2 && First_Entry_Of(a, line)) return 1;
    return 0;
}

// To be used when the ends of a line are swapped: the orientation is relative to the line's own
// direction, so it has to flip for the walk round the area to stay the same.
void Reverse_Line_In_Areas(const Model_Line* line) {
    if (!line) return;
    for (Model_Area* a = head; a; a = a->next)
        for (Area_Boundary_Node* e = a->boundary; e; e = e->next)
            if (e->line == line) e->orientation = e->orientation ? 0 : 1;
}

// Changes the first matching entry of each area and moves one use from the old line to the new
// one. With a null new line the entry stays in the chain without a line, as the loops over
// boundaries allow for.
void Replace_Line_In_Areas(Model_Line* old_line, Model_Line* new_line, int flip) {
    if (!old_line) return;
    for (Model_Area* a = head; a; a = a->next) {
        Area_Boundary_Node* e = First_Entry_Of(a, old_line);
        if (!e) continue;
        Add_Line_Use_Count(old_line, -1);
        e->line = new_line;
        if (new_line) Add_Line_Use_Count(new_line, 1);
        if (flip) e->orientation = e->orientation ? 0 : 1;
    }
}

void Remove_Line_From_Areas(const Model_Line* line) {
    if (!line) return;
    for (Model_Area* a = head; a; a = a->next)
        if (Area_Boundary_Node* e = First_Entry_Of(a, line)) Unlink_Entry(a, e);
}

// For a line split in two. With the chain A, B and new part N beside A, a forward A gives A, N, B
// and a backward A gives N, A, B. The new entry takes over the orientation, so both parts must
// point the same way.
void Insert_Line_Beside_In_Areas(const Model_Line* old_line, Model_Line* new_line) {
    if (!old_line || !new_line) return;
    for (Model_Area* a = head; a; a = a->next) {
        Area_Boundary_Node* e = First_Entry_Of(a, old_line);
        if (!e) continue;
        Area_Boundary_Node* n = New_Area_Boundary_Node();
        n->line = new_line;
        n->orientation = e->orientation;
        // Walked forwards the new part follows the old one; walked backwards it comes first.
        if (e->orientation == 0)
            List_Insert_After(a->boundary_tail, e, n);
        else
            List_Insert_Before(a->boundary, e, n);
    }
}

void Lock_Lines_Of_Plane_Areas(int n) {
    for (const Model_Area* a = head; a; a = a->next)
        if (a->in_active_plane)
            for (const Area_Boundary_Node* e = a->boundary; e; e = e->next)
                if (e->line) Add_Line_Lock_Count(e->line, n);
}

// Adds to the counts the lines already have, so running it twice on the same lines would count
// each use double.
void Count_Area_Line_Uses(void) {
    const bool lock = View_Mode() != 0;
    for (const Model_Area* a = head; a; a = a->next)
        for (const Area_Boundary_Node* e = a->boundary; e; e = e->next) {
            if (!e->line) continue;
            Add_Line_Use_Count(e->line, 1);
            if (lock) Add_Line_Lock_Count(e->line, 1);
        }
}

// The negative sign marks references already changed. Swapping points 3 and 7: the call for 3 to 7
// turns 3 into -7, so the call for 7 to 3 meets only the original 7 and makes it -3; restore then
// gives 7 and 3. Without the sign both would end as 3.
void Update_Material_Point_Refs(int old_number, int new_number, int restore) {
    for (Model_Area* a = head; a; a = a->next) {
        if (a->kind != Area_Position || !a->material) continue;
        for (int& p : a->material->thickness_point) {
            if (restore)
                p = std::abs(p);
            else if (p == old_number)
                p = -new_number;
        }
    }
}

// ---- Load-case copies ----

namespace {

// Another area of the layer with the same entries in the same order.
Model_Area* Find_Identical_Area(const Model_Area* area, int layer) {
    for (Model_Area* a = head; a; a = a->next) {
        if (a == area || a->load_case != layer) continue;
        const Area_Boundary_Node *e = a->boundary, *f = area->boundary;
        while (e && f && e->line == f->line && e->orientation == f->orientation)
            e = e->next, f = f->next;
        if (!e && !f) return a;
    }
    return nullptr;
}

} // namespace

Model_Area* Copy_Load_Area_To_Load_Case(Model_Area* area, int from, int to) {
    if (!area || area->load_case == 0) return nullptr;
    // An area copied earlier in this action answers that copy again, so several loads on one area
    // share it. For an area of another load case copy is null here, and that is the answer.
    if (area->copy || area->load_case != from) return area->copy;
    Model_Area* c = New_Area(area->kind);
    for (const Area_Boundary_Node* e = area->boundary; e; e = e->next) {
        Model_Line* l = Get_Line_Copy_For_Load_Case(e->line, from, to);
        if (!l) {
            // The lines appended so far have had their use raised, and Delete_Area takes it back
            // entry by entry, so nothing is left over from the failed copy.
            Delete_Area(c);
            return nullptr;
        }
        Append_Area_Boundary_Line(c, l, e->orientation);
        Add_Line_Use_Count(l, 1);
    }
    c->load_case = to;
    c->plane = area->plane;
    c->signed_area = area->signed_area;
    c->perimeter = area->perimeter;
    c->in_active_plane = area->in_active_plane;
    // The line copies are compared by address, so a match has to use the very same lines. The new
    // area is then dropped, with its line uses, in favour of the existing one.
    if (Model_Area* same = Find_Identical_Area(c, to)) {
        Delete_Area(c);
        c = same;
    }
    // The link lasts until Clear_Area_Copy_Links; without that call a later action with another
    // target would get this copy back.
    area->copy = c;
    return c;
}

void Clear_Area_Copy_Links(void) {
    for (Model_Area* a = head; a; a = a->next)
        a->copy = nullptr;
}

// Areas of other kinds and those on the system layer are answered unchanged, since they hold for
// every load case and need no copy.
Model_Area* Get_Area_Copy_For_Loadcase(Model_Area* area, int source, int target) {
    if (!area) return nullptr;
    if (area->kind != Area_Load_Area || area->load_case == 0) return area;
    return Copy_Load_Area_To_Load_Case(area, source, target);
}

void Take_Over_Moved_Load_Area(Model_Area* area) {
    // The existence test stands before the first read of the area, so a pointer to an area already
    // deleted is turned away without being read.
    if (!area || !Area_Exists(area) || area->kind != Area_Load_Area) return;
    if (!area->copy || area->copy == area || !Area_Exists(area->copy)) return;
    // A load left behind (one the move did not take) keeps its area.
    for (const Area_Load* l = First_Area_Load(); l; l = l->next)
        if (l->area == area) return;
    // The copy got a fresh number and the default name from New_Area; after a move it takes the
    // place of the original, so it has to carry the original's.
    area->copy->ext_number = area->ext_number;
    std::memcpy(area->copy->name, area->name, sizeof area->name);
    for (Model_Area* a = head; a; a = a->next)
        if (a->copy == area) a->copy = nullptr;
    Delete_Area(area);
}

// ---- View and frame ----
// The display, picking and model-tree parts of the areas are not held yet: these answer as
// for a model whose areas are not shown.

int Check_Area_Layers(int report_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    // Collected first and deleted in a second loop, so the walk does not step through areas being
    // freed. Load case 0, the system layer, is not tested.
    std::vector<Model_Area*> orphans;
    for (Model_Area* a = First_Area(); a; a = a->next)
        if (a->load_case >= 1 && Einw_Number_Of_Id(1, a->load_case) == 0) orphans.push_back(a);
    for (Model_Area* a : orphans) {
        if (report_area >= 0) {
            // The title is read before the area is deleted below, and joined into a string of its
            // own because it lives in the shared label buffer.
            const std::string text = std::string(Get_Area_Title(a)) + " ohne Folienzuordnung";
            Add_Text_to_View_Area(report_area, 10, *y, text.c_str(), 0, Nearest_RGB_Color(0, 0, 0),
                                  0);
            *y += 15;
        }
        Delete_Area(a);
    }
    // Without a report area the deletion above still takes place; just the text is left out.
    // Starting at y = 10 with two areas, the lines stand at 10 and 25, the closing one at 38, and
    // y ends at 61.
    if (report_area >= 0) {
        if (!orphans.empty()) {
            Add_Text_to_View_Area(report_area, 15, *y - 2,
                                  "Die o. a. Fl\x84" "che(n) werden automatisch gel\x94scht", // Fläche(n) … gelöscht
                                  4098, Nearest_RGB_Color(30, 160, 180), 0);
            *y += 21;
        }
        Activate_View_Area(report_area);
    }
    return int(orphans.size());
}
// In plane editing the boundary lines of the plane's areas are free to be edited in the plane:
// entering (and an undo in it, after the reader locked every area line) takes their area lock
// off with -1, leaving puts it back with 1.
void Mark_Plane_Area_Lines(int mark) {
    Lock_Lines_Of_Plane_Areas(mark);
}

void Deselect_Plane_Area_Kinds(void) {
    Deselect_Non_Positions();
}
