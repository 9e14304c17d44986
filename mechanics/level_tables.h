#pragma once
// Where a family finds the tables of its levels. Each level file defines its table and registers
// it with a namespace-scope `Registration`, so the family never names a level's globals, and the
// touch handlers, the family tests and the solver can walk every member in level order.

#include <algorithm>
#include <functional>
#include <vector>

namespace tables {

/// The registered tables of one family, kept in level order (a table has an int `level`).
template <class Table>
class Registry {
public:
    using List = std::vector<std::reference_wrapper<const Table>>;

    /// Registers a table that lives as long as the program; made at start-up by the level's file.
    struct Registration {
        explicit Registration(const Table& table) { add(table); }
    };

    static const List& all() { return list(); }

    /// The first table registered for the level, or null.
    static const Table* find(int level) {
        for (const Table& t : list())
            if (t.level == level) return &t;
        return nullptr;
    }

private:
    static void add(const Table& table) {
        List& l = list();
        const auto at = std::upper_bound(l.begin(), l.end(), table.level,
                                         [](int level, const Table& t) { return level < t.level; });
        l.insert(at, std::cref(table));
    }
    static List& list() {
        static List registered;
        return registered;
    }
};

}  // namespace tables
