// Pixel graphics of the runtime stand-in: the palette, one 32-bit frame buffer (plus a few
// off-screen buffers), clipped pixel-exact primitives, raster fonts, BMP pictures and saved
// screen rectangles. State: the palette, the current colour, clip view, line style, fill
// pattern, raster operation and font of the one drawing state. Called by the window graphics of
// the numeric programs and by every screen-drawing library; pxFlsh hands the frame to display.
//
// Colour values share one space:
//   0 .. N_COLORS-1         palette index (its RGB is taken when a pixel is drawn)
//   -1 .. -9                environment colours (-1 panel, -2 light, -3 dark, -4 lines,
//                           -5 button, -6 screen, -7 text, -8 white, -9 field), see GetQRNColor
//   0x01000000 | 0xBBGGRR   packed RGB, as Nearest_RGB_Color answers it
// Anything else is taken modulo N_COLORS as a palette index. Coordinates are screen pixels,
// y downwards; rectangles are inclusive of both corners and may be given in any corner order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

extern "C" {

#define N_COLORS 256
// Bit that marks a packed RGB colour value.
#define PX_RGB_FLAG 0x01000000

// Screen size in pixels (640 x 480).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Palette indices of the environment's display colours (set by the window graphics).
extern int BLACK_CI;      // 0
extern int BUTTON_CI;     // 10
extern int MENUE_CI;      // 11
extern int MENUE_SHAD_CI; // 12
extern int MENUE_SUN_CI;  // 13
extern int MENUE_LIN_CI;  // 14
extern int YELLOW_CI;     // 15
// Named colours of the viewer's painters: blue and three greys of the default palette.
extern int BLUE_CI;       // 9
extern int LGREY_CI;      // 7, light grey
extern int MGREY_CI;      // 8, medium grey
extern int DGREY_CI;      // 250, dark grey
extern int WHITE_CI;      // 247, white
extern int RED_CI;        // 212, red
extern int GREEN_CI;      // 62, green

// Cell metrics of the selected raster font: height (ascent + descent), width of one
// character, extra spacing between characters.
extern int RFONT_HEIGHT;
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Graphics mode: the frame buffer is (re)initialised and the display opened (a window where a
// display exists, else headless). Answers 1. Exit closes the display after presenting the frame
// once more (headless: the last PNG is written). Drawing before Init or after Exit is ignored.
// With VEMO_REFUSE_GRAPHICS set, Init refuses the mode and answers 0.
int Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
int Grafik_Mode_On(void);
// The same as Grafik_Mode_On: 1 while the graphics mode is on.
int Grafik_Mode_Active(void);
// Title of the program's frame window (code page 850).
void QRNSetFrameTitle(const char* title);
// Size limits of the frame (-1: no limit); a resize beyond them is clamped.
void QRNSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
void QRNGetMinMaxSize(int* min_width, int* min_height, int* max_width, int* max_height);
// The frame's callbacks: the size callback learns the new size after the user resized the
// frame; the close callback decides whether the frame may close (0x8000 lets it close and the
// program ends with 0, 0 keeps it open; without a callback the frame closes). Headless runs
// resize and close through the script lines "resize W H" and "close".
void QRNSetSizeFct(void (*size_fct)(int width, int height));
void QRNSetCloseFct(int (*close_fct)(void));
// Where the frame is created: position, size and show state (x, y, width, height, state).
// The getter answers 0 and the values set last, or the present frame at (0, 0) in state 0
// when none were set; the setter keeps them for the next start of the graphics mode, which
// opens the frame at that width and height.
int QRNGetCreateWindowPos(int* x, int* y, int* width, int* height, int* state);
void QRNSetCreateWindowPos(int x, int y, int width, int height, int state);
// The frame was resized to (width, height) (clamped to the limits); calls the size callback.
void Frame_Resized(int width, int height);
// The user asks to close the frame: ends the program when the close callback lets it.
void Frame_Close_Requested(void);

// Palette and colours.
void pxSCR(int index, int red, int green, int blue); // set palette entry (0..N_COLORS-1)
void pxQCR(int colour, int* red, int* green, int* blue);
int Nearest_Color_Index(int red, int green, int blue); // palette index of least distance
int Nearest_RGB_Color(int red, int green, int blue);   // packed RGB colour value
int GetQRNColor(int code); // palette index of an environment colour (code >= 0: itself)
void Set_QRN_Color_Index(int code, int index); // binds environment colour code to an index

// Drawing state.
void pxFgc(int colour);
int pxQFgc(void);
void pxBgc(int colour);
void pxView(int x0, int y0, int x1, int y1); // clip rectangle, cut to the screen
void pxQVwp(int* x0, int* y0, int* x1, int* y1);
void pxSBop(int op);                 // raster operation: 0 copy, 3 exclusive-or of the colour's RGB
void pxSLn(int style);               // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 long dashes;
                                     // the pattern restarts
void pxSULn(uint32_t pattern);       // user pattern, top bit first, one bit per pixel
void pxSUFA(const int32_t rows[16]); // user fill pattern: 16 rows, low 16 bits, top bit left
void pxSFA(int mode); // fill: 0 solid, else the user pattern (clear bits stay untouched)
// One of the fixed fill patterns as the user pattern and fills patterned: 1 a diagonal hatch
// (rising, every eighth pixel), 24 a raster of single dots every fourth pixel both ways, 26 a
// cross hatch (both diagonals, every eighth pixel); any other number fills solid.
void pxSFAPattern(int pattern);

// Primitives in the current colour, clipped to the view.
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);            // both end points drawn
// Arc of the ellipse of radii (rx, ry) about (cx, cy), from the ray towards (x1, y1) to the
// ray towards (x2, y2): flag 0 counter-clockwise as seen on the screen, else clockwise; equal
// rays draw the whole ellipse. Every pixel once (also under exclusive-or).
void pxArc(int rx, int ry, int cx, int cy, int x1, int y1, int x2, int y2, int flag);
// Circular arc from (x1, y1) through (x2, y2) to (x3, y3); three points on one line (or two of
// them equal) draw the straight line from the first to the last.
void pxArc3(int x1, int y1, int x2, int y2, int x3, int y3);
void pxTkLn(int x1, int y1, int x2, int y2, int width); // thick line (square brush)
// Thick line with an outline: the band of width + 2 pixels in the outline colour, its middle
// width pixels in the fill colour (both square brushes about the line). The current colour
// stays.
void pxTkLnOF(int x1, int y1, int x2, int y2, int width, int outline, int fill);
void pxRect(int x1, int y1, int x2, int y2);            // filled rectangle
void pxScan(int y, int x1, int x2);                     // filled span of one row, both ends
void pxFill(int n, const int* xy); // filled polygon of n points (x, y pairs), edges included
void pxCls(void);                  // fills the view with the background colour
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2); // filled triangle, edges included

// Contour tables 0 .. 15. pxSCnt defines a table: levelCount levels (with flag 0x100 the
// levels are the pair {first, step}, else levelCount values, sorted ascending), and
// levelCount + 1 band colours spread over the palette of colourCount colour values with the
// low byte of flags mixed shades between neighbouring colours. Answers 1, or 0 for a bad table
// number, count or pointer. pxCnt3 fills the triangle of three pixel corners (x, y pairs) with
// each pixel in the colour of the band of its linearly interpolated value (band k: k levels at
// or below the value).
int pxSCnt(int table, int levelCount, const float* levels, int colourCount,
           const int16_t* colours, int flags);
void pxCnt3(const int* xy, const float* values, int table);
// Extended triangle fill: the 88-byte record (little-endian, read field by field) says what
// one scan conversion of the triangle (x1, y1)-(x2, y2)-(x3, y3) draws. flags (offset 0): 0x1
// flat fill in the colour at 2; 0x2 band fill by the contour table at 4 with the float corner
// values at 44; 0x8 / 0x10 grid lines in the colours at 8 (x lines low half, y lines high
// half) where the float corner function at 56 / 72 interpolates to a whole multiple of the
// spacing at 68 / 84, on the first pixel past the line (a spacing of 0 or less draws none); 0x20 << k edge layer k: edge number
// at 12 + 2k (edge e runs from corner e + 1 to corner e + 2, edge 2 back to corner 1) in the
// colour at 18 + 2k, one pixel wide; 0x100 << k corner layer k: corner number at 24 + 2k
// marked by a 3 x 3 square in the colour at 30 + 2k. Fields whose bit is clear are not read.
// Lines and marks come after the fill, in layer order.
enum { PX_TRIEX_RECORD_SIZE = 88 };
void pxTriEx(int x1, int y1, int x2, int y2, int x3, int y3, const void* record);
// One-bit mask over (x0, y0)-(x1, y1): row r starts at bits + r * bytes_per_row, the top bit
// of each byte is its leftmost pixel; set bits are drawn, clear bits left alone.
void pxMask(int x0, int y0, int x1, int y1, const unsigned char* bits, int bytes_per_row);
// A multi-colour mask: one one-bit plane per colour (rows of bytesPerRow bytes, the leftmost
// pixel in the top bit), drawn with its hot pixel on (x, y). Leaves the foreground colour at
// the last plane's colour.
struct ColorMask {
    const unsigned char* const* planes;
    const int* colours;
    int colourCount;
    int width, height, bytesPerRow;
    int hotX, hotY;
};
void Draw_Color_Mask(int x, int y, const ColorMask* mask);

// Buffers: -1 the frame buffer (presented by pxFlsh), 0..3 off-screen buffers of screen size.
// Answers the previously selected buffer.
int pxBuff(int n);
void pxFlsh(void);
// Drawing-mode word of the pixel graphics (1 while a view is painted); kept for the callers.
int pxGetFlags(void);
void pxSetFlags(int flags);
// Sets the drawing-mode word and answers the one it had.
int pxDrawMode(int mode);

// Raster fonts by code: low bits the font (0 8x13, 1 8x13 bold, 2 6x13, 3 9x15, 4 6x13
// bold), 0x1000 (and the other high bits) accepted for compatibility; texts are code page 850
// bytes, drawn without background. Pop_RFont selects and keeps the previous font on a stack, Push_RFont
// gives it back.
void Set_RFont(int code);
void pxSFnt(int code);
void Pop_RFont(int code);
void Push_RFont(void);
int Current_RFont(void);
// The font a text of up to width pixels is set in: the font of code when the text fits it,
// else the next narrower face of its weight that holds it (regular 3, 0, 2; bold 1, 4), the
// narrowest when none does; the 6-pixel cells hold what a sheet laid out for a proportional
// system font gives a line. Selects nothing.
int Fitting_RFont(int code, const char* text, int width);
// The raster font whose cell height is nearest to height (ties: the lower number); selects
// nothing.
int Nearest_RFont(int height);
// Text with its base line at y from x; len < 0: up to the terminating zero.
void pxText(int x, int y, const char* text, int len);
int pxQTxX(const char* text, int len); // width in pixels in the current font
// Text in the box (x1, y1)-(x2, y2) with an alignment code: horizontal 0x80 centred, else
// 0x02 or 0x04 right, else left; vertical 0x40 centred, else 0x10 bottom, else top. With both
// 0x80 and 0x40 set and any of the low six bits, the low bits choose instead: 0x01 left, 0x02
// centred, 0x04 right; 0x08 top, 0x10 centred, 0x20 bottom (0xC0 alone centres both ways). With
// x1 == x2 the box is the point itself. The turn bits 0x100 (90 degrees, reading upwards), 0x200 (180)
// and 0x400 (270, reading downwards) turn the text's box about (x1, y1), its top left corner.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int len, int align);

// Labels at a point in the current raster font: the text in colour 1 over a halo of colour 2
// (the text one pixel off in the eight directions), placed by the low 16 bits of the code as
// pxBTxt places a text in the box of the point (210 centred on it, 225 to its upper right);
// the bits above are options of the caller and not used. The integer is written with "%d".
void Draw_Aligned_Text(int x, int y, const char* text, int colour1, int colour2, int code);
void Draw_Aligned_Integer(int x, int y, long value, int colour1, int colour2, int code);
// The same for a number formatted as formatNumber (value, flags, width, digits, decimals).
void Draw_Aligned_Float(int x, int y, double value, int flags, int width, int digits,
                        int decimals, int colour1, int colour2, int code);
// The node symbol: a filled square of 5 x 5 pixels centred on the point, current colour.
void Draw_Node_Symbol(int x, int y);

// Scalable graphic text: the raster glyphs of the current font scaled to a character height
// (pixels; pxChH, default 13, the cell height), widened by an expansion factor (pxExpF, default
// 1), with a spacing between characters as a part of the character height (pxSpac, default 0),
// along an orientation (pxOrnt, radians, default pi): the text's base line runs on the screen
// at the angle pi - orientation against the clock from the x axis, so that pi reads left to
// right. pxQGTX answers the width of a text at the orientation (pixels along the base line);
// pxGBTt draws the text at the point with the fine alignment code of pxBTxt (low bits: 0x01
// left, 0x02 centred, 0x04 right; 0x08 top, 0x10 centred, 0x20 bottom; 210 centres on the
// point), the box turned with the text.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double orientation);
double pxQGTX(const char* text, int len, double orientation);
void pxGBTt(int x, int y, const char* text, int len, int align);
// pxGTxt draws the text with the start of its base line on the point.
void pxGTxt(int x, int y, const char* text, int len);

// Vector pictures (RPC files, a text format of the suite, see gfx_rpc.cpp): drawn with their
// top left corner at (x, y) in the colours of the four slots set with Set_RPC_Color (palette
// index or colour value; unset slots draw black). Answers 0, or -1 when the file cannot be read
// or is broken (nothing drawn for a broken file).
void Set_RPC_Color(int slot, int colour);
int Draw_RPC_File(const char* file, int x, int y);

// BMP pictures (uncompressed 1, 4, 8, 24, 32 bit). The picture is placed unscaled with its top
// left corner at (x1, y1) and cut at the box; mode and flag are accepted and not used. The
// transparent variants skip pixels of the colour (red, green, blue). Answer 0, or -1 when
// the file cannot be read.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag,
                         int red, int green, int blue);
int pxDrawPartialTransparentDIB(const char* file, int sx0, int sy0, int sx1, int sy1, int x1,
                                int y1, int x2, int y2, int mode, int flag, int red, int green,
                                int blue);

// Saved rectangles of the selected buffer: Save answers a handle > 0 (0 when it cannot),
// Restore puts it back where it was taken and frees it; Free drops it.
int Save_Screen_Rectangle(int x0, int y0, int x1, int y1);
int Restore_Screen_Rectangle(int handle);
void Free_Screen_Rectangle(int handle);
// One screen clipboard: Copy answers 0 (or -1 for an empty rectangle), Paste puts the copy
// with its corner at (x0, y0), cut to (x1, y1); -1 when nothing was copied.
int Copy_Screen_Rectangle(int x0, int y0, int x1, int y1);
int Paste_Screen_Rectangle(int x0, int y0, int x1, int y1);
}

namespace plat {

// The pixel lock: held around a sequence of drawing calls that must not interleave with those of
// another thread (every single call takes it too; it may be taken again by the same thread).
void Gfx_Lock_Pixels();
void Gfx_Unlock_Pixels();

// 0xRRGGBB of a pixel of the frame buffer (0 outside).
uint32_t Gfx_Pixel(int x, int y);
// Writes the frame buffer as PNG; true on success.
bool Gfx_Write_Png(const std::string& path);
// Number of frames presented since Init_Grafik_Mode.
int Gfx_Frame_Count();
// The text layer (headless): the raster texts on the frame buffer as it shows them now, in the
// order drawn, each with the box it takes on the screen and whether some of it was cut off (by
// the view it was drawn in or the frame's edge). A fill over a text, wholly or in part, takes it
// away; a restored screen rectangle brings back the texts it held when it was saved.
struct Gfx_Text {
    int x0, y0, x1, y1;
    bool cut;
    std::string text; // code page 850
    // The screen columns of each run of two or more blanks in it (the gap an index is set in).
    std::vector<std::pair<int, int>> gaps;
};
std::vector<Gfx_Text> Gfx_Shown_Texts();
// A symbol drawn over the box (a tick box, a choice's dot) kept by the text layer under its name
// (code page 850) as a text of that box: cut where the view or the frame cuts the box, over
// another text where the boxes meet, so that a layout check finds a symbol half hidden.
void Gfx_Note_Mark(int x0, int y0, int x1, int y1, const char* name);
// The marks of Gfx_Note_Mark that the view hid wholly (nothing of them is drawn): the mark's
// box and the view it was drawn in, on the screen. A fill over the whole view or over the
// mark's box takes one away.
struct Gfx_Hidden_Mark {
    int x0, y0, x1, y1;
    int vx0, vy0, vx1, vy1;
    std::string text; // code page 850
};
std::vector<Gfx_Hidden_Mark> Gfx_Hidden_Marks();
// Texts of the layer over one another (a text drawn twice a pixel apart, as bold, aside): one
// line (UTF-8) per pair, "LATER" über "EARLIER".
std::vector<std::string> Gfx_Overprinted_Texts();
// Whether two texts of the layer are one shown text: the same text drawn again at most 2 pixels
// away, as bold (a pixel apart) or outlined (Draw_Aligned_Text, around its place).
bool Gfx_Same_Shown_Text(const Gfx_Text& a, const Gfx_Text& b);
// Whether the text index lies, across, within a gap of blanks of the text line: an index set
// into its symbol's gap, not a text over another.
bool Gfx_In_Gap(const Gfx_Text& line, const Gfx_Text& index);
// RGB (0xRRGGBB) of a colour value.
uint32_t Gfx_Rgb(int colour);
// Glyph bitmap of a code page 850 byte in the current font: width and height of the cell and
// one row per int (top bit of the cell width leftmost); false for an undrawn byte.
bool Gfx_Glyph(unsigned char c, int* w, int* h, uint32_t rows[32]);

} // namespace plat

namespace plat {
// UTF-8 of a code page 850 text, with the symbol bytes drawn as the fonts draw them.
std::string Gfx_Text_Utf8(const char* text);
} // namespace plat
