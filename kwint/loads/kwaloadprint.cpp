#include "kwint/loads/kwaloadprint.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"

namespace {

// The print options "Tabelle: Eigengewichtslasten", "Tabelle: Temperaturlasten" with its sketch,
// "Tabelle: Flächenlasten" with its sketch.
constexpr int Unit_Weight_Option = 65, Temperature_Option = 66, Temperature_Sketch = 67,
              Area_Load_Option = 68, Area_Load_Sketch = 69;
// The stored pages of the two sketches.
constexpr int Temperature_Page = 1, Area_Load_Page = 2;

bool temperature_sketch_due = true, area_load_sketch_due = true;

bool Nonzero(double v) {
    return v != 0.0;
}

bool Has_Constant_Load(const Area_Load* l) {
    return l->constant && (Nonzero(l->q1[0]) || Nonzero(l->q1[1]) || Nonzero(l->q1[2]));
}

// A varying load with a non-zero ordinate whose three support points exist.
bool Has_Varying_Load(const Area_Load* l) {
    if (l->constant) return false;
    bool any = false;
    for (int k = 0; k < 3; ++k)
        any = any || Nonzero(l->q1[k]) || Nonzero(l->q2[k]) || Nonzero(l->q3[k]);
    if (!any) return false;
    for (int k = 0; k < 3; ++k)
        if (!Find_Point_By_Ext_Number(l->point[k])) return false;
    return true;
}

bool Has_Temperature(const Area_Load* l) {
    return Nonzero(l->t0) || Nonzero(l->dt);
}

void Row_Head(FILE* f, const Area_Load* l) {
    const Model_Area* a = l->area;
    const char* kind = a->kind == Area_Position        ? " Position   "
                       : a->kind == Area_Reinforcement ? " Verst\x84rkung"
                       : a->kind == Area_Load_Area     ? " Lastfl\x84" "che "
                                                       : " ??????     ";
    std::fputs(kind, f);
    std::fprintf(f, "\xCE" "b%5d\xCEr ", Get_Area_Ext_Number(a));
    std::fprintf(f, " %s", Area_Print_Name(a).c_str());
}

// A record of the load case on an area that still exists.
bool Listed(const Area_Load* l, int loadcase) {
    return l->loadcase == loadcase && l->area && Area_Exists(l->area);
}

template <class Pred> bool Any_Record(int loadcase, Pred pred) {
    for (const Area_Load* l = First_Area_Load(); l; l = l->next)
        if (Listed(l, loadcase) && pred(l)) return true;
    return false;
}

// The explanation sketch when its mode asks for it (2 every time, 1 while due): written, its
// page stored, no longer due; answers whether the table refers to a sketch printed before.
bool Sketch(FILE* f, int mode, bool& due, const char* head, const char* box, const char* picture,
            int page) {
    if (mode == 2 || (mode == 1 && due)) {
        std::fprintf(f, "#SHOWGRAFIC\n%s0 0 0\n-1\n%s\n27 0.2 0.4 %%FONT%%\\%s\n0\n", head, box,
                     picture);
        Write_OLI_Store_Page_Nr(f, page);
        due = false;
        return false;
    }
    return mode == 1 && !due;
}

void Reference(FILE* f, int page) {
    std::fputs(" \n (vgl. Erl\x84uterungsskizze Seite ", f);
    Write_OLI_Page_Ref(f, page, nullptr);
    std::fputs(")\n", f);
}

void Unit_Weight_Table(FILE* f, int loadcase) {
    auto has = [](const Area_Load* l) { return l->unit_weight > 0; };
    if (!Oli_Option(Unit_Weight_Option) || !Any_Record(loadcase, has)) return;
    OLI_setBookmark(f, oli::kBookmarkLeaf, "Raumgewichte");
    std::fprintf(f, "#SHOWTABLE\n 1 0 0\n Raumgewichte ausgewiesener Fl\x84" "chen in Lastfall %d\n",
                 Einw_Number_Of_Id(1, loadcase));
    std::fputs(" 1 1 -1 -1 2\n 11.7 37.0\n", f);
    std::fputs(" Fl\x84" "chentyp    Nr. Bezeichnung               \xC0\n", f);
    std::fputs("     -                   -                  kN/m\xCE/3\xCEr\n", f);
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l, loadcase) || !has(l)) continue;
        Row_Head(f, l);
        std::fprintf(f, "%12.3f\n", l->unit_weight);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Temperature_Table(FILE* f, int loadcase, int cls) {
    if (!Oli_Option(Temperature_Option) || !Any_Record(loadcase, Has_Temperature)) return;
    OLI_setBookmark(f, oli::kBookmarkLeaf, "Temperaturlasten");
    const bool refer = Sketch(f, Oli_Option(Temperature_Sketch), temperature_sketch_due,
                              "0 0 0\n", "0 18.0 3.3 0", "TEMPDEF.OCM", Temperature_Page);
    std::fprintf(f, "#SHOWTABLE\n 1 0 %d\n Temperaturlasten ausgewiesener Fl\x84" "chen in Lastfall %d\n",
                 refer ? 2 : 0, Einw_Number_Of_Id(1, loadcase));
    if (refer) Reference(f, Temperature_Page);
    std::fputs(" 1 1 -1 -1 2\n 11.7 37.0\n", f);
    const char* head = " Fl\x84" "chentyp    Nr. Bezeichnung               ";
    if (cls == Class_Scheibe) {
        std::fprintf(f, "%st\xCE\\0\xCEr\n", head);
    } else if (cls == Class_Platte) {
        std::fprintf(f, "%s\xA3t\n", head);
    } else {
        std::fprintf(f, "%st\xCE\\0\xCEr         \xA3t\n", head);
        std::fputs("     -                   -                   \xF8K         \xF8K\n", f);
    }
    if (cls == Class_Scheibe || cls == Class_Platte)
        std::fputs("     -                   -                   \xF8K\n", f);
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l, loadcase) || !Has_Temperature(l)) continue;
        Row_Head(f, l);
        if (cls == Class_Scheibe)
            std::fprintf(f, "%11.2f\n", l->t0);
        else if (cls == Class_Platte)
            std::fprintf(f, "%11.2f\n", l->dt);
        else
            std::fprintf(f, "%11.2f%11.2f\n", l->t0, l->dt);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Area_Load_Values(FILE* f, const double* q, int cls) {
    if (cls == Class_Scheibe)
        std::fprintf(f, "%12.3f%12.3f\n", q[0], q[2]);
    else if (cls == Class_Platte)
        std::fprintf(f, "%12.3f\n", q[2]);
    else
        std::fprintf(f, "%12.3f%12.3f%12.3f\n", q[0], q[1], q[2]);
}

void Area_Load_Table(FILE* f, int loadcase, int cls) {
    auto has = [](const Area_Load* l) { return Has_Constant_Load(l) || Has_Varying_Load(l); };
    if (!Oli_Option(Area_Load_Option) || !Any_Record(loadcase, has)) return;
    OLI_setBookmark(f, oli::kBookmarkLeaf, "Fl\x84" "chenlasten");
    const bool plate = cls == Class_Platte, wall = cls == Class_Scheibe;
    bool refer = false;
    if (!plate)
        refer = Sketch(f, Oli_Option(Area_Load_Sketch), area_load_sketch_due,
                       "0 1 0\n Erl\x84uterungen zu den nachfolgend aufgef\x81hrten Fl\x84" "chenlasten\n",
                       wall ? "0 12.0 3.7 0" : "0 18.0 3.7 0", "ALOADDEF.OCM", Area_Load_Page);
    const int count = plate ? 2 : wall ? (refer ? 2 : 0) + 2 : (refer ? 2 : 0);
    std::fprintf(f, "#SHOWTABLE\n 1 0 %d\n Fl\x84" "chenlasten in Lastfall %d\n", count,
                 Einw_Number_Of_Id(1, loadcase));
    if (refer) Reference(f, Area_Load_Page);
    if (plate || wall)
        std::fputs(" \n Linear ver\x84nderliche Fl\x84" "chenlasten werden durch Vorgabe der "
                   "Lastordinaten an 3 unterschiedlichen Punkten definiert.\n",
                   f);
    if (plate) {
        std::fputs(" 1 1 -1 -1 3\n 11.7 36.5 45.3\n", f);
        std::fputs(" Fl\x84" "chentyp    Nr. Bezeichnung        bei Pkt.       q\xCE\\z\xCEr\n", f);
        std::fputs("     -                   -               -          kN/m2\n", f);
    } else if (wall) {
        std::fputs(" 1 1 -1 -1 3\n 11.7 37.0 51.5\n", f);
        std::fputs(" Fl\x84" "chentyp    Nr. Bezeichnung         Typ  bei Pkt.      q\xCE\\x\xCEr"
                   "          q\xCE\\y\xCEr\n",
                   f);
        std::fputs("     -                   -              -      -         kN/m2       kN/m2\n", f);
    } else {
        std::fputs(" 1 1 -1 -1 3\n 11.7 37.0 51.5\n", f);
        std::fputs(" Fl\x84" "chentyp    Nr. Bezeichnung         Typ  bei Pkt.      q\xCE\\x\xCEr"
                   "          q\xCE\\y\xCEr          q\xCE\\z\xCEr\n",
                   f);
        std::fputs("     -                   -              -      -         kN/m2       kN/m2       kN/m2\n",
                   f);
    }
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l, loadcase) || !has(l)) continue;
        Row_Head(f, l);
        if (!plate)
            std::fputs(l->type == Area_Load_G   ? "   G  "
                       : l->type == Area_Load_S ? "   S  "
                       : l->type == Area_Load_W ? "   W  "
                                                : "   ?  ",
                       f);
        if (l->constant)
            std::fputs("  konst.", f);
        else
            std::fprintf(f, "  %5d ", l->point[0]);
        Area_Load_Values(f, l->q1, cls);
        if (l->constant) continue;
        const double* q[2] = {l->q2, l->q3};
        for (int k = 0; k < 2; ++k) {
            std::fprintf(f, plate ? "                                       %5d "
                                  : "                                             %5d ",
                         l->point[k + 1]);
            Area_Load_Values(f, q[k], cls);
        }
    }
    std::fputs("#END_OF_TEXT\n", f);
}

} // namespace

std::string Area_Print_Name(const Model_Area* area) {
    std::string name = area ? std::string(area->name) : std::string();
    const size_t end = name.find_last_not_of(' ');
    name = end == std::string::npos ? std::string() : name.substr(0, end + 1);
    if (name.size() > 18) return name.substr(0, 15) + "...";
    return name + std::string(18 - name.size(), ' ');
}

void Mark_Loaded_Areas(int loadcase) {
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l, loadcase)) continue;
        if (l->unit_weight > 0 || Has_Temperature(l) || Has_Constant_Load(l) || Has_Varying_Load(l))
            Mark_Area_Has_Loads(l->area);
    }
}

void Print_Volume_Weights(FILE* file, int loadcase) {
    if (!file) {
        temperature_sketch_due = area_load_sketch_due = true;
        return;
    }
    const int cls = Problem_Class();
    Unit_Weight_Table(file, loadcase);
    Temperature_Table(file, loadcase, cls);
    Area_Load_Table(file, loadcase, cls);
}

void Queue_Print_Area_Loads(int loadcase) {
    for (Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (!Listed(l, loadcase)) continue;
        Free_Area_Load_Polygon(l);
        if (!(Area_Load_Content_Mask(l) & 1)) continue;
        const double v[9] = {l->q1[0], l->q1[1], l->q1[2], l->q2[0], l->q2[1],
                             l->q2[2], l->q3[0], l->q3[1], l->q3[2]};
        l->polygon = Build_Area_Load_Polygon(l->area, l->type == Area_Load_W ? 2 : 0, l->constant,
                                             l->point[0], l->point[1], l->point[2], v);
        Project_Area_Load_Polygon(l);
        Area_Load_Polygon_To_Pixels(l);
        int x = 0, y = 0;
        double depth = 0;
        const int in_range = Get_Area_Label_Anchor(l->area, &x, &y, &depth);
        l->symbol_x = x, l->symbol_y = y, l->symbol_depth = depth;
        if (in_range && l->polygon) Queue_Draw_Item(depth, l, Plot_Area_Load);
    }
}

void Area_Load_Plot_Extent(int loadcase, double* x_min, double* y_min, double* x_max, double* y_max) {
    for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
        if (l->loadcase != loadcase) continue;
        for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next) {
            if (!n->valid) continue;
            for (const double* p : {n->view_base, n->view_tip}) {
                *x_min = std::fmin(*x_min, p[0]), *x_max = std::fmax(*x_max, p[0]);
                *y_min = std::fmin(*y_min, p[1]), *y_max = std::fmax(*y_max, p[1]);
            }
        }
    }
}

void Plot_Area_Load(void* load) {
    FILE* f = Current_Print_Picture();
    const Area_Load* l = static_cast<const Area_Load*>(load);
    if (!f || !l) return;
    double box[4] = {0, 0, 0, 0}; // x min, y min, x max, y max of the tips
    bool any = false;
    if (l->polygon) {
        std::fputs("6 0.01\n61\n50  80  10 135\n60\n", f);
        int nodes = 0;
        for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next) {
            ++nodes;
            const double* t = n->view_tip;
            if (!any) box[0] = box[2] = t[0], box[1] = box[3] = t[1];
            box[0] = std::fmin(box[0], t[0]), box[2] = std::fmax(box[2], t[0]);
            box[1] = std::fmin(box[1], t[1]), box[3] = std::fmax(box[3], t[1]);
            any = true;
            if (!n->valid) continue;
            std::fprintf(f, "1 %f %f %f %f\n", n->view_base[0], n->view_base[1], t[0], t[1]);
            if (n->next) std::fprintf(f, "1 %f %f %f %f\n", t[0], t[1], n->next->view_tip[0], n->next->view_tip[1]);
        }
        std::fputs("22 0\n6 0.01\n61\n50 160 100 245\n20 2\n59\n20 1\n60\n", f);
        std::fprintf(f, "18 %d\n", nodes);
        for (const Area_Load_Polygon_Node* n = l->polygon; n; n = n->next)
            std::fprintf(f, " %.3f %.3f\n", n->view_tip[0], n->view_tip[1]);
    }
    std::fputs("61\n50 0 0 0\n60\n20 0\n", f);
    if (!any || !Display().s[Disp_Ordinates_First + 2]) return;
    const double cx = (box[0] + box[2]) * 0.5, cy = (box[1] + box[3]) * 0.5;
    auto label = [&](const std::string& text) {
        std::fputs("7 2\n4 1\n20 0\n21 0\n23 1 1\n", f);
        std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", cx, cy, cx, cy, 210, text.c_str());
        std::fputs("6 0.04\n21 1\n", f);
    };
    if (l->constant) {
        const char* const upper[3] = {"X", "Y", "Z"};
        const char* const lower[3] = {"x", "y", "z"};
        for (int c = 0; c < 3; ++c) {
            if (!Nonzero(l->q1[c])) continue;
            char text[64];
            std::snprintf(text, sizeof text, "q%s=%.2f kN/m\xFD", l->type == Area_Load_W ? lower[c] : upper[c],
                          l->q1[c]);
            label(text);
        }
    } else {
        label("q=ver\x84nderlich");
    }
}
