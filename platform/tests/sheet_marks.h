// The check boxes and radio buttons of a sheet seen by their pixels, for scripted sheet tests
// that run in the test's own process: while a Sheet_Marks object lives, the script line
// `wait "Marken"` notes, for every shown mark button of the top sheet, its state and the black
// pixels on its face, and `click "Marke K"` clicks the K-th of them (from 1, in the order the
// sheet added them).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

struct Mark_Look {
    int state, ink, activity;
};

class Sheet_Marks {
  public:
    Sheet_Marks() {
        looks().clear();
        plat::Add_Script_Locator(0, Locate);
    }
    ~Sheet_Marks() { plat::Remove_Script_Locator(Locate); }
    Sheet_Marks(const Sheet_Marks&) = delete;
    Sheet_Marks& operator=(const Sheet_Marks&) = delete;
    // What each `wait "Marken"` saw.
    const std::vector<std::vector<Mark_Look>>& Seen() const { return looks(); }

  private:
    static std::vector<std::vector<Mark_Look>>& looks() {
        static std::vector<std::vector<Mark_Look>> l;
        return l;
    }
    // The shown ones: not on a register's other page (0) and not taken off the sheet (-3).
    static std::vector<plat::Sheet_Mark> Shown() {
        std::vector<plat::Sheet_Mark> shown;
        for (const plat::Sheet_Mark& m : plat::Top_Sheet_Marks())
            if (m.activity != 0 && m.activity != -3) shown.push_back(m);
        return shown;
    }
    static bool Locate(int kind, const char* name, plat::Script_Spot* spot) {
        const std::string n = name;
        if (kind == plat::Named_Wait && n == "Marken") {
            std::vector<Mark_Look> now;
            for (const plat::Sheet_Mark& m : Shown()) {
                // A pressed face shows its mark one pixel down and right.
                int ink = 0;
                for (int y = m.y0; y <= m.y1 + 1; ++y)
                    for (int x = m.x0; x <= m.x1 + 1; ++x) ink += plat::Gfx_Pixel(x, y) == 0u;
                now.push_back({m.state, ink, m.activity});
            }
            looks().push_back(now);
            return true;
        }
        if (kind == plat::Named_Click && n.rfind("Marke ", 0) == 0) {
            const std::vector<plat::Sheet_Mark> shown = Shown();
            const size_t k = size_t(std::stoi(n.substr(6)));
            if (k < 1 || k > shown.size()) return false;
            const plat::Sheet_Mark& m = shown[k - 1];
            spot->x = (m.x0 + m.x1) / 2, spot->y = (m.y0 + m.y1) / 2;
            return true;
        }
        return false;
    }
};

// Each mark of each look shows ink on its face exactly while it is on; answers the findings.
inline std::vector<std::string> Marks_Not_Matching(const std::vector<std::vector<Mark_Look>>& seen) {
    std::vector<std::string> out;
    for (size_t k = 0; k < seen.size(); ++k)
        for (size_t i = 0; i < seen[k].size(); ++i) {
            const Mark_Look& m = seen[k][i];
            if ((m.ink > 0) != (m.state == 1))
                out.push_back("look " + std::to_string(k + 1) + ", mark " + std::to_string(i + 1) +
                              ": state " + std::to_string(m.state) + ", " + std::to_string(m.ink) +
                              " black pixels");
        }
    return out;
}

// The marks (from 1) that were active in some look but never seen both on and off, where every
// look shows the same marks (a sheet that adds or drops marks between looks compares by index).
inline std::vector<int> Marks_Not_Seen_In_Both_States(const std::vector<std::vector<Mark_Look>>& seen) {
    std::vector<int> out;
    size_t n = 0;
    for (const auto& l : seen) n = std::max(n, l.size());
    for (size_t i = 0; i < n; ++i) {
        bool active = false, on = false, off = false;
        for (const auto& l : seen) {
            if (i >= l.size()) continue;
            active = active || l[i].activity == 1;
            (l[i].state == 1 ? on : off) = true;
        }
        if (active && !(on && off)) out.push_back(int(i) + 1);
    }
    return out;
}

// A script that looks at the marks, then clicks each of the first `count` in turn and looks
// again after each click, once the sheet has taken it.
inline std::string Click_Every_Mark(int count) {
    const std::string look = "sleep 100\nwait \"Marken\"\n";
    std::string s = look;
    for (int k = 1; k <= count; ++k) s += "click \"Marke " + std::to_string(k) + "\"\n" + look;
    return s;
}

// A look's states, mark by mark: 'X' on and '.' off while active, 'o' on and '-' off while
// shown inactive or display only.
inline std::string Mark_States(const std::vector<Mark_Look>& look) {
    std::string t;
    for (const Mark_Look& m : look) t += m.activity == 1 ? (m.state ? 'X' : '.') : (m.state ? 'o' : '-');
    return t;
}
inline std::vector<std::string> Mark_States(const std::vector<std::vector<Mark_Look>>& seen) {
    std::vector<std::string> out;
    for (const auto& l : seen) out.push_back(Mark_States(l));
    return out;
}
