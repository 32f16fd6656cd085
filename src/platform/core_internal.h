// Internals shared by the clock, waits, media and test seams of the platform.
#pragma once

#include <functional>
#include <string>

#include "clock.h"

namespace plat::detail {

// Destroys what windows left for later, when no handler or wait is running.
void tidyUpAtTopLevel();

// Fires the timers due on the real clock (called by the clock's own QTimer).
void fireDueRealTimers();

// What a test that runs the real program does once the event loop runs.
std::function<void()>& startAction();

// The DPI a test set (0: ask the screen).
int dpiOverride();
// The program folder a test set ("" for the real one).
const std::string& programFolderOverride();
// The program folder for a program in this folder (where its sound folder is).
std::string programFolderOf(const std::string& programDir);
// Set by endProgram: waits return at once so the event loop can end.
bool programEnding();

}  // namespace plat::detail
