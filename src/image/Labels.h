// Labels defined twice in one program, and labels nothing refers to.
//
// The checks themselves (CkLabelDoubleNW, CkLabelDoubleNA, CkLabelInUseNW,
// CkLabelInUseNA and the NH members) are steps of the pipelines and drivers and are
// declared with them in image/Passes.h. What stands here is shared with the NH
// members: the pairing of equal labels and the narrow texts that AP, NA and NH print
// alike.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class TCommonBase;

// For every label, the index of the nearest later label with the same text (case
// counts), or -1. An empty label takes no part unless `emptyPairs` (it neither pairs
// nor gets a partner), so a caller passes an empty view for a line whose label must be
// passed over. Hashed: the time grows with the number of labels, not its square.
std::vector<int> NextSameLabel(const std::vector<std::string_view>& labels, bool emptyPairs = false);
std::vector<int> NextSameLabel(const std::vector<std::wstring_view>& labels, bool emptyPairs = false);

// The narrow report of `label` defined on lines i and j (0-based), with the error head
// and in the language of `who`, and no line break anywhere (AP, NA and NH print it so).
std::string LabelDoubleTextA(const TCommonBase& who, int i, int j, const std::string& label);
// The narrow note on `label` of line j (0-based) that nothing refers to, with the note
// head and in the language of `who`, ended by a line break (AP, NA and NH print it so).
std::string LabelUnusedTextA(const TCommonBase& who, int j, const std::string& label);
