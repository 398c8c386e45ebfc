#include "foundation/utilities/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace kitchen {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();

    // Drop the template arguments, then everything up to the last scope
    // separator outside brackets ("(anonymous namespace)::", "Outer::").
    std::string plain;
    int depth = 0;
    for (char c : full) {
        if (c == '<') ++depth;
        if (depth == 0) plain.push_back(c);
        if (c == '>' && depth > 0) --depth;
    }
    int parens = 0;
    size_t start = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == '(') ++parens;
        if (c == ')' && parens > 0) --parens;
        if (parens == 0 && c == ':' && i + 1 < plain.size() && plain[i + 1] == ':') start = i + 2;
    }
    return plain.substr(start);
}

}  // namespace kitchen
