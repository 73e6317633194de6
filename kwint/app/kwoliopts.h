// The options of the system print list: which tables and drawings it holds, the size of each
// drawing and how often an explanatory sketch is printed; the model-file section
// SYSTEM_OLIPROPS and the sheet "Optionen zur Systemdruckliste".
// State: the one options record of the program run with its derived scale factors, and the
// sheet's remembered centre. Read by the system print list and the table and drawing writers;
// the section by the model file's reader and writer.
#pragma once

#include <cstdio>

// Number of option fields; fields count from 1.
constexpr int Oli_Field_Count = 87;

// Some fields by name (the others are read by their number).
enum {
    Oli_Linienfederzuege = 54,     // "Protokoll der Linienfederzüge"
    Oli_Punktlasten_Darstellung = 60, // "mit Darstellung der Punktlasten"
    Oli_Nachweise = 79,            // "Protokoll der geforderten Nachweise"
    Oli_Lastkollektive_Kompakt = 82,
    Oli_Zu_Bemessende_Positionen = 83, // "Tabelle: zu bemessende Flächenpositionen"
    Oli_Zu_Bemessende_Staebe = 84,  // "Tabelle: zu bemessende Stäbe"
    Oli_Vorschriften = 85          // "Protokoll der Vorschriften"
};

struct System_Oli_Props {
    int field[Oli_Field_Count + 1] = {}; // field[1] .. field[87]; a switch 0/1, a size 1 .. 7
                                         // (1 .. 4 for field 15) or a sketch mode (2 "immer",
                                         // 1 "einmal", 0 "nie")
    // Scale factors of the drawings, derived from the sizes.
    double overview = 0, orientation = 0, area_position = 0, beams = 0, supports = 0,
           loaded_objects = 0;
};

// The record of the run; its fields hold the presets until a model file or the sheet changes
// them.
System_Oli_Props& Oli_Props(void);
// The value of one field (0 for a number outside 1 .. 87).
int Oli_Option(int field);
// Every field to its preset, the scale factors anew.
void Set_System_Oli_Presets(void);
// The six scale factors from the sizes of the record.
void Compute_Oli_Scale_Factors(System_Oli_Props* props);
// Finds the section from the start of the file and reads it (a group of an older version whose
// continuation value is 0 leaves the later fields as they are); 0 when the section is missing,
// else the result of the last read.
int Read_System_OLI_Props(FILE* file);
// Writes the section; answers 1, 0 after a failed write.
int Write_System_OLI_Props(FILE* file);
// The sheet "Optionen zur Systemdruckliste".
void Edit_System_OLI_Props(void);
// "alles abwählen" on a record: every switch off but the protocol of the line-spring chains,
// compact collectives and the protocol of the codes (in class 3 the point loads of the loaded
// objects' drawing on again); sizes and sketch modes keep their values.
void Deselect_All_Oli_Switches(System_Oli_Props* props, int problem_class);
