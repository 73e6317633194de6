/*
 * Writes and reads the points as text blocks for the model file, a linked component, the mesh
 * generator and the calculation inputs, by walking the linked point list. Write_Points hands out
 * the running numbers 1, 2, ... in list order; blocks that name points by running number need
 * these to be current, while others use the external number. Writers of several records fold each
 * print result into ok and go on after a failure. For a linked component, Read_Net_Points fills
 * the shared table imported, in which the load reader then looks its points up.
 */
#include "kwint/geometry/kwpointio.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwlineout.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/textinput.h"

namespace {

struct Import_Point {
    int running, number, layer;
    double X, Y, Z;
};
std::vector<Import_Point> imported;

// A snapshot of the current list: it must be built after the last New_Point, or later points are
// not found.
std::unordered_map<int, Model_Point*> Points_By_Running() {
    return Running_Index(First_Point(), size_t(Count_Points()));
}

// Only positive values are scaled by 1000; zero and negative values pass unchanged. So 2.5 gives
// 2500, while -1 stays -1.
double Spring_Of(double v) {
    return v > 0 ? v * 1000.0 : v;
}

} // namespace

// ---- Model file ----

int Write_Points(FILE* file) {
    if (!file) return 0;
    const int n = Count_Points();
    int ok = Printed_Ok(std::fprintf(file, "\nPOINTS %d\n", n));
    int running = 0;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        // Renumbers while writing: the sub-sections below name the point by this number, so this
        // loop has to come first.
        p->running = ++running;
        ok &= Printed_Ok(std::fprintf(file, "%d %d %d %f %f %f \xAE%s\xAF\n", p->running, p->number,
                                      p->layer, p->X, p->Y, p->Z, p->name));
    }
    ok &= Printed_Ok(std::fprintf(file, "\nPOINT_GEN %d\n", n));
    for (const Model_Point* p = First_Point(); p; p = p->next)
        ok &= Write_Point_Generation(p->generation, p->running, file);
    ok &= Printed_Ok(std::fprintf(file, "\nPOINT_LAG %d\n", n));
    for (const Model_Point* p = First_Point(); p; p = p->next)
        ok &= Write_Point_Support(p->support, p->running, file);
    ok &= Printed_Ok(std::fprintf(file, "\nPOINT_BEM %d\n", n));
    return Write_Done(file, ok);
}

// Reads the points first and the generation and support records after them, because those are
// attached by running number. A broken POINTS row ends the points loop only; the sub-sections are
// still looked for.
int Read_Points_from_Input_File(FILE* file) {
    if (!file) return 0;
    int n = 0, read = 0;
    if (Find_Key_Line("POINTS", file, &n)) {
        for (int k = 0; k < n; ++k) {
            int running = 0, number = 0, layer = 0;
            double X, Y, Z;
            char name[256];
            if (std::fscanf(file, "%d%d%d%lf%lf%lf", &running, &number, &layer, &X, &Y, &Z) != 6 ||
                Read_Quoted_String(file, name) <= 0) {
                Report_Section_Read_Error("POINTS", k + 1);
                break;
            }
            Model_Point* p = New_Point();
            p->running = running, p->number = number, p->layer = layer;
            p->X = X, p->Y = Y, p->Z = Z;
            std::snprintf(p->name, sizeof p->name, "%.20s", name);
            ++read;
        }
    }
    const std::unordered_map<int, Model_Point*> index = Points_By_Running();
    Read_Sub_Section<Model_Point, Point_Generation>(file, "POINT_GEN", index, Read_Point_Generation,
                                       Free_Point_Generation, &Model_Point::generation);
    Read_Sub_Section<Model_Point, Point_Support>(file, "POINT_LAG", index, Read_Point_Support,
                                    Free_Point_Support, &Model_Point::support);
    return read;
}

// ---- Points of a linked component ----

int Read_Net_Points(FILE* file, double dx, double dy) {
    Free_Import_Points();
    int n = 0;
    if (!file || !Find_Key_Line("POINTS", file, &n) || n <= 0) return 0;
    imported.reserve(size_t(n));
    char line[200];
    for (int k = 0; k < n; ++k) {
        Import_Point e{};
        // Each point takes one line; whatever follows the six numbers is ignored. One bad line
        // discards the whole table, so callers get all points or none.
        if (!std::fgets(line, sizeof line, file) ||
            std::sscanf(line, "%d%d%d%lf%lf%lf", &e.running, &e.number, &e.layer, &e.X, &e.Y,
                        &e.Z) != 6) {
            Free_Import_Points();
            return 0;
        }
        e.X += dx, e.Y += dy;
        imported.push_back(e);
    }
    return 1;
}

int Get_Import_Point_Ext_Number(int running) {
    for (const Import_Point& e : imported)
        if (e.running == running) return e.number;
    return 0;
}

// Takes the first imported point with this external number; null means that the number is not in
// the table.
Model_Point* Find_Or_Create_Import_Point(int number, int layer) {
    const Import_Point* e = nullptr;
    for (const Import_Point& i : imported)
        if (i.number == number) {
            e = &i;
            break;
        }
    if (!e) return nullptr;
    // Only points of layer 0 can match, and each axis is tested by itself: offsets of 0.009 in
    // both X and Y still match although the distance is about 0.013. Z is not compared.
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (p->layer == 0 && std::fabs(p->X - e->X) <= 0.01 && std::fabs(p->Y - e->Y) <= 0.01)
            return p;
    Model_Point* p = New_Point();
    p->layer = layer;
    // The new point gets the next number of this model, not the component's, which may already be
    // in use here.
    p->number = Get_Max_Point_Ext_Number() + 1;
    p->X = e->X, p->Y = e->Y, p->Z = 0;
    p->in_view = 1;
    // In view mode 2 the plane and pixel coordinates are filled in at once; the pixels come from
    // vx and vy, so the plane conversion has to run first.
    if (View_Mode() == 2) {
        Global_To_Plane_Coords(p->X, p->Y, p->Z, &p->vx, &p->vy, &p->vz);
        World_To_Pixel(p->vx, p->vy, &p->px, &p->py);
        p->in_plane = 1;
    }
    return p;
}

// Reads a point number and three values per record until a negative number or a failed read. A
// number missing from the import table is skipped without a load. With factor 1.5 a value of 10
// becomes a load of -15.
void Read_Point_Coords_Values(int layer, int forces_only, double factor, FILE* file) {
    if (!file) return;
    for (;;) {
        int n = 0;
        double v[3];
        if (std::fscanf(file, "%d", &n) != 1 || n < 0) return;
        if (std::fscanf(file, "%lf%lf%lf", &v[0], &v[1], &v[2]) != 3) return;
        if (forces_only) v[1] = v[2] = 0;
        if (Model_Point* p = Find_Or_Create_Import_Point(n, layer))
            Create_Imported_Point_Load(p, layer, -factor * v[0], -factor * v[1], -factor * v[2]);
    }
}

void Free_Import_Points(void) {
    imported.clear();
    imported.shrink_to_fit();
}

// ---- Mesh-generator input ----

int Write_Net_Points(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nPOINTS %d\n", Count_Points()));
    // Points without a generation or support record print the default values of these, so each
    // point has the same four lines.
    static const Point_Generation no_generation;
    static const Point_Support no_support;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const Point_Generation& g = p->generation ? *p->generation : no_generation;
        const Point_Support& s = p->support ? *p->support : no_support;
        ok &= Printed_Ok(std::fprintf(file, " %d %f %f %f \xAE%s\xAF\n", p->number, p->X, p->Y,
                                      p->Z, Trimmed_Name(p->name).c_str()));
        ok &= Printed_Ok(
            std::fprintf(file, "    %d %d %f %f\n", p->role, g.fix_star, g.r_inner, g.r_outer));
        ok &= Printed_Ok(std::fprintf(file, "    %f %f %f %f %f %f\n", s.disp_r, s.disp_s, s.disp_t,
                                      s.rot_r, s.rot_s, s.rot_t));
        ok &= Printed_Ok(std::fprintf(file, "    %f %f %f\n", s.angle_z, s.angle_y, s.angle_x));
    }
    return Write_Done(file, ok);
}

// ---- FE input ----

int Write_Point_Extern_Input(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        ok &= Printed_Ok(std::fprintf(file, "%d\n", p->running));
    // A point with a turned node system needs two extra nodes; point 7 gets 10007 and 20007. The
    // offsets must agree with those in Write_Point_Koordi_Input and in the EFGSYS block.
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (Is_Node_System_Turned(p->support))
            ok &=
                Printed_Ok(std::fprintf(file, "%d\n%d\n", p->running + 10000, p->running + 20000));
    return Write_Done(file, ok);
}

int Write_Point_Koordi_Input(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    auto node = [&](int n, double X, double Y, double Z) {
        ok &= Printed_Ok(std::fprintf(file, "%d %16.9e %16.9e %16.9e\n", n, Zero_If_Tiny(X),
                                      Zero_If_Tiny(Y), Zero_If_Tiny(Z)));
    };
    for (const Model_Point* p = First_Point(); p; p = p->next)
        node(p->running, p->X, p->Y, p->Z);
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        if (!Is_Node_System_Turned(p->support)) continue;
        double r[3], s[3], t[3];
        Calc_Node_System_Axes(p->support, r, s, t);
        // The extra nodes are set off from the point by the r and s axis vectors, so the three
        // together give the directions of the turned system; t needs no node of its own.
        node(p->running + 10000, p->X + r[0], p->Y + r[1], p->Z + r[2]);
        node(p->running + 20000, p->X + s[0], p->Y + s[1], p->Z + s[2]);
    }
    return Write_Done(file, ok);
}

int Write_Supports_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nLAGERUNGSBEDINGUNGEN\n", file));
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        if (!Is_Point_Support_Set(p->support)) continue;
        const Point_Support& s = *p->support;
        ok &= Printed_Ok(std::fprintf(file, "%d %f %f %f %f %f %f\n", p->running, s.disp_r * 1000.0,
                                      s.disp_s * 1000.0, s.disp_t * 1000.0, s.rot_r * 1000.0,
                                      s.rot_s * 1000.0, s.rot_t * 1000.0));
    }
    // The 0 stands in the place of a point number and closes the support list. The EFGSYS rows
    // then tie a point to its extra nodes, for point 7 as PKT 7 0 10007 xxx 0 20007.
    ok &= Printed_Ok(std::fputs("0\n\nEFGSYS\n", file));
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (Is_Node_System_Turned(p->support))
            ok &= Printed_Ok(std::fprintf(file, "PKT %d 0 %d xxx 0 %d\n", p->running,
                                          p->running + 10000, p->running + 20000));
    ok &= Printed_Ok(std::fputs("ENDE\n", file));
    return Write_Done(file, ok);
}

// A null point or one with role 0 writes nothing and still answers 1. The row with radii needs
// both fix_point and fix_star; other points get just their running number.
int Write_Stern_Input(const Model_Point* p, FILE* file) {
    if (!file) return 0;
    if (!p || p->role == 0) return 1;
    const Point_Generation* g = p->generation;
    if (g && g->fix_point && g->fix_star)
        return Printed_Ok(
            std::fprintf(file, "STERN %d %.2f %.2f\n", p->running, g->r_inner, g->r_outer));
    // One record per fixed point: the caller's block sees a full disk at its end.
    return Printed_Ok(std::fprintf(file, "%d\n", p->running));
}

// Uses the same test, relation below 0, as Write_Inner_Points_Of_Position; both must change
// together so that the count fits the rows.
int Count_Inner_Points_Of_Position(void) {
    int n = 0;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (p->relation < 0) ++n;
    return n;
}

int Write_Inner_Points_Of_Position(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    // The rows are numbered from 0, so running number 1 is written as 0.
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (p->relation < 0) ok &= Printed_Ok(std::fprintf(file, "    %d\n", p->running - 1));
    return Write_Done(file, ok);
}

// ---- Exchange file ----

int Write_Point_Springs_Input(FILE* file) {
    if (!file) return 0;
    // The header counts the line nodes as well, so Write_Line_Node_Records must add exactly
    // Count_Line_Nodes() records after the points.
    int ok = Printed_Ok(std::fprintf(file, "%d\n", Count_Points() + Count_Line_Nodes()));
    static const Point_Support no_support;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const Point_Support& s = p->support ? *p->support : no_support;
        // Role 0 is decided first: such a point gets 4 even with a support set. Others get 1 with
        // a set support and 0 without.
        const int kind = p->role == 0 ? 4 : Is_Point_Support_Set(p->support) ? 1 : 0;
        ok &= Printed_Ok(std::fprintf(file, " %d %d \xAE%s\xAF\n", p->number, p->running,
                                      Trimmed_Name(p->name).c_str()));
        ok &= Printed_Ok(std::fprintf(
            file, "    4 12 %d %d %d %d  %f %f %f   %f %f %f   %f %f %f   %f %f %f\n", kind,
            s.acts_r + 1, s.acts_s + 1, s.acts_t + 1, p->X, p->Y, p->Z, s.angle_z, s.angle_y,
            s.angle_x, Spring_Of(s.disp_r), Spring_Of(s.disp_s), Spring_Of(s.disp_t),
            Spring_Of(s.rot_r), Spring_Of(s.rot_s), Spring_Of(s.rot_t)));
    }
    ok &= Write_Line_Node_Records(file);
    return Write_Done(file, ok);
}

int Write_XImport_Points(FILE* file) {
    if (!file) return 0;
    if (Problem_Class() != Class_Platte) return 1;
    int n = 0;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (Is_Point_Support_Set(p->support)) ++n;
    int ok = Printed_Ok(std::fprintf(file, "\nXIMPORTPOINTS\n%d\n", n));
    for (const Model_Point* p = First_Point(); p; p = p->next)
        if (Is_Point_Support_Set(p->support))
            ok &= Printed_Ok(std::fprintf(file, "   %d 0 0\n", p->number));
    return Write_Done(file, ok);
}

// ---- Plane-frame and rotational-shell inputs ----

int Write_Nodes_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nNODES\n%d /\n", Count_Points()));
    static const Point_Support no_support;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const Point_Support& s = p->support ? *p->support : no_support;
        // Only the X-Z plane is written: the two coordinates, the support values along r and t and
        // the one about s, these three times 1000.
        ok &= Printed_Ok(std::fprintf(file, "%5d %f %f %f %f %f /\n", p->number, p->X, p->Z,
                                      s.disp_r * 1000.0, s.disp_t * 1000.0, s.rot_s * 1000.0));
    }
    return Write_Done(file, ok);
}

int Write_Fest_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nFEST\n", file));
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const Point_Support* s = p->support;
        // Tests just the three values that are printed, so a support acting only along s gives no
        // row.
        if (!s || (s->disp_r == 0 && s->disp_t == 0 && s->rot_s == 0)) continue;
        // disp_t comes ahead of disp_r here, as Z comes ahead of X in Write_Koor_Input.
        ok &= Printed_Ok(std::fprintf(file, " %d %f %f %f /\n", p->number, s->disp_t * 1000.0,
                                      s->disp_r * 1000.0, s->rot_s * 1000.0));
    }
    ok &= Printed_Ok(std::fputs(" -1 /\n", file));
    return Write_Done(file, ok);
}

int Write_Koor_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nKOOR\n", file));
    for (const Model_Point* p = First_Point(); p; p = p->next)
        ok &= Printed_Ok(std::fprintf(file, " %d %f %f /\n", p->number, p->Z, p->X));
    ok &= Printed_Ok(std::fputs(" -1 /\n", file));
    return Write_Done(file, ok);
}

int Write_Node_Label(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        std::string label = Trimmed_Name(p->name);
        if (label.empty()) label = "Knoten " + std::to_string(p->number);
        ok &= Printed_Ok(
            std::fprintf(file, "5 %d 38 5 %d \xAE%s\xAF\n", p->number, p->number, label.c_str()));
    }
    return Write_Done(file, ok);
}

// ---- Selection lists ----

Model_Point** Read_Point_List_By_Numbers(FILE* file, int n) {
    if (!file || n <= 0) return nullptr;
    std::unordered_map<int, Model_Point*> by_number;
    for (Model_Point* p = First_Point(); p; p = p->next)
        by_number.emplace(p->number, p);
    Model_Point** list = new Model_Point*[size_t(n)];
    for (int k = 0; k < n; ++k) {
        int number = 0;
        // Every slot is set, to null if the read fails or no point has the number, so the caller
        // can walk all n entries.
        list[k] = std::fscanf(file, "%d", &number) == 1 ? Running_Lookup(by_number, number) : nullptr;
    }
    return list;
}

int Write_Point_List_Numbers(FILE* file, Model_Point* const* points, int n) {
    if (!file) return 0;
    int ok = 1;
    // References are looked up by address without reading through them, so an entry whose point is
    // gone is written as 0. A null array gives n zeros.
    std::unordered_map<const Model_Point*, int> present;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        present.emplace(p, p->number);
    bool line_open = false;
    for (int k = 0; k < n; ++k) {
        const auto it = present.find(points ? points[k] : nullptr);
        ok &= Printed_Ok(std::fprintf(file, " %d", it == present.end() ? 0 : it->second));
        line_open = true;
        // The first line takes one entry more than the others because k starts at 0: with n = 25
        // it holds 21 numbers, the second 4. With n = 21 the line is already closed here and no
        // empty line follows.
        if (k % 20 == 0 && k > 0) {
            ok &= Printed_Ok(std::fputc('\n', file) == EOF ? -1 : 0);
            line_open = false;
        }
    }
    if (line_open) ok &= Printed_Ok(std::fputc('\n', file) == EOF ? -1 : 0);
    return Write_Done(file, ok);
}
