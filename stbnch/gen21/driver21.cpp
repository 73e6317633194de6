// Member check driver of the generation-21 section checks.
#include "stbnch/gen21/driver21.h"

#include "stbnch/gen21/calc21prep.h"
#include "stbnch/gen21/engine21.h"
#include "stbnch/gen21/memberlaw.h"
#include "qrnalloc.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"
#include "workfile.h"
#include "vemoextr/sections/xdarcurrent.h"

#include <cstring>
#include <vector>

namespace {

void Say(FILE* messages, const char* text) {
    if (messages) std::fprintf(messages, "%s\n", text);
}

const char* const kAbort = " !!! Programmabbruch !!!";

// The section could not be made: the temporary lists of the section prints are removed.
int Section_Error(Calc21_Record* r, Querschnitt* q, FILE* messages) {
    for (const char* name : {"_ZAZ.oli", "_SED.oli", "_TPR.oli"})
        if (Access_Work(name)) Remove_Work(name);
    if (q && r->kind != 4) Release_Querschnitt(q);
    Say(messages, " Fehler beim Querschnitterstellen !");
    Say(messages, kAbort);
    return 1;
}

} // namespace

void Free_Calc21_Force_List(Calc21_Force_List* list) {
    if (!list) return;
    Free_Calc21_Force_Sets(&list->sets);
    list->count = 0;
}

void Free_Calc21_Block(void** block) {
    if (!block || !*block) return;
    QRN_Free("calc_21", __LINE__, "block", *block);
    *block = nullptr;
}

int CheckMemberGen21(Calc21_Record* r, FILE* messages, int option) {
    if (!r) return 1;
    // 1.
    if (Prepare_Member_Check(r, messages) != 0) return 1;
    // 2.
    Member_Group_List list{};
    Material_Set& m = r->materials;
    if (m.concreteCount != 1 || !m.concretes) return Section_Error(r, nullptr, messages);
    Querschnitt* q = nullptr;
    if (r->kind == 4) {
        // 3. The given section takes the laws of the design materials.
        if (!r->section) return Section_Error(r, nullptr, messages);
        int count = 0;
        const int32_t* s = r->slots;
        const int rc = Assign_Member_Check_Materials(list.groups, r->section, &m, s[0], s[1], static_cast<int>(r->h),
                                                     s[2], r->layer_count, s[4], static_cast<int>(r->b), &count);
        if (rc != 0 || count > 63) {
            Release_Querschnitt(r->section);
            r->section = nullptr;
            return Section_Error(r, nullptr, messages);
        }
        list.count = count;
        for (int i = 0; i < r->layer_count && i < CALC21_LAYERS; i++)
            if (r->layers[i].area_m2 < -1.19e-7) r->layers[i].area_m2 = r->layers[i].area_cm2 * 0.0001;
        q = r->section;
    } else if (r->kind >= 0 && r->kind <= 2) {
        // 4. The lines (the section takes them over) and the cold section.
        Spannungsdehnungslinie* concrete = Member_Concrete_Law(&m, 0);
        std::vector<Spannungsdehnungslinie*> steels(std::max(m.steelCount, 0), nullptr);
        bool ok = concrete != nullptr;
        for (int i = 0; i < m.steelCount; i++) {
            steels[i] = Member_Steel_Law(&m, i, 0);
            if (!steels[i]) ok = false;
        }
        if (!ok) {
            // Lines not taken over by a section are released here.
            Querschnitt* holder = New_Querschnitt(0, 0);
            if (holder) {
                if (concrete) Add_Spannungsdehnungslinie(holder, concrete);
                for (Spannungsdehnungslinie* l : steels)
                    if (l) Add_Spannungsdehnungslinie(holder, l);
                Release_Querschnitt(holder);
            }
            return Section_Error(r, nullptr, messages);
        }
        q = Build_Member_Querschnitt(r, concrete, steels.data(), m.steelCount, &list);
        if (!q) return Section_Error(r, nullptr, messages);
    } else {
        return Section_Error(r, nullptr, messages);
    }
    // 5, 6. Concrete deduction at the reinforcement while the engine runs; the current section.
    const bool deduct = m.concreteDeduction != 0;
    if (deduct) Link_Steel_Laws_To_Concrete(q);
    if (!Set_Current_Querschnitt(q, r->main_list.lead, 1)) {
        if (deduct) Unlink_Steel_Laws(q);
        return Section_Error(r, q, messages);
    }
    // 7, 8.
    const int code = CheckSectionGen21(r, q, &list, messages, option);
    if (deduct) Unlink_Steel_Laws(q);
    // 9, 10. No released section stays current.
    Reset_Current_Querschnitt_State();
    if (r->kind != 4) Release_Querschnitt(q);
    if (code == 2) {
        Say(messages, " Fehler beim Querschnitterstellen !");
        Say(messages, kAbort);
        return 1;
    }
    // 11.
    const char* text = nullptr;
    switch (code) {
    case 1: text = " Allgemeiner Fehler !"; break;
    case 3: text = " Fehler beim Sicherheitsnachweis !"; break;
    case 4: text = " Fehler beim Dehnungszustand !"; break;
    case 5: text = " Fehler bei der Berechnung der Spannungsresultierenden !"; break;
    case 6: text = " Fehler bei der Bemessung !"; break;
    case 10: Say(messages, " Programmabbruch durch den Anwender !"); return -1;
    default: return 0;
    }
    Say(messages, text);
    Say(messages, kAbort);
    return 1;
}
