#include "kwint/btnkwint2/fwbemops.h"

#include <cstdio>
#include <new>

#include "vemowin/core.h"

namespace {
int position_level = 0; // 0 until the frame sets it; acts as 1
int creep_enabled = 1;
int exposure_enabled = 0;
int extended_checks = 0;
int position_pages = 23; // general page, DIN 1045, DIN 1045-1, Eurocode 2
int deflection_section = 0;
} // namespace

int Set_Position_BemeOps_Level(int level) {
    position_level = extended_checks ? 2 : level;
    return level;
}
int Set_Creep_Options(int on) {
    return creep_enabled = on;
}
int Set_Exposure_Options(int on) {
    return exposure_enabled = on;
}
int Set_Extended_Checks(int on) {
    return extended_checks = on;
}
int Set_Position_BemeOps_Pages(int pages) {
    return position_pages = pages;
}
int Set_Surface_Deflection_Section(int on) {
    return deflection_section = on;
}

Faltwerk_BemeOps* Make_Faltwerk_BemeOps(void) {
    Faltwerk_BemeOps* block = new (std::nothrow) Faltwerk_BemeOps;
    if (!block) return nullptr;
    int app = CurOb_Application_Number();
    if (app == 114 || app == 115) app -= 10; // the bridge classes
    if (app == 105 || app == 121) block->Transformation_Method = 2;
    return block;
}

void Free_Faltwerk_BemeOps(Faltwerk_BemeOps* block) {
    delete block;
}

void Copy_Faltwerk_BemeOps(const Faltwerk_BemeOps* source, Faltwerk_BemeOps* destination) {
    if (source && destination && source != destination) *destination = *source;
}

int Write_Faltwerk_BemeOps(const Faltwerk_BemeOps* block, int number, FILE* file) {
    if (!block || !file) return 1;
    return std::fprintf(file, "%d\n", number) >= 0 ? 1 : 0;
}

Faltwerk_BemeOps* Read_Faltwerk_BemeOps(int* number, FILE* file) {
    int n = 0;
    if (!file || std::fscanf(file, "%d", &n) != 1) return nullptr;
    if (number) *number = n;
    return Make_Faltwerk_BemeOps();
}
