#include "kwint/frame/kwbeamloadsel.h"

#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

// The two member kinds: 0 load-picture groups, 1 special loads.
bool Qualifies(const Frame_Beam_Loads* r, int special) {
    return special ? (r->self_weight || r->temperature) : r->picture_count > 0;
}

std::unordered_map<const Frame_Beam_Loads*, int> Positions() {
    std::unordered_map<const Frame_Beam_Loads*, int> at;
    int k = 0;
    for (const Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        at.emplace(r, k++);
    return at;
}

Frame_Beam_Loads** Read_Members(FILE* file, int count) {
    if (!file || count <= 0) return nullptr;
    std::vector<Frame_Beam_Loads*> list;
    for (Frame_Beam_Loads* r = First_Frame_Beam_Loads(); r; r = r->next)
        list.push_back(r);
    Frame_Beam_Loads** members = new (std::nothrow) Frame_Beam_Loads*[size_t(count)];
    if (!members) return nullptr;
    for (int i = 0; i < count; ++i) {
        int j = -1;
        if (std::fscanf(file, "%d", &j) != 1) j = -1;
        members[i] = j >= 0 && j < int(list.size()) ? list[size_t(j)] : nullptr;
    }
    return members;
}

int Write_Members(FILE* file, Frame_Beam_Loads* const* members, int count, int special) {
    if (!file) return 0;
    const auto at = Positions();
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        const auto it = members && members[i] ? at.find(members[i]) : at.end();
        const int j = it != at.end() && Qualifies(it->first, special) ? it->second : -1;
        ok &= std::fprintf(file, " %d", j) > 0;
        if (i > 0 && i % 20 == 0) ok &= std::fprintf(file, "\n") > 0;
    }
    if (count > 0) ok &= std::fprintf(file, "\n") > 0;
    return ok && !std::ferror(file) ? 1 : 0;
}

// Members gone or no longer qualifying set to none; answers how many are left.
int Clear_Gone(Frame_Beam_Loads** members, int count, int special) {
    if (!members) return 0;
    const auto at = Positions();
    int left = 0;
    for (int i = 0; i < count; ++i) {
        if (members[i] && (!at.count(members[i]) || !Qualifies(members[i], special)))
            members[i] = nullptr;
        left += members[i] != nullptr;
    }
    return left;
}

void List_Members(int view_area, int* y, Frame_Beam_Loads** members, int count, int special) {
    const int left = Clear_Gone(members, count, special);
    if (left == 0 || !y) return;
    const Frame_Beam_Loads* first = nullptr;
    for (int i = 0; i < count && !first; ++i)
        first = members[i];
    char text[80];
    std::snprintf(text, sizeof text,
                  special ? "%d Stabsonderlasten in Lastfall %d" : "%d Stablasten in Lastfall %d",
                  left, Einw_Number_Of_Id(1, first->loadcase));
    Add_Text_to_View_Area(view_area, 15, *y, text, 4096, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 23;
}

bool Loads_Selectable() {
    return Display().s[Disp_Show_Line_Loads] != 0 && Display().s[Disp_Select_Load_Images] != 0;
}

int Select_Members(int mode, Frame_Beam_Loads** members, int count, int special) {
    if (!members || count <= 0 || !Loads_Selectable()) return 0;
    Clear_Gone(members, count, special);
    const int current = Chooser().load_image_key;
    const bool plane = View_Mode() == 2;
    int handled = 0;
    for (int i = 0; i < count; ++i) {
        Frame_Beam_Loads* r = members[i];
        if (!r || r->loadcase != current || !r->beam || !Is_Line_Visible(r->beam)) continue;
        if (plane && !Is_Line_In_Active_Plane(r->beam)) continue;
        const bool selected = (special ? r->special_selection : r->group_selection) != nullptr;
        if (mode == 1 || (mode == 0 && !selected))
            Select_Beam_Loads(r, special);
        else if (mode == -1 || mode == 0)
            Deselect_Beam_Loads_Of(r, special);
        ++handled;
    }
    return handled;
}

Frame_Beam_Loads** Collect(int* count, int special) {
    if (count) *count = 0;
    const int wanted =
        special ? Count_Selected_Beam_Special_Loads() : Count_Selected_Beam_Load_Groups();
    if (wanted <= 0) return nullptr;
    const int kind = special ? Beam_Special_Loads_Pick_Kind() : Beam_Load_Group_Pick_Kind();
    std::vector<Frame_Beam_Loads*> chosen;
    std::unordered_set<const Frame_Beam_Loads*> seen;
    for (void* o = First_Selected_Of_Kind(kind); o && int(chosen.size()) < wanted;
         o = Next_Selected_Of_Kind(kind)) {
        Frame_Beam_Loads* r = static_cast<Frame_Beam_Loads*>(o);
        if (seen.insert(r).second) chosen.push_back(r);
    }
    if (chosen.empty()) return nullptr;
    Frame_Beam_Loads** out = new (std::nothrow) Frame_Beam_Loads*[chosen.size()];
    if (!out) return nullptr;
    for (size_t i = 0; i < chosen.size(); ++i)
        out[i] = chosen[i];
    if (count) *count = int(chosen.size());
    return out;
}

} // namespace

Frame_Beam_Loads** Read_Beam_Load_Members(FILE* file, int count) {
    return Read_Members(file, count);
}
Frame_Beam_Loads** Read_Beam_Special_Load_Members(FILE* file, int count) {
    return Read_Members(file, count);
}
int Write_Beam_Load_Members(FILE* file, Frame_Beam_Loads* const* members, int count) {
    return Write_Members(file, members, count, 0);
}
int Write_Beam_Special_Load_Members(FILE* file, Frame_Beam_Loads* const* members, int count) {
    return Write_Members(file, members, count, 1);
}
void List_Beam_Loads(int view_area, int* y, Frame_Beam_Loads** members, int count) {
    List_Members(view_area, y, members, count, 0);
}
void List_Beam_Special_Loads(int view_area, int* y, Frame_Beam_Loads** members, int count) {
    List_Members(view_area, y, members, count, 1);
}
int Select_Beam_Load_Members(int mode, Frame_Beam_Loads** members, int count) {
    return Select_Members(mode, members, count, 0);
}
int Select_Beam_Special_Load_Members(int mode, Frame_Beam_Loads** members, int count) {
    return Select_Members(mode, members, count, 1);
}
Frame_Beam_Loads** Collect_Selected_Beam_Loads(int* count) {
    return Collect(count, 0);
}
Frame_Beam_Loads** Collect_Selected_Beam_Special_Loads(int* count) {
    return Collect(count, 1);
}

