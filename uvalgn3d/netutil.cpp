#include "netutil.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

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

std::string Uv_E(double v, int w, int d) {
    std::string s;
    if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
    int e = 0;
    double m = std::fabs(v);
    if (m != 0.0) {
        e = static_cast<int>(std::floor(std::log10(m))) + 1;
        double mm = m / std::pow(10.0, e);
        // rounding to d digits may carry into the next decade
        double r = std::round(mm * std::pow(10.0, d)) / std::pow(10.0, d);
        if (r >= 1.0) {
            ++e;
            mm = m / std::pow(10.0, e);
        }
        m = mm;
    }
    // "-0.ddddE+ee" put together by hand: the printf form of this text costs more than all the
    // arithmetic above for the large nets.
    char digits[24];
    const long long q = std::llround(m * std::pow(10.0, d));
    char* end = std::to_chars(digits, digits + sizeof digits, q).ptr;
    const int nd = static_cast<int>(end - digits), ae = std::abs(e);
    if (v < 0) s += '-';
    s += "0.";
    if (nd < d) s.append(static_cast<size_t>(d - nd), '0');
    s.append(digits, end);
    s += 'E';
    s += e < 0 ? '-' : '+';
    if (ae < 10) s += '0';
    s += std::to_string(ae);
    if (static_cast<int>(s.size()) > w && s.size() > 1 && s[0] == '0') s.erase(0, 1);
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(w), '*');
    return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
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

void Uv_Bulk_Buffer(FILE* f) {
    if (f) std::setvbuf(f, nullptr, _IOFBF, size_t(1) << 20);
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
