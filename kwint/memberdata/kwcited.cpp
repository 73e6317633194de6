/*
 * Writes the citations of the design standards that the model's checks call for, in blocks with a
 * fixed order. The check types are first counted in groups, and each group that is not empty then
 * triggers its own citation ids. One id stands for both editions of DIN 1045-1, so the NAD mode is
 * switched around those calls and restored before the later blocks are written.
 */
#include "kwint/memberdata/kwcited.h"

#include <initializer_list>

#include "itools/olitext.h"
#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadmode.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"

namespace {

int Group(std::initializer_list<int> types) {
    int sum = 0;
    for (int t : types)
        sum += Count_Active_Nachweise_Of_Type(t);
    return sum;
}

// When Get_Cited_Standards reports no lines, the spacing is left out too, so a code without a
// citation makes no gap.
void Cite(FILE* file, int id) {
    const char* lines[10] = {};
    const int n = Get_Cited_Standards(id, lines);
    if (n <= 0) return;
    // The bound of 10 keeps the loop inside the array even if the reported count is larger; a null
    // entry prints as an empty line.
    for (int k = 0; k < n && k < 10; ++k)
        Write_Oli_Text(file, "%s\n", lines[k] ? lines[k] : "");
    Oli_Para_Add_Space(0.2);
}

// The integer option of a DIN 1045-1 check that names its edition, by the running program.
int Edition_Option(int type) {
    const int application = CurOb_Application_Number();
    int position = 0;
    // Type 32 is tested first because its position 11 holds for every application. Otherwise the
    // application decides, and type 31 may differ from the rest: under application 103 type 31
    // reads option 9 and type 33 option 8, under 121 both read 7.
    if (type == 32) {
        position = 11;
    } else if (application == 33 || application == 104 || application == 105) {
        position = type == 31 ? 10 : 8;
    } else if (application == 103) {
        position = type == 31 ? 9 : 8;
    } else if (application == 121 || application == 220 || application == 242) {
        position = 7;
    } else {
        position = type == 31 ? 5 : 3;
    }
    return position;
}

} // namespace

void Print_Cited_Standards(FILE* file) {
    if (!file) return;
    // 1.
    OLI_reserveSpaceCM(file, 3.0f);
    Oli_Writer_End(file);
    const int din1045_88 = Group({1, 2, 3, 7, 8, 9});
    const int din1052_88 = Group({21, 22, 23, 24, 25});
    const int din18800 = Group({11, 12, 13});
    const int din1045_1 = Group({31, 32, 33, 34, 35, 37, 38, 39, 71, 72});
    const int din1052_08 = Group({121, 122, 123, 124, 125});
    const int fachberichte = Group({61, 62, 63, 64, 67, 68, 69});
    const int ec2 = Group({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
    const int ec3 = Group({211, 212, 213, 214});
    const int ec5 = Group({221, 222, 224, 225});
    const int ec6 = 0; // no masonry checks in this system
    const int ec9 = Group({261, 262});
    // 2.
    if (din1045_88) Cite(file, 0);
    if (din1052_88) Cite(file, 17);
    if (din18800) Cite(file, 16);
    if (din1045_1 || din1052_08) Cite(file, 8);
    // 3. The editions of DIN 1045-1 in use, each cited under its own mode word; the word the
    // print list found is given back afterwards, so that later designations, citations and the
    // default tables are not left at the edition cited last.
    if (din1045_1) {
        bool first = false, second = false;
        for (const EditorNachweis* n = Nchw_Editor().head; n; n = n->next) {
            if (!n->flags || (n->type_id != 31 && n->type_id != 32 && n->type_id != 33)) continue;
            const int at = Edition_Option(n->type_id);
            // A check with too few options yields 0, which counts as neither edition.
            const int value = at < n->option_count ? n->options[at] : 0;
            first |= value == 1;
            second |= value == 2;
        }
        const int mode = Get_NAD_Mode();
        // Option value and mode word differ: value 1 is cited under mode 1, value 2 under mode 0.
        // With both in use, id 1 is cited twice, value 1 first.
        if (first) {
            Set_NAD_Mode(1);
            Cite(file, 1);
        }
        if (second) {
            Set_NAD_Mode(0);
            Cite(file, 1);
        }
        Set_NAD_Mode(mode);
    }
    // 4.
    if (din1052_08) Cite(file, 18);
    if (fachberichte) {
        Cite(file, 5);
        Cite(file, 2);
    }
    // 5.
    if (ec2 || ec3 || ec5 || ec6 || ec9) {
        Cite(file, 11);
        if (ec2) {
            Cite(file, 4);
            // The narrower lists add special parts to the general citation: type 41 alone gives id
            // 4, types 41 and 81 give 4 and 10.
            if (Group({81, 82})) Cite(file, 10);
            if (Group({91, 92, 93, 94, 97, 98, 99})) Cite(file, 21);
            if (Group({45})) Cite(file, 30);
        }
        if (ec3) {
            Cite(file, 12);
            if (Group({214})) Cite(file, 31);
        }
        if (ec5) {
            Cite(file, 19);
            if (Group({224})) Cite(file, 20);
        }
        if (ec6) Cite(file, 22);
        if (ec9) Cite(file, 29);
    }
    // 6.
    Oli_Para_Add_Space(0.5);
    Oli_Writer_End(file);
}
