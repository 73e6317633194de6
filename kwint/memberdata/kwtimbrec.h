// Timber design data of frame members: the DIN 1052:2008 and Eurocode 5 records with their
// defaults, their text blocks inside the frame section block, the Eurocode 5 record built for
// old files, the copy between members and the notches of a split member; and the part of the
// frame section record that the timber data work with, with the lengths of the member being
// processed. State: the selective-copy choice of the timber sheet and the member lengths.
// Called by the frame class, the timber sheets, print tables and calculation record.
#pragma once

#include <cstdio>

struct QImport;

// Lengths of buckling and deflection data in m, t_f in minutes, charring depth, notch depths and
// camber in cm, strengths and moduli in N/mm¬≤.
struct Timber_Din_Record {
    int grade_from_material = 1, timber_kind = 0, timber_class = 5, auto_values = 1, uls_check = 1;
    int buckling_n = 0, kcz_auto = 1, buckling_m = 0, kcy_auto = 1, ltb_check = 0, km_auto = 1;
    int lc_n_is_length = 1, lc_m_is_length = 1, cantilever_n = 0, sls_rare = 1, cantilever_m = 0;
    int sls_quasi_permanent = 1, fire_check = 0, fire_exposure = 0, charring_auto = 1, hardwood_beech = 1;
    int notch_start = 0, notch_end = 0, camber_direction = 0, length_kind_m = 1, length_kind_n = 1;
    double k_red = 0.7, e_0_mean = 10000, e_0_05 = 10000.0 * 2 / 3, g_mean = 630, g_05 = 420;
    double f_m_k = 22, f_t_0_k = 13, f_c_0_k = 20, f_v_k = 2.7, beta_m = 1.0, beta_n = 1.0;
    double l_ef_n = 5.0, k_c_y = 1.0, l_ef_m = 5.0, k_c_z = 1.0, l_ef_ltb = 5.0, k_m = 1.0;
    double l_c_n = 6.0, l_c_m = 6.0, s_m = 6.0, s_n = 6.0, fire_duration = 30, charring_depth = 2.4;
    double notch_depth_start = 3.0, notch_depth_end = 3.0, camber = 0.0;
};

struct Timber_Ec5_Record {
    int grade_from_material = 1, timber_kind = 0, timber_class = 5, auto_values = 1, uls_check = 1;
    int buckling_n = 0, kcz_auto = 1, buckling_m = 0, kcy_auto = 1, ltb_check = 0, km_auto = 1;
    int lc_n_is_length = 1, lc_m_is_length = 1, cantilever_n = 0, sls_rare = 1, cantilever_m = 0;
    int fire_check = 0, fire_exposure = 0, charring_auto = 1, hardwood_beech = 1, camber_direction = 0;
    int length_kind_m = 1, length_kind_n = 1, apply_k_shape = 1, apply_k_h = 1;
    double k_m = 0.7, e_0_mean = 10000, e_0_05 = 10000.0 * 2 / 3, g_mean = 630, g_05 = 420;
    double f_m_k = 22, f_t_0_k = 13, f_c_0_k = 20, f_v_k = 2.7, beta_m = 1.0, beta_n = 1.0;
    double l_ef_n = 5.0, k_c_y = 1.0, l_ef_m = 5.0, k_c_z = 1.0, l_ef_ltb = 5.0, k_crit = 1.0;
    double l_c_n = 6.0, l_c_m = 6.0, s_m = 6.0, s_n = 6.0, fire_duration = 30, charring_depth = 2.4;
    double camber = 0.0;
};

// Material and section record of a frame beam, as far as the timber data use it (the frame
// class adds its steel, concrete and member fields). Dimensions in cm, cm¬≤, cm‚Å¥: index 0 depth
// h, 1 width b, 2 web width of a T or bottom flange width of an I, 6 flange thickness, 7 bottom
// flange thickness, 8 web width of an I, 9 area and 10 second moment of a section given by values.
struct Frame_Section {
    int material_kind = 1;     // 0 timber, 1 steel, 2 reinforced concrete, 3 other
    int section_source = 0;    // 0 profile, 1 typified (rectangle family), 2 imported, 3 values
    int timber_class = 1;      // class index of the section's timber material
    int timber_shape = 0;      // with source 1: 0 rectangle, 1 T, 2 I, 3 round
    int haunched = 0;
    int din88_checks = 3;      // bit 0 tension/compression and bending, bit 1 shear, bit 2 omega method
    int timber_generation = 2; // material code: 1 DIN 1052:88 material, 2 DIN 1052:2008 / Eurocode 5
    int timber_kind = 0;       // kind of the section's timber material
    double din88_omega = 1.0;
    double start[15] = {70, 60, 40, 1, 1, 1, 15, 15, 15, 53.8, 8360, 557.33, 557.33, 15, 7.5};
    double end[15] = {70, 60, 40, 1, 1, 1, 15, 15, 15, 53.8, 8360, 557.33, 557.33, 15, 7.5};
    QImport* imported = nullptr; // source 2, counted in its use count
    Timber_Din_Record din;
    Timber_Ec5_Record ec5;
    // The frame class's material, section and member fields (kwint/frame/kwframesec).
    int moisture = 1;            // moisture state of the DIN 1052 (1988) classes
    int udef_grade = 0;          // 1: steel_grade is a slot 0..9 of the user-defined steel grades
    int steel_grade = 0;         // index of the 20-entry material-class table
    int concrete_class = 8;
    int steel_shape = 0;         // typified steel shape 0..9
    int concrete_shape = 0;      // 0 rectangle, 1 T, 2 I, 3 circle or ring
    int hinges = 0;              // 0 none, 1 start, 2 end, 3 both
    int bending_axis = 1;        // 1 about y, 2 about z (profiles)
    int shape0_option = 1;       // further integer of steel shape 0 in the calculation input
    int compression_failure = 0; // the beam fails under compression
    int tension_failure = 0;     // the bedding springs fail under tension
    int steel_checks = 509;      // bit set of the steel section checks
    double height_start = 30, height_end = 30; // cm
    double utilisation = 1.0;    // admissible utilisation of the compression failure
    double concrete_density = 1600;            // kg/m≥
    double gamma_m_e = 1.1;      // divides the steel E-modulus (checks to DIN 18800 only)
    double e_modulus = 210000, poisson = 0.3, alpha_t = 1.2; // MN/m≤, -, 10^-5/K (timber: G in poisson)
    double profile_h = 30, profile_b = 15, profile_s = 0.71, profile_t = 1.07, profile_fifth = 0; // cm
    double ecc_start = 0, ecc_end = 0;         // eccentricities, m
    double bedding = 0;          // bedding constant Cb, kN/m≥; 0 not bedded
    double bearing_width = 1.0;  // m
    char series = 'D';           // profile series letter
    char profile[40] = "IPE300                   "; // at most 39 characters, blank padded
    int buckling_in = 0, buckling_out = 0;     // a buckling length in / out of the plane is given
    int reference_in = 1, reference_out = 1;   // 1 beam length, 2 chain length, 3 the length s
    double beta_in = 1.0, beta_out = 1.0;
    double length_in = 0, length_out = 0;      // m
};

// The member whose section is processed, in m.
struct Frame_Member_Lengths {
    double member = 0, chain = 0, start = 0;
};

// Sets the lengths of the member being processed; a chain length of 0 becomes the member length.
void Set_Frame_Member_Lengths(double member, double chain, double start);
const Frame_Member_Lengths& Get_Frame_Member_Lengths(void);

// A plain rectangle: typified section of the rectangle family, shape 0.
int Is_Timber_Rectangle(const Frame_Section* section);

void Set_Timber_Din_Defaults(Frame_Section* section);
void Set_Timber_Ec5_Defaults(Frame_Section* section);
void Write_Timber_Din_Record(const Timber_Din_Record* record, FILE* file);
void Write_Timber_Ec5_Record(const Timber_Ec5_Record* record, FILE* file);
// The block at the current position; a field that does not scan keeps its value. 0 for none.
int Read_Timber_Din_Record(Timber_Din_Record* record, FILE* file);
int Read_Timber_Ec5_Record(Timber_Ec5_Record* record, FILE* file);
void Convert_Timber_Din_To_Ec5(Frame_Section* section);

// The timber part of the frame section block: " %d %d " (material code, timber kind), the DIN
// block and the Eurocode 5 block.
void Write_Frame_Timber_Part(const Frame_Section* section, FILE* file);
// The timber part of a block of format level 1 to 9: the material code becomes 1; level 6 on
// reads material code, kind and the DIN block, level 8 on the Eurocode 5 block; below 8 the
// Eurocode 5 record is converted and a Laubholz class index raised by 2.
void Read_Frame_Timber_Part(Frame_Section* section, int level, FILE* file);

// Groups of the selective copy, set by the timber sheet's confirmation.
enum {
    TIMBER_COPY_DIN88 = 0, TIMBER_COPY_DIN88_OMEGA, TIMBER_COPY_DIN, TIMBER_COPY_DIN_MATERIAL,
    TIMBER_COPY_DIN_NOTCHES, TIMBER_COPY_DIN_ULS, TIMBER_COPY_DIN_STABILITY, TIMBER_COPY_DIN_SLS,
    TIMBER_COPY_DIN_LENGTHS, TIMBER_COPY_DIN_CAMBER, TIMBER_COPY_DIN_FIRE, TIMBER_COPY_DIN_EXPOSURE,
    TIMBER_COPY_EC5, TIMBER_COPY_EC5_MATERIAL, TIMBER_COPY_EC5_ULS, TIMBER_COPY_EC5_STABILITY,
    TIMBER_COPY_EC5_SLS, TIMBER_COPY_EC5_LENGTHS, TIMBER_COPY_EC5_CAMBER, TIMBER_COPY_EC5_FIRE,
    TIMBER_COPY_EC5_EXPOSURE, TIMBER_COPY_GROUPS
};
void Set_Timber_Copy_Selection(int selective, const int flags[TIMBER_COPY_GROUPS]);
void Copy_Timber_Design_Data(Frame_Section* target, const Frame_Section* source);
void Copy_All_Timber_Design_Data(Frame_Section* target, const Frame_Section* source);
// Eurocode 5 groups of the copy from a working record into a section's record.
void Copy_Timber_Ec5_Groups(Timber_Ec5_Record* target, const Timber_Ec5_Record* source, int selective,
                            const int flags[TIMBER_COPY_GROUPS]);
void Clear_Split_Notches(Frame_Section* first, Frame_Section* second);
