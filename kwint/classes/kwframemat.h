// The frame material record a line carries in the plane-frame class, as far as the system
// graphics read it (kind, section depths, hinge distances and code, bedding); the shell's record
// is shell/kwshellmat's.
// State: none. Read by the system graphics of the frame and shell descriptions.
#pragma once

struct Frame_Material {
    int kind = 0;            // material kind: 0 steel, 1 concrete, 2 timber
    int material = 0;        // material number
    int hinge_code = 0;      // 0 none, 1 start, 2 end, 3 both
    double depth_start = 0;  // section depth at the start, m
    double depth_end = 0;    // and at the end
    double hinge_start = 0;  // hinge distance from the start, m
    double hinge_end = 0;    // and from the end
    double bedding = 0;      // elastic bedding; > 0 when present
};
