/*
 * Stores level progress as integers in the host's settings and offers helpers for activating,
 * searching and copying scene objects. The object helpers accept null and then do nothing or
 * return null.
 */
#include "Misc.h"

#include "host/Host.h"

namespace {
host::SettingsStore& store() { return host::Host::current().settings(); }
}  // namespace

void Misc::setStartSpawnerIndex(int startRound) { store().setInt(START_SPAWNER_STR, startRound); }
int Misc::getStartSpawnerIndex() { return store().getInt(START_SPAWNER_STR, 0); }
void Misc::setStartRound(int startRound) { store().setInt(START_ROUND_STR, startRound); }
int Misc::getStartRound() { return store().getInt(START_ROUND_STR, 1); }
// The default counts in setMaxLevel too: on a fresh store, 2 or lower is not stored.
int Misc::getMaxLevel() { return store().getInt(MAX_LEVEL_STR, 2); }

bool Misc::setMaxLevel(int maxLevel) {
  // With 5 stored, passing 3 or 5 returns false and passing 6 stores it.
  if (getMaxLevel() >= maxLevel) return false;
  store().setInt(MAX_LEVEL_STR, maxLevel);
  return true;
}

bool Misc::isMobilePlatform() {
  auto platform = host::Host::current().runtimePlatform();
  return platform == host::RuntimePlatform::IPhone || platform == host::RuntimePlatform::Android;
}

void Misc::setChildrenActive(host::GameObject* go, bool active) {
  if (go == nullptr) return;
  for (host::GameObject* child : go->children()) child->setActive(active);
}

// Sets the direct children only; deeper objects are not visited here.
void Misc::setChildrenActiveRecursively(host::GameObject* t1, bool state) { setChildrenActive(t1, state); }

void Misc::setActiveRecursively(host::GameObject* go, bool active) {
  if (go == nullptr || go->children().empty()) return;
  go->setActive(active);
}

host::Component* Misc::getComponentInChildrenNotSelf(host::GameObject* t1, std::string_view scriptName) {
  if (t1 == nullptr || t1->children().empty()) return nullptr;
  return t1->children().front()->getComponent(scriptName);
}

void Misc::createAndDestroyGameObject(const host::GameObject* effectGO, host::Vec3 pos, float effectTTL) {
  if (effectGO == nullptr) return;
  host::Scene& scene = effectGO->scene();
  host::GameObject& copy = scene.copy(*effectGO);
  // pos is applied as a local position, and the rotation is reset to zero rather than kept from
  // the original.
  copy.localPosition = pos;
  copy.localEulerAngles = {};
  scene.destroy(copy, effectTTL);
}
