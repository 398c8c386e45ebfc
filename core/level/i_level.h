#pragma once

namespace engine {
class Transform;
}

namespace kitchen {

// What the containers standing in a level ask of it: where loose pieces go,
// and the end of its batched ingredient meshes once the dish is eaten.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual engine::Transform* LevelTransform() const = 0;
    virtual void DestroyIngredientsOptimizer() = 0;
};

}  // namespace kitchen
