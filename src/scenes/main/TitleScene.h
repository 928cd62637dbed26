#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Limits.h"
#include "app/MainScreen.h"
#include "bridge/Listeners.h"
#include "scenes/RewardedAdListener.h"
#include "scenes/main/ScreenPicture.h"

namespace quorvane {

class BossAI;
class BossHpDisplay;
class CommonDialog;
class ConsinoDialog;
class CrystalDialog;
class GameNode;
class Header;
class LoadingScreen;
class LoginBonusDialog;
class ModalDialog;
class RateUsPanel;
class RecordDialog;
class SideButtons;
class SpecialUnitCounter;
class SpecialUnitOpening;
class SummonStage;
class TutorialDialog;
class TutorialDriver;
class UIDialogAdsRestNode;
class VideoButton;
class VideoOfferDialog;

/// The screen that the game is played on. It stays at the bottom of the scene stack, runs the game's one per-frame
/// loop, and owns the field and every feature around it. Each feature is a class of its own that the scene forwards to.
class TitleScene : public MainScreen, public SocialShareListener, public GameCenterListener, public RewardedAdListener {
public:
    static engine::Handle<engine::Scene> scene();
    static engine::Handle<TitleScene> create();
    /// Null before the main scene exists.
    static TitleScene* getInstance() { return _instance; }

    TitleScene();
    ~TitleScene() override;

    void onEnter() override;
    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onKeyReleased(int /*key*/) {}

    // The field and the fixed furniture.

    std::unique_ptr<GameNode> gameNode;
    std::unique_ptr<Header> header;
    std::unique_ptr<BossHpDisplay> hpDisplay;
    std::unique_ptr<SideButtons> buttons;
    /// The player's switch. An ad silences the game without touching it.
    bool soundOn = false;

    void nullbtnCallback() {}
    /// Scrolls to the fireball that the warning is about.
    void focusBtnCallback();
    void moveToBottomBtnCallback();
    void moveToTopBtnCallback();
    void recordBtnCallback();
    void soundBtnCallback();
    void setWarningEnable(bool on);
    /// Colours the power digits by morale.
    void setLabelColor();
    /// Raises morale by a point and arms itself again.
    void moraleAddSpeedCallback();
    void bossHpProress();
    /// The top left corner of the room that a pay-out too long for its slot beside the boss's hit points may take.
    engine::Vec2 payOutCorner() const;
    /// Where the header and the boss's hit points that hang under it end, on the screen, in this frame's picture.
    float pinnedFoot() const;
    /// Whichever hit-point frame hangs lowest on the screen, in screen points; empty when none shows.
    engine::Rect lowestHpFrame() const;

    // Loading.

    bool loading = false;

    void showLoadingScreen();
    void loadingCallback();

    // Saving and time away.

    static constexpr float kSaveSeconds = 5;
    float saveTimer = kSaveSeconds;
    float screenshotCooldown = 0;
    /// By open floors - 1. With a fifth of it or less the tower counts as under-powered.
    std::array<std::int64_t, kFloorCount> neededPower{};

    void initNeededPower();
    void saveBossHpProcess() override;
    void saveNowAndThen(float dt) override;
    /// Advances the game by the time it was away, once for each return.
    void checkSaveProcress();

    // The tutorial.

    std::unique_ptr<TutorialDialog> tutorialDialog;
    /// Follows `Game::tutorialStatus` from the end of the loading screen on.
    int tutorialStatusCopy = 0;

    bool isTutorialFinished() const { return tutorialStatusCopy >= kTutorialFinished; }
    void tutorialProcess();

    // Summons and the special unit.

    std::unique_ptr<SpecialUnitOpening> specialUnitOpening;

    void setupAnimation();
    void createSummonSp();
    void summonDragon() override;
    void deulSummonDamage();
    void endSummon();
    void spUnitinit();
    void spUnitprocess();
    void unitTimeCourtCallback();
    void spUnitBtnCallBack();

    // The casino and the other dialogs.

    std::unique_ptr<CrystalDialog> crystalDialog;
    std::unique_ptr<RecordDialog> recordDialog;
    std::unique_ptr<ConsinoDialog> consinoDialog;

    void showCrystalDialog() override;
    void casinoProcess();
    /// From the field to the casino.
    void consinoBtnCallback();
    /// From the casino back to the field.
    void gameBtnCallback();

    // The login bonus.

    /// Null while it is closed.
    std::unique_ptr<LoginBonusDialog> dailyRewardDialog;

    /// Opens the bonus of a new day, or has it wait until nothing else is open.
    void checkDailyReward() override;
    /// The bonus that waits comes up, once, as soon as nothing else is open.
    void showDueDailyReward();
    void showDailyReward();
    /// Claims a day, counted from 0.
    void btnDailyReward(int day);
    void btnHideDailyRewardCallBack();
    void btnEmptyCallBack() {}

    // The kill screen, and the review prompt that follows the second kill.

    void pushKillScreen(engine::Handle<engine::Picture> field) override;
    /// The coin video's offer would stand half under the victory panel on a narrow screen, and is gone by the time
    /// the field comes back; the picture is of the battle.
    void holdOffersOutOfPicture(bool out) override;
    void showReviewDialog();
    void hideReviewDialog();
    void btnReviewCallBlack();
    void btnReviewCloseCallBack();
    void initAppiraterDialog();
    void showAppiraterDialog();
    void rateItBtnCallback();
    void cancelRateBtnCallback();

    // Sharing.

    /// Where the share that awaits its result was started.
    bool screenshotSharePending = false, recordSharePending = false;

    void captureBtnCallback();
    /// Shares the page that the battle record shows.
    void reocrdShare();
    /// Locks the input until the capture has ended, well or not. The name must be a picture's.
    void saveScreenshot(const std::string& name);
    void saveFileComplete(bool succeeded, const std::string& path);
    /// Shares the game's icon in place of a screenshot.
    void shareBtnCallback();
    void onSocialShareSuccess() override;
    void onSocialShareFailed() override;

    // The ranking and the other game services.

    engine::Handle<engine::Button> rankingButton;
    engine::Handle<engine::Label> rankLabel;

    void setUpRanking();
    void btnRankingCallBack();
    void onGameCenterConnectionStatusChanged(int status) override;
    void onGameCenterRankRetrieved(const std::string& name, std::int64_t rank) override;
    void gameCenterBtnCallback();
    void achievementBtnCallback();
    void signInBtnCallback();
    void signOutBtnCallback();

    // The coin video.

    std::unique_ptr<VideoButton> videoButton;
    /// The ad that is playing has granted its reward.
    bool videoRewardEarned = false;

    void setupMovieBtn();
    void btnShowVideoDialogCallBack() { setupVideoDialog(); }
    /// Opens the offer. The reward is fixed now, whatever becomes of power and morale while the video plays.
    void setupVideoDialog();
    void showVideoDialog() { setupVideoDialog(); }
    void btnPlayMovieCallBack();
    void btnCloseVideoCallBack() { hideVideoDialog(); }
    void hideVideoDialog();
    void onAdsVideoReward() override { videoRewardEarned = true; }
    void onAdsVideoClosed() override;
    void setupRewardDialog();
    void showRewardDialog();
    void btnRewardCallBack();
    void rewardCloseCallBack() { videoRewardShowing = false; }
    void resetMovieListener() {}

    // The ad break and the house ads.

    /// The break-time dialog; null while it is closed.
    engine::Handle<UIDialogAdsRestNode> adsRestDialog;
    /// Launches that had a house ad to show. Picks the next one.
    int launchTime = 0;
    /// The house-ad icon, which is gone for good once it has been tapped.
    engine::Handle<engine::Button> fwkAdsButton;
    bool fwkAdsClicked = false;

    /// Does nothing while a break or another ad is up.
    void fadeToAdBreak(float seconds);
    void showDelayInter();
    void showAdsRestDialog(int mode);
    void dialogAdsRestCloseBtnCallback();
    void setupFwkAds();
    void btnFwkCallBack();
    void moreAppsBtnCallback();
    void prepareDialogAds() override {}
    void setInterstitialListener() override;
    void resetRestTimer() {}

    // Odds and ends.

    void showMsgBox(const std::string& text);
    void fadeInEffect();
    void fadeOutEffect();
    void removeLabelCallBack(engine::Node& label) { label.removeFromParent(); }
    void removeSpriteCallback(engine::Node& sprite) { sprite.removeFromParent(); }
    static float fgRangeRand(float from, float to);

protected:
    void init();
    void pushAdBreak() override { fadeToAdBreak(0); }

private:
    void addField();
    void addDialogs();
    void addFurniture();
    BossAI& boss() const;

    /// While the input is held, by a summon or a boss about to fall among others, every button of the scene lets taps
    /// through and the field takes none: nothing may open that the victory screen would find in its way.
    void followInputLock();
    void refreshHeader();
    void shakeField(float dt);
    void answerBossRequests();
    void countCooldowns(float dt);
    void answerSummonRequest();
    /// What the camera's sticker says, though the sticker steps aside with its button for an open menu.
    bool isShareBonusDue() const;
    /// Counts the offer's cooldown down on the button, and says whether a video is ready to be offered.
    bool isVideoOffered();
    bool isHouseAdDue() const;
    void hideCoveredWebAd() const;
    /// Once a launch, from the second on.
    void showLaunchAd();

    // What gives way to what over the field, decided from one picture of the frame.

    /// Once a frame, after the field and the boss's frame have moved: what is pinned, open and floating.
    void takePicture();
    /// Every rule that hides, waits or moves reads the picture: the pinned controls show as it says, the menus open
    /// below what hangs under the header, the casino sign keeps clear of the hit points, and the numbers and the
    /// cries wait unseen under what they would meet.
    void followPicture();
    void keepCasinoSignClear();
    void hideCriesUnderPinned();
    void hideHpNumbersUnderPinned();

    void startShare(bool& pending);
    std::string shareMessage() const;
    void payScreenshotBonus();
    void payVictoryShare();
    void endShare();

    /// The casino's curtain is up, or coming up.
    bool isFieldCovered() const;
    /// A dialog or the casino is open over the field, or the shop once the tutorial is over.
    bool isDialogOpen() const;
    /// A dialog or a pushed scene is open, an ad plays, or a summon or a boss about to fall holds the input. The
    /// loading screen does not count: what opens under it is there, and untouched, when it lifts.
    bool isBusy() const;
    bool isFieldInView() const;
    bool isScrolledAwayFromTop() const;

    static inline TitleScene* _instance = nullptr;

    std::unique_ptr<LoadingScreen> loadingScreen_;
    std::unique_ptr<TutorialDriver> tutorialDriver_;
    std::unique_ptr<SummonStage> summonStage_;
    std::unique_ptr<SpecialUnitCounter> specialUnitCounter_;
    std::unique_ptr<CommonDialog> messageBox_;
    std::unique_ptr<ModalDialog> reviewDialog_;
    std::unique_ptr<RateUsPanel> rateUs_;
    std::unique_ptr<VideoOfferDialog> videoDialog_;
    std::unique_ptr<CommonDialog> rewardDialog_;
    bool capturing_ = false;
    /// A new day's bonus waits for the dialogs and scenes that were open when it came.
    bool dailyRewardDue_ = false;
    ScreenPicture picture_;
    /// The rules' room for boxes, kept from frame to frame.
    std::vector<engine::Rect> boxes_;
    engine::Handle<engine::Sprite> hiddenBossFlash;
};

}  // namespace quorvane
