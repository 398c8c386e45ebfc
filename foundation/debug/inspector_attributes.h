#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace kitchen {

// Marks that editing tools read to draw fields; the game never acts on them
// while it runs.

// Offers a list of texts as the choices of a text field: a fixed list, the
// constant texts of a class, or the texts that a named static method of a
// class returns. C++ has no reflection, so a class makes its constant texts
// and list methods known through RegisterFields and RegisterMethod.
class EnumAttribute {
public:
    EnumAttribute() = default;
    explicit EnumAttribute(std::vector<std::string> list) : listForEnum(std::move(list)) {}
    // The texts of a class: its constant fields, or its method when one is named.
    EnumAttribute(std::string sourceClass, std::string sourceMethod)
        : listSourceClass(std::move(sourceClass)), listSourceMethod(std::move(sourceMethod)) {}
    virtual ~EnumAttribute() = default;

    static void RegisterFields(const std::string& className, std::vector<std::string> values);
    static void RegisterMethod(const std::string& className, const std::string& methodName,
                               std::function<std::vector<std::string>()> method);

    // Refreshes the list from the source class (its fields when no method is
    // named, else the method) and returns it. A fixed list, with no class,
    // stays as it is; a class or method that is not known logs a warning and
    // keeps the list.
    const std::vector<std::string>& ListForEnum();

    std::vector<std::string> listForEnum;
    std::string listSourceClass;
    std::string listSourceMethod;
};

// Draws a member as a button.
struct ButtonAttribute {};

// Labels the elements of an array with the member names of an enum.
struct EnumArrayAttribute {
    EnumArrayAttribute(std::string propertyName, std::type_index enumType)
        : PropertyName(std::move(propertyName)), EnumType(enumType) {}

    std::string PropertyName;
    std::type_index EnumType;
};

// Draws an enum field as a set of flags.
struct EnumFlagsAttribute {};

// Marks a step that runs before a build, in callbackOrder.
struct PreProcessBuildAttribute {
    explicit PreProcessBuildAttribute(int order = 1) : callbackOrder(order) {}

    int callbackOrder;
};

}  // namespace kitchen
