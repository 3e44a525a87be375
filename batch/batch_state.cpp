#include "batch_state.h"

namespace kestrova {

QString BatchState::input_folder() const
{
    std::lock_guard lock(state_lock_);
    return input_folder_;
}

void BatchState::set_input_folder(const QString &folder)
{
    std::lock_guard lock(state_lock_);
    input_folder_ = folder;
}

QString BatchState::output_folder() const
{
    std::lock_guard lock(state_lock_);
    return output_folder_;
}

void BatchState::set_output_folder(const QString &folder)
{
    std::lock_guard lock(state_lock_);
    output_folder_ = folder;
}

QString BatchState::resolution_choice() const
{
    std::lock_guard lock(state_lock_);
    return resolution_choice_;
}

void BatchState::set_resolution_choice(const QString &choice)
{
    std::lock_guard lock(state_lock_);
    resolution_choice_ = choice;
}

int BatchState::max_resolution() const
{
    return resolution_choice().toInt();
}

} // namespace kestrova
