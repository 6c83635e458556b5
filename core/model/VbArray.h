/*
 * A fixed-size array whose valid indices run Lo..Hi rather than from 0, backed by std::array.
 * operator[] shifts each index by Lo, and iteration walks the elements from Lo up.
 */
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// Fixed array indexed Lo..Hi, as the records declare them ("(1 To 16)").
template <class T, int Lo, int Hi>
struct VbArray {
    static_assert(Hi >= Lo);
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr std::size_t count = static_cast<std::size_t>(Hi - Lo + 1);

    // Value-initialised, so Integer and Long elements start at zero.
    std::array<T, count> items{};

    T &operator[](int i)
    {
        assert(i >= Lo && i <= Hi);
        // Example: with Lo 1 and Hi 16, index 1 is items[0] and index 16 is items[15];
        // out-of-range indices are caught only while assert is active.
        return items[static_cast<std::size_t>(i - Lo)];
    }
    const T &operator[](int i) const
    {
        assert(i >= Lo && i <= Hi);
        return items[static_cast<std::size_t>(i - Lo)];
    }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    static constexpr std::size_t size() { return count; }

    bool operator==(const VbArray &) const = default;
};
