#include "kwint/frame/kwframeimpdraw.h"

#include <cmath>
#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Curve_Points = 13;

// The explanatory sketch has not been printed yet in this print.
bool sketch_pending = true;
// The draw queue's generation the records' draw items were queued under.
int queued_generation = -1;

void Free_Points(Beam_Imperfection* r) {
    delete[] r->points;
    r->points = nullptr;
}

void Drop_Pick(Beam_Imperfection* r) {
    if (r->pick) Remove_Pick_Object(r->pick);
    r->pick = nullptr;
}

// View and pixel coordinates of the points: the 3D projection, or the active plane's.
void Project_Curve(Beam_Imperfection* r, bool plane) {
    for (int i = 0; i < Curve_Points; ++i) {
        Imperfection_Point& p = r->points[i];
        if (plane) {
            Global_To_Plane_Coords(p.X, p.Y, p.Z, &p.x, &p.y, &p.depth);
        } else {
            Project_Model_Point(p.X, p.Y, p.Z, &p.x, &p.y, &p.depth);
        }
        World_To_Pixel(p.x, p.y, &p.px, &p.py);
    }
}

// The pixel box of the points as the record's pick object.
void Register_Pick(Beam_Imperfection* r) {
    int x0 = r->points[0].px, x1 = x0, y0 = r->points[0].py, y1 = y0;
    for (int i = 1; i < Curve_Points; ++i) {
        const Imperfection_Point& p = r->points[i];
        x0 = p.px < x0 ? p.px : x0, x1 = p.px > x1 ? p.px : x1;
        y0 = p.py < y0 ? p.py : y0, y1 = p.py > y1 ? p.py : y1;
    }
    Add_Pick_Object(Imperfection_Pick_Kind(), r, x0, y0, x1, y1);
}

double Beam_Middle_Depth(Model_Line* beam) {
    double c[3] = {0, 0, 0};
    Get_Line_Centre(beam, &c[0], &c[1], &c[2]);
    return c[2];
}

// The records of the current layer computed, projected (the active plane's coordinates in the
// plane view) and registered for picking; the 3D view queues them.
void Prepare_Layer(void) {
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        Drop_Pick(r);
        Free_Points(r);
        r->draw_item = nullptr;
    }
    if (!Display().s[Disp_Show_Line_Loads]) return; // hidden: nothing drawn, nothing picked
    const int key = Chooser().load_image_key;
    const bool plane = View_Mode() == 2;
    queued_generation = Draw_Queue_Generation();
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key || !r->beam) continue;
        r->depth = Beam_Middle_Depth(r->beam);
        Compute_Imperfection_Shape(r);
        if (!r->points) continue;
        Project_Curve(r, plane);
        if (View_Mode() == 0) r->draw_item = Queue_Draw_Item(r->depth + 0.01, r, Draw_Imperfection);
        Register_Pick(r);
    }
}

void Put(FILE* f, const char* text) {
    std::fputs(text, f);
}

void Print_Eigenvalue_Layer(FILE* f, int number, const EditorImperfektion* im) {
    Put(f, "#SHOWTABLE\n 1 1 0\n");
    std::fprintf(f, " Imperfektionsfolie %d\n", number);
    Put(f, " Die Imperfektionen werden aus einer Eigenwertberechnung ermittelt\n"
           " 1 0 -1 -1 1\n 69.0\n"
           " Parameter                                                              Wert\n");
    std::fprintf(f, " Stabnummer des Stabes, von dem die bezogene Ausmitte ermittelt wird   %5d\n",
                 im->eigen_param);
    std::fprintf(f, " ausgew\x84hlte Eigenform                                                 %5d\n",
                 im->eigenform);
    std::fprintf(f, " zus\x84tzliche Ausmitte f\x81r die Knickfigur in Metern                     %5.2f\n",
                 im->eccentricity);
    std::fprintf(f, " Kriechzahl f\x81r die Dauerlast                                          %5.2f\n",
                 im->creep);
    Put(f, "#END_OF_TEXT\n");
    const int rows = im->rows ? im->row_count : 0;
    if (rows > 0) {
        Put(f, "#SHOWTABLE\n 1 0 0\n Lastkollektiv, das die Knicklast repr\x84sentiert\n"
               " 1 0 -1 -1 1\n 9.0\n Lastfall   Faktor\n");
        for (int k = 0; k < rows; ++k)
            std::fprintf(f, " %7d  %8.3f\n", im->rows[k].load_case, im->rows[k].factor);
    } else {
        Put(f, "#SHOWTEXT\n Warnung: Das Lastkollektiv, das die Knicklast repr\x84sentiert, ist "
               "nicht definiert\n");  // repräsentiert
    }
    Put(f, "#END_OF_TEXT\n\n");
}

} // namespace

void Compute_Imperfection_Shape(Beam_Imperfection* r) {
    if (!r) return;
    Free_Points(r);
    if (!r->beam) return;
    const double l = Get_Line_Length(r->beam);
    if (!(l > 0)) return;
    double P0[3] = {0, 0, 0}, P1[3] = {0, 0, 0};
    Get_Point_On_Line(r->beam, 0, &P0[0], &P0[1], &P0[2]);
    Get_Point_On_Line(r->beam, l, &P1[0], &P1[1], &P1[2]);
    const double dx = (P1[0] - P0[0]) / l, dy = (P1[1] - P0[1]) / l, dz = (P1[2] - P0[2]) / l;
    const Imperfection_Shape shape = Get_Imperfection_Shape(r->wc, r->w0, r->phi0, l);
    const double scale = Imperfection_Scale();
    r->points = new Imperfection_Point[Curve_Points];
    for (int i = 0; i < Curve_Points; ++i) {
        const double s = i * l / 12;
        const double H = Imperfection_Ordinate(shape, s) * scale;
        Imperfection_Point& p = r->points[i];
        p.X = P0[0] + s * dx - dz * H;
        p.Y = P0[1] + s * dy;
        p.Z = P0[2] + s * dz + dx * H;
    }
}

double Max_Imperfection_Deviation(int key) {
    double m = 0;
    for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key) continue;
        const double l = r->beam ? Get_Line_Length(r->beam) : 0;
        const Imperfection_Shape s = Get_Imperfection_Shape(r->wc, r->w0, r->phi0, l);
        m = std::fmax(m, std::fmax(std::fabs(s.wA), std::fmax(std::fabs(s.wM), std::fabs(s.wE))));
    }
    return m;
}

void Mark_Imperfection_Beams(int key) {
    for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
        if (r->key == key && r->beam) Set_Line_Mark(r->beam);
}

void Queue_Draw_Imperfections(int flag) {
    if (!flag) return;
    Prepare_Layer();
}

Draw_Queue_Node* Imperfection_Draw_Item(const Beam_Imperfection* r) {
    return r && queued_generation == Draw_Queue_Generation() ? r->draw_item : nullptr;
}

void Draw_Current_Imperfections(void) {
    if (!Display().s[Disp_Show_Line_Loads]) return;
    const int key = Chooser().load_image_key;
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key || !r->beam) continue;
        if (!r->points) {
            Compute_Imperfection_Shape(r);
            if (!r->points) continue;
            Project_Curve(r, true);
        }
        Draw_Imperfection(r);
    }
}

void Draw_Imperfection(void* argument) {
    Beam_Imperfection* r = static_cast<Beam_Imperfection*>(argument);
    if (!r || !r->points || !Display().s[Disp_Show_Line_Loads]) return;
    const bool own = Viewport_Depth() == 0;
    if (own) Push_Viewport(Viewport_Drawing_Area);
    const int colour = r->selection ? RED_CI : GREEN_CI;
    for (int i = 0; i + 1 < Curve_Points; ++i) {
        const Imperfection_Point &a = r->points[i], &b = r->points[i + 1];
        Draw_Thick_Line(a.px, a.py, b.px, b.py, 3, 0, colour, colour);
    }
    if (own) Pop_Viewport();
}

void Queue_Draw_Imperfection_Layer(int key) {
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key || !r->beam) continue;
        Free_Points(r);
        r->depth = Beam_Middle_Depth(r->beam) + 0.3;
        Compute_Imperfection_Shape(r);
        // In the plane view the lines stand in plane coordinates: the curves go with them.
        if (r->points) Project_Curve(r, View_Mode() == 2);
        Queue_Draw_Item(r->depth, r, Plot_Imperfection);
    }
}

void Imperfection_Layer_Extent(int key, double* x_min, double* x_max, double* y_min,
                               double* y_max) {
    for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key || !r->beam || !r->points) continue;
        for (int i = 0; i < Curve_Points; ++i) {
            const Imperfection_Point& p = r->points[i];
            *x_min = std::fmin(*x_min, p.x), *x_max = std::fmax(*x_max, p.x);
            *y_min = std::fmin(*y_min, p.y), *y_max = std::fmax(*y_max, p.y);
        }
    }
}

void Plot_Imperfection(void* argument) {
    Write_Imperfection_Plot(Current_Print_Picture(), static_cast<const Beam_Imperfection*>(argument));
}

void Write_Imperfection_Plot(FILE* f, const Beam_Imperfection* r) {
    if (!r || !f) return;
    Put(f, "61\n50 123 230 0\n6 0.04\n59\n6 0.03\n60\n");
    if (r->points)
        for (int i = 0; i + 1 < Curve_Points; ++i)
            std::fprintf(f, "1 %f %f %f %f\n", r->points[i].x, r->points[i].y,
                         r->points[i + 1].x, r->points[i + 1].y);
    Put(f, "61\n50 0 0 0\n60\n");
}

void Print_Imperfection_Layer(FILE* f, int key, int table, int sketch) {
    if (!f) {
        sketch_pending = true;
        return;
    }
    if (!table) return;
    const int id = key & ~Imperfection_Key_Bit;
    char label[128] = "";
    int number = 0, type = 0;
    Einw_Imperfektion_Label(id, label, &number, &type);
    if (type == 2) {
        const auto* im = static_cast<const EditorImperfektion*>(Einw_Record_Of_Id(2, id));
        if (im) {
            Print_Eigenvalue_Layer(f, number, im);
            return;
        }
    }
    bool head = false;
    for (const Beam_Imperfection* r = First_Imperfection(); r; r = r->next) {
        if (r->key != key) continue;
        if (!head) {
            head = true;
            int reference = 0;
            if (sketch == 2 || (sketch != 0 && sketch_pending)) {
                Put(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 2.8 0\n"
                       "27 0.1 0.2 %FONT%\\ImperPics.OCM\n0\n");
                Write_OLI_Store_Page_Nr(f, 8);
                sketch_pending = false;
            } else {
                reference = sketch == 1 && !sketch_pending;
            }
            std::fprintf(f, "#SHOWTABLE\n 1 0 %d\n Imperfektionslastbilder in Imperfektionsfolie %d\n",
                         reference, number);
            if (reference) {
                Put(f, " (vgl. Erl\x84uterungsskizze Seite ");
                Write_OLI_Page_Ref(f, 8, nullptr);
                Put(f, ")\n");
            }
            // The sway's symbol psi: the list font draws it on the byte 0xB8.
            Put(f, " 1 1 -1 -1 1\n 6.0\n  Stab       wc        w0        \xB8" "0\n"  // ψ0
                   "   -         mm        mm         %\n");
        }
        std::fprintf(f, " \xCE" "b%5d\xCE" "r %10.4f%10.4f%10.4f\n",
                     r->beam ? Get_Line_Ext_Number(r->beam) : 0, r->wc, r->w0, r->phi0);
    }
    if (head) Put(f, "#END_OF_TEXT\n");
}
