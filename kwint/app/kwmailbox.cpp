#include "kwint/app/kwmailbox.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/app/kwpalette.h"
#include "kwint/app/kwpopup.h"
#include "kwint/app/kwsheet.h"
#include "vemoenv/mailbox.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace mb = mailbox;

namespace {

int trace = 0;
Sheet_Place dialog_place;
char created[256];

// A dead environment headless would keep the wait going for good: with nobody there to cancel
// it, a job still at work after this long is given up.
constexpr uint32_t Headless_Work_Limit_Ms = 30000;

void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Trace(const char* format, ...) {
    if (!trace) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

void Box(const char* title, const char* line1, const char* line2 = nullptr,
         const char* line3 = nullptr) {
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(line1);
    if (line2) Fill_Message(line2);
    if (line3) Fill_Message(line3);
    Draw_Message();
}

void Later_Box(const char* title) {
    Box(title, "Bitte versuchen Sie es sp\x84ter nochmal."); // später
}

std::string Component_Path(const char* identification) {
    return std::string(CurOb_Rootpath()) + "\\" + identification;
}

// One job: its texts and number, the pause while the environment works and what to do at
// every turn of that wait.
struct Job {
    int action = 0;
    bool messages = false; // jobs 1 and 3 tell the user why they failed
    int work_pause_ms = 50;
    std::string texts[4];
    bool with_texts = false; // cdata[1] and cdata[2] (and the fourth) are the job's
    int idata = 0;
    bool with_idata = false;
    void (*working)(void* data) = nullptr;
    void* data = nullptr;
    // Answers of a success.
    int reply_idata = 0;
    std::string reply_text;
};

// The user gave the wait up: Escape, or headless nobody there after a long work.
bool Cancelled(uint32_t working_since, bool working) {
    if (hitkey() == 27) {
        getkey();
        return true;
    }
    return working && plat::Input_Exhausted() &&
           Ms_Between(working_since, Elapsed_Ms()) > Headless_Work_Limit_Ms;
}

int Run_Job(Job& job, const char* name) {
    const int handle = QRNFrameHandle();
    Trace("%sPerform_%s_Action: win_id = %d", job.action == mb::Action_Create ? "\n" : "", name,
          handle);
    Open_Global_Data_Storage();
    unsigned char* block = Global_Data_Storage();
    if (!block) {
        Trace("PELMAR: PUBLIC AREA Connection failed");
        if (job.messages)
            Box("Kommunikationsfehler", "Die f\x81r die Aktion erforderliche Kommunikation",
                "zum QRN-System kann nicht aufgebaut werden.",
                "Bitte versuchen Sie es sp\x84ter nochmal."); // für, später
        return 0;
    }
    volatile int32_t* lock = reinterpret_cast<volatile int32_t*>(block + mb::Lock);
    const int32_t holder = InterlockedCompareExchange(lock, handle, 0);
    if (holder != 0) {
        Trace("PELMAR: PUBLIC AREA locked. (lock = %d)", holder);
        if (job.messages) Later_Box("QRN ist gerade besch\x84" "ftigt"); // beschäftigt
        return 0;
    }
    // A reply left by an earlier job would read as this job's answer: cleared while the lock is
    // held and before the action is written.
    mb::Put_Word(block, mb::Reply, mb::Reply_None);
    mb::Put_Text(block, mb::Cdata0, job.texts[0]);
    if (job.with_texts) {
        mb::Put_Text(block, mb::Cdata1, job.texts[1]);
        mb::Put_Text(block, mb::Cdata2, job.texts[2]);
        if (job.action == mb::Action_Create) mb::Put_Text(block, mb::Cdata3, job.texts[3]);
    }
    if (job.with_idata) mb::Put_Word(block, mb::Idata0, job.idata);
    mb::Put_Word(block, mb::Action, job.action);
    if (job.with_texts) {
        Trace("PUBLIC_AREA->xjob.cdata[0] = %s", job.texts[0].c_str());
        Trace("PUBLIC_AREA->xjob.cdata[1] = %s", job.texts[1].c_str());
        Trace("PUBLIC_AREA->xjob.cdata[2] = %s", job.texts[2].c_str());
    }
    if (job.with_idata) Trace("PUBLIC_AREA->xjob.idata[0] = %d", job.idata);
    Flush_Global_Data_Storage();
    const uint32_t start = Elapsed_Ms();
    uint32_t working_since = start;
    bool working = false;
    int result = 0;
    for (;;) {
        const int32_t reply = mb::Get_Word(block, mb::Reply);
        if (reply == mb::Reply_Success) {
            Trace("PELMAR: Message=Success");
            job.reply_idata = mb::Get_Word(block, mb::Idata0);
            job.reply_text = mb::Get_Text(block, mb::Cdata0);
            result = 1;
            break;
        }
        if (reply == mb::Reply_Error) {
            Trace("PELMAR: Message=Error");
            if (job.messages)
                Box("Fehler", "Der Versuch, ein neues QRN-Bauteil anzulegen,", "ist fehlgeschlagen.");
            break;
        }
        if (reply == mb::Reply_Busy) {
            Trace("PELMAR: Message=Busy");
            if (job.messages) Later_Box("QRN ist gerade besch\x84" "ftigt");
            break;
        }
        if (reply == mb::Reply_None && Ms_Between(start, Elapsed_Ms()) * 0.001 > 3.0) {
            Trace("PELMAR: Message=Nothing (TimeOut)");
            if (job.messages) Later_Box("QRN reagiert nicht");
            break;
        }
        if (reply == mb::Reply_Working && !working) working = true, working_since = Elapsed_Ms();
        if (Cancelled(working_since, reply == mb::Reply_Working)) {
            Trace("PELMAR: Message=Cancelled");
            break;
        }
        if (reply == mb::Reply_Working) {
            if (job.working) job.working(job.data);
            QRNSleep(job.work_pause_ms);
        } else {
            // The environment has not answered yet: a short pause, so that polling leaves it
            // the processor.
            QRNSleep(10);
        }
    }
    mb::Put_Word(block, mb::Lock, 0);
    Flush_Global_Data_Storage();
    Trace("PELMAR: PUBILC AREA unlocked");
    return result;
}

// The dialog "Speichern unter ...".
struct Copy_Dialog {
    int x0 = 0, y0 = 0, ok = 0, cancel = 0;
    int shake = 0;
};

constexpr int Dialog_W = 245, Dialog_H = 142;
enum { Code_Ok = 1, Code_Cancel = 2, Code_Area = 3 };

void Dialog_Text(const Copy_Dialog& d, int dx, const char* text) {
    const int x = d.x0 + 20, y = d.y0 + 80;
    pxFgc(-1);
    pxRect(x - 2, y - 14, d.x0 + Dialog_W - 10, y + 4);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxText(x + dx, y, text, -1);
    pxFlsh();
}

void Shake(void* data) {
    Copy_Dialog& d = *static_cast<Copy_Dialog*>(data);
    d.shake ^= 1;
    Dialog_Text(d, d.shake, "QRN legt ein neues Bauteil an");
}

std::string Trimmed(const char* text) {
    std::string s = text;
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

} // namespace

void Set_Mailbox_Trace(int on) {
    trace = on;
}

void Copy_Proposal(const char* basic_name, char text[26]) {
    std::string s = std::string("Kopie von ") + (basic_name ? basic_name : "");
    if (s.size() > 25) s = s.substr(0, 21) + " ...";
    std::snprintf(text, 26, "%-25s", s.c_str());
}

int Perform_RefreshMask_Action(int) {
    Job job;
    job.action = mb::Action_Refresh;
    job.work_pause_ms = 50;
    job.texts[0] = Component_Path(Component_Identifier());
    return Run_Job(job, "RefreshMask");
}

const char* Perform_CreateObject_Action(int application, const char* name, const char* mask,
                                        const char* description, int new_identification) {
    Job job;
    job.action = mb::Action_Create;
    job.messages = true;
    job.work_pause_ms = 100;
    job.texts[0] = Component_Path(new_identification ? "????" : Component_Identifier());
    job.texts[1] = name ? name : "";
    job.texts[2] = mask ? mask : "";
    job.texts[3] = description ? description : "";
    job.with_texts = true;
    job.idata = application;
    job.with_idata = true;
    if (!Run_Job(job, "CreateObject")) return nullptr;
    std::snprintf(created, sizeof created, "%s", job.reply_text.c_str());
    return created;
}

const char* Create_New_Object(int application, const char* name, const char* mask,
                              const char* description) {
    return Perform_CreateObject_Action(application, name, mask, description, 1);
}

int Perform_CopyTo_Action(const char* pattern) {
    Copy_Dialog d;
    if (!Open_Sheet_At(dialog_place, Dialog_W, Dialog_H, "Speichern unter ...", Code_Area, &d.x0,
                       &d.y0, 200, 150))
        return 0;
    const int x1 = d.x0 + Dialog_W, y1 = d.y0 + Dialog_H;
    Set_Windows_Break_Button(Code_Cancel);
    d.cancel = Add_Single_Button_to_PS(d.x0 + 10, y1 - 30, Code_Cancel, 1, 0,
                                       SYMBOLIC_BREAK_RASTER, 0);
    d.ok = Add_Single_Button_to_PS(x1 - 35, y1 - 30, Code_Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = d.x0 + 6, ay0 = d.y0 + 30, ax1 = x1 - 6, ay1 = d.y0 + 70;
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Code_Area));
    const int area = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    char text[26];
    Copy_Proposal(CurOb_Basicname(), text);
    const int black = Nearest_RGB_Color(0, 0, 0);
    if (area >= 0) {
        Add_Text_to_View_Area(area, 8, 14, "QRN-Bauteil-Bezeichnung:", 0, black, 0);
        Add_Edit_Text_to_View_Area(area, 8, 34, text, 0, black, nullptr);
        Set_Last_Edit_Text_Width(area, 25);
    }
    Activate_Prop_Sheet();
    if (area >= 0) Activate_View_Area(area);
    msStCu(d.x0 + 22, y1 - 18); // on the cancel button
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Ok || code == Code_Cancel) break;
        if (code == Code_Area && area >= 0) Run_View_Area(area);
    }
    Keep_Sheet_Place(dialog_place, d.x0, d.y0, Dialog_W, Dialog_H);
    int result = 0;
    if (code == Code_Ok) {
        Change_Activity_PS(d.ok, -1);
        Change_Activity_PS(d.cancel, -1);
        Dialog_Text(d, 0, "Moment bitte");
        Job job;
        job.action = mb::Action_Copy;
        job.messages = true;
        job.work_pause_ms = 200;
        job.texts[0] = Component_Path(Component_Identifier());
        job.texts[1] = text;
        job.texts[2] = pattern ? pattern : "";
        job.with_texts = true;
        job.working = Shake;
        job.data = &d;
        if (Run_Job(job, "CopyTo")) {
            Set_CurOb_Basicname(Trimmed(text).c_str());
            Set_CurOb_Object_Id(job.reply_idata);
            Update_CurOb_File();
            result = 1;
        }
    }
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}
