// A result layer of a given result code and number for the tests, current in the frame,
// optionally inside a layer list of a verification number.
#pragma once

#include <memory>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/viewmodel/tlx_layer.h"

struct Test_Layer {
    std::unique_ptr<FEViewLayerList> outer, list;
    FEViewLayerType* type = nullptr;
    FEViewLayer* layer = nullptr;
    FEViewLayer* kept = nullptr;
    // verification <= 0: the type lies directly in the outer list (number 1 is not a
    // verification: the outer list is the frame's layer list, numbered 0).
    Test_Layer(int32_t code, int32_t number, int32_t verification = 0) {
        kept = Viewer_Frame.currentLayer;
        outer.reset(new FEViewLayerList(0, "TALMURIX", "Liste", "/tmp/", "TALMURIX", 300, 200,
                                        nullptr, nullptr));
        FEViewLayerList* holder = outer.get();
        if (verification > 0) {
            auto* nested = new FEViewLayerList(verification, "TALMURIX", "NW", "/tmp/", "TALMURIX",
                                               300, 200, nullptr, nullptr);
            outer->addMember(nested);
            nested->setOwner(outer.get());
            holder = nested;
        }
        type = new FEViewLayerType(holder, code, "Art");
        holder->addMember(type);
        type->setOwner(holder);
        layer = new FEViewLayer();
        layer->FEViewPartDesc::number = number;
        type->addMember(layer);
        layer->setOwner(type);
        Viewer_Frame.currentLayer = layer;
    }
    ~Test_Layer() { Viewer_Frame.currentLayer = kept; }
};
