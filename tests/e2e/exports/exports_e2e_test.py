"""The built dugout's exports checked from outside: the CSV files parsed with
a CSV reader, the web page loaded in headless Chromium, its DOM compared with
figures worked out here from the league files, its log and its results, and
screenshots taken for a person to look at. Also the lock: the exports read a league that a Dugout
holds, an import is refused.

Run by ctest: exports_e2e_test.py DUGOUT SAMPLE_GENERATOR ARTIFACT_FOLDER [TestCase ...]"""
import csv
import fcntl
import html.parser
import io
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import league_bytes as lb  # noqa: E402
import league_games as lg  # noqa: E402

DUGOUT, SAMPLE_GENERATOR, ARTIFACTS = sys.argv[1:4]
STATS = ("AB", "HIT", "AVG", "HR", "1B", "2B", "3B", "BB", "OBP", "SO", "CH", "PO", "ER", "FPC")
EXTRAS = ("G", "R", "RBI", "SB", "TB", "SLG", "OPS")
# The player table of the web page: G after the team, these after FPC.
PAGE_EXTRAS = ("R", "RBI", "SB", "SLG", "OPS")
BROWSER_SECONDS = 60
SKIPPED = 77


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(args, folder):
    return subprocess.run([DUGOUT] + args, cwd=folder, capture_output=True, timeout=30)


# A league with the awkward cases: a name with a comma, one with a quote, a
# code page 437 letter, markup in a name, a player of no team, a team without
# players, an average of 1 in 16 (an exact half at the fourth place).
TEAMS = [b"RAMS", b"<B&B> OWLS", b"EMPTY NINE"]
PLAYERS = [
    lb.Player(b"ALVAREZ", b"G", b"01", lb.counts(51, 16, 1, 13, 1, 1, 4, 15, 57, 24, 2)),
    lb.Player(b"SMITH, JR", b"B", b"02", lb.counts(16, 1, 0, 1, 0, 0, 0, 5, 10, 10, 0)),
    lb.Player(b"O'NEIL \"RED\"", b"", b"02", lb.counts(12, 4, 2, 1, 1, 0, 3, 2, 8, 5, 1)),
    lb.Player(b"M\x9aLLER", b"J", b"01", lb.counts(30, 9, 0, 7, 2, 0, 2, 9, 30, 20, 3)),
    lb.Player(b"<SCRIPT>", b"X", b"00", lb.counts(3, 3, 0, 3, 0, 0, 0, 0, 1, 1, 0)),
    lb.Player(b"NEWMAN", b"N", b"01", lb.counts()),
]


def team_expectations(records, teams):
    """Each team's totals from its players' counts, and its figures from the totals."""
    out = []
    for number, name in enumerate(teams, 1):
        t = {k: 0 for k in lb.COUNTS}
        for r in records:
            if int(r[17:19].decode().strip() or 0) == number:
                for k, v in lb.record_counts(r).items():
                    t[k] += v
        row = {k: str(v) for k, v in t.items()}
        row["AVG"] = lb.plain(lb.average(t["HIT"], t["AB"]))
        row["OBP"] = lb.plain(Fraction(t["HIT"] + t["BB"], t["AB"] + t["BB"]) if t["AB"] > 0 else Fraction(0))
        row["FPC"] = lb.plain(lb.fielding(t["CH"], t["ER"]))
        out.append((str(number), lb.text(name), row))
    return out


def player_expectations(records, teams, games=lg.Games([], [])):
    """Each record's name, team, counts, figures worked out from its counts,
    and its games and box figures from the log."""
    out = []
    for number, r in enumerate(records, 1):
        c = lb.record_counts(r)
        team = int(r[17:19].decode().strip() or 0)
        row = {k: str(v) for k, v in c.items()}
        row["AVG"] = lb.plain(lb.average(c["HIT"], c["AB"]))
        row["OBP"] = lb.plain(lb.player_on_base(c))
        row["FPC"] = lb.plain(lb.fielding(c["CH"], c["ER"]))
        row.update({k: str(v) for k, v in games.season(number).items()})
        tb, slg, ops = lg.slugging(c)
        row.update({"TB": str(tb), "SLG": lb.plain(slg), "OPS": lb.plain(ops)})
        team_name = lb.text(teams[team - 1]) if 1 <= team <= len(teams) else ""
        out.append((lb.text(r[0:15]), lb.text(r[15:16]), str(team), team_name, row))
    return out


def team_games(games):
    """Each team's games that stand: a game row no undo or edit takes back."""
    taken = {r["of"] for r in games.results if r["of"]}
    counts = {}
    for r in games.results:
        if r["kind"] == "game" and r["game"] not in taken:
            for side in ("visitors", "home"):
                counts[int(r[side])] = counts.get(int(r[side]), 0) + 1
    return counts


def batting_qualified(player, games_of_team):
    """3.1 plate appearances (AB + BB + HBP + SF + SH) per game of the player's team."""
    row = player[4]
    pa = sum(int(row.get(k, 0)) for k in ("AB", "BB", "HBP", "SF", "SH"))
    return pa > 0 and 100 * pa >= 310 * games_of_team.get(int(player[2]), 0)


def season_rates(row):
    """The season table's official OBP = (H + BB + HBP) / (AB + BB + HBP + SF), SLG and OPS of a player's row."""
    ab, h, bb = int(row["AB"]), int(row["HIT"]), int(row["BB"])
    hbp, sf = int(row.get("HBP", 0)), int(row.get("SF", 0))
    obp = Fraction(h + bb + hbp, ab + bb + hbp + sf) if ab + bb + hbp + sf > 0 else None
    slg = Fraction(int(row["TB"]), ab) if ab > 0 else None
    return {"SLG": slg, "OPS": obp + slg if obp is not None and slg is not None else None}


class LeagueFolder(unittest.TestCase):
    """A fresh folder with the awkward league as CITY and the sample league."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="dugout-exports-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        lb.write_league(self.folder, "CITY", b"CITY & COUNTY LEAGUE", TEAMS, PLAYERS)
        subprocess.run([SAMPLE_GENERATOR], cwd=self.folder, check=True, capture_output=True, timeout=30)

    def league_bytes(self, base):
        return tuple(read(os.path.join(self.folder, base + ext)) for ext in (".ply", ".tms"))

    def export(self, base, *options):
        before = self.league_bytes(base)
        done = run(["export", base] + list(options), self.folder)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, b"")
        self.assertEqual(self.league_bytes(base), before, "the export changed the league")
        return done.stdout.decode().splitlines()


class CsvExport(LeagueFolder):
    def rows(self, name):
        data = read(os.path.join(self.folder, name))
        self.assertTrue(data.endswith(b"\r\n"))
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""), "every line ends with CR LF")
        return list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))

    def test_players_and_teams_files_hold_the_figures_of_the_records(self):
        # CITY's totals are in no log: its games file holds the rows a load carries them in, and its
        # batting table their figures. The sample has a schedule: its CSV file and calendars come after the others.
        sample_schedule = ["SAMPLE-schedule.csv", "SAMPLE.ics"] + [f"SAMPLE-team-{t}.ics" for t in range(1, 9)]
        box = ["SAMPLE-box-lines.csv", "SAMPLE-box-pitching.csv"]
        for base, games, pitching in (("CITY", ["CITY-games.csv"], ["CITY-batting.csv"]),
                                      ("SAMPLE", ["SAMPLE-games.csv"],
                                       box + ["SAMPLE-batting.csv", "SAMPLE-pitching.csv"] + sample_schedule)):
            with self.subTest(base):
                self.assertEqual(self.export(base, "--format=csv"),
                                 [f"{base}-players.csv", f"{base}-teams.csv"] + games +
                                 [f"{base}-standings.csv", f"{base}-results.csv"] + pitching)
                records, _, teams = lb.read_league(self.folder, base)
                players = self.rows(f"{base}-players.csv")
                self.assertEqual(players[0], ["last_name", "initial", "team", "team_name"] + list(STATS + EXTRAS))
                self.assertEqual(len(players), len(records) + 1)
                want_players = player_expectations(records, teams, lg.Games.read(self.folder, base))
                for got, (last, initial, team, team_name, want) in zip(players[1:], want_players):
                    self.assertEqual(got, [last, initial, team, team_name] + [want[k] for k in STATS + EXTRAS])
                team_rows = self.rows(f"{base}-teams.csv")
                self.assertEqual(team_rows[0], ["team", "team_name"] + list(STATS))
                self.assertEqual(len(team_rows), len(teams) + 1)
                for got, (number, name, want) in zip(team_rows[1:], team_expectations(records, teams)):
                    self.assertEqual(got, [number, name] + [want[k] for k in STATS])

    def test_dash_c_names_the_league_folder_before_the_command(self):
        elsewhere = tempfile.mkdtemp(prefix="dugout-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        done = run(["-C", self.folder, "export", "SAMPLE", "--format=csv"], elsewhere)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout.decode().splitlines(),
                         ["SAMPLE-players.csv", "SAMPLE-teams.csv", "SAMPLE-games.csv", "SAMPLE-standings.csv",
                          "SAMPLE-results.csv", "SAMPLE-box-lines.csv", "SAMPLE-box-pitching.csv",
                          "SAMPLE-batting.csv", "SAMPLE-pitching.csv", "SAMPLE-schedule.csv", "SAMPLE.ics"] +
                         [f"SAMPLE-team-{t}.ics" for t in range(1, 9)])
        self.assertTrue(os.path.exists(os.path.join(self.folder, "SAMPLE-players.csv")))
        self.assertEqual(os.listdir(elsewhere), [])

    def test_the_awkward_names_read_back_whole(self):
        self.export("CITY", "--format=csv")
        names = [row[0] for row in self.rows("CITY-players.csv")[1:]]
        self.assertEqual(names, ["ALVAREZ", "SMITH, JR", "O'NEIL \"RED\"", "M\u00dcLLER", "<SCRIPT>", "NEWMAN"])
        self.assertEqual(self.rows("CITY-players.csv")[2][6], "0.063")  # 1 in 16, the half going up
        self.assertEqual(self.rows("CITY-teams.csv")[3], ["3", "EMPTY NINE"] + ["0"] * 2 + ["0.000"] +
                         ["0"] * 5 + ["0.000"] + ["0"] * 4 + ["0.000"])


    def test_standings_and_results_of_the_sample_season(self):
        self.export("SAMPLE", "--format=csv")
        records, _, teams = lb.read_league(self.folder, "SAMPLE")
        games = lg.Games.read(self.folder, "SAMPLE")
        standing = games.standing()
        self.assertGreaterEqual(len(standing), 24, "a season of games")
        table = self.rows("SAMPLE-standings.csv")
        self.assertEqual(table[0], ["team", "team_name", "G", "W", "L", "T", "PCT", "GB", "RS", "RA"])
        self.assertEqual(table[1:], lg.standings(standing, len(teams), teams))
        results = self.rows("SAMPLE-results.csv")
        self.assertEqual(results[0], ["game", "date", "visitors", "visitors_name", "visitors_runs", "home",
                                      "home_name", "home_runs", "visitors_innings", "home_innings"])
        name = {str(n): lb.text(t) for n, t in enumerate(teams, 1)}
        self.assertEqual(results[1:], [[g["game"], g["date"], g["visitors"], name[g["visitors"]], g["visitors_runs"],
                                        g["home"], name[g["home"]], g["home_runs"], g["visitors_innings"],
                                        g["home_innings"]] for g in standing])
        for r in results[1:]:  # each line score adds up to its team's runs
            for innings, runs in ((r[8], r[4]), (r[9], r[7])):
                self.assertEqual(sum(int(i) for i in innings.split() if i != "X"), int(runs), r)
        # The box score lines: every line of the games that stand, their R the score.
        box = self.rows("SAMPLE-box-lines.csv")
        self.assertEqual(box[0][:7], ["game", "team", "order", "position", "last_name", "initial", "AB"])
        self.assertEqual(len(box) - 1, sum(len(games.lines(g["game"])) for g in standing))
        for g in standing:  # the players' runs make the score
            lines = games.lines(g["game"])
            for side in ("visitors", "home"):
                runs = sum(int(r["R"]) for r in lines if int(r["team"]) == int(g[side]))
                self.assertEqual(runs, int(g[side + "_runs"]), (g["game"], side))

    def test_a_game_undone_and_one_edited_leave_the_standings_and_results(self):
        # Game 1 taken back, game 2 edited into game 33 (an undo and the corrected game).
        with open(os.path.join(self.folder, "SAMPLE.res"), "ab") as f:
            f.write(b"33,2026-12-20,1,8,1,9,undo,1\r\n34,2026-12-20,7,2,3,5,undo,2\r\n"
                    b"35,2026-05-02,7,2,9,5,game,2\r\n")
        self.export("SAMPLE", "--format=csv")
        games = [r[0] for r in self.rows("SAMPLE-results.csv")[1:]]
        self.assertNotIn("1", games)
        self.assertNotIn("2", games)
        self.assertEqual(games[:4], ["3", "4", "35", "5"], "the corrected game where it was played")
        _, _, teams = lb.read_league(self.folder, "SAMPLE")
        self.assertEqual(self.rows("SAMPLE-standings.csv")[1:],
                         lg.standings(lg.Games.read(self.folder, "SAMPLE").standing(), len(teams), teams))


class Table(html.parser.HTMLParser):
    """The DOM as Chromium left it: tables by id as rows of cell texts, every
    element's attributes, and the text of the whole page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tables, self.elements, self.text, self.pres = {}, [], [], {}
        self._table, self._row, self._cell, self._pre = None, None, None, None
        self._svg_titles = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.elements.append((tag, attrs))
        if tag == "table":
            self._table = self.tables.setdefault(attrs.get("id", f"table{len(self.tables)}"), [])
        elif tag == "tr" and self._table is not None:
            self._row = []
            self._table.append(self._row)
        elif tag in ("td", "th") and self._row is not None:
            self._cell = []
        elif tag == "pre" and "id" in attrs:
            self._pre = self.pres.setdefault(attrs["id"], [])

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self._cell is not None:
            self._row.append("".join(self._cell).strip())
            self._cell = None
        elif tag == "table":
            self._table = None
        elif tag == "pre":
            self._pre = None

    def handle_data(self, data):
        self.text.append(data)
        if self._pre is not None:
            self._pre.append(data)
        if self._cell is not None:
            self._cell.append(data)


def lb_date(iso):
    """A logged date as the page shows it: MM-DD-YYYY."""
    return f"{iso[5:7]}-{iso[8:10]}-{iso[0:4]}"


def shown(decimal):
    return decimal[1:] if decimal.startswith("0.") else decimal


def browser():
    return shutil.which("chromium") or shutil.which("chromium-browser")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return struct.unpack(">II", head[16:24])


class WebPageInChromium(LeagueFolder):
    def chromium(self, *args):
        profile = tempfile.mkdtemp(prefix="dugout-chromium-")
        self.addCleanup(shutil.rmtree, profile, True)
        command = [browser(), "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--hide-scrollbars", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
        done = subprocess.run(command + list(args), capture_output=True, timeout=BROWSER_SECONDS)
        self.assertEqual(done.returncode, 0, done.stderr[-2000:])
        return done.stdout

    def page(self, base):
        self.assertEqual(self.export(base, "--format=html"), [f"{base}.html"])
        url = "file://" + os.path.join(self.folder, f"{base}.html")
        dom = Table()
        dom.feed(self.chromium("--dump-dom", url).decode("utf-8"))
        return dom, url

    def test_the_dom_holds_every_player_and_team_with_their_figures(self):
        for base in ("CITY", "SAMPLE"):
            with self.subTest(base):
                dom, _ = self.page(base)
                records, league_name, teams = lb.read_league(self.folder, base)
                self.assertIn(lb.text(league_name), dom.text)
                players = dom.tables["players-table"]
                self.assertEqual(players[0], ["Last name", "FI", "Team", "G"] + list(STATS + PAGE_EXTRAS))
                want = player_expectations(records, teams, lg.Games.read(self.folder, base))
                self.assertEqual(len(players) - 1, len(want))
                for got, (last, initial, _, team_name, figures) in zip(players[1:], want):
                    self.assertEqual(got, [last, initial, team_name, figures["G"]] +
                                     [shown(figures[k]) for k in STATS + PAGE_EXTRAS])
                standings = dom.tables["team-statistics-table"]
                self.assertEqual(standings[1], list(STATS))
                want_teams = team_expectations(records, teams)
                self.assertEqual(len(standings) - 2, len(want_teams))
                for got, (_, name, figures) in zip(standings[2:], want_teams):
                    self.assertEqual(got, [name] + [shown(figures[k]) for k in STATS])

    def test_leaders_chart_and_a_page_that_stands_alone(self):
        dom, _ = self.page("SAMPLE")
        records, _, teams = lb.read_league(self.folder, "SAMPLE")
        want = player_expectations(records, teams)
        games = team_games(lg.Games.read(self.folder, "SAMPLE"))
        qualified = sorted((Fraction(p[4]["AVG"]) for p in want if batting_qualified(p, games)), reverse=True)
        avg_leaders = dom.tables["leaders-avg"]
        self.assertEqual(avg_leaders[0], ["#", "Player", "AVG"])
        self.assertEqual([Fraction("0" + r[2]) for r in avg_leaders[1:6]], qualified[:5])
        tags = [t for t, _ in dom.elements]
        for tag, attrs in dom.elements:
            if tag == "th":
                self.assertIn(attrs.get("scope"), ("col", "row", "colgroup"), attrs)
            for key in ("src", "href", "srcset", "action"):
                if key in attrs:
                    # A link to one of the league's calendars written beside the page is
                    # followed on request, never fetched to show the page.
                    calendar = tag == "a" and key == "href" and re.fullmatch(r"SAMPLE(-team-[0-9]+)?\.ics", attrs[key])
                    self.assertTrue(attrs[key].startswith("#") or calendar, f"{tag} {key}={attrs[key]}")
        self.assertNotIn("link", tags)
        self.assertNotIn("iframe", tags)
        self.assertIn(("meta", {"name": "viewport", "content": "width=device-width, initial-scale=1"}), dom.elements)
        self.assertIn("button", tags, "the sorting script ran and made the headings buttons")
        bars = [a for t, a in dom.elements if t == "rect" and a.get("class") == "bar"]
        self.assertEqual(len(bars), len(teams))
        widths = [float(a["width"]) for a in bars]
        self.assertEqual(widths, sorted(widths, reverse=True), "the best average first")

    def test_standings_results_and_a_box_score_for_each_game(self):
        dom, url = self.page("SAMPLE")
        _, _, teams = lb.read_league(self.folder, "SAMPLE")
        games = lg.Games.read(self.folder, "SAMPLE")
        standing = games.standing()
        table = dom.tables["standings-table"]
        self.assertEqual(table[0], ["Team", "G", "W", "L", "T", "PCT", "GB", "RS", "RA", "STRK"])
        self.assertEqual([row[:9] for row in table[1:]],
                         [[r[1]] + r[2:] for r in lg.standings(standing, len(teams), teams)])
        name = {str(n): lb.text(t) for n, t in enumerate(teams, 1)}
        self.assertEqual(dom.tables["results-table"][1:],
                         [[lb_date(g["date"]), name[g["visitors"]], g["visitors_runs"], name[g["home"]],
                           g["home_runs"], "Game " + g["game"]] for g in standing])
        details = [a for tag, a in dom.elements if tag == "details"]
        self.assertEqual([a["id"] for a in details], ["game-" + g["game"] for g in standing])
        self.assertFalse(any("open" in a for a in details), "closed until chosen")
        for g in standing:
            lines = games.lines(g["game"])
            for side in ("visitors", "home"):
                # A newspaper's lines: the head, the players in batting order
                # (those without a place after, as stored), the totals, the notes.
                box = "".join(dom.pres[f"box-{g['game']}-{side}"]).split("\n")
                mine = [r for r in lines if int(r["team"]) == int(g[side])]
                placed = sorted((r for r in mine if r.get("order", "")), key=lambda r: int(r["order"]))
                mine = placed + [r for r in mine if not r.get("order", "")]
                self.assertEqual(box[0].split()[-9:], ["AB", "R", "H", "RBI", "BB", "SO", "PO", "A", "E"])
                totals = next(i for i, text in enumerate(box) if text.startswith("Totals"))
                self.assertEqual([text.strip().split(",")[0] for text in box[1:totals]],
                                 [r["last_name"] for r in mine])
                want = dict(zip(lg.BOX_COLUMNS, lg.box_totals(mine)))
                self.assertEqual(box[totals].split()[1:4], [want["AB"], want["R"], want["HIT"]])
                self.assertEqual(want["R"], g[side + "_runs"], "the runs of the totals are the score")
                homers = [r["last_name"] for r in mine if int(r["HR"]) > 0]
                notes = box[totals + 1] if totals + 1 < len(box) else ""
                self.assertEqual("HR: " in notes, bool(homers))
                for name in homers:
                    self.assertIn(name, notes)
        # A link to a box score opens it, when scripts run.
        opened = Table()
        opened.feed(self.chromium("--dump-dom", url + "#game-" + standing[3]["game"]).decode("utf-8"))
        self.assertEqual([a["id"] for t, a in opened.elements if t == "details" and "open" in a],
                         ["game-" + standing[3]["game"]])

    def test_slugging_ops_and_runs_batted_in_leaders(self):
        dom, _ = self.page("SAMPLE")
        records, _, teams = lb.read_league(self.folder, "SAMPLE")
        want = player_expectations(records, teams, lg.Games.read(self.folder, "SAMPLE"))
        games = team_games(lg.Games.read(self.folder, "SAMPLE"))
        for table, figure, rate in (("leaders-slg", "SLG", True), ("leaders-ops", "OPS", True),
                                    ("leaders-rbi", "RBI", False)):
            with self.subTest(table):
                best = sorted((season_rates(p[4])[figure] if rate else Fraction(p[4][figure]) for p in want
                               if (batting_qualified(p, games) if rate else int(p[4][figure]) >= 1)), reverse=True)
                # The page shows three places, an exact half going up.
                best = [Fraction(math.floor(f * 1000 + Fraction(1, 2)), 1000) for f in best]
                rows = dom.tables[table]
                self.assertEqual(rows[0], ["#", "Player", figure])
                self.assertEqual([Fraction("0" + r[2] if r[2].startswith(".") else r[2]) for r in rows[1:6]],
                                 best[:5])

    def test_the_game_by_game_lines_count_the_games_that_count(self):
        # ALVAREZ: totals carried in, a game, an undone game and its undo, a
        # game, and an edit of the first game: two games in the chart.
        rows = ["1,2026-04-30,1,ALVAREZ,G,01,20,6,0,6,0,0,0,0,0,0,0,carried,,,,,",
                "2,2026-05-01,1,ALVAREZ,G,01,4,2,0,2,0,0,0,0,0,0,0,game,,,,,",
                "3,2026-05-01,2,\"SMITH, JR\",B,02,3,0,0,0,0,0,0,0,0,0,0,game,,,,,",
                "4,2026-05-08,1,ALVAREZ,G,01,4,1,0,1,0,0,0,0,0,0,0,game,,,,,",
                "5,2026-05-09,1,ALVAREZ,G,01,-4,-1,0,-1,0,0,0,0,0,0,0,undo,4,,,,",
                "6,2026-05-15,1,ALVAREZ,G,01,4,4,0,4,0,0,0,0,0,0,0,game,,,,,",
                "7,2026-05-20,1,ALVAREZ,G,01,-4,-2,0,-2,0,0,0,0,0,0,0,undo,2,,,,",
                "8,2026-05-20,1,ALVAREZ,G,01,4,3,0,3,0,0,0,0,0,0,0,game,2,,,,"]
        header = "entry,date,record,last_name,initial,team,AB,HIT,HR,1B,2B,3B,BB,SO,CH,PO,ER,kind,of,game,R,RBI,SB"
        with open(os.path.join(self.folder, "CITY.gms"), "w", newline="") as f:
            f.write("\r\n".join([header] + rows) + "\r\n")
        # The two records hold what their rows add up to, so the load carries nothing more.
        players = [lb.Player(PLAYERS[0].last_name, PLAYERS[0].initial, PLAYERS[0].team, lb.counts(28, 13, 0, 13)),
                   lb.Player(PLAYERS[1].last_name, PLAYERS[1].initial, PLAYERS[1].team, lb.counts(3))] + PLAYERS[2:]
        lb.write_league(self.folder, "CITY", b"CITY & COUNTY LEAGUE", TEAMS, players)
        dom, url = self.page("CITY")
        text = "".join(dom.text)
        # From 6 for 20, the corrected first game (9 for 24), then 13 for 28.
        self.assertIn("ALVAREZ, G.: batting average after each of 2 games, 05-01-2026 to 05-15-2026, from .300 "
                      "carried in, last .464", text)
        self.assertIn("SMITH, JR, B.: batting average after each of 1 game, 05-01-2026, last .000", text)
        self.assertIn("2 games \u00b7 AVG .464", text)
        lines = [a for tag, a in dom.elements if tag == "polyline"]
        self.assertEqual(len(lines), 2, "one line for each player with a game")
        self.assertEqual(len(lines[0]["points"].split()), 3, "the start and two games")
        os.makedirs(ARTIFACTS, exist_ok=True)
        self.chromium(f"--screenshot={os.path.join(ARTIFACTS, 'CITY-games.png')}", "--window-size=1280,3400", url)

    def test_screenshots_on_a_desktop_and_a_phone(self):
        _, url = self.page("SAMPLE")
        os.makedirs(ARTIFACTS, exist_ok=True)
        # The whole page, its first box score opened through its link (the
        # window taller than the page, so the screenshot need not scroll).
        for name, width, height, fragment in (("desktop", 1280, 2200, ""), ("phone", 390, 3600, ""),
                                              ("box-score", 1280, 9600, "#game-1")):
            path = os.path.join(ARTIFACTS, f"SAMPLE-{name}.png")
            if os.path.exists(path):
                os.remove(path)
            self.chromium(f"--screenshot={path}", f"--window-size={width},{height}", url + fragment)
            self.assertEqual(png_size(path), (width, height))
            self.assertGreater(os.path.getsize(path), 20000, "a page, not an empty window")


class LeagueInUse(LeagueFolder):
    """A Dugout holds the lock of a league it has loaded (flock on its .ply)."""

    def hold(self, base):
        f = open(os.path.join(self.folder, base + ".ply"), "rb")
        self.addCleanup(f.close)
        fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)

    def test_the_export_reads_it_and_an_import_is_refused(self):
        self.hold("CITY")
        self.assertEqual(self.export("CITY"), ["CITY-players.csv", "CITY-teams.csv", "CITY-games.csv",
                                               "CITY-standings.csv", "CITY-results.csv", "CITY-batting.csv", "CITY.html",
                                               "CITY.pdf"])
        with open(os.path.join(self.folder, "new.csv"), "w") as f:
            f.write("last_name,initial,team\nkent,c,1\n")
        before = self.league_bytes("CITY")
        done = run(["import", "CITY", "new.csv"], self.folder)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, b"dugout: League file CITY.ply is in use by another Dugout.\n")
        self.assertEqual(self.league_bytes("CITY"), before)

    def test_a_missing_or_damaged_league_ends_with_status_1(self):
        with open(os.path.join(self.folder, "TORN.ply"), "wb") as f:
            f.write(b"X" * 100)
        with open(os.path.join(self.folder, "TORN.tms"), "wb") as f:
            f.write(lb.team_file(b"TORN", [b"A"]))
        for base, message in (("NONE", b"dugout: NONE.ply: File not found\n"),
                              ("TORN", b"dugout: TORN.ply: 100 bytes is not a whole number of 78-byte player records\n")):
            done = run(["export", base], self.folder)
            self.assertEqual((done.returncode, done.stdout, done.stderr), (1, b"", message))


if __name__ == "__main__":
    cases = sys.argv[4:]
    if any(c.startswith("WebPageInChromium") for c in cases) and not browser():
        print("chromium is not installed: skipped (scripts/install-deps.sh installs it)")
        sys.exit(SKIPPED)
    unittest.main(argv=[sys.argv[0], "-v"] + cases)
