/*
 * Fills a dialog view area with the input fields of one beam section, bound to slots of a block of
 * doubles the caller passes. Constant tables give slot and number format for each field;
 * Section_Parameter_Fields picks the table by material kind and shape, and Show_Section_Parameters
 * walks it and hands pointers into the block to the widgets. The block's address also tells start
 * page from end page, so it has to be the working copy's own array.
 */
#include "kwint/frame/kwframeparam.h"

#include <cstdio>

#include "kwint/frame/kwframesec.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

using F = Section_Parameter_Field;
const char* const W6 = "%6.2f";
const char* const W5 = "%5.2f";

// Table order is row order on the page, the first number is the index in the block: T_Fields shows
// slot 1 first and slot 2 last.
const F Rect_Fields[] = {{0, W6}, {1, W6}};
const F T_Fields[] = {{1, W6}, {0, W6}, {6, W5}, {2, W6}};
const F I_Fields[] = {{1, W6}, {0, W6}, {6, W5}, {7, W5}, {8, W5}, {2, W6}};
const F Circle_Fields[] = {{0, W6}};
const F Ring_Fields[] = {{1, W6}, {6, W6}};
const F Steel_I[] = {{1, W6}, {0, W6}, {3, W5}, {4, W5}};
const F Steel_2[] = {{1, W6}, {0, W6}, {3, W5}, {4, W5}, {2, W6}, {5, W5}};
const F Steel_3[] = {{1, W6}, {0, W6}, {3, W5}, {4, W5}, {5, W5}, {6, W5}, {7, W6}, {8, W5}};
const F Steel_4[] = {{1, W6}, {0, W6}, {3, W5}, {4, W5}, {5, W5}, {6, W5}, {7, W5}};
const F Steel_5[] = {{1, W6}, {0, W6}, {3, W5}, {4, W5}, {6, W5}};
const F Steel_7[] = {{0, W6}, {3, W5}};
const F Steel_9[] = {{3, W5}};

// Taking the array by reference keeps its length in the type, so the returned count follows the
// table when an entry is added.
template <int N> int Take(const F (&a)[N], const F** out) {
    *out = a;
    return N;
}

} // namespace

int Section_Parameter_Fields(int kind, int shape, const Section_Parameter_Field** out) {
    const F* dummy = nullptr;
    // A caller that needs just the count may pass null; a shape without a table gives 0 and a null
    // table.
    if (!out) out = &dummy;
    *out = nullptr;
    if (kind == 0 || kind == 2) {
        switch (shape) {
        case 0: return Take(Rect_Fields, out);
        case 1: return Take(T_Fields, out);
        case 2: return Take(I_Fields, out);
        case 3: return kind == 0 ? Take(Circle_Fields, out) : Take(Ring_Fields, out);
        default: return 0;
        }
    }
    if (kind != 1) return 0;
    switch (shape) {
    case 0:
    case 1:
    case 6: return Take(Steel_I, out);
    case 2: return Take(Steel_2, out);
    case 3: return Take(Steel_3, out);
    case 4: return Take(Steel_4, out);
    case 5: return Take(Steel_5, out);
    case 7:
    case 8: return Take(Steel_7, out);
    case 9: return Take(Steel_9, out);
    default: return 0;
    }
}

void Show_Section_Parameters(int area, int kind, int source, int shape, double* block) {
    if (area < 0 || !block) return;
    Clear_View_Area(area);
    Frame_Section* w = Frame_Section_Working_Copy();
    // The page is told by address: a block with equal values stored elsewhere counts as the start
    // page.
    const bool end_page = block == w->end;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto note = [&]() {
        Add_Text_to_View_Area(area, 10, 20, "keine weiteren Angaben erforderlich", 0x11000, black, 0);
    };
    // Without a haunch the end page offers no fields for these two sources, just the note that its
    // values follow the beam start.
    if ((source == 1 || source == 3) && end_page && !w->haunched) {
        note();
        Add_Text_to_View_Area(area, 10, 38, "(Der Stab ist aktuell nicht gevoutet)", 0, black, 0);
        const int blue = Nearest_RGB_Color(100, 100, 200);
        Add_Text_to_View_Area(area, 10, 62, "Die Querschnittsparameter werden auto-", 0, blue, 0);
        // The literal is split because b and e are hex digits and would be read as part of the
        // escape.
        Add_Text_to_View_Area(area, 10, 76, "matisch vom Stabanfang \x81" "bernommen.", 0, blue, 0);
        return;
    }
    if (source == 1) {
        const Section_Parameter_Field* fields = nullptr;
        const int n = Section_Parameter_Fields(kind, shape, &fields);
        if (n == 0) return;
        char picture[32];
        std::snprintf(picture, sizeof picture, "DUMA_quer_%c%d.bmp", kind == 0 ? 'H' : kind == 1 ? 'S' : 'B',
                      shape);
        // The picture shows the shape at the left and the dimension names in a column at its
        // right, each at the row of its field.
        Add_Bitmap_to_View_Area(area, Dlgkit_Picture(picture).c_str(), 10, 10, 330, 230,
                                Nearest_RGB_Color(192, 192, 192));
        // Rows are 24 pixels apart from y 32, so the eighth field of Steel_3 sits at 200.
        for (int i = 0; i < n; ++i)
            Add_Float_to_View_Area(area, 260, 10 + 22 + 24 * i, &block[fields[i].slot], fields[i].format, 0,
                                   black, nullptr);
        return;
    }
    if (source == 3) {
        struct Row {
            const char* heading;
            const char* label;
            double* value;
            const char* unit;
        };
        // The height lies outside the block, so it has to be chosen by page as well.
        double* height = end_page ? &w->height_end : &w->height_start;
        const Row rows[5] = {{"Querschnittsfl\x84" "che", "A  =", &block[9], "cm\xFD"},
                             {"Tr\x84gheitsmoment", "I  =", &block[10], "cm\xF9"},
                             {"Widerstandsmomente", "Wo =", &block[11], "cm\xFA"},
                             {nullptr, "Wu =", &block[12], "cm\xFA"},
                             {"Querschnittsh\x94he", "h  =", height, "cm"}};
        int y = 20;
        // A row without a heading stays under the previous one: Wo is drawn at y 118, Wu at 140,
        // the next heading at 162.
        for (const Row& r : rows) {
            if (r.heading) {
                Add_Text_to_View_Area(area, 10, y, r.heading, 4096, black, 0);
                y += 18;
            }
            Add_Text_to_View_Area(area, 20, y, r.label, 0, black, 0);
            Add_Float_to_View_Area(area, 70, y, r.value, "%12.2f", 0, black, nullptr);
            Add_Text_to_View_Area(area, 190, y, r.unit, 0, black, 0);
            y += 22;
        }
        return;
    }
    note();
}
