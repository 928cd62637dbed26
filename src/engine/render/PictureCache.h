#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

/// Every picture asked for by name. Main thread.
class PictureCache {
public:
    static PictureCache& getInstance();

    /// See `Picture::load`.
    const Handle<Picture>& get(std::string_view path);
    /// Makes the frames of a property-list sprite sheet available under their names. False when it cannot be read.
    bool addSheet(const std::string& path);
    /// Frees the pictures that nothing shows. Atlases stay.
    void removeUnusedTextures();
    /// The atlas pages in the search paths that should be loaded before they are first drawn.
    const std::vector<Handle<Texture>>& atlasPages();

private:
    struct Packed {
        Handle<Texture> page;
        TextureRect source;
        float pointsPerPixel;
    };
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, Hash, std::equal_to<>>;

    void followSearchPaths();
    void readAtlasIndex(const std::string& file);
    Handle<Picture> find(const std::string& path) const;

    ByName<Handle<Picture>> pictures_;
    /// By the full path of the picture's own file, or by its name in a sheet.
    ByName<Packed> packed_;
    std::vector<Handle<Texture>> atlasPages_;
    std::string atlasIndex_;
    unsigned searchGeneration_ = 0;
};

}  // namespace engine
