// The check types of the plane-frame class (the frame's calculation input and object list are
// kwint/frame/kwframeinput).
// State: none. Called by the load-case links and the data-state check.
#pragma once

#include "kwint/frame/kwframeinput.h"

// Called where the verification editor's design-check types would be narrowed to what the frame
// members need. It leaves every type of the definition file offered: nothing ties a member to
// the check types it needs, and the editor's type filter would also hide the verifications
// already defined for a type it turns away.
void Update_Frame_Check_Availability(void);
