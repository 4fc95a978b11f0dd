// Which one-key command a key press asks for, as the toolkit reports presses on US and German keyboards.
#include <gtest/gtest.h>

#include <wx/defs.h>

#include "KeyCommands.h"

namespace
{

struct Press
{
    // Name shown beside a failing row, so the table can be checked as a whole.
    const char* what;
    // Key code as reported, the character it typed (0 in the Ctrl and arrow rows), and wxMOD
    // flags.
    int keyCode, unicode, modifiers;
    // None where the press belongs to another command or to typing.
    KeyCommand command;
};

// Rows show that the key code alone does not decide the command: IncrementTime comes from US Shift
// with '=', the German '+' key alone, and keypad add with or without Shift, while German Shift
// with '+' types '*' and gives None.
TEST(KeyCommandsTest, PressesOfBothLayoutsAndTheKeypad)
{
    const Press presses[] = {
        {"W", 'W', 'w', wxMOD_NONE, KeyCommand::CameraUp},
        {"S", 'S', 's', wxMOD_NONE, KeyCommand::CameraDown},
        {"A", 'A', 'a', wxMOD_NONE, KeyCommand::CameraLeft},
        {"D", 'D', 'd', wxMOD_NONE, KeyCommand::CameraRight},
        {"E", 'E', 'e', wxMOD_NONE, KeyCommand::ZoomIn},
        {"Q", 'Q', 'q', wxMOD_NONE, KeyCommand::ZoomOut},
        {"-", '-', '-', wxMOD_NONE, KeyCommand::DecrementTime},
        {"US Shift+= types +", '=', '+', wxMOD_SHIFT, KeyCommand::IncrementTime},
        {"German + key", '+', '+', wxMOD_NONE, KeyCommand::IncrementTime},
        {"keypad +", WXK_NUMPAD_ADD, '+', wxMOD_NONE, KeyCommand::IncrementTime},
        {"keypad + with Shift", WXK_NUMPAD_ADD, '+', wxMOD_SHIFT, KeyCommand::IncrementTime},
        {"keypad -", WXK_NUMPAD_SUBTRACT, '-', wxMOD_NONE, KeyCommand::DecrementTime},
        {"US Shift+1 types !", '1', '!', wxMOD_SHIFT, KeyCommand::SpeedSlow},
        {"German Shift+2 types \"", '2', '"', wxMOD_SHIFT, KeyCommand::SpeedNormal},
        {"German Shift+3 types a section sign", '3', 0xA7, wxMOD_SHIFT, KeyCommand::SpeedFast},
        // What other commands or typing own.
        {"Shift+S is a colour", 'S', 'S', wxMOD_SHIFT, KeyCommand::None},
        {"Shift+D is a colour", 'D', 'D', wxMOD_SHIFT, KeyCommand::None},
        {"Ctrl+D is the default camera", 'D', 0, wxMOD_CONTROL, KeyCommand::None},
        {"Alt+D is the drawing effect", 'D', 'd', wxMOD_ALT, KeyCommand::None},
        {"1 without Shift", '1', '1', wxMOD_NONE, KeyCommand::None},
        {"Shift+4", '4', '$', wxMOD_SHIFT, KeyCommand::None},
        {"= without Shift", '=', '=', wxMOD_NONE, KeyCommand::None},
        {"Shift+- types _", '-', '_', wxMOD_SHIFT, KeyCommand::None},
        {"German Shift++ types *", '+', '*', wxMOD_SHIFT, KeyCommand::None},
        {"Ctrl+-", '-', 0, wxMOD_CONTROL, KeyCommand::None},
        {"an arrow", WXK_LEFT, 0, wxMOD_NONE, KeyCommand::None},
        {"Tab", WXK_TAB, '\t', wxMOD_NONE, KeyCommand::None},
    };
    // EXPECT_EQ rather than ASSERT, so every row is tried and each mismatch is reported with its
    // name.
    for (const Press& p : presses)
        EXPECT_EQ(CommandForKey(p.keyCode, p.unicode, p.modifiers), p.command) << p.what;
}

TEST(KeyCommandsTest, EveryCommandNamesAMenuItem)
{
    // The eleven commands the press table above expects, each of which must lead to a menu item.
    for (KeyCommand c : {KeyCommand::CameraUp, KeyCommand::CameraDown, KeyCommand::CameraLeft, KeyCommand::CameraRight,
                         KeyCommand::ZoomIn, KeyCommand::ZoomOut, KeyCommand::DecrementTime, KeyCommand::IncrementTime,
                         KeyCommand::SpeedSlow, KeyCommand::SpeedNormal, KeyCommand::SpeedFast})
    {
        const KeyCommandItem item = MenuItemFor(c);
        // A null menu or label would leave the command with no item to name.
        EXPECT_NE(item.menu, nullptr);
        EXPECT_NE(item.label, nullptr);
    }
    // None is the one case that must have no menu.
    EXPECT_EQ(MenuItemFor(KeyCommand::None).menu, nullptr);
}

} // namespace
