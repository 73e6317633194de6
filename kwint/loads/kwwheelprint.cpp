#include "kwint/loads/kwwheelprint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwdrawsvc.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/loads/kwwheel.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/widgets.h"
#include "vemogrft/writer.h"
#include "vemowin/gfx.h"

namespace {

// The print options "Tabelle: Radlasten von Regelfahrzeugen" and its sketch (0 never, 1 once
// per print list, 2 with every table).
constexpr int Wheel_Table_Option = 77, Wheel_Sketch_Option = 78;
// The page number under which the sketch is stored.
constexpr int Wheel_Sketch_Page = 4;

int first_sketch = 1; // the next sketch is the first of the print list

const char* Print_Label(int type) {
    static const char* const labels[] = {" SLW   ", " LKW   ", " Achse ", " GS 1  ", " GS 2  ", " GS 3  ",
                                         " GS 4  ", " LM 1  ", " LM 3  ", " LM U  ", " G1    ", " G2    ",
                                         " G3    ", " G4    ", " G5    ", " G6    "};
    return type >= 0 && type <= Vehicle_G6 ? labels[type] : " ????  ";
}

bool Plane_Listed(const Model_Plane* plane) {
    return plane && Get_Plane_Index(plane) >= 0;
}

// The symbols: a wheel as a ring, the head wheel of a vehicle as a disc (15 x 15 pixels).
struct Wheel_Images {
    unsigned char ring[15 * 2] = {}, disc[15 * 2] = {};
    TreeViewImage wheel{15, 15, 2, ring, -1}, head{15, 15, 2, disc, -1};
    Wheel_Images() {
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                const int d2 = (x - 7) * (x - 7) + (y - 7) * (y - 7);
                const unsigned char bit = (unsigned char)(0x80 >> (x % 8));
                if (d2 <= 49 && d2 >= 25) ring[y * 2 + x / 8] |= bit;
                if (d2 <= 49) disc[y * 2 + x / 8] |= bit;
            }
    }
};
const Wheel_Images& Images() {
    static const Wheel_Images images;
    return images;
}

int Current_Key() {
    return Chooser().load_image_key;
}

void Write_Wheel_Load_Mask(void* argument) {
    const Wheel_Load* w = static_cast<const Wheel_Load*>(argument);
    FILE* file = Current_Print_File();
    if (!file || !w) return;
    double u = 0, v = 0, d = 0;
    Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
    std::fprintf(file, "34 %f %f RadLoad_Mask\n", u, v);
}

} // namespace

// ---- The vehicles of a load case ----

std::vector<Wheel_Vehicle_Row> Wheel_Vehicles_Of_Loadcase(int key) {
    std::vector<Wheel_Vehicle_Row> rows;
    if (!key) return rows;
    for (const Wheel_Lane* lane = Wheel_Loads().first_lane; lane; lane = lane->next) {
        if (!Plane_Listed(lane->plane)) continue;
        Plane_Axes axes;
        Calc_Plane_Axes(lane->plane, &axes);
        Wheel_Vehicle_Row row;
        row.lane = lane;
        double X = 0, Y = 0, Z = 0, w = 0;
        if (lane->mode == 1) {
            Model_Point* p = Find_Point_By_Ext_Number(lane->reference_point);
            if (!p || Einw_Id_Of_Number(1, lane->loadcase) != key) continue;
            Get_Point_Coords(p, &X, &Y, &Z);
            row.point = lane->reference_point;
            row.angle = lane->angle;
        } else {
            Model_Line* line = Find_Line_By_Ext_Number(lane->reference_line);
            if (!line) continue;
            const int n = Wheel_Lane_Position_Count(lane);
            int i = 0;
            while (i < n && Einw_Id_Of_Number(1, Wheel_Lane_Position_Loadcase(lane, i)) != key)
                ++i;
            if (i == n) continue;
            const double length = Get_Line_Length(line);
            const bool regular = lane->distance_mode == 1;
            double s = 0;
            bool on_line = true;
            if (regular) {
                const int count = lane->position_count;
                s = i == 0 ? 0 : i == count - 1 ? length : length * i / (count - 1);
            } else {
                // The generation stops a lane at the first position beyond its line: such a
                // vehicle and those behind it are not calculated, so not listed; the walk goes
                // on with the next lane.
                for (int j = 0; j <= i && on_line; ++j) {
                    s += lane->distances[size_t(j)];
                    on_line = s <= length + 0.02;
                }
            }
            if (!on_line || !Get_Point_On_Line(line, s, &X, &Y, &Z)) continue;
            row.s = s;
            const Model_Point* start = Get_Line_End_Point(line, 0);
            const Model_Point* end = Get_Line_End_Point(line, 1);
            if (regular) {
                row.point = i == 0 ? Get_Point_Ext_Number(start)
                            : i == lane->position_count - 1 ? Get_Point_Ext_Number(end)
                                                            : 0;
            } else {
                row.point = s < 0.02                                      ? Get_Point_Ext_Number(start)
                            : s > length - 0.02 && s <= length + 0.02 ? Get_Point_Ext_Number(end)
                                                                      : 0;
            }
            row.angle = Get_Line_Angle_In_Plane(line, lane->plane, s) * 57.2957795;
        }
        Point_To_Plane_Axes(&axes, X, Y, Z, &row.x, &row.y, &w);
        rows.push_back(row);
    }
    return rows;
}

std::string Wheel_Vehicle_Row_Text(const Wheel_Vehicle_Row& row) {
    const Wheel_Lane* lane = row.lane;
    const int type = lane->vehicle_type;
    std::string name = Get_Plane_Name(lane->plane);
    const size_t a = name.find_first_not_of(' ');
    name = a == std::string::npos ? std::string() : name.substr(a, name.find_last_not_of(' ') - a + 1);
    if (name.size() > 16) name = name.substr(0, 12) + " ...";
    name.resize(16, ' ');
    char text[256];
    std::string line = Print_Label(type) + name + " ";
    if (row.point)
        std::snprintf(text, sizeof text, "%5d", row.point);
    else
        std::snprintf(text, sizeof text, "  ---");
    line += text;
    std::snprintf(text, sizeof text, "%7.2f%7.2f", row.x, row.y);
    line += text;
    if (type == Vehicle_SLW || type == Vehicle_LM1)
        std::snprintf(text, sizeof text, "  %7.2f", lane->distance_a);
    else
        std::snprintf(text, sizeof text, "     ----");
    line += text;
    std::snprintf(text, sizeof text, " %7.1f  %7.1f", row.angle, lane->load1);
    line += text;
    if (type == Vehicle_SLW || type == Vehicle_LKW || type == Vehicle_LM1 || type == Vehicle_LMU)
        std::snprintf(text, sizeof text, "   %7.1f", lane->load2);
    else
        std::snprintf(text, sizeof text, "      --  ");
    line += text;
    if (type == Vehicle_LM1)
        std::snprintf(text, sizeof text, "   %7.1f", lane->load3);
    else
        std::snprintf(text, sizeof text, "      --  ");
    line += text;
    std::snprintf(text, sizeof text, " %7.2f ", lane->distance_e);
    line += text;
    return line + (lane->mirrored ? "  ja " : " nein");
}

// ---- The print list ----

void Print_Wheel_Loads(FILE* file, int loadcase) {
    if (!file) {
        // A new print list: its first sketch to come, and the wheels as the lanes give them now,
        // which the calculation input gets too.
        first_sketch = 1;
        Generate_Wheel_Loads(0);
        return;
    }
    if (!Oli_Option(Wheel_Table_Option)) return;
    const int number = Einw_Number_Of_Id(1, loadcase);
    const std::vector<Wheel_Vehicle_Row> rows = Wheel_Vehicles_Of_Loadcase(loadcase);
    if (!rows.empty()) {
        OLI_setBookmark(file, oli::kBookmarkLeaf, "Radlasten");
        const int sketch = Oli_Option(Wheel_Sketch_Option);
        bool printed_now = false;
        if (sketch == 2 || (sketch == 1 && first_sketch)) {
            std::fputs("#SHOWGRAFIC\n0 1 0\n", file);
            std::fputs(rows.front().lane->mode == 1
                           ? " Erl\x84uterungen zu den nachfolgend aufgef\x81hrten Regelfahrzeuge\n"
                           : " Erl\x84uterungen zu den nachfolgend aufgef\x81hrten Regelfahrzeugen\n",
                       file);
            std::fputs("0 0 0\n-1\n0 18.0 11.0 0\n", file);
            std::fprintf(file, "27 0.0 0.0 %%FONT%%\\RLOADDEF.OCM\n");
            std::fputs("0\n", file);
            Write_OLI_Store_Page_Nr(file, Wheel_Sketch_Page);
            first_sketch = 0;
            printed_now = true;
        }
        std::fprintf(file, "#SHOWTABLE\n 1 0 2\n Regelfahrzeuge in Lastfall %d\n \n", number);
        std::fputs(" Es gilt das Koordinatensystem der belasteten Ebene", file);
        if (sketch == 1 && !printed_now) {
            std::fputs(" (vgl. Erl\x84uterungsskizze Seite ", file); // Erläuterungsskizze
            Write_OLI_Page_Ref(file, Wheel_Sketch_Page, "%d)");
        }
        std::fputs(".\n 4 1 -1 -1 3\n 5.2 22.2 45.7\n", file);
        std::fputs(" Kfz   belastete Ebene   Bez.-   x      y         a       \xE0   Hauptspur Nebenspur"
                   "             e   gespie-\n",
                   file);
        std::fputs(" Typ                     Punkt                                / hinten  / vorne"
                   "                    gelt\n",
                   file);
        std::fputs("                                                              / Fahr-   / Fahr-   / Fahr-\n",
                   file);
        std::fputs("                                                               str. 1    str. 2    str. 3\n",
                   file);
        std::fputs("   -         -             -     m      m         m       \xF8    kN/Rad    kN/Rad    kN/Rad"
                   "     m    -\n",
                   file);
        for (const Wheel_Vehicle_Row& r : rows)
            std::fprintf(file, "%s\n", Wheel_Vehicle_Row_Text(r).c_str());
        std::fputs("#END_OF_TEXT\n", file);
    }
    int count = 0;
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->loadcase != loadcase) continue;
        if (count == 0) {
            std::fprintf(file, "#SHOWTABLE\n 1 0 4\n Auflistung der Radlasten in Lastfall %d\n \n", number);
            std::fputs(" Die Radlasten der in der vorangegangenen Tabelle aufgef\x81hrten Regelfahrzeuge werden "
                       "hier im Einzelnen protokolliert. Es gilt das 3D-Koordinatensystem.\n",
                       file);
            std::fputs(" Ein Faktor > 1.0 resultiert aus der normenkonformen \x9A" "berh\x94hung der Radlasten "
                       "gem\x84\xE1 Erm\x81" "dungsstufe 2 nach FB 102, Anhang 106. Zu beachten ist, dass\n",
                       file);
            std::fputs(" Lasten, die auf keine Fl\x84" "chenposition treffen, vom Rechenprogramm ignoriert werden.\n",
                       file);
            std::fputs(" 1 1 -1 -1 2\n 5.0 34.0\n", file);
            std::fputs(" lfd.     X         Y         Z     Faktor *  Last  = Rechenwert\n", file);
            std::fputs("  nr.     m         m         m       -        kN        kN\n", file);
        }
        ++count;
        std::fprintf(file, "%4d %9.3f %9.3f %9.3f %7.3f %9.2f %9.2f\n", count, w->X, w->Y, w->Z, w->factor,
                     w->load, w->factor * w->load);
    }
    if (count) std::fputs("#END_OF_TEXT\n", file);
}

void Mark_Wheel_Load_Points(int loadcase) {
    for (const Wheel_Vehicle_Row& r : Wheel_Vehicles_Of_Loadcase(loadcase))
        if (r.point)
            if (Model_Point* p = Find_Point_By_Ext_Number(r.point)) Set_Point_Mark(p);
}

void Queue_Print_Wheel_Loads(int loadcase) {
    for (Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->loadcase != loadcase) continue;
        double u = 0, v = 0, d = 0;
        Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
        Queue_Draw_Item(d + 0.3, w, Write_Wheel_Load_Mask);
    }
}

void Extend_Extent_By_Wheel_Loads(int loadcase, double* x_min, double* y_min, double* x_max,
                                  double* y_max) {
    for (const Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->loadcase != loadcase) continue;
        double u = 0, v = 0, d = 0;
        Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
        *x_min = std::min(*x_min, u);
        *x_max = std::max(*x_max, u);
        *y_min = std::min(*y_min, v);
        *y_max = std::max(*y_max, v + 2.0);
    }
}

// ---- The view ----

void Get_Wheel_Label_Box(const Wheel_Load* w, int* left, int* top, int* right, int* bottom) {
    *left = w->px + 14, *top = w->py - 23, *right = w->px + 30, *bottom = w->py - 3;
}

void Register_Wheel_Pick(Wheel_Load* w) {
    if (w->pick) Remove_Pick_Object(w->pick);
    int l, t, r, b;
    Get_Wheel_Label_Box(w, &l, &t, &r, &b);
    Add_Pick_Object(Wheel_Loads().pick_kind, w, l, t, r, b);
    w->has_pick = w->pick != nullptr;
}

void Draw_Wheel_Load(Wheel_Load* w) {
    if (!w || !Display().s[Disp_Show_Wheel_Loads] || w->loadcase != Current_Key()) return;
    const Wheel_Images& images = Images();
    const int colour = w->head ? Nearest_RGB_Color(200, 0, 0) : Nearest_RGB_Color(0, 0, 255);
    Draw_TreeViewImage(w->head ? &images.head : &images.wheel, w->px + 14, w->py - 13, colour);
    if (Display().s[Disp_Ordinates_First + 4]) {
        char text[40];
        std::snprintf(text, sizeof text, "%.2f kN", w->factor * w->load);
        Draw_Label_Box(w->px + 14, w->py + 2, 0, 0, Nearest_RGB_Color(0, 0, 0), text);
    }
}

void Draw_Wheel_Load_Clipped(void* argument) {
    Wheel_Load* w = static_cast<Wheel_Load*>(argument);
    int l, t, r, b;
    Get_Wheel_Label_Box(w, &l, &t, &r, &b);
    if (Skip_Outside_Redraw_Box(l, t, r, b)) return;
    Draw_Wheel_Load(w);
}

void Queue_Draw_Wheel_Loads(int draw) {
    if (View_Mode() == 2) return;
    Generate_Wheel_Loads(0);
    if (!draw) return;
    const Camera_State& cam = Camera();
    const int key = Current_Key();
    for (Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->pick) Remove_Pick_Object(w->pick);
        w->has_pick = 0;
        if (w->loadcase != key) continue;
        double u = 0, v = 0, d = 0;
        Project_Model_Point(w->X, w->Y, w->Z, &u, &v, &d);
        if (d < cam.far_limit || d > cam.near_limit) continue;
        World_To_Pixel(u, v, &w->px, &w->py);
        if (w->head) Register_Wheel_Pick(w);
        w->draw_node = Queue_Draw_Item(d + 0.3, w, Draw_Wheel_Load_Clipped);
    }
}

void Draw_Plane_Wheel_Loads(void) {
    Generate_Wheel_Loads(0);
    const int key = Current_Key();
    const Model_Plane* active = Active_Plane();
    for (Wheel_Load* w = Wheel_Loads().first_wheel; w; w = w->next) {
        if (w->pick) Remove_Pick_Object(w->pick);
        w->has_pick = 0;
        if (w->loadcase != key || !w->lane || !active || w->lane->plane != active) continue;
        double x = 0, y = 0, z = 0;
        Global_To_Plane_Coords(w->X, w->Y, w->Z, &x, &y, &z);
        World_To_Pixel(x, y, &w->px, &w->py);
        Draw_Wheel_Load(w);
        if (w->head) Register_Wheel_Pick(w);
    }
}
