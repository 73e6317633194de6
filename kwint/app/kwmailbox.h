// The client side of the environment's job mailbox (PUBLIC_AREA of the shared block
// Windows_Global_Data_Storage, layout in vemoenv/mailbox.h): "Speichern unter ..." (copy the
// component), the refresh of the project window and the creation of a new component.
// State: the dialog's remembered centre, the reply buffer of the creation, the trace switch.
// Called by the save-as of the model file and the rotational-shell export.
#pragma once

// The dialog "Speichern unter ..." and job 1 with the file pattern (none: empty); 1 when the
// copy was made and the current object now is the copy.
int Perform_CopyTo_Action(const char* pattern);
// Job 2; 1 on success, no messages.
int Perform_RefreshMask_Action(int unused);
// Job 3; the new component's identification (valid until the next call) or none.
const char* Perform_CreateObject_Action(int application, const char* name, const char* mask,
                                        const char* description, int new_identification);
const char* Create_New_Object(int application, const char* name, const char* mask,
                              const char* description);
// The proposal of the dialog: "Kopie von " and the basic name, cut to 25 with " ..." and
// padded with blanks to 25 characters.
void Copy_Proposal(const char* basic_name, char text[26]);
// Trace lines "PELMAR: ..." on the console (off unless set).
void Set_Mailbox_Trace(int on);
