#pragma once
// The median wall-clock and processor time of several runs of a step: the
// processor time of this process is what other programs on a busy machine
// inflate least.
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <ctime>
#include <functional>

struct Timing {
    double wallMs = 0; // median
    double cpuMs = 0;  // median processor time of this process
};

inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

inline Timing measure(int runs, const std::function<void()>& step)
{
    QList<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpu = processCpuMs();
        timer.start();
        step();
        walls << timer.nsecsElapsed() / 1e6;
        cpus << processCpuMs() - cpu;
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}
