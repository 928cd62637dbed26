/*
 * Draws the left part of a picture, as wide as the percentage asks, by cutting the source and the
 * drawn area in the same proportion.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

Handle<ProgressBar> ProgressBar::create(std::string_view path) {
    return std::make_shared<ProgressBar>(Picture::load(path));
}

void ProgressBar::draw(DrawList& list, const Transform& toScreen, Color color) const {
    const Picture* picture = getPicture().get();
    if (!picture || picture->empty()) return;
    // Whole pixels of the picture, so that the bar is cut and never squeezed.
    TextureRect source = picture->source();
    // Rounded up, so the smallest progress shows a column: 33 percent of 50 columns is 16.5, which
    // gives 17. On a node 100 wide, the area is then 34 wide.
    const float columns = std::ceil(source.width * percentage_ / 100);
    const Rect area(0, 0, width() * columns / source.width, height());
    // At zero percent there is nothing to draw.
    if (area.empty()) return;
    source.width = static_cast<std::int16_t>(columns);
    list.add(*picture->texture(), source, area, toScreen, color);
    if (list.keepsSightings()) list.addSighting(Sighting::Kind::picture, picture->path(), area, toScreen);
}

}  // namespace engine
