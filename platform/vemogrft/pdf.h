// Rendering of output lists to PDF (cairo and pango, DejaVu fonts): pages with a footer page
// number, paragraphs, texts and tables with their inline markup and brace commands, drawings as
// vectors, pictures, headings as the PDF outline, page positioning, margins, page breaks and page
// references. State: none between calls. Called by the list printer program, Quick_OLI_View and
// Quick_OLI_Print.
#pragma once

#include "doc.h"

#include <string>
#include <string_view>
#include <vector>

namespace grft {

struct Page_Setup {
    double width = 21.0, height = 29.7; // A4, cm
    double left = 2.5;                  // left edge of the text area, cm
    double text_width = 17.0;           // width of the text area, cm
    double top = 1.5, bottom = 2.0;     // free space above and below the text area, cm
    bool page_numbers = true;
};

struct Render_Report {
    int pages = 0;
    std::vector<std::string> problems; // what could not be shown as written
};

// List text (code page 850 bytes, markup left in) to UTF-8, with the list font's symbol bytes
// (Greek letters, comparison signs, degree, powers, per mille, diameter) as their characters.
std::string List_Text_To_Utf8(std::string_view text);

// The text a line shows: markup codes and brace commands removed, converted to UTF-8.
std::string List_Line_Plain_Utf8(std::string_view line);

// Renders the document into a PDF file; `base_folder` is where picture files named by relative
// paths are looked for. Answers false when the file cannot be written.
bool Render_Pdf(const Document& doc, const std::string& pdf_path, const std::string& base_folder,
                Render_Report* report = nullptr, const Page_Setup& setup = {});

// Renders the pages as pictures of px_per_cm pixels per centimetre, one PNG (as bytes) per
// page, for the list viewer; width and height receive the page size in pixels.
bool Render_Page_Images(const Document& doc, const std::string& base_folder, double px_per_cm,
                        std::vector<std::string>* png_pages, int* width, int* height,
                        Render_Report* report = nullptr, const Page_Setup& setup = {});

// Reads a list file (with its includes) and renders it; parse problems go into the report.
bool Render_Oli_File(const std::string& list_path, const std::string& pdf_path,
                     Render_Report* report = nullptr, const Page_Setup& setup = {});

// The PDF path beside a list file: its extension replaced by ".pdf".
std::string Pdf_Path_For(const std::string& list_path);

} // namespace grft

extern "C" {
// Shows an output-list file; without a window (headless runs) the list is written as a PDF beside
// the file. `folder` is the caller's work folder, used when `path` has no folder. 1 when shown or
// written, else 0; problems are reported on standard error.
int Quick_OLI_View(const char* folder, const char* path);
// Prints an output-list file: here the PDF beside the file. 1 or 0 as above.
int Quick_OLI_Print(const char* folder, const char* path);
}
