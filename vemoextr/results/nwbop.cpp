// Verification factors of the bridge design options.
#include "vemoextr/results/nwbop.h"

#include "workfile.h"

#include <algorithm>
#include <cstdio>

namespace {

// Holds one process-wide set of four factor pairs, loaded from the work folder when
// Read_Bop_Factors first runs, and spreads it into ten output values according to the kind. Pairs
// from an option record take the same last step but leave the shared set untouched.
constexpr double default_pairs[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
double pairs[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
bool file_read = false;

// Pair i of the file; a pair that cannot be read keeps its default.
bool Read_Pair(FILE* f, int i) {
    double a, b;
    if (std::fscanf(f, " %lf%lf", &a, &b) != 2) return false;
    pairs[2 * i] = a;
    pairs[2 * i + 1] = b;
    return true;
}

void Fill(const double* p, int kind, double* out) {
    if (!out) return;
    if (kind > 30) {
        out[0] = out[1] = 1.0;
        std::copy_n(p, 8, out + 2);
    } else if (kind == 1 || kind == 9) {
        out[0] = 0.0;
        out[1] = 1.75;
        std::fill_n(out + 2, 8, 1.0);
    } else {
        std::fill_n(out, 10, 1.0);
    }
}

} // namespace

void Read_Bop_Factors(int kind, double* out) {
    if (!file_read) {
        // Set before the open, so a missing or damaged file is not tried again until
        // Reset_Bop_Factors.
        file_read = true;
        if (FILE* f = Fopen_Work("_BOP.EIN", "r")) {
            int version;
            if (std::fscanf(f, "V%d\n", &version) == 1) {
                bool ok = true;
                for (int i = 0; i < 3 && ok; ++i) ok = Read_Pair(f, i);
                // Up to version 1 only three pairs are read, and pair 3 keeps 1.5 and 1.15.
                if (ok && version > 1) Read_Pair(f, 3);
            }
            std::fclose(f);
        }
    }
    Fill(pairs, kind, out);
}

void Bop_Factors_From_Options(const double* record, int kind, double* out) {
    if (!record) {
        Fill(default_pairs, kind, out);
        return;
    }
    // Stored values 6 and 7 move ahead of 4 and 5: for kind 31, out[6] is record[6] and out[8] is
    // record[4].
    const double p[8] = {record[0], record[1], record[2], record[3],
                         record[6], record[7], record[4], record[5]};
    Fill(p, kind, out);
}

void Reset_Bop_Factors(void) {
    std::copy_n(default_pairs, 8, pairs);
    file_read = false;
}
