// Keyboard shortcuts: the 78 actions that keys can be bound to, the 67 keys, the list of
// bindings with its two fixed entries, the user's file DRAM\UVAL.sky ("%d %d": key code and
// action id per line), the sheet "Tastaturkürzel" with the action chooser and the key input, and
// the run of a key the main menu or plane editing sees.
// State: the binding list, the groups' open flags and the sheets' places for the run. Called by
// the start-up (Init_Shortcuts), the menu loops (Run_Shortcut_Key) and the frame menu.
#pragma once

struct Shortcut_Action {
    int group;        // 0 Erzeugen, 1 Modellieren, 2 Duplizieren, 3 Definieren, 4 Aktionen,
                      // 5 Eigenschaften
    int id;           // the number in the file
    const char* pre;  // selected points, combination, lines, areas, mode, layer; '?' any
    const char* name;
    int (*run)(void);
};

struct Shortcut_Key {
    int id;      // key id (low 16 bits of a key code)
    int vk;      // Windows virtual-key code
    int x, y, w; // its picture in KeyTab.bmp (19 pixels high)
    const char* name;
};

struct Shortcut_Entry {
    int key = 0;   // key id | modifier flags << 16; 0: no key yet
    int fixed = 0; // the two built-in bindings
    const Shortcut_Action* action = nullptr;
    Shortcut_Entry* prev = nullptr;
    Shortcut_Entry* next = nullptr;
};

// The tables.
const Shortcut_Action* Shortcut_Actions(int* count);
const Shortcut_Action* Find_Shortcut_Action(int id);
const Shortcut_Key* Find_Key(int vk);
const Shortcut_Key* Find_Key_Id(int id);

// The list.
Shortcut_Entry* First_Shortcut(void);
Shortcut_Entry* Append_Shortcut(const Shortcut_Action* action);
void Remove_Shortcut(Shortcut_Entry* entry);
int Key_Is_Bound(int key);
int Action_Is_Bound(const Shortcut_Action* action);
// Empties the list (also the fixed entries).
void Clear_Shortcuts(void);

// Once at start-up: the fixed entries (Ctrl+Z undo, Delete deletes), then the file.
void Init_Shortcuts(void);
void Load_Shortcuts(void);
void Save_Shortcuts(void);

// The key waiting as a key code (key id with the modifier flags, or the raw virtual-key code of
// a key without a record); -1 when no extended key waits.
int Read_Shortcut_Key_Code(void);
// Runs the action bound to the waiting key; its result, 0 when no entry binds the key, -1 when
// no key waits.
int Run_Shortcut_Key(void);

// The precondition of an action as the sheet shows it, one statement a line ("keine" for none).
const char* Shortcut_Precondition_Text(const char* pre);

// The sheet "Tastaturkürzel" (only with the shortcuts feature); writes the file when it closes.
int Edit_Shortcuts(void);
// The sheet "Aktionen": the chosen action, none when cancelled.
const Shortcut_Action* Choose_Shortcut_Action(int origin_x);
// The sheet "Tastatureingabe": reads keys until one is free for the entry; its key code.
int Input_Shortcut_Key(const Shortcut_Entry* entry);
