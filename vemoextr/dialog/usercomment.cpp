// User comment sheet and the wrapped comment of the output list.
#include "vemoextr/dialog/usercomment.h"

#include <cstring>
#include <string>
#include <vector>

#include "olipage.h"
#include "olitext.h"
#include "qrnalloc.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "txb.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/widgets.h"
#include "vemogrft/writer.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

bool centre_known = false;
int centre_x = 0, centre_y = 0;
bool colours_known = false;
int background = 0, white = 0;
int wrap_width = 600;
int last_x0 = 0, last_y0 = 0, last_w = 0, last_h = 0, last_capacity = 0;

// The lines of a text no wider than the width in the current font: each runs to the next
// newline unless a prefix gets wider than the width; it is then cut after the last blank
// before the character that follows that prefix (the blank stays on the line), or, without
// a blank, after the prefix. from_zero: the empty prefix counts too (too wide only for a
// negative width).
std::vector<std::string> Cut_Lines(const char* text, int width, bool from_zero) {
    std::vector<std::string> lines;
    if (!text) return lines;
    const size_t len = std::strlen(text);
    size_t pos = 0;
    while (pos < len) {
        const char* nlp = static_cast<const char*>(std::memchr(text + pos, '\n', len - pos));
        const size_t nl = nlp ? size_t(nlp - text) : len;
        size_t cut = nl;
        for (size_t k = from_zero ? 0 : 1; pos + k <= nl; ++k) {
            int w = k ? pxQTxX(text + pos, int(k)) : 0;
            if (!(w > width)) continue;
            size_t blank = std::string::npos;
            for (size_t j = std::min(pos + k, len - 1) + 1; j-- > pos;)
                if (text[j] == ' ') {
                    blank = j;
                    break;
                }
            cut = blank != std::string::npos ? blank + 1 : pos + k;
            if (cut <= pos) cut = pos + 1; // always on by one character
            break;
        }
        lines.emplace_back(text + pos, cut - pos);
        pos = cut == nl ? nl + 1 : cut;
    }
    return lines;
}

bool Printable(const char* text) {
    return text && *text && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

void Write_Wrapped_In_Font(FILE* file, const char* text) {
    Pop_RFont(4096);
    Oli_Writer_Begin();
    Write_Wrapped_Text(file, text);
    Oli_Writer_Set_Flag();
    Oli_Writer_End(file);
    Push_RFont();
}

} // namespace

extern "C" {

int User_Comment_Capacity(const char* text) {
    long long four = text ? 4LL * (long long)std::strlen(text) : 0;
    return four >= 4997 && four < (1LL << 30) ? int(four) : 5000;
}

void User_Comment_Sheet_Info(int* x0, int* y0, int* width, int* height, int* capacity) {
    if (x0) *x0 = last_x0;
    if (y0) *y0 = last_y0;
    if (width) *width = last_w;
    if (height) *height = last_h;
    if (capacity) *capacity = last_capacity;
}

int User_Comment_Wrap_Width(void) {
    return wrap_width;
}

char* Edit_User_Comment(char* text, const char* title) {
    if (!colours_known) {
        background = Nearest_RGB_Color(255, 251, 240);
        white = Nearest_RGB_Color(255, 255, 255);
        colours_known = true;
    }
    if (!centre_known) {
        centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
        centre_known = true;
    }
    int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : 600;
    if (width >= NPIXEL_Y - 49) width = NPIXEL_Y - 50;
    int x0 = centre_x - width / 2, x1 = centre_x + width - width / 2 - 1;
    int y0 = centre_y - 200, y1 = centre_y + 199;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    centre_x = x0 + width / 2, centre_y = y0 + 200;
    last_x0 = x0, last_y0 = y0, last_w = x1 - x0 + 1, last_h = y1 - y0 + 1;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 10, 1)) return text;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 1, 1));
    Set_Windows_Break_Button(2);
    const int area = Init_View_Area(x0 + 5, y0 + 34, x1 - 5, y1 - 5, 0, 0);
    const int capacity = User_Comment_Capacity(text);
    last_capacity = capacity;
    char* buffer = Dup_String_N(text ? text : "", capacity);
    if (area < 0 || !buffer) {
        if (area >= 0) Close_View_Area(area);
        QRN_FREE(buffer);
        Undefine_Prop_Sheet();
        return text;
    }
    int aw = 0, ah = 0;
    Get_View_Area_Size(area, &aw, &ah);
    int choice = 0;
    Set_View_Area_Colour(area, background);
    const int black = Nearest_RGB_Color(0, 0, 0);
    Add_Bitmap_to_View_Area(area, Dlgkit_Picture("UComment.bmp").c_str(), 14, 5, 75, 70, 0);
    Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 266243, black, 0);
    Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 266243, black, 0);
    Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 266243, black, 0);
    const std::string strip = Dlgkit_Picture("Glory3.bmp");
    const char* hints[3] = {"abbrechen", "Hilfe", "best\x84tigen"}; // bestätigen
    for (int i = 0; i < 3; ++i)
        Add_Bitmap_Button_to_View_Area(area, aw - 120 + 40 * i, 15, 36, 36, strip.c_str(), 36 * i,
                                       Nearest_RGB_Color(192, 192, 192), 18, hints[i], i + 1,
                                       &choice, nullptr);
    Add_Text_Field_to_View_Area(area, 5, 60, aw - 5, ah - 5, buffer, capacity, black, white, 1,
                                nullptr);
    Activate_Prop_Sheet();
    Activate_View_Area(area);
    for (;;) {
        choice = 0;
        int event = Edit_Prop_Sheet();
        if (event == 2 || event == 0) break;
        Run_View_Area(area);
        if (choice == 2) {
            Helpview("USER_COMMENT");
            continue;
        }
        if (choice == 3) {
            char* copy = Dup_String_N(buffer, int(std::strlen(buffer)));
            if (copy) {
                QRN_FREE(text);
                text = copy;
            }
            break;
        }
        if (choice == 1) break;
    }
    QRN_FREE(buffer);
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    return text;
}

void Write_User_Comment(FILE* file, const char* text) {
    if (!file || !Printable(text)) return;
    OLI_setFlags(file, 0x1000000 | 0x8000000 | 512);
    // The logo and the text start at one height: the position goes into a slot of the page
    // positioning taken for this call only, so that a position a caller keeps stays intact.
    const int slot = Oli_Store_Position(file);
    std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n", file);
    std::fprintf(file, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    std::fputs("-1\n", file);
    OLI_pushMargins(file);
    OLI_setMarginsCM(file, 1, 1.4f, 0);
    if (slot >= 0) Oli_Restore_Position(file, slot);
    wrap_width = 600;
    Write_Wrapped_In_Font(file, text);
    OLI_popMargins(file);
    OLI_setYPositionCM(file, 4, 0);
    OLI_setFlags(file, 0x2000000);
}

void Write_User_Comment_Plain(FILE* file, const char* text) {
    if (!file || !Printable(text)) return;
    OLI_setFlags(file, 0x1000000 | 0x8000000 | 512);
    wrap_width = 675;
    Write_Wrapped_In_Font(file, text);
    OLI_setFlags(file, 0x2000000);
}

void Write_Wrapped_Text(FILE* file, const char* text) {
    if (!file || !text || !*text) return;
    for (const std::string& line : Cut_Lines(text, wrap_width, false)) {
        if (line.empty())
            Write_Oli_Text(file, " \n");
        else
            Write_Oli_Text(file, "%s\n", line.c_str());
    }
}

void Add_Wrapped_Text_to_View_Area(int area, int x, int* y, int width, const char* text,
                                   int font, int colour, int step) {
    if (!y || !text) return;
    Pop_RFont(font);
    std::vector<std::string> lines = Cut_Lines(text, width, true);
    Push_RFont();
    for (const std::string& line : lines) {
        if (!line.empty()) Add_Text_to_View_Area(area, x, *y, line.c_str(), font, colour, 0);
        *y += step;
    }
}
}
