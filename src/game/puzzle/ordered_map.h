#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data.h"

/// A small map from keys that keeps them in the order of adding, as tables and save files do.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Appends the key when it is new.
    Value& operator[](std::string_view key) {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry != entries.end() ? entry->second : entries.emplace_back(key, Value()).second;
    }

    /// None when the key is absent.
    const Value* Find(std::string_view key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

template <class Value>
void FromData(const Data& data, OrderedMap<Value>& map) {
    map = {};
    for (const auto& [key, member] : data.Members()) map[key] = member.template As<Value>();
}

/// By column key, then by row key.
using CellMap = OrderedMap<OrderedMap<std::string>>;

/// None when the map lacks the cell.
inline const std::string* FindCell(const CellMap& cells, std::string_view column, std::string_view row) {
    const auto* rows = cells.Find(column);
    return rows ? rows->Find(row) : nullptr;
}
