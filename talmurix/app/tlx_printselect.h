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
// Whether the object is selected in the current print entry. Without an entry in hand no
// object is left out: every object counts as selected (the screen and a print without object
// choice show every object alike). A none object is never selected.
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
