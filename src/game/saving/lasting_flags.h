#pragma once

#include <string_view>

/// Sets a flag and asks for the flags to be saved, unless it is set already. Answers whether it was new.
bool SetFlagForGood(std::string_view flag);
