// zepral: the DXF import filter.
#include "zepral/app/zep_frame.h"

int main(int argc, char** argv) { return Dxf_Filter_Main(argc, argv); }
