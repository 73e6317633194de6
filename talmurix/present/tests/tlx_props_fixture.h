// Test pieces of the display property tests: a structure with a box and fixed value and vector
// ranges, and a one-row quantity list over a given registry row.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/viewmodel/tlx_sellist.h"

// A Probe that also answers a vector range and a value range per quantity number.
class Structure : public Probe {
public:
    Box3 vectors = Empty_Box3;
    ValueRange ranges[4] = {Empty_Value_Range, Empty_Value_Range, Empty_Value_Range,
                            Empty_Value_Range};  // quantities 0 .. 3
    explicit Structure(Box3 b) : Probe(0, b) {}
    Box3 vectorRange(int32_t& s, int32_t, int32_t) const override {
        s = Value_Delivered;
        return vectors;
    }
    ValueRange valueRange(int32_t& s, int32_t q, int32_t) const override {
        s = Value_Delivered;
        return q >= 0 && q < 4 ? ranges[q] : Empty_Value_Range;
    }
};

// A quantity list of one row, current.
struct One_Row_List : ViewSelectionList {
    ViewSelectionListRow row;
    One_Row_List(const char* text, int32_t id, void* data) : ViewSelectionList{} {
        row = {text, nullptr, 1, id, -1, nullptr, data};
        ViewSelectionListRow* rows[] = {&row};
        Menu_List_Init_Rows(this, nullptr, nullptr, 5, 100, 50, rows, 1);
        current = 0;
    }
};

// Script lines of a click (press and release) at (x, y).
inline std::string Script_Click(int x, int y) {
    std::ostringstream s;
    s << "press " << x << ' ' << y << "\nrelease " << x << ' ' << y << '\n';
    return s.str();
}

// The whole text of a file (the message log); empty when there is none.
inline std::string File_Text(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A quantity list of one row with short and long text, and the checks of the object tree that
// a display property makes of its quantity list: none without a list, made once and kept,
// labelled with short and long text, dropped for another list, never shared with a copy.
struct Two_Text_List : ViewSelectionList {
    ViewSelectionListRow row{};
    Two_Text_List(const char* text, const char* text2, int32_t id) : ViewSelectionList{} {
        Menu_Node_Init(this, "Werte", "hilfe", 5, 0, 0);
        Menu_Item_Init(&row, text, text2, id, 1, nullptr, nullptr, -1);
        Menu_List_Add(this, &row);
    }
};

template <class Props, class Take>
void Check_Quantity_Tree(Props& p, Take take) {
    EXPECT_EQ(p.objectTree(), nullptr);  // no list yet
    Two_Text_List uz("uz", "Durchbiegung", 7), mx("mx", "Moment", 9);
    take(p, &uz);
    ObjectTree* t = p.objectTree();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(p.objectTree(), t);  // made once
    ObjectTreeNode* n = Tree_Find_Key(t, 7, nullptr, -1);
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->text(), "uz \x10 Durchbiegung");
    EXPECT_EQ(n->data, &uz.row);
    take(p, &uz);  // the same list keeps the tree
    EXPECT_EQ(p.objectTree(), t);
    {
        Props copy(p);  // the copy makes its own
        EXPECT_EQ(copy.tree, nullptr);
        ObjectTree* own = copy.objectTree();
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, t);
        copy = p;  // assignment drops the target's tree
        EXPECT_EQ(copy.tree, nullptr);
    }
    take(p, &mx);  // another list: the old tree goes
    EXPECT_EQ(p.tree, nullptr);
    ObjectTree* m = p.objectTree();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Tree_Find_Key(m, 7, nullptr, -1), nullptr);
    EXPECT_NE(Tree_Find_Key(m, 9, nullptr, -1), nullptr);
}
