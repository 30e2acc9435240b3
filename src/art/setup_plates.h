#pragma once

#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/picture_info.h"
#include "runtime/assets.h"

namespace art {

// The plates of the setup and selection screens: every button, pill and panel there shares
// one raised look, and each pressed twin sits lower and darker.

// The colours of the two sides: the user's lime, the opponent's orange.
constexpr Color kLime{150, 222, 56, 255};
constexpr Color kLimeDeep{70, 140, 24, 255};
constexpr Color kOrange = palette::kAccent;
constexpr Color kOrangeDeep = palette::kAccentDeep;

struct Tone {
    Color top;
    Color bottom;
};

constexpr Tone kOrangeTone{kOrange, kOrangeDeep};
constexpr Tone kLimeTone{kLime, kLimeDeep};
constexpr Tone kGoldTone{palette::kGold, {212, 140, 30, 255}};
constexpr Tone kGreenTone{{54, 196, 96, 255}, {18, 110, 52, 255}};
constexpr Tone kRedTone{{232, 88, 70, 255}, {150, 34, 30, 255}};
constexpr Tone kSlateTone{{92, 104, 116, 255}, {42, 50, 58, 255}};

constexpr double kPressDrop = 3;
constexpr double kPressDarken = 0.28;

// A plate's body in a picture w by h, with room round it for the shadow.
constexpr Rect plateBody(int w, int h) {
    return {8, 6, w - 8.0, h - 10.0};
}
// A plate button's picture: centred, taking presses on its body and on the pressed twin's.
constexpr runtime::PictureInfo plateButtonInfo(int w, int h) {
    Rect box = plateBody(w, h);
    box.bottom += kPressDrop;
    return centred(w, h, box);
}

// A raised plate; the pressed twin sits lower, darker and with a tighter shadow.
void paintPlate(Image& image, Rect body, double radius, const Tone& tone, bool pressed);
// Words with a soft shadow, centred at `at`.
void label(Image& image, runtime::TextPainter& text, Vec2 at, std::string_view words,
           std::string_view font, bool pressed, Color color = palette::kWhite);
// A rectangle shrunk by `by`, moved down as a pressed plate is.
Rect inset(Rect r, double by, bool pressed);

// A pill button: a plate, an icon disc at its left and its words.
struct Button {
    std::string_view normal;
    std::string_view pressed;
    int width;
    int height;
    Tone tone;
    std::string_view words;
    std::string_view font;
};

enum class Icon { None, Cycle, Cross, Restart, Play };

void paintIcon(Image& image, Icon icon, Vec2 c, Color color);
void paintButton(Image& image, runtime::TextPainter& text, const Button& b, Icon icon,
                 bool pressed);

}  // namespace art
