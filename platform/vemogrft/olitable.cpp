// List tables in property sheets (headless: as PDF).
#include "olitable.h"

#include <cstdlib>
#include <string>

#include "doc.h"
#include "pdf.h"
#include "vemowin/core.h"

// Parses list text from an open stream into a document behind an opaque handle, then shows it by
// rendering a PDF under a temporary name and logging the path. Handles come from
// readOLITableFromFILE and end in deleteOLITable.
struct OLITable {
    grft::Document doc;
};

namespace {
std::string last_sheet;
}

extern "C" {

OLITable* readOLITableFromFILE(FILE* file) {
    if (!file) return nullptr;
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    if (std::ferror(file) || text.empty()) return nullptr;
    auto* table = new OLITable;
    grft::Parse_Oli(text, table->doc, "table");
    // Parse problems are only printed; the caller still gets a table.
    for (const auto& p : table->doc.problems) std::fprintf(stderr, "%s\n", p.c_str());
    return table;
}

int OLITablePropSheetEx(OLITable* table, const char* title, void*, int) {
    if (!table) return 0;
    std::string base = plat::Make_Temp_File("", "OLT");
    if (base.empty()) return 0;
    // Only the unique name is needed, since the PDF goes to that name plus .pdf.
    std::remove(base.c_str());
    std::string pdf = base + ".pdf";
    if (!grft::Render_Pdf(table->doc, pdf, "")) return 0;
    // Set after rendering succeeds, so a failed sheet keeps the previous path.
    last_sheet = pdf;
    std::string line = "[Tabelle: " + plat::Cp850_To_Utf8(title ? title : "") + "] " + pdf + "\n";
    const char* log = std::getenv("VEMO_LOG");
    FILE* f = log && *log ? plat::Fopen(log, "a") : nullptr;
    std::fputs(line.c_str(), f ? f : stderr);
    if (f) std::fclose(f);
    return 1;
}

void deleteOLITable(OLITable* table) { delete table; }

// The pointer is into last_sheet, so the next successful sheet can invalidate it.
const char* Last_OLITable_Sheet_Path(void) { return last_sheet.c_str(); }
}
