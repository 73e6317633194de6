// Tagged texts, class tags and number runs of the text object streams.
#include "talmurix/objects/tlx_textstream.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

#include "talmurix/objects/tlx_classtab.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_objtext.h"

namespace {

// Reads what stands between « and » (the « already taken): the first character with
// white-space skipping, the rest unformatted; keeps at most keep characters and drops trailing
// white space. False when the stream fails before ».
bool Read_Tag_Body(std::istream& in, std::string& text, size_t keep) {
    text.clear();
    char c = 0;
    if (!(in >> c)) return false;
    while (c != Tag_Close) {
        if (text.size() < keep) text.push_back(c);
        int next = in.get();
        if (next == std::char_traits<char>::eof()) return false;
        c = char(next);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return true;
}

bool Small(double v) { return std::fabs(v) < 1e-20; }

// The rest of the current line, at most 199 characters, its line feed left in the stream.
bool Read_Rest_Of_Line(std::istream& in, char (&line)[200]) {
    line[0] = 0;
    if (!in.good()) return false;
    in.get(line, sizeof line, '\n');
    return !in.fail() && in.gcount() > 0;
}

// Scans up to n numbers of the line with the conversion; a token's characters behind its
// number are skipped up to the next white space.
template <class T, class Store>
void Scan_Line(const char* line, T* values, int n, const char* conversion, Store store) {
    int found = 0;
    const char* p = line;
    while (found < n) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        int used = 0;
        typename Store::value_type v{};
        if (!*p || std::sscanf(p, conversion, &v, &used) != 1) break;
        p += used;
        while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
        values[found++] = store(v);
    }
    for (int i = found; i < n; ++i) values[i] = T(0);
}

struct Store_Float {
    using value_type = double;
    float operator()(double v) const { return Small(v) ? 0.0f : float(v); }
};

struct Store_Int {
    using value_type = int;
    int32_t operator()(int v) const { return v; }
};

template <class T, class Put>
bool Write_Run(std::ostream& out, const T* values, int n, int per_line, Put put) {
    int k = per_line >= 1 ? per_line : n;
    int on_line = 0;
    for (int i = 0; i < n; ++i) {
        put(out, values[i]);
        if (++on_line == k) {
            out << '\n';
            on_line = 0;
        } else {
            out << (i + 1 < n ? ' ' : '\n');
        }
    }
    return out.good();
}

} // namespace

bool Read_Tagged_String(std::istream& in, char* buffer, int capacity) {
    if (!buffer || capacity <= 0) return false;
    buffer[0] = 0;
    char c = 0;
    if (!(in >> c) || c != Tag_Open) return false;
    std::string text;
    if (!Read_Tag_Body(in, text, size_t(capacity - 1))) return false;
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return true;
}

Geometric* Read_Tagged_Object(std::istream& in) {
    char c = 0;
    std::string name;
    if (!(in >> c) || c != Tag_Open || !Read_Tag_Body(in, name, 99) || name.empty()) {
        Set_Bad_State(in);
        return nullptr;
    }
    Thing* object = New_Object_By_Name_Text(name.c_str(), in);
    if (!object) {
        Set_Bad_State(in);
        return nullptr;
    }
    auto* geometric = static_cast<Geometric*>(object->checkedCast(&Geometric::descriptor));
    if (!geometric) {
        delete object;
        Set_Bad_State(in);
    }
    return geometric;
}

bool Write_Class_Tag(std::ostream& out, const char* name) {
    out.put(Tag_Open);
    if (name) out << name;
    out.put(Tag_Close);
    return out.good();
}

// A value of a text stream: the viewer's files hold single-precision reals, so a number that is
// not finite, or one beyond their range (1e308), is a damaged value and no result.
static bool Float_Value(double v) {
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX);
}

namespace {
// Store_Float that notes a value which is no single-precision real.
struct Store_Checked_Float {
    using value_type = double;
    bool* finite;
    float operator()(double v) const {
        if (!Float_Value(v)) *finite = false;
        return Store_Float()(v);
    }
};
} // namespace

bool Read_Float_Array(std::istream& in, float* values, int n) {
    for (int i = 0; i < n; ++i) {
        double v = 0;
        if (!(in >> v)) return false;
        if (!Float_Value(v)) {
            in.setstate(std::ios::failbit);
            return false;
        }
        values[i] = Store_Float()(v);
    }
    return true;
}

bool Read_Int_Array(std::istream& in, int32_t* values, int n) {
    for (int i = 0; i < n; ++i) {
        int v = 0;
        if (!(in >> v)) return false;
        values[i] = v;
    }
    return true;
}

namespace {
// The rest of the line scanned with the conversion; all values 0 when no line could be read.
template <class T, class Store>
bool Read_Number_Line(std::istream& in, T* values, int n, const char* conversion, Store store) {
    char line[200];
    bool read = Read_Rest_Of_Line(in, line);
    if (!read) line[0] = 0;
    if (n > 0) Scan_Line(line, values, n, conversion, store);
    return read;
}
} // namespace

bool Rest_Of_Line_Empty(std::istream& in) {
    for (;;) {
        int c = in.peek();
        if (c == std::char_traits<char>::eof()) {
            in.clear(in.rdstate() & ~std::ios::eofbit);
            return true;
        }
        if (c == '\n' || c == '\r') return true;
        if (c != ' ' && c != '\t') return false;
        in.get();
    }
}

bool Read_Float_Line(std::istream& in, float* values, int n) {
    bool finite = true;
    const bool read = Read_Number_Line(in, values, n, "%lf%n", Store_Checked_Float{&finite});
    if (finite) return read;
    for (int i = 0; i < n; ++i)
        values[i] = 0.0f;
    in.setstate(std::ios::failbit);
    return false;
}

bool Stream_Read_Int_Line(std::istream& in, int32_t* values, int n) {
    return Read_Number_Line(in, values, n, "%i%n", Store_Int());
}

bool Write_Float_Array(std::ostream& out, const float* values, int n, int per_line) {
    return Write_Run(out, values, n, per_line,
                     [](std::ostream& o, float v) { o << double(v); });
}

bool Write_Uint_Array(std::ostream& out, const uint32_t* values, int n, int per_line) {
    return Write_Run(out, values, n, per_line, [](std::ostream& o, uint32_t v) { o << v; });
}
