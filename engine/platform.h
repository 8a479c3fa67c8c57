#pragma once
#include <string>
#include <vector>

struct SDL_Window;

namespace eng {

// What the device offers beyond the window. The desktop has no advertising service: the game asks
// is_android() first and never calls it there.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool is_android() const = 0;
    // Two-letter language code of the device, lower case ("es", "en", …).
    virtual std::string language() = 0;
    virtual void open_url(const std::string& url) = 0;
    virtual void minimize() = 0;
    // The game asks to end (the menu's exit button on a desktop); the loop that runs it stops
    // after the present step, and the scene ends in order.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    // Whether the game can end itself: a desktop program can, a page cannot close its own tab.
    virtual bool can_quit() const { return true; }
    // A saved file has just been written. Where the folder mirrors a store kept elsewhere (a
    // browser's), the platform copies it there now.
    virtual void saves_written() {}
    virtual void share_text(const std::string& text) = 0;
    virtual void ads_init(const std::string& unit_id, const std::string& test_device) = 0;
    virtual void ads_load() = 0;
    virtual bool ads_ready() = 0;
    virtual void ads_show() = 0;

private:
    bool quit_requested_ = false;
};

// The desktop: language from SDL's preferred locales (or an override), addresses through SDL_OpenURL.
class DesktopPlatform : public Platform {
public:
    // Runs with no window (tests, tools, recordings replayed) must never start another program
    // or touch the user's clipboard: there they only note what was asked for.
    enum class Outside { act, note_only };
    explicit DesktopPlatform(std::string language_override = "", Outside outside = Outside::act)
        : override_(std::move(language_override)), outside_(outside) {}
    const std::vector<std::string>& noted_urls() const { return noted_urls_; }
    const std::vector<std::string>& noted_shares() const { return noted_shares_; }
    // The window to minimise; headless runs have none.
    void attach_window(SDL_Window* w) { window_ = w; }
    bool is_android() const override { return false; }
    std::string language() override;
    void open_url(const std::string& url) override;
    void minimize() override;
    // A desktop has no share sheet: the text goes to the clipboard, ready to paste anywhere.
    void share_text(const std::string& text) override;
    void ads_init(const std::string&, const std::string&) override {}
    void ads_load() override {}
    bool ads_ready() override { return false; }
    void ads_show() override {}

protected:
    bool acts_outside() const { return outside_ == Outside::act; }

private:
    std::string override_;
    Outside outside_;
    std::vector<std::string> noted_urls_, noted_shares_;
    SDL_Window* window_ = nullptr;
};

// Test double: records every call, so the Android paths can be tested on the desktop.
class RecordingPlatform : public Platform {
public:
    bool android = false;
    bool quits = true;
    std::string device_language = "en";
    bool ad_ready = false;
    std::vector<std::string> calls;  // "open_url <url>", "minimize", "share <text>", "ads_init <id>", …

    bool is_android() const override { return android; }
    bool can_quit() const override { return quits; }
    std::string language() override { return device_language; }
    void open_url(const std::string& url) override { calls.push_back("open_url " + url); }
    void minimize() override { calls.push_back("minimize"); }
    void share_text(const std::string& text) override { calls.push_back("share " + text); }
    void ads_init(const std::string& unit, const std::string& device) override {
        calls.push_back("ads_init " + unit + " " + device);
    }
    void ads_load() override { calls.push_back("ads_load"); }
    bool ads_ready() override { return ad_ready; }
    void ads_show() override {
        calls.push_back("ads_show");
        ad_ready = false;
    }
    int count(const std::string& call) const;
};

}  // namespace eng
