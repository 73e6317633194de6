// Test-side design options of the positions of a project input (<id>XXQZ.EIN) for a cracked-state
// chain: reinforced concrete with cracked-state data, C30/37 and B 500 under the Eurocode layout,
// 3 cm covers, the given area along x and y in the lower layers and 40 % of it along y in the
// upper one (or the area in all four layers), deflection limit 20 mm, linear-elastic laws or
// concrete in tension (f_ct,R 2.9 MN/m2, E_ct,R = E_cm 33 000 MN/m2) when asked.
#pragma once

#include "zst2_records.h"

#include "../../uvalgn3d/tests/position_options.h"

#include "stbcode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every "77 110" block of the input: the integers DI(1..77) and the reals DR(1..110); DI(k) is
// int 9 + k of the check-point record, DR(k) its real 9 + k.
inline void Fill_Cracked_Position_Options(std::string& qz, bool linear, double area, bool tension = false,
                                          bool all_layers = false) {
    const int layout = Design_Code_Of_Check_Number(48).codeId;
    const int catalogue = Design_Code_Of_Check_Number(48).catalogue;
    std::vector<int> di(78, 0);
    std::vector<double> dr(111, 0.0);
    int c30 = -1, steel = -1;
    for (int p = 0; p < 60 && c30 < 0; ++p) {
        int32_t light = 0;
        if (Get_Unified_Concrete_Class(p, 1, &light) == 9) c30 = p;
    }
    for (int p = 0; p < 60 && steel < 0; ++p)
        if (Get_Unified_Steel_Grade(p, catalogue) == 3) steel = p;
    ASSERT_GE(c30, 0);
    ASSERT_GE(steel, 0);
    const int cp = Int_Position(layout, 27) - 9, sp = Int_Position(layout, 28) - 9;
    ASSERT_TRUE(cp >= 1 && cp <= 77 && sp >= 1 && sp <= 77) << cp << " " << sp;
    di[2] = 1; // cracked-state data of a reinforced-concrete point
    di[size_t(cp)] = c30;
    di[size_t(sp)] = steel;
    di[61] = tension ? 1 : 0; // int 70: concrete in tension (f_ct, E_ct of the Eurocode record)
    di[64] = linear ? 1 : 0;  // int 73: linear-elastic laws
    for (int k = 1; k <= 4; ++k) dr[size_t(k)] = 3.0; // covers, cm
    dr[5] = 0;                                        // bars along x (and y)
    // the load acts downwards (+Z), the tension face is the lower one, the "u" layers
    dr[8] = area;       // lower layer along x, cm2/m
    dr[9] = area;       // lower layer along y
    dr[7] = all_layers ? area : 0.4 * area; // upper layer along y
    if (all_layers) dr[6] = area;            // upper layer along x
    dr[81] = 20.0;      // deflection limit, mm
    if (tension) {
        dr[82] = 2.9;     // f_ct,R of C30/37, MN/m2
        dr[83] = 33000.0; // E_ct,R = E_cm
        dr[84] = 1.0, dr[85] = 0.1; // softening factors
    }
    const std::string head = "   77 110\n";
    size_t at = qz.find(head);
    ASSERT_NE(at, std::string::npos);
    for (; at != std::string::npos; at = qz.find(head, at + head.size())) {
        std::string rest = qz.substr(at);
        ASSERT_TRUE(uvtest::Replace_Position_Options(rest, di, dr));
        qz = qz.substr(0, at) + rest;
    }
}
