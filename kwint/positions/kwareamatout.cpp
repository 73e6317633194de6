/*
 * Turns the material records of the area list into text output: input blocks with the thickness,
 * stiffness, bedding and eccentricity of the areas, a combined position listing, and a printable
 * sheet of one position's values. Records hold cm, MN/m² and 10^-5/K, and the input writers
 * convert them to m, kN/m² and 1/K on the way out, whereas the sheet prints them in record units.
 * A missing record is replaced by one shared default record. The writers keep going after a failed
 * write and carry the failure along in ok. The linear thickness depends on the active plane, so
 * the position listing activates each position's plane before it writes the material.
 */
#include "kwint/positions/kwareamatout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinemesh.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareageo.h"
#include "kwint/positions/kwareainput.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwchkopt.h"
#include "platform/vemogrft/writer.h"

namespace {

// Stands in wherever an area has no record, so such an area is written with the defaults of the
// struct, for instance 25 cm thickness and no bedding. It is shared and must stay const.
const Area_Material no_material;

const Area_Material& Material_Of(const Model_Area* a) {
    return a && a->material ? *a->material : no_material;
}

// The flag decides, not the number: a subgrade modulus still stored while bedding is switched off
// is written as 0.
double Bedding_Value(const Area_Material& m) {
    return m.bedding ? m.subgrade_modulus : 0.0;
}

// The records name points by external number, the output by running number. An unknown point gives
// 0.
int Point_Running(int ext_number) {
    const Model_Point* p = Find_Point_By_Ext_Number(ext_number);
    return p ? p->running : 0;
}

// The boundary nodes of a reinforcement, counter-clockwise: entry by entry the entry point and
// the line's interior nodes in walking direction (the exit point is the next entry's entry).
template <class F> void For_Each_Boundary_Node(const Model_Area* a, F node) {
    // A clockwise boundary is walked from its tail through prev, which turns the sequence
    // counter-clockwise. Reversing the entries alone is not enough: the nodes inside each line
    // must be reversed too, which from_end does below.
    const bool backwards = a->clockwise != 0;
    for (const Area_Boundary_Node* e = backwards ? a->boundary_tail : a->boundary; e;
         e = backwards ? e->prev : e->next) {
        if (!e->line) continue;
        // Relies on orientation being 0 or 1, so that 1 - orientation flips it: an entry with 0 is
        // read with 1 when the walk runs backwards.
        const int from_end = backwards ? 1 - e->orientation : e->orientation;
        for (int k = 0;; ++k) {
            // Boundary_Entry_Node gets the address of a copy, so whatever it does with the index,
            // the loop count k advances by exactly one. Its answer 0 is what ends the entry; the
            // loop has no other limit.
            int index = k;
            const int n = Boundary_Entry_Node(e->line, from_end, &index);
            if (n == 0) break;
            node(n);
        }
    }
}

// The thickness function t(x, y) = c0 + cx x + cy y of the position in the active plane (x, y
// in m, t in cm).
void Thickness_Function(const Area_Material& m, double* c0, double* cx, double* cy) {
    *c0 = m.thickness, *cx = 0, *cy = 0;
    // The constant plane set above is already the result here, and it also remains the result when
    // the three points below are missing or collinear.
    if (m.thickness_kind != 2) return;
    const Model_Point* p[3];
    for (int k = 0; k < 3; ++k)
        p[k] = Find_Point_By_Ext_Number(m.thickness_point[k]);
    // The coefficients refer to the coordinates of the active plane, so the caller must have
    // activated the plane of this area first.
    if (!Three_Point_Plane_Value(p[0], p[1], p[2], m.point_thickness[0], m.point_thickness[1],
                                 m.point_thickness[2]))
        return;
    // This refers to the one result block that the next plane calculation overwrites, hence the
    // values are copied out at once.
    const Thickness_Plane& t = Last_Thickness_Plane();
    *c0 = t.c0, *cx = t.cx, *cy = t.cy;
}

// The soil-surface flag: the stiffness-modulus method and the position's plane chosen as the
// soil surface.
int Soil_Plane_Flag(const Model_Area* a) {
    const Global_Options& g = Globals();
    // The test of a->plane keeps an area without a plane from matching when no soil surface is
    // chosen either and both pointers are null.
    return g.calculation_mode == 2 && g.bedding_method == 2 && a->plane &&
                   a->plane == g.bedding_plane
               ? 1
               : 0;
}

} // namespace

int Write_Material_Line(const Area_Material* material, FILE* file) {
    if (!file) return 0;
    const Area_Material& m = material ? *material : no_material;
    // MN/m² to kN/m²: an effective modulus of 24914 is written as 24914000.
    const double E = Get_Effective_E_Modulus(&m) * 1000.0;
    // Constant thickness gives a line of five values, with 25 cm written as 0.25 m. The linear
    // form below has eleven: its leading thickness is 0, and three pairs of running point number
    // and thickness in m follow the bedding.
    if (m.thickness_kind != 2)
        return Printed_Ok(std::fprintf(file, "%f %f %f %f %f\n", m.thickness * 0.01, E, m.poisson,
                                       m.thermal_coefficient * 1e-5, Bedding_Value(m)));
    return Printed_Ok(std::fprintf(
        file, "%f %f %f %f %f %d %.3f %d %.3f %d %.3f\n", 0.0, E, m.poisson,
        m.thermal_coefficient * 1e-5, Bedding_Value(m), Point_Running(m.thickness_point[0]),
        m.point_thickness[0] * 0.01, Point_Running(m.thickness_point[1]),
        m.point_thickness[1] * 0.01, Point_Running(m.thickness_point[2]),
        m.point_thickness[2] * 0.01));
}

int Write_Material_Header(FILE* file) {
    if (!file) return 0;
    // Brings the EC3 switch in line with the active verifications before the first material line
    // is written.
    Check_Steel_Check_Norms();
    int ok = Printed_Ok(std::fputs("\nMATERIAL\n", file));
    // The lines carry no area number, so a line can be matched to its position only by its place
    // in the sequence. Changing the filter or the list order changes that assignment.
    for (const Model_Area* a = First_Area(); a; a = a->next)
        if (a->kind == Area_Position) ok &= Write_Material_Line(a->material, file);
    ok &= Printed_Ok(std::fputs("-1\n", file));
    return Write_Done(file, ok);
}

int Write_Orientation_Input(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    // 0 thickness, 1 bedding, 2 additional reinforcement.
    for (int block = 0; block < 3; ++block) {
        // The order of the keywords must match the block numbers, which also select the flag, the
        // mode and the line format below.
        static const char* const keyword[3] = {"\nORTVER\n", "\nORTBET\n", "\nORTBEW\n"};
        ok &= Printed_Ok(std::fputs(keyword[block], file));
        for (const Model_Area* a = First_Area(); a; a = a->next) {
            if (a->kind != Area_Reinforcement) continue;
            const Area_Material& m = Material_Of(a);
            // In a reinforcement record grade is not a concrete grade but the flag that a
            // thickness is set, as bedding and additions are for their blocks.
            const int taken = block == 0 ? m.grade : block == 1 ? m.bedding : m.additions;
            if (!taken) continue;
            // The point number slots are reused for modes here: slot 0 holds the thickness mode,
            // slot 1 the bedding mode (0 replace, 1 add).
            const int mode = m.thickness_point[block == 0 ? 0 : 1];
            // Starts the group of one area. The leading 0 cannot be confused with a node line,
            // because the walk ends on node 0 and never passes it on.
            ok &= Printed_Ok(std::fprintf(file, "    0         %d\n", mode));
            // Each boundary node repeats the same values of the area; a thickness of 25 cm appears
            // as 0.250 at all of them. The lambda captures ok by reference so that a failed write
            // inside the walk is not lost.
            For_Each_Boundary_Node(a, [&](int n) {
                if (block == 0)
                    ok &= Printed_Ok(
                        std::fprintf(file, "%5d%10d%10d%10.3f\n", n, 0, 0, m.thickness * 0.01));
                else if (block == 1)
                    ok &= Printed_Ok(
                        std::fprintf(file, "%5d%10d%10d%10.1f\n", n, 0, 0, m.subgrade_modulus));
                else
                    ok &= Printed_Ok(std::fprintf(
                        file, "%5d%10d%10d%10.3f%10.3f%10.3f%10.3f\n", n, 0, 0,
                        m.additional_reinforcement[0], m.additional_reinforcement[1],
                        m.additional_reinforcement[2], m.additional_reinforcement[3]));
            });
        }
        // Written even when no area contributed, so all three blocks are present with their end
        // marks.
        ok &= Printed_Ok(std::fputs(" 0\n-1\n", file));
    }
    return Write_Done(file, ok);
}

int Write_Exzen_Input(FILE* file) {
    if (!file) return 0;
    int ok = 1;
    for (const Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position) continue;
        const Area_Material& m = Material_Of(a);
        if (!m.eccentric) continue;
        // 3 - system swaps the two codes: global 1 is written as 2, local 2 as 1. The offsets are
        // already in m and need no conversion.
        ok &= Printed_Ok(std::fprintf(file, "%d %d %f %f %f\n", a->number,
                                      3 - m.eccentricity_system, m.eccentricity[0],
                                      m.eccentricity[1], m.eccentricity[2]));
    }
    return Write_Done(file, ok);
}

// The area may be null, which only sets the soil-surface flag to 0. With a linear thickness, the
// plane of the position must be active before the call.
int Write_Area_Material_Record(FILE* file, const Model_Area* area, const Area_Material* material) {
    if (!file) return 0;
    const Area_Material& m = material ? *material : no_material;
    double c0, cx, cy;
    Thickness_Function(m, &c0, &cx, &cy);
    // The two numbers are the counts of integers and of reals that follow, 5 and 13. Adding a
    // value to either line means changing its count here.
    int ok = Printed_Ok(std::fputs("   5 13\n", file));
    // The eccentricity system goes out unswapped here, unlike in Write_Exzen_Input, with 0 for no
    // eccentricity. The bedding direction is shifted by one: 0, 1, 2 become 1, 2, 3.
    ok &= Printed_Ok(std::fprintf(file, "      %d %d %d %d %d\n", m.thickness_kind == 2 ? 1 : 0,
                                  m.eccentric ? m.eccentricity_system : 0,
                                  m.bedding_direction + 1, area ? Soil_Plane_Flag(area) : 0,
                                  m.kind));
    // One factor clears all three bedding moduli when the bedding is off, while the count of reals
    // stays at 13.
    const double b = m.bedding ? 1.0 : 0.0;
    // All three plane coefficients are scaled from cm to m: 20 cm at the origin rising by 2 cm per
    // m gives 0.20 and 0.02.
    ok &= Printed_Ok(std::fprintf(
        file, "      %f %f %f %f %f %f %f %f %f %f %f %f %f\n", Get_Effective_E_Modulus(&m) * 1000.0,
        m.poisson, m.thermal_coefficient * 1e-5, c0 * 0.01, cx * 0.01, cy * 0.01,
        m.eccentricity[0], m.eccentricity[1], m.eccentricity[2], b * m.subgrade_modulus,
        b * m.friction_modulus_x, b * m.friction_modulus_y, 0.0));
    return Write_Done(file, ok);
}

int Write_Position_Postinfo(FILE* file) {
    if (!file) return 0;
    // The count must use the same kind filter as the loop below, since it announces the number of
    // entries.
    int ok = Printed_Ok(std::fprintf(file, "%d\n", Count_Areas_Of_Kind(Area_Position)));
    for (Model_Area* a = First_Area(); a; a = a->next) {
        if (a->kind != Area_Position) continue;
        ok &= Printed_Ok(std::fprintf(file, "  %d %d \xAE%s\xAF\n", a->ext_number, a->number,
                                      Trimmed_Name(a->name).c_str()));
        // Must come before the material record, whose thickness coefficients are calculated in the
        // coordinates of the active plane.
        Activate_Area_Plane(a);
        ok &= Write_Plane_Axes(file, a->plane);
        ok &= Write_Area_Material_Record(file, a, a->material);
        // A position without a record counts as kind 0 and therefore takes the concrete branch.
        const Area_Material& m = Material_Of(a);
        // A concrete position gives its design-option record, the others their check options.
        if (m.kind == 0)
            ok &= Write_Faltwerk_BemeOps_Record(file, a->design_options);
        else
            ok &= Write_Check_Options_Record(file, a->check_options, m.kind, m.grade);
    }
    // The loop leaves the plane of the last position active. The view mode is set to 0 first, then
    // the points are projected in it and the lines updated from them. No write failure leaves the
    // loop early, so this is always reached.
    Set_View_Mode(0);
    Project_All_Points();
    Update_All_Lines();
    return Write_Done(file, ok);
}

namespace {

// A text record of the graphic at (x, y) cm.
int Text_At(FILE* file, double x, double y, const std::string& text) {
    return Printed_Ok(std::fprintf(file, "2 %f %f \xAE%s\xAF\n", x, y, text.c_str()));
}

// The format must contain exactly one conversion for a double; a result beyond 63 characters is
// cut off.
std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

int Print_Area_Calc_Values(FILE* file, const Model_Area* area, double opening_area) {
    if (!file || !area) return 0;
    const Area_Material& m = Material_Of(area);
    const bool varying = m.thickness_kind == 2;
    // Only this problem class shows the two horizontal bedding moduli Cbx and Cby, which need two
    // more rows.
    const bool folded_plate = Problem_Class() == Class_Faltwerk;
    // 1, 2.
    int ok = OLI_setBookmark(file, 0, "Rechenkennwerte") >= 0 ? 1 : 0;
    ok &= Printed_Ok(std::fprintf(file, "#SHOWGRAFIC\n1 1 0\n Rechenkennwerte der Position %d: %s\n",
                                  area->ext_number, area->name));
    // 3.
    if (m.kind == 0)
        ok &= Printed_Ok(std::fprintf(file, " Materialbezeichnung: Stahlbeton %s\n",
                                      Trimmed_Name(Get_Concrete_Grade_Name(m.grade)).c_str()));
    else if (m.kind == 1)
        // γ with the subscript M,Emod.
        ok &= Printed_Ok(std::fprintf(file,
                                      " Materialbezeichnung: Stahl %s mit \xC0\xCE\\M,Emod\xCEr=%.2f\n",
                                      Trimmed_Name(Get_Material_Code_Name(m.grade)).c_str(),
                                      m.gamma_m_e));
    else
        ok &= Printed_Ok(std::fputs(
            " Materialbezeichnung: allgemeines, benutzerdefiniertes Material\n", file));
    // 4.
    if (m.bedding) {
        // The last number of the first line is 1 when a remark follows and 0 when none does. The
        // remark is one line written in two parts, so this part must not end with a line break.
        ok &= Printed_Ok(std::fputs(
            "0 0 1\n Bemerkung: Bei einer nichtlinearen Berechnung wird die o. a. Bettung ", file));
        ok &= Printed_Ok(std::fputs(
            m.bedding_direction == 1   ? "nur bei positiven Verschiebungen in z-Richtung angesetzt.\n"
            : m.bedding_direction == 2 ? "nur bei negativen Verschiebungen in z-Richtung angesetzt.\n"
                                       : "unabh\x84ngig vom Verformungsverhalten immer angesetzt.\n",
            file)); // unabhängig
    } else {
        ok &= Printed_Ok(std::fputs("0 0 0\n", file));
    }
    ok &= Printed_Ok(std::fputs("-1\n", file));
    // 5.
    double H = 2.6;
    // The frame height follows the lowest row of text: three point thicknesses end at 2.8 + 0.8 =
    // 3.6 and need 4.0, Cby sits at 3.2 and needs 3.4, and the third eccentricity sits at 2.8.
    // Taking the maximum lets the cases combine in any order; new rows have to be allowed for
    // here.
    if (varying) H = std::max(H, 4.0);
    if (m.bedding && folded_plate) H = std::max(H, 3.4);
    if (m.eccentric) H = std::max(H, 3.4);
    ok &= Printed_Ok(std::fprintf(file, "0 17.5 %.2f 0\n", H));
    // 6.
    ok &= Printed_Ok(std::fputs("7 4\n", file));
    ok &= Text_At(file, 0.3, 0.4, "Geom. Kennwerte");
    ok &= Text_At(file, 5.2, 0.4, "Phys. Kennwerte");
    ok &= Text_At(file, 11.3, 0.4, "Sonst. Kennwerte");
    ok &= Printed_Ok(std::fprintf(file, "4 1\n1 %f %f %f %f\n", 0.0, 0.6, 16.7, 0.6));
    auto column_rule = [&](double x) {
        ok &= Printed_Ok(std::fprintf(file, "4 1\n1 %f %f %f %f\n7 4\n", x - 0.5, 0.0, x - 0.5, H));
    };
    // 7. The geometric column.
    const double gross = std::fabs(area->signed_area);
    // The literal is split because c is a hexadecimal digit: written in one piece, the escape \x84
    // would swallow it and the umlaut would be lost.
    ok &= Text_At(file, 0.3, 1.0, "Bruttofl\x84" "che:"); // Bruttofläche
    ok &= Text_At(file, 0.3, 1.4, "Nettofl\x84" "che:");  // Nettofläche
    ok &= Text_At(file, 0.3, 1.8, "Umfang:");
    ok &= Text_At(file, 0.3, 2.4, "Dicke:");
    if (varying)
        for (int k = 0; k < 3; ++k)
            ok &= Text_At(file, 0.3, 2.8 + 0.4 * k,
                          "- bei Pkt " + std::to_string(m.thickness_point[k]) + ":");
    ok &= Printed_Ok(std::fputs("7 7\n", file));
    ok &= Text_At(file, 2.3, 1.0, Format("%8.2f m2", gross));
    ok &= Text_At(file, 2.3, 1.4, Format("%8.2f m2", gross - opening_area));
    ok &= Text_At(file, 2.3, 1.8, Format("%8.2f m", area->perimeter));
    // With a linear thickness the row at 2.4 keeps its label without a value, and the three values
    // go beside their point labels at 2.8, 3.2 and 3.6.
    if (varying)
        for (int k = 0; k < 3; ++k)
            ok &= Text_At(file, 2.3, 2.8 + 0.4 * k, Format("%8.2f cm", m.point_thickness[k]));
    else
        ok &= Text_At(file, 2.3, 2.4, Format("%8.2f cm", m.thickness));
    // The physical column.
    column_rule(5.2);
    ok &= Text_At(file, 5.2, 1.0, "E-Modul:");
    ok &= Text_At(file, 5.2, 1.4, "Querdehnzahl:");
    ok &= Text_At(file, 5.2, 1.8, "Temp.-Koeff.:");
    ok &= Text_At(file, 5.2, 2.4, "Bettung:");
    if (m.bedding) {
        ok &= Text_At(file, 6.6, 2.4, "Cbz =");
        if (folded_plate) {
            ok &= Text_At(file, 6.6, 2.8, "Cbx =");
            ok &= Text_At(file, 6.6, 3.2, "Cby =");
        }
    }
    ok &= Printed_Ok(std::fputs("7 7\n", file));
    ok &= Text_At(file, 7.2, 1.0, Format("%11.2f MN/m2", Get_Effective_E_Modulus(&m)));
    ok &= Text_At(file, 7.2, 1.4, Format("%11.2f -", m.poisson));
    ok &= Text_At(file, 7.2, 1.8, Format("%11.2f 10-5/K", m.thermal_coefficient));
    if (m.bedding) {
        ok &= Text_At(file, 7.2, 2.4, Format("%11.2f kN/m3", m.subgrade_modulus));
        // Must test the same condition as the labels above, otherwise values and labels no longer
        // pair up.
        if (folded_plate) {
            ok &= Text_At(file, 7.2, 2.8, Format("%11.2f kN/m3", m.friction_modulus_x));
            ok &= Text_At(file, 7.2, 3.2, Format("%11.2f kN/m3", m.friction_modulus_y));
        }
    } else {
        ok &= Text_At(file, 8.2, 2.4, "keine");
    }
    // The other column.
    column_rule(11.3);
    ok &= Text_At(file, 11.3, 1.0, "Elementkantenl\x84nge:");  // Elementkantenlänge
    ok &= Text_At(file, 11.3, 1.4, "Generierungsrichtung:");
    ok &= Text_At(file, 11.3, 2.0, "Exzentrizit\x84t:");       // Exzentrizität
    // Capital labels dX, dY, dZ stand for the global system, small ones for the local system of
    // the plane.
    const bool global = m.eccentricity_system == 1;
    if (m.eccentric)
        for (int k = 0; k < 3; ++k) {
            static const char* const global_label[3] = {"dX =", "dY =", "dZ ="};
            static const char* const local_label[3] = {"dx =", "dy =", "dz ="};
            ok &= Text_At(file, 14.1, 2.0 + 0.4 * k, global ? global_label[k] : local_label[k]);
        }
    ok &= Printed_Ok(std::fputs("7 7\n", file));
    // The area's factor scales the global edge length: 0.5 with 0.80 m prints 0.40 m. Without
    // generation data the global length itself is shown, with direction 0.
    const double factor = area->generation ? area->generation->factor : 1.0;
    ok &= Text_At(file, 14.9, 1.0, Format("%7.2f m", factor * Globals().edge_length));
    ok &= Text_At(file, 14.9, 1.4,
                  Format("%7.2f \xF8", area->generation ? area->generation->second : 0.0)); // °
    if (m.eccentric)
        for (int k = 0; k < 3; ++k)
            ok &= Text_At(file, 14.9, 2.0 + 0.4 * k, Format("%7.2f m", m.eccentricity[k]));
    else
        ok &= Text_At(file, 15.4, 2.0, "keine");
    ok &= Printed_Ok(std::fputs("0\n", file));
    return Write_Done(file, ok);
}
