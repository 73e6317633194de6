// Print kinds of the reinforced-concrete design of area points (plates, walls, shells): the
// section and design-input prints of a point's detail print, the summary of one verification
// and of all verifications of a point (lines, or a table with the load combinations of each
// extreme), the protocol messages of a point whose design failed, and the two post functions of
// the design rows that the result engine runs on a point's design envelope before it prints:
// values that cannot be determined are marked, the envelope's reinforcement ratio is completed.
// State: the print mode of the last point asked, the names of the check type's main result
// components, and the design-warning flag (one warning per run) — process-wide, main thread.
// Called by the area check type's hooks of the result engine's plug-in record and through its
// check-kind table (post functions of the extra result descriptor).
#pragma once

#include <initializer_list>

#include <cstdint>
#include <cstdio>

struct Extr_Source_Table;
struct Factor_Item;
struct Nachweis;
struct Nwdata;

// Print mode of a point from its detail record: mode 0 (word 11 clear), 1, 3 (word 12), 5 (word
// 13), 7 (words 12 and 13); extra 0x10000 when words 11 and 18 are set (the table form of the
// summaries); word 14 of the record.
constexpr int PLATE_PRINT_TABLES = 0x10000;
struct Plate_Print_Mode_Record {
    int point;
    int mode;
    int extra;
    int word14;
};
// The print mode of the point (window index), read afresh from its detail record.
const Plate_Print_Mode_Record* Plate_Print_Mode(int point);

// Names of the check type's main result components, used in the source labels of the tables
// (side and component of an extremisation); none: labels without them.
void Set_Plate_Component_Names(const char* const* names);

// The values of a summary table and where they come from: the design sides (kind 5 items, the
// given stride) or the summary row (kind 1 items), their combinations, the indent of the lines
// and the check type's names of its main result components for the labels.
struct Design_Value_Table {
    const double* minimum;
    const double* maximum;
    int stride;
    const double* row;
    const Extr_Source_Table* sources;
    int indent;
    const char* const* names;
};
// Writes the values, each followed by the load combinations that produced it, inside the check
// type's open table (no frame, own indent, labels only for values other than 0, side names, the
// widest value, width 81).
void Write_Design_Value_Table(FILE* stream, int point, const Design_Value_Table& t,
                              const Factor_Item* items, const char* const* formats, int count);

// The description of the point's section inside the check type's "Querschnittsbeschreibung".
void Print_Plate_Section_Hook(int point);
// The design input of the verification inside the check type's "Nachweis %d" block.
void Print_Plate_Check_Hook(int point, void* nwdata, Nachweis* verification, int a, int b);

// Summary of one verification (arguments of the engine's Summary hook; the extra components
// are the design result vector, the extreme of component k at k * step2 of the maximum side)
// into the current point print stream; 0 without a stream or the design sides.
int Print_Plate_Summary(int point, void* nwdata, Nachweis* verification, int a, int b, int status,
                        int step1, const double* min1, const double* max1, int step2,
                        const double* min2, const double* max2, Extr_Source_Table* sources);
// Its table form: every extreme with the combinations that produced it; 1 without output unless
// the point prints tables, 0 when an argument is missing.
int Print_Plate_Extremes_Table(FILE* stream, int point, void* nwdata, int b, int status, int zero,
                               int step, const double* minimum, const double* maximum,
                               Extr_Source_Table* sources);
// Summary of all verifications of a point from its summary row, into the detail print file.
int Print_Plate_Summary_All(int point, int status, const double* row, Extr_Source_Table* sources);
int Print_Plate_Summary_All_Table(FILE* stream, int point, int status, int zero, const double* row,
                                  Extr_Source_Table* sources);

// Messages of a point whose design failed, chosen by the reason nibble (bits 24 to 27 of the
// status word), into the verification protocol; answers 1.
int Print_Plate_Result_Line(int point_number, double x, double y, int reason, int verification,
                            const char* kind_name, int number);

// Marks of one envelope vector of n components: component k set (none past the vector).
struct Vector_Marks {
    double* v;
    int n;
    void Set(int k, double value) const {
        if (k >= 0 && k < n) v[k] = value;
    }
    void Set(std::initializer_list<int> ks, double value) const {
        for (int k : ks) Set(k, value);
    }
    void Range(int first, int last, double value) const {
        for (int k = first; k <= last; ++k) Set(k, value);
    }
};
// The marks of a vector with the components of the verification's envelope (its extra part),
// else the given count.
Vector_Marks Vector_Marks_Of(const Nwdata* nwdata, double* vector, int components);

// First post function of the design rows: marks the values of one envelope vector that cannot
// be determined after the status word, and warns once per run of compression reinforcement;
// answers 0 (no flag bits).
int Mark_Area_Result_Row(Nwdata* nwdata, int point, int status, double* vector);
// Second post function: the reinforcement ratio (element (4, 4)) of both sides of the point's
// envelope from the four extreme reinforcements and the plate thickness; answers 0.
int Area_Envelope_Ratio(Nwdata* nwdata, int point, int status, int n, double* maximum,
                        double* minimum);
// Clears the design-warning flag (a new run).
void Reset_Area_Design_Warning(void);
