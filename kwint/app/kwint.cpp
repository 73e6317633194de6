// kwint: the interactive input module of one component (argument: the component identifier).
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpopup.h"

int main(int argc, char** argv) {
    Start_Ms_Clock(); // the module's clock counts from the program's start
    return Input_Module_Main(argc, argv);
}
