#pragma once

namespace runtime {

// The logical portrait screen every place in the game is given on.
constexpr double kScreenWidth = 840;
constexpr double kScreenHeight = 1500;

}  // namespace runtime
