// Where the DC checks ask the name lookup of the address passes, which stands above
// them (image/) and defines these.
#pragma once
#include <string_view>

// The first program, in the order of the records, other than program `prg` whose name
// is `name` (not empty); -1 when there is none. Indexed once while the pipeline holds
// its program names; a program at a time otherwise.
int OtherPrgNamedW(int prg, std::wstring_view name);
int OtherPrgNamedA(int prg, std::string_view name);

template <class Ch>
int OtherPrgNamed(int prg, std::basic_string_view<Ch> name) {
  if constexpr (sizeof(Ch) == 1) {
    return OtherPrgNamedA(prg, name);
  } else {
    return OtherPrgNamedW(prg, name);
  }
}
