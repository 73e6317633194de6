/*
 * Prints the plane list in several text forms and reads the model-file form back into it. Each
 * list writer puts Count_Planes into the block's head and then walks the planes by index until
 * none is left, so the list must stay unchanged during a write. Results of the prints are gathered
 * in ok with &=, which lets a writer run to its end after a failed print and still answer 0
 * through Write_Done. Write_Planes and Read_Planes share one record layout and must be changed
 * together.
 */
#include "kwint/geometry/kwplaneio.h"

#include <cstring>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/geometry/kwplane.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/ui.h"

namespace {

// Option numbers for Oli_Option: 12 decides whether the plane table is printed at all, 13 only
// whether a sketch goes before it.
constexpr int Oli_Plane_Descriptions = 12;
constexpr int Oli_Plane_Sketch = 13;

// Back quotes in place of apostrophes among the first 20 characters: the calculation input
// quotes names with apostrophes.
void Quote_Safe_Name(Model_Plane* p) {
    // The plane's own name is changed, not a copy, so a name like Wand 'A' stays Wand `A` in the
    // list and in what is written later.
    for (int i = 0; i < 20 && p->name[i]; ++i)
        if (p->name[i] == '\'') p->name[i] = '`';
}

} // namespace

// fprintf answers a character count and fputs a non-negative value, both a negative one on
// failure; so 0 characters still count as success.
int Printed_Ok(int printed) {
    return printed >= 0 ? 1 : 0;
}

// The flush stands first in the condition so that it runs even when ok is already 0; ferror then
// catches an error left on the stream by an earlier print.
int Write_Done(FILE* file, int ok) {
    return std::fflush(file) == 0 && ok && !std::ferror(file) ? 1 : 0;
}

// A null name becomes an empty string. Callers may pass c_str() of the result straight to fprintf,
// since the temporary lives until that full expression ends.
std::string Trimmed_Name(const char* name) {
    return Trim_Blanks(name ? name : "");
}

void Report_Section_Read_Error(const char* section, int record) {
    char line[96];
    Init_Message();
    Set_Message_Title("Lesefehler");
    std::snprintf(line, sizeof line, "Abschnitt %s der Modelldatei:", section ? section : "");
    Fill_Message(line);
    std::snprintf(line, sizeof line, "Datensatz %d kann nicht gelesen werden.", record);
    Fill_Message(line);
    // The literal is split after \x81 because the following b and e are hex digits and would be
    // drawn into the escape.
    Fill_Message("Die Datens\x84tze davor wurden \x81"
                 "bernommen."); // Datensätze, übernommen
    Draw_Message();
}

// Five lines per plane. The distance and the normal go out with 13 significant digits, the other
// lengths with the six decimals of %f; the name keeps its padding blanks and stands between the
// quote characters \xAE and \xAF.
int Write_Planes(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nPLANES %d\n", Count_Planes()));
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        ok &= Printed_Ok(std::fprintf(file, " %2d %.13g %.13g %.13g %.13g \xAE%s\xAF\n", p->sign,
                                      p->d, p->a, p->b, p->c, p->name));
        ok &= Printed_Ok(std::fprintf(file, "     %f %f %f %f %f %f\n", p->origin_x, p->origin_y,
                                      p->xmin, p->ymin, p->xmax, p->ymax));
        ok &= Printed_Ok(std::fprintf(file, "     %f %f %f %f %f\n", p->grid_xc, p->grid_yc,
                                      p->grid_dx, p->grid_dy, p->snap));
        // The added 10 marks a record that has a fifth line: flags 0 and 1 are written as 10 and
        // 11, and Read_Planes takes the 10 off again.
        ok &= Printed_Ok(std::fprintf(file, "     %d %d %d %f %f\n", p->hatch_flag + 10,
                                      p->hatch.colour, p->show_grid, p->hatch.spacing_x,
                                      p->hatch.spacing_y));
        ok &= Printed_Ok(std::fprintf(file, "     %d %d %d %d %f %f\n", p->grid_snap,
                                      p->template_number, p->show_template, p->control_snap,
                                      p->template_dx, p->template_dy));
    }
    return Write_Done(file, ok);
}

int Read_Planes(FILE* file) {
    int n = 0;
    if (!file || !Find_Key_Line("PLANES", file, &n)) return 0;
    int read = 0;
    for (int k = 0; k < n; ++k) {
        int sign = 0, hatch = 0, colour = 0, grid = 0;
        double d, a, b, c, o[6], g[5], hx, hy;
        char name[256];
        int snap = 0, templ = 0, show_templ = 1, control = 0;
        double tx = 0, ty = 0;
        // The chain stops at the first part that fails, so d, a, b, c, o, g, hx and hy may be
        // unset afterwards; they are used only when whole is true.
        bool whole = std::fscanf(file, "%d%lf%lf%lf%lf", &sign, &d, &a, &b, &c) == 5 &&
                     Read_Quoted_String(file, name) >= 0 &&
                     std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &o[0], &o[1], &o[2], &o[3], &o[4],
                                 &o[5]) == 6 &&
                     std::fscanf(file, "%lf%lf%lf%lf%lf", &g[0], &g[1], &g[2], &g[3], &g[4]) == 5 &&
                     std::fscanf(file, "%d%d%d%lf%lf", &hatch, &colour, &grid, &hx, &hy) == 5;
        if (whole) {
            // A value of 11 means flag 1 with a fifth line to read. A plain 1 means there is none,
            // and reading one would eat the start of the next plane.
            if (hatch >= 2) {
                hatch -= 10;
                whole = std::fscanf(file, "%d%d%d%d%lf%lf", &snap, &templ, &show_templ, &control,
                                    &tx, &ty) == 6;
            } else {
                // The older four-line form: grid snap follows a grid spacing.
                snap = g[2] != 0 || g[3] != 0 ? 1 : 0;
            }
        }
        // The test comes before New_Plane, so a broken record leaves no half-filled plane in the
        // list. Reading ends here because the file position within the record is no longer known.
        if (!whole) {
            Report_Section_Read_Error("PLANES", k + 1);
            break;
        }
        Model_Plane* p = New_Plane();
        p->sign = sign, p->d = d, p->a = a, p->b = b, p->c = c;
        // Pads or cuts to exactly 21 characters, which with the terminator fill name[22]: "Decke"
        // gets 16 blanks behind it.
        std::snprintf(p->name, sizeof p->name, "%-21.21s", name);
        p->origin_x = o[0], p->origin_y = o[1];
        p->xmin = o[2], p->ymin = o[3], p->xmax = o[4], p->ymax = o[5];
        p->grid_xc = g[0], p->grid_yc = g[1], p->grid_dx = g[2], p->grid_dy = g[3], p->snap = g[4];
        p->hatch_flag = hatch, p->hatch.colour = colour, p->show_grid = grid;
        p->hatch.spacing_x = hx, p->hatch.spacing_y = hy;
        p->grid_snap = snap, p->template_number = templ, p->show_template = show_templ;
        p->control_snap = control, p->template_dx = tx, p->template_dy = ty;
        ++read;
    }
    return read;
}

// Has a side effect on the model: Quote_Safe_Name alters the stored names before they are printed
// between apostrophes.
int Write_Planes_Input(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nPLANES\n%d /\n", Count_Planes()));
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        Quote_Safe_Name(p);
        ok &= Printed_Ok(std::fprintf(file, "  %d %f %f %f %f '%s' /\n", p->sign, p->d, p->a, p->b,
                                      p->c, Trimmed_Name(p->name).c_str()));
    }
    return Write_Done(file, ok);
}

int Write_Net_Planes(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fprintf(file, "\nPLANES %d\n", Count_Planes()));
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        ok &= Printed_Ok(std::fprintf(file, " %d %f %f %f %f \xAE%s\xAF\n", p->sign, p->d, p->a,
                                      p->b, p->c, Trimmed_Name(p->name).c_str()));
        ok &= Printed_Ok(std::fprintf(file, "    %f %f %f %f %f %f\n", p->origin_x, p->origin_y,
                                      p->xmin, p->ymin, p->xmax, p->ymax));
        Plane_Axes ax;
        Calc_Plane_Axes(p, &ax);
        // One line per global component: row r of the matrix, then O[r], so that a line reads as X
        // = M[r][0] x + M[r][1] y + M[r][2] z + O[r].
        for (int r = 0; r < 3; ++r)
            ok &= Printed_Ok(std::fprintf(file, "    %12.9f %12.9f %12.9f   %12.9f\n", ax.M[r][0],
                                          ax.M[r][1], ax.M[r][2], ax.O[r]));
    }
    return Write_Done(file, ok);
}

// Accepts no plane: Calc_Plane_Axes then gives the identity with origin 0, and the last line
// prints 0 0.
int Write_Plane_Axes(FILE* file, Model_Plane* p) {
    if (!file) return 0;
    Plane_Axes ax;
    Calc_Plane_Axes(p, &ax);
    int ok = 1;
    // Transposed against Write_Net_Planes: here a line holds one local axis with its three global
    // components, so k runs over the columns of M, while the last number is still O[k].
    for (int k = 0; k < 3; ++k)
        ok &= Printed_Ok(std::fprintf(file, "   %12.9f %12.9f %12.9f  %12.6f\n", ax.M[0][k],
                                      ax.M[1][k], ax.M[2][k], ax.O[k]));
    ok &=
        Printed_Ok(std::fprintf(file, "   %f %f\n", p ? p->origin_x : 0.0, p ? p->origin_y : 0.0));
    return Write_Done(file, ok);
}

int Write_Plane3D(FILE* file) {
    if (!file) return 0;
    int ok = Printed_Ok(std::fputs("\nPLANE3D\n", file));
    ok &= Printed_Ok(std::fprintf(file, "  %d\n", Count_Planes()));
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        // The plane's number is its list index plus 1, printed twice.
        ok &= Printed_Ok(std::fprintf(file, "  %d %d \xAE%s\xAF\n", i + 1, i + 1,
                                      Trimmed_Name(p->name).c_str()));
        ok &= Write_Plane_Axes(file, p);
        ok &= Printed_Ok(std::fprintf(file, "   %f\n", p->snap));
        ok &= Printed_Ok(std::fputs("   0 0\n", file));
    }
    return Write_Done(file, ok);
}

int Print_Plane_Descriptions(FILE* file) {
    if (!file) return 0;
    // Nothing to print is a success, hence 1 and not 0: no planes, option 12 off, or a problem
    // class other than Class_Faltwerk.
    if (Count_Planes() == 0 || !Oli_Option(Oli_Plane_Descriptions) ||
        Problem_Class() != Class_Faltwerk)
        return 1;
    int ok = 1;
    if (Oli_Option(Oli_Plane_Sketch)) {
        ok &= Printed_Ok(std::fputs("#SHOWGRAFIC\n1 0 0\n Beschreibung der Ebenen\n0 0 0\n-1\n"
                                    "0 16.0 4.5 0\n27 0.2 0.4 %FONT%\\PLANEDEF.OCM\n0\n"
                                    "#SHOWTABLE\n 0 1 0\n",
                                    file));
    } else {
        ok &= Printed_Ok(std::fputs("#SHOWTABLE\n 1 1 0\n Beschreibung der Ebenen\n", file));
    }
    ok &= Printed_Ok(
        std::fputs(" beachte: Fl\x84"
                   "chenpositionen beziehen sich auf das Koordinatensystem der Ebene, in der "
                   "sie definiert sind!\n" // Flächenpositionen
                   " 1 1 -1 -1 2\n 22.2 69.5\n",
                   file));
    // Ebene, C_X, C_Y, C_Z, C_0, the snap distance's symbol, x_off, y_off.
    ok &= Printed_Ok(
        std::fputs(" Ebene                      C\xCE\\X\xCEr        C\xCE\\Y\xCEr        "
                   "C\xCE\\Z\xCEr         C\xCE\\0\xCEr       \xBE        x\xCE\\off\xCEr"
                   "        y\xCE\\off\xCEr\n",
                   file));
    ok &= Printed_Ok(
        std::fputs("   -                       -         -         -          m       cm  "
                   "      m          m\n",
                   file));
    // The name is printed untrimmed because its padding to 21 characters keeps the columns in
    // line. The snap distance is turned from m into cm, 0.005 becoming 0.5.
    for (int i = 0; Model_Plane* p = Get_Plane_By_Index(i); ++i) {
        ok &= Printed_Ok(
            std::fprintf(file, " %s  %8.5f  %8.5f  %8.5f  %8.3f", p->name, p->a, p->b, p->c, p->d));
        ok &= Printed_Ok(std::fprintf(file, "  %5.1f  %9.3f  %9.3f\n", p->snap * 100.0, p->origin_x,
                                      p->origin_y));
    }
    ok &= Printed_Ok(std::fputs("#END_OF_TEXT\n\n", file));
    return Write_Done(file, ok);
}
