// The downstand-beam example (a 4 x 4 m slab on a beam along its edge) with the beam's section
// 30 x 50 cm and its design options filled (design on, C30/37, B500, axis distances 5 cm), run
// through the mesh generator and the FE calculation, and the check-point record and end forces
// of the point with the largest moment in lfr2.xtr read back, for the member design tests.
#pragma once

#include "chaininput.h"
#include "membercase.h"
#include "xtrbytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Design value k (1-based) of the beam's options block as the check-point record carries it:
// the word of real p is p + 10; the words of the design integers and reals by the record's map.
// Word 30 is the shear design switch, set by design integer 21 (2 with integer 23 as well).
struct Beam_Word {
    bool integer;
    int k;
};
inline Beam_Word Beam_Option_Of_Word(int w) {
    if (w == 26) return {true, 1};
    if (w == 30) return {true, 21};
    if (w >= 43 && w <= 47) return {true, 16 + w - 43};
    if (w >= 59 && w <= 73) return {false, 15 + w - 59};
    if (w >= 109 && w <= 111) return {true, 29 + w - 109}; // the mesh generator adds 0.1
    if (w >= 126 && w <= 161) return {true, 35 + w - 126};
    if (w >= 162 && w <= 228) return {false, 50 + w - 162};
    // The further words of the record's map, where the old DIN 1045 layout keeps its settings
    // (concrete class and steel grade in words 35 and 36, the crack settings in words 28, 109
    // and 126 and the like).
    if (w == 28 || w == 29) return {true, 14 + w - 28};
    if (w >= 31 && w <= 33) return {true, 24 + w - 31};
    if (w == 34) return {true, 2};
    if (w >= 35 && w <= 37) return {true, 4 + w - 35};
    if (w >= 38 && w <= 42) return {true, 8 + w - 38};
    if (w == 48) return {true, 22};
    if (w == 49 || w == 50) return {true, 27 + w - 49};
    if (w >= 109 && w <= 111) return {true, 29 + w - 109};
    if (w == 117) return {true, 32};
    if (w == 123 || w == 124) return {true, 33 + w - 123};
    static const int reals55[4] = {8, 7, 10, 9};
    if (w >= 55 && w <= 58) return {false, reals55[w - 55]};
    if (w >= 96 && w <= 108) return {false, 30 + w - 96};
    if (w == 112 || w == 113) return {false, 43 + w - 112};
    if (w >= 114 && w <= 116) return {false, 46 + w - 114};
    if (w == 125) return {false, 49};
    return {true, 0};
}

// The beam's section block as the input module writes it: the kind (1 downstand beam
// "Unterzug", 2 upstand beam "Überzug", 3 rectangle), the web height h and width b and, for a
// beam linked to the plate, the distance e from the plate's middle surface to the web axis (the
// plate t = 2 e - h thick), all in m, and the effective flange width (cm, design real 6).
struct Beam_Section_Block {
    int kind = 1;
    double h = 0.50, b = 0.30, e = 0.0, flange = 0.0;
};

// A value of the beam's options block set as it stands: design integer or real k (1-based).
struct Beam_Design_Value {
    bool integer;
    int k;
    double v;
};

// A component's exchange file qz with its first beam's section (30 x 50 cm unless given) and
// design options filled (design on, C30/37, B500, normal-weight concrete, axis distances 5 cm;
// the old DIN 1045 layout 0: B 35, BSt 500 S) in the places of the member options of the given
// layout, and the further real options (number, value) given; empty when a block of the input is
// not found.
inline std::string Beam_Design_Input(std::string qz, int layout, const std::vector<std::pair<int, double>>& more = {},
                                     const Beam_Section_Block& beam = {},
                                     const std::vector<Beam_Design_Value>& values = {}) {
    // The beam's section block ("4 21": four integers, 21 reals; reals 4 to 6 are h, b and e)
    // and its options block ("70 116").
    std::vector<double> section(22, 0.0);
    section[4] = beam.h, section[5] = beam.b, section[6] = beam.e;
    if (!Replace_Value_Block(qz, "   4 21\n", {0, beam.kind, 0, 0, 0}, section)) return "";
    std::vector<int> di(71, 0);
    std::vector<double> dr(117, 0.0);
    bool placed = true;
    const auto set = [&](int n, double v) {
        const Beam_Word b = Beam_Option_Of_Word(Real_Param_Place(Decode_Member_Option_Real, layout, n) + 10);
        if (b.k <= 0) {
            ADD_FAILURE() << "no place for option " << n;
            placed = false;
            return;
        }
        if (b.integer) di[size_t(b.k)] = int(v);
        else dr[size_t(b.k)] = v;
    };
    di[1] = 1; // the design switched on
    if (layout == 0) {
        // The old DIN 1045 layout: its own concrete classes and steel grades, normal-weight
        // concrete always.
        set(35, 2); // B 35
        set(36, 2); // BSt 500 S
    } else {
        set(35, 10);   // C30/37
        set(36, 2);    // B500
        set(55, 2200); // normal-weight concrete
    }
    dr[1] = dr[2] = dr[3] = dr[4] = 5; // axis distances
    dr[6] = beam.flange;
    for (const auto& [n, v] : more) set(n, v);
    for (const Beam_Design_Value& x : values) {
        if (x.integer && x.k >= 1 && x.k <= 70) di[size_t(x.k)] = int(x.v);
        else if (!x.integer && x.k >= 1 && x.k <= 116) dr[size_t(x.k)] = x.v;
        else placed = false;
    }
    if (!placed || !Replace_Value_Block(qz, "   70 116\n", di, dr)) return "";
    return qz;
}

// The same on the beam example's exchange file.
inline std::string Example_Beam_Design_Input(int layout, const std::vector<std::pair<int, double>>& more = {},
                                             const Beam_Section_Block& beam = {},
                                             const std::vector<Beam_Design_Value>& values = {}) {
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/beam/";
    return Beam_Design_Input(Read_All(ex + "BALKXXQZ.EIN"), layout, more, beam, values);
}

// The design reals (1-based) of the member's options record in whose places the input module
// writes the fire request and settings of both code families (DIN 1045-1, then EC 2; the places of
// the reserved reals): switch, duration, aggregate, zones, steel, exposed sides, conductivity,
// resistance class, moisture, column length in fire, critical temperature.
inline constexpr int kBeamFireReals[22] = {79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89,
                                           90, 91, 92, 93, 94, 95, 96, 99, 103, 106, 116};

// The beam example's calculation input as the input module writes it: the member's fire request
// on (the switch of its options) and its fire settings in their places of the options record;
// EC 2: 90 min, siliceous, 10 zones, hot-rolled, four sides, upper conductivity, the class of the
// case, 1.5 % moisture, the column length in fire and 500 degC; DIN 1045-1: 30 min, 3 zones, the
// bottom side, 2 % moisture, 450 degC.
inline std::string Fire_Beam_Input(int layout, int resistanceClass, double length, const Beam_Section_Block& beam,
                                   std::initializer_list<Beam_Design_Value> values, bool request = true) {
    const double din[11] = {request ? 1.0 : 0.0, 30, 0, 3, 0, 8, 0, 0, 2.0, 0, 450};
    const double ec2[11] = {request ? 1.0 : 0.0, 90, 0, 10, 0, 15, 1, double(resistanceClass), 1.5, length, 500};
    std::vector<Beam_Design_Value> all(values);
    for (int k = 0; k < 11; ++k) {
        all.push_back({false, kBeamFireReals[k], din[k]});
        all.push_back({false, kBeamFireReals[11 + k], ec2[k]});
    }
    return Example_Beam_Design_Input(layout, {}, beam, all);
}

// A component input of the beam example with the beam's design integers (number, value) set and
// the others kept; empty when its options block is not found. The old DIN 1045 keeps its
// concrete, steel and shear settings at places of their own in the check-point record: design
// integers 4 and 5 (concrete class, steel grade), 6 (the links' steel grade), 7 (shear design,
// 13 its variant) and 8 to 11 (the further shear settings).
inline std::string With_Beam_Design_Integers(std::string qz, std::initializer_list<std::pair<int, int>> integers) {
    const std::string head = "   70 116\n";
    const size_t at = qz.find(head);
    if (at == std::string::npos) return "";
    const size_t from = at + head.size(), end = qz.find('\n', from);
    if (end == std::string::npos) return "";
    std::istringstream in(qz.substr(from, end - from));
    std::vector<int> di(1, 0);
    for (int v; in >> v;) di.push_back(v);
    if (di.size() != 71) return "";
    for (const auto& [k, v] : integers) {
        if (k < 1 || k > 70) return "";
        di[size_t(k)] = v;
    }
    std::string line = "     ";
    for (size_t k = 1; k < di.size(); ++k) line += " " + std::to_string(di[k]);
    qz.replace(from, end - from, line);
    return qz;
}

// The beam example's calculation input with one member verification of the kind over 1.5 times
// load case 1 ("1.5 LF 1") and the given settings line (the verification's integers), placed
// after the groups block; empty when that block is missing.
inline std::string With_Member_Verification(std::string in, int kind, const std::string& settings = "0 0 0") {
    const size_t at = in.find("ALTGROUPS\n");
    if (at == std::string::npos) return "";
    const size_t end = in.find(" -1\n", at);
    if (end == std::string::npos) return "";
    in.insert(end + 4, "\n#NACHWEISE\n 1 " + std::to_string(kind) +
                           " 0 1 0 'Biegung' 0 /\n /\n " + settings + " /\n    1 0 1 '1.5 LF 1' /\n"
                           "        1 1.000000 1.500000 /\n 0 /\n");
    return in;
}

// Runs the chain in the case's folder with the beam's further real options (number, value) and
// design values as they stand, and puts the record of the point where end force `component` (0 N, 1 V1, 2 V2, 3 T, 4 M1, 5 M2)
// is largest in magnitude into the case's point; f receives its end forces N, V1, V2, T, M1, M2.
inline void Example_Beam_Point(Member_Case& c, std::array<double, 6>& f, const Beam_Section_Block& beam,
                               std::initializer_list<std::pair<int, double>> more, int component,
                               std::initializer_list<Beam_Design_Value> values = {}) {
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/beam/";
    std::filesystem::copy_file(ex + "BALKXXUV.EIN", c.run.dir + "/BALKXXUV.EIN", std::filesystem::copy_options::overwrite_existing);
    const std::string qz = Example_Beam_Design_Input(c.layout, more, beam, values);
    ASSERT_FALSE(qz.empty());
    ASSERT_TRUE(Run_Design_Chain(c.run.dir, "BALK", qz));
    const std::string lfr = Read_All(c.run.dir + "/BALKlfr2.xtr"), nwp = Read_All(c.run.dir + "/BALKnwp2.xtr");
    ASSERT_GE(lfr.size(), 4024u);
    const int np = int32_t(Le32(lfr, 8)), nv = int32_t(Le32(lfr, 12));
    ASSERT_EQ(nv, 12);
    ASSERT_GE(np, 2);
    ASSERT_GE(lfr.size(), 4024u + 8u * size_t(np * nv));
    ASSERT_GE(nwp.size(), 1000u * size_t(np));
    // The point where the component is largest: end forces N, V1, V2, T, M1, M2 after six
    // displacements.
    int at = -1;
    double largest = 0;
    for (int k = 0; k < np; ++k) {
        const double m = std::fabs(Le64(lfr, 4024 + 8 * size_t(k * nv + 6 + component)));
        if (m > largest) largest = m, at = k;
    }
    ASSERT_GE(at, 0);
    for (int j = 0; j < 6; ++j) f[size_t(j)] = Le64(lfr, 4024 + 8 * size_t(at * nv + 6 + j));
    Echo_Point& p = c.run.point;
    p = Echo_Point{};
    for (int i = 0; i < 10; ++i) p.header[i] = int32_t(Le32(nwp, 1000 * size_t(at) + size_t(4 * i)));
    for (int i = 0; i < 230; ++i) p.reals[i] = Lef(nwp, 1000 * size_t(at) + 40 + size_t(4 * i));
}

// Runs the chain in the case's folder and puts the record of the largest-moment point into the
// case's point; f receives its end forces N, V1, V2, T, M1, M2.
inline void Example_Beam_Largest_Moment_Point(Member_Case& c, std::array<double, 6>& f,
                                              const Beam_Section_Block& beam = {}) {
    Example_Beam_Point(c, f, beam, {}, 4);
}
