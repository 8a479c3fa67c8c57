#pragma once
#include "engine/platform.h"

namespace eng {

// A browser page: what a desktop does, less quitting (a page cannot close its own tab), with
// addresses opened in a new tab, the share sheet where the browser has one (else the clipboard),
// and the saved files' folder copied into the browser's storage after every write.
class WebPlatform : public DesktopPlatform {
public:
    using DesktopPlatform::DesktopPlatform;
    bool can_quit() const override { return false; }
    void open_url(const std::string& url) override;
    void share_text(const std::string& text) override;
    void saves_written() override;
};

}  // namespace eng
