// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace bitlupe {

// Whether a table of descriptions, looked up by an enum's value, holds one entry for each of the
// enum's values in the enum's order: entry i describes values[i], and values[i] is i. Checked at
// compile time, so that a value added to the enum cannot read another value's description.
template <typename Table, typename Values, typename Field>
constexpr bool FollowsTheEnum(const Table& table, const Values& values, Field field) {
    if (table.size() != values.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (table[i].*field != values[i] || static_cast<std::size_t>(values[i]) != i)
            return false;
    return true;
}

} // namespace bitlupe
