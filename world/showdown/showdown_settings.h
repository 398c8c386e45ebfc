#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/scriptable_object.h"
#include "engine/util/json_fields.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// One boss's rules for the showdown after its levels: the level result
// becomes the player's referee votes, the boss's votes are placed above or
// below them, and the boss's lose counter is kept in the preference store.
// Every boss holds an asset of its own.
class ShowdownSettings : public engine::ScriptableObject {
public:
    static constexpr const char* kLoseCountKeyFormat = "showdown_lose_count_";

    // One dish's votes, in voting order, and their rounded mean.
    class CookResult {
    public:
        CookResult() = default;
        // With no ratings the average is the rating they were drawn for.
        CookResult(std::vector<int> ratings, int rating);

        const std::vector<int>& Ratings() const { return _ratings; }
        int AvgRating() const { return _avgRating; }
        // "[4, 5, 3] = 4".
        std::string ToString() const;

    private:
        std::vector<int> _ratings;
        int _avgRating = 0;
    };

    class ShowdownResult {
    public:
        ShowdownResult() = default;
        // Equal averages are the boss's win.
        ShowdownResult(CookResult player, CookResult boss);

        const CookResult& PlayerResult() const { return _player; }
        const CookResult& BossResult() const { return _boss; }
        bool IsPlayerWon() const { return _isPlayerWon; }
        // "Player: ...", "Boss:   ..." and "Winner: Player|Boss" on three lines.
        std::string ToString() const;

    private:
        CookResult _player;
        CookResult _boss;
        bool _isPlayerWon = false;
    };

    // Nearest integer, halves to the even neighbour.
    static int Round(float value);

    // "showdown_lose_count_" + prefsKey, 0 when absent; written without a flush.
    int CurrentLoseCount() const;
    void SetCurrentLoseCount(int value) const;
    std::string LoseCountKey() const { return kLoseCountKeyFormat + prefsKey; }

    // Re-seeds the engine's generator with randomSeed, then draws the
    // player's votes from levelResult (0..1) and places the boss's.
    ShowdownResult CalculateResult(float levelResult, int refereeCount, int loseCount) const;
    CookResult CalculatePlayerResult(float levelResult, int refereeCount) const;
    CookResult CalculateBossResult(const CookResult& playerResult, int loseCount) const;
    // count votes summing to a total drawn within count / 2 of
    // avgRating * count, in a shuffled order that takes no draw from the
    // engine's generator. Below two referees: one vote per referee.
    std::vector<int> GetRatings(int avgRating, int count) const;

    void FromJson(const nlohmann::json& data) override { ReadFields(data); }

    std::string prefsKey;
    MinMaxFloat playerRatingRange{3.0f, 10.0f};
    int minRatingForWin = 5;
    int maxLoseCount = 1;
    engine::AnimationCurve bossRatingDistanceCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve ratingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int randomSeed = 0;

    ENGINE_JSON_FIELDS(prefsKey, playerRatingRange, minRatingForWin, maxLoseCount, bossRatingDistanceCurve, ratingCurve,
                       randomSeed)
};

}  // namespace kitchen
