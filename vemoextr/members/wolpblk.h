// Profile block of the sibling cross-section program: reads the text block of one profile
// (name, nodes, straight lines with thicknesses, optional line details and extra values) into
// the process-wide thin-walled outline. State: that outline, reset at every read. Called by the
// thin-walled model of a named profile.
#pragma once

#include <cstdint>
#include <cstdio>

enum : int32_t { WOLP_MAX_ITEMS = 100, WOLP_NAME_LENGTH = 27 };

// Extra-value flags.
enum : int32_t { WOLP_EXTRA_A = 4, WOLP_EXTRA_B = 8, WOLP_EXTRA_C = 32 };

struct Wolp_Outline {
    char name[WOLP_NAME_LENGTH + 1];
    int32_t section;
    int32_t counter1, counter2;
    int32_t nodeCount, lineCount;
    int32_t nodeNumber[WOLP_MAX_ITEMS];
    float nodeY[WOLP_MAX_ITEMS], nodeZ[WOLP_MAX_ITEMS];
    int32_t lineNumber[WOLP_MAX_ITEMS];
    int32_t lineA[WOLP_MAX_ITEMS], lineB[WOLP_MAX_ITEMS]; // node indexes
    float thickness[WOLP_MAX_ITEMS];
    int32_t extraFlags;
    double extraA, extraB, extraC[6];
};

extern "C" {
// 0 on success, 1 on any error (the outline then has no nodes and lines). codes and values:
// at least as many entries as the block has lines (nine values per line).
int Read_Wolp_Profile_Block(FILE* file, FILE* print, int32_t* codes, double (*values)[9], int32_t* status);
const Wolp_Outline* Wolp_Profile_Outline(void);
}
