#pragma once

#include <functional>
#include <map>
#include <string>

// Adds the screenshots of the game's windows (screens_windows.cpp).
void weitereBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder);
// Adds the screenshots of the fields' windows (screens_felder.cpp).
void felderBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder);
// Adds the screenshots of the computers' moves (screens_computer.cpp).
void computerBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder);
// Closes every window and resets the game.
void allesSchliessen();
// The program as a player starts it, up to the board of a new game with three computers.
void neuesSpiel();
// Adds the screenshots of the end of a game and the framing windows (screens_ende.cpp).
void endeBildschirme(std::map<std::string, std::function<bool(const std::string&)>>& bilder);
