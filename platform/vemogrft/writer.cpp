#include "writer.h"

#include "oliformat.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// One block: keyword line and an optional line of fields (already formatted).
int Write_Block(FILE* stream, const char* keyword, const std::string& fields) {
    if (!stream) return -1;
    std::string out = "\n";
    out += keyword;
    out += '\n';
    if (!fields.empty()) {
        out += fields;
        out += '\n';
    }
    if (std::fwrite(out.data(), 1, out.size(), stream) != out.size()) return -1;
    return std::ferror(stream) ? -1 : 0;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, format);
    int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return n < 0 ? std::string() : std::string(buf, std::min<size_t>(n, sizeof buf - 1));
}

} // namespace

// The characters a text shows, one by one to emit, until it answers false: every markup code
// (0xCE and its code byte) left out, a brace command (0xCE '{' up to '}' or the line end) wholly.
template <typename Emit>
static void Shown_Characters(const char* text, Emit emit) {
    for (const char* p = text; p && *p; ++p) {
        if (*p != oli::kMarkup) {
            if (!emit(*p)) return;
            continue;
        }
        if (!p[1]) break;
        ++p;
        if (*p == oli::kCodeBrace) {
            while (p[1] && p[1] != '}' && p[1] != '\n')
                ++p;
            if (p[1] == '}') ++p;
        }
    }
}

extern "C" {

int OLI_setYPositionCM(FILE* stream, int mode, float distance) {
    return Write_Block(stream, oli::kSetYPos, Format("%d %.6g", mode << 8, double(distance)));
}

int OLI_reserveSpaceCM(FILE* stream, float height) {
    return Write_Block(stream, oli::kReserveSpace, Format("%.6g", double(height)));
}

int OLI_setMarginsCM(FILE* stream, int mode, float left, float right) {
    return Write_Block(
        stream, oli::kSetMargins,
        Format("%d %.6g %.6g", oli::kMarginsCm | (mode & 0xFF), double(left), double(right)));
}

int OLI_setMarginsChar(FILE* stream, int mode, int left, int right) {
    return Write_Block(stream, oli::kSetMargins, Format("%d %d %d", mode & 0xFF, left, right));
}

int OLI_pushMargins(FILE* stream) {
    return Write_Block(stream, oli::kPushMargins, {});
}
int OLI_popMargins(FILE* stream) {
    return Write_Block(stream, oli::kPopMargins, {});
}

int OLI_storeYPosition(FILE* stream, int slot) {
    return Write_Block(stream, oli::kStoreYPos, Format("%d", slot));
}

int OLI_restoreYPosition(FILE* stream, int slot) {
    return Write_Block(stream, oli::kRestoreYPos, Format("%d", slot));
}

int OLI_setBookmark(FILE* stream, int mode, const char* text) {
    std::string fields = Format("%d\n ", mode);
    if (text)
        for (const char* p = text; *p; ++p)
            fields += (*p == '\n' || *p == '\r') ? ' ' : *p;
    return Write_Block(stream, oli::kSetBookmark, fields);
}

int OLI_setFlags(FILE* stream, int flags) {
    return Write_Block(stream, oli::kSetFlags, Format("0x%x", unsigned(flags)));
}

int OLI_setConvertionFlags(FILE* stream, int on) {
    return Write_Block(stream, oli::kSetConversion, Format("%d", on));
}

int OLI_setPageHeaderString(FILE* stream, const char* text) {
    std::string fields = " ";
    if (text)
        for (const char* p = text; *p; ++p)
            fields += (*p == '\n' || *p == '\r') ? ' ' : *p;
    return Write_Block(stream, oli::kSetPageHeader, fields);
}

int OLI_setBookmarkInt(FILE* stream, int code, int value) {
    return Write_Block(stream, oli::kSetBookmarkInt, Format("%d %d", code, value));
}

int OLI_resetMaxMargin(FILE* stream) {
    return Write_Block(stream, oli::kResetMaxMargin, {});
}

int MT_String_Length(const char* text) {
    int n = 0;
    Shown_Characters(text, [&](char) { return ++n, true; });
    return n;
}

int Remove_OLI_Escapes(const char* text, char* out, int size) {
    if (!out || size <= 0) return 0;
    int n = 0;
    Shown_Characters(text, [&](char c) {
        if (n >= size - 1) return false;
        out[n++] = c;
        return true;
    });
    out[n] = 0;
    return n;
}
}
