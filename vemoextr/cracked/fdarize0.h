// The layered surface section Flaeche of the cracked-state plate calculation: depths through
// the thickness, intervals, surface material laws with their descriptions (uniaxial
// reinforcement, biaxial concrete) and layer groups; its text format and dump; the
// integration rules; the integration of one law over one group for a surface strain state with
// the extreme values it meets; the plane-tensor helpers. State: the default flag word of new
// sections, the two law settings, the component weights. Called by the cracked-state
// iteration; the creator owns a Flaeche and releases it.
#pragma once

#include "vemoextr/sections/xdarize.h"

#include <cstdint>
#include <cstdio>

struct Flaeche;
struct Flaechenstoffgesetz;
struct Flaechengruppe;
struct BTN_Flaechenstoffgesetz_Beschreibung;
struct Flaeche_Schnittgroessen;
struct Extremwerte;

// Same layout as the option record with which a stress-strain line is compiled.
typedef Querschnitt_Options Stoffgesetz_Optionen;

enum : int32_t {
    FLAECHE_KIND_LAW = 1000,
    FLAECHE_KIND_NODE = 1001,
    FLAECHE_KIND_SECTION = 1002,
    FLAECHE_KIND_GROUP = 1003,
    FLAECHE_KIND_FLAECHE = 1004,
};
// Type records in kind order: law "AM", node "AN", section "AE", group "AG", Flaeche "A".
extern const Darize_Type_Info Flaeche_Types[5];

enum : uint32_t {
    FLAECHE_DEPTHS_VALID = 0x1,
    FLAECHE_LAWS_PREPARED = 0x4,
    FLAECHE_KEPT = 0x1000,
    FLAECHE_PRESTRAIN = 0x2000,
    FLAECHE_LAW_SECOND = 0x800000, // in the text: a second law follows
};

enum : int32_t {
    FLAECHENPUNKTGRUPPE = 1000,      // points with an area: reinforcement layers
    FLAECHENABSCHNITTSGRUPPE = 1001, // intervals: concrete layers
};

struct Flaechenknoten {
    Darize_Object_Header header;
    double z;  // as created or read
    double zw; // working depth: z minus the reference depth
};

struct Flaechenabschnitt {
    Darize_Object_Header header;
    Flaechenknoten* anf; // referenced
    Flaechenknoten* end; // referenced
};

struct Flaechenpunkt {
    Flaechenknoten* node; // referenced
    double area;
};

// Integration rule over an interval: n positions on [0, 1] and their weights.
struct Integrationsregel {
    int32_t id;
    int32_t n;
    const double* positions;
    const double* weights;
};

struct Flaechenstoffgesetz {
    Darize_Object_Header header;
    uint32_t typ; // kind bits 0-13, extern 0x8000, fkt bits 24-31
    char* name;   // owned, or none
    Flaechenstoffgesetz* second; // referenced, or none
    double second_factor;
    int32_t second_index;
    double strain[6];    // current surface strain state
    double prestrain[6]; // set by the description
    const BTN_Flaechenstoffgesetz_Beschreibung* description;
    struct Flaechen_Beschreibung_Daten* data; // owned through the description
    const Integrationsregel* rule;
};

struct Flaechengruppe {
    Darize_Object_Header header;
    int32_t type;              // FLAECHENPUNKTGRUPPE or FLAECHENABSCHNITTSGRUPPE
    Flaechenstoffgesetz* law;  // referenced, required
    PtrArr* items;             // owned Flaechenpunkt, or referenced Flaechenabschnitt
    int32_t scale_switch;
    double weight;
};

struct Flaeche {
    Darize_Object_Header header;
    int32_t counter; // largest running index of any record, one for all four lists
    PtrArr* nodes;
    PtrArr* sections;
    PtrArr* laws;
    PtrArr* groups;
    double reference[2];
    double applied_reference[2];
    Stoffgesetz_Optionen options;
    uint32_t state;
    int32_t user_length; // zeroed bytes behind the record
};

// Description data of a law: its stress-strain line (owned) and the angle (kind 1, radians)
// or Poisson's ratio (kind 2).
struct Flaechen_Beschreibung_Daten {
    Flaechenstoffgesetz* law;
    Spannungsdehnungslinie* line;
    double value;
};

// Creation record of a description (read from text or filled by the caller).
struct Flaechen_Beschreibung_Satz {
    int32_t number;
    uint32_t typ;
    char name[100];
    double values[LINE_BLOCK_SIZE];
    double extra;
};

// State of a layer group: count points of the description's kind, contiguous.
struct Flaechen_Layer_State {
    int32_t count;
    void* points;
};
// State point of kind 1.
struct Einachsig_State_Point {
    double eps[3];
    double z;
    double dz; // area, or distance to the previous point of the section
};
// State point of kind 2 (the biaxial law's layer history).
struct Zweiachsig_State_Point {
    double eps[3];
    double z;
    double dz;
    double epsc1, epsc2;
    double sig1, sig2, alpha, dsig1, dsig2, dsig12, dtau, nue12, nue21;
    const Flaechen_Beschreibung_Daten* data;
};

// Accumulator argument: forces to add into, extremes to collect, the installed accumulator's
// value (bit 0x1: it evaluates interval ends itself), spare.
struct Accumulator_Target {
    Flaeche_Schnittgroessen* forces;
    Extremwerte* extremes;
    int32_t value;
    int32_t spare;
};

// Accumulator: (law, current point (its in-plane strain first), its response, z, previous point
// or none, its response or none, z of the previous point, weight, mode, argument, point flags).
typedef int (*Layer_Accumulator)(Flaechenstoffgesetz* law, const double* current, double* current_response,
                                 double zc, const double* previous, double* previous_response, double zp,
                                 double weight, int mode, Accumulator_Target* target, int32_t* flags);

enum : int {
    LAW_MODE_STRESS = 0x1,
    LAW_MODE_TANGENT = 0x2,
    LAW_RESPONSE_SIZE = 12, // sx, sy, txy, then the 3 x 3 tangent by rows
};

// The operations of a description kind, in slot order; every one gets the user word last.
struct BTN_Flaechenstoffgesetz_Beschreibung {
    int32_t kind;
    int (*create)(Flaechenstoffgesetz* law, const Flaechen_Beschreibung_Satz* record,
                  Flaechen_Beschreibung_Daten** out, const Stoffgesetz_Optionen* options, int32_t user);
    int (*free)(Flaechen_Beschreibung_Daten* data, int32_t user);
    int (*slot3)(int32_t user);
    int (*read)(FILE* f, Flaechen_Beschreibung_Satz** out, int32_t user);
    int (*free_record)(Flaechen_Beschreibung_Satz* record, int32_t user);
    int (*write)(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t user);
    int (*print)(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t user);
    int (*prepare)(Flaechenstoffgesetz* law, Flaechen_Beschreibung_Daten* data,
                   const Stoffgesetz_Optionen* options, const double* values, int32_t user);
    int (*create_state)(Flaechengruppe* group, Flaechen_Layer_State** out, int32_t user);
    int (*free_state)(Flaechengruppe* group, Flaechen_Layer_State* state, int32_t user);
    void* slot11;
    int (*reset_state)(Flaechengruppe* group, Flaechen_Layer_State* state, int32_t user);
    int (*add_strain)(Flaechengruppe* group, Flaechen_Layer_State* state, const double* increment, int32_t user);
    int (*evaluate_points)(Flaechengruppe* group, Flaechen_Layer_State* state, double factor, int mode,
                           Layer_Accumulator accumulator, Accumulator_Target* target, int32_t user);
    int (*print_state)(FILE* f, int position, Flaechengruppe* group, Flaechen_Layer_State* state, int32_t user);
    int (*eval_at_strain)(const Flaechen_Beschreibung_Daten* data, const double* strain, int mode,
                          double* response, int32_t user);
    int32_t user;
};

// The uniaxial kind (1); the biaxial kind (2) is built with the biaxial law (fdarize.h).
extern const BTN_Flaechenstoffgesetz_Beschreibung BTN_Flaechenstoffgesetz_Beschreibung_Einachsig;
extern const BTN_Flaechenstoffgesetz_Beschreibung BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig;

// ---------------------------------------------------------------- records
Flaeche* New_Flaeche(int32_t number, int32_t user_length);
void Release_Flaeche(Flaeche* flaeche);
void Free_Flaeche(Flaeche* flaeche);
void* Get_Flaeche_User_Bytes(Flaeche* flaeche);
// The default flag word of new sections (0).
uint32_t Get_Flaeche_Default_Flags(void);

Flaechenknoten* New_Flaechenknoten(int32_t number, double z);
void Free_Flaechenknoten(Flaechenknoten* node);
int Set_Flaechenknoten_Z(Flaechenknoten* node, double z);
Flaechenabschnitt* New_Flaechenabschnitt(int32_t number, Flaechenknoten* anf, Flaechenknoten* end);
void Free_Flaechenabschnitt(Flaechenabschnitt* section);
Flaechenstoffgesetz* New_Flaechenstoffgesetz(int32_t number, uint32_t typ, const char* name,
                                             const BTN_Flaechenstoffgesetz_Beschreibung* description,
                                             const Integrationsregel* rule,
                                             const Flaechen_Beschreibung_Satz* record,
                                             const Stoffgesetz_Optionen* options);
void Free_Flaechenstoffgesetz(Flaechenstoffgesetz* law);
// Sets (or with none clears) the second law and its factor; the second law gets a reference.
int Set_Flaechenstoffgesetz_Second(Flaechenstoffgesetz* law, Flaechenstoffgesetz* second, double factor);
Flaechengruppe* New_Flaechenpunktgruppe(int32_t number, Flaechenstoffgesetz* law);
Flaechengruppe* New_Flaechenabschnittsgruppe(int32_t number, Flaechenstoffgesetz* law);
void Free_Flaechengruppe(Flaechengruppe* group);
Flaechenpunkt* Add_To_Flaechenpunktgruppe(Flaechengruppe* group, Flaechenknoten* node, double area);
int Add_To_Flaechenabschnittsgruppe(Flaechengruppe* group, Flaechenabschnitt* section);
int Count_Flaechenpunktgruppe_Items(const Flaechengruppe* group);
Flaechenpunkt* Get_Flaechenpunktgruppe_Item(const Flaechengruppe* group, int i);
int Count_Flaechenabschnittsgruppe_Items(const Flaechengruppe* group);
Flaechenabschnitt* Get_Flaechenabschnittsgruppe_Item(const Flaechengruppe* group, int i);
int Set_Group_Item_Value(Flaechenpunkt* item, double value);
int Set_Flaechengruppe_Law(Flaechengruppe* group, Flaechenstoffgesetz* law);

// Lists with running numbering (the numbering of the cross-section model).
int Add_Flaechenknoten(Flaeche* f, Flaechenknoten* node);
int Add_Flaechenabschnitt(Flaeche* f, Flaechenabschnitt* section);
int Add_Flaechenstoffgesetz(Flaeche* f, Flaechenstoffgesetz* law);
int Add_Flaechengruppe(Flaeche* f, Flaechengruppe* group);
int Count_Flaechenknoten(const Flaeche* f);
int Count_Flaechenabschnitte(const Flaeche* f);
int Count_Flaechenstoffgesetze(const Flaeche* f);
int Count_Flaechengruppen(const Flaeche* f);
Flaechenknoten* Get_Flaechenknoten(const Flaeche* f, int i);
Flaechenabschnitt* Get_Flaechenabschnitt(const Flaeche* f, int i);
Flaechenstoffgesetz* Get_Flaechenstoffgesetz(const Flaeche* f, int i);
Flaechengruppe* Get_Flaechengruppe(const Flaeche* f, int i);
Flaechenknoten* Find_Flaechenknoten_By_Index(const Flaeche* f, int32_t index);
Flaechenabschnitt* Find_Flaechenabschnitt_By_Index(const Flaeche* f, int32_t index);
Flaechenstoffgesetz* Find_Flaechenstoffgesetz_By_Index(const Flaeche* f, int32_t index);
Flaechengruppe* Find_Flaechengruppe_By_Index(const Flaeche* f, int32_t index);
int Find_Flaechenknoten_Position(const Flaeche* f, const Flaechenknoten* node);
int Find_Flaechengruppe_Position(const Flaeche* f, const Flaechengruppe* group);

// ---------------------------------------------------------------- text and dump
Flaeche* Read_Flaeche(FILE* f);
int Write_Flaeche(FILE* f, const Flaeche* flaeche);
int Dump_Flaeche(FILE* f, const Flaeche* flaeche);
Flaechenknoten* Read_Flaechenknoten(FILE* f, Flaeche* flaeche);
Flaechenabschnitt* Read_Flaechenabschnitt(FILE* f, Flaeche* flaeche);
Flaechenstoffgesetz* Read_Flaechenstoffgesetz(FILE* f, Flaeche* flaeche);
Flaechengruppe* Read_Flaechengruppe(FILE* f, Flaeche* flaeche);
int Write_Flaechenknoten(FILE* f, const Flaechenknoten* node);
int Write_Flaechenabschnitt(FILE* f, const Flaechenabschnitt* section);
int Write_Flaechenstoffgesetz(FILE* f, const Flaechenstoffgesetz* law);
int Write_Flaechengruppe(FILE* f, const Flaechengruppe* group);
int Dump_Flaechenknoten(FILE* f, const Flaechenknoten* node);
int Dump_Flaechenabschnitt(FILE* f, const Flaechenabschnitt* section);
int Dump_Flaechenstoffgesetz(FILE* f, const Flaechenstoffgesetz* law);
int Dump_Flaechenstoffgesetz_If_Given(FILE* f, const Flaechenstoffgesetz* law);
int Dump_Flaechengruppe(FILE* f, const Flaechengruppe* group);
int Dump_Flaechengruppe_Items(FILE* f, const Flaechengruppe* group);

// ---------------------------------------------------------------- state
int Set_Flaeche_Options(Flaeche* f, const Stoffgesetz_Optionen* options);
int Get_Flaeche_Options(const Flaeche* f, Stoffgesetz_Optionen* out);
int Apply_Flaeche_Reference_Depth(Flaeche* f);
int Update_Flaeche_State(Flaeche* f, uint32_t clear);
int Prepare_Flaeche_Stoffgesetze(Flaeche* f);
int Prepare_Flaechenstoffgesetz(Flaechenstoffgesetz* law, const Stoffgesetz_Optionen* options,
                                const double* values);

// ---------------------------------------------------------------- descriptions
const Integrationsregel* Get_Integrationsregel(int32_t id);
const Integrationsregel* Read_Integrationsregel(FILE* f);
int Write_Integrationsregel(FILE* f, const Integrationsregel* rule);
const BTN_Flaechenstoffgesetz_Beschreibung* Get_Beschreibung_By_Kind(int32_t kind);
// " %d": the type of kind 1 or 2; none otherwise. *kind gets what was read (0 when nothing).
const BTN_Flaechenstoffgesetz_Beschreibung* Read_Beschreibung_Kind(FILE* f, int32_t* kind = nullptr);
int Write_Beschreibung_Kind(FILE* f, const BTN_Flaechenstoffgesetz_Beschreibung* description);
int Set_Stoffgesetz_Prestrain(Flaechenstoffgesetz* law, double epsV);
int Set_Stoffgesetz_Prestrain_Oriented(Flaechenstoffgesetz* law, double epsV, double angle);
// settings[0]: minimum tangent ratio of kind 1, settings[1]: minimum stiffness ratio of kind 2;
// the settings of the calling thread (each thread starts with zeros).
int Get_Stoffgesetz_Settings(double* settings);
int Set_Stoffgesetz_Settings(const double* settings);
// Shared by both kinds (the slots that do the same).
int Beschreibung_Create(Flaechenstoffgesetz* law, const Flaechen_Beschreibung_Satz* record,
                        Flaechen_Beschreibung_Daten** out, const Stoffgesetz_Optionen* options, int32_t user);
int Beschreibung_Prepare(Flaechenstoffgesetz* law, Flaechen_Beschreibung_Daten* data,
                         const Stoffgesetz_Optionen* options, const double* values, int32_t user);
int Beschreibung_Free(Flaechen_Beschreibung_Daten* data, int32_t user);
int Beschreibung_Read(FILE* f, Flaechen_Beschreibung_Satz** out, int32_t user);
int Beschreibung_Free_Record(Flaechen_Beschreibung_Satz* record, int32_t user);
int Beschreibung_Write(FILE* f, const Flaechen_Beschreibung_Daten* data, int32_t user);
int Beschreibung_Free_State(Flaechengruppe* group, Flaechen_Layer_State* state, int32_t user);
// Allocates a zeroed state of count points of the given size; none when memory fails.
Flaechen_Layer_State* New_Layer_State(int32_t count, size_t point_size);
// Stress and tangent of a line at a strain (factor 1.0; 0 and 0 beyond its last segment).
int Line_Response(const Spannungsdehnungslinie* line, double strain, double* stress, double* tangent);
// Kind 1 at a strain (slot 16).
int Eval_Einachsig_At_Strain(const Flaechen_Beschreibung_Daten* data, const double* strain, int mode,
                             double* response, int32_t user);

// ---------------------------------------------------------------- integration over a group
int Integrate_Flaechenstoffgesetz(Flaechenstoffgesetz* law, const double* strain6, Flaechengruppe* group,
                                  double factor, Layer_Accumulator accumulator, Accumulator_Target* target,
                                  int mode);
int Is_Zero_Strain_State(const double* s);
int Add_Strain_States(const double* a, const double* b, double* out);
int Insert_Descending(double* list, int count, double value);
int Add_Quadratic_Roots(double* list, int count, double a, double b, double c, double upper, double lower,
                        double tolerance);

// Extreme values: stresses min/max concrete, steel; strains min/max concrete, steel; stress
// utilisation concrete, steel; strain utilisation concrete, steel. Flag 1 concrete, 2 steel.
struct Extremwerte {
    double v[12];
    int32_t flags;
};
enum {
    EXT_SIG_MIN = 0, // + class (0 concrete, 1 steel) for the pairs below
    EXT_SIG_MAX = 1,
    EXT_EPS_MIN = 4,
    EXT_EPS_MAX = 5,
    EXT_SIG_UTIL = 8,
    EXT_EPS_UTIL = 10,
};
int Merge_Extremwerte(const Extremwerte* source, Extremwerte* target);
int Extremwerte_From_State(const Flaechen_Beschreibung_Daten* data, const double* strain, const double* stress,
                           Extremwerte* target);
int Extremwerte_From_Values(const Flaechen_Beschreibung_Daten* data, double e1, double e2, double s1, double s2,
                            Extremwerte* target);

int Set_Component_Weights(const double* weights);
const double* Get_Component_Weights(void);
int Apply_Component_Weights(double* v);
int Scale_Vector6(double* v, double factor, const double* factors);
int Get_Flaeche_Depth_Range(const Flaeche* f, double* range, int which);
int Copy_Offset_Pair(const double* pair, double* out, int flags);

// Plane tensors (third component engineering shear for strains, tensor shear for stresses).
int Rotate_Strain(const double* in, double theta, double* out);
int Rotate_Strain6(const double* in, double theta, double* out);
int Rotate_Stress(const double* in, double theta, double* out);
int Rotate_Stress6(const double* in, double theta, double* out);
int Principal_Stress(const double* in, double* out); // out: theta, l1, l2
int Principal_Stress6(const double* in, double* out);
int Principal_Strain(const double* in, double* out);
int Principal_Strain6(const double* in, double* out);
int Stress_From_Principal(const double* in, double* out);
int Stress6_From_Principal(const double* in, double* out);
int Strain_From_Principal(const double* in, double* out);
int Strain6_From_Principal(const double* in, double* out);
int Strain_At_Depth(const double* s6, double z, double* out);
int Add_Strain_At_Depth(const double* s6, double z, double* out);
int Shift_Strain_State(const double* s6, double z, double* out);
int Add_Vector6(const double* a, const double* b, double* out);
int Add_Vector3(const double* a, const double* b, double* out);
int Blend_Vector3(const double* a, const double* b, double t, double* out);
int Interpolate_Vector3(const double* a, double z1, const double* b, double z2, double z, double* value,
                        double* slope);
int Scale_Vector3(double* v, double factor);
