// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "tests/ui/practice_lessons.h"
#include "ui/des_layout.h"
#include "ui/practice_banner.h"
#include "ui/practice_mode.h"
#include "ui/widgets/contrast.h"

#include <QAccessible>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace bitlupe::testing {
namespace {

constexpr int PracticePanel = layout::PanelIndex(layout::StatusPanel::Spare);

// The colour that most of a control's grabbed pixels have: the background it paints.
QRgb PaintedBackground(QWidget* control) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++seen[image.pixel(x, y)];
    return std::max_element(seen.begin(), seen.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The bit that the rule gives for a derived cell, from what the window shows around it.
std::string RuleBit(const TForm1& form, CellGrid grid, int n, bool evenParity) {
    if (grid == CellGrid::KeyBitEdits) {
        int ones = 0;
        for (int cell = n - 7; cell < n; ++cell)
            ones += form.ShownCellText(grid, cell) == "1";
        return (ones % 2 == 1) == evenParity ? "1" : "0";
    }
    const CellGrid source =
        grid == CellGrid::KeyPermutationPanels ? CellGrid::KeyBitEdits : CellGrid::BlockBitPanels;
    return form.ShownCellText(source, LabelNumber(grid, n));
}

// The derived cells in the order the class meets them: the left column (the key's parity
// bits) first, then the right one from top to bottom.
std::vector<std::pair<CellGrid, int>> ReadingOrder() {
    std::vector<std::pair<CellGrid, int>> order;
    for (int n = 8; n <= 64; n += 8)
        order.emplace_back(CellGrid::KeyBitEdits, n);
    for (const CellGrid grid : {CellGrid::IPBitPanels, CellGrid::HalvesPanels})
        for (int n = 1; n <= 8; ++n)
            order.emplace_back(grid, n);
    for (int n = 1; n <= 56; ++n)
        order.emplace_back(CellGrid::KeyPermutationPanels, n);
    return order;
}

bool IsBit(const std::string& text) {
    return text == "0" || text == "1";
}

class PracticeLessonTest : public FormTest, public ::testing::WithParamInterface<Lesson> {
protected:
    // The same lesson on a window of its own, without practice mode, drawing the same numbers.
    WindowText Plain() {
        auto random = std::make_unique<CyclingRandom>(Random->Draws);
        TForm1 plain(nullptr, std::move(random));
        plain.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&plain));
        PlayLesson(plain, GetParam());
        return Read(plain);
    }
};

TEST_P(PracticeLessonTest, HidesDerivedBitsRevealsThemByTheRuleAndLeavesThePlainWindow) {
    const bool even =
        std::count(GetParam().Steps.begin(), GetParam().Steps.end(), Step::ChooseEven) > 0;
    const WindowText plain = Plain();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->isActiveWindow(); }, 2000));

    EXPECT_EQ(Panel(PracticePanel), "") << "practice mode is off at start";
    Press(*Form, Qt::Key_F7);
    PlayLesson(*Form, GetParam());

    // Hidden where the plain window shows a derived bit, as plain everywhere else; the
    // lesson's commands read back the true bits.
    int hidden = 0;
    for (const auto& [place, shown] : plain.Cells) {
        const auto grid = static_cast<CellGrid>(std::get<0>(place));
        const int n = std::get<1>(place);
        SCOPED_TRACE(shown.second.toStdString());
        EXPECT_EQ(Form->CellText(grid, n), shown.first);
        if (TPracticeMode::Hideable(grid, n) && IsBit(shown.first)) {
            ++hidden;
            EXPECT_EQ(Form->ShownCellText(grid, n), "?");
            EXPECT_TRUE(Form->CellWidget(grid, n)->accessibleName().endsWith(", verdeckt"));
        } else {
            EXPECT_EQ(Form->ShownCellText(grid, n), shown.first);
        }
    }
    ASSERT_GT(hidden, 0);
    EXPECT_EQ(Panel(PracticePanel), QStringLiteral("Übungsmodus: %1 Bits verdeckt").arg(hidden));
    // The key with its parity bits hides each parity bit that its cell hides.
    const auto keyWithParity = [this, &plain] {
        QString line = plain.Fields.at(QStringLiteral("ParityEdit"));
        for (int group = 1; group <= 8 && !line.isEmpty(); ++group)
            if (Form->ShownCellText(CellGrid::KeyBitEdits, group * 8) == "?")
                line[(group - 1) * 9 + 7] = u'?';
        return line;
    };
    EXPECT_EQ(Form->ParityEdit->text(), keyWithParity());

    // F8 makes the next hidden cell current, F8 again reveals it; the first half one by one.
    // Of every three cells the class predicts two, one right and one wrong; the third it
    // reveals without a guess.
    const auto* outline = Form->findChild<QWidget*>("PracticeOutline");
    ASSERT_NE(outline, nullptr);
    int revealed = 0;
    int predicted = 0;
    int right = 0;
    std::map<std::pair<CellGrid, int>, std::string> signs; // the predicted cells
    const auto count = [&] {
        return predicted == 0 ? QString()
                              : QStringLiteral("; %1 von %2 richtig").arg(right).arg(predicted);
    };
    const auto stillHidden = [&] {
        return QStringLiteral("Übungsmodus: %1 Bit%2 verdeckt")
            .arg(hidden - revealed)
            .arg(hidden - revealed == 1 ? "" : "s");
    };
    for (const auto& [grid, n] : ReadingOrder()) {
        if (Form->ShownCellText(grid, n) != "?")
            continue;
        if (2 * revealed >= hidden)
            break;
        SCOPED_TRACE(Form->CellWidget(grid, n)->accessibleName().toStdString());
        QWidget* cell = Form->CellWidget(grid, n);
        const QString title = cell->accessibleName().section(QStringLiteral(", Position"), 0, 0);
        const QString place = cell->accessibleName().section(QStringLiteral(", verdeckt"), 0, 0);
        Press(*Form, Qt::Key_F8);
        EXPECT_EQ(Form->ShownCellText(grid, n), "?");
        // A disabled key bit cell cannot take the focus; the status bar names it.
        EXPECT_EQ(cell->hasFocus(), cell->isEnabled());
        EXPECT_EQ(Panel(PracticePanel).toStdString(),
                  (stillHidden() + QStringLiteral(", aktuell ") + title + count()).toStdString());
        EXPECT_TRUE(outline->isVisible());
        EXPECT_TRUE(outline->geometry().contains(
            QRect(cell->mapTo(outline->parentWidget(), QPoint(0, 0)), cell->size())));

        const std::string bit = RuleBit(*Form, grid, n, even);
        std::string guess;
        if (revealed % 3 != 0) {
            const bool rightGuess = revealed % 3 == 1;
            guess = rightGuess == (bit == "1") ? "1" : "0";
            // Where the focus is, as the class presses it: a key bit cell has none.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : Form.get(),
                            guess == "1" ? Qt::Key_1 : Qt::Key_0);
            QApplication::processEvents();
            EXPECT_EQ(Form->ShownCellText(grid, n), guess + "?");
            EXPECT_EQ(cell->accessibleName().toStdString(),
                      place.toStdString() + ", verdeckt, vorhergesagt " + guess);
            ++predicted;
            right += rightGuess;
            signs[{grid, n}] = rightGuess ? "✔" : "✘";
        }
        Press(*Form, Qt::Key_F8);
        ++revealed;
        const std::string sign = guess.empty() ? "" : signs.at({grid, n});
        EXPECT_EQ(Form->ShownCellText(grid, n), bit + sign);
        EXPECT_EQ(Form->CellText(grid, n), bit);
        EXPECT_EQ(Form->ParityEdit->text(), keyWithParity());
        EXPECT_EQ(cell->hasFocus(), cell->isEnabled());
        EXPECT_EQ(Panel(PracticePanel).toStdString(), (stillHidden() + count()).toStdString());
        QString told = place + QStringLiteral(", Bit ") + QString::fromStdString(bit);
        if (!guess.empty())
            told += guess == bit
                        ? QStringLiteral(", richtig vorhergesagt")
                        : QStringLiteral(", falsch vorhergesagt: ") + QString::fromStdString(guess);
        if (const auto source = SourceOf(grid, n)) {
            const QWidget* from = Form->CellWidget(source->Grid, source->Cell);
            EXPECT_TRUE(outline->isVisible());
            EXPECT_TRUE(outline->geometry().contains(
                QRect(from->mapTo(outline->parentWidget(), QPoint(0, 0)), from->size())));
            told += QStringLiteral(", aus ") +
                    from->accessibleName().section(QStringLiteral(", Position"), 0, 0);
        }
        EXPECT_EQ(cell->accessibleName().toStdString(), told.toStdString());
    }
    ASSERT_GT(predicted, 0);
    ASSERT_GT(right, 0);
    ASSERT_LT(right, predicted);

    // Shift+F8 reveals the rest: every cell as in the plain window, a predicted one with its
    // sign.
    Press(*Form, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Panel(PracticePanel).toStdString(), ("Übungsmodus" + count()).toStdString());
    for (const auto& [place, shown] : plain.Cells) {
        const auto grid = static_cast<CellGrid>(std::get<0>(place));
        const int n = std::get<1>(place);
        const auto sign = signs.find({grid, n});
        EXPECT_EQ(Form->ShownCellText(grid, n),
                  shown.first + (sign == signs.end() ? std::string() : sign->second))
            << shown.second.toStdString();
    }

    // Leaving practice mode gives the plain window, text for text.
    Press(*Form, Qt::Key_F7);
    EXPECT_FALSE(outline->isVisible());
    const WindowText practised = Read(*Form);
    EXPECT_EQ(practised.Panels, plain.Panels);
    EXPECT_EQ(practised.Fields, plain.Fields);
    EXPECT_EQ(practised.Cells, plain.Cells);
}

INSTANTIATE_TEST_SUITE_P(Lessons, PracticeLessonTest, ::testing::ValuesIn(PracticeLessons()),
                         [](const auto& info) { return std::string(info.param.Name); });

using PracticeModeTest = FormTest;

// Leaving practice mode in the middle: the hidden bits are revealed, not lost.
TEST_F(PracticeModeTest, LeavingWhileBitsAreHiddenShowsThem) {
    Press(*Form, Qt::Key_F7);
    Convert();
    const std::string ip = Row(CellGrid::IPBitPanels, 1);
    EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, 1), "?");
    Press(*Form, Qt::Key_F8);
    Press(*Form, Qt::Key_F7);
    EXPECT_EQ(Panel(PracticePanel), "");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, n), ip.substr(n - 1, 1));
    // Off, the commands show their bits at once.
    PressUp();
    EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, 1),
              Form->CellText(CellGrid::IPBitPanels, 1));
    EXPECT_NE(Form->ShownCellText(CellGrid::IPBitPanels, 1), "?");
}

// Turned on over a lesson on screen, it hides the derived bits already shown; off, they are back.
TEST_F(PracticeModeTest, TurnedOnOverAShownLessonItHidesTheDerivedBits) {
    Convert();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    const std::string ip = Row(CellGrid::IPBitPanels, 1);
    const std::string parity = Form->CellText(CellGrid::KeyBitEdits, 8);
    Press(*Form, Qt::Key_F7);
    EXPECT_EQ(Panel(PracticePanel), "Übungsmodus: 80 Bits verdeckt");
    for (const auto& [grid, number] :
         {std::pair{CellGrid::IPBitPanels, 1}, std::pair{CellGrid::HalvesPanels, 8},
          std::pair{CellGrid::KeyBitEdits, 8}, std::pair{CellGrid::KeyPermutationPanels, 56}})
        EXPECT_EQ(Form->ShownCellText(grid, number), "?") << number;
    EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, 9),
              Form->CellText(CellGrid::IPBitPanels, 9));
    Press(*Form, Qt::Key_F7);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, n), ip.substr(n - 1, 1));
    EXPECT_EQ(Form->ShownCellText(CellGrid::KeyBitEdits, 8), parity);
}

// A new block hides its derived bits again, and the reset clears them as it clears the rest.
TEST_F(PracticeModeTest, ANewBlockHidesAgainAndTheResetClears) {
    Press(*Form, Qt::Key_F7);
    Convert();
    Press(*Form, Qt::Key_F8);
    Press(*Form, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(Form->ShownCellText(CellGrid::HalvesPanels, 3),
              Form->CellText(CellGrid::HalvesPanels, 3));
    PressUp();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, n), "?");
        EXPECT_EQ(Form->ShownCellText(CellGrid::HalvesPanels, n), "?");
    }
    EXPECT_EQ(Panel(PracticePanel), "Übungsmodus: 16 Bits verdeckt");
    Press(*Form, Qt::Key_F8);
    Click(Form->RetryBitBtn);
    EXPECT_EQ(Panel(PracticePanel), "Übungsmodus");
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, n), "X");
    EXPECT_FALSE(Form->findChild<QWidget*>("PracticeOutline")->isVisible());
    // Nothing is left to reveal, and F8 makes nothing current.
    Press(*Form, Qt::Key_F8);
    EXPECT_EQ(Form->Practice().Current(), nullptr);
}

// A parity cell cannot take the focus; a 0 or 1 meant for it never lands in the input text.
TEST_F(PracticeModeTest, AParityBitIsPredictedEvenWhenTheInputHadTheFocus) {
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->isActiveWindow(); }, 2000));
    Press(*Form, Qt::Key_F7);
    RunLesson();
    const QString memo = Form->InputMemo->Text();
    Form->InputMemo->setFocus();
    Press(*Form, Qt::Key_F8);
    const TBitCell* current = Form->Practice().Current();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->Grid(), CellGrid::KeyBitEdits);
    ASSERT_EQ(current->Number(), 8);
    const std::string bit = Form->CellText(CellGrid::KeyBitEdits, 8);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : Form.get(), bit == "1" ? Qt::Key_1 : Qt::Key_0);
    EXPECT_EQ(Form->InputMemo->Text(), memo);
    EXPECT_EQ(Form->ShownCellText(CellGrid::KeyBitEdits, 8), bit + "?");
    Press(*Form, Qt::Key_F8);
    EXPECT_EQ(Form->ShownCellText(CellGrid::KeyBitEdits, 8), bit + "✔");
    EXPECT_TRUE(Panel(PracticePanel).endsWith("; 1 von 1 richtig"));
}

// The outline marks the current cell, and then the source of the revealed bit, at every zoom.
TEST_F(PracticeModeTest, TheOutlineFollowsItsCellWhenTheZoomChanges) {
    Press(*Form, Qt::Key_F7);
    Convert();
    const auto* outline = Form->findChild<QWidget*>("PracticeOutline");
    const auto surrounds = [outline](const QWidget* cell) {
        return outline->isVisible() &&
               outline->geometry().contains(
                   QRect(cell->mapTo(outline->parentWidget(), QPoint(0, 0)), cell->size()));
    };
    Press(*Form, Qt::Key_F8);
    QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->ZoomPercent() > 100; }, 2000));
    EXPECT_TRUE(surrounds(Form->CellWidget(CellGrid::IPBitPanels, 1)));
    Press(*Form, Qt::Key_F8);
    QTest::keyClick(Form.get(), Qt::Key_Plus, Qt::ControlModifier);
    const QWidget* source =
        Form->CellWidget(CellGrid::BlockBitPanels, LabelNumber(CellGrid::IPBitPanels, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return surrounds(source); }, 2000));
}

// A hidden cell's hint says where its bit comes from but neither that the cell is empty nor,
// for a parity bit, how many ones its group has with it.
TEST_F(PracticeModeTest, TheHintOfAHiddenCellGivesNothingAway) {
    const auto hint = [this](CellGrid grid, int n) {
        QWidget* widget = Form->CellWidget(grid, n);
        const QPoint local = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, local, widget->mapToGlobal(local));
        QApplication::sendEvent(widget, &help);
        return QToolTip::text();
    };
    Press(*Form, Qt::Key_F7);
    Convert();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    struct HiddenCell {
        CellGrid Grid;
        int Cell;
        const char* Where;
    };
    const HiddenCell cells[] = {{CellGrid::IPBitPanels, 1, "Blockposition 58"},
                                {CellGrid::HalvesPanels, 8, "Blockposition 2"},
                                {CellGrid::KeyBitEdits, 16, "Paritätsbit der Gruppe 2"},
                                {CellGrid::KeyPermutationPanels, 1, "Schlüsselposition 57"}};
    for (const HiddenCell& c : cells) {
        const QString text = hint(c.Grid, c.Cell);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Where)));
        EXPECT_TRUE(text.contains(QStringLiteral("Verdeckt im Übungsmodus: F8")));
        EXPECT_FALSE(text.contains(QStringLiteral("Noch leer")));
        EXPECT_FALSE(text.contains(QStringLiteral("Einsen")));
    }
    Press(*Form, Qt::Key_F8, Qt::ShiftModifier);
    for (const HiddenCell& c : cells)
        EXPECT_FALSE(hint(c.Grid, c.Cell).contains(QStringLiteral("Verdeckt")));
    EXPECT_TRUE(hint(CellGrid::KeyBitEdits, 16).contains(QStringLiteral("Einsen")));
}

// 0 and 1 predict the current bit wherever typing them means nothing; in a memo they are text.
TEST_F(PracticeModeTest, PredictionsAreShownMarkedByASignAndCounted) {
    Press(*Form, Qt::Key_F7);
    Convert();
    Press(*Form, Qt::Key_F8);
    const QString memo = Form->InputMemo->Text();
    Form->InputMemo->setFocus();
    QTest::keyClick(Form->InputMemo, Qt::Key_1);
    EXPECT_EQ(Form->InputMemo->Text().size(), memo.size() + 1);
    EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, 1), "?");
    Form->CellWidget(CellGrid::IPBitPanels, 1)->setFocus();

    // Right and wrong also differ in colour, from each other and from every cell of the grid,
    // equally strong against the grid's own cells (cell 9 keeps them: the lesson leaves it).
    const QRgb plain = PaintedBackground(Form->CellWidget(CellGrid::IPBitPanels, 9));
    EXPECT_EQ(PaintedBackground(Form->CellWidget(CellGrid::IPBitPanels, 2)), qRgb(255, 255, 0))
        << "a hidden cell is yellow, unlike one not yet computed";
    struct Guess {
        bool Right;
        const char* Sign;
        const char* Told;
        QRgb Background;
    };
    const Guess guesses[] = {{false, "✘", ", falsch vorhergesagt: ", qRgb(255, 192, 192)},
                             {true, "✔", ", richtig vorhergesagt", qRgb(192, 220, 192)},
                             {true, "✔", ", richtig vorhergesagt", qRgb(192, 220, 192)},
                             {false, "✘", ", falsch vorhergesagt: ", qRgb(255, 192, 192)}};
    for (const Guess& guess : guesses)
        EXPECT_GE(ContrastRatio(QColor(guess.Background), QColor(plain)), 3.0);
    int cell = 1;
    for (const Guess& guess : guesses) {
        const std::string bit = Form->CellText(CellGrid::IPBitPanels, cell);
        const std::string guessed = guess.Right == (bit == "1") ? "1" : "0";
        if (cell > 1)
            Press(*Form, Qt::Key_F8);
        QTest::keyClick(QApplication::focusWidget(), guessed == "1" ? Qt::Key_1 : Qt::Key_0);
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, cell), guessed + "?");
        EXPECT_EQ(PaintedBackground(Form->CellWidget(CellGrid::IPBitPanels, cell)),
                  qRgb(0, 255, 255))
            << "a predicted cell is aqua";
        EXPECT_EQ(Form->CellText(CellGrid::IPBitPanels, cell), bit);
        Press(*Form, Qt::Key_F8);
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, cell), bit + guess.Sign);
        EXPECT_EQ(Form->CellText(CellGrid::IPBitPanels, cell), bit);
        EXPECT_EQ(PaintedBackground(Form->CellWidget(CellGrid::IPBitPanels, cell)),
                  guess.Background)
            << "cell " << cell;
        EXPECT_TRUE(Form->CellWidget(CellGrid::IPBitPanels, cell)
                        ->accessibleName()
                        .contains(QString::fromUtf8(guess.Told) +
                                  (guess.Right ? "" : QString::fromStdString(guessed))));
        ++cell;
    }
    EXPECT_EQ(Panel(PracticePanel), "Übungsmodus: 12 Bits verdeckt; 2 von 4 richtig");
    EXPECT_EQ(Form->InputMemo->Text().size(), memo.size() + 1);

    // Leaving shows the plain bits, without signs and in the grid's colours.
    Press(*Form, Qt::Key_F7);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, n),
                  Form->CellText(CellGrid::IPBitPanels, n));
        EXPECT_EQ(PaintedBackground(Form->CellWidget(CellGrid::IPBitPanels, n)), plain)
            << "cell " << n;
    }
    EXPECT_NE(Form->ShownCellText(CellGrid::IPBitPanels, 1), "?");
}

// What practice mode tells, step by step: each change once, when it is complete, and nothing
// where nothing changed.
TEST_F(PracticeModeTest, TellsEveryChangeOnceItIsComplete) {
    TPracticeMode& practice = Form->Practice();
    std::vector<std::string> told;
    const auto name = [](const TBitCell* cell) {
        return cell == nullptr ? std::string("none") : cell->Widget()->objectName().toStdString();
    };
    QObject::connect(&practice, &TPracticeMode::Switched, Form.get(),
                     [&told](bool on) { told.push_back(on ? "on" : "off"); });
    QObject::connect(&practice, &TPracticeMode::HiddenChanged, Form.get(),
                     [&told] { told.push_back("hidden"); });
    QObject::connect(&practice, &TPracticeMode::CurrentChanged, Form.get(),
                     [&](const TBitCell* cell) { told.push_back("current " + name(cell)); });
    QObject::connect(&practice, &TPracticeMode::Predicted, Form.get(),
                     [&](const TBitCell& cell, const QString& bit) {
                         told.push_back("predicted " + name(&cell) + " " + bit.toStdString());
                     });
    QObject::connect(&practice, &TPracticeMode::Revealed, Form.get(),
                     [&](const TBitCell& cell, TPracticeMode::Verdict verdict) {
                         const char* said[] = {"unpredicted", "right", "wrong"};
                         told.push_back("revealed " + name(&cell) + " " +
                                        said[static_cast<int>(verdict)]);
                     });
    const auto guess = [this](int cell, bool right) {
        const bool one = (Form->CellText(CellGrid::IPBitPanels, cell) == "1") == right;
        QTest::keyClick(Form.get(), one ? Qt::Key_1 : Qt::Key_0);
        return std::string(one ? "1" : "0");
    };
    // Off, every hidden bit is revealed in reading order, without a guess.
    const auto revealedRows = [] {
        std::vector<std::string> all;
        for (const char* grid : {"IPBitPanels", "HalvesPanels"})
            for (int n = 1; n <= 8; ++n)
                all.insert(all.end(),
                           {"revealed " + std::string(grid) + std::to_string(n) + " unpredicted",
                            "hidden"});
        return all;
    };
    struct Step {
        const char* Name;
        std::function<std::vector<std::string>()> Do; // what it should tell
    };
    const Step steps[] = {
        {"on",
         [&] {
             Press(*Form, Qt::Key_F7);
             return std::vector<std::string>{"on"};
         }},
        {"convert",
         [&] {
             Convert();
             return std::vector<std::string>(16, "hidden");
         }},
        {"next",
         [&] {
             Press(*Form, Qt::Key_F8);
             return std::vector<std::string>{"current IPBitPanels1"};
         }},
        {"right guess",
         [&] { return std::vector<std::string>{"predicted IPBitPanels1 " + guess(1, true)}; }},
        {"reveal",
         [&] {
             Press(*Form, Qt::Key_F8);
             return std::vector<std::string>{"revealed IPBitPanels1 right", "hidden",
                                             "current none"};
         }},
        {"next and reveal unguessed",
         [&] {
             Press(*Form, Qt::Key_F8);
             Press(*Form, Qt::Key_F8);
             return std::vector<std::string>{"current IPBitPanels2",
                                             "revealed IPBitPanels2 unpredicted", "hidden",
                                             "current none"};
         }},
        {"wrong guess",
         [&] {
             Press(*Form, Qt::Key_F8);
             const std::string bit = guess(3, false);
             Press(*Form, Qt::Key_F8);
             return std::vector<std::string>{
                 "current IPBitPanels3", "predicted IPBitPanels3 " + bit,
                 "revealed IPBitPanels3 wrong", "hidden", "current none"};
         }},
        // The next block hides the three revealed bits again and takes the current cell away;
        // the bits still hidden stay so, without a word.
        {"next block",
         [&] {
             EXPECT_EQ(practice.PredictedCount(), 2);
             EXPECT_EQ(practice.RightCount(), 1);
             Press(*Form, Qt::Key_F8);
             PressUp();
             return std::vector<std::string>{"current IPBitPanels4", "hidden", "hidden", "hidden",
                                             "current none"};
         }},
        {"off",
         [&] {
             Press(*Form, Qt::Key_F7);
             std::vector<std::string> all = revealedRows();
             all.push_back("off");
             return all;
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        told.clear();
        const std::vector<std::string> expected = step.Do();
        QApplication::processEvents();
        EXPECT_EQ(told, expected);
    }
    EXPECT_EQ(practice.PredictedCount(), 0) << "the tally starts afresh with practice mode";
}

// The keypad's 0 and 1 predict as the digits above the letters do; in a memo they are typed.
TEST_F(PracticeModeTest, TheKeypadDigitsPredictToo) {
    Press(*Form, Qt::Key_F7);
    Convert();
    Form->InputMemo->setFocus();
    const QString memo = Form->InputMemo->Text();
    QTest::keyClick(Form->InputMemo, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(Form->InputMemo->Text().size(), memo.size() + 1);
    EXPECT_EQ(Form->InputMemo->Text().count('1'), memo.count('1') + 1);

    struct KeypadDigit {
        Qt::Key Key;
        const char* Bit;
    };
    const KeypadDigit digits[] = {{Qt::Key_0, "0"}, {Qt::Key_1, "1"}};
    int cell = 1;
    for (const KeypadDigit& digit : digits) {
        SCOPED_TRACE(digit.Bit);
        Press(*Form, Qt::Key_F8);
        ASSERT_NE(Form->Practice().Current(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), digit.Key, Qt::KeypadModifier);
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, cell), std::string(digit.Bit) + "?");
        Press(*Form, Qt::Key_F8);
        const bool right = Form->CellText(CellGrid::IPBitPanels, cell) == digit.Bit;
        EXPECT_EQ(Form->ShownCellText(CellGrid::IPBitPanels, cell),
                  Form->CellText(CellGrid::IPBitPanels, cell) + (right ? "✔" : "✘"));
        ++cell;
    }
    EXPECT_TRUE(Panel(PracticePanel).endsWith(QStringLiteral(" von 2 richtig")));
    EXPECT_EQ(Form->InputMemo->Text().size(), memo.size() + 1);
}

// The last bit of a part revealed, the banner's standing line gives the summary of the exercise
// and keeps it: the hidden bits' count, which the reveal changes too, does not write over it.
TEST_F(PracticeModeTest, TheSummaryStandsOnceTheLastBitOfThePartIsRevealed) {
    PlayLesson(*Form, {"key", "", {Step::MakeKey, Step::Parity}});
    Press(*Form, Qt::Key_F7);
    Press(*Form, Qt::Key_F7, Qt::ShiftModifier);
    Press(*Form, Qt::Key_F7, Qt::ShiftModifier);
    ASSERT_EQ(Form->Practice().Part(), PracticePart::ParityBits);
    const auto* banner = Form->findChild<TPracticeBanner*>();
    ASSERT_NE(banner, nullptr);
    for (int n = 8; n <= 64; n += 8) {
        SCOPED_TRACE(n);
        Press(*Form, Qt::Key_F8);
        ASSERT_NE(Form->Practice().Current(), nullptr);
        ASSERT_EQ(Form->Practice().Current()->Widget(), Form->CellWidget(CellGrid::KeyBitEdits, n));
        // Right but for the first parity bit.
        const bool one = (RuleBit(*Form, CellGrid::KeyBitEdits, n, false) == "1") == (n > 8);
        QTest::keyClick(QApplication::focusWidget(), one ? Qt::Key_1 : Qt::Key_0);
        Press(*Form, Qt::Key_F8);
    }
    QApplication::processEvents();
    EXPECT_EQ(
        banner->Standing().toStdString(),
        "Übung fertig: Parität 7 von 8 richtig; Die meisten Fehler: Parität (1 von 8 falsch)");
}

} // namespace
} // namespace bitlupe::testing
