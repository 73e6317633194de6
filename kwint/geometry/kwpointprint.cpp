// The points' tables of the system print list and their records in the system graphics.
#include "kwint/geometry/kwpointprint.h"

#include <cstring>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"

namespace {

// "   LF:%3d" with the load case's number, or "   System".
void Put_Layer(FILE* f, int layer) {
    if (layer == 0)
        std::fputs("   System", f);
    else
        std::fprintf(f, "   LF:%3d", Einw_Number_Of_Id(1, layer));
}

void Put_Role(FILE* f, int role) {
    std::fputs(role == 0 ? "   - \n" : role == 1 ? "  Fix\n" : role == 2 ? "  Rnd\n" : "  ???\n", f);
}

// A support value in 13 characters: rigid, free or the spring constant.
void Put_Support_Value(FILE* f, double v) {
    if (v < 0)
        std::fputs("       <starr>", f);
    else if (v == 0)
        std::fputs("         --   ", f);
    else
        std::fprintf(f, "  %12.3f", v);
}

// The nonlinear mark after a displacement column.
void Put_Mode(FILE* f, double v, int mode) {
    if (v == 0)
        std::fputs("   ", f);
    else
        std::fputs(mode == 1 ? "(1)" : mode == 2 ? "(2)" : "(3)", f);
}

void Support_Head(FILE* f, int cls) {
    std::fputs("#SHOWTABLE\n 1 0 4\n Punktlager\n \n", f);
    if (cls == Class_Faltwerk) {
        std::fputs(" Cur, Cus, Cut: Federkonstanten gegen eine Verschiebung in r, s und t-Richtung. "
                   "Cvr, Cvs, Cvt: Federkonstanten gegen eine Verdrehung um die r,\n"
                   " s und t-Achsen. Im Falle einer nichtlinearen Berechnung wirkt die "
                   "gekennzeichnete Verschiebungsbehinderung nur f\x81r: (1) positive Verschiebungen,\n"
                   " (2) negative Verschiebungen, (3) immer.\n"
                   " 1 1 -1 -1 2\n 6.0 58\n"
                   " Punkt          Cur              Cus              Cut              Cvr           "
                   "Cvs           Cvt\n"
                   "   -           MN/m             MN/m             MN/m              MNm           "
                   "MNm           MNm\n",
                   f);
    } else if (cls == Class_Platte) {
        std::fputs(" Cut: Federkonstante gegen eine Verschiebung in z-Richtung.  Cvr: Federkonstante "
                   "gegen eine Verdrehung um die r-Achse.\n"
                   " Cvs: Federkonstante gegen eine Verdrehung um die s-Achse. Im Falle einer "
                   "nichtlinearen Berechnung wirkt die gekenn-\n"
                   " zeichnete Verschiebungsbehinderung nur f\x81r: (1) positive Verschiebungen, (2) "
                   "negative Verschiebungen, (3) immer.\n"
                   " 1 1 -1 -1 1\n 6.0\n"
                   " Punkt           Cut             Cvr           Cvs\n"
                   "   -            MN/m             MNm           MNm\n",
                   f);
    } else {
        std::fputs(" Cur: Federkonstante gegen eine Verschiebung in r-Richtung;  Cut: Federkonstante "
                   "gegen eine Verschiebung in t-Richtung;\n"
                   " Cvs: Federkonstante gegen eine Verdrehung um die s-Achse. Im Falle einer "
                   "nichtlinearen Berechnung wirkt die gekennzeichnete\n"
                   " Verschiebungsbehinderung nur f\x81r: (1) positive Verschiebungen, (2) negative "
                   "Verschiebungen, (3) immer.\n"
                   " 1 1 -1 -1 1\n 6.0\n"
                   " Punkt           Cur             Cut           Cvs\n"
                   "   -            MN/m             MN/m          MNm\n",
                   f);
    }
}

void Node_System_Head(FILE* f, int cls) {
    if (cls == Class_Faltwerk) {
        // The picture of the node system, when asked for.
        if (Oli_Option(49)) {
            std::fputs("#SHOWGRAFIC\n0 1 0\n Definition des Knotenkoordinatensystems r-s-t\n0 0 0\n-1\n"
                       "0 18.0 3.8 0\n",
                       f);
            std::fprintf(f, "27 0.2 0.4 %%FONT%%\\RST-SYS.OCM\n0\n");
        }
        std::fputs("#SHOWTABLE\n 1 0 2\n Koordinatensysteme der Punkte\n \n"
                   " F\x81r alle hier nicht aufgef\x81hrten Punkte gilt: r-s-t = X-Y-Z\n"
                   " 1 1 -1 -1 1\n 6.0\n"
                   " Punkt      \xE0\xCE\\1\xCEr       \xE0\xCE\\2\xCEr       \xE0\xCE\\3\xCEr\n"
                   "   -        \xF8        \xF8        \xF8\n",
                   f);
    } else {
        std::fputs("#SHOWTABLE\n 1 0 3\n Koordinatensysteme der Punkte\n \n"
                   " Das r-s-t-System entsteht aus einer Drehung des x-y-z-Systems um die z-Achse "
                   "mit dem Winkel \xE0.\n"
                   " F\x81r alle hier nicht aufgef\x81hrten Punkte gilt: r-s-t = x-y-z\n"
                   " 1 1 -1 -1 1\n 6.0\n"
                   " Punkt      \xE0\n"
                   "   -        \xF8\n",
                   f);
    }
}

// The graphic kind of the queued masks, for the callback.
int mask_kind = 3;

void Write_Point_Mask_Record(void* argument) {
    FILE* f = Current_Print_File();
    const auto* p = static_cast<const Model_Point*>(argument);
    if (!f || !p) return;
    const bool supports = mask_kind == 3;
    std::fprintf(f, "34 %f %f %s\n", p->vx, p->vy,
                 supports ? "Global_Lager_Mask" : "Global_Node_Mask");
    if (Oli_Option(supports ? 42 : 57))
        std::fprintf(f, "7 2\n4 1\n20 0\n21 1\n23 2 15\n9 %f %f %f %f 65761 \xAE%d\xAF\n", p->vx,
                     p->vy, p->vx, p->vy, p->number);
}

} // namespace

void Print_Points_In_Plane(FILE* f) {
    if (!f) return;
    const int cls = Problem_Class();
    if (Oli_Option(6)) {
        std::fputs("#SHOWTABLE\n 1 0 3\n", f);
        std::fputs(cls == Class_Platte    ? " Punkte und Punktkoordinaten in der Plattenebene\n"
                   : cls == Class_Scheibe ? " Punkte und Punktkoordinaten in der Scheibenebene\n"
                                          : " Punkte und globale Punktkoordinaten\n",
                   f);
        std::fputs(" \n"
                   " \xCEHTyp=Rnd\xCEr: Der Punkt befindet sich auf dem Rand mindestens einer "
                   "Fl\x84" "chenposition.  \xCEHTyp=Fix\xCEr: Der Punkt ist Teil mindestens einer\n"
                   " Fl\x84" "chenposition und wird vom Netzgenerierer ber\x81" "cksichtigt.   "
                   "\xCEHTyp= - \xCEr: Der Punkt ist ohne Relevanz f\x81r den Netzgenerierer.\n"
                   " 1 1 -1 -1 2\n",
                   f);
        if (cls == Class_Scheibe || cls == Class_Platte)
            std::fputs(" 7.2 27.5\n  Punkt      x         y      Folie   Typ\n"
                       "   -         m         m        -      - \n",
                       f);
        else
            std::fputs(" 7.2 37.5\n  Punkt      X         Y         Z      Folie   Typ\n"
                       "   -         m         m         m        -      - \n",
                       f);
        for (const Model_Point* p = First_Point(); p; p = p->next) {
            if (cls == Class_Platte && p->Z == 0)
                std::fprintf(f, " \xCE" "b%6d\xCEr %9.3f %9.3f", p->number, p->X, p->Y);
            else if (cls == Class_Scheibe && p->Y == 0)
                std::fprintf(f, " \xCE" "b%6d\xCEr %9.3f %9.3f", p->number, p->X, p->Z);
            else
                std::fprintf(f, " \xCE" "b%6d\xCEr %9.3f %9.3f %9.3f", p->number, p->X, p->Y, p->Z);
            Put_Layer(f, p->layer);
            Put_Role(f, p->role);
        }
        std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(7)) {
        bool open = false;
        for (const Model_Point* p = First_Point(); p; p = p->next) {
            const std::string name = Trimmed_Name(p->name);
            if (name.empty()) continue;
            if (!open) {
                std::fputs("#SHOWTABLE\n 1 0 0\n bezeichnete Punkte\n 1 0 -1 -1 1\n 7.2\n"
                           "  Punkt   Bezeichnung\n",
                           f);
                open = true;
            }
            std::fprintf(f, " \xCE" "b%6d\xCEr   %s\n", p->number, name.c_str());
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
}

void Print_Point_Supports(FILE* f) {
    if (!f) return;
    const int cls = Problem_Class();
    if (Oli_Option(47)) {
        OLI_setBookmark(f, oli::kBookmarkLeaf, " Punktlager");
        bool open = false;
        for (const Model_Point* p = First_Point(); p; p = p->next) {
            const Point_Support* s = p->support;
            if (!Is_Point_Support_Set(s)) continue;
            if (!open) Support_Head(f, cls), open = true;
            std::fprintf(f, " \xCE" "b%5d\xCEr ", p->number);
            auto disp = [&](double v, int mode) {
                Put_Support_Value(f, v);
                Put_Mode(f, v, mode);
            };
            if (cls == Class_Faltwerk) {
                disp(s->disp_r, s->acts_r);
                disp(s->disp_s, s->acts_s);
                disp(s->disp_t, s->acts_t);
                Put_Support_Value(f, s->rot_r);
                Put_Support_Value(f, s->rot_s);
                Put_Support_Value(f, s->rot_t);
            } else if (cls == Class_Platte) {
                disp(s->disp_t, s->acts_t);
                Put_Support_Value(f, s->rot_r);
                Put_Support_Value(f, s->rot_s);
            } else {
                disp(s->disp_r, s->acts_r);
                disp(s->disp_t, s->acts_t);
                Put_Support_Value(f, s->rot_s);
            }
            std::fputs("\n", f);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(48)) {
        bool open = false;
        for (const Model_Point* p = First_Point(); p; p = p->next) {
            const Point_Support* s = p->support;
            if (!s || !Is_Node_System_Turned(s)) continue;
            if (!open) Node_System_Head(f, cls), open = true;
            std::fprintf(f, " \xCE" "b%5d\xCEr ", p->number);
            if (cls == Class_Faltwerk)
                std::fprintf(f, "%9.3f%9.3f%9.3f\n", s->angle_z, s->angle_y, s->angle_x);
            else
                std::fprintf(f, "%9.3f\n", cls == Class_Platte ? s->angle_z : s->angle_y);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
}

void Open_Named_Objects_Table(FILE* f, int* table_open, int mode, const char* position_name,
                              const char* support_title, bool wide) {
    if (*table_open) return;
    *table_open = 1;
    std::fputs("#SHOWTABLE\n 1 0 0\n", f);
    if (position_name)
        std::fprintf(f, " bezeichnete Objekte in Position %d: %s\n", mode,
                     Trimmed_Name(position_name).c_str());
    else
        std::fputs(mode == 0 ? support_title : " bezeichnete, belastete Objekte\n", f);
    std::fputs(" 1 0 -1 -1 1\n", f);
    std::fputs(wide ? " 12.2\n  Typ          Nummer  Bezeichung\n"
                    : " 7.2\n  Typ     Nummer  Bezeichung\n",
               f);
}

void Print_Named_Points(FILE* f, int* table_open, int mode, const char* position_name) {
    if (!f || !table_open) return;
    const bool position = position_name != nullptr;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const std::string name = Trimmed_Name(p->name);
        if (name.empty()) continue;
        if (position ? (p->layer != 0 || p->relation == 0)
                     : mode == 0 ? !Is_Point_Support_Set(p->support) : !p->load_mark)
            continue;
        const bool wide = !position && mode == 1;
        Open_Named_Objects_Table(f, table_open, mode, position_name,
                                 " bezeichnete Objekte mit Lagereigenschaften\n", wide);
        std::fprintf(f, wide ? " Punkt        \xCE" "b%6d\xCEr   %s\n" : " Punkt   \xCE" "b%6d\xCEr   %s\n",
                     p->number, name.c_str());
    }
}

void Print_Points_In_Position(FILE* f, int number, const char* position_name, const char* plane_name) {
    if (!f) return;
    const std::string name = Trimmed_Name(position_name), plane = Trimmed_Name(plane_name);
    char mark[120];
    std::snprintf(mark, sizeof mark, " Punkte in Position %d: %s\n", number, name.c_str());
    OLI_setBookmark(f, oli::kBookmarkLeaf, mark);
    std::fprintf(f, "#SHOWTABLE\n 1 1 2\n Punkte in Position %d: %s\n", number, name.c_str());
    std::fprintf(f, " x und y beziehen sich auf das Koordinatensystem der Ebene \xCE" "b%s\xCEr\n",
                 plane.c_str());
    std::fputs(" \xCEHTyp=Rnd\xCEr: Der Punkt befindet sich auf dem Rand der Fl\x84" "chenposition.  "
               "\xCEHTyp=Fix\xCEr: Der Punkt befindet sich innerhalb der\n"
               " Fl\x84" "chenposition und wird vom Netzgenerierer ber\x81" "cksichtigt.   "
               "\xCEHTyp= - \xCEr: Der Punkt ist ohne Relevanz f\x81r den Netzgenerierer.\n"
               " 1 1 -1 -1 1\n 7.2\n  Punkt      x         y      Typ\n   -         m         m       - \n",
               f);
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        if (p->layer != 0 || p->relation == 0) continue;
        std::fprintf(f, " \xCE" "b%6d\xCEr  %9.3f %9.3f", p->number, p->vx, p->vy);
        std::fputs(p->relation > 0 ? "  Rnd\n" : p->role != 0 ? "  Fix\n" : "   - \n", f);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Print_Frame_Node_Springs(FILE* f) {
    if (!f) return;
    std::fputs("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 7.2 27.5 63.5\n"
               " Knoten      X         Z         Cf-X        Cf-Z        Cm-Y     Bezeichnung\n",
               f);
    std::fputs(Problem_Class() == Class_Rotationsschale
                   ? "    -        m         m         MN/m\xCE/2\xCEr       MN/m\xCE/2\xCEr       MNm/m        -\n"
                   : "    -        m         m         MN/m        MN/m        MNm/-        -\n",
               f);
    auto text = [](double v) {
        char t[32];
        if (v < 0)
            std::snprintf(t, sizeof t, "     fest  ");
        else if (v == 0)
            std::snprintf(t, sizeof t, "       -   ");
        else
            std::snprintf(t, sizeof t, "%11.2f", v);
        return std::string(t);
    };
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        static const Point_Support none;
        const Point_Support& s = p->support ? *p->support : none;
        std::fprintf(f, " \xCE" "b%6d\xCEr %9.3f %9.3f %s %s %s   %s\n", p->number, p->X, p->Z,
                     text(s.disp_r).c_str(), text(s.disp_t).c_str(), text(s.rot_s).c_str(),
                     Trimmed_Name(p->name).c_str());
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Write_Frame_Support_Symbols(FILE* f, double s) {
    if (!f) return;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        const double x = p->vx, y = p->vy;
        static const Point_Support none;
        const Point_Support& r = p->support ? *p->support : none;
        if (r.disp_r != 0)
            std::fprintf(f, "35 %f %f %f %f %s\n", x, y, 4 * s, 90.0, r.disp_r < 0 ? "P-Fest" : "P-Feder");
        if (r.disp_t != 0)
            std::fprintf(f, "35 %f %f %f %f %s\n", x, y, 4 * s, 0.0, r.disp_t < 0 ? "P-Fest" : "P-Feder");
        if (r.rot_s != 0)
            std::fprintf(f, "35 %f %f %f %f %s\n", x, y, 4 * s, 0.0, r.rot_s < 0 ? "M-Fest" : "M-Feder");
        std::fprintf(f, "35 %f %f %f 0 N0\n", x, y, 1.2 * s);
        std::fprintf(f, "9 %f %f %f %f 65761 \xAE%d\xAF\n", x + s, y - s, x + s, y - s, p->number);
    }
}

void Queue_Draw_Point_Supports(int) {
    const int kind = Plot_Target();
    if (kind != Plot_Supports && kind != Plot_Loaded_Objects) return;
    mask_kind = kind;
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (kind == Plot_Supports ? Is_Point_Support_Set(p->support) != 0 : p->load_mark != 0)
            Queue_Draw_Item(p->vz, p, Write_Point_Mask_Record);
}

void Write_Global_Node_Mask(FILE* f) {
    if (!f) return;
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        if (p->layer != 0 || p->relation == 0) continue;
        std::fprintf(f, "34 %f %f Global_Node_Mask\n", p->vx, p->vy);
        if (Oli_Option(18))
            std::fprintf(f, "7 2\n4 1\n20 0\n21 1\n23 2 15\n9 %f %f %f %f 65761 \xAE%d\xAF\n", p->vx,
                         p->vy, p->vx, p->vy, p->number);
    }
}
