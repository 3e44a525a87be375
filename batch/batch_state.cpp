#include "batch_state.h"

namespace kestrova {

// Each read or write holds the state lock for that one access only.
QString BatchState::locked_read(const QString &field) const
{
    std::lock_guard lock(state_lock_);
    return field;
}

void BatchState::locked_write(QString &field, const QString &value)
{
    std::lock_guard lock(state_lock_);
    field = value;
}

QString BatchState::input_folder() const { return locked_read(input_folder_); }
void BatchState::set_input_folder(const QString &folder) { locked_write(input_folder_, folder); }
QString BatchState::output_folder() const { return locked_read(output_folder_); }
void BatchState::set_output_folder(const QString &folder) { locked_write(output_folder_, folder); }
QString BatchState::resolution_choice() const { return locked_read(resolution_choice_); }
void BatchState::set_resolution_choice(const QString &choice) { locked_write(resolution_choice_, choice); }

TimeLimits BatchState::limits() const
{
    std::lock_guard lock(state_lock_);
    return limits_;
}

void BatchState::set_limits(const TimeLimits &limits)
{
    std::lock_guard lock(state_lock_);
    limits_ = limits;
}

BatchState::Clock BatchState::clock() const
{
    std::lock_guard lock(state_lock_);
    return clock_;
}

void BatchState::set_clock(Clock clock)
{
    std::lock_guard lock(state_lock_);
    clock_ = std::move(clock);
}

int BatchState::max_resolution() const
{
    return resolution_choice().toInt();
}

} // namespace kestrova
