// Console signals of the viewer and the sheet "SIGNAL EMPFANGEN".
#include "talmurix/app/tlx_signals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

volatile int pending = 0;
volatile int last_signal = 0;
volatile int last_sub_code = 0;
void (*abort_fct)() = nullptr;
int sheets_shown = 0;

const int signals[4] = {CONSOLE_SIGNAL_ABORT, CONSOLE_SIGNAL_BREAK, CONSOLE_SIGNAL_FPE,
                        CONSOLE_SIGNAL_INT};

void Set_All(Console_Signal_Fct fct) {
    for (int s : signals)
        Set_Console_Signal(s, fct);
}

// The abort button's face: 48 x 32 pixels, one bit each: a frame with a stop cross.
struct Abort_Face {
    unsigned char bits[32 * 6] = {};
    PSButtonImage image{48, 32, 6, bits};
    void Set(int x, int y) {
        if (x >= 0 && x < 48 && y >= 0 && y < 32) bits[y * 6 + x / 8] |= 0x80 >> (x % 8);
    }
    Abort_Face() {
        for (int x = 2; x < 46; ++x)
            Set(x, 1), Set(x, 30);
        for (int y = 1; y < 31; ++y)
            Set(2, y), Set(45, y);
        for (int t = 0; t < 22; ++t)
            for (int w = 0; w < 3; ++w) {
                Set(13 + t + w, 5 + t), Set(34 - t + w, 5 + t);
            }
    }
};

// A text of the sheet; the first value draws it bold, the second chooses its colour (0 black,
// 1 dark grey, 2 dark red).
void Sheet_Text(int x, int y, const char* text, int bold, int colour) {
    static const int colours[3][3] = {{0, 0, 0}, {64, 64, 64}, {128, 0, 0}};
    const int* c = colours[colour >= 0 && colour <= 2 ? colour : 0];
    pxFgc(Nearest_Color_Index(c[0], c[1], c[2]));
    const int n = int(std::strlen(text));
    pxText(x, y, text, n);
    if (bold) pxText(x + 1, y, text, n);
}

void Sheet_Line(int x0, int y0, int x1, int y1) {
    pxFgc(Nearest_Color_Index(0, 0, 0));
    pxLine(x0, y0, x1, y1);
}

void Take_Keys() {
    while (hitkey() != -1)
        getkey();
}

// The user chose to abort: the clean-up, then the end of the run.
[[noreturn]] void Abort_Run() {
    Undefine_Prop_Sheet();
    if (abort_fct) abort_fct();
    std::exit(3);
}

// A termination request (SIGTERM): the run ends at the event loop's next wait, with the
// clean-up and exit status 3; nothing is asked and nothing is saved.
[[noreturn]] void Terminate_Run() {
    if (abort_fct) abort_fct();
    std::exit(3);
}

} // namespace

const char* Signal_Type_Text(int signal, int sub_code) {
    switch (signal) {
    case CONSOLE_SIGNAL_ABORT:
        return "TYP: ABNORMAL TERM.";
    case CONSOLE_SIGNAL_BREAK:
        return "TYP: CONTROL BREAK";
    case CONSOLE_SIGNAL_INT:
        return "TYP: CONTROL C";
    case CONSOLE_SIGNAL_FPE:
        break;
    default:
        return "";
    }
    switch (sub_code) {
    case 129:
        return "TYP: INVALID FLOAT-OP";
    case 130:
        return "TYP: DENORMAL FLOAT-OP";
    case 131:
        return "TYP: ZERODIVIDE";
    case 132:
        return "TYP: OVERFLOW FLOAT-OP";
    case 133:
        return "TYP: UNDERFLOW FLOAT-OP";
    case 134:
        return "TYP: INEXACT FLOAT-OP";
    case 135:
        return "TYP: UNEMULATED FLOAT-OP";
    case 136:
        return "TYP: SQRTNEG FLOAT-OP";
    case 138:
        return "TYP: STACKOVERFLOW";
    case 139:
        return "TYP: STACKUNDERFLOW";
    case 140:
        return "TYP: EXPLICITGEN FLOAT-OP";
    default:
        return "";
    }
}

void On_Signal(int signal, int sub_code) {
    Set_All(nullptr);
    last_signal = signal;
    last_sub_code = sub_code;
    pending = 1;
    Set_All(On_Signal);
}

void Install_Signal_Handlers(void (*abort_routine)()) {
    Set_All(On_Signal);
    pending = 0;
    abort_fct = abort_routine;
    Put_Signal_Response_to_Event_Loop(&pending, Signal_Received_Sheet);
    Put_Termination_Response_to_Event_Loop(Terminate_Run);
}

void Signal_Received_Sheet() {
    pending = 0;
    ++sheets_shown;
    Take_Keys();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Define_Prop_Sheet(cx - 149, cy - 95, cx + 149, cy + 94, 0, 0, "SIGNAL EMPFANGEN", 2, 0);
    static const Abort_Face face;
    const int ok = Add_Single_Button_to_PS(cx + 72, cy + 56, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int abort = Add_Single_Button_to_PS(cx + 88, cy - 30, 2, 1, 0, &face.image, 0);
    Change_Action_State_PS(abort, 0);
    Reset_Button_Frame(abort);
    Activate_Prop_Sheet();
    Draw_Funny_Area_to_PS(2, cx - 102, cy + 52, cx + 104, cy + 83, 0);
    Sheet_Text(cx - 93, cy + 71, "Signal ignorieren:", 1, 2);
    static const int marks[9][2] = {{104, -60},  {120, -55},  {129, -65},  {115, -71}, {-108, -53},
                                    {-105, -73}, {-128, -55}, {-119, -65}, {-133, -71}};
    for (const auto& m : marks)
        Sheet_Text(cx + m[0], cy + m[1], "?", 1, 1);
    Sheet_Line(cx - 148, cy - 43, cx + 147, cy - 43);
    static const char* const message[5] = {"Wenn die aktuelle Sitzung", "abgebrochen werden soll,",
                                           "klicken Sie auf den neben-",
                                           "stehenden Button oder bet\x84tigen", // betätigen
                                           "Sie die ESC-Taste."};
    for (int k = 0; k < 5; ++k)
        Sheet_Text(cx - 134, cy - 21 + 15 * k, message[k], 0, 2);
    Sheet_Text(cx - 84, cy - 52, Signal_Type_Text(last_signal, last_sub_code), 1, 2);
    Sheet_Text(cx - 85, cy - 53, "TYP:", 1, 0);
    pxFlsh();
    for (;;) {
        // The sheet waits for a press or a key (a tenth of a second at a time).
        QRNMessage m;
        InitQRNMessage(&m, 100);
        const int ev = GetQRNMessage(QRN_EV_LEFT_DOWN | QRN_EV_KEY | QRN_EV_TIMEOUT, &m);
        const int e = M_LEFT ? Quick_Check_Prop_Sheet() : -1;
        if (e == ok) {
            Undefine_Prop_Sheet();
            return;
        }
        if (e == abort) Abort_Run();
        if (e < 0 && hitkey() != -1) {
            if (getkey() == 27) Abort_Run();
            Undefine_Prop_Sheet();
            return;
        }
        // Nobody is there to answer: the signal is ignored.
        if (ev == 0 && plat::Input_Exhausted()) {
            Undefine_Prop_Sheet();
            return;
        }
    }
}

int Signal_Pending() {
    return pending;
}
int Last_Signal() {
    return last_signal;
}
int Last_Signal_Sub_Code() {
    return last_sub_code;
}
int Signal_Sheet_Count() {
    return sheets_shown;
}
