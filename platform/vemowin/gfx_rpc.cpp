// Vector pictures of the suite (RPC files): small line drawings such as the programs' logos,
// drawn straight into the selected buffer in up to four colour slots.
//
// Format (text, one command a line, '#' starts a comment, numbers separated by blanks):
//   RPC 1                      first line: the format and its version
//   SIZE w h                   extent in pixels (kept for the reader; nothing is cut to it)
//   COLOR k                    the following commands draw in slot k (0 .. 3; 0 at the start)
//   LINE x1 y1 x2 y2           a line, both ends drawn
//   RECT x1 y1 x2 y2           a filled rectangle
//   POLY n x1 y1 ... xn yn     a filled polygon of n (3 .. 64) points
//   END                        the end (lines after it are not read)
// Coordinates are whole pixels relative to the point where the picture is drawn, y downwards.
// A file whose first line is not "RPC 1", or with an unknown command or a number missing, is
// broken: nothing of it is drawn.
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

namespace {

int slot_colour[4] = {0, 0, 0, 0};
bool slot_set[4] = {false, false, false, false};

struct Command {
    char kind; // 'C' colour, 'L' line, 'R' rectangle, 'P' polygon
    std::vector<int> v;
};

bool Parse(const std::string& text, std::vector<Command>& out) {
    std::istringstream in(text);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word)) continue;
        if (!header) {
            int version = 0;
            if (word != "RPC" || !(ls >> version) || version != 1) return false;
            header = true;
            continue;
        }
        auto numbers = [&](int n, std::vector<int>& v) {
            for (int i = 0; i < n; ++i) {
                long long x;
                if (!(ls >> x) || x < -100000 || x > 100000) return false;
                v.push_back(int(x));
            }
            return true;
        };
        Command c;
        if (word == "END") break;
        if (word == "SIZE") {
            std::vector<int> v;
            if (!numbers(2, v)) return false;
            continue;
        }
        if (word == "COLOR") {
            c.kind = 'C';
            if (!numbers(1, c.v) || c.v[0] < 0 || c.v[0] > 3) return false;
        } else if (word == "LINE" || word == "RECT") {
            c.kind = word[0];
            if (!numbers(4, c.v)) return false;
        } else if (word == "POLY") {
            c.kind = 'P';
            int n = 0;
            if (!(ls >> n) || n < 3 || n > 64 || !numbers(2 * n, c.v)) return false;
        } else {
            return false;
        }
        out.push_back(std::move(c));
    }
    return header;
}

} // namespace

extern "C" {

void Set_RPC_Color(int slot, int colour) {
    if (slot < 0 || slot > 3) return;
    slot_colour[slot] = colour;
    slot_set[slot] = true;
}

int Draw_RPC_File(const char* file, int x, int y) {
    if (!file) return -1;
    FILE* f = plat::Fopen(file, "rb");
    if (!f) return -1;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < (1u << 20))
        text.append(buf, n);
    std::fclose(f);
    std::vector<Command> cmds;
    if (!Parse(text, cmds)) return -1;
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    const int saved = pxQFgc();
    auto colour = [&](int k) { pxFgc(slot_set[k] ? slot_colour[k] : BLACK_CI); };
    colour(0);
    for (const Command& c : cmds) {
        const std::vector<int>& v = c.v;
        switch (c.kind) {
        case 'C': colour(v[0]); break;
        case 'L': pxLine(x + v[0], y + v[1], x + v[2], y + v[3]); break;
        case 'R': pxRect(x + v[0], y + v[1], x + v[2], y + v[3]); break;
        case 'P': {
            std::vector<int> xy(v.size());
            for (size_t i = 0; i < v.size(); i += 2) xy[i] = x + v[i], xy[i + 1] = y + v[i + 1];
            pxFill(int(v.size() / 2), xy.data());
            break;
        }
        }
    }
    pxFgc(saved);
    return 0;
}
}
