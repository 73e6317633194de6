#include "kwint/frame/kwframebeams.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframecheck.h"
#include "kwint/frame/kwframesec.h"
#include "kwint/memberdata/kwtimbwrite.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

constexpr int Timber = 0, Steel = 1, Concrete = 2, Other = 3;
constexpr int Profile = 0, Typified = 1, Imported = 2, Values = 3;
constexpr int I = 10, A = 9, Wo = 11, Wu = 12; // places of the section values in a block

// The copy a record is written from: the end block of a beam that is not haunched is its start
// block, and a timber circle has no flange thickness.
Frame_Section Written_Copy(const Frame_Section* s) {
    Frame_Section c = *s;
    if (!c.haunched)
        for (int k = 0; k < 15; ++k) c.end[k] = c.start[k];
    if (c.material_kind == Timber && c.section_source == Typified && c.timber_shape == 3)
        c.start[6] = c.end[6] = 0;
    return c;
}

std::string Trimmed(const char* text) {
    std::string s(text ? text : "");
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A name inside '…': an apostrophe would end the field, so it becomes a backquote as the
// editors store names.
std::string Quotable(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c == '\'') c = '`';
    return s;
}

int Shape_Code(const Frame_Section& s) {
    switch (s.material_kind) {
    case Timber:
        return s.section_source == Typified ? s.timber_shape + 1
               : s.section_source == Imported ? 99 : -1;
    case Steel:
        return s.section_source == Profile ? 0
               : s.section_source == Typified ? s.steel_shape + 1
               : s.section_source == Imported ? 99 : -1;
    case Concrete:
        return s.section_source == Typified ? s.concrete_shape + 1
               : s.section_source == Imported ? 99 : -1;
    default:
        return s.section_source == Imported ? 99 : -1;
    }
}

// Eight blanks, the values of the places of the block with "%f", " /".
void Dimension_Line(FILE* f, const double* block, std::initializer_list<int> places) {
    std::fputs("       ", f);
    for (int p : places) std::fprintf(f, " %f", block[p]);
    std::fputs(" /\n", f);
}

// The line of the start block, once more with the end block when haunched.
void Dimension_Lines(FILE* f, const Frame_Section& s, std::initializer_list<int> places) {
    Dimension_Line(f, s.start, places);
    if (s.haunched) Dimension_Line(f, s.end, places);
}

int Timber_Shape_Code(int shape) {
    static const int codes[4] = {3, 7, 6, 4};
    return shape >= 0 && shape < 4 ? codes[shape] : 3;
}

int Concrete_Shape_Code(const Frame_Section& s) {
    static const int codes[3] = {3, 7, 6};
    if (s.concrete_shape == 3) return s.start[6] > 0 ? 5 : 4;
    return s.concrete_shape >= 0 && s.concrete_shape < 3 ? codes[s.concrete_shape] : 3;
}

// d0..d8 of both blocks; a timber circle writes half its diameter in the place of d1.
void Eighteen_Dimensions(FILE* f, const Frame_Section& s, bool circle) {
    for (const double* b : {s.start, s.end})
        for (int k = 0; k < 9; ++k) std::fprintf(f, " %f", circle && k == 1 ? b[0] * 0.5 : b[k]);
}

void Three_Values(FILE* f, const Frame_Section& s) {
    std::fprintf(f, " %f %f %f %f %f %f", s.start[A], s.start[Wo], s.start[Wu], s.end[A], s.end[Wo],
                 s.end[Wu]);
}

void Section_Sub_Record(FILE* f, const Frame_Section& s) {
    const int q = QImport_Position(s.imported);
    const int grade = Frame_Steel_Grade_Code(&s);
    switch (s.material_kind * 4 + s.section_source) {
    case Timber * 4 + Typified:
        std::fprintf(f, "  3 18 0\n    %d %d %d", s.timber_class, s.moisture, Timber_Shape_Code(s.timber_shape));
        Eighteen_Dimensions(f, s, s.timber_shape == 3);
        std::fputs("\n", f);
        break;
    case Timber * 4 + Imported:
        std::fprintf(f, "  2 6 1\n    %d %d", s.timber_class, s.moisture);
        Three_Values(f, s);
        std::fprintf(f, " \xAE#Q%06d\xAF\n", q);
        break;
    case Timber * 4 + Values:
        std::fprintf(f, "  2 6 0\n    %d %d", s.timber_class, s.moisture);
        Three_Values(f, s);
        std::fputs("\n", f);
        break;
    case Steel * 4 + Profile:
        std::fprintf(f, "  2 0 1\n    %d %d \xAE%s\xAF \n", grade, s.bending_axis, Trimmed(s.profile).c_str());
        break;
    case Steel * 4 + Typified:
        std::fprintf(f, "  3 18 0\n    %d %d %d", grade, s.steel_shape, s.shape0_option);
        Eighteen_Dimensions(f, s, false);
        std::fputs("\n", f);
        break;
    case Steel * 4 + Imported:
        std::fprintf(f, "  1 0 1\n    %d \xAE#Q%06d\xAF\n", grade, q);
        break;
    case Steel * 4 + Values:
        std::fprintf(f, "  1 6 0\n    %d", grade);
        Three_Values(f, s);
        std::fputs("\n", f);
        break;
    case Concrete * 4 + Typified:
        std::fprintf(f, "  2 20 0\n    %d %d %f %f", s.concrete_class, Concrete_Shape_Code(s), s.concrete_density,
                     s.e_modulus);
        Eighteen_Dimensions(f, s, false);
        std::fputs("\n", f);
        break;
    case Concrete * 4 + Imported:
        std::fprintf(f, "  1 2 1\n    %d %f %f \xAE#Q%06d\xAF\n", s.concrete_class, s.concrete_density, s.e_modulus,
                     q);
        break;
    case Concrete * 4 + Values:
        std::fprintf(f, "  1 8 0\n    %d %f %f", s.concrete_class, s.concrete_density, s.e_modulus);
        Three_Values(f, s);
        std::fputs("\n", f);
        break;
    case Other * 4 + Imported:
        std::fprintf(f, "  0 1 1\n    %f \xAE#Q%06d\xAF\n", s.e_modulus, q);
        break;
    case Other * 4 + Values:
        std::fprintf(f, "  0 7 0\n    %f", s.e_modulus);
        Three_Values(f, s);
        std::fputs("\n", f);
        break;
    default:
        std::fputs("  0 0 0\n", f);
    }
}

// The buckling pair of one direction: beta and its reference length, or "0 0" when none is
// given.
void Buckling_Pair(FILE* f, int active, int reference, double beta, double s_length, double length,
                   const char* end) {
    if (!active) {
        std::fprintf(f, " 0 0%s", end);
        return;
    }
    const double chain = Get_Frame_Member_Lengths().chain;
    const double l = reference == 2 ? (chain > 0 ? chain : length) : reference == 3 ? s_length : length;
    std::fprintf(f, " %f %f%s", beta, l, end);
}

void Steel_Check_Sub_Record(FILE* f, const Frame_Section& s, double length) {
    const int o = s.steel_checks;
    const int bits36 = o >> 3 & 15;
    int v[8] = {o & 1 ? 1 : o & 2 ? 2 : 0, o >> 2 & 1, bits36, bits36 == 15 ? o >> 7 & 7 : 0, 1, 1, 4, 0};
    if (o & 0x1000) v[4] = o & 0x2000 ? 1 : o & 0x4000 ? 2 : 0, v[5] = o >> 15 & 1;
    std::fprintf(f, "  8 4   %d %d %d %d %d %d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    Buckling_Pair(f, s.buckling_in, s.reference_in, s.beta_in, s.length_in, length, "");
    Buckling_Pair(f, s.buckling_out, s.reference_out, s.beta_out, s.length_out, length, "\n");
}

double Timber_Factor(const Frame_Section& s) {
    if (Frame_Checks_Timber()) {
        const EC5_Record* nad = Get_NAD_EC5();
        return s.timber_kind == 0 || s.timber_kind == 1 ? nad->gamma_m_solid : nad->gamma_m_glulam;
    }
    double persistent = 1.3, earthquake = 1.3, accidental = 1.0;
    Nchw_Get_Timber_Gamma_M(&persistent, &earthquake, &accidental);
    return persistent;
}

} // namespace

int Frame_Steel_Grade_Code(const Frame_Section* s) {
    if (!s) return 0;
    return s->udef_grade ? 32768 + s->steel_grade + 1 : Get_Material_Code(s->steel_grade);
}

double Frame_Calc_E_Modulus(const Frame_Section* s) {
    if (!s) return 0;
    if (s->material_kind == Steel && s->gamma_m_e > 0) {
        const double factor = Frame_Checks_DIN18800() && !Frame_Checks_EC3() ? s->gamma_m_e : 1.0;
        return s->e_modulus / factor;
    }
    if (s->material_kind == Timber && s->timber_generation == 2) {
        const double factor = Timber_Factor(*s);
        return factor > 1.0 ? s->e_modulus / factor : s->e_modulus;
    }
    return s->e_modulus;
}

void Write_Frame_Shape_Values(FILE* f, int code, const Frame_Section* section) {
    if (!f || !section) return;
    const Frame_Section& s = *section;
    const bool concrete = s.material_kind == Concrete;
    switch (code) {
    case 1:
        Dimension_Lines(f, s, {0, 1});
        break;
    case 2:
        Dimension_Lines(f, s, {1, 0, 2, 6});
        break;
    case 3: {
        // d1, d6, d8, the web height d0 - d6 - d7, d2, d7.
        for (const double* b : {s.start, s.end}) {
            std::fprintf(f, "        %f %f %f %f %f %f /\n", b[1], b[6], b[8], b[0] - b[6] - b[7], b[2], b[7]);
            if (!s.haunched) break;
        }
        break;
    }
    case 4:
        for (const double* b : {s.start, s.end}) {
            if (concrete)
                std::fprintf(f, "        %f %f /\n", 2 * b[1], 2 * b[6]);
            else
                std::fprintf(f, "        %f %f /\n", b[0], 0.0);
            if (!s.haunched) break;
        }
        break;
    default:
        return;
    }
    if (concrete)
        for (int k = 0; k < (s.haunched ? 2 : 1); ++k)
            std::fputs(code == 1 ? "        0 0 0 0 0 /\n" : "        0 0 0 0 /\n", f);
}

void Write_Frame_Steel_Shape_Values(FILE* f, int code, const Frame_Section* section) {
    if (!f || !section) return;
    const Frame_Section& s = *section;
    switch (code) {
    case 0:
        std::fprintf(f, "        %d '%s' / \n", s.bending_axis == 1 ? 1 : 0,
                     Quotable(Trimmed(s.profile)).c_str());
        break;
    case 1:
    case 2:
        Dimension_Lines(f, s, {0, 1, 4, 3});
        if (code == 1) std::fprintf(f, "        %d /\n", s.shape0_option);
        break;
    case 3:
        Dimension_Lines(f, s, {0, 1, 2, 4, 5, 3});
        break;
    case 4:
        Dimension_Lines(f, s, {0, 1, 7, 3, 4, 5, 8, 6});
        break;
    case 5:
        Dimension_Lines(f, s, {0, 1, 3, 4, 5, 6, 7});
        break;
    case 6:
        Dimension_Lines(f, s, {4, 3, 1, 0, 6});
        break;
    case 7:
        Dimension_Lines(f, s, {1, 0, 4, 3});
        break;
    case 8:
    case 9:
        Dimension_Lines(f, s, {0, 3});
        break;
    case 10:
        Dimension_Lines(f, s, {3});
        break;
    default:
        break;
    }
}

void Write_Frame_Imported_Section_Ref(FILE* f, int material_kind, const QImport* q) {
    if (!f) return;
    int kind = QImport_Kind(q);
    if ((material_kind == Steel && kind != 1) ||
        ((material_kind == Timber || material_kind == Concrete) && kind != 2))
        kind = 0;
    std::fprintf(f, "        %d /\n", kind);
    if (kind) std::fprintf(f, "        '#Q%06d' /\n", QImport_Position(q));
}

int Write_Frame_Beam_Input(FILE* f, const Frame_Section* section, int beam, int start, int end) {
    if (!f || !section) return 0;
    const Frame_Section s = Written_Copy(section);
    static const int hinge_codes[4] = {0, 4, 1, 5};
    const int hinge = s.hinges >= 0 && s.hinges < 4 ? hinge_codes[s.hinges] : 0;
    std::fprintf(f, " %d %d %d %f %f %f %f /\n", beam, start, end, s.ecc_start, s.ecc_end, s.bedding,
                 s.bearing_width);
    std::fprintf(f, " %d 0.0 %d %f %d /\n", hinge, s.compression_failure, s.utilisation, s.tension_failure);
    std::fprintf(f, " %d %f %f %f %f %f %f %f %f %f /\n", s.haunched, Frame_Calc_E_Modulus(&s), s.start[I],
                 s.start[A], s.start[Wo], s.start[Wu], s.end[I], s.end[A], s.end[Wo], s.end[Wu]);
    const int code = Shape_Code(s);
    int grade = -1, fourth = -1;
    switch (s.material_kind) {
    case Timber:
        grade = s.timber_class, fourth = s.moisture;
        break;
    case Steel:
        grade = Frame_Steel_Grade_Code(&s);
        break;
    case Concrete:
        grade = s.concrete_class, fourth = 0;
        break;
    default:
        break;
    }
    std::fprintf(f, " %d %d %d %d /\n", s.material_kind + 1, code, grade, fourth);
    if (code == 99)
        Write_Frame_Imported_Section_Ref(f, s.material_kind, s.imported);
    else if (code >= 0 && s.material_kind == Steel)
        Write_Frame_Steel_Shape_Values(f, code, &s);
    else if (code >= 0 && (s.material_kind == Timber || s.material_kind == Concrete))
        Write_Frame_Shape_Values(f, code, &s);
    return !std::ferror(f);
}

int Write_Frame_Sections_Input(FILE* f, const Frame_Section* section, Stab_BemeOps* options, int beam,
                               int start, int end, double length) {
    if (!f || !section) return 0;
    Frame_Section s = Written_Copy(section);
    std::fprintf(f, "%d %d %d %d %d %d %f %f %f\n", beam, start, end, s.material_kind, s.section_source, s.haunched,
                 s.ecc_start, s.ecc_end, length);
    Section_Sub_Record(f, s);
    switch (s.material_kind) {
    case Timber:
        // The timber record works on the copy: its derived values stay out of the model.
        Write_Timber_Record(f, &s);
        break;
    case Steel:
        Steel_Check_Sub_Record(f, s, length);
        break;
    case Concrete: {
        // The member's own record is checked first: only it is known as the member's, so only
        // it takes the concrete class of the member's material. The record writer then settles
        // the effective widths in what it gets: a copy.
        if (options) Check_Stab_BemeOps(options, s.section_source);
        Stab_BemeOps copy = options ? *options : Stab_BemeOps{};
        Write_Stab_BemeOps_Record(f, &copy, s.section_source, 0, 0, 0);
        break;
    }
    default:
        std::fputs("  0 0\n", f);
    }
    return !std::ferror(f);
}

namespace {

void Sections_File_Message(const std::string& file, const char* line1, const char* line2) {
    Init_Message();
    Fill_Message("Dateier\x94" "ffnungsfehler:"); // Dateieröffnungsfehler
    Fill_Message(file.c_str());
    Fill_Message("");
    Fill_Message(line1);
    Fill_Message(line2);
    Draw_Message();
}

// The count of the block and its lines, each scanned with the format and written with its own;
// false when the text holds fewer lines than the count or a line that does not scan.
bool Copy_Nodes(FILE* f, int count) {
    if (count < 0) return false;
    std::fprintf(f, " %d /\n", count);
    for (int k = 0; k < count; ++k) {
        const char* line = QImport_Next_Line();
        int n;
        double y, z;
        if (!line || std::sscanf(line, "%d%lf%lf", &n, &y, &z) != 3) return false;
        std::fprintf(f, " %d %f %f /\n", n, y, z);
    }
    return true;
}

bool Copy_Lines(FILE* f, int count) {
    if (count < 0) return false;
    std::fprintf(f, " %d /\n", count);
    for (int k = 0; k < count; ++k) {
        const char* line = QImport_Next_Line();
        int n, a, b;
        double t;
        if (!line || std::sscanf(line, "%d%d%d%lf", &n, &a, &b, &t) != 4) return false;
        std::fprintf(f, " %d %d %d %f /\n", n, a, b, t);
    }
    return true;
}

// The count c, then c + 1 polygons of a vertex count and its vertices.
bool Copy_Polygons(FILE* f, int count) {
    if (count < 0) return false;
    std::fprintf(f, " %d /\n", count);
    for (int p = 0; p <= count; ++p) {
        const char* line = QImport_Next_Line();
        int vertices;
        if (!line || std::sscanf(line, "%d", &vertices) != 1 || vertices < 0) return false;
        std::fprintf(f, " %d /\n", vertices);
        for (int k = 0; k < vertices; ++k) {
            line = QImport_Next_Line();
            int n;
            double y, z, arc;
            if (!line || std::sscanf(line, "%d%lf%lf%lf", &n, &y, &z, &arc) != 4) return false;
            std::fprintf(f, " %d %f %f %f /\n", n, y, z, arc);
        }
    }
    return true;
}

// One imported section; false when its text does not hold what its block counts announce.
bool Write_Imported_Section(FILE* f, int n, const QImport* q) {
    const int kind = QImport_Kind(q);
    std::fprintf(f, "\n#Q%06d\n %d /\n '%s' /\n", n, kind, Quotable(QImport_Name(q) ? QImport_Name(q) : "").c_str());
    int count = 0;
    if (kind == 1) {
        if (!QImport_Seek_Keyword(q, "NODES", &count)) {
            std::fputs(" -1\n", f);
            return true;
        }
        if (!Copy_Nodes(f, count)) return false;
        if (!QImport_Seek_Keyword(q, "LINES", &count)) {
            std::fputs(" -1\n", f);
            return true;
        }
        return Copy_Lines(f, count);
    }
    if (kind == 2) {
        if (!QImport_Seek_Keyword(q, "POLYS", &count)) {
            std::fputs(" -1\n", f);
            return true;
        }
        return Copy_Polygons(f, count);
    }
    return true;
}

} // namespace

int Write_Frame_Sections_File(const char* name) {
    const std::string file = std::string(name ? name : "").substr(0, 4) + "WOLP.EIN";
    FILE* f = plat::Fopen(file, "w");
    if (!f) {
        Sections_File_Message(file, "Die Querschnittsdatei kann", "nicht erzeugt werden!");
        return 0;
    }
    bool ok = true;
    const int count = Count_QImports();
    for (int n = 1; n <= count && ok; ++n)
        if (!Write_Imported_Section(f, n, QImport_At(n))) {
            char text[80];
            std::snprintf(text, sizeof text, "Der Querschnitt #Q%06d ist unvollst\x84ndig", n); // unvollständig
            Init_Message();
            Set_Message_Title("Fehler");
            Fill_Message(text);
            Fill_Message("Die Querschnittsdatei kann");
            Fill_Message("nicht erzeugt werden!");
            Draw_Message();
            ok = false;
        }
    const bool written = std::fflush(f) == 0 && !std::ferror(f);
    const bool closed = std::fclose(f) == 0;
    if (ok && !(written && closed)) {
        Init_Message();
        Set_Message_Title("Fehler");
        Fill_Message(("Die Querschnittsdatei " + file).c_str());
        Fill_Message("konnte nicht vollst\x84ndig geschrieben werden!"); // vollst�ndig
        Draw_Message();
    }
    ok = ok && written && closed;
    if (!ok) {
        plat::Remove_File(file);
        return 0;
    }
    return 1;
}
