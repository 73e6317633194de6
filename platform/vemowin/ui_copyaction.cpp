// The store and load dialog of named property sets: a sheet of its own with the names of the
// key file's entries of one type, the name field and the three buttons.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"

namespace {
enum { Code_Cancel = 3, Code_Store = 1, Code_Load = 2, Code_Name = 4 };
constexpr int Width = 300, Height = 200, Name_Chars = 24;

void Draw_Name(int x, int y, const char* name) {
    Draw_Funny_Area_to_PS(2, x, y, x + 8 * Name_Chars + 16, y + 18, 1);
    pxFgc(-7);
    pxText(x + 8, y + 14, name, int(std::strlen(name)));
}
} // namespace

int Edit_CopyAction_of_PS(int keyFile, int type, char* name, const char* program) {
    if (!name) return 0;
    int left = NPIXEL_X / 2 - Width / 2, top = NPIXEL_Y / 2 - Height / 2;
    int right = left + Width - 1, bottom = top + Height - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    std::string title = "Eigenschaften speichern / laden";
    if (program && *program) title += std::string(" (") + program + ")";
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 0, title.c_str(), Code_Name, 1)) return 0;
    // The names stored under the type, in the key file's order.
    std::vector<std::string> names;
    QRNKeyData cursor{};
    for (int r = QRNKeyFileFirst(keyFile, type, &cursor); r == 0; r = QRNKeyFileNext(&cursor))
        if (const char* k = QRNKeyDataKey(&cursor)) names.emplace_back(k);
    int chosen = -1;
    int list = Add_Stringlist_to_PS(left + 16, top + 40, 0, 0, Name_Chars, 6, int(names.size()) + 1,
                                    &chosen);
    for (const std::string& n : names)
        Fill_Stringlist_of_PS(list, -7, n.c_str());
    char edit[32];
    std::snprintf(edit, sizeof edit, "%s", name);
    const int nx = left + 16, ny = top + 130;
    Add_Escape_Area_to_PS(nx, ny, nx + 8 * Name_Chars + 16, ny + 18, 0, Code_Name);
    Add_Single_Button_to_PS(left + 16, top + 166, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    static const PSButtonImage blank = {16, 14, 0, nullptr};
    int store = Add_Single_Button_to_PS(left + 110, top + 166, Code_Store, 1, 0, &blank, 0);
    Add_Connected_Text_to_Button_of_PS(store, "speichern");
    int load = Add_Single_Button_to_PS(left + 210, top + 166, Code_Load, 1, 0, &blank, 0);
    Add_Connected_Text_to_Button_of_PS(load, "laden");
    Set_Windows_Break_Button(Code_Cancel);
    Activate_Prop_Sheet();
    pxText(left + 16, top + 125, "Name:", 5);
    Draw_Name(nx, ny, edit);
    int answer = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == list) {
            if (chosen >= 0 && chosen < int(names.size())) {
                std::snprintf(edit, sizeof edit, "%s", names[size_t(chosen)].c_str());
                Draw_Name(nx, ny, edit);
            }
            continue;
        }
        if (code == Code_Name) {
            Short_Edit_Text(nx, ny, edit, std::min<int>(Name_Chars, int(sizeof edit) - 1), 0);
            Draw_Name(nx, ny, edit);
            continue;
        }
        if (code == Code_Store || code == Code_Load) {
            if (!edit[0]) continue; // a set needs a name
            answer = code;
        }
        break;
    }
    Undefine_Prop_Sheet();
    if (answer) std::snprintf(name, 32, "%s", edit);
    return answer;
}
