#!/usr/bin/env python3
"""Whole-program figures, run inside an X server (scripts/bench starts one with xvfb-run).

Start-up to the first painted day window and peak memory with one day open, against a bare Qt
main window measured in the same run; and the command line printing a 300-entry day to PDF.
Usage: bench-program.py BUILD_DIR. Exit 1 when a budget is missed."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 9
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


def timed(command, env):
    """Wall seconds and peak resident kilobytes of one run, by /usr/bin/time."""
    start = time.perf_counter()
    result = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    seconds = time.perf_counter() - start
    return seconds, int(result.stderr.strip().splitlines()[-1])


def median_of(command, env):
    runs = [timed(command, env) for _ in range(RUNS)]
    return statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs)


def main(build):
    build = os.path.abspath(build)
    cli = os.path.join(build, "src/cli/mealwise-cli")
    program = os.path.join(build, "src/ui/mealwise")
    floor = os.path.join(build, "bench/bench_floor_window")
    with tempfile.TemporaryDirectory() as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        with open(os.path.join(folder, "PLN.INI"), "w") as f:
            f.write(PROFILE)
        env = dict(os.environ, MEALWISE_PROFILE=os.path.join(folder, "PLN.INI"),
                   XDG_RUNTIME_DIR=runtime, MEALWISE_QUIT_AFTER_FIRST_PAINT="1")
        day = os.path.join(folder, "day.mw4")
        for i in range(300):
            subprocess.run([cli, "add", day, str(i % 6), str(i * 7 % 643)], cwd=folder, env=env,
                           stdout=subprocess.DEVNULL, check=True)
        floor_s, floor_kb = median_of([floor], env)
        start_s, start_kb = median_of([program, day], env)
        rows = [("start-up to first painted day", start_s * 1000, floor_s * 1000, 1.5, "ms"),
                ("peak memory, one day open", start_kb / 1024, floor_kb / 1024, 1.3, "MiB")]
        missed = False
        print(f"{'figure':32} {'value':>10} {'floor':>10} {'ratio':>7}  budget")
        for name, value, base, limit, unit in rows:
            ratio = value / base
            ok = ratio <= limit
            missed |= not ok
            print(f"{name:32} {value:8.1f}{unit:>2} {base:8.1f}{unit:>2} {ratio:7.2f}  "
                  f"<= {limit} x floor {'met' if ok else 'MISSED'}")
        pdf = os.path.join(folder, "day.pdf")
        if subprocess.run([cli, "print", "--help"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            print_s, print_kb = median_of([cli, "print", day, "-o", pdf], env)
            ok = print_s <= 1.0
            missed |= not ok
            print(f"{'cli print, 300 entries to PDF':32} {print_s * 1000:8.1f}ms {'':>10} {'':>7}  "
                  f"<= 1000 ms {'met' if ok else 'MISSED'} ({print_kb / 1024:.1f} MiB peak)")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
