// The line springs and connection lists of lines as the writers of the calculation inputs and
// the line operations see them: the line springs of a list in turn, the comparison of two lists
// when two lines are merged, and the local frame of a line spring along a piece of its line.
// State: none (the lists are the lines'). Called by the line geometry and the input writers.
#pragma once

struct Model_Line;
struct Line_Hinge;
struct Line_Hinges;

// First entry of kind 3 (line spring) in array order; none when there is none.
Line_Hinge* First_Line_Spring(Line_Hinges* list);
// The next entry of kind 3 after the entry; none at the end.
Line_Hinge* Next_Line_Spring(Line_Hinges* list, Line_Hinge* entry);
// 0 when both lists hold the same connections (kind, position, spring values, name; entries of
// kind normal do not count, nor does their order), else 1: lines whose connections differ are
// not merged into one.
int Compare_Line_Connections(const Line_Hinges* a, const Line_Hinges* b);
// Between the stations a and b of the line: the unit tangent t, the normal n of the plane of the
// spring's position ((0, 0, 1) when the position or its plane is gone) and s = n x t. For a = b
// all three become zero vectors: no frame is left for the caller's record to carry.
void Line_Spring_Frame(Model_Line* line, const Line_Hinge* spring, double a, double b,
                       double t[3], double s[3], double n[3]);
