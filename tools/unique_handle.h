#pragma once

#include <QtGlobal>

#include <utility>

// One handle of the system's (a file descriptor on POSIX, a HANDLE on
// Windows) owned by one object, closed once when that object lets it go or
// ends: no path out of a function can leak it or close it twice. Move-only.

namespace kestrova {

class UniqueHandle
{
public:
#ifdef Q_OS_WIN
    using Native = void *; // a HANDLE; null and INVALID_HANDLE_VALUE hold nothing
#else
    using Native = int; // a file descriptor; below 0 holds nothing
#endif

    UniqueHandle() = default;
    explicit UniqueHandle(Native native)
        : native_(native)
    {
    }
    ~UniqueHandle()
    {
        reset();
    }
    UniqueHandle(UniqueHandle &&other) noexcept
        : native_(other.release())
    {
    }
    UniqueHandle &operator=(UniqueHandle &&other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle &) = delete;
    UniqueHandle &operator=(const UniqueHandle &) = delete;

    // Whether it holds a handle.
    bool valid() const
    {
        return holds(native_);
    }
    explicit operator bool() const
    {
        return valid();
    }
    Native get() const
    {
        return native_;
    }
    // Gives the handle up without closing it.
    Native release()
    {
        return std::exchange(native_, none());
    }
    // Closes the handle held, if any, and holds native instead.
    void reset(Native native = none())
    {
        const Native old = std::exchange(native_, native);
        if (holds(old))
            close_native(old);
    }

    // What holds nothing.
    static Native none();

private:
    static bool holds(Native native);
    // Each system's own close (unique_handle_posix.cpp, unique_handle_win.cpp).
    static void close_native(Native native);

    Native native_ = none();
};

} // namespace kestrova
