#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace kitchen {
class ServingVessel;
class TriggerHandler;
}

namespace kitchen::content {

// The serving vessels: a glass that tips its content out over its rim and
// a plate that tips it off its edge. Each stands on its base at its pivot,
// with its detect volume switched off until a capture or a hand-over opens it.
inline const std::string kGlassPath = "Tableware/Glass";
inline const std::string kPlatePath = "Tableware/Plate";
// The drink machine's glass: a glass that fills up to its rim and says so.
inline const std::string kDrinkMachineGlassPath = "Tableware/DrinkMachineGlass";

void RegisterTablewareTemplates();

// A plate (also a bowl, pie or waffle plate) of the inner size, drawn in the colour.
void BuildPlate(engine::GameObject& root, const engine::Vector3& inner, const engine::Color& color);
// The volume inside a vessel's walls of the inner size, on its body,
// switched off until a capture or a hand-over opens it.
TriggerHandler* DetectVolume(engine::GameObject& body, const engine::Vector3& inner, float wall);
// Gives the vessel its unload: the body turns about its z axis over the
// seconds (negative degrees pour toward +x), and the turn's end marks the
// end of the unload.
void TipAnimation(engine::GameObject& root, ServingVessel& vessel, engine::Transform* body, float degrees, float seconds);
// The popcorn box the customer eats from, drawn in the colour.
void BuildPopcornBox(engine::GameObject& root, const engine::Color& color);

}  // namespace kitchen::content
