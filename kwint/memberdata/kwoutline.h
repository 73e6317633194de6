// The thin-walled outline of a rolled profile, built for the drawings of the members.
// State: none. Called by the photo view and the member drawings.
#pragma once

struct Profile_Record;
struct Outline_Data;

// The outline of the profile, or none.
Outline_Data* Create_Thin_Walled_Section(const Profile_Record* profile);
void Free_Outline_Data(Outline_Data* outline);
