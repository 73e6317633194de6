#include "netutil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include "netcom.h"
#include "rtl.h"
#include "runfiles.h"
#include "vemolib.h"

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
// floor(log10(m)) for a finite m > 0, as the library's log10 gives it: the decade from the
// table of powers, and log10 itself where m lies so near a power of ten that log10 may round
// onto it.
int decade(double m) {
    int k2 = 0;
    std::frexp(m, &k2);
    // 10^t <= m < 10^(t+1) with t = floor((k2 - 1) log10(2)) or one more
    int t = static_cast<int>(std::floor((k2 - 1) * 0.30102999566398120));
    if (t < -300 || t > 300) return static_cast<int>(std::floor(std::log10(m)));
    if (m >= Pow10(t + 1)) ++t;
    const double lo = Pow10(t), hi = Pow10(t + 1);
    if (m < lo * (1 + 1e-12) || m > hi * (1 - 1e-12))
        return static_cast<int>(std::floor(std::log10(m)));
    return t;
}
} // namespace

std::string Uv_E(double v, int w, int d) {
    std::string s;
    Uv_E_Append(s, v, w, d);
    return s;
}

namespace {
// The texts of the last values edited in E, per value in a small table: the node records of
// the viewer file repeat the thicknesses, beddings and directions of a position at every node.
struct Kept_E {
    uint64_t bits = 0;
    int16_t w = -1, d = -1;
    uint8_t len = 0;
    char text[27];
};
constexpr int kKeptEBits = 12;

void edit_e(std::string& out, double v, int w, int d);
} // namespace

void Uv_E_Append(std::string& out, double v, int w, int d) {
    static std::unique_ptr<Kept_E[]> kept(new Kept_E[size_t(1) << kKeptEBits]);
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const uint64_t h = (bits ^ (bits >> 29) ^ uint64_t(w * 131 + d)) * 0x9E3779B97F4A7C15ull;
    Kept_E& k = kept[h >> (64 - kKeptEBits)];
    if (k.bits == bits && k.w == w && k.d == d) return void(out.append(k.text, k.len));
    const size_t at = out.size();
    edit_e(out, v, w, d);
    const size_t len = out.size() - at;
    if (len <= sizeof k.text && w >= 0 && w < 1000 && d >= 0 && d < 1000) {
        k.bits = bits;
        k.w = int16_t(w);
        k.d = int16_t(d);
        k.len = uint8_t(len);
        std::memcpy(k.text, out.data() + at, len);
    }
}

namespace {
void edit_e(std::string& out, double v, int w, int d) {
    if (!std::isfinite(v)) return void(out.append(static_cast<size_t>(w), '*'));
    int e = 0;
    double m = std::fabs(v);
    // m / 10^e; beyond 10^+-300 in two steps, for 10^e itself would overflow to infinity (the
    // mantissa 0) or lose its digits below the normal range
    auto mantissa = [m](int e) {
        return e > 300 || e < -300 ? m / Pow10(e / 2) / Pow10(e - e / 2) : m / Pow10(e);
    };
    if (m != 0.0) {
        e = decade(m) + 1;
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
} // namespace

std::string Uv_I(long long v, int w) {
    std::string s;
    Uv_I_Append(s, v, w);
    return s;
}

void Uv_I_Append(std::string& out, long long v, int w) {
    if (w <= 0) return;
    char field[64];
    if (w > int(sizeof field)) {
        char digits[24];
        const int n = static_cast<int>(std::to_chars(digits, digits + sizeof digits, v).ptr - digits);
        if (n > w) return void(out.append(static_cast<size_t>(w), '*'));
        out.append(static_cast<size_t>(w - n), ' ');
        return void(out.append(digits, static_cast<size_t>(n)));
    }
    // the digits written from the right end of the field, the blanks before them; one append
    std::memset(field, ' ', sizeof field);
    char* end = field + w;
    char* p = end;
    unsigned long long a = v < 0 ? 0ull - static_cast<unsigned long long>(v)
                                 : static_cast<unsigned long long>(v);
    do {
        if (p == field) return void(out.append(static_cast<size_t>(w), '*'));
        *--p = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (v < 0) {
        if (p == field) return void(out.append(static_cast<size_t>(w), '*'));
        *--p = '-';
    }
    out.append(field, static_cast<size_t>(w));
}

std::string Uv_Fx(double v, int w, int d) {
    std::string s;
    Uv_Fx_Append(s, v, w, d);
    return s;
}

namespace {
// The printf text "%.*f" of v as std::to_chars gives it (the same digits, "-0.00" for a
// negative zero); printf for the non-finite texts and odd widths.
std::string fixed_text(double v, int d) {
    char buf[400];
    std::to_chars_result r{};
    if (std::isfinite(v) && d >= 0 && d <= 40)
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
    if (r.ptr && r.ec == std::errc()) return std::string(buf, r.ptr);
    return Uv_F("%.*f", d, v);
}

// The digits of |v| 10^d rounded to the nearest integer, ties to even, as printf rounds the
// exact binary value: for 1 <= d <= 4 the product of the 53-bit v with 10^d (at most 11 bits
// beyond its powers of two) is exact in the 64-bit significand; below 10^14 it stays below
// 2^63, where adding 2^63 leaves a significand of whole units, so that the sum rounds it to the
// integer nearest (ties to even) and the difference is exact. False where that does not hold.
static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision");
bool scaled_fixed(double v, int d, uint64_t& q) {
    static constexpr long double kScale[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
    const double a = std::fabs(v);
    if (d < 1 || d > 4 || !(a < 1.0e14)) return false;
    const long double two63 = 9223372036854775808.0L;
    const long double big = static_cast<long double>(a) * kScale[d] + two63;
    q = static_cast<uint64_t>(big - two63);
    return true;
}
} // namespace

void Uv_Fx_Append(std::string& out, double v, int w, int d) {
    // the printf text of the value, put together from its scaled digits where they are exact
    char buf[48];
    size_t len = 0;
    uint64_t q = 0;
    std::string slow;
    const char* s = buf;
    if (scaled_fixed(v, d, q)) {
        char digits[24];
        int nd = static_cast<int>(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
        // a negative value that rounds to zero has the sign in printf's text; the rule below
        // drops it again
        if (std::signbit(v)) buf[len++] = '-';
        if (nd <= d) {
            buf[len++] = '0';
            buf[len++] = '.';
            for (int k = nd; k < d; ++k)
                buf[len++] = '0';
            std::memcpy(buf + len, digits, size_t(nd));
            len += size_t(nd);
        } else {
            std::memcpy(buf + len, digits, size_t(nd - d));
            len += size_t(nd - d);
            buf[len++] = '.';
            std::memcpy(buf + len, digits + (nd - d), size_t(d));
            len += size_t(d);
        }
    } else {
        slow = fixed_text(v, d);
        s = slow.data();
        len = slow.size();
    }
    std::string_view t(s, len);
    // a negative zero ("-0", "-0.00") loses its sign
    if (t == "-0" || t.substr(0, 3) == "-0.") {
        if (t.find_first_not_of("-0.") == std::string_view::npos) t.remove_prefix(1);
    }
    const size_t width = static_cast<size_t>(w);
    if (t.size() > width && t.substr(0, 2) == "0.") t.remove_prefix(1);
    if (t.size() > width && t.substr(0, 3) == "-0.") {
        // "-.dd": the sign stays, the zero goes
        if (t.size() - 1 > width) return void(out.append(width, '*'));
        out.append(width - (t.size() - 1), ' ');
        out += '-';
        out.append(t.substr(2));
        return;
    }
    if (t.size() > width) return void(out.append(width, '*'));
    out.append(width - t.size(), ' ');
    out.append(t);
}

namespace {
// The bulk buffers by stream. A stream closed without Uv_Bulk_Close leaves its buffer here
// until a stream at the same address takes a new one. The table is never destroyed: a run
// that ends by exit with a file open has its stream flushed after the static destructors.
struct Bulk {
    std::unique_ptr<char[]> buffer;
    std::string path; // of a stream the run writes, for the report of a failed close
};
auto& g_bulk_buffers = *new std::unordered_map<FILE*, Bulk>;
} // namespace

void Uv_Bulk_Buffer(FILE* f, const std::string& path) {
    if (!f) return;
    constexpr size_t size = size_t(1) << 20;
    Bulk b{std::unique_ptr<char[]>(new char[size]), path};
    if (std::setvbuf(f, b.buffer.get(), _IOFBF, size) == 0) g_bulk_buffers[f] = std::move(b);
}

int Uv_Bulk_Close(FILE* f) {
    if (!f) return 0;
    auto it = g_bulk_buffers.find(f);
    // A written stream's close is checked: a full disk ends the run through the protocol.
    const std::string path = it != g_bulk_buffers.end() ? it->second.path : std::string();
    int rc = path.empty() ? std::fclose(f) : (Fclose_Checked(f, path.c_str()) ? 0 : EOF);
    if (it != g_bulk_buffers.end()) g_bulk_buffers.erase(it);
    return rc;
}

namespace {
struct Kept_Field {
    uint32_t bits = 0;
    int16_t w = -1, d = -1;
    char letter = 0;
    uint8_t len = 0;
    char text[30];
};
constexpr int kKeptBits = 13;

// The field of v in the edit descriptor <letter>w.d, from the table of kept texts or from the
// units' formatted write.
void unit_real_append(std::string& out, float v, char letter, int w, int d) {
    static std::unique_ptr<Kept_Field[]> kept(new Kept_Field[size_t(1) << kKeptBits]);
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const uint32_t h = (bits ^ (bits >> 15) ^ uint32_t(w * 131 + d * 7 + letter)) * 2654435761u;
    Kept_Field& k = kept[h >> (32 - kKeptBits)];
    if (k.bits == bits && k.w == w && k.d == d && k.letter == letter)
        return void(out.append(k.text, k.len));
    char format[32];
    std::snprintf(format, sizeof format, "(%c%d.%d)", letter, w, d);
    std::string field;
    units::Write_Internal(field, format, {units::val(v)});
    out += field;
    if (field.size() <= sizeof k.text && w >= 0 && w < 1000 && d >= 0 && d < 1000) {
        k.bits = bits;
        k.w = int16_t(w);
        k.d = int16_t(d);
        k.letter = letter;
        k.len = uint8_t(field.size());
        std::memcpy(k.text, field.data(), field.size());
    }
}
} // namespace

void Uv_Unit_E_Append(std::string& out, float v, int w, int d) {
    unit_real_append(out, v, 'E', w, d);
}

void Uv_Unit_G_Append(std::string& out, float v, int w, int d) {
    unit_real_append(out, v, 'G', w, d);
}

void Uv_Write_Line(int unit, std::string_view line) {
    int rc = units::Write_Line(unit, line);
    if (rc != units::Ok) Uv_Message(9997, {unit, rc});
}

void Uv_Row(std::string_view line) {
    Uv_Write_Line(UV_SCRATCH, line);
    ++net.scratch_lines;
}

void Uv_Broken_Block(std::string_view key, std::string_view why) {
    units::Write_Line(Vemo_Error_Unit(), "#TX");
    units::Write_Line(Vemo_Error_Unit(), " Fehler im Block " + std::string(key) +
                                             " der Eingabe: " + std::string(why));
    Uv_Message_Text(9998, key);
    std::abort(); // not reached: 9998 ends the run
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
