// Profile-manager launch and answer: starts the maker's profile manager (KESTRA, or the older
// PROFILE) from the EXEC folder with the profile to preselect and a filter, shows the waiting
// box with its animation while the manager's window is open, and takes the chosen name from the
// answer file it leaves in TEMP. State: the default profile (blanks as "~"), the filter and the
// answer buffer. Called by the cross-section pages of the input module.
#pragma once

extern "C" {
// Stores a copy of the name with every blank turned into "~"; answers its length (0 for none).
int Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* filter);
// Mode 0 opens the older manager for browsing and answers none; any other mode lets the user
// choose: the chosen name without surrounding blanks (valid until the next call), empty when
// the answer file is empty, none when the manager left no answer or could not be started.
const char* Select_Profile_With_Manager(int mode);
}
