// The lines' tables of the system print list and the line records of its graphics.
#include "kwint/geometry/kwlineprint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwiconmask.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsteel.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/classes/kwframemat.h"
#include "kwint/frame/kwframedesign.h"
#include "kwint/frame/kwframeprint.h"
#include "kwint/frame/kwframesecprint.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwarcout.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpointprint.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/positions/kwlsupport.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"

namespace {

// Einw_Number_Of_Id turns the layer id into the number printed after LF, so the two may differ.
// Both texts are nine characters wide for numbers up to three digits, which keeps the type column
// written next by Put_Role in line.
void Put_Layer(FILE* f, int layer) {
    if (layer == 0)
        std::fputs("   System", f);
    else
        std::fprintf(f, "   LF:%3d", Einw_Number_Of_Id(1, layer));
}

void Put_Role(FILE* f, int role) {
    std::fputs(role == 0 ? "   - \n" : role == 1 ? "  Fix\n" : role == 2 ? "  Rnd\n" : "  ???\n", f);
}

// A support value in its format, "     --    " for free, "   <starr> " for rigid.
void Put_Value(FILE* f, const char* format, double v) {
    // The sign carries the meaning: below zero is rigid, zero is free, above zero is a spring
    // constant. All three outputs are 11 characters wide with the format "%10.3f " used by the
    // support table, so 0, -1 and 12.5 stay in one column.
    if (v < 0)
        std::fputs("   <starr> ", f);
    else if (v == 0)
        std::fputs("     --    ", f);
    else
        std::fprintf(f, format, v);
}

// The direction mark of a restraint. A free direction (value 0) gets three blanks whatever its
// mode says, and a mode other than 1 or 2 prints as (3), so the column keeps its width.
void Put_Mode(FILE* f, double v, int mode) {
    if (v == 0)
        std::fputs("   ", f);
    else
        std::fputs(mode == 1 ? "(1)" : mode == 2 ? "(2)" : "(3)", f);
}

// The gate for the beam tables: the record's validity decides, not the mere presence of a pointer.
// The loops below read l->beam without a further test once this has answered true, so ask it
// first.
bool Is_Beam(const Model_Line* l) {
    return Is_Valid_Beam_Data(l->beam) != 0;
}

// The meaning of sub_kind depends on linked: for a linked beam it separates upstand beam from
// downstand beam, otherwise ring from rectangle. Each text fills ten characters, since the
// dimension columns follow directly.
const char* Beam_Kind_Text(const Beam_Material* b) {
    if (b->linked) return b->sub_kind ? "\x9A" "berzug   " : "Unterzug  ";
    return b->sub_kind ? "Kreisring " : "Rechteck  ";
}

// A plane pointer can be set and still not be found in the plane list. The index is therefore
// checked before the name is read, and a row of question marks fills the column when there is no
// plane to name.
std::string Plane_Name_Or_Unknown(const Model_Plane* p) {
    if (!p || Get_Plane_Index(p) < 0) return " ?????????????????????";
    return " " + std::string(Get_Plane_Name(p));
}

// The literal is split after the hex escape on purpose: a hex escape takes in all hex digits that
// follow, so an unsplit text would swallow the letters "be" of "ben". The same holds for the other
// split texts in these tables.
const char* const Haunch_Note = " Bei gevouteten St\x84" "ben weist der Index A auf den Querschnitt am "
                                "Anfangsknoten und der Index E auf den Querschnitt am Endknoten.\n";

// The labels of an emphasised line: its number at the middle, its end points' numbers.
void Put_Line_Labels(FILE* f, const Model_Line* l, bool line_numbers, bool point_numbers) {
    // Without this return the settings below would be written, and would stay in force for later
    // records, although no label follows them.
    if (!line_numbers && !point_numbers) return;
    std::fputs("7 2\n4 1\n20 0\n21 1\n23 1 15\n", f);
    if (line_numbers) {
        // The number sits at the middle of the chord in view coordinates: a line from (0, 0) to
        // (4, 2) gets its label at (2, 1).
        const double mx = 0.5 * (l->x1 + l->x2), my = 0.5 * (l->y1 + l->y2);
        std::fprintf(f, "9 %f %f %f %f %d \xAE%d\xAF\n", mx, my, mx, my, 210, l->number);
    }
    if (point_numbers) {
        std::fputs("23 2 15\n", f);
        std::fprintf(f, "9 %f %f %f %f 65761 \xAE%d\xAF\n", l->x1, l->y1, l->x1, l->y1, l->start_number);
        std::fprintf(f, "9 %f %f %f %f 65761 \xAE%d\xAF\n", l->x2, l->y2, l->x2, l->y2, l->end_number);
    }
}

// The segment goes out twice, first with the 6 record at 0.12 and then at 0.04, followed by the
// node symbols at both ends. The labels come last because they change settings that the line and
// the symbols should not take over. The 6 record stays at 0.04 afterwards, so a later line needs
// its own.
void Put_Emphasised(FILE* f, const Model_Line* l, bool line_numbers, bool point_numbers) {
    std::fprintf(f, "44 0\n6 0.12\n1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
    std::fprintf(f, "44 100\n6 0.04\n1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
    std::fprintf(f, "34 %f %f Global_Node_Mask\n34 %f %f Global_Node_Mask\n", l->x1, l->y1, l->x2,
                 l->y2);
    Put_Line_Labels(f, l, line_numbers, point_numbers);
}

// The adapter between the draw queue, which hands back a bare pointer, and Plot_Model_Line. The
// file is asked for when the item is drawn, not when it is queued, and the line has to live until
// then.
void Plot_Queued_Line(void* argument) {
    Plot_Model_Line(static_cast<Model_Line*>(argument), Current_Print_File());
}

} // namespace

// Three independent tables despite the name: straight lines (option 8), arcs (option 9) and named
// lines (option 11). Each writes its head at the first line that qualifies and its end mark only
// if a head was written, so an empty selection leaves no empty table in the list.
void Print_Straight_Lines(FILE* f) {
    if (!f) return;
    if (Oli_Option(8)) {
        bool open = false;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            if (l->arc) continue;
            if (!open) {
                open = true;
                // Head and rows are separate texts with fixed columns. A change to the column
                // widths here has to be matched in the row format below, and the other way round.
                std::fputs("#SHOWTABLE\n 1 0 3\n Geraden\n \n"
                           " \xCEHTyp=Rnd\xCEr: Die Gerade beschreibt den Rand mindestens einer "
                           "Fl\x84" "chenposition.  \xCEHTyp=Fix\xCEr: Die Gerade ist Teil mindestens "
                           "einer Fl\x84" "chenposition\n"
                           " und wird vom Netzgenerierer ber\x81" "cksichtigt.   \xCEHTyp= - \xCEr: Die "
                           "Gerade ist ohne Relevanz f\x81r den Netzgenerierer.\n"
                           " 1 1 -1 -1 3\n 6.2 20.5 30.5\n"
                           " Linie  Anfpk. Endpk.    L\x84nge   Folie   Typ\n"
                           "   -      -      -         m       -      - \n",
                           f);
            }
            std::fprintf(f, " \xCE" "b%5d\xCEr  %5d  %5d %9.3f", l->number, l->start_number,
                         l->end_number, Get_Line_Length(l));
            Put_Layer(f, l->layer);
            Put_Role(f, l->role);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(9)) {
        bool open = false;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            if (!l->arc) continue;
            if (!open) {
                open = true;
                // The sketch is an addition to the arc table: it appears only with option 9 on and
                // at least one arc present. It has to be written before #SHOWTABLE, because from
                // there on the output belongs to the table until #END_OF_TEXT.
                if (Oli_Option(10))
                    std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10.0 2.5 0\n"
                               "27 0.2 0.4 %FONT%\\CIRCLEDEF.OCM\n0\n",
                               f);
                std::fputs("#SHOWTABLE\n 1 0 3\n Kreisb\x94gen\n \n"
                           " \xCEHTyp=Rnd\xCEr: Der Kreisbogen beschreibt den Rand mindestens einer "
                           "Fl\x84" "chenposition.  \xCEHTyp=Fix\xCEr: Der Kreisbogen ist Teil mindestens "
                           "einer Fl\x84" "chenposition\n"
                           " und wird vom Netzgenerierer ber\x81" "cksichtigt.   \xCEHTyp= - \xCEr: Der "
                           "Kreisbogen ist ohne Relevanz f\x81r den Netzgenerierer.\n"
                           " 1 1 -1 -1 3\n 6.2 20.5 90.3\n"
                           " Linie  Anfpk. Endpk.     Xm        Ym        Zm         r         s"
                           "         l        \xE0   Folie   Typ\n"
                           "   -      -      -         m         m         m         m         m"
                           "         m        \xF8     -      - \n",
                           f);
            }
            // The arc is updated before anything is read from it, since the row takes radius,
            // sagitta, chord and angle straight from the arc record and the centre is derived from
            // the same record.
            Update_Arc(l, l->arc);
            double X, Y, Z;
            Get_Arc_Centre(l, l->arc, &X, &Y, &Z);
            std::fprintf(f, " \xCE" "b%5d\xCEr  %5d  %5d %9.3f %9.3f %9.3f %9.3f %9.3f %9.3f %8.3f",
                         l->number, l->start_number, l->end_number, X, Y, Z, l->arc->radius,
                         l->arc->sagitta, l->arc->chord, l->arc->degrees);
            Put_Layer(f, l->layer);
            Put_Role(f, l->role);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(11)) {
        bool open = false;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            // The test is made on the trimmed name, and the same trimmed text is printed, so
            // padding around a name neither makes a line count as named nor shifts the column.
            const std::string name = Trimmed_Name(l->name);
            if (name.empty()) continue;
            if (!open) {
                open = true;
                std::fputs("#SHOWTABLE\n 1 0 0\n bezeichnete Linien\n 1 1 -1 -1 1\n 7.2\n"
                           " Linie    Bezeichnung\n",
                           f);
            }
            std::fprintf(f, " \xCE" "b%6d\xCEr   %s\n", l->number, name.c_str());
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
}

// Contributes the lines to a table that other object kinds can share. The caller owns the flag
// table_open, and the end of the table is not written here, so the caller has to close it after
// its last contribution.
void Print_Named_Lines(FILE* f, int* table_open, int mode, const char* position_name) {
    if (!f || !table_open) return;
    const bool position = position_name != nullptr;
    const bool wide = !position && mode == 1;
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const std::string name = Trimmed_Name(l->name);
        if (name.empty()) continue;
        // A position name takes precedence over mode: then the system lines tied to a position in
        // either way (relation above or below 0) are listed. Without it, mode 0 lists supported
        // lines and any other mode lists loaded ones. A line of a load-case layer is thus left out
        // of the position list but may appear among the loaded lines.
        if (position ? (l->layer != 0 || l->relation == 0)
                     : mode == 0 ? !Is_Line_Support_Set(l->support) : !l->load_mark)
            continue;
        // Called before each row with the address of the flag, so the head can be written at the
        // first named object, whichever kind that is. Skipped lines never reach this call and
        // cannot open a table.
        Open_Named_Objects_Table(f, table_open, mode, position_name,
                                 " bezeichnete Objekte in Lagereigenschaften\n", wide);
        // The wide table has a type column of 14 characters instead of 9. The flag was also passed
        // to the call for the head above, so both must use the same value.
        if (wide)
            std::fputs(l->arc ? " Bogen        " : " Gerade       ", f);
        else
            std::fputs(l->arc ? " Bogen   " : " Gerade  ", f);
        std::fprintf(f, "\xCE" "b%6d\xCEr   %s\n", l->number, name.c_str());
    }
}

// Lists the system lines with a negative relation. Elsewhere the sign matters too:
// Plot_Position_Lines draws any non-zero relation thick, but labels straight lines for a positive
// one alone.
void Print_Other_Position_Lines(FILE* f) {
    if (!f) return;
    OLI_reserveSpaceCM(f, 5);
    OLI_setBookmark(f, oli::kBookmarkLeaf, " Sonstige, in der Position definierte Linien");
    bool open = false;
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        if (l->layer != 0 || l->relation >= 0) continue;
        if (!open) {
            open = true;
            std::fputs("#SHOWTABLE\n 1 0 2\n Sonstige, in der Position definierte Linien\n \n"
                       " \xCEHTyp=Fix\xCEr: Die Linie wird vom Netzgenerierer ber\x81" "cksichtigt.   "
                       "\xCEHTyp= - \xCEr: Die Linie ist ohne Relevanz f\x81r den Netzgenerierer.\n"
                       " 1 1 -1 -1 2\n 6.2 20.5\n Linie  Anfpk. Endpk.  Typ\n",
                       f);
        }
        // The type column knows two values here, as its legend does: a role of 2, which Put_Role
        // would show as Rnd, also prints as Fix.
        std::fprintf(f, " \xCE" "b%5d\xCEr  %5d  %5d%s\n", l->number, l->start_number, l->end_number,
                     l->role != 0 ? "   Fix" : "    - ");
    }
    if (open) std::fputs("#END_OF_TEXT\n", f);
}

// One table whose columns depend on the problem class: two displacement springs for Class_Scheibe,
// one displacement and two rotations for Class_Platte, and all six values plus reference plane and
// angle for Class_Faltwerk. Without option 45 not even the bookmark is written.
void Print_Line_Supports(FILE* f) {
    if (!f || !Oli_Option(45)) return;
    const int cls = Problem_Class();
    OLI_setBookmark(f, oli::kBookmarkLeaf, " Linienlager");
    bool open = false;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        const Line_Support* s = l->support;
        if (!Is_Line_Support_Set(s)) continue;
        if (!open) {
            open = true;
            if (cls == Class_Faltwerk && Oli_Option(46))
                std::fputs("#SHOWGRAFIC\n0 1 0\n Erl\x84uterung zu den Linienlagerkoordinaten\n0 0 0\n"
                           "-1\n0 18.0 3.3 0\n27 0.2 0.4 %FONT%\\LINLAG.OCM\n0\n",
                           f);
            std::fputs("#SHOWTABLE\n 1 0 4\n Linienlager\n \n", f);
            // The three heads mirror the class tests of the row below. A column added or removed
            // in one place has to be changed in the other, or the values end up under the wrong
            // title and unit.
            if (cls == Class_Scheibe)
                std::fputs(" Cue: Federkonstante gegen eine Verschiebung in L\x84ngsrichtung;  Cuf: "
                           "Federkonstante gegen eine Verschiebung in Querrichtung.\n"
                           " Im Falle einer nichtlinearen Berechnung wirkt die gekennzeichnete "
                           "Verschiebungsbehinderung nur f\x81r:\n"
                           " (1) positive Verschiebungen, (2) negative Verschiebungen, (3) immer.\n"
                           " 1 1 -1 -1 1\n 6.0\n Linie       Cue        Cuf\n"
                           "   -        MN/m2      MN/m2\n",
                           f);
            else if (cls == Class_Platte)
                std::fputs(" Cug: Federkonstante gegen eine Verschiebung in z-Richtung.  Cve, Cvf: "
                           "Federkonstanten gegen eine Verdrehung um die e- und f-Achse.\n"
                           " Im Falle einer nichtlinearen Berechnung wirkt die gekennzeichnete "
                           "Verschiebungsbehinderung nur f\x81r:\n"
                           " (1) positive Verschiebungen, (2) negative Verschiebungen, (3) immer.\n"
                           " 1 1 -1 -1 1\n 6.0\n Linie       Cug           Cve        Cvf\n"
                           "   -        MN/m2         MNm/m      MNm/m\n",
                           f);
            else
                std::fputs(" Cue, Cuf, Cug: Federkonstanten gegen eine Verschiebung in e, f und "
                           "g-Richtung.  Cve, Cvf, Cvg: Federkonstanten gegen eine Verdrehung um\n"
                           " die e-, f- und g-Achse. Im Falle einer nichtlinearen Berechnung wirkt die "
                           "gekennzeichnete Verschiebungsbehinderung nur f\x81r:\n"
                           " (1) positive Verschiebungen, (2) negative Verschiebungen, (3) immer.\n"
                           " 1 1 -1 -1 3\n 6.0 37.0 76.0\n"
                           " Linie  Bezugsebene              \xE0       Cue        Cuf          Cug"
                           "           Cve        Cvf        Cvg\n"
                           "   -         -                   \xF8      MN/m2      MN/m2        MN/m2"
                           "         MNm/m      MNm/m      MNm/m\n",
                           f);
        }
        std::fprintf(f, " \xCE" "b%5d\xCEr ", l->number);
        if (cls == Class_Faltwerk) {
            // The reference system in falling priority: a plane that is still in the plane list,
            // else the member system when the line carries a beam, else question marks. The index
            // test comes first so that the name is asked only for a listed plane.
            if (s->ref_plane && Get_Plane_Index(s->ref_plane) >= 0)
                std::fprintf(f, " %s", Get_Plane_Name(s->ref_plane));
            else if (Is_Beam(l))
                std::fputs(" efg = lmn(Stabsystem)", f);
            else
                std::fputs(" ?????????????????????", f);
            std::fprintf(f, "%8.2f", s->angle);
        }
        // Just the f and g displacements carry a direction mark, so the e column has none. For
        // Class_Scheibe, disp_e = 0, disp_f = -1 and acts_f = 1 give "--", "<starr>" and "(1)".
        if (cls != Class_Platte) {
            Put_Value(f, "%10.3f ", s->disp_e);
            Put_Value(f, "%10.3f ", s->disp_f);
            Put_Mode(f, s->disp_f, s->acts_f);
        }
        // The g displacement and the rotations about e and f belong to plate and folded plate
        // alike. The rotation about g is added for the folded plate alone, as the last column.
        if (cls != Class_Scheibe) {
            Put_Value(f, "%10.3f ", s->disp_g);
            Put_Mode(f, s->disp_g, s->acts_g);
            Put_Value(f, "%10.3f ", s->rot_e);
            Put_Value(f, "%10.3f ", s->rot_f);
        }
        if (cls == Class_Faltwerk) Put_Value(f, "%10.3f ", s->rot_g);
        std::fputs("\n", f);
    }
    if (open) std::fputs("#END_OF_TEXT\n", f);
}

namespace {

// The section kind of a beam line for the design prints: 1 T-beam, 2 upstand beam, 3 rectangle,
// 4 circle, 5 ring (a circle with an inner diameter), 0 any other section.
int Design_Section_Kind(const Beam_Material* b) {
    const int kind = Beam_Kind(b);
    // Splits the circle by its b1: kind 4 with b1 = 20 becomes 5, and with b1 = 0 it stays 4. The
    // other kinds pass through unchanged.
    const int section = kind == 4 && b->b1 > 0 ? 5 : kind;
    // Anything outside 1 to 5 becomes 0, which the callers take as the sign to leave the member
    // out. A new section kind stays invisible in the design prints until this range and the tests
    // on it are widened.
    return section >= 1 && section <= 5 ? section : 0;
}

// The design properties and the material tables of the members, each table opened by its first
// member and closed by a call without record.
void Print_Beam_Design_Options(FILE* f, int legend) {
    // Calls without options frame the member rows. The straight-beam list is framed by number 1 at
    // the start and 0 at the end, while the circular list further down uses the same arguments for
    // both.
    Print_Straight_Beam_Design_Properties(f, 1, 0, legend, nullptr, 0, 0);
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!Is_Beam(l) || !l->member_options) continue;
        const int s = Design_Section_Kind(l->beam);
        // Kinds 1 to 3 go into the straight-beam table with their two flange values, and kinds 4
        // and 5 into the circular one in a loop of its own. Two passes are needed because the rows
        // of one table must not be mixed with those of the other.
        if (s >= 1 && s <= 3)
            Print_Straight_Beam_Design_Properties(f, l->number, s, legend, l->member_options,
                                                  l->beam->flange1, l->beam->flange2);
    }
    Print_Straight_Beam_Design_Properties(f, 0, 0, legend, nullptr, 0, 0);
    Print_Circular_Beam_Design_Properties(f, 0, 0, legend, nullptr);
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!Is_Beam(l) || !l->member_options) continue;
        const int s = Design_Section_Kind(l->beam);
        if (s == 4 || s == 5)
            Print_Circular_Beam_Design_Properties(f, l->number, s, legend, l->member_options);
    }
    Print_Circular_Beam_Design_Properties(f, 0, 0, legend, nullptr);
    using Material_Print = void (*)(FILE*, int, int, int, Stab_BemeOps*);
    // The same framed pass runs for each print function in turn. The casts also accept a function
    // with a different parameter list, and calling it through this pointer would be undefined, so
    // a new entry must have exactly the parameters of Material_Print.
    for (Material_Print print :
         {Material_Print(Print_Beam_Materials_DIN1045_1), Material_Print(Print_Beam_Materials_EC2),
          Material_Print(Ignore_Stab_BemeOps)}) {
        print(f, 0, 0, legend, nullptr);
        for (Model_Line* l = First_Line(); l; l = l->next) {
            if (!Is_Beam(l) || !l->member_options) continue;
            const int s = Design_Section_Kind(l->beam);
            // Unlike the two property tables, the material tables take all five section kinds in
            // one pass. Kind 0 is skipped.
            if (s > 0) print(f, l->number, s, legend, l->member_options);
        }
        print(f, 0, 0, legend, nullptr);
    }
}

} // namespace

// The tables of the beam lines in print order: names, dimensions, computed section values, design
// properties, eccentric connections, end hinges. Each has its own option, and the problem class
// decides which columns exist and whether the last two appear at all.
void Print_Named_Beam_Lines(FILE* f) {
    if (!f) return;
    const int cls = Problem_Class();
    const bool folded = cls == Class_Faltwerk;
    if (Oli_Option(31)) {
        bool open = false;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            const std::string name = Trimmed_Name(l->name);
            if (name.empty() || !Is_Beam(l)) continue;
            if (!open) {
                open = true;
                std::fputs("#SHOWTABLE\n 1 0 0\n bezeichnete Linien mit Stabeigenschaften\n"
                           " 1 0 -1 -1 1\n 7.2\n  Typ     Nummer  Bezeichung\n",
                           f);
            }
            std::fprintf(f, "%s\xCE" "b%6d\xCEr   %s\n", l->arc ? " Bogen   " : " Gerade  ", l->number,
                         name.c_str());
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(32)) {
        bool open = false;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            if (!Is_Beam(l)) continue;
            const Beam_Material* b = l->beam;
            if (!open) {
                open = true;
                if (Oli_Option(33)) {
                    std::fputs("#SHOWGRAFIC\n0 1 0\n Erl\x84uterung zu den Stabtypen\n0 0 0\n-1\n", f);
                    // The folded-plate sketch is taller than the one for the other classes, 7.8
                    // against 3.3, so size and picture name have to be changed as a pair.
                    std::fputs(folded ? "0 18.0 7.8 0\n27 0.2 0.4 %FONT%\\BEAMS.OCM\n0\n"
                                      : "0 18.0 3.3 0\n27 0.2 0.0 %FONT%\\BEAMSX.OCM\n0\n",
                               f);
                }
                std::fputs("#SHOWTABLE\n 1 0 2\n Beschreibung der St\x84" "be\n  \n", f);
                std::fputs(Haunch_Note, f);
                if (folded)
                    std::fputs(" 1 1 -1 -1 4\n 7.2 21.5 33.0 56.0\n"
                               " Linie   Anfpk. Endpk.  Stabtyp    Bezugsebene              h, d\xCE\\"
                               "a\xCEr    b, d\xCE\\i\xCEr     t        \xE0\n"
                               "   -       -      -        -            -                    cm       "
                               "cm       cm       \xF8\n",
                               f);
                else
                    std::fputs(" 1 1 -1 -1 3\n 7.2 21.5 33.0\n"
                               " Linie   Anfpk. Endpk.  Stabtyp         h        b         t\n"
                               "   -       -      -        -            cm       cm        cm\n",
                               f);
            }
            const bool flanged = b->linked != 0;
            // Prints one section of the beam: the start values for false, the end values for true.
            // A beam without haunch gets one row with both point numbers. A haunched beam gets
            // two, marked A and E, each with its own point, and the second refers back for type
            // and plane.
            auto row = [&](bool end) {
                const double h = end ? b->h2 : b->h1, w = end ? b->b2 : b->b1,
                             e = end ? b->e2 : b->e1;
                if (!end) {
                    std::fprintf(f, " \xCE" "b%5d\xCEr", l->number);
                    if (b->haunched)
                        std::fprintf(f, "\xCE\\" "A\xCEr  %5d          ", l->start_number);
                    else
                        std::fprintf(f, "   %5d  %5d   ", l->start_number, l->end_number);
                    std::fputs(Beam_Kind_Text(b), f);
                    if (folded) {
                        if (flanged)
                            std::fputs(Plane_Name_Or_Unknown(b->plane).c_str(), f);
                        else {
                            // Only an unlinked beam gets here, as a linked one shows the plane it
                            // is attached to. The orientation kinds 2 and 3 are named a column,
                            // all others a beam.
                            const int kind = Get_Line_Orientation_Kind(l);
                            std::fputs(kind == 2 || kind == 3 ? " Typ = St\x81tze         "
                                                              : " Typ = Balken         ",
                                       f);
                        }
                    }
                } else {
                    std::fprintf(f, " %5s\xCE\\" "E\xCEr         %5d  ", "", l->end_number);
                    std::fputs("s. o.     ", f);
                    if (folded) std::fputs(" s. o.                ", f);
                }
                std::fprintf(f, " %8.1f %8.1f", h, w);
                // The thickness column is not stored but worked out from the row's own height and
                // e value as 2e - h. With h = 60 and e = 40 it prints 20.0. Beams that are not
                // linked have no such plate and get dashes.
                if (flanged)
                    std::fprintf(f, " %8.1f", 2 * e - h);
                else
                    std::fputs("      ---", f);
                // The angle exists in the folded-plate table alone. A linked beam shows dashes
                // there, since its rotation is not printed, while an unlinked one shows its own
                // rotation.
                if (folded) {
                    if (flanged)
                        std::fputs("     ---", f);
                    else
                        std::fprintf(f, "      ---%7.2f", b->rotation);
                }
                std::fputs("\n", f);
            };
            row(false);
            // The end row follows its start row directly, because its "s. o." (see above) refers
            // to the row before it.
            if (b->haunched) row(true);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(34)) {
        bool open = false;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            if (!Is_Beam(l)) continue;
            const Beam_Material* b = l->beam;
            if (!open) {
                open = true;
                OLI_setBookmark(f, oli::kBookmarkLeaf, "Rechenwerte der St\x84" "be");
                std::fputs("#SHOWTABLE\n 1 0 2\n Rechenwerte der St\x84" "be\n  \n", f);
                std::fputs(Haunch_Note, f);
                std::fputs(" 1 1 -1 -1 2\n 7.2 30.5\n Linie     E-Modul      \xC7      \xE0\xCE\\t\xCEr", f);
                // The head is put together piece by piece under the same class tests as the units
                // line and the rows: A is left out for Class_Platte, Il for Class_Scheibe, and In
                // is printed for the folded plate alone. All three places have to change together.
                if (cls != Class_Platte) std::fputs("       A", f);
                if (cls != Class_Scheibe) std::fputs("         Il", f);
                std::fputs("         Im", f);
                if (folded) std::fputs("         In", f);
                std::fputs("\n   -        MN/m\xCE/2\xCEr       -    10\xCE/-5\xCEr/K", f);
                if (cls != Class_Platte) std::fputs("     cm\xCE/2\xCEr", f);
                if (cls != Class_Scheibe) std::fputs("       cm\xCE/4\xCEr", f);
                std::fputs("       cm\xCE/4\xCEr", f);
                if (folded) std::fputs("       cm\xCE/4\xCEr", f);
                std::fputs("\n", f);
            }
            auto row = [&](bool end) {
                if (end)
                    std::fprintf(f, " %5s\xCE\\" "E\xCEr", "");
                else if (b->haunched)
                    std::fprintf(f, " \xCE" "b%5d\xCEr\xCE\\" "A\xCEr", l->number);
                else
                    std::fprintf(f, " \xCE" "b%5d\xCEr ", l->number);
                // The material values belong to the whole beam and repeat unchanged on the end
                // row; only the section values differ there. They are printed without conversion,
                // so the record holds them in the units of the head, the thermal expansion in
                // 1e-5/K.
                std::fprintf(f, " %9.0f %7.3f %7.3f", b->E, b->nu, b->alpha_t);
                if (cls != Class_Platte) std::fprintf(f, " %8.0f", end ? b->A2 : b->A1);
                if (cls != Class_Scheibe) std::fprintf(f, " %10.0f", end ? b->It2 : b->It1);
                std::fprintf(f, " %10.0f", end ? b->Im2 : b->Im1);
                if (folded) std::fprintf(f, " %10.0f", end ? b->In2 : b->In1);
                std::fputs("\n", f);
            };
            row(false);
            if (b->haunched) row(true);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (Oli_Option(35)) Print_Beam_Design_Options(f, Oli_Option(36));
    // Additional eccentricities are a matter of the folded plate, and only beams with the shifted
    // flag are listed. A shift flagged with three zero components would still get its row.
    if (folded && Oli_Option(37)) {
        bool open = false;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            if (!Is_Beam(l) || !l->beam->shifted) continue;
            if (!open) {
                open = true;
                std::fputs("#SHOWTABLE\n 1 0 3\n exzentrisch angeschlossene St\x84" "be\n"
                           " Bei Unter- und \x9A" "berz\x81gen gelten die hier angegebenen Werte als "
                           "Zusatzexzentrizit\x84t zum Wert e (vgl. Skizze).\n"
                           " Sie ber\x81" "cksichtigen dann i. d. R. die Exzentrizit\x84t der "
                           "angekoppelten Fl\x84" "chenposition.\n"
                           " 1 1 -1 -1 2\n 6.2 14.2\n Linie  System       e\xCE\\" "1\xCEr       "
                           "e\xCE\\" "2\xCEr       e\xCE\\" "3\xCEr\n"
                           "   -      -          m        m        m\n",
                           f);
            }
            const Beam_Material* b = l->beam;
            // The three components are printed as stored. The system column tells how to read
            // them: shift_system 1 means the global axes X-Y-Z, any other value the member axes
            // l-m-n.
            std::fprintf(f, " \xCE" "b%5d\xCEr  %s%8.3f%8.3f%8.3f\n", l->number,
                         b->shift_system == 1 ? "X-Y-Z " : "l-m-n ", b->shift[0], b->shift[1],
                         b->shift[2]);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
    if (cls != Class_Scheibe && Oli_Option(38)) {
        bool open = false;
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            if (!Is_Beam(l)) continue;
            const Beam_Material* b = l->beam;
            // A beam appears once at least one of its hinge flags is set, so the table lists the
            // hinged members and not every beam with a row of dashes.
            bool any = false;
            for (int h : b->hinges)
                any = any || h != 0;
            if (!any) continue;
            if (!open) {
                open = true;
                if (Oli_Option(39))
                    std::fputs("#SHOWGRAFIC\n0 1 0\n Erl\x84uterung zu den Gelenktypen\n0 0 0\n-1\n"
                               "0 18.5 3.8 0\n27 0.2 0.2 %FONT%\\GELENKE.OCM\n0\n",
                               f);
                std::fputs("#SHOWTABLE\n 1 0 0\n St\x84" "be mit definierten Stabendgelenken\n"
                           " 1 1 -1 -1 2\n 6.2 28.0\n"
                           " Linie  G(Ml)\xCE\\" "A\xCEr G(Mm)\xCE\\" "A\xCEr G(Mn)\xCE\\" "A\xCEr  "
                           "G(Ml)\xCE\\" "E\xCEr G(Mm)\xCE\\" "E\xCEr G(Mn)\xCE\\" "E\xCEr\n",
                           f);
            }
            std::fprintf(f, " \xCE" "b%5d\xCEr ", l->number);
            // The flags are stored in the order of the head: 0 to 2 are Ml, Mm, Mn at the start, 3
            // to 5 the same at the end. A beam with flags 1 and 4 set shows "ja" under both Mm
            // columns and "--" in the other four.
            for (int k = 0; k < 6; ++k)
                std::fprintf(f, "%s%s", k == 3 ? "    " : "    ", b->hinges[k] ? "ja" : "--");
            std::fputs("\n", f);
        }
        if (open) std::fputs("#END_OF_TEXT\n", f);
    }
}

// Hands the lines to the depth queue instead of drawing them. Plot_Queued_Line later calls
// Plot_Model_Line for each, so the filters by layer, plane and target take effect at that point
// and not here.
void Queue_Draw_Lines(int) {
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->arc) Update_Arc(l, l->arc);
        // The depth key is the mean z of the two end points, 3 for z values of 2 and 4. For an arc
        // this is the depth of the chord's middle, not of its crown. Lines lacking a start or end
        // point are not queued.
        if (l->start && l->end) Queue_Draw_Item(0.5 * (l->z1 + l->z2), l, Plot_Queued_Line);
    }
}

// Draws one line either into the icon mask or as graphic records into the file, depending on
// Plot_Target. The target decides which layers count, what is emphasised and which labels appear;
// arcs are passed on with the same decisions.
void Plot_Model_Line(Model_Line* l, FILE* f) {
    if (!l) return;
    const bool plane_view = View_Mode() == 2;
    // In the plane view a line outside the active plane is dropped before anything else, for the
    // icon as well as for the file.
    if (plane_view && !Is_Line_In_Active_Plane(l)) return;
    const int kind = Plot_Target();
    if (kind == Plot_Icon) {
        // The icon takes the system lines into the layer of their depth; an arc by the segments
        // of its view polygon, each at the depth of its middle.
        if (l->layer != 0) return;
        const Line_Arc* a = l->arc;
        // The view polygon is used only when it has at least two points and all three coordinate
        // arrays exist; otherwise the arc falls through to its chord below. Five points give four
        // segments.
        if (a && a->count >= 2 && a->vx && a->vy && a->vz) {
            for (int i = 0; i + 1 < a->count; ++i)
                Draw_Mask_Depth_Line(a->vx[i], a->vy[i], a->vx[i + 1], a->vy[i + 1],
                                     0.5 * (a->vz[i] + a->vz[i + 1]));
            return;
        }
        Draw_Mask_Depth_Line(l->x1, l->y1, l->x2, l->y2, 0.5 * (l->z1 + l->z2));
        return;
    }
    // The file is checked only now because the icon branch above draws into the mask and works
    // without one.
    if (!f) return;
    bool emphasis = false, line_numbers = false, point_numbers = false;
    switch (kind) {
    case Plot_Positions:
        // For positions a line counts as emphasised when it is tied to one. The two label flags
        // stay false for this target.
        if (l->layer != 0) return;
        emphasis = l->relation != 0;
        break;
    case Plot_Beams:
    case Plot_Supports:
    case Plot_Loaded_Objects:
        // The loaded objects are the one group that also takes lines of a load-case layer, and of
        // those only the current one. Lines of other load cases would otherwise show up in the
        // wrong picture.
        if (kind == Plot_Loaded_Objects ? (l->layer != 0 && l->layer != Chooser().current_id)
                                        : l->layer != 0)
            return;
        // Lines that do not belong to the target are not skipped: emphasis stays false and they
        // are drawn thin below, so the selected ones remain readable within the whole system.
        emphasis = kind == Plot_Beams      ? Is_Beam(l)
                   : kind == Plot_Supports ? Is_Line_Support_Set(l->support) != 0
                                           : l->load_mark != 0;
        // The label option depends on the target: 30 for beams, 43 for supports, 58 for loaded
        // objects. Point numbers are offered with the beams alone, under option 29.
        line_numbers = Oli_Option(kind == Plot_Beams ? 30 : kind == Plot_Supports ? 43 : 58) != 0;
        point_numbers = kind == Plot_Beams && Oli_Option(29) != 0;
        break;
    default:
        // The general system picture: each line that gets here is emphasised, whatever its layer,
        // and the options for the labels differ between plane view and spatial view.
        emphasis = true;
        line_numbers = Oli_Option(plane_view ? 19 : 5) != 0;
        point_numbers = Oli_Option(plane_view ? 18 : 4) != 0;
        break;
    }
    if (l->arc) {
        // The choices made above travel in the options record, so arcs and straight lines follow
        // the same rules. A new flag for straight lines needs its counterpart here.
        Arc_Plot_Options o;
        o.kind = kind;
        o.line_numbers = line_numbers;
        o.point_numbers = point_numbers;
        o.view_3d = !plane_view;
        Plot_Arc_System_Segments(f, l, emphasis, &o);
        return;
    }
    // Position pictures tell lines apart by stroke width alone, 0.04 against 0.01, without the
    // node symbols that Put_Emphasised would add.
    if (kind == Plot_Positions) {
        std::fprintf(f, "6 %s\n1 %f %f %f %f\n", emphasis ? "0.04" : "0.01", l->x1, l->y1, l->x2, l->y2);
        return;
    }
    if (emphasis)
        Put_Emphasised(f, l, line_numbers, point_numbers);
    else
        std::fprintf(f, "6 0.01\n1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
}

// Draws the position's lines straight into the file without asking Plot_Target, limited to system
// lines in the active plane, thick when they are tied to the position and thin when not.
void Plot_Position_Lines(FILE* f) {
    if (!f) return;
    const bool numbers = Oli_Option(19) != 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (l->layer != 0 || !Is_Line_In_Active_Plane(l)) continue;
        if (l->arc) {
            Plot_Arc_Label_Segments(f, l, l->relation != 0, numbers);
            continue;
        }
        std::fprintf(f, "6 %s\n1 %f %f %f %f\n", l->relation != 0 ? "0.04" : "0.01", l->x1, l->y1,
                     l->x2, l->y2);
        // A straight line is numbered only when its relation is positive, so one with a negative
        // relation is drawn thick but stays without a number.
        if (numbers && l->relation > 0) Put_Line_Labels(f, l, true, false);
    }
}

namespace {

struct Graphic_Window {
    double x0, x1, y0, y1;
};

// The unit direction and view length of a line.
double Direction(const Model_Line* l, double* dx, double* dy) {
    // Works in the view plane, from x and y alone: (1, 1) to (4, 5) gives length 5 and direction
    // (0.6, 0.8). A line seen end-on or without length yields 0 and a zero direction instead of a
    // division by zero, and callers test the length for that.
    const double ex = l->x2 - l->x1, ey = l->y2 - l->y1;
    const double len = std::sqrt(ex * ex + ey * ey);
    *dx = len > 0 ? ex / len : 0, *dy = len > 0 ? ey / len : 0;
    return len;
}

// count + 1 spring symbols of size `size` along the line, count = whole part of its length by
// the step (at least 1).
void Put_Springs(FILE* f, const Model_Line* l, double len, double dx, double dy, double step,
                 double size) {
    // The spacing is stretched to fit so that a symbol sits at both ends: length 10 with step 3
    // gives count 3, hence four symbols 3.33 apart. A length of 2 with step 3 truncates to 0 and
    // is raised to 1, which also keeps the division below valid. The step must be above zero.
    const int count = std::max(1, int(len / step));
    // The factor turns the radians of atan2 into degrees for the symbol record.
    const double angle = std::atan2(dy, dx) * 57.29578;
    for (int i = 0; i <= count; ++i) {
        const double t = i * len / count;
        std::fprintf(f, "35 %f %f %f %f S-Feder\n", l->x1 + t * dx, l->y1 + t * dy, size, angle);
    }
}

void Put_Orientation_Line(FILE* f, const Model_Line* l, double dx, double dy, double u) {
    const double ox = -0.8 * u * dy, oy = 0.8 * u * dx;
    std::fprintf(f, "1 %f %f %f %f\n", l->x1 + ox, l->y1 + oy, l->x2 + ox, l->y2 + oy);
}

// Corners have to arrive in order around the outline. The callers pass start, end, end, start,
// changing sides between the two ends; any other order would make the outline cross itself.
void Put_Quad(FILE* f, const double c[4][2]) {
    std::fputs("18 4 ", f);
    for (int k = 0; k < 4; ++k)
        std::fprintf(f, " %f %f", c[k][0], c[k][1]);
    std::fputs("\n", f);
}

// Widens the extent by 9u on each side, so that symbols and offset lines beyond the outermost
// points still fit: x from 0 to 10 with u = 0.1 becomes -0.9 to 10.9. The upper y bound is written
// before the lower one.
void Put_Window(FILE* f, int height, double x_min, double x_max, double y_min, double y_max,
                double u) {
    std::fprintf(f, "0 0 0\n%d\n%f %f %f %f\n", height, x_min - 9 * u, x_max + 9 * u, y_max + 9 * u,
                 y_min - 9 * u);
}

} // namespace

// Two pictures of the plane system: variant 1 shows node numbers, supports, hinges and
// orientation, any other variant the member numbers and thicknesses. Both go over the line list
// several times, one kind of item per pass, so that later items are written after all earlier
// ones.
void Print_System_Graphic(FILE* f, int variant, double x_min, double x_max, double y_min,
                          double y_max, int height, double u) {
    if (!f) return;
    if (variant == 1) {
        std::fputs("#SETFLAGS\n80\n#SHOWGRAFIC\n1 0 0\n"
                   " Knotennummern, Lagerangaben, Gelenke und Staborientierungen\n",
                   f);
        Put_Window(f, height, x_min, x_max, y_min, y_max, u);
        std::fputs("4 5\n", f);
        for (const Model_Line* l = First_Line(); l; l = l->next)
            std::fprintf(f, "1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
        std::fputs("4 1\n38 2 0.1 0.1 0.05\n", f);
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            double dx, dy;
            const double len = Direction(l, &dx, &dy);
            if (len <= 0) continue;
            // A bedded member shows springs in place of its orientation line. The 38 setting made
            // for the orientation lines is switched off for the symbols and set again afterwards,
            // because the next line in the list may need it.
            if (l->frame && l->frame->bedding > 0) {
                std::fputs("38 0 0\n", f);
                Put_Springs(f, l, len, dx, dy, 2 * u, 2 * u);
                std::fputs("38 2 0.1 0.1 0.05\n", f);
            } else {
                Put_Orientation_Line(f, l, dx, dy, u);
            }
        }
        std::fputs("38 0 0\n", f);
        for (const Model_Line* l = First_Line(); l; l = l->next) {
            double dx, dy;
            const double len = Direction(l, &dx, &dy);
            const Frame_Material* m = l->frame;
            // Hinge code 1 means the start, 2 the end, 3 both; the two tests below follow from
            // this, each excluding the code of the opposite end. Codes outside the range and lines
            // without view length draw nothing.
            if (!m || len <= 0 || m->hinge_code < 1 || m->hinge_code > 3) continue;
            if (m->hinge_code != 2) {
                // The symbol sits inside the member, beyond its hinge offset: hinge_start = 0.2
                // with u = 0.1 puts it 0.31 from the start point. At the end the distance is taken
                // backwards from the end point.
                const double t = m->hinge_start + 1.1 * u;
                std::fprintf(f, "34 %f %f Gelenk\n", l->x1 + t * dx, l->y1 + t * dy);
            }
            if (m->hinge_code != 1) {
                const double t = m->hinge_end + 1.1 * u;
                std::fprintf(f, "34 %f %f Gelenk\n", l->x2 - t * dx, l->y2 - t * dy);
            }
        }
        std::fputs("7 2\n4 1\n20 0\n21 1\n23 1 15\n", f);
        Write_Frame_Support_Symbols(f, u);
        std::fputs("\n0\n", f);
        // The closing 0 has just ended this picture. Returning here keeps the records of the other
        // variant from following it.
        return;
    }
    std::fputs("#SHOWGRAFIC\n1 0 0\n Stabnummern und -dicken\n", f);
    Put_Window(f, height, x_min, x_max, y_min, y_max, u);
    std::fputs("4 1\n20 11\n21 0\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const Frame_Material* m = l->frame;
        // One positive depth is enough to draw the member; with the other at 0 the body runs to a
        // point. Lines without a frame section or without any depth still get their axis, end
        // symbols and number in the later passes.
        if (!m || (m->depth_start <= 0 && m->depth_end <= 0)) continue;
        double dx, dy;
        Direction(l, &dx, &dy);
        // The body starts and ends at the hinge offsets, not at the nodes, so it leaves a gap
        // there while the axis drawn later runs from node to node.
        const double ax = l->x1 + m->hinge_start * dx, ay = l->y1 + m->hinge_start * dy;
        const double bx = l->x2 - m->hinge_end * dx, by = l->y2 - m->hinge_end * dy;
        const double hs = 0.5 * m->depth_start, he = 0.5 * m->depth_end;
        // Half the depth to each side of the axis. A horizontal member from (0, 0) to (5, 0)
        // without offsets, with depths 0.4 and 0.2, gives the corners (0, 0.2), (5, 0.1), (5,
        // -0.1), (0, -0.2).
        const double c[4][2] = {{ax - dy * hs, ay + dx * hs},
                                {bx - dy * he, by + dx * he},
                                {bx + dy * he, by - dx * he},
                                {ax + dy * hs, ay - dx * hs}};
        // The colour separates kind 0, kind 1 and all remaining kinds. It is set back to 0 0 0
        // after the quad, so that the axes and numbers do not inherit it.
        std::fputs(m->kind == 0   ? "61\n50 245 237 180\n"
                   : m->kind == 1 ? "61\n50 154 199 220\n"
                                  : "61\n50 187 214 186\n",
                   f);
        std::fputs("20 10\n60\n", f);
        Put_Quad(f, c);
        std::fputs("61\n50 0 0 0\n20 11\n60\n", f);
    }
    // The axes come in a pass of their own after all bodies; drawn together with them, an axis
    // could be covered by the body of a neighbouring member. End symbols and numbers follow for
    // the same reason.
    std::fputs("4 3\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next)
        std::fprintf(f, "1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
    std::fputs("4 1\n20 0\n21 1\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next)
        std::fprintf(f, "35 %f %f %f 0 N0\n35 %f %f %f 0 N0\n", l->x1, l->y1, 1.3 * u, l->x2, l->y2,
                     1.3 * u);
    std::fputs("4 1\n7 2\n20 0\n21 1\n23 1 15\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const double mx = 0.5 * (l->x1 + l->x2), my = 0.5 * (l->y1 + l->y2);
        std::fprintf(f, "9 %f %f %f %f 210 \xAE%d\xAF\n", mx, my, mx, my, l->number);
    }
    std::fputs("\n0\n", f);
}

// The picture of a system symmetric about x = 0: the right half shows the lines as they are, the
// left half their mirror images with the thicknesses. Put_Window adds only a margin, so the
// caller's x range has to cover the mirrored side already.
void Print_System_Graphic_Right(FILE* f, double x_min, double x_max, double y_min, double y_max,
                                int height, double u) {
    if (!f) return;
    std::fputs("#SETFLAGS\n80\n#SHOWGRAFIC\n0 1 0\n"
               " rechte Seite: Knotennummern, Lagerangaben und Positionsorientierung;   "
               "linke Seite: Positionsnummern und -dicken\n",
               f);
    Put_Window(f, height, x_min, x_max, y_min, y_max, u);
    // 1.
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        std::fprintf(f, "4 5\n1 %f %f %f %f\n", l->x1, l->y1, l->x2, l->y2);
        // Joins each end point to its mirror image by a horizontal line, so (3, 1) is connected
        // with (-3, 1). The 36 setting applies to these two lines alone and is taken back in the
        // same record.
        std::fprintf(f, "4 1\n36 2 1 1 0\n1 %f %f %f %f\n1 %f %f %f %f\n36 0 0\n", l->x1, l->y1,
                     -l->x1, l->y1, l->x2, l->y2, -l->x2, l->y2);
    }
    // 2.
    std::fputs("4 1\n38 2 0.1 0.1 0.05\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        double dx, dy;
        const double len = Direction(l, &dx, &dy);
        if (len <= 0) continue;
        // As in the plane picture, bedding replaces the orientation line, here with symbols of
        // size and step 3u. Both the colour and the 38 setting are restored after the springs,
        // since the next line may be unbedded.
        if (Shell_Has_Bedding(l->shell)) {
            std::fputs("38 0 0\n61\n50 163 108 58\n60\n", f);
            Put_Springs(f, l, len, dx, dy, 3 * u, 3 * u);
            std::fputs("61\n50 0 0 0\n60\n38 2 0.1 0.1 0.05\n", f);
        } else {
            Put_Orientation_Line(f, l, dx, dy, u);
        }
    }
    // 3.
    std::fputs("38 0 0\n7 2\n4 1\n20 0\n21 1\n23 1 15\n", f);
    Write_Frame_Support_Symbols(f, u);
    std::fputs("4 1\n61\n20 10\n59\n20 11\n60\n21 0\n", f);
    // 4. The left side: the mirrored lines with their thicknesses.
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        const Shell_Material* m = l->shell;
        double ta = 0, te = 0;
        Get_Shell_Thickness_m(m, &ta, &te);
        if (!m || (ta <= 0 && te <= 0)) continue;
        // The mirrored coordinates need their own direction, because Direction works on the line
        // as stored. A line from (1, 0) to (1, 3) with thickness 0.2 becomes (-1, 0) to (-1, 3),
        // direction (0, 1), and its body spans x from -1.1 to -0.9.
        const double x1 = -l->x1, y1 = l->y1, x2 = -l->x2, y2 = l->y2;
        const double ex = x2 - x1, ey = y2 - y1, len = std::sqrt(ex * ex + ey * ey);
        const double dx = len > 0 ? ex / len : 0, dy = len > 0 ? ey / len : 0;
        const double hs = 0.5 * ta, he = 0.5 * te;
        const double c[4][2] = {{x1 - dy * hs, y1 + dx * hs},
                                {x2 - dy * he, y2 + dx * he},
                                {x2 + dy * he, y2 - dx * he},
                                {x1 + dy * hs, y1 - dx * hs}};
        std::fputs(m->kind == 0   ? "61\n50 165 191 238\n"
                   : m->kind == 1 ? "61\n50 132 189 152\n"
                                  : "61\n50 228 190 190\n",
                   f);
        std::fputs("60\n", f);
        Put_Quad(f, c);
        std::fputs("61\n50 0 0 0\n60\n", f);
    }
    // 5.
    std::fputs("4 3\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next)
        std::fprintf(f, "1 %f %f %f %f\n", -l->x1, l->y1, -l->x2, l->y2);
    std::fputs("4 1\n20 0\n21 1\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next)
        std::fprintf(f, "35 %f %f %f 0 N0\n35 %f %f %f 0 N0\n", -l->x1, l->y1, 1.3 * u, -l->x2,
                     l->y2, 1.3 * u);
    std::fputs("4 1\n7 2\n20 0\n21 1\n23 1 15\n", f);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        // Only x is mirrored, so the minus sign stands at the x middle alone and the number lands
        // on the left half, beside the thickness it belongs to.
        const double mx = -0.5 * (l->x1 + l->x2), my = 0.5 * (l->y1 + l->y2);
        std::fprintf(f, "9 %f %f %f %f 210 \xAE%d\xAF\n", mx, my, mx, my, l->number);
    }
    // The axis of symmetry, from y_min to y_max without the window's margin. The same record ends
    // the graphic with its closing 0, so nothing may be written to the picture after it.
    std::fprintf(f, "4 7\n36 4 20 13 2 13 0\n1 %f %f %f %f\n36 0 0\n4 1\n0\n", 0.0, y_min, 0.0, y_max);
}

// The tables of the frame members. Each print routine is fed with all lines in list order, with a
// running index from 0, and then finished by a call with index -1, which must not be left out.
void Print_Frame_Beam_Tables(FILE* f) {
    if (!f) return;
    if (Oli_Option(Frame_Opt_Member_Table)) {
        // The index counts the lines in the list and is not the line number, which is passed
        // separately. A missing start or end point is passed as number 0.
        int row = 0;
        for (Model_Line* l = First_Line(); l; l = l->next, ++row)
            Print_Frame_Hinges(f, row, Get_Line_Ext_Number(l), Get_Line_Name(l), l->section,
                               l->start ? l->start->number : 0, l->end ? l->end->number : 0,
                               Get_Line_Length(l));
        Print_Frame_Hinges(f, -1, 0, nullptr, nullptr, 0, 0, 0);
    }
    Print_Udef_Stguten(f);
    Frame_Section_Print_Options options;
    // The sketch index follows the table order below: 0 concrete, 1 timber, 3 typified steel. The
    // profile table at index 2 has no sketch option, so its entry keeps the default. The options
    // have to be set before the section tables are printed.
    options.sketch[0] = Oli_Option(Frame_Opt_Concrete_Sketch);
    options.sketch[1] = Oli_Option(Frame_Opt_Timber_Sketch);
    options.sketch[3] = Oli_Option(Frame_Opt_Steel_Typified_Sketch);
    options.imported_details = Oli_Option(Frame_Opt_Imported_Description);
    options.design_option = Oli_Option(Frame_Opt_Design_Sketch);
    Set_Frame_Section_Print_Options(options);
    // The six section tables, each over every line and then finished.
    static const int table_option[6] = {Frame_Opt_Concrete_Table, Frame_Opt_Timber_Table,
                                        Frame_Opt_Steel_Profile_Table,
                                        Frame_Opt_Steel_Typified_Table, Frame_Opt_Imported_Table,
                                        Frame_Opt_Elastic_Table};
    // The loop number serves twice, as index into table_option and as the table kind passed on, so
    // the order of the array must match the kinds Print_Frame_Section_Tables expects.
    for (int t = 0; t < 6; ++t) {
        if (!Oli_Option(table_option[t])) continue;
        int i = 0;
        for (Model_Line* l = First_Line(); l; l = l->next, ++i)
            Print_Frame_Section_Tables(f, i, Get_Line_Ext_Number(l), l->section, t);
        Print_Frame_Section_Tables(f, -1, 0, nullptr, t);
    }
    if (!Oli_Option(Frame_Opt_Design_Table)) return;
    // One option covers all six design tables, unlike the section tables above. The index starts
    // again at 0 for each of them.
    for (int t = 0; t < 6; ++t) {
        int i = 0;
        for (Model_Line* l = First_Line(); l; l = l->next, ++i)
            Print_Frame_Beam_BemeOps(f, i, Get_Line_Ext_Number(l), l->section, l->member_options, t);
        Print_Frame_Beam_BemeOps(f, -1, 0, nullptr, nullptr, t);
    }
}

// Prints one step of a member list: head, row or closing call, told apart by the two numbers. The
// kind selects both the list and the record of the line that goes into it.
int Print_Member_List_Row(FILE* f, int verification_kind, int verification_number,
                          const int* switches, int kind, int line_number) {
    if (!f) return 0;
    // These two kinds print nothing and answer 16 and 24 before any line is looked up. All other
    // paths answer 0, whether or not a row was printed.
    if (kind == 4 || kind == 6) return 4 * kind;
    Model_Line* l = nullptr;
    // Without a line number, a verification number other than 0 asks for the head (0) and a
    // verification number of 0 for the closing call (-1). For a row the value is replaced by the
    // line number below.
    int number = verification_number != 0 ? 0 : -1; // the head, or the closing call
    if (line_number != 0) {
        l = Find_Line_By_Ext_Number(line_number);
        // An unknown line or a switched-off option suppresses the row alone; head and closing call
        // do not pass this test and are still forwarded.
        if (!l || !Oli_Option(Oli_Zu_Bemessende_Staebe)) return 0;
        // The member lengths are set before the record is handed over, so that the list can print
        // them.
        Set_Line_Member_Lengths(l);
        number = line_number;
    }
    // In the head and closing calls l is null and each case passes a null record, so the print
    // routines have to expect that. Kinds 7 and 8 share one list, and kind 5 takes no switches.
    switch (kind) {
    case 0:
        Print_Frame_Member_List(f, verification_number, number, l ? l->section : nullptr,
                                verification_kind, switches);
        break;
    case 1:
        Print_Faltwerk_BemeOps_Table(f, verification_number, number, l ? l->shell_options : nullptr,
                                     verification_kind, switches);
        break;
    case 2:
        Print_Stab_BemeOps_Overview(f, verification_number, number, l ? l->member_options : nullptr,
                                    verification_kind, switches);
        break;
    case 3:
        Print_Stress_Switch_Member_List(f, verification_number, number, l ? l->section : nullptr,
                                        verification_kind, switches);
        break;
    case 5:
        Print_Position_Checks_List(f, verification_number, number, l ? l->shell : nullptr,
                                   verification_kind);
        break;
    case 7:
    case 8:
        Print_Frame_Member_List_3(f, verification_number, number, l ? l->section : nullptr,
                                  verification_kind, switches);
        break;
    default:
        break;
    }
    return 0;
}

// Switches the view to one plane for printing and answers the former view mode, which the caller
// has to keep and give to End_Plane_Print. With a null plane the view stays as it is and the lines
// are merely updated.
int Begin_Plane_Print(Model_Plane* plane) {
    const int kept = View_Mode();
    if (plane) {
        // The flags of an earlier plane are cleared before the points of this one are marked;
        // otherwise points of both would count as lying in the plane.
        Clear_Points_Plane_Flags();
        Mark_Points_In_Plane(plane->a, plane->b, plane->c, plane->d, plane->snap);
        Activate_Plane(plane, 0);
        Set_View_Mode(2);
    }
    // Comes last because the lines are to be updated under the new plane and view mode; done
    // earlier, they would keep the coordinates of the former view.
    Update_All_Lines();
    return kept;
}

// Puts back the view mode that Begin_Plane_Print answered and then updates the lines, in this
// order, so that they follow the restored view.
void End_Plane_Print(int kept_view_mode) {
    Set_View_Mode(kept_view_mode);
    Update_All_Lines();
}
