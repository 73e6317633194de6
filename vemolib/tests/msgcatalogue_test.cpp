// The catalogue ERRORS.TXT (vemolib/data) holds a text for every message number that a program
// of the suite writes into a component's error file or verification protocol (the mesh
// generator, the FE calculation, the design module with the libraries of its checks, and every
// other program). The numbers are collected from the sources of every source folder of the tree:
// every string literal that writes a "#NO" line is a site, and so is every call of a writer that
// takes the number as an argument (the verification protocol's writer, which writes a warning's
// number negated); the number it writes is read from the site in the forms the code uses (the
// number inside the literal, the first value of a format's value list, the first argument of a
// printf-style or column helper), following a variable to its assignments in the function, a
// parameter to the calls of its function (and of a lambda), a ternary to both branches,
// "name - 3" to the values of name and a table lookup to the table's initialiser.
// A site whose number is computed in another way is listed in kDerived; a site that the scan
// cannot read and that is not listed fails the test, so that no new message goes unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Numbers = std::set<int>;

// Sites whose number is computed from a loop or a signal: the numbers they can write.
const struct {
    const char* file;
    const char* function;
    Numbers numbers;
} kDerived[] = {
    // base - k for the two freedom kinds, base -2139 or -2141.
    {"uvaldy3d/feload.cpp", "not_converged", {-2139, -2140, -2141, -2142}},
    // The stop numbers of the signals: -1 abort, -2 break, -3 interrupt, -4 .. -15 the
    // floating-point faults.
    {"vemolib/protocol.cpp", "Safe_Stop", {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15}},
    {"vemolib/protocol.cpp", "FEHSTP", {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15}},
    // Reads the lines of the error file for the console log; writes none.
    {"vemolib/protocol.cpp", "Echo_Messages", {}},
    // Repeats the caller's fatal number on standard error when the error file cannot be
    // closed; that number has its own site.
    {"vemolib/protocol.cpp", "FEHLE1", {}},
    // The design module's fatal messages of its drivers: a cut verification block, a kind the
    // design module does not design, a second pass without a collective that has a result.
    {"uvalnw3d/nwdriver.cpp", "fatal_message", {2190, 2199, 9998}},
    // The verification protocol's writer: its numbers are those of its calls (kWriters).
    {"vemoextr/results/vemonwfc.cpp", "Write_Verification_Error", {}},
    // The input module's error list reads the lines of the error file; it writes none.
    {"kwint/app/errfile.cpp", "Translate_Error_File", {}},
};

// Writers that take the number of their message as an argument: the argument's place, and the
// place of the severity that decides the sign written (-1: the number as it is). Severity 0
// writes nothing, 3 the number (a fatal entry), any other the number negated (a warning);
// number 0 writes a text entry without a number.
const struct {
    const char* name;
    size_t number, severity;
} kWriters[] = {
    {"Write_Verification_Error", 0, 1},
};

// The top-level folders of the tree that hold no sources of the programs.
const char* const kNotSources[] = {"build", "cmake", "docs", "examples", "scripts"};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// End of the string or character literal that starts at i (the index of its closing quote).
size_t Literal_End(const std::string& s, size_t i) {
    const char q = s[i];
    size_t j = i + 1;
    while (j < s.size() && s[j] != q) {
        if (s[j] == '\\') ++j;
        ++j;
    }
    return j;
}

// The text with its comments blanked (line ends kept), literals untouched.
std::string Without_Comments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            i = Literal_End(s, i);
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t e = s.find("*/", i);
            e = e == std::string::npos ? s.size() : e + 2;
            for (; i < e; ++i)
                if (s[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

// Index of the bracket that closes the one at i, or npos.
size_t Closing(const std::string& s, size_t i) {
    int depth = 0;
    for (size_t j = i; j < s.size(); ++j) {
        const char c = s[j];
        if (c == '"' || c == '\'')
            j = Literal_End(s, j);
        else if (c == '(' || c == '{' || c == '[')
            ++depth;
        else if ((c == ')' || c == '}' || c == ']') && --depth == 0)
            return j;
    }
    return std::string::npos;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(" \t\n") - b + 1);
}

// The top-level comma-separated parts of an argument list.
std::vector<std::string> Arguments(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            const size_t e = Literal_End(s, i);
            cur += s.substr(i, e - i + 1);
            i = e;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!Trim(cur).empty()) out.push_back(Trim(cur));
    return out;
}

// A function body: its braces, the text before it (the signature) and whether only its own
// file can call it (an unnamed namespace or static).
struct Function {
    size_t begin, end;
    std::string head;
    bool local;
};

std::vector<Function> Functions(const std::string& s) {
    struct Open {
        char kind; // 'n' namespace or extern "C", 'f' function body, 'i' inside a body
        size_t at;
        std::string head;
        bool local;
    };
    std::vector<Function> out;
    std::vector<Open> stack;
    size_t last = 0;
    static const std::regex block(R"((namespace\s*\w*|extern\s*"C")\s*$)");
    static const std::regex anonymous(R"(namespace\s*$)");
    static const std::regex is_static(R"(\bstatic\b)");
    auto in_body = [&] {
        for (const Open& o : stack)
            if (o.kind != 'n') return true;
        return false;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            i = Literal_End(s, i);
        } else if (c == '{') {
            const std::string head = s.substr(last, i - last);
            if (std::regex_search(head, block)) {
                stack.push_back({'n', i, Trim(head), false});
            } else if (!in_body()) {
                bool local = std::regex_search(head, is_static);
                for (const Open& o : stack)
                    if (o.kind == 'n' && std::regex_search(o.head, anonymous)) local = true;
                stack.push_back({'f', i, head, local});
            } else {
                stack.push_back({'i', i, std::string(), false});
            }
            last = i + 1;
        } else if (c == '}') {
            if (stack.empty()) continue;
            const Open o = stack.back();
            stack.pop_back();
            if (o.kind == 'f') out.push_back({o.at, i, o.head, o.local});
            last = i + 1;
        } else if (c == ';' && !in_body()) {
            last = i + 1;
        }
    }
    return out;
}

// The function's name and the names of its parameters, from its signature.
bool Signature(const std::string& head, std::string* name, std::vector<std::string>* params) {
    static const std::regex call(R"(([A-Za-z_]\w*)\s*\()");
    static const std::regex last_word(R"(([A-Za-z_]\w*)\s*$)");
    for (std::sregex_iterator m(head.begin(), head.end(), call), e; m != e; ++m) {
        const std::string n = (*m)[1];
        if (n == "if" || n == "while" || n == "for" || n == "switch" || n == "return") continue;
        const size_t open = size_t(m->position() + m->length() - 1);
        const size_t close = Closing(head, open);
        if (close == std::string::npos) return false;
        *name = n;
        params->clear();
        for (std::string p : Arguments(head.substr(open + 1, close - open - 1))) {
            p = p.substr(0, p.find('='));
            p = std::regex_replace(p, std::regex(R"(\[.*\])"), "");
            std::smatch w;
            params->push_back(std::regex_search(p, w, last_word) ? std::string(w[1]) : "");
        }
        return true;
    }
    return false;
}

// The source folders of the tree: every top-level folder with a build file, but those that hold
// no sources of the programs.
std::vector<fs::path> Source_Folders() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(SUITE_SOURCE_DIR)) {
        const std::string name = e.path().filename().string();
        if (!e.is_directory() || name.empty() || name[0] == '.') continue;
        if (std::find(std::begin(kNotSources), std::end(kNotSources), name) != std::end(kNotSources)) continue;
        if (name.rfind("build", 0) == 0 || !fs::exists(e.path() / "CMakeLists.txt")) continue;
        out.push_back(e.path());
    }
    return out;
}

class Scan {
public:
    Scan() {
        for (const fs::path& folder : Source_Folders())
            for (const auto& e : fs::recursive_directory_iterator(folder)) {
                const std::string p = e.path().generic_string();
                if (p.find("/tests/") != std::string::npos || p.find("/bench/") != std::string::npos)
                    continue;
                if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
                const std::string rel = fs::relative(e.path(), SUITE_SOURCE_DIR).generic_string();
                texts_[rel] = Without_Comments(Read(e.path()));
            }
        for (const auto& [file, text] : texts_) {
            Sites(file, text);
            Writer_Calls(file, text);
        }
    }

    std::map<int, std::vector<std::string>> numbers; // number -> sites "file:line"
    std::vector<std::string> unread;                 // sites "file:line function" not read
    size_t files() const { return texts_.size(); }

private:
    // The function bodies of a file, found when first asked for.
    const std::vector<Function>& Functions_Of(const std::string& file) const {
        auto it = functions_.find(file);
        if (it == functions_.end()) it = functions_.emplace(file, Functions(texts_.at(file))).first;
        return it->second;
    }

    const Function* Enclosing(const std::string& file, size_t at) const {
        for (const Function& f : Functions_Of(file))
            if (f.begin <= at && at <= f.end) return &f;
        return nullptr;
    }

    static std::string Strip(std::string e) {
        static const std::regex cast(R"((?:int32_t|int|int16_t|int64_t|static_cast<\w+>)\s*\(([\s\S]*)\))");
        for (;;) {
            e = Trim(e);
            std::smatch m;
            if (std::regex_match(e, m, cast) && Closing(e, e.find('(')) == e.size() - 1) {
                e = m[1];
            } else if (!e.empty() && e[0] == '(' && Closing(e, 0) == e.size() - 1) {
                e = e.substr(1, e.size() - 2);
            } else {
                return e;
            }
        }
    }

    std::optional<Numbers> Resolve(std::string e, const std::string& file, size_t at, int depth) const {
        e = Strip(e);
        static const std::regex number(R"(-?\s*\d+)");
        if (std::regex_match(e, number)) {
            std::string d = std::regex_replace(e, std::regex(R"(\s)"), "");
            return Numbers{std::stoi(d)};
        }
        if (depth > 6) return std::nullopt;
        const size_t q = e.find('?');
        if (q != std::string::npos) {
            const std::string rest = e.substr(q + 1);
            const size_t c = rest.find(':');
            if (c == std::string::npos) return std::nullopt;
            auto a = Resolve(rest.substr(0, c), file, at, depth + 1);
            auto b = Resolve(rest.substr(c + 1), file, at, depth + 1);
            if (!a || !b) return std::nullopt;
            a->insert(b->begin(), b->end());
            return a;
        }
        std::smatch m;
        static const std::regex offset(R"(([A-Za-z_]\w*)\s*([-+])\s*(\d+))");
        if (std::regex_match(e, m, offset)) {
            auto r = Resolve(m[1], file, at, depth + 1);
            if (!r) return std::nullopt;
            const int k = std::stoi(m[3]) * (m[2] == "+" ? 1 : -1);
            Numbers out;
            for (int x : *r)
                out.insert(x + k);
            return out;
        }
        static const std::regex lookup(R"(([A-Za-z_]\w*)\s*\[[^\]]*\])");
        if (std::regex_match(e, m, lookup)) {
            const std::string& text = texts_.at(file);
            std::smatch t;
            if (!std::regex_search(text, t, std::regex(std::string(m[1]) + R"(\s*\[[^\]]*\]\s*=\s*\{([^}]*)\})")))
                return std::nullopt;
            Numbers out;
            const std::string values = t[1];
            static const std::regex integer(R"(-?\d+)");
            for (std::sregex_iterator v(values.begin(), values.end(), integer), end; v != end; ++v)
                out.insert(std::stoi(v->str()));
            return out;
        }
        static const std::regex variable(R"([&*]?\s*([A-Za-z_]\w*))");
        if (!std::regex_match(e, m, variable)) return std::nullopt;
        const std::string v = m[1];
        const Function* f = Enclosing(file, at);
        if (!f) return std::nullopt;
        const std::string& text = texts_.at(file);
        size_t from = f->begin;
        std::string body = text.substr(from, at - from);
        // The last declaration of the variable before the site, and what is assigned to it from
        // there on.
        const std::regex declaration(R"(\b(?:int32_t|int|int16_t|int64_t|auto|long)\s+)" + v + R"(\s*=(?!=))");
        size_t last = std::string::npos;
        for (std::sregex_iterator d(body.begin(), body.end(), declaration), end; d != end; ++d)
            last = size_t(d->position());
        if (last != std::string::npos) {
            from += last;
            body = body.substr(last);
        }
        Numbers out;
        bool assigned = false;
        const std::regex assignment(R"((?:^|[^\w.>]))" + v + R"(\s*=(?!=)\s*([^;]+);)");
        for (std::sregex_iterator a(body.begin(), body.end(), assignment), end; a != end; ++a) {
            auto r = Resolve((*a)[1], file, from + size_t(a->position()), depth + 1);
            if (!r) return std::nullopt;
            out.insert(r->begin(), r->end());
            assigned = true;
        }
        if (assigned) return out;
        // A parameter of a lambda of the function, taken from the lambda's calls in the function.
        static const std::regex lambda(R"(auto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(([^)]*)\))");
        for (std::sregex_iterator l(body.begin(), body.end(), lambda), end; l != end; ++l) {
            std::vector<std::string> names;
            for (const std::string& p : Arguments((*l)[2])) {
                std::smatch w;
                if (std::regex_search(p, w, std::regex(R"((\w+)\s*$)"))) names.push_back(w[1]);
            }
            for (size_t i = 0; i < names.size(); ++i)
                if (names[i] == v) return Calls((*l)[1], i, file, f->begin, f->end, depth);
        }
        std::string name;
        std::vector<std::string> params;
        if (!Signature(f->head, &name, &params)) return std::nullopt;
        for (size_t i = 0; i < params.size(); ++i)
            if (params[i] == v) {
                Numbers all;
                for (const auto& [g, gt] : texts_) {
                    if (f->local && g != file) continue;
                    auto r = Calls(name, i, g, 0, gt.size(), depth);
                    if (!r) return std::nullopt;
                    all.insert(r->begin(), r->end());
                }
                return all;
            }
        return std::nullopt;
    }

    // The values of argument index of the calls of name inside [from, to) of file (calls
    // outside a function body are declarations).
    std::optional<Numbers> Calls(const std::string& name, size_t index, const std::string& file,
                                 size_t from, size_t to, int depth) const {
        const std::string& text = texts_.at(file);
        Numbers out;
        if (text.find(name, from) == std::string::npos) return out;
        const std::regex call(R"((?:^|[^\w.:>]))" + name + R"(\s*\()");
        const std::string part = text.substr(from, to - from);
        for (std::sregex_iterator c(part.begin(), part.end(), call), end; c != end; ++c) {
            const size_t open = from + size_t(c->position() + c->length() - 1);
            if (!Enclosing(file, open)) continue;
            const size_t close = Closing(text, open);
            if (close == std::string::npos) continue;
            const std::vector<std::string> args = Arguments(text.substr(open + 1, close - open - 1));
            if (index >= args.size()) continue;
            auto r = Resolve(args[index], file, open, depth + 1);
            if (!r) return std::nullopt;
            out.insert(r->begin(), r->end());
        }
        return out;
    }

    // The expression after a literal up to the next top-level comma or closing bracket.
    static std::string Next_Argument(const std::string& s, size_t at) {
        int depth = 0;
        size_t j = at;
        for (; j < s.size(); ++j) {
            const char c = s[j];
            if (c == '"' || c == '\'') {
                j = Literal_End(s, j);
                continue;
            }
            if (depth == 0 && (c == ',' || c == ')')) break;
            if (c == '(' || c == '[' || c == '{') ++depth;
            if (c == ')' || c == ']' || c == '}') --depth;
        }
        return s.substr(at, j - at);
    }

    void Sites(const std::string& file, const std::string& s) {
        static const std::regex inside(R"(#NO\s*(-?)\s*(\d+))");
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\'') {
                i = Literal_End(s, i);
                continue;
            }
            if (s[i] != '"') continue;
            const size_t end = Literal_End(s, i);
            const std::string literal = s.substr(i, end - i + 1);
            const size_t at = i;
            i = end;
            if (literal.find("#NO") == std::string::npos) continue;
            std::optional<Numbers> r;
            std::smatch m;
            if (std::regex_search(literal, m, inside)) {
                r = Numbers{std::stoi(std::string(m[1]) + std::string(m[2]))};
            } else if (literal.find("'#NO") != std::string::npos) {
                // A format: the first value of the value list that follows.
                const size_t brace = s.find('{', end);
                const size_t val = s.find("val(", brace);
                if (brace != std::string::npos && val != std::string::npos && val < brace + 40)
                    r = Resolve(s.substr(val + 4, Closing(s, val + 3) - val - 4), file, at, 0);
            } else if (literal.compare(0, 5, "\"#NO%") == 0) {
                // A printf-style format: its first argument.
                const size_t comma = s.find_first_not_of(" \t\n", end + 1);
                if (comma != std::string::npos && s[comma] == ',')
                    r = Resolve(Next_Argument(s, comma + 1), file, at, 0);
            } else if (literal == "\"#NO\"") {
                // "#NO" + Uv_I(number, width), or Uv_I(number, width).insert(0, "#NO").
                static const std::regex column(R"(^\s*\+\s*Uv_I\()");
                static const std::regex before(R"(Uv_I\(([^,]+),[^)]*\)\.insert\(0,\s*$)");
                const std::string after = s.substr(end + 1, 40);
                const std::string ahead = s.substr(at >= 80 ? at - 80 : 0, at >= 80 ? 80 : at);
                if (std::regex_search(after, m, column)) {
                    const size_t open = end + 1 + size_t(m.position() + m.length() - 1);
                    r = Resolve(Arguments(s.substr(open + 1, Closing(s, open) - open - 1))[0], file, at, 0);
                } else if (std::regex_search(ahead, m, before)) {
                    r = Resolve(m[1], file, at, 0);
                }
            }
            const std::string where = file + ":" + std::to_string(std::count(s.begin(), s.begin() + long(at), '\n') + 1);
            if (!r) {
                std::string name;
                std::vector<std::string> params;
                const Function* f = Enclosing(file, at);
                if (f) Signature(f->head, &name, &params);
                bool listed = false;
                for (const auto& d : kDerived)
                    if (file == d.file && name == d.function) {
                        r = d.numbers;
                        listed = true;
                    }
                if (!listed) {
                    unread.push_back(where + " " + name + " " + literal);
                    continue;
                }
            }
            for (int n : *r)
                numbers[n].push_back(where);
        }
    }

    // The calls of the writers that take the number as an argument: the number is written as it
    // is for a fatal entry (severity 3), negated for a warning, not at all for severity 0 or
    // number 0 (a text entry).
    void Writer_Calls(const std::string& file, const std::string& s) {
        for (const auto& w : kWriters) {
            if (s.find(w.name) == std::string::npos) continue;
            const std::regex call(R"((?:^|[^\w.:>]))" + std::string(w.name) + R"(\s*\()");
            for (std::sregex_iterator c(s.begin(), s.end(), call), end; c != end; ++c) {
                const size_t open = size_t(c->position() + c->length() - 1);
                const Function* f = Enclosing(file, open);
                if (!f) continue; // a declaration
                std::string name;
                std::vector<std::string> params;
                if (Signature(f->head, &name, &params) && name == w.name) continue; // the writer itself
                const size_t close = Closing(s, open);
                if (close == std::string::npos) continue;
                const std::vector<std::string> args = Arguments(s.substr(open + 1, close - open - 1));
                const std::string where = file + ":" + std::to_string(std::count(s.begin(), s.begin() + long(open), '\n') + 1);
                if (args.size() <= std::max(w.number, w.severity)) {
                    unread.push_back(where + " " + name + " " + w.name);
                    continue;
                }
                const auto n = Resolve(args[w.number], file, open, 0);
                const auto severity = Resolve(args[w.severity], file, open, 0);
                if (!n || !severity) {
                    unread.push_back(where + " " + name + " " + w.name + "(" + args[w.number] + ", " + args[w.severity] + ")");
                    continue;
                }
                for (int k : *n)
                    for (int level : *severity)
                        if (k != 0 && level != 0) numbers[level == 3 ? k : -k].push_back(where);
            }
        }
    }

    std::map<std::string, std::string> texts_;
    mutable std::map<std::string, std::vector<Function>> functions_;
};

const Scan& The_Scan() {
    static const Scan scan;
    return scan;
}

Numbers Catalogue_Numbers() {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/vemolib/data/ERRORS.TXT", std::ios::binary);
    Numbers out;
    std::string line;
    static const std::regex key(R"(#(-?\d+)(?:[ \t\r].*)?)");
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, key)) out.insert(std::stoi(m[1]));
    }
    return out;
}

TEST(MessageCatalogue, EveryNumberWrittenHasItsText) {
    const Numbers known = Catalogue_Numbers();
    std::string missing;
    for (const auto& [n, sites] : The_Scan().numbers)
        if (!known.count(n)) missing += "\n  #" + std::to_string(n) + "  (" + sites.front() + ")";
    EXPECT_TRUE(missing.empty()) << "message numbers without a text in vemolib/data/ERRORS.TXT:"
                                 << missing;
}

TEST(MessageCatalogue, EverySiteIsRead) {
    std::string sites;
    for (const std::string& s : The_Scan().unread)
        sites += "\n  " + s;
    EXPECT_TRUE(sites.empty()) << "message lines whose number the scan cannot tell; read them "
                                  "and list their numbers in kDerived:"
                               << sites;
}

// The scan reads each form of the code: numbers inside the literal (9998 of the keyword
// search, -3858 of the pivot check), the first value of a format (2100, 9901, the design's
// warning -2192), a helper's parameter through its calls (5001 of Uv_Message, -2151 of the
// viewer-layer warnings), the branches of a chained ternary (2130 to 2133), a lambda's parameter
// (2017), arithmetic on a variable (the pivot counts -3762, -4763), a table lookup (-2072) and a
// derived site (-2140); and the calls of the verification protocol's writer in the libraries of
// the design, each warning negated: a number given (-6121 of the plate design), a lambda's
// parameter (-6107 of the member result line), a ternary (-6122, -6123 of the member design's
// warning) and a variable (-6002, -6003 of the steel points, -6999 of the result engine).
TEST(MessageCatalogue, TheScanReadsEveryForm) {
    const auto& found = The_Scan().numbers;
    for (int n : {9998, -3858, 2100, 9901, -2192, 5001, -2151, 2130, 2131, 2132, 2133, 2017, -3762, -4763,
                  -2072, -2140, -3, -6121, -6107, -6122, -6123, -6002, -6003, -6999})
        EXPECT_TRUE(found.count(n)) << n;
    EXPECT_FALSE(found.count(6121)) << "a warning is written negated";
}

} // namespace
