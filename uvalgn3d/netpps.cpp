// Plot settings reader and the page-record routines.
#include "netpps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vemowin/core.h"

// Holds the process-wide plot settings, fills them from the plot-control file and fits a model
// extent onto a page. A read looks up each section by its key from the start of the file, takes
// the numbers that follow and, when the flags ask for it, a page record whose scale replaces that
// of the section. Values absent from the file mostly keep what the settings held before, so an
// earlier read shows through until Plot_Settings_Reset is called.
Plot_Settings plot_settings;

namespace {

// The reset runs during static initialisation. This object must stay below plot_settings, since
// objects of one source file are constructed in the order of their definition.
struct Settings_Once {
    Settings_Once() { Plot_Settings_Reset(); }
} settings_once;

// A text between the bytes 0xAE and 0xAF after blanks and line ends; empty without the opening
// byte. At most 100 bytes are read.
std::string quoted_name(FILE* f) {
    int c;
    do
        c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != 0xAE) {
        // The byte goes back to the stream, so the next read starts at the same place.
        if (c != EOF) std::ungetc(c, f);
        return std::string();
    }
    std::string s;
    while ((c = std::fgetc(f)) != EOF && c != 0xAF && s.size() < 99)
        s += char(c);
    return s;
}

// The flags word from the rest of the line; the fallback when the rest holds none.
int32_t rest_flags(FILE* f, int32_t fallback) {
    char line[100];
    if (!std::fgets(line, sizeof line, f)) return fallback;
    int v;
    // The %i conversion also takes hexadecimal and octal: 0x1000 gives 4096 and 010 gives 8.
    return std::sscanf(line, " %i", &v) == 1 ? v : fallback;
}

void page_if_flagged(FILE* f, Plot_Section& s) {
    if (!(s.flags & 0x1000)) return;
    // When the page record cannot be read, the page takes the fallback values but the section
    // keeps its own scale.
    if (PAGE_RECORD_READ(f, &s.page)) s.scale = s.page.scale;
}

} // namespace

void Plot_Settings_Reset() {
    Plot_Settings& p = plot_settings;
    for (std::string& t : p.title)
        t = std::string(52, ' ');
    p.erfas = Plot_Section{1, 50.0f, {0, 0, 0, 0}, 1, {50, 50, 50, 3.0f, 0}};
    p.conplo = Plot_Section{3, 50.0f, {0, 0, 0, 0}, 0, {50, 50, 50, 2.5f, 0}};
    p.numplo = Plot_Section{1, 50.0f, {0, 0, 0, 0}, 0, {50, 50, 50, 3.0f, 0}};
    p.sysplo = Plot_Section{1, 50.0f, {0, 0, 0, 0}, 0, {50, 50, 50, 3.0f, 0}};
}

extern "C" {

int32_t SETTINGS_FIND_KEY(FILE* file, const char* key, const int32_t* from_start) {
    if (!file) return 0;
    if (*from_start) std::rewind(file);
    size_t n = std::strlen(key);
    char line[81];
    while (std::fgets(line, sizeof line, file)) {
        size_t len = std::strlen(line);
        // a longer line is read on to its end
        if (len > 0 && line[len - 1] != '\n') {
            int c;
            // Without this the remainder of a long line would be compared as if it were a line of
            // its own. It also leaves the file at the line after the key, where the values are
            // read.
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        // Only the beginning of the line is compared, so any text may follow the key.
        if (std::strncmp(line, key, n) == 0) return 1;
    }
    return 0;
}

int32_t PAGE_RECORD_READ(FILE* file, Page_Record* r) {
    if (!file || !r) return 0;
    Page_Record t;
    // Reading into a local record keeps the result whole: the caller gets all five values read or
    // the complete fallback, never a mixture.
    if (std::fscanf(file, " %f%f%f%f%d", &t.scale, &t.height, &t.width, &t.size, &t.mode) == 5) {
        *r = t;
        return 1;
    }
    *r = Page_Record{50.0f, 50.0f, 50.0f, 3.5f, 0};
    return 0;
}

int32_t PAGE_RECORD_WRITE(FILE* file, const Page_Record* r) {
    if (!file || !r) return 0;
    return std::fprintf(file, "%f %f %f %f %d\n", double(r->scale), double(r->height),
                        double(r->width), double(r->size), r->mode) > 0
               ? 1
               : 0;
}

void PLOT_SETTINGS_READ(const char* id, int id_len) {
    Plot_Settings& p = plot_settings;
    for (std::string& t : p.title)
        t = std::string(52, ' ');
    FILE* f = nullptr;
    // At most four characters of the identifier form the file name: ABCDEF opens ABCD.PPS.
    if (id && id_len > 0) f = plat::Fopen(std::string(id, size_t(std::min(id_len, 4))) + ".PPS", "rb");
    if (!f) {
        const char* dram = std::getenv("DRAM");
        // Without any file the titles are already blank, while the sections keep their present
        // values.
        if (!dram) return;
        std::string path = std::string(dram) + "\\SINDAKEL.PPS";
        if (path.size() > 259) return;
        f = plat::Fopen(path, "rb");
        if (!f) return;
    }
    // Every search starts at the top of the file, so the sections may stand in any order.
    int32_t rewind = 1;
    if (SETTINGS_FIND_KEY(f, "#TITLE", &rewind))
        for (std::string& t : p.title)
            t = quoted_name(f).substr(0, 52);
    if (SETTINGS_FIND_KEY(f, "#ERFAS", &rewind)) {
        Plot_Section& s = p.erfas;
        int first;
        float v[5];
        int got = std::fscanf(f, "%d%f%f%f%f%f", &first, &v[0], &v[1], &v[2], &v[3], &v[4]);
        if (got >= 1) s.first = first;
        if (got >= 2) s.scale = v[0];
        // The count includes the first two values: with three numbers read, only more[0] is set
        // and the other three stay as they were.
        for (int k = 0; k < 4 && k + 3 <= got; ++k)
            s.more[k] = v[k + 1];
        s.flags = rest_flags(f, 1);
        page_if_flagged(f, s);
    }
    if (SETTINGS_FIND_KEY(f, "#CONPLO", &rewind)) {
        Plot_Section& s = p.conplo;
        int first;
        float sc;
        int got = std::fscanf(f, "%d%f", &first, &sc);
        if (got >= 1) s.first = first;
        if (got >= 2) s.scale = sc;
        s.flags = rest_flags(f, 0);
        page_if_flagged(f, s);
    }
    for (auto [key, sec] : {std::pair{"#NUMPLO", &p.numplo}, std::pair{"#SYSPLO", &p.sysplo}}) {
        if (!SETTINGS_FIND_KEY(f, key, &rewind)) continue;
        int first, flags;
        float sc;
        int got = std::fscanf(f, "%d%f%i", &first, &sc, &flags);
        if (got >= 1) sec->first = first;
        if (got >= 2) sec->scale = sc;
        // Missing flags keep their earlier value here, whereas the two sections above fall back to
        // 1 and 0.
        if (got >= 3) sec->flags = flags;
        page_if_flagged(f, *sec);
    }
    std::fclose(f);
}

void PLOT_SCALE_QUERY(float* scale, const char* id, int id_len) {
    // The query reads the file anew each time and so updates all of plot_settings, not just the
    // scale it returns.
    PLOT_SETTINGS_READ(id, id_len);
    float s = plot_settings.sysplo.scale;
    *scale = s > 0 ? s : 50.0f;
}

void PAGE_SCALE_FIT(const float* x1, const float* y1, const float* x2, const float* y2,
                    const float* ox, const float* oy, const float* minw, const float* minh,
                    const Page_Record* r, float* scale, float* shiftx, float* shifty,
                    float* width, float* height) {
    float dx = std::fabs(*x2 - *x1), dy = std::fabs(*y2 - *y1);
    if (*scale <= 0 || (r->mode & 2)) {
        // The factor is page metres per model metre: centimetres less the margin, times 0.01, over
        // the extent. An extent without height gets 1e6, so that the width alone decides.
        float fy = dy <= 0 ? 1e6f : (std::max({r->height, *minh, *oy}) - *oy) * 0.01f / dy;
        bool done = false;
        float f = 0;
        if (dx > 0) {
            float fx = (std::max({r->width, *minw, *ox}) - *ox) * 0.01f / dx;
            f = std::min(fx, fy);
        } else if (dy > 0) {
            f = std::min(fy, 1e6f);
        } else {
            *scale = 1.0001f;
            done = true;
        }
        // Rounding up keeps the drawing within the area: 20.6 m on 50 cm without margin gives 1 /
        // f = 41.2 and the scale 42.0001. A margin that uses up the whole area leaves f at 0 and
        // gives 50.0001.
        if (!done) *scale = f > 0 ? std::ceil(1.0f / f) + 0.0001f : 50.0001f;
    }
    // Without mode bit 1 the area shrinks or grows to margin plus drawing, at 100 cm per metre
    // over the scale.
    if (r->mode & 1) {
        *width = r->width;
        *height = r->height;
    } else {
        *width = *ox + dx * 100.0f / *scale;
        *height = *oy + dy * 100.0f / *scale;
    }
    *width = std::max(*width, *minw);
    *height = std::max(*height, *minh);
    *shiftx = -100.0f * *x1 / *scale;
    *shifty = -100.0f * *y1 / *scale;
}

} // extern "C"
