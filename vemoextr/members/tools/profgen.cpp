// Writes the profile tables "PROFIL" and "ProfilData.bin" into the folder given as the only
// argument (the installation's DATA folder).
#include "vemoextr/members/proftab.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profgen DATA-folder\n");
        return 2;
    }
    if (!Write_Profile_Tables(argv[1])) {
        std::fprintf(stderr, "profgen: cannot write the profile tables into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
