#pragma once

#include <initializer_list>
#include <vector>

#include "art/paint.h"

namespace art {

// Every flag picture has this size, its origin at the centre.
constexpr int kFlagW = 96;
constexpr int kFlagH = 64;

// A flag being painted. Places are fractions of the flag's width (x) and height (y); sizes
// (radii, bar widths) are fractions of its height, so circles and crosses stay true.
class FlagKit {
  public:
    explicit FlagKit(Image& image) : image_(image) {}

    Vec2 at(double fx, double fy) const { return {fx * kFlagW, fy * kFlagH}; }
    static double size(double f) { return f * kFlagH; }

    void field(Color c);
    // Bands top to bottom (horizontal) or left to right (vertical); equal unless weighted.
    void bandsH(std::initializer_list<Color> colors, std::initializer_list<double> weights = {});
    void bandsV(std::initializer_list<Color> colors, std::initializer_list<double> weights = {});
    // Alternating stripes top to bottom, `count` of them, starting with `first`.
    void stripes(int count, Color first, Color second);

    void box(double fx0, double fy0, double fx1, double fy1, Color c);
    void poly(std::initializer_list<Vec2> fractions, Color c);
    void disc(double fx, double fy, double r, Color c);
    void ring(double fx, double fy, double r, double width, Color c);
    // A star with a point towards `angle` (degrees, 90 = up).
    void star(double fx, double fy, double r, Color c, int points = 5, double angle = 90,
              double inner = 0.382);
    // A crescent opening towards +x: a disc less a disc moved right by `shift`.
    void crescent(double fx, double fy, double r, double innerR, double shift, Color c);
    // A cross whose upright stands at fx (Nordic when off centre), bars `width` wide.
    void cross(double fx, double width, Color c);
    void saltire(double width, Color c);
    // A shape in local units (x right, y down) scaled by `scale` (of the height) at a place.
    void figure(const std::vector<Vec2>& local, double fx, double fy, double scale, Color c);
    // The union flag in the upper hoist quarter.
    void unionCanton();
    // Lines, with round caps, in fractions.
    void bar(double fx0, double fy0, double fx1, double fy1, double width, Color c);

    Image& image() { return image_; }

  private:
    Image& image_;
};

// The flag's finish: a soft sheen, rounded corners and a thin dark edge.
void finishFlag(Image& image);

}  // namespace art
