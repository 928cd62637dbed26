#pragma once

#include <string>

#include "bridge/CommonFunction.h"

namespace quorvane {

/// The game's record of a banner that lives on the platform's side, and stays there when the handle goes.
/// A subclass creates it with its network and names the two operations that show and hide it.
class AdsBanner {
public:
    AdsBanner() = default;
    virtual ~AdsBanner() = default;

    /// With force, the banner is wanted from now on. Without, it is shown only if it is still wanted.
    void show(bool force);
    /// With force, the banner is no longer wanted. It is hidden either way.
    void hide(bool force);

    /// Whether the game wants the banner on the screen.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }

protected:
    using Operation = void (CommonFunction::*)(int id);

    AdsBanner(int id, Operation show, Operation hide) : id_(id), show_(show), hide_(hide) {}

private:
    bool visible_ = false;
    int id_ = -1;
    Operation show_ = nullptr, hide_ = nullptr;
};

struct AdsBannerAnyThink final : AdsBanner {
    AdsBannerAnyThink(int id, const std::string& placement, const AdLayout& layout, bool flag);
};

struct AdsBannerIronSource final : AdsBanner {
    AdsBannerIronSource(int id, const std::string& placement, const AdLayout& layout);
};

struct AdsBannerAdGeneration final : AdsBanner {
    AdsBannerAdGeneration(int id, const std::string& placement, const AdLayout& layout, bool flag);
};

struct AdsBannerAdmob final : AdsBanner {
    AdsBannerAdmob(int id, const std::string& placement, const AdLayout& layout);
};

struct AdsBannerYomob final : AdsBanner {
    AdsBannerYomob(int id, const std::string& placement, const AdLayout& layout);
};

/// Never reaches the platform: only its mark changes.
struct AdsBannerMintegral final : AdsBanner {
    AdsBannerMintegral(int id, const std::string& /*unit*/, const std::string& /*placement*/, const AdLayout&) {
        setId(id);
    }
};

}  // namespace quorvane
