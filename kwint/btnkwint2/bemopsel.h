// The selective transfer "Auswahl" of the design-option sheets: the groups of options to give
// back, ticked on a small sheet beside the mouse pointer and kept in the record's transfer
// mask, with the start ticks (completion of empty groups) and the mask they give.
// State: none (the choice lives in the record's mask). Called by the design-option sheets.
#pragma once

#include <cstdint>

// Ticks of the mask bits 0 .. 26 (headers, check boxes and the box-less bits).
struct BemeOps_Group_Ticks {
    int tick[27] = {};
};

// What the sheet shows: the surface or the member sheet, the application number (114 and 115
// as they are), the page set and the option level of the calling sheet.
struct BemeOps_Group_Setting {
    bool surface;
    int application;
    int pages;
    int level;
};

// The ticks the sheet opens with: from the mask (0: every group) with empty groups completed.
BemeOps_Group_Ticks BemeOps_Group_Start(uint32_t mask, const BemeOps_Group_Setting& setting);
// The mask of the ticks: bit 0, and each ticked header with its ticked members (an empty
// "Allgemeines" or "DIN 1045" stands for all its members).
uint32_t BemeOps_Group_Mask(const BemeOps_Group_Ticks& ticks, const BemeOps_Group_Setting& setting);

// The sheets: 1 when confirmed (the mask rewritten), 0 when cancelled (the mask unchanged).
int Select_Faltwerk_BemeOps_Groups(int32_t* mask);
int Select_Stab_BemeOps_Groups(int* mask);
