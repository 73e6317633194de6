/*
 * Opens, tests and deletes the print file through the work-file functions, using
 * Default_Print_File when no name is given. Only a file opened for writing afresh gets the
 * contents heading and the include line; appending adds neither, even if it creates the file.
 */
#include "tlx_printfile.h"

#include "tlx_frame.h"
#include "vemowin/core.h"
#include "workfile.h"

const char Default_Print_File[] = "_TLX.OLI";

namespace {
bool lastOpenWasNew = false;
}

std::FILE* Open_Print_File(bool append, bool withContents, const char* name) {
    const char* n = name ? name : Default_Print_File;
    std::FILE* f = nullptr;
    if (append) {
        // Must be tested before the open, because mode "a" creates a missing file.
        lastOpenWasNew = !Access_Work(n);
        f = Fopen_Work(n, "a");
    } else {
        f = Fopen_Work(n, "w");
        if (!f) return nullptr;
        lastOpenWasNew = true;
        if (withContents)
            std::fputs("\n#CONTENTS\n ausgew\x84hlte Grafiken/Tabellen\n\n", f);  // ausgewählte
        const char* program = CurOb_Programname();
        if (program && *program)
            std::fprintf(f, "\n#INCLUDE\n%%EXEC%%\\%s\\HEADER.OLI\n", program);
    }
    if (!name && f) {
        // A new file raises the state to at least 2, so 3 stays 3; an existing one only lifts 0 or
        // less to 1.
        int32_t& state = Viewer_Frame.printFileState;
        if (lastOpenWasNew)
            state = state > 2 ? state : 2;
        else if (state <= 0)
            state = 1;
    }
    return f;
}

bool Print_File_Exists(const char* name) { return Access_Work(name ? name : Default_Print_File); }

int Delete_Print_File(const char* name) { return Remove_Work(name ? name : Default_Print_File); }
