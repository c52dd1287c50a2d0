/*
 * Keeps one process-wide list of handlers and calls them with the id of the state to enter. The
 * lookups by name or by object find a BaseMenuState and pass its id to enterState; a missing
 * screen becomes the empty id.
 */
#include "MenuStateManager.h"

#include <utility>
#include <vector>

#include "BaseMenuState.h"
#include "host/Host.h"

namespace {

struct Subscriber {
  MenuStateManager::Subscription id;
  MenuStateManager::OnEnterState handler;
};

// A function-local static is built on first use, so subscribing works even during the static
// initialisation of other files.
std::vector<Subscriber>& subscribers() {
  static std::vector<Subscriber> list;
  return list;
}

}  // namespace

MenuStateManager::Subscription MenuStateManager::subscribe(OnEnterState handler) {
  // Ids count up from 1 and are not reused, so a stale id cannot remove a later subscriber.
  static Subscription next = 1;
  subscribers().push_back({next, std::move(handler)});
  return next++;
}

void MenuStateManager::unsubscribe(Subscription subscription) {
  auto& list = subscribers();
  std::erase_if(list, [&](const Subscriber& s) { return s.id == subscription; });
}

std::size_t MenuStateManager::subscriberCount() { return subscribers().size(); }

void MenuStateManager::enterState(const std::string& stateID) {
  // A handler may (un)subscribe screens, so walk a copy taken before calling.
  std::vector<Subscriber> snapshot = subscribers();
  for (const Subscriber& s : snapshot) {
    auto& live = subscribers();
    bool stillSubscribed = false;
    // Skips a handler that an earlier one removed during this broadcast, since its owner may be
    // gone. Screens that subscribe during the broadcast are not in the copy and first hear the
    // next one.
    for (const Subscriber& l : live) stillSubscribed = stillSubscribed || l.id == s.id;
    if (stillSubscribed) s.handler(stateID);
  }
}

BaseMenuState* MenuStateManager::getState(const host::GameObject* go) {
  return go == nullptr ? nullptr : go->getComponent<BaseMenuState>();
}

BaseMenuState* MenuStateManager::getState(std::string_view name) {
  // With no host running, every name resolves to null.
  host::Host* running = host::Host::currentOrNull();
  return running == nullptr ? nullptr : getState(running->scene().find(name));
}

void MenuStateManager::enterStateUsingName(std::string_view name) {
  BaseMenuState* state = getState(name);
  enterState(state != nullptr ? state->getStateID() : std::string());
}

void MenuStateManager::enterStateUsingGameObject(const host::GameObject* go) {
  BaseMenuState* state = getState(go);
  enterState(state != nullptr ? state->getStateID() : std::string());
}
