// The control-point editor.
// Called by the main menu (button 57), the frame menu and the verification editor's extra button.
#pragma once

// The table sheet "Kontrollpunkte".
void Edit_Control_Points(void);
