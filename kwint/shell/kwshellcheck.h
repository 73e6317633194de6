// The position check options of the rotational shell: the steel check flags of a segment and
// their sheet "Positionsbezogene Nachweisoptionen", the design sheet chosen by the material, the
// copy of design options to other segments, and the print of the positions of a verification
// and of the segments' surface design options.
// State: the sheet's place and the count of numbers on the current line of a verification list.
// Called by the line sheet, the selection's design options and the system print.
#pragma once

#include <cstdio>

struct Shell_Material;
struct Faltwerk_BemeOps;

// The flags a confirmation of the four boxes stores: the checked bits (1, 2, 4, 8) and 16.
int Shell_Check_Flags(int normal, int shear, int equivalent, int ec3);
// The sheet on the flags: 0 cancelled (flags unchanged), 1 confirmed, 2 confirmed and the
// material sheet to follow.
int Edit_Shell_Check_Options(int* flags);
// Steel: the check options sheet; reinforced concrete: the surface design options sheet; any
// other material: the box "unbekanntes Material" and 0.
int Check_Shell_Section_Material(Shell_Material* record, Faltwerk_BemeOps* options);
// Only between segments of the same material: steel the flags, concrete the design options.
void Copy_Shell_Check_Options(const Shell_Material* source, Faltwerk_BemeOps* source_options,
                              Shell_Material* target, Faltwerk_BemeOps* target_options);
// One step of the table of positions of a verification: position 0 begins it, -1 ends it.
void Print_Position_Checks_List(FILE* file, int verification, int position,
                                const Shell_Material* record, int kind);
// Without a record the legend of the surface design options; a concrete segment's options
// through the legend; nothing for steel and other materials.
void Print_Shell_Design_Options(FILE* file, int position, int option, Faltwerk_BemeOps* options,
                                const Shell_Material* record);
