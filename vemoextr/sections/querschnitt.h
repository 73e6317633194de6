// The general cross-section as its callers see it: the model, the compiled stress-strain
// laws, the section state and settings, the group integration kernels, strain planes,
// section values and evaluation, and the capacity analysis.
#pragma once

#include "vemoextr/sections/xdarcap.h"
#include "vemoextr/sections/xdarcurrent.h"
#include "vemoextr/sections/xdardesign.h"
#include "vemoextr/sections/xdareval.h"
#include "vemoextr/sections/xdarint.h"
#include "vemoextr/sections/xdarlimit.h"
#include "vemoextr/sections/xdarize.h"
#include "vemoextr/sections/xdarlaw.h"
#include "vemoextr/sections/xdarplane.h"
#include "vemoextr/sections/xdarstate.h"
#include "vemoextr/sections/xdarstrain.h"
