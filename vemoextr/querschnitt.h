// The general cross-section as its callers see it: the model, the compiled stress-strain
// laws, the section state and settings, and the group integration kernels.
#pragma once

#include "xdarint.h"
#include "xdarize.h"
#include "xdarlaw.h"
#include "xdarstate.h"
