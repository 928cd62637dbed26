#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fwd.h"

namespace quorvane {

/// The pace that the opening and the endings share, in seconds.
namespace story {
/// Darkness before a picture.
inline constexpr float kPause = 0.3f;
/// Every fade of a picture or a line, and so also the time from one line to the next.
inline constexpr float kFade = 1.5f;
/// How long a page stays once its last line is in.
inline constexpr float kReading = 3;

/// From a page's first line to the start of its fade-out.
constexpr float pageSeconds(int lines) {
    return static_cast<float>(lines) * kFade + kReading;
}
}  // namespace story

/// The narration under a story's picture: pages of up to five lines that come in one by one.
class StoryText {
public:
    static constexpr int kLines = 5;

    /// Takes the pages from an array of arrays in the text table.
    void load(std::string_view key, int pageCount);
    /// Puts empty, unseen lines under the picture, in place of any earlier ones.
    void createLabels(engine::Node& parent, const engine::Node& picture);

    /// Brings the page's lines in, starting now. They stay until `fadeOut`.
    void reveal(int page);
    void fadeOut();
    /// A whole page by itself: waits for its picture, brings `lineCount` lines in, fades them and calls `done`.
    void play(int page, int lineCount, const std::function<void()>& done);
    /// Calls `done` after a while, unless another page starts first.
    void wait(float seconds, std::function<void()> done);

private:
    void setPage(int page);

    std::vector<std::array<std::string, kLines>> pages_;
    std::array<engine::Handle<engine::Label>, kLines> labels_;
};

}  // namespace quorvane
