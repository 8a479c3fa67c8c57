/*
 * Answers the desktop's side of the platform interface through SDL. Links and shared text go out
 * or, under note_only, are only kept in lists; minimising depends instead on whether a window is
 * attached.
 */
#include "engine/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace eng {

std::string DesktopPlatform::language() {
    // An override is returned as given; "en" stands when SDL names no language.
    if (!override_.empty()) return override_;
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code.substr(0, 2);
}

void DesktopPlatform::open_url(const std::string& url) {
    if (outside_ == Outside::note_only)
        noted_urls_.push_back(url);
    else
        SDL_OpenURL(url.c_str());
}

void DesktopPlatform::share_text(const std::string& text) {
    if (outside_ == Outside::note_only)
        noted_shares_.push_back(text);
    else
        SDL_SetClipboardText(text.c_str());
}

void DesktopPlatform::minimize() {
    if (window_) SDL_MinimizeWindow(window_);
}

int RecordingPlatform::count(const std::string& call) const {
    return int(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        // The added space keeps "ads" from counting "ads_load", while "share" still counts "share
        // hello".
        return c == call || c.rfind(call + " ", 0) == 0;
    }));
}

}  // namespace eng
