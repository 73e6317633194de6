// Checks of the frame beams: the admissibility of a beam's section values (also the colour rule
// of the section symbol), the plausibility messages of the data-state check (section values
// and the free length after the eccentricities), and the note on steel checks to two codes
// with the three check switches that the frame calculation input and print read.
// State: the three check switches (set at every write of the BEAMS block).
// Called by the data-state check, the BEAMS block of the frame input and the section symbol.
#pragma once

struct Model_Line;
struct Frame_Section;
struct QImport;

// 0 admissible, 1 inadmissible values at the start (or in general), 2 at the end.
int Frame_Section_Finding(const Frame_Section* section);
// The messages of one beam into the view area (none drawn for a negative area) at *y, each
// advancing it by 15; the number of messages (0 to 2).
int Check_Frame_Beams(Model_Line* line, const Frame_Section* section, int area, int* y);
// The same with the beam's external number and length given.
int Check_Frame_Beam_Values(int number, double length, const Frame_Section* section, int area,
                            int* y);
// Every line of the plane frame; "Materialangaben der Stabträger" when nothing was found.
int Check_Frame_Line_Materials(int area, int* y);

// Sets the switches from the active verifications; both steel codes: the note.
void Warn_DIN18800_EC3(void);
int Frame_Checks_EC3(void);
int Frame_Checks_DIN18800(void);
int Frame_Checks_Timber(void);
