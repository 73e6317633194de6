// The ways out of the input module and its information box: the exit dialog "Eingabe
// beenden" of the end button, the question of the window's close box, and the box "Info" of
// the frame menu with the program's version from the file "version" of the program folder.
// State: the centre where the user left the exit dialog (the screen centre at first use).
// Called by the main menu and the frame's close callback.
#pragma once

#include <string>

// The exit dialog: 1 = end the program with saving, 0 = stay. With "Datenzustand speichern"
// switched off, OK ends the program here without saving.
int Confirm_Exit(void);
// The close callback of the frame window: 0x8000 to close without saving, 0 to stay.
int On_Frame_Close(void);
// The frame menu's "Info".
void Show_Info_Box(void);
// The version and date the box shows: the first line of the program folder's "version" file
// (its last two characters replaced by the two after a "<" of a later line) and its second
// line, which a patch line (a further line of more than 29 characters) replaces by its text up
// to and including its first ")". "????" for both without the file.
void Info_Box_Version(std::string* version, std::string* date);
// The centre of the exit dialog as last left (tests).
void Exit_Dialog_Centre(int* x, int* y);
