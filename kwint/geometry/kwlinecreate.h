// Manual line creation: start and end points of new lines picked with the mouse.
// Called by the frame menu and the creation palette.
#pragma once

// Interactive creation of one or more lines.
void Create_Lines_Manually(void);
