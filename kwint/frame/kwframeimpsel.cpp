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
#include "kwint/loads/kwloadcount.h"

namespace {

std::vector<Beam_Imperfection*> Selected() {
    std::vector<Beam_Imperfection*> out;
    for (Beam_Imperfection* r = First_Imperfection(); r; r = r->next)
        if (r->selection) out.push_back(r);
    return out;
}

} // namespace

Selection_Entry* Select_Beam_Imperfection(Model_Line* beam) {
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
    if (!redraw) return;
    Update_Menu_Status();
    Calc_Load_Scale_Factors();
    Redraw_View();
}
