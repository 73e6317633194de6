// The general cross-section as its callers see it: the model, the compiled stress-strain
// laws, the section state and settings, the group integration kernels, strain planes,
// section values and evaluation, and the capacity analysis.
#pragma once

#include "xdarcap.h"
#include "xdarcurrent.h"
#include "xdardesign.h"
#include "xdareval.h"
#include "xdarint.h"
#include "xdarlimit.h"
#include "xdarize.h"
#include "xdarlaw.h"
#include "xdarplane.h"
#include "xdarstate.h"
#include "xdarstrain.h"
