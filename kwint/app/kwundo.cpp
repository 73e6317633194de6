#include "kwint/app/kwundo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "kwint/app/kwmain.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {
Undo_Ring ring;

bool Nothing_To_Undo() {
    return ring.stored == 0; // plane editing limits it further once planes can be edited
}
} // namespace

Undo_Ring& Undo_State() {
    return ring;
}

void Set_Undo_Flag_Pointers(int* undo_flag, int* redo_flag) {
    ring.undo_flag = undo_flag;
    ring.redo_flag = redo_flag;
}

void Set_Undo_Button(int handle) {
    ring.button = handle;
}

void Set_Undo_Enabled(int on) {
    ring.enabled = on != 0;
}

void Update_Undo_Button(void) {
    if (!ring.enabled) return;
    if (ring.undo_flag) *ring.undo_flag = 0;
    if (ring.redo_flag) *ring.redo_flag = 0;
    if (Nothing_To_Undo() && !ring.redo) {
        if (ring.button) Change_Activity_PS(ring.button, -1);
        return;
    }
    static std::string tip;
    if (Nothing_To_Undo()) {
        tip = "Wiederherstellen";
        if (ring.redo_flag) *ring.redo_flag = 1;
    } else {
        const int before = (ring.index + ring.levels - 1) % ring.levels;
        tip = std::string("R\x81"
                          "ckg\x84ngig machen:\n") +
              ring.texts[before]; // Rückgängig
        if (ring.undo_flag) *ring.undo_flag = 1;
        if (ring.redo) {
            tip += "\noder Wiederherstellen";
            if (ring.redo_flag) *ring.redo_flag = 1;
        }
    }
    if (ring.button) {
        Change_Activity_PS(ring.button, 1);
        Set_Comment_to_Button_PS(ring.button, tip.c_str());
    }
}

void Clear_Undo_Files(void) {
    if (!ring.enabled) return;
    const std::string id = Component_Identifier();
    if (!id.empty()) {
        const std::string four = id.substr(0, 4);
        char name[32];
        for (int slot = 0; slot < 10; ++slot) {
            std::snprintf(name, sizeof name, "%s_%03d.KWD", four.c_str(), slot);
            plat::Remove_File(name);
        }
        plat::Remove_File(id + "_RDO.KWD");
        if (Problem_Class() == 3) Delete_QImport_Snapshots();
    }
    ring.index = 0;
    ring.stored = 0;
    ring.plane_stored = 0;
    ring.redo = 0;
}

int Undo_Files_Newer_Than_Model(void) {
    namespace fs = std::filesystem;
    const std::string id = Component_Identifier();
    if (id.empty()) return 0;
    bool any = false;
    fs::file_time_type newest{};
    for (const std::string& f : plat::Find_Files(id.substr(0, 4) + "_???.KWD")) {
        const std::string digits = f.substr(f.size() - 7, 3); // the slot number, not "RDO"
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code e;
        const fs::file_time_type t = fs::last_write_time(f, e);
        if (e) continue;
        if (!any || t > newest) newest = t;
        any = true;
    }
    if (!any) return 0;
    const std::string model = plat::Find_Existing(id + ".KWD");
    std::error_code e;
    const fs::file_time_type m = model.empty() ? fs::file_time_type{} : fs::last_write_time(model, e);
    return model.empty() || e || newest > m ? 1 : 0;
}
