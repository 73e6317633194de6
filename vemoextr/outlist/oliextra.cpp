/*
 * Turns version files and collected hints into output-list calls. The version line is placed by
 * moving the left margin for one line, and the hints are copied into message slot 4, which is then
 * drawn as a box.
 */
#include "vemoextr/outlist/oliextra.h"

#include <cctype>
#include <cstring>
#include <string>

#include "vemoextr/dialog/hints.h"
#include "vemoextr/annex/nadapp.h"
#include "olilines.h"
#include "olipage.h"
#include "strtools.h"

namespace {
int g_installed = 0;
}

void Oli_Version_Line(FILE* stream, const char* name) {
    const char* version = Read_Version_File(name);
    std::string text;
    if (version) {
        text = version;
    } else {
        std::string upper = name ? name : "";
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text = (upper + " Version: ???").substr(0, 99);
    }
    double left = Oli_Get_Left_Margin();
    Oli_Set_Left_Margin(stream, left + Oli_Get_Page_Width() + 1 -
                                    0.13333 * static_cast<double>(text.size()));
    Oli_Note_Line_Always(stream, "%s", text.c_str());
    Oli_Set_Left_Margin(stream, left);
}

int Installed_Version_Number(const char* folder) {
    const char* line = Read_Version_File(folder);
    if (!line) return g_installed;
    int len = static_cast<int>(std::strlen(line)), second = 0;
    bool blank = false;
    // The scan leaves out the first and the last character. A line such as "ab", or one without an
    // inner blank, never reaches the parser, so second stays 0 and that 0 replaces the remembered
    // number.
    for (int i = len - 2; i >= 1 && !blank; --i) blank = line[i] == ' ';
    if (len >= 3 && blank) Parse_Version_Text(line, nullptr, &second, nullptr);
    g_installed = second;
    return g_installed;
}

void Hints_To_Oli_Message_Box(FILE* stream) {
    int category = Current_Hint_Category();
    if (!Hints_Enabled() || category < 0) return;
    Message_Slot_Open(4);
    for (int k = 0; k < Hint_Category_Count(category); ++k) {
        std::string text = Hint_Category_Text(category, k);
        // A collected hint ends in a line feed; it is cut so that the box entry holds the text
        // alone.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        Add_Message(4, "\xCE" "b%s", text.c_str());
    }
    Oli_Message_Box(stream, 4, -1);
}
