/*
 * Makes pictures, each a pixel rectangle of a texture with a size in points. `fromTexture` and
 * `crop` answer unusable input with an empty picture, whereas `decode` returns null. Crops share
 * the texture of their picture and copy no pixels.
 */
#include "engine/render/Picture.h"

#include "engine/files/FileUtils.h"
#include "engine/render/PictureCache.h"

namespace engine {

Handle<Picture> Picture::load(std::string_view path) {
    return PictureCache::getInstance().get(path);
}

Handle<Picture> Picture::fromImage(Image image, std::string name, float pixelsPerPoint) {
    const TextureRect whole(0, 0, image.width, image.height);
    // 200 pixels at 2 per point make 100 points, so the density must not be zero.
    const Size size(whole.width / pixelsPerPoint, whole.height / pixelsPerPoint);
    auto texture = image.pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(image));
    return std::make_shared<Picture>(std::move(name), std::move(texture), whole, size);
}

Handle<Picture> Picture::fromTexture(Handle<Texture> texture) {
    if (!texture) return fromImage({}, "");
    const std::string file = texture->file();
    // The size declared in the file wins; the texture's own image counts only when the file cannot
    // be measured.
    const Size size = Image::measure(FileUtils::getInstance().readText(file))
                          .value_or(Size(texture->image().width, texture->image().height));
    if (Rect({}, size).empty()) return fromImage({}, file);
    return std::make_shared<Picture>(file, std::move(texture), TextureRect(0, 0, size.width, size.height), size);
}

Handle<Picture> Picture::decode(std::string_view bytes, std::string name) {
    auto image = Image::decode(bytes);
    if (!image) return nullptr;
    auto picture = fromImage(std::move(*image), std::move(name));
    picture->texture()->smooth = true;
    return picture;
}

const Handle<Picture>& Picture::solid() {
    static const Handle<Picture> white = fromImage(Image(1, 1, colors::white), "");
    return white;
}

TextureRect Picture::sourceOf(const Rect& area) const {
    if (empty()) return {};
    // Taken from the width alone and used for both axes.
    const float density = source_.width / size_.width;
    const Rect inside = area.intersection(Rect({}, size_));
    if (inside.empty()) return {};
    const auto pixels = [density](float points) { return std::lround(points * density); };
    // Edges are rounded, not widths, so adjoining areas meet without gap or overlap. At a density
    // of 1.5, areas from 0 to 1 and 1 to 2 have edges 0, 2 and 3.
    const long left = pixels(inside.left()), top = pixels(inside.bottom());
    return {source_.x + left, source_.y + top, pixels(inside.right()) - left, pixels(inside.top()) - top};
}

Handle<Picture> Picture::crop(const Rect& area) const {
    const TextureRect source = sourceOf(area);
    // An area outside the picture, or one so thin that its edges round to the same pixel, gives an
    // empty picture that keeps the path.
    if (source.width == 0 || source.height == 0) return fromImage({}, path_);
    return std::make_shared<Picture>(path_, texture_, source, area.intersection(Rect({}, size_)).size);
}

}  // namespace engine
