#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

/// Draws with SDL. A frame is drawn at a whole number of pixels a point and only then smoothed down to its size on
/// the screen, so that every pixel of the art stays sharp and as large as its neighbours at any scale.
class SdlRenderer final : public Renderer {
public:
    /// Null, with SDL's error set, on failure.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window& window);
    /// Needs no display.
    static std::unique_ptr<SdlRenderer> inMemory();

    struct Device;
    explicit SdlRenderer(std::shared_ptr<Device> device);
    ~SdlRenderer() override;

    Image capture(const DrawList& list, int width, int height) override;
    Handle<Texture> snapshot(const DrawList& list, int width, int height) override;
    /// Shows the list in the window, as large as it fits, between black bars.
    void present(const DrawList& list);
    /// Where `present` puts a screen of that size in a window of that size, from the top-left corner.
    static Rect letterbox(Size screen, Size window);

    /// Uploads ahead of the first use. `decoded` spares it reading the texture's file.
    void preload(Texture& texture, const Image* decoded = nullptr);

private:
    /// A texture to draw into that nobody is showing. Null on failure.
    Handle<Texture> freeSnapshot(Size size);
    void drawFitted(const DrawList& list, SDL_Texture* target, const Rect& area);
    void drawQuads(const DrawList& list, float scale);
    void drawQuad(const Quad& quad, float scale, float screenHeight);
    SDL_Texture* uploaded(Texture& texture);

    std::shared_ptr<Device> device_;
    std::vector<std::pair<Size, Handle<Texture>>> snapshots_;
};

}  // namespace engine
