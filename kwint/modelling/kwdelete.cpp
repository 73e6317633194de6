#include "kwint/modelling/kwdelete.h"

#include <array>
#include <cstdio>
#include <string>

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
#include "vemowin/ui.h"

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

// What stays selected after the deletion, with the rules that kept it: objects of another layer
// than the one shown, lines that still bound an area, points where lines end.
void Report_Kept_Objects(const std::array<int, 7>& kept) {
    const int loads = kept[3] + kept[4] + kept[5] + kept[6];
    const struct {
        int n;
        const char *one, *many;
    } kinds[4] = {{kept[1], "1 Punkt", "%d Punkte"},
                  {kept[0], "1 Linie", "%d Linien"},
                  {kept[2], "1 Fl\x84" "che", "%d Fl\x84" "chen"}, // Fläche
                  {loads, "1 Lastbild", "%d Lastbilder"}};
    std::string line = "Nicht gel\x94scht:"; // gelöscht
    const char* comma = " ";
    for (const auto& k : kinds) {
        if (k.n <= 0) continue;
        char part[40];
        std::snprintf(part, sizeof part, k.n == 1 ? k.one : k.many, k.n);
        line += comma;
        line += part;
        comma = ", ";
    }
    Init_Message();
    Set_Message_Title("Hinweis 1425");
    Fill_Message(line.c_str());
    Fill_Message("Gel\x94scht wird nur, was in der Ebene des angezeigten");
    Fill_Message("Lastfalls liegt (in der Systemanzeige die Systemobjekte),");
    Fill_Message("eine Linie erst, wenn keine Fl\x84" "che sie mehr begrenzt,");
    Fill_Message("ein Punkt nur, wenn keine oder zwei Linien an ihm enden.");
    Draw_Message();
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
    bool fewer = false, kept = false;
    for (size_t i = 0; i < before.size(); ++i) {
        fewer = fewer || after[i] < before[i];
        kept = kept || after[i] > 0;
    }
    if (!fewer) {
        // Nothing could go (the selection lies in another layer, say): no step remains.
        if (snapshot) Discard_Undo_State();
    } else {
        Update_Menu_Status();
        Redraw_View();
        Refresh_Model_Tree();
    }
    // What the rules kept is said, not left selected without a word.
    if (kept) Report_Kept_Objects(after);
}
