/*
 * Draws lists of textured quads with SDL, into the window or into textures. `present` and
 * `snapshot` both go through `drawFitted`, which draws at a whole scale, directly or by way of a
 * canvas that is then stretched to its place; `capture` reads a snapshot back into memory.
 * Textures are uploaded when a quad first needs them, and each upload remembers the device it
 * belongs to. Drawing leaves SDL's render target set, so methods that draw elsewhere set it back
 * to the default.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <numbers>

#include "engine/base/Missing.h"
#include "engine/files/FileUtils.h"
#include "engine/render/sdl/SdlHandle.h"

namespace engine {

// Members are destroyed from last to first: the canvas goes before its renderer, and the renderer
// before the surface that it draws on.
struct SdlRenderer::Device {
    /// What a renderer without a window is tied to; it draws into textures only.
    SurfaceHandle surface;
    RendererHandle renderer;
    TextureHandle canvas;
    Size canvasSize;
};

namespace {

// Bounds the canvas; a larger screen gets the canvas enlarged instead.
constexpr float kMostPixelsPerPoint = 3;
constexpr int kBytesPerPixel = sizeof(Color);

struct SdlUpload final : Texture::Upload {
    SdlUpload(std::weak_ptr<SdlRenderer::Device> owner, SDL_Texture* copy) : device(std::move(owner)), texture(copy) {}
    ~SdlUpload() override {
        // A renderer takes its textures with it.
        if (texture && !device.expired()) SDL_DestroyTexture(texture);
    }

    // Weak, so that a texture which outlives the renderer does not keep the device alive. It also
    // tells whose upload this is.
    std::weak_ptr<SdlRenderer::Device> device;
    /// Null when the file was broken.
    SDL_Texture* texture;
};

SDL_Texture* createTexture(SDL_Renderer* renderer, const Image& image, bool smooth) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

TextureHandle createTarget(SDL_Renderer* renderer, Size size, SDL_ScaleMode scaling) {
    TextureHandle target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           static_cast<int>(size.width), static_cast<int>(size.height)));
    if (target) SDL_SetTextureScaleMode(target.get(), scaling);
    return target;
}

// A null target is the renderer's own output. The target stays set afterwards.
void startDrawing(SDL_Renderer* renderer, SDL_Texture* target) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

/// In strips, because SDL reads through a buffer of its own, as large as what is asked for. Empty on failure.
Image readBack(SDL_Renderer* renderer, SDL_Texture* target, int width, int height) {
    constexpr int stripHeight = 64;
    Image image(width, height, colors::black);
    int status = SDL_SetRenderTarget(renderer, target);
    // 150 rows are read as 64, 64 and 22. The first failure ends the loop, and the target is reset
    // either way.
    for (int top = 0; top < height && status == 0; top += stripHeight) {
        const SDL_Rect strip{0, top, width, std::min(stripHeight, height - top)};
        status =
            SDL_RenderReadPixels(renderer, &strip, SDL_PIXELFORMAT_RGBA32, &image.at(0, top), width * kBytesPerPixel);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0) return {};
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

/// Each edge goes to its nearest pixel, so that pictures which meet in points meet in pixels.
SDL_Rect toPixels(const Rect& area, float scale, float screenHeight) {
    constexpr float farOff = 1 << 20;
    const auto snap = [&](float points) {
        // Clamped first, because converting a float that does not fit an int is undefined.
        return static_cast<int>(std::floor(std::clamp(points * scale, -farOff, farOff) + 0.501f));
    };
    const int left = snap(area.left()), top = snap(screenHeight - area.top());
    return {left, top, snap(area.right()) - left, snap(screenHeight - area.bottom()) - top};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window& window) {
    // SDL looks at this hint when it creates a renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    auto device = std::make_shared<Device>();
    device->renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
    // The fallback when no renderer offers both render targets and vertical sync.
    if (!device->renderer) device->renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    return device->renderer ? std::make_unique<SdlRenderer>(std::move(device)) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::inMemory() {
    auto device = std::make_shared<Device>();
    // SDL's software renderer needs some surface, and one pixel is enough.
    device->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    device->renderer.reset(SDL_CreateSoftwareRenderer(device->surface.get()));
    return device->renderer ? std::make_unique<SdlRenderer>(std::move(device)) : nullptr;
}

SdlRenderer::SdlRenderer(std::shared_ptr<Device> device) : device_(std::move(device)) {}

SdlRenderer::~SdlRenderer() = default;

Image SdlRenderer::capture(const DrawList& list, int width, int height) {
    const Handle<Texture> shot = snapshot(list, width, height);
    // The snapshot is let go on return, so its texture can serve the next one.
    return shot ? readBack(device_->renderer.get(), uploaded(*shot), width, height) : Image{};
}

Handle<Texture> SdlRenderer::snapshot(const DrawList& list, int width, int height) {
    Handle<Texture> shot = freeSnapshot({width, height});
    if (!shot) return nullptr;
    drawFitted(list, uploaded(*shot), {0, 0, width, height});
    SDL_SetRenderTarget(device_->renderer.get(), nullptr);
    return shot;
}

Handle<Texture> SdlRenderer::freeSnapshot(Size size) {
    // A count of 1 means that only this list holds the texture. The returned copy raises it, which
    // reserves the texture until the caller lets go.
    for (const auto& [itsSize, texture] : snapshots_)
        if (itsSize == size && texture.use_count() == 1) return texture;

    auto target = createTarget(device_->renderer.get(), size, SDL_ScaleModeNearest);
    if (!target) return nullptr;
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_BLEND);
    // Has neither file nor pixels. The upload set next is its whole content, and `preload` returns
    // early because of it.
    auto texture = std::make_shared<Texture>(Image{});
    texture->upload = std::make_unique<SdlUpload>(device_, target.release());
    snapshots_.emplace_back(size, texture);
    return texture;
}

void SdlRenderer::present(const DrawList& list) {
    if (snapshots_.empty()) {
        // Made ahead, as it takes much of a frame: one to be shown, and one for a screenshot that shows it.
        const Handle<Texture> held = freeSnapshot(list.screen());
        // `held` keeps the first texture taken, so this call has to make a second.
        freeSnapshot(list.screen());
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device_->renderer.get(), &width, &height);
    drawFitted(list, nullptr, letterbox(list.screen(), {width, height}));
    SDL_RenderPresent(device_->renderer.get());
}

Rect SdlRenderer::letterbox(Size screen, Size window) {
    // The smaller ratio fits both ways. A 480 by 320 screen in a 1334 by 750 window gets scale
    // 2.34375, so it becomes 1125 by 750 and starts at x 104, from 104.5 rounded down.
    const float scale = std::min(window.width / screen.width, window.height / screen.height);
    const Size size(std::round(screen.width * scale), std::round(screen.height * scale));
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

void SdlRenderer::drawFitted(const DrawList& list, SDL_Texture* target, const Rect& area) {
    SDL_Renderer* renderer = device_->renderer.get();
    // Rounded up, so that the canvas is shrunk and not enlarged until the cap is reached: 750
    // pixels for 320 points give 2.34, so 3, and a canvas 960 pixels high.
    const float scale = std::clamp(std::ceil(area.size.height / list.screen().height), 1.0f, kMostPixelsPerPoint);
    const Size canvasSize(list.screen().width * scale, list.screen().height * scale);
    // A texture of exactly the canvas's size needs no stretching: 960 by 640 for a 480 by 320
    // screen is drawn directly at scale 2.
    if (target && area == Rect({}, canvasSize)) {
        startDrawing(renderer, target);
        return drawQuads(list, scale);
    }

    if (canvasSize != device_->canvasSize) {
        device_->canvas = createTarget(renderer, canvasSize, SDL_ScaleModeLinear);
        device_->canvasSize = canvasSize;
    }
    startDrawing(renderer, device_->canvas.get());
    drawQuads(list, scale);
    startDrawing(renderer, target);
    const SDL_FRect destination{area.origin.x, area.origin.y, area.size.width, area.size.height};
    SDL_RenderCopyF(renderer, device_->canvas.get(), nullptr, &destination);
}

void SdlRenderer::drawQuads(const DrawList& list, float scale) {
    SDL_Renderer* renderer = device_->renderer.get();
    std::uint32_t clip = 0;
    for (const Quad& quad : list.quads()) {
        // Quads keep their order, and SDL is told only when the clip changes. The area is snapped
        // like the pictures, so their edges agree.
        if (quad.clip != clip) {
            clip = quad.clip;
            const SDL_Rect area = toPixels(list.clip(clip), scale, list.screen().height);
            SDL_RenderSetClipRect(renderer, &area);
        }
        drawQuad(quad, scale, list.screen().height);
    }
    // The next list starts by assuming that no clip is set.
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlRenderer::drawQuad(const Quad& quad, float scale, float screenHeight) {
    SDL_Texture* texture = uploaded(*quad.texture);
    if (!texture) return;
    // Tint and opacity belong to the SDL texture, which many quads may share, so each quad sets
    // both.
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);

    const Transform& place = quad.place;
    // The placement maps a unit square, so the lengths of its two axes are the drawn width and
    // height, whatever the turn.
    const Size size(std::hypot(place.a, place.b), std::hypot(place.c, place.d));
    const SDL_Rect source{quad.source.x, quad.source.y, quad.source.width, quad.source.height};
    // The upright rectangle around the placed centre; SDL turns it about that centre afterwards.
    const SDL_Rect area = toPixels({place.apply(Vec2(0.5f, 0.5f)) - size.center(), size}, scale, screenHeight);
    if (area.w <= 0 || area.h <= 0) return;

    // Any placement without shear is a turn, after a flip or none.
    const bool isMirrored = place.a * place.d < place.b * place.c;
    // Taken from the vertical axis, which a horizontal flip leaves alone. With a 0, b 20, c -10
    // and d 0, the picture is 20 by 10 and the angle -90, a quarter turn anticlockwise, as SDL
    // counts clockwise.
    const double angle = std::atan2(double{place.c}, double{place.d}) * (180 / std::numbers::pi);
    if (angle == 0 && !isMirrored) {
        SDL_RenderCopy(device_->renderer.get(), texture, &source, &area);
    } else {
        SDL_RenderCopyEx(device_->renderer.get(), texture, &source, &area, angle, nullptr,
                         isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

void SdlRenderer::preload(Texture& texture, const Image* decoded) {
    // A null copy counts as uploaded too, so a broken file is tried and reported once per device.
    // An upload from another device is replaced.
    if (texture.upload && static_cast<SdlUpload&>(*texture.upload).device.lock() == device_) return;
    // Declared out here because `decoded` may point into it until the upload is made.
    std::optional<Image> fromFile;
    if (texture.file().empty()) {
        decoded = &texture.image();
    } else if (!decoded && (fromFile = Image::decode(FileUtils::getInstance().readText(texture.file())))) {
        decoded = &*fromFile;
    }

    SDL_Texture* copy = decoded ? createTexture(device_->renderer.get(), *decoded, texture.smooth) : nullptr;
    if (!copy) missing::report("picture", texture.file());
    texture.upload = std::make_unique<SdlUpload>(device_, copy);
    // The whole image has just been uploaded, so no changed rows are pending.
    texture.changedFrom = texture.changedTo = 0;
}

SDL_Texture* SdlRenderer::uploaded(Texture& texture) {
    preload(texture);
    SDL_Texture* copy = static_cast<SdlUpload&>(*texture.upload).texture;
    // Sends only the edited rows: from 10 to 14 means four rows, starting at pixel 10 times the
    // width.
    if (copy && texture.changedFrom < texture.changedTo) {
        const Image& image = texture.image();
        const SDL_Rect rows{0, texture.changedFrom, image.width, texture.changedTo - texture.changedFrom};
        SDL_UpdateTexture(copy, &rows, &image.pixels[static_cast<std::size_t>(rows.y) * image.width],
                          image.width * kBytesPerPixel);
        texture.changedFrom = texture.changedTo = 0;
    }
    return copy;
}

}  // namespace engine
