// Writer of the two profile tables "PROFIL" and "ProfilData.bin" from the published dimension
// tables (EN 10365 I and H series IPE, IPE A, IPE O, HE A, HE B, HE M, HE AA; channels UPN with
// sloped and UPE with parallel flanges; equal and unequal angles of EN 10056-1; tees of EN
// 10055; Z sections; hollow sections of EN 10210 and EN 10219; flats and round bars); the
// section values are computed in closed form from the dimensions, fillets, corner radii and
// flange slopes included; the torsion constants of I, H and channel sections by the rolled-section
// tables' forms with their fillet junctions, the warping constants of I and H sections from their
// flanges and of channels from the line model along the tapered flanges. Units cm, cm², cm⁴,
// cm⁶. No state. Called by the table generator program and the tests of the profile library.
#pragma once

#include "vemoextr/members/profil.h"

#include <string>
#include <vector>

struct Profile_Row {
    std::string name;    // upper case without blanks, as "PROFIL" holds it
    std::string altName; // the designation with its blank, as the profile manager shows it
    char shape;          // D U T L R K Z E F O
    int32_t series;
    Profile_Values values;
    double slope = 0; // of sloped flanges (and a tee's stem), a fraction of the width across them
};

// All rows, sorted by name as "PROFIL" orders them.
std::vector<Profile_Row> Rolled_Profile_Rows();
// Section values of one rolled shape from its dimensions in mm (r: root or outer corner radius,
// r2: toe or inner corner radius, slope: of the inner faces of sloped flanges, t then a
// channel's flange thickness at b / 2 from the back of its web and a tee's b / 4 from its toe,
// s a tee's stem thickness at h / 2; a tee's stem tip is rounded with r2 / 2); false
// for an unknown shape letter or a dimension out of range.
bool Rolled_Profile_Values(char shape, double h, double b, double s, double t, double r, double r2,
                           Profile_Values* out, double slope = 0);
// "PROFIL" rows in the given order; false when the file cannot be written.
bool Write_Profile_Table(const char* path, const std::vector<Profile_Row>& rows);
// "ProfilData.bin" records of the rows, sorted by their primary names ignoring case; the names
// stored bit-rotated by the key k (0..7).
bool Write_Manager_Table(const char* path, const std::vector<Profile_Row>& rows, int key);
// Both tables into the folder; false when one cannot be written.
bool Write_Profile_Tables(const char* folder);
