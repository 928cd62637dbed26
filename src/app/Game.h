#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Limits.h"
#include "engine/base/Geometry.h"
#include "engine/plugins/GameServicesListener.h"
#include "engine/plugins/ReviewPrompt.h"

namespace quorvane {

class CommonListener;
class GameCenterListener;
class PermissionListener;
class SocialShareListener;
class StoreReviewListener;
class UserConsentListener;

/// The whole state of the game. The battle, the floors and the screens read and write its members directly.
/// Main thread, except for the atomic members.
class Game final : public engine::GameServicesListener, public engine::ReviewPromptListener {
public:
    /// The first call measures the screen, so the view must be set up by then.
    static Game& getInstance();

    // The screen, in design points. Measured once.

    /// The top right corner of the visible area.
    static inline engine::Size SCREEN_SIZE;
    /// The frame, in device pixels.
    static inline engine::Size SCREEN_GL_SIZE;
    static inline engine::Vec2 SCREEN_CENTER;
    static inline engine::Size SCREEN_BASE_SIZE;
    static inline float SCREEN_SAFE_LEFT = 0, SCREEN_SAFE_RIGHT = 0, SCREEN_SAFE_BOTTOM = 0, SCREEN_SAFE_TOP = 0;
    static inline float SCREEN_SAFE_WIDTH = 0, SCREEN_SAFE_HEIGHT = 0;
    /// 1 on a short screen, 0 on a long one.
    int screenType = 0;
    /// 1 when the frame is wider than high.
    int screenOrientation = 0;

    /// Whether the screen is at least as tall as 16:9.
    bool checkScreenSize() const;
    int getScreenType() const { return screenType; }
    int getScreenOrientation() const { return screenOrientation; }

    // Progress and economy. All of it is stored.

    /// In tenths of a G, as is `totalCoins`, which spending leaves alone.
    std::int64_t coins = 0;
    std::int64_t totalCoins = 0;
    /// The attack per second of the footer and all floors.
    std::int64_t battlePower = 0;
    /// What the player holds now. While the dragon is on its way, its price is still counted on the disk.
    int crystals = 0;
    /// The percentage that scales income and damage.
    int morale = kStartingMorale;
    int enabledFloors = 1;
    int bossLevel = 1;
    /// The units hired on each floor; entry 0 is the summon's upgrade level.
    std::array<int, kCategoryCount> jobLevel{};
    /// By `itemIndex`.
    std::array<bool, std::size_t{kCategoryCount} * kItemsPerFloor> itemUnlocked{};
    /// The floors that a fireball has put out of action.
    std::array<bool, kCategoryCount> categoryDisabled{};
    /// In whole G.
    std::array<std::int64_t, kCategoryCount> repairCost{};
    /// The defense knights bought.
    int defenseLevel = 0;
    int specialUnits = 0;
    /// Seconds until the next special unit.
    int specialUnitTimer = 0;
    float casinoCooldown = 0;
    std::int64_t battleCasualties = 0;
    std::int64_t battleSummons = 0;
    int tutorialStatus = 0;
    bool trueEndingSeen = false;
    /// The last login-bonus day: years since 1900, and the day of that year from 0.
    int dailyRewardYear = 0, dailyRewardYday = 0;
    /// 0 locked, 1 claimable, 2 claimed.
    std::array<int, kDailyRewardDays> dailyRewardState{};
    std::int64_t lastShareTime = 0;
    std::int64_t firstStartTime = 0;
    int launchCount = 0;
    bool firstStart = false;
    bool offlineCatchUpDone = false;
    bool coinMillionShown = false, coinBillionShown = false, coinRezirodiShown = false;

    static constexpr int itemIndex(int floor, int item) { return kItemsPerFloor * floor + item; }
    bool isTutorialFinished() const { return tutorialStatus >= kTutorialFinished; }
    /// The floors that have a unit and are not damaged, lowest first.
    std::vector<int> fightingFloors() const;
    /// The one way to earn: `amount` is in tenths of a G. Unlocks the coin achievements; does not store the balance.
    void addCoin(std::int64_t amount);

    // Requests that the next frame answers, and what the screens tell each other. None of it is stored.

    static constexpr int kNoPopup = -1;
    /// The category whose shop opens next: 0 the footer, else a floor.
    int popupRequest = kNoPopup;
    /// The tab that the shop opens on: 0 hiring, 1 to 3 an item.
    int selectedItemTab = 0;
    bool selectedItemAvailable = false;
    bool selectedItemOwned = false;
    bool defenseKnightMode = false;
    bool inputLocked = false;
    /// A fireball is in flight.
    bool bossAttackWarning = false;
    /// A summon's shot has landed.
    bool cannonFireRequest = false;
    bool scrollToBottomRequest = false;
    bool casinoRequest = false;
    bool crystalSummonActive = false;
    bool summonPanelOpen = false;
    bool shareRewardPending = false;
    float screenShakeTime = 0;
    bool tutorialArrowShown = false;
    int tutorialHintStep = 0;
    int bossType = 0;
    int footerHeightIndex = 0;

    // Language.

    /// The prefix of localised pictures: "zh/", "sh/" or nothing.
    std::string languageDir;
    std::string labelFont, statFont, boldFont, gothicFont;

    /// Makes the picture prefix, the fonts and the picture search path follow the current language.
    void applyLanguage();

    // Start-up. These reach into the ads and the posting service, and are defined in services/ and ads/.

    bool initInstanceDone = false, initComponentDone = false;

    /// Wires the bridge and loads the saved game, once.
    void initInstance();
    /// Sets up the plug-ins and the ads, once, after `initInstance`.
    void initComponent();
    void ShowInterstitial();
    void loadCrossPromotion();

    // Loading and saving.

    /// Loads everything at start-up, with the records and achievements, and counts the launch.
    /// A damaged value is logged and brought back into range.
    void loadSavedGame();
    /// Reloads the daily state. After the tutorial, this makes the catch-up due.
    void loadData();
    /// A stored cooldown in seconds. A damaged one shuts nothing for ever: it lasts no longer than `fullLength`, and
    /// one that is not a finite number has run out.
    static float loadCooldown(std::string_view key, float fullLength);
    /// The full save: for going to the background and after rewards. It goes to the disk at once.
    void saveData();
    /// The periodic save of what changes fast: coins, crystals, power and counters.
    void SaveProcess();
    /// Writes the balance of crystals as the disk should have it: a crystal summon is paid for only in the commit
    /// in which its blow lands, so a game that ends before that has not spent them.
    void storeCrystals() const;
    /// The part of the stored balance that the dragon on its way has already taken from the one shown.
    int crystalsOnTheirWay() const { return crystalSummonActive ? kCrystalSummonPrice : 0; }
    /// Stores today as the last login-bonus day.
    void SaveDailyDate();
    void SaveDailyReward();

    /// While it is, no save touches the time of leaving or the attacks scheduled then.
    bool isCatchUpDue() const { return isTutorialFinished() && !offlineCatchUpDone; }
    /// Since the stored time of leaving; 0 without a readable one, and nothing while it lies in the future.
    std::optional<std::int64_t> secondsAway() const;
    /// The catch-up's last step: stores what it paid together with the present time, so that it is paid once.
    void finishCatchUp();

    // Small texts.

    /// One piece more than the text has separators.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    /// With thousands separators.
    static std::string getStringByComment(std::int64_t value);
    /// The local date `days` days from now, as 2024/03/07.
    static std::string getDateTxt(int days);
    static std::string changeImageByLanguage(const std::string& name) { return name + ".png"; }

    // The platform's named callbacks. Listeners are borrowed: whoever registers one clears the slot before it goes.

    std::atomic<CommonListener*> commonListener = nullptr;
    std::atomic<PermissionListener*> permissionListener = nullptr;
    std::atomic<GameCenterListener*> gameCenterListener = nullptr;
    std::atomic<SocialShareListener*> socialShareListener = nullptr;
    std::atomic<StoreReviewListener*> storeReviewListener = nullptr;
    std::atomic<UserConsentListener*> userConsentListener = nullptr;

    /// Any thread; listeners hear of it on the main one.
    static void onCommonCallback(const std::string& name, const std::string& value);
    void setCommonListener(CommonListener* listener) { commonListener = listener; }
    void setPermissionListener(PermissionListener* listener) { permissionListener = listener; }
    void setSocialShareListener(SocialShareListener* listener) { socialShareListener = listener; }
    void setUserConsentListener(UserConsentListener* listener) { userConsentListener = listener; }

    // Game services and the store review. The China edition has neither.

    /// A request is pending.
    std::atomic<bool> processing = false;
    std::atomic<bool> rankingPending = false;
    std::atomic<bool> scoreSubmitted = false;
    bool crossPromotionRequested = false;

    void startProcess() { processing = true; }
    void stopProcess() { processing = false; }

    void setGameCenterListener(GameCenterListener* listener);
    void signInGameCenter();
    void signOutGameCenter();
    bool isSignedInGameCenter();
    std::string getGameCenterAccountId();
    std::string getGameCenterAccountInfo(const std::string& field);
    void submitScore(const std::string& leaderboard, std::int64_t score);
    void postLeaderboardScore(const std::string& leaderboard, std::int64_t score);
    void retrieveScore(const std::string& leaderboard, int timeSpan, int collection);
    void getLeaderboardScore(const std::string& leaderboard, int timeSpan, int collection);
    void showLeaderboard(const std::string& leaderboard, bool all);
    void getLeaderboardRanking(const std::string& leaderboard);
    void retrieveRanking(const std::string& leaderboard);
    void unlockAchievement(const std::string& id);
    void incrementAchievement(const std::string& id, int steps);
    void showAchievements();
    void loadFromCloud();

    void setStoreReviewListener(StoreReviewListener* listener);
    /// Opens the game's page in the store.
    void review();
    void showReview(bool force);
    void showSignificantEventReview(bool force);
    /// On a return to the foreground: may invite the player to our page, three times at most.
    void showSocialMediaPromotion();

    // What the two plug-ins report, possibly on threads of their own.

    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& leaderboard, std::int64_t score, bool bestEver, bool bestOfWeek,
                          bool bestOfDay) override;
    void onMyScore(const std::string& leaderboard, int timeSpan, int collection, std::int64_t score) override;
    void onMyScoreError(const std::string& leaderboard, int timeSpan, int collection, int errorCode,
                        const std::string& error) override;
    void onPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection,
                                const std::string& json) override;
    void onPlayerCenteredScoresError(const std::string& leaderboard, int timeSpan, int collection, int errorCode,
                                     const std::string& error) override;
    void onIncrementalAchievementUnlocked(const std::string& achievement) override;
    void onIncrementalAchievementStep(const std::string& achievement, double steps) override;
    void onIncrementalAchievementStepError(const std::string& achievement, double steps, int errorCode,
                                           const std::string& error) override;
    void onAchievementUnlocked(const std::string& achievement, bool newlyUnlocked) override;
    void onAchievementUnlockError(const std::string& achievement, int errorCode, const std::string& error) override;
    void onAchievementsLoaded(bool reloaded, const std::string& json) override;
    void onSetSteps(const std::string& achievement, double steps) override;
    void onSetStepsError(const std::string& achievement, double steps, int errorCode,
                         const std::string& error) override;
    void onReveal(const std::string& achievement) override;
    void onRevealError(const std::string& achievement, int errorCode, const std::string& error) override;
    void onSaveGameData(bool success, const std::string& error) override;
    void onLoadGameData(const engine::SavedGame* game, const std::string& error) override;

    void onDisplayAlert() override;
    void onDeclineToRate() override;
    void onRate() override;
    void onRemindLater() override;

    // Development switches.

    bool debug = false, cheat = false;

    void setDebug(bool on) { debug = on; }
    bool isDebug() const { return debug; }
    void setCheat(bool on) { cheat = on; }
    bool isCheat() const { return cheat; }

private:
    Game();
    /// What the full save writes.
    void storeEverything();

    /// The search path that `applyLanguage` has put in front.
    std::string languagePath_;
};

/// The path of a lettered picture in the current language.
std::string localised(std::string_view path);

}  // namespace quorvane
