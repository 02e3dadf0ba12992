// Fixtures of the literal and constant-text tests: the shared objects as a fresh
// request has them, instruction lines loaded into the wide and the narrow records (and
// NH rows), and console texts compared as UTF-8 written from wide literals.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "../EngineKit.h"

namespace littest {

using namespace enginekit::texts;
using enginekit::NhRow;

// One line: opcode and operand-and-comment text.
struct Ln {
  std::wstring op;
  std::wstring oprndCom;
};

// The lines into both record vectors, one program over all of them: START first,
// END last (the lines given stand between).
inline void LoadPrg(const std::vector<Ln>& body) {
  std::vector<Ln> lines = {{L"START", L""}};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back({L"END", L""});
  enginekit::LoadLines(lines, {}, [](auto& r, const Ln& l, int) {
    using Rec = std::remove_reference_t<decltype(r)>;
    r.OpStr = enginekit::As<Rec>(l.op);
    r.OprndComStr = enginekit::As<Rec>(l.oprndCom);
    r.WorkStr = enginekit::As<Rec>(l.oprndCom);
  });
  enginekit::LoadPrgs({{0, static_cast<int>(lines.size()) - 1}}, {});
}

// NH rows of program 0 (no end row after them): START, its first DC or DS line, END.
inline void LoadNH(const std::vector<std::wstring>& rows, int start, int def, int end) {
  enginekit::PutNhRows(rows, false);
  enginekit::SetNhPrg0(start, def, end);
}

using Fixture = enginekit::RequestFixture<RequestReset{.nhRows = true}, 1>;

}  // namespace littest
