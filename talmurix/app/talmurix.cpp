// The result viewer talmurix, started on a component's path prefix.
//
// The graphic window serves window kind 0; the table and line-graphic windows stand here as
// one plain window: it waits for the user's events, presenting the frame at each wait, serves
// the frame's resize and close, and ends the run when nothing more can come (the end of a
// headless event script).
#include <cstdlib>

#include "tlx_frame.h"
#include "tlx_graphwin.h"
#include "tlx_registry.h"
#include "tlx_screen.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

void Plain_Window() {
    QRNMessage message;
    Allow_Frame_Resize();
    while (Viewer_Frame.restartFlags == 0) {
        pxFlsh();
        InitQRNMessage(&message, 50);
        GetQRNMessage(QRN_EV_KEY | QRN_EV_LEFT_DOWN | QRN_EV_TIMEOUT, &message);
        if (Viewer_Frame.restartFlags) break;
        if (plat::Input_Exhausted()) {
            Viewer_Frame.currentLayer = nullptr;
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The registry is built before main; the call also binds its unit into the program.
    Build_View_Registry();
    Set_Viewer_Window(Window_Graphic, Run_Graphic_Window);
    for (int32_t kind : {Window_Line_Graphic, Window_Table, Window_Free_Cut})
        Set_Viewer_Window(kind, Plain_Window);
    const int code = Viewer_Main(argc, argv);
    std::exit(code);
}
