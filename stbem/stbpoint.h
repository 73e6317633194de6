// Design data of a point that the design prints read beside its check parameters: the
// verification's design option, the process-wide records of the member design (replacement
// rectangle and reinforcement groups of a polygonal section, fire settings), and the basic
// reinforcement of member and plate points from their check parameters and stored state.
// State: the three process-wide records (zero until the member design fills them; main thread).
// Called by the design prints; the member design fills the records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Design option of a verification: the packed check number, the two safety factors of
// DIN 1045 (1988) (bending, shear) and the seven option integers.
struct Verification_Design_Option {
    int32_t packed;
    const double* reals;   // at least two, or none
    const int32_t* options; // seven, or none
};

struct Replacement_Rectangle {
    int32_t present;
    double b, h, t;                       // cm
    double top, bottom, left, right;      // axis distances, cm
};

struct Polygon_Reinforcement_Groups {
    int32_t count;
    std::vector<double> basicArea; // cm² per group
};

struct Member_Fire_Settings {
    int32_t fireDesign;
    int32_t temperaturesGiven;
    int32_t zones;
    int32_t duration;        // minutes
    int32_t sides;           // bits 1 left, 2 right, 4 top, 8 bottom
    double moisture;         // %
    int32_t aggregate;       // 0 siliceous
    int32_t steel;           // 0 hot-rolled
    int32_t conductivity;    // 0 lower limit
    double thetaC, thetaS;   // given temperatures, °C
    double edgeGiven;        // ineffective edge with given temperatures, cm
    double edgeField;        // ineffective edge with a temperature field, cm
    int32_t noPreDeformation;
    double thetaCrit;        // °C
    double l0fi;             // m
    int32_t resistanceClass; // 0 .. 5
    double density;          // kg/m³
    int32_t minTensile;
};

Replacement_Rectangle& Replacement_Rectangle_Record(void);
Polygon_Reinforcement_Groups& Polygon_Reinforcement_Record(void);
Member_Fire_Settings& Member_Fire_Record(void);
// The member fire settings of a member point's record (reals 219 to 223 for DIN 1045-1, 224 to
// 228 for the EN codes: switch, aggregate, steel, conductivity, resistance class and zones packed
// in decimal digits, duration and exposed sides, moisture, column length in fire, critical
// temperature) into the process-wide record; the fields the record does not carry keep their
// values (zero: no given temperatures; the density 2300 kg/m³ when none is set). The member asks
// for the fire design by its switch; a record written before the settings were carried gives
// zeros (no fire design asked for). en: the EN families; DIN 1045-1 otherwise.
void Load_Member_Fire_Settings(const float* reals, bool en);

// Concrete area in m² of a member section of shape 1 to 4 (dimensions in cm as the record's
// reals 0 to 5 carry them); 0 for another shape.
double Member_Section_Area(int shape, const float* reals);
// The section area in m² of a member point's record (kind 3, whatever its member kind: beams,
// columns and biaxial members alike); 0 for another record or none.
double Member_Point_Area(int point);

// Member point (kind-3 record, section shape 1 to 4, member kind 0 to 4): the concrete area in
// m², the four basic reinforcement areas and the basic shear reinforcement, the first count
// values; 1 for such a point, else 0 with zeros.
int Get_Point_Param_Value(int point, double* out, int count);
// With n of at least 6: the four basic areas, the fifth state value and the basic shear
// reinforcement, each the larger of the stored state and the parameters; 1, or 0 when out is
// missing or n is below 6.
int Get_Point_State_Design(int point, double* out, int n);
// Plate point (kind-3 record): thickness in m, reals 15 to 18 (a_s01o, a_s02o, a_s01u, a_s02u,
// cm²/m) and real 87 (a_sq0), the first count values (count 1 to 6; any other count writes
// nothing); 1 for such a point, else 0 with zeros.
int Get_Plate_Point_Params(int point, double* out, int count);
// The same four layers and a_sq0, each the larger of the stored state (values 4, 5, 6, 7, 9)
// and the parameters; 1, or 0 without an output.
int Get_Plate_Point_State(int point, double* out);

struct Material_Set;

// The partial factors and design strengths of a design case in the point's protocol (newer
// codes): gamma_c and gamma_s with the design situation (0 persistent and transient, 1
// accidental, 2 earthquake), then f_cd with the alpha_cc it holds and f_yd, with f_td as well for
// members (tensile set).
void Print_Design_Factors(FILE* f, const char* indent, const Material_Set& m, int situation, bool tensile);

// The point's print stream for the protocol of its design: the detail stream with the point's
// block open when the point's results are printed, else none. Taken once per design call, before
// the first line of the protocol (the row headings keep the stream and block as they are).
FILE* Open_Point_Design_Print(int point);
