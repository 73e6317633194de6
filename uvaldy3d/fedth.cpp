#include "fedth.h"

#include <units/units.h>
#include <vemolib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kTable = 1000;  // entries of the load-case table
constexpr int32_t kOffset = 4024; // start of the blocks: 6 header words and the table

void Warn(int32_t no, int32_t value, const std::string& text) {
    units::Write(90, "('#NO',i6,i8,1x,a)",
                 {units::val(no), units::val(value), units::val(std::string_view(text))});
    FEHLE1(&no);
}

void Put32(unsigned char* b, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<unsigned char>(u >> (8 * i));
}

int32_t Get32(const unsigned char* b) {
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                uint32_t(b[3]) << 24);
}

bool Write_Int(int32_t slot, int64_t at, int32_t v) {
    unsigned char b[4];
    Put32(b, v);
    return Direct_Seek(slot, at, 0) == at && Direct_Write(slot, b, 4) == 4;
}

} // namespace

bool Layer_Name(const char* ident, char letter, int32_t number, std::string* name) {
    if (number < 0 || number > 999) {
        // Three digits name the layer; a larger number would take the name of another one.
        Warn(-2141, number, "tlx");
        return false;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4s%c%03d.tlx", ident, letter, static_cast<int>(number));
    *name = buf;
    return true;
}

void Layer_Header(int unit, int32_t number, const char* title30, int32_t kind) {
    const std::string open(1, '\xAE'), close(1, '\xAF');
    units::Write(unit, "('TALMURIX',i5)", {units::val(int32_t(200))});
    units::Write(unit, "(a,'LF',i3,a)",
                 {units::val(std::string_view(open)), units::val(number),
                  units::val(std::string_view(close))});
    char title[31];
    std::snprintf(title, sizeof title, "%-30.30s", title30 ? title30 : "");
    units::Write(unit, "(a,a,a)",
                 {units::val(std::string_view(open)), units::val(std::string_view(title, 30)),
                  units::val(std::string_view(close))});
    if (kind == 5)
        units::Write(unit, "(a,a,a)",
                     {units::val(std::string_view(open)), units::val(std::string_view(" ")),
                      units::val(std::string_view(close))});
}

bool Check_File_Begin(const std::string& name, int32_t number, bool first_of_run, Check_File* f) {
    *f = Check_File{};
    f->name = name;
    if (!Direct_Exists(name.c_str())) {
        const int32_t created = Direct_Create(name.c_str());
        if (created >= 0) Direct_Close(created);
    }
    const int32_t slot = Direct_Open(name.c_str(), 2);
    unsigned char h[24] = {};
    if (slot < 0 || Direct_Seek(slot, 0, 0) != 0 || Direct_Read(slot, h, 24) != 24) {
        if (slot >= 0) Direct_Close(slot);
        Warn(-2142, number, name);
        return false;
    }
    f->blocks = Get32(h), f->largest = Get32(h + 4), f->np = Get32(h + 8), f->nv = Get32(h + 12);
    f->nb = Get32(h + 16), f->offset = Get32(h + 20);
    if (f->np < 0 || f->nv < 1 || int64_t(f->np) * f->nv != f->nb || f->offset != kOffset ||
        f->blocks < 0) {
        Direct_Close(slot);
        Warn(-2142, number, name);
        return false;
    }
    if (first_of_run) f->blocks = 0, f->largest = 0;
    if (f->blocks >= kTable) {
        Direct_Close(slot);
        Warn(-2143, number, name);
        return false;
    }
    if (f->largest < number) f->largest = number;
    if (!Write_Int(slot, 4 * (6 + int64_t(f->blocks)), number)) {
        Direct_Close(slot);
        Warn(-2142, number, name);
        return false;
    }
    const int64_t at = f->offset + 8 * int64_t(f->nb) * f->blocks;
    Direct_Seek(slot, at, 0);
    f->slot = slot;
    return true;
}

void Check_File_Point(Check_File* f, const double* values) {
    if (f->slot < 0) return;
    if (f->points >= f->np) {
        if (f->points++ == f->np) Warn(-2144, f->np, f->name);
        return;
    }
    std::vector<unsigned char> b(8 * static_cast<size_t>(f->nv));
    for (int32_t i = 0; i < f->nv; ++i) {
        const double v = std::fabs(values[i]) < 1e-30 ? 0.0 : values[i];
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k)
            b[8 * i + k] = static_cast<unsigned char>(u >> (8 * k));
    }
    const int64_t at = f->offset + 8 * (int64_t(f->nb) * f->blocks + int64_t(f->nv) * f->points);
    Direct_Seek(f->slot, at, 0);
    Direct_Write(f->slot, b.data(), static_cast<int64_t>(b.size()));
    ++f->points;
}

void Check_File_End(Check_File* f) {
    if (f->slot < 0) return;
    ++f->blocks;
    Write_Int(f->slot, 0, f->blocks);
    Write_Int(f->slot, 4, f->largest);
    Direct_Close(f->slot);
    f->slot = -1;
}
