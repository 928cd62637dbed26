/*
 * Holds a story's lines by page and shows them through one set of five labels. `load` and
 * `createLabels` must both come before a page is shown, since the labels are used without a null
 * check. The labels' own actions do all the timing, so stopping those also cancels a pending
 * `done`.
 */
#include "scenes/story/StoryText.h"

#include "app/Fonts.h"
#include "app/LocaleManager.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kFontSize = 24;
constexpr float kLinePitch = 40;
constexpr float kGapUnderPicture = 48;
constexpr Color kInk{213, 242, 246};
constexpr int kTextZ = 1;

}  // namespace

void StoryText::load(std::string_view key, int pageCount) {
    pages_.assign(pageCount, {});
    for (int page = 0; page < pageCount; ++page) {
        for (int line = 0; line < kLines; ++line) {
            pages_[page][line] = LocaleManager::getInstance().getString(key, {page, line});
        }
    }
}

void StoryText::createLabels(Node& parent, const Node& picture) {
    // With a picture 400 high centred at y 500, the first line stands at 500 - 200 - 48 = 252, and
    // the next at 212.
    Vec2 position = picture.getPosition() - Vec2(0, picture.height() / 2 + kGapUnderPicture);
    for (auto& label : labels_) {
        if (label) label->removeFromParent();
        label = parent.add(Label::create("", fonts::kSystem, kFontSize), position, kTextZ);
        label->setColor(kInk);
        label->setOpacity(0);
        position.y -= kLinePitch;
    }
}

void StoryText::setPage(int page) {
    for (int line = 0; line < kLines; ++line) {
        // Drops what is left of the earlier page, including a callback from `play` or `wait`,
        // before the labels are reused.
        labels_[line]->stopAllActions();
        labels_[line]->setString(pages_[page][line]);
        labels_[line]->setOpacity(0);
    }
}

void StoryText::reveal(int page) {
    setPage(page);
    for (int line = 0; line < kLines; ++line) {
        labels_[line]->run(sequence(delay(story::kFade * static_cast<float>(line)), fadeIn(story::kFade)));
    }
}

void StoryText::fadeOut() {
    for (const auto& label : labels_) label->run(engine::fadeOut(story::kFade));
}

// Each line comes in later but stays for less time, so all fade out together. With three lines
// they start to come in at 1.8, 3.3 and 4.8 s and stay 6, 4.5 and 3 s once in; all begin to fade
// at 9.3 s, and `done` follows at 10.8 s. It hangs on the last line, so `lineCount` must be from 1
// to `kLines`.
void StoryText::play(int page, int lineCount, const std::function<void()>& done) {
    setPage(page);
    for (int line = 0; line < lineCount; ++line) {
        const int linesToCome = lineCount - 1 - line;
        const Action life =
            sequence(delay(story::kPause + story::kFade * static_cast<float>(line + 1)), fadeIn(story::kFade),
                     delay(story::pageSeconds(linesToCome)), engine::fadeOut(story::kFade));
        labels_[line]->run(linesToCome > 0 ? life : sequence(life, call(done)));
    }
}

void StoryText::wait(float seconds, std::function<void()> done) {
    // The first label serves only as a timer here, which is why the next `setPage` cancels the
    // wait.
    labels_.front()->run(after(seconds, std::move(done)));
}

}  // namespace quorvane
