// Table views: command id, title (and the second title some rows carry), the first of its
// keys and their count, the model kinds that use it (1 shell, 2 plate, 4 wall).
#include "talmurix/registry/tlx_tableviews.h"


const TableView* Find_Table_View(int32_t command) {
    int32_t lo = 0, hi = Table_View_Count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (Table_Views[mid].command < command)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < Table_View_Count && Table_Views[lo].command == command ? &Table_Views[lo]
                                                                       : nullptr;
}
