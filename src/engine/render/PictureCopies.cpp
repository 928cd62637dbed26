// The pictures that need pixels of their own. They are worked out once, so the renderer only ever draws rectangles.

#include "engine/files/FileUtils.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

/// A hair off a pixel's centre, which often lies exactly on the edge between two triangles.
constexpr Vec2 kSamplePoint{0.501f, 0.503f};

/// Empty when the texture's file is broken or does not hold the picture.
Image pixelsOf(const Picture& picture) {
    if (picture.empty()) return {};
    const Texture& texture = *picture.texture();
    const auto decoded = Image::decode(FileUtils::getInstance().readText(texture.file()));
    const Image& page = decoded ? *decoded : texture.image();
    const auto [left, top, width, height] = picture.source();
    if (left + width > page.width || top + height > page.height) return {};
    return page.part(left, top, width, height);
}

Handle<Picture> copyWith(const Picture& original, Image pixels) {
    const float pixelsPerPoint = pixels.pixels.empty() ? 1 : original.source().width / original.size().width;
    auto copy = Picture::fromImage(std::move(pixels), original.path(), pixelsPerPoint);
    if (!copy->empty()) copy->texture()->smooth = original.texture()->smooth;
    return copy;
}

}  // namespace

Handle<Picture> Picture::turnedLeft() const {
    const Image pixels = pixelsOf(*this);
    Image turned(pixels.height, pixels.width, {});
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) turned.at(y, pixels.width - 1 - x) = pixels.at(x, y);
    return copyWith(*this, std::move(turned));
}

Handle<Picture> Picture::cutOut(Mesh mesh) const {
    Image pixels = pixelsOf(*this);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Vec2 sample = Vec2(x, pixels.height - 1 - y) + kSamplePoint;
            if (!mesh.contains(sample * (size_.width / source_.width))) pixels.at(x, y).a = 0;
        }
    }
    auto copy = copyWith(*this, std::move(pixels));
    copy->mesh_ = std::make_shared<const Mesh>(std::move(mesh));
    return copy;
}

Mesh Picture::mesh() const {
    return mesh_ ? *mesh_ : Mesh::rectangle(size_);
}

}  // namespace engine
