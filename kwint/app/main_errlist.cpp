// errlist: the error list of a component as a program of its own. Started in the component
// folder with the component identifier, it rewrites <id>.ERF into readable text as the input
// module does before it shows the error list; the text viewer's part is left to the caller.
// Exit status 0 when the file holds the text, 1 when it stays as it was.
#include <cstdio>

#include "kwint/app/errfile.h"
#include "kwint/app/kwmain.h"

int main(int argc, char** argv) {
    if (argc < 2 || !Set_Component_Identifier(argv[1])) {
        std::fprintf(stderr, "usage: %s Bauteilkennung\n", argv[0]);
        return 1;
    }
    return Translate_Error_File() ? 0 : 1;
}
