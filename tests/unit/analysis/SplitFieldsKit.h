// Fixtures of the field split, label and opcode tests: the shared objects as a fresh
// request has them, one program's lines loaded into the wide records, the narrow
// records and the NH rows alike, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace fieldtest {

using namespace enginekit::texts;

// The lines as read and as working text, in every engine's store; each program given
// by its START and END line. NH: the rows, the end row and the current program.
inline void Load(const std::vector<std::wstring>& lines, const std::vector<enginekit::PrgIn>& prgs) {
  enginekit::LoadLines(lines, {});
  enginekit::PutNhRows(lines, true);
  enginekit::LoadPrgs(prgs, {});
  if (!prgs.empty()) {
    CorrectScodeP->CurStartLine = prgs[0].start;
    CorrectScodeP->CurEndLine = prgs[0].end;
    CorrectScodeP->CurDefLine = prgs[0].end;
  }
}

using Fixture = enginekit::RequestFixture<RequestReset{.nhRows = true}, 0>;

}  // namespace fieldtest
