#include "kwint/app/kwdata.h"

#include "kwint/app/kwundo.h"

// The model file is neither read nor written yet: loading leaves the empty model of the
// start-up, and a save writes nothing (the user's model file, if there is one, stays as it is).

// Before the model file is read: snapshots left by an irregular end may take its place, and
// they are gone before the start-up clears the snapshot files.
void Load_Data_State(void) {
    Recover_Undo_Snapshots();
}
void Save_Data_State(void) {}
void Save_Data_State_As(void) {}
void Reload_Saved_State(void) {}
int Write_Data_to_File(FILE*) {
    return 1;
}
int Read_Data_from_File(FILE*) {
    return 1;
}
void Clear_Model(void) {}
