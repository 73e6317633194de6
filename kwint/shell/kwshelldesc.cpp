#include "kwint/shell/kwshelldesc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "kwint/app/kwcalcin.h"
#include "kwint/app/kwoliopts.h"
#include "kwint/app/kwsyslist.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/classes/kwshellprint.h"
#include "kwint/frame/kwbeamloadprint.h"
#include "kwint/frame/kwframesysprint.h"
#include "kwint/geometry/kwgeomprint.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlineprint.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointprint.h"
#include "kwint/loads/kwloadprint.h"
#include "kwint/memberdata/kwcited.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/shell/kwshellcheck.h"
#include "kwint/shell/kwshellinput.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/annex/nadec0sheet.h"
#include "vemoextr/annex/nadec2report.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwout.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwout.h"
#include "vemogrft/oliformat.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"

namespace {

Heading_Numbering headings;
double graphic_scale = 0.1;
int graphic_size = 500000;

std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Drawing commands of the position block: 2 a text at (x, y), 1 a line.
void Text(FILE* f, double x, double y, const char* text) {
    std::fprintf(f, "2 %f %f \xAE" "%s\xAF" "\n", x, y, text);
}

template <class... A> void Textf(FILE* f, double x, double y, const char* format, A... a) {
    char buf[120];
    std::snprintf(buf, sizeof buf, format, a...);
    Text(f, x, y, buf);
}

void Line(FILE* f, double x1, double y1, double x2, double y2) {
    std::fprintf(f, "1 %f %f %f %f\n", x1, y1, x2, y2);
}

double Row(double k) {
    return 1.0 + 0.4 * k;
}

// One bedding value at column x from row k: none, constant, or start and end with their index.
// Answers the rows used.
int Bedding_Value(FILE* f, double x, int k, double a, double e, int varies, double index_x) {
    if (a <= 0) {
        Text(f, x, Row(k), "keine");
        return 1;
    }
    if (!varies || e <= 0) {
        Text(f, x, Row(k), "Cbn =");
        Textf(f, x + 1.5, Row(k), "%8.2f MN/m\xFA" "", a);
        return 1;
    }
    for (int j = 0; j < 2; ++j) {
        Text(f, x, Row(k + j), "Cbn  =");
        std::fputs("7 2\n", f);
        Text(f, x + index_x, Row(k + j) + 0.1, j == 0 ? "A" : "E");
        std::fputs("7 3\n", f);
        Textf(f, x + 1.5, Row(k + j), "%8.2f MN/m\xFA" "", j == 0 ? a : e);
    }
    return 2;
}

void Heading_Level(FILE* f, const char* text, int level) {
    Number_Shell_Heading(f, text, level);
}

} // namespace

void Number_Shell_Heading(FILE* f, const char* text, int level) {
    Number_Heading(headings, f, text, level);
}

const char* Last_Shell_Heading(void) {
    return headings.last.c_str();
}

int Shell_Heading_Counter(int level) {
    return level >= 0 && level <= 10 ? headings.counter[level] : 0;
}

void Calc_Shell_Graphic_Scale(double x1, double x2, double z1, double z2) {
    double f = 0;
    bool any = false;
    for (Model_Line* l = First_Line(); l; l = l->next) {
        const double length = Get_Line_Length(l);
        if (!any || length < f) f = length;
        any = true;
    }
    if (!any || f <= 0) {
        graphic_size = 500000, graphic_scale = 0.1;
        return;
    }
    const double W = x2 - x1 + 0.7, H = z2 - z1 + 0.7, o = H / W;
    const double r = o > 1 ? std::sqrt(o) : 1;
    double t = 1.7 / f;
    double w = std::max(W * t, 0.5);
    if (w > 17) t = 17 / W, w = 17;
    double h = std::max(H * t, 0.5);
    if (h > 17) {
        h = 17 / r;
        t = h / H;
        w = std::max(W * t, 0.5);
    }
    double B = std::trunc(w * h * 13960 * 0.125);
    if (B < 80000 / r) {
        t *= std::sqrt(80000 / (r * B));
        B = 80000 / r;
    }
    graphic_size = int(B);
    graphic_scale = 0.1 / t;
}

double Shell_Graphic_Scale(void) {
    return graphic_scale;
}

int Shell_Graphic_Size(void) {
    return graphic_size;
}

void Print_Shell_Position_Values(FILE* f, int number, const char* name, int start, int end, double length,
                                 const Shell_Material* m) {
    if (!f || !m) return;
    const std::string title = Trimmed(name);
    char text[160];
    std::snprintf(text, sizeof text, "Position %d: %s", number, title.c_str());
    Number_Shell_Heading(f, text, 3);
    const bool two_t = m->haunched && m->tA != m->tE;
    const bool bedded = Shell_Has_Bedding(m);
    std::fprintf(f, "#SHOWGRAFIC\n1 1 0\n Rechenkennwerte der Position %d: %s\n", number, title.c_str());
    int state = 0;
    if (m->kind == 0) {
        std::fprintf(f, " Materialbezeichnung: Stahl %s mit \xC0" "\xCE" "\\M,Emod\xCE" "r=%.2f\n",
                     Trimmed(Get_Material_Code_Name(m->steel_grade)).c_str(), m->gamma_m);
    } else if (m->kind == 1) {
        std::fprintf(f, " Materialbezeichnung: Stahlbeton %s\n", Trimmed(Get_Concrete_Grade_Name(m->concrete_class)).c_str());
        double e, nu, at;
        Get_Concrete_Grade_Data(m->concrete_class, m->density, &state, &e, &nu, &at);
    } else {
        std::fputs(" Materialbezeichnung: allgemeines, benutzerdefiniertes Material\n", f);
    }
    const bool light = m->kind == 1 && state == 1;
    // The block reaches a row below the last row of its columns, so that the list, which cuts a
    // picture at its foot, shows the last texts whole: the thickness, the end thickness of a
    // haunch, the density, the bedding values along the shell.
    double last = two_t ? 4 : 3;
    if (light) last = std::max(last, 3.5);
    if (bedded) {
        const bool normal_two = m->cbn_a > 0 && m->bedding_varies && m->cbn_e > 0;
        const bool along_two = m->cbl_a > 0 && m->bedding_varies && m->cbl_e > 0;
        last = std::max(last, (normal_two ? 2 : 1) + 2.3 + (along_two ? 1 : 0));
    }
    const double height = std::max(bedded && m->bedding_varies ? 3.2 : two_t ? 2.7 : 2.3, Row(last) + 0.4);
    std::fprintf(f, "0 0 0\n-1\n0 17.5 %.2f 0\n", height);
    const double geo = 0.3, phys = 5.2, bed = 11.3;
    std::fputs("7 4\n", f);
    Text(f, geo, 0.4, "Geom. Kennwerte");
    Text(f, phys, 0.4, "Phys. Kennwerte");
    Text(f, bed, 0.4, "elastische Bettung");
    std::fputs("4 1\n", f);
    Line(f, 0, 0.6, 17.2, 0.6);
    Line(f, 4.7, 0, 4.7, height);
    Line(f, 10.8, 0, 10.8, height);
    // Geometry.
    std::fputs("7 4\n", f);
    const char* geo_labels[4] = {"Anf.-knoten:", "Endknoten:", "L\x84" "nge:", "Dicke:"};
    for (int k = 0; k < 4; ++k) Text(f, geo, Row(k), geo_labels[k]);
    std::fputs("7 7\n", f);
    Textf(f, geo + 2.0, Row(0), "%4d", start);
    Textf(f, geo + 2.0, Row(1), "%4d", end);
    Textf(f, geo + 2.0, Row(2), "%6.2f m", length);
    Textf(f, geo + 2.0, Row(3), "%6.2f cm", m->tA);
    if (two_t) {
        Textf(f, geo + 2.0, Row(4), "%6.2f cm", m->tE);
        for (int j = 0; j < 2; ++j) {
            std::fputs("7 4\n", f);
            Text(f, geo + 1.4, Row(3 + j), "t  =");
            std::fputs("7 2\n", f);
            Text(f, geo + 1.5, Row(3 + j) + 0.1, j == 0 ? "A" : "E");
        }
    }
    // Physical values.
    std::fputs("7 4\n", f);
    const char* phys_labels[3] = {"E-Modul:", "Querdehnzahl:", "Temp.-Koeff.:"};
    for (int k = 0; k < 3; ++k) Text(f, phys, Row(k), phys_labels[k]);
    if (light) Text(f, phys, Row(3.5), "Rohdichte:");
    std::fputs("7 7\n", f);
    Textf(f, phys + 2.0, Row(0), "%11.2f MN/m2", Shell_Written_Modulus(m) / 1000.0);
    Textf(f, phys + 2.0, Row(1), "%11.2f -", m->nu);
    Textf(f, phys + 2.0, Row(2), "%11.2f 10-5/K", m->alpha_t);
    if (light) Textf(f, phys + 2.0, Row(3.5), "%11.2f kg/m\xFA" "", m->density);
    // Bedding.
    std::fputs("7 4\n", f);
    if (!bedded) {
        Text(f, bed, Row(0), "keine");
    } else {
        std::fputs("7 3\n", f);
        Text(f, bed, Row(0), "senkrecht zur Schalenebene:");
        const int rows = Bedding_Value(f, bed, 1, m->cbn_a, m->cbn_e, m->bedding_varies, 0.63);
        const double k = 1 + rows + 0.3;
        std::fputs("7 3\n", f);
        Text(f, bed, Row(k), "in Schalenrichtung:");
        // The shell direction's bedding in the same way, its index nearer to the label.
        const double a = m->cbl_a, e = m->cbl_e;
        const double x = bed;
        const double r0 = k + 1;
        if (a <= 0) {
            Text(f, x, Row(r0), "keine");
        } else if (!m->bedding_varies || e <= 0) {
            Text(f, x, Row(r0), "Cbl =");
            Textf(f, x + 1.5, Row(r0), "%8.2f MN/m\xFA" "", a);
        } else {
            for (int j = 0; j < 2; ++j) {
                Text(f, x, Row(r0 + j), "Cbl  =");
                std::fputs("7 2\n", f);
                Text(f, x + 0.53, Row(r0 + j) + 0.1, j == 0 ? "A" : "E");
                std::fputs("7 3\n", f);
                Textf(f, x + 1.5, Row(r0 + j), "%8.2f MN/m\xFA" "", j == 0 ? a : e);
            }
        }
    }
    std::fputs("0\n", f);
}

void Print_Shell_Positions(FILE* f) {
    if (!f) return;
    const bool values = Oli_Option(Frame_Opt_Shell_Values);
    const bool design = Oli_Option(Frame_Opt_Shell_Design);
    if (design) Print_Shell_Design_Options(f, 0, Oli_Option(Frame_Opt_Shell_Design_Sketch), nullptr, nullptr);
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!l->start || !l->end) continue;
        if (values)
            Print_Shell_Position_Values(f, l->number, l->name, l->start_number, l->end_number, Get_Line_Length(l),
                                        l->shell);
        if (design && l->shell) Print_Shell_Design_Options(f, l->number, Oli_Option(Frame_Opt_Shell_Design_Sketch), l->shell_options, l->shell);
    }
}

void Print_Shell_System_Description(FILE* f) {
    if (!f) return;
    OLI_setBookmarkInt(f, 18, 1);
    OLI_setBookmark(f, 14, nullptr);
    Number_Shell_Heading(f, nullptr, 0);
    Heading_Level(f, "Systembeschreibung", 1);
    Heading_Level(f, "Globale Informationen", 2);
    if (Oli_Option(Frame_Opt_Info_Graphic))
        std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 18.0 5.0 0\n27 0.0 0.0 %FONT%\\SystemKELF.OCM\n0\n", f);
    // The program's header page; an environment that names no program has none to include.
    const char* program = CurOb_Programname();
    if (program && *program) std::fprintf(f, "#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n\n", program);
    // The geometry in the meridian plane, both halves of the section shown.
    const int kept_view = Begin_Plane_Print(Plane_At_Index(0));
    double x1 = 0, x2 = 0, z1 = 0, z2 = 0, y1 = 0, y2 = 0;
    Get_Points_Extent(0, &x1, &x2, &z1, &z2, &y1, &y2);
    x1 = -x2;
    Calc_Shell_Graphic_Scale(x1, x2, z1, z2);
    if (Oli_Option(Frame_Opt_System_Graphic)) {
        Heading_Level(f, "Systemgrafik", 2);
        Print_System_Graphic_Right(f, x1, x2, z1, z2, int(Oli_Option(Frame_Opt_System_Graphic_Size) * 5.0 / 14.0 * graphic_size),
                                   graphic_scale);
    }
    if (Oli_Option(Frame_Opt_Node_Table)) {
        Heading_Level(f, "Knotenkoordinaten und Lagerangaben", 2);
        Print_Frame_Node_Springs(f);
    }
    std::fputs("#SETFLAGS\n145\n", f);
    Heading_Level(f, "Beschreibung der Positionen", 2);
    Print_Shell_Positions(f);
    if (Oli_Option(Frame_Opt_Member_Chains)) Print_Position_Groups(f);
    Print_Load_Chapter(f, Number_Shell_Heading, graphic_size, false);
    if (Oli_Option(Frame_Opt_Verifications)) {
        Heading_Level(f, "Nachweise", 1);
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "\xCE@%d.", headings.counter[1]);
        Nchw_Set_Output_Chapter(1, prefix);
        // The shell's positions are designed as members: their table follows the sheet's
        // "zu bemessende St\x84be", and the object rows come from the model's lines.
        Nchw_Set_Output_Options(Oli_Option(80), Oli_Option(81), Oli_Option(Oli_Zu_Bemessende_Staebe));
        Nchw_Set_Lkom_Print_Mode(Oli_Option(Oli_Lastkollektive_Kompakt));
        Nchw_Set_Object_Printer(Print_Verification_Objects_Hook);
        Nchw_Output_List(f);
    }
    if (Oli_Option(Frame_Opt_Codes) || Oli_Option(Frame_Opt_Annex)) {
        Heading_Level(f, "Vorschriften und Parameter des nationalen Anhangs", 1);
        if (Oli_Option(Frame_Opt_Codes)) Print_Cited_Standards(f);
        if (Oli_Option(Frame_Opt_Annex)) {
            const NadVerificationUses uses = Count_NAD_Verification_Uses();
            Print_NAD_Factor_Report(f, &uses);
            Print_NAD_Part_Reports(f, &uses);
        }
    }
    Close_Headings(headings, f);
    End_Plane_Print(kept_view);
}
