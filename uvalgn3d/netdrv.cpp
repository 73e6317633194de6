#include "netdrv.h"

#include <string>

#include "i0060.h"
#include "ipret.h"
#include "nedica.h"
#include "netact.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netload.h"
#include "netout.h"
#include "netpl1.h"
#include "netplb.h"
#include "netutil.h"
#include "p1449.h"
#include "projinfo.h"
#include "rtl.h"
#include "vemolib.h"
#include "vemowin/core.h"
#include "xgraft.h"
#include "xgrsys.h"

namespace {

void progress(int32_t code) {
    XGRAFT(&code);
}

} // namespace

extern "C" void NETGOP(const int32_t* unit) {
    WINDOW_HEADER();
    char arg[26];
    int len = Rtl_Argument(1, arg, 25);
    std::string name = len > 0 ? Uv_Trim(std::string(arg, 25)) : std::string();
    size_t b = name.find_first_not_of(' ');
    name = b == std::string::npos ? std::string() : name.substr(b);
    // The message names the file looked for.
    if (name.empty() || !plat::File_Exists(name)) {
        Uv_Message_Line(9900, "#NO 9900 " + name);
        return;
    }
    units::Open_Spec spec;
    spec.file = name;
    spec.status = units::Status::Old;
    spec.action = units::Action::Read;
    if (units::Open(*unit, spec) != units::Ok) Uv_Message_Line(9900, "#NO 9900 " + name);
    WINDOW_HEADER();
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
    Plot_Frame_Texts();
    // 2., 3.
    int32_t in = UV_IN;
    NETGOP(&in);
    // A cut input must not give a mesh: the blocks that close it are checked first.
    Uv_Check_Action_Blocks();
    int32_t mode = 0;
    NET000(&mode);
    bool written = false;
    if (mode == 0) {
        // 4.1 input
        progress(1);
        NETINP();
        progress(-1);
        // 4.2 boundary chains, reference points and the extent of the system plots
        progress(2);
        Gen_Boundaries();
        SYSTEM_PLOTS();
        Plot_Params_From_Window();
        progress(-2);
        // 4.3 the system plot with its page, and the position block of the print list
        int32_t system_plot = 1;
        SYSTEM_PLOT_TITLES(&system_plot);
        // the outline export when the input asks for it
        NEDICA();
        // 4.4 a run that only shows the system description
        if (Uv_Find_Block(UV_IN, "ABBRUC", false, true)) {
            uv_run.abort_run = true;
            return;
        }
        // 4.5 a test run saves the state after the input
        bool test = Uv_Find_Block(UV_IN, "TESTEN", false, true);
        uv_run.test_run = test;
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
            Uv_Mesh_From_Gen(uv_mesh);
            Uv_Write_System_Data(uv_mesh, UV_SYSDATA, UV_IN);
            written = true;
            Uv_Net_Plot(uv_mesh, UV_NETOLI);
            progress(-5);
        }
        // 4.11 backup
        progress(7);
        NETRET1();
        progress(-7);
    } else {
        // 5. the saved net, and the system data written anew from it; the load tables of the
        // print list still need the scratch unit the input step opens in a fresh run
        Uv_Scratch_Open();
        NETIIN1();
        Uv_Write_System_Data(uv_mesh, UV_SYSDATA, UV_IN);
        written = true;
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
    // the system data is complete once its blocks (and the loads behind them) are written
    if (written) uv_run.system_data_complete = true;
    // A test run hands on no system data: its protocol says what it wrote instead of a mesh.
    if (uv_run.test_run)
        Vemo_Set_End_History("Testlauf (TESTEN) ohne Netz: Systembeschreibung, Lasten und R\x81"
                             "ckgabedatei geschrieben, keine Systemdaten"); // Rückgabedatei

}
