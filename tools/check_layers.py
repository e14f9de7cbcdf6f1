#!/usr/bin/env python3
"""Checks that includes between the product's folders run one way, downward.

Each folder may include only itself and the folders listed below it; a
failure names the file and the include that breaks the order."""
import pathlib
import re
import sys

# A folder and the folders it may include (besides itself).
ALLOWED = {
    "app": {"exports", "league", "players", "sort", "reports", "forms", "common", "platform"},
    "exports": {"reports", "players", "league", "common", "platform"},
    "reports": {"players", "league", "forms", "common", "platform"},
    "sort": {"players", "league", "common", "platform"},
    "players": {"league", "forms", "common", "platform"},
    "league": {"forms", "common", "platform"},
    "forms": {"common", "platform"},
    "common": {"platform"},
    "platform": set(),
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main(root: pathlib.Path) -> int:
    problems = []
    for folder, allowed in ALLOWED.items():
        for path in sorted((root / folder).glob("*.[ch]*")):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and match.group(1) != folder and match.group(1) not in allowed:
                    problems.append(f"{path.relative_to(root)}:{number}: includes {match.group(1)}/")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")))
