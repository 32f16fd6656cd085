// Child processes of the bench: the bare window and the game's start-up
// (lumbo_bench_bare, lumbo_bench_game beside the bench).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Lauf {
    bool ok = false;
    double wallMs = 0;
    double cpuMs = 0;     // user and system, every thread
    double peakMiB = 0;   // largest resident set
    std::string ausgabe;  // what it printed
};

// Runs a program of the bench's folder with the arguments, offscreen, with a
// fresh data folder and the audio driver given ("" leaves the environment's).
Lauf starte(const std::string& programm, const std::vector<std::string>& args, const std::string& audio);

double median(std::vector<double> v);

void StartMessen();
void AudioMessen();
void RuheMessen();

}  // namespace bench
