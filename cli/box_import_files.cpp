/*
 * Turns the results, players' and pitchers' files into games in memory, noting what is wrong as
 * text instead of stopping at the first bad row. Each file first becomes a Table, its columns
 * found by header name; a Fields view then reads one row at a time and keeps the first rule that
 * row breaks. The results must be read first, because they create the games and the index of keys
 * by which the other rows are dealt out. A dealt row's problem goes to its game when the key is
 * known, and to the list of the whole import when it is not.
 */
#include "cli/box_import_files.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <unordered_map>

#include "common/csv.h"
#include "common/date.h"
#include "common/text.h"
#include "exports/box_files.h"
#include "league/numbered_file.h"

namespace dugout {
namespace {

// The UTF-8 form of the mark. Left in place it would become part of the first header name, and
// that column would not be found.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Every figure has the form's two places; batters faced and pitches three.
constexpr NumberForm figure_form{.digits = 2, .least = 0, .most = 99};
constexpr NumberForm count_form{.digits = 3, .least = 0, .most = 999};
constexpr NumberForm team_form{.digits = 2, .least = 1, .most = max_teams};
constexpr NumberForm order_form{.digits = 2, .least = 1, .most = 99};

// The column numbers used in read_result are places in this list, not in the file. The two columns
// that may be missing have to stay last, since the required ones are given as a count from the
// front.
constexpr std::array<std::string_view, 8> results_columns = {"game", "date",      "visitors",         "visitors_runs",
                                                             "home", "home_runs", "visitors_innings", "home_innings"};
// The line scores may be missing from a results file of the earlier form.
constexpr std::size_t required_results_columns = 6;

// One file read as rows under its header: each column's place by name.
struct Table {
    // Only a reference, so the ImportFile must outlive the table; the rows hold their own copies
    // of the fields.
    const ImportFile& file;
    // One entry for each asked column, in the asked order, and none where the header lacks it.
    // With the header "home,game" and the results columns, entry 0 (game) is 1 and entry 4 (home)
    // is 0.
    std::vector<std::optional<std::size_t>> places;  // by the asked column
    // The number of fields in the header, columns nobody asked for included; width_ok holds each
    // row against it.
    std::size_t width = 0;
    struct Row {
        int line;
        std::vector<std::string> fields;
    };
    std::vector<Row> rows;
    // When this is set the callers use none of the rows. It is also added to the import's
    // problems, once for the file.
    std::string problem;  // of the file as a whole
};

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The first line that is neither blank nor unreadable is the header, and the later ones are rows.
// Each line is parsed by itself, and an unreadable one is reported and left out while reading goes
// on. The first `required` of `columns` must be in the header.
Table read_table(const ImportFile& file, std::span<const std::string_view> columns, std::size_t required,
                 std::vector<std::string>& problems) {
    Table table{file, {}, 0, {}, {}};
    bool header = true;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        std::string_view text = file.lines[i];
        if (i == 0 && text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
        if (blank(text)) continue;
        // Counted from 1 over all lines, blank ones too, so that the number in a message is the
        // one an editor shows.
        const int line = static_cast<int>(i) + 1;
        CsvFields row = read_csv_line(text);
        if (!row.problem.empty()) {
            problems.push_back(file.name + " line " + std::to_string(line) + ": " + row.problem);
            continue;
        }
        if (header) {
            header = false;
            table.width = row.fields.size();
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Case and surrounding blanks do not matter here, and if a name stands twice in
                // the header the first one counts.
                const auto at = std::find_if(row.fields.begin(), row.fields.end(), [&](const std::string& f) {
                    return same_ignoring_case(trimmed(f), columns[c]);
                });
                table.places.push_back(at == row.fields.end() ? std::nullopt
                                                              : std::optional<std::size_t>(at - row.fields.begin()));
                if (c < required && !table.places.back())
                    table.problem = file.name + ": its header row has no column " + std::string(columns[c]);
            }
            continue;
        }
        table.rows.push_back({line, std::move(row.fields)});
    }
    // Still true when the file is empty or no line of it could be read as a header.
    if (header) table.problem = file.name + ": no header row";
    if (!table.problem.empty()) problems.push_back(table.problem);
    return table;
}

// The fields of one row by the asked column, with the rule it breaks noted.
struct Fields {
    const Table& table;
    const Table::Row& row;
    std::string problem{};
    // The row as a refusal names it: its file, line and game.
    std::string at() const {
        return table.file.name + " line " + std::to_string(row.line) + " (game \"" + std::string(text(0)) + "\")";
    }
    // Gives empty text both for a column the header lacks and for a row too short to reach it.
    // at() relies on this to name a row even when its game field is absent.
    std::string_view text(std::size_t column) const {
        const auto& place = table.places[column];
        return place && *place < row.fields.size() ? trimmed(row.fields[*place]) : std::string_view{};
    }
    // The first problem is kept and later ones are dropped, so a row yields one message however
    // many of its fields are bad.
    void fail(const std::string& what) {
        if (problem.empty()) problem = at() + ": " + what;
    }
    // On bad text the reason is noted and none returned. The readers then carry on with 0, which
    // does no harm because a game with a problem is refused.
    std::optional<int> number(std::size_t column, const NumberForm& form, std::string_view name) {
        const auto value = field_int(text(column), form);
        if (!value)
            fail(std::string(name) + " \"" + std::string(text(column)) + "\" is no whole number from " +
                 std::to_string(form.least) + " to " + std::to_string(form.most));
        return value;
    }
    // Empty is none.
    std::optional<int> optional_number(std::size_t column, const NumberForm& form, std::string_view name) {
        return text(column).empty() ? std::nullopt : number(column, form, name);
    }
    // An empty field counts as 0. Unreadable text gives 0 as well, but leaves a problem on the
    // row.
    int figure(std::size_t column, std::string_view name) {
        return optional_number(column, figure_form, name).value_or(0);
    }
};

// Checked before any field is used: one comma too many would shift the later fields into the wrong
// columns, where they might still pass as numbers.
bool width_ok(Fields& f) {
    if (f.row.fields.size() == f.table.width) return true;
    f.fail(std::to_string(f.row.fields.size()) + " fields where the header has " + std::to_string(f.table.width));
    return false;
}

// Returns a game even when the row is bad. Its key can then still be indexed, so that its players'
// rows join it instead of being reported as rows of an unknown game.
ImportedGame read_result(const Table& table, const Table::Row& row) {
    Fields f{table, row};
    ImportedGame game;
    game.key = std::string(f.text(0));
    game.at = f.at();
    GameResult& r = game.result;
    r.kind = std::string(result_game_kind);
    if (width_ok(f)) {
        r.date = std::string(f.text(1));
        if (!is_iso_date(r.date)) f.fail("date \"" + r.date + "\" is no day of the calendar written YYYY-MM-DD");
        r.visitors = f.number(2, team_form, "visitors").value_or(0);
        r.visitors_runs = f.number(3, figure_form, "visitors_runs").value_or(0);
        r.home = f.number(4, team_form, "home").value_or(0);
        r.home_runs = f.number(5, figure_form, "home_runs").value_or(0);
        // Either column may be missing from the file; line_score_of is then given empty text.
        for (auto [column, innings] :
             {std::pair{std::size_t{6}, &r.visitors_innings}, {std::size_t{7}, &r.home_innings}}) {
            if (auto read = line_score_of(f.text(column)))
                *innings = std::move(*read);
            else
                f.fail(std::string(results_columns[column]) + " \"" + std::string(f.text(column)) +
                       "\" is no line score (runs by inning parted by blanks, X only last)");
        }
    }
    if (!f.problem.empty()) game.problems.push_back(f.problem);
    return game;
}

// Reads the whole row even after a failure, with 0 in place of bad numbers. The column numbers are
// places in box_lines_columns.
ImportedLine read_line(Fields& f) {
    using namespace box_figure;
    ImportedLine line;
    line.at = f.at();
    line.team = f.number(1, team_form, "team").value_or(0);
    line.order = f.optional_number(2, order_form, "order");
    line.position = std::string(f.text(3));
    line.last_name = std::string(f.text(4));
    line.initial = std::string(f.text(5));
    if (line.last_name.empty()) f.fail("no last_name");
    // The file's columns after initial: AB,R,H,RBI,2B,3B,HR,BB,HBP,SO,SB,CS,SF,SH,PO,A,E.
    const int at_bats = f.figure(6, "AB"), hits = f.figure(8, "H"), doubles = f.figure(10, "2B"),
              triples = f.figure(11, "3B"), home_runs = f.figure(12, "HR"), walks = f.figure(13, "BB"),
              strikeouts = f.figure(15, "SO"), putouts = f.figure(20, "PO"), assists = f.figure(21, "A"),
              errors = f.figure(22, "E");
    // The file has neither figure, so both are worked out: H 3, 2B 1 and HR 1 leave 1 single,
    // while H 1, 2B 1 and 3B 1 would leave -1 and are refused. Chances can pass two places
    // although each part fits, as 60 + 39 + 1 = 100 does.
    const int singles = hits - doubles - triples - home_runs, chances = putouts + assists + errors;
    if (singles < 0) f.fail("2B + 3B + HR are more than H");
    if (chances > 99) f.fail("PO + A + E, the chances, are more than 99");
    // Filled by position, in the order of GameFigures and not of the file: home runs and singles
    // come before doubles and triples.
    line.figures = {static_cast<float>(at_bats), static_cast<float>(hits),       static_cast<float>(home_runs),
                    static_cast<float>(singles), static_cast<float>(doubles),    static_cast<float>(triples),
                    static_cast<float>(walks),   static_cast<float>(strikeouts), static_cast<float>(chances),
                    static_cast<float>(putouts), static_cast<float>(errors)};
    // Pairs of a place in the box figures and a column of the file. Assists needs its qualifier
    // because the local number of the same name hides the box figure.
    const std::pair<std::size_t, std::size_t> box_places[] = {{runs, 7},
                                                              {runs_batted_in, 9},
                                                              {stolen_bases, 16},
                                                              {hit_by_pitch, 14},
                                                              {sacrifice_flies, 18},
                                                              {sacrifice_hits, 19},
                                                              {caught_stealing, 17},
                                                              {box_figure::assists, 21}};
    // An empty field leaves its box figure absent instead of 0. An empty A therefore adds nothing
    // to the chances above and still shows as not recorded here.
    for (auto [k, column] : box_places)
        if (const auto value = f.optional_number(column, figure_form, box_lines_columns[column]))
            line.box[k] = static_cast<float>(*value);
    return line;
}

ImportedPitcher read_pitcher(Fields& f) {
    ImportedPitcher p;
    p.at = f.at();
    p.team = f.number(1, team_form, "team").value_or(0);
    p.last_name = std::string(f.text(2));
    p.initial = std::string(f.text(3));
    if (p.last_name.empty()) f.fail("no last_name");
    PitchingFigures& c = p.figures.figures;
    const std::string_view innings = f.text(4);
    // No innings means no outs. The limit is 99.2 innings, which is 99 * 3 + 2 = 299 outs; "5.2"
    // is 5 * 3 + 2 = 17.
    if (const auto outs = innings.empty() ? std::optional<int>(0) : outs_of_innings(innings); outs && *outs <= 299)
        c.outs = *outs;
    else
        f.fail("IP \"" + std::string(innings) + "\" is no innings and outs up to 99.2 (\"5.2\")");
    c.hits = f.figure(5, "H");
    c.runs = f.figure(6, "R");
    c.earned_runs = f.figure(7, "ER");
    c.walks = f.figure(8, "BB");
    c.strikeouts = f.figure(9, "SO");
    c.home_runs = f.figure(10, "HR");
    // These two stay absent when empty, unlike the figures above, which become 0.
    p.figures.batters_faced = f.optional_number(11, count_form, "BF");
    p.figures.pitches = f.optional_number(12, count_form, "pitches");
    if (const auto decision = decision_of(f.text(13)))
        p.figures.decision = *decision;
    else
        f.fail("decision \"" + std::string(f.text(13)) + "\" is none of W, L, S or empty");
    return p;
}

// Each row of the file, read by `read`, given to the game its key names.
template <class Read>
void deal_rows(const Table& table, const std::string& results_name,
               std::unordered_map<std::string, std::size_t>& by_key, ImportedGames& out, Read read) {
    // The file's problem is already in the list from read_table, so its rows are passed over
    // without further messages.
    if (!table.problem.empty()) return;
    for (const Table::Row& row : table.rows) {
        Fields f{table, row};
        const std::string key(f.text(0));
        // The key is trimmed but otherwise compared exactly, so "G1" and "g1" are two games.
        const auto game = by_key.find(key);
        if (game == by_key.end()) {
            out.problems.push_back(f.at() + ": the game is not in " + results_name);
            continue;
        }
        ImportedGame& g = out.games[game->second];
        // A row of the wrong width is not read, so nothing of it is added to the game. One with a
        // bad field is added, and its problem marks the game all the same.
        if (width_ok(f)) read(f, g);
        if (!f.problem.empty()) g.problems.push_back(f.problem);
    }
}

}  // namespace

ImportedGames read_imported_games(const ImportFile& results, const ImportFile& lines,
                                  const std::optional<ImportFile>& pitching) {
    ImportedGames out;
    const Table result_rows = read_table(results, results_columns, required_results_columns, out.problems);
    const Table line_rows = read_table(lines, box_lines_columns, box_lines_columns.size(), out.problems);
    std::unordered_map<std::string, std::size_t> by_key;
    if (result_rows.problem.empty())
        for (const Table::Row& row : result_rows.rows) {
            ImportedGame game = read_result(result_rows, row);
            // The size before the push is the index the new game will have. For a repeated key
            // emplace changes nothing: the first game stays, the repeated row is reported, and
            // player rows with that key go to the first game. An index is stored because a pointer
            // would not survive the vector growing.
            if (!by_key.emplace(game.key, out.games.size()).second) {
                out.problems.push_back(game.at + ": the game is on an earlier line already");
                continue;
            }
            out.games.push_back(std::move(game));
        }
    deal_rows(line_rows, results.name, by_key, out,
              [](Fields& f, ImportedGame& g) { g.lines.push_back(read_line(f)); });
    // Without a pitching file the games simply have no pitchers, and that is no problem.
    if (pitching) {
        const Table pitcher_rows =
            read_table(*pitching, box_pitching_columns, box_pitching_columns.size(), out.problems);
        deal_rows(pitcher_rows, results.name, by_key, out,
                  [](Fields& f, ImportedGame& g) { g.pitchers.push_back(read_pitcher(f)); });
    }
    return out;
}

}  // namespace dugout
