// The file choice of the input module's import and export fields: the file dialog with a
// filter text, the chosen name kept in one buffer. State: that buffer. Called by the CAD-export
// tab of the global options and the import of lines and points.
#pragma once

// The chosen path (valid until the next call) or none when cancelled; with check set the file
// must open for reading, else the message and none.
const char* Open_Import_Text_File(const char* filter, int check);
