// Temperature-field cache and temperature profiles: up to 100 computed fields with their
// inputs for the life of the process, looked up by the fire design before it computes a field,
// and the "#TEMP_%d" text blocks that save and load them.
// State: the process-wide cache. Not re-entrant.
#pragma once

#include <cstdio>

#include "stbnch/fire/brand.h"

extern "C" {

int Find_Cached_Temperature_Field(Fire_Section_Data* d);      // 1 found (grid copied into d)
int Cache_Temperature_Field(const Fire_Section_Data* d);      // 1 stored, 0 without nodes
int Cache_Temperature_Field_If_New(Fire_Section_Data* d);     // 0 when a match existed
int Common_Grid_Version(void);
void Clear_Temperature_Field_Cache(void);
int Cached_Temperature_Field_Count(void);
const Fire_Section_Data* Cached_Temperature_Field(int i);      // none outside 0 .. count - 1

int Write_Temperature_Profiles(FILE* text);
int Read_Temperature_Profiles(FILE* text);
int Write_Temperature_Profile(FILE* text, const Fire_Section_Data* d);
int Read_Temperature_Profile(FILE* text, Fire_Section_Data* d);
int Write_Temperature_Grid(FILE* text, const Temperature_Grid* grid);
int Read_Temperature_Grid(FILE* text, Temperature_Grid* grid);
int Copy_Temperature_Grid(Temperature_Grid* target, const Temperature_Grid* source);
void Ask_Clear_Temperature_Profiles(void);
}
