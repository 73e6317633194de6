#include "kwint/app/kwplanemode.h"

#include <string>

#include "kwint/app/kwmsgline.h"

namespace {
int view_mode = 0;
void (*one_shot)(void) = nullptr;
} // namespace

int View_Mode(void) {
    return view_mode;
}
void Set_View_Mode(int mode) {
    view_mode = mode;
}

void Setup_Plane_Edit_Screen(const char* plane_name) {
    view_mode = 2;
    std::string name(plane_name ? plane_name : "");
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    Show_Message_Line(("Ebenenbearbeitung: " + name).c_str());
}

void Plane_Mode_Menu(int) {
    if (void (*hook)(void) = one_shot) {
        one_shot = nullptr;
        hook();
    }
}

void Set_Plane_Mode_Hook(void (*hook)(void)) {
    one_shot = hook;
}

void Setup_Plane_Mode(void) {}

void Reset_Plane_Mode_Request(void) {}

void Toggle_Plane_Edit_Mode(void) {}
