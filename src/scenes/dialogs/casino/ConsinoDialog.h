#pragma once

#include <array>

#include "engine/Fwd.h"

namespace quorvane {

/// The casino, which takes the field's place. A visit allows one bet on red or black: a win earns a casino summon,
/// and either way the doors then close for an hour and a half.
class ConsinoDialog {
public:
    /// The main scene adds all three. The tile layer is visible from `show` until `hide`.
    engine::Handle<engine::Node> casinoView, popupLayer, tileLayer;

    // What there is to see (CasinoLayout.cpp).

    void init();
    void popUpdialoginit();
    void resultDialoginit();
    void enableAnimationinit();
    /// The popups stand a little above the middle, but lower where they would reach into the header above `ceiling`
    /// or meet the buttons down the left, in `column`. The field button then stands below both, so that neither
    /// covers any of it.
    void keepPopupsUnder(float ceiling, const engine::Rect& column);

    // A visit (ConsinoDialog.cpp).

    /// The hall comes together tile by tile, and then opens.
    void show();
    void hide();
    /// Leaves, unless a bet is being made.
    void consinoBtnCallback();
    void popupBtnCallback();
    void closePopupBtnCallback();
    void redBtnCallback() { placeBet(Bet::red); }
    void blackBtnCallback() { placeBet(Bet::black); }
    void startRoulette();
    /// Draws the colour, keeps what it means at once, and announces it.
    void answerCallback();
    void resultCallback(bool lost);
    void closeResultBtnCallback();
    /// Asks the main scene to bring the field back.
    void goToGameCallback();

private:
    enum class Bet { none, red, black };
    static constexpr int kTileCount = 16, kBunnyCount = 5, kResultLines = 3;

    void addStage();
    /// Only where the screen holds them whole.
    void addWings();
    void addTable();
    void addMenu();
    void keepFieldButtonUnder(float floor);

    void enterHall();
    void placeBet(Bet colour);
    void dressResult(bool lost);

    std::array<engine::Handle<engine::Sprite>, kBunnyCount> bunnies_;
    engine::Handle<engine::Sprite> roulette_, redCaption_, blackCaption_;
    /// In the order they appear.
    std::array<engine::Handle<engine::Sprite>, kTileCount> tiles_;
    engine::Handle<engine::Node> betPopup_, resultPopup_;
    /// Their highest point: the corner of the frame, where the close button sits.
    engine::Handle<engine::MenuItemImage> betClose_, resultClose_;
    engine::Handle<engine::Sprite> betFrame_, resultPicture_, resultFrame_;
    std::array<engine::Handle<engine::Label>, kResultLines> resultLabels_;
    engine::Handle<engine::MenuItemImage> fieldButton_, playButton_;
    engine::Handle<engine::Menu> menu_;
    /// Stays set once a colour is chosen, which is what limits a visit to one bet.
    bool betPopupOpen = false;
    Bet bet = Bet::none;
};

}  // namespace quorvane
