#pragma once

#include "art/paint.h"

namespace art {

// Icons for the menu plates and the card, centred at `at` and about `size` across.
void paintRacketsIcon(Image& image, Vec2 at, double size);              // two rackets crossed
void paintCupIcon(Image& image, Vec2 at, double size);                  // a gold cup
void paintPlayerIcon(Image& image, Vec2 at, double size, Color color);  // head and shoulders

// A five-pointed star, one point straight up, `outer` from its centre to the points.
Shape star(Vec2 center, double outer, double inner, double angle = 0);

}  // namespace art
