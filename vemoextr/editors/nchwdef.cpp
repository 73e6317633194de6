#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/loads/nchwtypes.h"

#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/dialog/textinput.h"

#include "vemogrft/widgets.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

Nchw_Type_Table types{};
char def_name[64] = "nachweis.def";
int (*structure_reader)(FILE*) = Read_Nachweis_Def_Structure;

int read_i(FILE* f, int* v) { return std::fscanf(f, " %i", v) == 1; }
int read_d(FILE* f, int* v) { return std::fscanf(f, " %d", v) == 1; }

// A quoted text: blanks, 0xAE, up to 255 characters, 0xAF or the end of the file. A missing
// text consumes the character that stood in its place.
bool read_text(FILE* f, char* out, size_t size) {
    int c;
    do
        c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) return false;
    std::string text;
    while ((c = std::fgetc(f)) != EOF && c != 0xAF)
        if (text.size() < 255) text.push_back(static_cast<char>(c));
    size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return true;
}

int next_char(FILE* f) {
    int c;
    do
        c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

void append(Nchw_Type* t) { Einw_Link_Tail(types.head, types.tail, t); }

int label_width(const char* label) { return Text_Pixel_Width(Trim_Blanks(label)); }

void sheet_size(Nchw_Type* t) {
    if (t->option_count == 0) return;
    Pop_RFont(4096);
    int width = 170, height = 90;
    for (int i = 0; i < t->option_count; i++) {
        const Nchw_Option_Button& b = t->options[i];
        if (b.kind == 1 || b.kind == 2) width = std::max(width, b.indent + 50 + label_width(b.label) + 20);
        if (b.kind == 3) width = std::max(width, b.indent + 30 + label_width(b.label) + 20);
        if (b.kind >= 1 && b.kind <= 3) height += b.gap;
        height += 19;
    }
    Push_RFont();
    t->sheet_width = width;
    t->sheet_height = height;
}

// The option entries of one type; false when the record breaks off inside them.
bool read_options(FILE* f, Nchw_Type* t) {
    for (Nchw_Option_Button& b : t->options)
        b = {};
    int index = 0;
    for (;;) {
        Nchw_Option_Button& b = t->options[index];
        int id;
        if (!read_i(f, &id) || id < 0) break;
        b.id = id;
        int letter = next_char(f);
        bool dependency = false;
        if (letter == 'L') {
            read_i(f, &b.standard);
            b.kind = 1;
            dependency = true;
        } else if (letter == 'A') {
            read_i(f, &b.standard);
            b.kind = 2;
            read_i(f, &b.group);
            read_i(f, &b.value);
            dependency = true;
        } else if (letter == 'T') {
            b.kind = 3;
            read_i(f, &b.gap);
            read_i(f, &b.value);
        } else if (letter == 'Y') {
            read_i(f, &b.gap);
            continue; // the gap of the entry that fills this slot next
        } else {
            b.kind = 0; // no control: the option only takes its row
        }
        if (dependency) {
            int c = next_char(f);
            if (c == '#') {
                b.dependency = b.dependency_second = 0;
            } else if (c == '(') {
                if (!read_i(f, &b.dependency) || !read_i(f, &b.dependency_second))
                    b.dependency = b.dependency_second = 0;
                std::fgetc(f);
            }
        }
        if (!read_i(f, &b.indent)) break;
        if (!read_text(f, b.label, sizeof b.label)) break;
        if (index < NCHW_MAX_OPTIONS)
            index++;
        else
            std::printf("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
    }
    t->option_count = index;
    return true;
}

// A help file named by the definition file joins the program's help files. Only a plain name
// is taken: the file lies in the private data folder, and a name with a folder or a drive in it
// would lead out of it.
void Add_Help_File(const char* name) {
    const std::string n = name;
    if (n.find_first_of("/\\:") != std::string::npos || n == "." || n == "..") {
        std::printf("Hilfedatei \"%s\" in %s: nur ein Dateiname ist erlaubt\n", name, def_name);
        return;
    }
    const char* folder = CurOb_Privat_Datapath();
    Append_Helpfile((std::string(folder ? folder : "") + "\\" + n).c_str());
}

void free_list() {
    for (Nchw_Type *t = types.head, *n; t; t = n) {
        n = t->next;
        std::free(t);
    }
    types.head = types.tail = nullptr;
}

} // namespace

Nchw_Type_Table& Nchw_Types() { return types; }

void Set_Nachweis_Def_Name(const char* name) {
    std::snprintf(def_name, sizeof def_name, "%s", name ? name : "nachweis.def");
}
const char* Nachweis_Def_Name(void) { return def_name; }

void Nchw_Set_Structure_Reader(int (*reader)(FILE*)) { structure_reader = reader; }

void Nchw_Free_Types(void) {
    // The editor's verifications point at their types: they go first.
    Nchw_Free_All();
    free_list();
    Nchw_Free_Type_Tree();
    types.complete = 0;
    types.loaded = 0;
    types.structure = 0;
}

Nchw_Type* Nchw_Find_Type(int id) {
    for (Nchw_Type* t = types.head; t; t = t->next)
        if (t->id == id) return t;
    return nullptr;
}

int Read_Nachweis_Def_Types(FILE* f) {
    free_list();
    types.complete = 0;
    // The help file of the types, in the private data folder; a missing one loses a char.
    char help[256];
    if (read_text(f, help, sizeof help) && help[0]) Add_Help_File(help);
    for (;;) {
        int n[11];
        if (!read_d(f, &n[0])) break;
        bool whole = true;
        for (int i = 1; i < 11 && whole; i++)
            whole = read_i(f, &n[i]);
        if (!whole) break;
        auto* t = static_cast<Nchw_Type*>(std::calloc(1, sizeof(Nchw_Type)));
        if (!t) break;
        append(t);
        t->id = n[0];
        t->materials = n[1];
        t->extremisation_modes = n[2];
        t->collective_modes = n[3];
        t->kind = n[4];
        t->standard_kind = n[5];
        t->combination_types = n[6];
        t->standard_combination_type = n[7];
        t->combination_rules = n[8];
        t->standard_combination_rule = n[9];
        t->calculation_mode = n[10];
        char name[256];
        if (!read_text(f, name, sizeof name)) break;
        Einw_Copy_Name(t->name, name, 50);
        if (!read_text(f, t->description, sizeof t->description)) break;
        if (!read_text(f, t->help_key, sizeof t->help_key)) break;
        if (!read_i(f, &t->colour[0]) || !read_i(f, &t->colour[1]) || !read_i(f, &t->colour[2]))
            break;
        read_options(f, t);
        sheet_size(t);
        int dims = 0;
        if (!read_i(f, &dims)) dims = 0;
        t->dimension_count = std::clamp(dims, 0, 3);
        for (int d = 0; d < dims; d++) {
            int kind, second;
            char text[256];
            if (!read_i(f, &kind) || !read_i(f, &second) || !read_text(f, text, sizeof text) ||
                !text[0])
                break;
            if (d < 3) {
                t->dimensions[d].object_kind = kind;
                t->dimensions[d].second = second;
                std::snprintf(t->dimensions[d].text, sizeof t->dimensions[d].text, "%.39s", text);
            }
        }
        float factor;
        if (std::fscanf(f, " %f", &factor) != 1) break;
        t->generation_factor = factor;
        types.complete++;
    }
    // A record that broke off inside is dropped: its later fields would be undefined.
    if (types.tail && types.complete > 0) {
        int n = 0;
        for (Nchw_Type* t = types.head; t; t = t->next)
            n++;
        if (n > types.complete) {
            Nchw_Type* last = types.tail;
            types.tail = last->prev;
            if (types.tail)
                types.tail->next = nullptr;
            else
                types.head = nullptr;
            std::free(last);
        }
    } else if (types.complete == 0) {
        free_list();
    }
    return types.complete;
}

int Read_Nachweis_Def(void) {
    if (types.loaded) return 1;
    types.complete = 0;
    const char* folder = CurOb_Privat_Datapath();
    std::string path = std::string(folder ? folder : "") + "\\" + def_name;
    FILE* f = plat::Fopen(path, "r");
    if (!f) {
        Init_Message();
        Fill_Message("Dateier\xf6" "ffungsfehler:"); // Dateieröffungsfehler (÷ in code page 850)
        Fill_Message(plat::Map_Path(path).c_str()); // as the user's system writes it
        Draw_Message();
        return 0;
    }
    Read_Nachweis_Def_Types(f);
    types.structure = structure_reader ? structure_reader(f) : 0;
    std::fclose(f);
    types.loaded = 1;
    Read_Nachweis_Val();
    return 1;
}

int Nchw_Get_Type_Slots(int type_id, const int* values, int value_count, int* slots,
                        int slot_count) {
    for (int i = 0; i < slot_count && slots; i++)
        slots[i] = 0;
    if (!Read_Nachweis_Def()) return 0;
    Nchw_Type* t = Nchw_Find_Type(type_id);
    if (!t || !values || !slots) return 0;
    int n = std::min(t->option_count, value_count);
    int last = 0;
    for (int s = 1; s <= slot_count; s++)
        for (int j = 0; j < n; j++) {
            const Nchw_Option_Button& b = t->options[j];
            if (b.id == s && (b.kind == 1 || b.kind == 2)) {
                slots[s - 1] = values[j];
                last = s - 1;
                break;
            }
        }
    return last;
}

int Nchw_Get_Type_Slots_Alt(int type_id, const int* slots, int slot_count, int* values,
                            int value_count) {
    for (int i = 0; i < value_count && values; i++)
        values[i] = 0;
    if (!Read_Nachweis_Def()) return 0;
    Nchw_Type* t = Nchw_Find_Type(type_id);
    if (!t || !slots || !values) return 0;
    int n = std::min(t->option_count, value_count);
    for (int j = 0; j < n; j++) {
        const Nchw_Option_Button& b = t->options[j];
        if ((b.kind == 1 || b.kind == 2) && b.id >= 1 && b.id <= slot_count)
            values[j] = slots[b.id - 1];
    }
    return n;
}

const char* Nchw_Material_Text(int m) {
    switch (m) {
    case 1: return "Stahlbeton";
    case 2: return "Stahl";
    case 3: return "Stahlbeton und Stahl";
    case 4: return "Holz";
    case 5: return "Stahlbeton und Holz";
    case 6: return "Stahl und Holz";
    case 7: return "Stahlbeton, Stahl und Holz";
    case 8: return "benutzerdefinierte Materialien";
    case 16: return "Stahlbeton (Br\x81" "ckenbau)";
    case 32: return "Aluminium";
    default: return "alle Materialien";
    }
}

const char* Nchw_Kind_Text(int kind) {
    switch (kind) {
    case 1: return "Tragf\x84higkeitsnachweis";
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 3: return "frei w\x84hlbar";
    default: return "irelevant";
    }
}

const char* Nchw_Combination_Type_Text(int t) {
    switch (t) {
    case 1: return "selten";
    case 2: return "h\x84ufig";
    case 3: return "selten oder h\x84ufig";
    case 4: return "quasist\x84ndig";
    case 5: return "selten oder quasist\x84ndig";
    case 6: return "h\x84ufig oder quasist\x84ndig";
    case 8: return "nicht-h\x84ufig";
    default: return "frei w\x84hlbar";
    }
}

const char* Nchw_Combination_Rule_Text(int r) {
    switch (r) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Br\x81" "ckenbau";
    default: return "einstellbar";
    }
}

const char* Nchw_Calculation_Mode_Text(int mode) {
    switch (mode) {
    case 1: return "lineare Schnittgr\x94\xe1" "enberechnung";
    case 2: return "nichtlineare Schnittgr\x94\xe1" "enberechnung";
    default: return "keine Angaben";
    }
}

void Nchw_Mode_Texts(const Nchw_Type* t, int m, const char** extremisations, const char** collectives) {
    const bool e = t && m >= 0 && m < 31 && (t->extremisation_modes >> m & 1);
    const bool l = t && m >= 0 && m < 31 && (t->collective_modes >> m & 1);
    if (extremisations)
        *extremisations = !e ? "Extremierungen nicht m\x94glich" // möglich
                        : l  ? "Extremierungen erlaubt"
                             : "Extremierungen erforderlich";
    if (collectives)
        *collectives = !l ? "Lastkollektive nicht m\x94glich" : e ? "Lastkollektive erlaubt" : "Lastkollektive erforderlich";
}
