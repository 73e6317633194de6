#include "kwint/geometry/kwlinelist.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwframecheck.h"
#include "kwint/frame/kwframedesign.h"
#include "kwint/frame/kwframeimpedit.h"
#include "kwint/frame/kwframeimpsel.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/kwwheelkeep.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlloadsheet.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwrenumber.h"
#include "kwint/modelling/kwsellist.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwcheck.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/loads/nchwobjsel.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Model_Line* cursor = nullptr; // the line the filtered walk answered last

int Current_Layer() {
    return Chooser().load_image_key;
}

bool On_Current_Layer(const Model_Line* l) {
    return l->layer == 0 || l->layer == Current_Layer();
}

std::vector<Model_Line*> All_Lines() {
    std::vector<Model_Line*> v;
    v.reserve(size_t(Count_Lines()));
    for (Model_Line* l = First_Line(); l; l = l->next)
        v.push_back(l);
    return v;
}

void Relink(const std::vector<Model_Line*>& order) {
    Relink_Lines(order.data(), int(order.size()));
}

bool Passes(const Model_Line* l, int mask) {
    if ((mask & 1) && !l->in_plane) return false;
    if ((mask & 2) && l->relation <= 0) return false;
    if ((mask & 4) && l->in_plane) return false;
    if ((mask & 8) && l->relation > 0) return false;
    return true;
}

// The selection categories of the verifications that hold lines in the problem class.
std::vector<int> Line_Categories() {
    switch (Problem_Class()) {
    case Class_Ebener_Rahmen:
        return {0, 2, 3, 8};
    case Class_Rotationsschale:
        return {1, 5, 7};
    default:
        return {2};
    }
}

} // namespace

int Is_Line_Category(int object_kind) {
    const std::vector<int> kinds = Line_Categories();
    return std::find(kinds.begin(), kinds.end(), object_kind) != kinds.end() ? 1 : 0;
}

namespace {

void Renumber_Verification_Lines(int old_number, int new_number, int complete) {
    for (int kind : Line_Categories())
        Nchw_Renumber_Objects(old_number, new_number, complete, kind);
}

// The lists that store external line numbers: the control points, the wheel-load reference
// lines, the object lists of the verifications and the detail points of beams and supports.
const Line_Number_Renumber_Fct line_number_lists[] = {
    Renumber_Control_Point_Lines, Renumber_Vehicle_Lines, Renumber_Verification_Lines,
    Renumber_Line_Detail_Points};

void Refused_Step_Message() {
    Init_Message();
    Set_Message_Title("Linien umnummerieren");
    Fill_Message("Die Schrittweite der Nummerierung muss");
    Fill_Message("mindestens 1 betragen; es wurde nichts umnummeriert.");
    Draw_Message();
}

bool Lines_Selectable() {
    return Display().s[Disp_Select_Lines] != 0;
}

} // namespace

// ---- Iteration and accessors ----

Model_Line* Get_Next_Line_Filtered(int restart, int mask) {
    Model_Line* l = restart && cursor ? cursor->next : restart ? nullptr : First_Line();
    while (l && !Passes(l, mask))
        l = l->next;
    cursor = l;
    return l;
}

int Count_Beams(void) {
    int n = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        n += Has_Beam_Data(l);
    return n;
}

const char* Get_Line_Name(const Model_Line* l) {
    return l ? l->name : nullptr;
}

int Is_Line_Visible(const Model_Line* l) {
    return l && (l->flags & Line_Visible) ? 1 : 0;
}

int Has_Line_Support(const Model_Line* l) {
    return l && Is_Line_Support_Set(l->support) ? 1 : 0;
}

int Has_Beam_Data(const Model_Line* l) {
    return l && Is_Valid_Beam_Data(l->beam) ? 1 : 0;
}

int Has_Line_Spring(const Model_Line* l) {
    return l && First_Line_Spring(l->hinges) ? 1 : 0;
}

Line_Hinges* Get_Line_Hinges(const Model_Line* l) {
    return l ? l->hinges : nullptr;
}

Frame_Material* Get_Line_Frame_Material(const Model_Line* l) {
    return l ? l->frame : nullptr;
}

Shell_Material* Get_Line_Shell_Material(const Model_Line* l) {
    return l ? l->shell : nullptr;
}

Model_Line* Find_Line_By_Arc(const void* arc) {
    if (!arc) return nullptr;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->arc == arc) return l;
    return nullptr;
}

int Get_Line_Owner_Number(const Model_Line* l) {
    return l && l->owner ? Get_Area_Number(l->owner) : 0;
}

// ---- Marks ----

void Set_Line_Mark(Model_Line* l) {
    if (l) l->load_mark = 1;
}

int Get_Line_Mark(const Model_Line* l) {
    return l ? l->load_mark : 0;
}

void Mark_Line_And_Points(Model_Line* l) {
    if (!l) return;
    l->role = 1;
    Mark_Point_Used(l->start);
    Mark_Point_Used(l->end);
}

void Count_Line_Point_Uses(void) {
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (l->start) Add_Point_Line_Count(l->start, 1);
        if (l->end) Add_Point_Line_Count(l->end, 1);
    }
}

void Mark_Lines_For_Cleanup(int mode) {
    Mark_Candidate_Points(mode);
    const bool plane_view = View_Mode() == 2;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        l->role = 0;
        if (!On_Current_Layer(l)) continue;
        if (plane_view && !l->in_plane) continue;
        if (mode == 1 && !l->selection) continue;
        Mark_Line_And_Points(l);
    }
}

// ---- Visibility ----

void Apply_Line_Visibility(int operation) {
    if (operation < 1 || operation > 6) return;
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->flags = Next_Visibility_Word(l->flags, operation, l->selection != nullptr);
    for (Model_Point* p = First_Point(); p; p = p->next)
        p->flags = Next_Visibility_Word(p->flags, operation, p->selection != nullptr);
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->flags & Line_Visible) {
            if (l->start) l->start->flags |= Line_Visible;
            if (l->end) l->end->flags |= Line_Visible;
        }
    Update_Area_Visibility();
}

void Apply_Visibility_Step(int code) {
    Apply_Line_Visibility(code);
}

// ---- Numbering and order ----

void Renumber_Lines(void) {
    int n = 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->running = ++n;
}

void Sort_Lines_By_Number(void) {
    std::vector<Model_Line*> v = All_Lines();
    std::stable_sort(v.begin(), v.end(), [](const Model_Line* a, const Model_Line* b) {
        return a->number < b->number;
    });
    Relink(v);
}

int Renumber_Lines_By_Location(int axis1, int descending1, int axis2, int descending2, int axis3,
                               int descending3, double start, double step) {
    // A step below 1 would give lines equal numbers (the integer part of n + step).
    if (!(step >= 1.0)) {
        Refused_Step_Message();
        return 0;
    }
    std::vector<Model_Line*> v = All_Lines();
    const size_t n = v.size();
    const int axis[3] = {axis1, axis2, axis3};
    const int descending[3] = {descending1, descending2, descending3};
    // Sums of both ends within 0.005 compare equal: ranks of their clusters make that
    // comparison a strict weak ordering.
    std::vector<int> rank[3];
    for (int k = 0; k < 3; ++k) {
        std::vector<double> key(n);
        for (size_t i = 0; i < n; ++i) {
            const Model_Line* l = v[i];
            key[i] = axis[k] == 1 ? l->Y1 + l->Y2 : axis[k] == 2 ? l->Z1 + l->Z2 : l->X1 + l->X2;
        }
        rank[k] = Tolerance_Ranks(key, 0.005);
    }
    std::vector<int> layer(n);
    for (size_t i = 0; i < n; ++i)
        layer[i] = v[i]->layer;
    const std::vector<size_t> order = Ranked_Order(layer, rank, descending);
    const std::vector<int> numbers = Location_Numbers(start, step, n);
    std::vector<Model_Line*> sorted(n);
    for (size_t i = 0; i < n; ++i) {
        Model_Line* l = sorted[i] = v[order[i]];
        for (Line_Number_Renumber_Fct f : line_number_lists)
            f(l->number, numbers[i], 0);
        l->number = numbers[i];
    }
    for (Line_Number_Renumber_Fct f : line_number_lists)
        f(0, 0, 1);
    Relink(sorted);
    return 1;
}

// ---- Selection ----

Model_Line** Get_Selected_Lines(int* count) {
    std::vector<Model_Line*> v;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->selection) v.push_back(l);
    if (count) *count = int(v.size());
    if (v.empty()) return nullptr;
    Model_Line** a = new Model_Line*[v.size()];
    std::copy(v.begin(), v.end(), a);
    return a;
}

void Select_All_Lines(void) {
    if (!Lines_Selectable()) return;
    const bool plane_view = View_Mode() == 2;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->selection || !On_Current_Layer(l) || !(l->flags & Line_Visible)) continue;
        if (plane_view && !l->in_plane) continue;
        Select_Object(Line_Pick_Kind(), l);
        if (l->tree_item) Set_Tree_Item_Flag(l->tree_item, 1);
    }
    Update_Menu_Status();
    Redraw_View();
}

void Move_Selected_Lines_To_System_Layer(void) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->selection) continue;
        l->layer = 0;
        Clear_Point_Foil(l->start);
        Clear_Point_Foil(l->end);
    }
}

// ---- Named selection lists ----

Model_Line** Read_Selection_List_Lines(FILE* file, int count) {
    if (!file || count <= 0) return nullptr;
    std::unordered_map<int, Model_Line*> index;
    for (Model_Line* l = First_Line(); l; l = l->next)
        index.emplace(l->number, l);
    Model_Line** a = new Model_Line*[size_t(count)];
    for (int k = 0; k < count; ++k) {
        int number = 0;
        a[k] = nullptr;
        if (std::fscanf(file, "%d", &number) != 1) continue;
        const auto it = index.find(number);
        if (it != index.end()) a[k] = it->second;
    }
    return a;
}

int Write_Selection_List_Lines(FILE* file, Model_Line** lines, int count) {
    if (!file) return 0;
    std::unordered_map<const Model_Line*, int> alive;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        alive.emplace(l, l->number);
    int ok = 1;
    for (int k = 0; k < count; ++k) {
        const auto it = lines ? alive.find(lines[k]) : alive.end();
        ok &= Printed_Ok(std::fprintf(file, " %d", it == alive.end() ? 0 : it->second));
        if (k > 0 && k % 20 == 0) ok &= Printed_Ok(std::fputc('\n', file));
    }
    ok &= Printed_Ok(std::fputc('\n', file));
    return ok;
}

void Apply_Selection_List_Lines(int mode, Model_Line** lines, int count) {
    if (!lines || count <= 0) return;
    std::unordered_map<const Model_Line*, Model_Line*> alive;
    for (Model_Line* l = First_Line(); l; l = l->next)
        alive.emplace(l, l);
    const bool selectable = Lines_Selectable();
    const bool plane_view = View_Mode() == 2;
    for (int k = 0; k < count; ++k) {
        if (!lines[k]) continue;
        if (!alive.count(lines[k])) {
            lines[k] = nullptr;
            continue;
        }
        Model_Line* l = lines[k];
        if (!selectable || !On_Current_Layer(l) || !(l->flags & Line_Visible)) continue;
        if (plane_view && !l->in_plane) continue;
        const bool select = mode == 1 || (mode == 0 && !l->selection);
        if (select && !l->selection)
            Select_Object(Line_Pick_Kind(), l);
        else if (!select && l->selection && Deselect_Object(l->selection))
            l->selection = nullptr;
    }
}

void List_Selected_Lines(int view_area, int* y, int colour, Model_Line** lines, int count) {
    if (!y || !lines || count <= 0) return;
    std::unordered_map<const Model_Line*, int> alive;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        alive.emplace(l, l->number);
    std::vector<int> numbers;
    for (int k = 0; k < count; ++k) {
        const auto it = lines[k] ? alive.find(lines[k]) : alive.end();
        if (it == alive.end())
            lines[k] = nullptr;
        else
            numbers.push_back(it->second);
    }
    char heading[40];
    std::snprintf(heading, sizeof heading, "%d Linien:", int(numbers.size()));
    List_Numbers_In_Rows(view_area, y, colour, colour, heading, numbers);
}

void List_Numbers_In_Rows(int view_area, int* y, int colour, int heading_colour,
                          const char* heading, std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    char text[40];
    Add_Text_to_View_Area(view_area, 15, *y, heading, 0, heading_colour, 0);
    *y += 16;
    std::string row;
    for (int number : numbers) {
        std::snprintf(text, sizeof text, "%d, ", number);
        row += text;
        if (Text_Pixel_Width(row.c_str()) > 335) {
            Add_Text_to_View_Area(view_area, 30, *y, row.c_str(), 0, colour, 0);
            *y += 13;
            row.clear();
        }
    }
    if (!row.empty()) {
        Add_Text_to_View_Area(view_area, 30, *y, row.c_str(), 0, colour, 0);
        *y += 13;
    }
    *y += 7;
}

void Clear_Selection_List_Marks(void) {
    for (Selection_List* l = First_Selection_List(); l; l = l->next)
        l->mark = 0;
}

// ---- Data-state check entries ----

int Check_Line_Layers(int report_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    std::vector<Model_Line*> orphans;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->layer >= 1 && Einw_Number_Of_Id(1, l->layer) == 0) orphans.push_back(l);
    char text[80];
    for (Model_Line* l : orphans) {
        std::snprintf(text, sizeof text, "Linie %d ohne Folienzuordnung", l->number);
        Check_Message(report_area, y, text);
        if (l->keep)
            l->layer = 0;
        else
            Delete_Line(l);
    }
    if (!orphans.empty()) {
        if (report_area >= 0)
            Add_Text_to_View_Area(report_area, 15, *y,
                                  "Die o. a. Linien(n) werden gel\x94scht oder in die "
                                  "Systemfolie verschoben", // gelöscht
                                  0, Nearest_RGB_Color(0, 0, 0), 0);
        *y += 15;
    }
    return int(orphans.size());
}

int Check_Line_Support_Planes(int report_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int n = 0;
    char text[80];
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (!Is_Line_Support_Set(l->support) || l->support->ref_plane || Has_Beam_Data(l)) continue;
        std::snprintf(text, sizeof text, "Linie %d: ung\x81ltiger Ebenenbezug bei Lagerangaben",
                      l->number); // ungültiger
        Check_Message(report_area, y, text);
        ++n;
    }
    if (n > 0)
        Check_Hint(report_area, y,
                   "\x9A"
                   "berpr\x81"
                   "fen und best\x84tigen Sie die Angaben im "
                   "Eigenschaftsblatt", // Überprüfen, bestätigen
                   "der Linienlager. Wird der Mi\xE1stand nicht beseitigt, so werden", // Mißstand
                   "die Lageangaben ignoriert.");
    else
        Check_Status(report_area, y, "Linienlager");
    return n;
}

int Check_Line_Spring_Counterparts(int report_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int n = 0;
    char text[100];
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (Is_Line_Support_Set(l->support) || Has_Beam_Data(l)) continue;
        for (Line_Hinge* h = First_Line_Spring(l->hinges); h; h = Next_Line_Spring(l->hinges, h)) {
            if (!h->position) continue;
            bool other = false;
            for (Model_Area* a = First_Position_With_Line(l); a && !other;
                 a = Next_Position_With_Line(l))
                other = a != h->position;
            if (other) continue;
            std::snprintf(text, sizeof text,
                          "Linie %d: Linienfeder ohne Gegenlager (kein Lager, kein Stab, keine "
                          "zweite Position)",
                          l->number);
            Check_Warning_With_Hint(report_area, y, text,
                                    "Einen elastischen Rand als Linienlager mit Federwerten "
                                    "eingeben; die Netzgenerierung bricht sonst ab.");
            ++n;
            break;
        }
    }
    return n;
}

int Check_Beam_Materials(int report_area, int* y) {
    const int cls = Problem_Class();
    // The frame members' own check belongs to the frame class records.
    if (cls == Class_Ebener_Rahmen) return Check_Frame_Line_Materials(report_area, y);
    if (cls == Class_Rotationsschale) return 0;
    int local_y = 0;
    if (!y) y = &local_y;
    int errors = 0;
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (Is_Valid_Beam_Data(l->beam))
            errors += Check_Beam_Material_Values(l, l->beam, report_area, y);
    if (errors == 0)
        Check_Status(report_area, y, "Materialangaben der Stabtr\x84ger"); // Stabtr�ger
    else
        *y += 5;
    return errors;
}

int Check_Beam_Design_Data(int report_area, int* y) {
    const int cls = Problem_Class();
    if (cls != Class_Platte && cls != Class_Faltwerk) return 0;
    int errors = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const Beam_Material* b = l->beam;
        // Flanged beams only: downstand and upstand beams work with the slab.
        if (!b || !l->member_options || !Is_Valid_Beam_Data(b) || !b->linked) continue;
        // The slab of the T-section: its plate thickness 2 e - h at either end.
        const bool haunched = Beam_Is_Haunched(b) != 0;
        Slab_Section_Summary s;
        s.h_f[0] = 2 * b->e1 - b->h1;
        s.h_f[1] = haunched ? 2 * b->e2 - b->h2 : s.h_f[0];
        s.b_w[0] = b->b1, s.b_w[1] = haunched ? b->b2 : b->b1;
        if (cls == Class_Platte) s.b_eff[0] = b->flange1, s.b_eff[1] = haunched ? b->flange2 : b->flange1;
        errors += Check_Effective_Width(l->number, l->member_options, s, report_area, y);
    }
    if (errors == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Bemessungsangaben der St\x84" "be  %c", 6);
        if (report_area >= 0 && y)
            Add_Text_to_View_Area(report_area, 10, *y, text, 0x1000, Nearest_RGB_Color(0, 120, 0), 0);
        if (y) *y += 20;
    } else if (y) {
        *y += 5;
    }
    return errors;
}

// ---- Beam data and class data ----

namespace {

// The lines by their member record, rebuilt when lines were made or deleted or a record moved.
std::unordered_map<const Stab_BemeOps*, const Model_Line*> member_owners;
unsigned long member_owners_stamp = ~0UL;

void Index_Member_Owners(void) {
    member_owners.clear();
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->member_options) member_owners.emplace(l->member_options, l);
    member_owners_stamp = Line_List_Changes();
}

const Model_Line* Member_Owner(const Stab_BemeOps* options) {
    bool fresh = false;
    if (member_owners_stamp != Line_List_Changes()) Index_Member_Owners(), fresh = true;
    for (;;) {
        const auto it = member_owners.find(options);
        if (it != member_owners.end() && it->second->member_options == options) return it->second;
        if (fresh) return nullptr;
        Index_Member_Owners(), fresh = true;
    }
}

} // namespace

int Get_Beam_Material_Number(const Stab_BemeOps* options, double* density) {
    if (!options) return -1;
    const Model_Line* l = Member_Owner(options);
    if (!l) return -1;
    switch (Problem_Class()) {
    case Class_Ebener_Rahmen: return Get_Frame_Concrete_Grade(l->section, density);
    case Class_Rotationsschale: return Get_Shell_Concrete_Class(l->shell, density);
    default: return Get_Beam_Material_Index(l->beam, density);
    }
}

void Get_Beam_Local_Axes(Model_Line* line, double from, double to, double l[3], double m[3],
                         double n[3]) {
    if (Has_Beam_Data(line)) Calc_Beam_Axes(line, line->beam, from, to, l, m, n);
}

double Get_Beam_Section_Area(Model_Line* line, double station) {
    // The bare section (no flange, no reduction factor): the volume that weighs.
    return Has_Beam_Data(line) ? Get_Beam_Area_At(line, line->beam, station) : 0;
}

void Fill_Beam_Selection_Lists(void) {
    const int cls = Problem_Class();
    const int lines = Count_Lines();
    for (int c : Line_Categories())
        Nchw_Alloc_Objects(c, lines);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const std::string name = Trimmed_Name(l->name);
        const auto add = [&](int category) { Nchw_Add_Object(category, l->number, name.c_str()); };
        if (cls == Class_Ebener_Rahmen) {
            // By the material kind of the member: 1 in category 0, 2 in 2, 0 in 3; all in 8.
            const int kind = l->section ? Get_Frame_Material_Kind(l->section) : -1;
            if (kind == 1) add(0);
            else if (kind == 2) add(2);
            else if (kind == 0) add(3);
            add(8);
        } else if (cls == Class_Rotationsschale) {
            // By the shell material's kind: 1 in category 1, 0 in 5; all in 7.
            const int kind = l->shell ? Get_Shell_Material_Kind(l->shell) : -1;
            if (kind == 1) add(1);
            else if (kind == 0) add(5);
            add(7);
        } else if (Has_Beam_Data(l)) {
            add(2);
        }
    }
}

int Edit_Line_Design_Options(Model_Line* l) {
    if (!l) return 0;
    switch (Problem_Class()) {
    case Class_Ebener_Rahmen: return l->section ? Edit_Frame_Line_Design_Properties(l) : 0;
    case Class_Rotationsschale:
        if (!l->shell) return 0;
        if (!l->shell_options) l->shell_options = Make_Faltwerk_BemeOps();
        return Check_Shell_Section_Material(l->shell, l->shell_options);
    default: break;
    }
    if (!Is_Valid_Beam_Data(l->beam)) {
        Init_Message();
        for (const char* row : {"Die Linie ist aktuell nicht als Stab definiert!", "",
                                "Bevor Sie die Bemessungseigenschaften des",
                                "Stabes festlegen k\x94nnen, m\x81ssen sie zun\x84" "chst", // können, müssen, zunächst
                                "die Stabeigenschaften der Linie festlegen.", "",
                                "Wollen Sie die Stabeigenschaften der Linie", "jetzt bearbeiten?"})
            Fill_Message(row);
        return Answer_is_Yes(0) ? 2 : 0;
    }
    if (!l->member_options) l->member_options = Make_Stab_BemeOps();
    return Edit_Beam_BemeOps(l->member_options, Beam_Member_Kind(l->beam));
}

void Refresh_Beam_Materials(void) {
    // The concrete of the frame beams, shell segments and beams follows the class of the norm in
    // use.
    const int cls = Problem_Class();
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (cls == Class_Rotationsschale) Refresh_Shell_Concrete_Values(l->shell);
        else if (cls == Class_Ebener_Rahmen) Update_Concrete_Values(l->section);
        else if (Is_Valid_Beam_Data(l->beam)) Refresh_Beam_Material_Grade(l->beam);
    }
}

// ---- Editing data of the selection ----
// The line loads, the beam loads and the imperfections of the selection, each edited as one.

namespace {

std::vector<Model_Line*> Selected_Lines_Now(void) {
    std::vector<Model_Line*> lines;
    for (void* o = First_Selected_Object(Line_Pick_Kind()); o; o = Next_Selected_Object())
        lines.push_back(static_cast<Model_Line*>(o));
    return lines;
}

bool Frame_Class(void) {
    const int cls = Problem_Class();
    return cls == Class_Ebener_Rahmen || cls == Class_Rotationsschale;
}

// The frame classes edit the beam loads of a load case, not of an imperfection layer.
bool Beam_Loads_Edited(void) {
    const int key = Chooser().load_image_key;
    return Frame_Class() && key != 0 && !(key & Imperfection_Key_Bit);
}

} // namespace

void Edit_Selected_Line_Loads(void) {
    // Plate classes: the line loads of the selected lines, edited as one; the frame classes:
    // their beam line loads (load pictures) the same way.
    if (Chooser().load_image_key == 0) return;
    if (Frame_Class()) {
        if (!Beam_Loads_Edited()) return;
        for (Model_Line* l : Selected_Lines_Now()) Select_Beam_Load_Group(l);
        Unify_Beam_Line_Loads();
        return;
    }
    for (Model_Line* l : Selected_Lines_Now()) Select_Line_Loads_Of_Line(l);
    Unify_Line_Loads();
}

void Edit_Selected_Beam_Loads(void) {
    // The self weight and temperature loads of the selected beams, edited as one.

    if (!Beam_Loads_Edited()) return;
    for (Model_Line* l : Selected_Lines_Now()) Select_Beam_Special_Loads(l);
    Unify_Beam_Special_Loads();
}
void Edit_Selected_Beam_Imperfections(void) {
    // The plane frame on an imperfection layer: every selected line's record selected, then
    // edited as one.
    if (Problem_Class() != Class_Ebener_Rahmen || !(Chooser().load_image_key & Imperfection_Key_Bit)) return;
    for (Model_Line* l : Selected_Lines_Now()) Select_Beam_Imperfection(l);
    Unify_Imperfections();
}
