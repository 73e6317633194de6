// The summary of the defined verifications by type, for the chapter "Literatur und Vorschriften"
// of the system print list. State: none. Called by the system print lists.
#pragma once

#include <cstdio>

// One line per verification type the component's verifications use, in the order of their
// first use: the type's number and name and how many verifications of it there are (active
// ones among them). Nothing without verifications.
void Print_Nachweis_Summary(FILE* file);
