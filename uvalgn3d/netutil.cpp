#include "netutil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "netcom.h"
#include "rtl.h"

void Uv_Console(std::string_view line) {
    units::Write_Line(UV_CON, line);
    units::Flush(UV_CON);
}

std::string Uv_Trim(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0'))
        --n;
    return std::string(s.substr(0, n));
}

std::string Uv_Pad(std::string_view s, size_t n) {
    std::string r(s.substr(0, std::min(n, s.size())));
    r.resize(n, ' ');
    return r;
}

std::string Uv_F(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

namespace {
// 10^k as std::pow gives it, for the exponents of doubles and the usual digit counts: the
// E edit below keeps the arithmetic of pow, only its cost goes.
double Pow10(int k) {
    constexpr int kLo = -400, kHi = 400;
    static const std::array<double, kHi - kLo + 1> table = [] {
        std::array<double, kHi - kLo + 1> t{};
        for (int i = kLo; i <= kHi; ++i)
            t[size_t(i - kLo)] = std::pow(10.0, i);
        return t;
    }();
    return k >= kLo && k <= kHi ? table[size_t(k - kLo)] : std::pow(10.0, k);
}
} // namespace

std::string Uv_E(double v, int w, int d) {
    std::string s;
    Uv_E_Append(s, v, w, d);
    return s;
}

void Uv_E_Append(std::string& out, double v, int w, int d) {
    if (!std::isfinite(v)) return void(out.append(static_cast<size_t>(w), '*'));
    int e = 0;
    double m = std::fabs(v);
    // m / 10^e; beyond 10^+-300 in two steps, for 10^e itself would overflow to infinity (the
    // mantissa 0) or lose its digits below the normal range
    auto mantissa = [m](int e) {
        return e > 300 || e < -300 ? m / Pow10(e / 2) / Pow10(e - e / 2) : m / Pow10(e);
    };
    if (m != 0.0) {
        e = static_cast<int>(std::floor(std::log10(m))) + 1;
        double mm = mantissa(e);
        // rounding to d digits may carry into the next decade
        double r = std::round(mm * Pow10(d)) / Pow10(d);
        if (r >= 1.0) {
            ++e;
            mm = mantissa(e);
        }
        m = mm;
    }
    // "-0.ddddE+ee" put together by hand into its place in the field: the printf form of this
    // text costs more than all the arithmetic above for the large nets.
    char digits[24];
    const long long q = std::llround(m * Pow10(d));
    char* end = std::to_chars(digits, digits + sizeof digits, q).ptr;
    const int nd = static_cast<int>(end - digits), ae = std::abs(e);
    char ed[12];
    const int edn = static_cast<int>(std::to_chars(ed, ed + sizeof ed, ae).ptr - ed);
    const bool neg = v < 0;
    const int zeros = nd < d ? d - nd : 0;
    int len = (neg ? 1 : 0) + 2 + zeros + nd + 2 + (ae < 10 ? 1 : 0) + edn;
    // the leading zero goes where the field is short (not behind a minus sign)
    const bool drop = len > w && !neg;
    if (drop) --len;
    if (len > w) return void(out.append(static_cast<size_t>(w), '*'));
    const size_t at = out.size();
    out.append(static_cast<size_t>(w), ' ');
    char* p = out.data() + at + (w - len);
    if (neg) *p++ = '-';
    if (!drop) *p++ = '0';
    *p++ = '.';
    for (int k = 0; k < zeros; ++k)
        *p++ = '0';
    std::memcpy(p, digits, size_t(nd));
    p += nd;
    *p++ = 'E';
    *p++ = e < 0 ? '-' : '+';
    if (ae < 10) *p++ = '0';
    std::memcpy(p, ed, size_t(edn));
}

std::string Uv_I(long long v, int w) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(w), '*');
    return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

std::string Uv_Fx(double v, int w, int d) {
    // std::to_chars in fixed form is exact like printf "%.*f" (the same digits, "-0.00" for a
    // negative zero) and far cheaper; printf stays for the non-finite texts and odd widths
    std::string s;
    char buf[400];
    std::to_chars_result r{};
    if (std::isfinite(v) && d >= 0 && d <= 40)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    if (r.ptr && r.ec == std::errc())
        s.assign(buf, r.ptr);
    else
        s = Uv_F("%.*f", d, v);
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        bool zero = s.find_first_not_of("-0.") == std::string::npos;
        if (zero) s.erase(0, 1);
    }
    if (static_cast<int>(s.size()) > w && s.rfind("0.", 0) == 0) s.erase(0, 1);
    if (static_cast<int>(s.size()) > w && s.rfind("-0.", 0) == 0) s.erase(1, 1);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(w), '*');
    return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}

namespace {
// The bulk buffers by stream. A stream closed without Uv_Bulk_Close leaves its buffer here
// until a stream at the same address takes a new one. The table is never destroyed: a run
// that ends by exit with a file open has its stream flushed after the static destructors.
auto& g_bulk_buffers = *new std::unordered_map<FILE*, std::unique_ptr<char[]>>;
} // namespace

void Uv_Bulk_Buffer(FILE* f) {
    if (!f) return;
    constexpr size_t size = size_t(1) << 20;
    std::unique_ptr<char[]> buf(new char[size]);
    if (std::setvbuf(f, buf.get(), _IOFBF, size) == 0) g_bulk_buffers[f] = std::move(buf);
}

int Uv_Bulk_Close(FILE* f) {
    if (!f) return 0;
    auto it = g_bulk_buffers.find(f);
    int rc = std::fclose(f);
    if (it != g_bulk_buffers.end()) g_bulk_buffers.erase(it);
    return rc;
}

void Uv_Write_Line(int unit, std::string_view line) {
    int rc = units::Write_Line(unit, line);
    if (rc != units::Ok) Uv_Message(9997, {unit, rc});
}

void Uv_Row(std::string_view line) {
    Uv_Write_Line(UV_SCRATCH, line);
    ++net.scratch_lines;
}

void Uv_Read_Failure(std::string_view where) {
    Uv_Console("Lesefehler in der Eingabe (" + std::string(where) + "): " + units::Last_Error());
    Uv_Message(1449, {6});
}

int32_t Uv_Division_Count(double len, double h) {
    const double q = len / h - 0.05;
    if (!(q >= 1)) return 0;
    return q >= double(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(q);
}

int64_t Uv_Grid_Cell(double v, double cell) {
    constexpr double kLimit = 1073741824.0;
    const double q = std::floor(v / cell);
    if (!(q > -kLimit)) return -static_cast<int64_t>(kLimit);
    return q >= kLimit ? static_cast<int64_t>(kLimit) : static_cast<int64_t>(q);
}
