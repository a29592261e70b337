/*
 * Lists the live overlays by rising SortingOrder; the stable sort keeps equal ones in the sequence
 * that FindAll gave.
 */
#include "engine/scene/overlay.h"

#include <algorithm>

#include "engine/scene/scene.h"

std::vector<Ref<Overlay>> Overlay::BackToFront() {
    std::vector<Ref<Overlay>> overlays = Scene::FindAll<Overlay>();
    std::erase_if(overlays, [](const Overlay* overlay) { return !overlay->IsActiveAndEnabled(); });
    std::ranges::stable_sort(overlays, {}, [](const Overlay* overlay) { return overlay->SortingOrder; });
    return overlays;
}
