// The inputs of the example plate of the area design (examples/nwquad) edited for a chain test:
// its verifications, the position's material and design options, the reinforced-concrete plate
// of the design tests. Pure text edits; the callers read and write the files.
#pragma once

#include "stbcode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace areainputs {

// Positions of the design options in the check-point record (by default in layout 1 of the
// newer codes; 4 is the layout of EN 1992-1-1).
inline int Design_Option_Word(int n, int layout = 1) {
    int32_t h[100];
    for (int i = 0; i < 100; ++i) h[i] = 1000 + i;
    return Decode_Option_Value(h, layout, n) - 1000;
}
// The same of the design reals.
inline int Design_Option_Real_Word(int n, int layout = 1) {
    float r[200];
    for (int i = 0; i < 200; ++i) r[i] = float(1000 + i);
    return int(Decode_Option_Real(r, layout, n)) - 1000;
}

// The calculation input with its verifications replaced by one of the kind over its collectives
// (their count and lines; by default one: 1.5 times load case 1). Unchanged, and a failure, when
// the block is not there.
inline std::string With_Verification(std::string in, int kind, const std::string& ints = "0 0 0", int collectives = 1,
                                     const std::string& lines = "    1 0 1 '1.5 LF 1' /\n        1 1.000000 1.500000 /\n") {
    const size_t a = in.find("#NACHWEISE\n");
    const size_t b = a == std::string::npos ? a : in.find("\n 0 /\n", a);
    if (b == std::string::npos) {
        ADD_FAILURE() << "no verifications block";
        return in;
    }
    in.replace(a, b + 6 - a,
               "#NACHWEISE\n 1 " + std::to_string(kind) + " 0 " + std::to_string(collectives) + " 0 'Biegung' 0 /\n /\n " +
                   ints + " /\n" + lines + " 0 /\n");
    return in;
}

// The position input with its material and design options: "5 13" (material integers, the
// thickness, further reals 0) and "77 110" (the design integers DI(1..77), reals DR(1..110)).
inline std::string With_Position(std::string qz, const std::vector<int>& material, double thickness,
                                 const std::vector<int>& di, const std::vector<double>& dr) {
    const size_t m = qz.find("   5 13\n"), block = qz.find("   77 110\n");
    if (m == std::string::npos || block == std::string::npos) {
        ADD_FAILURE() << "no material or design block";
        return qz;
    }
    const size_t mi = m + 8, mr = qz.find('\n', mi) + 1, me = qz.find('\n', mr) + 1;
    std::string line = "     ";
    for (int v : material) line += " " + std::to_string(v);
    line += "\n      " + std::to_string(thickness);
    for (int k = 1; k < 13; ++k) line += " 0.000000";
    qz.replace(mi, me - mi, line + "\n");
    const size_t at = qz.find("   77 110\n");
    const size_t ints = at + 10, reals = qz.find('\n', ints) + 1, end = qz.find('\n', reals) + 1;
    line = "     ";
    for (int k = 1; k <= 77; ++k) line += " " + std::to_string(k < int(di.size()) ? di[size_t(k)] : 0);
    line += "\n     ";
    for (int k = 1; k <= 110; ++k) {
        char v[32];
        std::snprintf(v, sizeof v, " %f", k < int(dr.size()) ? dr[size_t(k)] : 0.0);
        line += v;
    }
    qz.replace(ints, end - ints, line + "\n");
    return qz;
}

// The options of the reinforced-concrete plate of the design tests: h = 20 cm, C30/37, B500,
// axis distances 3 cm in direction 1 and 4 cm in direction 2 (d = 17 and 16 cm), the design
// switched on; the options in the layout of the verifications' code.
inline void Concrete_Plate_Options(std::vector<int>& di, std::vector<double>& dr, int layout = 1) {
    di.assign(78, 0);
    dr.assign(111, 0.0);
    di[2] = 1;                                           // the design switched on
    di[size_t(Design_Option_Word(27, layout) - 9)] = 10; // C30/37
    di[size_t(Design_Option_Word(28, layout) - 9)] = 2;  // B500
    dr[1] = 3, dr[3] = 3;                        // axis distances of direction 1
    dr[2] = 4, dr[4] = 4;                        // direction 2
}

// The position input as that plate; with shear, the shear design on as well (B500 stirrups).
inline std::string With_Concrete_Plate(const std::string& qz, bool shear = false, int layout = 1) {
    std::vector<int> di;
    std::vector<double> dr;
    Concrete_Plate_Options(di, dr, layout);
    if (shear) {
        di[size_t(Design_Option_Word(30, layout) - 9)] = 1; // the shear design
        di[size_t(Design_Option_Word(29, layout) - 9)] = 2; // B500 stirrups
    }
    return With_Position(qz, {0, 0, 1, 0, 0}, 0.2, di, dr);
}

// The entries of a layer file's text (after its four heading lines) that hold count values:
// per entry its values, in file order.
inline std::vector<std::vector<double>> layer_rows(const std::string& text, int count) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(in, line);
    std::vector<std::vector<double>> out;
    int n = 0, row = 0, status = 0;
    while (in >> n >> row >> status) {
        std::vector<double> v(size_t(std::max(n, 0)));
        for (double& x : v) in >> x;
        if (n == count) out.push_back(v);
    }
    return out;
}

} // namespace areainputs
