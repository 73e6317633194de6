// The file dialog: a sheet over the folders and files of the local file system.
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <cstring>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

std::deque<std::string> g_answers;
bool g_answers_read = false;

void Read_Answers() {
    if (g_answers_read) return;
    g_answers_read = true;
    const char* path = getenv("VEMO_FILE_ANSWERS");
    if (!path || !*path) return;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return;
    char buf[1100];
    while (fgets(buf, sizeof buf, f)) {
        std::string s(buf);
        size_t hash = s.find('#');
        if (hash != std::string::npos) s.erase(hash);
        size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
        if (a == std::string::npos) continue;
        g_answers.push_back(s.substr(a, b - a + 1));
    }
    fclose(f);
}

constexpr int Sheet_W = 380, Sheet_H = 300;
enum { Code_Ok = 1, Code_Cancel = 2 };

std::string Base(const std::string& path) {
    const size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string Parent(const std::string& folder) {
    const size_t cut = folder.find_last_of('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : folder.substr(0, cut);
}

struct Entry {
    std::string path;
    bool folder;
};

std::vector<Entry> Entries(const std::string& folder, const std::string& pattern) {
    std::vector<Entry> e;
    if (folder != "/") e.push_back({Parent(folder), true});
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    for (const std::string& f : plat::Find_Folders(prefix + "*")) e.push_back({f, true});
    for (const std::string& f : plat::Find_Files(prefix + "*"))
        if (fnmatch(pattern.c_str(), Base(f).c_str(), FNM_CASEFOLD) == 0) e.push_back({f, false});
    return e;
}

// The list keeps the texts it is given, not copies: they live in labels while the sheet does.
void Fill(int list, const std::vector<Entry>& entries, const std::string& folder,
          std::vector<std::string>& labels) {
    labels.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const bool up = i == 0 && folder != "/" && e.folder;
        labels.push_back(up ? ".." : e.folder ? "[" + Base(e.path) + "]" : Base(e.path));
    }
    Resize_Stringlist_of_PS(list, int(entries.size()));
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 0, 160);
    for (size_t i = 0; i < entries.size(); ++i)
        Fill_Stringlist_of_PS(list, entries[i].folder ? blue : black, labels[i].c_str());
}

} // namespace

extern "C" {

void InitQRNGetFileNameEx(QRNFileNameEx* dialog, const char* title, const char* folder,
                          const char* filter, int length, int flags) {
    if (!dialog) return;
    std::memset(dialog, 0, sizeof *dialog);
    std::snprintf(dialog->title, sizeof dialog->title, "%s", title ? title : "");
    std::snprintf(dialog->folder, sizeof dialog->folder, "%s", folder ? folder : "");
    std::string f = filter ? filter : "";
    const size_t open = f.rfind('('), close = f.rfind(')');
    std::string pattern = open != std::string::npos && close != std::string::npos && close > open
                              ? f.substr(open + 1, close - open - 1)
                              : std::string("*");
    if (pattern == "*.*" || pattern.empty()) pattern = "*";
    std::snprintf(dialog->pattern, sizeof dialog->pattern, "%s", pattern.c_str());
    dialog->length = length;
    dialog->flags = flags;
}

int QRNGetFileNameEx(QRNFileNameEx* dialog, char* name) {
    if (!dialog || !name || dialog->length < 1) return 0;
    Read_Answers();
    if (!g_answers.empty()) {
        std::string a = g_answers.front();
        g_answers.pop_front();
        if (a == "cancel") return 0;
        const std::string path = plat::Map_Path(a);
        if (path.size() + 1 > size_t(dialog->length)) return 0;
        std::memcpy(name, path.c_str(), path.size() + 1);
        return 1;
    }
    std::string folder = plat::Map_Path(dialog->folder);
    if (folder.empty() || !plat::Folder_Exists(folder)) folder = ".";
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const int x0 = (NPIXEL_X - Sheet_W) / 2, y0 = (NPIXEL_Y - Sheet_H) / 2;
    if (!Define_Prop_Sheet(x0, y0, x0 + Sheet_W, y0 + Sheet_H, 1, 1, dialog->title, 2, 1)) return 0;
    Set_Windows_Break_Button(Code_Cancel);
    Set_ShortKeyOK_Returnvalue(Code_Ok);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(x0 + 10, y0 + 30, 0, 0, 44, 15, 4096, &selected);
    Add_Single_Button_to_PS(x0 + 10, y0 + Sheet_H - 30, Code_Cancel, 1, 0, SYMBOLIC_BREAK_RASTER,
                            0);
    Add_Single_Button_to_PS(x0 + Sheet_W - 35, y0 + Sheet_H - 30, Code_Ok, 1, 0,
                            SYMBOLIC_OK_RASTER, 0);
    std::vector<Entry> entries = Entries(folder, dialog->pattern);
    std::vector<std::string> labels;
    Fill(list, entries, folder, labels);
    Activate_Prop_Sheet();
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == Code_Cancel || code == 0) break;
        if (code != Code_Ok || selected < 0 || size_t(selected) >= entries.size()) continue;
        const Entry e = entries[size_t(selected)];
        if (e.folder) {
            folder = e.path;
            entries = Entries(folder, dialog->pattern);
            selected = 0;
            Fill(list, entries, folder, labels);
            Redraw_Stringlist_of_PS(list);
            continue;
        }
        if (e.path.size() + 1 > size_t(dialog->length)) {
            Init_Message();
            Fill_Message("Der Dateiname ist zu lang:");
            Fill_Message(e.path.c_str());
            Draw_Message();
            continue;
        }
        std::memcpy(name, e.path.c_str(), e.path.size() + 1);
        result = 1;
        break;
    }
    Undefine_Prop_Sheet();
    return result;
}
}

void plat::File_Dialog_Push_Answer(const char* path) {
    if (!path || !*path) {
        g_answers.clear();
        g_answers_read = false;
        return;
    }
    g_answers_read = true;
    g_answers.push_back(path);
}
