/*
 * Lays out the statistics page and keeps it up to date. initRecordPage loads the captions, adds
 * the frame and its headings, fits the rows between two of them and sets the portraits under the
 * lower one. The labels start empty, and updateRecordData fills them from the game, the stored
 * counters and the boss records. Each row and portrait remembers the value it last showed, so that
 * a refresh on every frame formats text only after a change.
 */
#include <fmt/format.h>

#include <utility>

#include "app/DataManager.h"
#include "app/Game.h"
#include "app/LocaleManager.h"
#include "app/StoreKeys.h"
#include "app/widgets/DialogParts.h"
#include "battle/BattleRules.h"
#include "engine/base/Clock.h"
#include "engine/base/Saturate.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "scenes/dialogs/record/RecordDialog.h"
#include "scenes/dialogs/record/RecordRules.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr float kRowFontSize = 22;
constexpr float kPortraitFontSize = 16;
/// Of the heading between the statistics and the portraits, in the frame.
constexpr float kDividerY = 522;
constexpr int kPortraitColumns = 5;

// One row's value and the function that writes it. A row that names no function gets the default
// one.
struct Reading {
    std::int64_t value;
    std::string (*text)(std::int64_t) = Game::getStringByComment;
};

// As 2024/03/07 09:05, in local time.
std::string dateAndTime(std::int64_t seconds) {
    const std::tm time = wallclock::localTime(seconds);
    return fmt::format("{} {}", recordRules::date(time), recordRules::timeOfDay(time));
}

/// The rows, from the top.
auto readStatistics() {
    const Game& game = Game::getInstance();
    DataManager& store = DataManager::getInstance();
    // The order has to match the captions, which setRecordContent loads by row number. The array
    // takes its size from this list, and updateRecordData assigns it to one of kStatisticCount, so
    // a row too many or too few does not compile. Divisions by kTenths drop the fraction of a
    // coin.
    return std::to_array<Reading>({
        {game.battleCasualties},
        {game.totalCoins / kTenths},
        {battleRules::powerPerSecond(game.battlePower, game.morale)},
        {game.battleSummons},
        {store.loadCounter(keys::kSummonCoins) / kTenths},
        {store.loadCounter(keys::kFireballsThrown)},
        {saturatingAdd(store.loadCounter(keys::kFireballsLockedOn), store.loadCounter(keys::kFireballsDefended))},
        {saturatingSubtract(wallclock::now(), game.firstStartTime), recordRules::playTime},
        {game.firstStartTime, dateAndTime},
    });
}

Handle<Sprite> addTrim(Node& frame, const std::string& picture, float y, Vec2 anchor) {
    auto trim = frame.add(Sprite::create(picture), {0, y}, 1);
    // The anchor tells which edge of the picture y stands for: the top for the heading, the foot
    // for the footer, the middle for the divider.
    trim->setAnchorPoint(anchor);
    return trim;
}

Handle<Label> addPortraitCaption(Node& button, float y) {
    // The box is centred on the button but far wider than the text needs, so the button's width
    // does not limit the caption.
    auto label = Label::create("", Game::getInstance().statFont, kPortraitFontSize, {420, 22}, HAlign::center);
    label->setAnchorPoint(anchors::bottom);
    return button.add(label, {button.width() / 2, y});
}

}  // namespace

// Fills only the stored captions. The labels are made from them in addStatistics, so this has to
// come first.
void RecordDialog::setRecordContent() {
    for (int row = 0; row < kStatisticCount; ++row)
        statistics_[row].caption = LocaleManager::getInstance().getString("TEXT_RECORD_STATISTIC_DESC", {row});
}

void RecordDialog::initRecordPage() {
    setRecordContent();
    const auto frame = addPage(kRecordTab);
    const auto heading =
        addTrim(*frame, localised("UI/Record/menu_play_record_title.png"), frame->height(), anchors::topLeft);
    addTrim(*frame, "UI/Record/menu_play_record_footer.png", 0, anchors::bottomLeft);
    const auto divider =
        addTrim(*frame, localised("UI/Record/menu_play_record_mid-title.png"), kDividerY, anchors::left);
    addStatistics(*frame, frame->height() - heading->height(), kDividerY + divider->height() / 2);
    addPortraits(*frame);
    // Gives the empty labels their first texts and hides the portraits of bosses not yet beaten.
    updateRecordData();
}

void RecordDialog::addStatistics(const Node& frame, float top, float bottom) {
    const Font& font = Fonts::getInstance().get(Game::getInstance().statFont, kRowFontSize);
    // The letters of a line stand from as far under its top as the baseline stands over its bottom, down to the
    // baseline. The room that they leave goes evenly above, between and below the rows, so that the first and the
    // last stand as far from the headings as the rows from one another.
    const float leading = font.lineHeight() - font.ascent(), letters = font.ascent() - leading;
    // With a line height of 28 and an ascent of 22, leading is 6 and letters 16. If 344 lies
    // between the headings, nine rows take 144, and the remaining 200 make ten gaps of 20, for a
    // pitch of 36.
    const float gap = (top - bottom - letters * kStatisticCount) / (kStatisticCount + 1);
    const float pitch = letters + gap;
    // The line hangs from the top of its box, which is a pitch high and placed by its middle; the page's origin is
    // the frame's middle.
    float y = top - gap + leading - pitch / 2 - frame.height() / 2;
    for (Statistic& row : statistics_) {
        row.label = addRow(*pages_[kRecordTab], y, row.caption, kRowFontSize, kRowFontSize - 2, pitch);
        y -= pitch;
    }
}

void RecordDialog::addPortraits(Node& frame) {
    const auto menu = frame.add(Menu::create(), kTextZ);
    for (int index = 0; index < kBossTypeCount; ++index) {
        // Types count from 1 and the records from 0. Index 6 is type 7, in the second column of
        // the second row.
        const int type = index + 1, column = index % kPortraitColumns, row = index / kPortraitColumns;
        auto& [button, date, time, shownTime] = portraits_[index];
        button = menu->add(dialog::button(
            {}, [this, type] { bossBtnBtnCallback(type); },
            fmt::format("UI/Monster portrait/monster_portrait{:02}.png", type)));
        button->setAnchorPoint(anchors::topLeft);
        button->setPosition({30 + (button->width() + 10) * static_cast<float>(column),
                             kDividerY - 40 - (button->height() + 60) * static_cast<float>(row)});
        // Lies at the same spot under the button, and is what remains to be seen while
        // refreshPortrait hides the button.
        frame.add(Sprite::create("UI/Record/portrait_vacant.png"), button->getPosition())
            ->setAnchorPoint(anchors::topLeft);
        // The captions are children of the button, so they hide and show with it.
        date = addPortraitCaption(*button, 5 - button->height() / 2);
        // Each box is 22 high and they overlap by 5, so the time stands 17 under the date.
        time = addPortraitCaption(*button, date->getPositionY() - date->height() + 5);
    }
}

void RecordDialog::updateRecordData() {
    const std::array<Reading, kStatisticCount> readings = readStatistics();
    for (int row = 0; row < kStatisticCount; ++row) {
        const auto [value, text] = readings[row];
        // exchange stores the new value and hands back the old one. Before the first refresh the
        // old one is empty, which differs from every number, so even a 0 gets written.
        if (std::exchange(statistics_[row].shown, value) != value) statistics_[row].label->setString(text(value));
    }
    for (int index = 0; index < kBossTypeCount; ++index)
        refreshPortrait(portraits_[index], *BattleRecManager::getInstance().getRecByID(index));
}

void RecordDialog::refreshPortrait(Portrait& portrait, const BattleRec& record) {
    portrait.button->setVisible(record.cleared);
    // An unbeaten boss leaves by the first test, before shownTime is touched, so its first kill
    // still counts as a change. A later kill with another time rewrites both captions.
    if (!record.cleared || std::exchange(portrait.shownTime, record.killTime) == record.killTime) return;
    const std::tm time = wallclock::localTime(record.killTime);
    portrait.date->setString(recordRules::date(time));
    portrait.time->setString(recordRules::timeOfDay(time));
}

}  // namespace quorvane
