#pragma once
// Step numbers: each place where a failure can be raised has its own number,
// shown after "In Line " and in the closing notice. Each subsystem keeps its
// own range in its own header so numbers never collide:
//   100-199 app and common, 200-299 league, 300-399 forms, 400-499 players,
//   500-599 sort, 600-699 reports, 700-799 exports and the command-line tools,
//   800-899 the season tables, 900-999 the games' printouts of their own.
