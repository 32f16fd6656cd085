/*
 * Reads CPU time as running totals, so callers subtract two readings: the whole process through
 * getrusage, single threads from /proc/self/task.
 */
#include "threads.h"

#include <dirent.h>
#include <sys/resource.h>

#include <fstream>

namespace bench {

double processCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

std::map<int, ThreadCpu> threadCpu() {
    std::map<int, ThreadCpu> out;
    DIR* d = opendir("/proc/self/task");
    if (!d) return out;
    while (dirent* e = readdir(d)) {
        const int tid = std::atoi(e->d_name);
        // The entries . and .. give 0 here and are no threads.
        if (tid <= 0) continue;
        const std::string dir = std::string("/proc/self/task/") + e->d_name;
        ThreadCpu t;
        std::getline(std::ifstream(dir + "/comm"), t.name);
        // Nanoseconds on the CPU; the tick counts of stat are too coarse here.
        unsigned long long ns = 0;
        // A thread can end after it was listed; the read then fails and seconds stays 0.
        if (std::ifstream(dir + "/schedstat") >> ns) t.seconds = double(ns) / 1e9;
        out[tid] = t;
    }
    closedir(d);
    return out;
}

}  // namespace bench
