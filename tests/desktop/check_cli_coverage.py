#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Run by CTest against the installed prefix: the manual pages, the bash and zsh completion and
docs/cli.md must name every subcommand and option the installed programs' help lists."""
import re
import subprocess
import sys

prefix, docs_path, bash, zsh = sys.argv[1:5]
failures = []


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def options_of(help_text):
    """Every option name of the help's "Options:" list: "-o, --output OUT.pdf  Where..."."""
    names = []
    for line in help_text.split("Options:\n", 1)[1].splitlines():
        head = re.split(r"\s{2,}", line.strip())[0]
        names.append([word.split(" ")[0] for word in head.split(", ")])
    return names


def roff_text(path):
    with open(path, encoding="utf-8") as page:
        return re.sub(r"\\f[BIRP]|\\&", "", page.read()).replace("\\-", "-")


def bash_completions(words):
    script = (f"source {prefix}/share/bash-completion/completions/mealwise-cli\n"
              f"COMP_WORDS=({' '.join(repr(w) for w in words)}); COMP_CWORD={len(words) - 1}\n"
              f"{'_mealwise' if words[0] == 'mealwise' else '_mealwise_cli'}\n"
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    return set(run(bash, "-c", script).split())


cli = f"{prefix}/bin/mealwise-cli"
overview = run(cli, "--help")
subcommands = re.findall(r"^  ([a-z]+) ", overview, re.M)
if len(subcommands) < 10:
    failures.append(f"the overview lists only {subcommands}")

man = roff_text(f"{prefix}/share/man/man1/mealwise-cli.1")
with open(f"{prefix}/share/zsh/site-functions/_mealwise", encoding="utf-8") as file:
    zsh_text = file.read()
with open(docs_path, encoding="utf-8") as file:
    docs = file.read()
sections = {m.group(1): m.group(0) for m in re.finditer(r"^### ([a-z]+).*?(?=^##|\Z)", docs, re.M | re.S)}

offered = bash_completions(["mealwise-cli", ""])
for sub in subcommands:
    options = options_of(run(cli, sub, "--help"))
    if not re.search(rf"^\\?{sub} ", man.replace("\n.TP\n", "\n"), re.M) and f"{sub} " not in man:
        failures.append(f"mealwise-cli(1) lacks {sub}")
    if sub not in offered:
        failures.append(f"bash does not offer {sub}")
    if not re.search(rf"^\s+{sub}\)", zsh_text, re.M):
        failures.append(f"zsh has no branch for {sub}")
    if sub not in sections:
        failures.append(f"docs/cli.md has no section for {sub}")
    bash_options = bash_completions(["mealwise-cli", sub, "-"])
    for names in options:
        for name in names:
            if name not in bash_options:
                failures.append(f"bash does not offer {name} after {sub}")
            if not re.search(rf"(?<![\w-]){re.escape(name)}(?![\w-])", man):
                failures.append(f"mealwise-cli(1) lacks {name}")
            if name not in zsh_text:
                failures.append(f"zsh lacks {name}")
        if names != ["-h", "--help"] and not any(n in sections.get(sub, "") for n in names):
            failures.append(f"docs/cli.md does not give {names[-1]} of {sub}")

desktop_options = options_of(run(f"{prefix}/bin/mealwise", "--help"))
desktop_man = roff_text(f"{prefix}/share/man/man1/mealwise.1")
desktop_bash = bash_completions(["mealwise", "-"])
for names in desktop_options:
    for name in names:
        if not re.search(rf"(?<![\w-]){re.escape(name)}(?![\w-])", desktop_man):
            failures.append(f"mealwise(1) lacks {name}")
        if name != "-E" and name not in desktop_bash:
            failures.append(f"bash does not offer {name} to mealwise")
        if name != "-E" and name not in zsh_text:
            failures.append(f"zsh lacks {name} of mealwise")
subprocess.run([zsh, "-n", f"{prefix}/share/zsh/site-functions/_mealwise"], check=True)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
