// The quantity list a display shows: a list of menu entries with the current one. The view
// model's menus own the full record; the presentation reads only these fields.
// State: none. Called by the contour properties and the legends.
#pragma once

#include <cstdint>

struct MenuEntry {
    int32_t id;             // quantity number, -1 for none
    const char* shortName;  // short name, its unit text after the terminating zero; may be none
};

struct MenuNode {
    int32_t current;  // negative: none
    int32_t count;
    MenuEntry* entries;
    int32_t rows;  // 5 to 20 shown at a time
};

// The current entry, none when the index lies outside the list.
inline const MenuEntry* Menu_Current_Entry(const MenuNode* node) {
    if (!node || node->current < 0 || node->current >= node->count || !node->entries) return nullptr;
    return &node->entries[node->current];
}
