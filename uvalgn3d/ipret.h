// Keyword search of the mesh generator: positions a text unit behind the title record of a
// keyword block.
// State: the keyword of the current search.
// Called by every reader of the calculation input.
#pragma once

#include <cstdint>
#include <string_view>

extern "C" {
// 1 when a record whose first n characters (n = keyword length, at most 80) equal the keyword
// was read; 0 at the end of the unit or on a read error. required > 0 makes a missing block
// fatal (9998 with the keyword); rewind > 0 rewinds first.
int32_t IPRET_NET(const int32_t* unit, const int32_t* required, const int32_t* rewind,
                  const char* keyword, int keyword_len);
}

// C++ form.
bool Uv_Find_Block(int unit, std::string_view keyword, bool required, bool rewind);
