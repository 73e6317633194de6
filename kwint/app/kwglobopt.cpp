#include "kwint/app/kwglobopt.h"

Global_Options& Globals() {
    static Global_Options options;
    return options;
}
