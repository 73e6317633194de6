// Soil layers for bedding by the stiffness-modulus method: the layer list with the modulus kind
// of all layers, the sheet "Beschreibung der Bodenschichten", the model-file section
// BETBODSCH-DATA, the block "$STX" of the calculation input, the data-state check and the
// print-list table. State: the layers from the top down, the modulus kind, the sheet's new-row
// template and its place. Called by the start-up, the global options, the model file, the
// calculation input, the data-state check and the system print list.
#pragma once

#include <cstdio>

struct Soil_Layer {
    double modulus = 100000;   // kN/m², of the kind chosen for all layers
    double reserved_value = 0; // carried in the model file only
    double poisson = 0.3;
    double thickness = 2.0; // m
    int reserved_flag = 0;  // carried in the model file only
    char description[61] = {};
};

// The modulus kinds: "Elastizitätsmodul", "Steifemodul", "Verformungsmodul".
constexpr int Soil_Kind_E = 0, Soil_Kind_Es = 1, Soil_Kind_Ev = 2;

// The layers in order from the top, their count and the modulus kind.
int Count_Soil_Layers(void);
const Soil_Layer* Get_Soil_Layer(int index);
int Soil_Modulus_Kind(void);
// The layer list replaced by n copies of the rows and the kind (0 when memory is short: the list
// stays as it was).
int Set_Soil_Layers(int kind, const Soil_Layer* rows, int n);

// The sheet; 1 when the user confirmed (layers and kind replaced), 0 otherwise.
int Edit_Soil_Layers(void);
int Open_Soil_Layers_Sheet(void);
// 1 when every row has a modulus > 0, 0 <= nu <= 0.499 and a thickness >= 0.001 m; else the
// message of the first row that fails and 0.
int Check_Soil_Layer_Input(const Soil_Layer* rows, int n);

// The body of BETBODSCH-DATA (the frame writes and finds the keyword line). The writer answers 1,
// or 0 when the file took not all of it. The reader answers 1 when the body was read whole: a
// head that cannot be taken (level above 1, kind outside 0..3) leaves no layers; a layer that
// breaks off keeps the layers before it; either is reported once ("Lesefehler", the records
// counted as the body's lines: the head 1, the layers from 2). An empty body (what earlier
// saves without layers wrote) is no layers and no error.
int Write_Soil_Layers(FILE* file);
int Read_Soil_Layers(FILE* file);

// The block "$STX" of the calculation input; 1 written, 0 not.
int Write_Soil_Input(FILE* file);
// The input code and value of a layer: Es gives code 2 and the modulus, Ev code 1 and
// (1 - nu^2) x modulus, E and any other kind code 1 and the modulus.
void Convert_Soil_Modulus(int kind, double modulus, double poisson, int* code, double* value);

// Data-state check: with no layer the bold line "Es sind keine Bodenschichten definiert." into
// the view area at y (moved down) and 1; otherwise 0.
int Check_Soil_Layers(int view_area, int* y);
// The print-list table "Beschreibung der Bodenschichten".
void Print_Soil_Layers(FILE* file);

// The sheet's new-row template set to the defaults.
void Reset_Soil_Row_Template(void);
// 1 when the array holds at least n layers (grown to exactly n), 0 when memory is exhausted
// (array unchanged).
int Reserve_Soil_Layers(int n);

// The bridge design-option file, written after the calculation input of a bridge model.
int Write_Bridge_Options_File(void);
