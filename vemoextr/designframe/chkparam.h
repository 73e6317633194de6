// Parameter services of the design module frame that every program linking the design-side
// library needs: the default collective-group kind. State: its process-wide copy.
// Called by the verification definitions.
#pragma once

#include "vemoextr/loads/loadnchw.h"

// The collective-group kind used when no kind table supplies one: a copy of the list kind
// whose mode always answers 1 (explicit collectives), made on first use.
LkGruppeKind* Get_Default_Nwgn_Table(void);
