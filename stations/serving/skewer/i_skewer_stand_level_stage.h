#pragma once

namespace kitchen {

class SkewerStand;

// A stage that carries the skewer stand: the install stage and the coating stages.
class ISkewerStandLevelStage {
public:
    virtual ~ISkewerStandLevelStage() = default;
    virtual kitchen::SkewerStand* SkewerStand() const = 0;
};

}  // namespace kitchen
