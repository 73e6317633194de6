#include "kwint/geometry/kwclean.h"
#include <string>
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

// The three entries wait for the clean-up steps of points, lines and positions; the order of the
// steps, their bounds and the options of the sheet are below.
void Clean_Data_State(void) {}
void Run_After_Load_Cleanup(void) {}
void Auto_Clean_Data_State(void) {}

int Check_Object_Layers(int report_area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    if (report_area >= 0) {
        *y += 15;
        Add_Text_to_View_Area(report_area, 10, *y,
                              "\x81" "berpr\x81" "fe Folienzuordnung der Objekte", // überprüfe
                              0x10000, Nearest_RGB_Color(0, 0, 0), 0);
    }
    const int found = Check_Area_Layers(report_area, y) + Check_Line_Layers(report_area, y) +
                      Check_Point_Layers(report_area, y);
    if (report_area >= 0) {
        if (found == 0) {
            *y += 15;
            Add_Text_to_View_Area(report_area, 10, *y, (std::string("alles in Ordnung  ") + char(6)).c_str(),
                                  0, Nearest_RGB_Color(0, 120, 0), 0);
        }
        *y += 5;
        Add_Line_to_View_Area(report_area, 10, *y, 540, *y, Nearest_RGB_Color(0, 0, 0));
        Activate_View_Area(report_area);
    }
    return found;
}

namespace {

constexpr int Max_Repeats = 5;       // for each of the two repetition reasons
constexpr int Max_Save_Repeats = 15; // last stage of the save's clean-up

int Run(Cleanup_Step step, int report_area, int* y) {
    return step ? step(report_area, y) : 0;
}

} // namespace

int Run_Cleanup_Steps(const Cleanup_Steps* s, const int o[9], int order, int report_area,
                      int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    int total = 0;
    if (o[0]) total += Run(s->fix_point_numbers, report_area, y);
    if (o[1]) total += Run(s->fix_line_numbers, report_area, y);
    if (o[2]) total += Run(s->fix_position_numbers, report_area, y);
    total += Run(s->check_object_layers, report_area, y);
    int crossing_repeats = 0, piercing_repeats = 0, positions_done = 0;
    for (bool first = true;; first = false) {
        if (!first && report_area >= 0) {
            *y += 20;
            Add_Text_to_View_Area(report_area, 10, *y, "R \x9A C K S P R U N G", // RÜCKSPRUNG
                                  0x10000, Nearest_RGB_Color(0, 120, 0), 0);
            *y += 15;
        }
        if (o[3]) total += Run(s->remove_duplicate_points, report_area, y);
        total += Run(s->remove_degenerate_lines, report_area, y);
        if (o[4]) total += Run(s->remove_duplicate_lines, report_area, y);
        int changed = 0;
        if (o[5]) changed = Run(s->link_points_on_lines, report_area, y);
        if (o[6]) changed += Run(s->points_at_line_crossings, report_area, y);
        total += changed;
        if (order == Cleanup_At_Save) total += Run(s->remove_degenerate_areas, report_area, y);
        if (changed > 0 && crossing_repeats < Max_Repeats) {
            ++crossing_repeats;
            continue;
        }
        if (order != Cleanup_At_Save) total += Run(s->remove_degenerate_areas, report_area, y);
        changed = o[7] ? Run(s->points_at_piercing_lines, report_area, y) : 0;
        total += changed;
        if (changed > 0 && piercing_repeats < Max_Repeats) {
            ++piercing_repeats;
            continue;
        }
        if (!o[8] || positions_done) break;
        positions_done = 1;
        changed = Run(s->lines_at_positions, report_area, y);
        if (changed == 0) break;
        total += changed;
    }
    return total;
}

int Run_Cleanup_Geometry_Repeats(const Cleanup_Steps* s, const int o[9]) {
    int total = 0;
    for (int k = 0; k < Max_Save_Repeats; ++k) {
        int changed = 0;
        if (o[3]) changed += Run(s->remove_duplicate_points, -1, nullptr);
        changed += Run(s->remove_degenerate_lines, -1, nullptr);
        if (o[4]) changed += Run(s->remove_duplicate_lines, -1, nullptr);
        if (o[5]) changed += Run(s->link_points_on_lines, -1, nullptr);
        if (o[6]) changed += Run(s->points_at_line_crossings, -1, nullptr);
        total += changed;
        if (changed == 0) break;
    }
    return total;
}

int Run_Load_Cleanup_Steps(const Cleanup_Steps* s) {
    int y = 0;
    int total = Run(s->fix_point_numbers, -1, &y) + Run(s->fix_line_numbers, -1, &y) +
                Run(s->fix_position_numbers, -1, &y) + Run(s->check_object_layers, -1, &y);
    for (int pass = 0; pass < Max_Repeats; ++pass) {
        int changed = Run(s->remove_duplicate_points, -1, &y);
        changed += Run(s->remove_degenerate_lines, -1, &y);
        changed += Run(s->remove_duplicate_lines, -1, &y);
        changed += Run(s->link_points_on_lines, -1, &y);
        changed += Run(s->points_at_line_crossings, -1, &y);
        total += changed;
        if (changed == 0) break;
    }
    return total;
}

// ---- Options of the sheet ----

void Init_Cleanup_Sheet_Options(const int automatic[9], int problem_class, int o[9]) {
    for (int k = 0; k < 9; ++k)
        o[k] = automatic[k] ? 1 : 0;
    if (problem_class != 0) o[7] = o[8] = 0;
    // The chain holds from the start: an option after one that is off is off.
    for (int k = 4; k < 9; ++k)
        if (!o[k - 1]) o[k] = 0;
}

int Cleanup_Option_Enabled(const int o[9], int k, int problem_class, int plane_mode) {
    if (k < 0 || k > 8) return 0;
    if (k >= 4 && !o[k - 1]) return 0;
    if (k == 7 && (problem_class != 0 || plane_mode)) return 0;
    if (k == 8 && problem_class != 0) return 0;
    return 1;
}

void Set_Cleanup_Option(int o[9], int k, int on) {
    if (k < 0 || k > 8) return;
    o[k] = on ? 1 : 0;
    if (!on && k >= 3)
        for (int j = k + 1; j < 9; ++j)
            o[j] = 0;
}
