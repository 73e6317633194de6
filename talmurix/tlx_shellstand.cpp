// STAND-IN descriptors of the shell vertex classes (see the header).
#include "tlx_shellstand.h"

ClassDesc FEShellVertex::descriptor = {nullptr, nullptr, "FEShellVertex", 667};
ClassDesc FEShellLineVertex::descriptor = {nullptr, nullptr, "FEShellLineVertex", 661};
ClassDesc FEShellJointVertex::descriptor = {nullptr, nullptr, "FEShellJointVertex", 675};
ClassDesc FEShellBeamVertex::descriptor = {nullptr, nullptr, "FEShellBeamVertex", 654};
