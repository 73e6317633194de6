// Modelling-program switch of the cross-section import.
#include "qimport.h"

#include "dwqb.h"
#include "vemowin/core.h"

#include <string>

namespace {
bool modeller = false;
int installed = -1; // -1 not yet tested, 0 no, 1 yes
} // namespace

extern "C" {

void Enable_QImport_Modeller(void) {
    modeller = true;
    DWQB_Get_State()->outlineFlag = 1;
}

int Test_QImport_Modeller(void) {
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return 0;
    const std::string base = std::string(exec) + "/Q7-WOLP/";
    return plat::File_Exists(base + "J.EXE") && plat::File_Exists(base + "Persaduk.exe") ? 1 : 0;
}

int QImport_Modeller_Available(void) {
    if (!modeller) return 0;
    if (installed < 0) installed = Test_QImport_Modeller();
    return installed;
}

} // extern "C"
