#include "kwint/modelling/kwctrlpt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwctrledit.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwrefindex.h"
#include "kwint/modelling/kwspecpts.h"
#include "qrnlib/txb.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

int on = 0;
int pick_kind = 0;
Control_Point* head = nullptr;
Control_Point* tail = nullptr;
int count = 0;
// Counts every record made or deleted: a renumbering index built before is out of date then.
uintptr_t list_generation = 0;
Number_Reference_Index node_index, line_index, area_index;

void Collect_Kind(std::vector<int*>& all, int kind) {
    for (Control_Point* c = head; c; c = c->next)
        if (c->kind == kind) all.push_back(&c->number);
}

// The two phases of a renumbering on the records of the kinds, indexed by number.
void Follow_Renumbering(Number_Reference_Index& index, int kind_a, int kind_b, int old_number,
                        int new_number, int finish) {
    auto collect = [kind_a, kind_b](std::vector<int*>& all) {
        Collect_Kind(all, kind_a);
        if (kind_b != kind_a) Collect_Kind(all, kind_b);
    };
    if (finish) {
        index.Finish(collect);
        return;
    }
    index.Phase(old_number, new_number, {list_generation, uintptr_t(count)}, collect);
}

// The fixed output scopes: switches 0 to 17.
constexpr int Node_Standard[18] = {1, 1, 0, 1, 1, 1, 0, 1, 1, 2, 1, 0, 1, 2, 1, 0, 0, 0};
constexpr int Beam_Standard[18] = {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1};
constexpr int Maximal[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

bool On() {
    return on != 0;
}

Model_Line* Line_Of(const Control_Point* c) {
    return Find_Line_By_Ext_Number(c->number);
}

bool Valid(const Control_Point* c) {
    if (c->kind == 1) return Find_Point_By_Ext_Number(c->number) != nullptr;
    if (c->kind == 2 || c->kind == 3) return Line_Of(c) != nullptr;
    return false;
}

// The distance of a beam point from the end of its line that comes first along its Stabzug
// (the line's start without a chain), not clamped.
double Chain_Sense_Distance(const Control_Point* c, Model_Line* line) {
    int from_end = c->from_end;
    if (line->stabzug && Get_Group_Line_Reversal(line->stabzug, line)) from_end = !from_end;
    return from_end ? Get_Line_Length(line) - c->s : c->s;
}

} // namespace

void Init_Control_Points(void) {
    on = Problem_Class() == Class_Ebener_Rahmen;
    if (on && pick_kind == 0)
        pick_kind = Register_Pick_Object_Kind(Pick_Control_Point, offsetof(Control_Point, pick),
                                              offsetof(Control_Point, selection));
}
int Control_Point_Pick_Kind(void) {
    return pick_kind;
}

int Control_Point_Standard_Mask(int kind) {
    Output_Scope scope;
    std::memcpy(scope.s, kind == 1 || kind == 4 ? Node_Standard : Beam_Standard, sizeof scope.s);
    return Pack_Output_Scope(&scope);
}
int Control_Points_On(void) {
    return on;
}

Control_Point* New_Control_Point(int kind) {
    Control_Point* c = new Control_Point;
    c->kind = kind;
    c->symbol = kind == 2 ? 0 : 2;
    if (tail)
        tail->next = c;
    else
        head = c;
    tail = c;
    ++count;
    ++list_generation;
    return c;
}

void Delete_Control_Point(Control_Point* c) {
    if (!c) return;
    Control_Point* before = nullptr;
    for (Control_Point* p = head; p && p != c; p = p->next)
        before = p;
    if (before ? before->next != c : head != c) return;
    (before ? before->next : head) = c->next;
    if (tail == c) tail = before;
    if (c->pick) Remove_Pick_Object(static_cast<Pick_Object*>(c->pick));
    std::free(c->text);
    delete c;
    --count;
    ++list_generation;
}

void Delete_All_Control_Points(void) {
    while (head)
        Delete_Control_Point(head);
}

Control_Point* First_Control_Point(void) {
    return head;
}

int kwint::Count_Control_Points(void) {
    return count;
}

int Write_Control_Points(FILE* file) {
    if (!file) return 0;
    if (!On()) return 1;
    int ok = Printed_Ok(std::fputs("\nCONTROLPOINTS 1\n", file));
    for (const Control_Point* c = head; c; c = c->next)
        ok &= Printed_Ok(std::fprintf(file, " %d %d %d %d %d %d %d %d %.3f %.3f %.3f \xAE%s\xAF\n",
                                      c->kind, c->number, c->from_end, c->symbol,
                                      c->export_forces, c->detail, c->scope_mode, c->scope_mask,
                                      c->s, c->x, c->y, c->text ? c->text : ""));
    ok &= Printed_Ok(std::fputs(" 0\n", file));
    return Write_Done(file, ok);
}

int Read_Control_Points(FILE* file) {
    if (!file || !On()) return 0;
    Delete_All_Control_Points();
    if (!Find_Key_Line("CONTROLPOINTS", file, nullptr))
        return Convert_Detail_Points_To_Control_Points(file);
    int n = 0;
    for (;;) {
        int kind = 0;
        if (std::fscanf(file, "%d", &kind) != 1 || kind == 0) break;
        Control_Point* c = New_Control_Point(kind);
        char text[256];
        if (std::fscanf(file, "%d%d%d%d%d%d%d", &c->number, &c->from_end, &c->symbol,
                        &c->export_forces, &c->detail, &c->scope_mode, &c->scope_mask) != 7 ||
            std::fscanf(file, "%lf%lf%lf", &c->s, &c->x, &c->y) != 3 ||
            Read_Quoted_String(file, text) < 0) {
            // The record that breaks off is not kept; the list ends with the ones before it.
            Delete_Control_Point(c);
            Report_Section_Read_Error("CONTROLPOINTS", n + 1);
            break;
        }
        if (text[0]) c->text = strdup(text);
        ++n;
    }
    return n;
}

Control_Point* Add_Converted_Control_Point(int kind, int number, int from_end, int scope_mode,
                                           int scope_mask, double s) {
    Control_Point* c = New_Control_Point(kind);
    c->number = number;
    c->from_end = from_end;
    c->scope_mode = scope_mode;
    c->scope_mask = scope_mask;
    c->s = s;
    c->export_forces = 0;
    c->detail = 1;
    return c;
}

int Convert_Detail_Points_To_Control_Points(FILE* file) {
    if (!file) return 0;
    Read_SpecialPoints(file);
    int n = 0;
    for (const Detail_Point_Point& p : Detail_Points_Point()) {
        Add_Converted_Control_Point(1, p.number, 0, p.mode, Pack_Output_Scope(&p.own), 0);
        ++n;
    }
    for (const Detail_Point_Line& p : Detail_Points_Line(2)) {
        int from_end = p.reference == 1;
        double s = p.distance;
        if (p.reference == 2) {
            // Along the chain: from the end of its line that comes first along the chain, less
            // the station of the line.
            const Model_Line* line = Find_Line_By_Ext_Number(p.number);
            from_end = 0;
            if (line && line->stabzug) {
                from_end = Get_Group_Line_Reversal(line->stabzug, line);
                s -= Get_Line_Station_In_Group(line->stabzug, line);
            }
        }
        Add_Converted_Control_Point(2, p.number, from_end, p.mode, Pack_Output_Scope(&p.own), s);
        ++n;
    }
    Detail_Points_Point().clear();
    Detail_Points_Line(2).clear();
    Detail_Points_Line(3).clear();
    Detail_Points_Area().clear();
    return n;
}

int Write_Output_Scope_Counted(FILE* file, const int scope[18]) {
    int ok = Printed_Ok(std::fputs(" 18", file));
    for (int i = 0; i < 18; ++i)
        ok &= Printed_Ok(std::fprintf(file, " %d", scope[i]));
    return ok;
}

int Write_Control_Points_Input(FILE* file) {
    if (!file) return 0;
    if (!On()) return 1;
    int nodes = 0, beams = 0;
    for (Control_Point* c = head; c; c = c->next) {
        c->valid = Valid(c);
        if (!c->valid) continue;
        nodes += c->kind == 1;
        beams += c->kind == 2;
    }
    int ok = Printed_Ok(std::fprintf(file, "\nKONTROLLPUNKTE\n1\n0\n%d\n", beams));
    for (const Control_Point* c = head; c; c = c->next) {
        if (!c->valid || c->kind != 2) continue;
        double s = Chain_Sense_Distance(c, Line_Of(c));
        if (s < 0) s = 0;
        ok &= Printed_Ok(std::fprintf(file, "  %d %f %d\n", c->number, s,
                                      2 * c->export_forces + c->detail));
    }
    ok &= Printed_Ok(std::fprintf(file, "0\n%d\n", nodes));
    for (const Control_Point* c = head; c; c = c->next)
        if (c->valid && c->kind == 1)
            ok &= Printed_Ok(
                std::fprintf(file, "  %d %d\n", c->number, 2 * c->export_forces + c->detail));
    ok &= Printed_Ok(std::fputs("\nCONTROLPOINTS\n 1\n", file));
    for (int kind : {1, 2}) {
        ok &= Printed_Ok(std::fprintf(file, " %d %d\n", kind, kind == 1 ? nodes : beams));
        for (const Control_Point* c = head; c; c = c->next) {
            if (!c->valid || c->kind != kind) continue;
            double at = 0;
            if (kind == 2) {
                Model_Line* line = Line_Of(c);
                const double length = Get_Line_Length(line);
                double s = c->s < 0 ? 0 : c->s > length ? length : c->s;
                int from_end = c->from_end;
                if (line->stabzug && Get_Group_Line_Reversal(line->stabzug, line))
                    from_end = !from_end;
                at = (from_end ? length - s : s) +
                     (line->stabzug ? Get_Line_Station_In_Group(line->stabzug, line) : 0);
            }
            ok &= Printed_Ok(std::fprintf(file, " %d %d %d %d %.3f\n", c->number, c->detail,
                                          c->export_forces, c->symbol, at));
            ok &= Write_Text_Block(file, c->text ? c->text : "") ? 1 : 0;
            Output_Scope own;
            Unpack_Output_Scope(c->scope_mask, &own);
            const int* scope = c->scope_mode == 0   ? Maximal
                               : c->scope_mode == 2 ? own.s
                               : kind == 1          ? Node_Standard
                                                    : Beam_Standard;
            ok &= Write_Output_Scope_Counted(file, scope);
            ok &= Printed_Ok(std::fputs("\n", file));
        }
    }
    ok &= Printed_Ok(std::fputs(" 0\n", file));
    return Write_Done(file, ok);
}

int Check_Control_Points(int area, int* y) {
    if (!On()) return 0;
    int local_y = 0;
    if (!y) y = &local_y;
    int found = 0;
    char text[120];
    const auto finding = [&](const char* first, int number, const char* advice) {
        ++found;
        if (area < 0) return;
        std::snprintf(text, sizeof text, first, number);
        Add_Text_to_View_Area(area, 10, *y, text, 0, Nearest_RGB_Color(0, 0, 0), 0);
        *y += 12;
        Add_Text_to_View_Area(area, 10, *y, advice, 0, Nearest_RGB_Color(30, 160, 180), 0);
        *y += 15;
    };
    const char* correct = "Korrigieren Sie den Wert in der Kontrollpunkttabelle.";
    for (const Control_Point* c = head; c; c = c->next) {
        if (c->kind == 1 && !Find_Point_By_Ext_Number(c->number)) {
            finding("Kontrollpunkte: Der Knoten %d existiert nicht.", c->number,
                    "L\x94schen Sie den Knoten in der Kontrollpunkttabelle."); // Löschen
        } else if (c->kind == 2) {
            Model_Line* line = Line_Of(c);
            if (!line)
                finding("Kontrollpunkte: Der Stab %d existiert nicht.", c->number,
                        "L\x94schen Sie den Stab in der Kontrollpunkttabelle.");
            else if (c->s < 0)
                finding("Kontrollpunkte: Die s-Koordinate des Stabes %d ist kleiner als 0.",
                        c->number, correct);
            else if (c->s > Get_Line_Length(line) + 0.01)
                finding("Kontrollpunkte: Die s-Koordinate des Stabes %d ist gr\x94\xE1" "er als "
                        "die Stabl\x84nge.", // größer, Stablänge
                        c->number, correct);
        }
    }
    if (area >= 0) {
        if (found == 0) {
            std::snprintf(text, sizeof text, "Kontrollpunkte %c", 6);
            Add_Text_to_View_Area(area, 10, *y, text, 0, Nearest_RGB_Color(0, 120, 0), 0);
            *y += 20;
        } else {
            *y += 5;
        }
    }
    return found;
}

// Two passes: old numbers become -new, so that a record renumbered once matches no later old
// number; the finish makes them positive.
void Renumber_Control_Point_Nodes(int old_number, int new_number, int finish) {
    Follow_Renumbering(node_index, 1, 1, old_number, new_number, finish);
}

void Renumber_Control_Point_Lines(int old_number, int new_number, int finish) {
    // Beam points and support points on a line both keep the line's number.
    Follow_Renumbering(line_index, 2, 3, old_number, new_number, finish);
}

void Renumber_Control_Point_Areas(int old_number, int new_number, int finish) {
    Follow_Renumbering(area_index, 4, 4, old_number, new_number, finish);
}

void Reverse_Control_Points_On_Line(int line_number) {
    for (Control_Point* c = head; c; c = c->next)
        if (c->kind == 2 && c->number == line_number) c->from_end = !c->from_end;
}
