/*
 * Declares the driver that the command loop feeds one line at a time: run() carries the line out,
 * then ending() tells whether to go on. The host and `showing` are only referred to, so both must
 * outlive the driver.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drive/Arguments.h"
#include "drive/Monkey.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/Renderer.h"
#include "engine/store/Preferences.h"

namespace quorvane::drive {

/// Carries out the commands of docs/driver.md.
class Driver {
public:
    // Starts as `none`; run() may set one of the others, and nothing sets it back.
    enum class Ending { none, quit, crash };

    /// `showing` may be null.
    Driver(desktop::Host& host, Showing* showing, unsigned seed);
    ~Driver();

    /// The answer's own fields. Throws `CommandError`.
    engine::JsonWriter run(Arguments& line);
    Ending ending() const { return ending_; }
    /// Lets go of the game, and answers what kept its last changes off the disk.
    engine::SaveFailure close();

private:
    using Answer = engine::JsonWriter;

    // The commands share one signature, so that the table in run() can hold them as member
    // pointers; those that need no arguments take them all the same.
    Answer store(Arguments& arguments);
    Answer storeRaw(Arguments& arguments);
    Answer stored(Arguments& arguments);
    Answer storedRaw(Arguments& arguments);
    Answer launch(Arguments& arguments);
    Answer wait(Arguments& arguments);
    Answer tap(Arguments& arguments);
    Answer press(Arguments& arguments);
    Answer release(Arguments& arguments);
    Answer cancel(Arguments& arguments);
    Answer wheel(Arguments& arguments);
    Answer drag(Arguments& arguments);
    Answer away(Arguments& arguments);
    Answer monkey(Arguments& arguments);
    Answer state(Arguments& arguments);
    Answer look(Arguments& arguments);
    Answer sounds(Arguments& arguments);
    Answer opened(Arguments& arguments);
    Answer shot(Arguments& arguments);
    Answer box(Arguments& arguments);
    Answer bench(Arguments& arguments);
    Answer slowest(Arguments& arguments);
    Answer settle(Arguments& arguments);
    Answer quit(Arguments& arguments);
    Answer crash(Arguments& arguments);

    engine::Renderer* renderer() const;
    engine::Vec2 aim(Arguments& arguments) const;

    desktop::Host& host_;
    // Null without a window, and only then is `memoryRenderer_` made.
    Showing* showing_;
    std::unique_ptr<engine::Renderer> memoryRenderer_;
    // Must be declared before `monkey_`, which is built with a reference to it.
    Player player_;
    Monkey monkey_;
    // Filled by the opener that the constructor installs, in the order of the requests; reading it
    // does not clear it.
    std::vector<std::string> openedUrls_;
    Ending ending_ = Ending::none;
    // Tells the destructor that close() has already quit the host.
    bool closed_ = false;
};

}  // namespace quorvane::drive
