// The test display itself: connections opened and closed back to back are all taken.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <X11/Xlib.h>

namespace
{

// Tests drop an engine device, often the display's only client, and make the next one at once.
// A server that resets when its last client leaves refuses a connection that arrives during the
// reset, so a test would fail by chance; the test commands start the server with -noreset.
TEST(DisplayConnectionTest, AThousandConnectionsInARowAreAllTaken)
{
    int refused = 0;
    std::string first;
    for (int i = 0; i < 1000; ++i)
    {
        errno = 0;
        Display* display = XOpenDisplay(nullptr);
        if (!display)
        {
            if (first.empty())
                first = "connection " + std::to_string(i) + ": " + std::strerror(errno);
            ++refused;
            continue;
        }
        XSync(display, False);
        XCloseDisplay(display);
    }
    EXPECT_EQ(refused, 0) << "display " << XDisplayName(nullptr) << "; first refusal at " << first;
}

} // namespace
