// The two palette tool windows of the input module, one program installed under two names:
// BILVASTO.EXE the creation palette ("Erzeugen + Generieren", its window in field 0 of the block
// UVAL3DKWINT_FILEMAPPINGOBJECT) and TARNOLE.EXE the modelling palette ("Modellieren", field 4).
// Started by kwint with its frame handle as the one argument; registers its window, writes the
// window's handle into its field, shows the palette's six buttons (their activity following the
// edit mode and the selection bits kwint keeps in the block) and, for a button, writes its code
// and sets the command flag, then waits until kwint has cleared the flag. The window's close
// ends it; its field is then written 0.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

constexpr int Block_Size = 128, Field_Edit_Mode = 8, Field_Bits = 12, Field_Flag = 16,
              Field_Code = 20;
constexpr int Code_Close = 99;

unsigned char* block = nullptr;
bool creation = false;
int handles[6] = {};
int codes[6] = {};
int activity[6] = {};

int32_t Get(int at) {
    return int32_t(uint32_t(block[at]) | uint32_t(block[at + 1]) << 8 |
                   uint32_t(block[at + 2]) << 16 | uint32_t(block[at + 3]) << 24);
}
void Put(int at, int32_t v) {
    for (int k = 0; k < 4; ++k)
        block[at + k] = uint8_t(uint32_t(v) >> (8 * k));
    FlushViewOfFile(block, Block_Size);
}

// The buttons' codes and activities from the block: the creation palette by the edit mode, the
// modelling palette by the selection bits (bit 0 points, 1 lines, 2 scalable, 4 plane editing
// with points, 5 several lines).
void Current_Buttons(int out_codes[6], int out_active[6]) {
    const int mode = Get(Field_Edit_Mode), bits = Get(Field_Bits);
    if (creation) {
        static const int space[6] = {1, 6, 2, 3, 4, 5}, plane[6] = {1, 6, 2, 7, 8, 9};
        for (int k = 0; k < 6; ++k) {
            out_codes[k] = mode ? plane[k] : space[k];
            out_active[k] = out_codes[k] == 6 ? mode != 0 : 1;
        }
        return;
    }
    const bool any = (bits & 0x3) != 0;
    const int active[6] = {any, any, (bits & 0x4) != 0, mode != 0 && any, (bits & 0x10) != 0,
                           (bits & 0x20) != 0};
    for (int k = 0; k < 6; ++k)
        out_codes[k] = 51 + k, out_active[k] = active[k];
}

// The sheet's periodic look at the block: buttons follow a changed mode or selection.
void Follow_Block(void) {
    int c[6], a[6];
    Current_Buttons(c, a);
    for (int k = 0; k < 6; ++k)
        if (a[k] != activity[k] || c[k] != codes[k]) {
            activity[k] = a[k], codes[k] = c[k];
            Change_Activity_PS(handles[k], a[k] ? 1 : -1);
        }
}

const char* Tooltip(int code) {
    switch (code) {
    case 1: return "Punkt numerisch erzeugen";
    case 2: return "Linien manuell erzeugen";
    case 3: return "orthogonales\nRaster generieren";
    case 4: return "rotationssymmetrisches\nRaster generieren";
    case 5: return "Punkte und Linien\naus Datei importieren";
    case 6: return "Punkte manuell erzeugen";
    case 7: return "Linienzug erzeugen";
    case 8: return "Rechteck erzeugen";
    case 9: return "Kreis erzeugen";
    case 51: return "Objekte verschieben";
    case 52: return "Objekte verdrehen";
    case 53: return "Objekte vergr\x94\xE1" "ern"; // vergrößern
    case 54: return "Objekte spiegeln";
    case 55: return "Punkte ausrichten ";
    default: return "Linien verschneiden";
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string name = argc > 0 ? argv[0] : "";
    if (size_t s = name.find_last_of("/\\"); s != std::string::npos) name = name.substr(s + 1);
    if (size_t d = name.find('.'); d != std::string::npos) name = name.substr(0, d);
    creation = name == "BILVASTO";
    const int field = creation ? 0 : 4;
    if (argc < 2) {
        std::fprintf(stderr, "%s: kwint startet die Palette mit seinem Fensterhandle\n",
                     name.c_str());
        return 1;
    }
    void* mapping = OpenFileMappingA("UVAL3DKWINT_FILEMAPPINGOBJECT");
    block = mapping ? static_cast<unsigned char*>(MapViewOfFile(mapping, Block_Size)) : nullptr;
    if (!block) {
        std::fprintf(stderr, "%s: kein Palettenblock\n", name.c_str());
        return 2;
    }
    if (!Init_Grafik_Mode()) return 3;
    const char* title = creation ? "Erzeugen + Generieren" : "Modellieren";
    QRNRegisterWindow(title);
    Put(field, QRNFrameHandle());
    const int width = creation ? 232 : 225, height = 76;
    Define_Prop_Sheet(0, 0, width, height, 1, 1, title, Code_Close, 0);
    Set_Windows_Break_Button(Code_Close);
    Current_Buttons(codes, activity);
    static const PSButtonImage face{32, 30, 0, nullptr};
    for (int k = 0; k < 6; ++k) {
        handles[k] = Add_Single_Button_to_PS(8 + 36 * k, 38, codes[k], activity[k] ? 1 : -1, 0,
                                             &face, 0);
        Set_Comment_to_Button_PS(handles[k], Tooltip(codes[k]));
    }
    Set_CallSometimesFunc_to_PS(Follow_Block);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == Code_Close) break;
        bool usable = false;
        for (int k = 0; k < 6; ++k)
            usable |= codes[k] == code && activity[k];
        if (!usable || Get(Field_Flag) != 0) continue;
        Put(Field_Code, code);
        Put(Field_Flag, 1);
        // kwint clears the flag once the command ran; the palette takes no second command
        // before that.
        while (Get(Field_Flag) != 0)
            QRNSleep(10);
    }
    Undefine_Prop_Sheet();
    if (Get(field) == QRNFrameHandle()) Put(field, 0);
    QRNUnregisterWindow();
    Exit_Grafik_Mode();
    return 0;
}
