// Band optimisation driver.
#include "febop.h"

#include "duvidev/p6660.h"
#include "feba05.h"
#include "febahp.h"
#include "fevor.h"
#include "hinges.h"
#include "renumber.h"
#include "sysread.h"

#include <vemolib.h>
#include <xgraf.h>

#include <units/units.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

void message(int32_t no, int32_t value) {
    units::Write(90, "('#NO',i5,4i10)", {units::val(no), units::val(value)});
    FEHLE1(&no);
}

void check_area(int32_t start, int64_t length) {
    if (length > INT32_MAX) length = INT32_MAX;
    int32_t len = static_cast<int32_t>(length), kind = 3;
    FEBAHP_NEXT_AREA(&start, &len, &kind);
}

} // namespace

void Febop_Compress(const int32_t* table, int32_t n, int32_t* start) {
    int32_t* list = start + n + 1;
    int32_t at = 1;
    for (int32_t i = 0; i < n; ++i) {
        start[i] = at;
        for (int32_t k = 1; k <= table[i]; ++k)
            list[at++ - 1] = table[i + int64_t(k) * n];
    }
    start[n] = at;
}

extern "C" void FEBOP(void) {
    Fe_General& g = FE_GEN;
    {
        static const char t[] = "Bandoptimierung";
        XPRTXT(t, static_cast<int>(sizeof t - 1));
    }
    // The records of the blocks are read ahead and converted on the worker threads.
    Sys_Read_Ahead ahead;
    const int32_t N = g.nkoor;
    int32_t* iexk = &FE_I[g.iexk];
    // Node numbers of "KOOR" in reading order; the index answers the last equal entry.
    Fe_Find_Block("KOOR", 1);
    std::unordered_map<int32_t, int32_t> last;
    last.reserve(static_cast<size_t>(N) * 2);
    int32_t count = 0, step = 30;
    std::vector<Sys_Token> t;
    for (;;) {
        int32_t num = 0;
        if (!Sys_Record(t) || t.empty() || !Sys_Int(t[0], num))
            Fe_Broken_Block("KOOR", "Knotennummer nicht lesbar oder Block nicht mit -1 beendet");
        if (num < 0) break;
        if (count >= N) Fe_Broken_Block("KOOR", "mehr Knoten als in ALLG angegeben");
        iexk[count] = num;
        last[num] = count;
        ++count;
        if (++step > 30) {
            step = 0;
            Step_Busy_Button();
        }
    }
    for (int32_t i = count; i < N; ++i)
        iexk[i] = 0;
    if (g.test_flags[20]) {
        units::Write(6, "*", {units::val(std::string_view("IKNGES ........")), units::val(N)});
    }
    // Node list, only needed to name the twins of hinged nodes.
    std::vector<int32_t> knot;
    if (Hinge_Source_Active()) {
        knot.assign(g.nknot, 0);
        Fe_Find_Block("KNOT", 1);
        if (!Sys_Ints(knot.data(), g.nknot)) Fe_Broken_Block("KNOT", "Knotenliste unvollstaendig");
    }
    Fe_Find_Block("SYST", 1);
    {
        static const char v[] = "Verkn\x81pfung"; // Verknüpfung
        XPRTXT(v, static_cast<int>(sizeof v - 1));
    }
    int32_t* table = &FE_I[g.konn];
    int32_t largest = 0;
    ELEMENT_COUNTERS_RESET();
    for (int32_t i = 0; i < N; ++i)
        table[i] = 0;
    auto position_of = [&](int32_t ext) {
        auto it = last.find(ext);
        if (it == last.end()) message(2110, ext);
        return it->second;
    };
    auto twin_external = [&](int32_t index) {
        if (index < 1 || index > static_cast<int32_t>(knot.size())) message(2110, index);
        return knot[index - 1];
    };
    int32_t nelem = 0;
    int32_t ext[16], idx[16], pos[16];
    for (;;) {
        int32_t p = 0;
        if (!Sys_Record(t) || t.empty() || !Sys_Int(t[0], p))
            Fe_Broken_Block("SYST", "Positionskopf nicht lesbar");
        if (p < 0) break;
        if (g.ndof > 4)
            for (int k = 0; k < 4; ++k)
                if (!Sys_Record(t)) Fe_Broken_Block("SYST", "Ebenensystem fehlt");
        for (;;) {
            int32_t kind = 0, nkn = 0;
            double r[11] = {};
            if (!Sys_Record(t) || t.size() < 1 || !Sys_Int(t[0], kind))
                Fe_Broken_Block("SYST", "Elementsatz nicht lesbar");
            if (kind < 0) break;
            if (t.size() < 2 || !Sys_Int(t[1], nkn) || nkn < 1 || nkn > 8)
                Fe_Broken_Block("SYST", "Knotenzahl des Elements unzulaessig");
            for (size_t k = 2; k < t.size() && k < 13; ++k)
                if (!Sys_Real(t[k], r[k - 2])) Fe_Broken_Block("SYST", "Elementwert nicht lesbar");
            if (g.test_flags[8])
                units::Write(6, "*", {units::val(p), units::val(kind), units::val(nkn)});
            double value = Fe_Element_Class(kind, nkn, r);
            ELEMENT_COUNTERS_ADD_VALUE(&kind, &value);
            int32_t n = nkn;
            bool beam = kind == 1 && value >= 0;
            if (kind == 4) {
                int32_t both[16];
                if (!Sys_Ints(both, 2 * nkn)) Fe_Broken_Block("SYST", "Knotenliste unvollstaendig");
                for (int32_t k = 0; k < nkn; ++k) {
                    ext[k] = both[k];
                    idx[k] = both[nkn + k];
                }
                int32_t info[3] = {FE_DB.set1.area, g.nknot, 8};
                Hinge_Element_Twins(info, &n, idx, ext);
            } else {
                if (!Sys_Ints(ext, nkn)) Fe_Broken_Block("SYST", "Knotenliste unvollstaendig");
                for (int32_t k = 0; k < nkn; ++k)
                    idx[k] = ext[k];
                if (beam) {
                    int32_t info[3] = {FE_DB.set1.beam, g.nknot, 8};
                    Hinge_Beam_Nodes(info, &n, idx, ext);
                } else if (kind == 1 && nkn >= 3) {
                    int32_t info[3] = {FE_DB.set1.coupling3, g.nknot, 8};
                    int32_t k4 = 4;
                    Hinge_Coupling_Nodes(info, &k4, idx);
                }
            }
            if (++step > 30) {
                step = 0;
                Step_Busy_Button();
            }
            // Node positions: the element's own numbers, then the twins by their node index.
            for (int32_t k = 0; k < n; ++k) {
                bool twin = k >= nkn || (kind == 1 && idx[k] != ext[k]);
                pos[k] = position_of(twin ? twin_external(idx[k]) : ext[k]);
            }
            check_area(g.konn, int64_t(N) * (largest + n + 1));
            int32_t one = 1;
            P6660(&N, pos, &one, &n, table, &largest);
            ++nelem;
        }
    }
    // Compressed adjacency, placed behind the table by its real size.
    int32_t width = largest < 2 ? 2 : largest;
    int64_t table_len = int64_t(N) * (width + 1);
    int64_t entries = 0;
    for (int32_t i = 0; i < N; ++i)
        entries += table[i];
    int32_t cstart = static_cast<int32_t>(g.konn + table_len);
    check_area(cstart, N + 1 + entries);
    int32_t* start = &FE_I[cstart];
    Febop_Compress(table, N, start);
    int32_t flag = 0, comps = 0, iso = 0, choice = 0, extra = 0;
    RENUMBER_ENTRY(start + N + 1, start, &FE_I[g.konn], &FE_I[g.konn + N], &N, &flag, &comps, &iso,
                   &choice, nullptr, &extra);
    if (comps > 1) {
        int32_t no = -2115;
        units::Write(90, "('#NO',i5,4i10)", {units::val(no), units::val(comps)});
        FEHLE1(&no);
    }
    if (iso > 0) {
        int32_t no = -2111;
        units::Write(90, "('#NO',i5,4i10)", {units::val(no), units::val(iso)});
        FEHLE1(&no);
    }
}
