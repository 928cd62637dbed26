#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/Texture.h"

namespace engine {

struct Mesh;
struct Sighting;

/// What a sprite shows: a part of a texture, and its size in points. It never changes once made.
class Picture {
public:
    /// `held` is what a still of a scene showed, in the picture's points, for tools that play by sight.
    Picture(std::string path, Handle<Texture> texture, TextureRect source, Size size,
            std::shared_ptr<const std::vector<Sighting>> held = nullptr)
        : texture_(std::move(texture)), source_(source), size_(size), path_(std::move(path)), held_(std::move(held)) {}

    /// The cached picture of an asset, found through the search paths, in an atlas if one holds it. Never null:
    /// a missing or broken file is reported once and gives an empty picture.
    static Handle<Picture> load(std::string_view path);
    static Handle<Picture> fromImage(Image image, std::string name, float pixelsPerPoint = 1);
    /// The whole texture, a point a pixel. Empty when there is none or its file is broken.
    static Handle<Picture> fromTexture(Handle<Texture> texture);
    /// From a downloaded file's bytes; null when they do not decode.
    static Handle<Picture> decode(std::string_view bytes, std::string name);
    /// One white point, to be scaled and tinted.
    static const Handle<Picture>& solid();

    /// The part inside `area`, given in points from the picture's top-left corner.
    Handle<Picture> crop(const Rect& area) const;
    TextureRect sourceOf(const Rect& area) const;
    /// Stands up a picture that was packed lying on its right side. Like `cutOut`, it decodes the texture's file.
    Handle<Picture> turnedLeft() const;
    /// The same picture with nothing left outside the mesh.
    Handle<Picture> cutOut(Mesh mesh) const;
    /// The triangles that it covers: its whole rectangle, unless it was cut out.
    Mesh mesh() const;

    /// As it was asked for.
    const std::string& path() const { return path_; }
    Size size() const { return size_; }
    bool empty() const { return !texture_; }
    const Handle<Texture>& texture() const { return texture_; }
    TextureRect source() const { return source_; }
    /// Null unless it is a still that kept what it showed.
    const std::vector<Sighting>* held() const { return held_.get(); }

private:
    Handle<Texture> texture_;
    TextureRect source_;
    Size size_;
    std::string path_;
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<const std::vector<Sighting>> held_;
};

}  // namespace engine
