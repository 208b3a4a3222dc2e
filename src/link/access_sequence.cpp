#include "link/access_sequence.h"

namespace {
constexpr char Sequence[] = "14927281";
static_assert(sizeof Sequence - 1 == AccessSequenceMatcher::Length);
} // namespace

bool AccessSequenceMatcher::feed(int keyCode)
{
    if (m_position >= Length)
        m_position = 0; // a completed sequence not yet reset starts over
    if (keyCode == Sequence[m_position]) {
        ++m_position;
        return m_position == Length;
    }
    m_position = 0;
    return false;
}
