/*
 * Turns the use of an empty Ref into an exception that names the pointer type.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

void ThrowEmptyRef(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it; it is null when
    // demangling fails.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw std::logic_error(std::string("Used an empty reference: ") + (name ? name.get() : type.name()));
}
