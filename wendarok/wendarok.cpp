// wendarok <path prefix>: the print-list design program of a component.
#include "wendarok/wdk_main.h"

int main(int argc, char** argv) { return Wendarok_Main(argc, argv); }
