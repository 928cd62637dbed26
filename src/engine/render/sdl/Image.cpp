/*
 * Reads the size of a PNG, GIF or JPEG from its header, decodes such files into RGBA pixels and
 * encodes pixels as PNG. `decode` goes through `measure` first, so a file with an unknown header
 * or an unaccepted size never reaches SDL_image.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/render/sdl/SdlHandle.h"

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 4096;

// Stops at the end of the bytes, so a cut-off header gives a smaller number or 0. The bytes 01 02
// give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::pair<std::uint32_t, std::uint32_t> jpegSize(std::string_view bytes) {
    // Starts after the two-byte opening marker. A segment's length counts itself but not its
    // marker, hence the extra 2, which also keeps the loop moving when the length is 0.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        // These markers open a frame header, which stores the height before the width.
        if (marker >= 0xffc0 && marker <= 0xffc2) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

std::pair<std::uint32_t, std::uint32_t> declaredSize(std::string_view bytes) {
    // The low byte comes first: 40 01 in hexadecimal gives 320.
    const auto littleEndian = [&](std::size_t at) {
        return bigEndian(bytes, at, 1) | bigEndian(bytes, at + 1, 1) << 8;
    };
    if (bytes.starts_with("\x89PNG")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("GIF8")) return {littleEndian(6), littleEndian(8)};
    if (bytes.starts_with("\xff\xd8")) return jpegSize(bytes);
    // Zero by zero, which `measure` turns down.
    return {};
}

/// A stream that appends to a string.
SDL_RWops writerTo(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

std::optional<Size> Image::measure(std::string_view bytes) {
    const auto [width, height] = declaredSize(bytes);
    // A side of 4096 still passes; 4097 does not.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size(width, height);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto size = measure(bytes);
    if (!size) return std::nullopt;
    SurfaceHandle surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // `Color` rows are copied byte for byte below, so the surface must have the same layout.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Callers may have laid out a picture by the measured size, so decoded pixels of another size
    // count as a failure.
    if (!surface || Size(surface->w, surface->h) != *size) return std::nullopt;

    Image image(surface->w, surface->h, {});
    const auto* row = static_cast<const char*>(surface->pixels);
    // SDL may pad its rows, so the source advances by the pitch and not by the width.
    for (int y = 0; y < image.height; ++y, row += surface->pitch)
        std::memcpy(&image.at(0, y), row, sizeof(Color) * image.width);
    return image;
}

std::string Image::encodePng() const {
    if (pixels.empty()) return {};
    // The surface borrows the pixels: they are only read, and freeing the surface leaves them
    // alone.
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                                   width * int{sizeof(Color)}, SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    SDL_RWops stream = writerTo(bytes);
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

}  // namespace engine
