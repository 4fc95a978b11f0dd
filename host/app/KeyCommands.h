// Which one-key command a key press asks for, whatever the keyboard layout and the focus.
#pragma once

// The commands a single key gives: the plain keys W, S, A, D, E, Q, "-" and "+", and Shift with
// 1, 2 or 3. GTK hands a key to the focused control before the menus' accelerators, and names a
// shifted key by what it types ("exclam" for Shift+1 on a US keyboard), so the window reads
// these keys itself.
enum class KeyCommand
{
    None,
    CameraUp,
    CameraDown,
    CameraLeft,
    CameraRight,
    ZoomIn,
    ZoomOut,
    DecrementTime,
    IncrementTime,
    SpeedSlow,
    SpeedNormal,
    SpeedFast
};

// keyCode is the toolkit's code of the key (the key's unshifted symbol: '1' for Shift+1, '=' for
// Shift+= on a US keyboard, upper-case letters, WXK_NUMPAD_ADD for the keypad's plus); unicode
// the character the press types (0 if none); modifiers the toolkit's wxMOD_* flags.
KeyCommand CommandForKey(int keyCode, int unicode, int modifiers);

// The menu and item label that run the command ("&Camera", "Up"), untranslated; null for None.
struct KeyCommandItem
{
    const char* menu;
    const char* label;
};
KeyCommandItem MenuItemFor(KeyCommand command);
