// A layer of a test's layer tree: one with data (a path and a known data position), so that
// the result-set choice offers it.
#pragma once

#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_objtext.h"

inline FEViewLayer* New_Offered_Layer(FEViewLayerType* type, int32_t number, const char* name) {
    auto* l = new FEViewLayer();
    l->FEViewPartDesc::number = number;
    l->setName(name);
    l->path = Dup_String("L.tlx");
    l->dataPosition = 0;
    type->addMember(l);
    l->setOwner(type);
    return l;
}
