// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ConvertInput on arbitrary bytes and lengths up to past the capacity, one to three
// conversions on the same state, as the window runs them.
#include "core/des_state.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/test_random.h"

#include <array>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <random>
#include <string>

namespace bitlupe::fuzz {
namespace {

// Repeatable per input; the conversion may ask only for the 223 padding codes.
auto PaddingRandom(std::uint32_t seed) {
    // The engine lives inside the returned generator, so its sequence runs on from one conversion
    // to the next. With the seed taken from the input, a replay draws the same padding again.
    return testing::DrawnRandom(
        [draw = testing::EngineModulo<std::minstd_rand>(seed)](int n) mutable {
            // 223 is the number of codes from 32 to 254, the range CheckConverted demands of an
            // added character. A request for another range stops the run before a number is drawn.
            FUZZ_CHECK(n == 223);
            return draw(n);
        });
}

// Everything but the character count.
bool SameTextsAndKeys(const TDesState& a, const TDesState& b) {
    // The count is left out because CheckEmpty expects it to change while the rest stays;
    // CheckRefused compares it separately.
    return a.InputText == b.InputText && a.CharCodes == b.CharCodes && a.CharBits == b.CharBits &&
           a.BitString == b.BitString && a.CurrentBlock == b.CurrentBlock && a.Key56 == b.Key56 &&
           a.Key64 == b.Key64;
}

// Runs for a text longer than MaxCharCount. The previous conversion must survive completely, its
// character count included, so a refusal after a good conversion leaves that lesson in place.
void CheckRefused(const TDesState& before, const TDesState& after, const TConversionResult& r) {
    // Refused: not empty, and nothing in the result.
    FUZZ_CHECK(!r.InputEmpty && r.BlockCount == 0);
    FUZZ_CHECK(r.AddedChars.empty() && r.CodeLine.empty() && r.BitPatternLine.empty());
    FUZZ_CHECK(SameTextsAndKeys(before, after) && after.CharCount == before.CharCount);
}

// Differs from a refusal in two ways: InputEmpty is set, and CharCount drops to 0. The texts stay,
// so after a conversion that gave 16 characters InputText still holds 16 while the count says 0.
void CheckEmpty(const TDesState& before, const TDesState& after, const TConversionResult& r) {
    FUZZ_CHECK(r.InputEmpty);
    FUZZ_CHECK(r.AddedChars.empty() && r.CodeLine.empty() && r.BitPatternLine.empty());
    FUZZ_CHECK(r.BitCount == 0 && r.CodeDigitCount == 0 && r.BlockCount == 0);
    FUZZ_CHECK(r.BlockCountText == "0");
    FUZZ_CHECK(SameTextsAndKeys(before, after) && after.CharCount == 0);
}

// Takes the text as it was handed in, 1 to MaxCharCount characters long, and derives from it what
// state and result must hold. The later indexing relies on the size checks made first.
void CheckConverted(const std::string& text, const TDesState& after, const TConversionResult& r) {
    FUZZ_CHECK(!r.InputEmpty && r.BlockCount > 0);
    const std::size_t n = after.CharCount;
    FUZZ_CHECK(after.InputText.size() == n);
    // The upper bound covers the padded length too: filling up the last block must not carry an
    // accepted text past the capacity.
    FUZZ_CHECK(n % 8 == 0 && n >= 8 && n <= MaxCharCount);
    // The outer modulo is for texts that already fill their blocks: 5 characters need 8 - 5 = 3
    // more, while 16 give 8 - 0 = 8, which must become 0.
    FUZZ_CHECK(r.AddedChars.size() == (8 - text.size() % 8) % 8);
    FUZZ_CHECK(after.InputText == text + r.AddedChars);
    for (const char c : r.AddedChars) {
        // Plain char may be signed, and a code such as 200 would then compare as negative.
        const auto code = static_cast<unsigned char>(c);
        FUZZ_CHECK(code >= 32 && code <= 254);
    }

    FUZZ_CHECK(after.BitString.size() == 8 * n && IsBitText(after.BitString));
    // Each character takes three decimal digits and a blank here, and eight bits and a blank in
    // the pattern line, the last character included.
    FUZZ_CHECK(r.CodeLine.size() == 4 * n);
    FUZZ_CHECK(r.BitPatternLine.size() == 9 * n);
    // Built once, on the first converted text, since making two strings for each character of a
    // text near the capacity would slow every run.
    static const auto expected = [] {
        std::array<std::pair<std::string, std::string>, 256> digits;
        for (int code = 0; code < 256; ++code)
            digits[code] = {BinaryDigits(code), DecimalDigits(code)};
        return digits;
    }();
    // CharCodes and CharBits count from 1, the strings from 0. For i = 2 the bits are at 8 to 15
    // of BitString, the code at 4 to 6 of CodeLine with its blank at 7, and the pattern at 9 to 16
    // with its blank at 17.
    for (std::size_t i = 1; i <= n; ++i) {
        const auto code = static_cast<unsigned char>(after.InputText[i - 1]);
        const auto& [bits, decimal] = expected[code];
        FUZZ_CHECK(after.CharCodes[i] == code);
        FUZZ_CHECK(after.CharBits[i] == bits);
        FUZZ_CHECK(after.BitString.compare(8 * (i - 1), 8, bits) == 0);
        FUZZ_CHECK(r.CodeLine.compare(4 * (i - 1), 3, decimal) == 0 &&
                   r.CodeLine[4 * i - 1] == ' ');
        FUZZ_CHECK(r.BitPatternLine.compare(9 * (i - 1), 8, bits) == 0 &&
                   r.BitPatternLine[9 * i - 1] == ' ');
    }

    // The counts cover the padded text but no blanks: 12 characters become 16, which makes 128
    // bits, 48 code digits and 2 blocks.
    FUZZ_CHECK(r.BitCount == static_cast<int>(8 * n));
    FUZZ_CHECK(r.CodeDigitCount == static_cast<int>(3 * n));
    FUZZ_CHECK(r.BlockCount == static_cast<int>(n / 8));
    FUZZ_CHECK(r.BlockCountText == std::to_string(n / 8));
}

// Whole patterns are appended until the length is reached, then the surplus is cut: "abc" for 7
// gives "abcabca". An empty pattern is replaced by "A", as appending nothing would never end the
// loop.
std::string Repeated(const std::string& pattern, std::size_t length) {
    std::string text;
    text.reserve(length);
    while (text.size() < length)
        text += pattern.empty() ? std::string("A") : pattern;
    text.resize(length);
    return text;
}

} // namespace
} // namespace bitlupe::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bitlupe;
    using namespace bitlupe::fuzz;
    // Once the bytes run out, the provider answers with the lowest value of a range and with empty
    // strings, so even an empty input runs one conversion, of an empty text.
    FuzzedDataProvider input(data, size);
    auto random = PaddingRandom(input.ConsumeIntegral<std::uint32_t>());
    // The record is 2 MB; a fresh one per input would cost more than the checks. Entries
    // above the character count are left over, as in the window, and never read.
    static const auto state = std::make_unique<TDesState>();
    // The record outlives the call, so what the checks depend on is set back here; otherwise a
    // failure could hang on earlier inputs and not repeat from the saved one.
    state->InputText.clear();
    state->CharCount = 0;
    state->BitString.clear();
    state->CurrentBlock = 1;
    // Recognisable texts rather than empty ones, so that a conversion that clears or rewrites a
    // key is noticed.
    state->Key56 = "key without parity";
    state->Key64 = "key with parity";

    const int conversions = input.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < conversions; ++i) {
        const bool last = i + 1 == conversions;
        std::string text;
        // One choice in eight is the empty text, one a length near the capacity, and the other six
        // take their text straight from the input.
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            break;
        case 1: {
            // Lengths around the capacity without inputs of that size.
            const auto length =
                input.ConsumeIntegralInRange<std::size_t>(MaxCharCount - 16, MaxCharCount + 16);
            text = Repeated(input.ConsumeRandomLengthString(16), length);
            break;
        }
        default:
            // Taking all remaining bytes is left to the last conversion, because an earlier one
            // would starve those after it.
            text = last ? input.ConsumeRemainingBytesAsString() : input.ConsumeRandomLengthString();
        }

        // The whole record is copied only where all of it must stay as it was.
        const bool unchangedExpected = text.empty() || text.size() > MaxCharCount;
        // Stays null for an ordinary conversion. It is dereferenced below only under the two
        // conditions that also make the copy, so these must change together.
        const std::unique_ptr<TDesState> before =
            unchangedExpected ? std::make_unique<TDesState>(*state) : nullptr;
        // A successful conversion rewrites the texts but must leave the keys and the selected
        // block alone; these small copies show that without copying the record.
        const std::string key56 = state->Key56;
        const std::string key64 = state->Key64;
        const std::int32_t block = state->CurrentBlock;

        const TConversionResult result = ConvertInput(*state, text, random);
        if (text.empty()) {
            CheckEmpty(*before, *state, result);
        } else if (text.size() > MaxCharCount) {
            CheckRefused(*before, *state, result);
        } else {
            FUZZ_CHECK(state->Key56 == key56 && state->Key64 == key64 &&
                       state->CurrentBlock == block);
            CheckConverted(text, *state, result);
        }
    }
    return 0;
}
