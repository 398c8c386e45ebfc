/*
 * Holds ComponentCast to the results of dynamic_cast, which serves as the reference. The component
 * classes place the engine base at different positions among their bases, so a cast that ignored
 * pointer offsets would land on a wrong address. The first test covers those layouts and the
 * component lookups of a game object, the second a large number of distinct types.
 */
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"

namespace {

struct Heavy {
    virtual ~Heavy() = default;
    double weight = 1.0;
};
struct Shiny {
    virtual ~Shiny() = default;
    int shine = 2;
};

// The engine part at the front, behind another base, and between two.
class Plain : public engine::Component {};
class Stone : public engine::Component, public Heavy {};
class Gem : public Heavy, public engine::Component, public Shiny {};
class Cut : public Gem {};
// Many kinds, so the remembered ones outgrow their first table.
template <int N>
class Numbered : public engine::Component, public Shiny {};

class ComponentCastTest : public kitchen::testing::EngineTest {};

// Failed casts count as well: for a component without a T base both sides must give null, such as
// Plain cast to Heavy.
template <class T>
void ExpectSameAsDynamicCast(const std::vector<engine::Component*>& components) {
    // Twice: the first cast of a type is looked up, the second remembered.
    for (int pass = 0; pass < 2; ++pass)
        for (engine::Component* c : components)
            EXPECT_EQ(engine::ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name() << " pass " << pass;
}

TEST_F(ComponentCastTest, LandsWhereDynamicCastDoesForEveryKindOfBase) {
    auto* go = engine::GameObject::Create("Things");
    std::vector<engine::Component*> all{go->GetTransform(), go->AddComponent<Plain>(), go->AddComponent<Stone>(),
                                        go->AddComponent<Gem>(), go->AddComponent<Cut>()};
    ExpectSameAsDynamicCast<Heavy>(all);
    ExpectSameAsDynamicCast<Shiny>(all);
    ExpectSameAsDynamicCast<Gem>(all);
    ExpectSameAsDynamicCast<const Gem>(all);
    ExpectSameAsDynamicCast<Stone>(all);
    ExpectSameAsDynamicCast<engine::Transform>(all);
    EXPECT_EQ(engine::ComponentCast<Heavy>(static_cast<engine::Component*>(nullptr)), nullptr);

    // Gem and Cut are both Shiny, and Gem was added first, so it is the one found. The static_cast
    // moves the pointer to the Shiny part.
    EXPECT_EQ(go->GetComponent<Shiny>(), static_cast<Shiny*>(go->GetComponent<Gem>()));
    // Stone, Gem and Cut carry Heavy; Cut gets it through Gem.
    EXPECT_EQ(go->GetComponents<Heavy>().size(), 3u);
}

template <int... N>
std::vector<engine::Component*> AddNumbered(engine::GameObject* go, std::integer_sequence<int, N...>) {
    // A braced list is evaluated from left to right, so the components are added in the order of
    // N.
    return {go->AddComponent<Numbered<N>>()...};
}

TEST_F(ComponentCastTest, RemembersManyKinds) {
    auto* go = engine::GameObject::Create("Many");
    std::vector<engine::Component*> all = AddNumbered(go, std::make_integer_sequence<int, 40>{});
    // Stone has no Shiny base, so one null result has to come out right among 40 hits. The
    // Numbered<7> cast is the reverse: one hit and 40 nulls.
    all.push_back(go->AddComponent<Stone>());
    ExpectSameAsDynamicCast<Shiny>(all);
    ExpectSameAsDynamicCast<Numbered<7>>(all);
}

}  // namespace
