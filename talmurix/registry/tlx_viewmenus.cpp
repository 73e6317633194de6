// Cut, zoom and switch menus of the graphic window.
#include "talmurix/registry/tlx_viewmenus.h"

#include <array>

#include "talmurix/app/tlx_cutcmd.h"
#include "talmurix/app/tlx_viewcmds.h"

namespace {

// A group with its rows; the rows live as long as the group.
template <size_t N>
struct StaticMenu {
    ViewMenuGroup group;
    std::array<ViewMenuRow, N> rows;

    StaticMenu(const char* const (&texts)[N], ViewMenuGroup* const (&subs)[N],
               const MenuActionFct (&actions)[N]) {
        Menu_Group_Init(&group);
        for (size_t i = 0; i < N; ++i)
            Menu_Row_Init_Add(&rows[i], &group, texts[i], nullptr, -1, subs[i], actions[i], 1,
                              nullptr);
    }
};

}  // namespace

ViewMenuGroup* View_Switch_Menu() {
    static const char* const texts[] = {"an", "aus", "umschalten"};
    static ViewMenuGroup* const subs[] = {nullptr, nullptr, nullptr};
    static const MenuActionFct actions[] = {Menu_Command_Action<Switch_On_Command>,
                                            Menu_Command_Action<Switch_Off_Command>,
                                            Menu_Command_Action<Switch_Toggle_Command>};
    static StaticMenu<3> menu(texts, subs, actions);
    return &menu.group;
}

ViewMenuGroup* View_Zoom_Menu() {
    static const char* const texts[] = {
        "gr\x94\xE1" "er",  // größer
        "kleiner", "zentrieren", "manuell", "anpassen", "automatisch"};
    static ViewMenuGroup* const subs[] = {nullptr, nullptr, nullptr,
                                          nullptr, nullptr, View_Switch_Menu()};
    static const MenuActionFct actions[] = {
        Menu_Command_Action<Zoom_In_Command>,     Menu_Command_Action<Zoom_Out_Command>,
        Menu_Command_Action<Zoom_Centre_Command>, Menu_Command_Action<Zoom_Manual_Command>,
        Menu_Command_Action<Zoom_Fit_Command>,    Menu_Command_Action<Zoom_Automatic_Command>};
    static StaticMenu<6> menu(texts, subs, actions);
    return &menu.group;
}

ViewMenuGroup* View_Cut_Menu() {
    static const char* const texts[] = {"horizontal", "vertikal", "beliebig", "numerisch",
                                        "bearbeiten",
                                        "alle l\x94schen"};  // alle löschen
    static ViewMenuGroup* const subs[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    static const MenuActionFct actions[] = {
        Menu_Command_Action<Horizontal_Cut_Command>, Menu_Command_Action<Vertical_Cut_Command>,
        Menu_Command_Action<Free_Cut_Command>,       Menu_Command_Action<Numeric_Cut_Command>,
        Menu_Command_Action<Edit_Cuts_Command>,      Menu_Command_Action<Delete_All_Cuts_Command>};
    static StaticMenu<6> menu(texts, subs, actions);
    return &menu.group;
}
