// CPU time of this process and of each of its threads, for the idle figures.
#pragma once

#include <map>
#include <string>

namespace bench {

// User and system seconds of the whole process, threads that ended included.
double processCpu();

struct ThreadCpu {
    std::string name;
    double seconds = 0;
};
// The threads alive now, by id.
std::map<int, ThreadCpu> threadCpu();

// SDL's mixing thread, which plays what the game hands it.
inline bool isAudioThread(const std::string& name) { return name.rfind("SDLAudio", 0) == 0; }

}  // namespace bench
