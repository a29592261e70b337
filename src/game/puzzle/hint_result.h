#pragma once

#include <functional>
#include <string>

/// A cell that a hint fills, by its keys.
struct HintResult {
    std::string column;
    std::string row;

    bool operator==(const HintResult&) const = default;
};

template <>
struct std::hash<HintResult> {
    std::size_t operator()(const HintResult& hint) const {
        return std::hash<std::string>()(hint.column) ^ std::hash<std::string>()(hint.row);
    }
};
