#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "host/backends/sdl/SdlPlatform.h"

// Plays a scripted session in the native window, for screenshots and frame-time
// figures. One command a line ('#' starts a comment):
//   store KEY VALUE | clear          the settings store (a string)
//   storeint KEY VALUE               an integer of the settings store (gold, shop levels)
//   scene NAME                       loads a scene
//   button NAME                      clicks the button object NAME
//   move FROM TO                     the two taps of a move on the game screen (e2 e4)
//   key NAME                         presses and lets go of a key (SDL's name: End, Escape)
//   frames N                         runs N frames
//   wait                             frames until the computer's move has ended
//   shot FILE                        saves the next frame as a PNG
//   idle SECONDS [WHAT]              runs the window's loop as it runs unscripted (sleeping
//                                    while nothing changes) and prints the frames drawn
//   measure                          frames until the computer's move has ended, and
//                                    prints the frames' own time (to GL submission)
// Returns the process's exit code. Main thread only; blocking.
int RunScript(const std::string& file, host::Host& host, host::SdlPlatform& platform);
