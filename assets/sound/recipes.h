// Every sound and tune the game plays, each made by its own recipe.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace snd {

struct SoundRecipe {
    const char* file;
    Buffer (*make)();
};

// The effects and the intro jingle (WAV).
const std::vector<SoundRecipe>& soundRecipes();

// Writes every tune (MIDI) into folder; returns the names of files it failed to write.
std::vector<std::string> writeTunes(const std::string& folder);

}  // namespace snd
