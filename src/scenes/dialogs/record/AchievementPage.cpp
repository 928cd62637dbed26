/*
 * Fills the achievement tab of the record dialog with a scrolling list of rows, each with a name
 * and a button that pays its reward in crystals. `initAchPage` builds the rows, and
 * `createAchItem` stores each row's name and button in `achievements_`, through which the other
 * methods reach them. `UpdateAchButton` derives a button's look from `AchManager`, both at the
 * start and after a claim. One achievement keeps a substitute name until another is unlocked.
 */
#include <fmt/format.h>

#include "app/AchManager.h"
#include "app/AudioManager.h"
#include "app/ContentTables.h"
#include "app/Game.h"
#include "app/SoundNames.h"
#include "app/widgets/PagedScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "scenes/dialogs/record/RecordDialog.h"

namespace quorvane {

using namespace engine;

namespace {

constexpr int kTitleZ = 3, kListZ = 500;
// Row `id` is centred at 1380 - 120 * id, so row 0 is at 1380 and a twelfth row would be at 60,
// half a pitch above the bottom. More rows than that need a taller list and a higher first row.
constexpr float kListHeight = 1500, kFirstRowY = 1380, kRowPitch = 120;
/// All the room between the medal and the button, in which the longest name takes two lines.
constexpr Size kNameBox{266, 81};
constexpr float kNameFontSize = 22;

std::string claimPicture(std::string_view state) {
    return localised(fmt::format("UI/btn_receive_{}.png", state));
}

void addReward(Node& button, int crystals) {
    const auto icon = button.add(Sprite::create("UI/crystal_s.png"), {50, 60}, 1);
    const auto amount = Label::create(fmt::format("x {}", crystals), Game::getInstance().boldFont, 20, {80, 26});
    amount->setAnchorPoint(anchors::left);
    amount->setTextColor(colors::black);
    button.add(amount, icon->getPosition() + Vec2{25, 0}, 1);
}

}  // namespace

void RecordDialog::initAchPage() {
    const auto frame = addPage(kAchievementTab);
    const auto title = frame->add(Sprite::create(localised("UI/menu_achievement.png")), {0, frame->height()}, kTitleZ);
    title->setAnchorPoint(anchors::topLeft);
    title->add(TableView::create(*this, frameSize_))->setDelegate(this);

    const auto list = addAchievementList(*title);
    for (int id = 0; id < kAchievementCount; ++id) {
        const Vec2 centre{frameSize_.width / 2, kFirstRowY - kRowPitch * static_cast<float>(id)};
        list->getContainer().add(createAchItem(id), centre, 1);
        // Has to come after `createAchItem`, which sets the button that this call dresses.
        UpdateAchButton(id);
    }
    // Replaces the hidden name at once if the condition was met before the page was built; the
    // rows must exist by then.
    revealLastAchievement();
}

Handle<PagedScrollView> RecordDialog::addAchievementList(Node& title) {
    // The list is taller than the pane that clips it, which hides the empty strip above its first row.
    // Both reach down to the frame, so that the seventh row peeps in and shows that there is more.
    const auto pane = title.add(Node::create(), {0, 68 - frameSize_.height}, kListZ);
    pane->setContentSize({frameSize_.width, frameSize_.height - 88});
    pane->setClipsChildren(true);

    // The list is 70 taller than the pane and starts at the same lower edge, so its top 70 are
    // what the pane cuts off.
    auto list = pane->add(PagedScrollView::create({frameSize_.width, frameSize_.height - 18}));
    list->setContainerSize({frameSize_.width, kListHeight});
    list->setDirection(ScrollView::Direction::vertical);
    list->setSnapEnable(false);
    // Row 0 lies highest in the container, so the list opens at its least offset, with the
    // container drawn down as far as it goes.
    list->setContentOffset(list->minContainerOffset());
    return list;
}

Handle<Node> RecordDialog::createAchItem(int id) {
    const auto row = Sprite::create("UI/frame.png");
    const float middle = row->height() / 2;
    const auto icon = row->add(Sprite::create("UI/achievement.png"), {10, middle}, 1);
    icon->setAnchorPoint(anchors::left);

    // These are references into `achievements_`, so assigning to them is what makes the row
    // reachable for `UpdateAchButton` and `revealLastAchievement`.
    auto& [name, claim] = achievements_[id];
    name = Label::create(id == achievement::kLastDarkLord ? hiddenAchievementName() : achievementName(id),
                         Game::getInstance().boldFont, kNameFontSize, kNameBox, HAlign::left, VAlign::center);
    name->setAnchorPoint(anchors::left);
    row->add(name, {icon->getBoundingBox().right() + 10, middle}, 1);

    claim = row->add(Button::create(claimPicture("off"), claimPicture("on")), {row->width() - 10, middle}, 2);
    claim->setAnchorPoint(anchors::right);
    claim->addClickEventListener([this, id] { btnAchCallBack(id); });
    addReward(*claim, ACH_REWARD[id]);
    return row;
}

void RecordDialog::UpdateAchButton(int id) {
    const bool unlocked = AchManager::getInstance().isAchUnlock(id);
    const bool claimable = unlocked && !AchManager::getInstance().isAchRewardGot(id);
    // There are three looks: not unlocked gives "notpress", unlocked and unclaimed gives "off",
    // and unlocked and claimed gives "completion". Only the middle one can be pressed.
    const char* const refusal = unlocked ? "completion" : "notpress";
    Button& claim = *achievements_[id].claim;
    claim.loadTextures(claimPicture(claimable ? "off" : refusal), claimPicture("on"));
    claim.setEnabled(claimable);
}

void RecordDialog::btnAchCallBack(int id) {
    playSfx(sfx::kDialogReward);
    Game& game = Game::getInstance();
    game.crystals += ACH_REWARD[id];
    // The claim must be noted before the button is updated. `UpdateAchButton` asks `AchManager`,
    // and asked too early it would leave the button enabled for a second payment.
    AchManager::getInstance().setGotAchReward(id);
    UpdateAchButton(id);
    // Saving comes last, when the crystals have been added and the claim is marked.
    game.saveData();
}

void RecordDialog::revealLastAchievement() {
    // The flag makes this a one-time change, so further calls return without asking `AchManager`
    // or setting the text again.
    if (lastAchievementNamed_ || !AchManager::getInstance().isAchUnlock(achievement::kAllRareBosses)) return;
    lastAchievementNamed_ = true;
    achievements_[achievement::kLastDarkLord].name->setString(achievementName(achievement::kLastDarkLord));
}

Handle<Node> RecordDialog::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.dequeueCell();
    // The achievements are in the scroll list, so the cell is given nothing but its index.
    cell->setTag(index);
    return cell;
}

}  // namespace quorvane
