/*
 * Holds one unowned pointer to the linked progress and answers level queries through it, with
 * defaults while it is null. The linked object must stay alive until Set replaces it.
 */
#include "core/progress/player_progress.h"

namespace kitchen {

namespace {

IPlayerProgress*& Slot() {
    static IPlayerProgress* progress = nullptr;
    return progress;
}

}  // namespace

void PlayerProgress::Set(IPlayerProgress* progress) { Slot() = progress; }

IPlayerProgress* PlayerProgress::Current() { return Slot(); }

int PlayerProgress::CurrentLevelNumber() { return Slot() ? Slot()->CurrentLevelNumber() : 0; }

bool PlayerProgress::IsNewUser() { return Slot() && Slot()->IsNewUser(); }

}  // namespace kitchen
