#pragma once

#include <cstdint>

#include "scenes/dialogs/ModalDialog.h"

namespace quorvane {

class TitleScene;

/// Says what the coin video pays, and offers to play it. Opens as it is made.
class VideoOfferDialog : public ModalDialog {
public:
    VideoOfferDialog(TitleScene& scene, std::int64_t coins);

private:
    void addPictures();
    void addTexts(std::int64_t coins);
    void addWatchButton(TitleScene& scene);
};

}  // namespace quorvane
