// lumbo_bench [SECTION...]: the figures of the game, every section when none is named.
//   start  whole-process start to the menu against a bare Qt window
//   audio  CPU of the first 10 s after the menu with a real audio driver
//   idle   CPU over 10 s at the menu, on the board and with a field dialog open
//   ticks  the animation ticks and a round of four cars on the virtual clock
#include <cstdio>
#include <cstring>
#include <string>

#include "kinder.h"

void TicksMessen();

int main(int argc, char** argv) {
    const struct {
        const char* name;
        void (*run)();
    } sections[] = {{"start", bench::StartMessen}, {"audio", bench::AudioMessen}, {"idle", bench::RuheMessen},
                    {"ticks", TicksMessen}};
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (const auto& s : sections) known = known || std::strcmp(argv[i], s.name) == 0;
        if (!known) {
            std::fprintf(stderr, "usage: %s [start] [audio] [idle] [ticks]\n", argv[0]);
            return 1;
        }
    }
    for (const auto& s : sections) {
        bool wanted = argc == 1;
        for (int i = 1; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], s.name) == 0;
        if (wanted) {
            s.run();
            std::fflush(stdout);
        }
    }
    return 0;
}
