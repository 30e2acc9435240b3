#include "platform/painted_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr std::array<char, 4> kMagic{'B', 'P', 'X', '1'};
constexpr const char* kBuildFile = "build";
// Rows are read this many bytes at a time, into a buffer reused warm from the cache.
constexpr int kBandBytes = 64 * 1024;

struct Header {
    std::array<char, 4> magic = kMagic;
    std::int32_t width = 0;  // of the whole picture
    std::int32_t height = 0;
    std::int32_t x = 0, y = 0, w = 0, h = 0;
    std::int32_t opaque = 0;
};

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool isOwnFile(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    return file.filename() == kBuildFile || ext == ".px" || ext == ".part";
}

}  // namespace

std::string buildIdentity() {
    struct stat st {};
    if (stat("/proc/self/exe", &st) != 0) return {};
    return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

PaintedCache::PaintedCache(std::string folder, std::string build) : folder_(std::move(folder)) {
    if (folder_.empty() || build.empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root(folder_);
    // A link could lead anywhere; only a folder of our own is used.
    if (fs::is_symlink(fs::symlink_status(root, ec))) return;
    fs::create_directories(root, ec);
    if (ec || !fs::is_directory(fs::symlink_status(root, ec))) return;
    if (readAll(root / kBuildFile) != build) {
        // Only what this cache writes goes: anything else someone put here stays.
        std::vector<fs::path> old;
        for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
            // Removing a link removes the link alone; folders are never ours.
            const fs::file_type type = entry.symlink_status(ec).type();
            if ((type == fs::file_type::regular || type == fs::file_type::symlink) &&
                isOwnFile(entry.path())) {
                old.push_back(entry.path());
            }
        }
        for (const fs::path& file : old) fs::remove(file, ec);
        std::ofstream out(root / kBuildFile, std::ios::binary | std::ios::trunc);
        out << build;
        if (!out.flush()) return;
    }
    ready_ = true;
}

std::string PaintedCache::fileFor(std::string_view picture, int frame) const {
    // Names become file names only when they cannot reach out of the folder.
    if (picture.empty()) return {};
    for (char c : picture) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return {};
    }
    return (std::filesystem::path(folder_) /
            (std::string(picture) + "." + std::to_string(frame) + ".px"))
        .string();
}

bool PaintedCache::has(std::string_view picture, int frame) const {
    if (!ready_) return false;
    const std::string file = fileFor(picture, frame);
    std::error_code ec;
    return !file.empty() && std::filesystem::exists(file, ec);
}

std::optional<PaintedCache::Frame> PaintedCache::load(std::string_view picture, int frame,
                                                      int width, int height) const {
    Frame kept;
    const bool read = this->read(
        picture, frame, width, height,
        [&kept](const Placement& placement) {
            kept.box = placement.box;
            kept.opaque = placement.opaque;
            kept.pixels.reserve(static_cast<std::size_t>(kept.box.w) *
                                static_cast<std::size_t>(kept.box.h));
            return true;
        },
        [&kept](int, int count, const runtime::Color* rows) {
            kept.pixels.insert(kept.pixels.end(), rows,
                               rows + static_cast<std::ptrdiff_t>(count) * kept.box.w);
            return true;
        });
    if (!read) return std::nullopt;
    return kept;
}

bool PaintedCache::read(std::string_view picture, int frame, int width, int height,
                        const Begin& begin, const Band& band) const {
    if (!ready_) return false;
    const std::string file = fileFor(picture, frame);
    if (file.empty()) return false;
    // A link planted in the folder is not followed out of it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(::fdopen(fd, "rb"), &std::fclose);
    if (!in) {
        ::close(fd);
        return false;
    }
    Header header;
    if (std::fread(&header, sizeof header, 1, in.get()) != 1 || header.magic != kMagic ||
        header.width != width || header.height != height || header.x < 0 || header.y < 0 ||
        header.w < 0 || header.h < 0 || header.x + header.w > width ||
        header.y + header.h > height) {
        return false;
    }
    // A file of any other length is not what was written: known before a row is handed on.
    const auto pixels = static_cast<std::size_t>(header.w) * static_cast<std::size_t>(header.h);
    struct stat st {};
    if (::fstat(fd, &st) != 0 ||
        static_cast<std::size_t>(st.st_size) != sizeof header + pixels * sizeof(runtime::Color)) {
        return false;
    }
    if (!begin({{header.x, header.y, header.w, header.h}, header.opaque != 0})) return false;
    if (pixels == 0) return true;
    const int rows =
        std::clamp(kBandBytes / (header.w * static_cast<int>(sizeof(runtime::Color))), 1, header.h);
    std::vector<runtime::Color> buffer(static_cast<std::size_t>(header.w) * rows);
    for (int top = 0; top < header.h; top += rows) {
        const int count = std::min(rows, header.h - top);
        const auto size = static_cast<std::size_t>(header.w) * count;
        if (std::fread(buffer.data(), sizeof(runtime::Color), size, in.get()) != size ||
            !band(top, count, buffer.data())) {
            return false;
        }
    }
    // Anything past the pixels means the file grew while it was read.
    return std::fgetc(in.get()) == EOF;
}

void PaintedCache::store(std::string_view picture, int frame, const runtime::Image& image,
                         const SDL_Rect& box, bool opaque) const {
    if (!ready_) return;
    Header header;
    header.width = image.width();
    header.height = image.height();
    header.x = box.x;
    header.y = box.y;
    header.w = box.w;
    header.h = box.h;
    header.opaque = opaque ? 1 : 0;
    // Written aside and renamed, so a run that stops half-way leaves no torn frame.
    const std::string file = fileFor(picture, frame);
    if (file.empty()) return;
    // Each thread writes its own part file.
    const std::string part =
        file + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) +
        ".part";
    // Made afresh ("x"), so a link left under that name is replaced, not written through.
    std::error_code gone;
    std::filesystem::remove(part, gone);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(part.c_str(), "wbx"),
                                                        &std::fclose);
    if (!out) return;
    bool ok = std::fwrite(&header, sizeof header, 1, out.get()) == 1;
    const runtime::Color* pixels = image.pixels().data();
    for (int y = box.y; ok && y < box.y + box.h; ++y) {
        const runtime::Color* row = pixels + static_cast<std::size_t>(y) * image.width() + box.x;
        ok = std::fwrite(row, sizeof(runtime::Color), static_cast<std::size_t>(box.w), out.get()) ==
             static_cast<std::size_t>(box.w);
    }
    ok = std::fclose(out.release()) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(part, file, ec);
    if (!ok || ec) std::filesystem::remove(part, ec);
}

}  // namespace platform
