// uvalgn3d: the mesh generator. Started in the component folder with the name of the
// component's calculation input (<id>XXUV.EIN).
#include "rtl.h"
#include "units/units.h"
#include "uvalgn.h"

int main(int argc, char** argv) {
    Rtl_Command_Line(argc, argv);
    UVALGN();
    units::Close_All();
    return 0;
}
