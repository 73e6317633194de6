// The beam loads of a load case in the system print list of the plane frame and the rotational
// shell: the tables of self weight, temperature, line loads (with the explanation sketch) and
// concentrated loads, the resultants of a load case, the marks of the loaded beams and the plot
// of the loads in the graphic of the loaded objects.
// State: the re-arm flag of the explanation sketch. Called by the system print lists of both
// classes and the table of the resultants of the load cases.
#pragma once

#include <cstdio>

struct Frame_Beam_Loads;

// The print options of the tables (fields of the system print options).
enum {
    Oli_Frame_Self_Weight_Table = 65,  // "Tabelle: Eigengewichtslasten"
    Oli_Frame_Temperature_Table = 66,  // "Tabelle: Temperaturlasten"
    Oli_Frame_Line_Load_Table = 70,    // "Tabelle: Streckenlasten" ("Flächenlasten" in class 4)
    Oli_Frame_Line_Load_Sketch = 71,   // 2 "immer", 1 "einmal", 0 "nie"
    Oli_Frame_Point_Load_Table = 73    // "Tabelle: Stabeinzellasten"
};

// The beam-load tables of the load case (identifier); no file only re-arms the sketch.
void Print_Beam_Load_Tables(FILE* file, int loadcase);
// Adds the resultants of the load case's beam loads to the sums (global Z down); answers the
// number of load contributions (pictures, self weights and temperatures).
int Sum_Beam_Loads_Of_Loadcase(int loadcase, double* sum_fx, double* sum_fz);
// Every beam with a record of the load case marked.
void Mark_Loaded_Beams(int loadcase);
// The records of the load case with a beam queued for the plot at their beam's depth + 0.3.
// Arrow length and half-width of the load plots, smaller for a model whose box diagonal is
// below 8.
void Arrow_Sizes(double* length, double* half_width);
void Queue_Plot_Beam_Loads(int loadcase);
// The extent widened by the drawn stations of the load case's records, and x max by the
// symbols of their special loads.
void Get_Beam_Loads_Plot_Extent(int loadcase, double* x_min, double* x_max, double* y_min,
                                double* y_max);
// The draw-queue callback: writes into the picture of the print list being drawn.
void Plot_Beam_Loads(void* record);
// The drawing records of one record's loads.
void Write_Beam_Loads_Plot(FILE* file, const Frame_Beam_Loads* record);
