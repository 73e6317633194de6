// The system view state block: part of the state of a view's system display (the two grid
// value pairs, the light's ratio, the two flag words, the view's fixed-grid bit and its mode)
// carried as the application's own block of the view settings. The shell model's set-up
// installs its size, capture and apply functions as the settings hook.
// State: none. Called by the view settings stream through the hook, and by the model set-up.
#pragma once

#include <cstdint>

struct ViewProps;
struct SettingsHook;

enum { System_State_Bytes = 36 };

int System_State_Size();
// Fill the block from the view / set the view from the block; 1 when the view, its system
// display and the block exist, else 0.
int Capture_System_State(ViewProps* view, unsigned char* block);
// Apply refuses a block whose grid values are no numbers or whose light share lies outside
// 0 to 1 (a message, 0, the view unchanged).
int Apply_System_State(ViewProps* view, const unsigned char* block);
// The block from the values (the three flag values masked); 0 without a block. The reals in
// the block's order: the third, fourth, first and second real of the system display.
int Make_System_State(unsigned char* block, uint32_t flags1, uint32_t flags2, uint32_t viewFlags,
                      int32_t mode, const float reals[4], float ratio);
// The masked bits of the block merged into the caller's three flag words (their other bits
// stay); mode, reals and ratio given back; 0 without a block.
int Extract_System_State(const unsigned char* block, uint32_t* flags1, uint32_t* flags2,
                         uint32_t* viewFlags, int32_t* mode, float reals[4], float* ratio);
// The hook record of the block for Swap_Settings_Hook.
const SettingsHook& System_State_Hook();
