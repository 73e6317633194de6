// Vertices and edges of beams, support lines and joint lines.
#include "talmurix/shell/tlx_shellline.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"

namespace {

TEST(ShellLineVertices, DefaultsCopiesAndTypeTests) {
    FEShellBeamVertex b;
    EXPECT_FLOAT_EQ(b.sectionDimension1, 0.1f);
    EXPECT_FLOAT_EQ(b.sectionDimension2, 0.1f);
    EXPECT_EQ(b.values.valueRow, nullptr);
    // A fresh vertex has no value row, and its index is -1 rather than 0, since 0 could be a real
    // row.
    EXPECT_EQ(b.valueIndex, -1);
    FEShellLineEdge e;
    EXPECT_EQ(e.orientation.w, 1.0f);
    EXPECT_EQ(e.orientation.x, 0.0f);
    float row[3] = {1, 2, 3};
    FEShellLineVertex v(3, {1, 2, 3}, 0.5f);
    // The vertex only borrows the row, so the array must outlive both the vertex and its copy.
    v.values.valueRow = row;
    std::unique_ptr<Thing> c(v.copy());
    // castTo gives a typed view of the object that c already owns, so this pointer must not be
    // deleted.
    auto* copy = static_cast<FEShellLineVertex*>(c->castTo(&FEShellLineVertex::descriptor));
    row[1] = 7;  // the table changes: both see it
    EXPECT_EQ(copy->values.valueRow[1], 7);
    EXPECT_FLOAT_EQ(copy->lineParameter, 0.5f);
    EXPECT_TRUE(v.isKindOf(&FEViewLineVertex3D::descriptor));
    EXPECT_FALSE(v.isKindOf(&FEShellBeamVertex::descriptor));
}

TEST(ShellLineVertices, StreamFormsOfEveryVertexAndEdgeClass) {
    Init_Object_Library();
    FEShellBeamVertex b(4, {1, 2, 3}, 0.25f, 2);
    b.sectionDimension1 = 0.3f;
    b.vertexCode = -1;
    FEShellJointVertex j(5, {4, 5, 6}, 1.5f);
    FEShellJointEdge e;
    // The edge points at vertices on the stack, so it must not free them when it goes out of
    // scope.
    e.start = &b;
    e.end = &j;
    e.orientation = {0.5f, 0.5f, 0.5f, 0.5f};
    e.startParameter = 0.25f;
    // The beam vertex's text form ends with its two dimensions; without them the record fails.
    std::ostringstream out;
    b.storeText(out);
    std::istringstream in(out.str());
    FEShellBeamVertex back(in);
    // good() is also false at end of input, so the stored text needs a delimiter after its last
    // number.
    EXPECT_TRUE(in.good());
    EXPECT_FLOAT_EQ(back.sectionDimension1, 0.3f);
    EXPECT_EQ(back.vertexCode, -1);
    EXPECT_EQ(back.memberType, 0);  // set by the member's reader only
    std::istringstream cut("4 0 1 2 3 0.25 -1\n");
    FEShellBeamVertex failed(cut);
    EXPECT_TRUE(cut.fail());
    // The same seven numbers are a whole record for a line vertex, which must stop before the word
    // "next".
    std::istringstream line("4 0 1 2 3 0.25 -1\nnext");
    FEShellLineVertex plain(line);
    EXPECT_TRUE(line.good());
    // Binary: the edge with its vertices under tables, the orientation as four floats.
    StoreTable st;
    // The table is a global pointer to a local object, so it is reset to null right after the
    // write.
    Current_Store_Table = &st;
    std::stringbuf channel;
    // The flag is global and may hold an earlier result; set here, it covers both the write and
    // the read.
    Binary_Ok = true;
    Write_Object_Binary(channel, &e);
    Current_Store_Table = nullptr;
    ReadTable rt;
    Current_Read_Table = &rt;
    std::unique_ptr<Thing> t(Read_Object_Binary(channel));
    Current_Read_Table = nullptr;
    ASSERT_TRUE(Binary_Ok);
    auto* be = static_cast<FEShellJointEdge*>(t->castTo(&FEShellJointEdge::descriptor));
    ASSERT_NE(be, nullptr);
    EXPECT_EQ(be->orientation.z, 0.5f);
    EXPECT_FLOAT_EQ(be->startParameter, 0.25f);
    auto* bs = static_cast<FEShellBeamVertex*>(const_cast<Point*>(be->start)->castTo(&FEShellBeamVertex::descriptor));
    ASSERT_NE(bs, nullptr);
    EXPECT_FLOAT_EQ(bs->sectionDimension1, 0.3f);
    // The edge does not free the vertices read with it, so the test does; t is destroyed later and
    // must not touch them.
    delete be->start;
    delete be->end;
}

} // namespace
