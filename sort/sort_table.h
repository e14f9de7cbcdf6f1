#pragma once
// The sort of the player table by one record column, compared as text.
#include "league/tables.h"

namespace dugout {

// Reorder entries 1..n of the table in place so that the column slices (length
// bytes from column start) rise, or fall. Slices compare byte by byte as
// unsigned codes; equal slices are never exchanged, but the procedure is not
// stable: tied entries end in the order its exchanges leave them.
void sort_table_ascending(PlayerTable& players, int n, int start, int length);
void sort_table_descending(PlayerTable& players, int n, int start, int length);

// The gap of the stage after one of the given gap: rounded to the nearest whole
// number (a half to the even one), halved and rounded down. 0 ends the sort.
double next_gap(double gap);

}  // namespace dugout
