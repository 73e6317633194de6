// The quantity lists of the shell components: which single quantities a composite id (a node
// group 0 to 17, a design composite 1021 to 1097, a command id of the result menus from 32818,
// a composite quantity id from 0x11000 or 0x12000) stands for, as static lists of quantity
// words (the quantity number, with the minimum or maximum bit of a group's extreme values).
// State: the static lists and their index by id, built on the first look-up and never freed.
// Called by the component worlds' quantityList, which every object of a component reaches.
#pragma once

#include <cstdint>

enum { Shell_List_Minimum = 0x20000, Shell_List_Maximum = 0x40000 };

struct QuantityList {
    const int32_t* items;
    int32_t count;
};

// The list of the id, or none (ids outside the ranges, ids without a list, negative ids).
const QuantityList* Shell_Quantity_List(int32_t id);
// The ids that have a list, ascending, and how many.
const int32_t* Shell_Quantity_List_Ids(int32_t* count);
