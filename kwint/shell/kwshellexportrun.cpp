/*
 * Runs the export of the shell as a folded-plate component, from the settings sheet to the
 * finished model file. Export_Shell_Component asks for the settings, has the component created,
 * saves the shell so that its calculation input is fresh, and then writes the model. Each block of
 * the model grows in a piece file of its own, because its record count must stand before its
 * records and is known only at the end. The settings and the base path are kept at file level and
 * pass data between these steps.
 */
#include "kwint/shell/kwshellexportrun.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmailbox.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgbox.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwshellexp.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/shell/kwshellexport.h"
#include "kwint/shell/kwshellexportload.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

// Every generatrix object numbers its segments within a block of 100.
constexpr int Fewest_Segments = 3, Most_Segments = 99;

// Stays between 3 and 99: numbers are formed as 100 k + i + 1, so a hundredth segment would run
// into the next block.
int segments = 12;
int with_loads = 1;
Sheet_Place sheet_place;
std::string base_path;
// A double because the sheet's number field writes through a pointer to it; Edit_Export_Sheet
// copies it from and back to the segment count.
double sheet_count = 12; // the count as the sheet edits it

// Codes are what the sheet loop receives, answers are what the two buttons store; both use the
// value 1, so the two must not be mixed.
enum { Code_Cancel = 1, Code_Area = 3 };
enum { Answer_Cancel = 1, Answer_Export = 2 };
constexpr int Sheet_W = 350, Sheet_H = 250;

void Cannot_Open(const std::string& path) {
    Message_Box({"Die Datei", path.c_str(), "kann nicht ge\x94" "ffnet werden!"}); // geöffnet
}

// The pieces of the model file, each a file of its own beside it until it is copied in.
enum { Points, Lines, Areas, Design, Material, Selection, Load, Pieces };
const char* const Piece_Suffix[Pieces] = {".points", ".lines", ".areas", ".beme",
                                          ".mater",  ".select", ".aload"};

// Owns the open files of one export. Any return that leaves done unset makes the destructor remove
// the model file along with the pieces, so no half-written model remains.
struct Export_Files {
    std::string base;
    FILE* piece[Pieces] = {};
    FILE* model = nullptr;
    bool done = false; // the model file is whole and stays
    ~Export_Files() { Close_And_Remove(!done); }
    std::string Piece_Path(int k) const { return base + Piece_Suffix[k]; }
    std::string Model_Path() const { return base + ".KWD"; }
    // Closes what is open and removes every piece; the model file too when it is not done.
    // Answers 0 when a close failed.
    int Close_And_Remove(bool model_too) {
        // Runs again from the destructor after an explicit call, so each handle is set to null
        // once closed. Files are closed before removal, since Windows normally refuses to delete
        // an open one.
        int ok = 1;
        for (int k = 0; k < Pieces; ++k) {
            if (piece[k] && std::fclose(piece[k]) != 0) ok = 0;
            piece[k] = nullptr;
            plat::Remove_File(Piece_Path(k));
        }
        if (model && std::fclose(model) != 0) ok = 0;
        model = nullptr;
        if (model_too) plat::Remove_File(Model_Path());
        return ok;
    }
};

// Copies the piece (closed for writing, opened again for reading) under its block line
// "NAME count".
int Append_Block(Export_Files& f, int k, const char* name, int count) {
    // Buffered data may reach the disk only at the close, so a failed close means an incomplete
    // piece. The handle is void either way and is cleared so that it is not closed twice.
    if (f.piece[k] && std::fclose(f.piece[k]) != 0) {
        f.piece[k] = nullptr;
        return 0;
    }
    f.piece[k] = nullptr;
    FILE* in = plat::Fopen(f.Piece_Path(k), "rb");
    if (!in) return 0;
    // The count comes from the caller's running totals and has to match the records in the piece;
    // nothing compares them here.
    std::fprintf(f.model, "%s %d\n", name, count);
    Append_Export_Piece(f.model, in);
    std::fclose(in);
    plat::Remove_File(f.Piece_Path(k));
    // The error mark of a stream stays set, so this also reports failures of earlier writes to the
    // model.
    return std::ferror(f.model) ? 0 : 1;
}

// The shell calculation input of the current component (written by the save of the export).
std::string Shell_Input_Path() {
    return std::string(Component_Identifier()) + "XXKE.EIN";
}

} // namespace

int Export_Segment_Count(void) {
    return segments;
}
void Set_Export_Segment_Count(int count) {
    // A count out of range is ignored and the old one stays.
    if (count >= Fewest_Segments && count <= Most_Segments) segments = count;
}
int Export_With_Loads(void) {
    return with_loads;
}
void Set_Export_With_Loads(int on) {
    with_loads = on ? 1 : 0;
}
const char* Export_Base_Path(void) {
    // The pointer is good only until the base path is set again.
    return base_path.c_str();
}
void Set_Export_Base_Path(const char* path) {
    base_path = path ? path : "";
}

// The name becomes both a folder and a file name, so it must not contain anything that leads to
// another folder: "a/b", "C:x" and "..x" are refused, while "Silo.1" passes.
int Is_Plain_Component_Name(const char* name) {
    if (!name || !*name) return 0;
    const std::string s = name;
    if (s.find_first_of("/\\:") != std::string::npos) return 0;
    if (s.find("..") != std::string::npos) return 0;
    // Read as unsigned, since umlauts above 127 could otherwise be negative and count as control
    // characters.
    for (unsigned char c : s)
        if (c < ' ') return 0;
    return 1;
}

int Export_Shell_As_Folded_Plate(void) {
    const int n = segments;
    if (base_path.empty() || n < Fewest_Segments || n > Most_Segments) return 0;
    Export_Files f;
    f.base = base_path;
    f.model = plat::Fopen(f.Model_Path(), "wb");
    // The first file that fails to open ends the loop. The load piece is opened only when loads
    // are wanted, so the check below lets it be null otherwise.
    for (int k = 0; f.model && k < Pieces; ++k) {
        if (k == Load && !with_loads) continue;
        f.piece[k] = plat::Fopen(f.Piece_Path(k), "wb");
        if (!f.piece[k]) break;
    }
    bool opened = f.model != nullptr;
    for (int k = 0; opened && k < Pieces; ++k)
        if (!f.piece[k] && (k != Load || with_loads)) opened = false;
    if (!opened) {
        f.Close_And_Remove(true);
        Cannot_Open(f.Model_Path());
        return 0;
    }
    Free_Export_Lists();
    Free_Export_Loads();
    // Must come before the loads are read, because Read_Export_Loads builds the ring bases from
    // the running numbers.
    Renumber_Points();
    Renumber_Lines();
    // The loads come from the input this save has just written; without it there are none to
    // take over, and an older file's loads must not reach the new component.
    if (with_loads && !Read_Export_Loads(Shell_Input_Path().c_str())) {
        f.Close_And_Remove(true);
        Free_Export_Loads();
        Message_Box({"Die Datei", Shell_Input_Path().c_str(), "kann nicht ge\x94" "ffnet werden!", " ",
             "Die Lasten k\x94nnen nicht exportiert werden."}); // geöffnet, können
        return 0;
    }
    std::fputs("GLOBALS 4\n0.500000\n1 1 30000.000000\n-1\n2 0 1 1 1 1 1 1 1 1 1\n"
               "3.000000 1.500000 0.500000\n20.000000 2.000000 20.000000\n\n",
               f.model);
    // These totals place the number blocks: N sets where the meridian lines start, M and the
    // highest position where the load areas may start.
    int N = 0, M = 0, highest_position = 0;
    for (Model_Point* p = First_Point(); p; p = p->next) ++N;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        ++M;
        if (l->number > highest_position) highest_position = l->number;
    }
    Export_Load_Counts c;
    for (Model_Point* p = First_Point(); p; p = p->next) {
        double X, Y, Z;
        Get_Point_Coords(p, &X, &Y, &Z);
        const int k = Get_Point_Running_Number(p);
        c.points += Write_Export_Ring_Points(f.piece[Points], k, X, Z, n);
        c.lines += Write_Export_Ring_Lines(f.piece[Lines], k, X, n);
    }
    bool ok = true;
    // Counts skipped lines as well, so the meridian blocks stay within the M blocks set aside when
    // first_free is worked out.
    int j = 0;
    for (Model_Line* l = First_Line(); l && ok; l = l->next, ++j) {
        if (!l->start || !l->end || !l->shell) continue;
        double a[3], b[3], sv[6], ev[6];
        Get_Point_Coords(l->start, &a[0], &a[1], &a[2]);
        Get_Point_Coords(l->end, &b[0], &b[1], &b[2]);
        Get_Point_Springs(l->start, sv);
        Get_Point_Springs(l->end, ev);
        // Translations in X (radial) and Z, rotation about Y.
        const double ss[3] = {sv[0], sv[2], sv[4]}, es[3] = {ev[0], ev[2], ev[4]};
        const int S = 100 * Get_Point_Running_Number(l->start);
        const int E = 100 * Get_Point_Running_Number(l->end);
        // Meridians lie above the ring lines: with 5 points and 12 segments the last ring line is
        // 512 and the first meridian 601.
        const int m = 100 * (N + 1 + j), P = l->number;
        const int kind = Export_Line_Kind(a[0], a[2], b[0], b[2], l->shell->haunched);
        c.lines += Write_Export_Meridian_Lines(f.piece[Lines], kind, m, S, E, n);
        Collect_Export_Segment_Planes(P, a[0], a[2], b[0], b[2], ss, es, S, E, n);
        const int positions =
            Write_Export_Positions(f.piece[Areas], f.piece[Design], l, kind, P, m, S, E, n);
        // A line without positions, or a failed write, ends the loop and with it the export; a
        // plate lacking one of its lines is not kept.
        ok = positions > 0 &&
             Write_Export_Area_Material(f.piece[Material], kind, l->shell, P, S, E, n) &&
             Write_Export_Selection_List(f.piece[Selection], kind, P, n);
        c.areas += positions;
    }
    // Taken before load areas are added to c.areas: AREA_MAT and AREA_BEM have records for
    // positions only, while AREAS counts both.
    const int positions = c.areas;
    if (ok && with_loads) {
        // The load-area blocks lie above the meridian blocks and above every position.
        const int first_free = std::max(100 * (N + 1 + M), 100 * (highest_position + 1));
        // Adds to the point, line and area pieces and to their counts, so it has to run before any
        // of them is copied into the model. With 5 points, 4 lines and highest position 20, the
        // first block is the larger of 1000 and 2100.
        Write_Export_Area_Loads(f.piece[Load], f.piece[Points], f.piece[Lines], f.piece[Areas],
                                n, first_free, &c);
    }
    Write_Export_Planes(f.model);
    // Goes in while the selection piece is still open; Append_Block closes it.
    if (ok) ok = std::fputs("0\n", f.piece[Selection]) >= 0;
    ok = ok && Append_Block(f, Points, "POINTS", c.points);
    ok = ok && Append_Block(f, Lines, "LINES", c.lines);
    if (ok) Write_Export_Supports(f.model);
    ok = ok && Append_Block(f, Areas, "AREAS", c.areas);
    ok = ok && Append_Block(f, Material, "AREA_MAT", positions);
    ok = ok && Append_Block(f, Design, "AREA_BEM", positions);
    if (ok && with_loads) {
        ok = Einw_Write_Einwirk2003(f.model) && Nchw_Write_Nachweise2003(f.model);
        if (ok) Write_Export_Line_Loads(f.model, n);
        ok = ok && Append_Block(f, Load, "AREA_LOADS", c.area_loads);
    }
    ok = ok && Append_Block(f, Selection, "SELLECTIONLISTS", 1);
    // Reached on failure too, so the lists do not carry over into the next export.
    Free_Export_Lists();
    Free_Export_Loads();
    // A full disk may show only when the buffer is emptied, so flush, error mark and close are
    // each checked before the model counts as whole.
    if (ok && std::fflush(f.model) != 0) ok = false;
    if (ok && std::ferror(f.model)) ok = false;
    FILE* model = f.model;
    // Cleared before the close, or Close_And_Remove would close the same handle again.
    f.model = nullptr;
    if (std::fclose(model) != 0) ok = false;
    f.done = ok;
    f.Close_And_Remove(!ok);
    if (!ok) {
        Message_Box({"Die Datei", f.Model_Path().c_str(), "kann nicht geschrieben werden!"});
        return 0;
    }
    return 1;
}

// Sets the base path only for an accepted name; on a 0 the former path stays. With root "C:\P" and
// name "Silo" the base is "C:\P\Silo\Silo", to which the export adds the file endings.
int Create_Export_Component(void) {
    const char* exec = QRNGetEnv("EXEC");
    // A std::string must not be built from a null pointer, hence the empty text when the variable
    // is not set.
    const std::string mask = std::string(exec ? exec : "") + "\\Q7-KELF1\\DATA\\XMaske.msk";
    const char* name = Perform_CreateObject_Action(105, "aus Q7-KELF", mask.c_str(),
                                                   "von Q7-KELF automatisch erzeugt", 1);
    if (!name) return 0; // the environment has told the user why
    if (!Is_Plain_Component_Name(name)) {
        Message_Box({"Die Projektverwaltung hat einen ung\x81ltigen Bauteilnamen", name, // ungültigen
             "geliefert. Der Export wird abgebrochen."});
        return 0;
    }
    // Every component has a folder of its own under the project's root, named as its files.
    base_path = std::string(CurOb_Rootpath()) + "\\" + name + "\\" + name;
    return 1;
}

// Rebuilds the whole area each time. The widgets write straight into with_loads, sheet_count and
// the caller's answer, so these must live as long as the area runs.
void Fill_Export_Sheet(int area, int* answer) {
    Free_View_Area_Items(area);
    const int white = Nearest_RGB_Color(255, 255, 255), black = Nearest_RGB_Color(0, 0, 0);
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture("Export.bmp").c_str(), 5, 5, 5 + 342 - 1,
                            5 + 205 - 1, white);
    Add_Logical_Text_to_View_Area(area, 40, 108, "                      ", 0, black, &with_loads,
                                  nullptr);
    Add_Float_to_View_Area(area, 207, 136, &sheet_count, "%2.0f", 0, black, nullptr);
    const std::string strip = Dlgkit_Picture("Glory3.bmp");
    const int grey = Nearest_RGB_Color(192, 192, 192);
    Add_Bitmap_Button_to_View_Area(area, 250, 105, 36, 36, strip.c_str(), 0, grey, 18,
                                   "abbrechen", Answer_Cancel, answer, nullptr);
    Add_Bitmap_Button_to_View_Area(area, 290, 105, 36, 36, strip.c_str(), 72, grey, 18,
                                   "Exportaktion\njetzt durchf\x81hren", Answer_Export, answer,
                                   nullptr); // durchführen
    Activate_View_Area(area);
}

int Edit_Export_Sheet(void) {
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(sheet_place, Sheet_W, Sheet_H, "Exportieren", Code_Area, &x0, &y0))
        return 0;
    Set_Windows_Break_Button(Code_Cancel);
    const int ax0 = x0 + 6, ay0 = y0 + 37, ax1 = x0 + Sheet_W - 6, ay1 = y0 + Sheet_H - 6;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    int answer = 0;
    // Starts from the count in force, dropping any refused entry left from the last time.
    sheet_count = segments;
    Activate_Prop_Sheet();
    if (area >= 0) Fill_Export_Sheet(area, &answer);
    for (;;) {
        const int code = Next_Sheet_Code(Code_Cancel);
        // Without a view area there are no buttons to answer with, so the sheet ends as cancelled.
        if (code == Code_Cancel || area < 0) {
            answer = Answer_Cancel;
            break;
        }
        if (code != Code_Area) continue;
        Run_View_Area(area);
        // Decimals are cut before the check: 99.7 passes as 99, and 2.9 is refused as 2.
        const double edited = std::trunc(sheet_count);
        if (answer == Answer_Export && !(edited >= Fewest_Segments && edited <= Most_Segments)) {
            Message_Box({"Die Anzahl der Segmente muss zwischen 3 und 99 liegen!"});
            // Without this reset the loop would end with the refused count.
            answer = 0;
        }
        if (answer) break;
        Fill_Export_Sheet(area, &answer);
    }
    // Runs after a cancel too, so a valid count is remembered for the next time; an invalid one
    // leaves the old count.
    if (std::trunc(sheet_count) >= Fewest_Segments && std::trunc(sheet_count) <= Most_Segments)
        segments = int(sheet_count);
    Keep_Sheet_Place(sheet_place, x0, y0, Sheet_W, Sheet_H);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return answer == Answer_Export ? 1 : 0;
}

// Each step runs only if the one before succeeded, so a cancelled sheet creates no component. The
// save must precede the export, which reads the loads from the file it writes.
int Export_Shell_Component(void) {
    if (!Edit_Export_Sheet()) return 0;
    if (!Create_Export_Component()) return 0;
    // The loads are read back from the shell input of this save: an older one must not stand in
    // for an input the save could not write.
    plat::Remove_File(Shell_Input_Path());
    Save_Data_State();
    if (!Export_Shell_As_Folded_Plate()) return 0;
    Message_Box({"Export-Aktion erfolgreich durchgef\x81hrt.", " ", // durchgeführt
         "Das Bauteilsymbol befindet sich oben links", "im aktuell ge\x94" "ffneten Projektordner."});
    return 1;
}
