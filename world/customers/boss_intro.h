#pragma once

#include <functional>

namespace kitchen {

// What a boss adds to the customer on its object: an introduction bubble
// shown in place of the order bubble.
class IBossIntro {
public:
    virtual ~IBossIntro() = default;
    virtual void ShowIntroEmoji(bool fromStart, std::function<void()> callback) = 0;
    virtual void HideIntroEmoji(bool fromStart, std::function<void()> callback) = 0;
};

}  // namespace kitchen
