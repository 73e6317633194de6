/*
 * Turns wheel lanes, the user's description of vehicles standing on a point or moving along a
 * line, into single wheel loads in model coordinates, each with a load case and a factor. The
 * lanes are the lasting data, kept in a linked list and in the model file; the wheels are derived
 * from them, and Generate_Wheel_Loads throws them all away and builds them anew. Both lists live
 * in one shared state, and wheels point back at their lanes, so wheels have to go before their
 * lane does. Saving can move lanes onto copies of their reference lines, and Refresh_Lane_Lines
 * sorts out the lanes whose copy is gone. Init_Wheel_Loads comes first, as it empties the lists.
 */
#include "kwint/loads/kwwheel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwwheelkeep.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwwheelsheet.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

Wheel_Load_State state;

// The message window of the generation keeps its centre for the run.
Sheet_Place message_place;

// Kind 1 of the load administration: the load cases.
int Loadcase_Key(int number) {
    // Lanes hold the load-case number the user sees, wheels hold the key. A key of 0 is treated
    // throughout as "no such load case".
    return Einw_Id_Of_Number(1, number);
}

int Pick_Wheel(void* object, int mode, int, int) {
    return Pick_Wheel_Load(static_cast<Wheel_Load*>(object), mode);
}

void Set_Name(Wheel_Lane* lane, const char* name) {
    // The name is padded or cut to 20 characters, null giving 20 blanks; for display it goes
    // through Trim_Blanks.
    std::snprintf(lane->name, sizeof lane->name, "%-20.20s", name ? name : "");
}

void Set_Label(Wheel_Lane* lane) {
    std::snprintf(lane->label, sizeof lane->label, "%d: %s", lane->number,
                  Trim_Blanks(lane->name));
}

// A list as the file and the generation see it: its count where the list holds that many
// entries, else the entries held.
template <class T> int Held(int count, const std::vector<T>& list) {
    // Protects the loops that index the list by its count: a count of 5 with 3 entries held gives
    // 3, a negative count gives 0.
    if (count <= 0) return 0;
    return std::min(count, int(list.size()));
}

// Number of span lengths used by the factor: the span count cut to a whole number.
int Span_Count(const Wheel_Lane* lane) {
    // The span count is a real number; the small addition keeps 2.999 from being cut to 2. The
    // clamp keeps the index inside the lane's spans array.
    return std::clamp(int(lane->span_count + 0.01), 0, int(Wheel_Max_Spans));
}

// ---- Vehicle patterns ----

struct Wheel_Offset {
    double dx, dy; // dy: the offset across, e and a added by the pattern
    int load;      // 1, 2, 3: the lane's wheel load
};

// The wheels after the head wheel (0, e, W1), with the across offsets from e.
std::vector<Wheel_Offset> Vehicle_Pattern(const Wheel_Lane* lane) {
    // The head wheel is not in the result, because Generate_Lane creates it first. dx runs along
    // the direction of travel, dy across it, and load says which of the lane's three loads the
    // wheel carries.
    const double a = lane->distance_a;
    switch (lane->vehicle_type) {
    case Vehicle_SLW: {
        std::vector<Wheel_Offset> w = {{1.5, 0, 1}, {3.0, 0, 1}, {0, 2.0, 1}, {1.5, 2.0, 1},
                                       {3.0, 2.0, 1}};
        // The second vehicle exists when it has a load. Its rows start at a + 2.0 because the
        // first vehicle ends at 2.0, so a is the clear distance between the two: a = 1 puts them
        // at 3.0 and 5.0.
        if (lane->load2 > 0)
            for (double dy : {a + 2.0, a + 4.0})
                for (double dx : {0.0, 1.5, 3.0})
                    w.push_back({dx, dy, 2});
        return w;
    }
    case Vehicle_LKW:
        // The axle at 3.0 carries the second load, which is why Lane_Problem insists on that load
        // for this type.
        return {{3.0, 0, 2}, {0, 2.0, 1}, {3.0, 2.0, 2}};
    case Vehicle_Achse:
        return {{0, 2.0, 1}};
    case Vehicle_GS1:
    case Vehicle_GS2:
        return {{0, 0.8, 1}};
    case Vehicle_GS3:
        return {{0, 1.0, 1}};
    case Vehicle_GS4:
        return {{0, 1.2, 1}};
    case Vehicle_LM1: {
        std::vector<Wheel_Offset> w = {{1.2, 0, 1}, {0, 2.0, 1}, {1.2, 2.0, 1}};
        if (lane->load2 > 0) {
            for (double dy : {a + 2.0, a + 4.0})
                for (double dx : {0.0, 1.2})
                    w.push_back({dx, dy, 2});
            // The third vehicle is looked at within the second, so load3 has no effect while load2
            // is zero. With a = 1 the rows lie at 0 and 2, 3 and 5, and 6 and 8.
            if (lane->load3 > 0)
                for (double dy : {2 * a + 4.0, 2 * a + 6.0})
                    for (double dx : {0.0, 1.2})
                        w.push_back({dx, dy, 3});
        }
        return w;
    }
    case Vehicle_ELM3:
        return {{1.2, 0, 1}, {7.2, 0, 1}, {8.4, 0, 1}, {0, 2.0, 1},
                {1.2, 2.0, 1}, {7.2, 2.0, 1}, {8.4, 2.0, 1}};
    case Vehicle_LMU:
        return {{3.0, 0, 2}, {0, 1.3, 1}, {3.0, 1.3, 2}};
    case 10:
        return {{0, 0.85, 1}};
    case 11:
        return {{0, 0.95, 1}};
    case 12:
        return {{0, 1.0, 1}};
    case 13:
        return {{0, 1.2, 1}};
    case 14:
        return {{0, 1.5, 1}};
    case 15:
        return {{0, 1.8, 1}};
    default:
        // An unknown type leaves the head wheel alone, without any message.
        return {};
    }
}

double Lane_Load(const Wheel_Lane* lane, int k) {
    return k == 3 ? lane->load3 : k == 2 ? lane->load2 : lane->load1;
}

// ---- Positions of a lane ----

// Number of vehicle positions of a lane.
int Position_Count(const Wheel_Lane* lane) {
    // A lane on a point has one position, whatever its counts say.
    if (lane->mode == 1) return 1;
    int n = lane->distance_mode == 1 ? lane->position_count
                                     : Held(lane->distance_count, lane->distances);
    // The shorter list decides: 10 positions with 4 listed load cases give 4.
    if (lane->loadcase_mode == 2) n = std::min(n, Held(lane->loadcase_count, lane->loadcases));
    return std::max(n, 0);
}

// Load-case number of position i.
int Position_Loadcase(const Wheel_Lane* lane, int i) {
    // The index has to lie below Position_Count, as the list is read without a check. Without a
    // list the numbers run on: first load case 10 and i = 3 give 13.
    if (lane->mode == 1) return lane->loadcase;
    if (lane->loadcase_mode == 2) return lane->loadcases[size_t(i)];
    return lane->first_loadcase + i;
}

// ---- Messages of the generation ----

struct Messages {
    int area = -1; // none: a silent generation
    int y = 45;
    int count = 0;
    void Add(const Wheel_Lane* lane, const std::string& what) {
        // Counted in a silent run as well; y is the baseline of the next line in the message area.
        ++count;
        if (area < 0) return;
        char head[64];
        std::snprintf(head, sizeof head, "Spur %d: %s", lane->number, Trim_Blanks(lane->name));
        const std::string text = std::string(head) + "  -> " + what;
        const int black = Nearest_Color_Index(0, 0, 0);
        Add_Text_to_View_Area(area, 10, y, text.c_str(), 4096, black, 0);
        Add_Text_to_View_Area(area, 11, y, head, 4096 | 0x10000, black, 0);
        y += 14;
    }
};

std::string Text(const char* format, int value) {
    char text[160];
    // The format must contain exactly one %d, and the result is cut at 159 characters.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The problems that end a lane before its positions; empty when the lane can be placed.
std::string Lane_Problem(const Wheel_Lane* lane, Model_Line** line) {
    *line = nullptr;
    // The plane is tested first because the point and line checks below compute with it. The first
    // problem found is the one reported.
    if (!lane->plane || Get_Plane_Index(lane->plane) < 0)
        return "die ausgew\x84hlte Ebene existiert nicht"; // ausgewählte
    // Written as a negated comparison, so that a value that is not a number is refused too.
    if (!(lane->load1 > 0)) return "erste Radlastordinate muss gr\x94\xE1" "er als 0 sein"; // größer
    if (lane->vehicle_type == Vehicle_LKW && !(lane->load2 > 0))
        return "zweite Radlastordinate muss gr\x94\xE1" "er als 0 sein";
    if (lane->mode == 1) {
        Model_Point* p = Find_Point_By_Ext_Number(lane->reference_point);
        if (!p)
            return Text("der angegebene Bezugspunkt %d existiert nicht", lane->reference_point);
        int sign = 0;
        double d = 0, a = 0, b = 0, c = 0, tolerance = 0;
        Get_Plane_Params(lane->plane, &sign, &d, &a, &b, &c, &tolerance);
        double X, Y, Z;
        Get_Point_Coords(p, &X, &Y, &Z);
        // The left side is the distance of the point from the plane aX + bY + cZ = d, measured
        // against the plane's own tolerance.
        if (std::fabs(a * X + b * Y + c * Z - d) > tolerance)
            return Text("der Bezugspunkt %d liegt nicht in der belasteten Ebene",
                        lane->reference_point);
        return {};
    }
    *line = Find_Line_By_Ext_Number(lane->reference_line);
    if (!*line)
        return Text("die angegebene Bezugslinie %d existiert nicht", lane->reference_line);
    // Room for every plane of the model, and at least one element so that data() can be handed
    // over even without planes.
    std::vector<int> planes(size_t(std::max(Count_Planes(), 1)));
    const int n = Find_Plane_Of_Line(*line, planes.data());
    const int index = Get_Plane_Index(lane->plane);
    if (std::find(planes.begin(), planes.begin() + n, index) == planes.begin() + n)
        return Text("die Bezugslinie %d liegt nicht in der belasteten Ebene", lane->reference_line);
    // Generate_Lane divides the line length by the count minus 1, so a single regular position
    // would divide by zero.
    if (lane->distance_mode == 1 && lane->position_count < 2)
        return "die Anzahl der Radlaststellungen muss gr\x94\xE1" "er als 1 sein";
    return {};
}

// Appending at the end keeps the order of generation, in which a head wheel comes directly before
// the wheels of its vehicle.
void Append_Wheel(Wheel_Load* w) {
    w->prev = state.last_wheel;
    (state.last_wheel ? state.last_wheel->next : state.first_wheel) = w;
    state.last_wheel = w;
    ++state.wheel_count;
}

// The new wheel is in the list at once and belongs to it; callers must not delete it themselves.
Wheel_Load* Alloc_Wheel_Load() {
    Wheel_Load* w = new (std::nothrow) Wheel_Load;
    if (!w) Memory_Exhausted_Stop();
    Append_Wheel(w);
    return w;
}

// Places the vehicles of one lane.
void Generate_Lane(Wheel_Lane* lane, Messages& messages) {
    // A lane that cannot be placed at all leaves one message and no wheels. Later problems concern
    // single positions, and wheels already placed are kept.
    Model_Line* line = nullptr;
    const std::string problem = Lane_Problem(lane, &line);
    if (!problem.empty()) {
        messages.Add(lane, problem);
        return;
    }
    Plane_Axes axes;
    Calc_Plane_Axes(lane->plane, &axes);
    // The sign applies to e and to the across offsets alike, so mirroring moves the whole vehicle
    // to the other side of the line.
    const double m = lane->mirrored ? 1.0 : -1.0;
    const int n = Position_Count(lane);
    // Regular positions include both ends of the line: a length of 20 with 5 positions gives s =
    // 0, 5, 10, 15 and 20.
    const double length = line ? Get_Line_Length(line) : 0;
    double sum = 0; // irregular distances: the entries summed so far
    for (int i = 0; i < n; ++i) {
        // Added before the load case is looked up, so a position skipped for a missing load case
        // does not shift those after it. Distances of 2, 3 and 3 give s = 2, 5 and 8.
        if (lane->mode == 2 && lane->distance_mode == 2) sum += lane->distances[size_t(i)];
        const int number = Position_Loadcase(lane, i);
        const int key = Loadcase_Key(number);
        if (!key) {
            messages.Add(lane, Text("Lastfall %d existiert nicht", number));
            continue;
        }
        double X = 0, Y = 0, Z = 0, angle = 0, s = 0;
        if (lane->mode == 1) {
            Get_Point_Coords(Find_Point_By_Ext_Number(lane->reference_point), &X, &Y, &Z);
            // The lane's angle is in degrees, the rotation in Add_Wheel_Load needs radians.
            angle = lane->angle * 0.017453293;
        } else {
            // Regular: spread by the lane's position count, also when a shorter load-case
            // list leaves out the last positions.
            s = lane->distance_mode == 1 ? length * i / (lane->position_count - 1) : sum;
            if (!Get_Point_On_Line(line, s, &X, &Y, &Z)) {
                messages.Add(lane, "die Summe der Einzelabst\x84nde darf nicht gr\x94\xE1"
                                   "er als die Linienl\x84nge sein"); // Einzelabstände, größer, Linienlänge
                // Ends the whole lane, not just this position; the positions before it stay.
                return;
            }
            // Taken at s, so the vehicle follows the direction the line has at its head wheel. The
            // vehicle itself is rigid: all its wheels use this one angle.
            angle = Get_Line_Angle_In_Plane(line, lane->plane, s);
        }
        double uP, vP, wP;
        Point_To_Plane_Axes(&axes, X, Y, Z, &uP, &vP, &wP);
        // Passing no head leaves the lane, load case and factor unset. They must be filled in
        // below before the pattern loop, because the other wheels copy the lane and load case from
        // the head.
        Wheel_Load* head =
            Add_Wheel_Load(nullptr, uP, 0, vP, m * lane->distance_e, angle, &axes, lane->load1, s);
        head->head = 1;
        head->lane = lane;
        head->loadcase = key;
        head->factor = Calc_Wheel_Load_Factor(lane, s);
        for (const Wheel_Offset& o : Vehicle_Pattern(lane))
            Add_Wheel_Load(head, uP, o.dx, vP, m * (lane->distance_e + o.dy), angle, &axes,
                           Lane_Load(lane, o.load), s);
    }
}

void Show_Messages(int area) {
    const int width = std::min(550, NPIXEL_X - 15), height = std::min(350, NPIXEL_Y - 15);
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(message_place, width, height, "Generierung der Radlasten", 10, &x0, &y0))
        return;
    Create_Reserved_View_Area(area, x0 + 8, y0 + 40, x0 + width - 8, y0 + height - 8, 0, 1);
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    Activate_View_Area(area);
    // The window has nothing to enter and waits for code 1; other codes are swallowed.
    while (Next_Sheet_Code(1) != 1) {
    }
    Keep_Sheet_Place(message_place, x0, y0, width, height);
    Undefine_Prop_Sheet();
}

// Takes the lane out of the list without freeing it. The other lanes keep their numbers.
void Unlink_Lane(Wheel_Lane* lane) {
    (lane->prev ? lane->prev->next : state.first_lane) = lane->next;
    (lane->next ? lane->next->prev : state.last_lane) = lane->prev;
    --state.lane_count;
}

// ---- The model file ----

int Read_Int(FILE* file, int* value) {
    return std::fscanf(file, "%d", value) == 1;
}

int Read_Real(FILE* file, double* value) {
    return std::fscanf(file, "%lf", value) == 1;
}

bool Read_Value(FILE* file, int* value) {
    return Read_Int(file, value);
}

bool Read_Value(FILE* file, double* value) {
    return Read_Real(file, value);
}

// count entries; a list that breaks off is dropped with its count.
template <class T> void Read_List(FILE* file, int* count, std::vector<T>* list) {
    list->clear();
    for (int k = 0; k < *count; ++k) {
        T value{};
        // Count and list stay in step: both are full or both are empty, and the lane remains
        // usable for the rest of the reading.
        if (!Read_Value(file, &value)) {
            list->clear();
            *count = 0;
            return;
        }
        list->push_back(value);
    }
}

} // namespace

Wheel_Load_State& Wheel_Loads(void) {
    return state;
}

void Init_Wheel_Loads(void) {
    // The guard also protects the data: a second pass would delete all lanes through
    // Free_Wheel_Lanes.
    if (state.initialised) return;
    const int sheet[4][3] = {{192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {255, 255, 255}};
    for (int k = 0; k < 4; ++k)
        state.sheet_colours[k] = Nearest_Color_Index(sheet[k][0], sheet[k][1], sheet[k][2]);
    const int draw[5][3] = {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
                            {255, 255, 255}};
    for (int k = 0; k < 5; ++k)
        state.draw_colours[k] = Nearest_Color_Index(draw[k][0], draw[k][1], draw[k][2]);
    state.colours_set = 1;
    Free_Wheel_Lanes();
    // A head wheel's box opens the wheel-load sheet on its lane.
    state.pick_kind = Register_Pick_Object_Kind(Pick_Wheel, offsetof(Wheel_Load, pick),
                                                offsetof(Wheel_Load, selection));
    state.initialised = 1;
}

// Creates a lane at the end of the list, which owns it. The number is the new lane count;
// Read_SLWLoads overwrites it with the one from the file. If there is no plane at index 0, the
// lane is still created and Lane_Problem reports it at the next generation.
Wheel_Lane* New_Wheel_Lane(void) {
    Wheel_Lane* lane = new (std::nothrow) Wheel_Lane;
    if (!lane) Memory_Exhausted_Stop();
    for (double& l : lane->spans)
        l = 13.5;
    Set_Name(lane, "neue Spur");
    lane->plane = Get_Plane_By_Index(0);
    lane->prev = state.last_lane;
    (state.last_lane ? state.last_lane->next : state.first_lane) = lane;
    state.last_lane = lane;
    lane->number = ++state.lane_count;
    return lane;
}

void Delete_Wheel_Lane(Wheel_Lane* lane) {
    if (!lane) return;
    // No wheel may keep pointing at the lane.
    Remove_Vehicle_Wheel_Loads(lane);
    Unlink_Lane(lane);
    delete lane;
}

void Delete_Vehicle(Wheel_Lane* lane) {
    Delete_Wheel_Lane(lane);
}

Wheel_Lane* Get_Wheel_Lane_At(int index) {
    Wheel_Lane* lane = state.first_lane;
    for (int k = 0; lane && k < index; ++k)
        lane = lane->next;
    // An index outside the list falls back to the first lane, so null comes back for an empty list
    // only.
    return index >= 0 && lane ? lane : state.first_lane;
}

// Sorts by relinking, so pointers to lanes stay valid, and answers the place of the given lane
// afterwards, 0 if it is not found. Call it after lane numbers have been edited.
int Sort_Wheel_Lanes(Wheel_Lane* lane) {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (Wheel_Lane* a = state.first_lane; a && a->next; a = a->next) {
            Wheel_Lane* b = a->next;
            // Lanes with equal numbers keep their order; swapping them as well would make the
            // outer loop run forever.
            if (b->number >= a->number) continue;
            // b goes before a.
            (a->prev ? a->prev->next : state.first_lane) = b;
            (b->next ? b->next->prev : state.last_lane) = a;
            b->prev = a->prev;
            a->next = b->next;
            b->next = a;
            a->prev = b;
            swapped = true;
            // Steps back to b, so that the loop's advance lands on the moved lane a again and
            // carries it on in the same pass: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3.
            a = b;
        }
    }
    int k = 0;
    for (Wheel_Lane* l = state.first_lane; l; l = l->next, ++k)
        if (l == lane) return k;
    return 0;
}

// Rows follow the list order, so a row index fits Get_Wheel_Lane_At and the answer of
// Sort_Wheel_Lanes. The labels are rebuilt each time because number and name may have changed.
void Fill_Wheel_Lane_List(int list_handle) {
    Resize_Stringlist_of_PS(list_handle, state.lane_count);
    const int black = Nearest_Color_Index(0, 0, 0);
    for (Wheel_Lane* l = state.first_lane; l; l = l->next) {
        Set_Label(l);
        Fill_Stringlist_of_PS(list_handle, black, l->label);
    }
}

void Free_Wheel_Loads(void) {
    for (Wheel_Load* w = state.first_wheel; w;) {
        Wheel_Load* next = w->next;
        // The pick entry refers to this wheel and has to go before the memory does.
        if (w->has_pick || w->pick) Remove_Pick_Object(w->pick);
        delete w;
        w = next;
    }
    state.first_wheel = state.last_wheel = nullptr;
    state.wheel_count = 0;
}

void Free_Wheel_Lanes(void) {
    // Wheels first, since they point at the lanes.
    Free_Wheel_Loads();
    for (Wheel_Lane* l = state.first_lane; l;) {
        Wheel_Lane* next = l->next;
        delete l;
        l = next;
    }
    state.first_lane = state.last_lane = nullptr;
    state.lane_count = 0;
}

int Count_Wheel_Positions_In_Loadcase(int key) {
    // Loadcase_Key answers 0 for an unknown number, so a key of 0 would otherwise match every lane
    // with a missing load case.
    if (!key) return 0;
    int count = 0;
    for (const Wheel_Lane* l = state.first_lane; l; l = l->next) {
        if (l->mode == 1) {
            if (Loadcase_Key(l->loadcase) == key && Find_Point_By_Ext_Number(l->reference_point) &&
                l->plane && Get_Plane_Index(l->plane) >= 0)
                ++count;
            continue;
        }
        if (!Find_Line_By_Ext_Number(l->reference_line)) continue;
        const int n = Position_Count(l);
        for (int i = 0; i < n; ++i)
            if (Loadcase_Key(Position_Loadcase(l, i)) == key) {
                ++count;
                // A lane counts once, however many of its positions fall into the load case.
                break;
            }
    }
    return count;
}

int Count_Plane_Lanes(Model_Plane* plane) {
    return Count_Plane_Vehicles(plane);
}

void Delete_Plane_Lanes(Model_Plane* plane) {
    Remove_Plane_Vehicles(plane);
}

void Duplicate_Wheel_Reference_Lines(void) {
    for (Wheel_Lane* l = state.first_lane; l; l = l->next) {
        if (l->mode != 2) continue;
        Model_Line* line = Find_Line_By_Ext_Number(l->reference_line);
        // A lane that still stands on the copy it got keeps it: one copy per lane, however
        // often the model is saved.
        if (!line || (l->line_copy && line == l->line_copy)) continue;
        Model_Line* copy = Duplicate_Line(line);
        if (!copy) continue;
        // Both lines are remembered: the copy to recognise it on the next save, the original as
        // the way back if the copy disappears.
        l->line_original = line;
        l->line_copy = copy;
        l->reference_line = copy->number;
    }
}

void Refresh_Lane_Lines(void) {
    for (Wheel_Lane* l = state.first_lane; l; l = l->next) {
        if (!l->line_copy) continue;
        // The lanes follow renumbered lines by their numbers: the number still names the copy.
        Model_Line* bound = Find_Line_By_Ext_Number(l->reference_line);
        // As long as the number leads to the copy, nothing is done. If it leads to some other
        // line, the lane stays there; only a number that leads nowhere sends it back to the
        // original.
        if (bound && bound == l->line_copy) continue;
        // The copy went (a clean-up step took it for a duplicate): the lane stands on the line
        // it was copied from again.
        if (!bound && Line_Exists(l->line_original)) l->reference_line = l->line_original->number;
        // Both pointers are cleared together, so the next save makes a new copy.
        l->line_copy = l->line_original = nullptr;
    }
}

int Write_SLWLoads(FILE* file) {
    if (!file) return 0;
    // The negative number is the format version, and the lane count follows on its own line.
    // Read_SLWLoads depends on this order and on that of all fields below, so a new field goes at
    // the end of a lane under a higher version.
    int ok = Printed_Ok(std::fprintf(file, "\nSLW_LOADS -5\n%d\n", state.lane_count));
    for (const Wheel_Lane* l = state.first_lane; l; l = l->next) {
        // The counts written are those of the entries really held, so the file never announces
        // more values than follow.
        const int loadcases = Held(l->loadcase_count, l->loadcases);
        const int distances = Held(l->distance_count, l->distances);
        ok &= Printed_Ok(std::fprintf(file, " %d %d %d %d %d %d %d %d %d %d %d %d \xAE%s\xAF\n",
                                      l->number, l->vehicle_type, l->mode, l->loadcase,
                                      l->first_loadcase, distances, loadcases, l->reference_line,
                                      l->reference_point, l->distance_mode, l->loadcase_mode,
                                      l->position_count, l->name));
        ok &= Printed_Ok(std::fprintf(file, "     %d %f %f %f %f\n", Get_Plane_Index(l->plane),
                                      l->load1, l->load2, l->angle, l->distance_a));
        if (loadcases > 0) {
            ok &= Printed_Ok(std::fputs("    ", file));
            for (int k = 0; k < loadcases; ++k)
                ok &= Printed_Ok(std::fprintf(file, " %d", l->loadcases[size_t(k)]));
            ok &= Printed_Ok(std::fputs("\n", file));
        }
        if (distances > 0) {
            ok &= Printed_Ok(std::fputs("    ", file));
            for (int k = 0; k < distances; ++k)
                ok &= Printed_Ok(std::fprintf(file, " %f", l->distances[size_t(k)]));
            ok &= Printed_Ok(std::fputs("\n", file));
        }
        ok &= Printed_Ok(std::fprintf(file, "    %d %d %d %.0f %f %f %f\n", l->factor_mode,
                                      l->joint_start, l->joint_end, l->span_count, l->s0, l->xA,
                                      l->xE));
        // The same condition guards the reading of the span lengths; the two must be changed
        // together.
        if (l->factor_mode == 2 && l->span_count > 0) {
            ok &= Printed_Ok(std::fputs("   ", file));
            for (int k = 0; k < Wheel_Max_Spans && k < l->span_count; ++k)
                ok &= Printed_Ok(std::fprintf(file, " %.3f", l->spans[k]));
            ok &= Printed_Ok(std::fputs("\n", file));
        }
        ok &= Printed_Ok(std::fprintf(file, "    %d %f %f\n", l->mirrored, l->distance_e, l->load3));
    }
    return Write_Done(file, ok);
}

// Replaces all lanes, and leaves none if the section is missing. Reading ends at the first broken
// lane, because the position in the file is then no longer known; lanes read before it stay. The
// answer is the number of lanes taken.
int Read_SLWLoads(FILE* file) {
    Free_Wheel_Lanes();
    int n = 0;
    if (!file || !Find_Key_Line("SLW_LOADS", file, &n)) return 0;
    int version = 1;
    // A positive number is the lane count of version 1 itself. With -5 the version is 5 and the
    // count is read from the next number.
    if (n < 0) {
        version = -n;
        if (!Read_Int(file, &n)) n = 0;
    }
    int taken = 0;
    for (int k = 0; k < n; ++k) {
        int v[12];
        int items = 0;
        while (items < 12 && Read_Int(file, &v[items]))
            ++items;
        char name[256];
        int plane_index = 0;
        // Version 1 has no distance a, so 1.0 stands in for it.
        double r[4] = {0, 0, 0, 1.0};
        // The lane is created after its basic values have all been read, so a lane broken off here
        // leaves nothing behind.
        bool whole = items == 12 && Read_Quoted_String(file, name) >= 0 &&
                     Read_Int(file, &plane_index) && Read_Real(file, &r[0]) &&
                     Read_Real(file, &r[1]) && Read_Real(file, &r[2]);
        if (whole && version >= 2) whole = Read_Real(file, &r[3]);
        if (!whole) {
            Report_Section_Read_Error("SLW_LOADS", k + 1);
            break;
        }
        // A lane whose plane is gone stays: the generation names it, and the lanes after it
        // are read on.
        Wheel_Lane* l = New_Wheel_Lane();
        l->plane = Get_Plane_By_Index(plane_index);
        l->number = v[0], l->vehicle_type = v[1], l->mode = v[2], l->loadcase = v[3];
        l->first_loadcase = v[4], l->distance_count = v[5], l->loadcase_count = v[6];
        l->reference_line = v[7], l->reference_point = v[8], l->distance_mode = v[9];
        l->loadcase_mode = v[10], l->position_count = v[11];
        Set_Name(l, name);
        l->load1 = r[0], l->load2 = r[1], l->angle = r[2], l->distance_a = r[3];
        // Counted from here on: if a later part is broken, the lane stays in the list with the
        // defaults of New_Wheel_Lane for what was not read.
        ++taken;
        if (l->loadcase_count > 0) Read_List(file, &l->loadcase_count, &l->loadcases);
        if (l->distance_count > 0) Read_List(file, &l->distance_count, &l->distances);
        if (version >= 3) {
            int f[3];
            double g[4];
            if (!(Read_Int(file, &f[0]) && Read_Int(file, &f[1]) && Read_Int(file, &f[2]) &&
                  Read_Real(file, &g[0]) && Read_Real(file, &g[1]) && Read_Real(file, &g[2]) &&
                  Read_Real(file, &g[3]))) {
                Report_Section_Read_Error("SLW_LOADS", k + 1);
                break;
            }
            l->factor_mode = f[0], l->joint_start = f[1], l->joint_end = f[2];
            l->span_count = g[0], l->s0 = g[1], l->xA = g[2], l->xE = g[3];
            if (l->factor_mode == 2 && l->span_count > 0) {
                // Lengths beyond the 33 spans a lane holds are read over and dropped.
                bool spans = true;
                for (int j = 0; spans && j < l->span_count; ++j) {
                    double length = 0;
                    spans = Read_Real(file, &length);
                    if (spans && j < Wheel_Max_Spans) l->spans[j] = length;
                }
                if (l->span_count > double(Wheel_Max_Spans)) l->span_count = double(Wheel_Max_Spans);
                if (!spans) {
                    Report_Section_Read_Error("SLW_LOADS", k + 1);
                    break;
                }
            }
        }
        if (version >= 4 && !(Read_Int(file, &l->mirrored) && Read_Real(file, &l->distance_e))) {
            Report_Section_Read_Error("SLW_LOADS", k + 1);
            break;
        }
        if (version >= 5 && !Read_Real(file, &l->load3)) {
            Report_Section_Read_Error("SLW_LOADS", k + 1);
            break;
        }
    }
    return taken;
}

void Write_Wheel_Load_Input(FILE* file, int key) {
    if (!file) return;
    // Rebuilt silently so that the output matches the lanes as they are now. Wheel pointers from
    // an earlier generation are dead after this call.
    Generate_Wheel_Loads(0);
    for (const Wheel_Load* w = state.first_wheel; w; w = w->next) {
        if (w->loadcase != key) continue;
        // The wheel presses down: +Z, the direction of gravity in the calculation input.
        std::fprintf(file,
                     "%5d %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", 0,
                     w->X + 0.0, w->Y + 0.0, 0.0, 0.0, w->factor * w->load + 0.0, 0.0, 0.0,
                     0.0, w->Z + 0.0, 0.0); // + 0.0: no "-0.00"
    }
    // The end mark is written even when the load case has no wheels.
    std::fputs("-1\n", file);
}

Wheel_Load* Add_Wheel_Load(Wheel_Load* head, double uP, double dx, double vP, double dy,
                           double angle, const Plane_Axes* axes, double load, double s) {
    Wheel_Load* w = Alloc_Wheel_Load();
    const double c = std::cos(angle), sn = std::sin(angle);
    // Rotates the offsets by the angle within the plane and adds them to the base point. With 90
    // degrees, dx = 3 and dy = 0 the wheel lies 3 further along v and none along u.
    const double u = uP + dx * c - dy * sn, v = vP + dx * sn + dy * c;
    Transform_From_Plane_Axes(axes, u, v, 0, &w->X, &w->Y, &w->Z);
    w->load = load;
    w->head = 0;
    if (head) {
        w->lane = head->lane;
        w->loadcase = head->loadcase;
        // Each wheel gets the factor of its own place on the line, so the axles of one vehicle can
        // differ.
        w->factor = Calc_Wheel_Load_Factor(head->lane, s + dx);
    }
    return w;
}

// Answers the load factor at distance x along the reference line. It is 1.0 when the lane stands
// on a point, does not use factor mode 2 or has no usable spans; a single length of zero or less
// is enough, which also keeps the division below from failing.
double Calc_Wheel_Load_Factor(const Wheel_Lane* lane, double x) {
    if (!lane || lane->mode != 2 || lane->factor_mode != 2 || !(lane->span_count > 0)) return 1.0;
    const int k = Span_Count(lane);
    for (int j = 0; j < k; ++j)
        if (!(lane->spans[j] > 0)) return 1.0;
    // s0 is where the first span begins. Before it and beyond the last span the basic 1.4 remains.
    double d = x - lane->s0;
    double factor = 1.4;
    if (d > 0) {
        int j = 0;
        // Afterwards j is the span holding the place and d the distance from its start. Spans of
        // 10 and d = 11 give j = 1 and d = 1.
        while (j < k && d > lane->spans[j])
            d -= lane->spans[j++];
        if (j < k) {
            const double r = d / lane->spans[j];
            // Next to an inner support the factor falls in a straight line from 1.75 at the
            // support to 1.4 at 15 percent of the span; r = 0.1 gives 1.517. The conditions on j
            // leave out the two outer ends.
            if (j > 0 && r < 0.15)
                factor = 1.75 - r * 0.35 * 20 / 3;
            else if (j < k - 1 && r > 0.85)
                factor = 1.75 - (1 - r) * 0.35 * 20 / 3;
        }
    }
    if (lane->joint_start) {
        // The joint lies xA before the first span. The extra factor falls from 1.3 at the joint to
        // 1.0 six units further on, 1.15 halfway, and the small negative limit absorbs rounding
        // right at the joint.
        const double dA = x - lane->s0 + lane->xA;
        if (dA > -0.01 && dA < 6.0) factor *= 1.3 - dA * 0.3 / 6;
    }
    if (lane->joint_end) {
        double total = 0;
        for (int j = 0; j < k; ++j)
            total += lane->spans[j];
        // The same rule seen from the far end, with the joint xE behind the last span. For s0 = 0,
        // a total of 20, xE = 0.5 and x = 18, dE is 2.5 and the extra factor 1.175.
        const double dE = total + lane->xE - x + lane->s0;
        if (dE > -0.01 && dE < 6.0) factor *= 1.3 - dE * 0.3 / 6;
    }
    return factor;
}

void Generate_Wheel_Loads(int show) {
    Messages messages;
    if (show == 1) {
        // The area is reserved before the generation so that messages can collect in it; the
        // window opens later and only if there are some. If none can be reserved, the run is
        // silent.
        messages.area = Reserve_View_Area();
        if (messages.area >= 0) {
            const int black = Nearest_Color_Index(0, 0, 0);
            Add_Text_to_View_Area(messages.area, 10, 18, "Warnungen und Fehlermeldungen",
                                  4099 | 0x10000, black, 0);
            Add_Line_to_View_Area(messages.area, 10, 24, 200, 24, black);
        }
    }
    Free_Wheel_Loads();
    for (Wheel_Lane* l = state.first_lane; l; l = l->next)
        Generate_Lane(l, messages);
    if (messages.area >= 0) {
        if (messages.count > 0) Show_Messages(messages.area);
        // Closed even when no window was shown, since it was reserved above.
        Close_View_Area(messages.area);
    }
}

int Wheel_Lane_Position_Count(const Wheel_Lane* lane) {
    return Position_Count(lane);
}

int Wheel_Lane_Position_Loadcase(const Wheel_Lane* lane, int i) {
    return Position_Loadcase(lane, i);
}
