#pragma once

#include <array>

#include "art/figure_motion.h"

namespace art {

// The key poses and moves both players share. Each row reads as the Pose fields in order:
// twist, racket hand (angle, reach), racket (angle, length), free hand (angle, reach), feet,
// lift, shuttle held, racket over the head.
// clang-format off
//                                   twist hand reach racket len free reach  left foot      right foot    lift shuttle over
inline constexpr Pose kReady{};  // the Pose defaults: feet apart, racket forward
// overhead strokes
inline constexpr Pose kOverPrep     {-35,  -30, 0.45, -110, 0.55, 100, 0.6,  {-0.2,  0.3},  {0.35, -0.25}, 1,    0,   true};
inline constexpr Pose kOverMid      {-10,   20, 0.5,   -15, 0.3,  120, 0.45, {-0.22, 0.25}, {0.33, -0.15}, 1,    0,   true};
inline constexpr Pose kOverContact  { 20,   75, 0.62,   85, 0.55, 200, 0.35, {-0.25, 0.1},  {0.3,   0.05}, 1,    0,   true};
inline constexpr Pose kOverFollow   { 35,  150, 0.5,   200, 0.9,  240, 0.3,  {-0.28, 0.2},  {0.25, -0.1},  1,    0,   false};
inline constexpr Pose kSmashCoil    {-50,  -40, 0.42, -130, 0.5,   95, 0.62, {-0.18, 0.25}, {0.32, -0.3},  1.1,  0,   true};
inline constexpr Pose kSmashWhip    { -5,   35, 0.55,   -5, 0.3,  150, 0.4,  {-0.2,  0.2},  {0.3,  -0.2},  1.1,  0,   true};
inline constexpr Pose kSmashContact { 25,   80, 0.62,   92, 0.6,  210, 0.35, {-0.24, 0.1},  {0.3,   0.0},  1.07, 0,   true};
inline constexpr Pose kSmashFollow  { 45,  160, 0.5,   215, 0.95, 245, 0.3,  {-0.3,  0.05}, {0.22,  0.3},  1,    0,   false};
// drives
inline constexpr Pose kDriveBack    {-30,  -15, 0.55,  -55, 0.95, 120, 0.5,  {-0.3,  0.15}, {0.38, -0.05}, 1,    0,   false};
inline constexpr Pose kDriveMid     { -5,   30, 0.58,   30, 1,    140, 0.45, {-0.3,  0.15}, {0.38,  0.0},  1,    0,   false};
inline constexpr Pose kDriveContact { 15,   60, 0.62,   88, 1,    170, 0.4,  {-0.3,  0.12}, {0.38,  0.05}, 1,    0,   false};
inline constexpr Pose kDriveFollow  { 30,  115, 0.45,  160, 0.95, 210, 0.35, {-0.3,  0.1},  {0.36,  0.08}, 1,    0,   false};
// low strokes and the ready stances they end in
inline constexpr Pose kLowBack      {-20,  -45, 0.5,   -75, 1,    160, 0.5,  {-0.25,-0.25}, {0.35,  0.55}, 1,    0,   false};
inline constexpr Pose kLowMid       { -5,   40, 0.6,    20, 1,    175, 0.5,  {-0.25,-0.25}, {0.35,  0.6},  1,    0,   false};
inline constexpr Pose kLowContact   { 10,   70, 0.62,   70, 0.8,  185, 0.45, {-0.25,-0.25}, {0.35,  0.6},  1,    0,   false};
inline constexpr Pose kLowLift      { 20,  100, 0.55,  120, 0.6,  190, 0.4,  {-0.25,-0.2},  {0.35,  0.55}, 1,    0,   false};
inline constexpr Pose kNetReady     {  5,   90, 0.55,   95, 0.55, 160, 0.45, {-0.25,-0.2},  {0.33,  0.5},  1,    0,   false};
inline constexpr Pose kLineReady    {-15,   10, 0.58,   40, 1,    140, 0.45, {-0.34, 0.05}, {0.4,   0.05}, 1,    0,   false};
inline constexpr Pose kLate         {  8,  -70, 0.5,   -95, 0.9,  200, 0.42, {-0.24, 0.02}, {0.24,  0.02}, 1,    0,   false};
// serves: the stances hold the shuttle until the racket comes through
inline constexpr Pose kServeLong    {-20,  -60, 0.55, -120, 0.95,  80, 0.55, {-0.15, 0.3},  {0.3,  -0.3},  1,    1,   false};
inline constexpr Pose kLongBack     {-30,  -80, 0.55, -150, 0.95,  80, 0.55, {-0.15, 0.3},  {0.3,  -0.3},  1,    1,   false};
inline constexpr Pose kLongSwing    {-10,    0, 0.6,   -40, 1,    100, 0.45, {-0.15, 0.3},  {0.3,  -0.2},  1,    0.4, false};
inline constexpr Pose kLongHit      { 10,   70, 0.62,   70, 0.8,  150, 0.4,  {-0.18, 0.25}, {0.3,  -0.1},  1,    0,   false};
inline constexpr Pose kLongFollow   { 30,  110, 0.5,   140, 0.45, 200, 0.35, {-0.2,  0.2},  {0.3,   0.05}, 1,    0,   true};
inline constexpr Pose kServeShort   { 10,  115, 0.45,  165, 0.8,   75, 0.55, {-0.3,  0.1},  {0.3,   0.15}, 1,    1,   false};
inline constexpr Pose kShortBack    { 15,  130, 0.4,   185, 0.8,   75, 0.55, {-0.3,  0.1},  {0.3,   0.15}, 1,    1,   false};
inline constexpr Pose kShortHit     {  5,  100, 0.55,  120, 0.85, 120, 0.4,  {-0.3,  0.1},  {0.3,   0.15}, 1,    0,   false};
inline constexpr Pose kShortFollow  {  0,   90, 0.62,  100, 0.8,  150, 0.4,  {-0.3,  0.1},  {0.3,   0.15}, 1,    0,   false};
// Running: the racket arm as it is carried; the stride moves the rest.
inline constexpr Pose kRunCarry     {  0,   35, 0.45,   80, 0.75, 120, 0.45, {-0.22, 0},    {0.22,  0},    1,    0,   false};
inline constexpr Pose kRunRacketUp  {  0,   60, 0.45,  110, 0.45, 120, 0.45, {-0.22, 0},    {0.22,  0},    1,    0,   true};
inline constexpr Pose kRunRacketLow {  0,   70, 0.45,   75, 0.9,  120, 0.45, {-0.22, 0},    {0.22,  0},    1,    0,   false};
// Running sideways: the feet step apart and together from here.
inline constexpr Pose kSideStance   {  0,   20, 0.55,   75, 0.85, 150, 0.45, {-0.26, 0.05}, {0.26,  0},    1,    0,   false};
inline constexpr Pose kCheer        {  0,   70, 0.6,    80, 0.35, 110, 0.6,  {-0.2,  0},    {0.2,   0},    1,    0,   true};
// clang-format on

inline constexpr Rhythm kBreath{.twist = 4, .racket = 6, .reach = 0.02, .bob = 0.03};
inline constexpr Rhythm kStride{.twist = 10, .freeArm = 25, .stride = 0.45};
inline constexpr Rhythm kSideStep{.twist = 3, .spread = 0.2};

inline constexpr Animation kStanding = loop(kReady, kBreath);
inline constexpr Animation kRunningSideways = loop(kSideStance, kSideStep);

// The serve wind-ups, the same for both players: from the stance to the top of the swing.
inline constexpr std::array<Key, 2> kLongWindUp{{{0, kServeLong}, {1, kLongBack}}};
inline constexpr std::array<Key, 2> kShortWindUp{{{0, kServeShort}, {1, kShortBack}}};

}  // namespace art
