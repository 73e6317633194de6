// The profile library's remembered profile, as far as the thin-walled kernel needs it: the kernel
// makes the library forget it after a section has been finished, so that the next profile
// request builds its section again. The profile library adopts this module when it lands.
#pragma once

#include <cstdint>

extern "C" {
// The remembered profile key becomes 99999 (none).
void Invalidate_Profile_Model(void);
int32_t Remembered_Profile_Key(void);
void Remember_Profile_Key(int32_t key);
}
