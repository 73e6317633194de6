/*
 * Keeps, for a line, the list of releases (hinge, slot or line spring) between that line and the
 * positions that have it in their boundary. A list comes from reading a record, from copying
 * another line's list or from the sheet, and a null list stands for no releases. The entries refer
 * to positions by plain pointer and own their names, so nearly every user checks first that the
 * position still exists. From the list the code writes the model records and the slot records,
 * prints the table and draws the marks beside the line. The functions that take a list and return
 * one may free or replace it, so their result has to be stored in place of the old pointer.
 */
#include "kwint/positions/kwhinge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// The caller owns the result and releases it with delete[]. Null comes back for a null name and
// also when memory runs out, so an entry without a name is a normal state.
char* Duplicate(const char* name) {
    if (!name) return nullptr;
    const size_t n = std::strlen(name);
    char* c = new (std::nothrow) char[n + 1];
    if (c) std::memcpy(c, name, n + 1);
    return c;
}

// Leaves the list itself alive and empty, so that new entries can be put in directly afterwards.
// Free_Line_Hinges also deletes the list.
void Free_Entries(Line_Hinges* list) {
    for (int k = 0; k < list->count; ++k)
        delete[] list->entries[k].name;
    delete[] list->entries;
    list->entries = nullptr;
    list->count = 0;
}

// The position still exists and holds the line in its boundary.
bool Holds(const Model_Area* position, const Model_Line* line) {
    // Existence is tested before the boundary is looked at, because an entry keeps only a pointer
    // and the position may have been deleted since.
    return position && Area_Exists(position) && Area_Contains_Line(position, line);
}

// The one test for entries that count outside the model file. Count_Line_Slot_Records,
// Write_Slot_Records and the print table all use it, so their numbers of entries agree; change it
// only for all of them together.
bool Written(const Line_Hinge& h) {
    return h.kind > 0 && h.position && Area_Exists(h.position) && Get_Area_Number(h.position) > 0;
}

// The side of the line on which the position lies: 1 left of the line's direction, 2 right;
// 0 when the line is not in its boundary.
int Side_Of(const Model_Area* area, const Model_Line* line) {
    // The boundary node tells how the line runs in the outline, the clockwise flag how the outline
    // turns. Equal flags give 1, different ones 2: orientation 0 with clockwise 0 is left,
    // orientation 1 with clockwise 0 is right, orientation 1 with clockwise 1 is left again.
    for (const Area_Boundary_Node* b = area->boundary; b; b = b->next)
        if (b->line == line) return ((b->orientation != 0) != (area->clockwise != 0)) ? 2 : 1;
    return 0;
}

} // namespace

Line_Hinges* New_Line_Hinges(void) {
    return new (std::nothrow) Line_Hinges();
}

void Free_Line_Hinges(Line_Hinges* list) {
    if (!list) return;
    Free_Entries(list);
    delete list;
}

// Gives the target line its own copy of the list, reusing target when there is one. A null source
// frees target and returns null. The number and order of the entries are kept: an entry whose
// position does not have the target line in its boundary becomes a normal one without position or
// name.
Line_Hinges* Copy_Line_Hinges(const Line_Hinges* source, Model_Line* target_line,
                              Line_Hinges* target) {
    if (!source) {
        Free_Line_Hinges(target);
        return nullptr;
    }
    if (!target) target = New_Line_Hinges();
    if (!target) return nullptr;
    // The new array is made before the target is touched, so when memory runs out the target keeps
    // its old entries.
    Line_Hinge* copy = source->count > 0 ? new (std::nothrow) Line_Hinge[size_t(source->count)]
                                         : nullptr;
    if (source->count > 0 && !copy) return target;
    for (int k = 0; k < source->count; ++k) {
        // This copies the name pointer too, which still belongs to the source. Both branches below
        // therefore replace it, by null or by a duplicate; otherwise two lists would delete the
        // same string.
        Line_Hinge h = source->entries[k];
        if (!Holds(h.position, target_line)) {
            h.kind = Hinge_Normal;
            h.position = nullptr;
            h.name = nullptr;
        } else {
            h.name = Duplicate(h.name);
        }
        copy[k] = h;
    }
    Free_Entries(target);
    target->entries = copy;
    target->count = source->count;
    return target;
}

// Only positions in the active plane count, so the result changes with the plane. If several
// entries fall on one side, the last in the list decides. Either result pointer may be null.
void Get_Line_Hinge_Sides(Model_Line* line, const Line_Hinges* list, int* side1, int* side2) {
    int s[3] = {0, 0, 0};
    for (int k = 0; line && list && k < list->count; ++k) {
        const Line_Hinge& h = list->entries[k];
        if (!h.position || !Area_Exists(h.position) || !Is_Area_In_Active_Plane(h.position))
            continue;
        // Side_Of gives 0 for a position that does not hold the line. Such entries land in s[0],
        // which is never read.
        s[Side_Of(h.position, line)] = h.kind;
    }
    if (side1) *side1 = s[1];
    if (side2) *side2 = s[2];
}

// This is the number of records that Write_Slot_Records produces for the same list, since both go
// by Written.
int Count_Line_Slot_Records(const Line_Hinges* list) {
    int n = 0;
    for (int k = 0; list && k < list->count; ++k)
        if (Written(list->entries[k])) ++n;
    return n;
}

int Has_Line_Hinge_For(const Model_Line* line, const Model_Area* position) {
    const Line_Hinges* list = line ? line->hinges : nullptr;
    for (int k = 0; list && k < list->count; ++k)
        if (list->entries[k].kind > 0 && list->entries[k].position == position) return 1;
    return 0;
}

// The value is added to the record code in Write_Slot_Records, so it has to be set before those
// records are written. Lists read from a file start with 0.
void Set_Line_Hinge_Orientation(Line_Hinges* list, int orientation, const Model_Area* position) {
    for (int k = 0; list && k < list->count; ++k)
        if (list->entries[k].position == position) list->entries[k].orientation = orientation;
}

// ---- The section SCHANIERE ----

namespace {

bool note_shown = false;
bool last_broken = false;

// Appears at most once per run, however many old records are read.
void Old_Format_Note() {
    if (note_shown) return;
    note_shown = true;
    Init_Message();
    Set_Message_Title("Q7-UVAL - Schaniere und Schlitze");
    Fill_Message("Mit der vorliegenden Version k\x94nnen mehrere"); // können
    // The literal is split after \x81 because a hex escape takes in every hex digit that follows;
    // the c of the next word would otherwise become part of it. The other split literals with a,
    // b, c, d, e or f after the escape need it for the same reason.
    Fill_Message("Scharniere/Schlitze pro Linie ber\x81""cksichtigt werden."); // berücksichtigt
    Fill_Message("Diese Erweiterung im Leistungsumfang hat eine ");
    Fill_Message("\x8e""nderung in der Formatspezifikation der Systemdatei"); // Änderung
    Fill_Message("zur Folge.");
    Fill_Message("");
    Fill_Message("Bitte \x81""berpr\x81""fen Sie die Definitionen hinsichtlich"); // überprüfen
    Fill_Message("der Scharniere und Schlitze.");
    Draw_Message();
}

} // namespace

namespace {

// Reads one record in the formats 1, 2 or 3. Lines and positions are looked up by number, so they
// have to be in the model already. A position that is not found leaves its entry with a null
// pointer, which Written and Holds then pass over.
Line_Hinges* Read_Hinge_Record(int* number, FILE* file) {
    // Taken as broken until the leading numbers have been read, so that every early return before
    // that point reports a broken record without setting the flag itself.
    last_broken = true;
    if (!file) return nullptr;
    int version = 0, running = 0;
    if (std::fscanf(file, "%d%d", &version, &running) != 2) return nullptr;
    if (number) *number = running;
    // Format 1 names no position, only one code for the line. The entry goes to the first position
    // found at the line, and the note is shown if there is a second one. Codes 1 and 2 become a
    // hinge, 3 and above a slot, 0 or less gives no list.
    if (version == 1) {
        int old = 0, second = 0;
        if (std::fscanf(file, "%d%d", &old, &second) != 2) return nullptr;
        Model_Line* line = Find_Line_By_Number(running);
        Model_Area* first = line ? First_Position_With_Line(line) : nullptr;
        last_broken = false;
        if (old <= 0 || !first) return nullptr;
        // Next_Position_With_Line is given only the line and goes on from the preceding
        // First_Position_With_Line, so no other walk over positions may come between the two
        // calls.
        if (Next_Position_With_Line(line)) Old_Format_Note();
        Line_Hinges* list = New_Line_Hinges();
        if (!list) return nullptr;
        list->entries = new (std::nothrow) Line_Hinge[1];
        if (!list->entries) {
            Free_Line_Hinges(list);
            return nullptr;
        }
        list->count = 1;
        list->entries[0].kind = old > 2 ? Hinge_Schlitz : Hinge_Scharnier;
        list->entries[0].position = first;
        return list;
    }
    if (version != 2 && version != 3) return nullptr;
    int count = 0;
    if (std::fscanf(file, "%d", &count) != 1) return nullptr;
    last_broken = false;
    // A count of 0 is a valid record, the one Write_Hinge_Records writes for an empty list. It
    // gives null with the broken flag already cleared.
    if (count <= 0) return nullptr;
    Line_Hinges* list = New_Line_Hinges();
    if (!list) return nullptr;
    list->entries = new (std::nothrow) Line_Hinge[size_t(count)];
    if (!list->entries) {
        Free_Line_Hinges(list);
        return nullptr;
    }
    for (int k = 0; k < count; ++k) {
        Line_Hinge& h = list->entries[k];
        int position = 0, kind = 0;
        bool ok = std::fscanf(file, "%d%d", &position, &kind) == 2;
        // Format 2 ends after position and kind; the three spring values and the quoted name exist
        // only in format 3.
        if (ok && version == 3) {
            ok = std::fscanf(file, "%lf%lf%lf", &h.CV, &h.CMl, &h.CMm) == 3;
            char name[256];
            if (ok && Read_Quoted_String(file, name) > 0 && name[0]) h.name = Duplicate(name);
        }
        if (!ok) {
            // The count is set to the entries completed so far, so that exactly their names are
            // freed. The entry that failed has no name yet, as the name is read only after its
            // numbers have succeeded.
            list->count = k;
            Free_Line_Hinges(list);
            last_broken = true;
            return nullptr;
        }
        list->count = k + 1;
        h.kind = kind;
        h.position = Find_Area_By_Number(position);
        h.position_number = 0;
        h.orientation = 0;
    }
    return list;
}

} // namespace

Line_Hinges* Check_Hinges_And_Slots(int* number, FILE* file) {
    return Read_Hinge_Record(number, file);
}

// Tells apart the two meanings of a null result, an empty record and an unreadable one. It speaks
// of the last record read, so it has to be asked before the next one is read.
int Last_Hinge_Record_Broken(void) {
    return last_broken ? 1 : 0;
}

// Writes the list in the form that Read_Hinge_Record takes back: format 2 with count 0 for an
// empty list, otherwise format 3. Unlike Written, the choice here asks whether the position holds
// this line and does not look at the kind.
int Write_Hinge_Records(Line_Hinges* list, Model_Line* line, int number, FILE* file) {
    if (!file) return 0;
    int c = 0;
    for (int k = 0; list && k < list->count; ++k) {
        Line_Hinge& h = list->entries[k];
        // The number is stored in the entry so that the count in the heading and the records below
        // rest on the same decision. With three entries, one of whose positions no longer holds
        // the line, c is 2 and the second loop skips the entry with number 0.
        h.position_number = Holds(h.position, line) ? Get_Area_Number(h.position) : 0;
        if (h.position_number > 0) ++c;
    }
    if (!list || !list->entries || list->count == 0)
        return Printed_Ok(std::fprintf(file, " 2 %d %d\n", number, 0));
    int ok = Printed_Ok(std::fprintf(file, " 3 %d %d\n", number, c));
    for (int k = 0; k < list->count; ++k) {
        const Line_Hinge& h = list->entries[k];
        if (h.position_number <= 0) continue;
        ok &= Printed_Ok(std::fprintf(file, "     %d %d %.1f %.1f %.1f \xAE%s\xAF\n",
                                      h.position_number, h.kind, h.CV, h.CMl, h.CMm,
                                      h.name ? h.name : ""));
    }
    return ok;
}

int Write_Slot_Records(const Line_Hinges* list, FILE* file) {
    if (!file) return 0;
    int ok = 1;
    for (int k = 0; list && k < list->count; ++k) {
        const Line_Hinge& h = list->entries[k];
        if (!Written(h)) continue;
        const int position = Get_Area_Number(h.position);
        if (h.kind == Hinge_Linienfeder) {
            ok &= Printed_Ok(std::fprintf(file, "     5 7\n   %d %d 0 0 0\n", 5 + h.orientation,
                                          position));
            ok &= Printed_Ok(std::fprintf(file, " 0.0 0.0 %f %f %f 0.0 0.0\n", h.CV, h.CMl, h.CMm));
        } else {
            // A hinge starts at 1 and a slot at 3, with the orientation added. A slot with
            // orientation 1 gets the code 4.
            const int code = (h.kind == Hinge_Scharnier ? 1 : 3) + h.orientation;
            ok &= Printed_Ok(std::fprintf(file, "     2 0\n   %d %d\n", code, position));
        }
    }
    return ok;
}

// ---- Print table ----

void Print_Hinges_Slots(int line_number, const Line_Hinges* list, FILE* file) {
    if (!file) return;
    for (int k = 0; list && k < list->count; ++k) {
        const Line_Hinge& h = list->entries[k];
        if (!Written(h)) continue;
        char position[64];
        std::snprintf(position, sizeof position, "%d: %s", Get_Area_Ext_Number(h.position),
                      Trimmed_Name(Get_Area_Name(h.position)).c_str());
        std::string p = position;
        // The column is exactly 30 characters wide. A text of 34 characters is cut to its first 27
        // plus three dots, a shorter one is filled with blanks, so the columns behind it stay
        // aligned.
        if (p.size() > 30) p = p.substr(0, 27) + "...";
        p.resize(30, ' ');
        std::fprintf(file, " \xCE" "b%5d\xCE" "r %s", line_number, p.c_str());
        if (h.kind == Hinge_Scharnier)
            std::fputs("   Scharnier\n", file);
        else if (h.kind == Hinge_Schlitz)
            std::fputs("   Schlitz\n", file);
        else
            std::fprintf(file, "   Linienfeder:  %12.1f  %12.1f  %12.1f\n", h.CV, h.CMl, h.CMm);
    }
}

// The heading is put out only when the first line with a countable entry turns up. A model without
// any gives neither heading nor end mark.
void Print_Hinges_Header(FILE* file) {
    if (!file) return;
    bool header = false;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->hinges || Count_Line_Slot_Records(l->hinges) == 0) continue;
        if (!header) {
            header = true;
            OLI_setBookmark(file, oli::kBookmarkLeaf, "Schaniere, Schlitze und Linienfedern");
            std::fputs("#SHOWTABLE\n 1 0 5\n Scharniere, Schlitze und Linienfedern\n \n", file);
            std::fputs(" Die Tabelle beschreibt den Anschluss des Randes der Fl\x84" "chenpositionen "
                       "an die globalen Linien. Bei einem Scharnier werden keine Momente\n",
                       file); // Flächenpositionen
            std::fputs(" um die Linienachse zwischen Linie und Fl\x84" "chenposition \x81" "bertragen "
                       "(linienf\x94rmiges Momentengelenk). Ein Schlitz \x81" "bertr\x84gt weder "
                       "Kr\x84" "fte noch\n",
                       file); // Flächenposition übertragen linienförmiges überträgt Kräfte
            std::fputs(" Momente. Er verh\x84lt sich wie eine unendlich schmale Aussparung. Mit "
                       "Linienfedern wird die Position elastisch mit der Linie verbunden.\n",
                       file); // verhält
            std::fputs(" Anschl\x81sse von Linien und Positionen, die nicht in der Tabelle "
                       "aufgef\x81hrt sind, sind der Regelfall, bei dem alle Schnittgr\x94\xE1" "en "
                       "\x81" "bertragen werden.\n",
                       file); // Anschlüsse aufgeführt Schnittgrößen übertragen
            std::fputs(" 1 1 -1 -1 2\n 6.0 39.0\n", file);
            std::fputs(" Linie  Fl\x84" "chenposition                  Typ           "
                       "C\xCE\\V\xCEr           C\xCE\\Ml\xCEr          C\xCE\\Mm\xCEr\n",
                       file); // Flächenposition
            std::fputs("                                                    kN/m\xFD         "
                       "kNm/m         kNm/m\n",
                       file); // kN/m²
        }
        Print_Hinges_Slots(l->number, l->hinges, file);
    }
    if (header) std::fputs("#END_OF_TEXT\n", file);
}

// ---- Screen marks ----

namespace {

// The line's pixel polyline from its start.
std::vector<std::pair<double, double>> Pixel_Polyline(const Model_Line* line) {
    std::vector<std::pair<double, double>> pts{{double(line->spx), double(line->spy)}};
    const int n = Get_Line_Trace_Count(line);
    // Without trace points only the start remains. The length is then 0 and
    // Draw_Line_Hinge_Symbols draws nothing.
    if (n <= 0) return pts;
    std::vector<int> x(size_t(n) + 1), y(size_t(n) + 1);
    const int got = Get_Line_Trace_Pixels(line, 0, x.data(), y.data());
    for (int k = 0; k < got && k < n; ++k)
        pts.emplace_back(double(x[size_t(k)]), double(y[size_t(k)]));
    return pts;
}

struct Mark {
    double x, y, nx, ny; // the point on the line and the unit normal to its left on the screen
};

// The point and normal at the pixel distance s along the polyline.
Mark Mark_At(const std::vector<std::pair<double, double>>& pts, double s) {
    for (size_t k = 1; k < pts.size(); ++k) {
        const double dx = pts[k].first - pts[k - 1].first, dy = pts[k].second - pts[k - 1].second;
        const double len = std::hypot(dx, dy);
        if (len <= 0) continue;
        // On the last segment the distance is limited to its length, so rounding in the sum of the
        // lengths cannot carry the point past the end.
        if (s <= len || k + 1 == pts.size()) {
            const double t = std::min(s, len) / len;
            // Pixel y grows downwards, so (dy, -dx) points left of the direction. A line running
            // right with dx = 10, dy = 0 gets (0, -1), which is up on the screen.
            return {pts[k - 1].first + dx * t, pts[k - 1].second + dy * t, dy / len, -dx / len};
        }
        s -= len;
    }
    return {pts[0].first, pts[0].second, 0, 0};
}

} // namespace

void Draw_Line_Hinge_Symbols(Model_Line* line) {
    if (!line || !line->hinges) return;
    const std::vector<std::pair<double, double>> pts = Pixel_Polyline(line);
    double length = 0;
    for (size_t k = 1; k < pts.size(); ++k)
        length += std::hypot(pts[k].first - pts[k - 1].first, pts[k].second - pts[k - 1].second);
    // One mark for each full 6 pixels. Lines shorter than 12 pixels get none, because a dash below
    // needs two marks.
    const int marks = int(length / 6);
    if (marks < 2) return;
    int sides[2] = {0, 0};
    Get_Line_Hinge_Sides(line, line->hinges, &sides[0], &sides[1]);
    const int colour = line->selection ? Nearest_Color_Index(255, 0, 0)
                                       : Nearest_Color_Index(128, 128, 128);
    const int white = Nearest_Color_Index(255, 255, 255);
    for (int side = 0; side < 2; ++side) {
        if (!sides[side]) continue;
        // The normal points left, the side of side 1. The negative sign mirrors the same offsets
        // to the right for side 2.
        const double sign = side == 0 ? 1.0 : -1.0;
        std::vector<Mark> at;
        // The marks sit in the middle of equal parts. A length of 60 gives 10 marks at 3, 9, 15
        // and so on up to 57, so the pattern is symmetric to both ends.
        for (int i = 0; i < marks; ++i)
            at.push_back(Mark_At(pts, (2 * i + 1) * length / (2.0 * marks)));
        if (sides[side] == Hinge_Scharnier) {
            for (const Mark& m : at) {
                const int cx = int(std::lround(m.x + sign * 4 * m.nx));
                const int cy = int(std::lround(m.y + sign * 4 * m.ny));
                pxFgc(colour);
                pxRect(cx - 2, cy - 2, cx + 2, cy + 2);
                pxFgc(white);
                pxDot(cx, cy);
            }
            continue;
        }
        pxFgc(colour);
        // Slots and line springs share this symbol. Each dash joins two neighbouring marks, 0 with
        // 1, 2 with 3, which leaves gaps between the pairs; with an odd number the last mark stays
        // unused.
        for (int i = 1; i < marks; i += 2) {
            const Mark& a = at[size_t(i - 1)];
            const Mark& b = at[size_t(i)];
            auto px = [&](const Mark& m, double d) { return int(std::lround(m.x + sign * d * m.nx)); };
            auto py = [&](const Mark& m, double d) { return int(std::lround(m.y + sign * d * m.ny)); };
            pxTkLn(px(b, 4), py(b, 4), px(a, 4), py(a, 4), 2);
            pxLine(px(b, 6), py(b, 6), px(a, 6), py(a, 6));
        }
    }
}

// ---- The sheets ----

namespace {

constexpr int Max_Positions = 40;

// Each sheet has its own place, because the spring sheet opens while the hinge sheet is still
// open.
Sheet_Place hinge_place, spring_place;

// One position at the line in the sheet.
struct Hinge_Row {
    Model_Area* position;
    int kind = Hinge_Normal;
    double values[3] = {Hinge_Default_CV, Hinge_Default_CMl, Hinge_Default_CMm};
    // Room for 36 characters and the terminator. Edit_Line_Spring_Module writes up to 37 bytes
    // into this array, so the sizes have to stay equal.
    char name[37] = {};
    int spring_active = 0, edit_active = 0;
};

// True means that the user wants to go back and correct, so the sheet is not to be accepted.
bool Ask_All_Hinged() {
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Wenn die Linie weder \x81" "ber Stab- noch \x81" "ber Lager-"); // über
    Fill_Message("eigenschaften verf\x81gt, die die hier freigelegten");          // verfügt
    Fill_Message("Verformungsfreiheitsgrade st\x81tzen, so muss");               // stützen
    Fill_Message("aus Gr\x81nden der numerischen Stabilit\x84t");                // Gründen, Stabilität
    Fill_Message("die Schalterstellung in mindestens einer");
    Fill_Message("Position auf \"normal\" eingestellt sein!");
    Fill_Message("");
    Fill_Message("Wollen Sie die Einstellungen korrigieren?");
    return Answer_is_Yes(1) != 0;
}

} // namespace

// Edits the three values and the name in local copies and writes them back only on confirmation.
// On 0 the caller's data are unchanged. The sign of a value carries its state: negative is rigid,
// 0 is free, positive is a spring stiffness.
int Edit_Line_Spring_Module(double values[3], char name[37]) {
    if (!values || !name) return 0;
    constexpr int W = 440, H = 310;
    int x0, y0;
    const int n = Open_Area_Sheet(spring_place, W, H, "Eigenschaft des Linienfedermoduls",
                                  "SCHARNIERE", 0, &x0, &y0);
    if (n == -2) return 0;
    int states[3];
    double shown[3], kept[3];
    int active[3];
    char text[37];
    std::snprintf(text, sizeof text, "%s", name);
    auto begin = [&](const double* v) {
        for (int k = 0; k < 3; ++k) {
            states[k] = v[k] < 0 ? 0 : v[k] > 0 ? 1 : 2; // starr, Feder, frei
            shown[k] = kept[k] = v[k] > 0 ? v[k] : 0;
            active[k] = states[k] == 1;
        }
    };
    begin(values);
    static int always = 1;
    int preset = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        for (int k = 0; k < 3; ++k) {
            if (states[k] == 1) {
                // active still holds the state of the previous fill, which shows a change. Leaving
                // Feder with 5000 puts 5000 into kept and shows 0; coming back shows 5000 again.
                if (!active[k]) shown[k] = kept[k];
                active[k] = 1;
            } else {
                if (active[k]) kept[k] = shown[k];
                shown[k] = 0;
                active[k] = 0;
            }
        }
        Add_Text_to_View_Area(n, 6, 12, "allgemeines Linienfedermodul", 0x10000 | 4096, black, 0);
        Add_Alternativ_Text_to_View_Area(n, 260, 12, "Einstellungen setzen", 4098, black, 1,
                                         &preset, &always);
        Add_Text_to_View_Area(n, 6, 40, "Bezeichnung:", 4098, black, 0);
        Add_Text_Field_to_View_Area(n, 100, 30, 380, 46, text, 37, black,
                                    Nearest_RGB_Color(255, 255, 255), black, &always);
        static const char* const heads[3] = {"CV", "CMl", "CMm"};
        static const char* const units[3] = {"kN/m\xFD", "kNm/m", "kNm/m"}; // kN/m²
        static const char* const names[3] = {"starr", "Feder", "frei"};
        for (int k = 0; k < 3; ++k) {
            const int y = 80 + 36 * k;
            Add_Text_to_View_Area(n, 6, y, heads[k], 4098, black, 0);
            for (int s = 0; s < 3; ++s)
                Add_Alternativ_Text_to_View_Area(n, 60 + 60 * s, y, names[s], 4098, black, s,
                                                 &states[k], &always);
            Add_Float_to_View_Area(n, 250, y, &shown[k], "%13.1f", 0x1000, black, &active[k]);
            Add_Text_to_View_Area(n, 360, y, units[k], 4098, black, 0);
        }
    };
    const int code = Run_Area_Sheet(
        n, fill,
        [&]() {
            if (!preset) return;
            const double defaults[3] = {Hinge_Default_CV, Hinge_Default_CMl, Hinge_Default_CMm};
            begin(defaults);
            // Cleared so that one choice sets the defaults once; otherwise they would overwrite
            // later input each time this runs.
            preset = 0;
        },
        [&]() { return !Name_Field_Refused(text, 36); });
    Close_Area_Sheet(spring_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    // The reverse of begin: rigid becomes -1.0 and free 0.0, whatever stiffness is still
    // remembered in kept.
    for (int k = 0; k < 3; ++k)
        values[k] = states[k] == 0 ? -1.0 : states[k] == 1 ? shown[k] : 0.0;
    std::snprintf(name, 37, "%s", text);
    return 1;
}

// Shows one row for each position at the line and builds a new list from the rows on confirmation.
// When cancelled, or when the line has no position, the old list comes back and changed stays 0.
Line_Hinges* Edit_Hinges_And_Slots(Model_Line* line, Line_Hinges* list, int* changed) {
    if (changed) *changed = 0;
    if (!line) return list;
    std::vector<Hinge_Row> rows;
    for (Model_Area* a = First_Position_With_Line(line); a && int(rows.size()) < Max_Positions;
         a = Next_Position_With_Line(line))
        rows.push_back(Hinge_Row{a});
    if (rows.empty()) {
        Init_Message();
        Fill_Message("Damit der Linie Scharnier- bzw. Schlitzeigenschaften");
        Fill_Message("zugeordnet werden k\x94nnen, muss die Line als Rand"); // können
        Fill_Message("mindestens einer Position erkl\x84rt worden sein!");  // erklärt
        Draw_Message();
        return list;
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Hinge_Row& a, const Hinge_Row& b) {
        return Get_Area_Ext_Number(a.position) < Get_Area_Ext_Number(b.position);
    });
    // Entries are matched to rows by position. One whose position is no longer at the line finds
    // no row and is therefore gone after confirmation.
    for (int k = 0; list && k < list->count; ++k) {
        const Line_Hinge& h = list->entries[k];
        for (Hinge_Row& r : rows)
            if (r.position == h.position && h.kind > 0) {
                r.kind = h.kind;
                r.values[0] = h.CV, r.values[1] = h.CMl, r.values[2] = h.CMm;
                std::snprintf(r.name, sizeof r.name, "%s", h.name ? h.name : "");
            }
    }
    constexpr int W = 486, H = 257;
    int x0, y0;
    const int n = Open_Area_Sheet(hinge_place, W, H, "Scharniere, Schlitze und Linienfedermodule",
                                  "SCHARNIERE", 1, &x0, &y0);
    if (n == -2) return list;
    static int always = 1;
    int edit_row = -1;
    const int heading = Nearest_RGB_Color(68, 128, 168), black = Nearest_RGB_Color(0, 0, 0);
    // The texts live outside fill, so their characters last as long as the sheet. The sheet also
    // gets the addresses of fields in rows, so neither vector may change its size while it is
    // open.
    std::vector<std::string> labels(rows.size());
    auto fill = [&]() {
        Free_View_Area_Items(n);
        int spring = -1;
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k].kind == Hinge_Linienfeder) spring = int(k);
        Add_Text_to_View_Area(n, 6, 14, "Anschluss der Positionen", 0x10000 | 4096, heading, 0);
        Add_Text_to_View_Area(n, 6, 28, "an die globale Linie:", 0x10000 | 4096, heading, 0);
        static const char* const columns[4] = {"Feder", "Scharnier", "Schlitz", "normal"};
        for (int c = 0; c < 4; ++c)
            Add_Rotated_Text_to_View_Area(n, 24 + 20 * c, 92, columns[c], 4098, black, 90);
        Add_Text_to_View_Area(n, 150, 92, "in Position", 4098, black, 0);
        static const int kinds[4] = {Hinge_Linienfeder, Hinge_Scharnier, Hinge_Schlitz,
                                     Hinge_Normal};
        for (size_t k = 0; k < rows.size(); ++k) {
            Hinge_Row& r = rows[k];
            const int y = 112 + 20 * int(k);
            // Only one row at a time can be a spring. With row 1 of three set to Feder, the Feder
            // choice is active only in row 1, and so is its edit button; with none set, the choice
            // is open in all rows.
            r.spring_active = spring < 0 || spring == int(k);
            r.edit_active = spring == int(k);
            for (int c = 0; c < 4; ++c)
                Add_Alternativ_Text_to_View_Area(n, 24 + 20 * c, y, "", 4098, black, kinds[c],
                                                 &r.kind, c == 0 ? &r.spring_active : &always);
            Add_Bitmap_Button_to_View_Area(n, 104, y - 12, 16, 14, "schaniere.bmp", 0, 1, 0,
                                           "bearbeiten", int(k), &edit_row, &r.edit_active);
            char text[64];
            std::snprintf(text, sizeof text, "%d: %s", Get_Area_Ext_Number(r.position),
                          Trimmed_Name(Get_Area_Name(r.position)).c_str());
            labels[k] = text;
            Add_Text_to_View_Area(n, 150, y, labels[k].c_str(), 4098, black, 0);
        }
    };
    const int code = Run_Area_Sheet(
        n, fill,
        [&]() {
            if (edit_row < 0 || edit_row >= int(rows.size())) return;
            Hinge_Row& r = rows[size_t(edit_row)];
            // Back to -1, the sign for no button pressed, so that the spring sheet does not open
            // again without a new click.
            edit_row = -1;
            // The result is not needed, as a cancelled spring sheet leaves the row as it was. What
            // is confirmed there reaches the list only when this sheet is confirmed too.
            Edit_Line_Spring_Module(r.values, r.name);
        },
        [&]() {
            // No position left normal: the user is asked whether to correct that first.
            const bool all_hinged = std::all_of(rows.begin(), rows.end(), [](const Hinge_Row& r) {
                // A spring row counts like a normal one here: a single Feder among the rows is
                // enough for the question not to be asked.
                return r.kind == Hinge_Scharnier || r.kind == Hinge_Schlitz;
            });
            return !(all_hinged && Ask_All_Hinged());
        });
    Close_Area_Sheet(hinge_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return list;
    if (changed) *changed = 1;
    // The new entries are gathered apart from the list, whose old entries stay valid until the new
    // array exists.
    std::vector<Line_Hinge> kept;
    for (const Hinge_Row& r : rows) {
        if (r.kind <= 0) continue;
        Line_Hinge h;
        h.kind = r.kind;
        h.position = r.position;
        h.CV = r.values[0], h.CMl = r.values[1], h.CMm = r.values[2];
        const std::string name = Trimmed_Name(r.name);
        h.name = name.empty() ? nullptr : Duplicate(name.c_str());
        kept.push_back(h);
    }
    if (kept.empty()) {
        Free_Line_Hinges(list);
        return nullptr;
    }
    Line_Hinge* entries = new (std::nothrow) Line_Hinge[kept.size()];
    if (!list) list = New_Line_Hinges();
    if (!entries || !list) {
        // The duplicated names still belong to kept, and a vector of plain entries does not free
        // them, so it is done by hand here.
        for (Line_Hinge& h : kept)
            delete[] h.name;
        delete[] entries;
        return list;
    }
    // Copies the name pointers as they are, which passes their ownership to the new array. The
    // names in kept must not be deleted after this.
    std::copy(kept.begin(), kept.end(), entries);
    Free_Entries(list);
    list->entries = entries;
    list->count = int(kept.size());
    return list;
}
