#include "numlib.h"

#include <cstring>
#include <ctime>
#include <string>

#include "netcom.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"

extern "C" int32_t J0050(const int32_t* i, const int32_t* n, const int32_t* kind) {
    if (*i < 1) Uv_Message_Line(9995, "#NO" + Uv_I(9995, 5) + Uv_I(*i, 12));
    int64_t c, end;
    if (*kind == 3 || *kind == 4) {
        c = (int64_t(*i) + *n) * 4;
        end = int64_t(*i) + *n;
    } else {
        c = (int64_t(*i) + *n - 1) * 4 + 8;
        end = c / 4;
    }
    int64_t extent = 4 * int64_t(uv_mem.last); // bytes from the origin to behind the last word
    if (c > extent) Uv_Message_Line(9996, "#NO" + Uv_I(9996, 5) + Uv_I(c, 12) + Uv_I(extent, 12));
    return static_cast<int32_t>(end);
}

extern "C" void INT_TO_DIGITS(const int32_t* value, char* field, const int32_t* width,
                              int field_len) {
    int n = *width < 0 ? -*width : *width;
    if (n > 5) n = 5;
    if (n > field_len) n = field_len;
    if (n == 0) return;
    int64_t v = *value;
    int64_t p = 1;
    for (int k = 1; k < n; ++k)
        p *= 10;
    for (int k = 0; k < n; ++k, p /= 10) {
        int64_t q = v / p;
        v %= p;
        field[k] = (q >= 0 && q <= 9) ? char('0' + q) : '*';
    }
    if (*width < 0)
        for (int k = 0; k < n - 1 && field[k] == '0'; ++k)
            field[k] = ' ';
}

extern "C" void F_MEMMOVE(void* to, const void* from, const int16_t* len) {
    if (*len > 0) std::memmove(to, from, static_cast<size_t>(*len));
}
extern "C" void BYTE_COPY16(void* to, const void* from, const int16_t* len) {
    if (*len > 0) std::memcpy(to, from, static_cast<size_t>(*len));
}
extern "C" void BYTE_COPY32(void* to, const void* from, const int32_t* len) {
    if (*len > 0) std::memcpy(to, from, static_cast<size_t>(*len));
}
extern "C" int32_t BYTE_COMPARE16(const void* a, const void* b, const int16_t* len) {
    return *len > 0 ? std::memcmp(a, b, static_cast<size_t>(*len)) : 0;
}
extern "C" void BYTE_FILL16(void* to, const int16_t* value, const int16_t* len) {
    if (*len > 0) std::memset(to, *value & 0xFF, static_cast<size_t>(*len));
}

extern "C" void PUT_TEXT(const char* text, char* line, const int32_t* column, const int32_t* len,
                         int text_len, int line_len) {
    for (int k = 0; k < *len && k < text_len; ++k) {
        int c = *column - 1 + k;
        if (c >= 0 && c < line_len) line[c] = text[k];
    }
}

extern "C" void PROGDR(const int32_t* unit, const int32_t* units_code, const int32_t* sheet,
                       const int32_t* page, int32_t* lines) {
    static std::string h[6] = {std::string(73, ' '), std::string(73, ' '), std::string(73, ' '),
                               std::string(73, ' '), std::string(73, ' '), std::string(73, ' ')};
    auto put = [](std::string& line, int column, const std::string& s) {
        for (size_t k = 0; k < s.size() && column - 1 + k < line.size(); ++k)
            line[column - 1 + k] = s[k];
    };
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    put(h[2], 50, Uv_F("%2d.%2d.%02d.", tm.tm_mday, tm.tm_mon + 1, tm.tm_year % 100));
    put(h[3], 1, Uv_Pad("vemo-Programm (Q7-UVAL) V. X/XX    MS-DOS", 45));
    put(h[3], 31, uv_mem.release);
    put(h[3], 39, uv_mem.platform);
    static const char* units_text[8] = {"           ", " (kN,m,sec)", " (N,cm,sec)", "(kN,cm,sec)",
                                        " (MN,m,sec)", " (N,mm,sec)", " (MN,m,sec)", "  ( MN,m ) "};
    if (*units_code >= 0 && *units_code <= 7) put(h[3], 47, units_text[*units_code]);
    put(h[4], 1, "Pos. Nr: ");
    put(h[4], 22, "Blatt");
    put(h[4], 37, "Seite");
    if (*sheet > 0) put(h[4], 28, Uv_I(*sheet, 4));
    if (*page > 0) put(h[4], 48, Uv_I(*page, 4));
    put(h[5], 1, "Pos.Bez: ");
    std::string designation = Uv_Pad(Project_Info().text2, 48);
    std::string project(59, ' ');
    if (!(designation[0] == ' ' && designation[1] == ' ') && designation[0] != '@')
        project =
            Uv_Pad(" Projekt: " + designation.substr(0, 8) + " " + designation.substr(8, 40), 59);
    Uv_Write_Line(*unit, "1" + h[0].substr(0, 72));
    for (int k = 1; k < 4; ++k)
        Uv_Write_Line(*unit, " " + h[k].substr(0, 72));
    Uv_Write_Line(*unit, project);
    Uv_Write_Line(*unit, " " + h[4].substr(0, 72));
    Uv_Write_Line(*unit, " " + h[5].substr(0, 72));
    *lines = 9;
}
