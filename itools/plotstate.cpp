#include "plotstate.h"

namespace {
struct Plot_Modes {
    int colour_mode = 0;
    int fill_patterns = 0;
    int oli_version = 0;
};
Plot_Modes g_modes;
} // namespace

void Set_Plot_Colour_Mode(int flag) { g_modes.colour_mode = flag; }
int Get_Plot_Colour_Mode(void) { return g_modes.colour_mode; }
void Set_Plot_Fill_Patterns(int flag) { g_modes.fill_patterns = flag; }
int Get_Plot_Fill_Patterns(void) { return g_modes.fill_patterns; }
void Set_Oli_Version(int n) { g_modes.oli_version = n; }
int Get_Oli_Version(void) { return g_modes.oli_version; }
