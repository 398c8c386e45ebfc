#pragma once

namespace kitchen {

class Level;

// A scene object that is told which level it belongs to.
class ILevelObject {
public:
    virtual ~ILevelObject() = default;
    virtual void SetLevel(Level* level) = 0;
};

}  // namespace kitchen
