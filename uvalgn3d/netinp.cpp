// The system input sequence: the readers of the system description in their fixed order, each
// block after the first announced in the progress window and on the console.
#include "netinp.h"

#include "netutil.h"
#include "xgraft.h"

extern "C" void NETINP(void) {
    struct Step {
        const char* window;
        const char* console;
        void (*read)(void);
    };
    static const Step steps[] = {
        {nullptr, nullptr, NETI00},
        {"Knoten", "Knoten", NETI01},
        {"Fix-Angaben", "Fix-Angaben", NETI02},
        {"Positionen", "Positionen", NETI03},
        {"Verst\x84rkungen", "Verstaerkungen", NETI08}, // Verstärkungen
        {"St\x84"
         "be",
         "Staebe", NETI04}, // Stäbe
        {"Lagerungsangaben", "Lagerungsangaben", NETI06_SUPPORTS},
        {"EFG-Systeme", "EFG-Systeme", NETI06},
    };
    for (const Step& s : steps) {
        if (s.window) {
            Uv_Progress_Text(s.window);
            Uv_Console(std::string("NETINP: ") + s.console);
        }
        s.read();
    }
}
