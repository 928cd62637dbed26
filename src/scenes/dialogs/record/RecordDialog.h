#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleRecManager.h"
#include "app/Limits.h"
#include "engine/ui/TableView.h"

namespace quorvane {

class PagedScrollView;

/// The battle record: the statistics of the whole game, the bestiary and the achievements, a tab each.
/// It is built once, and opens on the tab that it was closed on.
class RecordDialog : public engine::TableViewDelegate, public engine::TableViewDataSource {
public:
    /// Hidden while the dialog is closed.
    engine::Handle<engine::Node> root;

    // The frame and its tabs (RecordDialog.cpp).

    void init();
    /// Every second opening brings an ad break.
    void show();
    /// Closes at once, without a sound.
    void hide();
    /// For every frame while the dialog is open.
    void update();
    void cancelBtnCallback();
    void twitterBtnCallback();
    void recordBtnCallback();
    void monsterBatchBtnCallback();
    void achBatchBtnCallback();
    /// Opens the bestiary on that boss type.
    void bossBtnBtnCallback(int type);
    /// Swaps the statistics and the bestiary, leaving the tabs as they are.
    void changeBatchBtnCallback();

    // The statistics (RecordPage.cpp).

    void setRecordContent();
    void initRecordPage();
    /// Touches only the rows and portraits whose values have changed.
    void updateRecordData();

    // The bestiary (MonsterPage.cpp).

    void setMonsterContent();
    void initMonsterPage();
    void nextBossBtnCallback(bool next);
    int getShowingBossType() const { return showingBossType; }

    // The achievements (AchievementPage.cpp).

    void initAchPage();
    engine::Handle<engine::Node> createAchItem(int id);
    void UpdateAchButton(int id);
    /// Pays the achievement's crystals.
    void btnAchCallBack(int id);

    int numberOfCellsInTableView(engine::TableView&) override { return static_cast<int>(tableRows_.size()); }
    engine::Size cellSizeForTable(engine::TableView&) override { return cellSize_; }
    engine::Handle<engine::Node> tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableView&, engine::Node&) override {}
    void scrollViewDidScroll(engine::ScrollView& view) override { tableDragged_ = view.isDragging(); }

private:
    enum Tab { kRecordTab, kMonsterTab, kAchievementTab, kTabCount };
    static constexpr int kStatisticCount = 9, kMonsterRowCount = 3;
    static constexpr int kTextZ = 500;

    struct Statistic {
        std::string caption;
        engine::Handle<engine::Label> label;
        std::optional<std::int64_t> shown;
    };
    struct Portrait {
        engine::Handle<engine::MenuItemImage> button;
        engine::Handle<engine::Label> date, time;
        std::optional<std::int64_t> shownTime;
    };
    struct Achievement {
        engine::Handle<engine::Label> name;
        engine::Handle<engine::Button> claim;
    };

    /// Adds the tab's page, hidden, and returns its frame.
    engine::Handle<engine::Sprite> addPage(Tab tab);
    /// Adds a caption at the left of a page, and returns the empty label at its right.
    static engine::Handle<engine::Label> addRow(engine::Node& page, float y, const std::string& caption,
                                                float captionSize, float valueSize, float height);
    void addButtons();
    void addTabs(engine::Menu& menu, engine::Vec2 corner);
    void selectTab(Tab selected);
    void refreshShareButton();
    void countOpening();

    /// Between the heading's bottom and the divider's top, in the frame.
    void addStatistics(const engine::Node& frame, float top, float bottom);
    void addPortraits(engine::Node& frame);
    static void refreshPortrait(Portrait& portrait, const BattleRec& record);

    void addArrows();
    void addPictureWindow(engine::Node& frame);
    void showBoss(int type);
    bool isShowingBossDefeated() const;

    engine::Handle<PagedScrollView> addAchievementList(engine::Node& title);
    void revealLastAchievement();

    bool closed_ = true;
    float pageOffset_ = 0;
    engine::Size frameSize_;
    engine::Handle<engine::Node> content_;
    std::array<engine::Handle<engine::Node>, kTabCount> pages_;
    std::array<engine::Handle<engine::MenuItemImage>, kTabCount> tabs_;
    engine::Handle<engine::MenuItemImage> shareButton_;
    engine::Handle<engine::Sprite> newBadge_;

    std::array<Statistic, kStatisticCount> statistics_;
    std::array<Portrait, kBossTypeCount> portraits_;

    int showingBossType = 1;
    std::array<std::string, kMonsterRowCount> monsterCaptions_;
    std::array<std::string, kBossTypeCount> bossNames_, bossDescriptions_;
    engine::Handle<engine::Label> bossName_, bossNumber_, bossHp_, bossRegeneration_, bossDescription_;
    engine::Handle<PagedScrollView> pictureWindow_;
    engine::Handle<engine::Sprite> bossPicture_, noRecordPicture_;

    std::array<Achievement, kAchievementCount> achievements_;
    bool lastAchievementNamed_ = false;
    std::vector<int> tableRows_;
    engine::Size cellSize_;
    bool tableDragged_ = false;
};

}  // namespace quorvane
