// uvalnw3d: the design module, started in the component folder with the name of the system
// data (<id>XXUV.000) and, for the second pass of a cracked-plate run, the argument "2".
#include "nwmain.h"

int main(int argc, char** argv) {
    return MainDesignModule(argc, argv);
}
