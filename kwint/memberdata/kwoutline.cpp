/*
 * Turns a section line model into closed rings held by the profile library and answers queries
 * about them. Create_OverAll_Outline comes first: it clears the old outline, fills the chains and
 * closes the rings. The rings stay in the model's axes; the centroid kept here is subtracted from
 * coordinates handed out and added to points coming in.
 */
#include "kwint/memberdata/kwoutline.h"

#include "vemoextr/dialog/profrecord.h"
#include "vemoextr/thinwall/dwqb.h"

#include <vector>

namespace {

// Centroid in the model's axes. It must change together with the rings, or all coordinates handed
// out would be shifted.
double cy_ = 0, cz_ = 0;

const Outline_Ring* edge_of(int part, int edge) {
    const Outline_Totals* t = Outline_Polygon_Totals();
    const Outline_Group* g = Outline_Groups();
    // Edge 0 is the outer ring, so an index equal to the hole count is still valid: two holes
    // allow edges 0 to 2.
    if (!g || part < 0 || part >= t->groups || edge < 0 || edge > g[part].holes) return nullptr;
    const Outline_Ring* r = g[part].outer;
    for (int k = 0; k < edge && r; ++k) r = r->nextHole;
    return r;
}

} // namespace

void Clear_Outline(void) {
    Close_Outline_Rings(nullptr, 0);
    cy_ = cz_ = 0;
}

int Fill_Outline_Special(const Section_Line_Model* model, int mode) {
    if (!model || model->m <= 0) return 0;
    const int n = Build_Outline_Chains(model, mode);
    if (n == 0) return 0;
    const double* v = DWQB_Get_Profile_Record()->values;
    // Written as a negation so that an area that is not a number fails as well.
    if (!(v[DWQB_A] > 0)) return 0;
    cy_ = v[DWQB_YS], cz_ = v[DWQB_ZS];
    return n;
}

int Create_OverAll_Outline(const Section_Line_Model* model, int mode) {
    Clear_Outline();
    if (!model) return 0;
    if (Fill_Outline_Special(model, mode) == 0) {
        // The area test can fail after chains were built, so they are cleared again.
        Clear_Outline();
        return 0;
    }
    return Close_Outline_Rings(model, mode);
}

int Outline_Part_Count(void) {
    return Outline_Polygon_Totals()->groups;
}

double Outline_Total_Area(void) {
    return Outline_Part_Count() > 0 ? Outline_Polygon_Totals()->area : 0.0;
}

double Outline_Part_Area(int part) {
    const Outline_Ring* r = edge_of(part, 0);
    return r ? Outline_Groups()[part].area : 0.0;
}

int Outline_Part_Hole_Count(int part) {
    return edge_of(part, 0) ? Outline_Groups()[part].holes : 0;
}

int Outline_Edge_Point_Count(int part, int edge) {
    const Outline_Ring* r = edge_of(part, edge);
    return r ? r->count : 0;
}

int Outline_Get_Point(int part, int edge, int k, double* y, double* z, double* sagitta) {
    const Outline_Ring* r = edge_of(part, edge);
    if (!r || k < 0 || k >= r->count) return 0;
    const Outline_Point* p = r->first;
    for (int i = 0; i < k && p; ++i) p = p->next;
    if (!p) return 0;
    if (y) *y = p->x - cy_;
    if (z) *z = p->y - cz_;
    if (sagitta) *sagitta = p->s;
    return 1;
}

int Outline_Get_Extent(double* ymin, double* ymax, double* zmin, double* zmax) {
    if (Outline_Part_Count() <= 0) return 0;
    const Outline_Totals* t = Outline_Polygon_Totals();
    if (ymin) *ymin = t->xmin - cy_;
    if (ymax) *ymax = t->xmax - cy_;
    if (zmin) *zmin = t->ymin - cz_;
    if (zmax) *zmax = t->ymax - cz_;
    return 1;
}

int Point_In_Outline_Edge(double y, double z, const Outline_Point* first) {
    if (!first) return 0;
    std::vector<OutlinePoint> chain;
    for (const Outline_Point* p = first; p; p = p->next) chain.push_back({p->x, p->y, nullptr});
    // Linked only when the vector has stopped growing, since push_back may move the elements.
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i].next = &chain[i + 1];
    return Point_In_Outline(chain.data(), y + cy_, z + cz_);
}
