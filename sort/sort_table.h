#pragma once
// The sort of the player table by one record column, compared as the column's
// sort key says: as text, or by the number the text holds.
#include "league/record_layout.h"
#include "league/tables.h"

namespace dugout {

// Reorder entries 1..n of the table in place so that the key's column slices
// (length bytes from column start) rise, or fall. Text slices compare byte by
// byte as unsigned codes; number slices by the number they hold (blanks
// before it, a sign, digits, a point and up to three decimals, as a record
// writes them; what follows is not read, so a slice without digits holds 0). Equal slices are never exchanged, but
// the procedure is not stable: tied entries end in the order its exchanges
// leave them.
void sort_table_ascending(PlayerTable& players, int n, const SortKey& key);
void sort_table_descending(PlayerTable& players, int n, const SortKey& key);

// The gap of the stage after one of the given gap: rounded to the nearest whole
// number (a half to the even one), halved and rounded down. 0 ends the sort.
double next_gap(double gap);

}  // namespace dugout
