// Rolled-profile library: finds a profile by name in the program's profile table "PROFIL" or,
// when the profile-manager route is on and the manager is installed, in its table
// "ProfilData.bin" (never both), converts it into the 35 profile values, derives a shape code
// from a name, and keeps the registry of profiles a run uses. State: the last lookup, the list
// of manager records read, the registry, the route switch and the program-presence answers.
// Called by the thin-walled model of a named profile, the member checks and the drawings.
#pragma once

#include <cstdint>
#include <cstdio>

enum : int32_t {
    PROFILE_VALUE_COUNT = 35,
    PROFILE_RECORD_SIZE = 160,  // "PROFIL"
    MANAGER_RECORD_SIZE = 200,  // "ProfilData.bin"
    PROFILE_MANAGER_RESULT = 65536,
    PROFILE_NUMBER_BASE = 0x20000,
};

// Shape codes of profiles.
enum : int32_t {
    SHAPE_UNKNOWN = 0, SHAPE_I = 1, SHAPE_T = 2, SHAPE_CHANNEL = 3, SHAPE_BOX = 4, SHAPE_ANGLE = 5,
    SHAPE_Z = 6, SHAPE_TUBE = 7, SHAPE_FLAT = 11, SHAPE_ROUND = 12, SHAPE_I_UNEQUAL = 13,
};

struct Profile_Values {
    float v[PROFILE_VALUE_COUNT];
};

// One record of "ProfilData.bin", kept in the lookup cache for the rest of the process.
struct Manager_Profile {
    char* name;        // primary name, none when its length is 0
    char* altName;     // alternative name, none when its length is 0
    char shape;        // shape letter D U T L R K Z E F O
    int32_t series;
    int32_t flag7, flag6, flags35, flags02;
    float values[39];
    Manager_Profile* next;
};

struct Drawing_Profile {
    char shape;
    char name[19];
    float values[27];
};

extern "C" {
int Find_Profile_In_Table(const char* name, FILE* file, int32_t count, Profile_Values* values, char code[5]);
int Profile_Not_In_Table(const char* name, FILE* file, int32_t count, Profile_Values* values, char code[5]);
int Get_Profile_Values(const char* name, Profile_Values* values, char code[5]);
int Get_Profile_Shape(const char* name);
int32_t Register_Profile(const char* name);
int32_t Get_Registered_Profile(const char* name, float* values, int n, int32_t* shape);
int32_t Get_Registered_Profile_By_Id(int32_t number, char* name, int size, float* values, int n, int32_t* shape);
void Get_Profile_Values_Ref(int32_t* result, float* values, const char* name, int length);
void Register_Profile_Ref(int32_t* number, const char* name, int length);
void Get_Registered_Profile_Ref(int32_t* number, float* values, const int32_t* n, int32_t* shape, const char* name,
                                int length);
void Get_Registered_Profile_By_Id_Ref(int32_t* number, const int32_t* id, float* values, const int32_t* n,
                                      int32_t* shape, char* name, int length);
Manager_Profile* Read_Manager_Profile(const char* name);
Manager_Profile* Find_Manager_Profile(const char* name);
int Get_Manager_Drawing_Profile(const char* name, Drawing_Profile* out);
const Drawing_Profile* Get_Drawing_Profile(const char* name);
void Enable_Profile_Manager(void);
int Profile_Manager_Available(void);
int Section_Modeller_Available(void);
// Back to the state of a new run: the manager route off, the programs not yet looked for, no
// remembered lookup, no registered profile, the manager records read so far freed.
void Reset_Profile_State(void);
// Manager record to the 35 profile values.
void Manager_To_Profile_Values(const Manager_Profile* record, Profile_Values* values);
// Number of table reads since the start (for the tests of the last-lookup memory).
long Profile_Table_Reads(void);
}
