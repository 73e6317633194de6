// The saved graphics: the headings, comments, views, tables and line graphics that the user
// collected in the viewer's print selection file "PRLT", replayed in batch into the component's
// print file "_TLX.OLI" through a second layer list of the viewer's layer kinds (value cache
// "TLQZ.TMP" for this phase only). The last phase of a run, left out with -V.
// State: none beyond the phase. Called by the batch driver.
#pragma once

// 1 when the update did not fail (also when there is nothing to replay); 0 after a failed
// update, which the log names as a warning like everything the replay drops.
int PrintSavedGraphics();
