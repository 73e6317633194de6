// Sounds of the runtime: a WAV file played to its end (sndPlaySoundA with SND_SYNC). With a
// window and SDL2 the file goes to the default audio device; headless, or without a device, the
// play is only logged ("Klang: <path>").
#pragma once

// Answers 1 when the file was played (or logged headless), 0 when it could not be read.
int Play_Wave_File(const char* path);
