// The texts of a report area in order, with their colours, for the clean-up step tests.
#pragma once

#include <string>
#include <vector>

#include "vemoextr/dialog/viewarea.h"

struct Report_Line {
    std::string text;
    int colour;
    int y;
};

inline std::vector<Report_Line> Report_Lines(int area) {
    std::vector<Report_Line> out;
    if (ViewAreaSlot* s = View_Area_Slot(area))
        for (ViewAreaItem* it = s->first; it; it = it->next)
            if (it->kind == 1 && it->text) out.push_back({it->text, it->colour, it->y1});
    return out;
}
