/*
 * Runs the plastic check of a thin-walled section and switches members to it. Calc_TSV clears the
 * result and hands over to Calc_TSV_Section, which gets the section for the design strength,
 * settles the warping question on a copy of the options and calls the kernel's hook. The hook
 * receives the result and the line list, which the print functions then put out. The Init
 * functions store the flags and parameters in the member's record, and Calc_TSV_For_Member later
 * reads the flags back. Default options and the warping test read the kernel's current profile
 * record, so they depend on which section is current.
 */
#include "vemoextr/members/tsvmethod.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbhook.h"
#include "vemoextr/members/profil.h"

#include <cstring>

namespace {

// A null prefix becomes an empty string because passing null to %s is undefined.
const char* text(const char* prefix) {
    return prefix ? prefix : "";
}

bool thin_wall_switch() {
    return DWQB_Get_State()->outlineFlag != 0;
}

// The outline switch comes first: while it is off, even the special section 99 is refused. A named
// profile is judged by the shape of its name, 4 bytes into the record, and the caller's
// profileData takes precedence over the section's own. The section code decides only when no
// profile is named.
bool applicable(const Member_Section_Data* section, const char* profileData) {
    if (!thin_wall_switch() || !section) return false;
    if (section->sectionCode == 99) return true;
    if (section->profileNumber > 0) {
        const char* data = profileData ? profileData : section->profileData;
        if (!data) return false;
        const int shape = Get_Profile_Shape(data + 4);
        return shape != SHAPE_FLAT && shape != SHAPE_ROUND;
    }
    return section->sectionCode != 11 && section->sectionCode != 12;
}

// Both forms are seven characters wide after the prefix, so the columns line up: number 7 without
// sub gives "  7:   ", with sub 2 it gives "  7c:  ".
void label(FILE* out, const char* lead, const char* p, const TSV_Line& l) {
    if (l.sub < 0)
        std::fprintf(out, "%s%s%3d:   ", lead, p, l.number);
    else
        std::fprintf(out, "%s%s%3d%c:  ", lead, p, l.number, 'a' + l.sub);
}

} // namespace

extern "C" {

int32_t Get_Member_Method_Flags(const Member_Method_Record* member) {
    return member ? member->methodFlags : 0;
}

// Replaces the whole flag word; bits to be kept must be merged in by the caller.
void Set_Member_Method_Flags(Member_Method_Record* member, int32_t flags) {
    if (member) member->methodFlags = flags;
}

// The external array wins over the one in the record. It must hold six floats, since
// Init_Plastic_Method writes that many through this pointer.
float* Member_Method_Parameters(Member_Method_Record* member) {
    if (!member) return nullptr;
    return member->external ? member->external : member->parameters;
}

// Overwrites the whole structure, flags included, so a caller sets its own flags afterwards, as
// Calc_TSV_For_Member does.
void TSV_Default_Options(TSV_Options* o) {
    const double* v = DWQB_Get_Profile_Record()->values;
    std::memset(o, 0, sizeof *o);
    o->phi = v[DWQB_ALPHA];
    o->yc = v[DWQB_YS], o->zc = v[DWQB_ZS];
    o->yM = v[DWQB_YM], o->zM = v[DWQB_ZM];
    o->c = 100.0;
}

// With the default c = 100 the factor is 10000 / 2400000 = 1/240, so warping is neglected once I_T
// is at least 240 times I_w.
bool Warping_Negligible(double c) {
    const double* v = DWQB_Get_Profile_Record()->values;
    return v[DWQB_IT] * c * c / 2400000.0 >= v[DWQB_IOMEGA];
}

int Calc_TSV(const double* forces, const double* material, const TSV_Options* options, TSV_Result* result,
             TSV_Line_List** lines) {
    if (!result) return 0;
    // Clearing comes before the input checks, so a refused call still leaves a defined result: no
    // flags set and Upl = -1, which marks that no utilisation was found.
    std::memset(result, 0, sizeof *result);
    result->Upl = -1.0;
    if (!forces || !material) return 0;
    return Calc_TSV_Section(forces, material, options, result, lines);
}

int Calc_TSV_For_Member(const double* forces, const double* material, const Member_Section_Data*,
                        Member_Method_Record* member, int, TSV_Result* result, TSV_Line_List** lines) {
    TSV_Options o;
    TSV_Default_Options(&o);
    o.flags = Get_Member_Method_Flags(member);
    return Calc_TSV(forces, material, &o, result, lines);
}

// Flags are only added to the result here, so a direct caller has to clear it first, as Calc_TSV
// does.
int Calc_TSV_Section(const double* forces, const double* material, const TSV_Options* options, TSV_Result* result,
                     TSV_Line_List** lines) {
    if (!forces || !material || !result) return 0;
    void* section = DWQB_Current_Values(&material[1]);
    if (!section) return 0;
    result->flags |= TSV_RESULTS;
    TSV_Options o;
    if (options) {
        o = *options;
    } else {
        TSV_Default_Options(&o);
    }
    // The test is skipped when neglect is already requested or the caller has reserved the
    // decision. It changes only the local copy, so the caller's options stay as they were.
    if (!(o.flags & (TSV_NEGLECT_WARPING | TSV_CALLER_DECIDES)) && Warping_Negligible(o.c)) o.flags |= TSV_NEGLECT_WARPING;
    // The hook takes plain integers, so the compiler cannot catch swapped arguments; their order
    // must match the hook's. The options are a local copy, valid only during this call.
    return DWQB_Call_Hook(reinterpret_cast<intptr_t>(section), reinterpret_cast<intptr_t>(&o),
                          reinterpret_cast<intptr_t>(forces), reinterpret_cast<intptr_t>(material),
                          reinterpret_cast<intptr_t>(result), reinterpret_cast<intptr_t>(lines));
}

int Print_TSV_Section_Lines(FILE* out, int, const char* prefix) {
    // A nominal N of 100 kN serves only to make the calculation deliver its lines; the
    // utilisations are not printed.
    const double forces[8] = {100, 0, 0, 0, 0, 0, 0, 0};
    const double material[2] = {23.5, 23.5};
    TSV_Result result;
    // Calc_TSV can return before touching the list, so it has to start as null for the loop and
    // the release below.
    TSV_Line_List* lines = nullptr;
    const int ok = Calc_TSV(forces, material, nullptr, &result, &lines);
    if (ok && out) {
        const char* p = text(prefix);
        std::fprintf(out, " %sLinien des Querschnitts:\n", p);
        for (int32_t i = 0; lines && i < lines->count; ++i) {
            const TSV_Line& l = lines->items[i];
            label(out, " ", p, l);
            std::fprintf(out,
                         "y\xCE\\s\xCEr = %.2f cm,  z\xCE\\s\xCEr = %.2f cm,  w\xCE\\s\xCEr = %.2f cm\xCE/2\xCEr,  "
                         "t = %.2f cm,  b = %.2f cm,  %s = %.2f \xF8\n", // °
                         l.ys, l.zs, l.ws, l.t, l.b, "\xBA", l.angle * 57.29577951308232);
        }
    }
    Free_TSV_Line_List(lines);
    return ok && out ? 1 : 0;
}

int Print_TSV_Results(FILE* out, int, const char* prefix, const double* forces, const TSV_Result* r,
                      const TSV_Line_List* lines) {
    if (!out || !r) return 0;
    const char* p = text(prefix);
    if ((r->flags & TSV_RESULTS) && lines) {
        // Moments are held in kNcm and printed in kNm: 1234 becomes 12.34.
        std::fprintf(out, "%sSchnittgr\x94\xE1" "en bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  "
                          "Vz = %.2f\n", // Schnittgrößen
                     p, r->My * 0.01, r->Mz * 0.01, r->Vy, r->Vz);
        std::fprintf(out, "%sTeilschnittgr\x94\xE1" "en der Linien des Querschnitts in kN, m:\n", p); // größen
        for (int32_t i = 0; i < lines->count; ++i) {
            const TSV_Line& l = lines->items[i];
            label(out, "", p, l);
            if (l.kind == 1)
                std::fprintf(out, "Schweissnaht:");
            else
                std::fprintf(out, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, l.My * 0.01, l.Mz * 0.01);
            std::fprintf(out, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.Vy, l.Vz, l.T * 0.01);
        }
        std::fprintf(out, "%sAusnutzungen der Linien des Querschnitts\n", p);
        for (int32_t i = 0; i < lines->count; ++i) {
            const TSV_Line& l = lines->items[i];
            label(out, "", p, l);
            if (l.kind == 1)
                std::fprintf(out, "Schweissnaht:  U\xCE\\%s\xCEr = U = %.3f\n", "\xD6", l.U);
            else
                std::fprintf(out, "U\xCE\\%s\xCEr = %.3f,  U\xCE\\%s\xCEr = %.3f,  U = %.3f\n", "\xCC", l.Usigma, "\xD6",
                             l.Utau, l.U);
        }
    }
    // Without a valid limit state the line tables are all there is to print, and that still counts
    // as success.
    if (!(r->flags & TSV_VALID)) return 1;
    std::fprintf(out, "%smax. Lastfaktor (plast.): f\xCE\\pl\xCEr = %.3f\n", p, r->fpl);
    if (r->flags & TSV_WARPING_IMBALANCE) {
        const double B = forces ? forces[7] : 0.0;
        // The imbalance is the applied bimoment scaled to the limit state less the one carried
        // there. With B = 20000 kNcm², fpl = 1.5 and 25000 carried, 5000 remain, printed as 0.500
        // kNm².
        std::fprintf(out, "%sVerw\x94lbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm\xCE/2\xCEr\n", p, "\xA3",
                     (B * r->fpl - r->B) * 0.0001); // Verwölbungs...
        std::fprintf(out, "%sAusnutzung (ohne Verw\x94lbungsgleichgewicht)", p);
    } else {
        std::fprintf(out, "%sAusnutzung", p);
    }
    std::fprintf(out, ":  U\xCE\\pl\xCEr = %.3f\n", r->Upl);
    return 1;
}

int TSV_Method_Applicable(const Member_Section_Data* section, int32_t, const char* profileData) {
    return applicable(section, profileData) ? 1 : 0;
}

int Plastic_Method_Applicable(const Member_Section_Data* section, int32_t flag, const char* profileData) {
    return TSV_Method_Applicable(section, flag, profileData);
}

int Init_TSV_Method(const TSV_Options* options, const Member_Section_Data* section, Member_Method_Record* member,
                    const char* profileData) {
    float* q = Member_Method_Parameters(member);
    // Zeroed before the test, so a refused section leaves both parameters at 0 while the member's
    // flags stay untouched.
    if (q) q[0] = q[1] = 0.0f;
    if (!applicable(section, profileData)) return 2;
    if (q) q[0] = q[1] = 1.0f;
    // Only the low 20 bits of the options are taken over: 0x1234567 is stored as 0x34567 with
    // TSV_VALID added, 0x1034567.
    Set_Member_Method_Flags(member, ((options ? options->flags : 0) & 0xFFFFF) | TSV_VALID);
    return 5;
}

int Init_Plastic_Method(const Plastic_Method_Options* options, const Member_Section_Data* section,
                        Member_Method_Record* member, const char* profileData) {
    float* q = Member_Method_Parameters(member);
    if (q)
        for (int i = 0; i < 6; ++i) q[i] = 0.0f;
    if (!applicable(section, profileData)) return 2;
    static const float defaults[4] = {0.001f, 150.0f, 0.001f, 1.0f};
    const float* v = options ? options->values : defaults;
    if (q) {
        q[0] = q[1] = 1.0f;
        // The four option values follow the two leading ones, filling q[2] to q[5].
        for (int i = 0; i < 4; ++i) q[2 + i] = v[i];
    }
    Set_Member_Method_Flags(member, ((options ? options->flags : 0) & 0xFFFFF) | TSV_VALID);
    return 4;
}

// Only the capacity grows; the caller sets count. On null an existing list is still the caller's,
// so its pointer must not be overwritten unchecked.
TSV_Line_List* Grow_TSV_Line_List(TSV_Line_List* list, int32_t count) {
    return Grow_Numbered_List<TSV_Line_List, TSV_Line>(list, count, "TSV_Line_List");
}

void Free_TSV_Line_List(TSV_Line_List* list) {
    Free_Numbered_List(list, "TSV_Line_List");
}

// Lines that share a number and differ only in sub are not told apart: the first one is returned.
TSV_Line* Find_TSV_Line(const TSV_Line_List* list, int32_t number, int32_t* index) {
    return Find_Numbered_Line(list, number, index);
}

// Reads the record as 32-bit integers, so it fits only types that begin with them; in a TSV_Line
// this field is kind.
int Match_Second_Field(const void* record, int32_t key) {
    return record && static_cast<const int32_t*>(record)[1] == key ? 1 : 0;
}

int Match_Third_Field(const void* record, int32_t key) {
    return record && static_cast<const int32_t*>(record)[2] == key ? 1 : 0;
}

void TSV_Reserved_1(void) {}

void TSV_Reserved_2(void) {}

} // extern "C"
