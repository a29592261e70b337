#include <benchmark/benchmark.h>

#include "game/saving/records.h"

namespace {

constexpr std::size_t RECORD_BYTES = 4 << 20;

/// A progress record of about 4 MB, a long list of level keys in which `damaged` entries, spread evenly, are
/// numbers too large for any number type and texts that are not UTF-8 in turn.
std::string DamagedRecord(std::size_t damaged) {
    std::vector<std::string> entries;
    for (std::size_t size = 0; size < RECORD_BYTES; size += entries.back().size() + 1) {
        entries.push_back('"' + ProgressKey(int(entries.size() % 97), int(entries.size() % 1013)) + '"');
    }
    for (std::size_t each = 0; each < damaged; ++each) {
        entries[(each * 2 + 1) * entries.size() / (damaged * 2)] = each % 2 ? "1e999" : "\"0_\xFF\"";
    }
    std::string text = R"({"MaxCase": 2, "MaxLevel": 1, "CompletedLevels": [)";
    for (const std::string& entry : entries) text += entry + ',';
    text.back() = ']';
    return text + '}';
}

/// What loading a damaged user.json costs, from its text to the record.
void ReadADamagedRecord(benchmark::State& state) {
    const std::string text = DamagedRecord(state.range(0));
    std::size_t kept = 0;
    for (auto _ : state) {
        try {
            kept = Data::ParseSalvaging(text, "user.json").As<UserState>().CompletedLevels.size();
        } catch (const DataError&) {
            kept = 0;
        }
    }
    state.counters["megabytes"] = double(text.size()) / (1 << 20);
    state.counters["entries_kept"] = double(kept);
}
BENCHMARK(ReadADamagedRecord)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
