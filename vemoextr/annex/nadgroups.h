// Which EN 1992 parameter groups the current application uses: 33 process-wide flags, set
// before each build of the EN 1992 sheet and report from the application's EN 1992 rule
// string, else from a table by application number. Called by the EN 1992 sheet and report.
#pragma once

constexpr int NAD_EC2_GROUPS = 33;

// Positions in the application's EN 1992 rule string.
enum {
    EC2_GROUP_PARTIAL_FACTORS,      // 2.4.2.4; bridges also 5.10.9
    EC2_GROUP_SITUATIONS,           // fatigue, earthquake, accidental rows of 2.4.2.4
    EC2_GROUP_COMPRESSIVE_FACTOR,   // 3.1.6(1)P; bridges 3.1.6(101)P and 7.2
    EC2_GROUP_TENSILE_FACTOR,       // 3.1.6(2)P; bridges 3.1.6(102)P
    EC2_GROUP_LIGHTWEIGHT,          // 11.3.5
    EC2_GROUP_PLAIN,                // 12.3.1
    EC2_GROUP_COVER,                // 4.4.1.2, 4.4.1.3
    EC2_GROUP_REDISTRIBUTION,       // 5.5
    EC2_GROUP_SLENDERNESS,          // 5.8.3.1
    EC2_GROUP_SECOND_ORDER,         // 5.8.6
    EC2_GROUP_SHEAR,                // 6.2.2, 6.2.3
    EC2_GROUP_TORSION,              // 6.3.2(4)
    EC2_GROUP_LIGHTWEIGHT_TORSION,  // torsion row of 11.6.1(2)
    EC2_GROUP_PLAIN_SHEAR,          // 12.6.3
    EC2_GROUP_LIGHTWEIGHT_SHEAR,    // 11.6.1, 11.6.2
    EC2_GROUP_FLANGES,              // 6.2.4
    EC2_GROUP_JOINTS,               // 6.2.5
    EC2_GROUP_FATIGUE,              // 6.8.4, 6.8.7
    EC2_GROUP_CRACK_WIDTH,          // 7.3.4
    EC2_GROUP_BENDING_SLENDERNESS,  // 7.4.2
    EC2_GROUP_BAR_SPACING,          // 8.2
    EC2_GROUP_BEAM_MINIMUM,         // 9.2.1.1
    EC2_GROUP_SUPPORT_MOMENTS,      // 9.2.1.2
    EC2_GROUP_END_SUPPORTS,         // 9.2.1.4
    EC2_GROUP_SHEAR_MINIMUM,        // 9.2.2
    EC2_GROUP_COLUMN_MINIMUM,       // 9.5.2
    EC2_GROUP_WALL_MINIMUM,         // 9.6.2
    EC2_GROUP_FIRE,                 // EN 1992-1-2
    EC2_GROUP_FIRE_COLUMNS_HSC,     // EN 1992-1-2 6.4.2.1
    EC2_GROUP_FIRE_BEAMS_HSC,       // EN 1992-1-2 6.4.2.2
    EC2_GROUP_BUILDINGS,            // EN 1992-1-1 rows with a bridge counterpart
    EC2_GROUP_BRIDGES,              // EN 1992-2
    EC2_GROUP_IMPERFECTIONS,        // 5.2
};

// The flags of the last selection (all 0 before the first).
extern int EC2_Parameter_Group[NAD_EC2_GROUPS];

// Sets the 33 flags for the current application.
void Select_EC2_Parameter_Groups(void);
