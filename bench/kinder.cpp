// The start, audio and idle figures: whole processes, measured from outside.
#include "kinder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace fs = std::filesystem;

namespace bench {

namespace {

// The children are looked up beside the running program, so the current directory does not matter.
std::string ordner() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

// Copies this process's environment without the four variables, then sets them anew; a second
// entry of the same name would leave open which one the child sees.
std::vector<std::string> umgebung(const std::string& daten, const std::string& audio) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        for (const char* weg : {"QT_QPA_PLATFORM=", "XDG_DATA_HOME=", "SDL_AUDIODRIVER=", "SDL_DISKAUDIOFILE="})
            if (s.rfind(weg, 0) == 0) goto naechste;
        env.push_back(s);
    naechste:;
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_DATA_HOME=" + daten);
    const char* vorher = std::getenv("SDL_AUDIODRIVER");
    // The caller's driver wins over the inherited one. If both are empty, the variable is left out
    // and SDL chooses.
    const std::string treiber = !audio.empty() ? audio : vorher ? vorher : "";
    if (!treiber.empty()) env.push_back("SDL_AUDIODRIVER=" + treiber);
    // The disk driver writes its sound to a file; /dev/null discards it.
    if (treiber == "disk") env.push_back("SDL_DISKAUDIOFILE=/dev/null");
    return env;
}

}  // namespace

// Runs one child in a fresh data folder, collects its standard output and resource use, and
// deletes the folder afterwards. It blocks until the child has ended.
Lauf starte(const std::string& programm, const std::vector<std::string>& args, const std::string& audio) {
    Lauf l;
    char vorlage[] = "/tmp/lumbo-bench-XXXXXX";
    if (!mkdtemp(vorlage)) return l;
    const std::string daten = vorlage;
    const std::string pfad = ordner() + "/" + programm;
    // argv and envp only point into these strings, so both lists must be complete before the
    // pointers are taken and must live until posix_spawn returns.
    std::vector<std::string> argTexte{pfad};
    argTexte.insert(argTexte.end(), args.begin(), args.end());
    const std::vector<std::string> envTexte = umgebung(daten, audio);
    std::vector<char*> argv, envp;
    for (const std::string& a : argTexte) argv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : envTexte) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    int rohr[2];
    if (pipe(rohr) != 0) return l;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, rohr[1], 1);
    posix_spawn_file_actions_addclose(&fa, rohr[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);

    // Taken before the spawn, so the wall time includes creating the process and loading its
    // libraries.
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int fehler = posix_spawn(&pid, pfad.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    // The parent's write end must be closed before reading; while it is open, read never reports
    // the end and the loop would hang.
    close(rohr[1]);
    if (fehler == 0) {
        // The pipe is drained before the wait: a child blocked on a full pipe would never exit.
        char puffer[512];
        ssize_t n;
        while ((n = read(rohr[0], puffer, sizeof puffer)) > 0) l.ausgabe.append(puffer, size_t(n));
        int status = 0;
        rusage r{};
        // wait4 gives the usage of this one child, where RUSAGE_CHILDREN would add up the earlier
        // runs too.
        wait4(pid, &status, 0, &r);
        l.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // Both parts become milliseconds: 1 s and 250000 us give 1000 + 250 = 1250.
        l.cpuMs = (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
        // Linux reports ru_maxrss in KiB.
        l.peakMiB = r.ru_maxrss / 1024.0;
        // Death by a signal counts as failure, as does a non-zero code such as the game child's 2.
        l.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        std::fprintf(stderr, "cannot start %s: %s\n", pfad.c_str(), std::strerror(fehler));
    }
    close(rohr[0]);
    std::error_code ec;
    // With the error code, a failed delete does not throw and lose the measurement.
    fs::remove_all(daten, ec);
    return l;
}

// Sorts its own copy, so the caller's order survives. Ten values give the mean of the fifth and
// sixth; an empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

namespace {

// A variable that is set but empty counts as unset.
const char* treiber(const char* standard) {
    const char* e = std::getenv("SDL_AUDIODRIVER");
    return e && *e ? e : standard;
}

}  // namespace

void StartMessen() {
    const int n = 10;
    const std::string audio = treiber("disk");
    std::vector<double> wand[2], cpu[2], mem[2];
    int fehl = 0;
    // The two programs take turns, so a slow drift of the machine's speed touches both alike. A
    // failed run stays in the medians and is flagged in the heading.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) {
            const Lauf l = k == 0 ? starte("lumbo_bench_bare", {}, audio) : starte("lumbo_bench_game", {"menu"}, audio);
            if (!l.ok) ++fehl;
            wand[k].push_back(l.wallMs);
            cpu[k].push_back(l.cpuMs);
            mem[k].push_back(l.peakMiB);
        }
    const double w0 = median(wand[0]), w1 = median(wand[1]), c0 = median(cpu[0]), c1 = median(cpu[1]);
    const double m0 = median(mem[0]), m1 = median(mem[1]);
    std::printf("start to the first painted frame, medians of %d paired runs (offscreen, audio driver %s)%s:\n", n,
                audio.c_str(), fehl ? " SOME RUNS FAILED" : "");
    std::printf("  bare Qt window 800 x 600: %6.1f ms wall %6.1f ms CPU %6.1f MiB peak\n", w0, c0, m0);
    std::printf("  the game to the menu:     %6.1f ms wall %6.1f ms CPU %6.1f MiB peak\n", w1, c1, m1);
    std::printf("  ratio game / bare window: %6.2f wall    %6.2f CPU    %6.2f peak memory\n", w1 / w0, c1 / c0, m1 / m0);
}

namespace {

// "cpu X audio Y [dialog NAME]" of the game child.
void zeige(const char* was, const Lauf& l) {
    double cpu = -1, audio = -1;
    char dialog[64] = "";
    // The dialog name is optional, so two fields are enough. The width 63 leaves room for the
    // closing null in 64 bytes.
    const bool gelesen = std::sscanf(l.ausgabe.c_str(), "cpu %lf audio %lf dialog %63s", &cpu, &audio, dialog) >= 2;
    if (!l.ok || !gelesen) {
        // When the child gives up it prints its reason to standard output, which is shown here in
        // place of figures.
        std::printf("  %-34s not measured: %s\n", was, l.ausgabe.empty() ? "the game ended early" : l.ausgabe.c_str());
        return;
    }
    std::printf("  %-34s %5.2f s CPU: %5.2f s the audio thread's mixing, %5.2f s the rest%s%s\n", was, cpu, audio,
                cpu - audio, *dialog ? "  (" : "", *dialog ? (std::string(dialog) + ")").c_str() : "");
}

}  // namespace

void AudioMessen() {
    std::printf("the first 10 s after the menu is painted (audio driver disk into /dev/null):\n");
    // Three separate runs, each printed on its own line, so their spread stays visible.
    for (int i = 0; i < 3; ++i) zeige("after the menu:", starte("lumbo_bench_game", {"after-menu", "10"}, "disk"));
}

void RuheMessen() {
    std::printf("idle, 10 s once nothing ticks (audio driver disk into /dev/null):\n");
    zeige("at the menu:", starte("lumbo_bench_game", {"menu", "10"}, "disk"));
    zeige("on the board waiting for a throw:", starte("lumbo_bench_game", {"board", "10"}, "disk"));
    zeige("with a field dialog open:", starte("lumbo_bench_game", {"dialog", "10"}, "disk"));
}

}  // namespace bench
