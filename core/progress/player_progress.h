#pragma once

namespace kitchen {

// What the floors below the economy read of the player's progress; the
// economy's statistics answer it.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;
    // Counted from 0; also the index of the current recipe.
    virtual int CurrentLevelNumber() const = 0;
    virtual bool IsNewUser() const = 0;
};

// The progress the game linked at boot, kept across engine resets.
class PlayerProgress {
public:
    PlayerProgress() = delete;
    // None unlinks.
    static void Set(IPlayerProgress* progress);
    static IPlayerProgress* Current();

    // Through the link; before boot, level 0 and not a new user.
    static int CurrentLevelNumber();
    static bool IsNewUser();
};

}  // namespace kitchen
