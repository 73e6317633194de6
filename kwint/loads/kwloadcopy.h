// Copy and move of load images between load cases.
// Called by the frame menu ("Lastbilder kopieren").
#pragma once

// The sheet "Lastbilder kopieren/verschieben".
void Copy_Or_Move_Load_Images_Sheet(void);
