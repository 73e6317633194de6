// Member record of the generation-21 preparation and design tests: a 30 x 50 rectangle with four
// corner bars (axis distances 5 cm), C30/37 and B500B (f_tk 525, eps_su 25) under DIN 1045-1,
// check mode 0, two force sets (My 100 and -50); the arrays the preparation may replace are QRN's.
// Member: the record with its own force sets, prepared, built into its check section (made
// current) with the section values of the rectangle, and the input of the set loop.
#pragma once

#include "stbnch/gen21/calc21loop.h"
#include "stbnch/gen21/calc21prep.h"
#include "stbnch/gen21/memberlaw.h"
#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"
#include "stbmat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

struct PrepSet {
    std::unique_ptr<Calc21_Record> rec = std::make_unique<Calc21_Record>();
    Concrete_Material concrete{};
    NadEc2Params annex{};
    Calc21_Record& r = *rec;

    explicit PrepSet(int steels = 4) {
        Init_Calc21_Record_2(rec.get());
        Material_Set& m = r.materials;
        m.newerCode = 1;
        NAD_EC2_Defaults(4, &annex);
        concrete.classIndex = 9;
        concrete.fck = 30;
        concrete.fcm = 38;
        concrete.fctm = 2.9;
        concrete.Ecm = 33000;
        concrete.density = 2400;
        m.concretes = &concrete;
        m.concreteCount = 1;
        m.annex = &annex;
        Steels(steels);
        r.kind = 0;
        r.arrangement = 1;
        r.b = 30, r.h = 50;
        for (double& a : r.a) a = 5;
        r.layer_count = 4;
        for (int i = 0; i < 4; i++) {
            r.layers[i].number = i + 1;
            r.layers[i].current_area = 50;
            r.layers[i].bar_diameter = 16;
        }
        r.max_reinforcement = 4, r.max_percent = 1;
        Alloc_Calc21_Data(&r.main_list.sets, 2);
        r.main_list.count = 2;
        r.main_list.sets[0].v[2] = 100;
        r.main_list.sets[1].v[2] = -50;
        Alloc_Calc21_Results(&r.results, 2);
    }
    ~PrepSet() {
        Free_Calc21_Force_Sets(&r.main_list.sets);
        Free_Calc21_Results(&r.results);
        if (r.materials.steels) QRN_Free("test", __LINE__, "steels", r.materials.steels);
        if (r.second_steel.austrian) QRN_Free("test", __LINE__, "option", r.second_steel.austrian);
        Free_Calc21_Fire_Data(&r.fire_data);
    }
    PrepSet(const PrepSet&) = delete;
    PrepSet& operator=(const PrepSet&) = delete;

    void Steels(int n) {
        Material_Set& m = r.materials;
        if (m.steels) QRN_Free("test", __LINE__, "steels", m.steels);
        m.steels = static_cast<Steel_Material*>(QRN_Calloc("test", __LINE__, "steels", n > 0 ? n : 1, sizeof(Steel_Material)));
        m.steelCount = n;
        for (int i = 0; i < n; i++) {
            Steel_Material& s = m.steels[i];
            s.classIndex = 4;
            s.fyk = 500, s.ftk = 525, s.Es = 200000, s.eps_su = 25;
            std::snprintf(s.name, sizeof s.name, " B500B    ");
        }
    }

    // Runs the preparation and returns its messages.
    std::string Run(int* ret = nullptr) {
        FILE* f = std::tmpfile();
        const int x = Prepare_Member_Check(rec.get(), f);
        if (ret) *ret = x;
        std::string text;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
        std::fclose(f);
        return text;
    }
};

// The prepared record built into its check section and made current.
struct Member {
    PrepSet s;
    Querschnitt* q = nullptr;
    Member_Group_List list{};
    Calc21_Set_Loop loop{};

    // Force sets (gamma, N, My, Mz); the choice of the arrangement; the check mode.
    Member(std::initializer_list<std::array<double, 4>> sets, int choice = 1, int mode = 0) {
        Calc21_Record& r = s.r;
        r.check_mode = mode;
        r.arrangement_choice = choice;
        Sets(sets);
    }
    void Sets(std::initializer_list<std::array<double, 4>> sets) {
        Calc21_Record& r = s.r;
        Alloc_Calc21_Data(&r.main_list.sets, int(sets.size()));
        Alloc_Calc21_Results(&r.results, int(sets.size()));
        r.main_list.count = int(sets.size());
        int i = 0;
        for (const auto& f : sets) {
            for (int k = 0; k < 4; k++) r.main_list.sets[i].v[k] = f[k];
            i++;
        }
    }
    // Preparation, section, section values of the rectangle, the loop input.
    int Prepare() {
        Calc21_Record& r = s.r;
        const int ret = Prepare_Member_Check(&r, nullptr);
        if (ret) return ret;
        Spannungsdehnungslinie* st[4];
        for (int i = 0; i < 4; i++) st[i] = Member_Steel_Law(&r.materials, i);
        q = Build_Member_Querschnitt(&r, Member_Concrete_Law(&r.materials), st, 4, &list);
        if (!q) return 9;
        Set_Current_Querschnitt(q, 0, 1);
        r.Ac = r.b * r.h * 1e-4;
        r.Iy = r.b * std::pow(r.h, 3) / 12 * 1e-8 * 1e4; // m⁴ x 1e4
        r.Iz = r.h * std::pow(r.b, 3) / 12 * 1e-8 * 1e4;
        r.ys = 0, r.zs = r.h / 2;
        loop = Calc21_Set_Loop{list.groups, 0, -1, r.h, r.b};
        return 0;
    }
    int Run() { return Check_Force_Sets_21(&s.r, &loop); }
    ~Member() {
        Reset_Current_Querschnitt_State();
        Release_Querschnitt(q);
    }
};

