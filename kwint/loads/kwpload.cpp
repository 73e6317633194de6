#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwlinks.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/ui.h"

namespace {

Point_Load* head = nullptr;
Point_Load* tail = nullptr;
int point_load_count = 0;
int selected_point_load_entries = 0;
int dropped = 0;

// Non-zero: neither +0 nor -0 (the sign bit masked off).
bool Non_Zero(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7FFFFFFFFFFFFFFFull) != 0;
}

void Unlink(Point_Load* p) {
    (p->prev ? p->prev->next : head) = p->next;
    (p->next ? p->next->prev : tail) = p->prev;
    p->prev = p->next = nullptr;
}

// Forces and moments of a record in r, s, t turned into X, Y, Z with the rows of the point's
// node system: g[j] = sum over k of T[k][j] l[k].
void To_Global(const double T[3][3], const double* l, double* g) {
    for (int j = 0; j < 3; ++j)
        g[j] = T[0][j] * l[0] + T[1][j] * l[1] + T[2][j] * l[2];
}

// A value that the two decimals show as 0 is written as 0.00, not -0.00.
double Shown(double v) {
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

// The record's values in the global axes (a record in r, s, t on a turned node system turned).
void Global_Values(const Point_Load* p, const Model_Point* point, double v[6]) {
    for (int k = 0; k < 6; ++k)
        v[k] = p->value[k];
    double T[3][3];
    if (p->axes != 1 || !Get_Point_Support_Matrix(point, T)) return;
    To_Global(T, p->value, v);
    To_Global(T, p->value + 3, v + 3);
}

// The record turned into the global axes of the point it names.
void Make_Global(Point_Load* p, const Model_Point* point) {
    if (p->axes != 1) return;
    double v[6];
    Global_Values(p, point, v);
    for (int k = 0; k < 6; ++k)
        p->value[k] = v[k];
    p->axes = 0;
    Set_Point_Load_Flags(p);
}

} // namespace

// ---- The list ----

void Init_Point_Loads(void) {
    static bool initialised = false;
    if (initialised) return;
    initialised = true;
    Delete_All_Point_Loads();
    Register_Point_Load_Pick_Kinds();
}

Point_Load* New_Point_Load(void) {
    Point_Load* p = new (std::nothrow) Point_Load();
    if (!p) Memory_Exhausted_Stop();
    Model_Tree_Changed();
    p->loadcase = Chooser().load_image_key;
    List_Append(head, tail, p);
    ++point_load_count;
    return p;
}

void Free_Point_Load(Point_Load* p) {
    if (!p) return;
    Model_Tree_Changed();
    for (int k = 0; k < 6; ++k) {
        if (p->selection[k] && Deselect_Object(p->selection[k])) --selected_point_load_entries;
        p->selection[k] = nullptr;
        if (p->pick[k]) Remove_Pick_Object(p->pick[k]);
        p->pick[k] = nullptr;
    }
    if (p->tree_item) Remove_Model_Tree_Item(p->tree_item);
    p->tree_item = nullptr;
    Forget_Point_Load_Drawing(p);
    Unlink(p);
    delete p;
    --point_load_count;
}

Point_Load* First_Point_Load(void) {
    return head;
}
int Count_Point_Loads(void) {
    return point_load_count;
}
int Count_Selected_Point_Loads(void) {
    return selected_point_load_entries;
}

void Deselect_Point_Load_Entries(Point_Load* p) {
    if (!p) return;
    for (int k = 0; k < 6; ++k) {
        if (p->selection[k] && Deselect_Object(p->selection[k]) && selected_point_load_entries > 0)
            --selected_point_load_entries;
        p->selection[k] = nullptr;
    }
    if (p->tree_item) Set_Tree_Item_Flag(p->tree_item, 0);
}

void Set_Point_Load_Flags(Point_Load* p) {
    if (!p) return;
    for (int k = 0; k < 6; ++k)
        p->present[k] = Non_Zero(p->value[k]) ? 1 : 0;
}

Point_Load* Find_Point_Load(Model_Point* point, int loadcase) {
    for (Point_Load* p = head; p; p = p->next)
        if (p->point == point && p->loadcase == loadcase) return p;
    return nullptr;
}

Point_Load* Find_Or_Create_Point_Load(int loadcase, Model_Point* point) {
    if (!loadcase || !point) return nullptr;
    if (Point_Load* p = Find_Point_Load(point, loadcase)) return p;
    Point_Load* p = New_Point_Load();
    p->loadcase = loadcase;
    p->point = point;
    return p;
}

void Delete_All_Point_Loads(void) {
    while (head)
        Free_Point_Load(head);
    head = tail = nullptr;
    point_load_count = selected_point_load_entries = 0;
}

void Delete_Point_Loads_Of_Point(Model_Point* point) {
    for (Point_Load *p = head, *n; p; p = n) {
        n = p->next;
        if (p->point == point) Free_Point_Load(p);
    }
}

void Purge_Point_Loads(void) {
    for (Point_Load *p = head, *n; p; p = n) {
        n = p->next;
        if (Einw_Number_Of_Id(1, p->loadcase) == 0) Free_Point_Load(p);
    }
}

void Remove_Empty_Point_Loads(void) {
    for (Point_Load *p = head, *n; p; p = n) {
        n = p->next;
        bool any = false;
        for (int k = 0; k < 6; ++k)
            any = any || p->present[k];
        if (!any) Free_Point_Load(p);
    }
}

int Count_Point_Loads_Of_Point(const Model_Point* point) {
    int n = 0;
    for (const Point_Load* p = head; p; p = p->next)
        n += p->point == point;
    return n;
}

int Count_Point_Loads_Of_Loadcase(int loadcase) {
    int n = 0;
    for (const Point_Load* p = head; p; p = p->next)
        n += p->loadcase == loadcase;
    return n;
}

int Sum_Point_Loads_Of_Loadcase(int loadcase, double* px, double* pz) {
    int n = 0;
    for (const Point_Load* p = head; p; p = p->next)
        if (p->loadcase == loadcase) {
            if (px) *px += p->value[0];
            if (pz) *pz += p->value[2];
            ++n;
        }
    return n;
}

double Max_Point_Load_Value(int loadcase) {
    double m = 0;
    for (const Point_Load* p = head; p; p = p->next)
        if (p->loadcase == loadcase)
            for (double v : p->value)
                m = std::fmax(m, std::fabs(v));
    return m;
}

void Merge_Point_Loads_Of_Points(Model_Point* kept, Model_Point* merged) {
    if (!kept || !merged || kept == merged) return;
    // The records of both points in list order; a record in the merged point's r, s, t is
    // turned global first, since the kept point's node system is another.
    std::vector<Point_Load*> on;
    for (Point_Load* p = head; p; p = p->next) {
        if (p->point == merged) {
            Make_Global(p, merged);
            p->point = kept;
            on.push_back(p);
        } else if (p->point == kept) {
            on.push_back(p);
        }
    }
    // Each record takes the later ones of its load case; values of different axes are added in
    // the global axes.
    for (size_t i = 0; i < on.size(); ++i) {
        Point_Load* p = on[i];
        if (!p) continue;
        for (size_t j = i + 1; j < on.size(); ++j) {
            Point_Load* q = on[j];
            if (!q || q->loadcase != p->loadcase) continue;
            if (p->axes != q->axes) {
                Make_Global(p, kept);
                Make_Global(q, kept);
            }
            for (int k = 0; k < 6; ++k)
                p->value[k] += q->value[k];
            Set_Point_Load_Flags(p);
            Free_Point_Load(q);
            on[j] = nullptr;
        }
    }
}

void Point_Load_Global_Values(const Point_Load* load, double v[6]) {
    Global_Values(load, load->point, v);
}

void Copy_Point_Load_Values(const Point_Load* source, Point_Load* target) {
    if (!source || !target) return;
    target->loadcase = source->loadcase;
    target->axes = source->axes;
    for (int k = 0; k < 6; ++k) {
        target->value[k] = source->value[k];
        target->present[k] = source->present[k];
    }
}

void Create_Imported_Point_Load(Model_Point* point, int loadcase, double v1, double v2,
                                double v3) {
    if (!point) return;
    if (!(std::fabs(v1) > 0.001 || std::fabs(v2) > 0.001 || std::fabs(v3) > 0.001)) return;
    Point_Load* p = New_Point_Load();
    p->axes = 1;
    p->value[2] = v1, p->value[3] = v2, p->value[4] = v3;
    Set_Point_Load_Flags(p);
    p->point = point;
    p->loadcase = loadcase;
}

int Dropped_Point_Loads(void) {
    return dropped;
}

// ---- The model file ----

int Write_PLoads(FILE* file) {
    if (!file) return 0;
    int ok = std::fprintf(file, "\nPOINT_LOADS %d\n", point_load_count) > 0;
    for (const Point_Load* p = head; p; p = p->next)
        ok &= std::fprintf(file, " %d %d %d %f %f %f %f %f %f\n", Get_Point_Running_Number(p->point),
                           p->loadcase, p->axes, p->value[0], p->value[1], p->value[2],
                           p->value[3], p->value[4], p->value[5]) > 0;
    return ok && !std::ferror(file) ? 1 : 0;
}

int Read_PLoads(FILE* file) {
    dropped = 0;
    int count = 0;
    if (!file || !Find_Key_Line("POINT_LOADS", file, &count)) return 0;
    for (; count > 0; --count) {
        int number = 0, key = 0, axes = 0;
        double v[6];
        if (std::fscanf(file, "%d%d%d%lf%lf%lf%lf%lf%lf", &number, &key, &axes, &v[0], &v[1],
                        &v[2], &v[3], &v[4], &v[5]) != 9)
            break;
        Model_Point* point = Find_Point_By_Number(number);
        if (!point) {
            ++dropped;
            std::printf("POINT_LOADS: Punkt %d nicht gefunden, die Punktlast entf\x84llt\n",
                        number); // entfällt
            std::fflush(stdout);
            continue;
        }
        Point_Load* p = New_Point_Load();
        p->point = point;
        p->loadcase = key;
        p->axes = axes;
        for (int k = 0; k < 6; ++k)
            p->value[k] = v[k];
        Set_Point_Load_Flags(p);
    }
    Remove_Empty_Point_Loads();
    if (dropped > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "%d Punktlast(en) ohne Punkt", dropped);
        Init_Message();
        Set_Message_Title("Warnung");
        Fill_Message(text);
        Fill_Message("werden nicht \x81" "bernommen!"); // übernommen
        Draw_Message();
    }
    return 1;
}

// ---- The calculation inputs ----

void Write_Point_Load_Input(FILE* file, int key) {
    if (!file) return;
    for (const Point_Load* p = head; p; p = p->next) {
        if (p->loadcase != key) continue;
        double v[6];
        Global_Values(p, p->point, v);
        std::fprintf(file,
                     "%5d %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n",
                     Get_Point_Running_Number(p->point), 0.0, 0.0, Shown(v[0]), Shown(v[1]),
                     Shown(v[2]), Shown(v[3]), Shown(v[4]), 0.0, 0.0, Shown(v[5]));
    }
}

void Write_Knot_Input(FILE* file) {
    if (!file) return;
    std::fputs("\nKNOT\n", file);
    for (const Point_Load* p = head; p; p = p->next)
        std::fprintf(file, " %d %d %f %f %f /\n", Get_Point_Ext_Number(p->point),
                     Einw_Number_Of_Id(1, p->loadcase), p->value[2], p->value[0], p->value[4]);
    std::fputs(" -1 /\n", file);
}

void Write_Knotenlasten(FILE* file) {
    if (!file) return;
    std::fprintf(file, " %d / Knotenlasten\n", point_load_count);
    for (const Point_Load* p = head; p; p = p->next)
        std::fprintf(file, "   %d %d %f %f %f /\n", Einw_Number_Of_Id(1, p->loadcase),
                     Get_Point_Ext_Number(p->point), p->value[0], p->value[2], p->value[4]);
}

void Add_Selected_Point_Load_Entries(int delta) {
    selected_point_load_entries += delta;
    if (selected_point_load_entries < 0) selected_point_load_entries = 0;
}
