// The round trip of a verification set through the actions and verification editors in the
// transfer file "KWNT.TMP" of the working folder. No state of its own: the current load model
// and verification set and the verification callbacks are restored before it returns.
// Called by the verification definitions.
#pragma once

#include "loadnchw.h"

// With the given model and set installed, writes both sections, lets the editors read them and
// the verification editor write its own section, and reads that back into a new set, which
// the caller owns; none on any failure. The transfer file is removed.
Nachweisset* Roundtrip_Kwnt_Tmp(Nachweisset* set, Lastmodell* model);
