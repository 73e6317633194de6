/*
 * Changes which imperfection records are selected, by command or by mouse, and redraws what
 * changed. A record counts as selected while its selection entry is set. Outside the plane view,
 * records toggled by a dragged frame collect their pixel boxes in the shared area framed; the next
 * single click on a curve takes these over, adds its own box and flushes them together. Commands
 * on the whole selection work on a copy of the list.
 */
#include "kwint/frame/kwframeimpsel.h"

#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeimpdraw.h"
#include "kwint/frame/kwframeimpedit.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/loads/kwloadcount.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/input.h"

namespace {

// The copy lets callers deselect or delete records while looping; deleting along the list itself
// would lose the next pointer.
std::vector<Beam_Imperfection*> Selected() {
    std::vector<Beam_Imperfection*> out;
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
        if (r->selection) out.push_back(r);
    return out;
}

bool Hit(const Beam_Imperfection* r, int x, int y) {
    if (!r->points) return false;
    // The last pass joins points 11 and 12, the end of the 13-point array, so the bound cannot
    // grow on its own.
    for (int i = 0; i < 12; ++i)
        if (Point_Near_Segment(r->points[i].px, r->points[i].py, r->points[i + 1].px,
                               r->points[i + 1].py, x, y))
            return true;
    return false;
}

// The records of a dragged frame: the redraw after the frame starts at the nearest-first item.
Pending_Redraw framed;

void Add_Box(Pending_Redraw& area, Beam_Imperfection* r) {
    Draw_Queue_Node* item = Imperfection_Draw_Item(r);
    if (item && r->pick)
        area.Add(item, r->depth + 0.01, r->pick->x0, r->pick->y0, r->pick->x1, r->pick->y1);
}

} // namespace

Selection_Entry* Select_Beam_Imperfection(Model_Line* beam) {
    // The layer is tested before the lookup, which would otherwise create a record under a key
    // that is no imperfection.
    const int key = Chooser().load_image_key;
    if (!beam || !(key & Imperfection_Key_Bit)) return nullptr;
    Beam_Imperfection* r = Find_Or_Create_Imperfection(key, beam);
    if (!r) return nullptr;
    Set_Imperfection_Selected(r, 1);
    return r->selection;
}

void Deselect_Imperfections(void) {
    Pending_Redraw area;
    const bool three_d = View_Mode() == 0;
    for (Beam_Imperfection* r : Selected()) {
        Set_Imperfection_Selected(r, 0);
        Draw_Queue_Node* item = Imperfection_Draw_Item(r);
        // Boxes are gathered in view mode 0 only; in the other modes the area stays empty and the
        // branch below redraws through Redraw_Plane_View.
        if (three_d && item && r->pick)
            area.Add(item, r->depth + 0.01, r->pick->x0, r->pick->y0, r->pick->x1,
                     r->pick->y1);
    }
    if (View_Mode() != 2 && area.Due())
        area.Flush();
    else
        Redraw_Plane_View();
    Update_Menu_Status();
}

void Delete_Selected_Imperfections(int redraw) {
    for (Beam_Imperfection* r : Selected())
        Delete_Imperfection(r); // deselects, counts down and drops the pick object
    // Without the flag the caller has to bring menu, load scales and view up to date itself. The
    // scales are computed before the view is drawn.
    if (!redraw) return;
    Update_Menu_Status();
    Calc_Load_Scale_Factors();
    Redraw_View();
}

int Pick_Imperfection(void* object, int event, int x, int y) {
    Beam_Imperfection* r = static_cast<Beam_Imperfection*>(object);
    if (!r || !Display().s[Disp_Show_Line_Loads] || !Display().s[Disp_Select_Load_Images])
        return 0;
    const bool plane = View_Mode() == 2;
    if (event == 1) {
        if (!Hit(r, x, y)) return 0;
        if (DOUBLE_CLICK) {
            // The flag is cleared before the sheet opens, so the same double click is not handled
            // twice. A miss returns earlier and leaves it set.
            DOUBLE_CLICK = 0;
            Edit_Picked_Imperfection(r);
            return 1;
        }
        Set_Imperfection_Selected(r, r->selection == nullptr);
        if (plane) {
            Draw_Imperfection(r);
        } else {
            Pending_Redraw area = framed;
            // Emptied before the flush, so the frame's boxes are drawn once and not carried into
            // the next click.
            framed = Pending_Redraw();
            Add_Box(area, r);
            area.Flush();
        }
        return 1;
    }
    // No curve test here: x and y are ignored and the record is toggled as a whole.
    if (event == 2) {
        Set_Imperfection_Selected(r, r->selection == nullptr);
        Draw_Imperfection(r);
        if (!plane) Add_Box(framed, r);
        return 1;
    }
    return 0;
}

Draw_Queue_Node* Imperfection_Redraw_Start(void) {
    return framed.Due() ? framed.start : nullptr;
}
