#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, anchored at its centre and as large as the picture is.
class Sprite : public Node {
public:
    /// Never null: a sprite of a missing picture is empty.
    static Handle<Sprite> create(std::string_view path);
    static Handle<Sprite> create(Handle<Picture> picture);
    /// A flat rectangle; the colour's alpha becomes the opacity.
    static Handle<Sprite> createSolid(Size size, Color color);
    explicit Sprite(Handle<Picture> picture = nullptr);

    /// Also takes the picture's size. Costs next to nothing when the sprite already shows it.
    void setPicture(std::string_view path);
    void setPicture(const Handle<Picture>& picture);
    /// Null when there is none.
    const Handle<Picture>& getPicture() const { return picture_; }
    /// The triangles that the sprite covers, in its own space. See `Picture::cutOut`.
    Mesh getPolygon() const;

protected:
    void draw(DrawList& list, const Transform& toScreen, Color color) const override;

private:
    Handle<Picture> picture_;
};

}  // namespace engine
