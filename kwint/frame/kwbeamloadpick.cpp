/*
 * Makes the beam loads drawn in the view clickable and editable. Each record has two separate
 * parts, its load pictures and its special-loads symbol, and a flag tells most helpers which one
 * is meant. The register calls hand a part's pixel box to the pick registry, and both pick
 * callbacks run through one shared handler. A click repaints through a pending area, while a
 * dragged frame draws at once and collects its area in a shared variable for the next click to
 * flush. The picture boxes and hit tests read station pixels, so these must be worked out first.
 */
#include "kwint/frame/kwbeamloadpick.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/frame/kwbeamloaddraw.h"
#include "kwint/frame/kwbeamloadedit.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/sound.h"

namespace {

// The records toggled by a dragged frame: the redraw after it starts at the nearest.
Pending_Redraw framed;

// Loads answer to the mouse only while both display switches are on and the beam itself is
// visible. The null test comes first because the rest reads the record.
bool Enabled(const Frame_Beam_Loads* r) {
    return r && Display().s[Disp_Show_Line_Loads] && Display().s[Disp_Select_Load_Images] &&
           r->beam && Is_Line_Visible(r->beam);
}

// The first point sets both corners, so the zeros the caller starts with never widen the box;
// later points push it outwards. Pixels (5, 9) and then (2, 12) give 2, 9, 5, 12.
void Grow(int* box, bool& any, int x, int y) {
    if (!any) {
        box[0] = box[2] = x, box[1] = box[3] = y;
        any = true;
        return;
    }
    box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
    box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
}

void Grow(int* box, bool& any, const Load_Station& s) {
    Grow(box, any, s.head_pixel[0], s.head_pixel[1]);
    Grow(box, any, s.tail_pixel[0], s.tail_pixel[1]);
}

bool Near(const int* a, const int* b, int x, int y) {
    return Point_Near_Segment(a[0], a[1], b[0], b[1], x, y) != 0;
}

// The picture of the first station line near the pixel.
Load_Picture* Hit(Frame_Beam_Loads* r, int x, int y) {
    for (Load_Picture* p = r->pictures; p; p = p->next)
        for (const Load_Segment* s = p->segments; s; s = s->next) {
            if (!s->stations) continue;
            // Piece kind 1 is a concentrated load: station 0 is its force shaft, stations 1 to 9
            // are the chords of its moment arc. A distributed piece has station_count + 1
            // stations, so its loop runs up to station_count itself.
            const bool distributed = s->piece_kind != 1;
            const int last = distributed ? s->station_count : std::min(s->station_count, 9);
            for (int i = 0; i <= last; ++i) {
                const Load_Station& a = s->stations[i];
                if (!distributed && i == 0 && s->start_ordinate == 0) continue; // no shaft
                if (Near(a.head_pixel, a.tail_pixel, x, y)) return p;
                // Distributed stations are joined along their heads and tails, so a click on the
                // outline counts too; i < last keeps i + 1 inside the stations.
                if (distributed && i < last) {
                    const Load_Station& b = s->stations[i + 1];
                    if (Near(a.head_pixel, b.head_pixel, x, y) ||
                        Near(a.tail_pixel, b.tail_pixel, x, y))
                        return p;
                }
            }
        }
    return nullptr;
}

void Toggle(Frame_Beam_Loads* r, int special) {
    if (special ? r->special_selection : r->group_selection)
        Deselect_Beam_Loads_Of(r, special);
    else
        Select_Beam_Loads(r, special);
}

// Adds nothing unless the part has both a queued node and a box. The offsets 0.02 and 0.01 must
// equal those of the two queue calls below, or the area would name another depth than its node
// has.
void Add_Box(Pending_Redraw& area, Frame_Beam_Loads* r, int special) {
    Draw_Queue_Node* node = special ? r->special_node : r->picture_node;
    int b[4] = {0, 0, 0, 0};
    const int got = special ? Get_Special_Loads_Box(r, &b[0], &b[1], &b[2], &b[3])
                            : Get_Load_Group_Box(r, &b[0], &b[1], &b[2], &b[3]);
    if (node && got) area.Add(node, r->draw_depth + (special ? 0.02 : 0.01), b[0], b[1], b[2], b[3]);
}

void Draw(Frame_Beam_Loads* r, int special) {
    if (special)
        Draw_Beam_Special_Loads(r);
    else
        Draw_Beam_Load_Pictures(r);
}

// The stations of a record made again for the current view (its pieces were rebuilt).
void Prepare_Stations(Frame_Beam_Loads* r) {
    Calc_Beam_Load_Stations(r);
    Project_Beam_Load_Stations(r);
    Beam_Load_Stations_To_Pixels(r);
}

// The editor of a double click under its undo step; 1 when it changed the record.
int Edit_At_Double_Click(Frame_Beam_Loads* r, int special) {
    Push_Viewport(Viewport_Screen);
    char line[96];
    std::snprintf(line, sizeof line,
                  special ? "individuelle Bearbeitung Stabsonderlasten auf Line %d"
                          : "individuelle Bearbeitung Stablastgruppe auf Stab %d",
                  Get_Line_Ext_Number(r->beam));
    Show_Message_Line(line);
    // Saved before the editor can touch the record; an edit without a change discards the state
    // again below, so a cancel leaves no empty undo step.
    Save_Current_Data_to_Undo(special ? "Eigengewicht und Temperaturlasten bearbeiten"
                                      : "Linienlast bearbeiten");
    const int changed = special ? Edit_Self_Weight_And_Temperature(r) : Edit_Load_Pictures(r);
    if (changed) {
        if (!special) {
            Purge_Frame_Beam_Loads(r); // may free the record
            Calc_Load_Scale_Factors();
        }
        Redraw_View();
    } else {
        Discard_Undo_State();
        if (!special) Prepare_Stations(r); // the pictures put back are without stations
    }
    Update_Menu_Status();
    Pop_Viewport();
    return changed;
}

// The group's box can be largely empty, so a click must also hit one of its lines and otherwise
// answers 0. The symbol takes a click anywhere in its box, and a frame takes the whole record
// without a hit test.
int Pick(Frame_Beam_Loads* r, int event, int x, int y, int special) {
    if (!Enabled(r)) return 0;
    // Cleared before the event is looked at, so a click that misses leaves no earlier picture set.
    if (!special) Set_Load_Picture_To_Show(nullptr);
    const bool plane = View_Mode() == 2;
    if (event == 1) {
        if (!special) {
            Load_Picture* p = Hit(r, x, y);
            if (!p) return 0;
            Set_Load_Picture_To_Show(p);
        }
        // The record may be freed by the edit, so the handler returns at once and neither toggles
        // nor draws it.
        if (DOUBLE_CLICK) {
            Edit_At_Double_Click(r, special);
            return 1;
        }
        Toggle(r, special);
        if (plane) {
            Draw(r, special);
        } else {
            // The area collected by frames is taken over and cleared before this record joins it:
            // one flush repaints both, and the next click starts from an empty area.
            Pending_Redraw area = framed;
            framed = Pending_Redraw();
            Add_Box(area, r, special);
            area.Flush();
        }
        return 1;
    }
    if (event == 2) {
        Toggle(r, special);
        Draw(r, special);
        // The plane view draws directly and gets no queue nodes, so there is nothing to collect
        // for it.
        if (!plane) Add_Box(framed, r, special);
        return 1;
    }
    return 0;
}

bool File_Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// The outputs are written only when the answer is 1. A beam whose middle falls on pixel (100, 50)
// gives 89 to 111 across and 43 to 57 down.
int Get_Special_Loads_Box(Frame_Beam_Loads* r, int* x1, int* y1, int* x2, int* y2) {
    if (!r || !r->beam || !Has_Beam_Special_Loads(r)) return 0;
    double c[3] = {0, 0, 0};
    Get_Line_Centre(r->beam, &c[0], &c[1], &c[2]);
    int x = 0, y = 0;
    World_To_Pixel(c[0], c[1], &x, &y);
    *x1 = x - 11, *x2 = x + 11, *y1 = y - 7, *y2 = y + 7;
    return 1;
}

int Get_Load_Group_Box(Frame_Beam_Loads* r, int* x1, int* y1, int* x2, int* y2) {
    if (!r) return 0;
    int box[4] = {0, 0, 0, 0};
    bool any = false;
    for (const Load_Picture* p = r->pictures; p; p = p->next)
        for (const Load_Segment* s = p->segments; s; s = s->next) {
            if (!s->stations || s->station_count <= 0) continue;
            // A concentrated load counts only the parts it has: the shaft needs a start ordinate,
            // the arc an end ordinate and at least ten stations, since index 9 is read.
            if (s->piece_kind == 1) {
                if (s->start_ordinate != 0) Grow(box, any, s->stations[0]);
                if (s->end_ordinate != 0 && s->station_count >= 10)
                    for (int i = 1; i <= 9; ++i)
                        Grow(box, any, s->stations[i]);
            } else {
                // The first and last station stand for the whole piece; the last has the index
                // station_count because there is one station more than the count.
                Grow(box, any, s->stations[0]);
                Grow(box, any, s->stations[s->station_count]);
            }
        }
    if (!any) return 0;
    *x1 = box[0], *y1 = box[1], *x2 = box[2], *y2 = box[3];
    return 1;
}

void Register_Special_Loads_Pick(Frame_Beam_Loads* r) {
    if (!r) return;
    // The old object goes first, so a record that has lost its special loads stays without a pick
    // box. The box values may start unset because they are read only after the answer 1.
    Remove_Pick_Object(r->special_pick);
    r->special_pick = nullptr;
    int b[4];
    if (Get_Special_Loads_Box(r, &b[0], &b[1], &b[2], &b[3]))
        Add_Pick_Object(Beam_Special_Loads_Pick_Kind(), r, b[0], b[1], b[2], b[3]);
}

// This box depends on the station pixels, so the call has to be repeated when the view or the
// pieces change.
void Register_Load_Group_Pick(Frame_Beam_Loads* r) {
    if (!r) return;
    Remove_Pick_Object(r->group_pick);
    r->group_pick = nullptr;
    int b[4];
    if (Get_Load_Group_Box(r, &b[0], &b[1], &b[2], &b[3]))
        Add_Pick_Object(Beam_Load_Group_Pick_Kind(), r, b[0], b[1], b[2], b[3]);
}

void Queue_Draw_Special_Loads(Frame_Beam_Loads* r) {
    // In a view mode other than 0 the node kept at the record stays as it was.
    if (!r || !r->beam || View_Mode() != 0) return;
    r->special_node = Queue_Draw_Item(r->draw_depth + 0.02, r, Draw_Beam_Special_Loads);
}

void Queue_Draw_Load_Group(Frame_Beam_Loads* r) {
    if (!r || !r->beam || View_Mode() != 0) return;
    r->picture_node = Queue_Draw_Item(r->draw_depth + 0.01, r, Draw_Beam_Load_Pictures);
}

int Pick_Beam_Special_Loads(void* record, int event, int x, int y) {
    return Pick(static_cast<Frame_Beam_Loads*>(record), event, x, y, 1);
}

int Pick_Beam_Load_Group(void* record, int event, int x, int y) {
    return Pick(static_cast<Frame_Beam_Loads*>(record), event, x, y, 0);
}

// Only looks at the pending area; a click is what takes and clears it.
Draw_Queue_Node* Beam_Load_Redraw_Start(void) {
    return framed.Due() ? framed.start : nullptr;
}

void Play_Warning_Sound(void) {
    const char* data = QRNGetEnv("DATA");
    if (!data) return;
    const std::string path = std::string(data) + "\\HEY.WAV";
    if (File_Exists(path)) Play_Wave_File(path.c_str());
}

int Init_Table_Grey(void) {
    // Filled at the first call and then kept, so a colour table changed later is not followed.
    static const int grey = Nearest_Color_Index(192, 192, 192);
    return grey;
}

const int* Init_Table_Colours_3(void) {
    // The array is static: the pointer stays valid for the whole run and must not be freed.
    static const int c[3] = {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                             Nearest_Color_Index(255, 255, 255)};
    return c;
}

const int* Init_Table_Colours_4(void) {
    static const int c[4] = {Nearest_Color_Index(0, 0, 0), Nearest_Color_Index(192, 192, 192),
                             Nearest_Color_Index(255, 0, 0), Nearest_Color_Index(255, 255, 255)};
    return c;
}
