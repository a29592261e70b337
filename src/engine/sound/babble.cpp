/*
 * Builds a line by copying random cells of the sheet one after another, each without its trailing
 * silence and followed by a pause, while a draw after each syllable decides whether the next one
 * opens a word.
 */
#include "engine/sound/babble.h"

#include <cmath>
#include <span>

namespace {

constexpr float SILENCE = 0.004f;
constexpr float WORD_GAP = 0.06f;
// Makes a word 1 / 0.35, or nearly 3, syllables long on average.
constexpr double WORD_END_CHANCE = 0.35;
constexpr float UNSTRESSED = 0.7f;

std::span<const float> Syllable(const Clip& sheet, int cells, int cell) {
    // Counted in whole frames, so that the channels stay in step: 1003 frames in 10 cells give 100
    // each, and the last 3 go unused.
    const std::size_t size = sheet.Samples.size() / Clip::CHANNELS / cells * Clip::CHANNELS;
    const auto samples = std::span(sheet.Samples).subspan(cell * size, size);
    std::size_t end = size;
    while (end > 0 && std::abs(samples[end - 1]) < SILENCE) end -= Clip::CHANNELS;
    return samples.first(end);
}

} // namespace

Clip Babble(const Clip& sheet, int cells, int syllables, float gap, std::mt19937& random) {
    Clip line{{}, sheet.Rate};
    int cell = std::uniform_int_distribution(0, cells - 1)(random);
    bool startsWord = true;
    for (int i = 0; i < syllables; ++i) {
        const float stress = startsWord ? 1 : UNSTRESSED;
        for (const float sample : Syllable(sheet, cells, cell)) line.Samples.push_back(sample * stress);
        startsWord = std::bernoulli_distribution(WORD_END_CHANCE)(random);
        const float pause = gap + (startsWord ? WORD_GAP : 0);
        // A pause of 0.08 s at 44,100 Hz adds 3528 frames of zeros, after the last syllable too.
        line.Samples.resize(line.Samples.size() + std::lround(pause * float(sheet.Rate)) * Clip::CHANNELS);
        // Never the same syllable twice running: that sounds like a stuck record.
        if (cells > 1) cell = (cell + std::uniform_int_distribution(1, cells - 1)(random)) % cells;
    }
    return line;
}
