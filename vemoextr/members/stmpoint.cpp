/*
 * Converts a member point between its flat record (an integer array, a float array and a name
 * field) and Member_Point, and passes that structure on to the section builder and the steel
 * check. Reading runs from the read hook through Decode_Member_Point, and Encode_Member_Point
 * writes the same slots back. Profile_Section_Value reads a shared profile record and not the
 * point, so that record must already belong to the section in question.
 */
#include "vemoextr/members/stmpoint.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/results/vemoextr.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the bits instead of converting, because some slots of the float array carry integer words
// that a numeric conversion would change. Real_Of is the inverse.
int32_t Word_Of(float r)
{
    int32_t w;
    std::memcpy(&w, &r, sizeof w);
    return w;
}

float Real_Of(int32_t w)
{
    float r;
    std::memcpy(&r, &w, sizeof r);
    return r;
}

} // namespace

extern "C" {

// The name field is a four-character prefix, blank or with '-' in its first column for a rotated
// section, followed by the name: "-HEA 200" is stored as "-   HEA 200", while profile gets "-HEA
// 200". Both arrays are cleared first, so name must not point into p.
void Set_Member_Point_Profile(Member_Point* p, const char* name, int rotated)
{
    if (!p) return;
    std::memset(p->nameField, 0, sizeof p->nameField);
    std::memset(p->profile, 0, sizeof p->profile);
    if (!name) name = "";
    if (*name == '-') ++name, rotated = 1;
    std::memset(p->nameField, ' ', 4);
    if (rotated) p->nameField[0] = '-';
    // Stops one byte short of the field's end, so the zero set above still terminates a name that
    // is cut.
    std::strncpy(p->nameField + 4, name, MEMBER_POINT_NAME - 5);
    std::snprintf(p->profile, sizeof p->profile, "%s%s", rotated ? "-" : "", p->nameField + 4);
}

int Member_Point_Rotated(const Member_Point* p) { return p && p->nameField[0] == '-'; }

int Decode_Member_Point(const int32_t* w, const float* r, const char* name, Member_Point* p)
{
    if (!p) return 0;
    // Cleared before the inputs are tested, so a failed decode leaves zeros and no old values.
    std::memset(p, 0, sizeof *p);
    if (!w || !r || !name) return 0;
    p->kind = w[MPW_KIND];
    p->grade = w[MPW_GRADE];
    p->profileParams = w[MPW_PROFILE_PARAMS];
    p->sectionType = w[MPW_SECTION_TYPE];
    p->interactionType = w[MPW_INTERACTION];
    for (int i = 0; i < 10; ++i) p->dims[i] = r[MPR_DIMS + i];
    for (int i = 0; i < 6; ++i) p->interaction[i] = r[MPR_INTERACTION + i];
    for (int i = 0; i < 4; ++i) p->options[i] = Word_Of(r[MPR_OPTIONS + i]);
    p->sectionInfo = Word_Of(r[MPR_SECTION_INFO]);
    for (int i = 0; i < TWB_COUNT; ++i) p->block[i] = r[MPR_BLOCK + i];
    p->beta[0] = r[MPR_BUCKLING], p->L[0] = r[MPR_BUCKLING + 1];
    p->beta[1] = r[MPR_BUCKLING + 2], p->L[1] = r[MPR_BUCKLING + 3];
    p->kyFire = r[MPR_FIRE], p->kEFire = r[MPR_FIRE + 1], p->Tfire = r[MPR_FIRE + 2];
    char field[MEMBER_POINT_NAME];
    std::memcpy(field, name, sizeof field);
    field[MEMBER_POINT_NAME - 1] = 0;
    const bool rotated = field[0] == '-';
    // Trailing blanks are the field's filling, not the name's.
    char* n = std::strlen(field) > 4 ? field + 4 : field + std::strlen(field);
    for (size_t k = std::strlen(n); k > 0 && n[k - 1] == ' '; --k) n[k - 1] = 0;
    Set_Member_Point_Profile(p, n, rotated);
    return 1;
}

// Slots not assigned below go out as 0. Numbers are narrowed to float, so a decoded copy can
// differ in the last digits, while the option words keep their bits.
void Encode_Member_Point(const Member_Point* p, int32_t* w, float* r, char* name)
{
    if (!p || !w || !r || !name) return;
    std::memset(w, 0, sizeof(int32_t) * MEMBER_POINT_WORDS);
    std::memset(r, 0, sizeof(float) * MEMBER_POINT_REALS);
    w[MPW_KIND] = p->kind;
    w[MPW_GRADE] = p->grade;
    w[MPW_PROFILE_PARAMS] = p->profileParams;
    w[MPW_SECTION_TYPE] = p->sectionType;
    w[MPW_INTERACTION] = p->interactionType;
    for (int i = 0; i < 10; ++i) r[MPR_DIMS + i] = p->dims[i];
    for (int i = 0; i < 6; ++i) r[MPR_INTERACTION + i] = float(p->interaction[i]);
    for (int i = 0; i < 4; ++i) r[MPR_OPTIONS + i] = Real_Of(p->options[i]);
    r[MPR_SECTION_INFO] = Real_Of(p->sectionInfo);
    for (int i = 0; i < TWB_COUNT; ++i) r[MPR_BLOCK + i] = float(p->block[i]);
    r[MPR_BUCKLING] = float(p->beta[0]), r[MPR_BUCKLING + 1] = float(p->L[0]);
    r[MPR_BUCKLING + 2] = float(p->beta[1]), r[MPR_BUCKLING + 3] = float(p->L[1]);
    r[MPR_FIRE] = float(p->kyFire), r[MPR_FIRE + 1] = float(p->kEFire), r[MPR_FIRE + 2] = float(p->Tfire);
    std::memcpy(name, p->nameField, MEMBER_POINT_NAME);
    name[MEMBER_POINT_NAME - 1] = 0;
}

int Read_Member_Point(int point, Member_Point* out)
{
    int32_t* w = nullptr;
    float* r = nullptr;
    char* name = nullptr;
    if (!Call_Nwp_Read_Hook(point, &w, &r, &name) || !w || !r) {
        if (out) std::memset(out, 0, sizeof *out);
        return 0;
    }
    // Decode_Member_Point copies the whole field length whatever the string length, so a missing
    // name needs a buffer of full size; the profile name is then empty.
    static const char none[MEMBER_POINT_NAME] = {};
    return Decode_Member_Point(w, r, name ? name : none, out);
}

Steel_Check_Point Member_Check_Point(const Member_Point* p)
{
    Steel_Check_Point c{};
    if (!p) return c;
    c.sectionType = p->sectionType;
    c.grade = p->grade;
    c.profileParams = p->profileParams;
    c.interactionType = p->interactionType;
    c.method = p->options[0], c.bt = p->options[1], c.elastic = p->options[2], c.further = p->options[3];
    c.sectionInfo = p->sectionInfo;
    c.profile = p->profile;
    return c;
}

int Build_Member_Section(const Member_Point* p, int threeD)
{
    if (!p) return 1;
    const int32_t section[2] = {p->profileParams, p->sectionType};
    return Build_Named_Profile_Model(section, p->nameField, p->dims, Get_Section_Build_Mode(p->sectionType, threeD),
                                     Section_Build_Target(0), Section_Build_Target(1));
}

double Profile_Section_Value(int which)
{
    if (which < 0 || which >= DWQB_PROFILE_VALUES) return 0.0;
    return DWQB_Get_Profile_Record()->values[which];
}

double Member_Section_Thickness(const Member_Point* p)
{
    // The bars among the given sections have no plate in their section model: a round bar (type
    // 12 without an inner diameter) is as thick as its diameter, a tube (type 12 with one) as its
    // wall, a flat bar (type 11) as its smaller side (dimensions in cm in the record).
    if (p && p->profileParams <= 0) {
        // Half the difference of the diameters, times 10 for mm: 10 cm outside and 9 cm inside
        // give 5 mm. A solid bar of 3 cm gives 30 mm.
        if (p->sectionType == 12)
            return p->dims[1] > 0.0f ? 5.0 * double(p->dims[0] - p->dims[1]) : 10.0 * double(p->dims[0]);
        if (p->sectionType == 11) return 10.0 * double(std::min(p->dims[0], p->dims[1]));
    }
    // Also reached with a null p, since this value comes from the shared record alone.
    return 10.0 * Profile_Section_Value(DWQB_T_MAX);
}

} // extern "C"
