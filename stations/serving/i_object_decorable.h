#pragma once

namespace engine {
class Transform;
}

namespace kitchen {

// A vessel that carries a decoration on top, such as a drink's.
class IObjectDecorable {
public:
    virtual ~IObjectDecorable() = default;
    virtual engine::Transform* DecorationObjectTransform() const = 0;
};

}  // namespace kitchen
