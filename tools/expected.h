#pragma once

#include "failure.h"

#include <optional>
#include <utility>

// What a step that makes something answers: the thing, or why it was not
// made. A step that makes nothing answers std::optional<Failure> instead:
// nothing when it went well.

namespace kestrova {

template <class T> class Expected
{
public:
    Expected(T value)
        : value_(std::move(value))
    {
    }
    Expected(Failure failure)
        : failure_(std::move(failure))
    {
    }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return has_value(); }

    T &operator*() { return *value_; }
    const T &operator*() const { return *value_; }
    T *operator->() { return &*value_; }
    const T *operator->() const { return &*value_; }

    // Why nothing was made; only when there is no value.
    const Failure &failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_;
};

} // namespace kestrova
