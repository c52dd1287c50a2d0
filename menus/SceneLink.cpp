/*
 * Loads the named scene when its own id is entered; an empty name loads nothing.
 */
#include "SceneLink.h"

#include "host/Host.h"

void SceneLink::onEnterState(const std::string& sid) {
  if (sid == m_stateID && !sceneName.empty()) host().loadScene(sceneName);
}
