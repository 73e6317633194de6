// Thermal step of the generation-21 fire check of a rectangular member section: the fire record
// filled from the record's fire input, the temperature field and damaged zones by the fire
// design of the section, the temperatures of the layers from the hot section, the hot concrete
// and steel values, and the copies of the grid, the zone arrays and the temperature points in the
// record's fire data block. With fixed temperatures the input gives temperatures and depths.
// State: the module arrays of the hot section builder (Hot_Bar_Areas, Hot_Bar_Temperatures).
// Called by the fire part of the generation-21 check engine.
#pragma once

#include "stbnch/gen21/calc21.h"

struct Querschnitt;

// Places of the hot steel values in a layer's row (1-based): the layer's temperature, fyk ks,
// fyk kp, Es kE and the initial strain (minus the steel's thermal strain).
constexpr int HOT_ROW_TEMPERATURE = 23;
constexpr int HOT_ROW_YIELD = 24;
constexpr int HOT_ROW_PROPORTIONAL = 25;
constexpr int HOT_ROW_MODULUS = 26;
constexpr int HOT_ROW_STRAIN = 27;

// 0 done, 1 the fire design failed (nothing of the data block written after the run), 10 the
// user broke off the temperature run. groups receives the number of reinforcement groups. The
// record's material set is never changed (the hot section is built on a private copy).
int Fire_Design_Member_Section(Calc21_Record* record, int* groups);

// The temperature points of a hot section's reinforcement into the record's table: one per bar,
// ten per edge of an edge-bar group (its start and the points at k/9 of its length), in the grid
// frame of the angle, numbered from 101; a bar takes the temperature of the record's stored grid
// when barTemperatures is set, every other point 0.
void Fill_Temperature_Points(Calc21_Record* record, Querschnitt* section, int angle, bool barTemperatures);
