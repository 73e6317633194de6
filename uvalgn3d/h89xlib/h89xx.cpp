// Plot device layer: dispatch by the device code and the binary plot file.
#include "h89xx.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "netcom.h"
#include "netutil.h"
#include "runfiles.h"
#include "rtl.h"
#include "vemolib.h"

namespace {

Plot_Family families[4];

// Record buffer of the binary plot file.
struct Bin_Record {
    unsigned char buf[128];
    int held = 0;
    bool failed = false;
} rec;

int32_t slot() {
    return net.plot_unit;
}

bool write_bytes(const void* p, int64_t n) {
    return Direct_Write(slot(), p, n) == n;
}

void segment(unsigned char len_byte, int n, const char* name) {
    bool ok = write_bytes(&len_byte, 1) && (n == 0 || write_bytes(rec.buf, n)) &&
              write_bytes(&len_byte, 1);
    if (!ok && !rec.failed) {
        rec.failed = true;
        P89II(name, 2);
    }
}

// Start (len < 0), add bytes (len > 0) or end (len 0) the current record.
void put(const char* name, const void* data, int len) {
    if (len < 0) {
        rec.held = 0;
        rec.failed = false;
        return;
    }
    if (len == 0) {
        segment(static_cast<unsigned char>(rec.held), rec.held, name);
        rec.held = 0;
        return;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    while (len > 0) {
        if (rec.held == 128) {
            segment(129, 128, name);
            rec.held = 0;
        }
        int take = std::min(len, 128 - rec.held);
        std::memcpy(rec.buf + rec.held, p, size_t(take));
        rec.held += take;
        p += take;
        len -= take;
    }
}

void put_i16(const char* name, int v) {
    int16_t s = static_cast<int16_t>(v);
    unsigned char b[2] = {static_cast<unsigned char>(s & 0xff),
                          static_cast<unsigned char>((s >> 8) & 0xff)};
    put(name, b, 2);
}

void put_i32(const char* name, int32_t v) {
    unsigned char b[4];
    for (int k = 0; k < 4; ++k)
        b[k] = static_cast<unsigned char>((uint32_t(v) >> (8 * k)) & 0xff);
    put(name, b, 4);
}

void put_r(const char* name, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    put_i32(name, static_cast<int32_t>(u));
}

void head(const char* name, int code) {
    put(name, nullptr, -1);
    put_i16(name, 8900 + code);
}

void second(const char* name) {
    put(name, nullptr, 0);
    put(name, nullptr, -1);
    put_i16(name, 1);
}

const Plot_Family& fam() {
    return families[Plot_Current_Family()];
}

} // namespace

Plot_Transform plot_transform;

void Plot_Register_Family(Plot_Family_Kind kind, const Plot_Family& f) {
    families[kind] = f;
}

const Plot_Family* Plot_Text_Family() {
    return &families[PLOT_TEXT_FILE];
}

const Plot_Family* Plot_Current_Family_Ops() {
    return &families[Plot_Current_Family()];
}

int Plot_Current_Family() {
    int32_t code = net.plot_device;
    if (code < 2) return 0;
    if (code < 1000) return PLOT_METAFILE;
    if (code < 2000) return PLOT_OLI_GRAPHIC;
    return PLOT_TEXT_FILE;
}

extern "C" {

void P89II(const char* record, int len) {
    std::string name(record, size_t(len > 0 ? len : 0));
    Uv_Message_Line(-8900, "#NO" + Uv_I(-8900, 5) + " " + name);
}

void PLOT_MOVE_DRAW(const float* x, const float* y, const int32_t* pen) {
    if (Plot_Current_Family() == 0) {
        head("11", 11);
        put_i16("11", *pen);
        put_r("11", *x);
        put_r("11", *y);
        put("11", nullptr, 0);
        return;
    }
    if (fam().move_draw) fam().move_draw(x, y, pen);
}

void PLOT_TEXT(const float* x, const float* y, const float* h, const char* text, const float* angle,
               const int32_t* n, int text_len) {
    if (Plot_Current_Family() == 0) {
        if (*n == 0) {
            P89II("15", 2);
            return;
        }
        head("15", 15);
        put_i16("15", *n);
        put_r("15", *x);
        put_r("15", *y);
        second("15");
        put_r("15", *h);
        put_r("15", *angle);
        if (*n > 0)
            put("15", text, std::min(*n, text_len));
        else
            put_i32("15", text_len > 0 ? static_cast<unsigned char>(text[0]) : 0);
        put("15", nullptr, 0);
        return;
    }
    if (fam().text) fam().text(x, y, h, text, angle, n, text_len);
}

void PLOT_RECORD_16(const float* x, const float* y, const float* h, const float* value,
                    const float* angle, const int32_t* ndec) {
    if (Plot_Current_Family() == 0) {
        head("16", 16);
        put_i16("16", *ndec);
        put_r("16", *x);
        put_r("16", *y);
        second("16");
        put_r("16", *h);
        put_r("16", *angle);
        put_r("16", *value);
        put("16", nullptr, 0);
        return;
    }
    if (fam().number) fam().number(x, y, h, value, angle, ndec);
}

void PLOT_LINE(const float* x, const float* y, const int32_t* n, const int32_t* k, const int32_t* j,
               const int32_t* l) {
    if (Plot_Current_Family() == 0) {
        head("19", 19);
        put_i16("19", *n);
        put_r("19", float(*j) + 0.1f);
        put_r("19", float(*l) + 0.1f);
        second("19");
        for (const float* a : {x, y})
            for (int32_t i = 0; i < *n + 2; ++i)
                put_r("19", a[i * *k]);
        put("19", nullptr, 0);
        return;
    }
    if (fam().line) fam().line(x, y, n, k, j, l);
}

void PLOT_SELECT_PEN(const int32_t* pen) {
    if (Plot_Current_Family() == 0) {
        head("14", 14);
        put_i16("14", *pen);
        put_r("14", 0.0f);
        put_r("14", 0.0f);
        put("14", nullptr, 0);
        return;
    }
    if (fam().pen) fam().pen(pen);
    if (fam().line_type) fam().line_type(pen);
}

void PLOT_TEXT_ATTR(const float* a1, const float* a2) {
    if (Plot_Current_Family() != 0 && fam().text_attr) fam().text_attr(a1, a2);
}

void PLOT_BEGIN_DRAWING(void) {
    if (Plot_Current_Family() != 0 && fam().begin_drawing) fam().begin_drawing();
}

void PLOT_FLUSH(void) {
    if (Plot_Current_Family() == 0) {
        if (slot() < 0) return;
        unsigned char end = 130;
        if (!write_bytes(&end, 1)) P89II("99", 2);
        Direct_Close(slot());
        net.plot_unit = -1;
        return;
    }
    if (fam().end) fam().end();
}

void PLOT_BIN_PAGE(const int32_t* flag, const float* width, const float* height) {
    if (Plot_Current_Family() != 0) return;
    head("20", 20);
    put_i16("20", *flag);
    put_r("20", *width);
    put_r("20", *height);
    put("20", nullptr, 0);
}

void PLOT_BIN_TITLE(const char* text, const int32_t* n, const int32_t* m, int text_len) {
    if (Plot_Current_Family() != 0) return;
    head("23", 23);
    put_i16("23", *n);
    put_r("23", float(*m));
    put_r("23", 0.0f);
    second("23");
    put("23", text, std::min(std::max(*n, 0), text_len));
    put("23", nullptr, 0);
}

void PLOT_BIN_OPEN(const char* name, int name_len) {
    const std::string file = Uv_Trim(std::string(name, size_t(std::max(name_len, 0))));
    const char* temp = Run_Result_Path(file.c_str(), Run_Check_None);
    int32_t s = temp ? Direct_Create(temp) : -1;
    net.plot_unit = s;
    unsigned char first = 75;
    if (s < 0 || !write_bytes(&first, 1)) P89II("00", 2);
}

} // extern "C"
