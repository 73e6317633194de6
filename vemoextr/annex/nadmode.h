// The national-annex library's mode word (which edition of the joint tables and of the older
// German codes applies) and the two edition switches of the design-code designations (the fire
// prestandard ENV 1992-1-2, the 2025 editions of EN 1993-1-1 and -1-8). State: the mode word, 1
// in a fresh process, and both switches, 0. Set by the design routines per design point; read
// by the EN 1992 defaults and the design-code designations.
#pragma once

// Both answer the stored mode word; the setter stores its argument first.
int Set_NAD_Mode(int mode);
int Get_NAD_Mode(void);

// Each setter stores its argument and answers it; each getter answers the stored value.
int Set_ENV_Fire_Flag(int flag);
int Get_ENV_Fire_Flag(void);
int Set_EC3_2025_Flag(int flag);
int Get_EC3_2025_Flag(void);
