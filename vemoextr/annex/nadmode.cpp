#include "vemoextr/annex/nadmode.h"

namespace {

// A fresh process takes the mode-1 tables until a design routine chooses otherwise.
int nad_mode = 1;
int env_fire_flag = 0;
int ec3_2025_flag = 0;

} // namespace

int Set_NAD_Mode(int mode) {
    nad_mode = mode;
    return nad_mode;
}

int Get_NAD_Mode(void) {
    return nad_mode;
}

int Set_ENV_Fire_Flag(int flag) {
    env_fire_flag = flag;
    return env_fire_flag;
}

int Get_ENV_Fire_Flag(void) {
    return env_fire_flag;
}

int Set_EC3_2025_Flag(int flag) {
    ec3_2025_flag = flag;
    return ec3_2025_flag;
}

int Get_EC3_2025_Flag(void) {
    return ec3_2025_flag;
}
