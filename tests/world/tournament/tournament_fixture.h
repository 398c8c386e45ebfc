#pragma once

#include <memory>

#include "foundation/utilities/date_time.h"
#include "tests/support/engine_fixture.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen::testing {

// A fresh engine with the wall clock replaced by one the test moves, in a
// zone 2 hours ahead of UTC so local and universal times differ.
class TournamentTest : public EngineTest {
protected:
    static constexpr int64_t kOffset = 2 * DateTime::TicksPerHour;

    void SetUp() override {
        EngineTest::SetUp();
        clock = std::make_shared<FixedDateTimeClock>(0, kOffset);
        DateTime::SetClock(clock);
        SetNow(Local(2030, 5, 1, 9, 0));
    }
    void TearDown() override {
        DateTime::SetClock(nullptr);
        EngineTest::TearDown();
    }

    static DateTime Local(int year, int month, int day, int hour, int minute, int second = 0) {
        DateTime at;
        DateTime::TryCreate(year, month, day, hour, minute, second, DateTimeKind::Local, at);
        return at;
    }
    // Local wall-clock time now.
    void SetNow(DateTime local) { clock->SetUtcNowTicks(local.Ticks() - kOffset); }
    void SetNowTicks(int64_t localTicks) { clock->SetUtcNowTicks(localTicks - kOffset); }

    std::shared_ptr<FixedDateTimeClock> clock;
};

}  // namespace kitchen::testing
