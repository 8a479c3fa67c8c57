#include "engine/web_platform.h"

#include <emscripten.h>

namespace {

// clang-format off
// noopener: the page opened gets no handle back to the game's page.
EM_JS(void, open_in_new_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(void, share_or_copy, (const char* text), {
    const message = UTF8ToString(text);
    if (navigator.share) navigator.share({text: message}).catch(function() {});
    else if (navigator.clipboard) navigator.clipboard.writeText(message).catch(function() {});
});

// The page's saved-files store (web/saved_files.js); absent when run outside a browser.
EM_JS(void, persist_saved_files, (), {
    if (Module.brindavoSaves) Module.brindavoSaves.persist();
});
// clang-format on

}  // namespace

namespace eng {

void WebPlatform::open_url(const std::string& url) {
    if (!acts_outside()) return DesktopPlatform::open_url(url);
    open_in_new_tab(url.c_str());
}

void WebPlatform::share_text(const std::string& text) {
    if (!acts_outside()) return DesktopPlatform::share_text(text);
    share_or_copy(text.c_str());
}

void WebPlatform::saves_written() {
    persist_saved_files();
}

}  // namespace eng
