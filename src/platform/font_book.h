#pragma once

#include <SDL_ttf.h>

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/assets.h"

typedef struct _FcConfig FcConfig;

namespace platform {

// The fonts of the font book, opened on first use. Each name maps through the assets to a
// fontconfig pattern and a pixel size; fontconfig finds the file. Fontconfig reads its
// configuration on a thread of its own from construction on, so that it overlaps the rest
// of the start; the first font opened waits for it, finds the files of every pattern the
// assets name and lets fontconfig go.
//
// All sizes of one file share one opened font, set to the size of the name asked last: each
// opened font would hold its own copy of the file's tables and its own shaping plans, a
// tenth of a megabyte or more, where a change of size costs microseconds. So a font given
// out is good at its size until the next font is asked for. What text layout asks every
// frame, line widths and heights, is kept with the name's face, so drawing the same texts
// again does not set the font from size to size.
class FontBook {
    struct File {
        TTF_Font* font = nullptr;
        int size = 0;  // the size it is set to now
    };

  public:
    struct Face {
        File* file = nullptr;
        int size = 0;
        int height = 0;
        int lineSkip = 0;
        std::unordered_map<std::string, int> widths;
    };

    explicit FontBook(const runtime::Assets& assets);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // Null when the name is unknown or no font file serves it.
    Face* face(std::string_view name);
    TTF_Font* font(std::string_view name);
    // A plain face for measuring text whose font is unknown; null on a machine without fonts.
    Face* fallbackFace();
    TTF_Font* fallback();
    // The face's font set to its size; null when it cannot be.
    TTF_Font* sized(Face& face);
    // The line's width in the face's pixels; 0 when it cannot be measured.
    int width(Face& face, const std::string& line);
    // Files opened so far: one per font file, whatever the number of sizes.
    std::size_t filesOpen() const { return files_.size(); }

    static constexpr int kFallbackSize = 18;
    // Widths kept per face; past it they are measured anew (help pages try many lines).
    static constexpr std::size_t kWidthsKept = 512;

  private:
    Face find(const runtime::FontInfo& info);
    void findFiles();
    std::string findFile(FcConfig* fc, const std::string& pattern, int& faceIndex) const;

    const runtime::Assets& assets_;
    bool ttfReady_ = false;
    std::future<FcConfig*> configLoading_;
    // Pattern to its file and face index, the file's name empty when none serves it.
    std::map<std::string, std::pair<std::string, int>, std::less<>> patterns_;
    // By file and face index; null when it would not open, so it is not tried again.
    std::map<std::pair<std::string, int>, File> files_;
    // Unknown names are kept as null so they are not looked up again every frame.
    std::map<std::string, Face, std::less<>> faces_;
    Face fallback_;
    bool fallbackTried_ = false;
};

}  // namespace platform
