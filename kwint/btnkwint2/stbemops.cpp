/*
 * Holds three file-local integers written through the setters below; creep starts at 1, the other
 * two at 0.
 */
#include "kwint/btnkwint2/stbemops.h"

namespace {
int beam_creep_enabled = 1;
int beam_exposure_enabled = 0;
int member_general_section = 0;
} // namespace

int Set_Beam_Creep_Options(int on) {
    return beam_creep_enabled = on;
}
int Set_Beam_Exposure_Options(int on) {
    return beam_exposure_enabled = on;
}
int Set_Member_General_Section(int on) {
    return member_general_section = on;
}
