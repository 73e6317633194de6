// Reader of the plot text files for the tests: header, tables section, point, line and text
// entities and the end line, with the faults it finds in the layout.
#pragma once

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct Spf {
    struct Text {
        double x, y, angle;
        int cls;
        double a1, a2; // text attributes
        std::string s;
    };
    std::string title;
    double width = 0, height = 0;
    std::map<int, std::pair<double, double>> points;
    std::vector<std::pair<int, int>> lines;
    std::vector<Text> texts;
    bool eoi = false;
    std::string error; // empty when the file is sound

    // Whether a line joins two points within tol of (x1, y1) and (x2, y2), in either direction.
    bool Has_Segment(double x1, double y1, double x2, double y2, double tol = 0.011) const {
        auto at = [&](int n, double x, double y) {
            auto it = points.find(n);
            return it != points.end() && std::fabs(it->second.first - x) <= tol &&
                   std::fabs(it->second.second - y) <= tol;
        };
        for (const auto& [a, b] : lines)
            if ((at(a, x1, y1) && at(b, x2, y2)) || (at(a, x2, y2) && at(b, x1, y1))) return true;
        return false;
    }
    std::vector<Text> Texts_Of(const std::string& s) const {
        std::vector<Text> out;
        for (const Text& t : texts)
            if (t.s == s) out.push_back(t);
        return out;
    }
};

inline Spf Read_Spf(const std::string& file) {
    Spf f;
    std::vector<std::string> l;
    {
        std::istringstream in(file);
        std::string s;
        while (std::getline(in, s))
            l.push_back(s);
    }
    auto fail = [&](size_t i, const std::string& why) {
        if (f.error.empty()) f.error = "line " + std::to_string(i + 1) + ": " + why;
        return f;
    };
    if (l.size() < 5) return fail(0, "short file");
    if (l[0] != " vemo-Grafolin (1.0)A") return fail(0, "header");
    if (l[1].size() != 31 || l[1][0] != ' ') return fail(1, "title of 30 characters");
    f.title = l[1].substr(1);
    if (l[2].size() != 18) return fail(2, "page size");
    f.width = std::atof(l[2].substr(0, 8).c_str());
    f.height = std::atof(l[2].substr(9, 8).c_str());
    if (l[3] != " 0") return fail(3, "fourth header line");
    if (l[4] != " *TABLES") return fail(4, "tables");
    size_t i = 5;
    bool eot = false, entities = false;
    for (; i < l.size() && !entities; ++i) {
        if (l[i] == " *EOT") eot = true;
        if (l[i] == " *ENTITIES") entities = true;
    }
    if (!eot || !entities) return fail(i, "tables without *EOT or *ENTITIES");
    for (; i < l.size() && l[i].compare(0, 1, " ") == 0 && l[i] != " *EOI"; ++i)
        if (l[i].compare(0, 2, " -") != 0) return fail(i, "entity preamble");
    for (; i < l.size(); ++i) {
        const std::string& s = l[i];
        if (s == " *EOI") {
            f.eoi = true;
            if (i + 1 != l.size()) return fail(i, "lines after *EOI");
            break;
        }
        if (s.compare(0, 8, "-point @") == 0) {
            size_t b = s.find(' ', 8);
            if (b == std::string::npos || s.size() != b + 18) return fail(i, "point format");
            int n = std::atoi(s.substr(8, b - 8).c_str());
            if (n != int(f.points.size()) + 1) return fail(i, "point numbers in order");
            f.points[n] = {std::atof(s.substr(b + 1, 8).c_str()),
                           std::atof(s.substr(b + 10, 8).c_str())};
        } else if (s.compare(0, 9, "-line / #") == 0) {
            size_t b = s.find(" #", 9);
            if (b == std::string::npos || s.size() < b + 14 || s.substr(s.size() - 4) != " 1 0")
                return fail(i, "line format");
            int a = std::atoi(s.substr(9, b - 9).c_str());
            int e = std::atoi(s.substr(b + 2).c_str());
            if (!f.points.count(a) || !f.points.count(e)) return fail(i, "line to unknown point");
            f.lines.push_back({a, e});
        } else if (s.compare(0, 10, "-text / 1 ") == 0) {
            if (s.size() != 72 || s.substr(18, 6) != " 0 0 7" || s.substr(50, 5) != " 1.2 ")
                return fail(i, "text format");
            if (i + 1 >= l.size()) return fail(i, "text without its line");
            const std::string& t = l[i + 1];
            int count = std::atoi(s.substr(10, 4).c_str());
            if (t.size() < 3 || t[0] != ' ' || t[1] != '\xAE' || t.back() != '\xAF' ||
                int(t.size()) - 3 + 1 != count)
                return fail(i + 1, "text line");
            f.texts.push_back({std::atof(s.substr(24, 8).c_str()),
                               std::atof(s.substr(33, 8).c_str()),
                               std::atof(s.substr(42, 8).c_str()),
                               std::atoi(s.substr(14, 4).c_str()),
                               std::atof(s.substr(55, 8).c_str()),
                               std::atof(s.substr(64, 8).c_str()), t.substr(2, t.size() - 3)});
            ++i;
        } else {
            return fail(i, "unknown entity");
        }
    }
    if (!f.eoi) return fail(i, "no *EOI");
    return f;
}
