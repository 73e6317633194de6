// Reader of a profile block of the cross-section program.
#include "vemoextr/members/wolpblk.h"

#include "vemoextr/members/qimport.h"

#include <cstring>

namespace {

// One outline serves the whole process: the pointer from Wolp_Profile_Outline stays valid, but the
// next read replaces what it shows.
Wolp_Outline outline;

// Counters and line ends start at -1 because 0 is a usable value for them; the name keeps its
// placeholder unless the block supplies one in quotes.
void reset() {
    std::memset(&outline, 0, sizeof outline);
    std::strcpy(outline.name, " ?????");
    outline.section = 1;
    outline.counter1 = outline.counter2 = -1;
    for (int i = 0; i < WOLP_MAX_ITEMS; ++i) outline.lineA[i] = outline.lineB[i] = -1;
}

// At most size - 1 characters are taken, and the rest of a longer line would be read as the next
// one. The detail lines with their 13 fields therefore get the larger buffer.
bool read_line(FILE* f, char* buffer, int size) {
    return std::fgets(buffer, size, f) != nullptr;
}

void message(FILE* print, const char* text) {
    if (print) std::fprintf(print, " %s\n", text);
}

} // namespace

extern "C" {

const Wolp_Outline* Wolp_Profile_Outline(void) {
    return &outline;
}

int Read_Wolp_Profile_Block(FILE* f, FILE* print, int32_t* codes, double (*values)[9], int32_t* status) {
    if (status) *status = 0;
    reset();
    if (!f) return 1;
    char line[100], detail[200];
    int a = 0, d = 0;
    if (!read_line(f, line, sizeof line)) return 1;
    // %i follows C notation, so "010" is read as 8 and "0x10" as 16. The second number is
    // optional; a positive one announces the detail part.
    const int got = std::sscanf(line, " %i %i", &a, &d);
    if (got < 1) return 1;
    if (got == 1) d = 0;
    outline.section = a;
    outline.counter1 = outline.counter2 = 0;
    const bool modeller = QImport_Modeller_Available() != 0;
    if (!read_line(f, line, sizeof line)) return 1;
    if (const char* open = std::strchr(line, '\'')) {
        const char* close = std::strchr(open + 1, '\'');
        size_t n = close ? size_t(close - open - 1) : std::strlen(open + 1);
        if (n > WOLP_NAME_LENGTH) n = WOLP_NAME_LENGTH;
        std::memcpy(outline.name, open + 1, n);
        outline.name[n] = 0;
    }
    int n = 0;
    if (!read_line(f, line, sizeof line) || std::sscanf(line, " %d", &n) != 1 || n < 0) return 1;
    // The outline's arrays are fixed at WOLP_MAX_ITEMS, so a larger count has to be refused before
    // the first node is stored.
    if (n > WOLP_MAX_ITEMS) {
        message(print, "Es sind zuviele Knoten im Q7-WOLP-Profil vorhanden.");
        return 1;
    }
    for (int i = 0; i < n; ++i) {
        if (!read_line(f, line, sizeof line) ||
            std::sscanf(line, " %d%f%f", &outline.nodeNumber[i], &outline.nodeY[i], &outline.nodeZ[i]) != 3)
            return 1;
    }
    int m = 0;
    if (!read_line(f, line, sizeof line) || std::sscanf(line, " %d", &m) != 1 || m < 0) return 1;
    if (m > WOLP_MAX_ITEMS) {
        message(print, "Es sind zuviele Kanten im Q7-WOLP-Profil vorhanden.");
        return 1;
    }
    for (int j = 0; j < m; ++j) {
        int na = 0, nb = 0;
        if (!read_line(f, line, sizeof line) ||
            std::sscanf(line, " %d%d%d%f", &outline.lineNumber[j], &na, &nb, &outline.thickness[j]) != 4)
            return 1;
        // Scan in order until both ends are found; the last node of a number met before wins.
        int ia = -1, ib = -1;
        bool foundA = false, foundB = false;
        // With nodes numbered 5, 5, 8 and a line from 5 to 8, ia goes from 0 to 1 before index 2
        // supplies ib and ends the scan. The line stores indexes 1 and 2, not the node numbers.
        for (int i = 0; i < n && !(foundA && foundB); ++i) {
            if (outline.nodeNumber[i] == na) ia = i, foundA = true;
            if (outline.nodeNumber[i] == nb) ib = i, foundB = true;
        }
        if (ia < 0 || ib < 0) return 1;
        outline.lineA[j] = ia;
        outline.lineB[j] = ib;
        // Every line first gets code 0 and its thickness in the first two values; the detail part
        // may replace them.
        if (codes) codes[j] = 0;
        if (values) {
            values[j][0] = values[j][1] = outline.thickness[j];
            for (int k = 2; k < 9; ++k) values[j][k] = 0;
        }
    }
    // Without the modeller the detail lines stay unread and the file position remains in front of
    // them.
    if (d > 0 && modeller) {
        int k = 0;
        if (!read_line(f, detail, sizeof detail) || std::sscanf(detail, " %d", &k) != 1) return 1;
        // The caller's arrays need only m entries. A smaller k is allowed: with m = 6 and k = 4,
        // the last two lines keep their defaults.
        if (k > m) k = m;
        for (int j = 0; j < k; ++j) {
            int code, u1, u2, u3;
            double v[9];
            if (!read_line(f, detail, sizeof detail) ||
                std::sscanf(detail, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &code, &u1, &u2, &u3, &v[0],
                            &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]) != 13)
                return 1;
            if (codes) codes[j] = code;
            // The three integers after the code are read only to reach the nine reals and are then
            // dropped.
            if (values) std::memcpy(values[j], v, sizeof v);
        }
        int flags = 0;
        double e[8];
        if (!read_line(f, detail, sizeof detail)) return 1;
        const int fields =
            std::sscanf(detail, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &e[0], &e[1], &e[2], &e[3], &e[4],
                        &e[5], &e[6], &e[7]);
        if (fields < 1) return 1;
        if (flags != 0) {
            // A value counts only if its flag is set and the line is long enough to hold it.
            // Positions are fixed: "12 2.5" sets extraA alone, since extraB would need a third
            // field. The six values of extraC need all nine fields.
            if ((flags & WOLP_EXTRA_A) && fields >= 2) outline.extraA = e[0], outline.extraFlags |= WOLP_EXTRA_A;
            if ((flags & WOLP_EXTRA_B) && fields >= 3) outline.extraB = e[1], outline.extraFlags |= WOLP_EXTRA_B;
            if ((flags & WOLP_EXTRA_C) && fields == 9) {
                std::memcpy(outline.extraC, e + 2, sizeof outline.extraC);
                outline.extraFlags |= WOLP_EXTRA_C;
            }
        }
    }
    // The counts are stored last, so after any earlier return they are still 0 and a user of the
    // outline sees no half-read block.
    outline.nodeCount = n;
    outline.lineCount = m;
    return 0;
}

} // extern "C"
