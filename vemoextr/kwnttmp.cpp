#include "kwnttmp.h"

#include "einwblock.h"
#include "einwedit.h"
#include "nchwedit.h"
#include "vemonchw.h"
#include "workfile.h"

#include <cstdio>

namespace {

// Puts the current model, set and callbacks back however the round trip ends.
struct Restore {
    Lastmodell* model;
    Nachweisset* set;
    NchwCallbacks callbacks;
    Restore(Lastmodell* m, Nachweisset* s) {
        Save_Nchw_Callbacks(&callbacks);
        model = Lastmodell_Set_Current(m);
        set = Nachweisset_Set_Current(s);
    }
    ~Restore() {
        Lastmodell_Set_Current(model);
        Nachweisset_Set_Current(set);
        Restore_Nchw_Callbacks(&callbacks);
        Einw_Free_Lists();
        Nchw_Free_All();
    }
};

// Runs one pass through the file opened with the mode; false when it cannot be opened or the
// pass fails.
template <class Pass> bool through(const char* path, const char* mode, Pass pass) {
    FILE* f = std::fopen(path, mode);
    if (!f) return false;
    const bool ok = pass(f);
    return std::fclose(f) == 0 && ok;
}

} // namespace

Nachweisset* Roundtrip_Kwnt_Tmp(Nachweisset* set, Lastmodell* model) {
    char path[300];
    if (!Make_Work_Path(path, "KWNT.TMP", sizeof path)) return nullptr;
    Restore restore(model, set);
    Nachweisset* result = nullptr;
    const bool ok =
        through(path, "w+",
                [](FILE* f) {
                    if (!Write_Einwirk_2003(f) || std::fflush(f) != 0) return false;
                    std::rewind(f);
                    if (!Read_Einwirkungen_from_Input_File(f)) return false;
                    Einw_Transfer_Model(0);
                    return true;
                }) &&
        through(path, "w+",
                [](FILE* f) {
                    if (!Write_Nachweise_2003(f) || std::fflush(f) != 0) return false;
                    std::rewind(f);
                    return Read_Nachweise(f) == 1;
                }) &&
        through(path, "w", [](FILE* f) { return Nchw_Write_Nachweise2003(f) == 1; }) &&
        through(path, "r", [&result](FILE* f) {
            // The set read replaces none: the caller's set stays the caller's.
            Nachweisset_Set_Current(nullptr);
            if (!Read_Nachweise_2003(f)) return false;
            result = Nachweisset_Set_Current(nullptr);
            return true;
        });
    std::remove(path);
    if (!ok) {
        Free_Nachweisset(result);
        return nullptr;
    }
    return result;
}
