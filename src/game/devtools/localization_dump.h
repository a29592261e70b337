#pragma once

#include <string>

/// The table provider, and the secret-file table that it is expected to supply, in the selected language.
std::string DumpProvidedTable();
/// The variables that texts can embed as {group.variable}.
std::string DumpVariables();
