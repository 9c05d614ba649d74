#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A screen reader's walk through Mealwise over the desktop's accessibility bus (AT-SPI).

Starts its own X server and session bus, runs the program with a fresh profile, and then, only
through AT-SPI as a screen reader does: finds the food list, selects its second food, presses
I Eat, checks that the meal list reads that food, waits for the panel to announce its new
values, and reads the day's energy and the fat percentage from the analysis panel's table. Then
opens Nutrient Details from its menu item and reads the chart's calcium row in words.

Usage: AtSpiCheck.py PROGRAM   (re-runs itself inside dbus-run-session)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

PROFILE = (
    "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
    "[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\nT1=2400\nT2=90\nT3=400\nT4=70\n"
)
TIMEOUT = 20.0
# pyatspi is Debian's, for Debian's own interpreter.
SYSTEM_PYTHON = "/usr/bin/python3"


def fail(message):
    print("AT-SPI check failed: " + message, file=sys.stderr)
    sys.exit(1)


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        fail("Xvfb did not start")
    return server, ":" + display


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what + " within %d seconds" % TIMEOUT)


def find_descendant(pyatspi, root, role, name):
    return pyatspi.utils.findDescendant(
        root, lambda node: node.getRole() == role and node.name == name, True)


def application(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


# A list line offers its selection as an action, as Qt's item views expose it.
def select_food(line):
    action = line.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print("actions of a line: %s" % names)
    for index, name in enumerate(names):
        if name in ("Toggle", "toggle", "Select", "select"):
            action.doAction(index)
            return
    fail("a list line cannot be selected: it offers %s" % names)


def walk(pyatspi, pid):
    app = wait_for("Mealwise on the bus", lambda: application(pyatspi, pid))
    foods = wait_for("food list", lambda: find_descendant(
        pyatspi, app, pyatspi.ROLE_LIST, "Foods to choose from"))
    # The program selects the first line itself; a person picks another.
    chosen = foods.getChildAtIndex(1)
    if chosen is None or ";" in chosen.name or not chosen.name:
        fail("the second food reads as %r" % (chosen.name if chosen else None))
    print("food list found; choosing: " + chosen.name)
    select_food(chosen)

    panel = wait_for("analysis panel", lambda: find_descendant(
        pyatspi, app, pyatspi.ROLE_TABLE, "Nutrient analysis"))
    table = panel.queryTable()
    day_energy = table.getAccessibleAt(1, 2)
    before = day_energy.name

    changes = []
    listener = lambda event: changes.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")

    eat = find_descendant(pyatspi, app, pyatspi.ROLE_PUSH_BUTTON, "I Eat")
    if eat is None:
        fail("no I Eat button")
    action = eat.queryAction()
    action.doAction(0)

    def announced():
        pyatspi.Registry.pumpQueuedEvents()
        return True if day_energy.name != before and changes else None

    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline and announced() is None:
        time.sleep(0.1)
    energy = day_energy.name
    meal = find_descendant(pyatspi, app, pyatspi.ROLE_LIST, "Foods of the meal")
    eaten = meal.getChildAtIndex(0) if meal is not None else None
    if eaten is None or eaten.name != chosen.name:
        fail("the meal holds %r instead" % (eaten.name if eaten else None))
    fat_rda = table.getAccessibleAt(4, 3).name
    print("day energy: %s %s; fat: %s of the recommended intake" % (
        energy, table.getAccessibleAt(1, 4).name, fat_rda))
    if energy == before or not energy.isdigit() or int(energy) <= 0:
        fail("the day's energy reads %r after eating (before: %r)" % (energy, before))
    if not fat_rda.endswith("%"):
        fail("the fat percentage reads %r" % fat_rda)
    if not changes:
        fail("no value change was announced")
    print("value changes announced: %d" % len(changes))
    read_details_chart(pyatspi, app)


# The menu item's action runs the command as a click on it does.
def read_details_chart(pyatspi, app):
    item = wait_for("Nutrient Details menu item", lambda: pyatspi.utils.findDescendant(
        app, lambda node: node.getRole() == pyatspi.ROLE_MENU_ITEM
        and node.name.startswith("Nutrient Details"), True))
    item.queryAction().doAction(0)
    chart = wait_for("details chart", lambda: find_details_chart(pyatspi))
    rows = chart.description.split("\n")
    calcium = [row for row in rows if row.startswith("Calcium: Selected entry ")]
    print("details chart: %d rows; %s" % (len(rows), calcium[0] if calcium else None))
    if not calcium or "of the Daily Value" not in calcium[0]:
        fail("the details chart reads %r" % chart.description[:200])


# The window is a top level of its own: the application's children include it.
def find_details_chart(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None:
            continue
        chart = pyatspi.utils.findDescendant(
            app, lambda node: node.name == "Nutrient values of the entry, the meal and the day",
            True)
        if chart is not None and chart.description:
            return chart
    return None


def run_inside_session(program):
    import pyatspi  # noqa: imported here, where the session bus exists

    server, display = start_x_server()
    folder = tempfile.mkdtemp(prefix="mealwise-atspi-")
    app = None
    try:
        profile = os.path.join(folder, "PLN.INI")
        with open(profile, "w") as out:
            out.write(PROFILE)
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", MEALWISE_PROFILE=profile,
                   MEALWISE_FOODS=os.path.join(folder, "userfood.txt"),
                   XDG_RUNTIME_DIR=runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LANG="C.UTF-8")
        app = subprocess.Popen([program], env=env, cwd=folder)
        walk(pyatspi, app.pid)
        print("AT-SPI check passed")
    finally:
        if app is not None:
            app.kill()
            app.wait()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])
    if os.environ.get("MEALWISE_ATSPI_SESSION") != "1":
        env = dict(os.environ, MEALWISE_ATSPI_SESSION="1")
        sys.exit(subprocess.call(["dbus-run-session", "--", SYSTEM_PYTHON,
                                  os.path.abspath(__file__), program], env=env))
    run_inside_session(program)


if __name__ == "__main__":
    main()
