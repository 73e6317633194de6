// Record reader of the system data.
#include "sysread.h"

#include <units/units.h>

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kIn = 5;
}

bool Sys_Record(std::vector<Sys_Token>& out) {
    // The line and the tokens keep their storage from record to record: a large system has
    // millions of values, and each would otherwise cost allocations of its own.
    static std::string line;
    size_t count = 0;
    if (units::Read_Line(kIn, line) != units::Ok) {
        out.clear();
        return false;
    }
    const auto next = [&]() -> Sys_Token& {
        if (count == out.size()) out.emplace_back();
        Sys_Token& t = out[count++];
        t.text.clear();
        t.quoted = false;
        return t;
    };
    const char* p = line.data();
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = p[i];
        if (c == ' ' || c == ',' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '/') break;
        Sys_Token& t = next();
        if (c == '\'' || c == '"') {
            char q = c;
            ++i;
            while (i < n) {
                if (p[i] == q) {
                    if (i + 1 < n && p[i + 1] == q) {
                        t.text += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                t.text += p[i++];
            }
            t.quoted = true;
        } else {
            const size_t from = i;
            while (i < n && p[i] != ' ' && p[i] != ',' && p[i] != '\t' && p[i] != '/' &&
                   p[i] != '\r')
                ++i;
            t.text.assign(p + from, i - from);
        }
    }
    out.resize(count);
    return true;
}

namespace {

// The plain forms the mesh generator writes, converted without the C library: an optional
// minus and digits for an integer; for a real, digits with a point and an exponent of E or e.
// Any other form (a plus sign, a D exponent, a word) goes the general way, which gives the same
// value for these.
bool plain_int(const std::string& s, int32_t& v) {
    const char* p = s.data();
    const char* e = p + s.size();
    const bool minus = *p == '-';
    if (minus) ++p;
    if (p == e || e - p > 9) return false;
    int64_t x = 0;
    for (; p < e; ++p) {
        if (*p < '0' || *p > '9') return false;
        x = 10 * x + (*p - '0');
    }
    v = static_cast<int32_t>(minus ? -x : x);
    return true;
}

bool plain_real(const std::string& s, double& v) {
    const char* p = s.data();
    const char* e = p + s.size();
    for (const char* q = p; q < e; ++q) {
        const char c = *q;
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' ||
              (c == '+' && q > p)))
            return false;
    }
    const auto r = std::from_chars(p, e, v);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    // A zero from digits not all zero is an underflow: the general way decides it.
    return v != 0.0 || s.find_first_of("123456789") == std::string::npos;
}

} // namespace

bool Sys_Int(const Sys_Token& t, int32_t& v) {
    if (t.quoted || t.text.empty()) return false;
    if (plain_int(t.text, v)) return true;
    char* end = nullptr;
    errno = 0;
    long long x = std::strtoll(t.text.c_str(), &end, 10);
    // the smallest integer has no magnitude: node numbers are used by theirs
    if (*end == '\0' && errno == 0 && x > INT32_MIN && x <= INT32_MAX) {
        v = static_cast<int32_t>(x);
        return true;
    }
    // A whole number written as a real.
    double d = 0;
    if (!Sys_Real(t, d) || d != std::floor(d) || std::fabs(d) > 2.0e9) return false;
    v = static_cast<int32_t>(d);
    return true;
}

bool Sys_Real(const Sys_Token& t, double& v) {
    if (t.quoted || t.text.empty()) return false;
    if (plain_real(t.text, v)) return std::fabs(v) <= double(FLT_MAX);
    const char* text = t.text.c_str();
    std::string s;
    if (t.text.find_first_of("dD") != std::string::npos) {
        s = t.text;
        for (char& c : s)
            if (c == 'd' || c == 'D') c = 'E';
        text = s.c_str();
    }
    char* end = nullptr;
    v = std::strtod(text, &end);
    // The mesh generator writes its reals in single precision: a value beyond that range (or
    // not finite) is no value it wrote.
    return *end == '\0' && std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
}

bool Sys_Ints(int32_t* out, int32_t n) {
    int32_t got = 0;
    static std::vector<Sys_Token> t;
    while (got < n) {
        if (!Sys_Record(t)) return false;
        for (size_t k = 0; k < t.size() && got < n; ++k)
            if (!Sys_Int(t[k], out[got++])) return false;
    }
    return true;
}
