"""A league's games read from its log NAME.gms and results NAME.res, and what
the exports must show of them (standings, results, box scores, a player's
games and box figures), worked out here by the league's rules, not by the
program."""
import csv
import io
import os
from dataclasses import dataclass
from fractions import Fraction

import league_bytes as lb

# The eleven figures of a log row, then R, RBI and SB.
FIGURES = ("AB", "HIT", "HR", "1B", "2B", "3B", "BB", "SO", "CH", "PO", "ER")
BOX = ("R", "RBI", "SB")
# A box score's columns, in the order of the box score form.
BOX_COLUMNS = ("AB", "R", "HIT", "RBI", "HR", "1B", "2B", "3B", "BB", "SO", "SB", "CH", "PO", "ER")


def csv_rows(path):
    if not os.path.exists(path):
        return []
    with open(path, "rb") as f:
        return list(csv.DictReader(io.StringIO(f.read().decode("utf-8"), newline="")))


@dataclass
class Games:
    log: list  # the log's rows as dicts
    results: list  # the results' rows as dicts

    @staticmethod
    def read(folder, base):
        return Games(csv_rows(f"{folder}/{base}.gms"), csv_rows(f"{folder}/{base}.res"))

    def undone_entries(self):
        """The entries an undo row of the same record takes back."""
        by_entry = {r["entry"]: r for r in self.log}
        return {r["of"] for r in self.log
                if r["kind"] == "undo" and r["of"] in by_entry and by_entry[r["of"]]["record"] == r["record"]}

    def standing(self):
        """The results' games that stand, in the order played."""
        taken_back = {r["of"] for r in self.results if r["kind"] == "undo"}
        games = [r for r in self.results if r["kind"] == "game" and r["game"] not in taken_back]
        return sorted(games, key=lambda r: (r["date"], int(r["game"])))

    def lines(self, game):
        """A game's lines: its log rows of kind game that no undo takes back, in the log's order."""
        undone = self.undone_entries()
        return [r for r in self.log if r.get("game") == game and r["kind"] == "game" and r["entry"] not in undone]

    def season(self, record):
        """A player's G (the game rows that stand) and the sums of R, RBI and SB, and of HBP, SF and SH."""
        undone = self.undone_entries()
        rows = [r for r in self.log if int(r["record"]) == record]
        out = {"G": sum(1 for r in rows if r["kind"] == "game" and r["entry"] not in undone)}
        for k in BOX + ("HBP", "SF", "SH"):
            out[k] = sum(int(r.get(k) or 0) for r in rows)
        return out


def percentage(w, l, t):
    g = w + l + t
    if g == 0:
        return ".000"
    if w + Fraction(t, 2) == g:
        return "1.000"
    text = str(min(lb.rounded(Fraction(2 * w + t, 2 * g)), lb.rounded(Fraction(999, 1000))))
    return text[1:]


def games_behind(leader, team):
    halves = (leader["W"] - team["W"]) + (team["L"] - leader["L"])
    whole, half = divmod(abs(halves), 2)
    return ("-" if halves < 0 else "") + str(whole) + (".5" if half else "")


def standings(games, team_count, team_names):
    """Every team with G, W, L, T, PCT, GB, RS, RA, in the standings' order."""
    table = {t: {"team": t, "W": 0, "L": 0, "T": 0, "RS": 0, "RA": 0} for t in range(1, team_count + 1)}
    for g in games:
        v, h, vr, hr = int(g["visitors"]), int(g["home"]), int(g["visitors_runs"]), int(g["home_runs"])
        for team, scored, allowed in ((v, vr, hr), (h, hr, vr)):
            s = table[team]
            s["RS"] += scored
            s["RA"] += allowed
            s["W" if scored > allowed else "L" if scored < allowed else "T"] += 1
    rows = list(table.values())
    for s in rows:
        s["G"] = s["W"] + s["L"] + s["T"]
        s["share"] = Fraction(2 * s["W"] + s["T"], 2 * s["G"]) if s["G"] else Fraction(0)
    rows.sort(key=lambda s: (-s["share"], -s["W"], s["team"]))
    out = []
    for s in rows:
        gb = "-" if s is rows[0] else games_behind(rows[0], s)
        out.append([str(s["team"]), lb.text(team_names[s["team"] - 1]), str(s["G"]), str(s["W"]), str(s["L"]),
                    str(s["T"]), percentage(s["W"], s["L"], s["T"]), gb, str(s["RS"]), str(s["RA"])])
    return out


def slugging(counts):
    """TB, SLG and OPS of a record's counts: OPS = OBP + SLG, a walk alone's too (SLG 0 without an at-bat)."""
    tb = counts["1B"] + 2 * counts["2B"] + 3 * counts["3B"] + 4 * counts["HR"]
    slg = Fraction(tb, counts["AB"]) if counts["AB"] > 0 else Fraction(0)
    return tb, slg, lb.player_on_base(counts) + slg


def box_totals(lines):
    """A team's line of totals: the sums of its lines, R, RBI and SB only where typed."""
    totals = []
    for k in BOX_COLUMNS:
        typed = [int(r[k]) for r in lines if r.get(k, "") != ""]
        totals.append(str(sum(typed)) if typed or k not in BOX else "")
    return totals
