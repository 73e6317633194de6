// What the element library asks of the hinge module that reads the element data file: the 4-bit
// codes of an element's entry in a group of that file (one-sided springs and bedding, lift-off).
// Owned by the hinge module; the line elements only query it.
#pragma once

extern "C" {
// Code k (1..3) of the element's entry in group 1, 3, 4 or 6; the default when the entry is absent
// or the group is another; 0 when the default is 0.
int Hinge_Element_Code(int group, int element, int k, int deflt);
}
