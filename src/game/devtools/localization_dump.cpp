/*
 * Formats the state of the localization as text, one "name = value" line for each entry, and
 * leaves the logging to the caller. One dump covers a string table, the other the variables; both
 * show an empty value as <empty>.
 */
#include "game/devtools/localization_dump.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/localization/localization.h"
#include "game/secret_files/secret_files_table_providers.h"

namespace {

std::string TypeNameOf(const ITableProvider* provider) {
    // Needed before the typeid below, which throws std::bad_typeid when it dereferences a null
    // pointer.
    if (!provider) return "null";
    const char* mangled = typeid(*provider).name();
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and then the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangled;
}

std::string Line(const std::string& name, const std::string& value) {
    return fmt::format("\n{} = {}", name, value.empty() ? "<empty>" : value);
}

} // namespace

std::string DumpProvidedTable() {
    const ITableProvider* provider = Localization::TableProvider();
    const std::string& locale = Localization::SelectedLocale();
    std::string dump = fmt::format("[F9] TableProvider={} | Locale={}", TypeNameOf(provider), locale);

    // The cast yields null for a null provider too, so without a provider the level table is the
    // one looked up.
    const bool isGallery = dynamic_cast<const SecretFilesGalleryTableProvider*>(provider);
    const std::string name{isGallery ? SecretFilesGalleryTableProvider::GALLERY_TABLE_NAME : "SecretFilesLevelStrings"};
    std::shared_ptr<const StringTable> table;
    // A failed lookup becomes a line of the dump, which keeps the provider and locale already
    // gathered.
    try {
        table = Localization::GetTable(name, locale);
    } catch (const std::exception& failure) {
        return dump + "\nGetTable: " + failure.what();
    }

    dump += "\nTable=" + name;
    if (!table || table->Entries.empty()) return dump + "\n(tabela vazia ou inexistente)";
    for (const auto& [key, entry] : table->Entries) {
        if (!key.empty()) dump += Line(key, entry.Text);
    }
    return dump;
}

std::string DumpVariables() {
    std::string dump = "[F10] Persistent variables";
    for (const auto& [group, variables] : Localization::VariableGroups()) {
        for (const auto& [name, text] : variables) dump += Line(group + "." + name, text.TryText().value_or(""));
    }
    return dump;
}
