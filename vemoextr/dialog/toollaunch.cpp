// Launchers of the environment's tools.
#include "vemoextr/dialog/toollaunch.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qrnexport.h"
#include "vemoextr/dialog/textinput.h"
#include "toolalloc.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

SelectedComponent selected;
SelectedComponent remembered;
bool component_known = false;

std::vector<BeamCutResult> results;
int values_per_result = 0;
bool valid = false;
int cut_count = 0;
QRNExportObject* cut_objects[BEAMCUT_MAX_CUTS] = {};
int results_per_cut[BEAMCUT_MAX_CUTS] = {};

int viewer_process = -1;

const char kTorvalTitle[] = "QRN - Bauteilauswahl";
const char kKorbixTitle[] = "QRN - Schnittgr\xF6\xDF" "enauswahl"; // code page 1252: ö, ß
const char kGrafolinTitle[] = "QRN - Planbearbeitung";

// The 32 x 21 OK glyph of the picture sheet.
struct OkGlyph {
    unsigned char bits[21 * 4] = {};
    OkGlyph() {
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 32; ++x) {
                const double u = (x - 9.0) / 6.0, v = (y - 10.0) / 7.5;
                const bool o = std::fabs(std::hypot(u, v) - 1) < 0.2;
                const bool k_stem = x >= 18 && x <= 19 && y >= 3 && y <= 17;
                const bool k_arms = y >= 3 && y <= 17 && std::abs((x - 20) - std::abs(y - 10)) <= 0;
                if (o || k_stem || k_arms) bits[y * 4 + x / 8] |= uint8_t(0x80 >> (x % 8));
            }
    }
};
const OkGlyph ok_glyph;

std::string Join(const char* folder, const char* name) {
    std::string f = folder ? folder : "";
    if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
    return f + name;
}

void Message3(const char* a, const char* b, const char* c, const char* title = nullptr) {
    Init_Message();
    if (title) Set_Message_Title(title);
    Fill_Message(a);
    Fill_Message(b);
    if (c) Fill_Message(c);
    Draw_Message();
}

// The animated wait box while the tool's window is open; the tool is not waited for when its
// window does not appear within 30 tries of 100 ms.
void Tool_Wait_Box(const char* text, const char* title, int text_x) {
    const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255),
              blue = Nearest_RGB_Color(0, 128, 255);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
    pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
    pxLine(cx + 130, cy + 30, cx - 130, cy + 30);
    pxLine(cx - 130, cy + 30, cx - 130, cy - 30);
    Pop_RFont(4096);
    pxText(cx + text_x, cy - 10, text, -1);
    pxText(cx + text_x + 1, cy - 10, text, -1);
    Push_RFont();
    auto square = [&](int k, int fill, int frame) {
        const int x = cx - 110 + 23 * k;
        if (fill >= 0) {
            pxFgc(fill);
            pxRect(x, cy, x + 15, cy + 15);
        }
        pxFgc(frame);
        pxLine(x, cy, x + 15, cy);
        pxLine(x + 15, cy, x + 15, cy + 15);
        pxLine(x + 15, cy + 15, x, cy + 15);
        pxLine(x, cy + 15, x, cy);
    };
    for (int k = 0; k < 10; ++k) square(k, -1, blue);
    pxFlsh();
    setMouseCursor(6);
    const int length = int(std::strlen(title));
    bool open = false;
    for (int i = 0; i < 30 && !(open = FindQRNWindow(title, length)); ++i) QRNSleep(100);
    for (int pos = 0; open; open = FindQRNWindow(title, length)) {
        square(pos, white, blue);
        pos = (pos + 1) % 10;
        square(pos, blue, black);
        pxFlsh();
        QRNSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(saved);
    pxFlsh();
}

// A name of an answer file: blanks, tabs and newlines skipped; a name runs from 0xAE to 0xAF
// (or the end of the file). Answers 1 with the name, cut to size - 1 bytes, in buffer; 0 when
// the next character does not open a name (it is left in the file and the buffer unchanged).
int Read_Name(FILE* f, std::string& name, size_t size) {
    int c;
    do c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) {
        if (c != EOF) std::ungetc(c, f);
        return 0;
    }
    name.clear();
    while ((c = std::fgetc(f)) != EOF && c != 0xAF)
        if (name.size() + 1 < size) name += char(c);
    return 1;
}

void Read_Field(FILE* f, char* field, size_t size) {
    std::string name;
    if (!Read_Name(f, name, size)) return;
    std::memcpy(field, name.c_str(), name.size() + 1);
}

// An owned text of a name (none for an empty one); the names of the internal-force answer are
// cut to 255 characters.
bool Read_Owned_Name(FILE* f, char** text) {
    std::string name;
    if (!Read_Name(f, name, 256)) return false;
    *text = name.empty() ? nullptr : Tool_Strdup(name.c_str());
    return true;
}

void Free_Result(BeamCutResult& r) {
    Tool_Free(&r.values);
    Tool_Free(&r.text1);
    Tool_Free(&r.text2);
    for (char*& t : r.info) Tool_Free(&t);
}

bool Result_Ok(int i) {
    return valid && i >= 0 && size_t(i) < results.size();
}

// Reads one result: its values, number, real value and two names.
bool Read_Result(FILE* f, BeamCutResult& r) {
    r.values = static_cast<float*>(Tool_Calloc(sizeof(float) * size_t(values_per_result)));
    for (int k = 0; k < values_per_result; ++k)
        if (std::fscanf(f, "%f", &r.values[k]) != 1) return false;
    if (std::fscanf(f, "%d %f", &r.number, &r.real) != 2) return false;
    return Read_Owned_Name(f, &r.text1) && Read_Owned_Name(f, &r.text2);
}

void Read_Single_Answer(FILE* f) {
    int version = 0, count = 0, vpr = 0;
    if (std::fscanf(f, " V:%d", &version) != 1) return;
    if (std::fscanf(f, "%d %d", &count, &vpr) != 2 || count <= 0 || vpr <= 0) return;
    if (count > 1000000 || vpr > 10000) return; // not an answer of the tool
    values_per_result = vpr;
    results.assign(size_t(count), BeamCutResult{});
    for (BeamCutResult& r : results)
        if (!Read_Result(f, r)) return;
    valid = true;
    int infos = 0;
    char word[16] = "";
    if (std::fscanf(f, "%d %15s", &infos, word) != 2 || std::strcmp(word, "Info") != 0 ||
        infos != count)
        return;
    for (BeamCutResult& r : results)
        for (char*& t : r.info)
            if (!Read_Owned_Name(f, &t)) return;
}

void Read_Multi_Answer(FILE* f, int n) {
    int number = 0;
    if (!Find_Key_Line("MULTICUT", f, &number)) return;
    int cuts = 0;
    if (std::fscanf(f, "%d", &cuts) != 1 || cuts != n) return;
    if (n < 1) {
        if (Find_Key_Line("RESULTS", f, nullptr)) values_per_result = 0, results.clear();
        return;
    }
    for (int k = 0; k < n; ++k) {
        QRNExportObject* o = QRNExport_Read_Object(f);
        if (!o) return;
        cut_objects[k] = o;
        cut_count = k + 1;
    }
    if (!Find_Key_Line("RESULTS", f, nullptr)) return;
    long long total = 0;
    for (int k = 0; k < n; ++k) {
        if (std::fscanf(f, "%d", &results_per_cut[k]) != 1 || results_per_cut[k] < 0) return;
        total += results_per_cut[k];
    }
    if (total > 1000000) return;
    values_per_result = 6 * n;
    if (total > 0) {
        results.assign(size_t(total), BeamCutResult{});
        for (BeamCutResult& r : results)
            if (!Read_Result(f, r)) return;
        valid = true;
    }
}

// The component of an import: the given one, the remembered one when the user agrees, else one
// chosen with the component selection tool.
SelectedComponent* Import_Component(SelectedComponent* given) {
    if (given) {
        remembered = *given;
        component_known = true;
        return &remembered;
    }
    if (component_known) {
        char line[64];
        std::snprintf(line, sizeof line, "(%s)", remembered.name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return &remembered;
    }
    SelectedComponent* chosen = Run_Torval(3);
    if (!chosen) return nullptr;
    remembered = *chosen;
    component_known = true;
    return &remembered;
}

// Runs the internal-force tool on the component's export and reads its answer with read.
int Import(SelectedComponent* given, int a, int b, int c, int d, int n, const char* const* cuts,
           bool multi) {
    const char* temp = QRNGetEnv("TEMP");
    if (!temp) return 0;
    // Without the internal-force tool there is nothing to choose a component for: the user is
    // told once, before the component selection.
    if (const char* exec = QRNGetEnv("EXEC")) {
        if (!Program_Installed(Join(exec, "KORBIX.exe").c_str())) {
            Program_Not_Installed("KORBIX", "Schnittgr\x94\xE1" "enauswahl"); // Schnittgrößenauswahl
            return 0;
        }
    }
    SelectedComponent* comp = Import_Component(given);
    if (!comp) return 0;
    std::string export_file, extracted;
    if (!comp->archived) {
        export_file = std::string(comp->path) + ".EX2";
    } else {
        if (Extract_7z_File(comp->archive, "AAAA.EX2", temp) != 0) return 0;
        export_file = extracted = Join(temp, "AAAA.EX2");
    }
    const std::string answer = Join(temp, "KORBIX.res");
    plat::Remove_File(answer); // an answer of an earlier run is not this one's
    const int ran = Run_Korbix(export_file.c_str(), a, b, c, d, multi ? n : 0, multi ? cuts : nullptr);
    if (!extracted.empty()) plat::Remove_File(extracted);
    if (!ran) return 0;
    FILE* f = plat::Fopen(answer, "rb");
    if (!f) return 0;
    if (multi)
        Read_Multi_Answer(f, n);
    else
        Read_Single_Answer(f);
    std::fclose(f);
    return valid ? int(results.size()) : 0;
}

} // namespace

extern "C" {

SelectedComponent* Run_Torval(int mode) {
    if (FindQRNWindow(kTorvalTitle, 20)) {
        Message3("Das QRN-Werkzeug zur Auswahl von Bauteilen",
                 "ist bereits aktiv. Bitte schlie\xE1" "en Sie", // schließen
                 "das Fenster und versuchen es erneut.");
        return nullptr;
    }
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return nullptr;
    const std::string program = Join(exec, "TORVAL.exe");
    if (!Program_Installed(program.c_str())) {
        Program_Not_Installed("TORVAL", "Bauteilauswahl");
        return nullptr;
    }
    const std::string mode_text = std::to_string(mode);
    const char* argv[] = {program.c_str(), mode_text.c_str(), nullptr};
    const char* temp = QRNGetEnv("TEMP");
    const std::string answer = temp ? Join(temp, "TORVAL.tmp") : std::string();
    if (temp) plat::Remove_File(answer); // an answer of an earlier run is not this one's
    _flushall();
    if (QRNSpawnv(1, program.c_str(), argv) < 0) return nullptr;
    Tool_Wait_Box("Bitte w\x84hlen Sie ein Bauteil aus", kTorvalTitle, -110); // wählen
    if (!temp) return nullptr;
    FILE* f = plat::Fopen(answer, "rb");
    if (!f) return nullptr;
    selected.archived = 0;
    selected.archive[0] = 0;
    if (std::fscanf(f, "%d %d", &selected.first, &selected.second) == 2) {
        Read_Field(f, selected.name, sizeof selected.name);
        Read_Field(f, selected.text2, sizeof selected.text2);
        Read_Field(f, selected.text3, sizeof selected.text3);
        Read_Field(f, selected.path, sizeof selected.path);
        Read_Field(f, selected.text5, sizeof selected.text5);
        Read_Field(f, selected.text6, sizeof selected.text6);
        int archived = 0;
        if (std::fscanf(f, "%d", &archived) == 1 && archived) {
            selected.archived = archived;
            Read_Field(f, selected.archive, sizeof selected.archive);
        }
    }
    std::fclose(f);
    plat::Remove_File(answer);
    return &selected;
}

int Korbix_Available(void) {
    const char* exec = QRNGetEnv("EXEC");
    return exec && plat::File_Exists(Join(exec, "KORBIX.exe")) ? 1 : 0;
}

int Run_Korbix(const char* export_file, int a, int b, int c, int d, int n,
               const char* const* cuts) {
    if (FindQRNWindow(kKorbixTitle, 26)) {
        Message3("Das QRN-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-", // Schnittgrößen-
                 "s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie",   // sätzen, schließen
                 "das Fenster und versuchen es erneut.");
        return 0;
    }
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return 0;
    const std::string program = Join(exec, "KORBIX.exe");
    if (!Program_Installed(program.c_str())) {
        Program_Not_Installed("KORBIX", "Schnittgr\x94\xE1" "enauswahl"); // Schnittgrößenauswahl
        return 0;
    }
    std::vector<std::string> words = {program, export_file ? export_file : "",
                                      std::to_string(a), std::to_string(b), std::to_string(c),
                                      std::to_string(d)};
    if (n != 0) words.push_back(std::to_string(n));
    for (int k = 0; k < n; ++k) words.push_back(cuts && cuts[k] ? cuts[k] : "");
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    _flushall();
    if (QRNSpawnv(1, program.c_str(), argv.data()) < 0) return 0;
    Tool_Wait_Box("Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus", kKorbixTitle, -110);
    return 1;
}

int Import_BeamCutResults0(SelectedComponent* component, int a, int b, int c, int d) {
    Free_BeamCut_Results();
    valid = false;
    return Import(component, a, b, c, d, 0, nullptr, false);
}

int Import_BeamCutResults(int a, int b, int c, int d) {
    return Import_BeamCutResults0(nullptr, a, b, c, d);
}

int Import_BeamCutMultiResults0(SelectedComponent* component, int a, int b, int c, int d, int n,
                                const char* const* cuts) {
    Free_BeamCut_Import();
    if (n > BEAMCUT_MAX_CUTS) {
        // The cut tables hold 10 cuts: more are refused before the tool is started.
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        Message3("Es k\x94nnen h\x94" "chstens 10 Schnitte", // können höchstens
                 "auf einmal \x81" "bernommen werden.", nullptr); // übernommen
        return 0;
    }
    return Import(component, a, b, c, d, n, cuts, true);
}

int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* cuts) {
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, cuts);
}

int Get_BeamCutResult_Values(int i, float* target) {
    if (!Result_Ok(i) || !target) return 0;
    std::memcpy(target, results[size_t(i)].values, sizeof(float) * size_t(values_per_result));
    return 1;
}

int Get_BeamCutResult_Number(int i) {
    return Result_Ok(i) ? results[size_t(i)].number : 0;
}

double Get_BeamCutResult_Real(int i) {
    return Result_Ok(i) ? results[size_t(i)].real : 0.0;
}

const char* Get_BeamCutResult_Text1(int i) {
    return Result_Ok(i) ? results[size_t(i)].text1 : nullptr;
}
const char* Get_BeamCutResult_Text2(int i) {
    return Result_Ok(i) ? results[size_t(i)].text2 : nullptr;
}
const char* Get_BeamCutResult_Info1(int i) {
    return Result_Ok(i) ? results[size_t(i)].info[0] : nullptr;
}
const char* Get_BeamCutResult_Info2(int i) {
    return Result_Ok(i) ? results[size_t(i)].info[1] : nullptr;
}
const char* Get_BeamCutResult_Info3(int i) {
    return Result_Ok(i) ? results[size_t(i)].info[2] : nullptr;
}
const char* Get_BeamCutResult_Info4(int i) {
    return Result_Ok(i) ? results[size_t(i)].info[3] : nullptr;
}
const char* Get_BeamCutResult_Info5(int i) {
    return Result_Ok(i) ? results[size_t(i)].info[4] : nullptr;
}

QRNExportObject* Get_BeamCut_Object(int k) {
    return valid && k >= 0 && k < cut_count ? cut_objects[k] : nullptr;
}

int Get_BeamCut_Result_Count(int k) {
    return valid && k >= 0 && k < cut_count ? results_per_cut[k] : 0;
}

const char* Get_BeamCut_Component_Path(void) {
    return component_known ? remembered.path : nullptr;
}

int Get_BeamCut_Values_Per_Result(void) {
    return values_per_result;
}

void Free_BeamCut_Results(void) {
    for (BeamCutResult& r : results) Free_Result(r);
    results.clear();
}

void Free_BeamCut_Import(void) {
    Free_BeamCut_Results();
    for (QRNExportObject*& o : cut_objects) {
        Free_QRNExport_Object(o);
        o = nullptr;
    }
    for (int& r : results_per_cut) r = 0;
    values_per_result = 0;
    valid = false;
    cut_count = 0;
}

void Forget_BeamCut_Component(void) {
    component_known = false;
}

int Run_Grafolin_Ex(const char* first, const char* second) {
    if (FindQRNWindow(kGrafolinTitle, 21)) {
        Message3("Das QRN-Werkzeug zur Planbearbeitung",
                 "ist bereits aktiv. Bitte schlie\xE1" "en Sie", "das Fenster und versuchen es erneut.");
        return 0;
    }
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) return 0;
    const std::string program = Join(exec, "Grafolin.exe");
    if (!Program_Installed(program.c_str())) {
        Program_Not_Installed("GRAFOLIN", "Planbearbeitung");
        return 0;
    }
    const char* argv[] = {program.c_str(), first ? first : "", second, nullptr};
    _flushall();
    if (QRNSpawnv(1, program.c_str(), argv) < 0) return 0;
    Tool_Wait_Box("Warte auf Ende des Planerstellungsmoduls", kGrafolinTitle, -130);
    return 1;
}

int Run_Grafolin(const char* first) {
    return Run_Grafolin_Ex(first, nullptr);
}

int Program_Installed(const char* path) {
    return path && !plat::Find_Existing(path).empty() ? 1 : 0;
}

int Program_Not_Installed(const char* name, const char* job) {
    Init_Message();
    Set_Message_Title("Programm nicht installiert");
    Fill_Message((std::string("Das Programm ") + (name ? name : "")).c_str());
    if (job && *job) Fill_Message((std::string("(") + job + ")").c_str());
    Fill_Message("ist nicht Bestandteil dieser Installation.");
    Draw_Message();
    return -1;
}

int Start_Lumerika(const char* file) {
    if (viewer_process >= 0 && CheckQRNProcess(viewer_process) != 1)
        return ShowQRNProcessWindow(viewer_process, 4);
    const char* exec = QRNGetEnv("EXEC");
    if (!exec) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        return Draw_Message();
    }
    const std::string program = Join(exec, "LUMERIKA.EXE");
    if (!Program_Installed(program.c_str())) return Program_Not_Installed("LUMERIKA", "Bildanzeige");
    const char* argv[] = {program.c_str(), file ? file : "", nullptr};
    _flushall();
    viewer_process = QRNSpawnv(2, program.c_str(), argv);
    return viewer_process;
}

void Show_Picture_Sheet(const char* title, const char* picture, int width, int height) {
    const int noted = pxBuff(-1);
    pxBuff(noted);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x0 = cx - (width + 4) / 2, y0 = cy - (height + 66) / 2;
    if (!Define_Prop_Sheet(x0, y0, x0 + width + 3, y0 + height + 65, 1, 1, title, 1, 1)) return;
    const PSButtonImage glyph = {32, 21, 4, ok_glyph.bits};
    const int button = Add_Single_Button_to_PS(cx - 18, y0 + height + 37, 1, 1, 0, &glyph, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    msStCu(cx - 18 + 10, y0 + height + 37 + 5);
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    if (picture) pxDrawDIB(picture, x0 + 2, y0 + 32, x0 + width + 1, y0 + height + 31);
    pxBuff(noted);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

int Extract_7z_File(const char* archive, const char* file, const char* target) {
    if (!archive || access(plat::Map_Path(archive).c_str(), R_OK) != 0) return 1;
    if (!target || access(plat::Map_Path(target).c_str(), W_OK) != 0) return 2;
    const char* exec = std::getenv("EXEC");
    if (!exec || !*exec) return 3;
    const char* temp = std::getenv("TEMP");
    if (!temp || !*temp) return 4;
    // The extractor reads a word beginning with '-' as a switch and one beginning with '@' as
    // a list file: an archive path is passed with "./" before it, and such a name of a file in
    // the archive is not passed at all.
    if (!file || file[0] == '-' || file[0] == '@') return 5;
    std::string archive_arg = plat::Map_Path(archive);
    if (archive_arg[0] == '-' || archive_arg[0] == '@') archive_arg = "./" + archive_arg;
    setMouseCursor(6);
    // The extractor of the program folder, else the one installed on the system's path.
    std::string program = Join(exec, "7za");
    if (!Program_Installed(program.c_str())) program = "7za";
    const std::string out = "-o" + plat::Map_Path(target);
    const char* argv[] = {program.c_str(), "e", archive_arg.c_str(), file, out.c_str(), "-y", nullptr};
    // The extractor ends without an error when the archive lacks the file ("No files to
    // process"): the file it writes (without folder names, over one of the same name) is what
    // tells that it was extracted, so an older one goes first.
    const char* base = std::strrchr(file, '/');
    if (const char* b2 = std::strrchr(file, '\\'); b2 && (!base || b2 > base)) base = b2;
    const std::string written = Join(plat::Map_Path(target).c_str(), base ? base + 1 : file);
    plat::Remove_File(written);
    _flushall();
    const int rc = QRNSpawnv_Output(0, program.c_str(), argv, Join(temp, "7zprot.txt").c_str());
    setMouseCursor(0);
    return rc != 0 || !plat::File_Exists(written) ? 5 : 0;
}

int Check_File_Name(const char* name, int show) {
    if (!name) return 0;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (show) PrintMessage("Eine Datei darf weder '.' noch '..' hei\xE1" "en!"); // heißen
        return 0;
    }
    if (std::strpbrk(name, "\\/:*?\"<>|")) {
        if (show) PrintMessage("Unzul\x84ssige Zeichen (\\/:*?\"<>|) im Dateinamen!"); // Unzulässige
        return 0;
    }
    return 1;
}

char* Replace_Apostrophes(const char* text) {
    static char buffer[512];
    size_t n = 0;
    for (; text && text[n] && n < 511; ++n) buffer[n] = text[n] == '\'' ? char(0xB4) : text[n];
    buffer[n] = 0;
    return buffer;
}
}
