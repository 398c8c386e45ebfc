#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/sdk/plovix_manager.h"
#include "economy/statistics/currency_collect_effect.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// A collect effect that keeps its flights until the test lands them.
class CollectEffectDouble : public engine::Component, public ICurrencyCollectEffect {
public:
    struct Flight {
        int count;
        int value;
        engine::Vector3 from;
        std::function<void()> onFinish;
    };

    void Collect(int count, int resultValue, const engine::Vector3& position,
                 std::function<void()> onFinish) override {
        if (count <= 0) {
            if (onFinish) onFinish();
            return;
        }
        flights.push_back({count, resultValue, position, std::move(onFinish)});
    }
    engine::Vector3 EffectPosition() const override { return ownPosition; }

    void LandAll() {
        auto landing = std::move(flights);
        flights.clear();
        for (auto& f : landing)
            if (f.onFinish) f.onFinish();
    }

    std::vector<Flight> flights;
    engine::Vector3 ownPosition{4.0f, 5.0f, 0.0f};
};

// An engine test with the SDK wrapper logging every call, and a way to
// restart the game on what the store has flushed.
class EconomyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sdk = engine::GameObject::Create("PlovixManager")->AddComponent<PlovixManager>();
        sdk->showLogs = true;
    }

    // Registers effect doubles for coins and gems.
    void UseCollectEffects() {
        auto* go = engine::GameObject::Create("CollectEffects");
        coinsEffect = go->AddComponent<CollectEffectDouble>();
        gemsEffect = go->AddComponent<CollectEffectDouble>();
        CurrencyCollectEffects::Register(CurrencyType::Coins, coinsEffect);
        CurrencyCollectEffects::Register(CurrencyType::Gems, gemsEffect);
    }

    // A new run on the entries the store has flushed so far.
    void Restart() {
        const engine::PrefsEntries saved = prefs->Contents();
        engine::Engine::Reset();
        auto store = std::make_unique<engine::MemoryPrefsStorage>(saved);
        prefs = store.get();
        engine::PlayerPrefs::UseStorage(std::move(store));
        sdk = engine::GameObject::Create("PlovixManager")->AddComponent<PlovixManager>();
        sdk->showLogs = true;
    }

    PlovixManager* sdk = nullptr;
    CollectEffectDouble* coinsEffect = nullptr;
    CollectEffectDouble* gemsEffect = nullptr;
};

}  // namespace kitchen::testing
