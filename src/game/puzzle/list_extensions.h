/*
 * Shuffles vectors in place or as copies. All public forms end in ShuffleBy and differ in where
 * the random index comes from.
 */
#pragma once

#include <random>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Marlowind::Extensions {

/// Fair shuffles, by the engine's random source or by a given generator.
class ListExtensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleBy(list, [](int count) { return Random::Range(0, count); });
    }

    template <class T>
    static void Shuffle(std::vector<T>& list, std::uniform_random_bit_generator auto& random) {
        // This distribution includes both ends, hence `count - 1`: a count of 3 draws 0, 1 or 2.
        ShuffleBy(list, [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); });
    }

    template <class T>
    static std::vector<T> Shuffled(std::vector<T> list) {
        Shuffle(list);
        return list;
    }

    template <class T>
    static std::vector<T> Shuffled(std::vector<T> list, std::uniform_random_bit_generator auto& random) {
        Shuffle(list, random);
        return list;
    }

private:
    template <class T>
    static void ShuffleBy(std::vector<T>& list, auto drawBelow) {
        // Settles places from the back: with four elements, index 3 is swapped with one of 0 to 3,
        // then index 2 with one of 0 to 2. The draw must include the last place itself, or the
        // orders would not be equally likely.
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::iter_swap(list.begin() + (count - 1), list.begin() + drawBelow(count));
        }
    }
};

} // namespace Marlowind::Extensions
