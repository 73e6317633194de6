// Load counts per load case, handed to the actions editor as its load-image hook.
// Called by the actions editor.
#pragma once

// Number of load records of all kinds in the load case of the key.
int Count_Loads_Of_Loadcase(int key);

// The drawing scale factors of the loads of the current load image.
void Calc_Load_Scale_Factors(void);
