/*
 * Keeps generated rules as heap records that own two row arrays, one for selections and one for
 * factors, and connects them to collective groups through one static kind record. Its slots
 * forward to the public functions for creating, freeing, reading and writing. The factor array
 * holds three blocks end to end, sized by count_a, count_b and count_c, so a change of counts has
 * to go through the resize. Reader and writer must keep the same order of numbers, and the reader
 * also accepts older layouts.
 */
#include "nwgnvemo.h"

#include "qrnalloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Rows start zeroed. Null is also the answer for zero rows, so callers treat it as a failure only
// when they asked for more than none.
template <typename T> T* alloc_rows(int n) {
    if (n <= 0) return nullptr;
    return static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T)));
}

void* create_slot(Lastkollektivgruppe* group) {
    return group ? New_Generation_Rule(0, 0, 0, 0) : nullptr;
}

void free_slot(void* data, LkGruppeKind* kind) {
    auto* rule = static_cast<GeneratedGroupRule*>(data);
    if (!rule) return;
    // The row arrays are released only when the record carries the number of this kind; otherwise
    // just the block itself is freed, without reading further fields as pointers.
    if (kind && rule->kind_number == kind->code) {
        Free_Generation_Rule(rule);
        return;
    }
    std::free(rule);
}

void* read_slot(FILE* stream, Lastkollektivgruppe*, Lastmodell*) {
    return Read_Generation_Rule(stream);
}

int write_slot(FILE* stream, Lastkollektivgruppe*, void* data, LkGruppeKind* kind) {
    auto* rule = static_cast<GeneratedGroupRule*>(data);
    if (!rule || !kind || rule->kind_number != kind->code) return 0;
    return Write_Generation_Rule(stream, rule);
}

int mode_slot(Lastkollektivgruppe*, LkGruppeKind*) { return 0x10000001; }

// The address of this record is what identifies a generated group, so groups must point to this
// very object and not to a copy.
LkGruppeKind generated_kind = {GENERATED_GROUP_KIND, create_slot, free_slot, read_slot,
                               write_slot, nullptr, nullptr, nullptr, mode_slot, 0};

} // namespace

LkGruppeKind* Get_Generated_LkGruppe_Kind(void) { return &generated_kind; }

// Negative counts are taken as 0. The counts are stored only after both arrays exist, and the
// zeroed record lets the failure path free a half-built rule. The caller owns the result.
GeneratedGroupRule* New_Generation_Rule(int selection_rows, int a, int b, int c) {
    selection_rows = std::max(selection_rows, 0);
    a = std::max(a, 0), b = std::max(b, 0), c = std::max(c, 0);
    auto* rule = static_cast<GeneratedGroupRule*>(std::calloc(1, sizeof(GeneratedGroupRule)));
    if (!rule) return nullptr;
    rule->kind_number = GENERATED_GROUP_KIND;
    rule->version = 4;
    const int settings[8] = {-1, -1, -1, 0, 0, 0, 1, 0};
    std::memcpy(rule->settings, settings, sizeof settings);
    rule->settings_9_10[0] = rule->settings_9_10[1] = 1;
    rule->selection = alloc_rows<GenerationSelectionRow>(selection_rows);
    rule->factors = alloc_rows<GenerationFactorRow>(a + b + c);
    if ((selection_rows > 0 && !rule->selection) || (a + b + c > 0 && !rule->factors)) {
        Free_Generation_Rule(rule);
        return nullptr;
    }
    rule->selection_count = selection_rows;
    rule->count_a = a, rule->count_b = b, rule->count_c = c;
    return rule;
}

// Both new arrays are obtained before the rule is touched, so a return of 0 leaves it as it was.
// Rows beyond the old count are zero, and surplus rows are dropped.
int Resize_Generation_Rule(GeneratedGroupRule* rule, int selection_rows, int a, int b, int c) {
    if (!rule) return 0;
    selection_rows = std::max(selection_rows, 0);
    a = std::max(a, 0), b = std::max(b, 0), c = std::max(c, 0);
    auto* selection = alloc_rows<GenerationSelectionRow>(selection_rows);
    auto* factors = alloc_rows<GenerationFactorRow>(a + b + c);
    if ((selection_rows > 0 && !selection) || (a + b + c > 0 && !factors)) {
        std::free(selection);
        std::free(factors);
        return 0;
    }
    if (rule->selection)
        std::memcpy(selection, rule->selection,
                    sizeof(GenerationSelectionRow) *
                        static_cast<size_t>(std::min(selection_rows, rule->selection_count)));
    // Each factor block moves to its new place with the rows that still fit.
    const int old_sizes[3] = {rule->count_a, rule->count_b, rule->count_c};
    const int new_sizes[3] = {a, b, c};
    int old_at = 0, new_at = 0;
    // Going from counts 2, 1, 1 to 3, 1, 0, the first block keeps rows 0 and 1 and gains a zero
    // row 2, the second block's row moves from 2 to 3, and the third block's row is dropped.
    // Copying the array in one piece would push rows into the wrong block.
    for (int k = 0; k < 3; k++) {
        const int keep = std::min(old_sizes[k], new_sizes[k]);
        if (keep > 0 && rule->factors)
            std::memcpy(factors + new_at, rule->factors + old_at,
                        sizeof(GenerationFactorRow) * static_cast<size_t>(keep));
        old_at += old_sizes[k];
        new_at += new_sizes[k];
    }
    std::free(rule->selection);
    std::free(rule->factors);
    rule->selection = selection;
    rule->factors = factors;
    rule->selection_count = selection_rows;
    rule->count_a = a, rule->count_b = b, rule->count_c = c;
    return 1;
}

void Free_Generation_Rule(GeneratedGroupRule* rule) {
    if (!rule) return;
    std::free(rule->selection);
    std::free(rule->factors);
    std::free(rule);
}

GeneratedGroupRule* Get_Generation_Rule(const Lastkollektivgruppe* group) {
    // The kind pointer is tested before the cast, because the data of another kind has a different
    // layout.
    if (!group || group->kind != &generated_kind || !group->kind_data) return nullptr;
    auto* rule = static_cast<GeneratedGroupRule*>(group->kind_data);
    return rule->kind_number == GENERATED_GROUP_KIND ? rule : nullptr;
}

int Write_Generation_Rule(FILE* f, const GeneratedGroupRule* r) {
    if (!f || !r) return 0;
    const int* s = r->settings;
    // The head line has eleven numbers, as the reader expects for version 4; the selection count
    // must come before the rows it announces.
    std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d\n", r->version, r->generated_count,
                 r->selection_count, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
    return Write_Generation_Rule_Rows(f, r);
}

int Write_Generation_Rule_Rows(FILE* f, const GeneratedGroupRule* r) {
    if (!f || !r) return 0;
    for (int i = 0; i < r->selection_count && r->selection; i++) {
        const int* v = r->selection[i].values;
        std::fprintf(f, "%d %d %d %d\n", v[0], v[1], v[2], v[3]);
    }
    // The third count stands last, behind the two settings, and the reader takes the numbers in
    // this order.
    std::fprintf(f, "%d %d %d %d %d\n", r->count_a, r->count_b, r->settings_9_10[0],
                 r->settings_9_10[1], r->count_c);
    for (int i = 0; i < r->count_a + r->count_b + r->count_c && r->factors; i++) {
        const GenerationFactorRow& row = r->factors[i];
        // Factors keep four decimals, so 1.23456 comes back as 1.2346 after a write and a read.
        std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", row.values[0], row.values[1],
                     row.factors[0], row.factors[1], row.factors[2], row.factors[3]);
    }
    // A stream's error flag stays set, so this one test also covers the head line written before
    // the rows.
    return std::ferror(f) ? 0 : 1;
}

GeneratedGroupRule* Read_Generation_Rule(FILE* f) {
    if (!f) return nullptr;
    int head[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Ten numbers are common to all versions. The eleventh is read for version 4 only; for older
    // ones it stays 0 and becomes the last setting.
    for (int i = 0; i < 10; i++)
        if (std::fscanf(f, " %d", &head[i]) != 1) return nullptr;
    const int version = head[0];
    if (version > 4 || head[2] < 0) return nullptr;
    if (version == 4 && std::fscanf(f, " %d", &head[10]) != 1) return nullptr;
    GeneratedGroupRule* r = New_Generation_Rule(head[2], 0, 0, 0);
    if (!r) return nullptr;
    // From here on the rule exists, so each failure has to release it; the earlier returns had
    // nothing to free.
    auto fail = [r]() -> GeneratedGroupRule* {
        Free_Generation_Rule(r);
        return nullptr;
    };
    r->generated_count = head[1];
    for (int k = 0; k < 8; k++)
        r->settings[k] = head[3 + k];
    for (int i = 0; i < r->selection_count; i++) {
        int* v = r->selection[i].values;
        if (std::fscanf(f, " %d %d %d %d", &v[0], &v[1], &v[2], &v[3]) != 4) return fail();
    }
    // Version 1 ends after the selection rows and keeps the defaults of a new rule, with no factor
    // rows. Version 2 adds the factor rows with two counts, version 3 the third count.
    if (version > 1) {
        int a, b, s9, s10, c = 0;
        if (std::fscanf(f, " %d %d %d %d", &a, &b, &s9, &s10) != 4) return fail();
        if (version >= 3 && std::fscanf(f, " %d", &c) != 1) return fail();
        if (!Resize_Generation_Rule(r, r->selection_count, a, b, c)) return fail();
        r->settings_9_10[0] = s9, r->settings_9_10[1] = s10;
        // The limit comes from the rule, not from the numbers read, because the resize turns
        // negative counts into 0.
        for (int i = 0; i < r->count_a + r->count_b + r->count_c; i++) {
            GenerationFactorRow& row = r->factors[i];
            if (std::fscanf(f, " %d %d %f %f %f %f", &row.values[0], &row.values[1],
                            &row.factors[0], &row.factors[1], &row.factors[2],
                            &row.factors[3]) != 6)
                return fail();
        }
    }
    // Whatever version was read, the record now has the full set of fields, and the writer puts
    // out the version 4 layout, so the number must say 4.
    r->version = 4;
    r->flags = 0;
    return r;
}
