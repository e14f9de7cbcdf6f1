/*
 * Turns the arguments of two commands into rows appended to a league's schedule: one makes a round
 * robin from options, the other takes games from a file. Both check their arguments first, then
 * hand with_league a function that sees the loaded league and fills in the rows. with_league keeps
 * the order both need: lock, read, let the function decide, append. A status other than tool_ok
 * from that function ends the run before the append, and a ToolError or Failure raised on the way
 * becomes a message there.
 */
#include "cli/schedule_command.h"

#include <iostream>
#include <optional>

#include "cli/league_reader.h"
#include "cli/schedule_import.h"
#include "cli/steps.h"
#include "common/calendar.h"
#include "league/game_log.h"
#include "league/schedule_maker.h"
#include "league/scheduled_games.h"
#include "platform/overlay_files.h"
#include "storage/posix_files.h"
#include "storage/system_clock.h"

namespace dugout {
namespace {

// request.teams does not come from the arguments: make_schedule fills it from the loaded league,
// so the request is complete only after the league has been read.
struct MakerArguments {
    std::string base;
    ScheduleRequest request;
    bool replace = false;
};

int usage(const ToolIo& io, const char* text) {
    io.err << text << "\n";
    return tool_usage;
}

std::optional<int> start_day(const std::string& text) {
    if (const auto day = day_of_date(text)) return day;
    return day_of_date(iso_date(text));  // MM-DD-YYYY, as the program shows dates
}

// One unknown name refuses the whole list. The loop runs while start <= size, so the piece after a
// last comma is looked up too, even when empty. "Sat,Wed" gives pieces at 0 and 4; then start is
// 8, past the size of 7, which ends it.
std::optional<std::vector<int>> weekdays(const std::string& text) {
    std::vector<int> days;
    for (std::size_t start = 0; start <= text.size();) {
        // find gives npos for the last piece; min brings it down to the text's size, which keeps
        // comma + 1 from wrapping to 0 and the loop from starting over.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto day = weekday_named(text.substr(start, comma - start));
        if (!day) return std::nullopt;
        if (std::find(days.begin(), days.end(), *day) == days.end()) days.push_back(*day);
        start = comma + 1;
    }
    return days;
}

// The option's value when the argument is "--NAME=VALUE".
std::optional<std::string> value_of(const std::string& arg, std::string_view name) {
    // The = belongs to the prefix, so --start without a value is no match and ends in the usage
    // message, while --start= gives an empty value.
    const std::string prefix = "--" + std::string(name) + "=";
    if (!arg.starts_with(prefix)) return std::nullopt;
    return arg.substr(prefix.size());
}

// Raises nothing: a problem is written out and the status given back.
std::optional<MakerArguments> maker_arguments(const ToolIo& io, const std::vector<std::string>& args, int& status) {
    MakerArguments m;
    std::vector<std::string> names;
    std::optional<std::string> start, days, rounds;
    status = tool_usage;
    for (const std::string& arg : args) {
        // Start, days and rounds are only collected here and judged after the loop; an option
        // given twice keeps its last value.
        if (auto v = value_of(arg, "start"))
            start = v;
        else if (auto d = value_of(arg, "days"))
            days = d;
        else if (auto r = value_of(arg, "rounds"))
            rounds = r;
        else if (auto t = value_of(arg, "time"))
            m.request.time = *t;
        else if (auto f = value_of(arg, "field"))
            m.request.field = *f;
        else if (arg == "--replace")
            m.replace = true;
        else if (arg.starts_with("--"))
            return usage(io, schedule_usage), std::nullopt;
        else
            names.push_back(arg);
    }
    if (names.size() != 1 || !start || !days || !rounds) return usage(io, schedule_usage), std::nullopt;
    m.base = league_argument(io, names[0]);
    if (m.base.empty()) return std::nullopt;
    const auto day = start_day(*start);
    if (!day)
        return tool_error(io, *start + ": --start takes a date, YYYY-MM-DD or MM-DD-YYYY", tool_usage), std::nullopt;
    m.request.start_day = *day;
    const auto chosen = weekdays(*days);
    if (!chosen)
        return tool_error(io, *days + ": --days takes weekdays such as Sat or Sat,Wed", tool_usage), std::nullopt;
    m.request.weekdays = *chosen;
    // Exactly one character is taken and compared as a digit: with max_meetings 9 the upper bound
    // is '0' + 9 = '9', so "3" passes and "0", "10" and "" do not. This and the subtraction below
    // hold only while max_meetings has one digit.
    if (rounds->size() != 1 || (*rounds)[0] < '1' || (*rounds)[0] > '0' + max_meetings)
        return tool_error(io, *rounds + ": --rounds takes 1 to " + std::to_string(max_meetings), tool_usage),
               std::nullopt;
    m.request.meetings = (*rounds)[0] - '0';
    if (const char* p = time_problem(m.request.time)) return tool_error(io, p, tool_usage), std::nullopt;
    if (const char* p = field_problem(m.request.field)) return tool_error(io, p, tool_usage), std::nullopt;
    return m;
}

// Cancelled games do not count, so a schedule whose games are all cancelled takes a new one
// without --replace.
bool holds_games(const StoredLeague& stored) {
    for (const ScheduledGame& g : scheduled_games(stored.league.schedule, stored.league.results))
        if (!g.cancelled()) return true;
    return false;
}

// Works on the league with its lock held, so no Dugout appends to its
// schedule meanwhile; `change` gives the rows to append.
template <class Change>
int with_league(const ToolIo& io, const std::string& base, Change change) {
    PosixFiles files(io.folder);
    const std::string ply = base + ".ply";
    try {
        if (!files.lock_league(ply, step::schedule_lock_league))
            return tool_error(io, "League file " + ply + " is in use by another Dugout.");
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(ply, failure));
    }
    try {
        // The load reads through an overlay, so what it settles stays out of the folder; the
        // append below goes to files itself, which is how the rows reach the disk.
        OverlayFiles league_folder(files);
        StoredLeague stored = read_league(league_folder, base, io.clock);
        std::vector<ScheduleRow> rows;
        if (const int status = change(stored, rows); status != tool_ok) return status;
        append_schedule(files, stored.league.schedule, base, std::move(rows), step::schedule_write_rows);
    } catch (const ToolError& e) {
        return tool_error(io, e.what());
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(schedule_name(base), failure) + ": nothing was stored");
    }
    return finish_output(io, "schedule: what was stored");
}

std::string games_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " game" : " games"); }

int make_schedule(const ToolIo& io, MakerArguments m) {
    return with_league(io, m.base, [&](const StoredLeague& stored, std::vector<ScheduleRow>& rows) {
        const League& league = stored.league;
        if (league.team_count < 2) return tool_error(io, m.base + ": a schedule needs at least two teams");
        if (holds_games(stored) && !m.replace)
            return tool_error(io, schedule_name(m.base) +
                                      " holds a schedule already: --replace cancels its games "
                                      "still to play and makes the new one");
        m.request.teams = league.team_count;
        if (m.replace) rows = cancelled_rows(league.schedule, league.results);
        // Counted before the new games are joined on, so it covers the cancellations alone: 4
        // cancelled and 12 made give 16 rows to append but report 4.
        const std::size_t cancelled = rows.size();
        std::vector<ScheduleRow> games = made_schedule(m.request);
        io.out << "Scheduled " << games_text(games.size()) << " from " << games.front().date << " to "
               << games.back().date << " in " << schedule_name(m.base);
        if (cancelled > 0) io.out << "; cancelled " << games_text(cancelled) << " of the old schedule";
        io.out << ".\n";
        rows.insert(rows.end(), games.begin(), games.end());
        return tool_ok;
    });
}

// PosixFiles works on a folder, so the path is split at its last slash: "a.csv" is read from ".",
// "/a.csv" from "/" and "x/a.csv" from "x".
std::string import_text(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    PosixFiles files(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    try {
        // The size is asked before anything is read. The ToolError thrown here is no Failure, so
        // it passes the catch below unchanged.
        if (files.length(name, step::import_schedule_measure) > max_schedule_bytes)
            throw ToolError(path + ": too large for a schedule");
        return files.read_text(name, max_schedule_bytes, step::import_schedule_read);
    } catch (const Failure& failure) {
        throw ToolError(failure_message(path, failure));
    }
}

int import_schedule(const ToolIo& io, const std::string& base, const std::string& path) {
    return with_league(io, base, [&](const StoredLeague& stored, std::vector<ScheduleRow>& rows) {
        // The file is read with the league locked; one that cannot be read raises ToolError, which
        // with_league reports before any row is appended.
        const ScheduleImportPlan plan = plan_schedule_import(stored.league, import_text(path_in(io, path)));
        if (!plan.problems.empty()) {
            for (const ImportProblem& p : plan.problems)
                tool_error(io, path + (p.line > 0 ? " line " + std::to_string(p.line) : "") + ": " + p.text);
            return tool_error(io, "nothing was imported");
        }
        rows = plan.rows;
        io.out << "Added " << games_text(rows.size()) << " to " << schedule_name(base);
        if (plan.already > 0)
            io.out << "; " << games_text(static_cast<std::size_t>(plan.already)) << " scheduled already";
        if (plan.cancelled > 0) io.out << "; " << plan.cancelled << " cancelled left out";
        io.out << ".\n";
        return tool_ok;
    });
}

}  // namespace

int run_schedule(const std::vector<std::string>& args, const ToolIo& io) {
    int status = tool_usage;
    auto m = maker_arguments(io, args, status);
    if (!m) return status;
    return make_schedule(io, std::move(*m));
}

int run_import_schedule(const std::vector<std::string>& args, const ToolIo& io) {
    if (args.size() != 2 || args[1].empty()) return usage(io, import_schedule_usage);
    const std::string base = league_argument(io, args[0]);
    if (base.empty()) return tool_usage;
    return import_schedule(io, base, args[1]);
}

// Runs on the current folder with the system clock and the standard streams; the overload above
// takes these from its caller.
int run_schedule(const std::vector<std::string>& args) {
    SystemClock clock;
    return run_schedule(args, ToolIo{".", clock, std::cout, std::cerr});
}

int run_import_schedule(const std::vector<std::string>& args) {
    SystemClock clock;
    return run_import_schedule(args, ToolIo{".", clock, std::cout, std::cerr});
}

}  // namespace dugout
