#include "kwint/loads/kwaloadcopy.h"

#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/ui.h"

namespace {

void Box(const char* a, const char* b, const char* c) {
    Init_Message();
    Fill_Message(a);
    Fill_Message(b);
    if (c) Fill_Message(c);
    Draw_Message();
}

// The external number of the support point's counterpart in the target foil, 0 for none.
int Point_In_Target(int number, int source, int target) {
    Model_Point* p = Find_Point_By_Ext_Number(number);
    if (!p) return 0;
    Model_Point* c = Get_Point_Copy_For_Load_Case(p, source, target);
    return c ? Get_Point_Ext_Number(c) : 0;
}

void Spread_Constant(Area_Load* l) {
    for (int k = 0; k < 3; ++k)
        l->q2[k] = l->q3[k] = l->q1[k];
}

} // namespace

int Add_Area_Loads(int source, int target, double factor, std::vector<Area_Load*>* skipped) {
    // The selected records first: the records made for the target join the list behind them.
    std::vector<Area_Load*> selected;
    for (Area_Load* l = First_Area_Load(); l; l = l->next)
        if (l->selection && l->loadcase == source) selected.push_back(l);
    bool points_named = false, type_named = false;
    int added = 0;
    for (Area_Load* s : selected) {
        Model_Area* area = Get_Area_Copy_For_Loadcase(s->area, source, target);
        if (!area) {
            if (skipped) skipped->push_back(s);
            continue;
        }
        Area_Load* t = Find_Area_Load(area, target);
        const bool existed = t != nullptr;
        int points[3] = {0, 0, 0};
        if (!s->constant)
            for (int k = 0; k < 3; ++k)
                points[k] = Point_In_Target(s->point[k], source, target);
        if (existed && !t->constant && !s->constant &&
            (t->point[0] != points[0] || t->point[1] != points[1] || t->point[2] != points[2])) {
            if (!points_named)
                Box("Linear ver\x84nderliche Fl\x84" "chenlasten k\x94nnen nur",
                    "addiert werden, wenn sie auf die selben Punkte",
                    "(St\x81tzstellen) aus der Systemfolie verweisen!");
            points_named = true;
            if (skipped) skipped->push_back(s);
            continue;
        }
        if (existed && t->type != s->type) {
            if (!type_named)
                Box("Fl\x84" "chenlasten k\x94nnen nur addiert werden, wenn ",
                    "sie vom selben Fl\x84" "chenlasttyp (G, S oder W) sind!", nullptr);
            type_named = true;
            if (skipped) skipped->push_back(s);
            continue;
        }
        if (!t) t = New_Area_Load();
        t->loadcase = target;
        t->type = s->type;
        if (s->constant) Spread_Constant(s);
        if (t->constant && !s->constant) Spread_Constant(t);
        t->symbol_x = s->symbol_x, t->symbol_y = s->symbol_y;
        for (int k = 0; k < 3; ++k) {
            t->q1[k] += factor * s->q1[k];
            t->q2[k] += factor * s->q2[k];
            t->q3[k] += factor * s->q3[k];
        }
        t->unit_weight += factor * s->unit_weight;
        t->t0 += factor * s->t0;
        t->dt += factor * s->dt;
        t->area = area;
        if (t->constant && !s->constant) {
            for (int k = 0; k < 3; ++k)
                t->point[k] = points[k];
            t->constant = 0;
        }
        t->mask = Area_Load_Content_Mask(t);
        ++added;
    }
    return added;
}

void Remove_Moved_Area_Loads(void) {
    std::vector<Area_Load*> selected;
    for (Area_Load* l = First_Area_Load(); l; l = l->next)
        if (l->selection) selected.push_back(l);
    for (Area_Load* l : selected) {
        Model_Area* area = l->area;
        Delete_Area_Load(l);
        Take_Over_Moved_Load_Area(area);
    }
}
