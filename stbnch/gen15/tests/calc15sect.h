// A generation-15 section as the area and member designs fill it: a rectangle or an area strip,
// C30/37 and B500 set up from class and code (DIN 1045-1 unless a test changes the flags), the
// force sets of the design, and the hand design of a rectangular block in bending.
#pragma once

#include "stbnch/gen15/calc15rec.h"
#include "stbmat.h"

#include <cmath>
#include <initializer_list>
#include <memory>

struct Calc15_Section {
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();

    explicit Calc15_Section(int kind = 0, int steelClass = 3) {
        Init_Calc15_Record_2(d.get());
        Material_Set& m = d->materials;
        Clear_Material_Set(&m);
        Reset_Section_Materials(&m, 1, 2);
        Init_Section_Record(&m);
        m.newerCode = 1;
        m.concretes[0].classIndex = 9; // C30/37
        m.concretes[0].density = 2200;
        m.steels[0].classIndex = m.steels[1].classIndex = steelClass;
        m.gamma_c = 1.5, m.gamma_s = 1.15;
        Setup_Material_Set(&m, 0);
        d->kind = kind;
        if (kind >= 5) {
            d->h = 20, d->b = 100, d->d_top = d->d_bottom = d->d_top_2 = d->d_bottom_2 = 3;
            d->area = 0.2;
            d->angle_1 = 0, d->angle_between = 90;
            d->transformation = 1;
        } else {
            d->h = 50, d->b = 30, d->d_top = d->d_bottom = 5;
            d->area = 0.15;
        }
        d->max_reinf = 8, d->max_in_percent = 1;
    }
    ~Calc15_Section() {
        Free_Calc15_Lists(d.get());
        Free_Material_Record(&d->materials);
    }
    Calc15_Section(const Calc15_Section&) = delete;
    Calc15_Section& operator=(const Calc15_Section&) = delete;

    // Member sets (factor, N, M, V): V in the seventh value.
    void Sets(std::initializer_list<std::initializer_list<double>> v, Force_Set_List* list = nullptr) {
        Force_Set_List& L = list ? *list : d->sets;
        Alloc_Calc15_Data(&L.items, int(v.size()));
        L.count = int(v.size());
        int i = 0;
        for (const auto& x : v) {
            L.items[i] = Force_Set{};
            const double* p = x.begin();
            L.items[i].v[FS_FACTOR] = p[0];
            if (x.size() > 1) L.items[i].v[FS_N] = p[1];
            if (x.size() > 2) L.items[i].v[FS_M] = p[2];
            if (x.size() > 3) L.items[i].v[FS_VALUE] = p[3];
            ++i;
        }
        if (!list) {
            Free_Calc15_Results(&d->results);
            Alloc_Calc15_Results(&d->results, L.count);
        }
    }
    // The column of the fire-resistance verification: EN 1992-1-1, 30 x 30, axis distance 4,
    // 12.57 cm² given (half per face), R 90 by equation (5.7) (table code 57).
    void Fire_Column() {
        d->materials.en1992_1_1 = 1;
        d->h = 30, d->b = 30, d->d_top = d->d_bottom = 4, d->area = 0.09;
        d->input_bottom_1 = d->input_top_1 = 12.57 / 2;
        d->fire_resistance = 1, d->fire_resistance_kind = 1, d->fire_resistance_option = 2;
        d->fire_table = 57;
    }
    // Load combinations of an area point (factor, mx, my, mxy, vx, vy).
    void Sources(std::initializer_list<std::initializer_list<double>> v, Force_Set_List* list = nullptr) {
        Force_Set_List& L = list ? *list : d->sets;
        Alloc_Calc15_Sources(&L.sources, int(v.size()));
        L.sourceCount = int(v.size());
        int i = 0;
        for (const auto& x : v) {
            Area_Force_Set& s = L.sources[i++];
            s = Area_Force_Set{};
            const double* p = x.begin();
            const int place[6] = {AS_FACTOR, AS_MX, AS_MY, AS_MXY, AS_VX, AS_VY};
            for (size_t k = 0; k < x.size() && k < 6; ++k) s.v[place[k]] = p[k];
        }
    }
};

// Bending design of a rectangular block b x d (m) for M (kNm) by hand: the compression block of
// the parabola-rectangle law at -3.5 per mille (alpha 17/21, k_a 99/238), xi from
// alpha xi (1 - k_a xi) = mu, the steel stress on the hardening line from fyd at the yield strain
// to ftd at eps_su.
struct Hand_Bending {
    double mu, xi, eps_s, zd, sigma, As;
    Hand_Bending(double b, double d, double M, double fcd, double fyd, double ftd, double Es, double eps_su) {
        const double alpha = 17.0 / 21, ka = 99.0 / 238;
        mu = M / (b * d * d * fcd * 1000);
        xi = (1 - std::sqrt(1 - 4 * ka * mu / alpha)) / (2 * ka);
        eps_s = 3.5 * (1 - xi) / xi;
        zd = 1 - ka * xi;
        const double ey = fyd / Es * 1000;
        sigma = fyd + (ftd - fyd) * (std::min(eps_s, eps_su) - ey) / (eps_su - ey);
        As = M / (zd * d) / 1000 / sigma * 1e4;
    }
};
