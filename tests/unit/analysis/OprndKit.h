// Fixtures of the operand tests: the shared objects back to a fresh state, lines loaded
// with their fields into the wide and the narrow records (and NH rows), one program
// record over them, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace oprndtest {

using namespace enginekit::texts;
using enginekit::NhRow;

// One line as the field split leaves it.
struct LineFields {
  std::wstring op;
  std::wstring oprndCom;
  std::wstring work;
  std::wstring com;
};

template <class Rec>
void Fill(Rec& r, const LineFields& l) {
  using enginekit::As;
  r.OpStr = As<Rec>(l.op);
  r.OprndComStr = As<Rec>(l.oprndCom);
  r.WorkStr = As<Rec>(l.work);
  r.ComStr = As<Rec>(l.com);
  r.RestStr = As<Rec>(l.op + L" " + l.oprndCom);
}

// The lines into both record vectors, and one program from line `start` to `end`.
inline void Load(const std::vector<LineFields>& lines, int start, int end) {
  enginekit::LoadLines(lines, {}, [](auto& r, const LineFields& l, int) { Fill(r, l); });
  enginekit::LoadPrgs({{start, end}}, {});
}

// NH rows and the bounds of program 0: START, first DC or DS line, END.
inline void LoadNH(const std::vector<std::wstring>& rows, int start, int def, int end) {
  enginekit::PutNhRows(rows, true);
  enginekit::SetNhPrg0(start, def, end);
}

using Fixture = enginekit::RequestFixture<RequestReset{.nhRows = true}, 1>;

}  // namespace oprndtest
