// The saved graphics of the viewer's print selection.
#include "zor/zor_saved.h"

#include <fstream>
#include <memory>

#include "qrnlib/workfile.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_printhooks.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "vemowin/core.h"
#include "zor/zor_jobfile.h"
#include "zor/zor_main.h"
#include "zor/zor_screen.h"

namespace {

void Warn(const char* text) { Report_Run_Failure("%s", text); }
void Busy(const char* text) { Begin_Busy_View_Batch(text, 0); }
void Idle() { End_Busy_View_Batch(); }

}  // namespace

int PrintSavedGraphics() {
    // The value cache of the second layer list, emptied, for this phase only.
    std::unique_ptr<std::filebuf> cache(new std::filebuf);
    char path[QRN_PATH_MAX + 1] = "";
    if (Make_Work_Path(path, "TLQZ.TMP", sizeof path) && *path) {
        static char buffer[20000];
        cache->pubsetbuf(buffer, sizeof buffer);
        if (!cache->open(path, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary))
            cache.reset();
    } else {
        cache.reset();
    }
    auto* layers = new FEViewLayerList(1, nullptr, "TALMURIX", Get_Work_Folder(), "TALMURIX", 300,
                                       200, cache.get(), Zor_Layer_Change_Slot);
    FEViewLayerList* const before = Print_List_World();
    Set_Print_List_World(layers);
    // The viewer's own readers of stored paths and its printers of the restored views.
    Bind_Print_Window_Hooks();
    Add_Layer_Kinds(layers, CurOb_Programpath(), CurOb_Application_Number());
    if (FEViewLayer* first = layers->firstLoadableLayer()) layers->setCurrentLayer(first);
    const bool ok = Update_Print_File_Batch(Warn, Busy, Idle);
    Set_Print_List_World(before);
    Close_Print_List();
    delete layers;
    if (cache) {
        cache->close();
        cache.reset();
        Remove_Work("TLQZ.TMP");
    }
    return ok ? 1 : 0;
}
