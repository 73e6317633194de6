// The result viewer talmurix, started on a component's path prefix.
//
// The graphic window serves window kind 0, the line-graphic window kinds 1 and 999 (a free
// cut), the table window kind 2.
#include <cstdlib>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/app/tlx_tablewin.h"

int main(int argc, char** argv) {
    // The registry is built before main; the call also binds its unit into the program.
    Build_View_Registry();
    Set_Viewer_Window(Window_Graphic, Run_Graphic_Window);
    Set_Viewer_Window(Window_Line_Graphic, Open_Line_Graphic_Window);
    Set_Viewer_Window(Window_Table, Open_Table_Window);
    Set_Viewer_Window(Window_Free_Cut, Open_Free_Cut_Line_Graphic);
    const int code = Viewer_Main(argc, argv);
    std::exit(code);
}
