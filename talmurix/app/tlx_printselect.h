// The objects of the print entry in hand: while a print run prints the graphics of one entry of
// its print selection, the printer names that entry's object choice as a test (object, data);
// the member styles of the scene ask it which beams, lines and joint lines the entry is about.
// State: the test and its data (main thread; set for the duration of one printed graphic).
// Set by the print drivers, read by the draw styles of the shell model.
#pragma once

class Geometric;

using PrintObjectTest = bool (*)(const Geometric* object, void* data);

// Makes the entry's object choice current; a none test clears it (no entry in hand).
void Set_Print_Selection(PrintObjectTest test, void* data);
// Whether a print entry with an object choice is in hand.
bool Print_Selection_Current();
// The user's choice of objects in the live view (the model's selection), asked while no print
// entry is in hand; a none test removes it.
void Set_Live_Selection(PrintObjectTest test, void* data);
// Whether the object is selected: in the print entry in hand, else in the user's choice of the
// live view. With neither no object is left out: every object counts as selected. A none
// object is never selected.
bool Is_Print_Object_Selected(const Geometric* object);

// Sets a print entry's object choice for one scope and restores the previous one after it.
struct PrintSelectionScope {
    PrintSelectionScope(PrintObjectTest test, void* data);
    ~PrintSelectionScope();
    PrintSelectionScope(const PrintSelectionScope&) = delete;
    PrintSelectionScope& operator=(const PrintSelectionScope&) = delete;

private:
    PrintObjectTest savedTest;
    void* savedData;
};
