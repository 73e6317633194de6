#include "vemoextr/loads/lkoverview.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/loads/lktimber.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"

#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

EditorNachweis* work_item = nullptr;
// The largest kmod of a collective's rows, after the timber rules.
LkgenKmodServices kmod_services{Lkassist_Max_Kmod, Lkassist_Max_Kmod_EC5};
int centre_x = -1, centre_y = -1;

bool nonlinear(const EditorNachweis* item) { return item->type && item->type->calculation_mode == 2; }
int type_id(const EditorNachweis* item) { return item->type ? item->type->id : item->type_id; }
bool timber(int id) { return id == 121 || id == 125 || id == 221 || id == 225; }
bool legend_type(int id) { return timber(id) || id == 31 || id == 39; }

// The row of a collective that names the number, or none.
const EditorLastkollektivRow* row_of(const EditorLastkollektiv* c, int number) {
    for (int i = 0; i < c->row_count; i++)
        if (c->rows[i].load_case == number) return &c->rows[i];
    return nullptr;
}

// The collectives of the list, as many as the count says.
std::vector<const EditorLastkollektiv*> collectives(const EditorNachweis* item) {
    std::vector<const EditorLastkollektiv*> v;
    for (const EditorLastkollektiv* c = item->lkom_head; c && int(v.size()) < item->lkom_count; c = c->next)
        v.push_back(c);
    return v;
}

std::string printf_string(const char* format, double value) {
    char b[64];
    std::snprintf(b, sizeof b, format, value);
    return b;
}
std::string printf_string(const char* format, int value) {
    char b[64];
    std::snprintf(b, sizeof b, format, value);
    return b;
}

// A cell of five characters: the total factor, or a dash.
std::string cell(const EditorLastkollektiv* c, int number) {
    const EditorLastkollektivRow* r = row_of(c, number);
    if (!r) return "  -  ";
    return printf_string("%5.2f", r->factor).substr(0, 5);
}

std::string kmod_text(double (*service)(int, const EditorLastkollektivRow*),
                      const EditorLastkollektiv* c) {
    if (!service) return "----";
    return printf_string("%.2f", service(c->row_count, c->rows));
}

double settings_gamma_m(const EditorLastkollektiv* c) {
    double persistent = 0, earthquake = 0, accidental = 0;
    Nchw_Get_Timber_Gamma_M(&persistent, &earthquake, &accidental);
    if (Nchw_Coll_Has_Accidental(c)) return accidental;
    if (Nchw_Coll_Has_Earthquake(c)) return earthquake;
    return persistent;
}

std::string ec5_gamma_m(const EditorLastkollektiv* c) {
    const EC5_Record* ec5 = Get_NAD_EC5();
    if (!ec5) return "----";
    return printf_string("%.2f", Nchw_Coll_Has_Accidental(c) ? ec5->gamma_m_accidental : ec5->gamma_m_solid);
}

void put(FILE* f, const std::string& s) { std::fputs(s.c_str(), f); }

void heading_lines(FILE* f, const EditorNachweis* item, const EditorGenerierungsvorschrift* rule,
                   bool legend) {
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", legend ? 2 : 1);
    if (rule)
        std::fprintf(f, " \xCEHLastkollektive der Generierungsvorschrift %d zum Nachweis %d\xCEr\n",
                     rule->number, item->number);
    else
        std::fprintf(f, " \xCEHLastkollektive zum Nachweis %d\xCEr\n", item->number);
    // Faktorisierung der Lastfälle. ...
    put(f, " Faktorisierung der Lastf\x84lle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n");
    if (legend) // BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben
        put(f, " BS=Bemessungssituation, SV=st\x84ndig und vor\x81" "bergehend, A=au\xE1" "ergew\x94hnlich, E=Erdbeben\n");
}

} // namespace

void Lkgen_Set_Work_Item(EditorNachweis* item) { work_item = item; }
EditorNachweis* Lkgen_Work_Item(void) { return work_item ? work_item : Nchw_Editor().current; }
void Lkgen_Set_Kmod_Services(const LkgenKmodServices& s) { kmod_services = s; }

const char* Lkgen_Situation_Text(const EditorLastkollektiv* c) {
    if (Nchw_Coll_Has_Accidental(c)) return "A ";
    if (Nchw_Coll_Has_Earthquake(c)) return "E ";
    return "SV";
}

int Lkgen_Output_List(EditorNachweis* item, const EditorGenerierungsvorschrift* rule, FILE* f) {
    if (!item || !f) return 1;
    const Load_Tables& t = Einw_Tables();
    int id = type_id(item);
    bool legend = legend_type(id);
    bool imperfections = nonlinear(item) && t.imperfections.count() > 0;
    int lcs = t.load_cases.count();
    int n = lcs + (imperfections ? t.imperfections.count() : 0);
    bool matrix = timber(id) ? n <= 22 : (id == 31 || id == 39) ? n <= 24 : n <= 25;
    std::vector<const EditorLastkollektiv*> list = collectives(item);
    heading_lines(f, item, rule, legend);
    if (!matrix) {
        put(f, "1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n");
        for (const EditorLastkollektiv* c : list) {
            std::fprintf(f, " \xCE{\xCER0xf00} \xCE" "bLK %d:", c->number);
            if (legend) std::fprintf(f, " (%s)", Lkgen_Situation_Text(c));
            put(f, "\xCEr\n");
            if (id == 121 || id == 125)
                put(f, " \xCE{\xCER0xf00} kmod=" + kmod_text(kmod_services.max_kmod, c) + "\xCEr\n");
            else if (id == 221 || id == 225)
                put(f, " \xCE{\xCER0xf00} kmod=" + kmod_text(kmod_services.max_kmod_ec5, c) + "\xCEr\n");
            for (int i = 0; i < c->row_count; i++)
                std::fprintf(f, " %3d %5.2f\n", c->rows[i].load_case, c->rows[i].factor);
        }
        put(f, "#END_OF_TEXT\n\n");
        return 1;
    }
    bool three = legend && imperfections;
    std::fprintf(f, "1 0 -1 -1 %d", three ? 3 : 2);
    if (n > 17) put(f, " 0 0 0 0 0 0 0 2");
    put(f, "\n");
    std::fprintf(f, "6.0 %.1f", 5.0 * lcs + 6.7);
    if (three) std::fprintf(f, " %.1f", 5.0 * n + 8);
    put(f, "\n");
    put(f, "  LK  ");
    for (const LastfallEntry& l : t.load_cases.entries) std::fprintf(f, "%4d ", l.number);
    if (imperfections) {
        put(f, " ");
        for (const ImperfektionEntry& i : t.imperfections.entries) std::fprintf(f, "%4d ", i.number);
    }
    if (id == 31 || id == 39) put(f, "   BS");
    if (timber(id)) put(f, "   BS  k\xCE\\mod\xCEr  \xC0\xCE\\M\xCEr");
    put(f, "\n");
    for (const EditorLastkollektiv* c : list) {
        std::fprintf(f, "%5d  ", c->number);
        for (const LastfallEntry& l : t.load_cases.entries) put(f, cell(c, l.number));
        if (imperfections) {
            put(f, " ");
            for (const ImperfektionEntry& i : t.imperfections.entries) put(f, cell(c, i.number));
        }
        if (legend) std::fprintf(f, "  %s", Lkgen_Situation_Text(c));
        if (id == 121 || id == 125)
            put(f, "  " + kmod_text(kmod_services.max_kmod, c) + printf_string(" %.2f", settings_gamma_m(c)));
        else if (id == 221 || id == 225)
            put(f, "  " + kmod_text(kmod_services.max_kmod_ec5, c) + " " + ec5_gamma_m(c));
        put(f, "\n");
    }
    put(f, "#END_OF_TEXT\n\n");
    return 1;
}

void Lkgen_Generated_Table(FILE* f) {
    const EditorNachweis* item = Lkgen_Work_Item();
    if (!item || !f) return;
    const Load_Tables& t = Einw_Tables();
    int a = t.load_cases.count();
    put(f, "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n");
    std::fprintf(f, "6.0 %f\n", a < 5 ? 30.0 : 5.0 * a + 7);
    put(f, " Last-  Faktoren der Lastf\x84lle  ");
    if (t.imperfections.count() > 0) {
        if (a >= 5) put(f, std::string(size_t(5 * a - 23), ' '));
        put(f, "Imperfekt.");
    }
    put(f, "\n");
    size_t width = a < 5 ? 24 : size_t(5 * a + 1);
    std::string line = " koll.";
    for (const LastfallEntry& l : t.load_cases.entries) line += printf_string("%5d", l.number);
    // The load-case part is filled with blanks to its width (counted behind " koll.").
    auto fill = [&](std::string& s, size_t start) {
        if (s.size() - start < width) s += std::string(width - (s.size() - start), ' ');
    };
    fill(line, 6);
    for (const ImperfektionEntry& i : t.imperfections.entries) line += printf_string("%5d", -i.number);
    put(f, line + "\n");
    int k = 0;
    for (const EditorLastkollektiv* c : collectives(item)) {
        std::string s = printf_string("%5d  ", ++k);
        size_t start = s.size();
        for (const LastfallEntry& l : t.load_cases.entries) {
            const EditorLastkollektivRow* r = row_of(c, l.number);
            s += r ? printf_string(" %.2f", r->factor) : "  -  ";
        }
        fill(s, start);
        for (const ImperfektionEntry& i : t.imperfections.entries) {
            const EditorLastkollektivRow* r = row_of(c, i.number);
            s += r ? printf_string(" %.2f", r->factor) : "  -  ";
        }
        put(f, s + "\n");
    }
    put(f, "#END_OF_TEXT\n\n");
}

void Lkgen_Overview_Size(const EditorNachweis* item, int* width, int* height) {
    const Load_Tables& t = Einw_Tables();
    int w = 35 * t.load_cases.count() + 150;
    if (w <= 449) w = 550;
    if (nonlinear(item)) w += 35 * t.imperfections.count();
    *width = std::min(w, NPIXEL_X - 15);
    *height = std::min(t.load_cases.width + 18 * item->lkom_count + 135, NPIXEL_Y - 15);
}

void Lkgen_Overview_Centre(int* x, int* y) {
    *x = centre_x;
    *y = centre_y;
}
void Lkgen_Forget_Overview_Centre(void) { centre_x = centre_y = -1; }

void Lkgen_Overview(void) {
    EditorNachweis* item = Lkgen_Work_Item();
    if (!item) return;
    const Load_Tables& t = Einw_Tables();
    int blue = Nearest_RGB_Color(0, 0, 100), red = Nearest_RGB_Color(200, 0, 0);
    int grey = Nearest_RGB_Color(200, 200, 200), list_grey = Nearest_RGB_Color(144, 144, 144);
    int black = Nearest_RGB_Color(0, 0, 0);
    int w, h;
    Lkgen_Overview_Size(item, &w, &h);
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int left = centre_x - w / 2, top = centre_y - h / 2, right = left + w - 1, bottom = top + h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    std::string title;
    if (item->number < 1) // Übersicht über die generierten Lastkollektive ...
        title = "\x9A" "bersicht \x81" "ber die generierten Lastkollektive entspr. der aktuellen Einstellungen";
    else
        title = std::string("\x9A" "bersicht \x81" "ber alle Lastkollektive zum Nachweis: ") + Trim_Blanks(item->name);
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, title.c_str(), 1, 1)) return;
    Set_Windows_Break_Button(1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int area = Init_View_Area(left + 8, top + 40, right - 8, bottom - 8, 1, 1);
    std::vector<const EditorLastkollektiv*> list = collectives(item);
    Pop_RFont(0);
    int widest = 0;
    for (const EditorLastkollektiv* c : list) widest = std::max(widest, Text_Pixel_Width(Trim_Blanks(c->name)));
    Push_RFont();
    int x0 = list.empty() ? 20 : widest + 20;
    bool imps = nonlinear(item);
    int lcs = t.load_cases.count(), ims = imps ? t.imperfections.count() : 0;
    int columns = lcs + ims;
    int x_end = x0 + 35 * columns;
    int y_last = 59 + 18 * (int(list.size()) - 1) + 6;
    if (area >= 0) {
        Add_Text_to_View_Area(area, 15, 35, "Faktoren", 0, blue, 0);
        for (size_t r = 0; r < list.size(); r++)
            Add_Text_to_View_Area(area, 10, 59 + 18 * int(r), Trim_Blanks(list[r]->name), 0, black, 0);
        if (lcs > 2) Add_Text_to_View_Area(area, x0 + 13, 19, "Lastf\x84lle ....", 0, list_grey, 0);
        if (ims > 0) Add_Text_to_View_Area(area, x0 + 35 * lcs + 13, 19, "Imperfektionen ....", 0, list_grey, 0);
        auto column = [&](int k, int number, const char* header, const char* text, int colour) {
            int x = x0 + 35 * k;
            Add_Text_to_View_Area(area, x + 17 - Text_Pixel_Width(header) / 2, 38, header, 0, colour, 0);
            for (size_t r = 0; r < list.size(); r++) {
                int y = 59 + 18 * int(r);
                const EditorLastkollektivRow* row = row_of(list[r], number);
                if (row) {
                    std::string v = printf_string("%.2f", row->factor);
                    Add_Text_to_View_Area(area, x + 17 - Text_Pixel_Width(v.c_str()) / 2, y, v.c_str(), 0, blue, 0);
                } else {
                    Add_Line_to_View_Area(area, x + 10, y - 4, x + 25, y - 4, grey);
                }
            }
            Add_Rotated_Text_to_View_Area(area, x + 22, y_last + 8, text, 0, colour, 270);
            Add_Line_to_View_Area(area, x, 25, x, y_last, black);
        };
        int k = 0;
        char header[16];
        for (const LastfallEntry& l : t.load_cases.entries) {
            std::snprintf(header, sizeof header, "%d", l.number);
            column(k++, l.number, header, l.label, black);
        }
        if (imps)
            for (const ImperfektionEntry& i : t.imperfections.entries) {
                std::snprintf(header, sizeof header, "%d", i.number);
                column(k++, i.number, header, i.label, red);
            }
        Add_Line_to_View_Area(area, x_end, 25, x_end, y_last, black);
        Add_Line_to_View_Area(area, x0, 25, x_end, 25, black);
        Add_Line_to_View_Area(area, 0, 43, x_end, 43, black);
        Add_Line_to_View_Area(area, 0, 44, x_end, 44, black);
        for (size_t r = 1; r < list.size(); r++)
            Add_Line_to_View_Area(area, 0, 59 + 18 * int(r) - 12, x_end, 59 + 18 * int(r) - 12, grey);
        Add_Line_to_View_Area(area, 0, y_last, x_end, y_last, black);
        Add_Line_to_View_Area(area, 0, y_last + 1, x_end, y_last + 1, black);
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    pxFlsh();
    while (Edit_Prop_Sheet() != 1) {
    }
    centre_x = left + w / 2 + dx;
    centre_y = top + h / 2 + dy;
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
}
