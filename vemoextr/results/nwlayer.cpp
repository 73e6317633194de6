// Layer file names, counters, header and value lines.
#include "vemoextr/results/nwlayer.h"

#include "qrnparam.h"
#include "vemoextr/results/vemoextr.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

namespace {

Layer_Counters counters{};
int appendMode = 0;
int valueFlags = 6;

constexpr int kNoBreak = 1 << 20;

// The text of a value line, gathered in memory and written to the file in pieces of some
// kilobytes: the line's numbers are formatted without the stream's locking and parsing.
class Line_Writer {
public:
    explicit Line_Writer(FILE* f) : f_(f) {}
    Line_Writer(const Line_Writer&) = delete;
    Line_Writer& operator=(const Line_Writer&) = delete;
    ~Line_Writer() { flush(); }
    void put(char c) {
        room(1);
        buf_[n_++] = c;
    }
    void put(const char* s, size_t k) {
        room(k);
        std::memcpy(buf_ + n_, s, k);
        n_ += k;
    }
    // " %d"
    void integer(int v) {
        room(12);
        buf_[n_++] = ' ';
        n_ = size_t(std::to_chars(buf_ + n_, buf_ + sizeof buf_, v).ptr - buf_);
    }
    // " %.5le" of the cleaned value (to_chars formats as printf does in the "C" locale).
    void value(double v) {
        room(32);
        buf_[n_++] = ' ';
        n_ = size_t(std::to_chars(buf_ + n_, buf_ + sizeof buf_, Clean_Result_Value(v),
                                  std::chars_format::scientific, 5)
                        .ptr -
                    buf_);
    }
    // Writes what is gathered; the stream's error state.
    int flush() {
        if (!f_) return n_ = 0, 1;
        if (n_) std::fwrite(buf_, 1, n_, f_);
        n_ = 0;
        return std::ferror(f_);
    }

private:
    void room(size_t k) {
        if (n_ + k > sizeof buf_) flush();
    }
    FILE* f_;
    size_t n_ = 0;
    char buf_[8192];
};

void prefix(Line_Writer& w, int count, int row, int status) {
    if (valueFlags & 1) w.integer(count);
    if (valueFlags & 2) w.integer(row);
    if (valueFlags & 4) w.integer(status);
    if (valueFlags && !(valueFlags & kNoBreak)) w.put('\n');
}

// Writes the items through get (item → value, false for "no value"), breaking after every 10
// written values unless breaks are off.
template <typename Get> int write_items(Line_Writer& w, const Value_Item* items, int count, Get get,
                                        bool breaks) {
    int on_line = 0;
    for (int i = 0; i < count; ++i) {
        double v;
        if (items[i].index < 0 || !get(items[i], &v)) {
            w.put(" 0", 2);
            continue;
        }
        w.value(v);
        if (breaks && ++on_line == 10) {
            w.put('\n');
            on_line = 0;
        }
    }
    if (!breaks || on_line > 0) w.put('\n');
    return w.flush();
}

// A value of kinds 2 to 5 and 9 to 12 from the first n blocks; other kinds are 0.
bool scaled(const Value_Item& it, const double* const* blocks, const int* strides, int n,
            double* v) {
    const double* b[4] = {};
    int st[4] = {1, 1, 1, 1};
    for (int k = 0; k < n; ++k) {
        b[k] = blocks[k];
        st[k] = strides[k];
    }
    *v = 0;
    Gather_Result_Values_Scaled(v, &it, 1, st[0], b[0], st[1], b[1], st[2], b[2], st[3], b[3]);
    return true;
}

} // namespace

Layer_Counters& Layer_Counter_State(void) { return counters; }
int& Layer_Append_Mode(void) { return appendMode; }

char* ViewerFileName(char* buffer, const char* prefix, int number) {
    if (number < 0 || number >= 46656) {
        std::sprintf(buffer, "%s_%d.TLX", prefix, number);
        return buffer;
    }
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::sprintf(buffer, "%s%c%c%c.TLX", prefix, digits[number / 1296], digits[number / 36 % 36],
                 digits[number % 36]);
    return buffer;
}

int ViewerFileNumber(const char* name, char* prefix) {
    if (!name || !std::isalpha(static_cast<unsigned char>(name[0]))) return -1;
    const size_t len = std::strlen(name);
    if (len < 6 || strcasecmp(name + len - 4, ".TLX") != 0) return -1;
    const std::string body(name + 1, len - 5);
    int number = 0;
    if (body.size() > 1 && body[0] == '_') {
        // "_%d": a number of 46656 or more
        if (body.size() > 10) return -1;
        for (size_t i = 1; i < body.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(body[i]))) return -1;
            number = number * 10 + (body[i] - '0');
        }
        if (number < 46656) return -1;
    } else {
        if (body.size() != 3) return -1;
        for (char c : body) {
            const int u = std::toupper(static_cast<unsigned char>(c));
            const int digit = std::isdigit(u) ? u - '0' : (u >= 'A' && u <= 'Z') ? u - 'A' + 10 : -1;
            if (digit < 0) return -1;
            number = number * 36 + digit;
        }
    }
    if (prefix) *prefix = char(std::toupper(static_cast<unsigned char>(name[0])));
    return number;
}

int Next_Layer_Number(int kind) {
    int n = counters.current[kind]++;
    counters.maximum[kind] = std::max(counters.maximum[kind], counters.current[kind]);
    return n;
}

int Start_Layer_Counters(int first) {
    for (int k = 0; k < LAYER_KINDS; ++k) {
        counters.current[k] = counters.run_start[k] = counters.initial[k];
        counters.maximum[k] = std::max(counters.maximum[k], counters.initial[k]);
    }
    appendMode = first == 1 ? 0 : 1;
    Engine_State().layer_append = appendMode;
    return 1 - first;
}

void Set_Layer_Counters(const int* record, int n) {
    n = std::min(n, int(LAYER_KINDS));
    for (int k = 0; k < n; ++k) counters.initial[k] = record[k];
}

int Get_Layer_Counters(int* record, int n) {
    n = std::min(n, int(LAYER_KINDS));
    for (int k = 0; k < n; ++k) record[k] = counters.maximum[k];
    return n;
}

int Default_Layer_Header_Texts(void* object, int kind, int* number, char** title,
                               char** subtitle) {
    static char name[64];
    if (kind > 5 || kind < 0 || (!object && kind != 0)) return 0;
    const QRNParamHeader* h = static_cast<const QRNParamHeader*>(object);
    *subtitle = nullptr;
    switch (kind) {
    case 0:
    case 3:
        *number = 0;
        *title = const_cast<char*>("Zusammenfassung");
        break;
    case 5:
        *number = h->id;
        std::snprintf(name, sizeof name, "Nachweis %d", h->id);
        *title = name;
        *subtitle = h->name ? h->name : const_cast<char*>("");
        break;
    default:
        *number = h->id;
        *title = h->name;
        break;
    }
    if (kind != 5) *subtitle = const_cast<char*>("");
    return 1;
}

int Write_Layer_Header(FILE* f, void* object, int kind) {
    if (!f) return 0;
    int number = 0;
    char* title = nullptr;
    char* subtitle = nullptr;
    int spare = 0;
    int ok = Hook_Table().Viewer_Header
                 ? Hook_Table().Viewer_Header(object, kind, &number, &spare, &title)
                 : Default_Layer_Header_Texts(object, kind, &number, &title, &subtitle);
    if (!ok) return 0;
    // « and » of the viewer's character set
    std::fprintf(f, "%s %d\n\xAE%d\xAF\n\xAE%s\xAF\n", "TALMURIX", 200, number,
                 title && *title ? title : " ");
    if (subtitle) std::fprintf(f, "\xAE%s\xAF\n", *subtitle ? subtitle : " ");
    return std::ferror(f);
}

int Set_Value_File_Flags(int word) {
    valueFlags = word;
    return word;
}
int Get_Value_File_Flags(void) { return valueFlags; }

int Write_Envelope_Values(FILE* f, const Value_Item* items, int count, int stride1,
                          const double* block1, int stride2, const double* block2) {
    const double* blocks[2] = {block1, block2};
    const int strides[2] = {stride1, stride2};
    Line_Writer w(f);
    return write_items(w, items, count,
                       [&](const Value_Item& it, double* v) {
                           if (it.kind != 2 && it.kind != 3) {
                               *v = 0;
                               return true;
                           }
                           return scaled(it, blocks, strides, 2, v);
                       },
                       true);
}

int Write_Summary_Line(FILE* f, int row, int status, const Value_Item* items, int count,
                       const double* values) {
    Line_Writer w(f);
    prefix(w, count, row, status);
    for (int i = 0; i < count; ++i) {
        if (items[i].index < 0) w.put(" 0", 2);
        else w.value(values[items[i].index]);
    }
    w.put('\n');
    return w.flush();
}

int Write_Node_Values(FILE* f, const Value_Item* items, int count, const double* values) {
    Line_Writer w(f);
    return write_items(w, items, count,
                       [&](const Value_Item& it, double* v) {
                           if (!values) return false;
                           *v = values[it.index];
                           return true;
                       },
                       false);
}

int Write_Collective_Line(FILE* f, int row, int status, const Value_Item* items, int count,
                          const double* a, const double* b) {
    Line_Writer w(f);
    prefix(w, count, row, status);
    return write_items(w, items, count,
                       [&](const Value_Item& it, double* v) {
                           double out = 0;
                           Gather_Result_Values(&out, &it, 1, a, b);
                           *v = out;
                           return true;
                       },
                       !(valueFlags & kNoBreak));
}

int Write_Block_Line(FILE* f, int row, int status, const Value_Item* items, int count,
                     int stride1, const double* block1, int stride2, const double* block2,
                     int stride3, const double* block3, int stride4, const double* block4) {
    const double* blocks[4] = {block1, block2, block3, block4};
    const int strides[4] = {stride1, stride2, stride3, stride4};
    Line_Writer w(f);
    prefix(w, count, row, status);
    return write_items(w, items, count,
                       [&](const Value_Item& it, double* v) {
                           return scaled(it, blocks, strides, 4, v);
                       },
                       !(valueFlags & kNoBreak));
}
