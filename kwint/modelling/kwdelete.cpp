#include "kwint/modelling/kwdelete.h"

#include <array>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/frame/kwframeimpsel.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadpick.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadsheet.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"

namespace {

// The selection counts of every kind the command deletes; the last one depends on the class.
std::array<int, 7> Deletion_Counts(void) {
    int loads = 0;
    if (Problem_Class() == Class_Ebener_Rahmen) {
        if (Load_Display_Mode() == 2)
            loads = Count_Selected_Imperfections();
        else if (Load_Display_Mode() == 1)
            loads = Count_Selected_Beam_Load_Groups() + Count_Selected_Beam_Special_Loads();
    } else {
        loads = Count_Selected_Line_Loads();
    }
    return {Count_Selected_Lines(),       Count_Selected_Points(),      Count_Selected_Areas(),
            Count_Selected_Area_Loads(),  Count_Selected_Point_Loads(), Count_Selected_Displacements(),
            loads};
}

} // namespace

void Delete_Selected_Objects(void) {
    const std::array<int, 7> before = Deletion_Counts();
    bool any = false;
    for (int n : before)
        any = any || n > 0;
    if (!any) return;
    const int snapshot = Save_Current_Data_to_Undo("ausgew\x84hlte Objekte l\x94schen");
    Delete_Selected_Areas(0);
    Delete_Selected_Lines(0);
    Delete_Selected_Points(0);
    Delete_Selected_Area_Loads(0);
    Delete_Selected_Point_Loads(0);
    Delete_Selected_Displacements(0);
    const int pc = Problem_Class();
    if (pc >= Class_Faltwerk && pc <= Class_Platte) Delete_Selected_Line_Loads(0);
    if (pc == Class_Ebener_Rahmen || pc == Class_Rotationsschale) Delete_Selected_Beam_Loads(0);
    // The plane frame's imperfections stand where its line loads would.
    if (pc == Class_Ebener_Rahmen) Delete_Selected_Imperfections(0);
    const std::array<int, 7> after = Deletion_Counts();
    bool fewer = false;
    for (size_t i = 0; i < before.size(); ++i)
        fewer = fewer || after[i] < before[i];
    if (!fewer) {
        // Nothing could go (the selection lies in another layer, say): no step remains.
        if (snapshot) Discard_Undo_State();
        return;
    }
    Update_Menu_Status();
    Redraw_View();
    Refresh_Model_Tree();
}
