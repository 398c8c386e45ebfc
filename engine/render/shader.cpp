/*
 * Interns names in a function-local table: a map finds the id for a name, and a vector indexed by
 * id finds the name again.
 */
#include "engine/render/shader.h"

#include <map>
#include <vector>

namespace engine {
namespace {
struct Names {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names{std::string()};  // id 0 is never handed out
};
Names& N() {
    static Names n;
    return n;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& n = N();
    if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    // The next id is the vector's size, so the first name gets 1, the second 2.
    const int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    auto& n = N();
    if (id <= 0 || static_cast<size_t>(id) >= n.names.size()) return n.names[0];
    return n.names[static_cast<size_t>(id)];
}

}  // namespace engine
