#pragma once

struct Constants {
    /// What an empty cell of the solution table shows.
    static constexpr const char* EMPTY_OPTION = "...";
};
