// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>

#include <cstddef>
#include <unordered_map>
#include <utility>

// Hashes a key with the qHash that is declared beside its type.
struct TQtKeyHash {
    template <typename Key> std::size_t operator()(const Key& key) const { return qHash(key); }
};

// Remembers results that take long to make and are asked for again and again with the same few
// arguments: drawn pictures, laid-out texts, coloured palettes, legible colours. Every cache of
// the program is one of these, kept for the life of the program and shared by its windows.
//
// It holds at most Limit results. Once full it is emptied and fills again with what is asked
// for from then on: the window asks for a few hundred results at one zoom, so a full cache
// means that most of what it holds belongs to zooms or screens no longer in use. The largest
// results, cell pictures of at most 64 x 64 pixels, then take some 16 MiB at the most.
template <typename Key, typename Value, typename Hash = TQtKeyHash> class TBoundedCache {
public:
    static constexpr std::size_t Limit = 1024;

    // The result for the key, made by make() unless it is held already.
    template <typename Make> Value Get(const Key& key, Make&& make) {
        if (const auto found = Results.find(key); found != Results.end())
            return found->second;
        if (Results.size() >= Limit)
            Results.clear();
        return Results.emplace(key, std::forward<Make>(make)()).first->second;
    }

private:
    std::unordered_map<Key, Value, Hash> Results;
};
