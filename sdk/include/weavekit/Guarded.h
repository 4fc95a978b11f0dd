// Keeping exceptions on one side of the host/plug-in boundary: both sides wrap every call
// across it in this.
#pragma once

namespace weave
{

// Runs work and stops anything it throws; false when it threw.
template <typename Work>
bool Guarded(Work&& work) noexcept
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        return false;
    }
}

} // namespace weave
