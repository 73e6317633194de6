// The stored object numbers of one kind of record, indexed by number for the two phases of a
// renumbering: while the objects get their numbers every entry equal to an old number becomes
// minus the new one, each call costing only its matches; the completion makes every entry
// positive again and drops the index.
// State: the caller's index (one per list). Called by the detail and control points.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

class Number_Reference_Index {
  public:
    // The entries as they are now and a stamp (where the lists lie and how long they are) that
    // changes whenever an entry may have moved.
    template <class Collect> void Phase(int old_number, int new_number, const std::vector<uintptr_t>& stamp,
               Collect collect) {
        if (!built || stamp != built_stamp) {
            by_number.clear();
            std::vector<int*> all;
            collect(all);
            for (int* p : all)
                by_number[*p].push_back(p);
            built = true;
            built_stamp = stamp;
        }
        const auto found = by_number.find(old_number);
        if (found == by_number.end()) return;
        for (int* p : found->second)
            if (*p == old_number) *p = -new_number;
        by_number.erase(found);
    }
    template <class Collect> void Finish(Collect collect) {
        std::vector<int*> all;
        collect(all);
        for (int* p : all)
            *p = std::abs(*p);
        by_number.clear();
        built = false;
    }

  private:
    std::unordered_map<int, std::vector<int*>> by_number;
    bool built = false;
    std::vector<uintptr_t> built_stamp;
};
