#pragma once

#include "runtime/assets.h"

namespace platform {

class FontBook;

// Bakes text into pictures while they are painted. (x, y) is the top left of
// the text, or its centre when `centered`; lines break at line feeds.
class TtfTextPainter : public runtime::TextPainter {
  public:
    explicit TtfTextPainter(FontBook& fonts) : fonts_(fonts) {}

    void text(runtime::Image& into, double x, double y, std::string_view text,
              std::string_view font, runtime::Color color, double scale, bool centered) override;

  private:
    FontBook& fonts_;
};

}  // namespace platform
