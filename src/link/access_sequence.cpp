#include "link/access_sequence.h"

namespace {
constexpr char Sequence[] = "14927281";
static_assert(sizeof Sequence - 1 == AccessSequenceMatcher::Length);
} // namespace

bool AccessSequenceMatcher::feed(int keyCode)
{
    if (position_ >= Length)
        position_ = 0; // a completed sequence not yet reset starts over
    if (keyCode == Sequence[position_]) {
        ++position_;
        return position_ == Length;
    }
    position_ = 0;
    return false;
}
