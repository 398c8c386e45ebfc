/*
 * Plays one round trip to the tournament podium as a coroutine: it finds the order screen's
 * button, taps it, polls TournamentManager until a scene exists, notes the player's entry and taps
 * the close button. Because frames pass between steps, the objects it waits on are held as Refs
 * and tested again before use. The polling loops follow the manager's state and not the taps
 * themselves, so a tap that opens nothing ends the visit.
 */
#include "world/tournament/tournament_driver.h"

#include "engine/ui/rect_transform.h"
#include "screens/menu/customer_screen.h"
#include "screens/menu/new_customer_screen.h"
#include "world/tournament/tournament_hub_scene.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen {

namespace {

// The budget of each polling loop on its own, about 10 seconds at 60 frames a second.
constexpr int kWaitFrames = 600;
constexpr float kLookSeconds = 1.0f;

bool Ready(const engine::Button* button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->interactable;
}

}  // namespace

engine::Button* OrderScreenTournamentButton(const CustomerScreen& screen) {
    const NewCustomerScreen* layout = screen.newCustomerScreen.Get();
    if (!layout || !layout->IsActive()) return nullptr;
    // Null slots are passed over, and the first button of the kind decides the result.
    for (const auto& main : layout->MainButtons())
        if (main && main->GetCustomerScreenButtonType() == CustomerScreenButtonType::Tournament)
            return main->button.Get();
    return nullptr;
}

engine::Routine VisitTournament(AutoplayFinger& finger, engine::Ref<CustomerScreen> orderScreen,
                                std::function<void(const std::string&)> note) {
    if (!orderScreen) co_return;
    engine::Ref<engine::Button> tournamentButton(OrderScreenTournamentButton(*orderScreen));
    for (int frame = 0; frame < kWaitFrames && !Ready(tournamentButton.Get()); ++frame) co_await engine::NextFrame{};
    if (!Ready(tournamentButton.Get())) co_return;
    co_await finger.TapUI(*tournamentButton->GetGameObject()->GetComponent<engine::RectTransform>());
    // IsSceneShown turns true as soon as showing starts, while ShownScene stays null until the
    // fade's callback has built the podium. A position without a podium returns the state to
    // hidden, which ends this loop early.
    for (int frame = 0; frame < kWaitFrames && TournamentManager::Instance()->IsSceneShown() && !TournamentManager::Instance()->ShownScene(); ++frame)
        co_await engine::NextFrame{};
    // The fade uncovers the podium before its button takes touches.
    co_await engine::WaitForSeconds{kLookSeconds};
    engine::Ref<TournamentHubScene> podium(TournamentManager::Instance()->ShownScene());
    if (!podium) co_return;
    if (const TournamentManager::CookInfo* player = podium->PlayerInfo(); player && note)
        note("tournament rating " + std::to_string(player->currentRating) + " position " +
             std::to_string(player->currentPosition));
    engine::Ref<engine::Button> close = podium->closeButton;
    if (Ready(close.Get())) co_await finger.TapUI(*close->GetGameObject()->GetComponent<engine::RectTransform>());
    // The state stays other than hidden while the podium fades out, so this waits until it has
    // been removed.
    for (int frame = 0; frame < kWaitFrames && TournamentManager::Instance()->IsSceneShown(); ++frame) co_await engine::NextFrame{};
    // The order screen's fade back in.
    co_await engine::WaitForSeconds{kLookSeconds};
}

}  // namespace kitchen
