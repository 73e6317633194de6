// Widgets of the list library: tree-view images, the list viewer and the table viewer.
#include "vemogrft/widgets.h"
#include "vemogrft/olitable.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <vector>

#include "vemogrft/doc.h"
#include "vemogrft/pdf.h"
#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

extern "C" void Draw_TreeViewImage(const TreeViewImage* image, int x, int y, int colour) {
    if (!image || !image->bits || image->width < 1 || image->height < 1) return;
    int keep = pxQFgc();
    pxFgc(image->colour >= 0 || image->colour < -9 ? image->colour : colour);
    int x0 = x - image->width / 2, y0 = y - image->height / 2;
    pxMask(x0, y0, x0 + image->width - 1, y0 + image->height - 1, image->bits,
           image->bytes_per_row);
    pxFgc(keep);
}

namespace {

std::function<void(int, int)> frame_hook;

constexpr int kBar = 22;    // title bar with the page number and the close button
constexpr int kSlider = 16; // slider column at the right edge
constexpr int kGap = 6;     // grey margin around the page

struct Png_Reader {
    const std::string* data;
    size_t at = 0;
};

cairo_status_t Read_Png(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Png_Reader*>(closure);
    if (r->at + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The viewer: pages as PNG, the one shown decoded.
class Viewer {
  public:
    Viewer(std::vector<std::string> pages, int pw, int ph, std::string title)
        : pages_(std::move(pages)), pw_(pw), ph_(ph), title_(std::move(title)) {}
    ~Viewer() {
        if (shown_) cairo_surface_destroy(shown_);
    }

    void Run() {
        Draw();
        QRNMessage msg;
        for (;;) {
            InitQRNMessage(&msg, 200);
            int ev = GetQRNMessage(QRN_EV_KEY | QRN_EV_LEFT_DOWN | QRN_EV_LEFT_UP |
                                       QRN_EV_MOUSE_MOVE | QRN_EV_WHEEL | QRN_EV_TIMEOUT,
                                   &msg);
            if (ev == 0) {
                // Headless, with nothing more scripted, nobody is there to close it.
                if (plat::Input_Exhausted() && !plat::Display_Is_Window()) return;
                continue;
            }
            if (ev & QRN_EV_KEY) {
                int key = getkey();
                if (key == 27 || key == 3) return;
                Key(key);
            } else if (ev & QRN_EV_WHEEL) {
                int w = msg.wheel ? msg.wheel : M_SCROLL;
                M_SCROLL = 0;
                Scroll(-w * 60);
            } else if (ev & QRN_EV_LEFT_DOWN) {
                int x = msg.x, y = msg.y;
                if (x >= NPIXEL_X - kBar && y < kBar) return; // close button
                if (x >= NPIXEL_X - kSlider && y >= kBar) {
                    dragging_ = true;
                    Pick(y);
                }
            } else if (ev & QRN_EV_LEFT_UP) {
                dragging_ = false;
            } else if ((ev & QRN_EV_MOUSE_MOVE) && dragging_ && M_LEFT) {
                Pick(msg.y);
            }
            Draw();
        }
    }

  private:
    int View_H() const { return NPIXEL_Y - kBar; }
    int Max_Offset() const { return std::max(0, ph_ + 2 * kGap - View_H()); }
    int Count() const { return int(pages_.size()); }

    void Go(int page, int offset) {
        page_ = std::clamp(page, 0, Count() - 1);
        offset_ = std::clamp(offset, 0, Max_Offset());
    }

    void Key(int key) {
        switch (key) {
        case 337: Go(page_ + 1, 0); break;             // Page Down
        case 329: Go(page_ - 1, 0); break;             // Page Up
        case 327: case 375: Go(0, 0); break;           // Home
        case 335: case 373: Go(Count() - 1, 0); break; // End
        case 336: Scroll(40); break;                   // Down
        case 328: Scroll(-40); break;                  // Up
        default: break;
        }
    }

    // Scrolls by dy pixels, on into the next or the previous page at the ends.
    void Scroll(int dy) {
        int o = offset_ + dy;
        if (o > Max_Offset()) {
            if (offset_ >= Max_Offset() && page_ + 1 < Count())
                Go(page_ + 1, 0);
            else
                Go(page_, o);
        } else if (o < 0) {
            if (offset_ == 0 && page_ > 0)
                Go(page_ - 1, Max_Offset());
            else
                Go(page_, 0);
        } else
            Go(page_, o);
    }

    void Pick(int y) {
        int track = View_H() - Thumb();
        int p = track > 0 && Count() > 1 ? ((y - kBar - Thumb() / 2) * (Count() - 1) + track / 2) / track : 0;
        Go(p, 0);
    }

    int Thumb() const { return std::max(20, View_H() / std::max(1, Count())); }

    cairo_surface_t* Page_Surface() {
        if (shown_ && shown_page_ == page_) return shown_;
        if (shown_) cairo_surface_destroy(shown_);
        Png_Reader r{&pages_[size_t(page_)]};
        shown_ = cairo_image_surface_create_from_png_stream(Read_Png, &r);
        shown_page_ = page_;
        return shown_;
    }

    void Draw() {
        int W = NPIXEL_X, H = NPIXEL_Y;
        pxView(0, 0, W - 1, H - 1);
        pxFgc(Nearest_RGB_Color(96, 96, 96));
        pxRect(0, kBar, W - kSlider - 1, H - 1);
        cairo_surface_t* s = Page_Surface();
        int x0 = std::max(0, (W - kSlider - pw_) / 2), y0 = kBar + kGap - offset_;
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            int stride = cairo_image_surface_get_stride(s);
            int sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
            std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
            uint32_t* target = plat::gfx::Target();
            for (int y = 0; target && y < sh; ++y) {
                int ty = y0 + y;
                if (ty < kBar || ty >= H) continue;
                const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
                for (int x = 0; x < sw; ++x) {
                    int tx = x0 + x;
                    if (tx < 0 || tx >= W - kSlider) continue;
                    target[size_t(ty) * W + tx] = row[x] & 0xFFFFFFu;
                }
            }
        }
        // Title bar: title, page number, close button.
        pxFgc(GetQRNColor(-1));
        pxRect(0, 0, W - 1, kBar - 1);
        pxFgc(BLACK_CI);
        Pop_RFont(0);
        pxText(6, 15, title_.c_str(), -1);
        char buf[64];
        std::snprintf(buf, sizeof buf, "Seite %d von %d", page_ + 1, Count());
        pxText(W - kBar - 8 - pxQTxX(buf, -1), 15, buf, -1);
        pxFgc(Nearest_RGB_Color(200, 60, 60));
        pxRect(W - kBar + 2, 2, W - 3, kBar - 3);
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxText(W - kBar + 7, 15, "X", 1);
        Push_RFont();
        // Slider: the track and the thumb at the page's place.
        pxFgc(Nearest_RGB_Color(200, 200, 200));
        pxRect(W - kSlider, kBar, W - 1, H - 1);
        int track = View_H() - Thumb();
        int ty = kBar + (Count() > 1 ? track * page_ / (Count() - 1) : 0);
        pxFgc(Nearest_RGB_Color(120, 120, 120));
        pxRect(W - kSlider + 2, ty, W - 3, ty + Thumb() - 1);
        pxFlsh();
        if (frame_hook) frame_hook(page_, offset_);
    }

    std::vector<std::string> pages_;
    int pw_, ph_;
    std::string title_;
    int page_ = 0, offset_ = 0;
    bool dragging_ = false;
    cairo_surface_t* shown_ = nullptr;
    int shown_page_ = -1;
};

} // namespace

namespace grft {

void Set_List_Viewer_Frame_Hook(std::function<void(int, int)> hook) {
    frame_hook = std::move(hook);
}

bool View_List_Document(const Document& doc, const std::string& base_folder,
                        const std::string& title) {
    if (!plat::Display_Is_Window()) return false;
    // The page fills the width of the window less the slider and the margins.
    double px_per_cm = double(NPIXEL_X - kSlider - 2 * kGap) / Page_Setup{}.width;
    std::vector<std::string> pages;
    int pw = 0, ph = 0;
    Render_Report report;
    if (!Render_Page_Images(doc, base_folder, px_per_cm, &pages, &pw, &ph, &report)) return false;
    for (const auto& m : report.problems)
        std::fprintf(stderr, "%s\n", m.c_str());
    std::vector<uint32_t> saved;
    {
        std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
        if (uint32_t* t = plat::gfx::Target()) saved.assign(t, t + size_t(NPIXEL_X) * NPIXEL_Y);
    }
    Viewer(std::move(pages), pw, ph, title).Run();
    {
        std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
        if (uint32_t* t = plat::gfx::Target(); t && saved.size() == size_t(NPIXEL_X) * NPIXEL_Y)
            std::copy(saved.begin(), saved.end(), t);
    }
    pxFlsh();
    return true;
}

} // namespace grft

struct OLITable {
    grft::Document doc;
    std::string text;
};

namespace {
std::string last_sheet_path; // the PDF of the last headless table sheet
}

extern "C" {

int printOLITable(OLITable* table, FILE* file) {
    if (!table || !file) return 0;
    const std::string& t = table->text;
    return std::fwrite(t.data(), 1, t.size(), file) == t.size() && !std::ferror(file) ? 1 : 0;
}

OLITable* readOLITableFromFILE(FILE* file) {
    if (!file) return nullptr;
    std::string text, line;
    char buf[512];
    bool inside = false;
    while (std::fgets(buf, sizeof buf, file)) {
        line += buf;
        if (line.empty() || line.back() != '\n') {
            if (!std::feof(file)) continue; // the rest of a long line
        }
        std::string bare = line;
        while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r'))
            bare.pop_back();
        if (!inside && bare.rfind("#SHOWTABLE", 0) == 0) inside = true;
        if (inside) text += bare + "\n";
        line.clear();
        if (inside && bare.rfind("#END_OF_TEXT", 0) == 0) break;
    }
    if (!inside) return nullptr;
    auto* t = new OLITable;
    t->text = text;
    grft::Parse_Oli(text, t->doc, "table");
    bool table = false;
    for (const grft::Block& b : t->doc.blocks)
        table = table || b.kind == grft::BlockKind::Table;
    if (!table) {
        delete t;
        return nullptr;
    }
    return t;
}

int OLITablePropSheet(const char* title, int, OLITable* table, const int32_t*) {
    if (!table) return 0;
    std::string name = title ? title : "";
    if (grft::View_List_Document(table->doc, ".", name)) return 1;
    // Headless: the table as a PDF in the TEMP folder, named after the title.
    std::string file;
    for (char c : name)
        file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (file.empty()) file = "Tabelle";
    const char* temp = QRNGetEnv("TEMP");
    std::string pdf = std::string(temp ? temp : "/tmp") + "/" + file + ".pdf";
    grft::Render_Report rep;
    bool ok = grft::Render_Pdf(table->doc, pdf, ".", &rep);
    plat::Log_Line(("[Tabelle: " + name + "] -> " + pdf).c_str());
    if (ok) last_sheet_path = pdf;
    return ok ? 1 : 0;
}

int OLITablePropSheetEx(OLITable* table, const char* title, void*, int options) {
    return OLITablePropSheet(title, options, table, nullptr);
}

const char* Last_OLITable_Sheet_Path(void) {
    return last_sheet_path.c_str();
}

OLITable* newEmptyOLITable(void) { return new OLITable; }

void deleteOLITable(OLITable* table) {
    delete table;
}

int OLITable_Row_Count(const OLITable* table) {
    if (!table) return 0;
    for (const grft::Block& b : table->doc.blocks)
        if (b.kind == grft::BlockKind::Table) return int(b.lines.size());
    return 0;
}
}

namespace {

// The help files of the program (Init_Helpview, then Append_Helpfile): each its folder and
// name, the first the main one; the page last shown.
struct Help_Files {
    struct File {
        std::string folder, name;
        std::string named; // as the program named it
    };
    std::vector<File> files;
    std::string last_page;
};
Help_Files& Help() {
    static Help_Files h;
    return h;
}

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The page of the key in a help file: the lines after its line "#TOPIC <key>" up to the next
// such line (the key found case-insensitively); the first page for no key. False without it.
bool Help_Page(const std::string& path, const std::string& key, std::vector<std::string>& page) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string text;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    bool in = false, found = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#TOPIC ", 0) == 0) {
            if (in) break;
            std::string k = line.substr(7);
            while (!k.empty() && k.back() == ' ') k.pop_back();
            in = key.empty() || Upper(k) == Upper(key);
            found |= in;
            continue;
        }
        if (in) page.push_back(line);
    }
    while (!page.empty() && page.back().empty()) page.pop_back();
    return found;
}

// A page as a list text: its first line the bold heading, every line set in by one blank.
std::string Help_List_Text(const std::vector<std::string>& page) {
    std::string t = "#SHOWTEXT\n";
    for (size_t i = 0; i < page.size(); ++i)
        t += i == 0 ? " \xCE" "B" + page[i] + "\xCE" "b\n" : " " + page[i] + "\n";
    return t + "#END_OF_TEXT\n";
}

void No_Help(const std::string& topic) {
    Init_Message();
    Set_Message_Title("Hilfe");
    std::string line = "Zum Thema \"" + topic + "\" ist keine Hilfe vorhanden.";
    Fill_Message(line.c_str());
    Draw_Message();
}

}  // namespace

extern "C" int Init_Helpview(const char* folder, const char* file) {
    Help_Files& h = Help();
    h.files.clear();
    h.last_page.clear();
    if (file && *file) h.files.push_back({folder ? folder : "", file, std::string(folder ? folder : "") + "/" + file});
    // The help buttons of the sheets show their pages from now on.
    Set_Help_Button_Handler(h.files.empty() ? nullptr : Helpview);
    return !h.files.empty();
}

extern "C" int Append_Helpfile(const char* path) {
    const std::string p = path ? path : "";
    const size_t slash = p.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (name.empty()) return 0;
    Help_Files& h = Help();
    for (const Help_Files::File& f : h.files)
        if (Upper(f.name) == Upper(name)) return 1; // looked for already
    h.files.push_back({slash == std::string::npos ? std::string() : p.substr(0, slash), name, p});
    Set_Help_Button_Handler(Helpview);
    return 1;
}

extern "C" const char* Last_Help_Page(void) { return Help().last_page.c_str(); }

extern "C" int Helpfile_Count(void) { return int(Help().files.size()); }
extern "C" const char* Helpfile(int index) {
    const Help_Files& h = Help();
    return index >= 0 && index < int(h.files.size()) ? h.files[size_t(index)].named.c_str() : nullptr;
}

extern "C" int Helpview(const char* topic) {
    std::string t = topic ? topic : "";
    Help_Files& h = Help();
    if (!h.files.empty()) {
        // Pages by key of the program's help files, in their order (no key: the main file's
        // first page): each the installation's copy in the program folder, else the one in the
        // folder it was named with. A topic is only a key.
        std::string path;
        std::vector<std::string> page;
        for (const Help_Files::File& f : h.files) {
            std::string at;
            for (const std::string& dir : {std::string(CurOb_Programpath()), f.folder})
                if (at.empty() && !dir.empty()) at = plat::Find_Existing(dir + "/" + f.name);
            if (!at.empty() && Help_Page(at, t, page)) {
                path = at;
                break;
            }
            page.clear();
        }
        if (path.empty()) {
            No_Help(t);
            return 0;
        }
        h.last_page = Help_List_Text(page);
        if (plat::Display_Is_Window()) {
            grft::Document doc;
            grft::Parse_Oli(h.last_page, doc, "Hilfe");
            if (grft::View_List_Document(doc, ".", "Hilfe: " + (page.empty() ? t : page[0])))
                return 1;
        }
        plat::Log_Line(("[Hilfe] " + (t.empty() ? std::string("*") : t) + " -> " + path).c_str());
        return 1;
    }
    // A topic is a plain name: separators and dots would lead out of the help folder.
    bool plain = !t.empty() && t.find_first_of("/\\:.") == std::string::npos;
    std::string path;
    if (plain) {
        std::string folder = CurOb_Programpath();
        if (folder.empty()) folder = ".";
        path = plat::Find_Existing(folder + "/help/" + t + ".lst");
    }
    if (path.empty()) {
        No_Help(t);
        return 0;
    }
    if (plat::Display_Is_Window()) {
        grft::Document doc;
        grft::Parse_Oli_File(path, doc);
        size_t slash = path.find_last_of('/');
        if (grft::View_List_Document(doc, path.substr(0, slash), "Hilfe: " + t)) return 1;
    }
    plat::Log_Line(("[Hilfe] " + t + " -> " + path).c_str());
    return 1;
}

const grft::Document* grft::OLITable_Document(const OLITable* table) {
    return table ? &table->doc : nullptr;
}
