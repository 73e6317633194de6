#include "netdrv.h"

#include <string>

#include "i0060.h"
#include "ipret.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netload.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"
#include "vemowin/core.h"
#include "xgraft.h"

namespace {

void progress(int32_t code) {
    XGRAFT(&code);
}

// The saved net of an earlier run cannot be taken over by this program yet: say so clearly
// instead of generating nothing.
void take_over_saved_net() {
    std::string ret = Uv_Base_File("UV.RET");
    if (!plat::File_Exists(ret)) Uv_Message(1450);
    Uv_Console("NETIIN1: Die Uebernahme eines gesicherten Netzes ist nicht verfuegbar");
    Uv_Message(2051, {0, uv_mem.iend});
}

} // namespace

extern "C" void NETGOP(const int32_t* unit) {
    char arg[26];
    int len = Rtl_Argument(1, arg, 25);
    std::string name = len > 0 ? Uv_Trim(std::string(arg, 25)) : std::string();
    size_t b = name.find_first_not_of(' ');
    name = b == std::string::npos ? std::string() : name.substr(b);
    if (name.empty() || !plat::File_Exists(name)) {
        Uv_Message_Line(9900, "#NO 9900");
        return;
    }
    units::Open_Spec spec;
    spec.file = name;
    spec.status = units::Status::Old;
    spec.action = units::Action::Read;
    if (units::Open(*unit, spec) != units::Ok) Uv_Message_Line(9900, "#NO 9900");
}

extern "C" int32_t NODE_NUMBER_LOOKUP(const int32_t* k) {
    int32_t K = *k;
    if (K <= net.npos) return Project_Position_Number(K);
    if (K <= net.npos + net.nstab - net.lag) return Project_Member_Number(0, K);
    if (K <= net.npos + net.nstab - net.lag2) return Project_Member_Number(1, K);
    return Project_Member_Number(2, K);
}

extern "C" void MESH_DRIVER(void) {
    // 1. frame-definition file of the plot pages
    uv_run.plot_id[0] = '1';
    // 2., 3.
    int32_t in = UV_IN;
    NETGOP(&in);
    int32_t mode = 0;
    NET000(&mode);
    if (mode == 0) {
        // 4.1 input
        progress(1);
        NETINP();
        progress(-1);
        // 4.2 boundary chains, reference points and the extent of the system plots
        progress(2);
        Gen_Boundaries();
        progress(-2);
        // 4.4 a run that only shows the system description
        if (Uv_Find_Block(UV_IN, "ABBRUC", false, true)) {
            uv_run.abort_run = true;
            return;
        }
        // 4.5 a test run saves the state after the input
        bool test = Uv_Find_Block(UV_IN, "TESTEN", false, true);
        if (!test) {
            // 4.6 to 4.8 the positions, one after another
            progress(3);
            Gen_Positions();
            progress(-3);
            // 4.9 connection
            progress(4);
            Gen_Connect();
            progress(-4);
            // 4.10 files
            progress(5);
            progress(-5);
        }
        // 4.11 backup
        progress(7);
        progress(-7);
    } else {
        // 5.
        take_over_saved_net();
    }
    // 6. loads, or the masses of a dynamic analysis
    if (net.dynamic) {
        progress(18);
        progress(8);
        Uv_Load_Step();
        progress(-8);
        progress(-18);
    } else {
        Uv_Load_Step();
    }
}
