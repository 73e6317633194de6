// Test helpers of the source tables: a table freed at the end of its scope, a record with a
// number for entries to point at, and the entries of a cell in list order.
#pragma once

#include "vemoextr/results/extrinfo.h"
#include "qrnparam.h"

#include <vector>

namespace srctest {

struct TableGuard {
    Extr_Source_Table* t;
    explicit TableGuard(Extr_Source_Table* table) : t(table) {}
    ~TableGuard() { Free_Source_Table(t); }
    TableGuard(const TableGuard&) = delete;
    TableGuard& operator=(const TableGuard&) = delete;
};

inline QRNParamHeader record(int id) {
    QRNParamHeader h{};
    h.id = id;
    return h;
}

inline std::vector<Source_Entry> entries_of(const Source_Cell* c) {
    std::vector<Source_Entry> out;
    const Extr_Source_Table* t = Source_Cell_Table(c);
    if (!t) return out;
    int i = c->first;
    for (int k = 0; k < c->count && i >= 0; k++) {
        out.push_back(t->pool[i]);
        i = t->pool[i].next;
    }
    return out;
}

} // namespace srctest
