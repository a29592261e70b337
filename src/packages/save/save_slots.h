/*
 * Turns a slot number into a file name by handing it to a replaceable naming strategy.
 */
#pragma once

#include <memory>
#include <string>

namespace Brassweir::SaveSystem::Runtime {

/// Names the files of numbered save slots.
class ISaveSlotStrategy {
public:
    virtual ~ISaveSlotStrategy() = default;
    virtual std::string GetSaveSlotName(int index) const = 0;
};

class SaveSlotService {
public:
    explicit SaveSlotService(std::shared_ptr<ISaveSlotStrategy> strategy) : _strategy(std::move(strategy)) {}

    // Must not be null, here or in the constructor: GetSaveSlot calls straight through it.
    void SetStrategy(std::shared_ptr<ISaveSlotStrategy> strategy) { _strategy = std::move(strategy); }
    std::string GetSaveSlot(int index) const { return _strategy->GetSaveSlotName(index); }

private:
    std::shared_ptr<ISaveSlotStrategy> _strategy;
};

namespace Strategies {

class StandaloneSaveSlotStrategy : public ISaveSlotStrategy {
public:
    // Slot 3 gives save_data_3.dat. Saves under the old names are not found once this form
    // changes.
    std::string GetSaveSlotName(int index) const override { return "save_data_" + std::to_string(index) + ".dat"; }
};

} // namespace Strategies
} // namespace Brassweir::SaveSystem::Runtime
