#include "vemoextr/results/nwgnvemo.h"

#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/results/nwgncalc.h"
#include "qrnalloc.h"
#include "qrnstream.h"
#include "TreeCompare.h"
#include "vemoextr/loads/vemonchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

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

// The rule of the group when the group's kind data belongs to this kind record.
GeneratedGroupRule* rule_of(Lastkollektivgruppe* group, LkGruppeKind* kind) {
    if (!group || !kind || !group->kind_data) return nullptr;
    auto* rule = static_cast<GeneratedGroupRule*>(group->kind_data);
    return rule->kind_number == kind->code ? rule : nullptr;
}

// Generates once: a rule that is generated or whose run failed is not handed over again.
GeneratedGroupRule* generated_rule(Lastkollektivgruppe* group, LkGruppeKind* kind) {
    GeneratedGroupRule* rule = rule_of(group, kind);
    if (rule && !(rule->flags & (GENERATION_DONE | GENERATION_FAILED)))
        Generate_Collective_Group(group, rule, 1);
    return rule;
}

int count_slot(Lastkollektivgruppe* group, LkGruppeKind* kind) {
    GeneratedGroupRule* rule = generated_rule(group, kind);
    return rule && (rule->flags & GENERATION_DONE) ? rule->generated_count : 0;
}

Lastkollektiv* get_slot(Lastkollektivgruppe* group, int i, LkGruppeKind* kind) {
    GeneratedGroupRule* rule = generated_rule(group, kind);
    if (!rule || !(rule->flags & GENERATION_DONE)) return nullptr;
    return Collective_List_Get(static_cast<const LkListData*>(rule->generated), i);
}

LkGruppeKind generated_kind = {GENERATED_GROUP_KIND, create_slot, free_slot, read_slot,
                               write_slot, nullptr, count_slot, get_slot, mode_slot, 0};

} // namespace

LkGruppeKind* Get_Generated_LkGruppe_Kind(void) { return &generated_kind; }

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
    Free_Collective_Groups(static_cast<LkListData*>(rule->generated));
    std::free(rule);
}

GeneratedGroupRule* Get_Generation_Rule(const Lastkollektivgruppe* group) {
    if (!group || group->kind != &generated_kind || !group->kind_data) return nullptr;
    auto* rule = static_cast<GeneratedGroupRule*>(group->kind_data);
    return rule->kind_number == GENERATED_GROUP_KIND ? rule : nullptr;
}

int Write_Generation_Rule(FILE* f, const GeneratedGroupRule* r) {
    if (!f || !r) return 0;
    const int* s = r->settings;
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
    std::fprintf(f, "%d %d %d %d %d\n", r->count_a, r->count_b, r->settings_9_10[0],
                 r->settings_9_10[1], r->count_c);
    for (int i = 0; i < r->count_a + r->count_b + r->count_c && r->factors; i++) {
        const GenerationFactorRow& row = r->factors[i];
        std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", row.values[0], row.values[1],
                     row.factors[0], row.factors[1], row.factors[2], row.factors[3]);
    }
    return std::ferror(f) ? 0 : 1;
}

GeneratedGroupRule* Read_Generation_Rule(FILE* f) {
    if (!f) return nullptr;
    int head[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; i++)
        if (std::fscanf(f, " %d", &head[i]) != 1) return nullptr;
    const int version = head[0];
    if (version > 4 || head[2] < 0) return nullptr;
    if (version == 4 && std::fscanf(f, " %d", &head[10]) != 1) return nullptr;
    GeneratedGroupRule* r = New_Generation_Rule(head[2], 0, 0, 0);
    if (!r) return nullptr;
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
    if (version > 1) {
        int a, b, s9, s10, c = 0;
        if (std::fscanf(f, " %d %d %d %d", &a, &b, &s9, &s10) != 4) return fail();
        if (version >= 3 && std::fscanf(f, " %d", &c) != 1) return fail();
        if (!Resize_Generation_Rule(r, r->selection_count, a, b, c)) return fail();
        r->settings_9_10[0] = s9, r->settings_9_10[1] = s10;
        for (int i = 0; i < r->count_a + r->count_b + r->count_c; i++) {
            GenerationFactorRow& row = r->factors[i];
            if (std::fscanf(f, " %d %d %f %f %f %f", &row.values[0], &row.values[1],
                            &row.factors[0], &row.factors[1], &row.factors[2],
                            &row.factors[3]) != 6)
                return fail();
        }
    }
    r->version = 4;
    r->flags = 0;
    return r;
}

// ---- kind tables and constructors ----

namespace {

int generation_runs = 0;

LkGruppeKind* list_kind_of_tables() {
    static LkGruppeKind kind = [] {
        LkGruppeKind k = Default_LkGruppe_Kind;
        k.mode = mode_slot;
        return k;
    }();
    return &kind;
}

int lowest_bit(int bits) {
    for (int k = 0; k < 6; ++k)
        if (bits & (1 << k)) return k;
    return 0;
}

} // namespace

LkGruppeKind* Get_Nwgn_Table(int kind) {
    if (kind == 0) return list_kind_of_tables();
    if (kind == GENERATED_GROUP_KIND) return &generated_kind;
    return nullptr;
}

LkGruppeKind* Nwfc_Get_Nwgn_Table(int kind) { return Get_Nwgn_Table(kind); }

Lastkollektivgruppe* New_Generated_Group_Record(int type, int number, int key, const char* name,
                                                const GeneratedGroupParams* params) {
    static const GeneratedGroupParams defaults = {0, -1, -1, -1, 0, 0, 0, 1, 1,
                                                  nullptr, nullptr, nullptr, 0, nullptr};
    const GeneratedGroupParams& p = params ? *params : defaults;
    GeneratedGroupRule* r = New_Generation_Rule(p.selection_count, p.count_a, p.count_b, p.count_c);
    if (!r) return nullptr;
    if (p.selection && r->selection)
        std::memcpy(r->selection, p.selection, sizeof(GenerationSelectionRow) * size_t(r->selection_count));
    const GenerationFactorRow* blocks[3] = {p.rows_a, p.rows_b, p.rows_c};
    const int sizes[3] = {r->count_a, r->count_b, r->count_c};
    for (int b = 0, at = 0; b < 3; at += sizes[b], ++b)
        if (blocks[b] && sizes[b] > 0)
            std::memcpy(r->factors + at, blocks[b], sizeof(GenerationFactorRow) * size_t(sizes[b]));
    int* s = r->settings;
    s[3] = p.flags & 1;
    s[4] = (p.flags >> 1) & 1;
    s[5] = (p.flags >> 3) & 1;
    s[6] = (p.flags & 4) ? 0 : 1;
    s[7] = (p.flags & 16) ? 0 : 1;
    s[0] = lowest_bit(p.mode_bits);
    s[1] = ((p.word3 & 2) && !(p.word3 & 1)) ? 1 : 0;
    s[2] = p.word4 == 0 ? 1 : (p.word4 & 1) ? 0 : ((p.word4 & 4) && !(p.word4 & 2)) ? 2 : 1;
    r->settings_9_10[0] = p.word8;
    r->settings_9_10[1] = p.word9;
    Lastkollektivgruppe* g = New_LkGruppe(type, number, key, name, GENERATED_GROUP_KIND, r);
    if (!g) {
        Free_Generation_Rule(r);
        return nullptr;
    }
    // The group's kind is this record whatever the installed table gives for the code.
    g->kind = &generated_kind;
    return g;
}

Lastkollektivgruppe* New_Generated_Group(Nachweis* verification, int type, int number, int key,
                                         const char* name, const GeneratedGroupParams* params) {
    Lastkollektivgruppe* g = New_Generated_Group_Record(type, number, key, name, params);
    if (!g) return nullptr;
    if (!verification || !Nachweis_Add_LkGruppe(verification, g)) {
        Free_LkGruppe(g);
        return nullptr;
    }
    g->owner = verification;
    return g;
}

// ---- the generation run ----

namespace {

// The run's hand-over file; closed and removed when the run ends however it ends.
struct HandOver {
    char path[QRN_PATH_MAX + 1] = {};
    FILE* f = nullptr;
    bool open(const char* mode) {
        close();
        f = std::fopen(path, mode);
        return f != nullptr;
    }
    void close() {
        if (f) std::fclose(f);
        f = nullptr;
    }
    ~HandOver() {
        close();
        if (path[0]) std::remove(path);
    }
};

bool is_generated_group(const Lastkollektivgruppe* g) {
    return g && g->kind == &generated_kind && Get_Generation_Rule(g);
}

// Position of the group among the generated groups of its verification: the order in which
// NACHWEISE-2003 hands them to the editor as its generation rules.
int rule_position(const Nachweis* v, const Lastkollektivgruppe* group) {
    int position = 0;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); ++i) {
        const Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(v, i);
        if (g == group) return position;
        if (is_generated_group(g)) ++position;
    }
    return -1;
}

// Position of the verification among the verifications the section writes.
int verification_position(const Nachweisset* set, const Nachweis* v) {
    int position = 0;
    for (int i = 0; i < Nachweisset_Get_Count(set); ++i) {
        const Nachweis* w = Nachweisset_Get_Nachweis(set, i);
        if (w == v) return position;
        if (w) ++position;
    }
    return -1;
}

// Steps 4 and 5: the load model to the actions editor and the generator's model, the
// verifications to the verification editor.
bool prepare_editors(HandOver& file) {
    if (!file.open("w+") || !Write_Einwirk_2003(file.f) || std::fflush(file.f) != 0) return false;
    std::rewind(file.f);
    Read_Einwirkungen_from_Input_File(file.f);
    if (std::ferror(file.f)) return false;
    Einw_Transfer_Model(0);
    file.close();
    std::remove(file.path);
    if (!file.open("w+") || !Write_Nachweise_2003(file.f) || std::fflush(file.f) != 0) return false;
    std::rewind(file.f);
    const int read = Read_Nachweise(file.f);
    file.close();
    std::remove(file.path);
    if (!read) return false;
    if (!Nchw_Get_Generation()) Lkgen_Install();
    Nchw_Refresh();
    return true;
}

// Steps 6 and 7 for one group: the generator writes its collectives (behind the rule's own
// line) into the file, which is read back in the list-kind form.
bool generate_one(HandOver& file, Lastkollektivgruppe* group, GeneratedGroupRule* rule,
                  int v_position) {
    Free_Collective_Groups(static_cast<LkListData*>(rule->generated));
    rule->generated = nullptr;
    rule->generated_count = 0;
    if (!file.open("w")) return false;
    if (!Nchw_Write_Rule_Collectives(v_position, rule_position(group->owner, group), file.f)) return false;
    if (std::ferror(file.f)) return false;
    file.close();
    if (!file.open("r")) return false;
    int c = std::fgetc(file.f);
    while (c == ' ' || c == '\n' || c == '\r' || c == '\t') c = std::fgetc(file.f);
    if (c == EOF) {
        // The generator gave nothing: generated, without collectives.
        rule->flags |= GENERATION_DONE;
        file.close();
        return true;
    }
    std::ungetc(c, file.f);
    LkListData* list = Read_Collective_Groups(file.f, group, Lastmodell_Get_Current());
    file.close();
    if (!list) return false;
    rule->generated = list;
    rule->generated_count = Collective_List_Count(list);
    rule->flags |= GENERATION_DONE;
    return true;
}

// A failed run is reported once per rule and marks it, so that the verification does not pass
// silently without its combinations and no later request repeats the hand-over.
void report_failure(Lastkollektivgruppe* group, GeneratedGroupRule* rule) {
    rule->flags |= GENERATION_FAILED;
    const int v = group->owner ? group->owner->header.id : 0;
    Append_Error_List("Lastkollektiv-Generierung: Nachweis %d: Lastkollektivgruppe %d: "
                      "keine Lastkollektive erzeugt",
                      v, group->header.id);
    Write_Verification_Error(0, 1,
                             "Nachweis %d: Lastkollektivgruppe %d: Die Generierung der "
                             "Lastkollektive ist fehlgeschlagen.",
                             v, group->header.id);
}

} // namespace

int Generation_Run_Count(void) { return generation_runs; }

int Generate_Collective_Group(Lastkollektivgruppe* group, GeneratedGroupRule* rule, int all) {
    if (!group || !rule) return 0;
    Free_Collective_Groups(static_cast<LkListData*>(rule->generated));
    rule->generated = nullptr;
    rule->generated_count = 0;
    Nachweisset* set = Nachweisset_Get_Current();
    Nachweis* v = group->owner;
    const int v_position = v ? verification_position(set, v) : -1;
    HandOver file;
    bool ok = v_position >= 0 && rule_position(v, group) >= 0 &&
              Make_Work_Path(file.path, "LGRP.TMP", sizeof file.path) != nullptr;
    if (ok) {
        ++generation_runs;
        ok = prepare_editors(file) && generate_one(file, group, rule, v_position);
    }
    if (!ok) {
        file.close();
        report_failure(group, rule);
    } else if (all) {
        for (int i = 0; i < Nachweisset_Get_Count(set); ++i) {
            Nachweis* w = Nachweisset_Get_Nachweis(set, i);
            if (!w) continue;
            for (int k = 0; k < Nachweis_Get_LkGruppe_Count(w); ++k) {
                Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(w, k);
                GeneratedGroupRule* r = is_generated_group(g) ? Get_Generation_Rule(g) : nullptr;
                if (!r || g == group || (r->flags & (GENERATION_DONE | GENERATION_FAILED)))
                    continue;
                if (!generate_one(file, g, r, verification_position(set, w))) report_failure(g, r);
            }
        }
    }
    // The design side keeps no editor open: its lists go with the run.
    Einw_Free_Lists();
    Nchw_Free_All();
    return ok ? 1 : 0;
}
