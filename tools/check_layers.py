#!/usr/bin/env python3
"""Checks that includes between the product's folders run one way, downward.

Each folder may include only itself and the folders listed below it; a
failure names the file and the include that breaks the order. The adapters
(terminal/, storage/, printing/) implement the seams of platform/ and are
put together only by the program (app/) and the command-line tools (cli/).
Only terminal/ includes the curses headers. pdf/ is the program dugout-pdf:
the only code that includes cairo's headers, and included by nothing.
compat/ (the calls not every system has) is used by the adapters alone, and
includes nothing of the product; only storage/ flushes files to the disk
(fsync, fdatasync, compat's flush_data)."""
import pathlib
import re
import sys

ADAPTERS = {"terminal", "storage", "printing"}
# A folder and the folders it may include (besides itself), top to bottom.
BELOW_COMMANDS = {"forms", "screens", "common", "stats", "platform"}
ALLOWED = {
    "app": {"cli", "exports", "season", "games", "reports", "sort", "players", "setup", "league"}
    | BELOW_COMMANDS
    | ADAPTERS,
    "cli": {"exports", "season", "games", "reports", "league"} | BELOW_COMMANDS | {"storage", "printing"},
    "exports": {"season", "games", "reports", "league"} | BELOW_COMMANDS,
    # The season tables: the screen of key S, and the tables the exports write too.
    "season": {"reports", "league"} | BELOW_COMMANDS,
    "games": {"reports", "players", "league"} | BELOW_COMMANDS,
    "reports": {"league"} | BELOW_COMMANDS,
    "sort": {"league"} | BELOW_COMMANDS,
    "players": {"league"} | BELOW_COMMANDS,
    "setup": {"league"} | BELOW_COMMANDS,
    # The league's files and its one load: no form, prompt or screen.
    "league": {"common", "stats", "platform"},
    "forms": {"screens", "common", "stats", "platform"},
    "screens": {"common", "stats", "platform"},
    "common": {"stats", "platform"},
    "stats": set(),
    "terminal": {"platform", "compat"},
    "storage": {"platform", "compat"},
    "printing": {"platform", "compat"},
    "platform": set(),
    "compat": set(),
    "pdf": {"printing", "platform"},
}
# What the league's files may not use of common/: the prompts draw on the screen.
SCREEN_FREE = {"league": re.compile(r'^\s*#\s*include\s+"common/prompts\.h"')}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
CURSES = re.compile(r'^\s*#\s*include\s+<n?curses(w)?(/[a-z_]+)?\.h>|^\s*#\s*include\s+<(term|panel|form|menu)\.h>')
CAIRO = re.compile(r'^\s*#\s*include\s+<cairo[-/a-z_]*\.h>')
FLUSH = re.compile(r'(?<![\w.>])(::)?(fsync|fdatasync)\s*\(|\bflush_data\s*\(')
# Where files may be flushed: storage/ decides, compat/ makes the call.
FLUSHING = {"storage", "compat"}
# Where else code lives: none of it may include cairo either.
OTHER_CODE = ["tests", "tools", "bench"]


def problems_of(root: pathlib.Path, folder: str, allowed: set) -> list:
    problems = []
    for path in sorted((root / folder).glob("*.[ch]*")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) != folder and match.group(1) not in allowed:
                problems.append(f"{path.relative_to(root)}:{number}: includes {match.group(1)}/")
            if CURSES.match(line) and folder != "terminal":
                problems.append(f"{path.relative_to(root)}:{number}: includes curses outside terminal/")
            if CAIRO.match(line) and folder != "pdf":
                problems.append(f"{path.relative_to(root)}:{number}: includes cairo outside pdf/")
            if folder in SCREEN_FREE and SCREEN_FREE[folder].match(line):
                problems.append(f"{path.relative_to(root)}:{number}: draws on the screen (common/prompts.h)")
            if FLUSH.search(line.split("//")[0]) and folder not in FLUSHING:
                problems.append(f"{path.relative_to(root)}:{number}: flushes a file outside storage/")
    return problems


def cairo_outside_product(root: pathlib.Path) -> list:
    problems = []
    for folder in OTHER_CODE:
        for path in sorted((root / folder).rglob("*.[ch]*")):
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                if CAIRO.match(line):
                    problems.append(f"{path.relative_to(root)}:{number}: includes cairo outside pdf/")
    return problems


def main(root: pathlib.Path) -> int:
    problems = []
    for folder, allowed in ALLOWED.items():
        problems += problems_of(root, folder, allowed)
    problems += cairo_outside_product(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")))
