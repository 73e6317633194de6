#include "kwint/loads/kwaloadmembers.h"

#include <unordered_map>
#include <vector>

#include "kwint/loads/kwaload.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

// The 0-based position of each record of the list.
std::unordered_map<const Area_Load*, int> Positions() {
    std::unordered_map<const Area_Load*, int> at;
    int n = 0;
    for (const Area_Load* l = First_Area_Load(); l; l = l->next)
        at.emplace(l, n++);
    return at;
}

} // namespace

Area_Load** Read_Area_Load_Members(FILE* file, int count) {
    if (count <= 0) return nullptr;
    std::vector<Area_Load*> list;
    for (Area_Load* l = First_Area_Load(); l; l = l->next)
        list.push_back(l);
    Area_Load** members = new Area_Load*[size_t(count)];
    for (int i = 0; i < count; ++i) {
        int at = -1;
        if (!file || std::fscanf(file, "%d", &at) != 1) at = -1;
        members[i] = at >= 0 && at < int(list.size()) ? list[size_t(at)] : nullptr;
    }
    return members;
}

void Write_Area_Load_Members(FILE* file, Area_Load* const* members, int count) {
    if (!file) return;
    const auto at = Positions();
    for (int i = 0; i < count; ++i) {
        auto it = members ? at.find(members[i]) : at.end();
        std::fprintf(file, " %d", it == at.end() || !members[i] ? -1 : it->second);
        if (i > 0 && i % 20 == 0) std::fprintf(file, "\n");
    }
    std::fprintf(file, "\n");
}

void List_Area_Loads(int view_area, int* y, Area_Load** members, int count) {
    if (!members) return;
    const auto at = Positions();
    int still = 0;
    const Area_Load* first = nullptr;
    for (int i = 0; i < count; ++i) {
        if (members[i] && !at.count(members[i])) members[i] = nullptr;
        if (!members[i]) continue;
        if (!first) first = members[i];
        ++still;
    }
    if (still == 0 || view_area < 0) return;
    char text[80];
    std::snprintf(text, sizeof text, "%d Fl\x84" "chenlasten in Lastfall %d", still,
                  Einw_Number_Of_Id(1, first->loadcase));
    Add_Text_to_View_Area(view_area, 15, *y, text, 4096, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 23;
}
