/*
 * Exchanges state and commands with two separately started palette programs through a small shared
 * memory block, and opens a second, global block that must already exist under its name. Starting
 * a palette maps the block, fills in the state the palette needs and then spawns the program.
 * After that the update functions write the edit mode and selection bits, while
 * Poll_Palette_Command picks up a command flag, runs the command through Run_Palette_Tool_Command
 * and clears the flag. Until a palette start has mapped the block, updating and polling return
 * without doing anything.
 */
#include "kwint/app/kwpalette.h"

#include <cstdio>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/geometry/kwpolyline.h"
#include "kwint/modelling/kwalign.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/modelling/kwimport.h"
#include "kwint/modelling/kwintersect.h"
#include "kwint/modelling/kwmacro.h"
#include "kwint/modelling/kwmirror.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/modelling/kwmove.h"
#include "kwint/modelling/kwrotate.h"
#include "kwint/modelling/kwrotgen.h"
#include "kwint/modelling/kwscale.h"
#include "vemowin/core.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

constexpr const char* Block_Name = "UVAL3DKWINT_FILEMAPPINGOBJECT";
constexpr const char* Global_Name = "Windows_Global_Data_Storage";
constexpr uint32_t Global_Flush_Size = 2620;

void* mapping = nullptr;
unsigned char* block = nullptr;
void* global_mapping = nullptr;
unsigned char* global_block = nullptr;
bool polling = false; // a palette command runs

// Assembles the field byte by byte, so alignment and host byte order play no part; the bytes 52,
// 0, 0, 0 give 52. The caller must make sure that the block is mapped and that four bytes follow
// the offset.
int32_t Get(int offset) {
    const unsigned char* p = block + offset;
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}

void Put(int offset, int32_t value) {
    unsigned char* p = block + offset;
    const uint32_t v = uint32_t(value);
    p[0] = uint8_t(v), p[1] = uint8_t(v >> 8), p[2] = uint8_t(v >> 16), p[3] = uint8_t(v >> 24);
}

void Flush() {
    FlushViewOfFile(block, Palette_Block_Size);
}

// The block made and mapped once; false when that fails (the palette is then not started).
bool Open_Block() {
    // Mapping and view are kept separately, so a call after a failed view reuses the mapping and
    // only tries the view again.
    if (!mapping) mapping = CreateFileMappingA(Block_Name, Palette_Block_Size);
    if (!mapping) return false;
    if (!block) block = static_cast<unsigned char*>(MapViewOfFile(mapping, Palette_Block_Size));
    return block != nullptr;
}

// A palette lives while its field names an existing window; a field naming none is cleared.
int Alive(int offset) {
    if (!block) return 0;
    const int32_t window = Get(offset);
    if (window == 0) return 0;
    if (IsWindow(window)) return 1;
    // With the field at 0, later calls stop at the zero test above and no longer ask about a
    // window that is gone.
    Put(offset, 0);
    Flush();
    return 0;
}

void Start_Palette(int offset, const char* program) {
    const int handle = QRNFrameHandle();
    if (!Open_Block()) return;
    // The old window is forgotten first, so the palette does not count as alive until a new window
    // has been entered.
    Put(offset, 0);
    Flush();
    if (offset == Palette_Create_Window) {
        Put(Palette_Edit_Mode, View_Mode());
        Flush();
    } else {
        // The force is needed because the window field was just set to 0: an unforced call would
        // find no living palette and write nothing. The bits have to be in the block before the
        // program starts.
        Update_Palette_Selection_Bits(1);
    }
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 are enough.
    char argument[16];
    std::snprintf(argument, sizeof argument, "%d", handle);
    const std::string path = std::string(Program_Path()) + "\\" + program;
    const char* argv[] = {path.c_str(), argument, nullptr};
    QRNSpawnv(1, path.c_str(), argv);
}

void Message(const char* text) {
    Show_Message_Line(text);
}

} // namespace

// P and L count the whole selection, whereas points and lines are the caller's counts of
// modellable objects. The tests use P and L, except for aligning, which needs modellable points.
// The answer is 1 even when only a message was shown.
int Run_Palette_Tool_Command(int code, int points, int lines) {
    const int P = Count_Selected_Points(), L = Count_Selected_Lines();
    const bool plane = View_Mode() != 0;
    // Umlauts are single bytes written as hex escapes. Such an escape takes in every hex digit
    // after it, so a text that goes on with a letter from a to f must be split into two literals
    // there.
    const char* none = "Es sind aktuell weder Punkte noch Linien ausgew\x84hlt!"; // ausgewählt
    switch (code) {
    case 1:
        Create_Points_Numerically();
        return 1;
    case 2:
        Create_Lines_Manually();
        return 1;
    case 3:
        Generate_Orthogonal_Grid();
        return 1;
    case 4:
        Generate_Rotational_Structure();
        return 1;
    case 5:
        Import_Lines_And_Points();
        return 1;
    case 6:
        Create_Points_Manually();
        return 1;
    case 7:
        Create_Polyline();
        return 1;
    case 8:
        Create_Rectangle();
        return 1;
    case 9:
        Create_Circle();
        return 1;
    case 51:
        if (P > 0 || L > 0)
            Move_Modelling_Objects("Objekte verschieben", 1, 255, points, lines);
        else
            Message(none);
        return 1;
    case 52:
        if (P > 0 || L > 0)
            Rotate_Modelling_Objects("Objekte drehen", 1, 255, points, lines);
        else
            Message(none);
        return 1;
    case 53:
        // A single point has no extent to scale, so it takes two points or one line, the same
        // condition as selection bit 0x4.
        if (P > 1 || L > 0)
            Resize_Modelling_Objects("Objekte skalieren", 1, 255, points, lines);
        else
            Message("Es sind aktuell keine skalierbaren Objekte ausgew\x84hlt!");
        return 1;
    case 54:
        // The mode is tested before the selection, so outside plane mode its message appears even
        // when nothing is selected.
        if (!plane)
            Message(
                "Spiegelungen k\x94nnen nur im Ebenenmodus ausgef\x81hrt werden!"); // können,
                                                                                    // ausgeführt
        else if (P > 0 || L > 0)
            Mirror_Modelling_Objects("Objekte spiegeln", 1, 255, points, lines);
        else
            Message(none);
        return 1;
    case 55:
        if (!plane)
            Message("Ausrichtefunktionen k\x94nnen nur im Ebenenmodus ausgef\x81hrt werden!");
        else if (points > 0)
            Align_Points_Sheet("Punkte ausrichten");
        else
            Message("Es sind aktuell keine verschiebbaren Punkte ausgew\x84hlt!");
        return 1;
    case 56:
        if (L > 0)
            Intersect_Lines();
        else
            Message("Es sind aktuell keine Linien ausgew\x84hlt!");
        return 1;
    default:
        return 0;
    }
}

// One point and two lines give 0x27 in view mode 0 (0x1, 0x2, 0x4 and 0x20); any other mode adds
// 0x8 and 0x10, which makes 0x3F.
int Compute_Palette_Selection_Bits(int points, int lines, int view_mode) {
    int bits = 0;
    if (points > 0) bits |= 0x1;
    if (lines > 0) bits |= 0x2;
    if (points > 1 || lines > 0) bits |= 0x4;
    if (view_mode != 0 && points > 0 && lines > 0) bits |= 0x8;
    if (view_mode != 0 && points > 0) bits |= 0x10;
    if (lines > 1) bits |= 0x20;
    return bits;
}

// The last offset allowed is 124, so the four bytes read stay inside the block.
int32_t Palette_Field(int offset) {
    return block && offset >= 0 && offset <= Palette_Block_Size - 4 ? Get(offset) : 0;
}

void Start_Modelling_Palette_Tool(void) {
    Start_Palette(Palette_Modelling_Window, "TARNOLE.EXE");
}
void Start_Create_Palette_Tool(void) {
    Start_Palette(Palette_Create_Window, "BILVASTO.EXE");
}
int Modelling_Palette_Alive(void) {
    return Alive(Palette_Modelling_Window);
}
int Create_Palette_Alive(void) {
    return Alive(Palette_Create_Window);
}

void Update_Palette_Selection_Bits(int force) {
    if (!block || !(Modelling_Palette_Alive() || force)) return;
    const int bits = Compute_Palette_Selection_Bits(Count_Selected_Points(), Count_Selected_Lines(),
                                                    View_Mode());
    // Going from three selected points to four, for example, changes no bit and costs no flush.
    if (Get(Palette_Selection_Bits) == bits) return;
    Put(Palette_Selection_Bits, bits);
    Flush();
}

void Update_Palette_Edit_Mode(void) {
    if (!block) return;
    const bool create = Create_Palette_Alive(), modelling = Modelling_Palette_Alive();
    if (!create && !modelling) return;
    Put(Palette_Edit_Mode, View_Mode());
    Flush();
    // Follows the edit mode because two of the bits depend on it; unforced, it writes only for a
    // living modelling palette.
    Update_Palette_Selection_Bits(0);
}

void Poll_Palette_Command(void) {
    // The command's own sheets run the periodic function of the sheet under them too: a
    // command is not started again from inside itself.
    if (polling || !block) return;
    // The single | makes both calls run, so a stale window field is cleared for each palette; ||
    // would skip the second.
    const bool alive = Create_Palette_Alive() | Modelling_Palette_Alive();
    if (!alive || Get(Palette_Command_Flag) == 0) return;
    polling = true;
    const int code = Get(Palette_Command_Code);
    Set_CallSometimesFunc_to_PS(nullptr);
    const bool plane = View_Mode() == 2; // the rulers' cursor marks rest during the command
    if (plane) Activate_Call_Allways_Function(0);
    int points = 0, lines = 0;
    // Only the modelling commands, 51 and up, use these counts; the creation commands get zeros.
    if (code > 50) Count_Modellable_Objects(&points, &lines);
    Run_Palette_Tool_Command(code, points, lines);
    // Uses the remembered plane, so the switch-off above is undone even if the command changed the
    // view mode.
    if (plane) Activate_Call_Allways_Function(1);
    Set_CallSometimesFunc_to_PS(Poll_Palette_Command);
    Update_Undo_Button();
    // Cleared only after the command has returned, so the flag stays set for as long as the
    // command runs.
    Put(Palette_Command_Flag, 0);
    Flush();
    polling = false;
}

void Open_Global_Data_Storage(void) {
    if (global_block) return;
    if (!global_mapping) global_mapping = OpenFileMappingA(Global_Name);
    if (!global_mapping) {
        std::printf("Can't access MapFile\n");
        return;
    }
    global_block = static_cast<unsigned char*>(MapViewOfFile(global_mapping, 0));
    if (!global_block) {
        std::printf("Can't address MapFile\n");
        // The handle is given up as well, so the next call opens the mapping afresh.
        CloseHandle(global_mapping);
        global_mapping = nullptr;
    }
}

void Flush_Global_Data_Storage(void) {
    if (global_block) FlushViewOfFile(global_block, Global_Flush_Size);
}

unsigned char* Global_Data_Storage(void) {
    return global_block;
}

void Close_Global_Data_Storage(void) {
    if (global_block) UnmapViewOfFile(global_block);
    if (global_mapping) CloseHandle(global_mapping);
    // Without this reset the next open would return at once and leave callers with an unmapped
    // address.
    global_block = nullptr;
    global_mapping = nullptr;
}
