/*
 * Keeps a callback list per event name, made when the name is first listened to and kept after its
 * last listener leaves.
 */
#include "foundation/scene/event_manager.h"

namespace kitchen {

void EventManager::Init() {
    if (!run_.eventDictionary) run_.eventDictionary = std::make_unique<std::map<std::string, engine::CallbackList<>>>();
}

void EventManager::StartListening(const std::string& eventName, const Listener& listener) {
    if (!run_.eventDictionary) return;
    (*run_.eventDictionary)[eventName].Add(listener);
}

void EventManager::StopListening(const std::string& eventName, const Listener& listener) {
    if (!run_.eventDictionary) return;
    // Uses find because operator[] would add an empty list for an unknown name; TriggerEvent does
    // the same.
    auto it = run_.eventDictionary->find(eventName);
    if (it != run_.eventDictionary->end()) it->second.Remove(listener);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    if (!run_.eventDictionary) return;
    auto it = run_.eventDictionary->find(eventName);
    if (it != run_.eventDictionary->end()) it->second.Invoke();
}

}  // namespace kitchen
