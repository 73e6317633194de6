// Check section as a titled drawing of the output list.
#include "stbnch/gen21/qsgraphic.h"

#include "vemogrft/writer.h"
#include "vemoextr/sections/xdarize.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Shared by the builders and the drawing. A value below 3 is raised to 3 wherever a circle is
// drawn, because a polygon needs three corners and the radius formula divides by sin(phi).
int Circle_Bar_Count = 32;

namespace {

// Starts inverted, with the minimum at +DBL_MAX and the maximum at -DBL_MAX, so the first point
// added sets both limits. Coordinates are in m.
struct Box {
    double ymin = DBL_MAX, ymax = -DBL_MAX, zmin = DBL_MAX, zmax = -DBL_MAX;
    void Add(double y, double z) {
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
    // A null node is ignored and leaves the limits unchanged.
    void Add(const Querschnittsknoten* n) {
        if (n) Add(n->y, n->z);
    }
};

// Radius of the regular polygon of Circle_Bar_Count corners with the circle's area.
double Equal_Area_Radius(double r, double* phi) {
    // A polygon of n corners has the area n/2 * R² * sin(phi). Setting this equal to pi * r² gives
    // R = r * sqrt(phi / sin(phi)). With n = 32, phi is 0.19635 and R is about 1.0032 r, so the
    // corners lie slightly outside the true circle.
    const int n = std::max(3, Circle_Bar_Count);
    *phi = 2.0 * M_PI / n;
    return r * std::sqrt(*phi / std::sin(*phi));
}

// Maps section coordinates in m to drawing coordinates in cm. Both axes are mirrored: the largest
// y and z get the smallest X and Y, so yr and zr must hold the maxima plus the margin.
struct Drawing {
    FILE* f;
    double yr, zr;
    double X(double y) const { return yr - 100.0 * y; }
    double Y(double z) const { return zr - 100.0 * z; }

    // Outline group as a polygon of its edge starts, a circle group as its equal-area polygon;
    // a hole's circle (negative radius) runs the other way.
    void Area(const Querschnittsgruppe* g) {
        if (g->kind == GROUP_AREA) {
            const int n = Count_Area_Group_Edges(g);
            std::fprintf(f, " 18 %d\n", n);
            for (int i = 0; i < n; ++i) {
                const Querschnittskante* e = Get_Area_Group_Edge(g, i);
                std::fprintf(f, " %.1f %.1f\n", X(e->start->y), Y(e->start->z));
            }
        } else if (g->kind == GROUP_CIRCLE && g->centre) {
            double phi = 0;
            const double rr = Equal_Area_Radius(std::fabs(g->radius), &phi);
            const double dir = g->radius < 0 ? -1.0 : 1.0;
            const int n = std::max(3, Circle_Bar_Count);
            std::fprintf(f, " 18 %d\n", n);
            for (int i = 0; i < n; ++i) {
                // The minus signs in front of cos and sin cancel the mirroring in X() and Y(), so
                // corner 0 lies at the largest X of the circle.
                const double a = dir * i * phi;
                std::fprintf(f, " %.1f %.1f\n", X(g->centre->y - std::cos(a) * rr),
                             Y(g->centre->z - std::sin(a) * rr));
            }
        }
    }
};

} // namespace

void Print_Querschnitt_Graphic(FILE* list, Querschnitt* section, int holes, int bars, int edgeBars,
                               int, const char* title) {
    if (!list || !section) return;
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s\n#END_OF_TEXT\n", title ? title : "");
    OLI_setYPositionCM(list, 1, -0.8f);

    const int count = Count_Querschnittsgruppen(section);
    // Yields null past the last group, so counts larger than the section holds draw less instead
    // of reading beyond it.
    auto group = [&](int i) { return i < count ? Get_Querschnittsgruppe(section, i) : nullptr; };
    const Querschnittsgruppe* concrete = group(0);
    Box box;
    bool drawn = false;
    if (concrete && concrete->kind == GROUP_AREA) {
        for (int i = 0; i < Count_Area_Group_Edges(concrete); ++i)
            box.Add(Get_Area_Group_Edge(concrete, i)->start);
        drawn = true;
    } else if (concrete && concrete->kind == GROUP_CIRCLE && concrete->centre) {
        double phi = 0;
        const double rr = Equal_Area_Radius(std::fabs(concrete->radius), &phi);
        // The box uses the polygon's radius rather than the circle's, as the polygon is what gets
        // drawn.
        box.Add(concrete->centre->y - rr, concrete->centre->z - rr);
        box.Add(concrete->centre->y + rr, concrete->centre->z + rr);
        drawn = true;
    }
    // With one hole and two bar groups, the bars start at group 2 and the edge bars at group 4.
    const int firstBar = 1 + holes, firstEdge = firstBar + bars;
    if (drawn) {
        for (int k = firstBar; k < firstEdge; ++k)
            if (const Querschnittsgruppe* g = group(k))
                for (int i = 0; i < Count_Point_Group_Items(g); ++i)
                    box.Add(Get_Point_Group_Item(g, i)->node);
        for (int k = firstEdge; k < firstEdge + edgeBars; ++k)
            if (const Querschnittsgruppe* g = group(k)) {
                const int n = Count_Line_Group_Items(g);
                for (int i = 0; i < n; ++i) box.Add(Get_Line_Group_Item(g, i)->edge->start);
                // The loop adds only the start of each edge, so the end of the last one has to be
                // added here.
                if (n > 0) box.Add(Get_Line_Group_Item(g, n - 1)->edge->end);
            }
    }
    // Without a drawable concrete group a graphic of zero size is still written, complete with its
    // closing -1, and the bars are left out.
    if (!drawn) {
        std::fprintf(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n %d\n %.1f %.1f %.1f %.1f\n-1\n", 0, 0.0,
                     0.0, 0.0, 0.0);
        return;
    }

    const double ymin = box.ymin * 100, ymax = box.ymax * 100;
    const double zmin = box.zmin * 100, zmax = box.zmax * 100;
    // The step is at least a sixteenth of the width and a fifth of the height. A section 30 cm
    // wide and 60 cm high gives max(1.875, 12) = 12, hence nx = 3.5, ny = 6 and a frame of 42 by
    // 72 cm with a margin of 6 cm on each side.
    const double step = std::max((ymax - ymin) / 16.0, (zmax - zmin) * 0.2);
    const double nx = (ymax - ymin) / step + 1, ny = (zmax - zmin) / step + 1;
    const int size = int(nx * ny * 1743.7534875069746);
    Drawing d{list, ymax + step / 2, zmax + step / 2};
    std::fprintf(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n %d\n %.1f %.1f %.1f %.1f\n", size, 0.0,
                 nx * step, 0.0, ny * step);

    std::fprintf(list, " 6 0.02\n 20 20\n 21 1\n");
    d.Area(concrete);
    if (holes > 0) {
        std::fprintf(list, " 6 0.03\n 20 0\n 21 1\n");
        for (int k = 1; k <= holes; ++k)
            if (const Querschnittsgruppe* g = group(k)) d.Area(g);
    }
    for (int k = firstBar; k < firstEdge; ++k)
        if (const Querschnittsgruppe* g = group(k))
            for (int i = 0; i < Count_Point_Group_Items(g); ++i) {
                const Querschnittsknoten* n = Get_Point_Group_Item(g, i)->node;
                const double X = d.X(n->y), Y = d.Y(n->z);
                // The bar symbol is 0.6 cm wide whatever the bar's area; the two records share
                // their end points and differ only in the sign of the last value.
                std::fprintf(list, " 19 %.1f %.1f %.1f %.1f %.1f\n", X - 0.3, Y, X + 0.3, Y, 0.3);
                std::fprintf(list, " 19 %.1f %.1f %.1f %.1f %.1f\n", X - 0.3, Y, X + 0.3, Y, -0.3);
            }
    if (edgeBars > 0) {
        std::fprintf(list, " 6 0.05\n20 0\n 21 1\n");
        for (int k = firstEdge; k < firstEdge + edgeBars; ++k)
            if (const Querschnittsgruppe* g = group(k))
                for (int i = 0; i < Count_Line_Group_Items(g); ++i) {
                    const Querschnittskante* e = Get_Line_Group_Item(g, i)->edge;
                    std::fprintf(list, " 1 %.1f %.1f %.1f %.1f\n", d.X(e->start->y),
                                 d.Y(e->start->z), d.X(e->end->y), d.Y(e->end->z));
                }
    }
    std::fprintf(list, "-1\n");
}
