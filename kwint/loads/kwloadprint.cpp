/*
 * Prints the table of point loads of one load case in the markup of the print list, and marks the
 * points that carry such loads. The title block is written only when the first matching load is
 * met, so a load case without point loads leaves nothing in the file, and the end line follows
 * only after a title. Titles, units and value rows are each chosen by the problem class in a place
 * of their own, so a change to one class touches all three.
 */
#include "kwint/loads/kwloadprint.h"

#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwpload.h"
#include "vemoextr/editors/einwedit.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"

namespace {

// The print option "Tabelle: Punktlasten".
constexpr int Point_Load_Table_Option = 75;

// A column title: the letter with its index in the list's subscript markup.
std::string Title(char letter, char index) {
    // Title('P', 'X') gives six bytes: P, 0xCE, a backslash, X, 0xCE and r. The length of the
    // string therefore says nothing about the width in print.
    return std::string(1, letter) + "\xCE\\" + index + "\xCEr";
}

// The title line of the class: " Punkt  Syst." and the column titles.
std::string Title_Line(int cls) {
    std::string line = " Punkt  Syst.";
    auto titles = [&](const char* const (*t)[2], int n, int gap) {
        for (int k = 0; k < n; ++k) {
            line += std::string(size_t(gap), ' ');
            line += Title(t[k][0][0], t[k][0][1]);
            // The name in brackets is the one for the r-s-t axes, as a row may hold its values in
            // either system: "PX" with "Pr" becomes PX(Pr).
            if (t[k][1]) line += "(" + Title(t[k][1][0], t[k][1][1]) + ")";
        }
    };
    static const char* const global[6][2] = {{"PX", "Pr"}, {"PY", "Ps"}, {"PZ", "Pt"},
                                             {"MX", "Mr"}, {"MY", "Ms"}, {"MZ", "Mt"}};
    static const char* const wall[3][2] = {{"Px", "Pr"}, {"Py", "Ps"}, {"Mz", "Mt"}};
    static const char* const plate[3][2] = {{"Pz", "Pt"}, {"Mx", "Mr"}, {"My", "Ms"}};
    switch (cls) {
    case Class_Faltwerk: titles(global, 6, 5); break;
    case Class_Scheibe: titles(wall, 3, 5); break;
    case Class_Platte: titles(plate, 3, 5); break;
    default:
        // No bracketed names here, so the gaps are wider than the five blanks used above.
        line += "       " + Title('P', 'X');
        line += "         " + Title('P', 'Z');
        line += "         " + Title('M', 'Y');
        // The byte 0x84 is the letter ä in the DOS code page; the texts of the list are in that
        // encoding.
        if (cls == Class_Rotationsschale) line += "    Laufl\x84nge";
        break;
    }
    return line + "\n";
}

void Head(FILE* f, int cls, int number) {
    // This test relies on the numeric order of the class constants.
    if (cls <= Class_Platte) OLI_setBookmark(f, oli::kBookmarkLeaf, "Punktlasten");
    std::fputs("#SHOWTABLE\n", f);
    std::fputs(cls == Class_Scheibe ? " 1 0 2\n" : " 1 0 0\n", f);
    std::fprintf(f, cls == Class_Rotationsschale ? " Ringlasten in Lastfall %d\n"
                                                  : " Punktlasten in Lastfall %d\n",
                 number);
    // The unit line has one entry for each number printed in a row: six for Class_Faltwerk, four
    // for Class_Rotationsschale and three for the others.
    switch (cls) {
    case Class_Faltwerk:
        std::fputs(" 1 1 -1 -1 3\n 6.0 13.0 46.0\n", f);
        std::fputs(Title_Line(cls).c_str(), f);
        std::fputs("   -      -         kN         kN         kN        kNm        kNm        kNm\n", f);
        break;
    case Class_Scheibe:
        std::fputs(" \n Das Moment Mz wirkt in der Scheibenebene gegen den Uhrzeigersinn positiv!\n", f);
        std::fputs(" 1 1 -1 -1 2\n 6.0 13.0\n", f);
        std::fputs(Title_Line(cls).c_str(), f);
        std::fputs("   -      -         kN         kN         kNm\n", f);
        break;
    case Class_Platte:
        std::fputs(" 1 1 -1 -1 2\n 6.0 13.0\n", f);
        std::fputs(Title_Line(cls).c_str(), f);
        std::fputs("   -      -         kN        kNm        kNm\n", f);
        break;
    case Class_Rotationsschale:
        std::fputs(" 1 1 -1 -1 3\n 6.0 13.0 46\n", f);
        std::fputs(Title_Line(cls).c_str(), f);
        std::fputs("   -      -        kN/m       kN/m       kNm/m      m\n", f);
        break;
    default:
        std::fputs(" 1 1 -1 -1 2\n 6.0 13.0\n", f);
        std::fputs(Title_Line(cls).c_str(), f);
        std::fputs("   -      -         kN         kN         kNm\n", f);
        break;
    }
}

} // namespace

void Mark_Point_Load_Points(int loadcase) {
    // Marks are only set here, never cleared; a point with several loads is just marked again.
    for (const Point_Load* p = First_Point_Load(); p; p = p->next)
        if (p->loadcase == loadcase && p->point) Set_Point_Mark(p->point);
}

void Print_Point_Loads(FILE* file, int loadcase) {
    if (!file || !Oli_Option(Point_Load_Table_Option)) return;
    const int cls = Problem_Class();
    bool first = true;
    for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
        // A load without a point has no number to print, so it gets no row and cannot start the
        // table either.
        if (p->loadcase != loadcase || !p->point) continue;
        // The title shows the load-case number the user knows, not the internal key that the loads
        // carry.
        if (first) Head(file, cls, Einw_Number_Of_Id(1, loadcase));
        first = false;
        // The literal is split after \xCE because b is a hex digit and would otherwise be read as
        // part of the escape.
        std::fprintf(file, " \xCE" "b%5d\xCEr ", Get_Point_Ext_Number(p->point));
        std::fputs(p->axes == 1 ? " r-s-t" : " X-Y-Z", file);
        const double* v = p->value;
        switch (cls) {
        case Class_Faltwerk:
            std::fprintf(file, " %10.3f %10.3f %10.3f", v[0], v[1], v[2]);
            std::fprintf(file, " %10.3f %10.3f %10.3f\n", v[3], v[4], v[5]);
            break;
        // For plates these are Pz, Mx and My, in the order of the titles.
        case Class_Platte: std::fprintf(file, " %10.3f %10.3f %10.3f\n", v[2], v[3], v[4]); break;
        case Class_Rotationsschale:
            // PX, PZ and MY per metre of ring, then the length of the ring, 2 pi times the point's
            // X: for X = 5 this prints 31.416.
            std::fprintf(file, " %10.3f %10.3f %10.3f %8.3f\n", v[0], v[2], v[4],
                         p->point->X * 6.283185307179);
            break;
        default: std::fprintf(file, " %10.3f %10.3f %10.3f\n", v[0], v[2], v[4]); break;
        }
    }
    // Without a title block there is no text to close.
    if (!first) std::fputs("#END_OF_TEXT\n", file);
}

// Not built yet beside the point loads (their symbols: loads/kwploadview): nothing else is
// marked, printed, queued or imported, and the extents stay as they are.

void Mark_Loaded_Areas(int) {}
void Mark_Loaded_Lines_Of_Loadcase(int) {}
void Mark_Wheel_Load_Points(int) {}
void Print_Volume_Weights(FILE*, int) {}
void Print_Line_Loads(FILE*, int) {}
void Print_Wheel_Loads(FILE*, int) {}
void Queue_Print_Area_Loads(int) {}
void Queue_Print_Line_Loads(int) {}
void Queue_Print_Wheel_Loads(int) {}
void Area_Load_Plot_Extent(int, double*, double*, double*, double*) {}
void Line_Load_Plot_Extent(int, double*, double*, double*, double*) {}
void Extend_Extent_By_Wheel_Loads(int, double*, double*, double*, double*) {}
int Find_Link_Of_Current_Loadcase(void) {
    return 0;
}
void Show_Reaction_Load_Note(FILE*) {}
