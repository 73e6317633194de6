// Input opening of the FE calculation: the system data (unit 5), the scratch files (units 21
// and 22), the data-base file (virtual record file 10), the load-record file (11) and the
// switch and table blocks of the system data ("EINF", "$-2D", "$STE", "$DRP", "EXTPOS").
// State: FE_INP, owned by this module. Called once by the main program.
#pragma once

#include <cstdint>
#include <string>

struct Fe_Input {
    std::string name;           // the input name (first argument, at most 25 characters)
    std::string id4, id6;       // its first four and six characters
    std::string name10, name11; // record-file names of units 10 and 11
    std::string scratch21, scratch22;
    int32_t einf = 0, two_d = 0, result_switch = 0;
    // "$STE": 20 rows of five values, by columns (value k of row r at (k - 1) x 20 + r - 1).
    float ste[100] = {};
    int32_t ste_last_type = 0;
    int32_t ste_rows = 0;
    // Soil layers of a "$STE" type-2 record: layer number and three values each.
    int32_t soil_count = 0;
    int32_t soil_layer[100] = {};
    float soil_values[100][3] = {};
    uint8_t drp[10001];    // 1..10000: 0 excludes the number from the prints
    int32_t extpos[10001]; // 1..10000
};

extern Fe_Input FE_INP;

extern "C" {
// Mode 0 (the only one the program uses): opens everything and reads the general data.
void FEOP(int32_t* result, const int32_t* mode);
}

// Readers of the switch blocks on the open system data (unit 5).
void Feop_Read_Ste();
void Feop_Read_Drp();
void Feop_Read_Extpos();

// Closes and removes the scratch files of units 21 and 22 at the end of the run; with
// keep_tables (a normal end) the table file of unit 21 is closed and kept.
void Feop_Remove_Scratch(bool keep_tables = false);

// Fills snapshot record r (1..15) of the program state from the run values.
void Fe_State_Area(int32_t record, int32_t* words, int32_t n);
