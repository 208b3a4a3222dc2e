#pragma once

// The hidden key sequence of the About box that opens the program-code
// write. Every key-down is compared with the next digit of the sequence; a
// mismatch starts over (that key is not tried against the first digit).

#include <QString>

class AccessSequenceMatcher
{
public:
    static constexpr int Length = 8;

    // Feeds one key code (Qt key codes of the digit keys are the digit
    // characters). True when this key completed the sequence.
    bool feed(int keyCode);
    int position() const { return position_; }
    // After the file dialog was cancelled or the write ended.
    void reset() { position_ = 0; }

private:
    int position_ = 0;
};
