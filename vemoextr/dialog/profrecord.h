// Profile drawings and the profile library's data file: the view scale between drawing
// coordinates and pixels (the ruler's callbacks), the point-in-outline test on a chain of
// outline points, and the reader of one 200-byte record of "ProfilData.bin".
// State: the view scale (main thread). Called by the profile drawing and the profile library.
//
// Record (little-endian): kind byte (high four bits the shape D U T L R K Z E F O, low four bits
// the scrambling key), the lengths L1 and L2 of the two names, a number, a flag byte, 39 bytes
// of names (L1 + L2 of them used, L1 + L2 at most 39), 39 values as 32-bit floats. The names
// are stored scrambled: each byte rotated to the left by (key mod 8) bits; the reader rotates
// it back to the right. A kind code above 9 leaves the shape as the caller set it; for a circular
// hollow section (K) value 36 becomes value 0 x pi x 0.01.
#pragma once

#include <cstdint>
#include <cstdio>

extern "C" {

struct OutlinePoint {
    double x, y;
    OutlinePoint* next;
};

struct ProfileRecord {
    char* name1; // owned (tool allocator) or none
    char* name2;
    int32_t reserved;
    int32_t shape; // 'D', 'U', ...
    int32_t number;
    int32_t flag7, flag6, flags35, flags02;
    float values[39];
};

void Set_Profile_View_Scale(float scale, float x0, float y0, int px0, int py0);
int Scale_Y_to_Pixel(float y);
int Scale_X_to_Pixel(float x);
float Scale_Pixel_to_Y(int py);
float Scale_Pixel_to_X(int px);

int Point_In_Outline(const OutlinePoint* first, double x, double y);

// The name byte c rotated right by k bits (k taken modulo 8).
int Rotate_Name_Byte(int k, int c);
// 1 after a record was read; 0 at a short read or a record whose names overrun their area
// (nothing of it is kept then).
int Read_Profile_Record(FILE* file, ProfileRecord* record);
void Free_Profile_Record(ProfileRecord* record);
}
