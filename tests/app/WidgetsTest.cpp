/*
 * Drives dialogs, a paged scroll view and a scroll menu with simulated touches on a tablet-sized
 * stage. Pictures are located through what the stage currently shows, so a tap also proves that
 * its target is visible. A touch-swallowing node behind the widgets counts what gets past them.
 * Time moves on through the stage, which lets the tests look at states in the middle of an
 * animation.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/widgets/CommonDialog.h"
#include "app/widgets/PagedScrollView.h"
#include "app/widgets/ScrollMenu.h"
#include "app/widgets/UIDialogNode.h"
#include "engine/action/Actions.h"
#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "support/Stage.h"

namespace quorvane {
namespace {

using namespace engine;
using namespace testing;

struct TouchCounter : Node {
    bool onTouchBegan(const Touch&) override {
        ++began;
        return true;
    }
    void onTouchEnded(const Touch&) override { ++ended; }

    int began = 0, ended = 0;
};

/// On a tablet, which is wider than the full-screen pictures.
class WidgetsTest : public Test {
protected:
    WidgetsTest() {
        Game::getInstance().applyLanguage();
        behind->setTouchMode(TouchMode::swallow);
    }

    // Returns the centre of the first sighting whose name matches exactly, or nothing when it is
    // not on show.
    std::optional<Vec2> find(std::string_view name) {
        for (const Sighting& seen : stage.look()) {
            if (seen.name == name) return seen.area.center();
        }
        return std::nullopt;
    }

    // Throws when the picture is not visible, which fails the test instead of tapping a wrong
    // place.
    void tap(std::string_view picture) { stage.tap(find(picture).value()); }

    // With a view 580 wide, pages begin at 0, 580 and 1160. The content is 1700 wide.
    Handle<PagedScrollView> addThreePages() {
        auto view = stage.scene().add(PagedScrollView::create({580, 400}));
        view->setContainerSize({1700, 400});
        view->setDirection(ScrollView::Direction::horizontal);
        return view;
    }

    test::Stage stage{{1536, 2048}};
    Handle<TouchCounter> behind = stage.scene().add(std::make_shared<TouchCounter>(), -1);
};

TEST_F(WidgetsTest, AKeptDialogIsModalAndClosesOncePerOpening) {
    int closes = 0;
    CommonDialog dialog;
    stage.scene().add(dialog.root);
    dialog.setContent(Node::create());
    dialog.setCloseCallBack(call([&] { ++closes; }));
    EXPECT_FALSE(find("UI/dlg_common.png"));

    for (int opening = 1; opening <= 2; ++opening) {
        dialog.showWithOutRemove();
        stage.wait(0.4f);
        // A tap in the corner, outside the dialog's frame, must be held back too; the counter
        // behind is checked at the end.
        stage.tap({2, 2});
        tap("UI/btn_close.png");
        // The button is still on show while the dialog closes, so a second tap is possible and
        // must not add a second callback.
        tap("UI/btn_close.png");
        stage.wait(0.3f);
        EXPECT_FALSE(find("UI/bg_blackout.png"));
        // The blackout goes first and the callback follows later, hence one close fewer at this
        // point.
        EXPECT_EQ(closes, opening - 1);
        stage.wait(1);
        EXPECT_EQ(closes, opening);
    }
    EXPECT_EQ(behind->began, 0);
}

TEST_F(WidgetsTest, AOneShotDialogLeavesTheTreeAndStillRunsItsAction) {
    bool closed = false;
    CommonDialog dialog;
    dialog.setCloseCallBack(call([&] { closed = true; }));
    stage.scene().add(dialog.root);
    dialog.show(false, Node::create());
    tap("UI/btn_close.png");
    stage.wait(0.5f);
    EXPECT_EQ(dialog.root->getParent(), nullptr);
    EXPECT_TRUE(closed);
}

TEST_F(WidgetsTest, PagesTurnOnAFlickOrHalfAView) {
    const auto view = addThreePages();
    view->addTouchableLayer(behind.get());
    const struct {
        const char* gesture;
        float from, to, seconds;
        // Half a view is 290: a drag from 500 to 211 covers 289 and stays, one to 209 covers 291
        // and turns. The flicks cover just 60 but take a tenth of a second. Each step starts on
        // the page the one before it left.
        int page;
    } steps[] = {
        {"a flick before the first page", 100, 160, 0.1f, 0},
        {"a slow drag short of half", 500, 211, 2, 0},
        {"a slow drag past half", 500, 209, 2, 1},
        {"a flick back", 100, 160, 0.1f, 0},
        {"a flick on", 160, 100, 0.1f, 1},
    };
    for (const auto& [gesture, from, to, seconds, page] : steps) {
        stage.drag({from, 200}, {to, 200}, seconds);
        stage.wait(1);
        EXPECT_EQ(view->getPage(), page) << gesture;
        EXPECT_NEAR(view->getContentOffset().x, -580 * page, 0.01) << gesture;
    }
    // The layer registered with the view gets the beginning and the end of all five drags,
    // although the view scrolls with them.
    EXPECT_EQ(std::pair(behind->began, behind->ended), std::pair(5, 5));

    view->setSnapEnable(false);
    stage.drag({500, 200}, {200, 200}, 2);
    stage.wait(1);
    // Without snapping, the 300 dragged from -580 lead to about -880. That is nearest to page 2,
    // yet the offset must not run on to that page's own -1160.
    EXPECT_EQ(view->getPage(), 2);
    EXPECT_GT(view->getContentOffset().x, -1000);
}

TEST_F(WidgetsTest, AMenuOnAFieldTakesTapsButNotDrags) {
    int taps = 0;
    const auto view = addThreePages();
    view->setSnapEnable(false);
    const auto item = MenuItemImage::create("UI/dlg_common.png", "", [&] { ++taps; });
    view->getContainer().add(ScrollMenu::create({item}), Vec2(300, 200));

    // A finger that strays 9.9 still taps; 10 makes it a drag.
    stage.drag({300, 200}, {300, 209.9}, 0.1f);
    EXPECT_EQ(taps, 1);

    auto& director = Director::getInstance();
    director.touchBegan({300, 200});
    director.touchMoved({300, 210});
    // Coming back to the starting point does not turn the drag into a tap again.
    director.touchMoved({300, 200});
    director.touchEnded({300, 200});
    stage.drag({300, 200}, {200, 200}, 1);
    EXPECT_EQ(taps, 1);
    EXPECT_LT(view->getContentOffset().x, -90);
}

TEST_F(WidgetsTest, AMessagePageAnswersOnlyOnceItHasSlidIn) {
    std::string answers;
    const auto dialog = UIDialogNode::createDialog([&](UIDialogNode&) { answers += "yes "; },
                                                   [&](UIDialogNode& self) {
                                                       answers += "no";
                                                       self.hideToBottom(true, 0.5f);
                                                   },
                                                   UIDialogConstant::DialogSize::normal);
    stage.scene().add(dialog);
    dialog->setPosition(Game::SCREEN_CENTER);
    dialog->setContentTxt("Start again?");
    dialog->setContentTxtFontSize(30);
    EXPECT_FALSE(find("Start again?"));

    dialog->showFromTop(1);
    // The slide takes one second, so this first tap hits a moving button and must go unanswered.
    // Had it counted, the answers would begin with two of "yes ".
    stage.wait(0.9f);
    tap("btn_yes_off.png");
    stage.wait(0.2f);
    EXPECT_EQ(find("popup_frame.png"), Game::SCREEN_CENTER);
    EXPECT_TRUE(find("Start again?"));
    stage.tap({2, 2});
    tap("btn_yes_off.png");
    tap("btn_no_off.png");
    stage.wait(0.6f);

    EXPECT_EQ(answers, "yes no");
    EXPECT_EQ(behind->began, 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_THAT(missing::names(), Each(StartsWith("SOUND_"))) << "no sound table is loaded here";
}

}  // namespace
}  // namespace quorvane
