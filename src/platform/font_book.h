#pragma once

#include <SDL_ttf.h>

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/assets.h"

typedef struct _FcConfig FcConfig;

namespace platform {

// The fonts of the font book, opened on first use. Each name maps through the assets to a
// fontconfig pattern and a pixel size; fontconfig finds the file. Fontconfig reads its
// configuration on a thread of its own from construction on, so that it overlaps the rest
// of the start; the first font opened waits for it.
class FontBook {
  public:
    explicit FontBook(const runtime::Assets& assets);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Null when the name is unknown or no font file serves it.
    TTF_Font* font(std::string_view name);
    // A plain font for measuring text whose font is unknown; null on a machine without fonts.
    TTF_Font* fallback();

    static constexpr int kFallbackSize = 18;

  private:
    TTF_Font* open(const runtime::FontInfo& info);
    std::string findFile(const std::string& pattern, int& faceIndex);

    const runtime::Assets& assets_;
    bool ttfReady_ = false;
    FcConfig* config();

    std::future<FcConfig*> configLoading_;
    FcConfig* config_ = nullptr;
    // Failed names are kept as null so they are not looked up again every frame.
    std::map<std::string, TTF_Font*, std::less<>> fonts_;
    // Names of the same pattern and size share one opened font: each holds its own copy of
    // the file's tables and its own shaping plans.
    std::map<std::pair<std::string, int>, TTF_Font*> opened_;
    TTF_Font* fallback_ = nullptr;
    bool fallbackTried_ = false;
};

}  // namespace platform
