/*
 * Creates, stores, copies, compares, splits and reverses the material and section data of frame
 * beams. Records are written at level 9 and read at levels 1 to 9; a separate named data set is
 * written from and read into the static working copy. That copy is also where values are computed:
 * a section is copied in, Compute_Frame_Section_Values runs, and results are copied out. Imported
 * sections are shared between beams, so taking up or giving up such a pointer has to be matched by
 * its use count.
 */
#include "kwint/frame/kwframesec.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwsteel.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwpscstore.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/ui.h"

namespace {

// One copy shared by the sheet's data set, the reading of old records and Recompute; the latter
// two overwrite what it held.
Frame_Section working;

// The profile name cut to 39 characters and padded with blanks to 25 at least.
void Set_Profile_Name(Frame_Section* s, const char* name) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%-25.39s", name ? name : "");
    std::memcpy(s->profile, buffer, sizeof buffer);
}

void Copy_Block(double* to, const double* from) {
    for (int i = 0; i < 15; ++i)
        to[i] = from[i];
}

// The imported section of the target replaced by the source's, with the use counts.
void Take_Imported(Frame_Section* target, QImport* q) {
    // When both already share the section its count is left alone instead of being lowered and
    // raised again.
    if (target->imported == q) return;
    Add_QImport_Uses(target->imported, -1);
    target->imported = Add_QImport_Uses(q, 1);
}

// Bits 13 to 15 from bits 0 to 2 for check options written before bit 12 existed.
int Upgrade_Steel_Check_Flags(int flags) {
    // Bit 12 marks options already converted, so a second call changes nothing. Example: 5 (bits 0
    // and 2) becomes 0xB005, with bits 13, 15 and 12 added and the old bits kept.
    if (flags & 0x1000) return flags;
    if (flags & 1) flags |= 0x2000;
    if (flags & 2) flags |= 0x4000;
    if (flags & 4) flags |= 0x8000;
    return flags | 0x1000;
}

// The next line holding characters other than blanks; empty at the end of the file.
bool Next_Line(FILE* f, std::string& line) {
    // A carriage return counts as blank here, so an empty line with a DOS line end is skipped too.
    line.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            if (line.find_first_not_of(" \t\r") != std::string::npos) return true;
            line.clear();
            continue;
        }
        line += char(c);
    }
    // The last line of a file may lack its line end and still counts.
    return line.find_first_not_of(" \t\r") != std::string::npos;
}

// Up to n reals of a line; the number read.
int Scan_Reals(const std::string& line, double* out, int n) {
    const char* p = line.c_str();
    int k = 0;
    for (; k < n; ++k) {
        char* e = nullptr;
        const double v = std::strtod(p, &e);
        // strtod skips leading blanks itself; an end equal to the start means that no number is
        // left. "1.5 2 x" with n = 3 gives 2, and out[2] stays untouched.
        if (e == p) break;
        out[k] = v, p = e;
    }
    return k;
}

// After a record that cannot be read the file goes to the start of the next line that holds a
// «name» (the head of the next record), or to its end.
void Skip_To_Next_Record(FILE* f) {
    for (;;) {
        // The position is taken before the line is read, so that fseek can go back to the head's
        // first character and the next call reads the whole head.
        const long at = std::ftell(f);
        std::string line;
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n')
            line += char(c);
        if (line.find('\xAE') != std::string::npos) {
            std::fseek(f, at, SEEK_SET);
            return;
        }
        if (c == EOF) return;
    }
}

// The working copy gives up its imported section: a computation changes no use count.
void Release_Working_Import() {
    Add_QImport_Uses(working.imported, -1);
    working.imported = nullptr;
}

// Answers null so that the reader can leave with a single return. The section must hold no counted
// import here, because a plain delete gives up no use.
Frame_Section* Fail(Frame_Section* s, FILE* f) {
    delete s; // no imported section has been taken up yet
    Skip_To_Next_Record(f);
    return nullptr;
}

// The fields of the record; the running number of its imported section goes to *imported (the
// caller takes up the use).
Frame_Section* Read_Record(int* running, int* imported, FILE* f) {
    // The head line is followed by the material values, the two blocks, the member line (from
    // level 2), the timber part and the two buckling lines (level 9). Fields an old level does not
    // carry keep the defaults of the new section or get the fallbacks set below.
    Frame_Section* s = New_Frame_Section();
    if (!s) return nullptr;
    std::string line;
    if (!Next_Line(f, line)) return Fail(s, f);
    // v[0] is the level, v[1] the running number, v[14] the position of the imported section and
    // v[15] the character code of the series.
    int v[16] = {};
    const char* p = line.c_str();
    for (int k = 0; k < 16; ++k) {
        char* e = nullptr;
        const long n = std::strtol(p, &e, 10);
        if (e == p) return Fail(s, f);
        v[k] = int(n), p = e;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != '\xAE') return Fail(s, f);
    // If the closing mark is missing, the rest of the line is taken as the name.
    const char* close = std::strchr(p + 1, '\xAF');
    const std::string name(p + 1, close ? size_t(close - p - 1) : std::strlen(p + 1));
    const int level = v[0];
    if (level < 1 || level > 9) return Fail(s, f);
    if (running) *running = v[1];
    s->material_kind = v[2], s->section_source = v[3], s->timber_class = v[4], s->moisture = v[5];
    // A user-defined grade shares one number with the table grades by an offset of 32768: 32771
    // means user-defined grade 3, while 3 means table grade 3.
    s->udef_grade = v[6] >= 32768 ? 1 : 0;
    s->steel_grade = v[6] >= 32768 ? v[6] - 32768 : v[6];
    s->concrete_class = v[7], s->steel_shape = v[8], s->concrete_shape = v[9],
    s->timber_shape = v[10];
    s->haunched = v[11], s->bending_axis = v[12], s->shape0_option = v[13];
    s->series = char(v[15]);
    Set_Profile_Name(s, name.substr(0, 255).c_str());
    double m[10];
    if (!Next_Line(f, line) || Scan_Reals(line, m, 10) < 10) return Fail(s, f);
    // A factor of zero or less is replaced by 1.0.
    s->concrete_density = m[0], s->gamma_m_e = m[1] > 0 ? m[1] : 1.0, s->e_modulus = m[2];
    s->poisson = m[3], s->alpha_t = m[4], s->profile_h = m[5], s->profile_b = m[6];
    s->profile_s = m[7], s->profile_t = m[8], s->profile_fifth = m[9];
    if (!Next_Line(f, line) || Scan_Reals(line, s->start, 15) < 15) return Fail(s, f);
    if (!Next_Line(f, line) || Scan_Reals(line, s->end, 15) < 15) return Fail(s, f);
    if (level >= 2) {
        // Line 5 grows with the level: 9 numbers at level 2, the heights at 3, the bearing
        // width at 4, the timber check parameter from 5 on.
        const int need = level >= 5 ? 13 : level == 4 ? 12 : level == 3 ? 11 : 9;
        double r[13];
        if (!Next_Line(f, line) || Scan_Reals(line, r, need) < need) return Fail(s, f);
        s->hinges = int(r[0]), s->compression_failure = int(r[1]), s->tension_failure = int(r[2]);
        s->din88_checks = int(r[3]), s->steel_checks = Upgrade_Steel_Check_Flags(int(r[4]));
        s->utilisation = r[5], s->ecc_start = r[6], s->ecc_end = r[7], s->bedding = r[8];
        if (level >= 3) s->height_start = r[9], s->height_end = r[10];
        s->bearing_width = level >= 4 ? r[11] : 1.0;
        s->din88_omega = level >= 5 ? r[12] : 1.0;
    } else {
        s->hinges = 0, s->compression_failure = 0, s->tension_failure = 0;
        s->ecc_start = s->ecc_end = s->bedding = 0, s->utilisation = 1.0;
        s->bearing_width = 1.0, s->din88_omega = 1.0;
        // The defaults of the new section pass through the same conversion, so bit 12 is set at
        // level 1 too.
        s->steel_checks = Upgrade_Steel_Check_Flags(s->steel_checks);
    }
    if (level >= 3) {
        // A table steel profile with bending axis 2 takes its width as height at both ends,
        // replacing the heights read from the record.
        if (s->material_kind == 1 && s->section_source == 0 && s->bending_axis == 2)
            s->height_start = s->height_end = s->profile_b;
    }
    // Without a haunch the end block is a copy of the start block, whatever the record's end line
    // says.
    if (!s->haunched) Copy_Block(s->end, s->start);
    // Reads its own lines from the current file position, so this call has to stay between the
    // member line and the buckling lines, as in Write_Frame_Material.
    Read_Frame_Timber_Part(s, level, f);
    if (level >= 9) {
        double b[8];
        if (!Next_Line(f, line) || Scan_Reals(line, b, 4) < 4) return Fail(s, f);
        if (!Next_Line(f, line) || Scan_Reals(line, b + 4, 4) < 4) return Fail(s, f);
        s->buckling_in = int(b[0]), s->reference_in = int(b[1]), s->beta_in = b[2],
        s->length_in = b[3];
        s->buckling_out = int(b[4]), s->reference_out = int(b[5]), s->beta_out = b[6],
        s->length_out = b[7];
    }
    if (imported) *imported = v[14];
    // Levels 1 and 2 carry no heights, so these are computed in the working copy. Loading such a
    // record therefore replaces the section data there and leaves it without an imported section.
    if (level <= 2) {
        s->imported = v[14] > 0 ? QImport_At(v[14]) : nullptr; // not counted: the caller does
        // Part 1 is enough: it brings material, shape and blocks, and counts one use of the import
        // for the working copy, which Release_Working_Import gives back.
        Copy_Frame_Section(s, &working, 1);
        Compute_Frame_Section_Values();
        Release_Working_Import();
        s->height_start = working.height_start, s->height_end = working.height_end;
        // The pointer was only lent for the computation. It is cleared because the caller takes it
        // up with its count, using the position in *imported.
        s->imported = nullptr;
    }
    return s;
}

} // namespace

// ---- Creation ----

Frame_Section* New_Frame_Section(void) {
    // The section belongs to the caller, who hands it to Free_Frame_Section; null when there is no
    // memory.
    Frame_Section* s = new (std::nothrow) Frame_Section;
    if (!s) return nullptr;
    Set_Timber_Din_Defaults(s);
    Set_Timber_Ec5_Defaults(s);
    return s;
}

// A null section means the working copy. The use of the import is given up first, because the
// assignment of the defaults overwrites the pointer.
void Init_Frame_Section(Frame_Section* section) {
    Frame_Section* s = section ? section : &working;
    Add_QImport_Uses(s->imported, -1);
    *s = Frame_Section();
    Set_Timber_Din_Defaults(s);
    Set_Timber_Ec5_Defaults(s);
}

Frame_Section* Frame_Section_Working_Copy(void) {
    return &working;
}

void Free_Frame_Section(Frame_Section* section) {
    if (!section) return;
    Add_QImport_Uses(section->imported, -1);
    // The working copy is static and must not be deleted; it only loses its import, and its other
    // fields stay as they are.
    if (section == &working) {
        section->imported = nullptr;
        return;
    }
    delete section;
}

// ---- DUMA_MAT ----

int Write_Frame_Material(const Frame_Section* s, int running, FILE* f) {
    if (!s || !f) return 0;
    int ok = 1;
    // Collects the result of each fprintf here; one negative answer makes the whole record count
    // as failed, though the remaining lines are still written.
    auto put = [&ok](int printed) { ok &= printed >= 0 ? 1 : 0; };
    // The leading 9 is the level that Read_Record tests. A change in the number or order of values
    // here needs a new level there, or older records are read wrongly.
    put(std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d \xAE%s\xAF\n", 9, running,
                     s->material_kind, s->section_source, s->timber_class, s->moisture,
                     s->udef_grade * 32768 + s->steel_grade, s->concrete_class, s->steel_shape,
                     s->concrete_shape, s->timber_shape, s->haunched, s->bending_axis,
                     s->shape0_option, QImport_Position(s->imported), int((unsigned char)s->series),
                     Trim_Blanks(s->profile)));
    put(std::fprintf(f, "%f %f %f %f %f %f %f %f %f %f\n", s->concrete_density, s->gamma_m_e,
                     s->e_modulus, s->poisson, s->alpha_t, s->profile_h, s->profile_b, s->profile_s,
                     s->profile_t, s->profile_fifth));
    // Values 9 to 12 of a block keep six decimals, the others three.
    for (const double* b : {s->start, s->end})
        put(std::fprintf(f, "%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %f %f %f %f %.3f %.3f\n",
                         b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                         b[12], b[13], b[14]));
    put(std::fprintf(f, "%d %d %d %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", s->hinges,
                     s->compression_failure, s->tension_failure, s->din88_checks, s->steel_checks,
                     s->utilisation, s->ecc_start, s->ecc_end, s->bedding, s->height_start,
                     s->height_end, s->bearing_width, s->din88_omega));
    Write_Frame_Timber_Part(s, f);
    put(std::fprintf(f, "%d %d %.3f %.3f\n", s->buckling_in, s->reference_in, s->beta_in,
                     s->length_in));
    put(std::fprintf(f, "%d %d %.3f %.3f\n", s->buckling_out, s->reference_out, s->beta_out,
                     s->length_out));
    // The timber part reports nothing to this function, so the error state of the stream is asked
    // as well.
    return ok && !std::ferror(f);
}

// Takes up the use of the imported section that Read_Record leaves open. *running is set only when
// a record was read.
Frame_Section* Read_Frame_Material(int* running, FILE* file) {
    if (!file) return nullptr;
    int number = 0, q = 0;
    Frame_Section* s = Read_Record(&number, &q, file);
    if (!s) return nullptr;
    s->imported = Add_QImport_Uses(q > 0 ? QImport_At(q) : nullptr, 1);
    if (running) *running = number;
    return s;
}

// ---- Named data sets ----

void Write_Frame_Section_Set(FILE* f) {
    if (!f) return;
    // Unlike the material record, the set has no level, no running number and no reference to an
    // imported section. Read_Frame_Section_Set expects exactly this order of values; the closing 0
    // is read there and not used.
    const Frame_Section* s = &working;
    std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d %d %d \xAE%s\xAF\n", s->material_kind,
                 s->section_source, s->timber_class, s->moisture, s->steel_grade, s->concrete_class,
                 s->steel_shape, s->concrete_shape, s->timber_shape, s->haunched, s->bending_axis,
                 s->shape0_option, int((unsigned char)s->series), Trim_Blanks(s->profile));
    std::fprintf(f, "%f %f %f %f %f %f %f %f %f %f\n", s->concrete_density, s->gamma_m_e,
                 s->e_modulus, s->poisson, s->alpha_t, s->profile_h, s->profile_b, s->profile_s,
                 s->profile_t, s->profile_fifth);
    for (const double* b : {s->start, s->end})
        std::fprintf(f, "%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %f %f %f %f %.3f %.3f\n",
                     b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11],
                     b[12], b[13], b[14]);
    std::fprintf(f, "%d %d %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %d %d %d\n", s->hinges,
                 s->compression_failure, s->tension_failure, s->steel_checks, s->utilisation,
                 s->ecc_start, s->ecc_end, s->bedding, s->height_start, s->height_end,
                 s->bearing_width, s->timber_generation, s->timber_kind, 0);
}

// Everything is read into a local copy first, so a set that breaks off answers 0 and leaves the
// working copy as it was.
int Read_Frame_Section_Set(FILE* f) {
    if (!f) return 0;
    // Starts from the working copy, so fields the set does not hold, such as the buckling data,
    // keep their present values.
    Frame_Section r = working;
    r.imported = nullptr;
    int n[13];
    for (int& v : n)
        if (std::fscanf(f, "%d", &v) != 1) return 0;
    char name[256];
    if (Read_Quoted_String(f, name) < 0) return 0;
    double m[10];
    for (double& v : m)
        if (std::fscanf(f, "%lf", &v) != 1) return 0;
    for (double* b : {r.start, r.end})
        for (int i = 0; i < 15; ++i)
            if (std::fscanf(f, "%lf", &b[i]) != 1) return 0;
    int h[3];
    double d[7];
    for (int& v : h)
        if (std::fscanf(f, "%d", &v) != 1) return 0;
    int steel = 0;
    if (std::fscanf(f, "%d", &steel) != 1) return 0;
    for (double& v : d)
        if (std::fscanf(f, "%lf", &v) != 1) return 0;
    int t[3];
    for (int& v : t)
        if (std::fscanf(f, "%d", &v) != 1) return 0;
    r.material_kind = n[0], r.section_source = n[1], r.timber_class = n[2], r.moisture = n[3];
    r.steel_grade = n[4], r.concrete_class = n[5], r.steel_shape = n[6], r.concrete_shape = n[7];
    r.timber_shape = n[8], r.haunched = n[9], r.bending_axis = n[10], r.shape0_option = n[11];
    r.series = char(n[12]);
    Set_Profile_Name(&r, name);
    r.concrete_density = m[0], r.gamma_m_e = m[1], r.e_modulus = m[2], r.poisson = m[3],
    r.alpha_t = m[4];
    r.profile_h = m[5], r.profile_b = m[6], r.profile_s = m[7], r.profile_t = m[8],
    r.profile_fifth = m[9];
    r.hinges = h[0], r.compression_failure = h[1], r.tension_failure = h[2], r.steel_checks = steel;
    r.utilisation = d[0], r.ecc_start = d[1], r.ecc_end = d[2], r.bedding = d[3];
    r.height_start = d[4], r.height_end = d[5], r.bearing_width = d[6];
    r.timber_generation = t[0], r.timber_kind = t[1];
    // The old import is given up before the assignment puts null in its place.
    Add_QImport_Uses(working.imported, -1);
    working = r;
    return 1;
}

// An imported section is refused because the set has no place for it. Both callbacks ignore their
// pointer argument and work on the working copy directly.
int Store_Load_Frame_Section_Set(void*) {
    if (working.section_source == 2) {
        Init_Message();
        Set_Message_Title("Sorry");
        Fill_Message("Q7-WOLP importierte Querschnitte k\x94nnen nicht gespeichert werden!");
        Draw_Message();
        return 0;
    }
    return Store_And_Load_Sheet(
        "ALLGMATERIALPARAMETER", "Material- und Querschnittsangaben", &working,
        [](FILE* f, void*) { Read_Frame_Section_Set(f); },
        [](FILE* f, void*) { Write_Frame_Section_Set(f); });
}

// ---- Queries ----

int Get_Frame_Material_Kind(const Frame_Section* s) {
    // A null section answers 0, which is also the kind of timber, so a caller that must tell them
    // apart has to test the pointer.
    return s ? s->material_kind : 0;
}

// A null section gives -1 and leaves the density untouched.
int Get_Frame_Concrete_Grade(const Frame_Section* s, double* density) {
    if (!s) return -1;
    if (density) *density = s->concrete_density;
    return s->concrete_class;
}

// The areas are scaled by 0.0001, as from cm² to m²: 53.8 gives 0.00538. The free length is the
// length less both eccentricities, 5.0 - 0.2 - 0.3 = 4.5. The answer is 0 when nothing positive
// remains, but the values are written all the same.
int Get_Frame_Beam_Areas(const Frame_Section* s, double length, double* a, double* b,
                         double* free) {
    if (!s) return 0;
    const double as = s->start[9] * 0.0001;
    const double ae = s->haunched ? s->end[9] * 0.0001 : as;
    const double l = length - s->ecc_start - s->ecc_end;
    if (a) *a = as;
    if (b) *b = ae;
    if (free) *free = l;
    return l > 0 ? 1 : 0;
}

void Get_Frame_Temperature_Values(const Frame_Section* s, double* height, double* alpha_t) {
    if (!s) return;
    // With a haunch 0.005 forms the mean and scales by 0.01 in one step: heights 30 and 50 give
    // 0.4, the same as a constant height of 40.
    if (height)
        *height = s->haunched ? (s->height_start + s->height_end) * 0.005 : s->height_start * 0.01;
    if (alpha_t) *alpha_t = s->alpha_t;
}

// 1 stands for steel with an import of kind 1, 2 for a steel profile from the table, 3 for timber
// or concrete with an import of kind 2, and 0 for the rest.
int Get_Frame_Output_Category(const Frame_Section* s) {
    if (!s) return 0;
    if (s->section_source == 2) {
        const int k = QImport_Kind(s->imported);
        if (s->material_kind == 1 && k == 1) return 1;
        if ((s->material_kind == 0 || s->material_kind == 2) && k == 2) return 3;
        return 0;
    }
    return s->material_kind == 1 && s->section_source == 0 ? 2 : 0;
}

int Get_Frame_Section_Icon(const Frame_Section* s) {
    if (!s) return 0;
    const int src = s->section_source;
    // An imported section has one icon whatever its material.
    if (src == 2) return 38;
    switch (s->material_kind) {
    case 0: {
        static const int shapes[4] = {44, 45, 47, 46};
        return src == 1 && s->timber_shape >= 0 && s->timber_shape < 4 ? shapes[s->timber_shape]
                                                                       : 48;
    }
    case 1:
        if (src == 0) {
            static const char letters[] = "DKLRTUZ";
            static const int images[7] = {24, 30, 28, 25, 27, 26, 29};
            // The letter's place selects the image: L is at index 2 and gives 28. A series of 0
            // must be kept out, since strchr would find the closing zero of the letters and lead
            // to index 7, past the seven images.
            const char* at = s->series ? std::strchr(letters, s->series) : nullptr;
            return at ? images[at - letters] : 37;
        }
        if (src == 1) {
            static const int shapes[10] = {24, 27, 31, 32, 33, 34, 24, 30, 35, 36};
            return s->steel_shape >= 0 && s->steel_shape < 10 ? shapes[s->steel_shape] : 37;
        }
        return 37;
    case 2:
        if (src == 1) {
            static const int shapes[4] = {39, 40, 42, 41};
            return s->concrete_shape >= 0 && s->concrete_shape < 4 ? shapes[s->concrete_shape] : 43;
        }
        return 43;
    default:
        return 43;
    }
}

// ---- Material refresh ----

void Update_Frame_Material_Values(Frame_Section* s) {
    // Timber and the other kinds keep their values; only steel and concrete are looked up anew by
    // grade.
    if (!s) return;
    if (s->material_kind == 1) {
        if (s->udef_grade)
            Get_Udef_Stguete_Values(s->steel_grade, &s->e_modulus, &s->poisson, &s->alpha_t);
        else
            Get_Material_Code_Values(s->steel_grade, &s->e_modulus, &s->poisson, &s->alpha_t);
    } else if (s->material_kind == 2) {
        // The index is brought into range before the lookup, and the corrected value stays in the
        // section.
        s->concrete_class = Clamp_Concrete_Grade_Index(s->concrete_class);
        Update_Concrete_Values(s);
    }
}

void Update_Concrete_Values(Frame_Section* s) {
    if (!s || s->material_kind != 2) return;
    int state = 0;
    Get_Concrete_Grade_Data(s->concrete_class, s->concrete_density, &state, &s->e_modulus,
                            &s->poisson, &s->alpha_t);
}

// ---- Beam table ----

void Get_Frame_Table_Row(Frame_Section* s, int row, const std::vector<double>* const columns[4]) {
    // A missing column, or one with too few rows, leaves its field as it is. The order of the four
    // fields has to match Fill_Frame_Table_Row.
    if (!s || !columns || row < 0) return;
    double* fields[4] = {&s->ecc_start, &s->ecc_end, &s->bedding, &s->bearing_width};
    for (int k = 0; k < 4; ++k)
        if (columns[k] && size_t(row) < columns[k]->size()) *fields[k] = (*columns[k])[size_t(row)];
}

void Fill_Frame_Table_Row(const Frame_Section* s, std::vector<double>* const columns[4]) {
    if (!s || !columns) return;
    const double values[4] = {s->ecc_start, s->ecc_end, s->bedding, s->bearing_width};
    for (int k = 0; k < 4; ++k)
        if (columns[k]) columns[k]->push_back(values[k]);
}

// ---- Design properties ----

namespace {
void Copy_Steel_Design(const Frame_Section* from, Frame_Section* to) {
    to->steel_checks = from->steel_checks;
    to->buckling_in = from->buckling_in, to->buckling_out = from->buckling_out;
    to->reference_in = from->reference_in, to->reference_out = from->reference_out;
    to->beta_in = from->beta_in, to->beta_out = from->beta_out;
    to->length_in = from->length_in, to->length_out = from->length_out;
}
} // namespace

void Copy_Frame_Design_Properties(const Frame_Section* source, Stab_BemeOps* source_options,
                                  Frame_Section* target, Stab_BemeOps* target_options) {
    // Design data mean something only within one material, so a target of another kind stays
    // unchanged.
    if (!source || !target || source == target || source->material_kind != target->material_kind)
        return;
    switch (source->material_kind) {
    case 0:
        Copy_Timber_Design_Data(target, source);
        break;
    case 1:
        Copy_Steel_Design(source, target);
        break;
    case 2:
        // The design options of concrete lie outside the section; without both option objects
        // nothing is copied.
        if (source_options && target_options) Copy_Stab_BemeOps(source_options, target_options, 1);
        break;
    default:
        break;
    }
}

// ---- Copy, compare, split, reverse ----

Frame_Section* Copy_Frame_Section(const Frame_Section* source, Frame_Section* target, int part) {
    // Part 0 copies all, part 1 material, shape and section values, part 2 hinges, failure
    // switches, eccentricities and bedding. A null target is created and then belongs to the
    // caller; in a new target the part not asked for keeps its defaults.
    if (!source) return nullptr;
    if (!target) target = New_Frame_Section();
    if (!target || target == source) return target;
    if (part == 0 || part == 1) {
        Frame_Section& t = *target;
        const Frame_Section& s = *source;
        t.material_kind = s.material_kind, t.section_source = s.section_source;
        t.timber_class = s.timber_class, t.moisture = s.moisture;
        t.timber_generation = s.timber_generation, t.timber_kind = s.timber_kind;
        t.steel_grade = s.steel_grade, t.udef_grade = s.udef_grade;
        t.buckling_in = s.buckling_in, t.buckling_out = s.buckling_out;
        t.reference_in = s.reference_in, t.reference_out = s.reference_out;
        t.beta_in = s.beta_in, t.beta_out = s.beta_out, t.length_in = s.length_in,
        t.length_out = s.length_out;
        t.concrete_class = s.concrete_class, t.steel_shape = s.steel_shape;
        t.concrete_shape = s.concrete_shape, t.timber_shape = s.timber_shape;
        t.haunched = s.haunched, t.bending_axis = s.bending_axis, t.shape0_option = s.shape0_option;
        t.concrete_density = s.concrete_density, t.gamma_m_e = s.gamma_m_e;
        t.e_modulus = s.e_modulus, t.poisson = s.poisson, t.alpha_t = s.alpha_t;
        t.profile_h = s.profile_h, t.profile_b = s.profile_b, t.profile_s = s.profile_s;
        t.profile_t = s.profile_t, t.profile_fifth = s.profile_fifth;
        t.height_start = s.height_start, t.height_end = s.height_end, t.series = s.series;
        Copy_Block(t.start, s.start);
        Copy_Block(t.end, s.end);
        // Goes through Take_Imported and not a plain assignment, so that the target's old import
        // loses a use and the new one gains it.
        Take_Imported(&t, s.imported);
        std::memcpy(t.profile, s.profile, sizeof t.profile);
    }
    if (part == 0 || part == 2) {
        target->hinges = source->hinges;
        target->compression_failure = source->compression_failure;
        target->tension_failure = source->tension_failure,
        target->utilisation = source->utilisation;
        target->ecc_start = source->ecc_start, target->ecc_end = source->ecc_end;
        target->bedding = source->bedding, target->bearing_width = source->bearing_width;
    }
    if (part == 0) {
        if (source->material_kind == 0) Copy_All_Timber_Design_Data(target, source);
        // The buckling data already came with the section values above; what this adds for steel
        // is the check options.
        if (source->material_kind == 1) Copy_Steel_Design(source, target);
    }
    return target;
}

// 0 means that the two may be merged, 1 that they differ. Outside the plane frame class the answer
// is 0 without any comparison.
int Compare_Frame_Sections(const Frame_Section* a, const Frame_Section* b) {
    if (Problem_Class() != Class_Ebener_Rahmen) return 0;
    if (!a || !b) return a == b ? 0 : 1;
    // A haunch or a hinge on either side blocks the merging even if both sections are identical,
    // so a section compared with itself can answer 1.
    if (a->haunched || b->haunched || a->hinges || b->hinges) return 1;
    if (a->material_kind != b->material_kind || a->section_source != b->section_source) return 1;
    if (a->bedding != b->bedding || a->bearing_width != b->bearing_width) return 1;
    if (a->start[9] != b->start[9] || a->start[10] != b->start[10]) return 1;
    // A merged beam keeps one set of member data: eccentricities and failure switches must not
    // be lost with the second beam.
    if (a->ecc_start || a->ecc_end || b->ecc_start || b->ecc_end) return 1;
    if (a->compression_failure != b->compression_failure ||
        a->tension_failure != b->tension_failure || a->utilisation != b->utilisation ||
        a->steel_checks != b->steel_checks)
        return 1;
    // Only the fields that belong to the common material count, so leftovers of another material
    // cannot make two sections differ.
    switch (a->material_kind) {
    case 0:
        return a->timber_generation != b->timber_generation || a->timber_kind != b->timber_kind ||
               a->timber_class != b->timber_class || a->moisture != b->moisture;
    case 1:
        return a->steel_grade != b->steel_grade || a->udef_grade != b->udef_grade ||
               a->gamma_m_e != b->gamma_m_e;
    case 2:
        return a->concrete_class != b->concrete_class || a->concrete_density != b->concrete_density;
    default:
        return a->e_modulus != b->e_modulus;
    }
}

namespace {
// Copy into the working copy, computed, copied back.
void Recompute(Frame_Section* s) {
    // The working copy loses its former content here.
    Copy_Frame_Section(s, &working, 0);
    Compute_Frame_Section_Values();
    // Has to come before the release: the import is copied back from the working copy too, and a
    // pointer cleared earlier would take it away from the section.
    Copy_Frame_Section(&working, s, 0);
    Release_Working_Import();
}
} // namespace

// Cuts the beam at distance la from its start: first keeps the start, second gets the end. A null
// second is created and returned.
Frame_Section* Split_Frame_Section_Lengths(double la, Frame_Section* first, double lb,
                                           Frame_Section* second) {
    if (!first) return nullptr;
    // Copied while first is still whole, since hinges, eccentricity and end block of first are
    // changed below.
    second = Copy_Frame_Section(first, second, 0);
    if (!second) return nullptr;
    const double L = la + lb;
    // The nearer end weighs more. With la = 2 and lb = 6 the weights are 0.75 and 0.25, so 30 at
    // the start and 50 at the end give 35 at the cut. With no length the cut lies in the middle.
    const double wa = L > 0 ? lb / L : 0.5, wb = L > 0 ? la / L : 0.5;
    const int h = first->hinges;
    // Bit 0 is the hinge at the start, bit 1 the one at the end. From 3 the first part keeps 1 and
    // the second 2, so no hinge arises at the cut.
    first->hinges = h & 1, second->hinges = h & 2;
    // The end eccentricity moves to second before it is cleared in first; at the cut both parts
    // have none.
    second->ecc_end = first->ecc_end, second->ecc_start = 0;
    first->ecc_end = 0;
    // Only values 0 to 8 are interpolated; the computation then runs for both parts with their new
    // blocks.
    for (int i = 0; i < 9; ++i) {
        const double d = wa * first->start[i] + wb * first->end[i];
        first->end[i] = d, second->start[i] = d;
    }
    Recompute(first);
    Recompute(second);
    Clear_Split_Notches(first, second);
    return second;
}

Frame_Section* Split_Frame_Section(Model_Line* first_line, Frame_Section* first,
                                   Model_Line* second_line, Frame_Section* second) {
    // A null line counts as length 0; if both are null, the cut values are the means of both ends.
    const double la = first_line ? Get_Line_Length(first_line) : 0;
    const double lb = second_line ? Get_Line_Length(second_line) : 0;
    return Split_Frame_Section_Lengths(la, first, lb, second);
}

void Reverse_Frame_Section(Frame_Section* s) {
    if (!s) return;
    // One hinge changes its end, 1 to 2 and 2 to 1; 0 and 3 are the same from both sides.
    if (s->hinges == 1 || s->hinges == 2) s->hinges = 3 - s->hinges;
    std::swap(s->ecc_start, s->ecc_end);
    if (s->haunched)
        for (int i = 0; i < 15; ++i)
            std::swap(s->start[i], s->end[i]);
}
