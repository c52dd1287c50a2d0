#pragma once

#include <string>

#include "BoardCameraFit.h"
#include "GameSceneContent.h"
#include "host/Scene.h"

// The board as the game shows it, for any screen that plays on it: the four
// cameras (fitted to the game screen's layout by the BoardCameraFit added to
// `controller`), the board and its squares (colliders on the board's layer,
// carrying the board index), the marks, the coordinates, the taken pieces'
// stand-ins and the pieces' parent, with the pieces' art and the marks'
// colours in `content`.
BoardCameraFit& BuildBoardScene(host::Scene& scene, host::GameObject& controller, GameSceneContent& content);

// The promotion chooser over the board: Queen, Rook, Bishop, Knight and Cancel,
// sending "PromoQueen" ... "PromoCancel" to `target`; hidden.
void BuildPromotionPanel(host::Scene& scene, GameSceneContent& content, const std::string& target);
