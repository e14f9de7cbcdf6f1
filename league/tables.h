#pragma once
// The in-memory tables of the loaded league.
#include <array>
#include <string>

namespace dugout {

inline constexpr int max_teams = 12;
inline constexpr int max_players = 220;
inline constexpr int record_size = 78;

// One player: a fixed-column text line of exactly 78 code page 437 bytes
// (layout in league/player_record.h). The same bytes are a league-file record.
using PlayerRecord = std::string;

// Team names, entries 1..12 (entry 0 unused), exactly as read from the team file.
using TeamTable = std::array<std::string, max_teams + 1>;
// Player records, entries 1..220 (entry 0 unused).
using PlayerTable = std::array<PlayerRecord, max_players + 1>;

}  // namespace dugout
