#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source file of the project names its licence in its first lines: C++ sources and
headers, Python and shell scripts, and the CMake files. Generated resources are left as they are,
so that they stay byte for byte what their generators write.
Usage: check_license_lines.py SOURCE_FOLDER. Exit 1, naming the files, when any lacks the line."""
import os
import subprocess
import sys

LICENSE_LINE = "SPDX-License-Identifier: MIT"
SKIPPED_FOLDERS = {".git", "build", "debian", "corpus"}


def source_files(root):
    """The files git knows of, or every file below `root` outside build folders without git."""
    listed = subprocess.run(["git", "-C", root, "ls-files"], capture_output=True, text=True)
    if listed.returncode == 0:
        return listed.stdout.split()
    files = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS]
        files += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return files


def is_script(path):
    with open(path, "rb") as f:
        first = f.readline()
    return first.startswith(b"#!") and (b"sh" in first or b"python" in first)


def needs_line(root, path):
    name = os.path.basename(path)
    full = os.path.join(root, path)
    if os.path.islink(full) or not os.path.isfile(full):
        return False
    if name.endswith((".cpp", ".h", ".py", ".sh", ".cmake")) or name == "CMakeLists.txt":
        return True
    return not path.startswith(("resources/", "tests/")) and is_script(full)


def main(root):
    missing = []
    for path in source_files(root):
        if needs_line(root, path):
            with open(os.path.join(root, path), encoding="utf-8") as f:
                head = [f.readline() for _ in range(3)]
            if not any(LICENSE_LINE in line for line in head):
                missing.append(path)
    for path in missing:
        print(f"no licence line: {path}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
