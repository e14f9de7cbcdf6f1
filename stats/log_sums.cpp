#include "stats/log_sums.h"

#include <cmath>

namespace dugout {

long long hundredths(float value) { return std::llround(static_cast<double>(value) * 100.0); }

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
