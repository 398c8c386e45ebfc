/*
 * Stands in for reflection with a table keyed by class name, which holds a class's constant texts
 * and its named list methods. Classes fill the table through the Register calls, and ListForEnum
 * looks the names up each time it is called, so registration only has to come before that call.
 */
#include "foundation/debug/inspector_attributes.h"

#include <map>

#include "engine/util/log.h"

namespace kitchen {

namespace {

struct ListSource {
    std::vector<std::string> fields;
    std::map<std::string, std::function<std::vector<std::string>()>> methods;
};

// A function-local static is built on first use, so registering from another file's static
// initializer works in whatever order those run.
std::map<std::string, ListSource>& Sources() {
    static std::map<std::string, ListSource> sources;
    return sources;
}

}  // namespace

void EnumAttribute::RegisterFields(const std::string& className, std::vector<std::string> values) {
    // The index operator creates the class entry when needed, so fields and methods can be
    // registered in either order; a repeated registration replaces the earlier one.
    Sources()[className].fields = std::move(values);
}

void EnumAttribute::RegisterMethod(const std::string& className, const std::string& methodName,
                                   std::function<std::vector<std::string>()> method) {
    Sources()[className].methods[methodName] = std::move(method);
}

const std::vector<std::string>& EnumAttribute::ListForEnum() {
    if (listSourceClass.empty()) return listForEnum;
    const auto source = Sources().find(listSourceClass);
    if (source == Sources().end()) {
        engine::Log::Warning("EnumAttribute: no class " + listSourceClass + " offers texts; the list stays");
        return listForEnum;
    }
    if (listSourceMethod.empty()) {
        listForEnum = source->second.fields;
        return listForEnum;
    }
    const auto method = source->second.methods.find(listSourceMethod);
    // A method registered with an empty function is treated like an unknown one, since calling it
    // would throw.
    if (method == source->second.methods.end() || !method->second) {
        engine::Log::Warning("EnumAttribute: " + listSourceClass + " has no method " + listSourceMethod +
                             "; the list stays");
        return listForEnum;
    }
    listForEnum = method->second();
    return listForEnum;
}

}  // namespace kitchen
