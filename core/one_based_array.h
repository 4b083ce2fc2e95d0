// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace bitlupe {

// Characters, bits and cells are counted from 1 throughout the lesson; this
// keeps the arithmetic in the code the same as on the blackboard.
template <typename T, std::size_t N> struct OneBasedArray {
    std::array<T, N> Items{};

    T& operator[](std::size_t i) { return Items[i - 1]; }
    const T& operator[](std::size_t i) const { return Items[i - 1]; }
};

// The same for the state's arrays of 65536 entries, whose entries start as zero bytes. They
// come from calloc: the system hands out their pages only when a conversion first writes
// them, so the arrays cost nothing while the window starts, and a short text touches few.
template <typename T, std::size_t N> class OneBasedZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "entries are copied as bytes and start as zero bytes");

public:
    OneBasedZeroedArray() : Items(Allocate()) {}
    OneBasedZeroedArray(const OneBasedZeroedArray& other) : Items(Allocate()) {
        std::memcpy(Items.get(), other.Items.get(), N * sizeof(T));
    }
    OneBasedZeroedArray& operator=(const OneBasedZeroedArray& other) {
        if (this != &other)
            std::memcpy(Items.get(), other.Items.get(), N * sizeof(T));
        return *this;
    }

    T& operator[](std::size_t i) { return Items[i - 1]; }
    const T& operator[](std::size_t i) const { return Items[i - 1]; }

    friend bool operator==(const OneBasedZeroedArray& a, const OneBasedZeroedArray& b) {
        return std::memcmp(a.Items.get(), b.Items.get(), N * sizeof(T)) == 0;
    }

private:
    struct Free {
        void operator()(T* items) const { std::free(items); }
    };

    static T* Allocate() {
        void* bytes = std::calloc(N, sizeof(T));
        if (bytes == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(bytes);
    }

    std::unique_ptr<T[], Free> Items;
};

} // namespace bitlupe
