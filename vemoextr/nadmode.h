// The national-annex library's mode word: which edition of the joint tables and of the older
// German codes applies. State: the mode word, 1 in a fresh process. Set by the design routines
// per design point; read by the EN 1992 defaults and the design-code designations.
#pragma once

// Both answer the stored mode word; the setter stores its argument first.
int Set_NAD_Mode(int mode);
int Get_NAD_Mode(void);
