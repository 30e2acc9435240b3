#pragma once

namespace shell {

// Flag_Id: 0 is the default flag (no country), 1 to 60 the countries in table order, and
// the locked flag comes last.
constexpr int kDefaultFlag = 0;
constexpr int kCountries = 60;
constexpr int kLockedFlag = 61;

// Whether `id` names a flag picture.
bool isFlagId(int id);

}  // namespace shell
