#include "core/game_screen/ui_level_stage.h"

#include <memory>

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UILevelStage::Initialize(GameScreen* gameScreen) { _cachedGameScreen = gameScreen; }

GameScreen* UILevelStage::CachedGameScreen() const { return static_cast<GameScreen*>(_cachedGameScreen.Get()); }

void UILevelStage::Show(bool immediately, Callback onFinishCallback) {
    Play(showAnimation.Get(), immediately, std::move(onFinishCallback));
    ShowInternal(immediately);
}

void UILevelStage::Hide(bool immediately, Callback onFinishCallback) {
    Play(hideAnimation.Get(), immediately, std::move(onFinishCallback));
    HideInternal(immediately);
}

void UILevelStage::Play(MTweens::MTweenAnimation* animation, bool immediately, Callback onFinishCallback) {
    if (immediately || !animation) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    auto callback = std::make_shared<Callback>(std::move(onFinishCallback));
    engine::Event<>& ended = animation->OnSetEndState();
    ended.AddListener(
        [&ended, callback] {
            ended.RemoveAllListeners();
            if (*callback) (*callback)();
        },
        this);
    animation->PlayForwardFromStart();
}

}  // namespace kitchen
