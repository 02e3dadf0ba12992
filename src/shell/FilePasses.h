// The file-level passes of a request, in their order, around the per-program
// pipeline: the one list the drivers, the bench and the tests run.
#pragma once

class TGame;

// Where a run of the passes ends: after the layout (the pre-pass, START/END and the
// comments cut, each program's lines known), or after the whole list.
enum class FilePassesEnd { kLayout, kWhole };

// NaW, NWW and WP. A pass that gives a negative result, or leaves errors in the
// counters, ends the request: false. `prePassAnyStop`: any nonzero result of the pre-
// pass ends it too (NaW).
bool WideFilePasses(TGame& g, int (*ckEachPrg)(TGame&), bool prePassAnyStop,
                    FilePassesEnd end = FilePassesEnd::kWhole);
// AP and NA: the same order with the narrow members.
bool NarrowFilePasses(TGame& g, int (*ckEachPrg)(TGame&), FilePassesEnd end = FilePassesEnd::kWhole);
// NH: false when one ended the request.
bool NhFilePasses(TGame& g, FilePassesEnd end = FilePassesEnd::kWhole);
