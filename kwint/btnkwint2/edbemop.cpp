#include "kwint/btnkwint2/edbemop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "material/matcat.h"
#include "material/stbmat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/grades/gradetab.h"
#include "vemowin/ui.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// Verification kinds that decide a family, first and second pass, in the order of precedence.
struct Family_Kinds {
    int family;
    std::vector<int> first, second;
};
const Family_Kinds families[] = {
    {4, {41, 47, 49, 81, 82}, {42, 43, 44, 48}},
    {21, {91, 97, 99}, {92, 93, 94, 98}},
    {1, {31, 37, 39, 71, 72}, {32, 33, 34, 35, 38}},
    {2, {61, 67, 69}, {62, 63, 64, 68}},
    {0, {1, 7, 9}, {2, 3, 8}},
};

const char* const b_classes[] = {" B15", " B25", " B35", " B45", " B55"};
const char* const c_classes[] = {" C12/15", " C16/20", " C20/25", " C25/30",  " C30/37",
                                 " C35/45", " C40/50", " C45/55", " C50/60",  " C55/67",
                                 " C60/75", " C70/85", " C80/95", " C90/105", " C100/115"};
const char* const lc_classes[] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28",
                                  " LC30/33", " LC35/38", " LC40/44", " LC45/50",
                                  " LC50/55", " LC55/60", " LC60/66"};
const char* const austrian_classes[] = {" \x99-B15",     " \x99-B20", " \x99-B25",     // Ö-B15 ..
                                        " \x99-B30",     " \x99-C30/37", " \x99-B40",
                                        " \x99-C35/45", " \x99-B50", " \x99-C45/55",
                                        " \x99-B60"};
const char separator[] = " ------------";
const char free_entry[] = " frei";

template <size_t N> void Append(std::vector<const char*>& list, const char* const (&entries)[N]) {
    // One by one: the range insert makes GCC 12 at -O3 warn of a write past the new buffer
    // (-Wstringop-overflow).
    for (const char* e : entries) list.push_back(e);
}

// The valid entries of the code's concrete list.
std::vector<const char*> Concrete_List(int code) {
    std::vector<const char*> l;
    switch (code) {
    case 0:
        Append(l, b_classes);
        break;
    case 1:
    case 2:
        Append(l, b_classes), l.push_back(separator), Append(l, c_classes), l.push_back(separator);
        Append(l, lc_classes), l.push_back(separator), l.push_back(free_entry);
        break;
    case 3:
        Append(l, c_classes), l.push_back(separator), Append(l, austrian_classes);
        l.push_back(separator), l.push_back(free_entry);
        break;
    case 4:
    case 8:
    case 9:
        Append(l, b_classes), l.push_back(separator), Append(l, c_classes), l.push_back(separator);
        l.push_back(free_entry);
        break;
    case 5:
        Append(l, c_classes);
        break;
    case 6:
        Append(l, c_classes), l.push_back(separator), l.push_back(free_entry);
        break;
    case 7:
        Append(l, b_classes), l.push_back(separator), Append(l, c_classes), l.push_back(separator);
        Append(l, lc_classes);
        break;
    case 10:
        Append(l, b_classes), l.push_back(separator), Append(l, c_classes), l.push_back(separator);
        Append(l, lc_classes), l.push_back(separator), Append(l, austrian_classes);
        l.push_back(separator), l.push_back(free_entry);
        break;
    default:
        break;
    }
    return l;
}

std::string name_buffer;

} // namespace

int Get_Design_Norm(int with_messages) {
    static bool warned = false;
    for (int pass = 0; pass < 2; ++pass) {
        int found = -1, families_used = 0;
        for (const Family_Kinds& f : families) {
            int count = 0;
            for (int kind : pass == 0 ? f.first : f.second)
                count += Count_Active_Nachweise_Of_Type(kind);
            if (count <= 0) continue;
            ++families_used;
            if (found < 0) found = f.family;
        }
        if (found < 0) continue;
        if (with_messages && families_used >= 2 && !warned) {
            warned = true;
            Init_Message();
            Set_Message_Title("Stahlbetonbauteile *** E-Modul");
            Fill_Message("Sie haben Nachweise nach mehreren Normen definiert.");
            Fill_Message("Es kann bei der Schnittgr\x94\xE1" "enermittlung der Stahlbeton-"); // Schnittgrößenermittlung
            Fill_Message("bauteile jedoch nur ein einheitlicher E-Modul");
            Fill_Message("je Fl\x84" "chen- bzw. Stabposition verwendet werden.");
            Fill_Message("Den Zahlenwert kontrollieren Sie bitte im");
            Fill_Message("Protokoll der Rechenkennwerte (Druckliste).");
            Draw_Message();
        }
        return found;
    }
    return -1;
}

int Norm_List_Code(int family) {
    if (family < 0) return 1;
    switch (family) {
    case 0:
        return 0;
    case 1:
    case 4:
        return 1;
    case 2:
    case 21:
        return 4;
    default:
        return -1;
    }
}

int Get_Active_Norm_Family(void) {
    const int family = Get_Design_Norm(0);
    if (family >= 0) return Norm_List_Code(family);
    const int app = CurOb_Application_Number();
    return app == 114 || app == 115 ? 4 : 1;
}

int Concrete_Grade_Count(int list_code) {
    return int(Concrete_List(list_code).size());
}

int Get_Concrete_Free_Index(int list_code) {
    const std::vector<const char*> l = Concrete_List(list_code);
    for (size_t k = 0; k < l.size(); ++k)
        if (l[k] == free_entry) return int(k);
    return -1;
}

const char* Get_Concrete_Grade_Name_For_List(int index, int list_code) {
    name_buffer.clear();
    if (index < 0) return name_buffer.c_str();
    const std::vector<const char*> l = Concrete_List(list_code);
    name_buffer = "  ";
    name_buffer += size_t(index) < l.size() ? l[size_t(index)] : " ???";
    return name_buffer.c_str();
}

const char* Get_Concrete_Grade_Name(int index) {
    return Get_Concrete_Grade_Name_For_List(index, Get_Active_Norm_Family());
}

void Get_Concrete_Grade_Data_For_Norm(int family, int index, double density, int* state,
                                      double* e_modulus, double* poisson, double* thermal) {
    int kind = -1;
    const int code = Norm_List_Code(family), user = Get_Concrete_Free_Index(code);
    if (code == 0 && index >= 4) index = 1;
    double E = e_modulus ? *e_modulus : 0, T = thermal ? *thermal : 0;
    bool values = true;
    if ((user >= 0 && index >= user - 1) || index < 0) {
        if (index == user) kind = 2;
        if (state) *state = kind;
        return;
    }
    const bool ec2 = family == 4 || family == 21;
    Concrete_Parameters c{};
    if (index <= 4) { // B classes of DIN 1045 (7.88)
        Init_Concrete_Grade_Old(&c, index);
        kind = 0, E = c.ecm / 1000, T = 1.0;
    } else if (index >= 6 && index <= 20) { // C classes
        if (ec2)
            Init_Concrete_Grade_EC2(&c, index - 6, 0, 2200);
        else
            Init_Concrete_Grade_DIN1045_1(&c, index - 6, 0, 2200);
        kind = 0, E = c.ecm / 1000, T = 1.0;
    } else if (index > 21) { // LC classes
        if (ec2)
            Init_Concrete_Grade_EC2(&c, index - 22, 1, density);
        else
            Init_Concrete_Grade_DIN1045_1(&c, index - 22, 1, density);
        kind = 1, E = c.ecm / 1000, T = 0.8;
    } else { // a separator line
        values = false;
    }
    if (state) *state = kind;
    if (poisson) *poisson = 0.2;
    if (!values) return;
    if (e_modulus) *e_modulus = E;
    if (thermal) *thermal = T;
}

void Get_Concrete_Grade_Data(int index, double density, int* state, double* e_modulus,
                             double* poisson, double* thermal) {
    int family = Get_Design_Norm(1);
    if (family < 0) {
        const int app = CurOb_Application_Number();
        family = app == 114 || app == 115 ? 21 : 4;
    }
    Get_Concrete_Grade_Data_For_Norm(family, index, density, state, e_modulus, poisson, thermal);
}

void Fill_Concrete_Grade_List(int list, int norm) {
    const int code = norm == 1 ? Get_Active_Norm_Family() : norm;
    static std::vector<const char*> shown;
    shown = Concrete_List(code);
    Resize_Stringlist_of_PS(list, int(shown.size()));
    Truncate_Stringlist_of_PS(list, 0, std::min(int(shown.size()), 12));
    for (const char* t : shown)
        Fill_Stringlist_of_PS(list, 0, t == separator ? STRING_LIST_SEPARATOR : t);
}

int Clamp_Concrete_Grade_Index(int index) {
    const int count = Concrete_Grade_Count(Get_Active_Norm_Family());
    if (count <= 0) return 0;
    return index < 0 ? 0 : index >= count ? count - 1 : index;
}

int Map_Concrete_Grade_Index(int index) {
    const int code = Get_Active_Norm_Family();
    const std::vector<const char*> l = Concrete_List(code);
    if (l.empty()) return 0;
    if (index < 0) return 0;
    if (size_t(index) < l.size() && l[size_t(index)] != separator) return index;
    // Past the end or on a separator: the nearest class before it.
    size_t k = std::min(size_t(index), l.size() - 1);
    while (k > 0 && (l[k] == separator || l[k] == free_entry))
        --k;
    return int(k);
}

int Map_Concrete_Grade_Index_For_List(int index, int list_code) {
    std::vector<int> separators;
    switch (list_code) {
    case 1:
    case 2:
        separators = {5, 21, 33};
        break;
    case 4:
    case 7:
        separators = {5, 21};
        break;
    case 6:
        separators = {15};
        break;
    case 10:
        separators = {5, 21, 33, 44};
        break;
    default:
        break;
    }
    for (int s : separators)
        if (index == s) return index - 1;
    return index;
}

namespace {

// The library class of a list entry, -1 for a separator, the user entry or no entry.
int Library_Concrete_Class(int index, int list_code) {
    const std::vector<const char*> l = Concrete_List(list_code);
    if (index < 0 || size_t(index) >= l.size()) return -1;
    if (l[size_t(index)] == separator || l[size_t(index)] == free_entry) return -1;
    int32_t light = 0;
    const int c = Get_Unified_Concrete_Class(index, list_code, &light);
    return c >= 0 && c != Concrete_Free ? c : -1;
}

const char st_220[] = " BSt 220/340 ", st_420[] = " BSt 420     ", st_500[] = " BSt 500     ",
           b500[] = " B500        ", b500a[] = " B500A       ", b500b[] = " B500B       ",
           oe_550[] = " \x99-BSt 550   ", oe_600[] = " \x99-BSt 600    ",
           same_entry[] = "wie L\x84ngsbew.", lattice_entry[] = "Gittertr\x84ger ";

// The longitudinal (shear 0) or shear-steel list (shear 1) of the code.
std::vector<const char*> Steel_List(int code, int shear, int with_lattice) {
    const char* last = shear ? same_entry : free_entry;
    std::vector<const char*> l;
    switch (code) {
    case 0:
        l = {st_220, st_420, st_500};
        return l;
    case 1:
    case 4:
    case 8:
    case 9:
        l = {st_220, st_420, b500, separator, last};
        break;
    case 2:
        l = {st_220, st_420, st_500, separator, b500a, b500b, separator, last};
        break;
    case 3:
        l = {b500, separator, oe_550, oe_600, separator, last};
        return l;
    case 5:
        if (!shear) return {b500};
        l = {b500, separator, last};
        break;
    case 6:
        l = {b500, separator, last};
        break;
    case 7:
        if (!shear) return {st_220, st_420, b500};
        l = {st_220, st_420, b500, separator, last};
        break;
    case 10:
        l = {st_220, st_420, st_500, separator, b500a, b500b, separator, oe_550, oe_600,
             separator, last};
        break;
    default:
        return l;
    }
    if (with_lattice) l.push_back(separator), l.push_back(lattice_entry);
    return l;
}

int Index_Of(const std::vector<const char*>& l, const char* entry) {
    for (size_t k = 0; k < l.size(); ++k)
        if (l[k] == entry) return int(k);
    return -1;
}

const char* Name_Of(std::string& buffer, const std::vector<const char*>& l, int index) {
    buffer.clear();
    if (index < 0) return buffer.c_str();
    buffer = "  ";
    buffer += size_t(index) < l.size() ? l[size_t(index)] : " ???";
    return buffer.c_str();
}

std::string steel_buffer, shear_buffer;

} // namespace

double Get_Concrete_Strength(int index, double user_fck, int list_code) {
    const int c = Library_Concrete_Class(index, list_code);
    return c >= 0 ? -Get_Concrete_Strength(1, c) : -user_fck;
}

int Steel_List_Count(int list_code, int with_lattice) {
    return int(Steel_List(list_code, 0, with_lattice).size());
}
int Shear_Steel_List_Count(int list_code, int with_lattice) {
    return int(Steel_List(list_code, 1, with_lattice).size());
}
int Get_Steel_Free_Index(int list_code) {
    return Index_Of(Steel_List(list_code, 0, 0), free_entry);
}
int Get_Shear_Steel_Same_Index(int list_code, int with_lattice) {
    return Index_Of(Steel_List(list_code, 1, with_lattice), same_entry);
}
const char* Get_Steel_Name(int index, int list_code, int with_lattice) {
    return Name_Of(steel_buffer, Steel_List(list_code, 0, with_lattice), index);
}
const char* Get_Shear_Steel_Name(int index, int list_code, int with_lattice) {
    return Name_Of(shear_buffer, Steel_List(list_code, 1, with_lattice), index);
}

int Map_Steel_Index(int index, int list_code) {
    switch (list_code) {
    case 1:
    case 4:
        return index == 3 || index == 5 ? index - 1 : index;
    case 2:
        return index == 3 || index == 6 || index == 8 ? index - 1 : index;
    case 6:
        return index == 1 ? 0 : index;
    case 10:
        return index == 3 || index == 6 || index == 9 || index == 11 ? index - 1 : index;
    default:
        return index;
    }
}

double Get_Steel_Strength(int index, double user_fyk, int list_code) {
    const std::vector<const char*> l = Steel_List(list_code, 0, 1);
    if (index < 0 || size_t(index) >= l.size() || l[size_t(index)] == separator) return user_fyk;
    const int s = Get_Unified_Steel_Grade(index, list_code);
    return s >= 0 && s != Steel_Free ? Get_Steel_Yield_Strength(s) : user_fyk;
}

// ---- Lists with colours ----

namespace {

bool Among(const char* entry, const char* const* list, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (list[k] == entry) return true;
    return false;
}

int Entry_Colour(const char* e) {
    if (e == separator) return Nearest_RGB_Color(234, 0, 0);
    if (e == free_entry || e == same_entry) return Nearest_RGB_Color(0, 0, 255);
    if (e == lattice_entry || Among(e, lc_classes, std::size(lc_classes)))
        return Nearest_RGB_Color(155, 126, 66);
    if (Among(e, b_classes, std::size(b_classes)) || e == st_220 || e == st_420 || e == st_500)
        return Nearest_RGB_Color(0, 164, 0);
    if (Among(e, austrian_classes, std::size(austrian_classes)) || e == oe_550 || e == oe_600)
        return Nearest_RGB_Color(230, 110, 0);
    return Nearest_RGB_Color(0, 0, 0);
}

const TextListEntry* Coloured(std::vector<TextListEntry>& store,
                              const std::vector<const char*>& list, int* count) {
    store.clear();
    for (const char* e : list)
        store.push_back({Entry_Colour(e), e});
    if (count) *count = int(store.size());
    return store.data();
}

std::vector<TextListEntry> concrete_entries, steel_entries, shear_entries;

} // namespace

const TextListEntry* Build_Concrete_Grade_List(int list_code, int* count) {
    return Coloured(concrete_entries, Concrete_List(list_code), count);
}
const TextListEntry* Build_Steel_List(int list_code, int with_lattice, int* count) {
    return Coloured(steel_entries, Steel_List(list_code, 0, with_lattice), count);
}
const TextListEntry* Build_Shear_Steel_List(int list_code, int with_lattice, int* count) {
    return Coloured(shear_entries, Steel_List(list_code, 1, with_lattice), count);
}

// ---- Names in print columns ----

char* Strip_Name_Total(const char* text) {
    if (!text) return nullptr;
    char* out = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (!out) return nullptr;
    char* at = out;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') *at++ = *p;
    *at = 0;
    return out;
}

char* Expand_Name_Center(const char* text, int width) {
    if (width < 0) width = 0;
    char* out = static_cast<char*>(std::malloc(size_t(width) + 1));
    if (!out) return nullptr;
    std::memset(out, ' ', size_t(width));
    out[width] = 0;
    const int length = text ? std::min(int(std::strlen(text)), width) : 0;
    const int from = (width - length + 1) / 2;
    if (length > 0) std::memcpy(out + from, text, size_t(length));
    return out;
}

// ---- Selection categories ----

namespace {

struct Category_Entry {
    int32_t number = 0;
    int32_t selected = 0;
    char text[31] = {};
};
struct Selection_Category {
    int capacity = 0;
    int widest = 0; // pixels
    std::vector<Category_Entry> entries;
};
Selection_Category categories[9];
int current_category = 0;

Selection_Category* Category(int k) {
    return k >= 0 && k <= 8 ? &categories[k] : nullptr;
}

int* Id_List(const std::vector<int>& numbers) {
    int* ids = static_cast<int*>(std::malloc((numbers.size() + 1) * sizeof(int)));
    if (!ids) return nullptr;
    ids[0] = int(numbers.size());
    std::copy(numbers.begin(), numbers.end(), ids + 1);
    return ids;
}

} // namespace

void Init_Selection_Category(int category, int capacity) {
    Selection_Category* c = Category(category);
    if (!c) return;
    c->entries.clear();
    c->entries.shrink_to_fit();
    c->widest = 0;
    c->capacity = 0;
    try {
        c->entries.reserve(size_t(std::max(capacity, 0)));
        c->capacity = std::max(capacity, 0);
    } catch (const std::bad_alloc&) {
    }
}

int Add_Category_Entry(int category, int number, const char* name) {
    Selection_Category* c = Category(category);
    if (!c || int(c->entries.size()) >= c->capacity) return 0;
    Category_Entry e;
    e.number = number;
    std::snprintf(e.text, sizeof e.text, "%d: %s", number, name ? name : "");
    c->widest = std::max(c->widest, Text_Pixel_Width(e.text));
    c->entries.push_back(e);
    return 1;
}

int Category_Entry_Count(int category) {
    const Selection_Category* c = Category(category);
    return c ? int(c->entries.size()) : 0;
}

int Category_Has_Id(int number, int category) {
    const Selection_Category* c = Category(category);
    if (!c) return 0;
    for (const Category_Entry& e : c->entries)
        if (e.number == number) return 1;
    return 0;
}

void Mark_Category_Ids(const int* ids) {
    Selection_Category& c = categories[current_category];
    for (Category_Entry& e : c.entries)
        e.selected = 0;
    if (!ids) return;
    for (int k = 1; k <= ids[0]; ++k)
        for (Category_Entry& e : c.entries)
            if (e.number == ids[k]) {
                e.selected = 1;
                break;
            }
}

int* Get_Selected_Category_Ids(void) {
    std::vector<int> numbers;
    for (const Category_Entry& e : categories[current_category].entries)
        if (e.selected) numbers.push_back(e.number);
    return numbers.empty() ? nullptr : Id_List(numbers);
}

int* Select_Category_Ids(int* ids, int category) {
    if (Category(category)) current_category = category;
    Mark_Category_Ids(ids);
    std::free(ids);
    return Get_Selected_Category_Ids();
}
