// The link to the two palette programs (the creation palette BILVASTO and the modelling
// palette TARNOLE) through the 128-byte block UVAL3DKWINT_FILEMAPPINGOBJECT, and the
// environment's global data block Windows_Global_Data_Storage for the job mailbox.
// Block layout (32-bit little-endian fields; bytes 24 to 127 reserved): 0 creation-palette
// window, 4 modelling-palette window (each written by its palette; kwint writes 0 before it
// starts one and when the window is gone), 8 edit mode, 12 selection bits, 16 command flag (the
// palette sets 1, kwint clears it after the command), 20 command code. kwint flushes the block
// after every write of its own.
// State: the mapping and its view, the global data block. Called by the main menu (its
// periodic function and status update) and the commands that open the palettes.
#pragma once

#include <cstdint>

constexpr int Palette_Block_Size = 128;
enum {
    Palette_Create_Window = 0,
    Palette_Modelling_Window = 4,
    Palette_Edit_Mode = 8,
    Palette_Selection_Bits = 12,
    Palette_Command_Flag = 16,
    Palette_Command_Code = 20
};

void Start_Modelling_Palette_Tool(void);
void Start_Create_Palette_Tool(void);
int Modelling_Palette_Alive(void);
int Create_Palette_Alive(void);
// Writes the selection bits when the modelling palette is alive or force is set, and only when
// they differ from the block's.
void Update_Palette_Selection_Bits(int force);
void Update_Palette_Edit_Mode(void);
// Runs the command of a palette button (creation 1 .. 9, modelling 51 .. 56) with the counts of
// the modellable points and lines; a modelling command without objects to work on only writes
// why into the message line. Answers 0 for a code without a command.
int Run_Palette_Tool_Command(int code, int points, int lines);
// The main sheet's periodic function: runs a command a palette left in the block.
void Poll_Palette_Command(void);
// The selection bits of the block: bit 0 points, bit 1 lines selected; bit 2 more than one
// point or at least one line; bit 3 plane mode and both; bit 4 plane mode and points; bit 5
// more than one line.
int Compute_Palette_Selection_Bits(int points, int lines, int view_mode);
// A field of the block (0 before the block is open).
int32_t Palette_Field(int offset);

void Open_Global_Data_Storage(void);
void Flush_Global_Data_Storage(void);
// The global data block, none while it is not open.
unsigned char* Global_Data_Storage(void);
// Unmaps and closes the block (tests: the next open maps the block of the present TEMP).
void Close_Global_Data_Storage(void);
