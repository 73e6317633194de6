#include "vemoextr/results/nchwnode.h"

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long memory_budget = 1LL << 30;

constexpr const char* kScratch = "temp.xtr";

int* pair_of(Node_Record* r, int k) {
    return reinterpret_cast<int*>(r->values + r->double_count) + 2 * k;
}

// Lays the record out for b main and c extra components of the verification's parts: for each
// extremisation its b minimum items then its b maximum items (so that its main values form one
// envelope block), one item per collective, for each group its 2b envelope items then one item
// per member collective.
int lay_out(Nachweis* v, Node_Record* r, int b, int c) {
    if (!v || !r) return 0;
    const int ne = Nachweis_Get_Extremierung_Count(v), nl = Nachweis_Get_Lastkollektiv_Count(v);
    const int ng = Nachweis_Get_LkGruppe_Count(v);
    int nm = 0;
    for (int g = 0; g < ng; g++)
        nm += std::max(0, LkGruppe_Get_Lastkollektiv_Count(Nachweis_Get_LkGruppe(v, g)));
    const long long items = nl + 2LL * b * (ne + ng) + nm;
    const long long doubles = (b + c) * items, ints = 2 * items;
    const long long bytes = doubles * 8 + ints * 4;
    if (items > INT32_MAX / 4 || bytes > INT32_MAX) return 0;
    if (bytes > r->value_capacity || !r->values) {
        void* p = std::realloc(r->values, size_t(std::max(bytes, 8LL)));
        if (!p) return 0;
        r->values = static_cast<double*>(p);
        r->value_capacity = int(std::max(bytes, 8LL));
    }
    if (items > r->item_capacity || !r->items) {
        void* p = std::realloc(r->items, sizeof(Node_Item) * size_t(std::max(items, 1LL)));
        if (!p) return 0;
        r->items = static_cast<Node_Item*>(p);
        r->item_capacity = int(std::max(items, 1LL));
    }
    r->item_count = int(items);
    r->double_count = int(doubles);
    r->int_count = int(ints);
    std::memset(r->values, 0, size_t(bytes));
    // Source tables: one of (1, b, 0) per extremisation and group envelope, one of (1, 0, 1)
    // per collective and member collective, in item order.
    for (int t = 0; t < r->table_count; t++)
        Free_Source_Table(r->tables[t]);
    std::free(r->tables);
    r->tables = nullptr;
    r->table_count = 0;
    const bool sources = Get_Record_Sources() != 0;
    if (sources) {
        const int count = ne + nl + ng + nm;
        r->tables = static_cast<Extr_Source_Table**>(
            std::calloc(size_t(std::max(count, 1)), sizeof(Extr_Source_Table*)));
        if (!r->tables) return 0;
    }
    const auto table = [&](int cols, int extra) -> Extr_Source_Table* {
        if (!sources) return nullptr;
        Extr_Source_Table* t = New_Source_Table(1, cols, extra);
        if (t) r->tables[r->table_count++] = t;
        return t;
    };
    int k = 0;
    bool ok = true;
    const auto item = [&](int component, int side, void* source, Source_Cell* cell) {
        Node_Item& t = r->items[k];
        t.component = component;
        t.side = side;
        t.marker1 = t.marker2 = -1;
        t.flags = pair_of(r, k);
        t.main = r->values + size_t(k) * b;
        t.extra = r->values + size_t(items) * b + size_t(k) * c;
        t.source = source;
        t.cell = cell;
        k++;
    };
    const auto envelope_items = [&](void* source) {
        Extr_Source_Table* t = table(b, 0);
        ok = ok && (t || !sources);
        for (int side = 0; side < 2; side++)
            for (int j = 0; j < b; j++)
                item(j, side, source, t ? Get_Source_Cell(t, 0, j, side) : nullptr);
    };
    const auto single_item = [&](void* source) {
        Extr_Source_Table* t = table(0, 1);
        ok = ok && (t || !sources);
        item(-1, -1, source, t ? Get_Row_Source_Cell(t, 0, 0) : nullptr);
    };
    for (int e = 0; e < ne; e++)
        envelope_items(Nachweis_Get_Extremierung(v, e));
    for (int l = 0; l < nl; l++)
        single_item(Nachweis_Get_Lastkollektiv(v, l));
    for (int g = 0; g < ng; g++) {
        Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(v, g);
        envelope_items(group ? group->inner : nullptr);
        for (int m = 0; m < LkGruppe_Get_Lastkollektiv_Count(group); m++)
            single_item(LkGruppe_Get_Lastkollektiv(group, m));
    }
    return ok ? 1 : 0;
}

// The table of an item's cell, or none.
Extr_Source_Table* table_of(const Node_Item* it) {
    return Source_Cell_Table(it->cell);
}

Envelope_Block item_envelope(const Node_Item* first, int b) {
    return Envelope_Block{first->main, 1, b, 2 * b * b, 0, b * b};
}

enum Part_Kind { PART_EX, PART_LK, PART_GR };

struct Part {
    Part(Part_Kind k, void* o, int first, int m, int group_mode)
        : kind(k), object(o), base(first), members(m), mode(group_mode) {}
    Part_Kind kind;
    void* object;
    int base;    // first item
    int members; // group members
    int mode;
    Extremierung_Result* ex = nullptr;
    Lastkollektiv_Result* lk = nullptr;
    LkGruppe_Result* gr = nullptr;
    std::vector<int> member_flags; // per member and point: the node fill's bits
    bool made = false;
};

double* side_row(const Envelope_Block* e, int point, int side) {
    return side == 1 ? Envelope_Max_Row(e, point) : Envelope_Min_Row(e, point);
}

// The items of a part at the record's point into the part result.
void take(Part& part, Node_Record* rec, int b, int c, int points) {
    const int p = rec->point;
    if (p < 0 || p >= points) return;
    Node_Item* items = rec->items + part.base;
    if (part.kind == PART_EX && part.ex) {
        Extremierung_Result* r = part.ex;
        for (int t = 0; t < 2 * b; t++) {
            const Node_Item& it = items[t];
            if (!it.flags[0]) continue;
            std::memcpy(side_row(&r->main, p, it.side) + size_t(it.component) * b, it.main,
                        size_t(b) * sizeof(double));
            if (it.cell && r->sources)
                Copy_Source_Cell(it.cell, Get_Source_Cell(r->sources, p, it.component, it.side),
                                 1.0f);
            if (it.flags[1] && c > 0) {
                double* ex = Matrix_Row(&r->extra_rows, p) + size_t(it.side * b + it.component) * c;
                std::memcpy(ex, it.extra, size_t(c) * sizeof(double));
                // As in the part-by-part evaluation, the extreme's sources become those of the
                // extra values folded in at it.
                Fold_Point_Values(ex, c, p, &r->extra, r->flags[p] == 0, it.cell,
                                  it.cell ? r->extra_sources : nullptr);
            }
            r->flags[p] |= it.flags[1];
            r->has_data = 1;
        }
    } else if (part.kind == PART_LK && part.lk) {
        Lastkollektiv_Result* r = part.lk;
        const Node_Item& it = items[0];
        if (!it.flags[0]) return;
        std::memcpy(Matrix_Row(&r->main, p), it.main, size_t(b) * sizeof(double));
        if (it.cell && r->sources)
            Copy_Source_Cell(it.cell, Get_Row_Source_Cell(r->sources, p, 0), 1.0f);
        if (it.flags[1] && c > 0)
            std::memcpy(Matrix_Row(&r->extra, p), it.extra, size_t(c) * sizeof(double));
        r->flags[p] |= it.flags[1];
        r->has_data = 1;
    } else if (part.kind == PART_GR && part.gr) {
        LkGruppe_Result* r = part.gr;
        const bool every = (part.mode & LKG_MODE_EVERY_COLLECTIVE) != 0;
        const int first = every ? 2 * b : 0, count = every ? part.members : 2 * b;
        bool initial = true;
        for (int t = 0; t < count; t++) {
            const Node_Item& it = items[first + t];
            if (!it.flags[0]) continue;
            Fold_Point_Values(it.main, b, p, &r->main, initial, it.cell,
                              it.cell ? r->sources : nullptr);
            initial = false;
            if (every)
                std::memcpy(Matrix_Row(&r->main_rows, p) + size_t(t) * b, it.main,
                            size_t(b) * sizeof(double));
            if (it.flags[1] && c > 0) {
                double* ex = Matrix_Row(&r->extra_rows, p) + size_t(t) * c;
                std::memcpy(ex, it.extra, size_t(c) * sizeof(double));
                Fold_Point_Values(ex, c, p, &r->extra, r->flags[p] == 0, it.cell,
                                  it.cell ? r->extra_sources : nullptr);
            }
            r->flags[p] |= it.flags[1];
            if (every && !part.member_flags.empty())
                part.member_flags[size_t(t) * points + size_t(p)] = it.flags[1];
            r->has_data = 1;
        }
    }
}

bool make_result(Part& part, Nachweis* v, int index) {
    part.made = true;
    if (part.kind == PART_EX) part.ex = Create_Extremierung_Result(v, index);
    if (part.kind == PART_LK) part.lk = Create_Lastkollektiv_Result(v, index);
    if (part.kind == PART_GR)
        part.gr = Create_LastkollektivGruppe_Result(static_cast<Lastkollektivgruppe*>(part.object),
                                                    index);
    return part.ex || part.lk || part.gr;
}

void free_result(Part& part) {
    Free_Extremierung_Result(part.ex);
    Free_Lastkollektiv_Result(part.lk);
    Free_LastkollektivGruppe_Result(part.gr);
    part.ex = nullptr;
    part.lk = nullptr;
    part.gr = nullptr;
}

// Reads every record of the scratch file into the given parts.
void read_parts(FILE* f, Node_Record* rec, std::vector<Part*>& parts, int b, int c, int points) {
    std::rewind(f);
    while (Read_Node_Record(f, rec))
        for (Part* part : parts)
            take(*part, rec, b, c, points);
}

} // namespace

long long Set_Node_Memory_Budget(long long bytes) {
    const long long old = memory_budget;
    memory_budget = bytes;
    return old;
}

void Init_Node_Record(Node_Record* r) {
    if (r) *r = Node_Record{};
}

void Clear_Node_Record(Node_Record* r) {
    if (!r || !r->values) return;
    std::memset(r->values, 0, size_t(r->double_count) * 8 + size_t(r->int_count) * 4);
    for (int t = 0; t < r->table_count; t++)
        if (r->tables && r->tables[t]) Reset_Source_Table(r->tables[t]);
}

void Free_Node_Record(Node_Record* r) {
    if (!r) return;
    std::free(r->items);
    std::free(r->values);
    for (int t = 0; t < r->table_count; t++)
        if (r->tables) Free_Source_Table(r->tables[t]);
    std::free(r->tables);
    *r = Node_Record{};
}

int Fill_Nachweis_Node_Data(Nachweis* v, Node_Record* r) {
    const Kind_Parameter_Record* p = Nachweis_Get_Nwdata_Param(v);
    if (!p) return 0;
    const int b = p->get_result ? std::max(p->get_result->components, 0) : 0;
    const int c = p->extra ? std::max(p->extra->components, 0) : 0;
    return lay_out(v, r, b, c);
}

int Write_Node_Record(FILE* f, const Node_Record* r) {
    if (!f || !r) return 0;
    unsigned char head[4];
    for (int i = 0; i < 4; i++)
        head[i] = static_cast<unsigned char>(uint32_t(r->point) >> (8 * i));
    const size_t bytes = size_t(r->double_count) * 8 + size_t(r->int_count) * 4;
    if (std::fwrite(head, 1, 4, f) != 4) return 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (std::fwrite(r->values, 1, bytes, f) != bytes) return 0;
    } else {
        std::vector<unsigned char> out(bytes);
        const unsigned char* in = reinterpret_cast<const unsigned char*>(r->values);
        for (size_t k = 0; k < size_t(r->double_count); k++)
            for (int i = 0; i < 8; i++)
                out[k * 8 + size_t(i)] = in[k * 8 + size_t(7 - i)];
        for (size_t k = 0; k < size_t(r->int_count); k++)
            for (int i = 0; i < 4; i++)
                out[size_t(r->double_count) * 8 + k * 4 + size_t(i)] =
                    in[size_t(r->double_count) * 8 + k * 4 + size_t(3 - i)];
        if (std::fwrite(out.data(), 1, bytes, f) != bytes) return 0;
    }
    for (int t = 0; t < r->table_count; t++)
        if (!Save_Source_Table(f, r->tables[t])) return 0;
    return 1;
}

int Read_Node_Record(FILE* f, Node_Record* r) {
    if (!f || !r || !r->values) return 0;
    unsigned char head[4];
    if (std::fread(head, 1, 4, f) != 4) return 0;
    const size_t bytes = size_t(r->double_count) * 8 + size_t(r->int_count) * 4;
    unsigned char* in = reinterpret_cast<unsigned char*>(r->values);
    if (std::fread(in, 1, bytes, f) != bytes) return 0;
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t k = 0; k < size_t(r->double_count); k++)
            std::reverse(in + k * 8, in + k * 8 + 8);
        for (size_t k = 0; k < size_t(r->int_count); k++)
            std::reverse(in + size_t(r->double_count) * 8 + k * 4,
                         in + size_t(r->double_count) * 8 + k * 4 + 4);
    }
    r->point = int32_t(uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                       uint32_t(head[3]) << 24);
    for (int t = 0; t < r->table_count; t++)
        if (!Load_Source_Table(f, r->tables[t])) return 0;
    return 1;
}

int Set_Node_Item_Flags(int a, int b, Node_Record* r, Node_Item_Value value,
                        Node_Item_Filter filter, int flag, void* user) {
    if (!r) return 0;
    for (int k = 0; k < r->item_count; k++) {
        Node_Item* it = r->items + k;
        if (!it->flags[0]) continue;
        if (filter && !filter(a, b, it, user)) continue;
        it->flags[1] = value ? value(a, b, it, flag, user) : flag;
    }
    return 1;
}

int Nachweis_Option_20(const Node_Item* item) {
    return item && item->source && (static_cast<const QRNParamHeader*>(item->source)->type &
                                    NCHW_OPTION_20)
               ? 1
               : 0;
}

int Nachweis_Option_21(const Node_Item* item) {
    return item && item->source && (static_cast<const QRNParamHeader*>(item->source)->type &
                                    NCHW_OPTION_21)
               ? 1
               : 0;
}

int _Calc_Nachweis_Result_1(Nachweis* v, Nachweis_Result** out, int index) {
    if (out) *out = nullptr;
    Nwdata* d = Nachweis_Get_Nwdata(v);
    Kind_Parameter_Record* p = d ? d->param : nullptr;
    Result_Descriptor* desc = Nwdata_Descriptor(d, index);
    if (!p || !desc || !out) return 0;
    const int nw = v->header.id;
    const int b = std::max(desc->components, 0);
    const int c = index < 0 && p->extra ? std::max(p->extra->components, 0) : 0;
    const int points = index < 0 ? std::max(p->point_count, 0)
                                 : std::max(p->subsets[index].point_count, 0);
    Node_Record rec;
    Init_Node_Record(&rec);
    if (!lay_out(v, &rec, b, c)) {
        Append_Error_List("Fill_Nachweis_Node_Data: Nachweis %d", nw);
        Free_Node_Record(&rec);
        return 0;
    }
    Remove_Work(kScratch);
    FILE* f = Fopen_Work(kScratch, "w+b");
    if (!f) {
        Free_Node_Record(&rec);
        return 0;
    }
    const auto finish = [&](int status) {
        std::fclose(f);
        Free_Node_Record(&rec);
        return status;
    };
    const int ne = Nachweis_Get_Extremierung_Count(v), nl = Nachweis_Get_Lastkollektiv_Count(v);
    const int ng = Nachweis_Get_LkGruppe_Count(v);
    std::vector<Part> parts;
    int base = 0;
    for (int e = 0; e < ne; e++, base += 2 * b)
        parts.emplace_back(PART_EX, Nachweis_Get_Extremierung(v, e), base, 0, 0);
    for (int l = 0; l < nl; l++, base++)
        parts.emplace_back(PART_LK, Nachweis_Get_Lastkollektiv(v, l), base, 0, 0);
    for (int g = 0; g < ng; g++) {
        Lastkollektivgruppe* group = Nachweis_Get_LkGruppe(v, g);
        const int members = std::max(0, LkGruppe_Get_Lastkollektiv_Count(group));
        parts.emplace_back(PART_GR, group, base, members, LkGruppe_Get_Mode(group));
        base += 2 * b + members;
    }
    // Phase 1: every part at each point into the record, the node fill, the record to the file.
    const bool get_only = !desc->node_combine;
    for (int i = 0; i < points; i++) {
        Clear_Node_Record(&rec);
        rec.point = i;
        Node_Source source{i, desc};
        bool any = false;
        const auto mark = [&](int first, int count) {
            for (int t = first; t < first + count; t++)
                rec.items[t].flags[0] = 1;
            any = true;
        };
        for (const Part& part : parts) {
            Node_Item* items = rec.items + part.base;
            if (part.kind == PART_EX) {
                if (!part.object) continue;
                Extremierung_Envelope env{};
                env.load_case_getter = desc->node_get ? Node_Get_Adapter : nullptr;
                env.action_getter = desc->node_extremise ? Node_Extremise_Adapter : nullptr;
                env.user = &source;
                env.values = item_envelope(items, b);
                env.sources = table_of(items);
                if (Eval_Extremierung(static_cast<Extremierung*>(part.object), &env) &&
                    env.initialised)
                    mark(part.base, 2 * b);
                continue;
            }
            const auto collective = [&](Lastkollektiv* lk, Node_Item* it) {
                if (!lk) return false;
                Lastkollektiv_Sum sum{};
                sum.load_case_getter = desc->node_get && get_only ? Node_Get_Adapter : nullptr;
                sum.collective_getter = desc->node_combine ? Node_Combine_Adapter : nullptr;
                sum.user = &source;
                sum.values = Value_Matrix{it->main, 1, b, b};
                sum.sources = table_of(it);
                return Combine_Lastkollektiv_Result(lk, &sum) && sum.initialised;
            };
            if (part.kind == PART_LK) {
                if (collective(static_cast<Lastkollektiv*>(part.object), items)) mark(part.base, 1);
                continue;
            }
            Lastkollektivgruppe* group = static_cast<Lastkollektivgruppe*>(part.object);
            if (part.mode & LKG_MODE_EVERY_COLLECTIVE) {
                // Each member on its own: a member to which no row contributed keeps no values.
                for (int m = 0; m < part.members; m++) {
                    Node_Item* it = items + 2 * b + m;
                    if (!collective(LkGruppe_Get_Lastkollektiv(group, m), it)) continue;
                    mark(part.base + 2 * b + m, 1);
                    if (it->cell) {
                        // The member's values come from its group.
                        const Source_Entry entry{SRC_GROUP, 1.0f, 1.0f, Source_Ref(group), -1};
                        Prepend_Source_Entry(&entry, it->cell);
                    }
                }
            } else {
                LkGruppe_Envelope env{};
                env.load_case_getter = desc->node_get && get_only ? Node_Get_Adapter : nullptr;
                env.collective_getter = desc->node_combine ? Node_Combine_Adapter : nullptr;
                env.user = &source;
                env.values = item_envelope(items, b);
                env.sources = table_of(items);
                if (Combine_LkGruppe_Result(group, &env) && env.initialised) mark(part.base, 2 * b);
            }
        }
        if (!any) continue;
        if (index < 0 && p->extra && p->extra->node_fill && Nwdata_Point_Active(d, i))
            p->extra->node_fill(d, i, &rec);
        if (!Write_Node_Record(f, &rec)) return finish(0);
    }
    std::fflush(f);
    Nachweis_Result* result = Create_Nachweis_Result(v, index);
    if (!result) return finish(0);
    *out = result;
    // Phase 2: the part results from the records, with the hooks of the part path.
    Nachweis_Callbacks* cb = p->callbacks;
    void* user = cb ? cb->user : nullptr;
    Extra_Descriptor* extra = index < 0 ? p->extra : nullptr;
    long long bytes = 0;
    for (const Part& part : parts) {
        const long long w = part.kind == PART_EX   ? 2LL * (b * b + b * c + c * c)
                            : part.kind == PART_LK ? b + c
                                                   : (part.mode & 1 ? part.members : 2LL * b) *
                                                             (b + c) + 2LL * (b * b + c * c);
        bytes += (w * 8 + 4) * points;
    }
    const bool once = bytes <= memory_budget;
    const auto prepare = [&](Part& part) {
        if (!make_result(part, v, index)) return;
        if (part.kind == PART_GR && (part.mode & LKG_MODE_EVERY_COLLECTIVE))
            part.member_flags.assign(size_t(part.members) * size_t(points), 0);
    };
    if (once) {
        std::vector<Part*> all;
        for (Part& part : parts) {
            prepare(part);
            all.push_back(&part);
        }
        read_parts(f, &rec, all, b, c, points);
    }
    int status = 1;
    for (Part& part : parts) {
        const int no = part.object ? static_cast<QRNParamHeader*>(part.object)->id : 0;
        int opened = 1;
        if (cb && part.kind == PART_EX && cb->init_extremierung)
            opened = cb->init_extremierung(d, v, static_cast<Extremierung*>(part.object), user, index);
        if (cb && part.kind == PART_LK && cb->init_lastkollektiv)
            opened = cb->init_lastkollektiv(d, v, static_cast<Lastkollektiv*>(part.object), user, index);
        if (cb && part.kind == PART_GR && cb->init_gruppe)
            opened = cb->init_gruppe(d, v, static_cast<Lastkollektivgruppe*>(part.object), user, index);
        if (!opened) {
            for (Part& other : parts)
                free_result(other);
            return finish(0);
        }
        if (!once) {
            prepare(part);
            std::vector<Part*> one{&part};
            if (part.ex || part.lk || part.gr) read_parts(f, &rec, one, b, c, points);
        }
        int* flags = part.ex ? part.ex->flags : part.lk ? part.lk->flags : part.gr ? part.gr->flags : nullptr;
        // The per-collective hooks of a group that keeps every collective.
        if (part.gr && (part.mode & LKG_MODE_EVERY_COLLECTIVE) &&
            (part.mode & LKG_MODE_COLLECTIVE_HOOKS) && cb) {
            Lastkollektivgruppe* group = static_cast<Lastkollektivgruppe*>(part.object);
            for (int m = 0; m < part.members; m++) {
                Lastkollektiv* lk = LkGruppe_Get_Lastkollektiv(group, m);
                if (!lk) continue;
                if (cb->init_gruppen_lastkollektiv &&
                    !cb->init_gruppen_lastkollektiv(d, v, group, lk, user, index))
                    continue;
                Lastkollektiv_Result* one = Create_Lastkollektiv_Result(v, index);
                if (one) {
                    for (int i = 0; i < points; i++) {
                        std::memcpy(Matrix_Row(&one->main, i),
                                    Matrix_Row(&part.gr->main_rows, i) + size_t(m) * b,
                                    size_t(b) * sizeof(double));
                        if (c > 0)
                            std::memcpy(Matrix_Row(&one->extra, i),
                                        Matrix_Row(&part.gr->extra_rows, i) + size_t(m) * c,
                                        size_t(c) * sizeof(double));
                        one->flags[i] = part.member_flags[size_t(m) * points + size_t(i)];
                        if (extra && extra->value && Nwdata_Point_Active(d, i))
                            one->flags[i] |= extra->value(d, i, one->flags[i], Matrix_Row(&one->extra, i));
                    }
                    one->has_data = part.gr->has_data;
                }
                if (cb->exit_gruppen_lastkollektiv &&
                    !cb->exit_gruppen_lastkollektiv(d, v, group, lk, one, user, index)) {
                    Append_Error_List("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, "
                                      "LastkollektivGruppe %d, Lastkollektiv %d",
                                      nw, no, lk->header.id);
                    status = 0;
                }
                Free_Lastkollektiv_Result(one);
            }
        }
        // Post step.
        if (extra && part.lk && extra->value)
            for (int i = 0; i < points; i++)
                if (Nwdata_Point_Active(d, i))
                    part.lk->flags[i] |= extra->value(d, i, part.lk->flags[i], Matrix_Row(&part.lk->extra, i));
        if (extra && (extra->value || extra->point) && (part.ex || part.gr))
            Walk_Envelope_Points(d, flags, part.ex ? &part.ex->extra : &part.gr->extra,
                                 extra->value, extra->point);
        // Closing hook and merge.
        bool closed = true;
        if (cb && part.kind == PART_EX && cb->exit_extremierung &&
            !cb->exit_extremierung(d, v, static_cast<Extremierung*>(part.object), part.ex, user, index)) {
            Append_Error_List("Exit_Extremierung: Nachweis %d, Extremierung %d", nw, no);
            closed = false;
        }
        if (cb && part.kind == PART_LK && cb->exit_lastkollektiv &&
            !cb->exit_lastkollektiv(d, v, static_cast<Lastkollektiv*>(part.object), part.lk, user, index)) {
            Append_Error_List("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nw, no);
            closed = false;
        }
        if (cb && part.kind == PART_GR && cb->exit_gruppe &&
            !cb->exit_gruppe(d, v, static_cast<Lastkollektivgruppe*>(part.object), part.gr, user, index)) {
            Append_Error_List("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nw, no);
            closed = false;
        }
        if (!closed || !(part.ex || part.lk || part.gr)) status = 0;
        if (part.ex) Mark_Source_Cells(part.ex->sources, SRC_EXTREMISATION, part.object);
        if (part.lk && !desc->combine)
            Mark_Source_Cells(part.lk->sources, SRC_OWNER_COLLECTIVE, part.object);
        if (part.gr && !(part.mode & LKG_MODE_EVERY_COLLECTIVE))
            Mark_Source_Cells(part.gr->sources, SRC_GROUP, part.object);
        if (part.ex) Merge_Extremierung_Result(part.ex, result);
        if (part.lk) Merge_Lastkollektiv_Result(part.lk, result);
        if (part.gr) Merge_LkGruppe_Result(part.gr, result);
        free_result(part);
    }
    return finish(status);
}
