#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/color.h"
#include "runtime/geometry.h"
#include "runtime/image.h"

namespace runtime {

// Lets a painter put text into a picture; the SDL back end supplies it at start-up.
class TextPainter {
  public:
    virtual ~TextPainter() = default;
    virtual void text(Image& into, double x, double y, std::string_view text, std::string_view font,
                      Color color, double scale, bool centered) = 0;
};

using Painter = std::function<void(Image& image, int frame, TextPainter& text)>;

// What the core knows of a picture: enough for frame counters and collisions without any
// graphics. `box` is the collision box in picture pixels; an empty box means the whole picture.
struct PictureInfo {
    int width = 1;
    int height = 1;
    Vec2 origin;
    int frames = 1;
    Rect box;
};

struct Picture {
    PictureInfo info;
    Painter paint;
};

struct FontInfo {
    std::string family;  // a fontconfig pattern, such as "DejaVu Sans:bold"
    int size = 18;       // pixel height
};

// A sound is synthesised into signed 16-bit mono samples at `kSampleRate`.
constexpr int kSampleRate = 44100;
using Synth = std::function<std::vector<std::int16_t>()>;

class Assets {
  public:
    void addPicture(std::string name, PictureInfo info, Painter paint);
    void addFont(std::string name, FontInfo info);
    void addSound(std::string name, Synth synth);

    const Picture* picture(std::string_view name) const;
    const FontInfo* font(std::string_view name) const;
    const Synth* sound(std::string_view name) const;

    const std::map<std::string, Picture, std::less<>>& pictures() const { return pictures_; }
    const std::map<std::string, FontInfo, std::less<>>& fonts() const { return fonts_; }
    const std::map<std::string, Synth, std::less<>>& sounds() const { return sounds_; }

  private:
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, FontInfo, std::less<>> fonts_;
    std::map<std::string, Synth, std::less<>> sounds_;
};

}  // namespace runtime
