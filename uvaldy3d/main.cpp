// uvaldy3d: the FE calculation, started with the name of the system data XXUV.000.
#include "febahp.h"

int main(int argc, char** argv) {
    return FEBAHP(argc, argv);
}
