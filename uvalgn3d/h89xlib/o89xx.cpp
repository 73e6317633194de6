// Page frame of the plots.
#include "o89xx.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "h89xx.h"
#include "m89xx.h"
#include "netcom.h"
#include "netutil.h"
#include "q89xx.h"

// Opens a plot page on the device selected by net.plot_device and draws its frame. O89XX builds
// the file names, opens the device and calls O89XX_FRAME, which fills defaults in plot_params,
// works out the page size and draws the border, title strip and axes. Devices that need the size
// before the file exists run the frame twice: a tag of "$$" in net.plot_tag stops the first pass
// after sizing. O89XX_TITLE_BLOCK sets the legend anchors and writes plot_texts, so record and
// texts must be filled before O89XX is called.
Plot_Params plot_params;
Plot_Texts plot_texts;
float plot_legend_anchor[4] = {0, 0, 0, 0};
float plot_legend_cursor[2] = {0, 0};

void Plot_Frame_Reset() {
    plot_params = Plot_Params{};
    std::memset(plot_texts.title, ' ', 30);
    plot_texts.title[30] = '\0';
    plot_texts.name.clear();
    plot_texts.designation.clear();
    for (std::string& h : plot_texts.header)
        h = std::string(73, ' ');
    std::fill(plot_legend_anchor, plot_legend_anchor + 4, 0.0f);
    plot_legend_cursor[0] = plot_legend_cursor[1] = 0;
}

void Plot_Set_Title(const std::string& title) {
    std::string t = Uv_Pad(title, 30);
    std::memcpy(plot_texts.title, t.data(), 30);
    plot_texts.title[30] = '\0';
}

namespace {

// True for codes below 2 and for 2000, the devices whose border, strip texts and axes are drawn
// here stroke by stroke.
bool frame_device(int32_t code) {
    return code < 2 || code == 2000;
}

// Pen code -3 moves with the pen up and makes the target the new origin, so successive calls add
// up.
void move_origin(float x, float y) {
    int32_t p = -3;
    PLOT_MOVE_DRAW(&x, &y, &p);
}

// n is the number of characters to draw and may be smaller than the string, whose full length goes
// along separately.
void text(float x, float y, float h, const std::string& s, int n) {
    float a = 0;
    int32_t m = n;
    PLOT_TEXT(&x, &y, &h, s.data(), &a, &m, int(s.size()));
}

// Length up to the last non-blank, at least 1.
int used(const std::string& s) {
    return std::max<int>(int(Uv_Trim(s).size()), 1);
}

// Fills the globals before the first plot call; plot_texts is defined further up in this file and
// is therefore already constructed when this runs.
struct Frame_Once {
    Frame_Once() { Plot_Frame_Reset(); }
} frame_once;

} // namespace

extern "C" {

void O89XX(const char* base, const char* kind, const int32_t* number, int base_len,
           int kind_len) {
    // 1. name of the binary device files: base (6), kind (2), ".", three digits
    std::string b = Uv_Pad(std::string_view(base, size_t(std::max(base_len, 0))), 6);
    std::string k = Uv_Pad(std::string_view(kind, size_t(std::max(kind_len, 0))), 2);
    // Clamping keeps the extension at three digits: base "ABCDEF", kind "LP" and number 7 give
    // "ABCDEFLP.007", and 1200 becomes ".999".
    int32_t nr = std::clamp(*number, 0, 999);
    std::string name = b + k + "." + Uv_F("%03d", nr);
    int32_t code = net.plot_device;
    if (code < 2) {
        PLOT_BIN_OPEN(name.data(), int(name.size()));
        O89XX_FRAME();
        return;
    }
    if (code == 2) {
        // the metafile: the page size first, then the file, its header texts and the frame
        net.plot_tag[0] = net.plot_tag[1] = '$';
        O89XX_FRAME();
        // The tag must be set again before the header lines copy it and before the second frame
        // pass, which would otherwise stop after sizing.
        net.plot_tag[0] = 'Q';
        net.plot_tag[1] = '7';
        M89XX_OPEN(name.data(), int(name.size()));
        // The window is 1 cm larger than the page on each side: a width of 18.5 gives -1 to 19.5.
        float x0 = -1, x1 = plot_params.width + 1, y0 = -1, y1 = plot_params.height + 1;
        float scale = 0.01f * plot_params.xscale;
        M89XX_BEGIN(&x0, &x1, &y0, &y1, &scale, &plot_params.xscale);
        const Plot_Texts& t = plot_texts;
        std::string lines[5] = {std::string(net.plot_tag, 6), "Projekt: " + Uv_Trim(t.header[3]),
                                "Bauteil: " + Uv_Trim(t.name), "Bez.: " + Uv_Trim(t.designation),
                                Uv_Trim(t.header[0])};
        for (int32_t k = 0; k < 5; ++k) {
            int32_t nr = k + 1;
            M89XX_HEADER_TEXT(&nr, lines[k].data(), int(lines[k].size()));
        }
        O89XX_FRAME();
        return;
    }
    if (code < 1000) return; // codes 3 to 999 open no page
    if (code < 2000) {
        // O89XX_FRAME does not size the page for these codes, so width and height are taken as
        // they stand in the record.
        float x0 = 0, x1 = plot_params.width, y0 = 0, y1 = plot_params.height;
        G89XX_BEGIN(&x0, &x1, &y0, &y1, plot_texts.title, 30);
        O89XX_FRAME();
        return;
    }
    // plot text file: the page size first, then the file, then the frame drawn
    net.plot_tag[0] = net.plot_tag[1] = '$';
    O89XX_FRAME();
    // Model metres per centimetre of paper: 1:50 gives 0.5. The sizing pass has already replaced a
    // zero scale by 1.
    float scale = 0.01f * plot_params.xscale;
    char set0 = uv_run.plot_id[0], set1 = uv_run.plot_id[1];
    char digit = (set0 >= '0' && set0 <= '9') ? set0 : '0';
    // The second id character picks a letter, 0 to 9 giving A to J. An id starting "23" yields
    // GRFLN2.DEF and a stem of four base characters plus "D"; non-digits fall back to '0' and 'A'.
    char letter = (set1 >= '0' && set1 <= '9') ? char(65 + (set1 - '0')) : 'A';
    std::string stem = b.substr(0, 4) + letter;
    std::string def = std::string("Q7-UVAL1\\GRFLN") + digit + ".DEF";
    int32_t unit = 78;
    Q89XX_OPEN(&unit, stem.data(), def.data(), int(stem.size()), int(def.size()));
    float zero = 0, w = plot_params.width, h = plot_params.height;
    Q89XX_BEGIN(&zero, &w, &zero, &h, &scale, plot_texts.title, 30);
    net.plot_tag[0] = 'Q';
    net.plot_tag[1] = '7';
    O89XX_FRAME();
}

void O89XX_FRAME(void) {
    Plot_Params& p = plot_params;
    // Zero means "not set" here. The defaults are stored in the record before the divisions below
    // and stay there for later pages.
    if (p.xscale == 0) p.xscale = 1.0f;
    if (p.yscale == 0) p.yscale = 1.0f;
    p.xcm = 100.0f / p.xscale;
    p.ycm = 100.0f / p.yscale;
    if (p.xdiv == 0) p.xdiv = 1.0f;
    if (p.ydiv == 0) p.ydiv = 1.0f;
    for (float& m : p.margin)
        m = 0.5f;
    if (p.left == 0) p.left = 10.0f;
    float h = p.left + 4.5f;
    p.xextent = p.xmax - p.xmin;
    p.yextent = p.ymax - p.ymin;
    int32_t code = net.plot_device;
    if (code <= 999 || code == 2000) {
        // An extent of 12 with xdiv 0.5 and left 10 needs 14.5 + 24 = 38.5 cm. The old width takes
        // part in the maximum, so a second pass gives the same size and a larger earlier page
        // keeps its size until the record is changed.
        p.width = std::max({p.width, 18.5f, h + p.xextent / p.xdiv});
        p.height = std::max({p.height, 27.0f, p.yextent / p.ydiv + 10.0f});
    }
    if (net.plot_tag[0] == '$' && net.plot_tag[1] == '$') return;
    PLOT_BEGIN_DRAWING();
    float W = p.width, H = p.height;
    if (frame_device(code)) {
        int32_t one = 1, zero = 0, four = 4;
        PLOT_SELECT_PEN(&one);
        PLOT_BIN_PAGE(&zero, &W, &H);
        std::string t = std::string(plot_texts.title, 30) + "  ";
        int32_t n32 = 32;
        PLOT_BIN_TITLE(t.data(), &n32, &four, int(t.size()));
        move_origin(0.5f, 0.5f);
        move_origin(0.0f, 0.0f);
        // With the origin 0.5 cm inside the page, taking 1 cm off width and height leaves an equal
        // margin on all four sides.
        float x0 = 0, y0 = 0, bw = W - 1.0f, bh = H - 1.0f, strip = 2.5f, none = 0;
        int32_t untransformed = 0, corner = 1;
        PLOT_RECTANGLE(&x0, &y0, &bw, &bh, &none, &untransformed, &corner);
        PLOT_RECTANGLE(&x0, &y0, &bw, &strip, &none, &untransformed, &corner);
        float xr = W - 7.5f;
        O89XX_TITLE_BLOCK(&xr);
        // The title block has to be drawn before this shift, as its coordinates count from the
        // border corner. Afterwards the origin lies 3.0 cm right of and 5.5 cm above the page
        // corner.
        move_origin(0.5f + 2.0f, 2.5f + 0.5f + 2.0f);
        if (net.plot_opt[0] == 0) {
            // Axis length is the extent in paper centimetres: 12 m at 1:50 gives xcm = 2 and 24
            // cm.
            float ax = 0, ay = -1, len = p.xextent * p.xcm, a0 = 0;
            int32_t cnt = -1;
            PLOT_AXIS(&ax, &ay, "X", &cnt, &len, &a0, &p.xoffset, &p.xdiv, 1);
            float bx = -1, by = 0, leny = p.yextent * p.ycm, a90 = 90;
            int32_t cnt1 = 1;
            PLOT_AXIS(&bx, &by, "Y", &cnt1, &leny, &a90, &p.yoffset, &p.ydiv, 1);
        }
        // A pen-up move of zero length leaves the origin alone, but the text device ends the
        // pending polyline on it.
        float z = 0;
        int32_t m3 = -3;
        PLOT_MOVE_DRAW(&z, &z, &m3);
    } else {
        // Here the title block only places the legend anchors and returns before its texts.
        float xr = W - 7.5f;
        O89XX_TITLE_BLOCK(&xr);
    }
    p.last = 2;
}

void O89XX_TITLE_BLOCK(const float* xr) {
    plot_legend_anchor[0] = *xr - 3.5f;
    plot_legend_anchor[1] = 1.5f;
    plot_legend_anchor[2] = *xr - 3.5f;
    plot_legend_anchor[3] = 0.5f;
    plot_legend_cursor[0] = plot_legend_anchor[0];
    plot_legend_cursor[1] = plot_legend_anchor[1];
    if (!frame_device(net.plot_device)) return;
    const Plot_Texts& t = plot_texts;
    text(1.0f, 2.1f, 0.28f, "Projekt:", 8);
    text(3.5f, 2.1f, 0.28f, t.header[3], used(t.header[3]));
    text(1.0f, 1.7f, 0.28f, "Bauteil:", 8);
    int m = used(t.name);
    text(3.5f, 1.7f, 0.28f, Uv_Pad(t.name, 48), m);
    // The designation starts behind the name, counting 0.28 cm for each character: a name of 10
    // characters puts it at 6.8.
    text(4.0f + 0.28f * float(m), 1.7f, 0.28f, Uv_Pad(t.designation, 80), used(t.designation));
    text(1.0f, 1.3f, 0.28f, std::string(t.title, 30), 30);
    text(1.0f, 0.7f, 0.25f, Uv_Pad(t.header[0], 73), 72);
    text(1.0f, 0.3f, 0.25f, Uv_Pad(t.header[1], 73), 72);
    std::string tag(net.plot_tag, 6);
    text(*xr + 2.5f, 1.7f, 0.5f, tag, 6);
    // The second copy, shifted by 0.05 cm, thickens the strokes of the tag.
    text(*xr + 2.55f, 1.7f, 0.5f, tag, 6);
}

} // extern "C"
