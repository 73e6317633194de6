// Combination and partial factors of a load case by verification type, action code of its
// folder and the verification's option record: the bridge design factor settings (the German
// bridge codes), the EN 1990 bridge factors of the active national annex (Eurocode bridges) and
// the fixed rules of the older codes. State: the settings record, the design situation and the
// working tables refreshed by every call. Called by the verification editor's bridge tables,
// the single-collective rows and the load-case factor sets.
#pragma once

// The bridge design factor settings, fields in the order of the input module's options.
struct Bridge_Factor_Settings {
    int bridge_type; // 0 road bridge, 1 footbridge and cycle bridge, 2 railway bridge
    int design_options[22];
    double material_factors[8];
    // Per bridge type: the 12 slots of the fundamental block gamma_F, then the 12 of the
    // accidental block gamma_A.
    double gamma[3][24];
    // Per bridge type: psi0, psi1, psi2 and psi1' (infrequent), 13 entries each.
    double psi[3][4][13];
    double psi0_T[3]; // temperature accompanying in the fundamental combination
    double psic_T[3]; // temperature accompanying in the characteristic combination
    int spare_a;
    double alpha[3]; // railway psi1 for one, two, three or more loaded tracks
    double scatter[4]; // r+pre, r+post, r-pre, r-post
    int spare_b;
    double k_S; // reduction of settlement effects in the ultimate limit state
    double k_T; // reduction of temperature effects in the ultimate limit state
    double spare_c;
    int spare_d;
    int spare_e;
    double spare_f;
};

// The record with its defaults.
Bridge_Factor_Settings Bridge_Factor_Defaults(void);
void Set_Bridge_Factor_Settings(Bridge_Factor_Settings settings);
const Bridge_Factor_Settings& Get_Bridge_Factor_Settings(void);

// Fills lead, acc (psi as leading and as accompanying action), gamma_sup and gamma_inf.
// options: the verification's option record (first integer the option, fourth the LM3 choice);
// none reads as zeros. Types 571 and 572 with an option outside 1 to 5 leave the outputs as
// they are.
void Get_Action_Factors(int type_number, int action_code, const int* options, double* lead,
                        double* acc, double* gamma_sup, double* gamma_inf);

// Stores the situation (0 persistent, 1 accidental, 2 seismic) only under the applications 114
// and 115 of the current object; otherwise nothing.
void Set_Design_Situation(int situation);
int Get_Design_Situation(void);
// 2 for code 119, 1 for code 120, 0 otherwise.
int Situation_Of_Action_Code(int code);

// Tests: the settings back to their defaults and the situation to -1.
void Reset_Action_Factors(void);
