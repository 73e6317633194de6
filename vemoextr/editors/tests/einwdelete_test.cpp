#include "vemoextr/editors/einwdelete.h"

#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <sstream>

using namespace einwfix;

namespace {

std::string trimmed_name(const char* name) {
    std::string s(name);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

struct Delete : SheetTest {
    std::string log;
    void SetUp() override {
        SheetTest::SetUp();
        Reset();
        Einw_Reset_Current();
        log = dir + "/log";
        setenv("VEMO_LOG", log.c_str(), 1);
        plat::Message_Push_Answer(-1);
    }
    void TearDown() override {
        Reset();
        Einw_Reset_Current();
        plat::Message_Push_Answer(-1);
        unsetenv("VEMO_LOG");
        SheetTest::TearDown();
    }
    std::string Log() const { return File_Text(log); }
    static std::vector<int> Numbers() {
        std::vector<int> out;
        for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
            out.push_back(l->number);
        return out;
    }
    // A click on the button of the load-image warning whose left edge is at dx of the sheet.
    static std::string Click_Warning_Button(int dx) {
        int left = NPIXEL_X / 2 - 119, top = NPIXEL_Y / 2 - 139, right = left + 238, bottom = top + 277;
        Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
        const std::string at = std::to_string(left + dx + 9) + " " + std::to_string(top + 236 + 8);
        return "press " + at + "\nrelease " + at + "\n";
    }
};

TEST_F(Delete, AnActionKeepsItsLoadCasesAndTakesItsFoldersWithTheirs) {
    EditorEinwirkung* a = Action(1);
    EditorEinwirkung* b = Action(2);
    Lastfall(1, a, nullptr, 1, 1, "eins");
    Lastfall(2, a, nullptr, 1, 1, "zwei");
    EditorLastfallordner* f = Folder(a, nullptr);
    Lastfall(3, a, f, 1, 1, "drei");
    Einw_Current().action = a;
    plat::Message_Push_Answer(0);
    EinwShow show{};
    EXPECT_EQ(Einw_Delete_Current(&show), 0);
    EXPECT_EQ(Einw_Actions().count, 2);
    // The question names the load case that goes with the folder.
    EXPECT_NE(Log().find("aktuelle Einwirkung l"), std::string::npos);
    EXPECT_NE(Log().find("1 Lastf"), std::string::npos);
    EXPECT_NE(Log().find("3: drei"), std::string::npos);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(Einw_Actions().count, 1);
    EXPECT_EQ(Einw_Folders().count, 0);
    ASSERT_EQ(Numbers(), (std::vector<int>{1, 2}));
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next) {
        EXPECT_EQ(l->action, nullptr);
        EXPECT_EQ(l->folder, nullptr);
    }
    EXPECT_EQ(show.kind, 0);
    EXPECT_EQ(show.record, b);
    EXPECT_EQ(Einw_Current().action, b);
    // The only action left: the start page.
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(show.kind, -1);
}

TEST_F(Delete, TheBlockAndFixedOrProtectedLoadCasesRefuse) {
    EditorEinwirkung* a = Action(1);
    EditorLastfallordner* f = Folder(a, nullptr);
    EditorLastfall* in_folder = Lastfall(1, a, f);
    Lastfall(2, nullptr);
    EinwShow show{};
    // The Del key while the page blocks deleting: nothing, no question.
    Einw_Current().action = a;
    Einw_Current().delete_block = 1;
    const int boxes = plat::Message_Count();
    EXPECT_EQ(Einw_Delete_Current(&show), 0);
    EXPECT_EQ(plat::Message_Count(), boxes);
    Einw_Current().delete_block = 0;
    struct Case {
        int flags, protected_lf;
        const char* message;
    };
    for (const Case& c : {Case{0x4, -1, "fest vorgegeben"}, Case{0, in_folder->id, "gesch\xC3\xBCtzt"}}) {
        Einw_Current().flags = c.flags;
        Einw_Current().protected_ids[1] = c.protected_lf;
        for (int what = 0; what < 3; what++) {
            Einw_Current().action = what == 0 ? a : nullptr;
            Einw_Current().folder = what == 1 ? f : nullptr;
            Einw_Current().without_action = what == 2;
            if (what == 2 && c.flags == 0) continue; // the protected one has an action
            plat::Message_Push_Answer(1);
            EXPECT_EQ(Einw_Delete_Current(&show), 0) << what;
            EXPECT_EQ(Einw_Lastfaelle().count, 2) << what;
            EXPECT_NE(Log().find(c.message), std::string::npos);
        }
    }
    plat::Message_Push_Answer(-1);
    // Without fixed or protected load cases the folder goes with its load case.
    Einw_Current() = {};
    Einw_Current().protected_ids[1] = -1;
    Einw_Current().folder = f;
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(Numbers(), (std::vector<int>{2}));
    EXPECT_EQ(show.kind, 0);
    EXPECT_EQ(show.record, a);
    // The group of the load cases without action: no question.
    Einw_Current().folder = nullptr;
    Einw_Current().without_action = 1;
    const int before = plat::Message_Count();
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(plat::Message_Count(), before);
    EXPECT_EQ(Einw_Lastfaelle().count, 0);
    EXPECT_EQ(Einw_Current().without_action, 0);
}

TEST_F(Delete, TheThreeLoadCaseQuestions) {
    EditorEinwirkung* a = Action(1);
    EditorLastfall* l = Lastfall(1, a);
    Einw_Current().load_case = l;
    // Without the hook.
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Einw_Confirm_Delete_Lastfall(), 0);
    EXPECT_NE(Log().find("mitgel\xC3\xB6scht!"), std::string::npos);
    // With the hook and no load images: the short question.
    static int images;
    Einw_Set_Load_Image_Hook([](int) { return images; });
    images = 0;
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Confirm_Delete_Lastfall(), 1);
    EXPECT_NE(Log().find("Nachfrage"), std::string::npos);
    // Three and one load images: the warning sheet; closed without a button it keeps the load
    // case, its delete button deletes.
    for (int n : {3, 1}) {
        images = n;
        const int boxes = plat::Message_Count();
        Script("");
        EXPECT_EQ(Einw_Confirm_Delete_Lastfall(), 0) << n;
        EXPECT_EQ(plat::Message_Count(), boxes);
        Script(Click_Warning_Button(86));
        EXPECT_EQ(Einw_Confirm_Delete_Lastfall(), 0) << n;
        Script(Click_Warning_Button(128));
        EXPECT_EQ(Einw_Confirm_Delete_Lastfall(), 1) << n;
    }
    // Deleting through it.
    images = 3;
    Script(Click_Warning_Button(128));
    EinwShow show{};
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(Einw_Lastfaelle().count, 0);
    EXPECT_EQ(show.kind, 0);
}

TEST_F(Delete, ImperfectionsAndTheNextCurrent) {
    Imperfektion(1);
    EditorImperfektion* second = Imperfektion(2);
    Einw_Current().imperfection = second;
    EinwShow show{};
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Einw_Delete_Current(&show), 1);
    EXPECT_EQ(show.kind, 3);
    EXPECT_EQ(show.record, Einw_Imperfektionen().head);
    EXPECT_EQ(Einw_Imperfektionen().count, 1);
}

TEST_F(Delete, RenumberingFollowsTheTree) {
    EditorEinwirkung* a = Action(7);
    EditorEinwirkung* b = Action(3);
    EditorLastfallordner* f = Folder(a, nullptr);
    EditorLastfallordner* sub = Folder(a, f);
    Lastfall(50, a, nullptr, 1, 1, "A lose");
    Lastfall(40, nullptr, nullptr, 1, 1, "frei");
    Lastfall(30, a, f, 1, 1, "in f");
    Lastfall(20, b, nullptr, 1, 1, "B");
    Lastfall(10, a, sub, 1, 1, "in sub");
    Imperfektion(9);
    Einw_Renumber(0, 1, 0);
    std::vector<std::string> order;
    for (const EditorLastfall* l = Einw_Lastfaelle().head; l; l = l->next)
        order.push_back(std::to_string(l->number) + trimmed_name(l->name));
    EXPECT_EQ(order, (std::vector<std::string>{"1in sub", "2in f", "3A lose", "4B", "5frei"}));
    EXPECT_EQ(a->number, 7);
    EXPECT_EQ(b->number, 3);
    EXPECT_EQ(Einw_Imperfektionen().head->number, 9);
    Einw_Renumber(1, 0, 1);
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(Einw_Imperfektionen().head->number, 1);
}

TEST_F(Delete, TheRenumberingSheetCancelsWithoutAnAnswer) {
    Lastfall(5, Action(4));
    Script("");
    EXPECT_EQ(Einw_Renumber_Sheet(), 0);
    EXPECT_EQ(Einw_Lastfaelle().head->number, 5);
}

} // namespace
