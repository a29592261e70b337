#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the running test has logged. A warning or error that the test does not take fails it.
class TestLog {
public:
    /// Takes the lines of any level that contain `text`, and answers how many there were.
    static int Take(std::string_view text);
    /// The lines not yet taken, in order.
    static std::vector<std::string> Lines();
};
