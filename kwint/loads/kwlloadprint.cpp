/*
 * Prints the line loads of a load case, as tables written to a text stream and as diagrams in the
 * current print picture. Print_Line_Loads writes up to three tables, each left out when its option
 * is off or no record fits it. For the pictures, Queue_Print_Line_Loads builds and projects each
 * record and queues its components with their depths; the queued functions lead to Plot_Line_Load,
 * which draws from the stations made there. The two sketch flags last across calls, so a sketch
 * can be printed once and referred to afterwards, until a call with a null file sets them again.
 */
#include "kwint/loads/kwlloadprint.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/kwloadprint.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"

namespace {

// The print options: the table of kinds G, S, W with its sketch, the plane-related table, the
// beam special loads with their sketch.
constexpr int Line_Load_Option = 70, Line_Load_Sketch = 71, Plane_Load_Option = 72,
              Beam_Load_Option = 73, Beam_Load_Sketch = 74;
// The numbers under which the page of a sketch is stored and later referred to. Storing and
// referring must use the same one.
constexpr int Line_Load_Page = 3, Temperature_Page = 5;
// The plane column of a load whose reference plane is gone (plane names are 21 characters).
constexpr const char* Missing_Plane = "<Bezugsebene fehlt>  ";

// True until the sketch has been written once. Only option value 1 looks at these flags.
bool line_sketch_due = true, temperature_sketch_due = true;

// Ends with a line break and fills exactly one line, which the line counts in the table headers
// depend on.
const char* Explanation_AE =
    " Bei ver\x84nderlichen Linienlasten weist der Index A auf die Ordinaten am Anfangsknoten und "
    "der Index E auf die Ordinaten am Endknoten.\n";

// Covers the three forces and the moment. The beam special loads in present[4] are left out, as
// they have their own table.
bool Any_Force(const Line_Load* l) {
    return l->present[0] || l->present[1] || l->present[2] || l->present[3];
}

int Point_Number(const Line_Load* l, int end) {
    return Get_Point_Ext_Number(Get_Line_End_Point(l->line, end));
}

int Line_Number(const Line_Load* l) {
    return Get_Line_Ext_Number(l->line);
}

// Kind 4 with its plane in the plane list; a plane that is gone prints as missing.
bool Plane_Known(const Line_Load* l) {
    return l->plane && Get_Plane_Index(l->plane) >= 0;
}

// The predicate sees only records of the load case that have a line, so it may use l->line
// unchecked. The table loops repeat the same conditions, so a table that is started has at least
// one row.
template <class Pred> bool Any_Record(int loadcase, Pred pred) {
    for (const Line_Load* l = First_Line_Load(); l; l = l->next)
        if (l->loadcase == loadcase && l->line && pred(l)) return true;
    return false;
}

// Writes the rest of a row after the line and point numbers, including the line break. v is the
// start or the end array, so one function serves both rows of a variable load.
void Kind_Values(FILE* f, const Line_Load* l, const double* v, int cls) {
    if (cls == Class_Platte) {
        // Plates show only the third force and the moment.
        std::fprintf(f, " %11.3f %11.3f\n", v[2], v[3]);
    } else if (cls == Class_Scheibe) {
        std::fputs(l->kind == Line_Load_G   ? "   G "
                   : l->kind == Line_Load_S ? "   S "
                   : l->kind == Line_Load_W ? "   W "
                                            : "   ? ",
                   f);
        // This class prints the first and the third value; the second and the moment have no
        // column.
        std::fprintf(f, " %11.3f %11.3f\n", v[0], v[2]);
    } else {
        // Only kind W has an angle to show. The other texts fill the same column so that the
        // values stay aligned.
        if (l->kind == Line_Load_G)
            std::fputs("   G    ---  ", f);
        else if (l->kind == Line_Load_S)
            std::fputs("   S    ---  ", f);
        else if (l->kind == Line_Load_W)
            std::fprintf(f, "   W  %6.2f ", l->alpha);
        else
            std::fputs("   ?     ??  ", f);
        std::fprintf(f, " %11.3f %11.3f %11.3f %11.3f\n", v[0], v[1], v[2], v[3]);
    }
}

void Kind_Table(FILE* f, int loadcase, int cls) {
    // Relies on the kinds G, S and W being numbered below Line_Load_Plane.
    auto has = [](const Line_Load* l) { return l->kind < Line_Load_Plane && Any_Force(l); };
    if (!Oli_Option(Line_Load_Option) || !Any_Record(loadcase, has)) return;
    OLI_setBookmark(f, oli::kBookmarkLeaf, "Linienlasten");
    const bool plate = cls == Class_Platte;
    // With 2 the sketch comes before each table, with 1 only before the first, and later tables
    // refer to its page; with other values there is neither. Plates get no sketch in any case.
    const int mode = Oli_Option(Line_Load_Sketch);
    // The number of lines between title and column heads: the blank and the explanation make 2,
    // the reference to the sketch page makes 3.
    int b = 2;
    if (!plate && (mode == 2 || (mode == 1 && line_sketch_due))) {
        std::fputs("#SHOWGRAFIC\n0 1 0\n Erl\x84uterungen zu den nachfolgend aufgef\x81hrten "
                   "Linienlasten\n0 0 0\n-1\n",
                   f);
        std::fputs(cls == Class_Scheibe ? "0 12.0 3.7 0\n" : "0 18.0 3.7 0\n", f);
        std::fputs("27 0.2 0.4 %FONT%\\LLOADDEF.OCM\n0\n", f);
        // Stores the page for the references in later tables, so it has to be written together
        // with the sketch.
        Write_OLI_Store_Page_Nr(f, Line_Load_Page);
        line_sketch_due = false;
    } else if (!plate && mode == 1) {
        b = 3;
    }
    const int number = Einw_Number_Of_Id(1, loadcase);
    std::fputs("#SHOWTABLE\n", f);
    if (plate) {
        // Three lines follow the title: the blank, the explanation and the closing blank.
        std::fprintf(f, " 1 0 3\n Linienlasten in Lastfall %d\n  \n%s \n", number, Explanation_AE);
        std::fputs(" 1 1 -1 -1 2\n 6.7 21.6\n", f);
        std::fputs(" Linie   Anfpk. Endpk.       q\xCE\\Z\xCEr          m\xCE\\l\xCEr\n", f);
        std::fputs("   -       -      -         kN/m        kNm/m\n", f);
    } else if (cls == Class_Scheibe) {
        std::fprintf(f, " 1 0 %d\n Linienlasten der Typen G, S und W in Lastfall %d\n  \n%s", b,
                     number, Explanation_AE);
        if (b == 3) {
            std::fputs(" (vgl. Erl\x84uterungsskizze Seite ", f);
            Write_OLI_Page_Ref(f, Line_Load_Page, nullptr);
            std::fputs(")\n", f);
        }
        std::fputs(" 1 1 -1 -1 2\n 6.7 25.7\n", f);
        std::fputs(" Linie   Anfpk. Endpk. Typ     q\xCE\\X\xCEr(q\xCE\\l\xCEr)      q\xCE\\Y\xCEr(q\xCE\\n\xCEr)\n", f);
        std::fputs("   -       -      -     -       kN/m        kN/m\n", f);
    } else {
        // One more than b, because the sentence about the angle follows the explanation: 3 lines
        // without and 4 with the page reference.
        std::fprintf(f, " 1 0 %d\n Linienlasten der Typen G, S und W in Lastfall %d\n  \n%s", b + 1,
                     number, Explanation_AE);
        std::fputs(" Der hier ausgewiesene Winkel \xE0 verdreht f\x81r Typ=W die lokalen Richtungen m "
                   "und n um die Linienl\x84ngsachse l.\n",
                   f);
        if (b == 3) {
            std::fputs(" (vgl. auch Erl\x84uterungsskizze Seite ", f);
            Write_OLI_Page_Ref(f, Line_Load_Page, nullptr);
            std::fputs(")\n", f);
        }
        // The last number of the first line equals the count of values in the second, here 4. Both
        // have to change together when a column is added or dropped.
        std::fputs(" 1 1 -1 -1 4\n 6.7 25.7 33.2 70.0\n", f);
        std::fputs(" Linie   Anfpk. Endpk. Typ    \xE0        q\xCE\\X\xCEr(q\xCE\\l\xCEr)      q\xCE\\Y\xCEr(q\xCE\\m\xCEr)"
                   "      q\xCE\\Z\xCEr(q\xCE\\n\xCEr)       m\xCE\\l\xCEr\n",
                   f);
        std::fputs("   -       -      -     -     \xF8         kN/m        kN/m        kN/m       kNm/m\n", f);
    }
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != loadcase || !l->line || !has(l)) continue;
        // The literal is split after the escape because b is a hexadecimal digit: written in one
        // piece, the compiler would read it as part of the escape.
        std::fprintf(f, " \xCE" "b%5d\xCEr", Line_Number(l));
        // A constant load takes one row with both end points. A variable load takes two, marked A
        // with the start point and values, and E with the end point and values.
        if (l->constant) {
            std::fprintf(f, "  %5d  %5d ", Point_Number(l, 0), Point_Number(l, 1));
            Kind_Values(f, l, l->start, cls);
            continue;
        }
        std::fprintf(f, "\xCETA\xCEr %5d        ", Point_Number(l, 0));
        Kind_Values(f, l, l->start, cls);
        std::fprintf(f, " \xCE" "b%5d\xCEr\xCETE\xCEr        %5d ", Line_Number(l), Point_Number(l, 1));
        Kind_Values(f, l, l->end, cls);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Plane_Table(FILE* f, int loadcase) {
    // Takes just the plane-related kind, so no record appears both here and in the table of the
    // kinds G, S and W.
    auto has = [](const Line_Load* l) { return l->kind == Line_Load_Plane && Any_Force(l); };
    if (!Oli_Option(Plane_Load_Option) || !Any_Record(loadcase, has)) return;
    // The 3 counts the blank, the explanation and the sentence on the coordinate system.
    std::fprintf(f, "#SHOWTABLE\n 1 0 3\n Ebenenbezogene Linienlasten in Lastfall %d\n  \n%s",
                 Einw_Number_Of_Id(1, loadcase), Explanation_AE);
    std::fputs(" Es gilt das x-y-z-Koordinatensystem der ausgewiesenen Bezugsebene.\n", f);
    std::fputs(" 1 1 -1 -1 4\n 6.7 21.7 45.2 82.0\n", f);
    std::fputs(" Linie   Anfpk. Endpk.  Bezugsebene                  q\xCE\\x\xCEr          q\xCE\\y\xCEr"
               "          q\xCE\\z\xCEr         m\xCE\\l\xCEr\n",
               f);
    std::fputs("   -       -      -          -                      kN/m        kN/m        kN/m       kNm/m\n",
               f);
    // Unlike the other two tables, this one has the same columns for every problem class.
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != loadcase || !l->line || !has(l)) continue;
        std::fprintf(f, " \xCE" "b%5d\xCEr", Line_Number(l));
        if (l->constant)
            std::fprintf(f, "   %5d  %5d", Point_Number(l, 0), Point_Number(l, 1));
        else
            std::fprintf(f, "\xCETA\xCEr  %5d       ", Point_Number(l, 0));
        // A load whose plane was deleted still reaches the calculation (in global axes): it is
        // listed with its plane shown as missing.
        std::fprintf(f, "   %s ", Plane_Known(l) ? Get_Plane_Name(l->plane) : Missing_Plane);
        const double* a = l->start;
        std::fprintf(f, " %11.3f %11.3f %11.3f %11.3f\n", a[0], a[1], a[2], a[3]);
        if (l->constant) continue;
        const double* e = l->end;
        // The end row does not repeat the plane name but points to the row above, padded so that
        // the values stay in their columns.
        std::fprintf(f, " \xCE" "b%5d\xCEr\xCETE\xCEr         %5d   s. o.                 ", Line_Number(l),
                     Point_Number(l, 1));
        std::fprintf(f, " %11.3f %11.3f %11.3f %11.3f\n", e[0], e[1], e[2], e[3]);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Beam_Table(FILE* f, int loadcase, int cls) {
    // The line is used here without a test of its own; the callers of this predicate have checked
    // it before.
    auto has = [](const Line_Load* l) { return l->present[4] && Has_Beam_Data(l->line); };
    if (!Oli_Option(Beam_Load_Option) || !Any_Record(loadcase, has)) return;
    const int mode = Oli_Option(Beam_Load_Sketch);
    int b = 2;
    // The same rule as for the line-load sketch, but with its own flag and page number, and
    // applied to plates as well.
    if (mode == 2 || (mode == 1 && temperature_sketch_due)) {
        std::fputs("#SHOWGRAFIC\n0 1 0\n Erl\x84uterungen zu den nachfolgend aufgef\x81hrten "
                   "Temperaturlasten\n0 0 0\n-1\n0 18.0 3.7 0\n27 0.2 0.4 %FONT%\\TEMPLOAD.OCM\n0\n",
                   f);
        Write_OLI_Store_Page_Nr(f, Temperature_Page);
        temperature_sketch_due = false;
    } else if (mode == 1) {
        b = 3;
    }
    // b again counts the lines after the title: the blank and the sentence on self-weight, plus
    // the page reference if there is one.
    std::fprintf(f, "#SHOWTABLE\n 1 0 %d\n Stabsonderlasten in Lastfall %d\n  \n", b,
                 Einw_Number_Of_Id(1, loadcase));
    std::fputs(" Eigengewichtslasten wirken stets in globaler Z-Richtung.\n", f);
    if (b == 3) {
        std::fputs(" (zu den Temperaturlasten vgl. Erl\x84uterungsskizze Seite ", f);
        Write_OLI_Page_Ref(f, Temperature_Page, nullptr);
        std::fputs(")\n", f);
    }
    // The columns follow the class: here only t0, for plates dtn with hn, and otherwise t0, dtm,
    // dtn, bm and hn. The heads chosen here must match the row formats in the loop below.
    if (cls == Class_Scheibe) {
        std::fputs(" 1 1 -1 -1 3\n 6.0 20.3 47.2\n", f);
        std::fputs(" Linie  Anfpk. Endpk.      \xC0    A(Anf)  A(End)     t0\n", f);
        std::fputs("   -       -      -       kN/m3   m\xFD      m\xFD       \xF8K\n", f);
    } else if (cls == Class_Platte) {
        std::fputs(" 1 1 -1 -1 3\n 6.0 20.3 47.2\n", f);
        std::fputs(" Linie  Anfpk. Endpk.      \xC0    A(Anf)  A(End)     \xA3tn    hn\n", f);
        std::fputs("   -       -      -       kN/m3   m\xFD      m\xFD       \xF8K     m\n", f);
    } else {
        std::fputs(" 1 1 -1 -1 4\n 6.0 20.3 47.2 71.0\n", f);
        std::fputs(" Linie  Anfpk. Endpk.     \xC0     A(Anf)  A(End)     t0     \xA3tm     \xA3tn      bm      hn\n", f);
        std::fputs("   -       -      -      kN/m3    m\xFD      m\xFD       \xF8K     \xF8K      \xF8K       m       m\n", f);
    }
    for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != loadcase || !l->line || !has(l)) continue;
        std::fprintf(f, " \xCE" "b%5d\xCEr  %5d  %5d", Line_Number(l), Point_Number(l, 0), Point_Number(l, 1));
        // The section area is asked for at distance 0 and at the full line length, which gives the
        // values at both ends of the line.
        const double a0 = Get_Beam_Section_Area(l->line, 0);
        const double a1 = Get_Beam_Section_Area(l->line, Get_Line_Length(l->line));
        if (cls == Class_Scheibe)
            std::fprintf(f, " %9.3f %7.4f %7.4f %8.3f\n", l->gamma, a0, a1, l->t0);
        else if (cls == Class_Platte)
            std::fprintf(f, " %9.3f %7.4f %7.4f %8.3f%8.3f\n", l->gamma, a0, a1, l->dtn, l->hn);
        else
            std::fprintf(f, " %9.3f %7.4f %7.4f %8.3f%8.3f%8.3f%8.3f%8.3f\n", l->gamma, a0, a1, l->t0,
                         l->dtm, l->dtn, l->bm, l->hn);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

// The draw queue hands over nothing but the object, so the component is fixed in the function
// itself.
template <int Component> void Plot_Component(void* load) {
    Plot_Line_Load(static_cast<Line_Load*>(load), Component);
}

// Uses only the first two numbers of each point, so it also takes the moment points, which lie
// three numbers apart.
void Segment(FILE* f, const double* a, const double* b) {
    std::fprintf(f, "1 %f %f %f %f\n", a[0], a[1], b[0], b[1]);
}

void Value_Label(FILE* f, const double* at, const std::string& text) {
    // An empty text suppresses the label together with its style commands.
    if (text.empty()) return;
    std::fputs("7 2\n4 1\n20 0\n21 0\n23 1 1\n", f);
    std::fprintf(f, "9 %f %f %f %f %d \xAE%s\xAF\n", at[0], at[1], at[0], at[1], 210, text.c_str());
    std::fputs("6 0.04\n21 1\n", f);
}

} // namespace

void Print_Line_Loads(FILE* file, int loadcase) {
    // A null file prints nothing and makes both sketches due again, so the next table that wants
    // one writes it.
    if (!file) {
        line_sketch_due = temperature_sketch_due = true;
        return;
    }
    const int cls = Problem_Class();
    Kind_Table(file, loadcase, cls);
    Plane_Table(file, loadcase);
    Beam_Table(file, loadcase, cls);
}

// Marks are only set, never cleared, so those made before the call remain. The print options are
// not consulted.
void Mark_Loaded_Lines_Of_Loadcase(int loadcase) {
    // Every record that one of the tables lists marks its line (a plane-related load whose plane
    // is gone too: it is listed and calculated).
    for (Line_Load* l = First_Line_Load(); l; l = l->next)
        if (l->loadcase == loadcase && l->line && (Any_Force(l) || l->present[4]))
            Set_Line_Mark(l->line);
}

void Queue_Print_Line_Loads(int loadcase) {
    // Entry k plots component k + 1, the same shift as between the record's arrays and the
    // component numbers.
    static const Draw_Queue_Fct plot[5] = {Plot_Component<1>, Plot_Component<2>, Plot_Component<3>,
                                           Plot_Component<4>, Plot_Component<5>};
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        if (l->loadcase != loadcase || !l->line) continue;
        // The steps depend on this order: the old drawing goes first, the geometry is built anew
        // and then projected, and only after that is the depth read for the queue.
        Free_Line_Load_Drawing(l);
        Build_Line_Load_Geometry(l);
        Project_Line_Load(l);
        // The queue receives the bare record pointer, so the record has to stay in existence until
        // the queue has been worked off.
        for (int k = 0; k < 5; ++k)
            if (l->present[k]) Queue_Draw_Item(l->depth[k], l, plot[k]);
    }
}

// Widens the bounds passed in and never resets them, so the caller must set them to start values
// first. The moment and the special loads do not contribute.
void Line_Load_Plot_Extent(int loadcase, double* x_min, double* y_min, double* x_max, double* y_max) {
    for (Line_Load* l = First_Line_Load(); l; l = l->next) {
        // The stations have to be built and projected beforehand; a record without them is passed
        // over.
        if (l->loadcase != loadcase || l->stations <= 0) continue;
        for (int c = 1; c <= 3; ++c) {
            if (!l->present[c - 1]) continue;
            for (int j = 0; j <= l->stations; ++j) {
                const double* p = Line_Load_Station(l, c, j);
                if (!p) break;
                // Both ends of each stem count, because the tail can lie beyond the base in any
                // direction. fmin and fmax ignore a NaN if the other argument is a number.
                for (int w : {Force_View_Base, Force_View_Tail}) {
                    *x_min = std::fmin(*x_min, p[w]), *x_max = std::fmax(*x_max, p[w]);
                    *y_min = std::fmin(*y_min, p[w + 1]), *y_max = std::fmax(*y_max, p[w + 1]);
                }
            }
        }
    }
}

void Plot_Line_Load(Line_Load* l, int component) {
    FILE* f = Current_Print_Picture();
    // Stations are required for component 5 as well, although no strokes are drawn for it here.
    if (!f || !l || component < 1 || component > 5 || l->stations <= 0 || !l->present[component - 1])
        return;
    const int n = l->stations;
    std::fputs("6 0.02\n61\n50 0 88 176\n60\n", f);
    // The entries stay null for component 5, which has no value labels.
    const double* at[3] = {nullptr, nullptr, nullptr}; // the value positions at 0, n, n / 2
    if (component <= 3) {
        // Station 0 stands for the whole diagram: if it is missing, nothing is drawn, and the
        // pointers below are used without further tests.
        if (!Line_Load_Station(l, component, 0)) return;
        // Draws a stem at each station and joins the bases and the tails of neighbours. With n = 4
        // this gives 5 stems and 4 pieces along each of the two edges.
        for (int j = 0; j <= n; ++j) {
            const double* p = Line_Load_Station(l, component, j);
            Segment(f, p + Force_View_Base, p + Force_View_Tail);
            if (j < n) {
                const double* q = Line_Load_Station(l, component, j + 1);
                Segment(f, p + Force_View_Base, q + Force_View_Base);
                Segment(f, p + Force_View_Tail, q + Force_View_Tail);
            }
        }
        // The order start, end, middle has to agree with the texts fetched below. The division
        // drops the remainder: n = 5 takes station 2 as the middle, and n = 1 takes station 0, the
        // same place as the start.
        const int js[3] = {0, n, n / 2};
        for (int i = 0; i < 3; ++i)
            at[i] = Line_Load_Station(l, component, js[i]) + Force_View_Tail;
    } else if (component == 4) {
        if (!Line_Load_Station(l, 4, 0)) return;
        for (int j = 0; j <= n; ++j) {
            // Each point of the moment symbol takes three numbers, hence the factor 3 in the
            // indices.
            const double* p = Line_Load_Station(l, 4, j) + Moment_View;
            for (int i = 0; i + 1 < Moment_Points; ++i)
                Segment(f, p + 3 * i, p + 3 * (i + 1));
            // Point 12 is the tip of the arrow and point 11 the one before it, so the symbol needs
            // at least 13 points.
            const double* tip = p + 3 * 12;
            const double d[2] = {tip[0] - p[3 * 11], tip[1] - p[3 * 11 + 1]};
            // Each barb runs back by the last segment d and sideways by a quarter of it. With the
            // tip at (10, 0) and d = (4, 0) the barbs end at (6, -1) and (6, 1).
            for (int s : {1, -1}) {
                const double head[2] = {tip[0] - d[0] + s * 0.25 * d[1], tip[1] - d[1] - s * 0.25 * d[0]};
                Segment(f, tip, head);
            }
        }
        const int js[3] = {0, n, n / 2};
        // The moment's labels sit at the arrow tip, as those of the forces sit at the tail of the
        // stem.
        for (int i = 0; i < 3; ++i)
            at[i] = Line_Load_Station(l, 4, js[i]) + Moment_View + 3 * 12;
    }
    std::fputs("61\n50 0 0 0\n60\n", f);
    // The labels depend on a display switch of their own; the strokes are drawn without it.
    if (component <= 4 && Display().s[Disp_Ordinates_First + 1]) {
        std::string texts[3];
        Line_Load_Value_Texts(l, component, texts);
        for (int i = 0; i < 3; ++i)
            if (at[i]) Value_Label(f, at[i], texts[i]);
    }
}
