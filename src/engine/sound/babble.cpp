#include "engine/sound/babble.h"

#include <cmath>
#include <span>

namespace {

constexpr float SILENCE = 0.004f;
constexpr float WORD_GAP = 0.06f;
constexpr float UNSTRESSED = 0.7f;

std::span<const float> Syllable(const Clip& sheet, int cells, int cell) {
    const size_t size = sheet.Samples.size() / static_cast<size_t>(cells);
    auto syllable = std::span(sheet.Samples).subspan(static_cast<size_t>(cell) * size, size);
    while (!syllable.empty() && std::abs(syllable.back()) < SILENCE) syllable = syllable.first(syllable.size() - 1);
    return syllable;
}

} // namespace

Clip Babble(const Clip& sheet, int cells, int syllables, float gap, std::mt19937& random) {
    Clip line{{}, 1, sheet.Rate};
    int cell = std::uniform_int_distribution(0, cells - 1)(random);
    bool startsWord = true;
    for (int i = 0; i < syllables; ++i) {
        for (const float sample : Syllable(sheet, cells, cell))
            line.Samples.push_back(startsWord ? sample : sample * UNSTRESSED);
        startsWord = std::bernoulli_distribution(0.35)(random);
        const float pause = gap + (startsWord ? WORD_GAP : 0);
        line.Samples.resize(line.Samples.size() + static_cast<size_t>(pause * static_cast<float>(sheet.Rate)));
        // Never the same syllable twice running: that sounds like a stuck record.
        if (cells > 1) cell = (cell + std::uniform_int_distribution(1, cells - 1)(random)) % cells;
    }
    return line;
}
