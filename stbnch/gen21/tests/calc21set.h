// Check record and check section of the generation-21 kind tests: a rectangle b x h (cm) with
// one bar group per corner (layer 0 at (a3, a2), 1 at (a4, a2), 2 at (a4, a1), 3 at (a3, a1)),
// C30/37 (f_cd 17, E_cm 33000, no tension) and B500 (f_yd = f_td = 434.8, E_s 200000) per layer.
// The layer items carry 1 cm² in m², so a group value in cm² per item gives the area.
// y runs over the height (+-h/2), z over the width (0..b).
#pragma once

#include "stbnch/gen21/calc21.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/sections/querschnitt.h"
#include "stbnch/tests/sectset.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

struct Calc21Set {
    Concrete_Material concrete{};
    Steel_Material steels[4]{};
    NadEc2Params annex{};
    std::unique_ptr<Calc21_Record> rec = std::make_unique<Calc21_Record>();
    Querschnitt* q = nullptr;
    Querschnittsgruppe* table[16] = {};
    double force[CURRENT_INPUT_SIZE] = {};
    std::vector<double> result = std::vector<double>(CURRENT_RESULT_SIZE, 0.0);
    std::vector<Calc21_Force_Set> sets;
    Calc21_Force_List list{};

    explicit Calc21Set(double b = 30, double h = 50, double a = 5) {
        Init_Calc21_Record_2(rec.get());
        // The materials of the serviceability-check tests, with f_cd 17 (alpha_cc 0.85).
        const SectSet base;
        concrete = base.concrete;
        concrete.fcd = 17;
        for (Steel_Material& s : steels) {
            s = base.steels[0];
            s.ftk = 500;
        }
        NAD_EC2_Defaults(4, &annex);
        Material_Set& m = rec->materials;
        m.newerCode = 1;
        m.en1992_1_1 = 1;
        m.gamma_c = 1.5;
        m.gamma_s = 1.15;
        m.concreteCount = 1;
        m.steelCount = 4;
        m.concretes = &concrete;
        m.steels = steels;
        m.annex = &annex;
        Calc21_Record& r = *rec;
        r.kind = 0;
        r.b = b, r.h = h;
        for (double& x : r.a) x = a;
        r.Ac = b * h * 1e-4;
        r.member_kind = 1;
        r.layer_count = 4;
        for (int i = 0; i < 4; i++) {
            r.layers[i].current_area = 100;
            r.layers[i].activity = 1;
            r.layers[i].bar_diameter = 16;
        }
        r.slots[0] = 0, r.slots[1] = 1, r.slots[2] = 1, r.slots[3] = 5, r.slots[4] = 0, r.slots[5] = 0;
        Build(b, h);
    }
    ~Calc21Set() {
        Reset_Current_Querschnitt_State();
        Release_Querschnitt(q);
    }
    Calc21Set(const Calc21Set&) = delete;
    Calc21Set& operator=(const Calc21Set&) = delete;

    void Build(double b, double h) {
        q = New_Querschnitt(7, 0);
        Spannungsdehnungslinie* c = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C30/37"));
        c->block[LP_BETA_D] = 17000;
        Add_Spannungsdehnungslinie(q, c);
        Querschnittsgruppe* g = New_Area_Group(1, c);
        Add_Querschnittsgruppe(q, g);
        table[0] = g;
        const double e = h / 200, w = b / 100;
        const double cy[4] = {e, -e, -e, e}, cz[4] = {w, w, 0, 0};
        Querschnittsknoten* n[4];
        for (int i = 0; i < 4; i++) {
            n[i] = New_Querschnittsknoten(i + 1, cy[i], cz[i]);
            Add_Querschnittsknoten(q, n[i]);
        }
        for (int i = 0; i < 4; i++) {
            Querschnittskante* k = New_Querschnittskante(i + 1, n[i], n[(i + 1) % 4], 0);
            Add_Querschnittskante(q, k);
            Add_Edge_To_Area_Group(g, k);
        }
        const double* a = rec->a;
        const double by[4] = {e - 0.01 * a[2], 0.01 * a[3] - e, 0.01 * a[3] - e, e - 0.01 * a[2]};
        const double bz[4] = {w - 0.01 * a[1], w - 0.01 * a[1], 0.01 * a[0], 0.01 * a[0]};
        for (int k = 0; k < 4; k++) {
            Spannungsdehnungslinie* s = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
            double blk[LINE_BLOCK_SIZE] = {};
            std::copy(s->block, s->block + LINE_BLOCK_SIZE, blk);
            blk[LP_BETA_D] = blk[LP_BETA_Z] = 500000 / 1.15;
            blk[LP_EPS_D] = -500 / 1.15 / 200;
            blk[LP_EPS_Z] = 500 / 1.15 / 200;
            blk[LP_EPS_U] = 25;
            blk[LP_STEIGUNG] = 0;
            std::copy(blk, blk + LINE_BLOCK_SIZE, s->block);
            Add_Spannungsdehnungslinie(q, s);
            Querschnittsgruppe* p = New_Point_Group(k + 2, s);
            Add_Querschnittsgruppe(q, p);
            Querschnittsknoten* node = New_Querschnittsknoten(k + 5, by[k], bz[k]);
            Add_Querschnittsknoten(q, node);
            Add_To_Point_Group(p, node, 1e-4);
            table[1 + k] = p;
        }
        Set_Current_Querschnitt(q, 0, 1);
    }

    // A list of (N, My, Mz) combinations (direct forces, values 2-4).
    Calc21_Force_List* List(std::initializer_list<std::array<double, 3>> forces) {
        sets.clear();
        for (const auto& f : forces) {
            Calc21_Force_Set s{};
            s.v[1] = f[0], s.v[2] = f[1], s.v[3] = f[2];
            sets.push_back(s);
        }
        list = Calc21_Force_List{0, static_cast<int32_t>(sets.size()), sets.data()};
        return &list;
    }
};
