#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole-program figures, run inside an X server (scripts/bench starts one with xvfb-run).

Every figure is the median of RUNS runs, each in a new process (warm page cache; wall clock, or
user and system CPU time where it says CPU), and the runs of all the figures are interleaved, so that a change of load on the machine falls on figure and
baseline alike. Figures: start-up to the first painted day window and peak memory, with a
300-entry day, the largest day and a 60 000-line personal list, against two yardsticks: a bare
Qt main window (the floor), and a plain Qt program that puts the same first screen up with no
logic of ours (the same screen);
the first and a warm fill of the food list against a plain QListWidget (bench_first_fill); the
command line printing a 300-entry day to PDF, and the peak memory of its JSON list of a 60 000-line
personal list against a search over the same list that finds nothing.
Usage: bench-program.py BUILD_DIR. Exit 1 when a budget is missed."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 15
LARGEST_DAY = 32764
PROFILE = """[Caloric Need]
Age=40
Weight=180
Ideal Weight=180
Activity=5
[NIP]
F1=2384
F2=58
F3=331
F4=44
T1=2913
T2=78
T3=496
T4=88
"""
WORDS = ["Soup", "Stew", "Bar", "Salad", "Pie", "Roll", "Shake", "Wrap"]


def write_personal_list(path, lines):
    """The generated list of bench/BenchSupport.cpp, dated a minute back: a list written less than
    two seconds ago is re-read at every check."""
    with open(path, "w") as f:
        for k in range(lines):
            f.write(f'"{WORDS[k % 8]} number {k} [1 serving]",{100 + k % 300},{k % 500},'
                    f'{k % 30},{k % 80},{k % 40},{k % 7}\n')
    stamp = time.time() - 60
    os.utime(path, (stamp, stamp))


class CRun:
    """One run: wall and CPU (user + system) milliseconds, peak resident MiB and its output."""

    def __init__(self, command, env, cwd, expected_exit=0):
        with tempfile.TemporaryFile("w+") as out:
            start = time.perf_counter()
            process = subprocess.Popen(command, env=env, cwd=cwd, stdout=out,
                                       stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(process.pid, 0)
            self.ms = (time.perf_counter() - start) * 1000
            process.returncode = os.waitstatus_to_exitcode(status)
            if process.returncode != expected_exit:
                raise subprocess.CalledProcessError(process.returncode, command)
            self.cpu_ms = (usage.ru_utime + usage.ru_stime) * 1000
            self.mib = usage.ru_maxrss / 1024
            out.seek(0)
            self.output = out.read()


def interleaved(commands):
    """{name: [CRun per run]}, the commands (command, env, cwd[, exit status]) taking turns run
    after run."""
    runs = {name: [] for name in commands}
    for _ in range(RUNS):
        for name, command in commands.items():
            runs[name].append(CRun(*command))
    return runs


def median(values):
    return statistics.median(values)


class CReport:
    def __init__(self):
        self.missed = False
        print(f"{'figure':40} {'value':>10} {'baseline':>10} {'ratio':>7}  budget")

    def row(self, name, value, base, unit, limit=None, base_name="floor"):
        ratio = value / base
        verdict = "no budget" if base_name == "floor" else f"no budget, x {base_name}"
        if limit is not None:
            ok = ratio <= limit
            self.missed |= not ok
            verdict = f"<= {limit} x {base_name} {'met' if ok else 'MISSED'}"
        print(f"{name:40} {value:8.1f}{unit:>2} {base:8.1f}{unit:>2} {ratio:7.2f}  {verdict}")


def main(build):
    build = os.path.abspath(build)
    cli = os.path.join(build, "src/cli/mealwise-cli")
    program = os.path.join(build, "src/ui/mealwise")
    floor = os.path.join(build, "bench/bench_floor_window")
    same_screen = os.path.join(build, "bench/bench_samescreen")
    resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    first_fill = os.path.join(build, "bench/bench_first_fill")
    make_day = os.path.join(build, "bench/bench_make_day")
    with tempfile.TemporaryDirectory() as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        with open(os.path.join(folder, "PLN.INI"), "w") as f:
            f.write(PROFILE)
        env = dict(os.environ, MEALWISE_PROFILE=os.path.join(folder, "PLN.INI"),
                   XDG_RUNTIME_DIR=runtime, MEALWISE_QUIT_AFTER_FIRST_PAINT="1")
        # Without a personal list, and with one of 60 000 lines, in the program's current folder
        # and named by MEALWISE_FOODS as well, so that it is found wherever it is looked for.
        plain = os.path.join(folder, "plain")
        listed = os.path.join(folder, "listed")
        os.mkdir(plain)
        os.mkdir(listed)
        write_personal_list(os.path.join(listed, "userfood.txt"), 60000)
        env_listed = dict(env, MEALWISE_FOODS=os.path.join(listed, "userfood.txt"))
        env_plain = dict(env, MEALWISE_FOODS=os.path.join(plain, "userfood.txt"))
        day = os.path.join(folder, "day.mw4")
        largest = os.path.join(folder, "largest.mw4")
        subprocess.run([make_day, "300", day], check=True)
        subprocess.run([make_day, str(LARGEST_DAY), largest], check=True)

        commands = {
            "floor": ([floor], env_plain, plain),
            "same screen": ([same_screen, resources], env_plain, plain),
            "day": ([program, day], env_plain, plain),
            "largest": ([program, largest], env_plain, plain),
            "listed": ([program, day], env_listed, listed),
        }
        for lines in (10000, 60000):
            commands[f"fill {lines}"] = ([first_fill, str(lines), "personal"], env_plain, plain)
            commands[f"search {lines}"] = ([first_fill, str(lines), "search"], env_plain, plain)
        commands["list json"] = ([cli, "personal", "list", "--json"], env_listed, listed)
        commands["search nothing"] = ([cli, "search", "zzzzqqq"], env_listed, listed, 1)
        commands["print"] = ([cli, "print", day, "-o", os.path.join(folder, "day.pdf")], env_plain,
                             plain)
        runs = interleaved(commands)
        ms = {name: median(r.ms for r in rs) for name, rs in runs.items()}
        cpu = {name: median(r.cpu_ms for r in rs) for name, rs in runs.items()}
        mib = {name: median(r.mib for r in rs) for name, rs in runs.items()}

        report = CReport()
        report.row("start-up, 300-entry day", ms["day"], ms["floor"], "ms", 1.10)
        report.row("start-up, 300-entry day", ms["day"], ms["same screen"], "ms", 0.85,
                   "same screen")
        report.row("start-up, same screen", ms["same screen"], ms["floor"], "ms")
        report.row(f"start-up, {LARGEST_DAY}-entry day", ms["largest"], ms["floor"], "ms")
        report.row(f"start-up, {LARGEST_DAY}-entry day", ms["largest"], ms["day"], "ms", 1.20,
                   "300-entry day")
        report.row("start-up, 60 000-line personal list", ms["listed"], ms["floor"], "ms", 1.10)
        report.row("start-up CPU, 300-entry day", cpu["day"], cpu["floor"], "ms")
        report.row(f"start-up CPU, {LARGEST_DAY}-entry day", cpu["largest"], cpu["floor"], "ms")
        report.row("start-up CPU, 60 000-line personal list", cpu["listed"], cpu["floor"], "ms")
        report.row("peak memory, 300-entry day", mib["day"], mib["floor"], "Mi", 1.10)
        report.row("peak memory, 300-entry day", mib["day"], mib["same screen"], "Mi", None,
                   "same screen")
        report.row(f"peak memory, {LARGEST_DAY}-entry day", mib["largest"], mib["floor"], "Mi")
        report.row("peak memory, 60 000-line personal list", mib["listed"], mib["floor"], "Mi")
        for kind, what in (("fill", "Personal Food Database"), ("search", 'global search "a"')):
            for lines in (10000, 60000):
                fills = [[float(x) for x in r.output.split()] for r in runs[f"{kind} {lines}"]]
                cold, warm, plain_fill = (median(f[i] for f in fills) for i in range(3))
                report.row(f"{what}, {lines} lines, first", cold, warm, "ms", 2, "warm")
                report.row(f"{what}, {lines} lines, warm", warm, plain_fill, "ms", 3, "QListWidget")
        report.row("peak memory, personal list --json", mib["list json"], mib["search nothing"],
                   "Mi", 1.2, "search")
        ok = ms["print"] <= 1000
        report.missed |= not ok
        print(f"{'cli print, 300 entries to PDF':40} {ms['print']:8.1f}ms {'':>10} {'':>7}  "
              f"<= 1000 ms {'met' if ok else 'MISSED'} ({mib['print']:.1f} MiB peak)")
    return 1 if report.missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
