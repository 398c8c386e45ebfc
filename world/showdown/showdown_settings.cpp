/*
 * Turns a level result into two sets of referee votes and a winner through one seeded run of
 * random draws. The player's rating is clamped and split into votes, then the boss's rating is
 * placed relative to the player's average and split the same way. Each side's mean is worked out
 * again from its votes, and the two means decide the winner. The order of the draws is part of the
 * result: adding or moving one changes the outcome for a given seed.
 */
#include "world/showdown/showdown_settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/util/random.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

namespace {

std::string Join(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
    return text;
}

// A curve's answer for one draw, kept inside 0..1.
float Draw(const engine::AnimationCurve& curve) { return std::clamp(curve.Evaluate(engine::Random::Value()), 0.0f, 1.0f); }

}  // namespace

int ShowdownSettings::Round(float value) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

// With votes present the rating argument is ignored and the mean comes from the votes: 4 and 5
// give 4.5, which rounds to 4.
ShowdownSettings::CookResult::CookResult(std::vector<int> ratings, int rating) : _ratings(std::move(ratings)) {
    if (_ratings.empty()) {
        _avgRating = rating;
        return;
    }
    float sum = 0.0f;
    for (int r : _ratings) sum += static_cast<float>(r);
    _avgRating = Round(sum / static_cast<float>(_ratings.size()));
}

std::string ShowdownSettings::CookResult::ToString() const {
    return "[" + Join(_ratings) + "] = " + std::to_string(_avgRating);
}

// The parameters are already moved from when the averages are compared, so the members are read;
// they are declared, and so initialised, before the flag.
ShowdownSettings::ShowdownResult::ShowdownResult(CookResult player, CookResult boss)
    : _player(std::move(player)), _boss(std::move(boss)), _isPlayerWon(_boss.AvgRating() < _player.AvgRating()) {}

std::string ShowdownSettings::ShowdownResult::ToString() const {
    return "Player: " + _player.ToString() + "\nBoss:   " + _boss.ToString() + "\nWinner: " +
           (_isPlayerWon ? "Player" : "Boss");
}

int ShowdownSettings::CurrentLoseCount() const { return CustomPrefs::GetInt(LoseCountKey(), 0); }

void ShowdownSettings::SetCurrentLoseCount(int value) const { CustomPrefs::SetInt(LoseCountKey(), value); }

ShowdownSettings::ShowdownResult ShowdownSettings::CalculateResult(float levelResult, int refereeCount,
                                                                   int loseCount) const {
    // Seeding here makes equal inputs give equal votes. The player has to come before the boss,
    // whose rating depends on the player's average.
    engine::Random::InitState(randomSeed);
    CookResult player = CalculatePlayerResult(levelResult, refereeCount);
    CookResult boss = CalculateBossResult(player, loseCount);
    return ShowdownResult(std::move(player), std::move(boss));
}

ShowdownSettings::CookResult ShowdownSettings::CalculatePlayerResult(float levelResult, int refereeCount) const {
    // A level result of 0.72 becomes 7.2 and rounds to 7; with the default range, 0.1 becomes 1
    // and is lifted to 3. The range's min must not exceed its max.
    const float x = std::clamp(levelResult * 10.0f, playerRatingRange.min, playerRatingRange.max);
    const int p = Round(x);
    return CookResult(GetRatings(p, refereeCount), p);
}

ShowdownSettings::CookResult ShowdownSettings::CalculateBossResult(const CookResult& playerResult, int loseCount) const {
    const int a = playerResult.AvgRating();
    const float t = Draw(bossRatingDistanceCurve);
    // With the defaults, a player average of 4 and no losses puts the boss between 5 and 10, so t
    // = 0.5 gives 7.5, rounded to 8. After one loss the same average puts the boss between 3 and
    // 0, and t = 0.5 gives 1.5, rounded to 2.
    const bool forcedLoss = a < minRatingForWin && loseCount < maxLoseCount;
    const float start = static_cast<float>(forcedLoss ? a + 1 : a - 1);
    const float end = forcedLoss ? 10.0f : 0.0f;
    const int b = Round(start + (end - start) * t);
    // The boss gets as many votes as the player, whatever number of referees was asked for.
    return CookResult(GetRatings(b, static_cast<int>(playerResult.Ratings().size())), b);
}

std::vector<int> ShowdownSettings::GetRatings(int avgRating, int count) const {
    const int half = count / 2;
    // For a rating of 5 and three referees the total is 14, 15 or 16, each of which averages back
    // to 5. With one referee the spread is 0 and the total is the rating.
    const int total = engine::Random::Range(avgRating * count - half, avgRating * count + half + 1);
    // One referee shows the rating itself, none shows nothing: the vote
    // shown is the vote counted.
    if (count <= 0) return {};
    if (count == 1) return {total};
    std::vector<int> ratings{avgRating};
    int remaining = total - avgRating;
    for (int i = 0; i < count - 2; ++i) {
        // Three referees, rating 8, total 24: the first vote is 8 and 16 is left. High is 10 and
        // low is 6, so that the last vote stays within 10; c = 0.25 votes 7 and leaves 9.
        const int high = std::min(remaining, 10);
        const int low = std::max(0, remaining - high);
        const float c = Draw(ratingCurve);
        const int r = Round(static_cast<float>(low) + static_cast<float>(high - low) * c);
        ratings.push_back(r);
        remaining -= r;
    }
    ratings.push_back(remaining);
    return ArrayExtention::ShuffleList(ratings);
}

}  // namespace kitchen
