#include "kwint/modelling/kwsellist.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "kwint/app/kwmenu.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/frame/kwbeamloadsel.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwaloadmembers.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwloadmembers.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwareaprint.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Selection_List* first_list = nullptr;
Selection_List* last_list = nullptr;
int list_count = 0;
int click_mode = 2, click_unit = 1;

Sheet_Place create_place, props_place, edit_place;

int tree_kind = 0;
TreeView* tree_view = nullptr;
TreeViewItem* tree_parent = nullptr;

// The member services of one kind: read count references into a new array, write them, list
// them in a view area, apply a selection value (1 select, 0 toggle, -1 deselect), collect the
// selected objects into a new array.
struct Kind_Services {
    void** (*read)(FILE*, int);
    int (*write)(FILE*, void**, int);
    void (*list)(int, int*, int, void**, int);
    void (*apply)(int, void**, int);
    void** (*collect)(int*);
};

void** Read_Lines(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Selection_List_Lines(f, n));
}
int Write_Lines(FILE* f, void** a, int n) {
    return Write_Selection_List_Lines(f, reinterpret_cast<Model_Line**>(a), n);
}
void List_Lines(int area, int* y, int colour, void** a, int n) {
    List_Selected_Lines(area, y, colour, reinterpret_cast<Model_Line**>(a), n);
}
void Apply_Lines(int value, void** a, int n) {
    Apply_Selection_List_Lines(value, reinterpret_cast<Model_Line**>(a), n);
}
void** Collect_Lines(int* n) {
    return reinterpret_cast<void**>(Get_Selected_Lines(n));
}

void** Read_Points(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Point_List_By_Numbers(f, n));
}
int Write_Points(FILE* f, void** a, int n) {
    return Write_Point_List_Numbers(f, reinterpret_cast<Model_Point* const*>(a), n);
}
void List_Points(int area, int* y, int colour, void** a, int n) {
    List_Selected_Points(area, y, colour, reinterpret_cast<Model_Point**>(a), n);
}
void Apply_Points(int value, void** a, int n) {
    Apply_Selection_To_Points(value, reinterpret_cast<Model_Point**>(a), n);
}
void** Collect_Points(int* n) {
    const std::vector<Model_Point*> selected = Get_Selected_Points_Array();
    *n = int(selected.size());
    if (selected.empty()) return nullptr;
    void** a = new (std::nothrow) void*[selected.size()];
    if (!a) {
        *n = 0;
        return nullptr;
    }
    std::copy(selected.begin(), selected.end(), a);
    return a;
}

// A new array of the objects (shorter answers padded with empty entries); none when empty.
template <class T> void** Array_Of(const std::vector<T*>& objects, int n, int* count = nullptr) {
    if (count) *count = int(objects.size());
    if (n <= 0) return nullptr;
    void** a = new (std::nothrow) void*[size_t(n)];
    if (!a) {
        if (count) *count = 0;
        return nullptr;
    }
    for (int k = 0; k < n; ++k)
        a[k] = size_t(k) < objects.size() ? objects[size_t(k)] : nullptr;
    return a;
}

void** Read_Positions(FILE* f, int n) {
    return Array_Of(Read_Listed_Positions(f, n), n);
}
void** Read_Reinforcements(FILE* f, int n) {
    return Array_Of(Read_Listed_Reinforcements(f, n), n);
}
int Write_Areas(FILE* f, void** a, int n) {
    Write_Listed_Areas(f, reinterpret_cast<Model_Area* const*>(a), n);
    return !std::ferror(f);
}
void List_Positions(int area, int* y, int colour, void** a, int n) {
    List_Selected_Positions(area, y, colour, reinterpret_cast<Model_Area**>(a), n);
}
void List_Reinforcements(int area, int* y, int colour, void** a, int n) {
    Print_Reinforcements_In_Plane(area, y, colour, reinterpret_cast<Model_Area**>(a), n);
}
void Apply_Positions(int value, void** a, int n) {
    Select_Listed_Positions(value, reinterpret_cast<Model_Area**>(a), n);
}
void Apply_Reinforcements(int value, void** a, int n) {
    Select_Listed_Reinforcements(value, reinterpret_cast<Model_Area**>(a), n);
}
void** Collect_Positions(int* n) {
    const std::vector<Model_Area*> v = Collect_Selected_Positions();
    return Array_Of(v, int(v.size()), n);
}
void** Collect_Reinforcements(int* n) {
    const std::vector<Model_Area*> v = Collect_Selected_Reinforcements();
    return Array_Of(v, int(v.size()), n);
}

void** Read_Area_Loads(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Area_Load_Members(f, n));
}
int Write_Area_Loads(FILE* f, void** a, int n) {
    Write_Area_Load_Members(f, reinterpret_cast<Area_Load* const*>(a), n);
    return !std::ferror(f);
}
void List_Area_Load_Members(int area, int* y, int, void** a, int n) {
    List_Area_Loads(area, y, reinterpret_cast<Area_Load**>(a), n);
}
void Apply_Area_Loads(int value, void** a, int n) {
    Apply_Area_Load_Members(value, reinterpret_cast<Area_Load**>(a), n);
}
void** Collect_Area_Loads(int* n) {
    return reinterpret_cast<void**>(Get_Selected_Area_Loads(n));
}

void** Read_Line_Loads(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Line_Load_Members(f, n));
}
int Write_Line_Loads(FILE* f, void** a, int n) {
    Write_Line_Load_Members(f, reinterpret_cast<Line_Load* const*>(a), n);
    return !std::ferror(f);
}
void List_Line_Load_Members(int area, int* y, int, void** a, int n) {
    List_Line_Loads(area, y, reinterpret_cast<Line_Load**>(a), n);
}
void Apply_Line_Loads(int value, void** a, int n) {
    Apply_Line_Load_Members(value, reinterpret_cast<Line_Load**>(a), n);
}
void** Collect_Line_Loads(int* n) {
    return reinterpret_cast<void**>(Get_Selected_Line_Loads(n));
}

void** Read_Point_Loads(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Selection_List_Point_Loads(f, n));
}
int Write_Point_Loads(FILE* f, void** a, int n) {
    Write_Selection_List_Point_Loads(f, reinterpret_cast<Point_Load* const*>(a), n);
    return !std::ferror(f);
}
void List_Point_Load_Members(int area, int* y, int, void** a, int n) {
    List_Point_Loads(area, y, reinterpret_cast<Point_Load**>(a), n);
}
void Apply_Point_Loads(int value, void** a, int n) {
    Apply_Selection_List_Point_Loads(value, reinterpret_cast<Point_Load**>(a), n);
}
void** Collect_Point_Loads(int* n) {
    return reinterpret_cast<void**>(Collect_Selected_Point_Loads(n));
}

int Write_Displacements(FILE* f, void** a, int n) {
    return Write_Displacement_Members(f, a, n);
}
void List_Displacements(int area, int* y, int, void** a, int n) {
    List_Support_Displacements(area, y, a, n);
}
void** Collect_Displacements(int* n) {
    const std::vector<Support_Displacement*> v = Get_Selected_Displacements();
    return Array_Of(v, int(v.size()), n);
}

void** Read_Beam_Loads(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Beam_Load_Members(f, n));
}
int Write_Beam_Loads(FILE* f, void** a, int n) {
    return Write_Beam_Load_Members(f, reinterpret_cast<Frame_Beam_Loads* const*>(a), n);
}
void List_Beam_Load_Members(int area, int* y, int, void** a, int n) {
    List_Beam_Loads(area, y, reinterpret_cast<Frame_Beam_Loads**>(a), n);
}
void Apply_Beam_Loads(int value, void** a, int n) {
    Select_Beam_Load_Members(value, reinterpret_cast<Frame_Beam_Loads**>(a), n);
}
void** Collect_Beam_Loads(int* n) {
    return reinterpret_cast<void**>(Collect_Selected_Beam_Loads(n));
}

void** Read_Beam_Special_Loads(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Beam_Special_Load_Members(f, n));
}
int Write_Beam_Special_Loads(FILE* f, void** a, int n) {
    return Write_Beam_Special_Load_Members(f, reinterpret_cast<Frame_Beam_Loads* const*>(a), n);
}
void List_Beam_Special_Load_Members(int area, int* y, int, void** a, int n) {
    List_Beam_Special_Loads(area, y, reinterpret_cast<Frame_Beam_Loads**>(a), n);
}
void Apply_Beam_Special_Loads(int value, void** a, int n) {
    Select_Beam_Special_Load_Members(value, reinterpret_cast<Frame_Beam_Loads**>(a), n);
}
void** Collect_Beam_Special_Loads(int* n) {
    return reinterpret_cast<void**>(Collect_Selected_Beam_Special_Loads(n));
}

void** Read_Imperfections(FILE* f, int n) {
    return reinterpret_cast<void**>(Read_Imperfection_Members(f, n));
}
int Write_Imperfections(FILE* f, void** a, int n) {
    return Write_Imperfection_Members(f, reinterpret_cast<Beam_Imperfection* const*>(a), n);
}
void List_Imperfection_Members(int area, int* y, int, void** a, int n) {
    List_Imperfections(area, y, reinterpret_cast<Beam_Imperfection**>(a), n);
}
void Apply_Imperfections(int value, void** a, int n) {
    Select_Imperfection_Members(value, reinterpret_cast<Beam_Imperfection**>(a), n);
}
void** Collect_Imperfections(int* n) {
    return reinterpret_cast<void**>(Collect_Selected_Imperfections(n));
}

// Kinds 1 .. 10; a kind without services in the class (frame beam loads in the plate classes,
// imperfections outside the plane frame) keeps the references it read.
const Kind_Services* Services(int kind) {
    static const Kind_Services lines = {Read_Lines, Write_Lines, List_Lines, Apply_Lines,
                                        Collect_Lines};
    static const Kind_Services points = {Read_Points, Write_Points, List_Points, Apply_Points,
                                         Collect_Points};
    static const Kind_Services area_loads = {Read_Area_Loads, Write_Area_Loads,
                                             List_Area_Load_Members, Apply_Area_Loads,
                                             Collect_Area_Loads};
    static const Kind_Services positions = {Read_Positions, Write_Areas, List_Positions,
                                            Apply_Positions, Collect_Positions};
    static const Kind_Services reinforcements = {Read_Reinforcements, Write_Areas,
                                                 List_Reinforcements, Apply_Reinforcements,
                                                 Collect_Reinforcements};
    static const Kind_Services displacements = {Read_Displacement_Members, Write_Displacements,
                                                List_Displacements,
                                                Apply_Selection_To_Displacements,
                                                Collect_Displacements};
    static const Kind_Services line_loads = {Read_Line_Loads, Write_Line_Loads,
                                             List_Line_Load_Members, Apply_Line_Loads,
                                             Collect_Line_Loads};
    static const Kind_Services point_loads = {Read_Point_Loads, Write_Point_Loads,
                                              List_Point_Load_Members, Apply_Point_Loads,
                                              Collect_Point_Loads};
    static const Kind_Services beam_loads = {Read_Beam_Loads, Write_Beam_Loads,
                                             List_Beam_Load_Members, Apply_Beam_Loads,
                                             Collect_Beam_Loads};
    static const Kind_Services beam_special_loads = {
        Read_Beam_Special_Loads, Write_Beam_Special_Loads, List_Beam_Special_Load_Members,
        Apply_Beam_Special_Loads, Collect_Beam_Special_Loads};
    static const Kind_Services imperfections = {Read_Imperfections, Write_Imperfections,
                                                List_Imperfection_Members, Apply_Imperfections,
                                                Collect_Imperfections};
    // The frame classes carry beam loads in place of line loads; the plane frame alone has
    // imperfections.
    const bool frame = Problem_Class() == Class_Ebener_Rahmen ||
                       Problem_Class() == Class_Rotationsschale;
    switch (kind) {
    case 1: return &lines;
    case 2: return &points;
    case 3: return &positions;
    case 4: return &reinforcements;
    case 5: return &area_loads;
    case 6: return frame ? &beam_loads : &line_loads;
    case 7: return &point_loads;
    case 8: return &displacements;
    case 9: return frame ? &beam_special_loads : nullptr;
    case 10: return Problem_Class() == Class_Ebener_Rahmen ? &imperfections : nullptr;
    default: return nullptr;
    }
}

void Free_Arrays(Selection_List* list) {
    for (int k = 0; k < Selection_Kinds; ++k) {
        delete[] list->entries[k];
        delete[] list->kept[k];
        list->entries[k] = nullptr;
        list->kept[k] = nullptr;
    }
}

void Unlink(Selection_List* list) {
    (list->prev ? list->prev->next : first_list) = list->next;
    (list->next ? list->next->prev : last_list) = list->prev;
    list->prev = list->next = nullptr;
}

// Inserted after the node, or at the head for none.
void Insert_After(Selection_List* list, Selection_List* after) {
    list->prev = after;
    list->next = after ? after->next : first_list;
    (list->next ? list->next->prev : last_list) = list;
    (after ? after->next : first_list) = list;
}

void Copy_Name(Selection_List* list, const char* name) {
    std::strncpy(list->name, name ? name : "", 41);
    list->name[41] = 0;
}

bool Live_Tree() {
    return tree_view && tree_parent && Model_Tree() == tree_view;
}

} // namespace

Selection_List* New_Selection_List(void) {
    Selection_List* list = new (std::nothrow) Selection_List();
    if (!list) return nullptr;
    Copy_Name(list, "neue Auswahlliste");
    Insert_After(list, last_list);
    ++list_count;
    return list;
}

void Free_Selection_List(Selection_List* list) {
    if (!list) return;
    if (list->tree_item && Live_Tree()) Remove_Model_Tree_Item(list->tree_item);
    list->tree_item = nullptr;
    Free_Arrays(list);
    Unlink(list);
    --list_count;
    delete list;
}

void Free_All_Selection_Lists(void) {
    if (first_list) Model_Tree_Changed();
    while (first_list)
        Free_Selection_List(first_list);
}

Selection_List* First_Selection_List(void) {
    return first_list;
}

int Selection_List_Count(void) {
    return list_count;
}

void Set_Selection_List_Click(int mode, int unit) {
    if (mode >= 1 && mode <= 3) click_mode = mode;
    if (unit >= 1 && unit <= 2) click_unit = unit;
}

int Selection_List_Click_Mode(void) {
    return click_mode;
}

int Selection_List_Click_Unit(void) {
    return click_unit;
}

Selection_List* Store_Selection_As_List(const char* name) {
    Selection_List* list = New_Selection_List();
    if (!list) return nullptr;
    Copy_Name(list, Trim_Blanks(name ? name : ""));
    for (int kind = 1; kind <= 10; ++kind) {
        const Kind_Services* s = Services(kind);
        if (!s) continue;
        int n = 0;
        list->entries[kind - 1] = s->collect(&n);
        list->counts[kind - 1] = list->entries[kind - 1] ? n : 0;
    }
    Rebuild_Selection_List_Tree();
    Refresh_Model_Tree();
    return list;
}

Selection_List* Create_Selection_List_From_Selection(const char* name, int lines) {
    Selection_List* list = New_Selection_List();
    if (!list) return nullptr;
    char cut[42];
    std::snprintf(cut, sizeof cut, "%s", name ? name : "");
    Copy_Name(list, Trim_Blanks(cut));
    const int kind = lines ? 1 : 3;
    int n = 0;
    list->entries[kind - 1] = Services(kind)->collect(&n);
    list->counts[kind - 1] = list->entries[kind - 1] ? n : 0;
    Rebuild_Selection_List_Tree();
    Refresh_Model_Tree();
    return list;
}

// ---- The model tree ----

void Add_Selection_Lists_To_Tree(int kind, TreeView* tree, TreeViewItem* parent) {
    if (!tree) {
        for (Selection_List* l = first_list; l; l = l->next)
            l->tree_item = nullptr;
    }
    tree_kind = kind, tree_view = tree, tree_parent = parent;
    if (!Live_Tree()) return;
    for (Selection_List* l = first_list; l; l = l->next)
        l->tree_item = Add_Owned_Tree_Item(tree, parent, l->name, 0, kind, l);
}

void Rebuild_Selection_List_Tree(void) {
    const bool live = Live_Tree();
    for (Selection_List* l = first_list; l; l = l->next) {
        if (l->tree_item && live) Remove_Model_Tree_Item(l->tree_item);
        l->tree_item = nullptr;
    }
    if (live) Add_Selection_Lists_To_Tree(tree_kind, tree_view, tree_parent);
}

// ---- Clicks and sort buttons ----

void Apply_Selection_List(void* object) {
    Selection_List* list = static_cast<Selection_List*>(object);
    bool known = false;
    for (Selection_List* l = first_list; l && !known; l = l->next)
        known = l == list;
    if (!known) return;
    int value = 0;
    if (click_mode == 1) {
        list->mark = 1, value = 1;
    } else if (click_mode == 3) {
        list->mark = 0, value = -1;
    } else if (click_unit == 1) {
        list->mark = !list->mark;
        value = list->mark ? 1 : -1;
    }
    for (int kind = 1; kind <= 10; ++kind) {
        const Kind_Services* s = Services(kind);
        if (s && list->entries[kind - 1]) s->apply(value, list->entries[kind - 1], list->counts[kind - 1]);
    }
    Redraw_View();
    Update_Menu_Status();
}

void Move_Selection_List(int code, Selection_List* list) {
    if (!list || list_count <= 1 || code < 1 || code > 6) return;
    const int n = std::min(list_count / 3, 6);
    const int steps[] = {0, list_count, n, 1, 1, n, list_count};
    const int count = steps[code];
    if (code <= 3) {
        // Walk up over count + 1 nodes; insert after the node reached (head when off the top).
        Selection_List* at = list;
        for (int k = 0; k <= count && at; ++k)
            at = at->prev;
        Unlink(list);
        Insert_After(list, at);
    } else {
        Selection_List* at = list;
        for (int k = 0; k < count && at->next; ++k)
            at = at->next;
        if (at == list) return;
        Unlink(list);
        Insert_After(list, at);
    }
}

Selection_List* Delete_Current_Selection_List(Selection_List* list) {
    if (!list) return nullptr;
    Selection_List* current = list->next ? list->next : list->prev;
    Free_Selection_List(list);
    return current;
}

// ---- The model file ----

int Write_SellectionLists(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nSELLECTIONLISTS %d\n", 1));
    for (Selection_List* l = first_list; l; l = l->next) {
        ok &= Printed_Ok(std::fprintf(file, "1 \xAE%s\xAF", l->name));
        for (int k = 0; k < Selection_Kinds; ++k)
            ok &= Printed_Ok(std::fprintf(file, " %d", l->counts[k]));
        ok &= Printed_Ok(std::fputc('\n', file));
        for (int kind = 1; kind <= 10; ++kind) {
            const int n = l->counts[kind - 1];
            if (n <= 0) continue;
            const Kind_Services* s = Services(kind);
            if (s) {
                ok &= s->write(file, l->entries[kind - 1], n);
                continue;
            }
            for (int k = 0; k < n; ++k) {
                const int* kept = l->kept[kind - 1];
                ok &= Printed_Ok(std::fprintf(file, " %d", kept ? kept[k] : kind <= 4 ? 0 : -1));
                if (k > 0 && k % 20 == 0) ok &= Printed_Ok(std::fputc('\n', file));
            }
            ok &= Printed_Ok(std::fputc('\n', file));
        }
    }
    ok &= Printed_Ok(std::fputs("0\n", file));
    return ok;
}

void Read_SellectionLists(FILE* file) {
    int version = 0;
    if (!file || !Find_Key_Line("SELLECTIONLISTS", file, &version)) return;
    // The lists read get their tree items at the next rebuild of the tree.
    Model_Tree_Changed();
    int start = 0;
    while (std::fscanf(file, "%d", &start) == 1 && start == 1) {
        char name[256];
        if (Read_Quoted_String(file, name) < 0) return;
        int counts[Selection_Kinds] = {};
        for (int& c : counts)
            if (std::fscanf(file, "%d", &c) != 1 || c < 0) return;
        Selection_List* list = New_Selection_List();
        if (!list) return;
        Copy_Name(list, name);
        std::copy(counts, counts + Selection_Kinds, list->counts);
        for (int kind = 1; kind <= 10; ++kind) {
            const int n = counts[kind - 1];
            if (n <= 0) continue;
            const Kind_Services* s = Services(kind);
            if (s) {
                list->entries[kind - 1] = s->read(file, n);
                if (!list->entries[kind - 1]) list->counts[kind - 1] = 0; // memory short
                continue;
            }
            int* kept = new (std::nothrow) int[size_t(n)];
            if (!kept) {
                Free_Selection_List(list);
                return;
            }
            for (int k = 0; k < n; ++k) {
                kept[k] = 0;
                if (std::fscanf(file, "%d", &kept[k]) != 1) kept[k] = kind <= 4 ? 0 : -1;
            }
            list->kept[kind - 1] = kept;
        }
    }
}

// ---- The sheets ----

void Create_Selection_List(void) {
    constexpr int W = 388, H = 184;
    int x0, y0;
    const int n = Open_Area_Sheet(create_place, W, H, "Auswahlliste erzeugen", "Sellists", 0, &x0,
                                  &y0);
    if (n == -2) return;
    char name[64];
    std::snprintf(name, sizeof name, "%s", Pad_String("neue Auswahlliste", 41));
    static int always = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Text_to_View_Area(n, 6, 14, "Die aktuelle Auswahl wird in einer Auswahlliste gespeichert.",
                              4098, black, 0);
        Add_Text_to_View_Area(n, 6, 44, "Bezeichnung der Auswahlliste", 4098, black, 0);
        Add_Edit_Text_to_View_Area(n, 6, 66, name, 0x1000, black, &always);
        Set_Last_Edit_Text_Width(n, 41);
    };
    if (n >= 0) {
        fill();
        Activate_Prop_Sheet();
        Activate_View_Area(n);
        Open_View_Area_Text_Field(n, name);
    } else {
        Activate_Prop_Sheet();
    }
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Area_Sheet_Cancel);
        if (code == Area_Sheet_Cancel || code == Area_Sheet_Ok) break;
        if (code != Area_Sheet_Event || n < 0 || !Run_View_Area(n)) continue;
        fill();
        Activate_View_Area(n);
    }
    Close_Area_Sheet(create_place, x0, y0, W, H, n);
    if (code == Area_Sheet_Ok) Store_Selection_As_List(name);
}

void Edit_Selection_List_Props(void) {
    constexpr int W = 335, H = 233;
    int x0, y0;
    const int n = Open_Area_Sheet(props_place, W, H, "Eigenschaften der Auswahllisten", "Sellists",
                                  0, &x0, &y0);
    if (n == -2) return;
    int mode = click_mode - 1, unit = click_unit - 1;
    static int always = 1;
    static int unit_active = 1;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const auto fill = [&]() {
        Free_View_Area_Items(n);
        unit_active = mode == 1;
        Add_Text_to_View_Area(n, 6, 14, "beim Anklicken einer Auswahlliste Auswahlzustand", 4098,
                              black, 0);
        Add_Alternativ_Text_to_View_Area(n, 26, 40, "immer anschalten (ausw\x84hlen)", 4098, black,
                                         0, &mode, &always);
        Add_Alternativ_Text_to_View_Area(n, 26, 64, "umschalten (ausw\x84hlen/abw\x84hlen)", 4098,
                                         black, 1, &mode, &always);
        Add_Alternativ_Text_to_View_Area(n, 46, 86, "listenweise", 4098, black, 0, &unit,
                                         &unit_active);
        Add_Alternativ_Text_to_View_Area(n, 46, 106, "objektweise", 4098, black, 1, &unit,
                                         &unit_active);
        Add_Alternativ_Text_to_View_Area(n, 26, 132, "immer ausschalten (abw\x84hlen)", 4098, black,
                                         2, &mode, &always);
    };
    const int code = Run_Area_Sheet(n, fill, [] {}, nullptr);
    Close_Area_Sheet(props_place, x0, y0, W, H, n);
    if (code == Area_Sheet_Ok) Set_Selection_List_Click(mode + 1, unit + 1);
}

namespace {

// The sort strip's pictures: an arrow up or down, with a bar (to the end) or doubled (a jump).
struct Sort_Picture {
    unsigned char bits[15 * 2];
    PSButtonImage image;
};

const PSButtonImage* Sort_Button_Picture(int code) {
    static Sort_Picture pictures[6];
    static bool made = false;
    if (!made) {
        for (int c = 0; c < 6; ++c) {
            Sort_Picture& p = pictures[c];
            std::memset(p.bits, 0, sizeof p.bits);
            const bool up = c < 3;
            const auto set = [&](int x, int y) {
                if (!up) y = 14 - y;
                p.bits[y * 2 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            };
            const auto arrow = [&](int top) {
                for (int r = 0; r < 6; ++r)
                    for (int x = 7 - r; x <= 7 + r; ++x)
                        set(x, top + r);
            };
            if (c == 0 || c == 5) {
                for (int x = 1; x < 14; ++x)
                    set(x, 1);
                arrow(3);
            } else if (c == 1 || c == 4) {
                arrow(1);
                arrow(7);
            } else {
                arrow(4);
            }
            p.image = PSButtonImage{15, 15, 2, p.bits};
        }
        made = true;
    }
    return &pictures[code - 1].image;
}

const char* const sort_tips[6] = {"ganz nach oben",  "Sprung nach oben",  "1 nach oben",
                                  "1 nach unten",    "Sprung nach unten", "ganz nach unten"};
const int sort_offsets[6] = {0, 21, 42, 121, 142, 163};

enum { Edit_Ok = 100, Names_Event = 11, Details_Event = 12, Delete_Link = 1 };

} // namespace

void Edit_Selection_Lists(void* object) {
    constexpr int W = 639, H = 407;
    Selection_List* current = static_cast<Selection_List*>(object);
    bool known = false;
    for (Selection_List* l = first_list; l && !known; l = l->next)
        known = l == current;
    if (!known) current = first_list;
    int x0, y0;
    if (!Open_Sheet_At(edit_place, W, H, "Auswahllisten bearbeiten", 10, &x0, &y0)) return;
    const int x1 = x0 + W, y1 = y0 + H;
    Set_Windows_Break_Button(Edit_Ok);
    Add_Help_to_PS(x0 + W / 2 - 10, y1 - 30, "Sellists");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Edit_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    for (int c = 0; c < 6; ++c) {
        const int h = Add_Single_Button_to_PS(x0 + 8, y0 + 40 + sort_offsets[c], c + 1, 1, 0,
                                              Sort_Button_Picture(c + 1), 0);
        Set_Comment_to_Button_PS(h, sort_tips[c]);
    }
    const int nx0 = x0 + 32, ny0 = y0 + 36, nx1 = x0 + 232, ny1 = y1 - 40;
    const int dx0 = x0 + 242, dy0 = y0 + 36, dx1 = x1 - 10, dy1 = y1 - 40;
    Add_Escape_Area_to_PS(nx0, ny0, nx1, ny1, 1, Names_Event);
    Add_Escape_Area_to_PS(dx0, dy0, dx1, dy1, 1, Details_Event);
    const int names = Init_View_Area(nx0, ny0, nx1, ny1, 0, 1);
    const int details = Init_View_Area(dx0, dy0, dx1, dy1, 0, 1);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int current_row = Nearest_RGB_Color(160, 224, 128);
    const int blue = Nearest_RGB_Color(50, 50, 255);
    const int green = Nearest_RGB_Color(100, 150, 100);
    static int always = 1;
    int clicked_row = 0, clicked_link = 0;
    char name[64] = "";
    const auto fill_names = [&]() {
        if (names < 0) return;
        Free_View_Area_Items(names);
        Set_View_Area_Colour(names, Nearest_RGB_Color(255, 251, 240));
        int row = 0;
        for (Selection_List* l = first_list; l; l = l->next, ++row) {
            const int y = 4 + 20 * row;
            if (l == current) Add_Rectangle_to_View_Area(names, 5, y, 185, y + 19, current_row);
            Add_Click_Area_to_View_Area(names, 5, y, 185, y + 19, row + 1, &clicked_row);
            Add_Rectangle_to_View_Area(names, 9, y + 5, 18, y + 14, green);
            Add_Text_to_View_Area(names, 24, y + 14, l->name, 4098, black, 0);
        }
    };
    const auto fill_details = [&]() {
        if (details < 0) return;
        Free_View_Area_Items(details);
        if (!current) return;
        std::snprintf(name, sizeof name, "%s", Pad_String(current->name, 41));
        Add_Text_to_View_Area(details, 6, 16, "Bezeichnung:", 4098, black, 0);
        Add_Edit_Text_to_View_Area(details, 90, 16, name, 0x1000, black, &always);
        Set_Last_Edit_Text_Width(details, 41);
        const char* link = "Diese Auswahlliste l\x94schen";
        const int width = Text_Pixel_Width(link);
        Add_Text_to_View_Area(details, 6, 44, link, 4098, blue, 0);
        Add_Line_to_View_Area(details, 6, 46, 6 + width, 46, blue);
        Add_Click_Area_to_View_Area(details, 6, 32, 6 + width, 48, Delete_Link, &clicked_link);
        Add_Text_to_View_Area(details, 6, 72, "Die Auswahlliste enth\x84lt:", 4098, black, 0);
        int y = 92;
        for (int kind = 1; kind <= 10; ++kind) {
            const Kind_Services* s = Services(kind);
            if (s && current->entries[kind - 1])
                s->list(details, &y, green, current->entries[kind - 1], current->counts[kind - 1]);
        }
    };
    fill_names();
    fill_details();
    Activate_Prop_Sheet();
    if (names >= 0) Activate_View_Area(names);
    if (details >= 0) Activate_View_Area(details);
    for (;;) {
        const int code = Next_Sheet_Code(Edit_Ok);
        if (code == Edit_Ok) break;
        if (code >= 1 && code <= 6) {
            Move_Selection_List(code, current);
        } else if (code == Names_Event && names >= 0) {
            clicked_row = 0;
            if (!Run_View_Area(names) || clicked_row <= 0) continue;
            Selection_List* l = first_list;
            for (int k = 1; l && k < clicked_row; ++k)
                l = l->next;
            if (!l) continue;
            current = l;
            fill_details();
            Activate_View_Area(details);
        } else if (code == Details_Event && details >= 0 && current) {
            clicked_link = 0;
            if (!Run_View_Area(details)) continue;
            if (clicked_link == Delete_Link)
                current = Delete_Current_Selection_List(current);
            else
                Copy_Name(current, Trim_Blanks(name));
            fill_details();
            Activate_View_Area(details);
        } else {
            continue;
        }
        fill_names();
        Activate_View_Area(names);
    }
    Keep_Sheet_Place(edit_place, x0, y0, W, H);
    if (names >= 0) Close_View_Area(names);
    if (details >= 0) Close_View_Area(details);
    Undefine_Prop_Sheet();
    Rebuild_Selection_List_Tree();
    Refresh_Model_Tree();
}
