/*
 * Turns a picture's path into one shared picture and remembers it, so that asking again costs a
 * map lookup. `get` first forgets its pictures if the search paths changed, then `find` tries the
 * packed entries, a file of the picture's own and at last an empty picture. `readAtlasIndex` and
 * `addSheet` fill `packed_` with rectangles of pages whose pixels they do not decode.
 */
#include "engine/render/PictureCache.h"

#include <tinyxml2.h>

#include <cstdio>

#include "engine/base/Missing.h"
#include "engine/data/Json.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

constexpr std::string_view kAtlasIndex = "atlas/index.json";

/// The value of a key in a property list's dictionary.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dictionary, std::string_view name) {
    // Null is accepted, so lookups can be chained through a level that is absent.
    if (!dictionary) return nullptr;
    // Keys and values alternate as siblings, so a key's value is the element right after it.
    for (auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        if (key->GetText() && key->GetText() == name) return key->NextSiblingElement();
    return nullptr;
}

}  // namespace

PictureCache& PictureCache::getInstance() {
    static PictureCache cache;
    return cache;
}

const Handle<Picture>& PictureCache::get(std::string_view path) {
    followSearchPaths();
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    const std::string name(path);
    // The reference points into the map: adding other pictures leaves it valid, but clearing or
    // erasing the entry ends it.
    return pictures_[name] = find(name);
}

Handle<Picture> PictureCache::find(const std::string& path) const {
    const FileUtils& files = FileUtils::getInstance();
    const std::string file = files.fullPath(path);
    // Atlas entries are met by full path; a sheet's frame has no file to resolve, so it goes by
    // its bare name.
    if (const auto entry = packed_.find(file.empty() ? path : file); entry != packed_.end()) {
        const auto& [page, source, pointsPerPixel] = entry->second;
        // With 0.5 points a pixel, a source 64 pixels wide makes a picture 32 points wide.
        return std::make_shared<Picture>(path, page, source,
                                         Size(source.width * pointsPerPixel, source.height * pointsPerPixel));
    }
    // Only the size is read from the file's header here; the texture keeps the path and is decoded
    // later.
    if (const auto size = Image::measure(files.readText(file)))
        return std::make_shared<Picture>(path, std::make_shared<Texture>(file),
                                         TextureRect(0, 0, size->width, size->height), *size);
    missing::report("picture", path);
    return Picture::fromImage({}, path);
}

void PictureCache::followSearchPaths() {
    const FileUtils& files = FileUtils::getInstance();
    if (searchGeneration_ == files.searchGeneration()) return;
    searchGeneration_ = files.searchGeneration();
    pictures_.clear();
    // A new search path may still lead to the same index; reading that again would append its
    // pages twice.
    if (const std::string index = files.fullPath(std::string(kAtlasIndex)); !index.empty() && index != atlasIndex_)
        readAtlasIndex(index);
}

void PictureCache::readAtlasIndex(const std::string& file) {
    atlasIndex_ = file;
    // Cuts the index's own name off the end: "res/atlas/index.json" leaves "res/", with its slash.
    const std::string folder = file.substr(0, file.size() - kAtlasIndex.size());
    const Json index = Json::parse(FileUtils::getInstance().readText(file));
    const auto pointsPerPixel = static_cast<float>(index.getDouble("pointsPerPixel", 1));
    const auto addPage = [&](const std::string& name, const Json& pictures) {
        auto page = std::make_shared<Texture>(folder + name);
        for (const auto& member : pictures.members()) {
            const auto field = [&](std::size_t i) { return member.second.at(i).asInt().value_or(0); };
            packed_[folder + member.first] = {page, {field(0), field(1), field(2), field(3)}, pointsPerPixel};
        }
        return page;
    };
    for (const auto& [name, pictures] : index["pages"].members()) atlasPages_.push_back(addPage(name, pictures));
    // The returned page is dropped, so only `packed_` holds it and `atlasPages` does not list it.
    for (const auto& [name, pictures] : index["pagesOnDemand"].members()) addPage(name, pictures);
}

// Add a sheet before its frames are first asked for, because `get` also remembers a failed lookup.
bool PictureCache::addSheet(const std::string& path) {
    const FileUtils& files = FileUtils::getInstance();
    tinyxml2::XMLDocument document;
    document.Parse(files.readText(path).c_str());
    const auto* root = document.RootElement() ? document.RootElement()->FirstChildElement("dict") : nullptr;
    const auto* frames = valueOf(root, "frames");
    // The page lies beside the sheet: "ui/icons.plist" needs "ui/icons.png".
    const std::string pageFile = files.fullPath(path.substr(0, path.rfind('.')) + ".png");
    if (!frames || pageFile.empty()) {
        missing::report("picture", path);
        return false;
    }

    const auto page = std::make_shared<Texture>(pageFile);
    for (auto* name = frames->FirstChildElement("key"); name; name = name->NextSiblingElement("key")) {
        const auto* frame = valueOf(name->NextSiblingElement(), "frame");
        int x = 0, y = 0, width = 0, height = 0;
        // "{{2,4},{30,16}}" gives x 2, y 4, width 30 and height 16. A frame in another form is
        // skipped, and a name already packed keeps its first entry.
        if (name->GetText() && frame && frame->GetText() &&
            std::sscanf(frame->GetText(), "{{%4d,%4d},{%4d,%4d}}", &x, &y, &width, &height) == 4)
            packed_.try_emplace(name->GetText(), Packed{page, {x, y, width, height}, 1});
    }
    return true;
}

void PictureCache::removeUnusedTextures() {
    std::erase_if(pictures_, [](const auto& entry) {
        // The second count spares pictures whose texture is shared, such as atlas pages held by
        // `packed_`. An empty picture has no texture, which counts as 0, so it stays too.
        return entry.second.use_count() == 1 && entry.second->texture().use_count() == 1;
    });
}

const std::vector<Handle<Texture>>& PictureCache::atlasPages() {
    followSearchPaths();
    return atlasPages_;
}

}  // namespace engine
