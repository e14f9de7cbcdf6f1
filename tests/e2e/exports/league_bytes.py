"""League files built from the fixed record and team-file layouts, with the
figures worked out here by the league's rules, not by the program."""
from dataclasses import dataclass
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

RECORD = 78
COUNTS = ("AB", "HIT", "HR", "1B", "2B", "3B", "BB", "SO", "CH", "PO", "ER")


def rounded(value: Fraction) -> Decimal:
    """Three decimals, an exact half going up."""
    return (Decimal(value.numerator) / Decimal(value.denominator)).quantize(Decimal("0.001"), ROUND_HALF_UP)


def average(hits, at_bats) -> Fraction:
    return Fraction(hits, at_bats) if at_bats > 0 else Fraction(0)


def player_on_base(c) -> Fraction:
    """From the first plate appearance on: a lone hit or walk is 1.000."""
    return Fraction(c["HIT"] + c["BB"], c["AB"] + c["BB"]) if c["AB"] + c["BB"] > 0 else Fraction(0)


def fielding(chances, errors) -> Fraction:
    return Fraction(chances - errors, chances) if chances > 0 else Fraction(0)


def record_figure(value: Fraction) -> str:
    """The five characters a record holds: "0.000", " .314", "1.000"."""
    if value == 0:
        return "0.000"
    text = str(rounded(value))
    return text if text.startswith("1") else " " + text[1:]


def plain(value: Fraction) -> str:
    return str(rounded(value))


@dataclass
class Player:
    last_name: bytes  # code page 437
    initial: bytes
    team: bytes  # the two characters as typed
    counts: dict

    def figures(self):
        c = self.counts
        return average(c["HIT"], c["AB"]), player_on_base(c), fielding(c["CH"], c["ER"])

    def record(self, number: int) -> bytes:
        c = self.counts
        avg, obp, fpc = (record_figure(f) for f in self.figures())
        head = self.last_name.ljust(15)[:15] + self.initial.ljust(1)[:1] + b" " + self.team.rjust(2)[:2] + b" "
        text = "%3d %3d %5s %2d %3d%3d%3d%3d %5s %3d %3d %3d %3d %5s" % (
            c["AB"], c["HIT"], avg, c["HR"], c["1B"], c["2B"], c["3B"], c["BB"], obp, c["SO"], c["CH"], c["PO"],
            c["ER"], fpc)
        out = head + text.encode("ascii") + bytes([32 + number])
        assert len(out) == RECORD, len(out)
        return out


def counts(ab=0, hit=0, hr=0, b1=0, b2=0, b3=0, bb=0, so=0, ch=0, po=0, er=0):
    return dict(zip(COUNTS, (ab, hit, hr, b1, b2, b3, bb, so, ch, po, er)))


def team_file(league_name: bytes, teams) -> bytes:
    out = league_name + b"\r\n " + str(len(teams)).encode() + b" \r\n"
    for t in teams:
        out += t.ljust(21) + b"\r\n"
    return out


def write_league(folder, base, league_name: bytes, teams, players):
    with open(f"{folder}/{base}.ply", "wb") as f:
        f.write(b"".join(p.record(i + 1) for i, p in enumerate(players)))
    with open(f"{folder}/{base}.tms", "wb") as f:
        f.write(team_file(league_name, teams))


def read_league(folder, base):
    """The records of a league file and its teams, as the tests see them."""
    with open(f"{folder}/{base}.ply", "rb") as f:
        data = f.read()
    records = [data[i:i + RECORD] for i in range(0, len(data) - RECORD + 1, RECORD)]
    with open(f"{folder}/{base}.tms", "rb") as f:
        lines = f.read().split(b"\r\n")
    count = int(lines[1])
    return records, lines[0], [lines[2 + i] for i in range(count)]


FIELDS = {"AB": (20, 23), "HIT": (24, 27), "AVG": (28, 33), "HR": (34, 36), "1B": (37, 40), "2B": (40, 43),
          "3B": (43, 46), "BB": (46, 49), "OBP": (50, 55), "SO": (56, 59), "CH": (60, 63), "PO": (64, 67),
          "ER": (68, 71), "FPC": (72, 77)}


def record_counts(record: bytes) -> dict:
    return {k: int(record[a:b].decode().strip() or 0) for k, (a, b) in FIELDS.items() if k in COUNTS}


def text(cp437: bytes) -> str:
    return cp437.decode("cp437").rstrip(" ")
