#include "vemowin/sound.h"

#include <cstdio>
#include <string>

#include "vemowin/display.h"
#include "vemowin/ui.h"

#ifdef VEMOWIN_HAVE_SDL2
#include <SDL.h>
#endif

namespace {

#ifdef VEMOWIN_HAVE_SDL2
// Plays the file on the default device and waits until the queue ran empty; false when it
// could not be played.
bool Play_On_Device(const char* path) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path, &spec, &buffer, &length)) return false;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &spec, nullptr, 0);
    bool ok = false;
    if (device != 0) {
        ok = SDL_QueueAudio(device, buffer, length) == 0;
        SDL_PauseAudioDevice(device, 0);
        while (ok && SDL_GetQueuedAudioSize(device) > 0)
            SDL_Delay(10);
        SDL_CloseAudioDevice(device);
    }
    SDL_FreeWAV(buffer);
    return ok;
}
#endif

} // namespace

int Play_Wave_File(const char* path) {
    if (!path) return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    std::fclose(f);
#ifdef VEMOWIN_HAVE_SDL2
    if (plat::Display_Is_Window() && Play_On_Device(path)) return 1;
#endif
    plat::Log_Line((std::string("Klang: ") + path).c_str());
    return 1;
}
