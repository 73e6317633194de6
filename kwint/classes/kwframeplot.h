// The plane-frame and shell classes' loads in the print graphics: the imperfections of a layer and
// the beam loads of a load case queued for a print graphic, with the extents of their drawing.
// State: none of its own (the imperfection and beam-load lists). Called by the system print list.
#pragma once

void Queue_Draw_Imperfection_Layer(int layer);
// The extents (x min, x max, y min, y max) widened by the drawn imperfections of the layer.
void Imperfection_Layer_Extent(int layer, double* x_min, double* x_max, double* y_min,
                               double* y_max);
void Queue_Plot_Beam_Loads(int loadcase);
void Get_Beam_Loads_Plot_Extent(int loadcase, double* x_min, double* x_max, double* y_min,
                                double* y_max);
