// Combined load-case input.
#include "neulan.h"

#include <sstream>
#include <string>
#include <vector>

#include "i0060.h"
#include "netcom.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"

namespace {

constexpr int kMaxPairs = 30;

void fatal(int number, std::initializer_list<int64_t> values) {
    std::string line = "#NO" + Uv_I(number, 7);
    for (int64_t v : values)
        line += Uv_I(v, 7);
    Uv_Message_Line(number, line);
}

// One free-format record: up to n numbers, those not given counting as 0; false at the end.
bool read_record(int unit, std::vector<double>& v, size_t n) {
    std::string line;
    if (units::Read_Line(unit, line) != units::Ok) return false;
    for (char& c : line)
        if (c == ',') c = ' ';
    std::istringstream in(line);
    v.assign(n, 0.0);
    for (size_t k = 0; k < n && in >> v[k]; ++k) {
    }
    return true;
}

} // namespace

extern "C" {

void COPY_STRIDED(const int32_t* from, const int32_t* from_stride, const int32_t* to,
                  const int32_t* to_stride, const int32_t* count) {
    for (int32_t k = *count - 1; k >= 0; --k)
        W(*to + int64_t(k) * *to_stride) = W(*from + int64_t(k) * *from_stride);
}

void NEULAN(const int32_t* ia, int32_t* ie, const int32_t* la, int32_t* le, const int32_t* unit) {
    *ie = *ia;
    *le = *la;
    std::vector<double> v;
    if (!read_record(*unit, v, 1)) {
        Uv_Read_Failure("Lastfallkombinationen");
        return;
    }
    int32_t n = int32_t(v[0]);
    if (n < 0) return;
    *ie = *ia + n;
    // the header table and the pair list must lie in the work array
    auto room = [](int64_t last_word) {
        if (last_word > uv_mem.last) Uv_Message(9993, {4 * last_word, uv_mem.iend});
    };
    room(int64_t(*la) + 3 * int64_t(n) - 1);
    int32_t one = 1, zero = 0, words = 3 * n;
    FILL_WORDS(la, &one, &words, &zero);
    int32_t next = *la + 3 * n;
    for (int32_t c = 0; c < n; ++c) {
        if (!read_record(*unit, v, 1)) break;
        int32_t L = int32_t(v[0]);
        if (L <= 0) break;
        if (L > *ie) fatal(560, {L, *ie});
        if (L <= *ia) fatal(564, {L, *ia});
        int32_t first = next, pairs = 0;
        bool done = false;
        while (!done) {
            if (!read_record(*unit, v, 16)) break;
            for (int k = 0; k < 8; ++k) {
                int32_t lc = int32_t(v[size_t(2 * k)]);
                if (lc < 1) {
                    done = true;
                    break;
                }
                if (lc >= L) fatal(561, {lc, L - 1, L, k + 1});
                if (++pairs > kMaxPairs) fatal(562, {pairs, kMaxPairs});
                room(int64_t(next) + 1);
                W(next).r = float(lc);
                W(next + 1).r = float(v[size_t(2 * k + 1)]);
                next += 2;
            }
        }
        int64_t h = *la + 3 * int64_t(L - 1 - *ia);
        W(h).i = L;
        W(h + 1).i = first;
        W(h + 2).i = pairs;
    }
    *le = next;
}

} // extern "C"
