#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/utilities/date_time.h"
#include "foundation/values/min_max.h"
#include "world/tournament/kinds/tournament_hub_type.h"
#include "world/tournament/tournament_cook_builder.h"
#include "world/tournament/tournament_cook_name_controller.h"
#include "world/tournament/tournament_rating_controller.h"
#include "world/tournament/tournament_reward_controller.h"
#include "world/tournament/tournament_scene_controller.h"
#include "world/tournament/tournament_settings.h"

namespace kitchen {

class Cook;
class TournamentHubScene;

// The offline tournament: inside each time window the player's level
// results earn rating, and the player is ranked against rivals simulated
// from seeds. It keeps the current tournament's record under
// "tournament_data" and shows the podium scene of the player's position.
class TournamentManager : public ScriptableSingleton<TournamentManager> {
public:
    static constexpr const char* kDataKey = "tournament_data";

    // The record of the current tournament. Its dates are local times,
    // stored as the decimal text of their ticks.
    struct TournamentData {
        int tournamentIndex = 0;
        int tournamentSeed = 0;
        DateTime startDate;
        DateTime finishDate;

        friend bool operator==(const TournamentData&, const TournamentData&) = default;
    };

    // One cook of the podium.
    struct CookInfo {
        int currentPosition = 0;
        int currentRating = 0;
        std::string name;
        engine::Ref<kitchen::Cook> cook;
        bool isPlayer = false;
    };

    const TournamentSettings& Settings() const { return settings; }
    TournamentRewardController& RewardController() { return rewardController; }
    TournamentRatingController& RatingController() { return ratingController; }
    TournamentCookBuilder& CookBuilder() { return cookBuilder; }
    TournamentCookNameController& CookNameController() { return cookNameController; }
    TournamentSceneController& SceneController() { return sceneController; }

    // At start-up: a valid player name, and tournament 0 on a first launch.
    void Initialize();
    // The stored record, read at every call; tournament 0 is created when
    // none is stored. A stored text that cannot be read counts as a finished
    // tournament and is left as it is.
    TournamentData GetCurrentTournamentData();
    bool IsTournamentActive();
    bool IsTournamentFinished();
    static DateTime CurrentDateTime();
    // Raises the rating while now lies inside the window, both ends included.
    void TryIncreasePlayerRating(float levelResult);
    // The elapsed share of the window, clamped to [0, 1]; with no length the
    // window is 0 before its start and 1 from it.
    static float GetTournamentFactor(DateTime startDate, DateTime finishDate);
    int GetCurrentPlayerPosition(const TournamentData& data, float tournamentFactor);
    std::vector<TournamentRatingController::CookInfo> GetRatingCookInfos(const TournamentData& data,
                                                                        float tournamentFactor,
                                                                        const MinMaxInt& positions);
    // After the window: the reward of the final position.
    bool TryGetTournamentFinishReward(TournamentRewardController::RewardInfo& rewardInfo);
    // Starts the next tournament.
    void ProcessRewardClaim();

    // The ranked cooks of the scene's bracket, dressed: the player as a copy
    // of the player's cook, each rival from its seed.
    std::vector<CookInfo> CreateCooks(TournamentHubType hubType);
    // Behind a fade: the restaurant off, the podium of the player's position
    // under the parent, the order screen and coin counter hidden. Without a
    // podium for the position nothing is switched off.
    void ShowScene(engine::Transform* parent);
    // Behind a fade: the podium gone, the restaurant, order screen and coin
    // counter back and the camera at the cook's anchor.
    void HideScene();
    // The podium on show, none while none is.
    TournamentHubScene* ShownScene() const;
    // From the start of ShowScene to the end of HideScene.
    bool IsSceneShown() const { return _state != SceneState::Hidden; }

    // The record's text, the empty text for none.
    static std::string SerializeTournamentData(const std::optional<TournamentData>& data);
    // None for an empty text; a text that is no record gives a warning and a
    // finished record (zero dates), and unreadable dates read as zero.
    static std::optional<TournamentData> DeserializeTournamentData(const std::string& text);

    void FromJson(const nlohmann::json& data) override;

    // Authored.
    int randomSeed = 0;
    TournamentSettings settings;
    TournamentRewardController rewardController;
    TournamentRatingController ratingController;
    TournamentCookBuilder cookBuilder;
    TournamentCookNameController cookNameController;
    TournamentSceneController sceneController;

private:
    enum class SceneState { Hidden, Showing, Shown, Hiding };

    TournamentData CreateTournamentData(int index);
    TournamentData CreateNewTournament(int index);
    void SaveTournamentData(const std::optional<TournamentData>& data);
    std::optional<TournamentData> LoadTournamentData();
    int RatingSeed(const TournamentData& data) const;
    void ShowBehindFade(engine::Transform* parent);
    void HideBehindFade();

    // The podium's root object (its scene component is only declared here).
    engine::Ref<engine::GameObject> _sceneObject;
    SceneState _state = SceneState::Hidden;
};

// The sum of two ints as the platform's 32-bit arithmetic wraps it, for the
// seeds that add an index to an authored or drawn seed.
int AddSeeds(int a, int b);

}  // namespace kitchen
