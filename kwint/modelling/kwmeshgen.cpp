#include "kwint/modelling/kwmeshgen.h"

#include <new>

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
