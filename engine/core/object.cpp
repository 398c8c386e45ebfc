#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {
int64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<int>(0)) {}
// A copy is a new object: new identity and liveness, same name.
Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++), life_(std::make_shared<int>(0)) {}
Object::~Object() = default;

}  // namespace engine
