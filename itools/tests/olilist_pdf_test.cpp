// A print list written through the text writer and the layout calls, rendered to PDF and read
// back with poppler's text extraction.
#include "oli_capture.h"
#include "olitext.h"
#include "vemogrft/pdf.h"
#include "vemogrft/writer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Make_Png(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 40);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.8);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 0.8, 0);
    cairo_arc(cr, 30, 20, 12, 0, 6.3);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

// Writes the list of the test into f.
void Write_List(FILE* f, const std::string& png) {
    Oli_Writer_End(nullptr);
    Oli_Writer_Begin();
    OLI_setPageHeaderString(f, "Pos. 1 Decke \x81"
                               "ber EG"); // über
    OLI_setBookmark(f, 16, "\xCE@1. Eingabedaten");
    const double stop = 0.8;
    Oli_Para_Set_Style(5);
    Oli_Para_Set_Tabs(1, nullptr, &stop, 1);
    Write_Oli_Text(f, "\xCE@1.\xCEtEingabedaten\n");
    Oli_Writer_End(f);
    Oli_Writer_Begin();
    Write_Oli_Text(f, "Beton C30/37: f\xCE\\ck\xCEr = %.1f N/mm\xFD, \xC0\xCE\\c\xCEr = %.2f\n",
                   30.0, 1.5);
    Write_Oli_Text(f, "\xE5\xCE\\c\xCEr = 12.3 %s 18.0 N/mm\xFD (0.6 f\xCE\\ck\xCEr)\n",
                   Compare_Symbol(12.3f, 18.0f));
    Write_Oli_Text(f, "Die Durchbiegung ist \xCE_nicht\xCEr erf\x81llt, \xCE"
                      "bStahlgr\x94\xE1"
                      "e\xCEr "
                      "A\xCE\\s\xCEr = 5.24 cm\xFD/m, Temperatur 20\xF8"
                      "C\n");
    Oli_Para_Add_Space(0.3);
    Write_Oli_Text(f, "\xCEHFehler:\xCEr Ende der Liste \x84 %s\n",
                   "gepr\x81"
                   "ft");
    std::string longtext;
    for (int i = 0; i < 150; ++i)
        longtext += "Wort" + std::to_string(i) + " ";
    Write_Oli_Text(f, "%sSchluss\n", longtext.c_str());
    Oli_Writer_End(f);

    std::fputs("\n#SHOWTABLE\n 1 0 0\n Lastf\x84lle\n 1 1 -1 -1 2\n 5.000000 30.000000\n"
               " \xCErNr  \xCErBezeichnung         \xCErg\xCE\\k\n"
               "      \xCEr                    \xCErkN/m\xFD\n"
               "   1  Eigengewicht           6.25 \xCE{\xCEL 0 -1 -1 1 1 }\n"
               "   2  Schnee                 \xCE"
               "b0.75\xCEr \xCE{\xCER 3 -1 -1 -1 -1 }\n"
               "#END_OF_TEXT\n",
               f);
    OLI_setBookmark(f, 17, nullptr);
    OLI_setBookmark(f, 16, "2. Ergebnisse");
    OLI_reserveSpaceCM(f, 40.0f); // more than a page: the drawing starts a new page
    std::fputs("\n#SHOWGRAFIC\n0 1 0\n Systemskizze\n0 0 1\n Bild 1: Platte\n-1\n0 10 0 5\n"
               " 4 2\n 1  0.000000 0.000000 10.000000 0.000000\n"
               " 1  0.000000 0.000000 0.000000 5.000000\n"
               "51 200 220 255\n 18 4 1.000000 1.000000 6.000000 1.000000 6.000000 4.000000 "
               "1.000000 4.000000 \n"
               " 4 1\n 38 2 0.200000 0.100000 0\n 1  1.000000 1.000000 6.000000 4.000000\n"
               " 38 0   0\n 13 0.350000\n"
               " 9 3.500000 2.500000 3.500000 2.500000 210 \xAEPos. 1 \xE5\xAF\n"
               " 14 90.000000 0\n 10 0.500000 2.500000 0.500000 2.500000 466 \xAEl = 3.0 m\xAF\n"
               " -1\n#END_OF_TEXT\n",
               f);
    OliPictureBlock pb{};
    pb.kind = 1;
    pb.x_max = 6;
    pb.y_max = 4;
    Write_Picture_Block_Header(f, &pb);
    OliPictureOptions po{0x1002, 300, 1, 1, 6, 4};
    Write_Picture_Record(f, 0, 0, png.c_str(), &po);
    Write_Picture_End(f);
    OLI_setBookmark(f, 17, nullptr);
}

TEST(OliListPdf, WrittenListReadsBackFromThePdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    std::string dir = testing::TempDir() + std::to_string(getpid()) + "_olilist_pdf";
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
    std::string list = dir + "/LISTE.OLI";
    FILE* f = std::fopen(list.c_str(), "wb");
    ASSERT_TRUE(f);
    Write_List(f, Make_Png(dir + "/foto.png"));
    std::fclose(f);

    grft::Render_Report rep;
    std::string pdf = grft::Pdf_Path_For(list);
    ASSERT_TRUE(grft::Render_Oli_File(list, pdf, &rep));
    EXPECT_TRUE(rep.problems.empty()) << rep.problems[0];
    EXPECT_EQ(rep.pages, 2);
    std::string info = Shell_Output("pdfinfo '" + pdf + "'");
    size_t pages_at = info.find("Pages:");
    ASSERT_NE(pages_at, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + pages_at + 6), 2) << info;

    std::string page1 = Shell_Output("pdftotext -f 1 -l 1 '" + pdf + "' -");
    std::string page2 = Shell_Output("pdftotext -f 2 -l 2 '" + pdf + "' -");
    for (const char* want :
         {"Eingabedaten", "Beton C30/37", "30.0 N/mm²", "γ",          "= 1.50",    "σ",
          "< 18.0",       "nicht",        "erfüllt",    "Stahlgröße", "cm²/m",     "20°C",
          "Fehler:",      "ä geprüft",    "Wort149",    "Schluss",    "Lastfälle", "Eigengewicht",
          "Schnee",       "kN/m²",        "Seite 1"})
        EXPECT_NE(page1.find(want), std::string::npos) << want << "\n" << page1;
    for (const char* want :
         {"Pos. 1 Decke über EG", "Systemskizze", "Pos. 1 σ", "Bild 1: Platte", "Seite 2"})
        EXPECT_NE(page2.find(want), std::string::npos) << want << "\n" << page2;
    EXPECT_EQ(page1.find("Systemskizze"), std::string::npos);
    // Both headings are entries of the PDF outline.
    std::string raw = Shell_Output("cat '" + pdf + "'");
    EXPECT_NE(raw.find("/Outlines"), std::string::npos);
    EXPECT_NE(raw.find("(1. Eingabedaten)"), std::string::npos);
    EXPECT_NE(raw.find("(2. Ergebnisse)"), std::string::npos);
}

} // namespace
