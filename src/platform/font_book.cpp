/*
 * Turns the asset names of fonts into SDL_ttf fonts set to size, and answers line widths from a
 * store. A name goes from `face` to `find`, which takes the file fontconfig matched to its pattern
 * and opens it once; `sized` then sets that shared font to the face's size before it is used.
 * Faces point into `files_`, a map whose nodes do not move and which loses no entry while the book
 * lives.
 */
#include "platform/font_book.h"

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

constexpr const char* kFallbackPattern = "sans-serif";

}  // namespace

FontBook::FontBook(const runtime::Assets& assets) : assets_(assets) {
    ttfReady_ = TTF_Init() == 0;
    // The task captures nothing of the book, so the thread shares no member with it; the result
    // comes back only through the future.
    configLoading_ = std::async(std::launch::async, [] { return FcInitLoadConfigAndFonts(); });
}

FontBook::~FontBook() {
    // Still valid only when no font was looked up: `findFiles` takes the configuration out and
    // destroys it itself.
    if (configLoading_.valid()) {
        if (FcConfig* loaded = configLoading_.get()) FcConfigDestroy(loaded);
    }
    for (auto& [key, file] : files_) {
        if (file.font) TTF_CloseFont(file.font);
    }
    if (ttfReady_) TTF_Quit();
}

FontBook::Face* FontBook::face(std::string_view name) {
    auto it = faces_.find(name);
    if (it == faces_.end()) {
        const runtime::FontInfo* info = assets_.font(name);
        it = faces_.emplace(std::string(name), info ? find(*info) : Face{}).first;
    }
    return it->second.file ? &it->second : nullptr;
}

TTF_Font* FontBook::font(std::string_view name) {
    Face* found = face(name);
    return found ? sized(*found) : nullptr;
}

FontBook::Face* FontBook::fallbackFace() {
    if (!fallbackTried_) {
        // Set before the search, so a machine without fonts is searched once, not on every call.
        fallbackTried_ = true;
        fallback_ = find(runtime::FontInfo{kFallbackPattern, kFallbackSize});
    }
    return fallback_.file ? &fallback_ : nullptr;
}

TTF_Font* FontBook::fallback() {
    Face* found = fallbackFace();
    return found ? sized(*found) : nullptr;
}

TTF_Font* FontBook::sized(Face& face) {
    File* file = face.file;
    if (!file || !file->font) return nullptr;
    // The size is noted only after the change succeeds, so a failed change is tried again on the
    // next call.
    if (file->size != face.size) {
        if (TTF_SetFontSize(file->font, face.size) != 0) return nullptr;
        file->size = face.size;
    }
    return file->font;
}

int FontBook::width(Face& face, const std::string& line) {
    if (auto it = face.widths.find(line); it != face.widths.end()) return it->second;
    TTF_Font* font = sized(face);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    // All widths go at once rather than the oldest. A failed measurement returned above and is not
    // kept.
    if (face.widths.size() >= kWidthsKept) face.widths.clear();
    face.widths.emplace(line, w);
    return w;
}

FontBook::Face FontBook::find(const runtime::FontInfo& info) {
    if (!ttfReady_ || info.size <= 0) return {};
    findFiles();
    auto pattern = patterns_.find(info.family);
    if (pattern == patterns_.end()) {
        // Not among the assets' patterns and fontconfig is gone: the fallback's file serves.
        pattern = patterns_.find(kFallbackPattern);
        if (pattern == patterns_.end()) return {};
    }
    const auto& [path, index] = pattern->second;
    if (path.empty()) return {};
    // Two patterns that match the same file and index meet in one entry here. One that failed to
    // open stays with a null font, which `sized` turns down below.
    auto [it, added] = files_.try_emplace(pattern->second);
    if (added) {
        it->second.font = TTF_OpenFontIndex(path.c_str(), info.size, index);
        it->second.size = info.size;
    }
    Face face;
    face.file = &it->second;
    face.size = info.size;
    if (TTF_Font* font = sized(face)) {
        face.height = TTF_FontHeight(font);
        face.lineSkip = TTF_FontLineSkip(font);
        return face;
    }
    return {};
}

void FontBook::findFiles() {
    // `get` leaves the future invalid, so the search runs once and later calls return here.
    if (!configLoading_.valid()) return;
    FcConfig* fc = configLoading_.get();
    if (!fc) return;
    patterns_.try_emplace(kFallbackPattern);
    for (const auto& [name, info] : assets_.fonts()) patterns_.try_emplace(info.family);
    for (auto& [pattern, file] : patterns_) file.first = findFile(fc, pattern, file.second);
    FcConfigDestroy(fc);
}

std::string FontBook::findFile(FcConfig* fc, const std::string& pattern, int& faceIndex) const {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return {};
    FcConfigSubstitute(fc, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(fc, wanted, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // The path belongs to `match`, so it is copied before the pattern is destroyed.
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
