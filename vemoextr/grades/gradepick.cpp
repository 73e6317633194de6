// Grade lists and grade pickers.
#include "vemoextr/grades/gradepick.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/grades/freemat.h"
#include "vemoextr/grades/sheetfields.h"
#include "vemowin/gfx.h"

namespace {

// Builds the lists of concrete and steel grades and draws the fields that choose from them. A list
// keeps names, colours, flags and ids in parallel arrays, and a selection is an index that
// Get_Grade_Id turns into an id and its flags. The grade fields draw the list box first, then the
// rows that id and flags call for. For a free grade these are the parameter rows or a link. A
// click on the link only stores a number, and the next pass of the matching field opens the sheet.
int free_mode = 0;
int link_marker = 0; // the value of the link clicked, until the next pass opens its sheet
// The marker is shared by both links, so the values must differ: each field reacts to its own and
// leaves the other's alone.
const int CONCRETE_LINK = 1, STEEL_LINK = 2;
// The two plain pickers read this pair, the grade fields the pair below; the state functions hand
// out this pair only.
int32_t concrete_picker = 1, steel_picker = 1;
int32_t concrete_field = 1, steel_field = 1;

Grade_List* New_List(int capacity, int width) {
    Grade_List* l = static_cast<Grade_List*>(std::calloc(1, sizeof(Grade_List)));
    if (!l) return nullptr;
    l->width = width;
    // One block with a fixed width per name: entry 3 of a steel list starts at byte 3 * 13 = 39.
    l->names = static_cast<char*>(std::calloc(size_t(capacity) * size_t(width), 1));
    l->colours = static_cast<int32_t*>(std::calloc(size_t(capacity), sizeof(int32_t)));
    l->flags = static_cast<int32_t*>(std::calloc(size_t(capacity), sizeof(int32_t)));
    l->ids = static_cast<int32_t*>(std::calloc(size_t(capacity), sizeof(int32_t)));
    if (!l->names || !l->colours || !l->flags || !l->ids) {
        // Works on a half-built list, since calloc left the missing pointers null and free ignores
        // null.
        Free_Grade_List(l);
        return nullptr;
    }
    return l;
}

// Does not check the capacity, so the number given to New_List must cover every entry the builder
// can add. Names are cut to width - 1 characters.
void Add(Grade_List* l, const char* name, int colour, int flags, int id) {
    std::snprintf(l->names + size_t(l->count) * size_t(l->width), size_t(l->width), "%s", name);
    l->colours[l->count] = colour;
    l->flags[l->count] = flags;
    l->ids[l->count] = id;
    ++l->count;
}

void Separator(Grade_List* l) {
    Add(l, "-------", Nearest_RGB_Color(234, 164, 0), GRADE_SEPARATOR, -1);
}

// Moves a selection off a separator to the entry above it, so index 5 after five old grades
// becomes 4. An index past the end is first set to the last entry, a negative one becomes 0, and
// an empty list leaves the index as it is.
int Step_Back(const Grade_List* l, int index) {
    if (!l || l->count < 1) return index;
    if (index >= l->count) index = l->count - 1;
    while (index > 0 && l->ids[index] == -1) --index;
    return index < 0 ? 0 : index;
}

void Label(int x, int y, const char* text, const int32_t* state) {
    if (Dlgkit_View_Area() < 0) return;
    const int kept = Dlgkit_Font();
    Set_Dlgkit_Font(kept | 0x20000);
    int active = *state != 0;
    Add_Label(x, y, text, &active);
    Set_Dlgkit_Font(kept);
}

// A blue link at (x, y) whose click area stores value in the marker.
void Link(int x, int y, const char* text, int value) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return;
    Add_Text_to_View_Area(n, x, y, text, Dlgkit_Font(), Nearest_RGB_Color(0, 0, 255), 0);
    // Measured the same way as the units in the free parameter rows; the width sets the right edge
    // of the click area.
    Pop_RFont(Dlgkit_Font() & ~DLGKIT_STYLE_BITS);
    const int w = Markup_Text_Width(text);
    Push_RFont();
    Add_Click_Area_to_View_Area(n, x, y - 10, x + w, y, value, &link_marker);
    Set_Last_Click_Area_Cursor(n, 18);
}

} // namespace

extern "C" {

Grade_List* Create_Concrete_Grade_List(int extended, int flags) {
    // 35 is the exact maximum: 5 old, 15 normal, 11 lightweight and 1 free entry with 3
    // separators. A new entry needs a larger number here.
    Grade_List* l = New_List(extended ? 35 : 5, 9);
    if (!l) return nullptr;
    l->extended = extended;
    l->show_alpha = flags & GRADE_SHOW_ALPHA ? 1 : 0;
    const int green = Nearest_RGB_Color(0, 164, 0), black = Nearest_RGB_Color(0, 0, 0);
    Concrete_Grade_88 old{};
    if (flags & GRADE_OLD) {
        for (int i = 0; i < 5; ++i) {
            Init_Concrete_Grade_88(&old, i);
            Add(l, old.name, green, GRADE_OLD, i);
        }
        // Added only when old grades stand above it and others follow, so no list starts with a
        // separator, which Step_Back could not leave.
        if (extended) Separator(l);
    }
    if (!extended) return l;
    Concrete_Parameters c{};
    for (int i = 0; i < 15; ++i) {
        Init_Concrete_Grade_DIN1045_1(&c, i, 0, 2200);
        // Old grades hold ids 0 to 4, so these run from 5 to 19 and the free grade takes 20.
        Add(l, c.name, black, 0, i + 5);
    }
    if (flags & GRADE_LIGHTWEIGHT) {
        Separator(l);
        const int brown = Nearest_RGB_Color(155, 126, 66);
        for (int i = 0; i < 11; ++i) {
            Init_Concrete_Grade_DIN1045_1(&c, i, 1, 2000);
            // These ids, 5 to 15, repeat those of the normal grades; only the GRADE_LIGHTWEIGHT
            // flag tells them apart. In a full list id 8 stands at index 9 and again at index 25.
            Add(l, c.name, brown, GRADE_LIGHTWEIGHT, i + 5);
        }
    }
    if (flags & GRADE_FREE_CONCRETE) {
        Separator(l);
        Add(l, "frei", Nearest_RGB_Color(0, 0, 255), GRADE_FREE_CONCRETE, 20);
    }
    return l;
}

Grade_List* Create_Steel_Grade_List(int kind) {
    // Exactly enough for 3 old grades, 2 newer ones, the free one and 2 separators.
    Grade_List* l = New_List(8, 13);
    if (!l) return nullptr;
    l->extended = kind;
    Steel_Parameters s{};
    for (int i = 0; i < 3; ++i) {
        Init_Steel_Grade_Old(&s, i);
        Add(l, s.name, Nearest_RGB_Color(0, 164, 0), GRADE_OLD_STEEL, i);
    }
    if (kind == 0) return l;
    Separator(l);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add(l, kind == 2 ? "B500A" : "BSt 500 (A)", black, 0, 3);
    Add(l, kind == 2 ? "B500B" : "BSt 500 (B)", black, 0, 4);
    Separator(l);
    Add(l, "frei", Nearest_RGB_Color(0, 0, 255), GRADE_FREE_STEEL, 5);
    return l;
}

void Free_Grade_List(Grade_List* l) {
    if (!l) return;
    std::free(l->names);
    std::free(l->colours);
    std::free(l->flags);
    std::free(l->ids);
    std::free(l);
}

// Normal grades have flags 0, so only mask 0 finds them. The answer 0 can also mean the first
// entry, so it does not prove a match.
int Find_Grade_Entry(const Grade_List* l, int id, int mask) {
    for (int i = 0; l && i < l->count; ++i)
        if (l->ids[i] == id && (mask == 0 || (l->flags[i] & mask))) return i;
    return 0;
}

void Get_Grade_Id(const Grade_List* l, int index, int* id, int* flags) {
    // Set before any return, because the grade fields pass uninitialised variables and read them
    // afterwards.
    if (id) *id = -1;
    if (flags) *flags = 0;
    if (!l || index < 0 || index >= l->count) return;
    const int i = Step_Back(l, index);
    if (l->ids[i] == -1) return;
    if (id) *id = l->ids[i];
    if (flags) *flags = l->flags[i];
}

void Set_Free_Definition_Mode(int mode) {
    free_mode = mode;
}

int32_t* Concrete_Picker_State(void) {
    return &concrete_picker;
}
int32_t* Steel_Picker_State(void) {
    return &steel_picker;
}
int* Grade_Link_Marker(void) {
    return &link_marker;
}

int Grade_List_Box(int x, int y, const Grade_List* l, int32_t* selected, const int32_t* state) {
    if (!l || !selected) return 0;
    *selected = Step_Back(l, *selected);
    return List_Box(x, y, l->names, l->colours, l->width, l->count, selected, state);
}

int Concrete_Grade_Picker(int x, int y, const Grade_List* l, int32_t* selected) {
    Label(x, y, "Betong\x81te", &concrete_picker); // Betongüte
    Grade_List_Box(x + 75, y, l, selected, &concrete_picker);
    return 0;
}

int Steel_Grade_Picker(int x, int y, const Grade_List* l, int32_t* selected) {
    Label(x, y, "Stahlg\x81te", &steel_picker);
    Grade_List_Box(x + 75, y, l, selected, &steel_picker);
    return 0;
}

int Concrete_Grade_Field(int n, int x, int y, Concrete_Parameters* r, const Grade_List* l,
                         int32_t* selected) {
    if (link_marker == CONCRETE_LINK) {
        // Cleared before the sheet opens; left set, it would open the sheet again on every later
        // pass.
        link_marker = 0;
        if (r) Edit_Free_Concrete(r);
    }
    if (!l || !selected) return 0;
    Grade_List_Box(x, y, l, selected, &concrete_field);
    int id, flags, height = 0;
    // Read after Grade_List_Box, which may have moved *selected off a separator.
    Get_Grade_Id(l, *selected, &id, &flags);
    // The heights below are added up even when nothing is drawn, so the answer does not depend on
    // a view area.
    const bool drawing = Dlgkit_View_Area() >= 0 && r;
    if (id == 20) {
        if (!free_mode) {
            // The first parameter row lies 57 pixels below its origin, so y - 34 puts it at y +
            // 23, one row under the list box. x - 75 lines its labels up with this field's.
            return r ? Concrete_Parameter_Rows(n, x - 75, y - 34, r) : 183;
        }
        Link(x - 75, y + 23, "-> Betonparameter definieren", CONCRETE_LINK);
        return 23;
    }
    if (flags & GRADE_LIGHTWEIGHT) {
        height = 23;
        if (drawing) {
            int active = concrete_field != 0;
            Add_Label(x - 75, y + 23, "Rohdichte", &active);
            // The field keeps the address of its activity: the picker's own state variable.
            const int end = x + Add_Grey_Float_to_View_Area(x, y + 23, &r->rho, &concrete_field);
            Add_Text_to_View_Area(Dlgkit_View_Area(), end + 3, y + 23, "kg/m\xFC", Dlgkit_Font(),
                                  active ? Dlgkit_Highlight() : Nearest_RGB_Color(198, 195, 198), 0);
        }
        // Keeps the density of a lightweight grade between 500 and 2200: 450 becomes 500.
        if (r) r->rho = r->rho < 500 ? 500 : r->rho > 2200 ? 2200 : r->rho;
    }
    if (l->show_alpha) {
        // Raised first, because height is also the row's offset: alpha sits at y + 46 below a
        // density row, otherwise at y + 23.
        height += 23;
        if (drawing) {
            int active = concrete_field != 0;
            Add_Index_Label(x - 75, y + height, "\xBA", "c", &active);
            Factor_Float_Field(x, y + height, &r->alpha, 1, 8, 3, &concrete_field);
        }
    }
    return height;
}

int Labelled_Concrete_Grade_Field(int n, int x, int y, Concrete_Parameters* r,
                                  const Grade_List* l, int32_t* selected) {
    int32_t one = 1;
    Label(x, y, "Betong\x81te", &one);
    // The shift by 75 makes x the left edge of the label, and the rows below, drawn at x - 75 in
    // there, start at x again.
    return Concrete_Grade_Field(n, x + 75, y, r, l, selected);
}

// Here x is the left edge of the label and the list box stands at x + 75, unlike in
// Concrete_Grade_Field, where x is the list box itself.
int Steel_Grade_Field(int n, int x, int y, Steel_Parameters* r, const Grade_List* l,
                      int32_t* selected) {
    if (link_marker == STEEL_LINK) {
        link_marker = 0;
        if (r) Edit_Free_Steel(r);
    }
    if (!l || !selected) return 0;
    Label(x, y, "Stahlg\x81te", &steel_field);
    Grade_List_Box(x + 75, y, l, selected, &steel_field);
    int id, flags;
    Get_Grade_Id(l, *selected, &id, &flags);
    // 5 is the id that Create_Steel_Grade_List gives the free entry; other grades need no rows, so
    // the height is 0.
    if (id != 5) return 0;
    if (!free_mode) return r ? Steel_Parameter_Rows(n, x, y, r) : 107;
    Link(x, y + 23, "-> Stahlparameter definieren", STEEL_LINK);
    return 23;
}
}
