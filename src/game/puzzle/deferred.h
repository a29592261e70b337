#pragma once

#include <optional>

#include "engine/core/assets.h"

/// Authored data that is read when it is first asked for. Only the caller of Get needs the class, so a
/// level can hold assets of the folders above this one.
template <class T>
class Deferred {
public:
    Deferred() = default;
    Deferred(T value) : value(std::move(value)) {}

    /// Bad data is logged once and yields an empty value.
    const T& Get() const {
        if (!value) {
            value.emplace();
            Guarded([this] { value = source.As<T>(); });
        }
        return *value;
    }

    /// Whether there is no asset, or none in the list; known without reading.
    bool IsEmpty() const {
        if (!value) return !source.Exists() || (source.IsArray() && source.Items().empty());
        return *value == T();
    }

    friend void FromData(const Data& data, Deferred& deferred) {
        deferred.source = data;
        deferred.value.reset();
    }

private:
    Data source;
    mutable std::optional<T> value;
};
