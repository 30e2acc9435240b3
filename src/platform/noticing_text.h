#pragma once

#include <string_view>

#include "runtime/assets.h"
#include "runtime/image.h"

namespace platform {

// Passes text on and tells whether a painter wrote any: a frame with text is not kept on
// disk.
class NoticingText : public runtime::TextPainter {
  public:
    explicit NoticingText(runtime::TextPainter& inner) : inner_(inner) {}
    void text(runtime::Image& into, double x, double y, std::string_view text,
              std::string_view font, runtime::Color color, double scale, bool centered) override {
        used = true;
        inner_.text(into, x, y, text, font, color, scale, centered);
    }
    bool used = false;

  private:
    runtime::TextPainter& inner_;
};

}  // namespace platform
