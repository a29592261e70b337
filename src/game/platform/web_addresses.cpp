/*
 * Turns a setting of web.json into an address to open: a full address passes as it stands, and a
 * path becomes a percent-encoded file: address.
 */
#include "game/platform/web_addresses.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/content.h"

namespace {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const char letter : file.string()) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up are escaped whatever the locale says of them, and slashes stay as
        // separators: a space becomes %20.
        const bool plain =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("/-._~").find(letter) != address.npos;
        address += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return address;
}

std::string AddressOf(std::string_view page) {
    const std::string setting = Content::ReadData("web.json")[page].As<std::string>();
    // A colon anywhere marks a full address, so the path of an installed page must not contain
    // one.
    if (setting.find(':') != setting.npos) return setting;
    // In a build folder the content is a link; the pages lie beside what it points to.
    return FileAddress(std::filesystem::weakly_canonical(Content::Root()).parent_path() / setting);
}

} // namespace

std::string WebAddresses::BugReport() {
    return AddressOf("bugReport");
}

std::string WebAddresses::Codes() {
    return AddressOf("codes");
}

std::string WebAddresses::Feedback() {
    return AddressOf("feedback");
}
