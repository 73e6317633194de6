#include "kwint/frame/kwframesys.h"

#include <cmath>
#include <cstdio>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

// A bedded beam holds the direction across which its ends lie further apart than this.
constexpr double Bedding_Tolerance = 0.01;

void Message(int area, int* y, const char* text) {
    if (area >= 0) Add_Text_to_View_Area(area, 10, *y, text, 0x11000, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 15;
}

} // namespace

int Check_Frame_System(int area, int* y) {
    int local_y = 0;
    if (!y) y = &local_y;
    Set_All_Point_Work_Counters(0);
    int beams = 0, nodes = 0, supports = 0, hinges = 0, horizontal = 0, vertical = 0, messages = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        ++beams;
        const Frame_Section* s = l->section;
        if (!s) continue;
        const int h = s->hinges;
        hinges += h == 3 ? 2 : h == 1 || h == 2 ? 1 : 0;
        if (h == 1 || h == 3) Add_Point_Work_Counter(l->start, 1);
        if (h == 2 || h == 3) Add_Point_Work_Counter(l->end, 1);
        if (s->bedding > 0 && l->start && l->end) {
            supports += 2;
            if (std::fabs(l->end->X - l->start->X) > Bedding_Tolerance) ++vertical;
            if (std::fabs(l->end->Z - l->start->Z) > Bedding_Tolerance) ++horizontal;
        }
    }
    char text[120];
    for (Model_Point* p = First_Point(); p; p = p->next) {
        ++nodes;
        double v[6];
        Get_Point_Springs(p, v); // X is the translation r, Z the translation t, about Y the rotation s
        if (v[0] != 0) ++supports, ++horizontal;
        if (v[2] != 0) ++supports, ++vertical;
        if (v[4] != 0) ++supports;
        const int lines = Get_Point_Line_Count(p);
        if (lines == 0) {
            std::snprintf(text, sizeof text, "Der Knoten %d ist mit keinem Stab verbunden", Get_Point_Ext_Number(p));
            Message(area, y, text), ++messages;
        } else if (Get_Point_Work_Counter(p) >= lines && v[4] == 0) {
            std::snprintf(text, sizeof text, "Der Knoten %d ist durch die Gelenksituation verdrehbar",
                          Get_Point_Ext_Number(p));
            Message(area, y, text), ++messages;
        }
    }
    if (horizontal == 0) Message(area, y, "Das System ist horizontal verschieblich gelagert"), ++messages;
    if (vertical == 0) Message(area, y, "Das System ist vertikal verschieblich gelagert"), ++messages;
    if (3 * (beams - nodes) + supports - hinges < 0)
        Message(area, y, "Das System ist nach dem Abz\x84hlkriterium verschieblich"), ++messages; // Abzählkriterium
    return messages;
}
