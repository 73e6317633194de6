#include "kwint/positions/kwposprint.h"

#include "kwint/app/kwloadcase.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"

// Not written yet: the area chapter, the load-area boundaries and the named loaded objects
// print nothing and nothing is marked; the load areas are plotted.

void Print_Area_Definitions(FILE*) {}
void Clear_Area_Marks(void) {}
void Print_Load_Area_Boundaries(FILE*, int) {}
void Print_Named_Loaded_Objects(FILE*, int*) {}

void Write_Load_Area_Plot(FILE* file) {
    if (!file) return;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Load_Area || !a->has_loads || a->load_case != Chooser().current_id)
            continue;
        double *x = nullptr, *y = nullptr;
        const int n = Get_Area_Polygon(a->boundary, &x, &y);
        std::fprintf(file, "20 2\n22 0\n6 0.01\n18 %d\n", n);
        for (int k = 0; k < n; ++k)
            std::fprintf(file, " %.3f %.3f\n", x[k], y[k]);
        delete[] x;
        delete[] y;
    }
}
