// Load-case import links to other components: the import action of the actions editor.
// Called by the start-up.
#pragma once

// Installs (1) or removes (0) the import sheet as the import action of the actions editor.
void Install_Loadcase_Import(int on);

// The note symbol of load cases imported from another component.
void Show_Import_Note(void);
