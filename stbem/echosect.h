// Print of the design sections: the description of a member section (shape, dimensions, axis
// distances, largest reinforcement ratio) and of an area-member point (structure kind,
// thickness, reinforcement layout and angles, axis distances, largest ratio), written as
// output-list text into the detail print stream before the design results of the point.
// State: none of its own (reads the point through the read hook, the replacement rectangle of
// the member design). Called by the print slots of the two check types.
#pragma once

// Both print nothing when the point's record cannot be read or no print stream is open.
void Print_Member_Section_Echo(int point);
void Print_Area_Section_Echo(int point);
