#pragma once

#include "runtime/color.h"

// The colours every picture is painted with; see the note at the top of paint.h.
namespace art::palette {

using runtime::Color;

// The court and its surround, darkest first.
constexpr Color kSurround{12, 40, 28, 255};  // also the screens' clear colour
constexpr Color kSurroundEdge{6, 24, 16, 255};
constexpr Color kCourtDeep{16, 78, 48, 255};
constexpr Color kCourt{24, 104, 64, 255};
constexpr Color kCourtLight{40, 132, 82, 255};

// Lines and text on the court.
constexpr Color kLine{246, 248, 242, 255};
constexpr Color kLineFaint{246, 248, 242, 44};
using runtime::kWhite;
constexpr Color kInk{14, 36, 24, 255};  // dark text on light plates

// Warm accents: the menu orange, a brighter gold for highlights, a red for alerts.
constexpr Color kAccent{255, 160, 64, 255};
constexpr Color kAccentDeep{232, 112, 36, 255};
constexpr Color kGold{255, 206, 84, 255};
constexpr Color kRed{226, 66, 52, 255};

// The shuttle: white feathers, a grey thread band, a cork.
constexpr Color kFeather{252, 252, 248, 255};
constexpr Color kFeatherShade{206, 212, 206, 255};
constexpr Color kCork{214, 160, 100, 255};
constexpr Color kCorkDark{168, 112, 62, 255};

// The players in every view: skin, hair, shoes and racket.
constexpr Color kSkin{238, 190, 150, 255};
constexpr Color kSkinShade{206, 154, 118, 255};
constexpr Color kHair{46, 30, 22, 255};
constexpr Color kShoe{246, 246, 240, 255};
constexpr Color kSole{60, 60, 66, 255};
constexpr Color kRacketFrame = kRed;
constexpr Color kRacketStrings{250, 250, 250, 170};
constexpr Color kGrip{30, 30, 36, 255};

// Shadows and glows: used with the blur of `art::shadow`.
constexpr Color kShadow{0, 0, 0, 110};
constexpr Color kShadowSoft{0, 0, 0, 60};
constexpr Color kGlow{255, 220, 150, 120};

}  // namespace art::palette
