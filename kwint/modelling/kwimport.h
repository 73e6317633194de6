// The import of lines and points from a text file or a DXF drawing.
// Called by the frame menu and the palette commands.
#pragma once

// The command.
void Import_Lines_And_Points(void);
