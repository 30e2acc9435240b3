/*
 * Prepares picture frames on background threads and hands their visible pixels over when asked.
 * The constructor checks the wanted frames, fixes the job list and then starts the threads; take
 * joins them and collects the results. Each job writes only its own slot, so results need no lock,
 * while the shared font book is guarded by fontsInUse_. The assets, cache and font book are held
 * by reference or pointer and must outlive the threads.
 */
#include "platform/first_pictures.h"

#include <algorithm>

#include "platform/noticing_text.h"
#include "platform/picture_textures.h"
#include "platform/ttf_text_painter.h"
#include "runtime/image.h"

namespace platform {
namespace {

// Paints text with the font book held.
class LockedText : public runtime::TextPainter {
  public:
    LockedText(runtime::TextPainter& inner, std::mutex& fonts) : inner_(inner), fonts_(fonts) {}
    void text(runtime::Image& into, double x, double y, std::string_view text,
              std::string_view font, runtime::Color color, double scale, bool centered) override {
        // Locked for one piece of text at a time, so painting without text goes on in parallel.
        const std::lock_guard<std::mutex> hold(fonts_);
        inner_.text(into, x, y, text, font, color, scale, centered);
    }

  private:
    runtime::TextPainter& inner_;
    std::mutex& fonts_;
};

// Crops to the visible box, but judges `opaque` over the whole image. In an image 10 wide, a box
// at (2, 3) of size 4 by 2 takes pixels 32 to 35 and 42 to 45.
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
                             FontBook& fonts, std::vector<PictureFrame> wanted,
                             std::vector<std::string_view> fontNames, int keptArea)
    : kept_(kept),
      fonts_(fonts),
      fontNames_(fontNames.begin(), fontNames.end()),
      keptArea_(keptArea) {
    for (const PictureFrame& w : wanted) {
        const runtime::Picture* picture = assets.picture(w.name);
        // A frame count of 0 is treated as one, so frame 0 is accepted and frame 1 is not.
        if (!picture || !picture->paint || w.frame < 0 ||
            w.frame >= std::max(1, picture->info.frames) || picture->info.width <= 0 ||
            picture->info.height <= 0) {
            continue;
        }
        // The name is copied, as the caller's view may end before the thread does.
        jobs_.push_back({std::string(w.name), picture, w.frame, std::nullopt});
    }
    // The jobs stay where they are from here on: each thread writes its own.
    for (Job& job : jobs_) {
        const runtime::PictureInfo& info = job.picture->info;
        // Smaller pictures are painted without asking the cache, the same limit under which paint
        // does not store them. An entry that fails to load leaves `done` empty, and the same
        // thread paints instead.
        if (info.width * info.height >= keptArea_ && kept_.has(job.name, job.frame)) {
            threads_.emplace_back([this, &job] {
                load(job);
                if (!job.done) paint(job);
            });
        } else {
            threads_.emplace_back([this, &job] { paint(job); });
        }
    }
    if (!fontNames_.empty()) {
        threads_.emplace_back([this] {
            for (const std::string& name : fontNames_) {
                // Taken anew for each name, so painting threads can use the fonts in between.
                const std::lock_guard<std::mutex> hold(fontsInUse_);
                fonts_.font(name);
            }
        });
    }
}

// Destroying a thread that was not joined would end the program.
FirstPictures::~FirstPictures() {
    finish();
}

void FirstPictures::finish() {
    for (std::thread& t : threads_) t.join();
    // Emptied so that finish can run again, from the destructor after take, without joining twice.
    threads_.clear();
}

std::vector<FirstPictures::Painted> FirstPictures::take() {
    // The join also makes the threads' writes to the jobs visible here.
    finish();
    std::vector<Painted> done;
    for (Job& job : jobs_) {
        if (job.done) done.push_back(std::move(*job.done));
    }
    jobs_.clear();
    return done;
}

void FirstPictures::load(Job& job) const {
    const runtime::PictureInfo& info = job.picture->info;
    if (auto loaded = kept_.load(job.name, job.frame, info.width, info.height)) {
        job.done = Painted{job.name, job.frame, std::move(*loaded)};
    }
}

void FirstPictures::paint(Job& job) {
    const runtime::PictureInfo& info = job.picture->info;
    runtime::Image image(info.width, info.height);
    TtfTextPainter painter(fonts_);
    LockedText locked(painter, fontsInUse_);
    // The layers nest: NoticingText on the outside records whether text was used, LockedText takes
    // the lock, and the painter inside draws.
    NoticingText text(locked);
    job.picture->paint(image, job.frame, text);
    PaintedCache::Frame part = visiblePart(image);
    // Pictures with text are not stored. The store comes before `part` is moved into the result.
    if (info.width * info.height >= keptArea_ && !text.used) {
        kept_.store(job.name, job.frame, image, part.box, part.opaque);
    }
    job.done = Painted{job.name, job.frame, std::move(part)};
}

}  // namespace platform
