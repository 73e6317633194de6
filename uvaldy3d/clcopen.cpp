// The element data file of the component as the item source of the hinge module.
#include "hinges.h"
#include "netout.h"

#include <clcfile.h>
#include <workfile.h>

#include <string>

namespace {

int read_item(int group, int item, Hinge_Item* out) {
    ClcItem it{};
    if (!Clc_Is_Open() || !Clc_Find_Group(group) || item < 1) return 0;
    const ClcGroupEntry* g = Clc_Find_Group(group);
    if (item > g->count) return 0;
    if (Clc_Read(group, item, 2, &it) != 1) return 0;
    out->fixed = static_cast<const int32_t*>(it.fixed);
    out->nfixed = it.fixed_len / 4;
    out->var = static_cast<const unsigned char*>(it.var);
    out->nvar = it.var ? it.var_len : 0;
    return 1;
}

int count_items(int group) {
    const ClcGroupEntry* g = Clc_Is_Open() ? Clc_Find_Group(group) : nullptr;
    return g ? g->count : 0;
}

} // namespace

extern "C" {

int Clc_Open_In_Folder(const char* id, int len) {
    std::string prefix(id ? id : "", id && len > 0 ? static_cast<size_t>(len) : 0);
    if (prefix.size() > 19) prefix.resize(19);
    while (!prefix.empty() && prefix.back() == ' ')
        prefix.pop_back();
    if (!Set_Work_Folder(prefix.c_str())) return 0;
    // The mesh generator's failure routine of the file: the operation's name to the object
    // message.
    Clc_Set_Message(Clc_Report_Error);
    int ok = Clc_Open();
    if (ok) Hinge_Set_Source(read_item, count_items);
    return ok;
}
}
