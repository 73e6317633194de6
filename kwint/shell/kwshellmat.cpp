/*
 * Keeps the material record of a shell segment: stores it as text, reads it back, and copies,
 * splits or reverses it when segments change. A stored record is a head of twelve integers, a line
 * of eleven decimals and one row per manual division entry; reader and writer match fields purely
 * by position, so their orders must change together. When a record is damaged, the reader returns
 * null and leaves the file where reading can go on. End values of thickness and bedding count only
 * while haunched or bedding_varies is set, and splitting, reversing and the queries all follow
 * that rule.
 */
#include "kwint/shell/kwshellmat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/positions/kwareamat.h"

namespace {

// The whitespace-separated fields of one line.
std::vector<std::string> Fields(const char* line) {
    std::vector<std::string> out;
    const char* p = line;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
        // Trailing blanks or the line end would otherwise add an empty last field and spoil the
        // field counts the reader relies on.
        if (!*p) break;
        const char* q = p;
        while (*q && *q != ' ' && *q != '\t' && *q != '\r' && *q != '\n') ++q;
        out.emplace_back(p, q);
        p = q;
    }
    return out;
}

// The whole field must be used up: "12" passes, while "12a" and "3.0" fail. A decimal therefore
// never passes for part of a record head.
bool As_Int(const std::string& s, int* v) {
    char* end = nullptr;
    const long x = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str() || *end) return false;
    *v = int(x);
    return true;
}

// Besides trailing characters, "nan" and "inf" are refused, since strtod accepts both.
bool As_Double(const std::string& s, double* v) {
    char* end = nullptr;
    const double x = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end || !std::isfinite(x)) return false;
    *v = x;
    return true;
}

// A record head: exactly twelve integers.
bool Is_Head(const char* line) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() != 12) return false;
    int v;
    for (const std::string& s : f)
        if (!As_Int(s, &v)) return false;
    return true;
}

// The next line that is not empty; its start in *at. False at the end of the file.
bool Next_Line(FILE* file, char* line, int size, long* at) {
    // The position is taken anew before each line, so *at ends up at the line returned and not at
    // the blank lines before it.
    for (;;) {
        *at = std::ftell(file);
        if (!std::fgets(line, size, file)) return false;
        if (!Fields(line).empty()) return true;
    }
}

// After a damaged record: the file at the next record head, keyword or empty line.
void Resume_At_Next_Record(FILE* file, long from) {
    // The scan includes the line at from itself. At the end of the file it simply stops there.
    std::fseek(file, from, SEEK_SET);
    char line[1024];
    for (;;) {
        const long at = std::ftell(file);
        if (!std::fgets(line, sizeof line, file)) return;
        const std::vector<std::string> f = Fields(line);
        const bool keyword = !f.empty() && (std::isalpha(static_cast<unsigned char>(f[0][0])) ||
                                            f[0][0] == '#');
        if (f.empty() || keyword || Is_Head(line)) {
            // Steps back so that the line which ended the scan is still unread for the next
            // reader.
            std::fseek(file, at, SEEK_SET);
            return;
        }
    }
}

// Linear value at distance a from the start of a stretch a + b: from 20 to 40 with a = 2 and b = 6
// it gives 15 + 10 = 25. The sum a + b must not be zero.
double Split_Value(double start, double end, double a, double b) {
    return start * b / (a + b) + end * a / (a + b);
}

} // namespace

// Gives null when memory runs out instead of throwing; the caller owns the record and releases it
// with Free_Shell_Material.
Shell_Material* New_Shell_Material(void) {
    return new (std::nothrow) Shell_Material();
}

void Free_Shell_Material(Shell_Material* record) {
    delete record;
}

int Write_Shell_Material(const Shell_Material* m, int running, FILE* file) {
    if (!m || !file) return 0;
    // A division without both row lists is no manual division.
    const bool rows = m->division_count > 0 &&
                      m->element_numbers.size() >= size_t(m->division_count) &&
                      m->element_lengths.size() >= size_t(m->division_count);
    const int count = rows ? m->division_count : 0;
    // Without usable rows the mode is stored as 1 and the count as 0, so the reader never expects
    // rows that do not follow.
    const int mode = count == 0 ? 1 : m->division_mode;
    bool ok = std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d %d %d\n", 2, running, m->kind,
                           m->steel_grade, m->concrete_class, m->haunched, m->bedding,
                           m->bedding_varies, m->check_flags, mode, m->reference, count) > 0;
    ok = ok && std::fprintf(file, "%f %f %f %f %f %f %f %f %f %f %f\n", m->density, m->gamma_m,
                            m->E, m->nu, m->alpha_t, m->tA, m->tE, m->cbn_a, m->cbn_e, m->cbl_a,
                            m->cbl_e) > 0;
    for (int k = 0; ok && k < count; ++k)
        ok = std::fprintf(file, "%d %f\n", m->element_numbers[size_t(k)],
                          m->element_lengths[size_t(k)]) > 0;
    return ok ? 1 : 0;
}

// The record returned is new and belongs to the caller. *running is set only on success, and a
// null running is allowed.
Shell_Material* Read_Shell_Material(int* running, FILE* file) {
    if (!file) return nullptr;
    char line[1024];
    long at = 0;
    if (!Next_Line(file, line, sizeof line, &at)) return nullptr;
    // Resuming starts behind the bad line, at head_at plus its length. Starting at the line itself
    // would stop there again if it begins with a letter, and repeated calls would never get on.
    const long head_at = at;
    std::vector<std::string> f = Fields(line);
    int v[12];
    bool ok = f.size() == 12;
    for (size_t k = 0; ok && k < 12; ++k) ok = As_Int(f[k], &v[k]);
    if (!ok) {
        // Not a head: the damaged record ends at the next one.
        Resume_At_Next_Record(file, head_at + long(std::strlen(line)));
        return nullptr;
    }
    double d[11];
    ok = Next_Line(file, line, sizeof line, &at);
    f = Fields(line);
    ok = ok && f.size() == 11 && !Is_Head(line);
    for (size_t k = 0; ok && k < 11; ++k) ok = As_Double(f[k], &d[k]);
    if (!ok) {
        // Unlike a bad head, this line is looked at again: if the values are missing and the next
        // record's head stands here, that record is kept.
        Resume_At_Next_Record(file, at);
        return nullptr;
    }
    // A negative count is taken as no rows.
    const int count = v[11] > 0 ? v[11] : 0;
    std::vector<int> numbers;
    std::vector<double> lengths;
    // The lists grow row by row, so a count larger than the file holds ends at the first missing
    // row without reserving memory for it.
    for (int k = 0; k < count; ++k) {
        int n = 0;
        double len = 0;
        ok = Next_Line(file, line, sizeof line, &at);
        f = Fields(line);
        ok = ok && f.size() == 2 && As_Int(f[0], &n) && As_Double(f[1], &len);
        if (!ok) {
            Resume_At_Next_Record(file, at);
            return nullptr;
        }
        numbers.push_back(std::abs(n));
        lengths.push_back(std::fabs(len));
    }
    // Created only after every line has been parsed, so the error returns above have nothing to
    // release.
    Shell_Material* m = New_Shell_Material();
    if (!m) return nullptr;
    if (running) *running = v[1];
    // Flags stored as 5 become 29 below, with bits 8 and 16 added; flags stored as 13 stay as they
    // are.
    m->kind = v[2], m->steel_grade = v[3], m->concrete_class = v[4], m->haunched = v[5];
    m->bedding = v[6], m->bedding_varies = v[7], m->check_flags = v[8];
    // Records of older files: the EC3 check and the "set" bit on.
    if (m->check_flags < 8) m->check_flags += 24;
    m->division_mode = v[9], m->reference = v[10], m->division_count = count;
    m->density = d[0], m->gamma_m = d[1], m->E = d[2], m->nu = d[3], m->alpha_t = d[4];
    m->tA = d[5], m->tE = d[6], m->cbn_a = d[7], m->cbn_e = d[8], m->cbl_a = d[9], m->cbl_e = d[10];
    m->element_numbers = std::move(numbers);
    m->element_lengths = std::move(lengths);
    return m;
}

void Refresh_Shell_Material_Values(Shell_Material* m) {
    if (!m) return;
    if (m->kind == 0) {
        Get_Material_Code_Values(m->steel_grade, &m->E, &m->nu, &m->alpha_t);
    } else if (m->kind == 1) {
        // The corrected class is written back to the record, so the grade lookup and later users
        // see the same one.
        m->concrete_class = Clamp_Concrete_Grade_Index(m->concrete_class);
        int state = 0;
        Get_Concrete_Grade_Data(m->concrete_class, m->density, &state, &m->E, &m->nu, &m->alpha_t);
    }
}

void Refresh_Shell_Concrete_Values(Shell_Material* m) {
    if (!m || m->kind != 1) return;
    int state = 0;
    Get_Concrete_Grade_Data(m->concrete_class, m->density, &state, &m->E, &m->nu, &m->alpha_t);
}

// Kind 0 copies everything the mask covers, kind 1 only the groups marked in it, kind 2 only the
// element division. Without a target a new record is made, which the caller then owns; without a
// source the target comes back unchanged.
Shell_Material* Copy_Shell_Material(Shell_Material* s, Shell_Material* t, int kind, int use_mask) {
    if (!t) t = New_Shell_Material();
    if (!t || !s) return t;
    // This changes the source record: its mask stays at -1 after the call.
    if (kind == 0 || use_mask == 0) s->apply_mask = -1;
    if (kind == 0 || kind == 1) {
        // Bit 1 is the material, 2 the thickness, 4 the bedding; a mask of 5 copies material and
        // bedding and leaves the target's thickness alone.
        const int mask = s->apply_mask;
        if (mask & 1) {
            t->kind = s->kind, t->steel_grade = s->steel_grade, t->concrete_class = s->concrete_class;
            t->density = s->density, t->gamma_m = s->gamma_m;
            t->E = s->E, t->nu = s->nu, t->alpha_t = s->alpha_t;
        }
        if (mask & 2) t->haunched = s->haunched, t->tA = s->tA, t->tE = s->tE;
        if (mask & 4) {
            t->bedding = s->bedding, t->bedding_varies = s->bedding_varies;
            t->cbn_a = s->cbn_a, t->cbn_e = s->cbn_e, t->cbl_a = s->cbl_a, t->cbl_e = s->cbl_e;
        }
    } else if (kind == 2) {
        t->division_mode = s->division_mode, t->reference = s->reference;
        t->division_count = s->division_count;
        t->element_numbers = s->element_numbers;
        t->element_lengths = s->element_lengths;
    }
    return t;
}

Shell_Material* Split_Shell_Material(Model_Line* first, Shell_Material* m, Model_Line* second,
                                     Shell_Material* target) {
    if (!m) return target;
    Shell_Material* t = target ? target : New_Shell_Material();
    if (!t) return t;
    // The second part is the same segment: every field, the check flags and rows too.
    m->apply_mask = -1;
    *t = *m;
    double a = Get_Line_Length(first), b = Get_Line_Length(second);
    // Two lines without length would divide by zero in Split_Value; equal halves give the mean
    // value instead.
    if (a + b <= 0) a = b = 0.5;
    if (m->haunched) {
        // With tA 20, tE 40 and lengths 2 and 6, the first part runs from 20 to 25 and the second
        // from 25 to 40. The old end value must reach t before m->tE is overwritten.
        const double at = Split_Value(m->tA, m->tE, a, b);
        t->tA = at, t->tE = m->tE;
        m->tE = at;
    }
    if (m->bedding_varies) {
        const double n = Split_Value(m->cbn_a, m->cbn_e, a, b);
        const double l = Split_Value(m->cbl_a, m->cbl_e, a, b);
        t->cbn_a = n, t->cbn_e = m->cbn_e, t->cbl_a = l, t->cbl_e = m->cbl_e;
        m->cbn_e = n, m->cbl_e = l;
    }
    // The manual rows describe the undivided segment and fit neither part, so both leave mode 2.
    if (m->division_mode == 2) m->division_mode = 1;
    if (t->division_mode == 2) t->division_mode = 1;
    return t;
}

void Reverse_Shell_Material(Shell_Material* m) {
    if (!m) return;
    // With a constant thickness only tA counts; swapping then would bring an unused tE into
    // effect. The bedding below follows the same rule.
    if (m->haunched) std::swap(m->tA, m->tE);
    if (m->bedding_varies) {
        std::swap(m->cbn_a, m->cbn_e);
        std::swap(m->cbl_a, m->cbl_e);
    }
    const size_t n = size_t(m->division_count > 0 ? m->division_count : 0);
    // Rows are swapped in pairs from both ends, number and length together, so 2 x 30, 5 x 10
    // becomes 5 x 10, 2 x 30. Only the first n entries take part.
    if (m->division_mode == 2 && n > 1 && m->element_numbers.size() >= n &&
        m->element_lengths.size() >= n)
        for (size_t i = 0, j = n - 1; i < j; ++i, --j) {
            std::swap(m->element_numbers[i], m->element_numbers[j]);
            std::swap(m->element_lengths[i], m->element_lengths[j]);
        }
}

int Get_Shell_Material_Kind(const Shell_Material* m) {
    return m ? m->kind : 0;
}

int Get_Shell_Concrete_Class(const Shell_Material* m, double* density) {
    // For a null record the class is -1 and *density is left untouched.
    if (!m) return -1;
    if (density) *density = m->density;
    return m->concrete_class;
}

void Get_Shell_Thickness_m(const Shell_Material* m, double* tA, double* tE) {
    // A tA of 25 gives 0.25 at both ends unless the segment is haunched; a null record gives
    // zeros.
    const double a = m ? m->tA * 0.01 : 0, e = m ? (m->haunched ? m->tE : m->tA) * 0.01 : 0;
    if (tA) *tA = a;
    if (tE) *tE = e;
}

int Shell_Has_Bedding(const Shell_Material* m) {
    if (!m || !m->bedding) return 0;
    if (m->cbn_a > 0 || m->cbl_a > 0) return 1;
    // An end value counts only when the bedding varies: cbn_a 0 with cbn_e 5 gives 0 for constant
    // bedding and 1 for varying.
    return m->bedding_varies && (m->cbn_e > 0 || m->cbl_e > 0) ? 1 : 0;
}
