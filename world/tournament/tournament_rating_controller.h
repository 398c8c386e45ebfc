#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/util/json_fields.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// The player's tournament rating and the simulated rivals. Rivals are never
// stored: a seed, the tournament's index and the elapsed share of its window
// (the factor, 0..1) always give the same ratings.
class TournamentRatingController {
public:
    static constexpr const char* kPlayerRatingKey = "tournament_player_rating";

    // The final ratings of one tournament's field.
    struct RatingInfo {
        // Ranges of the final rating of the weakest and of the strongest rival.
        MinMaxInt minResultRating;
        MinMaxInt maxResultRating;
        // Over the rivals' ranks, 0 for the weakest and 1 for the strongest.
        engine::AnimationCurve resultRatingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

        ENGINE_JSON_RECORD(RatingInfo, minResultRating, maxResultRating, resultRatingCurve)
    };

    struct CookInfo {
        // 1 is the best.
        int currentPosition = 0;
        int currentRating = 0;
        // The rival's number from 0; -1 for the player.
        int index = 0;
        bool isPlayer = false;
    };

    // The straight line from (0, 0) to (1, 1), for rivals when no growth
    // curve is authored.
    static const engine::AnimationCurve& DefaultCurve();

    // Bound to "tournament_player_rating"; made at the first use.
    IntPrefsReactiveProperty& PlayerRating();

    // A new tournament starts the player at 0.
    void GenerateData();
    // Adds round(clamp01(levelResult) x an amount drawn from
    // playerRatingPerLevel with the seed), so every level of a tournament
    // weighs the same.
    void IncreasePlayerRating(int seed, float levelResult);

    // The start list by index, then the cycle list repeated; none when
    // neither holds a rule for the index.
    const RatingInfo* GetCurrentRatingInfo(int tournamentIndex) const;
    // One rating per rival, in rival order; all 0, with an error, when the
    // tournament has no rating rule.
    std::vector<int> GetCurrentEnemyRatings(int seed, int tournamentIndex, float tournamentFactor,
                                            int enemiesCount) const;
    // 1 + the rivals rated at least as high as the player.
    int GetCurrentPlayerPosition(int seed, int tournamentIndex, float tournamentFactor, int enemiesCount);
    // The ranking, the player after rivals of the same rating, limited to
    // the positions from positions.max (first) to positions.min (last).
    std::vector<CookInfo> GetCookInfos(int seed, int tournamentIndex, float tournamentFactor, int enemiesCount,
                                       const MinMaxInt& positions);

    // Authored. The maximum of the range is excluded.
    MinMaxInt playerRatingPerLevel;
    std::vector<engine::AnimationCurve> enemyRatingIncreaseCurves;
    std::vector<RatingInfo> startRatingInfos;
    std::vector<RatingInfo> cycleRatingInfos;

    ENGINE_JSON_FIELDS(playerRatingPerLevel, enemyRatingIncreaseCurves, startRatingInfos, cycleRatingInfos)

private:
    std::shared_ptr<IntPrefsReactiveProperty> _playerRating;
};

// Rounds to the nearest integer, halves to the even neighbour, as every
// shown rating is; a value that is no number gives 0.
int RoundRating(float value);
// Clamped to [0, 1]; a value that is no number gives 0.
float Clamp01Rating(float value);

}  // namespace kitchen
