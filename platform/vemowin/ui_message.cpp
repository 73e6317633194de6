// Message boxes, headless: each box goes to the log with the answer it got.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

std::mutex g_lock;
std::vector<std::string> g_lines;
std::string g_title;
int g_symbol = 0;
int g_pos_x = -1, g_pos_y = -1; // top left corner given by Set_Message_Position (-1: centred)
int g_font = 0;                 // font code given by Set_Message_Font
bool g_shown = false;
int g_count = 0;
std::deque<int> g_answers;
bool g_script_read = false;

void Read_Script() {
    if (g_script_read) return;
    g_script_read = true;
    const char* path = getenv("VEMO_ANSWERS");
    if (!path || !*path) return;
    FILE* f = plat::Fopen(path, "r");
    if (!f) return;
    char buf[256];
    while (fgets(buf, sizeof buf, f)) {
        std::string s(buf);
        size_t hash = s.find('#');
        if (hash != std::string::npos) s.erase(hash);
        size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
        if (a == std::string::npos) continue;
        s = s.substr(a, b - a + 1);
        for (char& c : s)
            c = char(tolower((unsigned char)c));
        if (s == "yes" || s == "1" || s == "ja" || s == "ok")
            g_answers.push_back(1);
        else if (s == "no" || s == "0" || s == "nein" || s == "cancel")
            g_answers.push_back(0);
    }
    fclose(f);
}

// The scripted answer, or the default.
int Answer(int dflt, bool* scripted) {
    Read_Script();
    *scripted = !g_answers.empty();
    if (!*scripted) return dflt;
    int a = g_answers.front();
    g_answers.pop_front();
    return a;
}

// One UTF-8 text into the log file, else standard error; true when it went to the file.
bool Append_Log(const std::string& text) {
    const char* log = getenv("VEMO_LOG");
    FILE* f = log && *log ? plat::Fopen(log, "a") : nullptr;
    fputs(text.c_str(), f ? f : stderr);
    if (f) fclose(f);
    return f != nullptr;
}

void Log(const char* kind, const std::string& answer) {
    ++g_count;
    std::string text = std::string("[") + kind;
    if (!g_title.empty()) text += ": " + plat::Cp850_To_Utf8(g_title);
    text += "]";
    if (g_symbol) text += " (" + std::to_string(g_symbol) + ")";
    if (g_pos_x >= 0 || g_pos_y >= 0)
        text += " @" + std::to_string(g_pos_x) + "," + std::to_string(g_pos_y) + " font " +
                std::to_string(g_font);
    for (size_t i = 0; i < g_lines.size(); ++i)
        text += (i ? " | " : " ") + plat::Cp850_To_Utf8(g_lines[i]);
    if (!answer.empty()) text += " -> " + answer;
    text += "\n";
    Append_Log(text);
}

} // namespace

extern "C" {

void Init_Message(void) {
    std::lock_guard<std::mutex> g(g_lock);
    g_lines.clear();
    g_title.clear();
    g_symbol = 0;
    g_pos_x = g_pos_y = -1;
    g_font = 0;
    g_shown = false;
}

void Fill_Message(const char* line) {
    std::lock_guard<std::mutex> g(g_lock);
    g_lines.emplace_back(line ? line : "");
}

void Set_Message_Title(const char* title) {
    std::lock_guard<std::mutex> g(g_lock);
    g_title = title ? title : "";
}

void Set_Message_Position(int x, int y) {
    std::lock_guard<std::mutex> g(g_lock);
    g_pos_x = x;
    g_pos_y = y;
}

void Set_Message_Font(int font) {
    std::lock_guard<std::mutex> g(g_lock);
    g_font = font;
}

void Set_Message_Symbol(int symbol, int, int, int) {
    std::lock_guard<std::mutex> g(g_lock);
    g_symbol = symbol;
}

int Draw_Message(void) {
    std::lock_guard<std::mutex> g(g_lock);
    bool scripted = false;
    Answer(1, &scripted);
    Log("Meldung", "OK");
    return 1;
}

int Answer_is_Yes(int preset) {
    std::lock_guard<std::mutex> g(g_lock);
    bool scripted = false;
    int a = Answer(preset ? 1 : 0, &scripted);
    Log("Frage", std::string(a ? "Ja" : "Nein") + (scripted ? "" : " (Vorgabe)"));
    return a;
}

void Show_Message(void) {
    std::lock_guard<std::mutex> g(g_lock);
    if (!g_shown) Log("Hinweis", "");
    g_shown = true;
}

void Quit_Message(void) {
    std::lock_guard<std::mutex> g(g_lock);
    g_shown = false;
}

void PrintMessage(const char* format, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format ? format : "", ap);
    va_end(ap);
    Init_Message();
    std::string s(buf);
    size_t start = 0;
    while (start <= s.size()) {
        size_t nl = s.find('\n', start);
        std::string line =
            s.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() || nl == std::string::npos) Fill_Message(line.c_str());
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    Draw_Message();
}
}

namespace plat {

void Message_Push_Answer(int yes) {
    std::lock_guard<std::mutex> g(g_lock);
    Read_Script();
    if (yes < 0)
        g_answers.clear();
    else
        g_answers.push_back(yes ? 1 : 0);
}

void Message_Reset_Answers() {
    std::lock_guard<std::mutex> g(g_lock);
    g_answers.clear();
    g_script_read = false;
}

int Message_Count() {
    std::lock_guard<std::mutex> g(g_lock);
    return g_count;
}

} // namespace plat

bool plat::Log_File_Line(const char* text) {
    const char* log = getenv("VEMO_LOG");
    if (!log || !*log) return false;
    return Append_Log(plat::Cp850_To_Utf8(text ? text : "") + "\n");
}

bool plat::Log_Line(const char* text) {
    return Append_Log(plat::Cp850_To_Utf8(text ? text : "") + "\n");
}
