// Detail verification points: the block NACHWEISPUNKTE of the exchange file.
// State: none of its own. Called by the exchange-file writer.
#pragma once

#include <cstdio>

void Write_Nachweispunkte(FILE* file);
