/*
 * Keeps the tournament's record in the preferences and works out everything else from it on
 * demand. Queries load the record again, compare its dates with the local clock and pass seeds,
 * elapsed share and rival count to the rating controller, so no standing is cached here. A new
 * record replaces the old one when none is stored or a reward is claimed. Showing and hiding the
 * podium runs through the states Hidden, Showing, Shown and Hiding, with the actual switch made in
 * a callback while the fade covers the view.
 */
#include "world/tournament/tournament_manager.h"

#include <charconv>
#include <cstdint>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/menu/customer_screen.h"
#include "world/customers/cook_controller.h"
#include "world/tournament/tournament_hub_scene.h"

namespace kitchen {

namespace {

// The low 32 bits of the tick count, as a seed.
int SeedOfTicks(int64_t ticks) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(ticks))); }

// The whole text has to be one number: "12x" or an empty text fails because parsing must succeed
// and stop exactly at the end. The range is tested before a DateTime is built, and out is
// untouched on failure.
bool TryParseTicks(const nlohmann::json& value, DateTime& out) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 || ticks > DateTime::MaxTicks)
        return false;
    out = DateTime(ticks, DateTimeKind::Local);
    return true;
}

CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

// Covers the view, runs the change, uncovers it; at once without a UI.
void BehindFade(std::function<void()> change) {
    CustomUI::ScreenManager* screens = Screens();
    if (!screens) {
        change();
        return;
    }
    // The callback runs later, so the screen manager is held as a Ref. If it is gone by then, the
    // change still happens and only the uncovering is skipped.
    engine::Ref<CustomUI::ScreenManager> owner(screens);
    screens->ShowTransition(CustomUI::TransitionType::Fade, [owner, change = std::move(change)] {
        change();
        if (CustomUI::ScreenManager* shown = owner.Get()) shown->HideTransition(CustomUI::TransitionType::Fade, nullptr);
    });
}

// Null when another kind of screen is current, as well as without a UI.
CustomerScreen* ShownCustomerScreen() {
    CustomUI::ScreenManager* screens = Screens();
    return screens ? dynamic_cast<CustomerScreen*>(screens->ActualScreen()) : nullptr;
}

}  // namespace

// The addition is done on unsigned values because signed overflow is undefined in C++: 2147483647
// + 1 comes out as -2147483648.
int AddSeeds(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void TournamentManager::FromJson(const nlohmann::json& data) {
    engine::json::ReadFieldUnlessNull(data, "randomSeed", randomSeed);
    // An absent section and an explicit null are treated alike: the controller keeps the values it
    // already has.
    const auto section = [&](const char* name) -> const nlohmann::json* {
        const auto it = data.find(name);
        return it == data.end() || it->is_null() ? nullptr : &*it;
    };
    if (const auto* j = section("settings")) settings.ReadFields(*j);
    if (const auto* j = section("rewardController")) rewardController.ReadFields(*j);
    if (const auto* j = section("ratingController")) ratingController.ReadFields(*j);
    if (const auto* j = section("cookBuilder")) cookBuilder.ReadFields(*j);
    if (const auto* j = section("cookNameController")) cookNameController.ReadFields(*j);
    if (const auto* j = section("sceneController")) sceneController.ReadFields(*j);
}

DateTime TournamentManager::CurrentDateTime() { return DateTime::Now(); }

void TournamentManager::Initialize() {
    cookNameController.TrySetDefaultPlayerName(SeedOfTicks(CurrentDateTime().Ticks()));
    // The result is dropped on purpose; the call matters because it creates and stores tournament
    // 0 when there is no record.
    GetCurrentTournamentData();
}

TournamentManager::TournamentData TournamentManager::GetCurrentTournamentData() {
    // An unreadable record still comes back as a value, so only an empty or absent text leads to a
    // new tournament.
    if (const std::optional<TournamentData> stored = LoadTournamentData()) return *stored;
    return CreateNewTournament(0);
}

bool TournamentManager::IsTournamentActive() {
    const TournamentData data = GetCurrentTournamentData();
    const DateTime now = CurrentDateTime();
    return data.startDate <= now && now <= data.finishDate;
}

// The finish tick itself still counts as active, so the two tests never both hold for the same
// instant. Before the start date neither does.
bool TournamentManager::IsTournamentFinished() { return CurrentDateTime() > GetCurrentTournamentData().finishDate; }

void TournamentManager::TryIncreasePlayerRating(float levelResult) {
    // The record is loaded once here, so the one whose window is tested is also the one that seeds
    // the rating.
    const TournamentData data = GetCurrentTournamentData();
    const DateTime now = CurrentDateTime();
    if (data.startDate <= now && now <= data.finishDate)
        ratingController.IncreasePlayerRating(RatingSeed(data), levelResult);
}

float TournamentManager::GetTournamentFactor(DateTime startDate, DateTime finishDate) {
    const DateTime now = CurrentDateTime();
    const int64_t length = finishDate.Ticks() - startDate.Ticks();
    // Guards the division. A record with unreadable dates has both at the minimum, so its length
    // is 0 and its factor is 1, the same as a finished tournament.
    if (length <= 0) return now < startDate ? 0.0f : 1.0f;
    // Two days into an eight-day window gives 0.25. Times outside the window give values below 0
    // or above 1, which the clamp brings back to the ends.
    const float share = static_cast<float>(now.Ticks() - startDate.Ticks()) / static_cast<float>(length);
    return Clamp01Rating(share);
}

// Ratings depend on the index and the authored seed: index 3 with randomSeed 100 gives 103. The
// record's own tournamentSeed plays no part here; CreateCooks uses it for the rivals' names and
// looks.
int TournamentManager::RatingSeed(const TournamentData& data) const { return AddSeeds(data.tournamentIndex, randomSeed); }

int TournamentManager::GetCurrentPlayerPosition(const TournamentData& data, float tournamentFactor) {
    return ratingController.GetCurrentPlayerPosition(RatingSeed(data), data.tournamentIndex, tournamentFactor,
                                                     settings.EnemiesCount());
}

std::vector<TournamentRatingController::CookInfo> TournamentManager::GetRatingCookInfos(const TournamentData& data,
                                                                                        float tournamentFactor,
                                                                                        const MinMaxInt& positions) {
    return ratingController.GetCookInfos(RatingSeed(data), data.tournamentIndex, tournamentFactor,
                                         settings.EnemiesCount(), positions);
}

bool TournamentManager::TryGetTournamentFinishReward(TournamentRewardController::RewardInfo& rewardInfo) {
    const TournamentData data = GetCurrentTournamentData();
    if (!(CurrentDateTime() > data.finishDate)) return false;
    // The factor is fixed at 1, the end of the window, so the position is the final one however
    // late the player asks. The early return above leaves rewardInfo untouched.
    return rewardController.TryGetCurrentRewardInfo(data.tournamentIndex, GetCurrentPlayerPosition(data, 1.0f),
                                                    rewardInfo);
}

void TournamentManager::ProcessRewardClaim() {
    // The record is replaced whether or not the window has ended, and the old index and dates are
    // lost with it. Read the finish reward before calling this.
    CreateNewTournament(AddSeeds(GetCurrentTournamentData().tournamentIndex, 1));
}

TournamentManager::TournamentData TournamentManager::CreateTournamentData(int index) {
    const DateTime now = CurrentDateTime();
    TournamentData data;
    data.tournamentIndex = index;
    settings.FindClosestTournament(now, data.startDate, data.finishDate);
    // Re-seeds the shared generator from the clock, so draws made after this follow from that seed
    // too.
    engine::Random::InitState(SeedOfTicks(now.Ticks()));
    data.tournamentSeed = engine::Random::Range(0, 2147483647);
    return data;
}

TournamentManager::TournamentData TournamentManager::CreateNewTournament(int index) {
    const TournamentData data = CreateTournamentData(index);
    // The rating data is generated anew for the new tournament. That is why an unreadable record
    // is reported as finished and not replaced through this method, which would lose the rating.
    ratingController.GenerateData();
    SaveTournamentData(data);
    return data;
}

void TournamentManager::SaveTournamentData(const std::optional<TournamentData>& data) {
    // Saving no data writes an empty text, which loads as none, so the next query would create
    // tournament 0.
    CustomPrefs::SetString(kDataKey, SerializeTournamentData(data), false);
}

std::optional<TournamentManager::TournamentData> TournamentManager::LoadTournamentData() {
    return DeserializeTournamentData(CustomPrefs::GetString(kDataKey, ""));
}

std::string TournamentManager::SerializeTournamentData(const std::optional<TournamentData>& data) {
    if (!data) return "";
    nlohmann::json j = nlohmann::json::object();
    j["tournamentIndex"] = data->tournamentIndex;
    j["tournamentSeed"] = data->tournamentSeed;
    // The ticks must be written as text, since TryParseTicks refuses a JSON number.
    j["startDate"] = std::to_string(data->startDate.Ticks());
    j["finishDate"] = std::to_string(data->finishDate.Ticks());
    return engine::json::ToJson(j);
}

std::optional<TournamentManager::TournamentData> TournamentManager::DeserializeTournamentData(
    const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Anything unreadable ends as a finished tournament: its rating is kept
    // rather than started again from 0.
    TournamentData data;
    data.startDate = DateTime::MinValue();
    data.finishDate = DateTime::MinValue();
    engine::json::Value j;
    std::string error;
    if (!engine::json::Parse(text, j, &error) || !j.is_object()) {
        engine::Log::Warning("Tournament: the stored record " + std::string(kDataKey) +
                             " is unreadable; it counts as finished" + (error.empty() ? "" : ": " + error));
        return data;
    }
    // Both reads share one try: if the index throws, the seed also keeps its 0, while a bad seed
    // leaves the index already read. The dates are still tried afterwards.
    try {
        engine::json::ReadFieldUnlessNull(j, "tournamentIndex", data.tournamentIndex);
        engine::json::ReadFieldUnlessNull(j, "tournamentSeed", data.tournamentSeed);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Tournament: the stored record has a field of the wrong type: ") + e.what());
    }
    // The dates are parsed into locals and taken only as a pair. One bad date therefore leaves
    // both at the minimum, never a window with one real end.
    DateTime start, finish;
    const auto startIt = j.find("startDate");
    const auto finishIt = j.find("finishDate");
    if (startIt != j.end() && finishIt != j.end() && TryParseTicks(*startIt, start) &&
        TryParseTicks(*finishIt, finish)) {
        data.startDate = start;
        data.finishDate = finish;
    } else {
        engine::Log::Warning("Tournament: the stored record's dates are unreadable; it counts as finished");
    }
    return data;
}

std::vector<TournamentManager::CookInfo> TournamentManager::CreateCooks(TournamentHubType hubType) {
    MinMaxInt positions;
    sceneController.TryGetScenePositions(hubType, positions);
    const TournamentData data = GetCurrentTournamentData();
    const float factor = GetTournamentFactor(data.startDate, data.finishDate);
    const std::vector<TournamentRatingController::CookInfo> infos = GetRatingCookInfos(data, factor, positions);
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    CookController* cooks = restaurant ? restaurant->PlayerCookController() : nullptr;
    // Spreads the rivals' indexes over 0 to 1 for the cook builder. With playersCount 10 the
    // divisor is 8, so index 4 gives 0.5 and index 8 gives 1. Two players or fewer would make it
    // zero or negative, and the share is then fixed at 0.
    const int shares = settings.playersCount - 2;
    if (shares <= 0 && !infos.empty())
        engine::Log::Warning("The tournament has fewer than two rivals: every rival dresses as the first");
    std::vector<CookInfo> result;
    result.reserve(infos.size());
    // Resolved once before the loop and passed to each rival's build.
    const TournamentCookBuilder::Skins skins = cookBuilder.ResolveSkins();
    for (const auto& info : infos) {
        CookInfo cook;
        cook.currentPosition = info.currentPosition;
        cook.currentRating = info.currentRating;
        cook.isPlayer = info.isPlayer;
        if (info.isPlayer) {
            cook.name = cookNameController.PlayerName().Value();
            // Without a restaurant the player's entry has no cook but keeps its name, position and
            // rating, so the podium's label can still be filled.
            if (cooks) cook.cook = cooks->CreatePlayerCook();
        } else {
            // The seed combines the rival's index with the tournament's stored seed, so a rival
            // keeps the same seed for name and looks each time the podium is built, and gets
            // another when a new tournament draws a different one.
            const int seed = AddSeeds(info.index, data.tournamentSeed);
            cook.name = cookNameController.GetEnemyName(seed);
            const float share = shares > 0 ? static_cast<float>(info.index) / static_cast<float>(shares) : 0.0f;
            cook.cook = cookBuilder.CreateEnemyCook(seed, share, nullptr, skins);
        }
        result.push_back(std::move(cook));
    }
    return result;
}

TournamentHubScene* TournamentManager::ShownScene() const {
    engine::GameObject* object = _sceneObject.Get();
    return object ? object->GetComponent<TournamentHubScene>() : nullptr;
}

void TournamentManager::ShowScene(engine::Transform* parent) {
    // Only a hidden podium can be opened. The state changes before the fade begins, so a second
    // call during the fade returns here.
    if (_state != SceneState::Hidden) return;
    _state = SceneState::Showing;
    // The parent may be destroyed while the view is being covered, so it is held as a Ref and
    // looked up again in the callback.
    engine::Ref<engine::Transform> anchor(parent);
    const bool hadParent = parent != nullptr;
    BehindFade([this, anchor, hadParent] { 
        if (_state != SceneState::Showing) return;
        ShowBehindFade(hadParent ? anchor.Get() : nullptr);
    });
}

void TournamentManager::ShowBehindFade(engine::Transform* parent) {
    const TournamentData data = GetCurrentTournamentData();
    const int position = GetCurrentPlayerPosition(data, GetTournamentFactor(data.startDate, data.finishDate));
    TournamentSceneController::SceneInfo* info = nullptr;
    // The lookup comes before anything is switched off, so a position without a podium only has to
    // reset the state; the restaurant and order screen were never touched.
    if (!sceneController.TryGetSceneInfo(position, info) || info->sceneAsset.path.empty()) {
        engine::Log::Warning("Tournament: no podium covers position " + std::to_string(position));
        _state = SceneState::Hidden;
        return;
    }
    if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->SwitchRestaurant(false);
    // Set before the scene wakes, so its close button finds the scene shown.
    _state = SceneState::Shown;
    TournamentHubScene* scene = nullptr;
    sceneController.TryCreateScene(position, parent, scene);
    // The root object is kept as a Ref, and ShownScene finds the scene component through it.
    _sceneObject = scene ? scene->GetGameObject() : nullptr;
    if (CustomerScreen* screen = ShownCustomerScreen()) {
        screen->GetGameObject()->SetActive(false);
        if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Hide(false);
    }
}

void TournamentManager::HideScene() {
    // Calls made while the podium is still fading in, or a second tap on the close button, are
    // ignored. Without a UI the whole removal has finished by the time this returns.
    if (_state != SceneState::Shown) return;
    _state = SceneState::Hiding;
    BehindFade([this] { HideBehindFade(); });
}

void TournamentManager::HideBehindFade() {
    if (engine::GameObject* object = _sceneObject.Get()) engine::Destroy(object);
    // Cleared along with the destroy request, so ShownScene returns null from here on.
    _sceneObject = nullptr;
    _state = SceneState::Hidden;
    IRestaurant* restaurant = GameManager::RestaurantIfAny();
    if (restaurant) restaurant->SwitchRestaurant(true);
    CameraController* camera = restaurant ? restaurant->RestaurantCamera() : nullptr;
    CookController* cooks = restaurant ? restaurant->PlayerCookController() : nullptr;
    // The podium moved this camera to its own viewpoint when it woke, so it has to be sent back to
    // the player cook's anchor.
    if (camera && cooks && cooks->CameraTransform()) camera->TranslateTo(cooks->CameraTransform(), nullptr, true, nullptr);
    // The coin counter comes back only together with the order screen, matching how the two were
    // hidden.
    if (CustomerScreen* screen = ShownCustomerScreen()) {
        screen->GetGameObject()->SetActive(true);
        if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(false, true);
    }
}

}  // namespace kitchen
