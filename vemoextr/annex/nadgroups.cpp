/*
 * Works out which EN 1992 parameter groups apply to the current application and leaves the answer
 * as 0 or 1 in a shared array. An application with a rule list is asked group by group; otherwise
 * its number is looked up in a table, with a short list for numbers not found there. The array
 * holds only the last selection, so it must be made again after a change of application.
 */
#include "vemoextr/annex/nadgroups.h"

#include "vemoextr/annex/nadapp.h"

#include <initializer_list>

int EC2_Parameter_Group[NAD_EC2_GROUPS];

namespace {

// An initializer_list does not own its numbers. They last here because the table is initialised at
// namespace scope; rows built inside a function would not outlive it.
struct GroupRow {
    std::initializer_list<int> applications;
    std::initializer_list<int> groups;
};

// Groups of the applications that declare no rule strings.
const GroupRow kGroupsByApplication[] = {
    {{32}, {0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}},
    {{33, 84}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}},
    {{50, 54},
     {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}},
    {{56}, {0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}},
    {{58}, {0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}},
    {{94}, {0, 1, 2, 3, 4, 8, 18, 25, 26, 30}},
    {{103}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{104}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}},
    {{105}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}},
    {{114}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}},
    {{115}, {0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}},
    {{121}, {0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}},
    {{220}, {0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}},
    {{242}, {0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}},
};
// Partial factors, compressive factor and the rows for buildings.
const std::initializer_list<int> kOtherGroups = {0, 2, 30};

} // namespace

void Select_EC2_Parameter_Groups(void) {
    ScanApplicationRegistry();
    for (int& flag : EC2_Parameter_Group)
        flag = 0;
    int application = Get_Current_Application();
    if (Has_NAD_Rule_List()) {
        for (int p = 0; p < NAD_EC2_GROUPS; p++)
            EC2_Parameter_Group[p] = Is_NAD_Rule_Applicable(2, p);
        // A rule list that names neither buildings nor bridges still gets one of them: bridges for
        // applications 114 and 115, as in their table rows, buildings for the others.
        if (!EC2_Parameter_Group[EC2_GROUP_BUILDINGS] && !EC2_Parameter_Group[EC2_GROUP_BRIDGES])
            EC2_Parameter_Group[application == 114 || application == 115 ? EC2_GROUP_BRIDGES
                                                                         : EC2_GROUP_BUILDINGS] = 1;
        return;
    }
    // The short list stands until a row matches; application 84, for example, takes the row it
    // shares with 33. The loops run on after a match, so a number entered in two rows would get
    // the later one.
    const std::initializer_list<int>* groups = &kOtherGroups;
    for (const GroupRow& row : kGroupsByApplication)
        for (int number : row.applications)
            if (number == application) groups = &row.groups;
    for (int p : *groups)
        EC2_Parameter_Group[p] = 1;
}
