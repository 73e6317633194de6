#include "vemoextr/dialog/textinput.h"

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

char trim_buffer[512];
char pad_buffer[512];
char ansi_buffer[512];
char oem_buffer[512];
char html_buffer[512];

int pick_tolerance = 3;

// The German letters Ä Ö Ü ß ä ö ü in code page 1252 and in code page 850; the conversions
// between the two code pages touch these letters only.
const struct {
    unsigned char ansi, oem;
    const char* entity;
} kGermanLetters[] = {{0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"},
                      {0xDF, 0xE1, "&szlig;"}, {0xE4, 0x84, "&auml;"}, {0xF6, 0x94, "&ouml;"},
                      {0xFC, 0x81, "&uuml;"}};

struct CodePageTables {
    unsigned char to_850[256];
    unsigned char to_1252[256];
    CodePageTables() {
        for (int b = 0; b < 256; b++)
            to_850[b] = to_1252[b] = static_cast<unsigned char>(b);
        for (const auto& l : kGermanLetters) {
            to_850[l.ansi] = l.oem;
            to_1252[l.oem] = l.ansi;
        }
    }
};

const CodePageTables& tables() {
    static const CodePageTables t;
    return t;
}

char* convert(const char* text, char* out, const unsigned char* table) {
    size_t n = 0;
    if (text)
        for (; n < 511 && text[n]; n++)
            out[n] = static_cast<char>(table[static_cast<unsigned char>(text[n])]);
    out[n] = 0;
    return out;
}

} // namespace

// Whole lines are read, however long, so that a piece of a long line is never taken for a
// line of its own.
int Find_Key_Line(const char* key, FILE* file, int* number) {
    if (!key || !file) return 0;
    std::rewind(file);
    size_t n = std::strlen(key);
    std::string line;
    while (qrn::Read_Whole_Line(file, line)) {
        if (line.compare(0, n, key) != 0) continue;
        int value;
        if (number && std::sscanf(line.c_str() + n, " %d", &value) == 1) *number = value;
        return 1;
    }
    return 0;
}

char* Read_Line(char* buffer, int size, FILE* file) {
    if (!buffer || size <= 0 || !file) return nullptr;
    if (!std::fgets(buffer, size, file)) return nullptr;
    size_t len = std::strlen(buffer);
    while (len > 0 && (buffer[len - 1] == '\n' || buffer[len - 1] == '\r'))
        buffer[--len] = 0;
    return buffer;
}

// A longer name is read to its closing 0xAF and cut to 255 characters, so that the rest of the
// name is never read as what follows it.
int Read_Quoted_String(FILE* file, char buffer[256]) {
    if (buffer) buffer[0] = 0;
    std::string name;
    if (qrn::Read_Enclosed(file, QRN_NAME_OPEN, QRN_NAME_CLOSE, name, qrn::Skip::Blanks) < 0)
        return -1;
    size_t n = name.size() < 255 ? name.size() : 255;
    if (buffer) {
        std::memcpy(buffer, name.data(), n);
        buffer[n] = 0;
    }
    return static_cast<int>(n);
}

char* Trim_Blanks(const char* text) {
    size_t start = 0, end = 0;
    if (text) {
        while (end < 511 && text[end])
            end++;
        while (start < end && text[start] == ' ')
            start++;
        while (end > start && text[end - 1] == ' ')
            end--;
        std::memcpy(trim_buffer, text + start, end - start);
    }
    trim_buffer[end - start] = 0;
    return trim_buffer;
}

int Trailing_Blank_Length(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == ' ')
        len--;
    return static_cast<int>(len);
}

char* Pad_String(const char* text, int width) {
    if (width > 511) width = 511;
    if (width < 0) width = 0;
    int n = 0;
    if (text)
        for (; n < width && text[n]; n++)
            pad_buffer[n] = text[n];
    for (; n < width; n++)
        pad_buffer[n] = ' ';
    pad_buffer[width] = 0;
    return pad_buffer;
}

int Blanks_to_Question_Marks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; n++)
        if (text[n] == ' ') text[n] = '?';
    return n;
}

int Question_Marks_to_Blanks(char* text) {
    if (!text) return 0;
    int n = 0;
    for (; text[n]; n++)
        if (text[n] == '?') text[n] = ' ';
    return n;
}

int Text_Pixel_Width(const char* text) {
    if (!text) return 0;
    return pxQTxX(text, static_cast<int>(std::strlen(text)));
}

int Text_Pixel_Width_in_Font(const char* text, int font_flags) {
    if (!text) return 0;
    Pop_RFont(font_flags);
    int width = Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

void Set_Pick_Tolerance(int tolerance) {
    pick_tolerance = tolerance;
}

int Pick_Tolerance(void) {
    return pick_tolerance;
}

int Point_Near_Segment(int x0, int y0, int x1, int y1, int x, int y) {
    double t = pick_tolerance;
    if (x < std::min(x0, x1) - t || x > std::max(x0, x1) + t || y < std::min(y0, y1) - t ||
        y > std::max(y0, y1) + t)
        return 0;
    double dx = double(x1) - x0, dy = double(y1) - y0;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) return 0;
    double dist = std::fabs(dx * (double(y) - y0) - dy * (double(x) - x0)) / len;
    return dist <= t ? 1 : 0;
}

int Sign_Of(double value) {
    return value >= 0.0 ? 1 : -1;
}

char* Ansi_to_Cp850(const char* text) {
    return convert(text, oem_buffer, tables().to_850);
}

char* Cp850_to_Ansi(const char* text) {
    return convert(text, ansi_buffer, tables().to_1252);
}

// The seven German letters become their HTML entities.
char* Cp850_to_Html(const char* text) {
    std::string out;
    if (text) {
        for (const char* p = text; *p; p++) {
            const char* entity = nullptr;
            for (const auto& l : kGermanLetters)
                if (static_cast<unsigned char>(*p) == l.oem) entity = l.entity;
            if (entity)
                out += entity;
            else
                out += *p;
            if (out.size() > 503) break;
        }
    }
    std::memcpy(html_buffer, out.data(), out.size());
    html_buffer[out.size()] = 0;
    return html_buffer;
}

namespace {

void Rubber(int x0, int y0, int x1, int y1) {
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

} // namespace

void Drag_Rubber_Rectangle(int x, int y, int* end_x, int* end_y) {
    Get_Mouse_Event();
    int ex = M_XPOS, ey = M_YPOS;
    if (end_x) *end_x = ex;
    if (end_y) *end_y = ey;
    int keep = pxQFgc();
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    Rubber(x, y, ex, ey);
    pxFlsh();
    while (M_LEFT) {
        pxSBop(0);
        bool got = Get_Mouse_Event();
        pxSBop(3);
        if (!got) {
            QRNSleep(2);
            continue;
        }
        if (end_x) *end_x = M_XPOS;
        if (end_y) *end_y = M_YPOS;
        if (M_XPOS != ex || M_YPOS != ey) {
            Rubber(x, y, ex, ey); // takes the last one away
            ex = M_XPOS, ey = M_YPOS;
            Rubber(x, y, ex, ey);
            pxFlsh();
        }
    }
    Rubber(x, y, ex, ey);
    pxSBop(0);
    pxFgc(keep);
    msVisi(0);
    pxFlsh();
}

void Reset_Sheet_Button(int button, int redraw, const char* comment) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (redraw) Snap_Colored_Layout_of_Single_Button(button);
    if (comment) Set_Comment_to_Button_PS(button, comment);
}
