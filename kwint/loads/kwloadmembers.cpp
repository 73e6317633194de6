/*
 * Turns arrays of line-load or point-load records into list positions for the model file and back,
 * and reports how many of them still exist. One set of templates serves both record kinds; the
 * exported functions only choose the type and the text. Positions are counted along the load list
 * as it stands at the call, so the loads must be in the list, in the order they had at writing,
 * before members are read.
 */
#include "kwint/loads/kwloadmembers.h"

#include <new>
#include <unordered_map>
#include <vector>

#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"

namespace {

// The argument is never used: its type alone selects the list, so the templates pass a null T*.
Line_Load* First(Line_Load*) {
    return First_Line_Load();
}
Point_Load* First(Point_Load*) {
    return First_Point_Load();
}

// The 0-based position of each record of the list.
template <class T> std::unordered_map<const T*, int> Positions() {
    std::unordered_map<const T*, int> at;
    int n = 0;
    for (const T* l = First(static_cast<T*>(nullptr)); l; l = l->next)
        at.emplace(l, n++);
    return at;
}

template <class T> T** Read_Members(FILE* file, int count) {
    if (count <= 0) return nullptr;
    std::vector<T*> list;
    for (T* l = First(static_cast<T*>(nullptr)); l; l = l->next)
        list.push_back(l);
    T** members = new (std::nothrow) T*[size_t(count)];
    if (!members) return nullptr;
    for (int i = 0; i < count; ++i) {
        int at = -1;
        // A failed read gives a null entry but the array keeps its full count. With three loads in
        // the list, "0 5 2" yields the first record, null and the third.
        if (!file || std::fscanf(file, "%d", &at) != 1) at = -1;
        members[i] = at >= 0 && at < int(list.size()) ? list[size_t(at)] : nullptr;
    }
    return members;
}

template <class T> void Write_Members(FILE* file, T* const* members, int count) {
    if (!file || count <= 0) return;
    const auto at = Positions<T>();
    for (int i = 0; i < count; ++i) {
        // A null array or entry is written as -1 too, so the number of values in the file always
        // equals count.
        auto it = members && members[i] ? at.find(members[i]) : at.end();
        std::fprintf(file, " %d", it == at.end() ? -1 : it->second);
        if (i > 0 && i % 20 == 0) std::fprintf(file, "\n");
    }
    std::fprintf(file, "\n");
}

template <class T> void List_Members(int view_area, int* y, T** members, int count,
                                     const char* format) {
    if (!members || count <= 0) return;
    const auto at = Positions<T>();
    int still = 0;
    const T* first = nullptr;
    for (int i = 0; i < count; ++i) {
        // The lookup compares addresses only and does not read the record. This clearing comes
        // before the test of view_area and y, so it also happens when nothing is to be drawn.
        if (members[i] && !at.count(members[i])) members[i] = nullptr;
        if (!members[i]) continue;
        if (!first) first = members[i];
        ++still;
    }
    if (still == 0 || view_area < 0 || !y) return;
    char text[80];
    // The format must take two ints in this order: the number of members, then the load-case
    // number.
    std::snprintf(text, sizeof text, format, still, Einw_Number_Of_Id(1, first->loadcase));
    Add_Text_to_View_Area(view_area, 15, *y, text, 4096, Nearest_RGB_Color(0, 0, 0), 0);
    *y += 23;
}

} // namespace

Line_Load** Read_Line_Load_Members(FILE* file, int count) {
    return Read_Members<Line_Load>(file, count);
}

Point_Load** Read_Selection_List_Point_Loads(FILE* file, int count) {
    return Read_Members<Point_Load>(file, count);
}

void Write_Line_Load_Members(FILE* file, Line_Load* const* members, int count) {
    Write_Members(file, members, count);
}

void Write_Selection_List_Point_Loads(FILE* file, Point_Load* const* members, int count) {
    Write_Members(file, members, count);
}

void List_Line_Loads(int view_area, int* y, Line_Load** members, int count) {
    List_Members(view_area, y, members, count, "%d Linienlasten in Lastfall %d");
}

void List_Point_Loads(int view_area, int* y, Point_Load** members, int count) {
    List_Members(view_area, y, members, count, "%d Punktlasten in Lastfall %d");
}
