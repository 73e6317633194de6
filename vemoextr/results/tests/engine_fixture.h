// A check type of the tests of the result engine: hooks that log their calls (with switches
// that make some of them fail or skip), load cases held in memory with their get and node get
// functions, and a load model of a permanent and two variable actions to build verifications on.
#pragma once

#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwgncalc.h"
#include "vemoextr/results/vemonwfc.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace enginetest {

// Switches of the test's hooks: Init_Nachweis answers 0, the extremisation of this number
// fails its opening hook, the group member of this number is skipped by its opening hook.
inline int fail_init_nachweis = 0, fail_extremisation = -1, skip_member = -1;
// One log for all hooks in call order, so a test can compare the whole sequence; SetUp empties it.
inline std::vector<std::string> hooks;

// Like the hooks below, it logs before it answers, so a call that is refused still appears in the
// log.
inline int log_init_nw(Nwdata*, Nachweis* v, void*, int) {
    hooks.push_back("Init_Nachweis " + std::to_string(v->header.id));
    return !fail_init_nachweis;
}
inline int log_exit_nw(Nwdata*, Nachweis*, Nachweis_Result* r, void*, int) {
    hooks.push_back(std::string("Exit_Nachweis ") + (r ? "result" : "none"));
    return 1;
}
inline int log_init_ex(Nwdata*, Nachweis*, Extremierung* e, void*, int) {
    hooks.push_back("Init_Extremierung " + std::to_string(e->header.id));
    return e->header.id != fail_extremisation;
}
inline int log_exit_ex(Nwdata*, Nachweis*, Extremierung* e, Extremierung_Result*, void*, int) {
    hooks.push_back("Exit_Extremierung " + std::to_string(e->header.id));
    return 1;
}
inline int log_init_total(Nwdata*, Nachweis*, Extremierung* e, void*, int) {
    hooks.push_back("Init_ExtremierungTotal " + std::to_string(e->header.id));
    return 1;
}
inline int log_exit_total(Nwdata*, Nachweis*, Extremierung* e, Nachweis_Result*, void*, int) {
    hooks.push_back("Exit_ExtremierungTotal " + std::to_string(e->header.id));
    return 1;
}
inline int log_init_lk(Nwdata*, Nachweis*, Lastkollektiv* c, void*, int) {
    hooks.push_back("Init_Lastkollektiv " + std::to_string(c->header.id));
    return 1;
}
inline int log_exit_lk(Nwdata*, Nachweis*, Lastkollektiv* c, Lastkollektiv_Result*, void*, int) {
    hooks.push_back("Exit_Lastkollektiv " + std::to_string(c->header.id));
    return 1;
}
inline int log_init_gr(Nwdata*, Nachweis*, Lastkollektivgruppe* g, void*, int) {
    hooks.push_back("Init_LastkollektivGruppe " + std::to_string(g->header.id));
    return 1;
}
inline int log_exit_gr(Nwdata*, Nachweis*, Lastkollektivgruppe* g, LkGruppe_Result*, void*, int) {
    hooks.push_back("Exit_LastkollektivGruppe " + std::to_string(g->header.id));
    return 1;
}

inline int log_init_member(Nwdata*, Nachweis*, Lastkollektivgruppe*, Lastkollektiv* c, void*, int) {
    hooks.push_back("Init_LastkollektivGruppenLastkollektiv " + std::to_string(c->header.id));
    return c->header.id != skip_member;
}
inline int log_exit_member(Nwdata*, Nachweis*, Lastkollektivgruppe*, Lastkollektiv* c,
                    Lastkollektiv_Result* r, void*, int) {
    hooks.push_back("Exit_LastkollektivGruppenLastkollektiv " + std::to_string(c->header.id) +
                    (r ? "" : " none"));
    return 1;
}

// Filled by position, and several hooks share a signature (log_init_ex and log_init_total, for
// instance), so an exchanged pair would still compile and only show in the log.
inline Nachweis_Callbacks callbacks{log_init_nw,     log_init_ex,     log_exit_ex, log_init_lk,
                             log_exit_lk,     log_init_gr,     log_init_member,
                             log_exit_member, log_exit_gr,     log_exit_nw, nullptr,
                             log_init_total,  log_exit_total};

// ---- a check type of the test over load cases held in memory ----

// Load cases 1 .. cases with values of every point and component from a seeded generator.
struct Synthetic {
    int cases = 0, points = 0, comps = 0;
    std::vector<double> data;
    // Load cases count from 1, points and components from 0. With 6 points and 3 components, at(2,
    // 1, 2) reads data[(1 * 6 + 1) * 3 + 2] = data[23].
    double at(int lc, int p, int j) const {
        return data[(size_t(lc - 1) * points + size_t(p)) * comps + size_t(j)];
    }
    // The same seed gives the same values in each run, as unsigned arithmetic wraps by rule. The
    // numbers lie between about -10.03 and 10.03 (10000 / 997), and the shift by 8 skips the low
    // bits, which repeat after short periods in such a generator.
    void make(int l, int n, int b, unsigned seed) {
        cases = l, points = n, comps = b;
        data.resize(size_t(l) * n * b);
        for (double& v : data) {
            seed = seed * 1103515245u + 12345u;
            v = double(int((seed >> 8) % 20001u) - 10000) / 997.0;
        }
    }
};
inline Synthetic syn;

// Hands out a view into syn.data without copying, so the view holds only until make resizes the
// data. Load case 2 of 6 points with 3 components starts at value 18; a number outside 1 .. cases
// answers 0.
inline int syn_get(int number, int, void*, Value_Matrix* view) {
    if (number < 1 || number > syn.cases) return 0;
    *view = Value_Matrix{syn.data.data() + size_t(number - 1) * syn.points * syn.comps,
                         syn.points, syn.comps, syn.comps};
    return 1;
}

// The row of one point.
inline int syn_node_get(int number, int, int point, void*, Value_Matrix* view) {
    // The element's address is formed only after this check, because point syn.points of the last
    // load case would index past the end of the data.
    if (number < 1 || number > syn.cases || point < 0 || point >= syn.points) return 0;
    *view = Value_Matrix{&syn.data[(size_t(number - 1) * syn.points + size_t(point)) * syn.comps], 1,
                         syn.comps, syn.comps};
    return 1;
}

inline Result_Descriptor syn_main{3, syn_get, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Extra value of a collective row: the sum of its first two main values.
inline int row_sum(Nwdata*, int, double* main, double* extra, Lastkollektiv*, Source_Cell*) {
    // Needs at least two main values per row; SetUp makes three.
    extra[0] = main[0] + main[1];
    return 1;
}
// Not in force by default: SetUp sets syn_kind.extra to null, so a test that wants the row sum has
// to point it here.
inline Extra_Descriptor syn_extra{1, nullptr, nullptr, row_sum, nullptr, nullptr, nullptr, nullptr};
inline Kind_Subset syn_subsets[] = {{0, 0, nullptr, &syn_main}};
inline Kind_Parameter_Record syn_kind{0, nullptr, 0, nullptr, nullptr, &syn_main, nullptr, &callbacks,
                               1, syn_subsets};
// Each kind number gets the same shared record, so a change to syn_kind reaches all verifications.
inline Kind_Parameter_Record* syn_kind_of(int) { return &syn_kind; }

// Model: G (permanent) with load case 1, Q1 and Q2 (variable) with load cases 2 and 3.
struct Engine_Model : ::testing::Test {
    std::string dir;
    Lastmodell* model = nullptr;
    Nachweisset* set = nullptr;
    Einwirkung* act[3] = {};
    Lastfall* lc[3] = {};
    // syn and the kind records are globals shared by the tests, so point counts, the extra
    // descriptor, the log and the switches are set anew here. The point counts are taken after
    // syn.make, which sets syn.points to 6.
    void SetUp() override {
        char t[] = "/tmp/nwevXXXXXX";
        dir = mkdtemp(t);
        // The prefix ends in a slash, so files keep their plain names in dir, as error_list
        // expects.
        Set_Work_Folder((dir + "/").c_str());
        Reset_Error_List();
        Close_Verification_Error_Files();
        model = Lastmodell_New();
        // Pass 0 makes the permanent action, passes 1 and 2 the variable ones, each with one load
        // case. The numbers a + 1 must stay within syn.cases, or syn_get refuses them.
        for (int a = 0; a < 3; a++) {
            act[a] = Lastmodell_New_Einwirkung(model, a ? 1 : 0, a ? 2 : 1, 1, a + 1, a + 1,
                                               a ? "Q" : "G", 0, nullptr);
            lc[a] = Einwirkung_New_Lastfall(act[a], 1, a + 1, a + 1, "lf", 1, nullptr, nullptr);
        }
        set = New_Nachweisset();
        syn.make(3, 6, 3, 17);
        syn_kind.point_count = syn.points;
        syn_subsets[0].point_count = syn.points;
        syn_kind.extra = nullptr;
        hooks.clear();
        fail_init_nachweis = 0, fail_extremisation = -1, skip_member = -1;
    }
    void TearDown() override {
        // The verifications refer to actions and load cases of the model, so the set goes first.
        Free_Nachweisset_Nwdata(&set);
        Free_Lastmodell(model);
        Close_Error_List();
        Close_Verification_Error_Files();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    Nachweis* verification(int number) {
        return Nachweisset_New_Nachweis(set, 7, number, number, "v", 31,
                                        New_Nwdata(31, 10, 10, syn_kind_of));
    }
    // Extremisation over the actions: G 1.35/1.0, Q1 1.5/0 with psi0 0.7, Q2 with psi0 0.6.
    Extremierung* rule610(Nachweis* v, int number) {
        Extremierung* e = Nachweis_New_Extremierung(v, 1, number, number, "6.10");
        Extremierung_Add_Row(e, NCHW_ROW_ACTION, act[0], 1.0, 1.35, 1.0, 1.0);
        Extremierung_Add_Row(e, NCHW_ROW_ACTION, act[1], 0.0, 1.5, 0.7, 1.0);
        Extremierung_Add_Row(e, NCHW_ROW_ACTION, act[2], 0.0, 1.5, 0.6, 1.0);
        return e;
    }
    // f needs three factors, one per load case; a 0 adds no row, so {1.35, 1.5, 0} gives two rows.
    Lastkollektiv* collective(Nachweis* v, int number, std::vector<double> f) {
        Lastkollektiv* c = Nachweis_New_Lastkollektiv(v, 2, number, number, "k");
        for (int a = 0; a < 3; a++)
            if (f[size_t(a)] != 0.0) Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, lc[a], f[size_t(a)], 1.0);
        return c;
    }
    // The mode hook is a plain function pointer and cannot capture, so each of four static slots
    // has a lambda that reads its own entry of modes. The slots are used in turn: a fifth group
    // takes slot 0 again and changes the mode of the first, so at most four groups with differing
    // modes can be in use at once.
    Lastkollektivgruppe* group(Nachweis* v, int number, int mode) {
        Lastkollektivgruppe* g = Nachweis_New_LkGruppe(v, 0, number, number, "g", 0, nullptr);
        static LkGruppeKind kinds[4];
        static int modes[4];
        static int used = 0;
        const int k = used++ % 4;
        // Copies the group's kind first, so that its members other than mode stay as they were.
        kinds[k] = *g->kind;
        modes[k] = mode;
        switch (k) {
        case 0: kinds[k].mode = [](Lastkollektivgruppe*, LkGruppeKind*) { return modes[0]; }; break;
        case 1: kinds[k].mode = [](Lastkollektivgruppe*, LkGruppeKind*) { return modes[1]; }; break;
        case 2: kinds[k].mode = [](Lastkollektivgruppe*, LkGruppeKind*) { return modes[2]; }; break;
        default: kinds[k].mode = [](Lastkollektivgruppe*, LkGruppeKind*) { return modes[3]; }; break;
        }
        g->kind = &kinds[k];
        const double f[3][3] = {{1.35, 1.5, 0}, {1.0, 0, 1.5}, {1.0, 0, 0}};
        // Members 11, 12 and 13 are G with Q1, G with Q2, and G alone at factor 1.0.
        for (int i = 0; i < 3; i++) {
            Lastkollektiv* c = New_Lastkollektiv(2, 11 + i, 11 + i, "m");
            for (int a = 0; a < 3; a++)
                if (f[i][a] != 0.0) Lastkollektiv_Add_Row(c, NCHW_ROW_LOAD_CASE, lc[a], f[i][a], 1.0);
            Add_Collective_To_Group(g, c);
        }
        return g;
    }
    // The list is closed first so that its text is complete in the file; without a file the result
    // is an empty string.
    std::string error_list() {
        Close_Error_List();
        std::ifstream f(dir + "/VEMONWER.TMP", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

} // namespace enginetest
