#pragma once
// A member layer of a designed example as the viewer's list tests read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "stbem/tests/beamchain.h"
#include "stbuvl.h"
#include "uvalnw3d/tests/area_inputs.h"
#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellmember.h"

// A layer of a designed example read into its component as the viewer reads it, the records of
// its file split independently of the viewer's reader (those of count values), and the beam
// with its vertices.
struct Beam_Layer {
    ReadExample example;
    std::unique_ptr<LayerRead> read;
    std::vector<std::vector<double>> records;
    FEShellBeam* beam = nullptr;
    std::vector<FEShellBeamVertex*> vertices;
    int count;  // 0: the layer's rows are not split (a load case's rows carry no count)
    Beam_Layer(const std::string& name, const std::string& path, int32_t code, int count)
        : example(name), count(count) {
        if (!example.world) return;
        read = std::make_unique<LayerRead>(*example.world, path, code);
        records = areainputs::layer_rows(read->text, count);
        Walk(example.world, [&](Geometric* o) {
            if (auto* edge = As<FEShellBeamEdge>(o))
                for (const Point* end : {edge->start, edge->end})
                    if (auto* v = As<FEShellBeamVertex>(const_cast<Point*>(end)))
                        if (std::find(vertices.begin(), vertices.end(), v) == vertices.end()) vertices.push_back(v);
            if (auto* b = As<FEShellBeam>(o)) beam = b;
        });
    }
    testing::AssertionResult ok() const {
        if (!read || !read->good || !read->printed.empty())
            return testing::AssertionFailure() << "not read: " << (read ? read->printed : "");
        if (!beam || vertices.size() < 2) return testing::AssertionFailure() << "no beam with vertices";
        if (count == 0) return testing::AssertionSuccess();
        for (const FEShellBeamVertex* v : vertices)
            if (v->valueIndex < 0 || size_t(v->valueIndex) >= records.size())
                return testing::AssertionFailure() << "no record for entry " << v->valueIndex;
        return testing::AssertionSuccess();
    }
    const std::vector<double>& record(const FEShellBeamVertex* v) const { return records[size_t(v->valueIndex)]; }
};

// examples/beam with the beam's section 30 x 50 cm and its design options (C30/37, B500) and one
// DIN 1045-1 member verification over 1.5 times load case 1, through the mesh generator, the FE
// calculation and the design module: the example's folder (the component folder is
// Run_Example's of it), empty when a program failed. With shear, the verification's first two
// settings and the beam's shear option (20) ask for the shear and torsion design with minimum
// links as well.
inline std::string Designed_Beam(bool shear = false) {
    static std::string examples[2];
    std::string& example = examples[shear ? 1 : 0];
    if (!example.empty()) return example;
    const std::filesystem::path from = std::filesystem::path(SUITE_SOURCE_DIR) / "examples/beam";
    const std::filesystem::path copy = Fresh_Test_Dir(shear ? "shear_designed_beam" : "designed_beam") / "beam";
    std::filesystem::create_directories(copy);
    const std::string qz = shear ? Example_Beam_Design_Input(Decode_Area_Kind(31).layout, {{20, 1}})
                                 : Example_Beam_Design_Input(Decode_Area_Kind(31).layout);
    const std::string uv =
        With_Member_Verification(Read_Whole_File(from / "BALKXXUV.EIN"), 31, shear ? "1 1 0" : "0 0 0");
    if (qz.empty() || uv.empty()) return "";
    Write_Whole_File(copy / "BALKXXQZ.EIN", qz);
    Write_Whole_File(copy / "BALKXXUV.EIN", uv);
    return example = Designed_Copy(copy, "BALK");
}
