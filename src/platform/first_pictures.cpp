#include "platform/first_pictures.h"

#include <algorithm>

#include "platform/picture_textures.h"
#include "platform/ttf_text_painter.h"
#include "runtime/image.h"

namespace platform {
namespace {

// Tells whether a painter wrote any text: such a frame is not kept on disk.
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

PaintedCache::Frame visiblePart(const runtime::Image& image) {
    PaintedCache::Frame part;
    part.box = visibleBounds(image, 0);
    part.opaque = std::all_of(image.pixels().begin(), image.pixels().end(),
                              [](runtime::Color c) { return c.a == 255; });
    part.pixels.reserve(static_cast<std::size_t>(part.box.w) * part.box.h);
    for (int y = part.box.y; y < part.box.y + part.box.h; ++y) {
        const auto row = image.pixels().begin() + static_cast<std::ptrdiff_t>(y) * image.width();
        part.pixels.insert(part.pixels.end(), row + part.box.x, row + part.box.x + part.box.w);
    }
    return part;
}

}  // namespace

FirstPictures::FirstPictures(const runtime::Assets& assets, const PaintedCache& kept,
                             FontBook& fonts, std::vector<PictureFrame> wanted, int keptArea)
    : kept_(kept), fonts_(fonts), keptArea_(keptArea) {
    for (const PictureFrame& w : wanted) {
        const runtime::Picture* picture = assets.picture(w.name);
        if (!picture || !picture->paint || w.frame < 0 ||
            w.frame >= std::max(1, picture->info.frames) || picture->info.width <= 0 ||
            picture->info.height <= 0) {
            continue;
        }
        jobs_.push_back({std::string(w.name), picture, w.frame});
    }
    if (!jobs_.empty()) thread_ = std::thread([this] { run(); });
}

FirstPictures::~FirstPictures() {
    if (thread_.joinable()) thread_.join();
}

std::vector<FirstPictures::Painted> FirstPictures::take() {
    if (thread_.joinable()) thread_.join();
    return std::move(done_);
}

void FirstPictures::run() {
    TtfTextPainter painter(fonts_);
    for (const Job& job : jobs_) {
        const runtime::PictureInfo& info = job.picture->info;
        const bool keep = kept_.ready() && info.width * info.height >= keptArea_;
        if (keep) {
            if (auto loaded = kept_.load(job.name, job.frame, info.width, info.height)) {
                done_.push_back({job.name, job.frame, std::move(*loaded)});
                continue;
            }
        }
        runtime::Image image(info.width, info.height);
        NoticingText text(painter);
        job.picture->paint(image, job.frame, text);
        PaintedCache::Frame part = visiblePart(image);
        if (keep && !text.used) kept_.store(job.name, job.frame, image, part.box, part.opaque);
        done_.push_back({job.name, job.frame, std::move(part)});
    }
}

}  // namespace platform
