// kwint: the interactive input module of one component (argument: the component identifier).
#include "kwint/app/kwmain.h"

int main(int argc, char** argv) {
    return Input_Module_Main(argc, argv);
}
