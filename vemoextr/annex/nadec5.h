// EN 1995 part of a national-annex set: the timber parameters with their defaults, the body of
// the "#EC5" block (written as version 17, read from every older version and from the old set
// list), comparison and copy. No state; called by the set-file reader and writer, the
// conversion of the old set list, the timber sheet and report.
#pragma once

#include <cstdio>

struct EC5_Record {
    int variant;  // the set's variant word; non-zero shows the national options
    int version;  // block version read; 17 after the defaults
    int na1;      // 2.3.1.2(2)P table NA.1
    int na11;     // 8.3.1.2(2)P NA.11
    double gamma_m_lvl;
    double gamma_m_particle;
    double gamma_m_hard_fibre;
    double gamma_m_medium_fibre;
    double gamma_m_mdf;
    double gamma_m_soft_fibre;
    double gamma_m_connections;
    double gamma_m_punched_plates;
    double gamma_m_steel;
    double gamma_m_plasterboard;
    int na4;             // 3.1.3 table NA.4
    int na15;            // 8.3.2 table NA.15
    int threaded_rods;   // 8.5.3(2)
    int buckling;        // 6.3.3(7)
    int fasteners;       // 8.2.4(1)
    int na1_index_b;     // table NA.1 index (b)
    int fire_companion;  // kept with the fire factor
    double gamma_m_solid;
    double gamma_m_glulam;
    double gamma_m_accidental;
    double gamma_m_fire;
    double kmod[5][3];   // load-duration class, service class
    double kdef[3];
    double deflection[6]; // l/n: (normal, cantilever) for w_inst, w_fin, w_net,fin
    int kcr_choice;       // 1 the two values below, 2 the German formula
    int third_check;      // 1 characteristic, 2 quasi-permanent combination
    double kcr_solid;     // solid and glued laminated timber
    double kcr_other;
    int na20;
    int na21;
    int na8_1_6;
    int na8_6;
    double kshape_coefficient; // kshape = 1 + coefficient h/b
    double kshape_maximum;
    double buckling_factor;    // NCI to 6.3.3(2), glulam
    double gamma_m_clt;        // cross-laminated timber
};

// All defaults, version 17, variant word 0.
EC5_Record* Init_EC5_Record(EC5_Record* record);
void Set_EC5_Variant(EC5_Record* record, int variant);

// The body of version 17; 0, or the negative result of the first failed write.
int Write_EC5_Block(FILE* file, const EC5_Record* record);

// mode 1: from the current position; mode 0: an entry of the old set list, first the line
// " EC5 Parameter" before the next "#NAD" (without it the defaults stand and the answer is 0).
// The record takes its defaults first. 0 when read whole; 1 when a number is missing or broken
// (what was read stays, the rest keeps the defaults). Blocks older than 7 give the partial
// factors of solid timber, glulam and the accidental situation from their first places, blocks
// older than 8 the two crack factors.
int Read_EC5_Block(FILE* file, EC5_Record* record, int mode);

// 0 when either version is below 10; else 1 when the variant words or any value but the
// version, the fire companion word and the fire factor differ.
int EC5_Records_Differ(const EC5_Record* a, const EC5_Record* b);
// Every field but the version.
void Copy_EC5_Record(EC5_Record* target, const EC5_Record* source);
