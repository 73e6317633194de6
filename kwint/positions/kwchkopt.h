// Check options of the steel and general-material positions: the record with its defaults,
// the AREA_NCHW sub-record of the model file, the record of the exchange file for the design
// module, the sheets "Positionsbezogene Nachweisoptionen", the sheet of the reinforcement
// values with its selective confirmation, and the rows of the verification position list.
// State: the remembered centre of each sheet.
// Called by the areas, the area section, the area sheets, the print lists and the writers.
#pragma once

#include <cstdio>

struct Area_Material;
struct Point_Generation;

struct Area_Check_Options {
    int din18800_normal = 1;     // DIN 18800 Gl. 33
    int din18800_shear = 1;      // Gl. 34
    int din18800_equivalent = 1; // Gl. 35
    int ec3_elastic = 1;         // EC3 6.2.1
    int check_compression = 1;   // general material: min σD
    int check_tension = 1;       // max σZ
    int check_shear = 1;         // max τ
    int check_equivalent = 1;    // max σv
    double limits_h[4] = {115, 115, 70, 150};  // N/mm², load case H
    double limits_hz[4] = {130, 130, 80, 160}; // load case HZ
};

// ---- Record life ----
Area_Check_Options* New_Check_Options(void);
void Free_Check_Options(Area_Check_Options* record);
// Copies every field; either missing: nothing copied, `from` answered.
const Area_Check_Options* Copy_Check_Options(const Area_Check_Options* from,
                                             Area_Check_Options* to);

// ---- AREA_NCHW sub-record ----
// One line at level 2; answers 0 when the file refused the write.
int Write_Check_Options(const Area_Check_Options* record, int area_number, FILE* file);
// One line of level 1 or 2; none when it cannot be read completely.
Area_Check_Options* Read_Check_Options(int* area_number, FILE* file);

// ---- Exchange file for the design module ----
int Write_Check_Options_Record(FILE* file, const Area_Check_Options* record, int material_kind,
                               int steel_grade_index);

// ---- Sheets ----
int Edit_Position_Check_Options(Area_Check_Options* record, int material_kind);
int Edit_Steel_Check_Options(Area_Check_Options* record);
int Edit_General_Material_Checks(Area_Check_Options* record);
int Edit_Reinforcement_Values(Area_Material* material, int* mask);
int Select_Reinforcement_Groups(int* mask);

// ---- Print ----
void Print_Check_Position_List(FILE* file, int verification, int position,
                               const Area_Check_Options* record, int check_kind, int table_type);

// Copies a point's mesh-generation record; either missing: `from` answered.
const Point_Generation* Copy_Point_Generation_Record(const Point_Generation* from,
                                                     Point_Generation* to);

// What a confirmed reinforcement sheet gives the record: the groups of the mask from the edited
// values, then a replacing thickness <= 0 clears the thickness flag and a replacing bedding < 0
// the bedding flag.
void Apply_Reinforcement_Values(const Area_Material* work, Area_Material* material, int mask);
