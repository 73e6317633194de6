// Combinations of load cases for the chain tests of an envelope: every combination a rule of
// EN 1990 (6.10, 6.10a/b) allows, written as the verifications of the calculation input, by
// extremisation or as one load collective per combination.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace combinations {

// A combination: the factor of every load case (in load-case order).
using Combination = std::vector<double>;

// One verification of the block "#NACHWEISE": its number, kind, name, the counts of its
// extremisations and collectives, its option words and its parts.
inline std::string Verification(int number, int kind, const std::string& name, int extremisations, int collectives,
                                const std::string& options, const std::string& parts) {
    return " " + std::to_string(number) + " " + std::to_string(kind) + " " + std::to_string(extremisations) + " " +
           std::to_string(collectives) + " 0 '" + name + "' 0 /\n /\n " + options + " /\n" + parts;
}

// Every combination as a load collective of load cases (rows: load case, 1.0, factor).
inline std::string Collectives(const std::vector<Combination>& all) {
    std::string out;
    char buf[96];
    for (size_t i = 0; i < all.size(); ++i) {
        int rows = 0;
        for (double f : all[i]) rows += f != 0;
        std::snprintf(buf, sizeof buf, "    %zu 0 %d 'K%zu' /\n", i + 1, rows, i + 1);
        out += buf;
        for (size_t lc = 0; lc < all[i].size(); ++lc)
            if (all[i][lc] != 0) {
                std::snprintf(buf, sizeof buf, "        %zu 1.000000 %f /\n", lc + 1, all[i][lc]);
                out += buf;
            }
    }
    return out;
}

// A variable action: its load cases (0-based), which exclude each other (an alternative group,
// or one load case), and its combination factor psi_0.
struct Variable {
    std::vector<int> cases;
    double psi0;
};

// The combinations of one permanent load case g (factors gammas) with the variable actions at
// gamma_Q = 1.5: each action absent or one of its load cases; with leading, each present action
// in turn at 1.5 and the others at psi_0 1.5 (none present: one combination of g alone); without
// it every present action at psi_0 1.5.
inline void Add_Combinations(std::vector<Combination>& all, int cases, int g, const std::vector<double>& gammas,
                             const std::vector<Variable>& vars, bool leading) {
    std::vector<int> pick(vars.size(), -1); // per action its load case, -1 absent
    for (;;) {
        std::vector<size_t> present;
        for (size_t a = 0; a < vars.size(); ++a)
            if (pick[a] >= 0) present.push_back(a);
        const size_t leads = leading && !present.empty() ? present.size() : 1;
        for (double gamma : gammas)
            for (size_t l = 0; l < leads; ++l) {
                Combination c(size_t(cases), 0.0);
                c[size_t(g)] = gamma;
                for (size_t k = 0; k < present.size(); ++k) {
                    const size_t a = present[k];
                    c[size_t(vars[a].cases[size_t(pick[a])])] = leading && k == l ? 1.5 : 1.5 * vars[a].psi0;
                }
                all.push_back(c);
            }
        size_t a = 0;
        for (; a < vars.size(); ++a) {
            if (++pick[a] < int(vars[a].cases.size())) break;
            pick[a] = -1;
        }
        if (a == vars.size()) return;
    }
}

// EN 1990 6.10: G at 1.35 or 1.0, one variable action leading.
inline std::vector<Combination> Rule_610(int cases, int g, const std::vector<Variable>& vars) {
    std::vector<Combination> all;
    Add_Combinations(all, cases, g, {1.35, 1.0}, vars, true);
    return all;
}

// EN 1990 6.10a/b: 6.10a G at 1.35 or 1.0 with every variable action accompanying, 6.10b
// xi gamma_G = 0.85 x 1.35 = 1.15 or 1.0 with one leading.
inline std::vector<Combination> Rule_610ab(int cases, int g, const std::vector<Variable>& vars) {
    std::vector<Combination> all;
    Add_Combinations(all, cases, g, {1.35, 1.0}, vars, false);
    Add_Combinations(all, cases, g, {1.15, 1.0}, vars, true);
    return all;
}

} // namespace combinations
