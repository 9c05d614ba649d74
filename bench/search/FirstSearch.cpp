// SPDX-License-Identifier: MIT
// The first search of a new process against a warm one: the compiled USDA table and index are
// touched for the first time by that search. Without arguments the program runs itself RUNS
// times with "--once", each child printing its first and its warm search in microseconds, and
// prints the medians and their ratio; exit 1 when the first is more than 3 times the warm one.
#include "core/FoodFinder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int RUNS = 15;
constexpr int WARM_REPEATS = 50;
constexpr size_t SHOWN_LINES = 100;
constexpr const char* TEXT = "chedar chese";
constexpr double BUDGET_RATIO = 3.0;

double Microseconds(const std::chrono::steady_clock::time_point& since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since)
        .count();
}

// The finder is made as the window makes it, so its start counts with the first search.
int Once() {
    auto start = std::chrono::steady_clock::now();
    CFoodFinder finder;
    const size_t found = finder.Find(TEXT, SHOWN_LINES).size();
    const double first = Microseconds(start);
    std::vector<double> warm;
    for (int r = 0; r < WARM_REPEATS; ++r) {
        start = std::chrono::steady_clock::now();
        finder.Find(TEXT, SHOWN_LINES);
        warm.push_back(Microseconds(start));
    }
    std::sort(warm.begin(), warm.end());
    std::printf("%.1f %.1f %zu\n", first, warm[warm.size() / 2], found);
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0)
        return Once();
    std::vector<double> first, warm;
    for (int run = 0; run < RUNS; ++run) {
        int out[2];
        if (pipe(out) != 0)
            return 2;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char once[] = "--once";
        char* const args[] = {argv[0], once, nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], &actions, nullptr, args, environ) != 0)
            return 2;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char line[128] = {};
        const ssize_t got = read(out[0], line, sizeof line - 1);
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        double f = 0, w = 0;
        if (got <= 0 || std::sscanf(line, "%lf %lf", &f, &w) != 2)
            return 2;
        first.push_back(f);
        warm.push_back(w);
    }
    const double ratio = Median(first) / Median(warm);
    std::printf("first search %.1f us, warm search %.1f us (medians of %d processes): ratio %.2f, "
                "budget %.1f %s\n",
                Median(first), Median(warm), RUNS, ratio, BUDGET_RATIO,
                ratio <= BUDGET_RATIO ? "met" : "MISSED");
    return ratio <= BUDGET_RATIO ? 0 : 1;
}
