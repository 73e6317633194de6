#include "vemoextr/results/nchweval.h"

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwnode.h"
#include "vemoextr/results/vemonwfc.h"

#include <algorithm>
#include <cstring>

namespace {

const Nachweis* current_verification = nullptr;

struct Parts {
    Nwdata* d = nullptr;
    Kind_Parameter_Record* p = nullptr;
    Nachweis_Callbacks* cb = nullptr;
    Extra_Descriptor* extra = nullptr;
    void* user = nullptr;
};

Parts parts_of(const Nachweis* v) {
    Parts s;
    s.d = Nachweis_Get_Nwdata(v);
    s.p = s.d ? s.d->param : nullptr;
    s.cb = s.p ? s.p->callbacks : nullptr;
    s.extra = s.p ? s.p->extra : nullptr;
    s.user = s.cb ? s.cb->user : nullptr;
    return s;
}

int number_of(const void* record) {
    return record ? static_cast<const QRNParamHeader*>(record)->id : 0;
}

double* side_row(const Envelope_Block* e, int point, int side) {
    return side == 1 ? Envelope_Max_Row(e, point) : Envelope_Min_Row(e, point);
}

// Extra values at every extreme of an envelope part: the side function per active point,
// component and side (minimum first), folded into the extra envelope; then the walk.
void extremes_extra(const Parts& s, const Envelope_Block& main, const Value_Matrix& extra_rows,
                    Envelope_Block* extra, int* flags, Extr_Source_Table* sources,
                    Extr_Source_Table* extra_sources, void* object) {
    const int b = main.cols, c = extra->cols;
    if (s.extra->side) {
        for (int i = 0; i < main.rows; i++) {
            if (!Nwdata_Point_Active(s.d, i)) continue;
            for (int j = 0; j < b; j++)
                for (int side = 0; side < 2; side++) {
                    double* values = side_row(&main, i, side) + size_t(j) * b;
                    double* ex = Matrix_Row(&extra_rows, i) + size_t(side * b + j) * c;
                    Source_Cell* cell = sources ? Get_Source_Cell(sources, i, j, side) : nullptr;
                    const int bits = s.extra->side(s.d, i, j, side, values, ex, object, cell);
                    if (bits == 0) continue;
                    Fold_Point_Values(ex, c, i, extra, flags[i] == 0, cell, extra_sources);
                    flags[i] |= bits;
                }
        }
    }
    if (s.extra->value || s.extra->point)
        Walk_Envelope_Points(s.d, flags, extra, s.extra->value, s.extra->point);
}

} // namespace

int Eval_Extremierung_Rows(Extremierung* rule, Result_Descriptor* desc, Extremierung_Result* rec,
                           int* contributed) {
    if (contributed) *contributed = 0;
    if (!rule || !desc || !rec) return 0;
    Extremierung_Envelope env{};
    env.load_case_getter = desc->get ? Get_Adapter : nullptr;
    env.action_getter = desc->extremise ? Extremise_Adapter : nullptr;
    env.user = desc;
    env.values = rec->main;
    env.sources = rec->sources;
    const int ok = Eval_Extremierung(rule, &env) ? 1 : 0;
    if (contributed) *contributed = ok && env.initialised ? 1 : 0;
    return ok;
}

int Combine_Lastkollektiv_Rows(Lastkollektiv* lk, Result_Descriptor* desc,
                               Lastkollektiv_Result* rec) {
    if (!lk || !desc || !rec) return 0;
    Lastkollektiv_Sum sum{};
    sum.load_case_getter = desc->get && !desc->combine ? Get_Adapter : nullptr;
    sum.collective_getter = desc->combine ? Combine_Adapter : nullptr;
    sum.user = desc;
    sum.values = rec->main;
    sum.sources = rec->sources;
    return Combine_Lastkollektiv_Result(lk, &sum) && sum.initialised ? 1 : 0;
}

int Combine_LkGruppe_Rows(Lastkollektivgruppe* group, Result_Descriptor* desc,
                          LkGruppe_Result* rec) {
    if (!group || !desc || !rec) return 0;
    const bool every = (rec->mode & LKG_MODE_EVERY_COLLECTIVE) != 0;
    LkGruppe_Envelope env{};
    env.options = every ? LKG_KEEP_SUMS : 0;
    env.load_case_getter = desc->get && !desc->combine ? Get_Adapter : nullptr;
    env.collective_getter = desc->combine ? Combine_Adapter : nullptr;
    env.user = desc;
    if (every) env.per_collective = rec->main_rows;
    env.values = rec->main;
    env.sources = rec->sources;
    return Combine_LkGruppe_Result(group, &env) ? 1 : 0;
}

int Calc_Extremierung(Nachweis* v, Extremierung* rule, Nachweis_Result* parent,
                      Extremierung_Result** out, int index) {
    if (out) *out = nullptr;
    const Parts s = parts_of(v);
    if (!s.d || !s.p || !rule) return 0;
    const int nw = number_of(v), ex = number_of(rule);
    if (s.cb && s.cb->init_extremierung &&
        !s.cb->init_extremierung(s.d, v, rule, s.user, index)) {
        Append_Error_List("Init_Extremierung: Nachweis %d, Extremierung %d", nw, ex);
        return 0;
    }
    Result_Descriptor* desc = Nwdata_Descriptor(s.d, index);
    Extremierung_Result* rec = desc ? Create_Extremierung_Result(v, index) : nullptr;
    if (!rec) {
        if (s.cb && s.cb->exit_extremierung &&
            !s.cb->exit_extremierung(s.d, v, rule, nullptr, s.user, index))
            Append_Error_List("Exit_Extremierung: Nachweis %d, Extremierung %d", nw, ex);
        return 0;
    }
    int initialised = 0;
    const int ok = Eval_Extremierung_Rows(rule, desc, rec, &initialised);
    const bool contributed = ok && initialised;
    if (contributed && index < 0 && s.extra)
        extremes_extra(s, rec->main, rec->extra_rows, &rec->extra, rec->flags, rec->sources,
                       rec->extra_sources, rule);
    int status = ok ? 1 : 0;
    if (contributed) rec->has_data = 1;
    if (s.cb && s.cb->exit_extremierung &&
        !s.cb->exit_extremierung(s.d, v, rule, rec, s.user, index)) {
        Append_Error_List("Exit_Extremierung: Nachweis %d, Extremierung %d", nw, ex);
        status = 0;
    }
    if (parent) {
        Mark_Source_Cells(rec->sources, SRC_EXTREMISATION, rule);
        if (!Merge_Extremierung_Result(rec, parent)) status = 0;
    }
    if (out)
        *out = rec;
    else
        Free_Extremierung_Result(rec);
    return status;
}

int Calc_Extremierung_Nachweis_Result(Nachweis* v, Extremierung* rule, Nachweis_Result* result,
                                      int index) {
    const Parts s = parts_of(v);
    if (!s.d || !s.p || !rule) return 0;
    const int subs = Extremierung_Get_Unter_Count(rule);
    if (subs == 0) {
        Extremierung_Result* r = nullptr;
        const int status = Calc_Extremierung(v, rule, result, &r, index);
        Free_Extremierung_Result(r);
        return status;
    }
    const int nw = number_of(v), ex = number_of(rule);
    Nachweis_Result* total = Create_Nachweis_Result(v, index);
    if (s.cb && s.cb->init_extremierung_total &&
        !s.cb->init_extremierung_total(s.d, v, rule, s.user, index)) {
        Append_Error_List("Init_ExtremierungTotal: Nachweis %d, Extremierung %d", nw, ex);
        Free_Nachweis_Result(total);
        return 0;
    }
    int status = total ? 1 : 0;
    for (int i = 0; total && i < subs; i++) {
        Extremierung* sub = Extremierung_Get_Unter(rule, i);
        if (!sub) continue;
        Extremierung_Result* r = nullptr;
        const int ok = Calc_Extremierung(v, sub, total, &r, index);
        Free_Extremierung_Result(r);
        if (!ok) {
            status = 0;
            break;
        }
    }
    if (s.cb && s.cb->exit_extremierung_total &&
        !s.cb->exit_extremierung_total(s.d, v, rule, total, s.user, index)) {
        Append_Error_List("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", nw, ex);
        status = 0;
    }
    if (result && total && total->has_data && !Merge_Nachweis_Result(total, result)) status = 0;
    Free_Nachweis_Result(total);
    return status;
}

int Calc_Lastkollektiv_Nachweis_Result(Nachweis* v, Lastkollektiv* lk, Nachweis_Result* result,
                                       int index) {
    const Parts s = parts_of(v);
    if (!s.d || !s.p || !lk) return 0;
    const int nw = number_of(v), no = number_of(lk);
    if (s.cb && s.cb->init_lastkollektiv &&
        !s.cb->init_lastkollektiv(s.d, v, lk, s.user, index)) {
        Append_Error_List("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nw, no);
        return 0;
    }
    Result_Descriptor* desc = Nwdata_Descriptor(s.d, index);
    Lastkollektiv_Result* rec = desc ? Create_Lastkollektiv_Result(v, index) : nullptr;
    if (!rec) {
        if (s.cb && s.cb->exit_lastkollektiv &&
            !s.cb->exit_lastkollektiv(s.d, v, lk, nullptr, s.user, index))
            Append_Error_List("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nw, no);
        return 0;
    }
    int status = Combine_Lastkollektiv_Rows(lk, desc, rec);
    if (status && index < 0 && s.extra && s.extra->row) {
        for (int i = 0; i < rec->points; i++) {
            if (!Nwdata_Point_Active(s.d, i)) continue;
            double* extra = Matrix_Row(&rec->extra, i);
            Source_Cell* cell = rec->sources ? Get_Row_Source_Cell(rec->sources, i, 0) : nullptr;
            rec->flags[i] |= s.extra->row(s.d, i, Matrix_Row(&rec->main, i), extra, lk, cell);
            if (s.extra->value) rec->flags[i] |= s.extra->value(s.d, i, rec->flags[i], extra);
        }
    }
    // A collective to which no row contributed has no values: its zeros must not act as
    // extremes of the verification, so it stays without data and out of the merge.
    rec->has_data = status;
    if (s.cb && s.cb->exit_lastkollektiv && !s.cb->exit_lastkollektiv(s.d, v, lk, rec, s.user, index)) {
        Append_Error_List("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", nw, no);
        status = 0;
    }
    if (result) {
        if (!desc->combine) Mark_Source_Cells(rec->sources, SRC_OWNER_COLLECTIVE, lk);
        if (!Merge_Lastkollektiv_Result(rec, result)) status = 0;
    }
    Free_Lastkollektiv_Result(rec);
    return status;
}

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* v, Lastkollektivgruppe* group,
                                             Nachweis_Result* result, int index) {
    static const char* const self = "Calc_LastkollektivGruppe_Nachweis_Result";
    if (!group) {
        if (v)
            Append_Error_List("%s: Nachweis %d: lgrp == NULL", self, number_of(v));
        else
            Append_Error_List("%s: nachw == NULL", self);
        return 0;
    }
    if (!v) {
        Append_Error_List("%s: nachw == NULL", self);
        return 0;
    }
    const Parts s = parts_of(v);
    const int nw = number_of(v), gr = number_of(group);
    if (!s.d) {
        Append_Error_List("%s: Nachweis %d: nwdata == NULL", self, nw);
        return 0;
    }
    if (!s.p) {
        Append_Error_List("%s: Nachweis %d: nwdata->param == NULL", self, nw);
        return 0;
    }
    if (s.cb && s.cb->init_gruppe && !s.cb->init_gruppe(s.d, v, group, s.user, index)) {
        Append_Error_List("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nw, gr);
        return 0;
    }
    const auto exit_hook = [&](LkGruppe_Result* r) {
        if (s.cb && s.cb->exit_gruppe && !s.cb->exit_gruppe(s.d, v, group, r, s.user, index)) {
            Append_Error_List("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", nw,
                              gr);
            return false;
        }
        return true;
    };
    Result_Descriptor* desc = Nwdata_Descriptor(s.d, index);
    if (!desc) {
        Append_Error_List("%s: Nachweis %d: get_result == NULL", self, nw);
        exit_hook(nullptr);
        return 0;
    }
    LkGruppe_Result* rec = Create_LastkollektivGruppe_Result(group, index);
    if (!rec) {
        Append_Error_List("%s: Create_LastkollektivGruppe_Result == NULL", self);
        exit_hook(nullptr);
        return 0;
    }
    const bool every = (rec->mode & LKG_MODE_EVERY_COLLECTIVE) != 0;
    int status = 1;
    if (!Combine_LkGruppe_Rows(group, desc, rec)) {
        Append_Error_List("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d",
                          nw, gr);
        status = 0;
    } else if (index < 0 && s.extra) {
        const int b = rec->main.cols, c = rec->extra.cols;
        if (!every) {
            extremes_extra(s, rec->main, Value_Matrix{rec->extra_rows.data, rec->points, c,
                                                      rec->extra_rows.stride},
                           &rec->extra, rec->flags, rec->sources, rec->extra_sources,
                           group->inner);
        } else if (s.extra->row) {
            const bool hooks = (rec->mode & LKG_MODE_COLLECTIVE_HOOKS) != 0;
            Lastkollektiv_Result* one = nullptr;
            if (hooks && s.cb && s.cb->exit_gruppen_lastkollektiv) {
                one = Create_Lastkollektiv_Result(v, -1);
                if (!one) {
                    Append_Error_List("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL",
                                      nw);
                    status = 0;
                }
            }
            // With an extra source table each collective is the source of its extra values,
            // through a one-cell table.
            Extr_Source_Table* single = rec->extra_sources ? New_Source_Table(1, 0, 1) : nullptr;
            Source_Cell* cell = single ? Get_Row_Source_Cell(single, 0, 0) : nullptr;
            for (int k = 0; k < rec->blocks; k++) {
                Lastkollektiv* lk = LkGruppe_Get_Lastkollektiv(group, k);
                if (!lk) continue;
                if (cell) {
                    Reset_Source_Table(single);
                    const Source_Entry entry{SRC_COLLECTIVE, 1.0f, 1.0f, Source_Ref(lk), -1};
                    Add_Source_Entry(&entry, cell, single);
                }
                if (one) {
                    for (int i = 0; i < rec->points; i++)
                        std::memcpy(Matrix_Row(&one->main, i),
                                    Matrix_Row(&rec->main_rows, i) + size_t(k) * b,
                                    size_t(b) * sizeof(double));
                    one->has_data = 1;
                }
                if (hooks && s.cb && s.cb->init_gruppen_lastkollektiv &&
                    !s.cb->init_gruppen_lastkollektiv(s.d, v, group, lk, s.user, -1))
                    continue;
                for (int i = 0; i < rec->points; i++) {
                    if (!Nwdata_Point_Active(s.d, i)) continue;
                    double* main = Matrix_Row(&rec->main_rows, i) + size_t(k) * b;
                    double* extra = Matrix_Row(&rec->extra_rows, i) + size_t(k) * c;
                    int bits = s.extra->row(s.d, i, main, extra, lk, cell);
                    if (bits) {
                        Fold_Point_Values(extra, c, i, &rec->extra, rec->flags[i] == 0, cell,
                                          cell ? rec->extra_sources : nullptr);
                        rec->flags[i] |= bits;
                    }
                    if (s.extra->value) {
                        const int more = s.extra->value(s.d, i, rec->flags[i], extra);
                        rec->flags[i] |= more;
                        bits |= more;
                    }
                    if (one) {
                        std::memcpy(Matrix_Row(&one->extra, i), extra, size_t(c) * sizeof(double));
                        one->flags[i] = bits;
                        if (cell && one->sources)
                            Copy_Source_Cell(cell, Get_Row_Source_Cell(one->sources, i, 0), 1.0f);
                    }
                }
                if (hooks && s.cb && s.cb->exit_gruppen_lastkollektiv &&
                    !s.cb->exit_gruppen_lastkollektiv(s.d, v, group, lk, one, s.user, -1)) {
                    Append_Error_List("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, "
                                      "LastkollektivGruppe %d, Lastkollektiv %d",
                                      nw, gr, number_of(lk));
                    status = 0;
                }
            }
            Free_Lastkollektiv_Result(one);
            Free_Source_Table(single);
        }
    }
    rec->has_data = 1;
    if (!exit_hook(rec)) status = 0;
    if (result) {
        if (!every) Mark_Source_Cells(rec->sources, SRC_GROUP, group);
        if (!Merge_LkGruppe_Result(rec, result)) status = 0;
    }
    Free_LastkollektivGruppe_Result(rec);
    return status;
}

int Combine_Nachweis_Into_Extr_Result(Nwdata* d, Nachweis* v, Nachweis_Result* result,
                                      Extr_Result* run, Extra_Combine_Function combine) {
    if (!run || !d || !result || !d->param) return 0;
    if (!result->has_data) return 1;
    const Nachweis* saved = current_verification;
    current_verification = v;
    const bool tables = result->extra_sources && run->sources;
    const int points = std::min(run->points, result->points);
    for (int i = 0; i < points; i++) {
        if (combine && Nwdata_Point_Active(d, i)) {
            double* row = run->values + size_t(i) * run->stride;
            int bits = 0, first = run->has_data;
            for (int side = 0; side < 2; side++)
                for (int j = 0; j < result->extra.cols; j++) {
                    double* values = side_row(&result->extra, i, side) + size_t(j) * result->extra.cols;
                    Source_Cell* cell =
                        tables ? Get_Source_Cell(result->extra_sources, i, j, side) : nullptr;
                    bits |= combine(first, d, i, values, row, cell, tables ? run->sources : nullptr);
                    first = 1;
                }
            run->flags[i] |= bits;
        }
        run->flags[i] |= result->flags[i];
    }
    run->has_data = 1;
    current_verification = saved;
    return 1;
}

int Track_Extreme_Source(Source_Cell* target, Extr_Source_Table* table, int row, int column) {
    Source_Cell* cell = Get_Row_Source_Cell(table, row, column);
    if (!cell || !target || !current_verification) return 0;
    // The run's cell names the combination that made the value, behind the verification whose
    // result is being folded ("Nw1:1.35*Lf1+1.5*Lf2"); what it named before is released.
    if (!Copy_Source_Cell(target, cell, 1.0f)) return 0;
    const Source_Entry entry{SRC_VERIFICATION, 1.0f, 1.0f, Source_Ref(current_verification), -1};
    return Prepend_Source_Entry(&entry, cell);
}

int Walk_Extr_Result(Extr_Result* run, Extr_Walk_Function function, void* user) {
    if (!run || !function) return 0;
    const Nachweis* saved = current_verification;
    current_verification = nullptr;
    for (int i = 0; i < run->points; i++)
        run->flags[i] |= function(run->has_data, i, run->values + size_t(i) * run->stride,
                                  run->sources, user);
    run->has_data = 1;
    current_verification = saved;
    return 1;
}

int Walk_Extr_Result_Window(Extr_Result* part, Extr_Result* run, int first,
                            Extr_Window_Function function) {
    if (!part || !run || !function || first < 0) return 0;
    const int n = std::min(part->points, std::max(run->points - first, 0));
    for (int i = 0; i < n; i++) {
        const int at = first + i;
        run->flags[at] |= function(part->flags[i], run->flags[at], i, at,
                                   part->values + size_t(i) * part->stride,
                                   run->values + size_t(at) * run->stride, part->sources,
                                   run->sources);
    }
    run->has_data = 1;
    return 1;
}

int Visit_LkGruppe(Nachweisset*, Nachweis* v, Lastkollektivgruppe* g,
                   const Nachweis_Visitor* visitor) {
    if (!visitor || !g) return 0;
    const auto user = visitor->user;
    if (visitor->begin_gruppe && !visitor->begin_gruppe(v, g, user)) return 0;
    for (int i = 0; i < LkGruppe_Get_Lastkollektiv_Count(g); i++)
        if (visitor->gruppen_lastkollektiv &&
            !visitor->gruppen_lastkollektiv(g, LkGruppe_Get_Lastkollektiv(g, i), user))
            return 0;
    if (visitor->end_gruppe && !visitor->end_gruppe(v, g, user)) return 0;
    return 1;
}

int Visit_Nachweis(Nachweisset* set, Nachweis* v, const Nachweis_Visitor* visitor) {
    if (!visitor || !v) return 0;
    const auto user = visitor->user;
    if (visitor->begin_nachweis && !visitor->begin_nachweis(set, v, user)) return 0;
    for (int i = 0; i < Nachweis_Get_Extremierung_Count(v); i++)
        if (visitor->extremierung && !visitor->extremierung(v, Nachweis_Get_Extremierung(v, i), user))
            return 0;
    for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(v); i++)
        if (visitor->lastkollektiv &&
            !visitor->lastkollektiv(v, Nachweis_Get_Lastkollektiv(v, i), user))
            return 0;
    for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++)
        if (!Visit_LkGruppe(set, v, Nachweis_Get_LkGruppe(v, i), visitor)) return 0;
    if (visitor->end_nachweis && !visitor->end_nachweis(set, v, user)) return 0;
    return 1;
}

int Visit_Nachweisset(Nachweisset* set, const Nachweis_Visitor* visitor, Nachweis_Filter filter,
                      void* filter_user) {
    if (!set || !visitor) return 0;
    for (int i = 0; i < Nachweisset_Get_Count(set); i++) {
        Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        if (!v || (filter && !filter(v, filter_user))) continue;
        if (!Visit_Nachweis(set, v, visitor)) return 0;
    }
    return 1;
}

int Calc_Nachweis_Result(Nachweis* v, Extr_Result* run, int index) {
    if (!v) return 0;
    const Parts s = parts_of(v);
    const int nw = number_of(v);
    if (s.cb && s.cb->init_nachweis && !s.cb->init_nachweis(s.d, v, s.user, index)) {
        Append_Error_List("Init_Nachweis: Nachweis %d", nw);
        return 0;
    }
    int status = 1;
    Nachweis_Result* result = nullptr;
    if (s.extra && s.extra->node_fill) {
        if (!_Calc_Nachweis_Result_1(v, &result, index)) {
            Append_Error_List("_Calc_Nachweis_Result_1: Nachweis %d", nw);
            status = 0;
        }
    } else {
        const auto ensure = [&]() {
            if (!result) result = Create_Nachweis_Result(v, index);
            return result != nullptr;
        };
        for (int i = 0; i < Nachweis_Get_Extremierung_Count(v); i++) {
            Extremierung* e = Nachweis_Get_Extremierung(v, i);
            if (!e) continue;
            if (!ensure() || !Calc_Extremierung_Nachweis_Result(v, e, result, index)) {
                Append_Error_List("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d",
                                  nw, number_of(e));
                status = 0;
                break;
            }
        }
        for (int i = 0; i < Nachweis_Get_Lastkollektiv_Count(v); i++) {
            Lastkollektiv* c = Nachweis_Get_Lastkollektiv(v, i);
            if (!c) continue;
            if (!ensure() || !Calc_Lastkollektiv_Nachweis_Result(v, c, result, index)) {
                Append_Error_List("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d",
                                  nw, number_of(c));
                status = 0;
                break;
            }
        }
        for (int i = 0; i < Nachweis_Get_LkGruppe_Count(v); i++) {
            Lastkollektivgruppe* g = Nachweis_Get_LkGruppe(v, i);
            if (!g) continue;
            if (!ensure() || !Calc_LastkollektivGruppe_Nachweis_Result(v, g, result, index)) {
                Append_Error_List("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, "
                                  "LastkollektivGruppe %d",
                                  nw, number_of(g));
                status = 0;
                break;
            }
        }
        if (!status) Append_Error_List("_Calc_Nachweis_Result_0: Nachweis %d", nw);
    }
    if (!result) {
        if (s.cb && s.cb->exit_nachweis && !s.cb->exit_nachweis(s.d, v, nullptr, s.user, index)) {
            Append_Error_List("Exit_Nachweis: Nachweis %d", nw);
            status = 0;
        }
        return status;
    }
    if (s.extra && (s.extra->value || s.extra->point))
        Walk_Envelope_Points(s.d, result->flags, &result->extra, s.extra->value, s.extra->point);
    if (s.cb && s.cb->exit_nachweis && !s.cb->exit_nachweis(s.d, v, result, s.user, index)) {
        Append_Error_List("Exit_Nachweis: Nachweis %d", nw);
        status = 0;
    }
    if (run) Combine_Nachweis_Into_Extr_Result(s.d, v, result, run, s.extra ? s.extra->combine : nullptr);
    Free_Nachweis_Result(result);
    return status;
}

int Calc_NachweisGruppe_Result(Nachweisset* set, Extr_Result* run, int index,
                               Nachweis_Filter filter, void* user) {
    if (!set) return 0;
    int status = 1;
    for (int i = 0; i < Nachweisset_Get_Count(set); i++) {
        Nachweis* v = Nachweisset_Get_Nachweis(set, i);
        if (!v || (filter && !filter(v, user))) continue;
        if (!Calc_Nachweis_Result(v, run, index)) {
            // The other verifications are still evaluated; the failed one is told in the
            // error protocol, so that the run does not look complete.
            Append_Error_List("Calc_Nachweis_Result: Nachweis %d", number_of(v));
            Write_Verification_Error(0, 1, "Calc_Nachweis_Result: Nachweis %d", number_of(v));
            status = 0;
        }
    }
    return status;
}
