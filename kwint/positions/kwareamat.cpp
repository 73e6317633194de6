/*
 * Creates, copies, stores, checks and displays the material record of a position, and supplies the
 * steel and timber values for it. A record starts in New_Area_Material, directly or through
 * Read_Area_Material, and ends in Free_Area_Material. Reading an old concrete record can open a
 * sheet asking how to treat its E-modulus; the answer is kept until it is reset. Two more results
 * are shared state: the thickness plane of the last successful three-point solution, and the EC3
 * switch, which Check_Steel_Check_Norms must set before Get_Effective_E_Modulus can respect it.
 */
#include "kwint/positions/kwareamat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareafile.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/stguete.h"
#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

int correction_choice = 0; // 0 until the question was answered in this run
// Holds the result of the last Check_Steel_Check_Norms call and is not updated when checks are
// activated or removed later. While it is 0, the starting value, steel moduli are divided by
// gamma_m_e.
int ec3_switch = 0;
// Coefficients of t = c0 + cx * x + cy * y in plane coordinates. Each successful
// Three_Point_Plane_Value overwrites them, also the one inside Check_Area_Material, so a caller
// who needs them longer must copy them.
Thickness_Plane plane_result;

// The steel and aluminium grade codes of the area materials, by index.
const int steel_codes[Steel_Grade_Count] = {5, 6, 7, 32, 8, 10, 33, 12, 9, 11, 34, 13, 14, 15, 16, 17, 18, 19, 20, 21};

// The index is shared with timber_E and timber_G: a class inserted here must be inserted at the
// same place there. Those two tables have one more entry, index 14, which has no name in this
// list.
const char* const timber_names[14] = {" S7",   " S10",  " S13",  " MS7",  " MS10",
                                      " MS13", " MS17", " BS11", " BS14", " BS16",
                                      " BS18", " LH A", " LH B", " LH C"};
const char* const moisture_names[3] = {"trocken", "bewittert", "durchfeuchtet"};
// Values for moisture 0; Get_Timber_Moduli takes the reduction for the other moisture classes off
// them.
const double timber_E[15] = {8000,  10000, 10500, 8000,  10000, 11500, 12500, 11000,
                             12000, 13000, 14000, 12500, 13000, 17000, 13000};
const double timber_G[15] = {500, 500, 500, 500, 500, 550, 600, 550,
                             600, 650, 700, 1000, 1000, 1000, 500};

// The help page about the E-modulus values of DIN 1045-1, installed with the programs: no
// address outside the installation is opened.
const char help_name[] = "EMODUL.HTM";

std::string Help_Address() {
    const char* exec = QRNGetEnv("EXEC");
    return std::string("file://") + (exec && *exec ? exec : ".") + "/" + help_name;
}

// Copies what belongs to the material choice as one unit, since grade, E-modulus and gamma_m_e
// have to match the kind. Thickness, bedding and eccentricity have mask bits of their own.
void Copy_Material_Group(const Area_Material* f, Area_Material* t) {
    t->kind = f->kind, t->grade = f->grade, t->e_modulus = f->e_modulus;
    t->density = f->density, t->poisson = f->poisson;
    t->thermal_coefficient = f->thermal_coefficient, t->gamma_m_e = f->gamma_m_e;
}

// Used for both kinds of area, because the additions mean the same in a position and in a
// reinforcement area.
void Copy_Additions(const Area_Material* f, Area_Material* t) {
    t->additions = f->additions;
    for (int k = 0; k < 4; ++k)
        t->additional_reinforcement[k] = f->additional_reinforcement[k];
}

} // namespace

// ---- Record life ----

Area_Material* New_Area_Material(void) {
    // The nothrow form turns lack of memory into a null answer, which callers must test. The
    // record belongs to the caller until it goes to Free_Area_Material.
    Area_Material* m = new (std::nothrow) Area_Material;
    if (!m) return nullptr;
    const int D = Globals().preferred_material;
    if (D != 0) {
        // A preferred material other than 0 becomes the kind itself and starts with fixed values,
        // whatever that kind is; no grade table is consulted here.
        m->kind = D, m->grade = 0, m->e_modulus = 210000, m->poisson = 0.3, m->thickness = 1;
    } else {
        // The grade's own E-modulus under the norm in use, so that a new position holds what
        // its material sheet shows and the save has nothing to replace.
        Refresh_Area_Material(m);
    }
    return m;
}

// Counterpart of New_Area_Material and Read_Area_Material. A null record is allowed, since delete
// ignores it.
void Free_Area_Material(Area_Material* record) {
    delete record;
}

// Copies just the groups whose bits are set in the mask and leaves the rest of the target as it
// was. The answer tells what happened: the target when something was copied, otherwise the source,
// so a caller can detect an empty mask by comparing pointers.
Area_Material* Copy_Area_Material(const Area_Material* from, Area_Material* to, int mask,
                                  int area_kind) {
    if (!from || !to) return const_cast<Area_Material*>(from);
    bool copied = false;
    // In a reinforcement area some fields have another meaning: grade says whether a thickness is
    // given, and thickness_point[0] and [1] say whether thickness and bedding are added to the
    // position's values or replace them. The groups are therefore cut differently from those
    // below.
    if (area_kind == Area_Reinforcement) {
        if (mask & Material_Group_Thickness) {
            to->grade = from->grade, to->thickness = from->thickness;
            to->thickness_point[0] = from->thickness_point[0];
            copied = true;
        }
        if (mask & Material_Group_Bedding) {
            to->bedding = from->bedding, to->subgrade_modulus = from->subgrade_modulus;
            // This flag belongs to the bedding although it sits in the thickness points; copying
            // the thickness group alone must not change it.
            to->thickness_point[1] = from->thickness_point[1];
            copied = true;
        }
        if (mask & Material_Group_Additions) Copy_Additions(from, to), copied = true;
        return copied ? to : const_cast<Area_Material*>(from);
    }
    if (mask & Material_Group_Material) Copy_Material_Group(from, to), copied = true;
    if (mask & Material_Group_Thickness) {
        // Kind, constant thickness and the three points with their values travel together, so that
        // a variable thickness never refers to points of one record and values of another.
        to->thickness_kind = from->thickness_kind, to->thickness = from->thickness;
        for (int k = 0; k < 3; ++k)
            to->thickness_point[k] = from->thickness_point[k],
            to->point_thickness[k] = from->point_thickness[k];
        copied = true;
    }
    if (mask & Material_Group_Bedding) {
        to->bedding = from->bedding, to->subgrade_modulus = from->subgrade_modulus;
        to->friction_modulus_x = from->friction_modulus_x;
        to->friction_modulus_y = from->friction_modulus_y;
        to->bedding_direction = from->bedding_direction;
        copied = true;
    }
    if (mask & Material_Group_Eccentricity) {
        to->eccentric = from->eccentric, to->eccentricity_system = from->eccentricity_system;
        for (int k = 0; k < 3; ++k)
            to->eccentricity[k] = from->eccentricity[k];
        copied = true;
    }
    if (mask & Material_Group_Additions) Copy_Additions(from, to), copied = true;
    return copied ? to : const_cast<Area_Material*>(from);
}

// ---- AREA_MAT sub-record ----

int Write_Area_Material(const Area_Material* m, int area_number, FILE* file) {
    // Writes three lines in the order in which Read_Area_Material takes them. The leading -6 is
    // the record level with its sign reversed; a new field needs a higher level and a matching
    // branch in the reader, or older files could no longer be read.
    if (!m || !file) return 0;
    int ok = Printed_Ok(std::fprintf(
        file, " -6 %d %d %d %d %d %d %d %f %f %f %f %f %f %f %f %f\n", area_number, m->grade,
        m->bedding, m->thickness_kind, m->thickness_point[0], m->thickness_point[1],
        m->thickness_point[2], m->e_modulus, m->density, m->poisson, m->thermal_coefficient,
        m->subgrade_modulus, m->thickness, m->point_thickness[0], m->point_thickness[1],
        m->point_thickness[2]));
    // A failed line does not stop the following ones; the answer is 1 only when all three
    // succeeded.
    ok &= Printed_Ok(std::fprintf(file, "    %d %d %f %f %f %d %f %f\n", m->eccentric,
                                  m->eccentricity_system, m->eccentricity[0], m->eccentricity[1],
                                  m->eccentricity[2], m->bedding_direction,
                                  m->friction_modulus_x, m->friction_modulus_y));
    ok &= Printed_Ok(std::fprintf(file, "    %d %f %d %f %f %f %f\n", m->kind, m->gamma_m_e,
                                  m->additions, m->additional_reinforcement[0],
                                  m->additional_reinforcement[1], m->additional_reinforcement[2],
                                  m->additional_reinforcement[3]));
    return ok;
}

// Answers a new record owned by the caller, or null. On failure the half-filled record is freed,
// the area number stays untouched and the file remains where reading stopped.
Area_Material* Read_Area_Material(int* area_number, FILE* file) {
    if (!file) return nullptr;
    Area_Material* m = New_Area_Material();
    if (!m) return nullptr;
    auto fail = [m]() -> Area_Material* {
        Free_Area_Material(m);
        return nullptr;
    };
    int first = 0, number = 0, level = 1;
    if (std::fscanf(file, "%d", &first) != 1) return fail();
    // The sign tells the formats apart. "-6 12 ..." is level 6, area 12; an old record starts with
    // the area number itself, so "12 ..." is level 1, area 12.
    if (first < 0) {
        level = -first;
        if (std::fscanf(file, "%d", &number) != 1) return fail();
    } else {
        number = first;
    }
    if (std::fscanf(file, "%d%d%d%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf", &m->grade, &m->bedding,
                    &m->thickness_kind, &m->thickness_point[0], &m->thickness_point[1],
                    &m->thickness_point[2], &m->e_modulus, &m->density, &m->poisson,
                    &m->thermal_coefficient, &m->subgrade_modulus, &m->thickness,
                    &m->point_thickness[0], &m->point_thickness[1],
                    &m->point_thickness[2]) != 15)
        return fail();
    if (std::fscanf(file, "%d%d%lf%lf%lf", &m->eccentric, &m->eccentricity_system,
                    &m->eccentricity[0], &m->eccentricity[1], &m->eccentricity[2]) != 5)
        return fail();
    // Fields that a lower level does not contain are set explicitly, here and below.
    // New_Area_Material may have filled the record from the preferred material, and those values
    // must not slip into an old record.
    m->bedding_direction = 1, m->friction_modulus_x = 0, m->friction_modulus_y = 0;
    if (level >= 2 && std::fscanf(file, "%d%lf%lf", &m->bedding_direction,
                                  &m->friction_modulus_x, &m->friction_modulus_y) != 3)
        return fail();
    m->kind = 0, m->gamma_m_e = 1.0;
    if (level >= 3 && std::fscanf(file, "%d%lf", &m->kind, &m->gamma_m_e) != 2) return fail();
    // Concrete of DIN 1045-1 stored before the misprint of its E-moduli was known: the user
    // decides once per run whether the stored E-modulus stays (the grade becomes "frei").
    if (m->kind == 0 && m->grade >= 6 && m->grade <= 32 && level < 4 && Correct_E_Modulus() == 2)
        m->grade = 34;
    m->additions = 0;
    for (double& a : m->additional_reinforcement)
        a = 0;
    // Levels 4 and 5 bring no further fields; the additions are present from level 6 on.
    if (level >= 6 && std::fscanf(file, "%d%lf%lf%lf%lf", &m->additions,
                                  &m->additional_reinforcement[0],
                                  &m->additional_reinforcement[1],
                                  &m->additional_reinforcement[2],
                                  &m->additional_reinforcement[3]) != 5)
        return fail();
    // Set only after the whole record was read, so the caller's number changes only together with
    // a valid result.
    if (area_number) *area_number = number;
    return m;
}

// ---- Derived values ----

double Get_Effective_E_Modulus(const Area_Material* m) {
    if (!m) return 0;
    // Only steel (kind 1) is reduced, and only without EC3 checks: 210000 with gamma_m_e = 1.1
    // gives about 190909. A factor of 1.0 or less, zero included, leaves the modulus as stored.
    if (m->kind == 1 && m->gamma_m_e > 1.0 && !ec3_switch) return m->e_modulus / m->gamma_m_e;
    return m->e_modulus;
}

// Finds the plane through three thickness values by Cramer's rule and leaves it in plane_result.
// Points (0,0), (4,0), (0,2) with t = 20, 28, 24 give D = 8, cx = 2, cy = 2, c0 = 20; at (4,0)
// this yields 28 again. On answer 0 the previous plane stays.
int Three_Point_Plane_Value(const Model_Point* p1, const Model_Point* p2, const Model_Point* p3,
                            double t1, double t2, double t3) {
    if (!p1 || !p2 || !p3) return 0;
    double x[3], y[3];
    const Model_Point* p[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        double z;
        // The points are needed in the coordinates of the plane, as the result is evaluated with x
        // and y there. The distance from the plane, z, is dropped.
        Global_To_Plane_Coords(p[k]->X, p[k]->Y, p[k]->Z, &x[k], &y[k], &z);
    }
    // D is twice the signed area of the triangle. It vanishes for coinciding points or points on
    // one line, where no unique thickness plane exists.
    const double D = x[0] * (y[1] - y[2]) - y[0] * (x[1] - x[2]) + (x[1] * y[2] - x[2] * y[1]);
    if (std::fabs(D) <= 1e-6) return 0;
    plane_result.cx = (t1 * (y[1] - y[2]) + t2 * (y[2] - y[0]) + t3 * (y[0] - y[1])) / D;
    plane_result.cy = (t1 * (x[2] - x[1]) + t2 * (x[0] - x[2]) + t3 * (x[1] - x[0])) / D;
    plane_result.c0 = (t1 * (x[1] * y[2] - x[2] * y[1]) + t2 * (x[2] * y[0] - x[0] * y[2]) +
                       t3 * (x[0] * y[1] - x[1] * y[0])) /
                      D;
    return 1;
}

const Thickness_Plane& Last_Thickness_Plane(void) {
    return plane_result;
}

void Check_Steel_Check_Norms(void) {
    const int ec3 = Count_Active_Nachweise_Of_Type(211);
    const int din = Count_Active_Nachweise_Of_Type(11);
    // Set before the message and independently of it: a single EC3 check is enough to switch off
    // the division for all steel positions, even when DIN 18800 checks exist too.
    ec3_switch = ec3 > 0;
    if (ec3 > 0 && din > 0) {
        Init_Message();
        Fill_Message("Es sind Nachweise nach DIN 18800 und EC3 defininiert.");
        // The literal is split after the hex escape because such an escape takes in every hex
        // digit that follows; without the gap the "e" would become part of the character code. The
        // "c" in the texts further down needs the same split.
        Fill_Message("Entsprechend EC3 erfolgt die Schnittgr\x94\xE1" "enermittlung"); // Schnittgrößenermittlung
        Fill_Message("mit \xC0(M,EMod) = 1.0!");                                        // γ
        Draw_Message();
    }
}

int EC3_Switch(void) {
    return ec3_switch;
}

// ---- Checks and display ----

namespace {

// One check message into the report area (none for a silent run); the line moves on by 15.
void Report_Line(int view_area, int* y, bool bold, const char* text) {
    // A negative view area means a silent run: nothing is drawn and the line position does not
    // move, but Check_Area_Material still counts the message.
    if (view_area < 0) return;
    const int yy = y ? *y : 0;
    Add_Text_to_View_Area(view_area, 10, yy, text, bold ? 0x10000 : 0, Nearest_RGB_Color(0, 0, 0),
                          0);
    if (y) *y += 15;
}

} // namespace

// Answers the number of messages, 0 for a record without objections or a null record. It goes on
// after a bad value so that the user sees several at once. x and y are the vertices in plane
// coordinates and may be null, which skips the evaluation at the corners.
int Check_Area_Material(const Model_Area* area, const Area_Material* m, const double* x,
                        const double* y, int vertex_count, int view_area, int* y_position) {
    if (!m) return 0;
    const int pos = area ? area->ext_number : 0;
    int count = 0;
    char text[160];
    auto report = [&](bool bold) {
        Report_Line(view_area, y_position, bold, text);
        ++count;
    };
    if (m->e_modulus <= 0) {
        std::snprintf(text, sizeof text, "Fl\x84" "chenposition %d: unzul\x84ssiger E-Modul", pos);
        report(true);
    }
    if (m->poisson <= 0) {
        std::snprintf(text, sizeof text,
                      "Fl\x84" "chenposition %d: unzul\x84ssige Querkontraktionszahl", pos);
        report(false);
    }
    if (m->thermal_coefficient <= 0) {
        std::snprintf(text, sizeof text,
                      "Fl\x84" "chenposition %d: unzul\x84ssiger Temperaturkoeffizient", pos);
        report(false);
    }
    // For every kind but 2 the constant thickness counts, and the three points are not looked at.
    if (m->thickness_kind != 2) {
        if (m->thickness <= 0) {
            std::snprintf(text, sizeof text, "Fl\x84" "chenposition %d: unzul\x84ssige Dicke", pos);
            report(true);
        }
        return count;
    }
    const Model_Point* p[3];
    for (int k = 0; k < 3; ++k) {
        p[k] = Find_Point_By_Ext_Number(m->thickness_point[k]);
        // A missing point does not end the check, so each missing one is named. The null pointer
        // then makes Three_Point_Plane_Value answer 0, which adds the message that the function
        // cannot be computed: one missing point counts 2.
        if (!p[k]) {
            std::snprintf(text, sizeof text,
                          "Fl\x84" "chenposition %d: Punkt %d zur Definition der ver\x84nderlichen "
                          "Dicke existiert nicht!",
                          pos, m->thickness_point[k]);
            report(true);
        }
    }
    if (!Three_Point_Plane_Value(p[0], p[1], p[2], m->point_thickness[0], m->point_thickness[1],
                                 m->point_thickness[2])) {
        std::snprintf(text, sizeof text,
                      "Fl\x84" "chenposition %d: Die Dickenfunktion ist nicht berechenbar", pos);
        report(true);
        return count;
    }
    const Thickness_Plane t = plane_result;
    // Testing the corners is enough because a linear function has its minimum over a polygon at a
    // corner. With c0 = 20 and cx = -5 a corner at x = 4, y = 0 gives 0 and is reported; the first
    // such corner ends the loop.
    for (int k = 0; x && y && k < vertex_count; ++k)
        if (t.c0 + t.cx * x[k] + t.cy * y[k] <= 0) {
            std::snprintf(text, sizeof text,
                          "Fl\x84" "chenposition %d: Die Auswertung der Dickenfunktion liefert "
                          "(teilweise) Werte <= 0.0 ",
                          pos);
            report(true);
            break;
        }
    return count;
}

// Mode 1 shows the full material of a position, mode 3 the values of a reinforcement area; other
// modes draw nothing. The position is moved past the last row, so the caller can continue below
// it.
void Draw_Material_Panel(int n, int* y_position, int mode, const Area_Material* m) {
    if (!m || !y_position || (mode != 1 && mode != 3)) return;
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    int& y = *y_position;
    y += 25;
    Add_Text_to_View_Area(n, 10, y, "M A T E R I A L A N G A B E N", 0, red, 0);
    Add_Line_to_View_Area(n, 10, y + 6, 250, y + 6, red);
    y += 14;
    char value[96];
    auto row = [&](const char* label, const char* text, int colour) {
        // Without a label the text stands under the value of the row above, which is how lists and
        // notes continue.
        if (label) Add_Text_to_View_Area(n, 10, y, label, 0, black, 0);
        Add_Text_to_View_Area(n, 110, y, text, 0, colour, 0);
        y += 14;
    };
    if (mode == 1) {
        if (m->kind == 0) {
            row("Material:", "Beton:", black);
            row("Betong\x81te:", Get_Concrete_Grade_Name(m->grade), black); // Betongüte
        } else if (m->kind == 1) {
            row("Material:", "Stahl:", black);
            row("Stahlg\x81te:", Get_Material_Code_Name(m->grade), black); // Stahlgüte
        } else {
            row("Material:", "Allgemein:", black);
        }
        std::snprintf(value, sizeof value, "%.0f MN/m\xFD", m->e_modulus); // MN/m²
        row("E-Modul:", value, black);
        std::snprintf(value, sizeof value, "%.3f -", m->poisson);
        row("Querdehnzahl:", value, black);
        // The record holds the coefficient in units of 1e-5 per kelvin: a stored 1.2 is shown as
        // 0.00001200/K.
        std::snprintf(value, sizeof value, "%.8f/K", m->thermal_coefficient * 1e-5);
        row("Temp.-Koeff.:", value, black);
        // The bedding flag serves as a factor here, so a position without bedding shows 0.000 even
        // when a modulus is still stored.
        std::snprintf(value, sizeof value, "%.3f kN/m\xFA", m->subgrade_modulus * m->bedding);
        row("Bettungszahl:", value, black);
        if (m->thickness_kind == 2) {
            row("Dicke:", "ver\x84nderlich:", black); // veränderlich
            for (int k = 0; k < 3; ++k) {
                std::snprintf(value, sizeof value, "t(P%d) = %.1f cm", m->thickness_point[k],
                              m->point_thickness[k]);
                row(nullptr, value, black);
            }
        } else {
            std::snprintf(value, sizeof value, "%.1f cm (konstant)", m->thickness);
            row("Dicke:", value, black);
        }
        if (!m->eccentric) {
            row("Exzentritzit\x84t:", "keine", black); // Exzentritzität
        } else {
            // The case of the letters shows the reference system: small for system 2, capital for
            // the others.
            const char* axes = m->eccentricity_system == 2 ? "xyz" : "XYZ";
            for (int k = 0; k < 3; ++k) {
                std::snprintf(value, sizeof value, "\xA3%c = %.3f m", axes[k], m->eccentricity[k]);
                row(k == 0 ? "Exzentritzit\x84t:" : nullptr, value, black); // ú = Δ
            }
        }
        return;
    }
    const int second = Dark_Green_CI();
    // A value of the reinforcement with the note whether it adds to or replaces the position's.
    auto value_row = [&](const char* label, const char* format, double v, int adds,
                         const char* added, const char* replaced) {
        std::snprintf(value, sizeof value, format, v);
        row(label, value, black);
        row(nullptr, adds ? added : replaced, second);
    };
    // Here grade is the flag for a given thickness and thickness_point[0] chooses between adding
    // and replacing, as in the reinforcement branch of Copy_Area_Material.
    if (m->grade)
        value_row("Dicke:", "t = %.1f cm", m->thickness, m->thickness_point[0],
                  "(wird zur vorhandenen Dicke addiert)", "(ersetzt die vorhandene Dicke)");
    if (m->bedding)
        value_row("Bettung:", "Cb = %.1f kN/m\xFA", m->subgrade_modulus, m->thickness_point[1],
                  "(wird zum vorhandenen Wert addiert)", "(ersetzt den vorhandenen Wert)");
    if (m->additions) {
        Add_Text_to_View_Area(n, 10, y, "Bewehrungszulagen in cm\xFD/m:", 0, black, 0);
        y += 14;
        static const char* const subscripts[4] = {"s,z-,1", "s,z-,2", "s,z+,1", "s,z+,2"};
        for (int line = 0; line < 2; ++line) {
            for (int col = 0; col < 2; ++col) {
                const int k = line * 2 + col, x = col == 0 ? 40 : 150;
                std::snprintf(value, sizeof value, "a        = %.2f", m->additional_reinforcement[k]);
                Add_Text_to_View_Area(n, x, y, value, 0, black, 0);
                Add_Text_to_View_Area(n, x + 8, y + 2, subscripts[k], 0, black, 0);
            }
            y += 14;
        }
    }
}

// ---- Grade and class tables ----

int Get_Material_Code(int index) {
    // Translates the index kept in a steel record's grade into the code of the steel table. Since
    // the index is what gets saved, the order of the codes must not change. An index outside 0 to
    // 19 gives the first code, 5.
    return steel_codes[index < 0 || index > 19 ? 0 : index];
}

const char* Get_Material_Code_Name(int index) {
    return Get_Steel_Grade_Text(Get_Material_Code(index));
}

void Get_Material_Code_Values(int index, double* E, double* poisson, double* thermal) {
    const Steel_Grade* g = Find_Steel_Grade(Get_Material_Code(index));
    // For an unknown grade the caller's values stay as they are, so they should be set beforehand.
    // Null pointers are skipped one by one.
    if (!g) return;
    if (E) *E = g->E;
    if (poisson) *poisson = g->nu;
    // Scaled to the unit of the record's thermal coefficient: 1.2e-5 becomes 1.2.
    if (thermal) *thermal = g->alphaT * 100000.0;
}

int Fill_Material_Code_List(int list, int code) {
    Resize_Stringlist_of_PS(list, 20);
    Truncate_Stringlist_of_PS(list, 0, 20);
    return Fill_Steel_Grade_List(list, steel_codes, 20, code);
}

const char* Get_Timber_Class_Name(int index, int moisture) {
    // The text is static and overwritten by the next call; a caller who needs two names at once
    // must copy the first.
    static std::string text;
    text.clear();
    if (index < 0 || index > 13) return text.c_str();
    text = timber_names[index];
    static const char* const suffix[3] = {" (trocken)", " (bewittert)", " (durchfeuchtet)"};
    // A moisture outside 0 to 2 gives the bare class name, which is the way to ask for it without
    // a suffix.
    if (moisture >= 0 && moisture <= 2) text += suffix[moisture];
    return text.c_str();
}

void Fill_Timber_Class_Lists(int class_list, int moisture_list) {
    const int black = Nearest_RGB_Color(0, 0, 0);
    Resize_Stringlist_of_PS(class_list, 14);
    Truncate_Stringlist_of_PS(class_list, 0, 14);
    for (const char* name : timber_names)
        Fill_Stringlist_of_PS(class_list, black, name);
    Resize_Stringlist_of_PS(moisture_list, 3);
    Truncate_Stringlist_of_PS(moisture_list, 0, 3);
    for (const char* name : moisture_names)
        Fill_Stringlist_of_PS(moisture_list, black, name);
}

void Get_Timber_Moduli(int class_index, int moisture, double* E, double* G, double* third) {
    // An index outside 0 to 14 falls back to class 1, S10.
    const int k = class_index < 0 || class_index > 14 ? 1 : class_index;
    // The reduction applies to E and G alike: class 1 with E = 10000 gives about 8333 for moisture
    // 1 and 7500 for moisture 2.
    double r = moisture == 1 ? 1.0 / 6.0 : moisture == 2 ? 0.25 : 0.0;
    // Class 13, LH C, keeps its full values at any moisture.
    if (k == 13) r = 0;
    if (E) *E = (1 - r) * timber_E[k];
    if (G) *G = (1 - r) * timber_G[k];
    if (third) *third = 0.5;
}

// ---- E-modulus correction of old files ----

namespace {

enum { Code_Ok = 1, Code_Area = 5, Code_Ended = 9 };

Sheet_Place correction_place;

// Answers 1 to correct the E-modulus and keep the grade, 2 to keep the E-modulus and change the
// grade, and 0 when the sheet could not be opened.
int Ask_E_Modulus_Correction(void) {
    constexpr int W = 480, H = 384;
    int x0, y0;
    if (!Open_Sheet_At(correction_place, W, H, "Korrektur des E-Moduls ...", 0, &x0, &y0)) return 0;
    static const PSButtonImage face{40, 20, 0, nullptr};
    const int ok = Add_Single_Button_to_PS(x0 + W / 2 - 22, y0 + H - 32, Code_Ok, 0, 0, &face, 0);
    Add_Connected_Text_to_Button_of_PS(ok, " ok ");
    const int ax0 = x0 + 10, ay0 = y0 + 36, ax1 = x0 + W - 10, ay1 = y0 + H - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    // The view area writes the user's clicks into these two through their addresses, so they have
    // to live until it is closed.
    int choice = 0, link = 0;
    static int always = 1;
    if (n >= 0) {
        const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
        int y = 14;
        auto line = [&](const char* text, int flags) {
            Add_Text_to_View_Area(n, 10, y, text, flags, black, 0);
            y += 15;
        };
        line("Im vorliegenden Bauteil werden Materialien nach DIN 1045-1 ver-", 0);
        line("wendet. Infolge eines Druckfehlers in der Norm sind aktuell falsche", 0);
        line("Werte f\x81r den Elastizit\x84tsmodul gespeichert. N\x84heres hierzu siehe:", 0);
        const int link_y = y;
        Add_Text_to_View_Area(n, 10, y, "Hilfe: E-Modul nach DIN 1045-1 (EMODUL.HTM)", 0, blue,
                              0);
        Add_Click_Area_to_View_Area(n, 10, link_y - 12, 450, link_y + 3, 1, &link);
        y += 25;
        line("erste M\x94glichkeit:", 0x10000);
        line("Der E-Modul wird entsprechend dem gew\x84hlten Material korrigiert. Dadurch", 0);
        line("\x84ndern sich die Verformungen und bei Zwangsbeanspruchungen auch die", 0);
        line("Schnittgr\x94\xE1" "en und Bemessungsergebnisse.", 0);
        y += 10;
        line("zweite M\x94glichkeit:", 0x10000);
        line("Der E-Modul bleibt erhalten, die Betong\x81te wird zu \"freies Material\"", 0);
        line("(benutzerdefiniert).", 0);
        y += 10;
        line("Bitte w\x84hlen Sie:", 0x10000);
        Add_Alternativ_Text_to_View_Area(n, 26, y, "E-Modul \x84ndern, Betong\x81te belassen",
                                         4098, black, 1, &choice, &always);
        y += 20;
        Add_Alternativ_Text_to_View_Area(n, 26, y, "E-Modul belassen, Betong\x81te \x84ndern",
                                         4098, black, 2, &choice, &always);
    }
    Activate_Prop_Sheet();
    if (n >= 0) Activate_View_Area(n);
    for (;;) {
        const int code = Next_Sheet_Code(Code_Ended);
        // The ok button counts only after an alternative was chosen; before that the loop simply
        // goes on.
        if (code == Code_Ok && choice) break;
        if (code == Code_Ended) {
            // Nobody there to choose: the stored E-modulus stays, as the results computed with it.
            if (!choice) {
                // A choice already made is kept even if the sheet ended without ok; only an open
                // question is settled here. Leaving it at 0 would make Correct_E_Modulus ask again
                // at the next old record.
                choice = 2;
                plat::Log_Line("Korrektur des E-Moduls: keine Wahl, E-Modul belassen");
            }
            break;
        }
        if (code != Code_Area || n < 0 || !Run_View_Area(n)) continue;
        // The flag is cleared after the page was opened, or each later click in the area would
        // open it once more.
        if (link) Open_Help_Page(Help_Address().c_str()), link = 0;
        if (choice) Change_Activity_PS(ok, 1);
        // The area has to be activated again after each run, else it would take no further clicks.
        Activate_View_Area(n);
    }
    Keep_Sheet_Place(correction_place, x0, y0, W, H);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    return choice;
}

} // namespace

int Correct_E_Modulus(void) {
    // Keeps the first answer, so a file with many old materials asks once. A 0 from a sheet that
    // did not open is not kept, and the next call tries again.
    if (!correction_choice) correction_choice = Ask_E_Modulus_Correction();
    return correction_choice;
}

// Makes the next old concrete record ask again, for instance before a different model is read.
void Reset_E_Modulus_Correction(void) {
    correction_choice = 0;
}

// Answers 1 when the viewer was started, which does not tell whether the page was found or shown.
int Open_Help_Page(const char* address) {
    if (!address || !*address) return 0;
    // Without a window there is nowhere to show the page, so the address goes to the log and the
    // answer is 0.
    if (!plat::Display_Is_Window()) {
        plat::Log_Line((std::string("Hilfeseite: ") + address).c_str());
        return 0;
    }
    // The address is an argument of its own, so spaces in the installation path need no quoting;
    // the null ends the list.
    const char* argv[] = {"xdg-open", address, nullptr};
    return QRNSpawnv(1, "xdg-open", argv) == 0 ? 1 : 0;
}
