// Drawing of the visible part of a view area and of its items.
#include "vemoextr/dialog/viewdraw.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "vemoextr/dialog/textfield.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

// Paints a view area from its slot: the sheet's draw callback reaches Draw_View_Area, which sets
// viewport and background and walks the item list, and Draw_Item picks the drawing by the item's
// kind. Items hold content coordinates; the screen position is the view's corner plus the item's
// position less the scroll position. The fields of an item change meaning with its kind, so x2 is
// an edge for a line but a text style for a label. Helpers use three shared colours that must be
// looked up before the first item is drawn. Text drawing is bracketed by Pop_RFont with the font
// before and Push_RFont after.
const unsigned char View_Glyph_Arrow_Down[26] = {
    0xff, 0xf8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xbf, 0xe8, 0x9f,
    0xc8, 0x8f, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xff, 0xf8};
const unsigned char View_Glyph_Arrow_Up[26] = {
    0xff, 0xf8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x87, 0x08, 0x8f,
    0x88, 0x9f, 0xc8, 0xbf, 0xe8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xff, 0xf8};
const unsigned char View_Glyph_List_Dot[24] = {0x00, 0x00, 0x1f, 0x00, 0x3f, 0x80, 0x7f,
                                               0xc0, 0x7f, 0xc0, 0x7f, 0xc0, 0x7f, 0xc0,
                                               0x7f, 0xc0, 0x3f, 0x80, 0x1f, 0x00, 0x00,
                                               0x00, 0x00, 0x00};

namespace {

const unsigned char kCheckOn[26] = {0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x58, 0xc0,
                                    0xd8, 0xd1, 0xd8, 0xdb, 0x98, 0xdf, 0x18, 0xce, 0x18,
                                    0xc4, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8};
const unsigned char kCheckOff[26] = {0xff, 0xf8, 0xff, 0xf8, 0xc0, 0x18, 0xc0, 0x18, 0xc0,
                                     0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18, 0xc0, 0x18,
                                     0xc0, 0x18, 0xc0, 0x18, 0xff, 0xf8, 0xff, 0xf8};
const unsigned char kRadioOn[24] = {0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60,
                                    0xc6, 0x30, 0xcf, 0x30, 0xcf, 0x30, 0xc6, 0x30,
                                    0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00};
const unsigned char kRadioOff[24] = {0x0f, 0x00, 0x3f, 0xc0, 0x70, 0xe0, 0x60, 0x60,
                                     0xc0, 0x30, 0xc0, 0x30, 0xc0, 0x30, 0xc0, 0x30,
                                     0x60, 0x60, 0x70, 0xe0, 0x3f, 0xc0, 0x0f, 0x00};

// The three colour indices are looked up at the first drawing and kept for the rest of the run.
bool colours_ready = false;
int grey, dark, white;

void Colours() {
    if (colours_ready) return;
    colours_ready = true;
    grey = Nearest_Color_Index(190, 190, 190);
    dark = Nearest_Color_Index(0, 0, 0);
    white = Nearest_Color_Index(255, 255, 255);
}

// Rounds an odd width up, 37 to 38, and keeps 38, so the frame edges at X1 - 7 and X1 + w + 7 are
// an even distance apart.
int Even(int w) {
    return w + (w & 1);
}

// Bold is the same text printed again one pixel to the right, so bold text needs one pixel more
// room than its measured width.
void Text(int x, int y, const char* text, bool bold) {
    if (!text) return;
    pxText(x, y, text, -1);
    if (bold) pxText(x + 1, y, text, -1);
}

void Dotted_Frame(int x0, int y0, int x1, int y1) {
    Draw_Dotted_Line(x0, y0, x1, y0);
    Draw_Dotted_Line(x0, y1, x1, y1);
    Draw_Dotted_Line(x0, y0, x0, y1);
    Draw_Dotted_Line(x1, y0, x1, y1);
    // Draw_Dotted_Line leaves the dot pattern set; without this reset later lines would be dotted
    // too.
    pxSLn(0);
}

// Box test of kinds 2, 5, 11, 14 and 17.
bool Box_Visible(int minx, int miny, int maxx, int maxy, int sx, int sy, int L, int T, int R,
                 int B) {
    // The last two tests are the left and top edges with L and T cancelled out. With sx 50, a box
    // from 20 to 40 gives -10 and is skipped, one from 20 to 60 gives 10 and is drawn.
    return T + miny - sy <= B && L + minx - sx <= R && maxx - sx >= 0 && maxy - sy >= 0;
}

// The box test on the item's own rectangle (x1, y1)-(x2, y2), in any corner order.
bool Item_Box_Visible(const ViewAreaItem* it, int sx, int sy, int L, int T, int R, int B) {
    return Box_Visible(std::min(it->x1, it->x2), std::min(it->y1, it->y2), std::max(it->x1, it->x2),
                       std::max(it->y1, it->y2), sx, sy, L, T, R, B);
}

// The font of a label from X1 on: its own, or its narrow face when the view's right edge R would
// cut it there (the sheets are laid out for a system font narrower than 8 pixels a letter).
int Label_Font(const ViewAreaItem* it, int X1, int R, bool bold) {
    // Both X1 and R count as usable pixels, hence the + 1: X1 210 and R 300 leave 91, or 90 for
    // bold with its second print.
    return Fitting_RFont(it->font, it->text, R - X1 + 1 - (bold ? 1 : 0));
}

void Draw_Text_Item(const ViewAreaItem* it, int X1, int Y1, int T, int R, int B, int background) {
    // Text stands above Y1, so a label up to 12 pixels below the view can still reach into it. The
    // left side is not tested; the viewport cuts there.
    if (!(T <= Y1 && Y1 <= B + 12 && X1 <= R)) return;
    Pop_RFont(Label_Font(it, X1, R, it->x2 == 1));
    if (it->x2 == 2 || it->x2 == 3) {
        // Styles 2 and 3 put a shadow one pixel to the right, mixed from background and text
        // colour. Black on a background value of 255 gives 165 for style 2 and the fainter 229 for
        // style 3.
        double a = it->x2 == 2 ? 0.65 : 0.9, b = it->x2 == 2 ? 0.35 : 0.1;
        int br, bg, bb, tr, tg, tb;
        pxQCR(background, &br, &bg, &bb);
        pxQCR(it->colour, &tr, &tg, &tb);
        pxFgc(Nearest_RGB_Color(int(br * a + tr * b), int(bg * a + tg * b), int(bb * a + tb * b)));
        pxText(X1 + 1, Y1, it->text, -1);
    }
    // Printed after the shadow so that the text lies on top of it.
    pxFgc(it->colour);
    Text(X1, Y1, it->text, it->x2 == 1);
    Push_RFont();
}

void Draw_Choice(const ViewAreaItem* it, int X1, int Y1, int R) {
    bool active = View_Item_Active(it);
    int colour = active ? it->colour : grey;
    Pop_RFont(Label_Font(it, X1, R, it->x2 != 0));
    pxFgc(colour);
    if (it->text) Text(X1, Y1, it->text, it->x2 != 0);
    // Kind 7 is on for any non-zero target. Kind 8 compares with its own number, so of items 1, 2
    // and 3 sharing a target of 2 just the second is on. Without a target the item shows as off.
    bool on = it->target && (it->kind == 7 ? *it->target != 0 : *it->target == it->number);
    const void* image = on ? it->ptr1 : it->ptr2;
    // Tested for the current state alone: an item with a picture for on but none for off falls
    // back to the glyph when off.
    if (image) {
        Draw_TreeViewImage(static_cast<const TreeViewImage*>(image), X1 - 13, Y1 - 3, it->colour);
    } else {
        // The glyph is told to the frame's text layer, so that a layout check sees it as well.
        const bool check = it->kind == 7;
        // Edges are inclusive, so the check glyph covers 13 by 13 pixels and the radio glyph 12 by
        // 12, matching their 26 and 24 bytes at two bytes a row.
        const int gx1 = X1 - (check ? 8 : 9), gy1 = Y1 + (check ? 2 : 1);
        pxFgc(colour);
        Draw_View_Glyph(check ? (on ? kCheckOn : kCheckOff) : (on ? kRadioOn : kRadioOff), X1 - 20,
                        Y1 - 10, gx1, gy1);
        const std::string name = std::string(check ? "K\x84stchen" : "Auswahlpunkt") + // Kästchen
                                 (it->text ? std::string(" vor \"") + it->text + "\"" : "");
        plat::Gfx_Note_Mark(X1 - 20, Y1 - 10, gx1, gy1, name.c_str());
    }
    Push_RFont();
}

void Draw_Field(const ViewAreaItem* it, int X1, int Y1) {
    bool active = View_Item_Active(it);
    char shown[600];
    Pop_RFont(it->font);
    // Measured on the value in the item's own font, before a replacement text is chosen, so the
    // frame keeps its size when the field turns inactive.
    int w = Even(View_Field_Text(it, shown, sizeof shown));
    if (active) {
        pxFgc(white);
        pxRect(X1 - 6, Y1 - 13, X1 + w + 6, Y1 + 5);
    }
    pxFgc(it->colour);
    // An inactive field with a second text shows that instead of its value.
    if (!active && it->text2) {
        Set_RFont(0x1000);
        Text(X1, Y1, it->text2, it->x2 != 0);
    } else {
        Text(X1, Y1, shown, it->x2 != 0);
    }
    pxFgc(active ? dark : grey);
    Dotted_Frame(X1 - 7, Y1 - 13, X1 + w + 7, Y1 + 5);
    Push_RFont();
}

void Draw_Text_List_Field(const ViewAreaItem* it, int X1, int Y1, int L, int T, int R, int B) {
    bool active = View_Item_Active(it);
    // For this kind number holds the field width in pixels and extra the number of entries.
    int w = Even(it->number);
    if (active) {
        pxFgc(white);
        pxRect(X1 - 6, Y1 - 13, X1 + w + 24, Y1 + 5);
    }
    const auto* entries = static_cast<const TextListEntry*>(it->ptr3);
    int index = it->target ? *it->target : 0;
    // A missing array or an index outside 0..extra - 1 leaves the text empty; frame and arrow are
    // still drawn.
    const bool shown = entries && index >= 0 && index < it->extra;
    // An entry wider than the field (the lists are laid out for a narrower system font) is set
    // in the narrow face of its weight rather than cut at the field's arrow.
    Pop_RFont(shown ? Fitting_RFont(it->font, entries[index].text, w + 6 - (it->x2 != 0 ? 1 : 0))
                    : it->font);
    if (shown) {
        pxFgc(entries[index].colour);
        const char* text = entries[index].text;
        if (!active && it->text2) {
            Set_RFont(0x1000);
            text = it->text2;
        }
        // Narrowed just when the field ends inside the view; otherwise a new right edge would lie
        // beyond R and let text run out of the area.
        bool clip = X1 + w + 6 < R;
        if (clip) pxView(L, T, X1 + w + 6, B);
        Text(X1, Y1, text, it->x2 != 0);
        // The items that follow rely on the full viewport of the area.
        if (clip) pxView(L, T, R, B);
    }
    Push_RFont();
    int frame = active ? dark : grey;
    pxFgc(frame);
    Dotted_Frame(X1 - 7, Y1 - 13, X1 + w + 25, Y1 + 5);
    pxFgc(frame);
    Draw_View_Glyph(View_Glyph_Arrow_Down, X1 + w + 10, Y1 - 10, X1 + w + 22, Y1 + 2);
}

void Draw_Image_List_Field(const ViewAreaItem* it, int X1, int Y1, int sx, int sy, int L, int T,
                           int R, int B) {
    int w = it->x2, h = it->y2;
    // The frame adds room for picture margins and arrow and makes both sizes even: a picture of 33
    // by 16 gives W 54 and H 22.
    int W = w + 20 + (w & 1), H = h + 5 + (h % 2 == 0 ? 1 : 0);
    if (!Box_Visible(it->x1, it->y1, it->x1 + W, it->y1 + H, sx, sy, L, T, R, B)) return;
    bool active = View_Item_Active(it);
    if (active) {
        pxFgc(white);
        pxRect(X1, Y1, X1 + W, Y1 + H);
    }
    int frame = active ? dark : grey;
    pxFgc(frame);
    Dotted_Frame(X1, Y1, X1 + W, Y1 + H);
    pxFgc(frame);
    Draw_View_Glyph(View_Glyph_Arrow_Down, X1 + W - 15, Y1 + 3, X1 + W - 3, Y1 + 15);
    int i = it->target ? *it->target : 0;
    // The bitmap has one row per entry and two columns, active left and inactive right. With w 32,
    // h 16 and index 2 the source starts at 0, 32 when active and at 32, 32 when not.
    int sx0 = active ? 0 : w, sx1 = active ? w : 2 * w;
    pxDrawPartialTransparentDIB(it->text, sx0, i * h, sx1, i * h + h, X1 + 3, Y1 + 3, X1 + 2 + w,
                                Y1 + 2 + h, 201, -1, 255, 255, 255);
}

void Draw_Item(const ViewAreaItem* it, int sx, int sy, int L, int T, int R, int B,
               const ViewAreaSlot* s) {
    int X1 = L + it->x1 - sx, Y1 = T + it->y1 - sy;
    // Meaningful just for kinds that keep a second corner in x2 and y2; the others hold a style,
    // size or angle there and must not use X2 and Y2.
    int X2 = L + it->x2 - sx, Y2 = T + it->y2 - sy;
    switch (it->kind) {
    case 1:
        Draw_Text_Item(it, X1, Y1, T, R, B, s->background);
        break;
    case 2:
        if (!Item_Box_Visible(it, sx, sy, L, T, R, B)) break;
        pxFgc(it->colour);
        pxLine(X1, Y1, X2, Y2);
        break;
    case 3: {
        int r, g, b;
        pxQCR(it->colour, &r, &g, &b);
        // Number 1 leaves the scroll position out, so the bitmap stays in place while the content
        // moves.
        if (it->number == 1)
            pxDrawTransparentDIB(it->text, L + it->x1, T + it->y1, L + it->x2, T + it->y2, 201, -1,
                                 r, g, b);
        else
            pxDrawTransparentDIB(it->text, X1, Y1, X2, Y2, 201, -1, r, g, b);
        break;
    }
    case 4:
        // Called without a visibility test, so the function has to cope with a rectangle partly or
        // wholly outside the view.
        if (it->draw) it->draw(X1, Y1, X2, Y2, it->ptr1);
        break;
    case 5: {
        const auto* m = static_cast<const MaskImage*>(it->ptr1);
        if (!m || !Box_Visible(it->x1, it->y1, it->x2, it->y2, sx, sy, L, T, R, B)) break;
        pxFgc(it->colour);
        pxMask(X1, Y1, X2, Y2, m->bits, m->bytes_per_row);
        break;
    }
    case 6: {
        pxFgc(it->colour);
        Pop_RFont(it->font);
        int len = it->text ? int(std::strlen(it->text)) : 0;
        pxBTxt(X1, Y1, X1, Y1, it->text, len, it->y2);
        // The second print for bold moves by one pixel to a side chosen by y2: left for 512, down
        // for 1024, up for 256, right otherwise.
        if (it->x2) {
            int bx = X1, by = Y1;
            if (it->y2 == 512) bx -= 1;
            else if (it->y2 == 1024) by += 1;
            else if (it->y2 == 256) by -= 1;
            else bx += 1;
            pxBTxt(bx, by, bx, by, it->text, len, it->y2);
        }
        Push_RFont();
        break;
    }
    case 7:
    case 8:
        Draw_Choice(it, X1, Y1, R);
        break;
    case 9: {
        Pop_RFont(Label_Font(it, X1, R, it->x2 != 0));
        int* target = static_cast<int*>(it->ptr3);
        // ptr2 carries an integer value rather than an address. When the shared target equals it,
        // the item is the selected one and its highlight is filled before the text is printed over
        // it.
        if (target && *target == int32_t(intptr_t(it->ptr2))) {
            int w = Text_Pixel_Width(it->text);
            pxFgc(it->extra);
            pxRect(X1 - 2, Y1 - 10, X1 + w + 4, Y1 + 2);
        }
        pxFgc(it->colour);
        Text(X1, Y1, it->text, it->x2 != 0);
        Push_RFont();
        break;
    }
    case 10:
    case 15:
        Draw_Field(it, X1, Y1);
        break;
    case 11:
        if (!Item_Box_Visible(it, sx, sy, L, T, R, B)) break;
        pxFgc(it->colour);
        pxRect(X1, Y1, X2, Y2);
        break;
    case 14:
        if (!Item_Box_Visible(it, sx, sy, L, T, R, B)) break;
        // The picture is placed by the midpoint of the item's box: x1 10 and x2 30 give 20 before
        // the view offset.
        Draw_TreeViewImage(static_cast<const TreeViewImage*>(it->ptr2), L + (it->x1 + it->x2) / 2 - sx,
                           T + (it->y1 + it->y2) / 2 - sy, it->colour);
        break;
    case 16:
        Draw_Text_List_Field(it, X1, Y1, L, T, R, B);
        break;
    case 17:
        Draw_Image_List_Field(it, X1, Y1, sx, sy, L, T, R, B);
        break;
    case 18:
        Draw_Bitmap_Button(it, View_Item_Active(it) ? 1 : 0, X1, Y1, X2, Y2);
        break;
    case 19:
        // Here number says whether a dotted frame is wanted; the text field itself is drawn in
        // either case.
        if (it->number) {
            pxFgc(View_Item_Active(it) ? dark : grey);
            pxSULn(0xaaaaaaaa);
            pxLine(X1, Y1, X2, Y1);
            pxLine(X2, Y1, X2, Y2);
            pxLine(X2, Y2, X1, Y2);
            pxLine(X1, Y2, X1, Y1);
            pxSLn(0);
        }
        Draw_Text_Field(const_cast<ViewAreaItem*>(it), X1, Y1, X2, Y2);
        break;
    // Kinds without a case of their own leave no mark on the screen.
    default:
        break;
    }
}

} // namespace

// Cuts one look out of a bitmap with the looks side by side, number being the top pixel row. A 24
// by 22 button with number 44 and look 1 takes 24, 44 to 47, 65. The source size comes from the
// item, so the target rectangle may be given anywhere on the screen.
void Draw_Bitmap_Button(const ViewAreaItem* it, int look, int X1, int Y1, int X2, int Y2) {
    int bw = it->x2 - it->x1, bh = it->y2 - it->y1;
    int r, g, b;
    pxQCR(it->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(it->text, look * bw, it->number, look * bw + bw - 1,
                                it->number + bh - 1, X1, Y1, X2 - 1, Y2 - 1, 201, -1, r, g, b);
}

// Glyph tables must have two bytes per row, whatever their width.
void Draw_View_Glyph(const unsigned char* glyph, int x0, int y0, int x1, int y1) {
    pxMask(x0, y0, x1, y1, glyph, 2);
}

// Leaves the dot pattern switched on, so the caller has to end a series of lines with pxSLn(0), as
// Dotted_Frame does.
void Draw_Dotted_Line(int x0, int y0, int x1, int y1) {
    pxSULn(0xaaaaaaaa);
    pxLine(x0, y0, x1, y1);
}

// An item without an active flag counts as active; otherwise the caller's variable decides at each
// drawing.
bool View_Item_Active(const ViewAreaItem* item) {
    return !item->active || *item->active != 0;
}

// Fills the buffer with what the field shows and answers its width in the font set at that moment,
// so the caller sets the item's font first. The buffer needs room for at least the closing zero.
int View_Field_Text(const ViewAreaItem* item, char* buffer, int size) {
    buffer[0] = 0;
    if (item->kind == 10) {
        View_Float_Text(item, buffer, size);
    } else if (item->kind == 15 && item->text) {
        // y2 limits the characters shown, a negative one counting as 0, and the buffer size limits
        // them again: a text of 10 with y2 6 is cut to 6.
        int n = std::min<int>(int(std::strlen(item->text)), std::max(0, item->y2));
        n = std::min(n, size - 1);
        std::memcpy(buffer, item->text, size_t(n));
        buffer[n] = 0;
    }
    return Text_Pixel_Width(buffer);
}

void View_Area_Draw_Callback(int area, int scroll_x, int scroll_y, int left, int top, int right,
                             int bottom, int slot) {
    (void)area;
    const ViewAreaSlot* s = View_Area_Used(slot);
    // Areas with an activity other than 1, such as a reserved one, stay unpainted when the sheet
    // asks for drawing.
    if (!s || s->activity != 1) return;
    Draw_View_Area(scroll_x, scroll_y, left, top, right, bottom, slot);
}

void Draw_View_Area(int sx, int sy, int L, int T, int R, int B, int slot) {
    const ViewAreaSlot* s = View_Area_Used(slot);
    if (!s) return;
    // Has to come before any item, since the helpers use the shared colours without checking them.
    Colours();
    // Foreground colour, viewport and buffer setting are saved here and put back at the end, so
    // that the sheet's own drawing goes on unchanged.
    int fg = pxQFgc();
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    // The frame lies two pixels outside the area, so it is drawn before the viewport is narrowed
    // to it.
    if (s->frame) Draw_Funny_Area_to_PS(4, L - 2, T - 2, R + 2, B + 2, 0);
    pxView(L, T, R, B);
    int buffer = pxBuff(-1);
    pxFgc(s->background);
    pxRect(L, T, R, B);
    // List order is drawing order: an item added later covers an earlier one, so a filled
    // rectangle has to be added before the text on it.
    for (const ViewAreaItem* it = s->first; it; it = it->next)
        Draw_Item(it, sx, sy, L, T, R, B, s);
    pxBuff(buffer);
    pxFgc(fg);
    pxView(v0, v1, v2, v3);
}
