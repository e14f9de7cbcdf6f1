/*
 * Draws the charts by joining SVG text in fixed units, which the viewBox lets the page scale. Each
 * chart first takes the top of its scale from the data, rounded up to a tenth, and then maps
 * averages onto it in proportion. Coordinates are rounded to one decimal, but the figures a reader
 * sees are formatted separately, so that rounding never reaches them.
 */
#include "exports/svg_charts.h"

#include <algorithm>
#include <cmath>

#include "exports/html_text.h"

namespace dugout {
namespace {

// The drawing's own units; the page scales it to its width. Narrow enough
// that its text stays legible when a phone shrinks it.
constexpr int chart_width = 360;
constexpr int value_room = 46;  // right of the longest bar, for its figure
// The name's baseline is at 14 and the bar runs from 19 to 35, which leaves 7 units before the
// next row.
constexpr int row_height = 42;
constexpr int top = 4;
constexpr int axis_room = 24;

// Rounds to one decimal and drops a zero: 12.34 becomes 123 tenths and "12.3", while 46 gives
// "46". Callers here pass values of zero or more.
std::string num(double v) {
    const long long tenths = std::llround(v * 10);
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

// The axis reaches the next tenth above the best average (.100 at least).
double axis_end(const std::vector<const TeamRow*>& teams) {
    // A best of .312 gives 3.12, rounded up to 4, so the axis ends at .400. The small subtraction
    // keeps an exact .300 at .300 when floating point puts the product a hair above 3. The floor
    // of 0.1 also keeps the bars from dividing by zero.
    double best = 0;
    for (const TeamRow* t : teams) best = std::max(best, t->stats.value[stat_index(Col::average)]);
    return std::max(0.1, std::ceil(best * 10 - 1e-9) / 10);
}

constexpr int spark_width = 180, spark_height = 44, spark_margin = 4;

}  // namespace

std::string player_average_chart(const std::vector<double>& averages, const std::string& player, int id) {
    // The code below takes the last average and divides by the size less one, so it needs at least
    // one entry.
    if (averages.empty()) return "";
    double scale_top = 0.5;  // the scale reaches .500, or higher for a player above it
    for (double a : averages) scale_top = std::max(scale_top, std::ceil(a * 10 - 1e-9) / 10);
    const double inner_w = spark_width - 2 * spark_margin, inner_h = spark_height - 2 * spark_margin;
    // The points spread evenly between the margins: five of them fall at 4, 47, 90, 133 and 176. A
    // single one goes in the middle, where the general formula would divide by zero.
    auto x_of = [&](std::size_t i) {
        return spark_margin + (averages.size() == 1
                                   ? inner_w / 2
                                   : inner_w * static_cast<double>(i) / static_cast<double>(averages.size() - 1));
    };
    // SVG counts y downwards, so the share is taken from 1: .250 on a scale to .500 lies at 4 + 36
    // * 0.5 = 22. The clamp keeps the line inside the drawing.
    auto y_of = [&](double a) { return spark_margin + inner_h * (1 - std::clamp(a, 0.0, scale_top) / scale_top); };
    // The svg element names its title by this id, so the caller must give each chart on a page a
    // different number.
    const std::string title_id = "avg-" + std::to_string(id);
    std::string svg = "<svg class=\"spark\" viewBox=\"0 0 " + std::to_string(spark_width) + " " +
                      std::to_string(spark_height) + "\" role=\"img\" aria-labelledby=\"" + title_id +
                      "\">\n<title id=\"" + title_id + "\">" + html_escaped(player) +
                      ": batting average after each of " + std::to_string(averages.size()) +
                      (averages.size() == 1 ? " row" : " rows") + " of the game log, last " +
                      shown_figure(decimal_figure(averages.back())) + "</title>\n";
    svg += "<line class=\"grid\" x1=\"" + num(spark_margin) + "\" y1=\"" + num(y_of(0)) + "\" x2=\"" +
           num(spark_width - spark_margin) + "\" y2=\"" + num(y_of(0)) + "\"/>\n<polyline class=\"line\" points=\"";
    for (std::size_t i = 0; i < averages.size(); ++i)
        svg += (i == 0 ? "" : " ") + num(x_of(i)) + "," + num(y_of(averages[i]));
    // The dot marks the latest average, and is what shows a lone one, for which the line has no
    // length.
    svg += "\"/>\n<circle class=\"dot\" cx=\"" + num(x_of(averages.size() - 1)) + "\" cy=\"" +
           num(y_of(averages.back())) + "\" r=\"2.5\"/>\n</svg>";
    return svg;
}

std::string team_average_chart(const std::vector<TeamRow>& teams) {
    std::vector<const TeamRow*> order;
    order.reserve(teams.size());
    for (const TeamRow& t : teams) order.push_back(&t);
    // Being constexpr, it can be used in the sort's lambda without a capture.
    constexpr std::size_t avg = stat_index(Col::average);
    // Teams with equal averages keep the order they came in.
    std::stable_sort(order.begin(), order.end(),
                     [](const TeamRow* a, const TeamRow* b) { return a->stats.value[avg] > b->stats.value[avg]; });
    const double end = axis_end(order);
    const double bar_room = chart_width - value_room;
    // Eight teams give 4 + 336 + 24 = 364, with the axis ending at 340 and the tick labels in the
    // room below it.
    const int height = top + static_cast<int>(order.size()) * row_height + axis_room;
    const int axis_y = top + static_cast<int>(order.size()) * row_height;

    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + std::to_string(chart_width) + " " +
                      std::to_string(height) + "\" role=\"img\" aria-labelledby=\"team-avg-title team-avg-desc\">\n";
    svg += "<title id=\"team-avg-title\">Team batting average</title>\n<desc id=\"team-avg-desc\">";
    for (const TeamRow* t : order)
        svg += html_escaped(t->name) + " " + shown_figure(t->stats.text[avg]) + (t == order.back() ? "" : "; ");
    svg += "</desc>\n";
    // Rounded, because an end such as .3 times 10 need not come out as a whole number.
    const int tenths = static_cast<int>(std::lround(end * 10));
    // Above .600 every second tenth is marked, to keep the labels apart: an axis to .700 gets
    // .000, .200, .400 and .600.
    for (int tick = 0; tick <= tenths; tick += tenths > 6 ? 2 : 1) {
        const std::string x = num(bar_room * tick / (end * 10));
        svg += "<line class=\"grid\" x1=\"" + x + "\" y1=\"" + std::to_string(top) + "\" x2=\"" + x + "\" y2=\"" +
               std::to_string(axis_y) + "\"/>\n";
        // The first label starts at the left edge, because centred there it would be cut in half.
        svg += "<text class=\"tick\" x=\"" + x + "\" y=\"" + std::to_string(axis_y + 17) + "\" text-anchor=\"" +
               (tick == 0 ? "start" : "middle") + "\">" + shown_figure(decimal_figure(tick / 10.0)) + "</text>\n";
    }
    int y = top;
    for (const TeamRow* t : order) {
        const double value = std::max(0.0, t->stats.value[avg]);
        // The same scale as the ticks: .300 on an axis to .400 is 314 * 0.75 = 235.5 units, right
        // at the .300 line.
        const double width = std::min(bar_room, bar_room * value / end);
        svg += "<g class=\"team\"><text class=\"label\" x=\"0\" y=\"" + std::to_string(y + 14) + "\">" +
               html_escaped(t->name) + "</text>";
        svg += "<rect class=\"bar\" x=\"0\" y=\"" + std::to_string(y + 19) + "\" width=\"" + num(width) +
               "\" height=\"16\" rx=\"2\"/>";
        // The figure starts 6 units after the bar, so even the longest bar leaves it 40 of the
        // units in value_room.
        svg += "<text class=\"value\" x=\"" + num(width + 6) + "\" y=\"" + std::to_string(y + 32) + "\">" +
               shown_figure(t->stats.text[avg]) + "</text></g>\n";
        y += row_height;
    }
    return svg + "</svg>\n";
}

}  // namespace dugout
