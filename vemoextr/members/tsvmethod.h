// Partial-internal-forces method of thin-walled sections: prepares one verification (forces,
// material, options with the warping test), obtains the thin-walled section for the design
// strength through the kernel's hook and runs the hook's calculation, prints the results and
// the section's lines, and switches members to this method or to the plastic method. No state
// of its own. Called by the steel member check.
#pragma once

#include "qrnalloc.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

enum : int32_t {
    TSV_NEGLECT_WARPING = 1,
    TSV_CALLER_DECIDES = 4,
    TSV_RESULTS = 0x10,
    TSV_WARPING_IMBALANCE = 0x10000,
    TSV_VALID = 0x1000000,
};

struct TSV_Options {
    int32_t flags;
    double phi, yc, zc, yM, zM;
    double c;
};

struct TSV_Result {
    int32_t flags;
    double fpl;
    double Upl;
    double B; // bimoment carried at the limit state, kNcm2
    double Vy, Vz;
    double My, Mz;
};

struct TSV_Line {
    int32_t number;
    int32_t kind; // 1 weld seam
    int32_t sub;  // < 0 none, else the letter 'a' + sub follows the number
    double angle;
    double Vy, Vz, T;
    double Utau, Usigma, U;
    double ys, zs, ws;
    double t, b;
    double N, My, Mz;
};

struct TSV_Line_List {
    TSV_Line* items;
    int32_t count;
    int32_t capacity;
};

// The member's section as the method tests read it: section code (99 special section), profile
// number (> 0 when the member names a profile) and the profile record with its name 4 bytes on.
struct Member_Section_Data {
    int32_t sectionCode;
    int32_t profileNumber;
    const char* profileData;
};

// The member's method record: flag word and six method parameters, in the record or behind a
// reference to them.
struct Member_Method_Record {
    int32_t methodFlags;
    float parameters[6];
    float* external;
};

extern "C" {
int32_t Get_Member_Method_Flags(const Member_Method_Record* member);
void Set_Member_Method_Flags(Member_Method_Record* member, int32_t flags);
float* Member_Method_Parameters(Member_Method_Record* member);

int Calc_TSV(const double* forces, const double* material, const TSV_Options* options, TSV_Result* result,
             TSV_Line_List** lines);
int Calc_TSV_For_Member(const double* forces, const double* material, const Member_Section_Data* section,
                        Member_Method_Record* member, int ignored, TSV_Result* result, TSV_Line_List** lines);
int Calc_TSV_Section(const double* forces, const double* material, const TSV_Options* options, TSV_Result* result,
                     TSV_Line_List** lines);
int Print_TSV_Section_Lines(FILE* out, int ignored, const char* prefix);
int Print_TSV_Results(FILE* out, int ignored, const char* prefix, const double* forces, const TSV_Result* result,
                      const TSV_Line_List* lines);
int TSV_Method_Applicable(const Member_Section_Data* section, int32_t flag, const char* profileData);
int Plastic_Method_Applicable(const Member_Section_Data* section, int32_t flag, const char* profileData);
// options: flags and, for the plastic method, the four reals (tolerance, limit strain, hardening
// parameter, solver parameter); none gives the defaults.
int Init_TSV_Method(const TSV_Options* options, const Member_Section_Data* section, Member_Method_Record* member,
                    const char* profileData);
struct Plastic_Method_Options {
    int32_t flags;
    float values[4];
};
int Init_Plastic_Method(const Plastic_Method_Options* options, const Member_Section_Data* section,
                        Member_Method_Record* member, const char* profileData);
TSV_Line_List* Grow_TSV_Line_List(TSV_Line_List* list, int32_t count);
void Free_TSV_Line_List(TSV_Line_List* list);
TSV_Line* Find_TSV_Line(const TSV_Line_List* list, int32_t number, int32_t* index);
int Match_Second_Field(const void* record, int32_t key);
int Match_Third_Field(const void* record, int32_t key);
void TSV_Reserved_1(void);
void TSV_Reserved_2(void);
// Default options from the current thin-walled section: phi, centroid, shear centre, c = 100.
void TSV_Default_Options(TSV_Options* options);
// Bit 0 when I_T c^2 / 2 400 000 >= I_w of the current section: warping is negligible.
bool Warping_Negligible(double c);
}

// Line lists of the two methods (items, count, capacity of numbered lines): created when none,
// grown to the count (the new lines zero), none when memory is short (the old array stays).
template <class List, class Line> List* Grow_Numbered_List(List* list, int32_t count, const char* name) {
    if (!list) {
        list = static_cast<List*>(QRN_Malloc(__FILE__, __LINE__, name, sizeof(List)));
        if (!list) return nullptr;
        std::memset(static_cast<void*>(list), 0, sizeof *list);
    }
    if (count > list->capacity) {
        void* grown = QRN_Realloc(__FILE__, __LINE__, name, list->items, sizeof(Line) * size_t(count));
        if (!grown) return nullptr;
        list->items = static_cast<Line*>(grown);
        std::memset(static_cast<void*>(list->items + list->capacity), 0, sizeof(Line) * size_t(count - list->capacity));
        list->capacity = count;
    }
    return list;
}

template <class List> void Free_Numbered_List(List* list, const char* name) {
    if (!list) return;
    QRN_Free(__FILE__, __LINE__, name, list->items);
    QRN_Free(__FILE__, __LINE__, name, list);
}

template <class List> auto Find_Numbered_Line(const List* list, int32_t number, int32_t* index) -> decltype(list->items) {
    if (index) *index = -1;
    if (!list) return nullptr;
    for (int32_t i = 0; i < list->count; ++i) {
        if (list->items[i].number == number) {
            if (index) *index = i;
            return &list->items[i];
        }
    }
    return nullptr;
}
