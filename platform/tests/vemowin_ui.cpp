#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "vemowin/ui.h"

namespace {

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(MessageBox, ScriptedAnswerFirstElseDefaultAndLogged) {
    char templ[] = "/tmp/uitestXXXXXX";
    std::string d = mkdtemp(templ);
    std::string script = d + "/answers", log = d + "/log.txt";
    std::ofstream(script) << "# answers of the test\nno\n  yes \n";
    setenv("VEMO_ANSWERS", script.c_str(), 1);
    setenv("VEMO_LOG", log.c_str(), 1);
    int before = plat::Message_Count();

    Init_Message();
    Fill_Message("Gleiches Bauteil");
    Fill_Message("(ABCD)");
    EXPECT_EQ(Answer_is_Yes(1), 0); // scripted "no" beats the preset
    Init_Message();
    Fill_Message("Und jetzt?");
    EXPECT_EQ(Answer_is_Yes(0), 1); // scripted "yes"
    Init_Message();
    Fill_Message("Weiter?");
    EXPECT_EQ(Answer_is_Yes(1), 1); // script used up: the preset at once
    EXPECT_EQ(Answer_is_Yes(0), 0);
    PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"\nzweite Zeile", "Gr\x94\xE1"
                                                                          "e");
    Init_Message();
    Fill_Message(" Bitte etwas Geduld ");
    Show_Message();
    Quit_Message();
    EXPECT_EQ(plat::Message_Count() - before, 6);

    std::string text = Slurp(log);
    EXPECT_NE(text.find("[Frage] Gleiches Bauteil | (ABCD) -> Nein\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Frage] Weiter? -> Ja (Vorgabe)\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("[Meldung] Fehler beim Anzeigen der Tabelle \"Größe\" | zweite Zeile -> OK\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("[Hinweis]  Bitte etwas Geduld \n"), std::string::npos) << text;
    unsetenv("VEMO_ANSWERS");
    unsetenv("VEMO_LOG");
}

TEST(MessageBox, TitleIsLoggedAndClearedByTheNextBox) {
    char templ[] = "/tmp/uitestXXXXXX";
    std::string d = mkdtemp(templ);
    std::string log = d + "/log.txt";
    setenv("VEMO_LOG", log.c_str(), 1);
    Init_Message();
    Set_Message_Title("FEHLER !!!");
    Fill_Message("Gr\x94\xE1" "e");
    Draw_Message();
    Init_Message();
    Fill_Message("ohne Titel");
    Draw_Message();
    std::string text = Slurp(log);
    EXPECT_NE(text.find("[Meldung: FEHLER !!!] Größe -> OK\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Meldung] ohne Titel -> OK\n"), std::string::npos) << text;
    unsetenv("VEMO_LOG");
}

} // namespace
