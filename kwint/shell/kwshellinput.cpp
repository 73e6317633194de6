/*
 * Puts the calculation input of the shell together as one text stream, block after block, and
 * keeps the file only when every write succeeded. Write_Shell_Calc_Input fixes the EC3 flag first,
 * because Shell_Written_Modulus reads it to decide whether a steel modulus is reduced. The
 * segment, design and load writers return 1 or 0, and their results are gathered into one verdict
 * that is settled at the end by flush, stream state and close. Segment and design records share
 * the same thickness and bedding helpers, so both carry the same values for a segment.
 */
#include "kwint/shell/kwshellinput.h"

#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/frame/kwframeinput.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineshell.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/shell/kwshelldiv.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

// Set only by Warn_DIN18800_EC3_Shell; until its first call it is 0 and steel counts as not
// checked to EC3.
int ec3_check = 0;

std::string Input_Name(const char* identifier) {
    // "TURM12" gives "TURMXXKE.EIN", a shorter "AB" gives "ABXXKE.EIN", and null leaves just
    // "XXKE.EIN".
    return std::string(identifier ? identifier : "").substr(0, 4) + "XXKE.EIN";
}

// The bedding values as written, kN/m³: zero when off, the end values the start's when constant.
void Written_Bedding(const Shell_Material* m, double* la, double* le, double* na, double* ne) {
    *la = *le = *na = *ne = 0;
    // Callers print all four values, so a record without bedding still gives four zeros and the
    // field positions stay fixed.
    if (!m || !m->bedding) return;
    *la = m->cbl_a * 1000.0, *na = m->cbn_a * 1000.0;
    *le = (m->bedding_varies ? m->cbl_e : m->cbl_a) * 1000.0;
    *ne = (m->bedding_varies ? m->cbn_e : m->cbn_a) * 1000.0;
}

// A name between apostrophes: one of its own would end the field, so it goes as a backquote.
std::string Quoted_Name(const char* name) {
    std::string s = Pad_String(name ? name : "", 40);
    // One character replaces one character, so the padded width does not change.
    for (char& c : s)
        if (c == '\'') c = '`';
    return s;
}

} // namespace

void Warn_DIN18800_EC3_Shell(void) {
    const int ec3 = Count_Active_Nachweise_Of_Type(211), din = Count_Active_Nachweise_Of_Type(11);
    // The flag is updated on every call, also when no message follows; the message needs both
    // kinds of verification.
    ec3_check = ec3 > 0 ? 1 : 0;
    if (ec3 > 0 && din > 0) {
        Init_Message();
        Fill_Message("Es sind Nachweise nach DIN 18800 und EC3 defininiert.");
        // The literal is split after \xE1 because the following "e" is a hex digit and would be
        // read as part of the escape.
        Fill_Message("Entsprechend EC3 erfolgt die Schnittgr\x94\xE1" "enermittlung"); // ö, ß
        Fill_Message("mit \xC0(M,EMod) = 1.0!");
        Draw_Message();
    }
}

int Shell_EC3_Check(void) {
    return ec3_check;
}

double Shell_Written_Modulus(const Shell_Material* m) {
    if (!m) return 0;
    double E = m->E;
    // With E = 210000 and gamma_m = 1.1 the result is about 190909091; with the EC3 flag set it is
    // 210000000. A gamma_m of 1 or less, zero included, never divides.
    if (m->kind == 0 && m->gamma_m > 1.0 && !ec3_check) E /= m->gamma_m;
    return E * 1000.0;
}

FILE* Open_Shell_Calc_Input(const char* identifier) {
    return Open_Program_Input(Input_Name(identifier), "Q7-KELF", "V2.0");
}

int Write_Shell_Segment_Record(FILE* f, Model_Line* line, const Shell_Material* m, int number,
                               const char* name, int start, int end, double length) {
    if (!f || !m) return 0;
    // The results are joined with &=, which does not stop at a failure: the remaining lines are
    // still attempted and the final 0 tells the caller to drop the file.
    int ok = Printed_Ok(std::fprintf(f, " %d '%s' /\n", number, Quoted_Name(name).c_str()));
    double tA = 0, tE = 0, la, le, na, ne;
    Get_Shell_Thickness_m(m, &tA, &tE);
    Written_Bedding(m, &la, &le, &na, &ne);
    ok &= Printed_Ok(std::fprintf(f, "   %d %d %f %f %f %f %f %f %f /\n", start, end, tA, tE,
                                  m->alpha_t * 1e-05, la, le, na, ne));
    ok &= Printed_Ok(std::fprintf(f, "   %f %f /\n", m->nu, Shell_Written_Modulus(m)));
    // Mode 2 alone is not enough: both lists must hold at least division_count rows, otherwise the
    // segment is divided automatically.
    const bool manual = m->division_mode == 2 && m->division_count > 0 &&
                        m->element_numbers.size() >= size_t(m->division_count) &&
                        m->element_lengths.size() >= size_t(m->division_count);
    if (manual) {
        // Rows with an element number of zero or less are skipped. Lengths go from cm to m, so 4
        // elements with length 25 become "0 4 0.250 0 0".
        for (size_t k = 0; k < size_t(m->division_count); ++k)
            if (m->element_numbers[k] > 0)
                ok &= Printed_Ok(std::fprintf(f, "   0 %d %.3f 0 0 /\n", m->element_numbers[k],
                                              m->element_lengths[k] * 0.01));
    } else if (length >= 0.001) {
        // A segment shorter than 0.001 gets no division rows at all, only the closing -1.
        ok &= Auto_Divide_Shell_Segment(f, line, m);
    }
    // Closes the division list on every path, even when no row was written.
    ok &= Printed_Ok(std::fputs("   -1 /\n", f));
    return ok;
}

int Write_Shell_Design_Record(FILE* f, const Shell_Material* m, Faltwerk_BemeOps* options,
                              int number, int start, int end, double length) {
    if (!f || !m) return 0;
    double tA = 0, tE = 0, la, le, na, ne;
    Get_Shell_Thickness_m(m, &tA, &tE);
    Written_Bedding(m, &la, &le, &na, &ne);
    // The kind is written one higher than it is stored, so 0 becomes 1. The line that follows
    // depends on the stored kind; for kind 1 missing options make the whole record count as
    // failed.
    int ok = Printed_Ok(std::fprintf(f, "%d %d %d %d %f %f %f %f %f %f %f\n", number, start, end,
                                     m->kind + 1, length, tA, tE, la, le, na, ne));
    // Each check bit becomes its own 0 or 1: check_flags 9 gives 1 0 0 0 0 1 after the material
    // code. Higher bits are not written.
    const int b = m->check_flags;
    if (m->kind == 0)
        ok &= Printed_Ok(std::fprintf(f, "  7 0   %d %d %d %d %d %d %d\n",
                                      Get_Material_Code(m->steel_grade), b & 1 ? 1 : 0,
                                      b & 2 ? 1 : 0, b & 4 ? 1 : 0, 0, 0, b & 8 ? 1 : 0));
    else if (m->kind == 1)
        ok &= options ? Write_Faltwerk_BemeOps_Record(f, options) : 0;
    else
        ok &= Printed_Ok(std::fputs("  0 0\n", f));
    return ok;
}

int Write_Shell_Segment_Loads(FILE* f) {
    if (!f) return 0;
    int ok = Printed_Ok(std::fputs("\nABSC\n", f));
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next) {
        // A record whose segment or load case is gone names nothing the program could load.
        const int loadcase = Einw_Number_Of_Id(1, r->loadcase);
        if (!r->beam || loadcase <= 0) continue;
        const int number = r->beam->number;
        // A letter of 0 leaves the quoted field out entirely instead of writing an empty one.
        const auto put = [&](int type, double v1, double v2, double v3, double v4, char letter) {
            if (letter)
                ok &= Printed_Ok(std::fprintf(f, " %d %d %d %f %f %f %f '%c' /\n", number,
                                              loadcase, type, v1, v2, v3, v4, letter));
            else
                ok &= Printed_Ok(std::fprintf(f, " %d %d %d %f %f %f %f /\n", number, loadcase,
                                              type, v1, v2, v3, v4));
        };
        if (r->self_weight && r->density > 0) put(5, r->density, 0, 0, 0, 0);
        if (r->temperature && (r->tu != 0 || r->to != 0)) put(2, r->tu, r->to, 0, 0, 0);
        // Direction 3 puts the load in the second value with 'W'; the others use the first value,
        // with 'S' for direction 2 and 'G' for the rest.
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind != 1 || !p->segments || p->qa == 0) continue;
            if (p->direction == 3)
                put(1, 0, p->qa, 0, 0, 'W');
            else
                put(1, p->qa, 0, 0, 0, p->direction == 2 ? 'S' : 'G');
        }
        // The pictures are walked once per kind, so within a record kind 1 comes before kind 12
        // and kind 12 before kind 13, whatever their order in the list.
        for (const Load_Picture* p = r->pictures; p; p = p->next)
            if (p->kind == 12 && p->segments && p->qa != 0) put(1, p->qa, 0, 0, 0, 'W');
        // The mode selects the load type, so mode 2 is written as type 12; here the values are
        // distance, ordinate, distance, ordinate.
        for (const Load_Picture* p = r->pictures; p; p = p->next) {
            if (p->kind != 13 || !p->segments) continue;
            const Load_Segment* s = p->segments;
            put(10 + p->mode, s->start_distance, s->start_ordinate, s->end_distance,
                s->end_ordinate, 'W');
        }
    }
    ok &= Printed_Ok(std::fputs(" -1 /\n", f));
    return ok;
}

int Write_Shell_Calc_Input(const char* identifier) {
    Warn_DIN18800_EC3_Shell();
    FILE* f = Open_Shell_Calc_Input(identifier);
    if (!f) return 0;
    int ok = Printed_Ok(std::fprintf(f, "\nALLG\n%d %d %d /\n", 0, Count_Lines(), Count_Points()));
    ok &= Printed_Ok(std::fprintf(f, "\nSLBE\n%d /\n", Einw_Count(1)));
    ok &= Write_Koor_Input(f);
    ok &= Write_Syst_Header(f);
    Write_Knot_Input(f);
    ok &= Write_Stue_Input(f);
    ok &= Write_Shell_Segment_Loads(f);
    ok &= Write_Fest_Input(f);
    ok &= Write_Groups_Calc_Input(f);
    Write_Nachweispunkte(f);
    Write_Einwirk_Input(f);
    ok &= Write_Beambem_Props_Frame(f);
    Nchw_Write_Nachweise(f, 1, 1);
    // A write error of any block stays in the stream's error state; an incomplete input must not
    // be left for the sibling program.
    ok = ok && std::fflush(f) == 0 && !std::ferror(f);
    // fclose stands on the left so that the stream is closed even after an earlier failure;
    // buffered data can still fail to reach the disk here.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        plat::Remove_File(Input_Name(identifier));
        return 0;
    }
    return 1;
}
