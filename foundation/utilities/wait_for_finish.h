#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace kitchen {

// Something a routine can wait for until it reports itself active.
class ISequenceAction {
public:
    virtual ~ISequenceAction() = default;
    virtual bool IsSequenceObjectActive() const = 0;
};

// co_await WaitForFinish<T>(action): resumes the routine at the first poll
// (a later frame) at which the action is active. The action is an engine
// object; one that has been destroyed no longer holds the routine.
template <class T>
class WaitForFinish {
public:
    explicit WaitForFinish(T* sequenceAction) : currentSequenceAction(sequenceAction) {}

    bool keepWaiting() const {
        const T* action = currentSequenceAction.Get();
        return action && !action->IsSequenceObjectActive();
    }

    engine::detail::WaitAwaiter operator co_await() const {
        return engine::WaitWhile{[self = *this] { return self.keepWaiting(); }}.operator co_await();
    }

private:
    engine::Ref<T> currentSequenceAction;
};

}  // namespace kitchen
