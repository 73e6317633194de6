// Member check type of the design module: the load-case kind of a bridge-specific load-case
// folder under a member verification. State: none. Called by the load-case kind hook of the
// main program's dispatcher.
#pragma once

struct Lastfallgruppe;
struct Nachweis;

// The answer of the load-case kind hook for a load case in the given folder: 1 (added) or 30
// (enveloped). A folder whose kind word is not 1000 (bridge-specific) gives 1; a bridge folder
// is classified by its bridge sub-kind (the folder's attribute) and the kind of the
// verification's parameter block (none without a block).
int MemberLoadCaseKind(const Lastfallgruppe* folder, const Nachweis* verification);
