// UVAL-DXF.EXE: the DXF route of the input module's command "Linien und Punkte importieren".
// `UVAL-DXF.EXE <component> [drawing]` reads the drawing (its inner blanks written as "?"; the
// file dialog when none is given) with the filter's reader and writes, in the current folder,
// <component>_DXF.SYS with the node list (KNOTENVERZEICHNIS: number, X, Y, Z in m) and the bar
// list (STABVERZEICHNIS: number, start node, end node) of the drawing's visible points, lines
// and straight polyline segments. Drawing units are metres; the drawing's x and y become the
// plane of the problem class as the filter's model file takes them (the walls, the plane frame
// and the rotational shell: X and -Z, the others X and -Y). Points that coincide within 1e-6 m
// are one node. Arcs and circles have no bar of their own: they are left out and counted in the
// message; so are the z coordinates of a drawing that has them. A drawing that cannot be
// opened (1461), has format errors (1462), gives no point and no line (1463) or has coordinates
// beyond 10^9 m (1466) is refused with its numbered message and no list is written, so that the
// input module imports nothing; 1464: the list cannot be written. Exit status 0 written, 1 no
// drawing (the dialog cancelled or a message), 2 wrong arguments, 3 the list not writable.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "zepral/app/zep_frame.h"
#include "zepral/reader/zep_dxfmodel.h"
#include "zepral/reader/zep_dxfread.h"
#include "vemowin/core.h"
#include "vemowin/ui.h"

namespace {

struct Node {
    double X, Y, Z;
};

// A coordinate beyond 10^9 m is no structure's: its key of micrometres would overflow.
constexpr double Far_Limit = 1e9;

struct Lists {
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> bars;
    std::map<std::tuple<long long, long long, long long>, int> index; // rounded to 1e-6 m
    int skipped_arcs = 0;
    int raised = 0; // points and lines with a z coordinate, which the plane of the class drops
    int far = 0;    // points beyond Far_Limit, whose keys would not fit: refused

    // The node of the drawing point (made when it is new); its number from 1.
    int Node_Of(const double p[3], bool xz) {
        const double X = p[0], Y = xz ? 0.0 : 0.0 - p[1], Z = xz ? 0.0 - p[1] : 0.0;
        if (std::fabs(p[0]) > Far_Limit || std::fabs(p[1]) > Far_Limit) {
            ++far;
            return 0;
        }
        const auto key = std::make_tuple(std::llround(X * 1e6), std::llround(Y * 1e6), std::llround(Z * 1e6));
        const auto it = index.find(key);
        if (it != index.end()) return it->second;
        nodes.push_back({X, Y, Z});
        const int number = int(nodes.size());
        index.emplace(key, number);
        return number;
    }
};

// A message box of the lines, titled "Fehler <number>" when a number is given; also on
// standard error.
void Message(int number, std::initializer_list<std::string> lines) {
    Init_Message();
    const std::string title = "Fehler " + std::to_string(number);
    if (number) Set_Message_Title(title.c_str());
    std::string text = number ? " " + title + ":" : std::string();
    for (const std::string& l : lines) {
        Fill_Message(l.c_str());
        text += " " + l;
    }
    Draw_Message();
    std::fprintf(stderr, "UVAL-DXF:%s\n", text.c_str());
}

bool Write_Lists(const std::string& path, const Lists& g) {
    const std::string temporary = path + "~";
    FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return false;
    bool ok = std::fprintf(f, "KNOTENVERZEICHNIS\n") > 0;
    for (size_t k = 0; k < g.nodes.size(); ++k)
        ok &= std::fprintf(f, "%zu %.6f %.6f %.6f\n", k + 1, g.nodes[k].X, g.nodes[k].Y, g.nodes[k].Z) > 0;
    ok &= std::fprintf(f, "STABVERZEICHNIS\n") > 0;
    for (size_t k = 0; k < g.bars.size(); ++k)
        ok &= std::fprintf(f, "%zu %d %d\n", k + 1, g.bars[k].first, g.bars[k].second) > 0;
    ok &= std::fclose(f) == 0;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || !argv[1][0]) {
        std::fprintf(stderr, "usage: UVAL-DXF.EXE Bauteilkennung [DXF-Datei]\n");
        return 2;
    }
    const std::string component = argv[1];
    std::string drawing;
    if (argc == 3) {
        drawing = argv[2];
        for (char& c : drawing)
            if (c == '?') c = ' ';
    } else {
        QRNFileNameEx dialog;
        InitQRNGetFileNameEx(&dialog, "DXF-Datei", "C:", "DXF-Datei (*.dxf)", 260, 0x1000);
        char name[261] = {};
        if (!QRNGetFileNameEx(&dialog, name)) return 1;
        drawing = name;
    }
    // A folder opens as a file too, but reads as nothing.
    std::error_code ec;
    FILE* file =
        std::filesystem::is_regular_file(drawing, ec) ? std::fopen(drawing.c_str(), "rb") : nullptr;
    if (!file) {
        Message(1461, {"Die DXF-Datei", drawing, "kann nicht ge\x94" "ffnet werden!"}); // geöffnet
        return 1;
    }
    Set_Dxf_Input(file, drawing);
    Set_Dxf_Log_Name(""); // no import log: the messages go to the screen
    Set_Dxf_Display(0);
    Read_Dxf_File();
    // A drawing read only in part would give a model with pieces missing: nothing is taken.
    if (Dxf_Counter[Cnt_Errors] > 0) {
        char count[80];
        std::snprintf(count, sizeof count, "ist fehlerhaft: %d Formatfehler, der erste",
                      int(Dxf_Counter[Cnt_Errors]));
        const std::string line = "in Zeile " + std::to_string(Dxf_First_Error_Line()) + ".";
        Free_Dxf_Drawing();
        Message(1462, {"Die DXF-Datei", drawing, count, line,
                       "Es wird nichts \x81" "bernommen."}); // übernommen
        return 1;
    }
    Get_Target_Type();
    const int type = Dxf_Filter.target_type;
    const bool xz = type == 1 || type == 3 || type == 4;
    Lists g;
    Walk_Dxf_Block(*Dxf_Model.blocks.front(), DxfPlacement(), [&](const DxfPlaced& p) {
        if (!Dxf_Entity_Visible(*p.entity)) return;
        if ((p.kind == Dxf_Point || p.kind == Dxf_Line) &&
            (std::fabs(p.p[2]) > 1e-9 || (p.kind == Dxf_Line && std::fabs(p.q[2]) > 1e-9)))
            ++g.raised;
        if (p.kind == Dxf_Point) {
            g.Node_Of(p.p, xz);
        } else if (p.kind == Dxf_Line) {
            const int a = g.Node_Of(p.p, xz), b = g.Node_Of(p.q, xz);
            if (a != b) g.bars.push_back({a, b});
        } else if (p.kind == Dxf_Arc || p.kind == Dxf_Circle) {
            ++g.skipped_arcs;
        }
    }, 1);
    Free_Dxf_Drawing();
    if (g.skipped_arcs > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "%d Kreisb\x94gen und Kreise", g.skipped_arcs); // Kreisbögen
        Message(0, {text, "werden nicht \x81" "bernommen."}); // übernommen
    }
    if (g.raised > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "Die z-Koordinaten von %d Punkten und Linien", g.raised);
        Message(0, {text, "werden nicht \x81" "bernommen."}); // übernommen
    }
    if (g.far > 0) {
        Message(1466, {"Die DXF-Datei", drawing, "hat Koordinaten \x81" "ber 1000000 km.", // über
                       "Es wird nichts \x81" "bernommen."}); // übernommen
        return 1;
    }
    if (g.nodes.empty()) {
        Message(1463, {"Die DXF-Datei", drawing,
                       "enth\x84lt keine Punkte, Linien oder Polylinien.", // enthält
                       "Es wird nichts \x81" "bernommen."}); // übernommen
        return 1;
    }
    if (!Write_Lists(component + "_DXF.SYS", g)) {
        Message(1464, {"Die Datei " + component + "_DXF.SYS", "kann nicht geschrieben werden!"});
        return 3;
    }
    std::printf("%zu Knoten und %zu St\x84" "be nach %s_DXF.SYS\n", g.nodes.size(), g.bars.size(), // Stäbe
                component.c_str());
    return 0;
}
