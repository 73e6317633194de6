#include "kwint/btnkwint2/bemopsheet.h"

namespace {
int beam_pages = 23; // general page, DIN 1045, DIN 1045-1, Eurocode 2
int beam_level = 0;  // 0 until the frame sets it; acts as 1
} // namespace

int Set_Beam_BemeOps_Pages(int pages) {
    return beam_pages = pages;
}
int Set_Beam_BemeOps_Level(int level) {
    return beam_level = level;
}
