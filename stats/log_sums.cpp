#include "stats/log_sums.h"

#include <cmath>

namespace dugout {

// Half away from zero, as llround, without its library call: the sums of a
// long log make this the load's inner loop. A figure lies below 10,000 either
// way, so the product is exact enough that no half is ever in doubt.
long long hundredths(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    return static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

FigureSums sums_of(const GameFigures& figures) {
    FigureSums s{};
    for (std::size_t k = 0; k < s.size(); ++k) s[k] = hundredths(figures[k]);
    return s;
}

GameFigures figures_of(const FigureSums& s) {
    GameFigures f{};
    for (std::size_t k = 0; k < f.size(); ++k) f[k] = static_cast<float>(static_cast<double>(s[k]) / 100.0);
    return f;
}

void add_sums(FigureSums& into, const FigureSums& more, int sign) {
    for (std::size_t k = 0; k < into.size(); ++k) into[k] += sign * more[k];
}

GameFigures negated(const GameFigures& figures) {
    GameFigures out{};
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = figures[k] == 0 ? 0.0f : -figures[k];
    return out;
}

BoxFigures negated(const BoxFigures& figures) {
    BoxFigures out{};
    for (std::size_t k = 0; k < out.size(); ++k)
        if (figures[k]) out[k] = *figures[k] == 0 ? 0.0f : -*figures[k];
    return out;
}

}  // namespace dugout
