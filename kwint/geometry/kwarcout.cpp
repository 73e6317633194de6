/*
 * Turns a line's arc into text records for the net file and the print-list graphics, and into
 * segments for the screen's draw queue. Plotting works on the polygon points kept in the arc, not
 * on its radius or angle, so Has_Polygon has to pass before a helper reads them. The text routines
 * set up a Plot_Writer and let the helpers write through it in drawing order. The queue path keeps
 * its segments in file-wide storage instead, because the queue calls them later.
 */
#include "kwint/geometry/kwarcout.h"

#include <memory>
#include <new>
#include <vector>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "vemowin/gfx.h"

namespace {

const char* const Line_Label_Settings = "7 2\n4 1\n20 0\n21 1\n23 1 15\n";
const char* const Point_Label_Settings = "7 2\n4 1\n20 0\n21 1\n23 2 15\n";

// Counts the failed writes of one record run.
struct Plot_Writer {
    FILE* file;
    // Once false it stays false: later records are still tried, but the run counts as failed.
    bool ok = true;
    // A text without values comes here and goes out by fputs, so a percent sign would be written
    // as it stands. The form below needs at least one value.
    void operator()(const char* text) {
        if (std::fputs(text, file) < 0) ok = false;
    }
    template <class A, class... B> void operator()(const char* format, A a, B... b) {
        if (std::fprintf(file, format, a, b...) < 0) ok = false;
    }
};

// Two points are the least that give a segment. Heights (vz) are not covered, so the queue path
// tests them itself.
bool Has_Polygon(const Line_Arc* a) {
    return a && a->count >= 2 && a->vx && a->vy;
}

void Segments(Plot_Writer& out, const Line_Arc* a) {
    for (int i = 0; i + 1 < a->count; ++i)
        out("1 %f %f %f %f\n", a->vx[i], a->vy[i], a->vx[i + 1], a->vy[i + 1]);
}

// The middle of the polygon: its middle point, or the mean of the two middle points.
void Middle(const Line_Arc* a, double* x, double* y) {
    // Five points give h = 2, the third point; four points also give h = 2, and points 1 and 2 are
    // averaged.
    const int n = a->count, h = n / 2;
    if (n % 2 == 1) {
        *x = a->vx[h], *y = a->vy[h];
    } else {
        *x = 0.5 * (a->vx[h - 1] + a->vx[h]);
        *y = 0.5 * (a->vy[h - 1] + a->vy[h]);
    }
}

void Line_Label(Plot_Writer& out, const Model_Line* line, const Line_Arc* a) {
    double x, y;
    Middle(a, &x, &y);
    out(Line_Label_Settings);
    out("9 %f %f %f %f 210 \xAE%d\xAF\n", x, y, x, y, Get_Line_Ext_Number(line));
}

// Relies on the polygon running from line end 0 to line end 1; a reversed polygon would swap the
// two numbers.
void Point_Labels(Plot_Writer& out, const Model_Line* line, const Line_Arc* a) {
    const int n = a->count - 1;
    out(Point_Label_Settings);
    out("9 %f %f %f %f 65761 \xAE%d\xAF\n", a->vx[0], a->vy[0], a->vx[0], a->vy[0],
        Get_Point_Ext_Number(Get_Line_End_Point(line, 0)));
    out("9 %f %f %f %f 65761 \xAE%d\xAF\n", a->vx[n], a->vy[n], a->vx[n], a->vy[n],
        Get_Point_Ext_Number(Get_Line_End_Point(line, 1)));
}

void Node_Symbols(Plot_Writer& out, const Line_Arc* a) {
    const int n = a->count - 1;
    out("34 %f %f Global_Node_Mask\n", a->vx[0], a->vy[0]);
    out("34 %f %f Global_Node_Mask\n", a->vx[n], a->vy[n]);
}

// Has to come before the 0.04 pen's segments, so that the narrower line is drawn over the wide
// one.
void Underlay(Plot_Writer& out, const Line_Arc* a) {
    out("44 0\n");
    out("6 0.12\n");
    Segments(out, a);
    out("44 100\n");
}

// One polygon segment of the screen drawing, kept while the queue that calls it lasts.
struct Queued_Segment {
    double x1, y1, x2, y2;
};
// The queue holds bare pointers to the segments. Each is allocated on its own, so when the vector
// grows only the owners move and the addresses stay valid.
std::vector<std::unique_ptr<Queued_Segment>> queued;
int queued_generation = -1;

// Pixels are worked out when the queue runs, so the view valid at that moment counts, not the one
// at queuing.
void Draw_Queued_Segment(void* argument) {
    const Queued_Segment* s = static_cast<const Queued_Segment*>(argument);
    int ax, ay, bx, by;
    World_To_Pixel(s->x1, s->y1, &ax, &ay);
    World_To_Pixel(s->x2, s->y2, &bx, &by);
    pxLine(ax, ay, bx, by);
}

void Queue_Segments(const Line_Arc* a) {
    // The segments of a freed queue are no longer called.
    if (queued_generation != Draw_Queue_Generation()) {
        queued.clear();
        queued_generation = Draw_Queue_Generation();
    }
    for (int i = 0; i + 1 < a->count; ++i) {
        auto s = std::make_unique<Queued_Segment>(
            Queued_Segment{a->vx[i], a->vy[i], a->vx[i + 1], a->vy[i + 1]});
        // The depth is the mean height of both ends: 2 and 4 give 3. Moving s into the vector
        // below leaves this address unchanged.
        Queue_Draw_Item(0.5 * (a->vz[i] + a->vz[i + 1]), s.get(), Draw_Queued_Segment);
        queued.push_back(std::move(s));
    }
}

} // namespace

Line_Arc* Create_Import_Arc(double relative_sagitta) {
    Line_Arc* a = new (std::nothrow) Line_Arc();
    if (!a) return nullptr;
    a->axis_value = 1;
    a->relative = relative_sagitta;
    // The axes below are calculated from these same plane values, so both lines have to change
    // together.
    a->nx = 0, a->ny = 0, a->nz = 1, a->d = 0;
    Calc_Arc_Plane_Axes(1, 0, 0, 1, 0, a->axes, a->origin);
    return a;
}

double Get_Arc_Relative_Sagitta(const Line_Arc* arc) {
    return arc ? arc->relative : 0;
}

double Get_Arc_Radius(const Line_Arc* arc) {
    return arc ? arc->radius : 0;
}

int Write_Net_Arc(FILE* file, const Line_Arc* a) {
    if (!file || !a) return 0;
    Plot_Writer out{file};
    out("    %f\n", a->relative);
    for (int i = 0; i < 3; ++i)
        out("    %12.9f %12.9f %12.9f   %12.9f\n", a->axes[i][0], a->axes[i][1], a->axes[i][2],
            a->origin[i]);
    return out.ok ? 1 : 0;
}

int Plot_Arc_Label_Segments(FILE* file, Model_Line* line, int emphasised, int number_lines) {
    const Line_Arc* a = line ? line->arc : nullptr;
    if (!file || !Has_Polygon(a)) return 0;
    Plot_Writer out{file};
    out(emphasised ? "6 0.04\n" : "6 0.01\n");
    Segments(out, a);
    if (emphasised && number_lines) Line_Label(out, line, a);
    return a->count - 1;
}

void Plot_Arc_System_Segments(FILE* file, Model_Line* line, int emphasised,
                              const Arc_Plot_Options* options) {
    const Line_Arc* a = line ? line->arc : nullptr;
    if (!Has_Polygon(a)) return;
    const Arc_Plot_Options none;
    const Arc_Plot_Options& o = options ? *options : none;
    // The queue needs no file, so this case has to stand before the file test.
    if (o.kind == 9) {
        if (a->vz) Queue_Segments(a);
        return;
    }
    if (!file) return;
    Plot_Writer out{file};
    if (o.kind == 1) {
        out(emphasised ? "6 0.04\n" : "6 0.01\n");
        Segments(out, a);
        return;
    }
    if (o.kind >= 2 && o.kind <= 4) {
        if (!emphasised) {
            out("6 0.01\n");
            Segments(out, a);
            return;
        }
        Underlay(out, a);
        out("6 0.04\n");
        Segments(out, a);
        Node_Symbols(out, a);
        if (o.line_numbers) Line_Label(out, line, a);
        if (o.kind == 2 && o.point_numbers) Point_Labels(out, line, a);
        return;
    }
    // From here on the emphasis plays no part: the remaining kinds draw each line with the 0.04
    // pen and node symbols.
    if (o.view_3d) Underlay(out, a);
    out("6 0.04\n");
    Segments(out, a);
    Node_Symbols(out, a);
    if (o.line_numbers) Line_Label(out, line, a);
    if (o.point_numbers) Point_Labels(out, line, a);
}
