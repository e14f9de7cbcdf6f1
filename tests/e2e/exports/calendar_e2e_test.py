"""The schedule's calendars read by a real iCalendar parser (python3-icalendar):
the sample league given a schedule by `dugout schedule`, more games by
`dugout import-schedule`, a game moved and one cancelled as the schedule's
own rows record changes; every export parses, each game is one event with a
stable UID, a change raises its SEQUENCE, a cancelled game is CANCELLED and a
played one has its score.

Run by ctest: calendar_e2e_test.py DUGOUT SAMPLE_GENERATOR"""
import csv
import datetime
import io
import os
import subprocess
import sys
import tempfile
import unittest

try:
    import icalendar
except ImportError:  # the package is installed by scripts/install-deps.sh
    print("python3-icalendar is not installed")
    sys.exit(77)

DUGOUT, SAMPLE_GENERATOR = sys.argv[1:3]


def run(args, folder):
    done = subprocess.run([DUGOUT] + args, cwd=folder, capture_output=True, timeout=30)
    if done.returncode != 0:
        raise AssertionError(f"dugout {' '.join(args)}: {done.stderr.decode()}")
    return done.stdout.decode()


def calendar(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        data = f.read()
    assert b"\r\n" in data and b"\n" not in data.replace(b"\r\n", b""), name + ": lines not ended by CR LF"
    for line in data.split(b"\r\n"):
        assert len(line) <= 75, f"{name}: a line of {len(line)} octets"
    return icalendar.Calendar.from_ical(data)


def events(cal):
    return {str(e["UID"]): e for e in cal.walk("VEVENT")}


class Calendars(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = self.tmp.name
        subprocess.run([SAMPLE_GENERATOR], cwd=self.folder, check=True, capture_output=True)
        # The sample has a schedule of its own; a league of the same teams gets a new one.
        if os.path.exists(os.path.join(self.folder, "SAMPLE.sch")):
            os.remove(os.path.join(self.folder, "SAMPLE.sch"))
        run(["schedule", "SAMPLE", "--start=2026-07-01", "--days=Wed,Sat", "--rounds=1", "--time=18:30",
             "--field=RIVERSIDE PARK; DIAMOND 2, NORTH"], self.folder)
        # Two more games: one all-day, and one the sample already played (the
        # first result's date and teams), which shows its score.
        with open(os.path.join(self.folder, "SAMPLE.res"), encoding="utf-8") as f:
            first = f.read().splitlines()[1].split(",")
        self.played = first
        with open(os.path.join(self.folder, "more.csv"), "w", encoding="utf-8") as f:
            f.write("date,time,visitors,home,field,kind\r\n")
            f.write("2026-09-05,,1,2,,playoff\r\n")
            f.write(f"{first[1]},,{first[2]},{first[3]},,season\r\n")
        run(["import-schedule", "SAMPLE", "more.csv"], self.folder)

    def tearDown(self):
        self.tmp.cleanup()

    def export(self):
        run(["export", "SAMPLE", "--format=csv"], self.folder)
        return calendar(self.folder, "SAMPLE.ics")

    def append(self, row):
        text = io.StringIO()
        csv.writer(text, lineterminator="\r\n").writerow(row)
        with open(os.path.join(self.folder, "SAMPLE.sch"), "a", encoding="utf-8", newline="") as f:
            f.write(text.getvalue())

    def test_every_game_is_one_event_and_a_change_updates_it_in_place(self):
        before = events(self.export())
        self.assertEqual(len(before), 28 + 2)
        for uid, e in before.items():
            self.assertEqual(int(e["SEQUENCE"]), 0, uid)
            self.assertEqual(str(e["STATUS"]), "CONFIRMED", uid)
        timed = before["game-1.SAMPLE@dugout"]
        self.assertIsInstance(timed.decoded("DTSTART"), datetime.datetime)
        self.assertEqual(str(timed["LOCATION"]), "RIVERSIDE PARK; DIAMOND 2, NORTH")
        all_day = before["game-29.SAMPLE@dugout"]
        self.assertEqual(all_day.decoded("DTSTART"), datetime.date(2026, 9, 5))
        self.assertEqual(all_day.decoded("DTEND"), datetime.date(2026, 9, 6))
        played = before["game-30.SAMPLE@dugout"]
        self.assertTrue(str(played["DESCRIPTION"]).startswith("Final: "), played["DESCRIPTION"])
        self.assertIn(f" {self.played[4]}, ", str(played["DESCRIPTION"]))

        # Game 1 moved to the next day, then cancelled; game 2 cancelled.
        with open(os.path.join(self.folder, "SAMPLE.sch"), encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))[1:]
        one, two = rows[0], rows[1]
        moved = [str(len(rows) + 1), "2026-07-02"] + one[2:8] + ["1"]
        self.append(moved)
        self.append([str(len(rows) + 2)] + moved[1:7] + ["cancelled", moved[0]])
        self.append([str(len(rows) + 3)] + two[1:7] + ["cancelled", "2"])
        after = events(self.export())
        self.assertEqual(set(after), set(before))
        self.assertEqual(int(after["game-1.SAMPLE@dugout"]["SEQUENCE"]), 2)
        self.assertEqual(after["game-1.SAMPLE@dugout"].decoded("DTSTART").date(), datetime.date(2026, 7, 2))
        self.assertEqual(str(after["game-1.SAMPLE@dugout"]["STATUS"]), "CANCELLED")
        self.assertEqual(int(after["game-2.SAMPLE@dugout"]["SEQUENCE"]), 1)
        self.assertEqual(str(after["game-2.SAMPLE@dugout"]["STATUS"]), "CANCELLED")
        self.assertEqual(int(after["game-3.SAMPLE@dugout"]["SEQUENCE"]), 0)

    def test_each_team_has_its_own_games(self):
        league = events(self.export())
        seen = {}
        for team in range(1, 9):
            cal = calendar(self.folder, f"SAMPLE-team-{team}.ics")
            self.assertIn(": ", str(cal["X-WR-CALNAME"]))
            for uid in events(cal):
                seen[uid] = seen.get(uid, 0) + 1
        self.assertEqual(seen, {uid: 2 for uid in league})


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
