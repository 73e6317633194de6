/*
 * Runs the modal sheet that edits one frame member's timber check parameters in three registers:
 * DIN 1052:88, DIN 1052:2008 and Eurocode 5. Opening copies the section's records into shared
 * working values; view area items point straight at them, and a change rebuilds the whole
 * register, which also recomputes derived factors and activity words. Within a fill, material data
 * must be settled before the sections that calculate with it. Confirming copies the working values
 * back, filtered by the selection sheet if asked, while cancelling restores the structure-wide
 * settings that registers edit in place. Chosen register, folding and selection are file-level
 * state and outlast one opening.
 */
#include "kwint/memberdata/kwtimbsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwsheet.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/nadselect.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/loads/lktimber.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int Sheet_W = 465;
const char* const Title = "Stabbezogene Nachweisparameter";
// These codes come back from Next_Sheet_Code and drive the loop of Edit_Timber_Member_Params. The
// three tabs use Code_Register, + 1 and + 2, so 9001 to 9003 are taken although one of them has a
// name.
enum {
    Code_Area = 1,
    Code_Material_Sheet = 10,
    Code_Selective = 11,
    Code_Confirm = 12,
    Code_Cancel = 13,
    Code_Store = 14,
    Code_Register = 9001, // the register members (string lists answer from 10001 on)
};
constexpr int Heading = 0x10000, Small = 4098, Normal = 0;

Sheet_Place place;
// 1 is DIN 1052:88, 2 is DIN 1052:2008 and 3 is Eurocode 5. The value stays after closing, so the
// next opening starts on the register used last.
int selected_register = 3;
// Set to 1 when the sheet is left through the selection sheet and put back to 0 at the next
// opening, so callers can still ask for it afterwards.
int selective = 0;
// One tick per copy group. The contents count as initialised once Timber_Selection_Flags has run,
// which selection_set records.
int selection[TIMBER_COPY_GROUPS];
bool selection_set = false;
// The k_red that the DIN fill writes while automatic values are on; worked out from the section's
// shape when the sheet opens.
double default_k_red = 1.0;
int shown_register = 0;

// The structure's timber settings: service class, the three "nach Norm" flags, gamma M, k mod,
// k def and the deflection limits.
struct Globals {
    // These are pointers into the structure's settings, not copies: items bound to them change the
    // structure at once, before the sheet is confirmed.
    int* service_class = nullptr;
    int *gamma_standard = nullptr, *kmod_standard = nullptr, *limits_standard = nullptr;
    double* gamma_m[3] = {};
    // Points to the first of five factors, one per load duration, in the order of the rows in
    // Fill_Din2008.
    double* kmod = nullptr;
    double* kdef = nullptr;
    // Three pairs: even positions hold the limit of a span, odd ones that of a cantilever.
    double* limits[6] = {};
};
Globals G;
void Fetch_Globals() {
    void* s[15];
    // The slots are read by position: 0 to 3 are the integers, 4 to 6 gamma M, 7 k mod, 8 k def
    // and 9 to 14 the limits, which makes up the 15 entries. The casts trust this order, so it
    // must match Lkassist_Timber_Settings exactly.
    Lkassist_Timber_Settings(s);
    G.service_class = static_cast<int*>(s[0]);
    G.gamma_standard = static_cast<int*>(s[1]);
    G.kmod_standard = static_cast<int*>(s[2]);
    G.limits_standard = static_cast<int*>(s[3]);
    for (int k = 0; k < 3; ++k)
        G.gamma_m[k] = static_cast<double*>(s[4 + k]);
    G.kmod = static_cast<double*>(s[7]);
    G.kdef = static_cast<double*>(s[8]);
    for (int k = 0; k < 6; ++k)
        G.limits[k] = static_cast<double*>(s[9 + k]);
}

// The open/closed flags of the five folding sections of each code, and the section the next
// fill opens or closes (its index + 1, 0 none).
int ec5_open[5] = {1, 1, 1, 1, 1};
int din_open[5] = {1, 1, 1, 1, 1};
int ec5_pending = 0, din_pending = 0;
// Filled by a click on the annex name or its flag; the next Eurocode fill sees it nonzero, clears
// it and opens the annex selection.
int nad_request = 0;

struct Colours {
    int brown, white, red, green, black;
};
Colours C;
bool colours_fetched = false;
void Fetch_Colours() {
    // The colours are looked up once and reused. Text and the other helpers read C directly, so
    // this has to run before the first item is added.
    if (colours_fetched) return;
    C.brown = Nearest_RGB_Color(126, 89, 1);
    C.white = Nearest_RGB_Color(255, 255, 255);
    C.red = Nearest_RGB_Color(180, 20, 20);
    C.green = Nearest_RGB_Color(104, 140, 104);
    C.black = Nearest_RGB_Color(0, 0, 0);
    colours_fetched = true;
}

// Activity words of the items (they must live while the area shows them).
int always = 1;
int material_link_usable = 0;
int lists_usable = 0;  // grade_from_material off
int manual_values = 0; // auto_values off
int manual_lc_n = 0;
int manual_charring = 0;
int auto_charring = 0;
int din88_omega_method = 0, din88_omega_value = 0;

Timber_Sheet_Values& V() {
    return Timber_Sheet_Working_Values();
}

// ---- Items ----

void Text(int n, int x, int y, const char* text, int flags = Normal, int colour = -1, int align = 0) {
    // A negative colour stands for black. The default argument cannot name C.black usefully,
    // because the colour index is known after Fetch_Colours has run.
    Add_Text_to_View_Area(n, x, y, text, flags, colour < 0 ? C.black : colour, align);
}
// A label with an index: the index in the small font two pixels lower, right after the base.
int Indexed(int n, int x, int y, const char* base, const char* index, int flags = Normal,
            int colour = -1) {
    Text(n, x, y, base, flags, colour);
    // The width has to be measured with the same font flags as the base was drawn. A base 8 pixels
    // wide at x = 15 puts the index at 24; if the index is 18 wide, the answer is 42, where the
    // caller can go on writing.
    const int w = Text_Pixel_Width_in_Font(base, flags);
    if (index && *index) Text(n, x + w + 1, y + 2, index, Small, colour);
    return x + w + 1 + (index ? Text_Pixel_Width_in_Font(index, Small) : 0);
}
// The tick writes to target directly, and active is a pointer as well, so both must outlive the
// fill. That is why the activity words are file-level variables and not locals.
void Tick(int n, int x, int y, const char* text, int* target, int* active = &always,
          int flags = Normal) {
    Add_Logical_Text_to_View_Area(n, x, y, text, flags, C.black, target, active);
}
void Number(int n, int x, int y, double* value, const char* format, int* active = &always) {
    Add_Float_to_View_Area(n, x, y, value, format, Normal, C.black, active);
}

// Open and closed signs of the folding sections (10 x 10, one bit).
const unsigned char open_bits[] = {0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x80, 0x7F, 0x80, 0, 0, 0, 0,
                                   0, 0, 0, 0};
const unsigned char closed_bits[] = {0, 0, 0x0C, 0, 0x0C, 0, 0x0C, 0, 0x7F, 0x80, 0x7F, 0x80,
                                     0x0C, 0, 0x0C, 0, 0x0C, 0, 0, 0};
const MaskImage open_sign{10, 10, 2, open_bits};
const MaskImage closed_sign{10, 10, 2, closed_bits};

// A section's bar with its sign, title and summary; answers whether its items follow. y is the
// bar's text line.
bool Section(int n, int y, int* flag, int* pending, int index, const char* title,
             const char* summary, int bar = -1) {
    Add_Rectangle_to_View_Area(n, 10, y - 12, 415, y + 4, bar < 0 ? C.brown : bar);
    // Without a flag the bar gets neither sign nor click area, and the section counts as open; the
    // fire section uses this.
    if (flag) {
        Add_Rectangle_to_View_Area(n, 12, y - 10, 22, y + 2, C.white);
        Add_Image_to_View_Area(n, 13, y - 9, *flag ? &open_sign : &closed_sign, C.black);
        // A click leaves index + 1 in pending and changes nothing else. Apply_Pending turns the
        // flag over at the start of the next fill, so 0 stays free for "no click".
        Add_Click_Area_to_View_Area(n, 12, y - 10, 22, y + 2, index + 1, pending);
    }
    Text(n, 30, y, title, Heading, C.white);
    // The summary ends at x = 400 (right-aligned), so its length does not matter; a null summary
    // is left out.
    if (summary) Text(n, 25 + 375, y, summary, Normal, C.white, 1);
    return !flag || *flag;
}

void Draw_Flags(int left, int top, int, int, void*) {
    Draw_NAD_Flags(left, top);
}

// A kind of -1 asks for the list of timber kinds, another value for the classes of that kind. The
// entries take over the text pointers of the choice list, and an absent list gives an empty
// vector.
std::vector<TextListEntry> Choice_Entries(int kind, int* count) {
    int width = 0;
    *count = 0;
    const Timber_Choice* list = Get_Timber_Choice_List(kind, &width, count);
    std::vector<TextListEntry> out;
    for (int k = 0; list && k < *count; ++k)
        out.push_back({list[k].colour, list[k].text});
    return out;
}
// Kept at file level because the area is handed their data pointers; local vectors would be gone
// when the fill returns.
std::vector<TextListEntry> kind_entries, class_entries;
// The stored service class is the position in this list, so class 1 is stored as 0 and class 3 as
// 2. Standard_Settings relies on the same numbering.
const TextListEntry service_entries[3] = {{0, "1"}, {0, "2"}, {0, "3"}};
// Texts that the area keeps by pointer are copied by the adders; these buffers only format.
char line[160];

// 1 means a material of DIN 1052:88 and 2 one of DIN 1052:2008, as the warnings in the registers
// show. Without a section the newer one is assumed, so no warning appears.
int Material_Code() {
    return V().section ? V().section->timber_generation : 2;
}
bool Rectangle() {
    return Is_Timber_Rectangle(V().section) != 0;
}

// ---- Shared sections of DIN 1052:2008 and Eurocode 5 ----

// The charring rate in cm/min by kind (beech counts as softwood).
double Charring_Rate(bool ec5, int kind, int beech) {
    // Beech is moved to kind 0 before the code is looked at, so both codes give it 0.08. Other
    // hardwood keeps kind 1 and gets 0.055 under Eurocode 5 or 0.05 under DIN.
    if (kind == 1 && beech) kind = 0;
    if (ec5) {
        if (kind == 0) return 0.08;
        if (kind == 1) return 0.055;
        if (kind >= 2 && kind <= 5) return 0.07;
        return 0.05;
    }
    if (kind == 1) return 0.05;
    if (kind == 2) return 0.07;
    return 0.08;
}

template <class R> void Material_Link(R& r) {
    // Taking the grade from the material works for a material of the newer generation; otherwise
    // the tick is cleared and made unusable, and kind and class become free lists.
    material_link_usable = Material_Code() == 2 ? 1 : 0;
    if (!material_link_usable) {
        r.grade_from_material = 0;
    } else if (r.grade_from_material && V().section) {
        // Copied again at every fill while the link is on, so the lists show what the material
        // says. This must happen before Table_Values, which looks the strengths up by kind and
        // class.
        r.timber_kind = V().section->timber_kind;
        r.timber_class = V().section->timber_class;
    }
}

template <class R> void Table_Values(R& r, bool ec5) {
    // With automatic values off, the typed numbers are left as they are.
    if (!r.auto_values) return;
    int count = 0;
    Choice_Entries(r.timber_kind, &count);
    // A newly chosen kind may have fewer classes than the old one. Falling back to class 0 keeps
    // the index inside the list: class 5 of a kind with 4 classes becomes 0.
    if (r.timber_class >= count) r.timber_class = 0;
    double v[4];
    const int k = r.timber_kind, c = r.timber_class;
    // The tables are scaled by 0.001 to the N/mm² shown in the sheet, so 11000000 becomes 11000.
    // The commas keep all four assignments under the condition; with semicolons, three of them
    // would run even when the lookup fails and v is unset.
    if (ec5 ? Get_Timber_Stiffness_Ec5(k, c, &v[0], &v[1], &v[2], &v[3])
            : Get_Timber_Stiffness_Din(k, c, &v[0], &v[1], &v[2], &v[3]))
        r.e_0_mean = v[0] * 0.001, r.g_mean = v[1] * 0.001, r.e_0_05 = v[2] * 0.001,
        r.g_05 = v[3] * 0.001;
    // v is reused for the strengths, so the stiffness values must already have been copied. A
    // failed lookup leaves the strengths of the record untouched.
    if (ec5 ? Get_Timber_Strengths_Ec5(k, c, &v[0], &v[1], &v[2], &v[3])
            : Get_Timber_Strengths_Din(k, c, &v[0], &v[1], &v[2], &v[3]))
        r.f_m_k = v[0] * 0.001, r.f_t_0_k = v[1] * 0.001, r.f_c_0_k = v[2] * 0.001,
        r.f_v_k = v[3] * 0.001;
}

// y is advanced for the caller: by 40 pixels for two lines and by 56 for three, so the next item
// starts clear of the text.
void Warning(int n, int& y, const char* l1, const char* l2, const char* l3 = nullptr) {
    Text(n, 15, y, "Warnung:", Heading, C.red);
    Text(n, 75, y, l1, Normal, C.red);
    y += 16;
    Text(n, 75, y, l2, Normal, C.red);
    if (l3) {
        y += 16;
        Text(n, 75, y, l3, Normal, C.red);
    }
    y += 24;
}

template <class R> int Material_Section(int n, int y, R& r, int* open, int* pending) {
    // The summary reads "standard" if the grade comes from the material and the values come from
    // the tables; one manual choice is enough for "modifiziert".
    const bool standard = r.grade_from_material && r.auto_values;
    if (!Section(n, y, &open[1], pending, 1, "Materialkennwerte", standard ? "standard" : "modifiziert"))
        return y;
    y += 24;
    if (Material_Code() != 2)
        Warning(n, y, "Dem hier bearbeiteten Stab ist aktuell ein Material der",
                "DIN 1052:88 zugeordnet (siehe:Querschnittsangaben).");
    // The two activity words are the opposites of the ticks. They are set again at every fill,
    // because the items see the word and not the tick itself.
    lists_usable = r.grade_from_material ? 0 : 1;
    manual_values = r.auto_values ? 0 : 1;
    // Remembered so that the right column can start level with the first row of the left one.
    const int top = y;
    Tick(n, 35, y, "Holzg\x81te entspr. Materialdaten", &r.grade_from_material, &material_link_usable);
    y += 24;
    int count = 0;
    // The kinds must be read before the classes, and count is passed on before the second call
    // overwrites it.
    kind_entries = Choice_Entries(-1, &count);
    Text(n, 15, y, "Holzart");
    Add_Text_List_to_View_Area(n, 100, y, kind_entries.data(), Normal, 12, count, &r.timber_kind,
                               &lists_usable);
    y += 24;
    class_entries = Choice_Entries(r.timber_kind, &count);
    Text(n, 15, y, "Holzg\x81te");
    Add_Text_List_to_View_Area(n, 100, y, class_entries.data(), Normal, 12, count, &r.timber_class,
                               &lists_usable);
    y += 24;
    Tick(n, 35, y, "Kennwerte automatisch ermitteln", &r.auto_values);
    y += 24;
    double* first;
    // The record type decides at compile time. The test has to be for k_red, since the DIN record
    // has a k_m too, which there is the lateral buckling factor; in the Eurocode record k_m
    // belongs to this section.
    if constexpr (requires { r.k_red; }) {
        Indexed(n, 15, y, "k", "red");
        first = &r.k_red;
    } else {
        Indexed(n, 15, y, "k", "m");
        first = &r.k_m;
    }
    Number(n, 100, y, first, "%5.2f", &manual_values);
    y += 24;
    // Right column: the seven characteristic values.
    struct Row {
        const char *base, *index, *format;
        double* value;
    } rows[7] = {{"E", "0,mean", "%5.0f", &r.e_0_mean}, {"E", "0,05", "%5.0f", &r.e_0_05},
                 {"G", "mean", "%5.0f", &r.g_mean},     {"f", "m,k", "%5.2f", &r.f_m_k},
                 {"f", "t,0,k", "%5.2f", &r.f_t_0_k},   {"f", "c,0,k", "%5.2f", &r.f_c_0_k},
                 {"f", "v,k", "%5.2f", &r.f_v_k}};
    // Seven rows at a pitch of 18, tighter than the 24 of the left column. The unit's exponent is
    // a separate small text set 4 pixels higher.
    for (int k = 0; k < 7; ++k) {
        const int ry = top + 18 * k;
        Indexed(n, 255, ry, rows[k].base, rows[k].index);
        Number(n, 310, ry, rows[k].value, rows[k].format, &manual_values);
        Text(n, 370, ry, "N/mm");
        Text(n, 402, ry - 4, "2", Small);
    }
    // Continues below the longer column: the left one ends at top + 120, the right one needs 18 *
    // 7 + 6 = 132, so the right one decides at present. The maximum keeps this right if rows are
    // added on the left.
    y = std::max(y, top + 18 * 7 + 6);
    // Compiled in for a record that has apply_k_h; the Eurocode one does. The factors depend on
    // the section's dimensions and on kind and class, so they are asked for again at each fill.
    if constexpr (requires { r.apply_k_h; }) {
        double shape = 1, kh_depth = 1, kh_width = 1, kcr = 1;
        Timber_Kh_Factors_Ec5(V().section, r.timber_kind, r.timber_class, &shape, &kh_depth,
                              &kh_width, &kcr);
        Text(n, 15, y, "Querschnittsabh\x84ngige Erh\x94hungsfaktoren anwenden:");
        y += 20;
        std::snprintf(line, sizeof line, "k     = %.2f zur Erh\x94hung der zul\x84ssigen Biegespannung",
                      kh_depth);
        Tick(n, 35, y, line, &r.apply_k_h);
        Text(n, 58, y + 2, "h", Small);
        y += 18;
        // Tension takes the smaller of the depth and width factors, bending the depth factor
        // alone. With 1.10 and 1.05, bending shows 1.10 and tension 1.05. One tick switches both.
        std::snprintf(line, sizeof line, "= %.2f zur Erh\x94hung der zul\x84ssigen Zugspannung",
                      std::min(kh_depth, kh_width));
        Text(n, 100, y, line);
        y += 6;
    }
    return y;
}

int Notch_Section(int n, int y, int* open, int* pending) {
    // Both registers edit the notches of the DIN record, so a notch entered in one appears in the
    // other. The selection sheet and Store treat them as one group for the same reason.
    Timber_Din_Record& d = V().din;
    const int a = d.notch_start, b = d.notch_end;
    // 0 means no notch at that end. A negative kind matches none of the cases and leaves the
    // summary empty, which Section accepts.
    const char* summary = a == 0 && b == 0   ? "keine"
                          : a >= 1 && b == 0 ? "am Stabanfang"
                          : a == 0 && b >= 1 ? "am Stabende"
                          : a >= 1 && b >= 1 ? "an beiden Enden"
                                             : nullptr;
    if (!Section(n, y, &open[2], pending, 2, "Einkerbungen", summary)) return y;
    Add_Bitmap_to_View_Area(n, Dlgkit_Picture("kerbex.bmp").c_str(), 15, y + 24, 175, y + 126, 1);
    Text(n, 15, y + 24 + 118, "nur f\x81r Rechteckquerschnitte");
    Text(n, 208, y + 24, "am Stabanfang");
    Text(n, 325, y + 24, "am Stabende");
    // Static, so that the path handed over as a pointer stays valid after the function returns.
    static std::string notches;
    notches = Dlgkit_Picture("Kerben.bmp");
    Add_Image_List_to_View_Area(n, 200, y + 32, notches.c_str(), 79, 84, 5, 0, &d.notch_start, &always);
    Add_Image_List_to_View_Area(n, 310, y + 32, notches.c_str(), 79, 84, 5, 0, &d.notch_end, &always);
    const int ey = y + 32 + 84 + 46;
    int* kinds[2] = {&d.notch_start, &d.notch_end};
    double* depths[2] = {&d.notch_depth_start, &d.notch_depth_end};
    for (int k = 0; k < 2; ++k) {
        const int x = k ? 310 : 200;
        // The depth field appears once a notch kind is chosen; the depth itself is not cleared
        // when the kind goes back to 0.
        if (*kinds[k] != 0) {
            Text(n, x, ey, "e =               cm");
            Number(n, x + 30, ey, depths[k], "%4.1f");
        } else {
            Text(n, x, ey, "keine");
        }
    }
    return ey + 8;
}

// One buckling axis: the automatic k_c with its effective length, or the k_c typed, or 1.0.
template <class R>
int Buckling_Axis(int n, int y, R& r, bool ec5, int axis, int* on, int* automatic, double* beta,
                  int* length_kind, double* s, double* lef, double* kc) {
    // Axis 2 is buckling about n with k c,z, and 1 is buckling about m with k c,y. The caller must
    // pass the pointers that belong to the same axis.
    const bool nz = axis == 2;
    const char* index = nz ? "c,z" : "c,y";
    Tick(n, 35, y, nz ? "Knicksicherheit um n-Achse" : "Knicksicherheit um m-Achse", on);
    y += 20;
    // Without the check the factor is written as 1.0 into the working record, so a number typed
    // before is lost and no stale reduction is stored.
    if (!*on) {
        *kc = 1.0;
        Indexed(n, 35, y, "k", index, Normal, C.brown);
        Text(n, 35 + 8 + 1 + 3 * 6, y, " = 1.00", Normal, C.brown);
        return y + 22;
    }
    const char* note = nz ? "= Knicken aus der Rahmenebene heraus" : "= Knicken in der Rahmenebene";
    if (!ec5) {
        Text(n, 35, y, note, Normal, C.brown);
        y += 20;
    }
    // The gaps in the text make room for the index, which is drawn over it in the small font.
    // Changing the wording before the gap means moving the index as well.
    std::snprintf(line, sizeof line, ec5 ? (nz ? "k     nach EC5 (6.26)" : "k     nach EC5 (6.25)")
                                         : "k     nach DIN 1052:2008-12 Gl(64)");
    Tick(n, 35, y, line, automatic);
    Text(n, 58, y + 2, index, Small);
    y += 20;
    // Effective length first, then k_c from it, both at every fill. Strength and stiffness come
    // from the record, so Table_Values must already have run, or k_c would belong to the previous
    // class.
    if (*automatic) {
        if (ec5) {
            Text(n, 55, y, note, Normal, C.brown);
            y += 20;
        }
        Indexed(n, 55, y, "l", "ef");
        Text(n, 78, y, "= \xBB s");
        y += 20;
        Text(n, 55, y, "\xBB =");
        Number(n, 85, y, beta, "%5.2f");
        y += 20;
        Text(n, 55, y, "s =");
        // The three choices write 1, 2 or 3 into length_kind: member length, length of the member
        // chain, or a typed length. The same number goes to the effective length functions.
        Add_Alternativ_Text_to_View_Area(n, 85, y, "Stabl\x84nge", Normal, C.black, 1, length_kind, &always);
        Add_Alternativ_Text_to_View_Area(n, 85, y + 16, "Stabzugl\x84nge", Normal, C.black, 2, length_kind, &always);
        Add_Alternativ_Text_to_View_Area(n, 85, y + 32, "Eingabe", Normal, C.black, 3, length_kind, &always);
        y += 48;
        // The field for s appears with the typed length alone; in the other two cases s is still
        // passed on together with the kind.
        if (*length_kind == 3) {
            Text(n, 85, y, "s =                  m");
            Number(n, 115, y, s, "%5.2f");
            y += 20;
        }
        *lef = ec5 ? Timber_Lef_Ec5(*beta, *length_kind, *s) : Timber_Lef_Din2008(*beta, *length_kind, *s);
        *kc = ec5 ? Timber_Kc_Ec5(V().section, axis, r.timber_kind, *lef, r.f_c_0_k, r.e_0_05)
                  : Timber_Kc_Din2008(V().section, axis, r.timber_kind, *lef, r.f_c_0_k, r.e_0_05);
        // The result is plain text and not a field, because the next fill would overwrite an entry
        // anyway.
        std::snprintf(line, sizeof line, "\x88 k     = %.5f", *kc);
        Text(n, 55, y, line);
        Text(n, 78, y + 2, index, Small);
        Add_Line_to_View_Area(n, 55, y + 3, 55 + Text_Pixel_Width_in_Font(line, Normal), y + 3, C.black);
        y += 22;
    } else {
        // In manual mode the field edits the factor directly, starting from the last value it had.
        Indexed(n, 55, y, "k", index);
        Text(n, 90, y, "= ");
        Number(n, 105, y, kc, "%7.5f");
        y += 22;
    }
    return y;
}

// Lays out the ultimate limit state section and works out the buckling factors on the way. Its
// return value is the next free text line, also when the section is folded or the check is off.
template <class R> int Uls_Section(int n, int y, R& r, bool ec5, int* open, int* pending) {
    if (!Section(n, y, &open[3], pending, 3, "Tragf\x84higkeitsnachweis",
                 r.uls_check ? "wird gef\x81hrt" : "wird nicht gef\x81hrt"))
        return y;
    y += 24;
    Tick(n, 35, y, "Tragf\x84higkeitsnachweis f\x81hren", &r.uls_check, &always, Heading);
    y += 22;
    if (!r.uls_check) return y;
    Text(n, 15, y, "Nachweise nach dem Ersatzstabverfahren:", Heading, C.brown);
    y += 22;
    // The n axis goes with the z factor and the m axis with the y factor; the mixed letters in
    // this pairing are intended.
    y = Buckling_Axis(n, y, r, ec5, 2, &r.buckling_n, &r.kcz_auto, &r.beta_n, &r.length_kind_n,
                      &r.s_n, &r.l_ef_n, &r.k_c_z);
    y = Buckling_Axis(n, y, r, ec5, 1, &r.buckling_m, &r.kcy_auto, &r.beta_m, &r.length_kind_m,
                      &r.s_m, &r.l_ef_m, &r.k_c_y);
    // The note concerns k c,y, so it is shown with the check about m. The two codes differ in how
    // the index is set into the first line.
    if (r.buckling_m) {
        if (ec5) {
            Text(n, 15, y, "Hinweis: Der hier ausgewiesene kc,y-Wert wird nur bei der", Normal, C.brown);
        } else {
            Text(n, 15, y, "Hinweis: Der hier ausgewiesene k    -Wert wird nur bei der", Normal, C.brown);
            Text(n, 15 + 8 * 31 + 1, y + 2, "c,y", Small, C.brown);
        }
        Text(n, 15, y + 14, "linearen Berechnung angesetzt. Bei einer Berechnung nach", Normal, C.brown);
        Text(n, 15, y + 28, "Theorie II. Ordnung wird er automatisch auf 1.0 gesetzt.", Normal, C.brown);
        y += 48;
    }
    // Lateral torsional buckling: k_crit of Eurocode 5, k_m of DIN 1052:2008.
    double* factor;
    const char* index;
    // In the Eurocode record k_m is a material value, so the factor must go to k_crit there.
    // Testing for k_crit keeps the two apart.
    if constexpr (requires { r.k_crit; }) {
        factor = &r.k_crit, index = "crit";
    } else {
        factor = &r.k_m, index = "m";
    }
    Tick(n, 35, y, "Kippsicherheit nachweisen", &r.ltb_check);
    y += 20;
    // As with the buckling axes, switching the check off resets the factor to 1.0.
    if (!r.ltb_check) {
        *factor = 1.0;
        const int x = Indexed(n, 35, y, "k", index, Normal, C.brown);
        Text(n, x + 4, y, "= 1.00", Normal, C.brown);
        return y + 22;
    }
    // The automatic factor is offered for rectangles alone. For another shape the automatic tick
    // is cleared in the record, so that the typed factor is the one that is stored as valid.
    if (!Rectangle()) {
        r.km_auto = 0;
        const int x = Indexed(n, 35, y, "k", index);
        Text(n, x + 4, y, "=");
        Number(n, x + 20, y, factor, "%7.5f");
        return y + 22;
    }
    Tick(n, 35, y, ec5 ? "k      nach EC5 (6.33)" : "k   nach DIN 1052:2008-12 Gl(68,70)", &r.km_auto);
    Text(n, 58, y + 2, index, Small);
    y += 20;
    if (r.km_auto) {
        Indexed(n, 55, y, "l", "ef");
        Text(n, 78, y, "=");
        Number(n, 95, y, &r.l_ef_ltb, "%5.2f");
        Text(n, 160, y, "m");
        y += 20;
        *factor = ec5 ? Timber_Kcrit_Ec5(V().section, r.timber_kind, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05)
                      : Timber_Km_Din2008(V().section, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05);
        // The Eurocode text has a wider gap, because the index "crit" is longer than "m".
        std::snprintf(line, sizeof line, ec5 ? "\x88 k        = %.5f" : "\x88 k     = %.5f", *factor);
        Text(n, 55, y, line);
        Text(n, 78, y + 2, index, Small);
        Add_Line_to_View_Area(n, 55, y + 3, 55 + Text_Pixel_Width_in_Font(line, Normal), y + 3, C.black);
        y += 22;
    } else {
        const int x = Indexed(n, 55, y, "k", index);
        Text(n, x + 4, y, "=");
        Number(n, x + 20, y, factor, "%7.5f");
        y += 22;
    }
    return y;
}

template <class R> int Sls_Section(int n, int y, R& r, bool ec5, int* open, int* pending) {
    // The DIN record has two separate checks and the section counts as active if one of them is
    // on. The other record has a single flag, sls_rare, which then stands for the whole check.
    bool on = r.sls_rare != 0;
    if constexpr (requires { r.sls_quasi_permanent; }) on = on || r.sls_quasi_permanent;
    if (!Section(n, y, &open[4], pending, 4, "Gebrauchstauglichkeitsnachweise",
                 on ? "wird gef\x81hrt" : "wird nicht gef\x81hrt"))
        return y;
    y += 24;
    // Decides whether the camber rows follow: under DIN with the quasi-permanent check, under
    // Eurocode 5 with the check itself.
    bool camber = false;
    if constexpr (requires { r.sls_quasi_permanent; }) {
        Tick(n, 35, y, "Nachweis in der seltenen Bemessungssituation f\x81hren", &r.sls_rare, &always, Heading);
        y += 20;
        Tick(n, 35, y, "Nachweis in der quasist\x84ndigen Bemessungssituation f\x81hren",
             &r.sls_quasi_permanent, &always, Heading);
        y += 22;
        camber = r.sls_quasi_permanent != 0;
    } else {
        Tick(n, 35, y, "Gebrauchstauglichkeitsnachweis f\x81hren", &r.sls_rare, &always, Heading);
        y += 22;
        camber = r.sls_rare != 0;
    }
    if (!on) return y;
    Text(n, 15, y, "f\x81r Verformungen in n-Richtung:", Heading, C.brown);
    Tick(n, 252, y, "Vergleichsl\x84nge = Stabl\x84nge", &r.lc_n_is_length);
    y += 22;
    // The length can be typed as long as it is not tied to the member length.
    manual_lc_n = r.lc_n_is_length ? 0 : 1;
    Indexed(n, 15, y, "Vergleichsl\x84nge des Stabes:  l", "v");
    Number(n, 260, y, &r.l_c_n, "%5.2f", &manual_lc_n);
    // Refers to the item added last, so it has to stay directly behind the number field. While the
    // field is inactive it reads "autom." and not a number that does not apply.
    Set_Last_Item_Inactive_Text(n, "autom.");
    Text(n, 325, y, "m");
    Tick(n, 350, y, "Kragarm", &r.cantilever_n);
    y += 24;
    // Under DIN with the rare check alone the section ends here; the camber in the record stays as
    // it is.
    if (!camber) return y;
    Text(n, 15, y, "\x9A" "berh\x94hung im lastfreien Zustand:", Heading, C.brown);
    y += 22;
    Indexed(n, 15, y, "w", "0");
    Text(n, 35, y, "=");
    Number(n, 50, y, &r.camber, "%4.1f");
    Text(n, 110, y, ec5 ? "cm in [-n]-Richtung" : "cm in (-)n-Richtung");
    y += 22;
    Text(n, 15, y, "Der Verlauf der \x9A" "berh\x94hung wird als parabelf\x94rmig \x81" "ber den", Normal, C.brown);
    Text(n, 15, y + 14, "Stabzug angenommen, wenn der Stab Teil eines Stabzuges ist.", Normal, C.brown);
    Text(n, 15, y + 28, "Andernfalls wird er als parabelf\x94rmig \x81" "ber den Stab angesetzt.", Normal, C.brown);
    return y + 40;
}

template <class R> int Fire_Section(int n, int y, R& r, bool ec5) {
    // No flag is passed, so this section cannot be folded and the answer of Section needs no test.
    Section(n, y, nullptr, nullptr, 5, "Brandschutznachweis", nullptr, C.red);
    y += 24;
    if (!Rectangle()) {
        Text(n, 15, y, "Der Brandschutznachweis ist nur f\x81r Rechteckquerschnitte aktivierbar.");
        return y + 20;
    }
    Tick(n, 35, y, "Nachweis f\x81r diesen Stab aktivieren", &r.fire_check, &always, Heading);
    y += 22;
    if (!r.fire_check) return y;
    // Depth is duration times rate: 30 minutes of softwood at 0.08 cm/min give 2.4 cm, and 60
    // minutes give 4.8 cm. It is worked out before the fields are added, so they show the current
    // number.
    if (r.charring_auto)
        r.charring_depth = r.fire_duration * Charring_Rate(ec5, r.timber_kind, r.hardwood_beech);
    // Two opposite words: the duration can be edited in automatic mode, where the depth follows
    // from it, and the depth in manual mode.
    auto_charring = r.charring_auto ? 1 : 0;
    manual_charring = r.charring_auto ? 0 : 1;
    Text(n, 15, y, "Brandbeanspruchung");
    Text(n, 200, y, "geforderte Feuerwiderstandsdauer");
    y += 8;
    static std::string fire;
    fire = Dlgkit_Picture("Brand.bmp");
    Add_Image_List_to_View_Area(n, 15, y, fire.c_str(), 79, 84, 5, 0, &r.fire_exposure, &always);
    Text(n, 200, y + 20, "t  =               Minuten");
    if (!ec5) Text(n, 208, y + 22, "f", Small);
    Number(n, 240, y + 20, &r.fire_duration, "%4.0f", &auto_charring);
    y += 84 + 30;
    Text(n, 15, y, ec5 ? "ideelle" : "Abbrandtiefe");
    if (ec5) Text(n, 15, y + 14, "Abbrandtiefe");
    Tick(n, 200, y, "automatisch", &r.charring_auto);
    y += 30;
    if (ec5) {
        Text(n, 15, y, "d         = \xBB   t =                 cm");
        Text(n, 23, y + 2, "char,n         n", Small);
    } else {
        Text(n, 15, y, "d = \xBB   t   =                  cm");
        Text(n, 15 + 8 * 5 + 1, y + 2, "n    f", Small);
    }
    Number(n, 200, y, &r.charring_depth, "%5.2f", &manual_charring);
    y += 24;
    // Beech or other matters for hardwood alone, since Charring_Rate looks at the flag for kind 1.
    if (r.timber_kind == 1) {
        Text(n, 15, y, "Laubholzart");
        Add_Alternativ_Text_to_View_Area(n, 120, y, "Buche", Normal, C.black, 1, &r.hardwood_beech, &always);
        Add_Alternativ_Text_to_View_Area(n, 200, y, "Sonstige", Normal, C.black, 0, &r.hardwood_beech, &always);
        y += 22;
    }
    return y;
}

void Limit_Rows(int n, int& y, const char* const* labels, const char* const* indexes, int rows,
                double* const* limits) {
    // Row k takes limits[2 * k] for the span and limits[2 * k + 1] for the cantilever, so the
    // array needs twice as many pointers as there are rows. y is moved on by 20 per row for the
    // caller.
    for (int k = 0; k < rows; ++k) {
        Indexed(n, 20, y, labels[k], indexes[k]);
        Text(n, 120, y, "\xF3  l  /");
        Text(n, 152, y + 2, "v", Small);
        Number(n, 175, y, limits[2 * k], "%3.0f");
        Text(n, 240, y, "Kragarm: l  /");
        Text(n, 320, y + 2, "v", Small);
        Number(n, 340, y, limits[2 * k + 1], "%3.0f");
        y += 20;
    }
}

void Apply_Pending(int* open, int& pending) {
    // A pending number of 2 turns over open[1]. The range test guards the five-element array, and
    // the reset makes sure one click toggles once.
    if (pending >= 1 && pending <= 5) open[pending - 1] = !open[pending - 1];
    pending = 0;
}

// The values after the code in the structure's settings, at every fill of a DIN register.
void Standard_Settings() {
    if (!G.service_class) return;
    // While a "nach Norm" flag is set, its values are written back at every fill, so typed numbers
    // last only with the flag off. The order is that of the rows: permanent, earthquake,
    // accidental.
    if (*G.gamma_standard) *G.gamma_m[0] = 1.3, *G.gamma_m[1] = 1.3, *G.gamma_m[2] = 1.0;
    if (*G.kmod_standard) {
        // Classes 0 and 1 share one row of factors, class 2 has its own: for the shortest duration
        // 1.1 against 0.9. A class outside 0 to 2 leaves both k mod and k def alone.
        const int c = *G.service_class;
        static const double low[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, wet[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        if (c >= 0 && c <= 2)
            for (int k = 0; k < 5; ++k)
                G.kmod[k] = c == 2 ? wet[k] : low[k];
        if (c == 0) *G.kdef = 0.6;
        if (c == 1) *G.kdef = 0.8;
        if (c == 2) *G.kdef = 2.0;
    }
    if (*G.limits_standard) {
        // Pairs of span and cantilever, the cantilever with half the number: l/300 beside l/150,
        // l/200 beside l/100.
        static const double standard[6] = {300, 150, 200, 100, 200, 100};
        for (int k = 0; k < 6; ++k)
            *G.limits[k] = standard[k];
    }
}

// Lays out the old code's register, whose three ticks and factor are kept directly in the working
// values and not in a record.
void Fill_Din88(int n) {
    Timber_Sheet_Values& v = V();
    int x = 25, y = 25;
    Add_Rectangle_to_View_Area(n, x - 5, y - 12, x + 380, y + 4, C.green);
    Text(n, x, y, "Elastischer Querschnittsnachweis nach DIN 1052:88 (alte Norm)", Heading, C.white);
    y += 30;
    Tick(n, 45, y, "Nachweis f\x81r Zug/Druck und Biegung", &v.din88[0]);
    y += 22;
    // The method is usable with the first check on, its factor with both ticks on. The refill
    // after a change is what brings these words up to date.
    din88_omega_method = v.din88[0] ? 1 : 0;
    Tick(n, 65, y, "\xD0-Verfahren anwenden", &v.din88[2], &din88_omega_method);
    y += 22;
    din88_omega_value = v.din88[0] && v.din88[2] ? 1 : 0;
    Text(n, 65, y, "mit \xD0 =");
    Number(n, 125, y, &v.omega, "%5.2f", &din88_omega_value);
    Text(n, 195, y - 7, "nur f\x81r lineare", Small);
    Text(n, 195, y + 5, "Nachweise", Small);
    y += 30;
    Tick(n, 45, y, "Nachweis f\x81r Querkraft", &v.din88[1]);
    // A material of the newer generation is only warned about; the ticks above stay usable.
    if (Material_Code() != 1) {
        y += 50;
        Text(n, 45, y, "Warnung:", Heading, C.red);
        y += 18;
        Text(n, 45, y, "Dem hier bearbeiteten Stab ist aktuell ein Material der", Normal, C.red);
        y += 16;
        Text(n, 45, y, "DIN 1052:2008 zugeordnet (siehe:Querschnittsangaben).", Normal, C.red);
        y += 16;
        Text(n, 45, y, "Er kann nicht nach DIN 1052:88 nachgewiesen werden.", Normal, C.red);
    }
}

void Fill_Din2008(int n) {
    Timber_Din_Record& r = V().din;
    int y = 25;
    // The summary says "standard" if all three groups follow the code; it is worked out before the
    // bar, which shows it even when folded.
    const bool standard = *G.gamma_standard && *G.kmod_standard && *G.limits_standard;
    if (Section(n, y, &din_open[0], &din_pending, 0, "globale Einstellungen",
                standard ? "standard" : "modifiziert")) {
        y += 24;
        Text(n, 8, y, "Globale Einstellungen gelten stabunabh\x84ngig f\x81r das gesamte Bauwerk",
             Normal, C.brown);
        y += 22;
        Text(n, 20, y, "Nutzungsklasse des Bauwerks:");
        Add_Text_List_to_View_Area(n, 215, y, service_entries, Normal, 2, 3, G.service_class, &always);
        y += 24;
        Tick(n, 20, y, "Materialsicherheitsbeiwerte nach Norm", G.gamma_standard);
        y += 20;
        // The fields appear once the group is taken off the code. They start with the code's
        // values, since Standard_Settings wrote those while the flag was on.
        if (!*G.gamma_standard) {
            Text(n, 40, y, "Bemessungssituation");
            Indexed(n, 260, y, "\xC0", "M");
            y += 20;
            static const char* const rows[3] = {"st\x84ndig u. vor\x81" "bergehend", "Erdbeben",
                                                "au\xE1" "ergew\x94hnlich"};
            for (int k = 0; k < 3; ++k, y += 20) {
                Text(n, 40, y, rows[k]);
                Number(n, 250, y, G.gamma_m[k], "%5.2f");
            }
        }
        Tick(n, 20, y, "Modifikationsbeiwerte nach Norm", G.kmod_standard);
        y += 20;
        if (!*G.kmod_standard) {
            Text(n, 40, y, "Lasteinwirkungsdauer");
            Indexed(n, 260, y, "k", "mod");
            y += 20;
            static const char* const rows[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
            for (int k = 0; k < 5; ++k, y += 20) {
                Text(n, 40, y, rows[k]);
                Number(n, 250, y, &G.kmod[k], "%5.2f");
            }
            Text(n, 40, y, "Verform.-beiwert:");
            Indexed(n, 200, y, "k", "def");
            Text(n, 230, y, "=");
            Number(n, 250, y, G.kdef, "%5.2f");
            y += 22;
        }
        Tick(n, 20, y, "Grenzwerte f\x81r Verformungen nach Norm", G.limits_standard);
        y += 20;
        if (!*G.limits_standard) {
            Text(n, 20, y, "f\x81r seltene Bemessungssituation:");
            y += 20;
            static const char* const labels[3] = {"w", "w    - w", "w     -  w"};
            static const char* const indexes[3] = {"Q,inst", "fin        G,inst", "fin"};
            Limit_Rows(n, y, labels, indexes, 2, G.limits);
            Text(n, 20, y, "f\x81r quasist\x84ndige Bemessungssituation:");
            y += 20;
            // The third row has its own heading, so it gets a second call with shifted arrays:
            // labels + 2 goes with limits + 4, as each row uses two limits.
            Limit_Rows(n, y, labels + 2, indexes + 2, 1, G.limits + 4);
            Text(n, 20 + 8 * 7 + 1, y - 18, "0", Small);
        }
    }
    y += 24;
    // Each section answers the line where it ended and 24 pixels are added as the gap, so folding
    // one moves up what follows. The flag array is indexed by section: 1 material, 2 notches, 3
    // ultimate and 4 serviceability.
    y = Material_Section(n, y, r, din_open, &din_pending) + 24;
    y = Notch_Section(n, y, din_open, &din_pending) + 24;
    y = Uls_Section(n, y, r, false, din_open, &din_pending) + 24;
    y = Sls_Section(n, y, r, false, din_open, &din_pending) + 24;
    Fire_Section(n, y, r, false);
}

} // namespace

// Rebuilds the Eurocode register from the working values. The answer is 1 if the area was filled
// and 0 if the area is not in use. It can be called by itself, so it fetches colours and settings
// on its own.
int Fill_Timber_Register_Ec5(int n) {
    Fetch_Colours();
    Apply_Pending(ec5_open, ec5_pending);
    // The annex is chosen before anything is laid out, so the limits, the flag and the name below
    // already belong to the new choice. The request is cleared first, so that another fill during
    // the selection would not open it again.
    if (nad_request) {
        nad_request = 0;
        Select_NAD_Sheet();
    }
    // The service class pointer doubles as the sign that the settings have been fetched.
    if (!G.service_class) Fetch_Globals();
    if (!View_Area_Used(n)) return 0;
    Clear_View_Area(n);
    Timber_Ec5_Record& r = V().ec5;
    // The order matters: the link sets kind and class, the tables turn them into strengths, and
    // the sections below calculate with the strengths.
    Material_Link(r);
    Table_Values(r, true);
    if (r.auto_values) r.k_m = V().default_k_m;
    // Called before the reference is used for the summary and the rows, so both show the limits
    // after the annex has had its say.
    Ec5_Limits_From_NAD();
    Ec5_Deflection_Limits& L = Ec5_Limits();
    int y = 25;
    if (Section(n, y, &ec5_open[0], &ec5_pending, 0, "globale Einstellungen",
                L.limits_from_nad ? "standard" : "modifiziert")) {
        y += 24;
        Text(n, 8, y, "Globale Einstellungen gelten stabunabh\x84ngig f\x81r das gesamte Bauwerk",
             Normal, C.brown);
        y += 22;
        Text(n, 20, y, "Nutzungsklasse des Bauwerks:");
        Add_Text_List_to_View_Area(n, 215, y, service_entries, Normal, 2, 3, G.service_class, &always);
        y += 24;
        Tick(n, 20, y, "Grenzwerte f\x81r Verformungen entspr. NAD", &L.limits_from_nad);
        y += 22;
        // With the limits taken off the annex, the six numbers can be edited in place; they belong
        // to the structure and not to the member.
        if (!L.limits_from_nad) {
            static const char* const labels[3] = {"w", "w", "w"};
            static const char* const indexes[3] = {"inst", "fin", "net,fin"};
            double* limits[6];
            for (int k = 0; k < 6; ++k)
                limits[k] = &L.w[k];
            Limit_Rows(n, y, labels, indexes, 3, limits);
        }
        Text(n, 20, y, "Weitere Einstellungen k\x94nnen im nationalen Anwendungsdokument", Normal, C.brown);
        Text(n, 20, y + 14, "(NAD) vorgenommen werden.", Normal, C.brown);
        y += 34;
        Add_Drawn_Item_to_View_Area(n, 20, y - 14, 44, y + 6, nullptr, Draw_Flags);
        const char* name = Get_Active_NAD_Name();
        if (!name) name = "";
        Text(n, 50, y, name, Heading, C.green);
        // The click area reaches from the flag to the end of the name, so its width depends on the
        // active annex. The value it writes merely has to be nonzero for the request to be seen.
        Add_Click_Area_to_View_Area(n, 20, y - 14, 50 + Text_Pixel_Width_in_Font(name, Heading), y + 6,
                                    18, &nad_request);
        y += 8;
    }
    y += 24;
    y = Material_Section(n, y, r, ec5_open, &ec5_pending) + 24;
    y = Notch_Section(n, y, ec5_open, &ec5_pending) + 24;
    y = Uls_Section(n, y, r, true, ec5_open, &ec5_pending) + 24;
    y = Sls_Section(n, y, r, true, ec5_open, &ec5_pending) + 24;
    Fire_Section(n, y, r, true);
    Activate_View_Area(n);
    return 1;
}

// Fills the area with register 1, 2 or 3. The Eurocode has its own function with its own folding
// state; the two DIN registers share the preparation here. Answers 0 if the area is not in use.
int Fill_Timber_Register(int n, int reg) {
    Fetch_Colours();
    if (reg == 3) return Fill_Timber_Register_Ec5(n);
    Apply_Pending(din_open, din_pending);
    if (!G.service_class) Fetch_Globals();
    if (!View_Area_Used(n)) return 0;
    Clear_View_Area(n);
    Timber_Din_Record& r = V().din;
    Material_Link(r);
    Table_Values(r, false);
    // Overwrites k_red with the default of the section's shape as long as automatic values are on.
    if (r.auto_values) r.k_red = default_k_red;
    // Has to come before the layout, which shows the settings and judges whether they are
    // standard.
    Standard_Settings();
    if (reg == 1)
        Fill_Din88(n);
    else
        Fill_Din2008(n);
    Activate_View_Area(n);
    return 1;
}

double Timber_Default_K_Red(const Frame_Section* s) {
    if (!Is_Timber_Rectangle(s)) return 1.0;
    // Neither side may be more than four times the other, whichever comes first: 10 by 40 passes
    // because 4 * 10 >= 40, 10 by 41 does not. The reduced factor of 0.7 needs a rectangle that
    // passes, for a haunched member at both ends.
    auto fits = [](const double* d) { return 4 * d[1] >= d[0] && 4 * d[0] >= d[1]; };
    if (!fits(s->start)) return 1.0;
    if (s->haunched && !fits(s->end)) return 1.0;
    return 0.7;
}

const int* Timber_Selection_Flags(void) {
    // Filled with ones on first use, so everything is selected until the user takes something
    // away. The pointer leads to the live array, so later changes show through it.
    if (!selection_set) {
        for (int& f : selection)
            f = 1;
        selection_set = true;
    }
    return selection;
}

int Timber_Sheet_Selective(void) {
    return selective;
}

int Timber_Sheet_Register(void) {
    return shown_register;
}

double Timber_Sheet_Default_K_Red(void) {
    return default_k_red;
}

// Puts the sheet's remembered state back to its start: place, Eurocode register, all sections
// open, no pending clicks and a full selection.
void Reset_Timber_Sheet_Run(void) {
    place = Sheet_Place();
    selected_register = 3;
    selective = 0;
    // Clearing the mark is what makes the next call refill the array with ones.
    selection_set = false;
    Timber_Selection_Flags();
    for (int k = 0; k < 5; ++k)
        ec5_open[k] = din_open[k] = 1;
    ec5_pending = din_pending = nad_request = 0;
    shown_register = 0;
}

void Set_Timber_Sheet_Section(int ec5, int section, int open) {
    // Sections are counted from 0 to 4 here, unlike the pending numbers, which start at 1. Others
    // are ignored.
    if (section < 0 || section > 4) return;
    (ec5 ? ec5_open : din_open)[section] = open ? 1 : 0;
}

// Lets the user choose which groups a confirmation stores. It answers 1 on OK with the selection
// updated, and 0 on cancel or if the sheet cannot be opened, with the selection as before.
int Timber_Selective_Confirm_Sheet(void) {
    Timber_Selection_Flags();
    Fetch_Colours();
    const int W = 345, Hh = 450;
    const int mx = M_XPOS, my = M_YPOS;
    int l = mx - 222, t = my - 325, r = mx + 122, b = my + 124;
    // Gets the addresses because it may move the frame; everything below is placed relative to the
    // corrected corners.
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    Zoom_Rect_Animation(mx - 10, my - 10, mx + 10, my + 10, l, t, r, b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "Auswahl", 3, 1)) return 0;
    Set_Windows_Break_Button(2);
    Add_Single_Button_to_PS(r - 43, b - 27, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(l + 17, b - 27, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Escape_Area_to_PS(l + 5, t + 35, r - 5, b - 35, 1, 3);
    const int n = Init_View_Area(l + 5, t + 35, r - 5, b - 35, 0, 1);
    // The ticks of the 22 rows: row 15 shares the notch flag of row 5.
    static const int row_flag[22] = {
        TIMBER_COPY_DIN88,         TIMBER_COPY_DIN88_OMEGA,  TIMBER_COPY_DIN,
        TIMBER_COPY_DIN_MATERIAL,  TIMBER_COPY_DIN_NOTCHES,  TIMBER_COPY_DIN_ULS,
        TIMBER_COPY_DIN_STABILITY, TIMBER_COPY_DIN_SLS,      TIMBER_COPY_DIN_LENGTHS,
        TIMBER_COPY_DIN_CAMBER,    TIMBER_COPY_DIN_FIRE,     TIMBER_COPY_DIN_EXPOSURE,
        TIMBER_COPY_EC5,           TIMBER_COPY_EC5_MATERIAL, TIMBER_COPY_DIN_NOTCHES,
        TIMBER_COPY_EC5_ULS,       TIMBER_COPY_EC5_STABILITY, TIMBER_COPY_EC5_SLS,
        TIMBER_COPY_EC5_LENGTHS,   TIMBER_COPY_EC5_CAMBER,   TIMBER_COPY_EC5_FIRE,
        TIMBER_COPY_EC5_EXPOSURE};
    static const char* const texts[22] = {
        "Register DIN 1052:88", "inklusive \xD0-Wert", "Register DIN 1052:2008",
        "Materialkennwerte", "Einkerbungen", "Tragf\x84higkeitsnachweis",
        "inklusive Knick- und Kippbeiwerte", "Gebrauchstauglichkeitsnachweise",
        "inklusive Vergleichsl\x84nge", "inklusive \x9A" "berh\x94hung", "Brandschutznachweis",
        "inklusive Brandbeanspruchung", "Register Eurocode 5", "Materialkennwerte",
        "Einkerbungen", "Tragf\x84higkeitsnachweis", "inklusive Knick- und Kippbeiwerte",
        "Gebrauchstauglichkeitsnachweise", "inklusive Vergleichsl\x84nge",
        "inklusive \x9A" "berh\x94hung", "Brandschutznachweis", "inklusive Brandbeanspruchung"};
    // The parent row of each row (-1 always usable); rows with a grandparent use a combined flag.
    static const int parent[22] = {-1, 0, -1, 2, 2, 2, 5, 2, 7, 7, 2, 10,
                                   -1, 12, 12, 12, 15, 12, 17, 17, 12, 20};
    // Working copy of the selection: the rows change this one, so leaving through cancel needs no
    // undoing.
    int ticks[TIMBER_COPY_GROUPS];
    std::memcpy(ticks, selection, sizeof ticks);
    // Like ticks, this is pointed to by the items of the area, so it must stay in place until the
    // area is closed.
    int combined[22] = {};
    auto recompute = [&]() {
        for (int k = 0; k < 22; ++k) {
            const int p = parent[k];
            if (p < 0) continue;
            const int pp = parent[p];
            // A row is usable if its parent and, where there is one, its grandparent are ticked.
            // Row 6 hangs on row 5 and that on row 2, so it needs both. Two steps are enough
            // because the table is no deeper.
            combined[k] = ticks[row_flag[p]] && (pp < 0 || ticks[row_flag[pp]]) ? 1 : 0;
        }
    };
    auto fill = [&]() {
        recompute();
        Clear_View_Area(n);
        Add_Rectangle_to_View_Area(n, 0, 0, 58, 380, Nearest_RGB_Color(176, 255, 216));
        Add_Rotated_Text_to_View_Area(n, 20, 365, "selektiv best\x84tigen: ", Normal, C.black, 90);
        Add_Rotated_Text_to_View_Area(n, 36, 365,
                                      "Nur die hier ausgew\x84hlten Eigenschaften werden \x81" "bernomen",
                                      Normal, C.black, 90);
        int y = 20;
        for (int k = 0; k < 22; ++k) {
            // The position follows from the parent table: a header at 90, its children at 110,
            // their children at 130. Headers after the first get 20 extra pixels, so row 2 stands
            // at 20 + 2 * 16 + 20 = 72.
            const bool header = parent[k] < 0;
            if (header && k > 0) y += 20;
            const int x = header ? 90 : parent[parent[k]] < 0 ? 110 : 130;
            Add_Logical_Text_to_View_Area(n, x, y, texts[k], header ? Heading : Normal, C.black,
                                          &ticks[row_flag[k]], header ? &always : &combined[k]);
            y += 16;
        }
    };
    fill();
    msStCu(l + 27, b - 17);
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(2);
        if (code == 1 || code == 2) break;
        // A changed tick may alter what is usable below it, hence the complete refill.
        if (code == 3 && Run_View_Area(n)) {
            fill();
            Activate_View_Area(n);
        }
    }
    Close_View_Area(n);
    Undefine_Prop_Sheet();
    (void)W, (void)Hh;
    if (code != 1) return 0;
    std::memcpy(selection, ticks, sizeof selection);
    return 1;
}

namespace {

// The selection as it acts: a row counts only while each row above it is ticked too; the
// notches go with either register.
void Effective_Selection(int out[TIMBER_COPY_GROUPS]) {
    // Starts from the raw ticks, so the three register headers, which have no parent, pass
    // unchanged.
    const int* s = Timber_Selection_Flags();
    for (int k = 0; k < TIMBER_COPY_GROUPS; ++k)
        out[k] = s[k];
    out[TIMBER_COPY_DIN88_OMEGA] = s[TIMBER_COPY_DIN88] && s[TIMBER_COPY_DIN88_OMEGA];
    const int din_groups[] = {TIMBER_COPY_DIN_MATERIAL, TIMBER_COPY_DIN_ULS, TIMBER_COPY_DIN_SLS,
                              TIMBER_COPY_DIN_FIRE};
    for (int g : din_groups)
        out[g] = s[TIMBER_COPY_DIN] && s[g];
    // Takes the parent from out and not from s, since out already includes the register's tick.
    // The loop above must therefore run first: with DIN unticked, the ultimate group is 0 and the
    // stability group follows, although both are still ticked in s.
    out[TIMBER_COPY_DIN_STABILITY] = out[TIMBER_COPY_DIN_ULS] && s[TIMBER_COPY_DIN_STABILITY];
    out[TIMBER_COPY_DIN_LENGTHS] = out[TIMBER_COPY_DIN_SLS] && s[TIMBER_COPY_DIN_LENGTHS];
    out[TIMBER_COPY_DIN_CAMBER] = out[TIMBER_COPY_DIN_SLS] && s[TIMBER_COPY_DIN_CAMBER];
    out[TIMBER_COPY_DIN_EXPOSURE] = out[TIMBER_COPY_DIN_FIRE] && s[TIMBER_COPY_DIN_EXPOSURE];
    const int ec5_groups[] = {TIMBER_COPY_EC5_MATERIAL, TIMBER_COPY_EC5_ULS, TIMBER_COPY_EC5_SLS,
                              TIMBER_COPY_EC5_FIRE};
    for (int g : ec5_groups)
        out[g] = s[TIMBER_COPY_EC5] && s[g];
    out[TIMBER_COPY_EC5_STABILITY] = out[TIMBER_COPY_EC5_ULS] && s[TIMBER_COPY_EC5_STABILITY];
    out[TIMBER_COPY_EC5_LENGTHS] = out[TIMBER_COPY_EC5_SLS] && s[TIMBER_COPY_EC5_LENGTHS];
    out[TIMBER_COPY_EC5_CAMBER] = out[TIMBER_COPY_EC5_SLS] && s[TIMBER_COPY_EC5_CAMBER];
    out[TIMBER_COPY_EC5_EXPOSURE] = out[TIMBER_COPY_EC5_FIRE] && s[TIMBER_COPY_EC5_EXPOSURE];
    out[TIMBER_COPY_DIN_NOTCHES] =
        s[TIMBER_COPY_DIN_NOTCHES] && (s[TIMBER_COPY_DIN] || s[TIMBER_COPY_EC5]);
}

// Copies the working values to the section group by group. Fields of a group left out keep what
// the section had before.
void Store(Frame_Section* sec) {
    Timber_Sheet_Values& v = V();
    int f[TIMBER_COPY_GROUPS];
    Effective_Selection(f);
    // Without a selective confirmation every group passes, whatever the selection says.
    auto on = [&](int g) { return !selective || f[g]; };
    // The three ticks are packed into bits 1, 2 and 4, so ticks 1, 0, 1 become 5.
    // Edit_Timber_Member_Params unpacks them in the same way.
    if (on(TIMBER_COPY_DIN88)) sec->din88_checks = (v.din88[0] ? 1 : 0) + 2 * (v.din88[1] ? 1 : 0) +
                                                   4 * (v.din88[2] ? 1 : 0);
    if (on(TIMBER_COPY_DIN88_OMEGA)) sec->din88_omega = v.omega;
    Timber_Din_Record& t = sec->din;
    const Timber_Din_Record& d = v.din;
    if (on(TIMBER_COPY_DIN_MATERIAL)) {
        t.grade_from_material = d.grade_from_material, t.timber_kind = d.timber_kind;
        t.timber_class = d.timber_class, t.auto_values = d.auto_values;
        t.k_red = d.k_red, t.e_0_mean = d.e_0_mean, t.e_0_05 = d.e_0_05, t.g_mean = d.g_mean;
        t.f_m_k = d.f_m_k, t.f_t_0_k = d.f_t_0_k, t.f_c_0_k = d.f_c_0_k, t.f_v_k = d.f_v_k;
    }
    // Notches need a rectangle as well as the tick; for another shape the section's own values
    // stay.
    if (on(TIMBER_COPY_DIN_NOTCHES) && Is_Timber_Rectangle(sec)) {
        t.notch_start = d.notch_start, t.notch_end = d.notch_end;
        t.notch_depth_start = d.notch_depth_start, t.notch_depth_end = d.notch_depth_end;
    }
    if (on(TIMBER_COPY_DIN_ULS)) t.uls_check = d.uls_check;
    // Ticks, lengths and factors go together, so a stored factor matches the effective length it
    // was worked out from.
    if (on(TIMBER_COPY_DIN_STABILITY)) {
        t.buckling_n = d.buckling_n, t.kcz_auto = d.kcz_auto, t.buckling_m = d.buckling_m;
        t.kcy_auto = d.kcy_auto, t.length_kind_m = d.length_kind_m, t.length_kind_n = d.length_kind_n;
        t.ltb_check = d.ltb_check, t.km_auto = d.km_auto, t.l_ef_n = d.l_ef_n, t.k_c_y = d.k_c_y;
        t.l_ef_m = d.l_ef_m, t.k_c_z = d.k_c_z, t.l_ef_ltb = d.l_ef_ltb, t.k_m = d.k_m;
        t.beta_m = d.beta_m, t.beta_n = d.beta_n, t.s_m = d.s_m, t.s_n = d.s_n;
    }
    if (on(TIMBER_COPY_DIN_SLS)) t.sls_rare = d.sls_rare, t.sls_quasi_permanent = d.sls_quasi_permanent;
    if (on(TIMBER_COPY_DIN_LENGTHS)) {
        t.lc_n_is_length = d.lc_n_is_length, t.lc_m_is_length = d.lc_m_is_length;
        t.cantilever_n = d.cantilever_n, t.l_c_n = d.l_c_n, t.cantilever_m = d.cantilever_m;
        t.l_c_m = d.l_c_m;
    }
    if (on(TIMBER_COPY_DIN_CAMBER)) t.camber_direction = d.camber_direction, t.camber = d.camber;
    if (on(TIMBER_COPY_DIN_FIRE)) {
        t.fire_check = d.fire_check, t.charring_auto = d.charring_auto;
        t.hardwood_beech = d.hardwood_beech, t.fire_duration = d.fire_duration;
        t.charring_depth = d.charring_depth;
    }
    if (on(TIMBER_COPY_DIN_EXPOSURE)) t.fire_exposure = d.fire_exposure;
    // The order is fixed by Store_Ec5_Sheet_Values, which receives the flags by position. Notches
    // are absent because they were stored above through the DIN record.
    static const int ec5_groups[9] = {TIMBER_COPY_EC5,          TIMBER_COPY_EC5_MATERIAL,
                                      TIMBER_COPY_EC5_ULS,      TIMBER_COPY_EC5_STABILITY,
                                      TIMBER_COPY_EC5_SLS,      TIMBER_COPY_EC5_LENGTHS,
                                      TIMBER_COPY_EC5_CAMBER,   TIMBER_COPY_EC5_FIRE,
                                      TIMBER_COPY_EC5_EXPOSURE};
    int ec5_flags[9];
    for (int k = 0; k < 9; ++k)
        ec5_flags[k] = f[ec5_groups[k]];
    // The section's own g_05 is held across the call and put back, so storing the sheet does not
    // change it. The DIN group above leaves g_05 out too.
    const double g05 = sec->ec5.g_05;
    Store_Ec5_Sheet_Values(sec, selective, ec5_flags);
    sec->ec5.g_05 = g05;
}

// What the registers change of the structure: kept at the opening, put back on cancel.
struct Structure_State {
    // Full copies and not references, because the originals are edited while the sheet is open.
    NchwGlobalSettings settings;
    Ec5_Deflection_Limits limits;
};

} // namespace

// Edits the section's parameters in a modal sheet. It answers 0 without a section, on cancel or if
// the sheet cannot be opened, 1 after a confirmation, and 2 after a confirmation that asks to go
// on to the material sheet. The section's parameters are written from the working values by Store,
// after the loop.
int Edit_Timber_Member_Params(Frame_Section* section) {
    if (!section) return 0;
    Fetch_Colours();
    Timber_Selection_Flags();
    selective = 0;
    pxBuff(-1);
    // Comes before the record is copied below, so the working values start from the refreshed
    // state.
    Refresh_Timber_Din_Record(section);
    Timber_Sheet_Values& v = V();
    v.section = section;
    v.din88[0] = section->din88_checks & 1 ? 1 : 0;
    v.din88[1] = section->din88_checks & 2 ? 1 : 0;
    v.din88[2] = section->din88_checks & 4 ? 1 : 0;
    v.omega = section->din88_omega;
    v.din = section->din;
    Load_Ec5_Sheet_Values(section);
    Link_Ec5_Notch_Values(section, nullptr, nullptr, nullptr, nullptr);
    default_k_red = Timber_Default_K_Red(section);
    // Taken before the first fill, because a fill can already write standard values into the
    // structure's settings.
    const Structure_State kept{Nchw_Settings(), Ec5_Limits()};

    // Leaves 100 pixels of the screen free and stops at 700: a height of 768 gives 668, one of
    // 1080 gives 700.
    const int H = std::min(NPIXEL_Y - 100, 700);
    int x0 = 0, y0 = 0;
    if (!Open_Sheet_At(place, Sheet_W, H, Title, Code_Register + 2, &x0, &y0)) return 0;
    const int l = x0, t = y0, r = x0 + Sheet_W, b = y0 + H;
    pxFgc(GetQRNColor(-1));
    pxRect(l + 4, t + 36, l + 459, t + 60);
    const int reg = Add_Register_to_PS(l + 4, t + 36, r - 4, b - 34);
    Set_Register_Tab_Height(reg, 24);
    Add_Member_to_Register(reg, l + 4, l + 103, Code_Register, "DIN 1052:88");
    Add_Member_to_Register(reg, l + 104, l + 223, Code_Register + 1, "DIN 1052:2008");
    Add_Member_to_Register(reg, l + 224, l + 338, Code_Register + 2, "Eurocode 5");
    Set_Selected_Register_Member(reg, selected_register == 2 ? 2 : selected_register == 3 ? 3 : 1);
    Set_Windows_Break_Button(Code_Cancel);
    const int by = b - 27;
    const int cancel = Add_Single_Button_to_PS(l + 13, by, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + 144, by, "BemeProps");
    const int store = Add_Single_Button_to_PS(l + 270, by, Code_Store, 1, 0, SYMBOLIC_COPY_RASTER, 0);
    Set_Comment_to_Button_PS(store, "Holznachweisparameter speichern / laden");
    const int part = Add_Single_Button_to_PS(l + 396, by, Code_Selective, 1, 0, SYMBOLIC_PARTOK_RASTER, 0);
    Set_Comment_to_Button_PS(part, "selektiv best\x84tigen");
    Add_Single_Button_to_PS(l + 426, by, Code_Confirm, 1, 0, SYMBOLIC_OK_RASTER, 0);
    static const PSButtonImage face{54, 15, 0, nullptr};
    const int material = Add_Single_Button_to_PS(l + 400, t + 34, Code_Material_Sheet, 1, 0, &face, 0);
    Reset_Sheet_Button(material, 0, "Angaben best\x84tigen und zum\nMaterialeigenschaftsblatt\nwechseln");
    const int escape = Add_Escape_Area_to_PS(l + 7, t + 64, r - 27, b - 38, 1, Code_Area);
    Set_Escape_Area_to_MouseMoveEvent(escape);
    const int n = Init_View_Area(l + 7, t + 64, r - 7, b - 38, 0, 1);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("gtoamatr.bmp").c_str(), l + 404, t + 36, l + 443, t + 51,
                         201, -1, 192, 192, 192);
    pxFlsh();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // 0 is no register, so the first pass of the loop is sure to fill the area.
    int shown = 0, code = 0;
    for (;;) {
        if (shown != selected_register) {
            shown = selected_register;
            shown_register = shown;
            Change_Activity_PS(material, 1);
            Change_Activity_PS(escape, 1);
            Fill_Timber_Register(n, shown);
        }
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Area) {
            // Run_View_Area answers nonzero when something changed that calls for a new layout;
            // the refill then recomputes the derived values.
            if (Run_View_Area(n)) Fill_Timber_Register(n, shown);
        } else if (code >= Code_Register && code <= Code_Register + 2) {
            // Tab codes map to 1 to 3, for example 9003 to 3. The fill itself happens at the top
            // of the loop, where the change is noticed.
            selected_register = code - Code_Register + 1;
        } else if (code == Code_Store) {
            // The parameter sets may have replaced working values, so the register is laid out
            // again.
            if (Timber_Param_Sets()) Fill_Timber_Register(n, shown);
        } else if (code == Code_Selective) {
            // Leaving the selection sheet through cancel returns to this sheet, with selective
            // still 0.
            if (Timber_Selective_Confirm_Sheet()) {
                selective = 1;
                break;
            }
        } else if (code == Code_Material_Sheet || code == Code_Confirm || code == Code_Cancel) {
            break;
        }
    }
    Keep_Sheet_Place(place, x0, y0, Sheet_W, H);
    Close_View_Area(n);
    Undefine_Prop_Sheet();
    // Going on to the material sheet counts as a confirmation, so cancel is the one code that
    // discards. The section needs no restoring, because nothing of the working values was stored
    // in it yet.
    if (code == Code_Cancel) {
        // The structure's settings as they were: only a confirmation keeps what the registers did.
        Nchw_Settings() = kept.settings;
        Ec5_Limits() = kept.limits;
        return 0;
    }
    Store(section);
    // Hands on the raw ticks together with the selective mark, not the combined selection that
    // Store used.
    Set_Timber_Copy_Selection(selective, selection);
    return code == Code_Material_Sheet ? 2 : 1;
}
