// A model of the generator's tests seen from above, its plot window computed, the plot text
// device selected and the system print list open; the plot pages read back.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "gen_model.h"
#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "h89xlib/q89xx.h"
#include "helpers.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netpl1.h"
#include "spf_reader.h"
#include "units/units.h"
#include "xgrsys.h"

namespace {

// A model seen from above, its plot window computed, the system print list open.
struct Plot_Model {
    Temp_Folder t;
    Gen_Model m;
    void build() {
        units::Close_All();
        m.build();
        net.ang[0] = -90;
        net.ang[1] = 90;
        net.eye[2] = -1e6f;
        Uv_View_Changed();
        Gen_Boundaries();
        SYSTEM_PLOTS();
        Plot_Frame_Reset();
        Plot_Params_From_Window();
        Q89XX_Reset_Letters();
        unsetenv("EXEC");
        net.plot_device = 2000;
        net.plot_opt[0] = 1; // pages of the 3D view carry no axes
        std::memcpy(uv_run.plot_id, "11", 2);
        units::Open_Spec s;
        s.file = "TEST_SYS.OLI";
        s.status = units::Status::Replace;
        units::Open(UV_SYSOLI, s);
    }
    ~Plot_Model() {
        Q89XX_Close();
        units::Close_All();
    }
    // The plot text files written so far, in order.
    std::vector<Spf> pages() {
        Q89XX_Close();
        std::vector<Spf> out;
        std::string l = "AAA";
        for (;;) {
            std::string f = t.File("TESTB" + l + ".SPF");
            if (!Exists(f)) break;
            out.push_back(Read_Spf(Read_File(f)));
            EXPECT_EQ(out.back().error, "") << f;
            if (l[2] == 'Z') break;
            ++l[2];
        }
        return out;
    }
    std::string list() {
        units::Flush(UV_SYSOLI);
        return Read_File(t.File("TEST_SYS.OLI"));
    }
    // Opens a page of its own for the pieces that draw into their caller's page.
    void open_page() {
        int32_t zero = 0;
        O89XX("TEST  ", "LF", &zero, 6, 2);
    }
};

} // namespace
