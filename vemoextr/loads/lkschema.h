// Load schemes of the load structuring assistant: the table of the ten schemes with their
// offered flags, the state that travels with the actions editor's settings, the input records
// of the building, steel-construction and six bridge schemes, their input sheets (filled into
// a scrollable view area) and their templates, which create actions, load-case folders, load
// cases and imperfections in the actions editor's lists through its constructors.
// State: the table, the selected list row and the input records (process-wide, for the run).
// Called by the structuring assistant and by the editor's state reader and writer.
#pragma once

constexpr int LASTSCHEMA_COUNT = 10;

struct Lastschema {
    int offered;
    char name[52];
    void (*sheet)(int view_area, int build);
    void (*build)(void);
};

// The table (entries 0 to 7 filled once per run by Lkassist_Fill_Schemes) and the row selected
// in the assistant's list, counted over the listed schemes.
Lastschema* Lastschema_Table(void);
int& Lastschema_Selected_Row(void);
void Lkassist_Fill_Schemes(void);
// Listed: offered and with a sheet.
int Lastschema_Listed(int entry);

// The editor's saved state: flags of entries below min(n, 10) and the selected scheme.
int Set_Lastschema_State(const int* flags, int selected, int n);
void Get_Lastschema_State(int* flags, int* selected, int* n, int capacity);

// Input records. Per-lane, per-track and per-runway values are indexed 1 to 9.
struct Lkassist_Hochbau_Input {
    double count[20];
    double lanes30, lanes160;
    double cases30[10], cases160[10];
    int alt30[10], alt160[10];
    int altRoof, altSnow, altWind;
};

struct Lkassist_Stahlbau_Input {
    double perm, traffic, runways;
    double positions[10];
    double roof;
    int altRoof;
    double snow;
    int altSnow;
    double wind;
    int altWind;
    double temperature, settlement, accidental, imperfections;
};

// One record per bridge scheme (entries 1, 3, 4, 5, 6, 7). lanes holds the lanes of the road
// schemes or the tracks of the railway schemes; per_lane[0..2] the per-lane or per-track
// values in the order of the sheet's blocks (tandem, lm3 / slw / uic71, sw0, sw2).
struct Lkassist_Bridge_Input {
    double girders, axes, spans, lanes;
    int G1, G2, G3, earth, pre, post, unbonded, external;
    int probable, possible, bearing, temperature, wind, footway;
    double prestressCount, quakeCount, accidentalCount;
    double per_lane[3][10];
};

Lkassist_Hochbau_Input& Lkassist_Hochbau(void);
Lkassist_Stahlbau_Input& Lkassist_Stahlbau(void);
// The record of bridge scheme entry (none for the other entries).
Lkassist_Bridge_Input* Lkassist_Bridge(int entry);
// Every input record back to its defaults (tests).
void Lkassist_Reset_Inputs(void);

// The sheets (view area, build flag) and the templates of the eight schemes.
void Lkassist_Sheet_Hochbau(int view_area, int build);
void Lkassist_Build_Hochbau(void);
void Lkassist_Sheet_Stahlbau(int view_area, int build);
void Lkassist_Build_Stahlbau(void);
void Lkassist_Sheet_Strassenbruecke_EC1(int view_area, int build);
void Lkassist_Build_Strassenbruecke_EC1(void);
void Lkassist_Sheet_Strassenbruecke_DIN1072(int view_area, int build);
void Lkassist_Build_Strassenbruecke_DIN1072(void);
void Lkassist_Sheet_Gehwegbruecke_DIN1072(int view_area, int build);
void Lkassist_Build_Gehwegbruecke_DIN1072(void);
void Lkassist_Sheet_Gehwegbruecke_EC1(int view_area, int build);
void Lkassist_Build_Gehwegbruecke_EC1(void);
void Lkassist_Sheet_Eisenbahnbruecke_EC1(int view_area, int build);
void Lkassist_Build_Eisenbahnbruecke_EC1(void);
void Lkassist_Sheet_Eisenbahnbruecke_DIN1072(int view_area, int build);
void Lkassist_Build_Eisenbahnbruecke_DIN1072(void);
