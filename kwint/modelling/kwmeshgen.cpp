#include "kwint/modelling/kwmeshgen.h"

#include <algorithm>
#include <new>

#include "kwint/app/kwsheet.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

template <class T> T* New_Record() {
    return new (std::nothrow) T();
}

} // namespace

Point_Generation* New_Point_Generation(void) {
    return New_Record<Point_Generation>();
}
Line_Generation* New_Line_Generation(void) {
    return New_Record<Line_Generation>();
}
Area_Generation* New_Area_Generation(void) {
    return New_Record<Area_Generation>();
}
void Free_Point_Generation(Point_Generation* record) {
    delete record;
}
void Free_Line_Generation(Line_Generation* record) {
    delete record;
}
void Free_Area_Generation(Area_Generation* record) {
    delete record;
}

Line_Generation* Copy_Generation_Data(const Line_Generation* source, Line_Generation* dest) {
    if (!source || !dest) return const_cast<Line_Generation*>(source);
    *dest = *source;
    return dest;
}
Area_Generation* Copy_Area_Generation(const Area_Generation* source, Area_Generation* dest) {
    if (!source || !dest) return const_cast<Area_Generation*>(source);
    *dest = *source;
    return dest;
}

Point_Generation* Read_Point_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Point_Generation* g = New_Point_Generation();
    if (!g) return nullptr;
    int n = 0;
    if (std::fscanf(file, "%d%d%d%lf%lf", &n, &g->fix_point, &g->fix_star, &g->r_inner,
                    &g->r_outer) != 5) {
        Free_Point_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}
Line_Generation* Read_Line_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Line_Generation* g = New_Line_Generation();
    if (!g) return nullptr;
    int n = 0;
    if (std::fscanf(file, "%d%d%d%lf", &n, &g->fix_line, &g->refine, &g->edge_length) != 4) {
        Free_Line_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}
Area_Generation* Read_Area_Generation(int* number, FILE* file) {
    if (!file) return nullptr;
    Area_Generation* g = New_Area_Generation();
    if (!g) return nullptr;
    int n = 0;
    if (std::fscanf(file, "%d%lf%lf", &n, &g->factor, &g->second) != 3) {
        Free_Area_Generation(g);
        return nullptr;
    }
    if (number) *number = n;
    return g;
}

int Write_Point_Generation(const Point_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %d %d %f %f\n", number, r->fix_point, r->fix_star, r->r_inner,
                        r->r_outer) >= 0;
}
int Write_Line_Generation(const Line_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %d %d %f\n", number, r->fix_line, r->refine, r->edge_length) >= 0;
}
int Write_Area_Generation(const Area_Generation* r, int number, FILE* file) {
    if (!r || !file) return 1;
    return std::fprintf(file, "%d %f %f\n", number, r->factor, r->second) >= 0;
}

namespace {
Sheet_Place line_generation_place;
}

int Edit_Line_Generation(Line_Generation* record) {
    if (!record) return 0;
    constexpr int W = 211, H = 148;
    int x0, y0;
    const int n = Open_Area_Sheet(line_generation_place, W, H, "Verdichtungsangaben",
                                  "#LINE_GENEATR", 0, &x0, &y0);
    if (n == -2) return 0;
    Line_Generation v = *record;
    int always = 1, refine_active = 0, length_active = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        // "verdichten" only for a fix line, the edge length only while both are on.
        refine_active = v.fix_line != 0;
        length_active = v.fix_line && v.refine;
        Add_Logical_Text_to_View_Area(n, 6, 14, "Fixlinie", 4098, black, &v.fix_line, &always);
        Add_Logical_Text_to_View_Area(n, 6, 34, "verdichten", 4098, black, &v.refine,
                                      &refine_active);
        Add_Text_to_View_Area(n, 6, 56, "Kantenl\x84nge", 4098, black, 0); // Kantenlänge
        Add_Float_to_View_Area(n, 100, 56, &v.edge_length, "%5.2f", 0x1000, black,
                               &length_active);
        Add_Text_to_View_Area(n, 150, 56, "m", 4098, black, 0);
    };
    const int code = Run_Area_Sheet(n, fill, [&]() {
        v.edge_length = std::min(3.0, std::max(0.1, v.edge_length));
    }, nullptr);
    Close_Area_Sheet(line_generation_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    *record = v;
    return 1;
}
