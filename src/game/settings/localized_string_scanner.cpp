/*
 * Walks the arguments of the referenced text and writes one log line for each.
 */
#include "game/settings/localized_string_scanner.h"

#include "engine/scene/canvas/canvas_text.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(LocalizedStringScanner);
REGISTER_METHOD(LocalizedStringScanner, Scan);

void LocalizedStringScanner::Read(const Data& data) {
    data.Read("localizedStringEvent", localizedStringEvent);
}

void LocalizedStringScanner::Scan() {
    for (const TextArgument& argument : localizedStringEvent->Localized().Arguments) {
        // Only an argument with a filled localized part is reported as LocalizedString; everything
        // else is reported as String, whatever it holds.
        Log::Info("{}: {}", argument.Name, argument.Localized.IsEmpty() ? "String" : "LocalizedString");
    }
}
