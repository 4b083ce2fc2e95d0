// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a worksheet on the clipboard and stays its owner, for an office program to paste it: the
// window's starting text converted, block 2 chosen, a key made and given odd parity, all from a
// fixed seed. The first argument names the part (all, ip, parity, pc1), the second how many
// seconds the driver keeps the clipboard (0: it ends at once); a third names a PNG file for the
// same picture. Once the picture is on the clipboard it prints "ready WIDTH HEIGHT".
#include "core/block_views.h"
#include "ui/application.h"
#include "ui/des_layout.h"
#include "ui/widgets/windows1252.h"
#include "ui/worksheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// The parts by the names a test gives them.
struct PartName {
    std::string_view Name;
    bitlupe::PracticePart Part;
};
constexpr std::array PartNames = std::to_array<PartName>({
    {"all", bitlupe::PracticePart::AllDerived},
    {"ip", bitlupe::PracticePart::IpRowAndL0},
    {"parity", bitlupe::PracticePart::ParityBits},
    {"pc1", bitlupe::PracticePart::PermutedChoice1},
});

// Stores nothing: the driver's lesson needs its state, not cells.
class NoCells final : public bitlupe::CellAccess {
public:
    void SetCellText(bitlupe::CellGrid, int, std::string_view) override {}
    std::string CellText(bitlupe::CellGrid, int) const override { return {}; }
};

} // namespace

int main(int argc, char** argv) {
    bitlupe::TApplication application(argc, argv);
    const std::string_view name = argc > 1 ? argv[1] : "all";
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const auto found = std::find_if(PartNames.begin(), PartNames.end(),
                                    [name](const PartName& part) { return part.Name == name; });
    if (found == PartNames.end()) {
        std::fprintf(stderr, "unknown part %s\n", argv[1]);
        return 2;
    }

    auto state = std::make_unique<bitlupe::TDesState>();
    bitlupe::ClockRandomGenerator random;
    random.Seed(1977);
    const std::string_view text = bitlupe::layout::InputMemoText;
    const TEncodeResult encoded =
        ToWindows1252(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    bitlupe::ConvertInput(*state, encoded.Bytes, random);
    NoCells cells;
    bitlupe::SelectBlock(*state, 2, cells);
    bitlupe::GenerateKey(*state, random);
    bitlupe::AddParityBits(*state, bitlupe::ParityKind::Odd);

    const QImage sheet = bitlupe::MakeWorksheet(*state, found->Part);
    bitlupe::CopyWorksheet(*state, found->Part);
    if (argc > 3 && !sheet.save(QString::fromLocal8Bit(argv[3])))
        return 1;
    std::printf("ready %d %d\n", sheet.width(), sheet.height());
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
    return bitlupe::TApplication::exec();
}
