#include "stbnch/checks/shearrec.h"

#include <cstring>

ShearSectionRecord* Reset_Section_Record(ShearSectionRecord* record) {
    if (!record) return record;
    std::memset(static_cast<void*>(record), 0, sizeof(*record));
    record->alpha = 90.0;
    record->sigma_s = 300.0;
    record->use_vmin = 1;
    record->joint_kind = 2;
    record->beta_joint = 1.0;
    record->k_circ = 1.0;
    record->k_pc = 1.0;
    return record;
}
