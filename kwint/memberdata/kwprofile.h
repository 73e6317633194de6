// Rolled profiles of the members: a profile by name among the loaded profiles or from the
// profile table. State: the loaded profiles. Called by the member drawings and the photo view.
#pragma once

struct Profile_Record;

// The profile of the name, or none ("Profil %s weder im Bestand noch in Datei gefunden").
Profile_Record* Find_Profile(const char* name);
