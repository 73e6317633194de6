/*
 * Tries breadth-first renumberings of a node graph and returns the one with the smallest bandwidth
 * or profile, with the given numbering as the mark to beat. P6661A first orders the neighbour
 * lists and the start candidates by degree, since both orders decide which numbers a trial gives
 * out. Every complete trial is measured by P6661_Measure, and a strictly better one replaces the
 * best so far. The result and its inverse are written after the loop, so they are filled even when
 * a trial stops early.
 */
#include "p6661a.h"

#include <units/units.h>

#include <algorithm>
#include <string_view>
#include <vector>

P6661_Measures P6661_Measure(const int32_t* adj, int32_t N, const int32_t* n) {
    P6661_Measures m;
    for (int32_t i = 0; i < N; ++i) {
        // Both widths count the diagonal, so a node without lower neighbours has 1. Reversing
        // turns n into N - 1 - n and flips the sign of n[i] - n[j], so r is the row width under
        // the reversed numbering, found without building it.
        int32_t w = 1, r = 1;
        for (int32_t k = 1; k <= adj[i]; ++k) {
            const int32_t j = adj[i + k * N];
            w = std::max(w, n[i] - n[j] + 1);
            r = std::max(r, n[j] - n[i] + 1);
        }
        m.breite = std::max<int64_t>(m.breite, w);
        m.laenge_s += w;
        m.laenge_sr += r;
    }
    // Entries of a band of this width, less the triangle cut off at the first rows: N = 5 and
    // breite = 2 give 10 - 1 = 9, five on the diagonal and four beside it.
    m.laenge_b = int64_t(N) * m.breite - m.breite * (m.breite - 1) / 2;
    return m;
}

namespace {

void print_numbers(const char* head, const std::vector<int32_t>& v) {
    units::Write(6, head, {});
    for (size_t a = 0; a < v.size(); a += 10) {
        const int32_t first = static_cast<int32_t>(a) + 1;
        const int32_t n = static_cast<int32_t>(std::min<size_t>(10, v.size() - a));
        units::Write(6, "(1X,I5,1H),1X,10I8)", {units::val(first), units::val(&v[a], n)});
    }
}

} // namespace

extern "C" void P6661A(int32_t* adj, const int32_t* width, const int32_t* Np,
                       const int32_t* starts, const int32_t* criterion, const int32_t* print,
                       int32_t* status, int32_t* numbering, int32_t* inverse) {
    (void)width;
    const int32_t N = *Np;
    const bool profile = *criterion >= 1;
    *status = 0;
    auto nb = [&](int32_t i, int32_t k) -> int32_t& { return adj[i + k * N]; };
    // Neighbours by ascending degree (the first of least degree among the rest each time).
    for (int32_t i = 0; i < N; ++i)
        for (int32_t k = 1; k < adj[i]; ++k) {
            int32_t best = k;
            for (int32_t l = k + 1; l <= adj[i]; ++l)
                if (adj[nb(i, l)] < adj[nb(i, best)]) best = l;
            const int32_t v = nb(i, best);
            // Shifting keeps neighbours of equal degree in their given order: degrees 3a, 3b, 2
            // become 2, 3a, 3b, where a swap would give 2, 3b, 3a.
            for (int32_t l = best; l > k; --l)
                nb(i, l) = nb(i, l - 1);
            nb(i, k) = v;
        }
    std::vector<int32_t> order(static_cast<size_t>(N));
    for (int32_t i = 0; i < N; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        const bool x0 = adj[x] == 0, y0 = adj[y] == 0;
        if (x0 != y0) return y0; // degree 0 at the end
        return adj[x] < adj[y];
    });
    const int32_t zeros =
        static_cast<int32_t>(std::count_if(order.begin(), order.end(), [&](int32_t i) { return adj[i] == 0; }));
    if (*print > 1) {
        units::Write(6, "(31H1VERBINDUNGSTABELLE P6661 (ALT)//I6,11H NULLKNOTEN//33H KNOTEN  GRAD  NACHBARKNOTENLISTE/)",
                     {units::val(zeros)});
        for (int32_t i = 0; i < N; ++i) {
            std::vector<int32_t> l;
            for (int32_t k = 1; k <= adj[i]; ++k)
                l.push_back(nb(i, k));
            units::Write(6, "(1X,I6,1X,I5,2X,10I7/(15X,10I7))",
                         {units::val(i), units::val(adj[i]),
                          units::val(l.data(), static_cast<int32_t>(l.size()))});
        }
    }
    std::vector<int32_t> best(static_cast<size_t>(N)), trial(static_cast<size_t>(N));
    // The identity stands for the given numbering, which is returned when no trial beats it.
    for (int32_t i = 0; i < N; ++i)
        best[i] = i;
    const P6661_Measures given = P6661_Measure(adj, N, best.data());
    int64_t best_value = profile ? given.laenge_s : given.breite;
    auto line = [&](int32_t start, const P6661_Measures& m) {
        units::Write(6, "(1X,I6,I7,2I10,I11)",
                     {units::val(start), units::val(int32_t(m.breite)), units::val(int32_t(m.laenge_b)),
                      units::val(int32_t(m.laenge_s)), units::val(int32_t(m.laenge_sr))});
    };
    if (*print > 0) {
        units::Write(6, "(//12H OPTIMIERUNG//45H  START BREITE LAENGE(B) LAENGE(S) LAENGE(SR)/)", {});
        line(-1, given);
    }
    for (int32_t t = 0; t < *starts && t < N; ++t) {
        if (*print > 0) units::Write(6, "*", {units::val(std::string_view("istart...")), units::val(t)});
        const int32_t start = order[t];
        std::fill(trial.begin(), trial.end(), -1);
        std::vector<int32_t> queue{start};
        trial[start] = 0;
        for (size_t h = 0; h < queue.size(); ++h) {
            // The queue grows while it is walked, so i is a copy; a reference could dangle after
            // push_back.
            const int32_t i = queue[h];
            for (int32_t k = 1; k <= adj[i]; ++k) {
                const int32_t j = nb(i, k);
                if (trial[j] >= 0) continue;
                // The number is the queue position j is about to take, so numbers run from 0
                // without gaps, and a value >= 0 also marks the node as seen.
                trial[j] = static_cast<int32_t>(queue.size());
                queue.push_back(j);
            }
        }
        // A start node of degree 0 ends here too when N > 1. If node 4 is the first one not
        // reached, status becomes 5.
        if (static_cast<int32_t>(queue.size()) < N) {
            const auto miss = std::find(trial.begin(), trial.end(), -1);
            *status = static_cast<int32_t>(miss - trial.begin()) + 1;
            break;
        }
        const P6661_Measures m = P6661_Measure(adj, N, trial.data());
        if (*print > 0) line(start, m);
        bool keep = false;
        if (!profile) {
            keep = m.breite < best_value;
            if (keep) best_value = m.breite;
        } else if (m.laenge_sr < m.laenge_s) {
            // The reversed numbering has the smaller profile.
            if (m.laenge_sr < best_value) {
                keep = true;
                best_value = m.laenge_sr;
                // With N = 5 the number 0 becomes 4 and 3 becomes 1. The trial line printed above
                // shows the figures before this reversal.
                for (int32_t& v : trial)
                    v = N - v - 1;
            }
        } else if (m.laenge_s < best_value) {
            keep = true;
            best_value = m.laenge_s;
        }
        if (keep) {
            best = trial;
            if (*print > 0) units::Write(6, "(1H+,45X,5H* OPT)", {});
        }
    }
    for (int32_t i = 0; i < N; ++i) {
        numbering[i] = best[i];
        // Incomplete trials never reach best, so it is a permutation and every entry of inverse
        // gets written.
        inverse[best[i]] = i;
    }
    if (*print != 0) {
        print_numbers("(/40H NEUE KNOTENNUMMERN IN ALTER REIHENFOLGE/)", best);
        print_numbers("(/40H ALTE KNOTENNUMMERN IN NEUER REIHENFOLGE/)",
                      std::vector<int32_t>(inverse, inverse + N));
    }
}
