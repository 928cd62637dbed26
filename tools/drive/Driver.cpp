/*
 * Turns each command line into a call of one member function and its result into a JSON answer.
 * run() finds the command in a table, checks that it fits the time before or after the launch, and
 * carries it out on the shared Director and stores, the host or the player. What goes wrong comes
 * out as a CommandError. A command can also set `ending_`, which the caller reads through ending()
 * after run().
 */
#include "drive/Driver.h"

#include <fstream>
#include <map>

#include "app/DataManager.h"
#include "desktop/window/PanelBox.h"
#include "drive/Reports.h"
#include "drive/Showing.h"
#include "engine/net/Url.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/store/Preferences.h"

namespace quorvane::drive {

using namespace engine;

namespace {

// Seconds: this is about three years, and the absence below about three thousand.
constexpr double kLongestRun = 1e8;
constexpr double kLongestAbsence = 1e11;
/// More than a hand turns the wheel at once.
constexpr double kMostNotches = 1000;

enum class When { beforeLaunch, afterLaunch, always };

void writePicture(const std::string& file, const Image& picture) {
    const std::string png = picture.encodePng();
    // An empty PNG counts as a failure before the file is opened, so an older picture of that name
    // is kept. The flush is part of the condition, as a write error may show only when the buffer
    // goes out.
    if (png.empty() || !(std::ofstream(file, std::ios::binary) << png << std::flush))
        throw CommandError("cannot write the picture " + file);
}

}  // namespace

Driver::Driver(desktop::Host& host, Showing* showing, unsigned seed)
    : host_(host),
      showing_(showing),
      memoryRenderer_(showing ? nullptr : SdlRenderer::inMemory()),
      player_(host, showing),
      monkey_(player_, seed) {
    // Addresses are noted for the `opened` command and reported as opened. The function holds
    // `this`, so the destructor has to replace it.
    url::setOpener([this](const std::string& address) {
        openedUrls_.push_back(address);
        return true;
    });
}

Driver::~Driver() {
    // Quits only if close() has not done so. The result is dropped here; a caller who needs to
    // know about lost changes calls close() first.
    if (!closed_) host_.quit();
    url::setOpener({});
}

SaveFailure Driver::close() {
    // Set before quitting, so that the destructor does not quit a second time even if quit()
    // throws.
    closed_ = true;
    return host_.quit();
}

JsonWriter Driver::run(Arguments& line) {
    struct Command {
        When when;
        Answer (Driver::*carryOut)(Arguments&);
    };
    // clang-format off
    static const std::map<std::string, Command> commands{
        {"store", {When::beforeLaunch, &Driver::store}},    {"store-raw", {When::beforeLaunch, &Driver::storeRaw}},
        {"stored", {When::always, &Driver::stored}},        {"stored-raw", {When::always, &Driver::storedRaw}},
        {"launch", {When::beforeLaunch, &Driver::launch}},  {"wait", {When::afterLaunch, &Driver::wait}},
        {"tap", {When::afterLaunch, &Driver::tap}},         {"press", {When::afterLaunch, &Driver::press}},
        {"release", {When::afterLaunch, &Driver::release}}, {"drag", {When::afterLaunch, &Driver::drag}},
        {"away", {When::afterLaunch, &Driver::away}},       {"monkey", {When::afterLaunch, &Driver::monkey}},
        {"state", {When::always, &Driver::state}},          {"look", {When::afterLaunch, &Driver::look}},
        {"sounds", {When::afterLaunch, &Driver::sounds}},   {"opened", {When::afterLaunch, &Driver::opened}},
        {"shot", {When::afterLaunch, &Driver::shot}},       {"bench", {When::afterLaunch, &Driver::bench}},
        {"slowest", {When::afterLaunch, &Driver::slowest}}, {"quit", {When::always, &Driver::quit}},
        {"settle", {When::always, &Driver::settle}},        {"crash", {When::always, &Driver::crash}},
        {"cancel", {When::afterLaunch, &Driver::cancel}},   {"wheel", {When::afterLaunch, &Driver::wheel}},
        {"box", {When::always, &Driver::box}},
    };
    // clang-format on

    const std::string name = line.word();
    // A line without words does not get this far, as word() has already thrown.
    const auto found = commands.find(name);
    if (found == commands.end()) throw CommandError("unknown command: " + name);
    const Command& command = found->second;
    if (command.when == When::beforeLaunch && host_.isLaunched()) throw CommandError("the game is already launched");
    if (command.when == When::afterLaunch && !host_.isLaunched()) throw CommandError("launch the game first");
    // Started anew for each command that passes the checks above, so refused ones do not touch it.
    if (showing_) showing_->stopwatch.start();
    JsonWriter answer = (this->*command.carryOut)(line);
    // A tap that closed the message of what was lost ends the game, as it does in the window.
    if (host_.mayClose()) ending_ = Ending::quit;
    return answer;
}

JsonWriter Driver::store(Arguments& arguments) {
    // The key is taken in a statement of its own: the order in which a call's arguments are
    // evaluated is not fixed, and rest() might swallow the key.
    const std::string key = arguments.word();
    DataManager::getInstance().saveDataLocal(key, arguments.rest(), true);
    return {};
}

JsonWriter Driver::storeRaw(Arguments& arguments) {
    const std::string key = arguments.word();
    Preferences::getInstance().setString(key, arguments.rest());
    return {};
}

JsonWriter Driver::stored(Arguments& arguments) {
    const std::string key = arguments.word();
    // Asked first, so that a missing key answers null and can be told from a stored empty text,
    // which the default "" below could not show.
    if (!Preferences::getInstance().find(key)) return Answer().add("value", nullptr);
    return Answer().add("value", DataManager::getInstance().loadDataLocal(key, "", true));
}

JsonWriter Driver::storedRaw(Arguments& arguments) {
    return Answer().add("value", Preferences::getInstance().find(arguments.word()));
}

Renderer* Driver::renderer() const {
    // The window's renderer if there is a window, else the one in memory. It may be null until
    // launch() has checked it; shot() relies on that check, as the table lets it run only after a
    // launch.
    return showing_ ? &showing_->window.renderer() : memoryRenderer_.get();
}

JsonWriter Driver::launch(Arguments&) {
    Preferences::getInstance().commitNow();                  // what was stored is the save that the game starts from
    Director::getInstance().setCapturesKeepSightings(true);  // so that `look` sees into the still of the field
    if (!renderer() || !host_.launch(*renderer())) throw CommandError("the game could not start");
    return {};
}

JsonWriter Driver::wait(Arguments& arguments) {
    const double seconds = arguments.number(0, kLongestRun);
    // The rate is optional: "wait 2" uses the player's own, "wait 2 30" asks for 30. Its lower
    // limit keeps it above zero.
    const double rate = arguments.empty() ? Player::kFramesPerSecond : arguments.number(0.01, 10'000);
    arguments.expectEnd();
    player_.wait(seconds, rate);
    return {};
}

Vec2 Driver::aim(Arguments& arguments) const {
    // Two forms: "tap 320 568" is a point, and other text is the end of a picture's name, blanks
    // included. Empty arguments go to point(), which throws; as a name, the empty text would match
    // every picture. A name whose first word is a number is read as a point.
    if (arguments.empty() || arguments.startsWithNumber()) {
        const Vec2 point = arguments.point();
        arguments.expectEnd();
        return point;
    }
    const std::string picture = arguments.rest();
    // Sightings come back to front, so the search runs from the end and finds the frontmost match.
    // "close.png" matches both "a/close.png" and "b/close.png", and the one drawn later wins.
    const std::vector<Sighting> sightings = player_.look();
    // What a still shows is only a picture of it, and takes no taps.
    for (auto seen = sightings.rbegin(); seen != sightings.rend(); ++seen)
        if (seen->kind == Sighting::Kind::picture && !seen->inStill && seen->name.ends_with(picture))
            return seen->area.center();
    throw CommandError("no picture on the screen ends with " + picture);
}

JsonWriter Driver::tap(Arguments& arguments) {
    player_.tap(aim(arguments));
    return {};
}

JsonWriter Driver::press(Arguments& arguments) {
    // Only puts the finger down: no frame is played here, so the touch is held through the waits
    // that follow until `release` or `cancel`.
    Director::getInstance().touchBegan(aim(arguments));
    return {};
}

JsonWriter Driver::release(Arguments& arguments) {
    Director::getInstance().touchEnded(aim(arguments));
    return {};
}

JsonWriter Driver::cancel(Arguments& arguments) {
    arguments.expectEnd();
    Director::getInstance().touchCancelled();
    return {};
}

JsonWriter Driver::wheel(Arguments& arguments) {
    const Vec2 point = arguments.point();
    const auto notches = static_cast<float>(arguments.number(-kMostNotches, kMostNotches));
    arguments.expectEnd();
    Director::getInstance().wheelTurned(point, notches);
    return {};
}

JsonWriter Driver::drag(Arguments& arguments) {
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    const double seconds = arguments.number(0, kLongestRun);
    arguments.expectEnd();
    player_.drag(from, to, seconds);
    return {};
}

JsonWriter Driver::away(Arguments& arguments) {
    player_.away(arguments.number(-kLongestAbsence, kLongestAbsence));
    return {};
}

JsonWriter Driver::monkey(Arguments& arguments) {
    return Answer().add("inputs", monkey_.play(arguments.number(0, kLongestRun)));
}

JsonWriter Driver::state(Arguments&) {
    return reportState(host_.isLaunched());
}

JsonWriter Driver::look(Arguments&) {
    return reportSightings(player_.look());
}

JsonWriter Driver::sounds(Arguments&) {
    return reportSounds();
}

JsonWriter Driver::opened(Arguments&) {
    return Answer().add("urls", openedUrls_);
}

JsonWriter Driver::shot(Arguments& arguments) {
    const std::string file = arguments.rest();
    const Director& director = Director::getInstance();
    const Size frame = director.getFrameSize();
    DrawList list;
    director.draw(list);
    // Draws the scene as it stands, without a step, and captures it at the size of the frame, not
    // of the design. The file name is all of the arguments and so may hold blanks.
    writePicture(file, renderer()->capture(list, static_cast<int>(frame.width), static_cast<int>(frame.height)));
    return {};
}

JsonWriter Driver::box(Arguments& arguments) {
    // File and locale are single words; what follows is split at the bars. "box a.png en
    // Title|Text|OK" gives the three parts.
    const std::string file = arguments.word();
    desktop::BoxWords words{.locale = arguments.word()};
    std::string rest = arguments.rest();
    // Takes the title and the text, each up to its bar, and leaves the rest as the button. Two
    // bars are needed, or the command fails; a third one stays in the button, so "A|B|C|D" gives
    // "C|D".
    for (std::string* part : {&words.title, &words.text}) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string::npos) throw CommandError("give the title, text and button apart by |");
        *part = rest.substr(0, bar);
        rest.erase(0, bar + 1);
    }
    words.button = rest;
    words.text = desktop::asSentence(words.text);
    writePicture(file, desktop::drawPanelBox(words));
    return {};
}

JsonWriter Driver::bench(Arguments& arguments) {
    // The upper limit of 1e8 fits an int. A fraction is cut off, so 2.9 counts as 2.
    return reportFrameTimes(player_, static_cast<int>(arguments.number(1, kLongestRun)));
}

JsonWriter Driver::slowest(Arguments&) {
    // The stopwatch belongs to `showing_`, which is null without a window.
    if (!showing_) throw CommandError("frames are timed only with --window");
    const Stopwatch::Times worst = showing_->stopwatch.takeWorst();
    return Answer().add("cpu_ms", worst.cpuMs).add("wall_ms", worst.wallMs);
}

JsonWriter Driver::settle(Arguments&) {
    Preferences::getInstance().waitForDueCommits();
    return {};
}

JsonWriter Driver::quit(Arguments&) {
    // If the host does not agree to close, the game goes on and no ending is set. A later command
    // may still end it, through the mayClose() check in run().
    if (!host_.askToClose()) return Answer().add("lost", true);
    ending_ = Ending::quit;
    return {};
}

JsonWriter Driver::crash(Arguments&) {
    // Waits as `settle` does, but does not ask the host to close as `quit` does. Only the ending
    // is set: close() and the destructor would both still call quit() on the host, so it is up to
    // the caller to treat the two endings differently.
    Preferences::getInstance().waitForDueCommits();
    ending_ = Ending::crash;
    return {};
}

}  // namespace quorvane::drive
