/*
 * Keeps the player's tournament rating in a preference and recomputes the rivals' ratings from a
 * seed whenever they are asked for. A tournament index selects a rating rule, the rule and the
 * seeded generator give each rival a final rating, and a growth curve scales that to the elapsed
 * part of the tournament. Position and ranking queries both build on that one computation, so
 * equal arguments and an unchanged player rating give matching answers. The generator is reseeded
 * through a static call, so the order of draws after it is part of the result.
 */
#include "world/tournament/tournament_rating_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace kitchen {

// NaN is tested first because clamping would let it through. The limits lie inside the range of
// int, which keeps the cast defined for huge values. In the default rounding mode 2.5 gives 2 and
// 3.5 gives 4.
int RoundRating(float value) {
    if (std::isnan(value)) return 0;
    const float rounded = std::nearbyint(std::clamp(value, -2.0e9f, 2.0e9f));
    return static_cast<int>(rounded);
}

float Clamp01Rating(float value) {
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

const engine::AnimationCurve& TournamentRatingController::DefaultCurve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return curve;
}

IntPrefsReactiveProperty& TournamentRatingController::PlayerRating() {
    if (!_playerRating) _playerRating = std::make_shared<IntPrefsReactiveProperty>(kPlayerRatingKey, 0);
    return *_playerRating;
}

void TournamentRatingController::GenerateData() { PlayerRating() = 0; }

// Reseeding first makes the drawn amount depend on the seed alone. With an amount of 15 and a
// levelResult of 0.5 the product 7.5 adds 8.
void TournamentRatingController::IncreasePlayerRating(int seed, float levelResult) {
    engine::Random::InitState(seed);
    const int amount = playerRatingPerLevel.Random();
    const int gain = RoundRating(Clamp01Rating(levelResult) * static_cast<float>(amount));
    IntPrefsReactiveProperty& rating = PlayerRating();
    rating = rating.Value() + gain;
}

// With 2 start rules and 3 cycle rules, index 5 gives (5 - 2) % 3 = 0, the first cycle rule. The
// pointer refers into the lists, so it holds only while they are not resized.
const TournamentRatingController::RatingInfo* TournamentRatingController::GetCurrentRatingInfo(
    int tournamentIndex) const {
    if (tournamentIndex < 0) return nullptr;
    const size_t index = static_cast<size_t>(tournamentIndex);
    if (index < startRatingInfos.size()) return &startRatingInfos[index];
    if (cycleRatingInfos.empty()) return nullptr;
    return &cycleRatingInfos[(index - startRatingInfos.size()) % cycleRatingInfos.size()];
}

std::vector<int> TournamentRatingController::GetCurrentEnemyRatings(int seed, int tournamentIndex,
                                                                    float tournamentFactor, int enemiesCount) const {
    const size_t count = static_cast<size_t>(std::max(enemiesCount, 0));
    std::vector<int> ratings;
    ratings.reserve(count);
    engine::Random::InitState(seed);
    const RatingInfo* info = GetCurrentRatingInfo(tournamentIndex);
    if (!info) {
        engine::Log::Error("Tournament " + std::to_string(tournamentIndex) +
                           " has no rating rule: every rival stays at 0");
        ratings.assign(count, 0);
        return ratings;
    }
    // The draws run in a fixed order: low, high, then one curve per rival if curves are authored.
    // Moving or adding a draw changes the ratings a seed gives.
    const int low = info->minResultRating.Random();
    const int high = info->maxResultRating.Random();
    if (count == 1) engine::Log::Warning("The tournament has one rival: it is rated as the strongest");
    for (size_t k = 0; k < count; ++k) {
        // Rival 0 is the strongest: with five rivals u runs 1, 0.75, 0.5, 0.25, 0. A lone rival
        // gets 1, which avoids dividing by zero.
        const float u = count > 1 ? 1.0f - static_cast<float>(k) / static_cast<float>(count - 1) : 1.0f;
        const float share = Clamp01Rating(info->resultRatingCurve.Evaluate(u));
        // With low 100, high 300 and a share of 0.5 the final rating is 200.
        const int final = RoundRating(static_cast<float>(low) + static_cast<float>(high - low) * share);
        const engine::AnimationCurve* curve = &DefaultCurve();
        // The draw does not depend on tournamentFactor, so a rival keeps its curve as the
        // tournament advances.
        if (!enemyRatingIncreaseCurves.empty())
            curve = &enemyRatingIncreaseCurves[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(enemyRatingIncreaseCurves.size())))];
        // A final rating of 200 on a curve that gives 0.5 at this moment shows as 100. Curves
        // differ between rivals, so the list need not be in descending order.
        ratings.push_back(RoundRating(Clamp01Rating(curve->Evaluate(tournamentFactor)) * static_cast<float>(final)));
    }
    return ratings;
}

int TournamentRatingController::GetCurrentPlayerPosition(int seed, int tournamentIndex, float tournamentFactor,
                                                         int enemiesCount) {
    const int player = PlayerRating().Value();
    const std::vector<int> ratings = GetCurrentEnemyRatings(seed, tournamentIndex, tournamentFactor, enemiesCount);
    // Ties count against the player: rivals at 50, 40, 40 and 30 put a player with 40 in position
    // 4, the place GetCookInfos gives too.
    return 1 + static_cast<int>(std::count_if(ratings.begin(), ratings.end(), [&](int r) { return r >= player; }));
}

std::vector<TournamentRatingController::CookInfo> TournamentRatingController::GetCookInfos(
    int seed, int tournamentIndex, float tournamentFactor, int enemiesCount, const MinMaxInt& positions) {
    const std::vector<int> ratings = GetCurrentEnemyRatings(seed, tournamentIndex, tournamentFactor, enemiesCount);
    std::vector<CookInfo> ranking;
    ranking.reserve(ratings.size() + 1);
    for (size_t k = 0; k < ratings.size(); ++k)
        ranking.push_back({0, ratings[k], static_cast<int>(k), false});
    // The stable sort leaves rivals of equal rating in the order of their numbers, so ties do not
    // reshuffle between calls.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CookInfo& a, const CookInfo& b) { return a.currentRating > b.currentRating; });
    const CookInfo player{0, PlayerRating().Value(), -1, true};
    // The player goes before the first strictly lower rival, or at the end when there is none.
    const auto below = std::find_if(ranking.begin(), ranking.end(),
                                    [&](const CookInfo& rival) { return rival.currentRating < player.currentRating; });
    ranking.insert(below, player);
    std::vector<CookInfo> bracket;
    for (size_t i = 0; i < ranking.size(); ++i) {
        // Positions are numbered only after the player is inserted, since the insertion shifts
        // every rival below. The bracket may leave the player out, and a range of (0, 0) gives an
        // empty one.
        ranking[i].currentPosition = static_cast<int>(i) + 1;
        if (positions.max <= ranking[i].currentPosition && ranking[i].currentPosition <= positions.min)
            bracket.push_back(ranking[i]);
    }
    return bracket;
}

}  // namespace kitchen
