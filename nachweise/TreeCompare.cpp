#include "TreeCompare.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void write_records(FILE* f, const Lkgen_Factor_Record* r, int n) {
    for (int i = 0; i < n && r; i++)
        std::fprintf(f, " %d %d %f %f %f %f\n", r[i].number, r[i].flag, r[i].leading,
                     r[i].accompanying, r[i].unfavourable, r[i].favourable);
}

// Records grow with what is read, so that a damaged count claims no memory.
bool read_records(FILE* f, int n, Lkgen_Factor_Record** out) {
    std::vector<Lkgen_Factor_Record> got;
    for (int i = 0; i < n; i++) {
        Lkgen_Factor_Record r{};
        if (std::fscanf(f, "%d%d%lf%lf%lf%lf", &r.number, &r.flag, &r.leading, &r.accompanying,
                        &r.unfavourable, &r.favourable) != 6)
            return false;
        got.push_back(r);
    }
    if (got.empty()) return true;
    *out = static_cast<Lkgen_Factor_Record*>(std::malloc(got.size() * sizeof(Lkgen_Factor_Record)));
    if (!*out) return false;
    std::memcpy(*out, got.data(), got.size() * sizeof(Lkgen_Factor_Record));
    return true;
}

void release_factors(Lkgen_Rule* rule) {
    std::free(rule->action_factors);
    std::free(rule->lastfall_factors);
    std::free(rule->imperfection_factors);
    rule->action_factors = rule->lastfall_factors = rule->imperfection_factors = nullptr;
    rule->action_factor_count = rule->lastfall_factor_count = rule->imperfection_factor_count = 0;
}

} // namespace

int Lkgen_Write_Rule_Factors(FILE* f, Lkgen_Rule* rule) {
    if (!f || !rule) return 0;
    std::fprintf(f, "%d %d %d %d %d\n", rule->lastfall_factor_count, rule->action_factor_count,
                 rule->factor_mode, rule->factor_variant, rule->imperfection_factor_count);
    write_records(f, rule->action_factors, rule->action_factor_count);
    write_records(f, rule->lastfall_factors, rule->lastfall_factor_count);
    write_records(f, rule->imperfection_factors, rule->imperfection_factor_count);
    return !std::ferror(f);
}

int Lkgen_Read_Rule_Factors(FILE* f, Lkgen_Rule* rule) {
    if (!rule) return 0;
    release_factors(rule);
    rule->factor_mode = rule->factor_variant = 1;
    if (!f) return 0;
    int lc, ac, mode, variant, ic;
    if (std::fscanf(f, "%d%d%d%d%d", &lc, &ac, &mode, &variant, &ic) != 5) return 0;
    if (lc < 0 || ac < 0 || ic < 0) {
        std::printf("Lesefehler: Generierungsvorschrift %d: negative Anzahl von Faktors\x84tzen\n",
                    rule->number); // Faktorsätzen
        return 0;
    }
    Lkgen_Factor_Record *a = nullptr, *l = nullptr, *im = nullptr;
    if (!read_records(f, ac, &a) || !read_records(f, lc, &l) || !read_records(f, ic, &im)) {
        std::free(a);
        std::free(l);
        std::free(im);
        std::printf("Lesefehler: Generierungsvorschrift %d: Faktors\x84tze unvollst\x84ndig\n",
                    rule->number); // Faktorsätze unvollständig
        return 0;
    }
    rule->factor_mode = mode;
    rule->factor_variant = variant;
    rule->action_factors = a;
    rule->action_factor_count = ac;
    rule->lastfall_factors = l;
    rule->lastfall_factor_count = lc;
    rule->imperfection_factors = im;
    rule->imperfection_factor_count = ic;
    return 1;
}
