// Fixtures of the word, START/END label, between-programs and comment tests: the
// shared objects put back to a fresh state, the same lines loaded into the wide
// records, the narrow records and the NH rows, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace wordline {

using namespace enginekit::texts;
using enginekit::kWideOnly;
using enginekit::LoadLines;

// Every line holds the text as read and as the working text (LoadLines); NH the rows
// and the end row.
inline void LoadNH(const std::vector<std::wstring>& lines) { enginekit::PutNhRows(lines, true); }

// Programs by their START and END lines, in every engine's place.
inline void SetPrgs(const std::vector<enginekit::PrgIn>& prgs) {
  enginekit::LoadPrgs(prgs, {});
  for (size_t k = 0; k < prgs.size() && k < 6; ++k) {
    BasicDataP->StartLineList[k] = CorrectScodeP->StartLineList[k] = prgs[k].start;
    BasicDataP->EndLineList[k] = CorrectScodeP->EndLineList[k] = prgs[k].end;
  }
  for (size_t k = prgs.size(); k < 6; ++k) {
    BasicDataP->StartLineList[k] = BasicDataP->EndLineList[k] = -1;
  }
}

// The lines in every engine's store and the programs over them.
inline void LoadFile(const std::vector<std::wstring>& lines, const std::vector<enginekit::PrgIn>& prgs) {
  LoadLines(lines, {});
  LoadNH(lines);
  SetPrgs(prgs);
}

// One column per member of the passes over whole programs: the member of the wide
// records, the one of the narrow records and the one of the NH rows.
enum Member { kNW, kNACS, kNH, kMembers };

using Fixture = enginekit::RequestFixture<RequestReset{.nhRows = true}, 0>;

}  // namespace wordline
