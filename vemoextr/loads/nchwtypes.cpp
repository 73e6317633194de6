#include "vemoextr/loads/nchwtypes.h"

#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int colours[NCHW_COLOURS];
Nchw_Type_Node* root = nullptr;
Nchw_Type_Node* current_node = nullptr;
// The lines drawn, in drawing order: a click sets the index of its line.
std::vector<Nchw_Type_Node*> lines;
int clicked = -1;
int centre_x = -1, centre_y = -1;

int black() { return Nearest_RGB_Color(0, 0, 0); }
int white() { return Nearest_RGB_Color(255, 255, 255); }

Nchw_Type_Node* blank_node() {
    auto* n = static_cast<Nchw_Type_Node*>(std::calloc(1, sizeof(Nchw_Type_Node)));
    if (!n) return nullptr;
    n->text_style = 0x1000;
    n->text_colour = n->symbol_colour = n->highlight_colour = black();
    n->background_colour = white();
    return n;
}

void free_nodes(Nchw_Type_Node* n) {
    while (n) {
        Nchw_Type_Node* next = n->next;
        free_nodes(n->child);
        std::free(n);
        n = next;
    }
}

void copy_name(char* target, const char* text) {
    size_t n = strnlen(text, 50);
    std::memcpy(target, text, n);
    target[n] = '\0';
}

// The next character that is not a blank, tab or line end; EOF at the end.
int next_marker(FILE* f) {
    int c;
    do c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

bool read_colours(FILE* f) {
    if (!Find_Key_Line("#COLORS", f, nullptr)) return false;
    char line[200];
    while (std::fgets(line, sizeof line, f)) {
        int index, r, g, b;
        if (std::sscanf(line, "%d %d %d %d", &index, &r, &g, &b) != 4 || index < 0) break;
        if (index <= 32) colours[index] = Nearest_RGB_Color(r, g, b);
    }
    return true;
}

// A 9 x 9 bullet.
const unsigned char kBulletBits[18] = {0x1C, 0x00, 0x7F, 0x00, 0x7F, 0x00, 0xFF, 0x80, 0xFF,
                                       0x80, 0xFF, 0x80, 0x7F, 0x00, 0x7F, 0x00, 0x1C, 0x00};
const MaskImage kBullet = {9, 9, 2, kBulletBits};

} // namespace

int* Nchw_Colour_Table(void) { return colours; }

Nchw_Type_Node* Nchw_Type_Tree(void) { return root; }

void Nchw_Free_Type_Tree(void) {
    free_nodes(root);
    root = nullptr;
    current_node = nullptr;
    lines.clear();
}

Nchw_Type_Node*& Nchw_Current_Type_Node(void) { return current_node; }

Nchw_Type_Node* Read_Nachweis_Def_Node(FILE* f, int mode) {
    Nchw_Type_Node* n = blank_node();
    if (!n || !f) return n;
    if (mode == 1) {
        char name[256];
        if (Read_Quoted_String(f, name) < 0) name[0] = '\0';
        copy_name(n->name, name);
    } else {
        if (std::fscanf(f, "%d", &n->type_number) != 1 || n->type_number < 1) {
            std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n");
            std::free(n);
            return nullptr;
        }
        const Nchw_Type* t = Nchw_Find_Type(n->type_number);
        copy_name(n->name, t ? t->name : "????????");
    }
    next_marker(f); // the opening delimiter
    int v[5];
    int got = std::fscanf(f, "%d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4]);
    next_marker(f); // the closing delimiter
    if (got == 5) {
        n->text_style = v[0] ? 0x11000 : 0x1000;
        int* slot[4] = {&n->text_colour, &n->symbol_colour, &n->background_colour,
                        &n->highlight_colour};
        for (int i = 0; i < 4; i++)
            if (v[i + 1] >= 0 && v[i + 1] <= 32) *slot[i] = colours[v[i + 1]];
    }
    return n;
}

int Read_Nachweis_Def_Structure(FILE* f) {
    Nchw_Free_Type_Tree();
    if (!f || !read_colours(f)) return 0;
    if (!Find_Key_Line("#STRUCTURE", f, nullptr)) return 0;
    root = blank_node();
    if (!root) return 0;
    root->open = 1;
    copy_name(root->name, "ROOT");
    Nchw_Type_Node* cur = root;
    bool first_child = true;
    for (;;) {
        int c = next_marker(f);
        if (c == '*' || c == '+') {
            Nchw_Type_Node* n = Read_Nachweis_Def_Node(f, c == '*' ? 1 : 2);
            if (!n) return 0;
            if (first_child) {
                cur->child = n;
                n->parent = cur;
            } else {
                cur->next = n;
                n->parent = cur->parent;
            }
            cur = n;
            first_child = false;
        } else if (c == '{') {
            first_child = true;
        } else if (c == '}') {
            // A group closed right after it opened leaves the current node where it is.
            if (!first_child && cur->parent) cur = cur->parent;
            first_child = false;
        } else if (c == '#') {
            return 1;
        } else {
            std::printf("Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n");
            return 0;
        }
    }
}

void Nchw_Draw_Type_Subtree(int area, int indent, int* y, Nchw_Type_Node* n) {
    for (; n; n = n->next) {
        const bool high = n == current_node && n->type_number > 0;
        Add_Rectangle_to_View_Area(area, 0, *y - 10, 295, *y + 3,
                                   high ? n->highlight_colour : n->background_colour);
        Add_Text_to_View_Area(area, indent, *y, n->name, n->text_style,
                              high ? white() : n->text_colour, 0);
        Add_Image_to_View_Area(area, indent - 13, *y - 8, &kBullet,
                               high ? white() : n->symbol_colour);
        if (n->type_number == 0) {
            int x = indent - 28, t = *y - 8;
            Add_Rectangle_to_View_Area(area, x, t, x + 9, t + 9, white());
            Add_Line_to_View_Area(area, x, t, x + 9, t, black());
            Add_Line_to_View_Area(area, x, t + 9, x + 9, t + 9, black());
            Add_Line_to_View_Area(area, x, t, x, t + 9, black());
            Add_Line_to_View_Area(area, x + 9, t, x + 9, t + 9, black());
            Add_Line_to_View_Area(area, x + 2, t + 4, x + 7, t + 4, black());
            if (!n->open) Add_Line_to_View_Area(area, x + 4, t + 2, x + 4, t + 7, black());
        }
        Add_Click_Area_to_View_Area(area, 0, *y - 10, 295, *y + 3, static_cast<int>(lines.size()),
                                    &clicked);
        lines.push_back(n);
        *y += 14;
        if (n->open && n->child) Nchw_Draw_Type_Subtree(area, indent + 14, y, n->child);
    }
}

void Nchw_Draw_Type_Tree(int area) {
    Clear_View_Area(area);
    lines.clear();
    Add_Text_to_View_Area(area, 6, 20, "Auswahl der Nachweistypen", 0, black(), 0);
    Add_Line_to_View_Area(area, 6, 24, 170, 24, black());
    int y = 43;
    if (root) Nchw_Draw_Type_Subtree(area, 34, &y, root->child);
    Activate_View_Area(area);
}

std::vector<std::string> Nchw_Type_Details(Nchw_Type* t) {
    std::vector<std::string> out;
    if (!t) return out;
    std::string name(t->name);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    out.push_back("#BEZEICHNUNG:");
    out.push_back(name);
    out.push_back(t->description);
    out.push_back("interne Nummer = " + std::to_string(t->id));
    out.push_back("#MATERIAL:");
    out.push_back(Nchw_Material_Text(t->materials));
    const int known[] = {1, 2, 3, 4, 5, 6, 7, 8, 16, 32};
    if (std::find(std::begin(known), std::end(known), t->materials) == std::end(known))
        t->materials = 63;
    out.push_back("#KOMBINATIONSTYPEN:");
    const char* extremisations = nullptr;
    const char* collectives = nullptr;
    Nchw_Mode_Texts(t, Nchw_Settings().calculation_mode, &extremisations, &collectives);
    out.push_back(extremisations);
    out.push_back(collectives);
    out.push_back("#NACHWEISTYP:");
    out.push_back(Nchw_Kind_Text(t->kind));
    if (t->kind == 2) {
        out.push_back("#KOMBINATION:");
        out.push_back(Nchw_Combination_Type_Text(t->combination_types));
        const int types[] = {1, 2, 3, 4, 5, 6, 8};
        if (std::find(std::begin(types), std::end(types), t->combination_types) == std::end(types))
            t->combination_types = 7;
    } else if (t->kind != 1 && t->kind != 3) {
        t->kind = 0;
    }
    out.push_back("#KOMBINATIONSREGEL:");
    out.push_back(Nchw_Combination_Rule_Text(t->combination_rules));
    out.push_back("#OPTIONEN:");
    out.push_back(t->option_count > 0 ? "einstellbar" : "keine");
    out.push_back("#RECHENMODUS:");
    out.push_back(Nchw_Calculation_Mode_Text(t->calculation_mode));
    return out;
}

std::vector<std::string> Nchw_Lines_Within(const std::string& text, int width) {
    std::vector<std::string> out;
    std::string rest = text;
    while (!rest.empty()) {
        if (pxQTxX(rest.c_str(), int(rest.size())) <= width) {
            out.push_back(rest);
            break;
        }
        size_t cut = std::string::npos;
        for (size_t k = rest.size() - 1; k > 0 && cut == std::string::npos; --k)
            if (rest[k] == ' ' && pxQTxX(rest.c_str(), int(k)) <= width) cut = k;
        // No blank within the width: the first word alone.
        if (cut == std::string::npos) cut = rest.find(' ');
        if (cut == std::string::npos) {
            out.push_back(rest);
            break;
        }
        out.push_back(rest.substr(0, cut));
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    return out;
}

namespace {

constexpr int kWidth = 589, kHeight = 385;

// The details panel, cleared and drawn inside its rectangle where the sheet stands now: a text
// wider than the panel goes on in the next line, and nothing is drawn beyond the panel (it
// would stay on the screen under the sheet once the sheet is gone).
void draw_details(int left, int top) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int x0 = left + dx + 330, y0 = top + dy + 40, x1 = left + dx + 584, y1 = top + dy + 350;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x0, y0, x1, y1);
    pxFgc(-1);
    pxRect(x0, y0, x1, y1);
    Nchw_Type* t = current_node && current_node->type_number > 0
                       ? Nchw_Find_Type(current_node->type_number)
                       : nullptr;
    int y = y0 + 14;
    for (const std::string& s : Nchw_Type_Details(t)) {
        if (s[0] == '#') {
            y += 4;
            pxFgc(black());
            pxBTxt(x0 + 6, y - 11, x1 - 4, y + 2, s.c_str() + 1, -1, 0);
            pxFgc(Nearest_RGB_Color(160, 160, 160));
            pxLine(x0 + 6, y + 2, x1 - 6, y + 2);
            y += 14;
        } else {
            pxFgc(black());
            for (const std::string& line : Nchw_Lines_Within(s, x1 - 4 - (x0 + 10))) {
                pxBTxt(x0 + 10, y - 11, x1 - 4, y + 2, line.c_str(), -1, 0);
                y += 12;
            }
        }
    }
    pxView(v[0], v[1], v[2], v[3]);
}

} // namespace

Nchw_Type* Nchw_Type_Selection_Sheet(void) {
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int l = centre_x - kWidth / 2, t = centre_y - kHeight / 2;
    int r = l + kWidth - 1, b = t + kHeight - 1;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, "einen neuen Nachweis hinzuf\x81gen", 3, 1)) // hinzufügen
        return nullptr;
    // Both sliders: the longest names of the deeper levels reach past the area's width.
    int area = Init_View_Area(l + 8, t + 39, l + 322, t + 344, 1, 1);
    if (area >= 0) Add_Escape_Area_to_PS(l + 8, t + 39, l + 322, t + 344, 1, 3);
    Add_Single_Button_to_PS(l + 10, b - 32, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + kWidth / 2 - 10, b - 32, "XNCHW_GLOBAL");
    int ok = Add_Single_Button_to_PS(r - 32, b - 32, 1, 0, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    Nchw_Type* chosen = nullptr;
    for (;;) {
        Change_Activity_PS(ok, current_node && current_node->type_number > 0 ? 1 : 0);
        if (area >= 0) Nchw_Draw_Type_Tree(area);
        draw_details(l, t);
        int ev = Edit_Prop_Sheet();
        if (ev == 1) {
            chosen = current_node ? Nchw_Find_Type(current_node->type_number) : nullptr;
            if (current_node && current_node->type_number == 0) chosen = nullptr;
            break;
        }
        if (ev == 2 || ev <= 0) break;
        if (ev == 3 && area >= 0) {
            clicked = -1;
            if (Run_View_Area(area) && clicked >= 0 && clicked < static_cast<int>(lines.size())) {
                current_node = lines[clicked];
                if (current_node->type_number == 0) current_node->open = !current_node->open;
            }
        }
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = l + kWidth / 2 + dx;
    centre_y = t + kHeight / 2 + dy;
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return chosen;
}

void Nchw_Forget_Type_Sheet_Centre(void) { centre_x = centre_y = -1; }

void Nchw_Read_Empty_Hook(void) {}

void Nchw_Print_Option_Hook(FILE*, int, int, int) {}
