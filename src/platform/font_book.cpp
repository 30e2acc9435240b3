/*
 * Finds fonts through fontconfig, opens them with SDL_ttf and owns them until destruction. Lookups
 * by name go through font, which shares open and its table with fallback; failures are remembered
 * as null and not tried again. There is no lock here, so threads sharing a book must take turns.
 */
#include "platform/font_book.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontBook::FontBook(const runtime::Assets& assets) : assets_(assets) {
    ttfReady_ = TTF_Init() == 0;
    configLoading_ = std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); });
}

FcConfig* FontBook::config() {
    // The first call waits for the loading thread; get() leaves the future invalid, so later calls
    // return the stored pointer, null if loading failed.
    if (configLoading_.valid()) config_ = configLoading_.get();
    return config_;
}

FontBook::~FontBook() {
    // Closed through opened_, not fonts_: two names can share one font, which must be closed once,
    // and before TTF_Quit.
    for (auto& [pattern, font] : opened_) {
        if (font) TTF_CloseFont(font);
    }
    if (FcConfig* loaded = config()) FcConfigDestroy(loaded);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontBook::font(std::string_view name) {
    if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
    const runtime::FontInfo* info = assets_.font(name);
    TTF_Font* opened = info ? open(*info) : nullptr;
    fonts_.emplace(std::string(name), opened);
    return opened;
}

TTF_Font* FontBook::fallback() {
    if (!fallbackTried_) {
        fallbackTried_ = true;
        fallback_ = open(runtime::FontInfo{"sans-serif", kFallbackSize});
    }
    return fallback_;
}

TTF_Font* FontBook::open(const runtime::FontInfo& info) {
    if (!ttfReady_ || info.size <= 0) return nullptr;
    // The null entry goes in before the search, so a failed open is remembered for that family and
    // size.
    auto [it, added] = opened_.try_emplace({info.family, info.size}, nullptr);
    if (!added) return it->second;
    int faceIndex = 0;
    std::string file = findFile(info.family, faceIndex);
    if (!file.empty()) it->second = TTF_OpenFontIndex(file.c_str(), info.size, faceIndex);
    return it->second;
}

std::string FontBook::findFile(const std::string& pattern, int& faceIndex) {
    FcConfig* fc = config();
    if (!fc) return {};
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return {};
    // Fontconfig needs both substitutions before matching. The match is the nearest font, not
    // necessarily the family asked for.
    FcConfigSubstitute(fc, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc, wanted, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // Copied, because the path belongs to `match` and goes with it.
            file = reinterpret_cast<const char*>(path);
        }
        int index = 0;
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) faceIndex = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace platform
