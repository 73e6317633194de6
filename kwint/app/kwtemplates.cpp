/*
 * Keeps a doubly linked list of drawing templates, each backed by a numbered binary file, draws
 * the active one and snaps points onto its end points. The list is filled from the model file or
 * by running an external filter, whose answer file is renamed to the next number. Drawing and
 * snapping share one cache of decoded records, reloaded when the active number changes. Create,
 * delete and free drop that cache, because a file may have appeared or gone under a number already
 * read. The extent query reads just the file header and bypasses the cache.
 */
#include "kwint/app/kwtemplates.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "qrnlib/qrnstream.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

Dxf_Template* first = nullptr;
Dxf_Template* last = nullptr;
int count = 0;
// Deleting a template does not lower this, so a number is not handed out again while the list
// lives: after 1, 2, 3 and the deletion of 3 the next one is 4.
int highest = 0;
Plane_Template_Settings active;

// One record of a template file: two end points and the bulge, in grid steps.
struct Template_Record {
    // Unsigned, so the bulge carries no side: an arc bends to the left of the direction from the
    // first to the second end, and the order of the ends decides which way it curves.
    uint16_t x1, y1, x2, y2, bulge;
};
struct Template_Data {
    // The y values are stored negated and record rows count downwards from the greatest y: with
    // h[2] = -5 and a step of 0.01, row 100 lies at 5 - 1 = 4 before the offset is added.
    double h[5] = {0, 0, 0, 0, 0}; // x min, x max, -y max, -y min, grid step
    std::vector<Template_Record> records;
};

// The records of the template read last: snapping runs on every mouse move and the drawing on
// every redraw, so the file is read once and kept until the list changes.
struct Template_Cache {
    int number = 0;
    // Set after a failed read too, with found left false, so a missing file is not opened again on
    // every mouse move.
    bool loaded = false;
    bool found = false;
    Template_Data data;
} cache;

// Also frees the records, so a pointer obtained from Active_Data must not be used after this call.
void Forget_Cache() {
    cache = Template_Cache();
}

// Builds the value from the last byte down, which makes the result independent of the host's byte
// order; memcpy then reinterprets the bits without breaking the aliasing rules.
double Le_Double(const unsigned char* b) {
    uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = v << 8 | b[k];
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

uint16_t Le_U16(const unsigned char* b) {
    return uint16_t(b[0] | b[1] << 8);
}

// The header only, or the header and every record; false when the file cannot be read.
bool Read_Template_File(int number, bool records, Template_Data& out) {
    char name[300];
    Dxf_Template_File_Name(number, name);
    FILE* f = std::fopen(name, "rb");
    if (!f) return false;
    // Five doubles of 8 bytes. Header and records are read as raw bytes and decoded field by
    // field, so struct padding cannot shift the file layout.
    unsigned char header[40];
    const bool ok = std::fread(header, 1, sizeof header, f) == sizeof header;
    if (ok) {
        for (int k = 0; k < 5; ++k) out.h[k] = Le_Double(header + 8 * k);
        unsigned char r[10];
        // A final piece shorter than a record is not one.
        while (records && std::fread(r, 1, sizeof r, f) == sizeof r)
            out.records.push_back(
                {Le_U16(r), Le_U16(r + 2), Le_U16(r + 4), Le_U16(r + 6), Le_U16(r + 8)});
    }
    std::fclose(f);
    return ok;
}

// The active template's records, read when the template changed.
const Template_Data* Active_Data() {
    // Only the number is compared: a changed offset needs no new read, since End_Point adds it to
    // the cached grid values on each use.
    if (!cache.loaded || cache.number != active.number) {
        Forget_Cache();
        cache.number = active.number;
        cache.loaded = true;
        cache.found = Read_Template_File(active.number, true, cache.data);
    }
    return cache.found ? &cache.data : nullptr;
}

bool Showing() {
    return active.number > 0 && active.shown;
}

// An end point in plane coordinates.
void End_Point(const Template_Data& d, double xi, double yi, double* x, double* y) {
    *x = active.ox + d.h[0] + xi * d.h[4];
    *y = active.oy - d.h[2] - yi * d.h[4];
}

Dxf_Template* Find(int number) {
    for (Dxf_Template* t = first; t; t = t->next)
        if (t->number == number) return t;
    return nullptr;
}

std::string Id() {
    return Component_Identifier();
}

// The arc through three pixel points, from the first through the middle to the last.
void Three_Point_Arc(double x1, double y1, double xm, double ym, double x2, double y2) {
    const double ax = xm - x1, ay = ym - y1, bx = x2 - x1, by = y2 - y1;
    // Zero when the three points lie on one line or coincide; no circle passes through them then,
    // and the division below would fail.
    const double det = 2 * (ax * by - ay * bx);
    if (det == 0) {
        pxLine(int(std::lround(x1)), int(std::lround(y1)), int(std::lround(x2)),
               int(std::lround(y2)));
        return;
    }
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
    // Circumcentre, computed relative to the first point. For (0,0), (5,5), (10,0) det is -100, a2
    // is 50 and b2 is 100, which gives the centre (5,0) and the radius 5.
    const double cx = x1 + (by * a2 - ay * b2) / det, cy = y1 + (ax * b2 - bx * a2) / det;
    const int r = int(std::lround(std::hypot(x1 - cx, y1 - cy)));
    // Screen y points down: a positive turn from the first to the last point through the
    // middle is clockwise as seen.
    const int clockwise = (xm - x1) * (y2 - ym) - (ym - y1) * (x2 - xm) > 0 ? 1 : 0;
    pxArc(r, r, int(std::lround(cx)), int(std::lround(cy)), int(std::lround(x1)),
          int(std::lround(y1)), int(std::lround(x2)), int(std::lround(y2)), clockwise);
}

} // namespace

// Callers may write through the reference without further notice, because Active_Data compares the
// number on its next use.
Plane_Template_Settings& Active_Plane_Template(void) {
    return active;
}

Dxf_Template* First_Dxf_Template(void) {
    return first;
}

int Count_Dxf_Templates(void) {
    return count;
}

int Highest_Dxf_Template_Number(void) {
    return highest;
}

void Dxf_Template_File_Name(int number, char name[300]) {
    // Four digits are a minimum width: identifier "AB" and number 7 give AB0007.SMP, while 12345
    // keeps all five digits.
    std::snprintf(name, 300, "%s%04d.SMP", Component_Identifier(), number);
}

Dxf_Template* New_Dxf_Template(int number, const char* name) {
    // The braces zero the entry, so next is already null when it becomes the tail. Neither
    // duplicate numbers nor the highest number are handled here; that is left to the callers.
    Dxf_Template* t = new (std::nothrow) Dxf_Template{};
    if (!t) {
        Init_Message();
        Set_Message_Title("Speicherallokierungsfehler");
        Fill_Message("DXF-Vorlage kann nicht gespeichert werden!");
        Draw_Message();
        return nullptr;
    }
    t->number = number;
    std::snprintf(t->name, sizeof t->name, "%s", name ? name : "");
    t->previous = last;
    if (last)
        last->next = t;
    else
        first = t;
    last = t;
    ++count;
    return t;
}

// Clears the list in memory only; the template files stay on disk, which lets the model reader
// call this before refilling the list.
void Free_Dxf_Template(void) {
    while (first) {
        Dxf_Template* next = first->next;
        delete first;
        first = next;
    }
    last = nullptr;
    count = 0;
    highest = 0;
    Forget_Cache();
}

int Create_Dxf_Template(void) {
    const std::string id = Id();
    const std::string answer = id + ".smp", text = id + "_tmp.dx~";
    // An old answer must go first, because the existence of this file after the run is the only
    // sign that the filter delivered something.
    if (plat::File_Exists(answer)) plat::Remove_File(answer);
    const std::string program = std::string(CurOb_Programpath()) + "\\ZEPRAL.EXE";
    const char* argv[] = {program.c_str(), id.c_str(), "V", nullptr};
    // Writes out buffered stream data before the other program starts, so it does not meet
    // half-written files.
    _flushall();
    QRNSpawnv(0, program.c_str(), argv);
    if (!plat::File_Exists(answer)) return 0; // the user cancelled the filter
    FILE* f = std::fopen(text.c_str(), "r");
    if (!f) return 0;
    char line[261] = "";
    if (!std::fgets(line, sizeof line, f)) line[0] = 0;
    std::fclose(f);
    plat::Remove_File(text);
    // Only a line end is dropped: a last line without one keeps all its characters.
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    std::string name = line;
    // Keeps the end of a long name: 40 characters lose the first 8 and become "..." plus 32, 35 in
    // all. Names of up to 35 characters stay whole.
    if (n + 1 > 36) name = "..." + name.substr(n - 32);
    const int number = highest + 1;
    Dxf_Template* t = New_Dxf_Template(number, name.c_str());
    if (!t) return 0;
    highest = number;
    char file[300];
    Dxf_Template_File_Name(number, file);
    if (plat::File_Exists(file)) plat::Remove_File(file);
    if (!plat::Rename_File(answer, file)) {
        // Without its file the template would show and snap nothing: it is not kept.
        last = t->previous;
        // The new entry is still the tail, so only the end of the list has to be mended.
        if (last)
            last->next = nullptr;
        else
            first = nullptr;
        delete t;
        --count;
        return 0;
    }
    // A failed read could be cached under this number from before the file existed.
    Forget_Cache();
    return number;
}

int Delete_Dxf_Template(int number) {
    Dxf_Template* t = Find(number);
    if (!t) return -1;
    Init_Message();
    Fill_Message("Die Vorlage aus DXF-Datei");
    Fill_Message(t->name);
    Fill_Message("soll gel\x94scht werden?"); // gelöscht
    if (!Answer_is_Yes(0)) return -1;
    char file[300];
    Dxf_Template_File_Name(number, file);
    plat::Remove_File(file);
    // The successor, else the predecessor, else 0; taken before the links change and the entry is
    // freed. From 1, 2, 3, deleting 2 yields 3 and deleting 3 yields 2. The active settings are
    // not changed here.
    const int next = t->next ? t->next->number : t->previous ? t->previous->number : 0;
    (t->previous ? t->previous->next : first) = t->next;
    (t->next ? t->next->previous : last) = t->previous;
    delete t;
    --count;
    Forget_Cache();
    return next;
}

int Fill_Template_List(int list, int number) {
    // One row more than there are templates: row 0 is the "no template" entry, so row k shows the
    // k-th template.
    Resize_Stringlist_of_PS(list, count + 1);
    Fill_Stringlist_of_PS(list, Nearest_RGB_Color(128, 128, 128), "<keine Vorlage>");
    const int black = Nearest_RGB_Color(0, 0, 0);
    int row = 0, k = 0;
    for (Dxf_Template* t = first; t; t = t->next) {
        Fill_Stringlist_of_PS(list, black, t->name);
        ++k;
        if (t->number == number) row = k;
    }
    return row;
}

// Inverse of the row numbering in Fill_Template_List; it holds only while the list is unchanged
// since that filling.
int Template_Number_At(int row) {
    int k = 0;
    for (Dxf_Template* t = first; t; t = t->next)
        if (++k == row) return t->number;
    return 0;
}

void Read_Dxf_Template(int number, int merge, double ox, double oy, double* x_min,
                       double* x_max, double* y_min, double* y_max) {
    Template_Data d;
    // On failure the outputs keep their values, so with merge an unreadable template simply adds
    // nothing.
    if (!Read_Template_File(number, false, d)) return;
    // The stored y values are negated, so the bounds swap: h[2] = -5 and h[3] = -1 give y from 1
    // to 5.
    const double x0 = ox + d.h[0], x1 = ox + d.h[1], y0 = oy - d.h[3], y1 = oy - d.h[2];
    if (!merge) {
        *x_min = x0, *x_max = x1, *y_min = y0, *y_max = y1;
        return;
    }
    if (x0 < *x_min) *x_min = x0;
    if (x1 > *x_max) *x_max = x1;
    if (y0 < *y_min) *y_min = y0;
    if (y1 > *y_max) *y_max = y1;
}

void Draw_Dxf_Template(void) {
    if (!Showing()) return;
    const Template_Data* d = Active_Data();
    if (!d) return;
    // Looked up at the first drawing and then kept.
    static const int colour = Nearest_RGB_Color(100, 255, 100);
    const int previous = pxQFgc();
    pxFgc(colour);
    const double s = d->h[4];
    for (const Template_Record& r : d->records) {
        double ax, ay, bx, by;
        End_Point(*d, r.x1, r.y1, &ax, &ay);
        End_Point(*d, r.x2, r.y2, &bx, &by);
        int pa, qa, pb, qb;
        World_To_Pixel(ax, ay, &pa, &qa);
        World_To_Pixel(bx, by, &pb, &qb);
        // Equal ends without a bulge stand for a single point, which as a line would hardly be
        // visible; it gets a small square instead.
        if (r.x1 == r.x2 && r.y1 == r.y2 && r.bulge == 0) {
            pxRect(pa - 2, qa - 2, pa + 2, qa + 2);
            continue;
        }
        if ((std::abs(pa - pb) <= 2 && std::abs(qa - qb) <= 2) || r.bulge == 0) {
            pxLine(pa, qa, pb, qb);
            continue;
        }
        const double dx = bx - ax, dy = by - ay, chord = std::hypot(dx, dy);
        if (chord == 0) continue;
        // The middle point: the chord's middle moved bulge steps to the left of its direction.
        const double off = r.bulge * s / chord;
        // (-dy, dx) has the chord's length, hence the division in off: from (0,0) to (4,0) with
        // step 1 and bulge 1, off is 0.25 and the middle point (2,1).
        const double mx = (ax + bx) / 2 - dy * off, my = (ay + by) / 2 + dx * off;
        // Unrounded pixels: on a flat arc, rounding a point by half a pixel would move the
        // computed centre a long way.
        double pm, qm, pa2, qa2, pb2, qb2;
        World_To_Pixel_Exact(mx, my, &pm, &qm);
        World_To_Pixel_Exact(ax, ay, &pa2, &qa2);
        World_To_Pixel_Exact(bx, by, &pb2, &qb2);
        Three_Point_Arc(pa2, qa2, pm, qm, pb2, qb2);
    }
    pxFgc(previous);
}

void Snap_To_Template_Point(double* x, double* y) {
    if (!Showing() || !Plane_Raster().template_snap) return;
    const Template_Data* d = Active_Data();
    if (!d || d->records.empty()) return;
    // A negative best means no candidate yet. Distances are measured from the unchanged input,
    // which is overwritten after the loop; there is no catch radius, so the nearest end wins at
    // any distance.
    double best = -1, bx = *x, by = *y;
    for (const Template_Record& r : d->records) {
        const double ends[2][2] = {{double(r.x1), double(r.y1)}, {double(r.x2), double(r.y2)}};
        for (const auto& e : ends) {
            double px, py;
            End_Point(*d, e[0], e[1], &px, &py);
            const double dist = std::hypot(px - *x, py - *y);
            // On equal distance the end point read first stays.
            if (best < 0 || dist < best) best = dist, bx = px, by = py;
        }
    }
    *x = bx, *y = by;
}

void Read_DXF_Samples_from_Input_File(FILE* file) {
    // Done before the checks, so a model without the section ends up with an empty list instead of
    // the previous model's templates.
    Free_Dxf_Template();
    if (!file || !Find_Key_Line("DXF-SAMPLES", file, nullptr)) return;
    for (;;) {
        int number = 0;
        // The closing #END is not a number, so the failed conversion is the regular way out of the
        // loop.
        if (std::fscanf(file, "%d", &number) != 1) break;
        std::string name;
        if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks) < 0)
            break;
        if (name.size() > 255) name.resize(255);
        if (!New_Dxf_Template(number, name.c_str())) break;
        if (number > highest) highest = number;
    }
}

int Write_DXF_Samples(FILE* file) {
    if (!file) return 0;
    std::fprintf(file, "\nDXF-SAMPLES\n");
    for (Dxf_Template* t = first; t; t = t->next) {
        std::fprintf(file, " %d ", t->number);
        qrn::Write_Enclosed(file, t->name, QRN_NAME_OPEN, QRN_NAME_CLOSE);
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "#END\n");
    // The error flag of the stream is sticky, so this one check covers all the writes above.
    return std::ferror(file) ? 0 : 1;
}
