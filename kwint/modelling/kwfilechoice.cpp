#include "kwint/modelling/kwfilechoice.h"

#include <cstdio>

#include "vemowin/ui.h"

namespace {
char chosen[260];
} // namespace

const char* Open_Import_Text_File(const char* filter, int check) {
    QRNFileNameEx dialog;
    InitQRNGetFileNameEx(&dialog, "Dateiname", "C:", filter, int(sizeof chosen), check ? 4105 : 8);
    if (!QRNGetFileNameEx(&dialog, chosen)) return nullptr;
    if (check) {
        FILE* f = std::fopen(chosen, "r");
        if (!f) {
            Init_Message();
            Fill_Message("Die Datei");
            Fill_Message(chosen);
            Fill_Message("kann nicht ge\x94" "ffnet  werden !?!"); // geöffnet
            Draw_Message();
            return nullptr;
        }
        std::fclose(f);
    }
    return chosen;
}
