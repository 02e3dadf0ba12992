// The program asks for "the user's default locale" at many points. Nothing here
// depends on the C locale (conversions name their encodings), so the request
// changes nothing.
#pragma once

namespace plat {
inline void SetUserLocale() {}
}  // namespace plat
