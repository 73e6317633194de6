#include "kwint/btnkwint2/edbemop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "material/matcat.h"
#include "material/stbmat.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/grades/gradetab.h"
#include "vemowin/ui.h"
#include "vemowin/core.h"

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
    list.insert(list.end(), entries, entries + N);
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
            Fill_Message("Es kann bei der Schnittgr\xE1\xE1" "enermittlung der Stahlbeton-"); // ß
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
