/*
 * Exports one league: reads the arguments, loads the league, writes the asked files and prints the
 * name of each once it is written. The league is read and the list of export files made before the
 * output folder is looked at, so a league that cannot be read leaves no file behind. The PDF is
 * written last, by a path of its own. The first failed write ends the run, and files written
 * before it stay where they are.
 */
#include "cli/export_command.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "cli/league_reader.h"
#include "cli/pdf_file.h"
#include "exports/export_files.h"
#include "exports/pdf_export.h"
#include "league/game_log.h"
#include "storage/posix_files.h"

namespace dugout {
namespace {

struct ExportRequest {
    std::string league;
    ExportFormats formats;
    std::string output;  // empty: the league's own folder
};

// --format=VALUE: which files it asks for.
std::optional<ExportFormats> formats_of(std::string_view value) {
    // The three flags stand for csv, html and pdf, in that order.
    if (value == "csv") return ExportFormats{true, false, false};
    if (value == "html") return ExportFormats{false, true, false};
    if (value == "pdf") return ExportFormats{false, false, true};
    if (value == "all") return ExportFormats{true, true, true};
    return std::nullopt;
}

// Options and league may come in any order, each once. A repeated option fails its own test, is no
// league name because of its leading dash, and so ends in the refusal; an empty --output= and a
// second league name end there too.
std::optional<ExportRequest> parse(const std::vector<std::string>& args) {
    ExportRequest request;
    bool format_given = false, output_given = false;
    for (const std::string& arg : args) {
        if (arg.rfind("--format=", 0) == 0 && !format_given) {
            // Both "--format=" and "--output=" are 9 characters long.
            const std::string value = arg.substr(9);
            const auto formats = formats_of(value);
            if (!formats) return std::nullopt;
            request.formats = *formats;
            format_given = true;
        } else if (arg.rfind("--output=", 0) == 0 && !output_given && arg.size() > 9) {
            request.output = arg.substr(9);
            output_given = true;
        } else if (arg.rfind('-', 0) != 0 && request.league.empty() && !arg.empty()) {
            request.league = arg;
        } else {
            return std::nullopt;
        }
    }
    if (request.league.empty()) return std::nullopt;
    return request;
}

// Why no file can be put into the --output folder: it is not there, or
// something other than a folder is; empty when it is a folder. Said once, for
// the folder, whichever files are asked for.
std::string output_folder_problem(const std::string& path, const std::string& shown) {
    struct stat st {};
    // stat follows links, so a link to a folder passes. Errors other than a missing path give no
    // message here and are left for the writing to meet.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? shown + ": " + failure_text(code::path_not_found) : "";
    return S_ISDIR(st.st_mode) ? "" : shown + ": not a folder (--output names the folder the files go into)";
}

// For messages and the printed list only; files are written through the resolved folder. "out//"
// and "A.csv" give "out/A.csv", and "/" keeps its one slash to give "/A.csv".
std::string shown_path(const ExportRequest& request, const std::string& name) {
    if (request.output.empty()) return name;
    std::string folder = request.output;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder == "/" ? "/" + name : folder + "/" + name;
}

int export_league(const ToolIo& io, const ExportRequest& request) {
    const std::string base = league_argument(io, request.league);
    if (base.empty()) return tool_usage;
    PosixFiles here(io.folder);
    // The league as a load shows it, the folder left as it is: the copy of
    // the game log below is read through the same overlay.
    OverlayFiles league_folder(here);
    // Declared outside the try because the exports and the PDF below both need it.
    StoredLeague stored;
    try {
        stored = read_league(league_folder, base, io.clock);
    } catch (const ToolError& e) {
        return tool_error(io, e.what());
    }
    std::vector<ExportFile> files;
    try {
        // A failure here is reported under the game log's name, that being the file still read
        // from the league's folder at this point.
        files = league_exports(league_folder, stored.league, io.clock.date_text(), request.formats);
    } catch (const Failure& failure) {
        return tool_error(io, failure_message(game_log_name(base), failure));
    }
    // The path to write to; request.output stays as typed for the messages.
    const std::string out_folder = request.output.empty() ? io.folder : path_in(io, request.output);
    if (!request.output.empty()) {
        const std::string problem = output_folder_problem(out_folder, request.output);
        if (!problem.empty()) return tool_error(io, problem);
    }
    PosixFiles out(out_folder);
    for (const ExportFile& file : files) {
        try {
            write_export(out, file);
        } catch (const Failure& failure) {
            return tool_error(io, failure_message(shown_path(request, file.name), failure));
        }
        // Printed after the write, so the list names only files that were written even if a later
        // one fails.
        io.out << shown_path(request, file.name) << "\n";
    }
    // The PDF is not among the files written above, so its failure and its name are handled here.
    if (request.formats.pdf) {
        try {
            write_pdf_export(stored.league, io.clock, out_folder, io.pdf_helper);
        } catch (const Failure& failure) {
            return tool_error(io, shown_path(request, pdf_name(base)) + ": " + failure_text(failure.code));
        }
        io.out << shown_path(request, pdf_name(base)) << "\n";
    }
    return finish_output(io, "export: the list of files");
}

}  // namespace

// Arguments that cannot be parsed end with the usage text before any file is touched.
int run_export_command(const std::vector<std::string>& args, const ToolIo& io) {
    const std::optional<ExportRequest> request = parse(args);
    if (!request) {
        io.err << export_usage << "\n";
        return tool_usage;
    }
    return export_league(io, *request);
}

}  // namespace dugout
