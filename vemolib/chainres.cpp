// The result files of the calculation chain by program, and their removal when a run begins.
// A file that a later program reads as a result of this one must not outlive the run that
// replaces it: a run that dies would leave results of another input beside its own input.
#include <string>
#include <vector>

#include "runfiles.h"
#include "vemolib.h"

namespace {

// Files of the mesh generator (the check-type result files of the calculation begin there).
const char* const kMesh[] = {"UV.000@",      "UV.001@",          "UV.BEZ@",  "XELE.CLC",
                             "syst.tlx",     "sys[1-6].xtr",     "nwp[12].xtr", "l[fkz]r[1-6].xtr",
                             "_SYS.OLI",     "_NET.OLI",         "B*.SPF"};
// Files of the calculation: the result file by the first six characters ("@"), the layers of
// the load cases, collectives and eigenforms.
const char* const kCalc[] = {".ERG@", ".ER1@", "[LKE][0-9][0-9][0-9].tlx"};
// Its second pass replaces the result file and the collective layers only.
const char* const kCalcSecond[] = {".ERG@", "K[0-9][0-9][0-9].tlx"};
// Files of the design module: the numbered design layers (three base-36 digits or "_n"), the
// summary, the detail print, the exports, the verification protocol (written only when the run
// has an entry, so a clean run would leave the earlier run's beside its results); the state
// file that a first pass begins anew.
const char* const kDesign[] = {"[AXNGT][0-9A-Z][0-9A-Z][0-9A-Z].TLX", "[AXNGT]_*.TLX", "BEMS.TLX",
                               "NWLB.OLI", ".EX1", ".EX3", "nw.erf", "nw.rti"};
const char* const kDesignState[] = {"XXUV.002"};
// The second pass of the design module rewrites these whole; its numbered layers follow the
// first pass's, which stay: the callers name the second pass's (Vemo_Clear_Results_With).
const char* const kDesignSecond[] = {"BEMS.TLX", "NWLB.OLI", ".EX1", ".EX3"};

template <size_t N>
void add(std::vector<std::string>& out, const char* const (&names)[N], const std::string& id4,
         const std::string& id6) {
    for (const char* n : names) {
        std::string name = n;
        if (!name.empty() && name.back() == '@') {
            name.pop_back();
            out.push_back(id6 + name);
        } else {
            out.push_back(id4 + name);
        }
    }
}

std::string first(const char* argument, size_t n) {
    std::string a = argument ? std::string(argument).substr(0, n) : std::string();
    while (!a.empty() && a.back() == ' ')
        a.pop_back();
    return a;
}

} // namespace

extern "C" int32_t Vemo_Clear_Results(int32_t program, int32_t pass, const char* argument) {
    return Vemo_Clear_Results_With(program, pass, argument, {});
}

int32_t Vemo_Clear_Results_With(int32_t program, int32_t pass, const char* argument,
                                const std::vector<std::string>& more) {
    const std::string id4 = first(argument, 4), id6 = first(argument, 6);
    if (id4.empty()) return 0;
    std::vector<std::string> names;
    const bool second = pass == 2;
    if (program <= 1) add(names, kMesh, id4, id6);
    if (program <= 2) {
        if (program == 2 && second)
            add(names, kCalcSecond, id4, id6);
        else
            add(names, kCalc, id4, id6);
    }
    if (program <= 3) {
        if (second)
            add(names, kDesignSecond, id4, id6);
        else
            add(names, kDesign, id4, id6), add(names, kDesignState, id4, id6);
    }
    names.insert(names.end(), more.begin(), more.end());
    std::vector<const char*> patterns;
    for (const std::string& n : names)
        patterns.push_back(n.c_str());
    return Run_Begin_Results(patterns.data(), int(patterns.size()));
}
