#pragma once
// The five small buttons of the menu's bar.
#include "screens/menu_button.h"

// The sound switch: its frame shows the setting, and a completed press and release flips it.
class snd : public menu_button {
public:
    void create() override;
    void step() override;

protected:
    void released_over() override;
};

// Opens the rate screen on a completed press and release.
class music : public menu_button {
public:
    void create() override;

protected:
    void released_over() override;
};

// Hands the share message to the device's share sheet, on the press.
class share : public menu_button {
public:
    void create() override;

protected:
    void pressed() override;
};

// Opens the reset screen, on the press.
class reset : public menu_button {
public:
    void create() override;

protected:
    void pressed() override;
};

// Sends the game to the background, on the press.
class x_exit : public menu_button {
public:
    void create() override;

protected:
    void pressed() override;
};
