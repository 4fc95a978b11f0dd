// Which one-key command a key press asks for, whatever the keyboard layout and the focus.
#include "KeyCommands.h"

#include <wx/defs.h>

KeyCommand CommandForKey(int keyCode, int unicode, int modifiers)
{
    // Ctrl, Alt and Meta belong to other accelerators (Ctrl+D, Alt+B …).
    if (modifiers & (wxMOD_CONTROL | wxMOD_ALT | wxMOD_META | wxMOD_RAW_CONTROL))
        return KeyCommand::None;
    const bool shift = (modifiers & wxMOD_SHIFT) != 0;

    // The keypad's keys mean the same with or without Shift (Num Lock aside).
    if (keyCode == WXK_NUMPAD_ADD || keyCode == WXK_ADD)
        return KeyCommand::IncrementTime;
    if (keyCode == WXK_NUMPAD_SUBTRACT || keyCode == WXK_SUBTRACT)
        return KeyCommand::DecrementTime;

    if (shift)
    {
        // Shift+1/2/3 by the key, not by what it types ("!", "\"", "§" on a German keyboard).
        switch (keyCode)
        {
        case '1': return KeyCommand::SpeedSlow;
        case '2': return KeyCommand::SpeedNormal;
        case '3': return KeyCommand::SpeedFast;
        default: break;
        }
        // "+" is Shift+= on a US keyboard; Shift+letters are the colour accelerators.
        return unicode == '+' || keyCode == '=' ? KeyCommand::IncrementTime : KeyCommand::None;
    }

    switch (keyCode)
    {
    case 'W': return KeyCommand::CameraUp;
    case 'S': return KeyCommand::CameraDown;
    case 'A': return KeyCommand::CameraLeft;
    case 'D': return KeyCommand::CameraRight;
    case 'E': return KeyCommand::ZoomIn;
    case 'Q': return KeyCommand::ZoomOut;
    case '-': return KeyCommand::DecrementTime;
    case '+': return KeyCommand::IncrementTime;   // a key of its own, as on a German keyboard
    default: break;
    }
    if (unicode == '-')
        return KeyCommand::DecrementTime;
    if (unicode == '+')
        return KeyCommand::IncrementTime;
    return KeyCommand::None;
}

KeyCommandItem MenuItemFor(KeyCommand command)
{
    switch (command)
    {
    case KeyCommand::CameraUp: return {"&Camera", "Up"};
    case KeyCommand::CameraDown: return {"&Camera", "Down"};
    case KeyCommand::CameraLeft: return {"&Camera", "Left"};
    case KeyCommand::CameraRight: return {"&Camera", "Right"};
    case KeyCommand::ZoomIn: return {"&Camera", "Zoom In"};
    case KeyCommand::ZoomOut: return {"&Camera", "Zoom Out"};
    case KeyCommand::DecrementTime: return {"&Animation", "Decrement Time"};
    case KeyCommand::IncrementTime: return {"&Animation", "Increment Time"};
    case KeyCommand::SpeedSlow: return {"&Animation", "Speed - Slow"};
    case KeyCommand::SpeedNormal: return {"&Animation", "Speed - Normal"};
    case KeyCommand::SpeedFast: return {"&Animation", "Speed - Fast"};
    case KeyCommand::None: break;
    }
    return {nullptr, nullptr};
}
