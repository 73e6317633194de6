/*
 * Turns a verification's kind and options into two material words, then combines them with a
 * member point's settings into one word of check flags. Callers build the words first and hand
 * them to Compose_Steel_Check_Flags, which replaces a method the section cannot support by elastic
 * checks. The grade functions choose the steel or the aluminium table by the type in the low half
 * of the material word. The rest is process-wide state, whose setters return the previous value so
 * that a caller can restore it.
 */
#include "vemoextr/members/steelflags.h"

#include "vemoextr/members/alguete.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/profmodel.h"
#include "vemoextr/members/plomethod.h"
#include "vemoextr/members/stguete.h"
#include "vemoextr/members/tsvmethod.h"

#include <algorithm>

namespace {

int32_t buildMode = SECTION_BUILD_UNSET;
double aluC = 1.2;
int32_t symbolSwitch = 0;
int32_t collect = 0;
Steel_Collected_Results collected = {nullptr, nullptr};

int32_t Material_Type(const Steel_Material_Words* words)
{
    return words ? (words->material & STEEL_MAT_TYPE_MASK) : STEEL_MAT_DIN;
}

// Family of a point's section: the library's for profiles, else the section type itself for the
// flat and round bars.
int32_t Point_Family(const Steel_Check_Point* p)
{
    if (p->profileParams > 0) {
        const char* name = p->profile ? p->profile : "";
        if (*name == '-') ++name;
        return Get_Profile_Shape(name);
    }
    // Without profile parameters the result is -1; the composition then tests the section type
    // itself for the bars.
    return -1;
}

} // namespace

extern "C" {

// Kinds not listed stay DIN. Kinds 211 and 261 get the member check only through the first option,
// the other listed kinds always. Kind 211 with options 1, 0, 1 gives 0x1 | 0x10000 | 0x40000 =
// 0x50001.
int32_t Steel_Check_Material(int32_t kind, int32_t n, const double* options)
{
    int32_t word = STEEL_MAT_DIN;
    const bool opt1 = n >= 1 && options && options[0] != 0.0;
    switch (kind) {
    case 211: case 212: case 213: case 214: word = STEEL_MAT_EN1993; break;
    case 261: case 262: case 264: word = STEEL_MAT_EN1999; break;
    default: break;
    }
    switch (kind) {
    case 212: case 213: case 214: case 262: case 264: word |= STEEL_MAT_MEMBER_CHECK; break;
    case 211: case 261: if (opt1) word |= STEEL_MAT_MEMBER_CHECK; break;
    default: break;
    }
    if (n >= 2 && options && options[1] != 0.0) word |= STEEL_MAT_NO_SECTION;
    if (n >= 3 && options && options[2] != 0.0) word |= STEEL_MAT_NO_BUCKLING;
    return word;
}

Steel_Material_Words Steel_Check_Flags(int32_t kind, int32_t n, const double* options)
{
    Steel_Material_Words w;
    w.material = Steel_Check_Material(kind, n, options);
    w.second = kind == 214 ? STEEL_MAT_FIRE : 0;
    return w;
}

namespace {

// The option words of a verification-data record as the option values of the composition.
int32_t Record_Options(const Nwdata* d, double* options, int32_t capacity)
{
    const int32_t n = d && d->ints ? std::min<int32_t>(d->int_count, capacity) : 0;
    for (int32_t i = 0; i < n; ++i) options[i] = d->ints[i];
    return n;
}

} // namespace

int32_t Steel_Check_Material_Of(const Nwdata* d)
{
    if (!d) return 0;
    double options[3] = {};
    const int32_t n = Record_Options(d, options, 3);
    return Steel_Check_Material(d->kind_id, n, options);
}

Steel_Material_Words Steel_Check_Flags_Of(const Nwdata* d)
{
    if (!d) return Steel_Material_Words{0, 0};
    double options[3] = {};
    const int32_t n = Record_Options(d, options, 3);
    return Steel_Check_Flags(d->kind_id, n, options);
}

// Collects the requested bits, applies the fall-backs of each method, then the local and bar
// corrections, and adds buckling last. Each step tests bits the earlier ones left, so the order
// matters. A null point gives 0.
int32_t Compose_Steel_Check_Flags(const Steel_Material_Words* words, const Steel_Check_Point* p, int threeD)
{
    if (!p) return 0;
    const int32_t type = Material_Type(words);
    const int32_t material = words ? words->material : 0;
    const bool en = type == STEEL_MAT_EN1993 || type == STEEL_MAT_EN1999;
    // From the setting 0x00030001 an EN type reads 3 and DIN reads 1.
    auto half = [en](int32_t v) { return en ? (v >> 16) & 0xffff : v & 0xffff; };
    const int32_t method = half(p->method), bt = half(p->bt), elastic = half(p->elastic),
                  further = half(p->further);
    // A fall-back sets the whole elastic group for DIN and aluminium (0x3fc), but only the
    // comparison stress for EN 1993.
    const int32_t E = type == STEEL_MAT_EN1993 ? SCF_ELASTIC_EN : SCF_ELASTIC_DIN;
    const bool skipSection = (material & STEEL_MAT_NO_SECTION) != 0;
    int32_t flags = 0;

    if (p->sectionType < 0) {
        // A general section gets the normal-stress check alone, on either the sigma or the
        // comparison bit; the shear bit by itself gives nothing.
        if (!skipSection && (elastic & 0x5)) flags = SCF_SIGMA;
        if (!threeD) return flags;
    } else if (!skipSection) {
        switch (method) {
        case 1: flags |= SCF_PLASTIC; break;
        case 3: flags |= SCF_TSV; break;
        case 4: flags |= SCF_STRAIN; break;
        case 5: flags |= SCF_TSV_EXT; break;
        default: break;
        }
        if (bt) flags |= SCF_BT;
        if (elastic & 1) flags |= SCF_SIGMA;
        if (elastic & 2) flags |= SCF_TAU;
        if (elastic & 4) flags |= SCF_MISES;
        if (further & 1) flags |= SCF_EL747;
        if (further & 2) flags |= SCF_EL749;
        if (further & 4) flags |= SCF_EL750;
        if (further & 0x100) flags |= SCF_BUCKLE_IN;
        if (further & 0x200) flags |= SCF_BUCKLE_OUT;
        if (further & 0x400) flags |= SCF_BUCKLE_MORE;
        const bool noLimit = (further & 0x1000) != 0;
        if ((further & 0x2000) && words && (words->second & STEEL_MAT_FIRE)) flags |= SCF_FIRE;
        // The buckling bits are the buckling step's business alone.
        flags &= ~(SCF_BUCKLE_IN | SCF_BUCKLE_OUT | SCF_BUCKLE_MORE);

        // The plastic interaction stays only in 2D with types 1 to 5; otherwise a DIN point goes
        // from 0x1 to 0x3fc. Where it stays under EN 1993, E clears just the comparison bit, so
        // requested sigma and tau checks remain.
        if (flags & SCF_PLASTIC) {
            if (!threeD && p->interactionType >= 1 && p->interactionType <= 5)
                flags &= ~(E | SCF_TSV);
            else
                flags = (flags & ~SCF_PLASTIC) | E;
        }
        const bool thin = (p->sectionInfo & SECTION_INFO_VALID) != 0;
        const int32_t cls = p->sectionInfo & SECTION_INFO_CLASS_MASK;
        // Clearing takes the wide mask under every standard, so no elastic bit is left beside one
        // of the three methods below.
        const int32_t elasticBits = SCF_ELASTIC_DIN;
        if (flags & SCF_TSV) {
            // The method needs a thin-walled section of one of the listed classes; the no-limit
            // switch is passed on only when the method is kept.
            if (!thin) {
                flags = (flags & ~(SCF_TSV | SCF_STRAIN)) | E;
            } else if (cls == 1 || cls == 2 || cls == 3 || cls == 14 || cls == 15) {
                flags &= ~elasticBits;
                if (noLimit) flags |= SCF_NO_LIMIT;
            } else {
                flags = (flags & ~SCF_TSV) | E;
            }
        }
        if (flags & SCF_STRAIN) {
            if (thin) {
                flags &= ~(elasticBits | SCF_TSV_EXT);
                if (noLimit) flags |= SCF_NO_LIMIT;
            } else {
                flags = (flags & ~SCF_STRAIN) | E;
            }
        }
        if (flags & SCF_TSV_EXT) {
            if (thin) {
                flags &= ~elasticBits;
                if (noLimit) flags |= SCF_NO_LIMIT;
            } else {
                flags = (flags & ~SCF_TSV_EXT) | E;
            }
        }
        // Comes after the fall-backs because the DIN elastic group itself contains the three EL
        // bits. The local set stays when EL750 is dropped next: 0x3fc becomes 0x37c for a family
        // other than SHAPE_I.
        if (flags & (SCF_EL747 | SCF_EL749 | SCF_EL750)) flags |= SCF_LOCAL_SET;
        const int32_t family = Point_Family(p);
        if ((flags & SCF_EL750) && family != SHAPE_I) flags &= ~SCF_EL750;
        const int32_t barTest = p->profileParams > 0 ? family : p->sectionType;
        if (barTest == 11 || barTest == 12) flags &= ~SCF_BT;
    }

    // Runs even when the section checks are switched off. With material 0x10001 and further bits
    // 0x700, 2D adds SCF_BUCKLE_OUT and SCF_BUCKLE_MORE (0x60000), while 3D adds only
    // SCF_BUCKLE_MORE (0x40000).
    if (type == STEEL_MAT_EN1993 && !(material & STEEL_MAT_NO_BUCKLING)) {
        const bool member = (material & STEEL_MAT_MEMBER_CHECK) != 0;
        if ((!threeD || !member) && (further & 0x200)) flags |= SCF_BUCKLE_OUT;
        if (!member && (further & 0x100)) flags |= SCF_BUCKLE_IN;
        if (further & 0x400) flags |= SCF_BUCKLE_MORE;
    }
    return flags;
}

int32_t Material_Grade_Code_Of_Type(int32_t type, int32_t grade)
{
    // The offset keeps EN 1993 grades apart from equal numbers of other types: grade 3 becomes
    // 0x10003.
    return type == STEEL_MAT_EN1993 ? grade + 0x10000 : grade;
}

int32_t Material_Grade_Code(const int32_t* material, int32_t grade)
{
    if (!material) return grade + 0x10000;
    return Material_Grade_Code_Of_Type(*material & STEEL_MAT_TYPE_MASK, grade);
}

double Material_Fy(const int32_t* material, int32_t code, double t)
{
    if (!material) return 235.0;
    if ((*material & STEEL_MAT_TYPE_MASK) == STEEL_MAT_EN1999) return Get_Alu_Grade_F0(code);
    return Get_Steel_Grade_Value(code, t);
}

double Material_Largest_Thickness(const int32_t* material, int32_t code)
{
    if (!material || (*material & STEEL_MAT_TYPE_MASK) == STEEL_MAT_EN1999) return 0.0;
    const double t = Find_Steel_Grade(code)->tmax;
    return t > 0.0 ? t : 0.0;
}

double Material_Moduli(const int32_t* material, int32_t code, double* G)
{
    // Set before the early return so that G is defined on every path; later only a positive
    // looked-up value replaces it.
    if (G) *G = 81000.0;
    if (!material) return 210000.0;
    double g = 81000.0;
    const double E = (*material & STEEL_MAT_TYPE_MASK) == STEEL_MAT_EN1999 ? Get_Alu_Grade_E(code, &g)
                                                                             : Get_Steel_Grade_Moduli(code, &g);
    if (G && g > 0.0) *G = g;
    return E;
}

const char* Material_Grade_Name(const int32_t* material, int32_t code)
{
    if (!material) return "?????";
    if ((*material & STEEL_MAT_TYPE_MASK) == STEEL_MAT_EN1999) return Get_Alu_Grade_Name(code);
    return Get_Steel_Grade_Text(code);
}

int32_t Get_Section_Build_Mode(int32_t sectionType, int threeD)
{
    if (buildMode != SECTION_BUILD_UNSET) return buildMode;
    if (!threeD) return 4;
    return sectionType == 12 ? 7 : 1;
}

int32_t Set_Section_Build_Mode(int32_t mode)
{
    const int32_t old = buildMode;
    // Only a real change invalidates the profile model. Passing SECTION_BUILD_UNSET goes back to
    // the choice by dimension and section type.
    if (mode != old) {
        buildMode = mode;
        Invalidate_Profile_Model();
    }
    return old;
}

int32_t Section_Build_Mode(void) { return buildMode; }

double Get_Alu_C(void) { return aluC; }

double Set_Alu_C(double c)
{
    const double old = aluC;
    aluC = c > 0.0 ? c : 1.2;
    return old;
}

int32_t Set_Symbol_Switch(int32_t word)
{
    const int32_t old = symbolSwitch;
    symbolSwitch = word;
    return old;
}

int32_t Symbol_Switch(void) { return symbolSwitch; }

int32_t Set_Collect_Results(int32_t flag)
{
    const int32_t old = collect;
    collect = flag;
    // Empties the slots after freeing, so that no later clear or read through them reaches freed
    // storage. List pointers copied out earlier become invalid here.
    if (!collect) {
        Free_PLO_Line_List(collected.strain);
        Free_TSV_Line_List(collected.extended);
        collected = {nullptr, nullptr};
    }
    return old;
}

int32_t Collect_Results(void) { return collect; }

Steel_Collected_Results* Collected_Results(void) { return collect ? &collected : nullptr; }

void Clear_Collected_Results(void)
{
    // Needs no test of the collect flag, since switching off leaves both slots null.
    if (collected.strain) collected.strain->count = 0;
    if (collected.extended) collected.extended->count = 0;
}

// Works in place on exactly eight values, so a shorter array must not be passed.
double* Scale_Forces(double* forces, double factor)
{
    if (forces)
        for (int i = 0; i < 8; ++i) forces[i] *= factor;
    return forces;
}

} // extern "C"
