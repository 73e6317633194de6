#include "kwint/geometry/kwlineio.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwint/app/kwcarry.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsteel.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/shell/kwshellmat.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinks.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwhinge.h"
#include "kwint/positions/kwlsupport.h"
#include "kwint/btnkwint2/stbemop.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/ui.h"

namespace {

template <class T> int Count_With(T* Model_Line::*field) {
    int n = 0;
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->*field) ++n;
    return n;
}

// The member design options (BEAM_BEM), one block per member line by its running number. A
// block that cannot be read leaves the rest out of step: the sub-section ends there with one
// read error, the blocks before it kept.
void Read_Member_Options(FILE* file, const std::unordered_map<int, Model_Line*>& lines) {
    int n = 0;
    if (!Find_Key_Line("BEAM_BEM", file, &n)) return;
    for (int k = 0; k < n; ++k) {
        int running = 0;
        Stab_BemeOps* record = Read_Stab_BemeOps(&running, file);
        if (!record) {
            Report_Section_Read_Error("BEAM_BEM", k + 1);
            return;
        }
        Model_Line* l = Running_Lookup(lines, running);
        if (!l) {
            Free_Stab_BemeOps(record);
            continue;
        }
        Free_Stab_BemeOps(l->member_options);
        l->member_options = record;
    }
}

} // namespace

int Write_Lines(FILE* file) {
    if (!file) return 0;
    const int cls = Problem_Class();
    int ok = Printed_Ok(std::fprintf(file, "\nLINES %d\n", Count_Lines()));
    int running = 0;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        l->running = ++running;
        ok &= Printed_Ok(std::fprintf(file, "%d %d %d %d %d \xAE%s\xAF\n", l->running, l->number,
                                      l->layer, l->start ? l->start->running : 0,
                                      l->end ? l->end->running : 0, l->name));
    }
    ok &= Printed_Ok(std::fprintf(file, "\nCIRCLES %d\n", Count_With(&Model_Line::arc)));
    for (const Model_Line* l = First_Line(); l; l = l->next)
        if (l->arc) {
            ok &= Printed_Ok(std::fprintf(file, "%d ", l->running));
            ok &= Write_Arc(file, l->arc);
        }
    ok &= Printed_Ok(std::fprintf(file, "\nLINE_GEN %d\n", Count_With(&Model_Line::generation)));
    for (const Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Line_Generation(l->generation, l->running, file);
    if (cls == Class_Ebener_Rahmen) {
        Write_Udef_Stguten(file);
        ok &= Printed_Ok(std::fprintf(file, "\nDUMA_MAT %d\n", Count_With(&Model_Line::section)));
        for (const Model_Line* l = First_Line(); l; l = l->next)
            if (l->section) ok &= Write_Frame_Material(l->section, l->running, file);
    } else if (cls == Class_Rotationsschale) {
        ok &= Printed_Ok(std::fprintf(file, "\nKELF_MAT %d\n", Count_With(&Model_Line::shell)));
        for (const Model_Line* l = First_Line(); l; l = l->next)
            if (l->shell) ok &= Write_Shell_Material(l->shell, l->running, file);
    } else {
        ok &= Printed_Ok(std::fprintf(file, "\nBEAM_MAT %d\n", Count_With(&Model_Line::beam)));
        for (const Model_Line* l = First_Line(); l; l = l->next)
            ok &= Write_Beam_Mat_Section(l->beam, l->running, file);
    }
    if (cls == Class_Rotationsschale) {
        ok &= Printed_Ok(
            std::fprintf(file, "\nKELF_BEM %d\n", Count_With(&Model_Line::shell_options)));
        for (const Model_Line* l = First_Line(); l; l = l->next)
            if (l->shell_options) ok &= Write_Faltwerk_BemeOps(l->shell_options, l->running, file);
    } else {
        ok &= Printed_Ok(std::fprintf(file, "\nBEAM_BEM %d\n",
                                      Count_With(&Model_Line::member_options)));
        for (const Model_Line* l = First_Line(); l; l = l->next)
            Write_Stab_BemeOps(l->member_options, l->running, file);
        ok &= std::ferror(file) ? 0 : 1;
    }
    ok &= Printed_Ok(std::fprintf(file, "\nLINE_LAG %d\n", Count_With(&Model_Line::support)));
    for (const Model_Line* l = First_Line(); l; l = l->next)
        ok &= Write_Line_Support(l->support, l->running, file);
    return Write_Done(file, ok);
}

int Read_Lines_from_Input_File(FILE* file) {
    if (!file) return 0;
    const int cls = Problem_Class();
    int n = 0, read = 0;
    if (Find_Key_Line("LINES", file, &n)) {
        const std::unordered_map<int, Model_Point*> points =
            Running_Index(First_Point(), size_t(Count_Points()));
        for (int k = 0; k < n; ++k) {
            int running = 0, number = 0, layer = 0, a = 0, b = 0;
            char name[256];
            if (std::fscanf(file, "%d%d%d%d%d", &running, &number, &layer, &a, &b) != 5 ||
                Read_Quoted_String(file, name) <= 0) {
                Report_Section_Read_Error("LINES", k + 1);
                break;
            }
            Model_Line* l = New_Line();
            l->running = running, l->number = number, l->layer = layer;
            l->start = Running_Lookup(points, a);
            l->end = Running_Lookup(points, b);
            l->start_number = l->start ? l->start->number : 0;
            l->end_number = l->end ? l->end->number : 0;
            std::snprintf(l->name, sizeof l->name, "%.20s", name);
            if (l->start) ++l->start->line_count;
            if (l->end) ++l->end->line_count;
            ++read;
        }
    }
    const std::unordered_map<int, Model_Line*> lines =
        Running_Index(First_Line(), size_t(Count_Lines()));
    if (Find_Key_Line("CIRCLES", file, &n)) {
        for (int k = 0; k < n; ++k) {
            int running = 0;
            if (std::fscanf(file, "%d", &running) != 1) {
                Report_Section_Read_Error("CIRCLES", k + 1);
                break;
            }
            Model_Line* l = Running_Lookup(lines, running);
            Line_Arc* arc = Read_Arc(file);
            if (!arc) {
                // The line stays straight; the break is reported and the records after it are
                // out of step, so the sub-section ends here.
                Report_Section_Read_Error("CIRCLES", k + 1);
                break;
            }
            if (!l) {
                // An entry naming no line ends only this loop: the sub-sections after it are
                // found by their keywords.
                Free_Arc(arc);
                Report_Section_Read_Error("CIRCLES", k + 1);
                break;
            }
            Free_Arc(l->arc);
            l->arc = arc;
            Update_Line_End_Coords(l);
            Calc_Arc(Arc_From_Relative, l, arc);
        }
    }
    Read_Sub_Section<Model_Line, Line_Generation>(file, "LINE_GEN", lines, Read_Line_Generation,
                                                  Free_Line_Generation, &Model_Line::generation);
    if (cls == Class_Ebener_Rahmen) {
        Read_Udef_Stguten(file);
        Read_Sub_Section<Model_Line, Frame_Section>(file, "DUMA_MAT", lines, Read_Frame_Material,
                                                    Free_Frame_Section, &Model_Line::section);
    } else if (cls == Class_Rotationsschale) {
        Read_Sub_Section<Model_Line, Shell_Material>(file, "KELF_MAT", lines, Read_Shell_Material,
                                                     Free_Shell_Material, &Model_Line::shell);
    } else {
        Read_Sub_Section<Model_Line, Beam_Material>(file, "BEAM_MAT", lines, Read_Beam_Material,
                                                    Free_Beam_Material, &Model_Line::beam);
        // A beam has member design options (BEAM_BEM, when it holds the line, replaces these).
        for (Model_Line* l = First_Line(); l; l = l->next)
            if (l->beam && !l->member_options) l->member_options = Make_Stab_BemeOps();
    }
    if (cls == Class_Rotationsschale)
        Read_Sub_Section<Model_Line, Faltwerk_BemeOps>(file, "KELF_BEM", lines,
                                                       Read_Faltwerk_BemeOps, Free_Faltwerk_BemeOps,
                                                       &Model_Line::shell_options, 1, nullptr, 1);
    else
        Read_Member_Options(file, lines);
    Read_Sub_Section<Model_Line, Line_Support>(file, "LINE_LAG", lines, Read_Line_Support,
                                               Free_Line_Support, &Model_Line::support);
    return read;
}

void Refresh_Line_Materials_After_Read(void) {
    // The grades follow the norm of the verifications, which are read after the lines: only the
    // whole model decides which values a grade or class gives.
    const int cls = Problem_Class();
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (cls == Class_Ebener_Rahmen) Update_Frame_Material_Values(l->section);
        else if (cls == Class_Rotationsschale) Refresh_Shell_Material_Values(l->shell);
        else Refresh_Beam_Material_Grade(l->beam);
    }
}

int Write_Scharniere(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nSCHANIERE %d\n", Count_With(&Model_Line::hinges)));
    for (Model_Line* l = First_Line(); l; l = l->next)
        if (l->hinges) ok &= Write_Hinge_Records(l->hinges, l, l->running, file);
    return Write_Done(file, ok);
}

int Read_Scharniere(FILE* file) {
    int n = 0;
    if (!file || !Find_Key_Line("SCHANIERE", file, &n)) return 0;
    const std::unordered_map<int, Model_Line*> lines =
        Running_Index(First_Line(), size_t(Count_Lines()));
    int attached = 0;
    for (int k = 0; k < n; ++k) {
        int running = 0;
        Line_Hinges* list = Check_Hinges_And_Slots(&running, file);
        if (!list) {
            // A record of no data (" 2 n 0", an old one without position) is no break; one
            // that stops short is.
            if (!Last_Hinge_Record_Broken()) continue;
            Report_Section_Read_Error("SCHANIERE", k + 1);
            break;
        }
        Model_Line* l = Running_Lookup(lines, running);
        if (!l) {
            Free_Line_Hinges(list);
            continue;
        }
        Free_Line_Hinges(l->hinges);
        l->hinges = list;
        ++attached;
    }
    return attached;
}
