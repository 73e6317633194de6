// BELKANO: the actions editor as an outside program, started by the editor launcher with the
// transfer file and the component's base name.
#include "vemoextr/editors/kwnttmp.h"

int main(int argc, char** argv) {
    return Run_Belkano(argc, argv);
}
