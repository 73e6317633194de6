// zor <path prefix> [-P] [-V] [number ...]: the print lists of a component from its print
// selection, without any dialogue.
#include "zor/zor_main.h"

// The batch build of the view registry: the same registry, no menu bar.
int tlx_batch_build = 1;

int main(int argc, char** argv) { return PrintListGeneratorMain(argc, argv); }
