// The planes in the files: the model-file section PLANES, the PLANES blocks of the calculation
// input and of the net file, PLANE3D of the exchange file with the plane-axes block, and the
// plane-description table of the system print list.
// State: none (the planes are the plane list's). Called by the model file, the calculation
// inputs and the system print list.
#pragma once

#include <cstdio>
#include <string>
#include <unordered_map>

#include "vemoextr/dialog/textinput.h"

struct Model_Plane;

// Every writer answers 1, or 0 when the file took not all of it (a full disk).
int Write_Planes(FILE* file);
// PLANES of the model file: the planes read appended to the list; answers their count, 0
// without the section. A record that breaks off is reported ("Lesefehler") and ends the
// section with the planes read before it.
int Read_Planes(FILE* file);
int Write_Planes_Input(FILE* file);
int Write_Net_Planes(FILE* file);
int Write_Plane3D(FILE* file);
int Write_Plane_Axes(FILE* file, Model_Plane* plane);
int Print_Plane_Descriptions(FILE* file);

// The writers' helpers: 1 for a print that succeeded; a writer's answer, once what it printed
// has reached the file (a full disk shows at the flush); a name without its outer blanks.
int Printed_Ok(int printed);
int Write_Done(FILE* file, int ok);
std::string Trimmed_Name(const char* name);

// The one report of a section of the model file that breaks off: "Lesefehler" with the section
// and the number of the record (from 1) that could not be read.
void Report_Section_Read_Error(const char* section, int record);

// One sub-section of records per object (points, lines, areas): each record read replaces the
// object's own; a record whose object is not there is dropped, one that cannot be read is
// skipped and still counts; the first such break is reported unless the caller reports its
// failures itself (report 0). Answers the number of records that could not be read; the
// record taken last goes to *last when given. With stop_at_failure the sub-section ends at the
// first record that cannot be read (the ones read before it are kept).
template <class Owner, class T>
int Read_Sub_Section(FILE* file, const char* key, const std::unordered_map<int, Owner*>& index,
                     T* (*read)(int*, FILE*), void (*release)(T*), T* Owner::*field, int report = 1,
                     T** last = nullptr, int stop_at_failure = 0) {
    int n = 0, failed = 0;
    if (!Find_Key_Line(key, file, &n)) return 0;
    for (int k = 0; k < n; ++k) {
        int number = 0;
        T* record = read(&number, file);
        if (!record) {
            if (report && failed == 0) Report_Section_Read_Error(key, k + 1);
            ++failed;
            // The rest of a damaged or newer block is no block of its own.
            if (stop_at_failure || std::feof(file)) break;
            continue;
        }
        const auto it = index.find(number);
        if (it == index.end()) {
            release(record);
            continue;
        }
        release(it->second->*field);
        it->second->*field = record;
        if (last) *last = record;
    }
    return failed;
}
