#pragma once

#include <QList>

#include <bitset>

// A set of the numbers 1..N (zones, partitions, addresses...). Numbers outside
// 1..N are never members: setting one is ignored, asking for one gives false.
template<int N>
class NumberSet
{
public:
    static constexpr int Size = N;

    NumberSet() = default;
    NumberSet(std::initializer_list<int> numbers)
    {
        for (int k : numbers)
            set(k);
    }

    bool contains(int k) const { return k >= 1 && k <= N && bits_[size_t(k - 1)]; }
    void set(int k, bool on = true)
    {
        if (k >= 1 && k <= N)
            bits_[size_t(k - 1)] = on;
    }
    void reset(int k) { set(k, false); }
    void clear() { bits_.reset(); }
    bool isEmpty() const { return bits_.none(); }
    int count() const { return int(bits_.count()); }

    // Members in ascending order.
    QList<int> toList() const
    {
        QList<int> out;
        for (int k = 1; k <= N; ++k)
            if (contains(k))
                out.append(k);
        return out;
    }

    NumberSet &operator|=(const NumberSet &other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    friend NumberSet operator|(NumberSet a, const NumberSet &b) { return a |= b; }
    friend NumberSet operator&(NumberSet a, const NumberSet &b)
    {
        a.bits_ &= b.bits_;
        return a;
    }
    friend bool operator==(const NumberSet &a, const NumberSet &b) { return a.bits_ == b.bits_; }

private:
    std::bitset<size_t(N)> bits_;
};
