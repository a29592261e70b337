#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

/// The components of that type below `object`, inactive ones included, by their objects' places among their siblings.
template <class T>
std::vector<Ref<T>> InSiblingOrderBelow(const SceneObject& object) {
    std::vector<Ref<T>> found = object.GetAllInChildren<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return &component->Object() == &object; });
    std::ranges::stable_sort(found, {}, [](const Ref<T>& component) { return component->Object().SiblingIndex(); });
    return found;
}
