/*
 * Keeps the profile names used last in a static array and settles which names may enter it. Names
 * that are typed, chosen in the profile manager or taken from the model's beams pass through
 * Update_Recent_Profiles, which fills an empty list first, then places the name, then refills the
 * sheet's string list. The profile table decides whether a name is known. The section block
 * functions at the end work on the section alone and do not touch the list.
 */
#include "kwint/frame/kwframeprof.h"

#include <cstdio>
#include <cstring>
#include <strings.h>
#include <utility>
#include <string>

#include "kwint/geometry/kwline.h"
#include "kwint/memberdata/kwprofile.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/members/profmgr.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int Capacity = 20;
// 40 slots of 39 characters; only 20 are used.
char recent[40][40];
int recent_count = 0;

bool Known(const char* name) {
    const std::string n = Trim_Blanks(name);
    return !n.empty() && Find_Profile(n.c_str()) != nullptr;
}

// The name must not be in the list yet, since no duplicate is looked for here. With 20 entries the
// count goes to 19, rows 0 to 18 move to 1 to 19, the old row 19 is overwritten and the count is
// 20 again.
void Put_Front(const char* name) {
    const std::string n = Trim_Blanks(name);
    if (recent_count == Capacity) --recent_count; // the oldest drops off
    // Runs from the back, so that a row is copied on before its predecessor overwrites it.
    for (int i = recent_count; i > 0; --i) std::memcpy(recent[i], recent[i - 1], 40);
    std::snprintf(recent[0], 40, "%s", n.c_str());
    ++recent_count;
}

// Case is ignored, so "ipe300" finds "IPE300"; the answer is the index, or -1.
int Find_Recent(const char* name) {
    const std::string n = Trim_Blanks(name);
    for (int i = 0; i < recent_count; ++i)
        if (strcasecmp(recent[i], n.c_str()) == 0) return i;
    return -1;
}

// An empty list takes the known steel profiles of the model's beams, in line order.
void Fill_From_Model() {
    for (Model_Line* l = First_Line(); l && recent_count < Capacity; l = l->next) {
        const Frame_Section* s = l->section;
        if (!s || s->material_kind != 1 || s->section_source != 0 || !Known(s->profile)) continue;
        if (Find_Recent(s->profile) < 0) {
            std::snprintf(recent[recent_count], 40, "%s", Trim_Blanks(s->profile));
            ++recent_count;
        }
    }
}

} // namespace

int Update_Recent_Profiles(int list, int* index, const char* name) {
    // Comes before the name is placed, so that a new name ends up ahead of the model's profiles.
    if (recent_count == 0) Fill_From_Model();
    if (name && Known(name)) {
        const int at = Find_Recent(name);
        // A name already listed keeps its place; only its index is answered. For a null or unknown
        // name *index stays as it was.
        if (at >= 0) {
            if (index) *index = at;
        } else {
            Put_Front(name);
            if (index) *index = 0;
        }
    }
    if (recent_count == 0) std::snprintf(recent[0], 40, "IPE300"), recent_count = 1;
    if (list) {
        Resize_Stringlist_of_PS(list, recent_count);
        for (int i = 0; i < recent_count; ++i) Fill_Stringlist_of_PS(list, Nearest_RGB_Color(0, 0, 0), recent[i]);
    }
    return recent_count;
}

const char* Recent_Profile(int i) { return i >= 0 && i < recent_count ? recent[i] : nullptr; }

void Clear_Recent_Profiles(void) { recent_count = 0; }

char Check_Profile_Name(const char* name, double* h, double* b, double* third) {
    if (!name) return 0;
    const Profile_Record* p = Find_Profile(Trim_Blanks(name));
    if (!p) return 0;
    if (h) *h = p->values[0];
    if (b) *b = p->values[1];
    if (third) *third = p->values[2];
    return p->shape;
}

int Take_Typed_Profile_Name(char* name) {
    if (!name) return 0;
    const char* p = name;
    while (*p == ' ') ++p;
    // Source and target overlap, hence memmove; the + 1 takes the closing zero along.
    std::memmove(name, p, std::strlen(p) + 1);
    if (Check_Profile_Name(name, nullptr, nullptr, nullptr)) {
        Update_Recent_Profiles(0, nullptr, name);
        return 1;
    }
    Init_Message();
    Set_Message_Title("Profilmanager");
    Fill_Message("Das angegebene Profil befindet");
    Fill_Message("sich nicht in der Profildatei.");
    Fill_Message("Klicken Sie auf das Profilmanagersymbol");
    Fill_Message("um nach dem Profil zu suchen!");
    Draw_Message();
    std::snprintf(name, 40, "%-25s", "???");
    return 0;
}

int Choose_Profile_With_Manager(char* name) {
    if (!name) return 0;
    Set_Profile_Manager_Default(Trim_Blanks(name));
    Set_Profile_Manager_Filter("DRUTLZKFO");
    const char* answer = Select_Profile_With_Manager(1);
    // Without a choice neither the name nor the list changes.
    if (!answer || !*Trim_Blanks(answer)) return 0;
    std::snprintf(name, 40, "%s", Pad_String(Trim_Blanks(answer), 39));
    Update_Recent_Profiles(0, nullptr, name);
    return 1;
}

void Copy_Section_Start_To_End(Frame_Section* s) {
    if (s) std::memcpy(s->end, s->start, sizeof s->end);
}

void Copy_Section_End_To_Start(Frame_Section* s) {
    if (s) std::memcpy(s->start, s->end, sizeof s->start);
}

void Swap_Section_Blocks(Frame_Section* s) {
    if (!s) return;
    for (int i = 0; i < 15; ++i) std::swap(s->start[i], s->end[i]);
}
