/*
 * Turns a surface into a PNG file in three steps: the rows are gathered with their filter bytes,
 * packed with zlib, and wrapped in chunks. The file is put together in memory, so a picture that
 * cannot be locked or compressed never touches the disk.
 */
#include "platform/png_file.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace platform {
namespace {

// PNG numbers have their highest byte first on any machine: 640 is written as 0, 0, 2, 128.
void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk: its length, its type and data, and the CRC of those two.
void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
           std::size_t size) {
    putBig32(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, so the CRC starts at the type and leaves the length out,
    // as PNG asks.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putBig32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool writePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
    // This format has its bytes in memory as red, green, blue, alpha on any machine, the order PNG
    // wants, so rows are copied unchanged.
    if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        error = "cannot write " + path + ": not an RGBA picture";
        return false;
    }
    const auto width = static_cast<std::size_t>(rgba->w);
    const auto height = static_cast<std::size_t>(rgba->h);
    // Each row is led by its filter type, 0: the bytes as they are.
    std::vector<std::uint8_t> raw;
    // A picture 2 wide and 3 high needs 3 * (2 * 4 + 1) = 27 bytes.
    raw.reserve(height * (width * 4 + 1));
    if (SDL_LockSurface(rgba) != 0) {
        error = "cannot write " + path + ": " + SDL_GetError();
        return false;
    }
    for (std::size_t y = 0; y < height; ++y) {
        // Rows are found by the surface's pitch, which may be wider than the pixels; the padding
        // is not copied.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          y * static_cast<std::size_t>(rgba->pitch);
        raw.push_back(0);
        raw.insert(raw.end(), row, row + width * 4);
    }
    SDL_UnlockSurface(rgba);
    // Room for the worst case. `compress2` then sets `packedSize` to the bytes really used, and
    // only those go into the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        error = "cannot write " + path + ": the picture does not compress";
        return false;
    }

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel, colour with alpha, deflate, filtered by row, not interlaced.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(file, "IHDR", header.data(), header.size());
    chunk(file, "IDAT", packed.data(), packedSize);
    chunk(file, "IEND", nullptr, 0);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"),
                                                        &std::fclose);
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write. `release` gives up the pointer first, so the file is not closed twice.
    if (!out || std::fwrite(file.data(), 1, file.size(), out.get()) != file.size() ||
        std::fclose(out.release()) != 0) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform
