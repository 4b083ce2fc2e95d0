// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_tables.h"
#include "tests/ui/form_fixture.h"

#include <functional>

namespace bitlupe::testing {
namespace {

// Drives the window's commands through the FormTest helpers and compares edits, panels, grid
// cells, enabled controls and the program state with expected values. A conversion fills the input
// text up to whole blocks of eight characters, turns it into bits and shows one block in the
// cells, which the arrows then step through. On the key side a 56-bit key is made, and the parity
// command extends it to 64 bits. A reset rewrites what is shown but keeps the state behind it, so
// later commands can still work on earlier text and keys. Many expectations therefore depend on
// the exact order of commands in a test.
class CommandsTest : public FormTest {
protected:
    // The fields are filled and compared by position. They are all bool, so two swapped entries
    // still compile; a new control has to be added at the same place here, in Enabled() and in
    // every braced list in the tests.
    struct EnabledStates {
        bool BinaryBitBtn, DeleteBitBtn, UpDown, Direction, InputMemo, Encrypt, Decrypt,
            CurrentCipher, RandomKey, Parity, KeyPermutation;
        // GoogleTest has no printer for this struct and shows a failed comparison as raw bytes,
        // one per field in the order declared above.
        bool operator==(const EnabledStates&) const = default;
    };
    EnabledStates Enabled() const {
        return {Form->BinaryBitBtn->isEnabled(),
                Form->DeleteBitBtn->isEnabled(),
                Form->CharacterBlockUpDown->isEnabled(),
                Form->DirectionRadioGroup->isEnabled(),
                Form->InputMemo->isEnabled(),
                Form->EncryptBitBtn->isEnabled(),
                Form->DecryptBitBtn->isEnabled(),
                Form->CurrentCipherBitBtn->isEnabled(),
                Form->RandomKeyBitBtn->isEnabled(),
                Form->ParityBitBtn->isEnabled(),
                Form->KeyPermutationBitBtn->isEnabled()};
    }
};

TEST_F(CommandsTest, ConversionOfTheStartingText) {
    const SeenMessageBox seen = Convert();
    EXPECT_FALSE(seen.Seen);
    const TDesState& state = Form->State();
    // The starting text has 92 characters in the converted form, so four are added to reach 96,
    // the next multiple of eight. Each draw plus 32 is a character code: 33 gives 65, the letter
    // A, and 0 gives 32, a space.
    ASSERT_EQ(state.CharCount, 96);
    // Draws 33, 1, 94, 0 give the codes 65, 33, 126 and 32.
    EXPECT_EQ(Form->AddittionalEdit->text(), "A!~ ");
    EXPECT_TRUE(Form->InputMemo->Text().endsWith("lässt.\r\nA!~ "));
    EXPECT_EQ(Form->InputMemo->EncodedText().Bytes, state.InputText);
    // These figures all follow from 96 characters: 96 * 8 = 768 bits, 96 / 8 = 12 blocks and 96 *
    // 3 = 288 decimal digits.
    EXPECT_EQ(Form->InputEdit->text(), "96");
    EXPECT_EQ(Form->BinaryEdit->text(), "768");
    EXPECT_EQ(Form->EightBitGroupsEdit->text(), "12");
    EXPECT_EQ(Form->ASCIIEdit->text(), "288");
    EXPECT_EQ(Panel(3), "96");
    EXPECT_EQ(Panel(5), "1");
    EXPECT_EQ(Form->CharacterBlockUpDown->Max(), 12);
    EXPECT_TRUE(Form->ASCIIInputMemo->Text().startsWith("086 101 114 "));
    // Three digits and a space for each character, with a space after the last one too. The binary
    // memo below works the same way, with eight bits and a space.
    EXPECT_EQ(Form->ASCIIInputMemo->Text().size(), 4 * 96);
    EXPECT_TRUE(Form->BinaryInputMemo->Text().startsWith("01010110 01100101 "));
    EXPECT_EQ(Form->BinaryInputMemo->Text().size(), 9 * 96);
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01010110"); // V
    // The left half is the first 32 bits of the initial permutation, so the first eight cells of
    // both grids have to agree.
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), Row(CellGrid::HalvesPanels, 1));
    EXPECT_EQ(Form->CellText(CellGrid::HalvesPanels, 9), "X");
    // After a conversion only the block arrows, the input memo and the key button can be used. The
    // direction is locked until a reset.
    EXPECT_EQ(Enabled(), (EnabledStates{false, false, true, false, true, false, false, false, true,
                                        false, false}));
}

// Unlike a refused text, an empty one still runs part of the command: the counts become 0 and
// controls are switched, although a message box appears.
TEST_F(CommandsTest, EmptyInputShowsTheMessageAndCountsZero) {
    SetInput("");
    const SeenMessageBox seen = Convert();
    ASSERT_TRUE(seen.Seen);
    ExpectEmptyInputBox(seen);
    EXPECT_FALSE(seen.BinaryBitBtnEnabled);
    EXPECT_TRUE(seen.UpDownEnabled);

    for (QString text : {Form->BinaryEdit->text(), Form->EightBitGroupsEdit->text(),
                         Form->ASCIIEdit->text(), Panel(3)})
        EXPECT_EQ(text, "0");
    // The input count is not among the values set to zero; it still shows the text it had before
    // the command.
    EXPECT_EQ(Form->InputEdit->text(), "93");
    EXPECT_EQ(Form->CharacterBlockUpDown->Max(), 100);
    EXPECT_FALSE(Form->BinaryBitBtn->isEnabled());
    EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
    EXPECT_FALSE(Form->DirectionRadioGroup->isEnabled());
    EXPECT_TRUE(Form->CharacterBlockUpDown->isEnabled());
    EXPECT_EQ(Form->CellText(CellGrid::BlockBitPanels, 1), "X");

    // Blocks without bits behind them change no cell.
    PressUp();
    EXPECT_EQ(Form->State().CurrentBlock, 2);
    EXPECT_EQ(Form->CellText(CellGrid::BlockBitPanels, 1), "X");
}

// The reset empties the memo but not the converted text in the state. The empty conversion that
// follows reports 0 bits, yet fills the cells from the earlier sixteen characters: first D
// (01000100), then after one step A (01000001) from block 2.
TEST_F(CommandsTest, EmptyConversionAfterResetShowsTheEarlierText) {
    SetInput("DES 1977ABCDEFGH");
    Convert();
    Click(Form->RetryBitBtn);
    EXPECT_EQ(Form->InputMemo->Text(), "");
    const SeenMessageBox seen = Convert();
    EXPECT_TRUE(seen.Seen);
    EXPECT_EQ(Form->BinaryEdit->text(), "0");
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01000100");
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "00000111");
    EXPECT_EQ(Form->CharacterBlockUpDown->Max(), 2);
    PressUp();
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01000001");
}

TEST_F(CommandsTest, WholeBlocksGainNothing) {
    SetInput("DES 1977");
    Convert();
    EXPECT_EQ(Form->AddittionalEdit->text(), "");
    EXPECT_EQ(Form->InputMemo->Text(), "DES 1977");
    // With eight characters nothing is missing from the block, so the random source must not be
    // asked at all. An unneeded draw would shift the values that later draws receive.
    EXPECT_TRUE(Random->Asked.empty());
    // Each character takes eight cells, so cell 25 starts the fourth one, the space, whose code 32
    // is 00100000.
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 25), "00100000");
}

// Clearing and converting both disable this button, and neither a reset nor a change of direction
// brings it back. The reset comes before the direction changes because a conversion has locked the
// radio group.
TEST_F(CommandsTest, ClearingIsNeverEnabledAgain) {
    Click(Form->DeleteBitBtn);
    EXPECT_EQ(Form->InputMemo->Text(), "");
    EXPECT_EQ(Form->BinaryInputMemo->Text(), "");
    SetInput("abc");
    Convert();
    EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
    Click(Form->RetryBitBtn);
    EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
    ChooseItem(Form->DirectionRadioGroup, 1);
    ChooseItem(Form->DirectionRadioGroup, 0);
    EXPECT_FALSE(Form->DeleteBitBtn->isEnabled());
}

// Encrypt starts disabled and becomes enabled only by going to Decrypt and back. Choosing the item
// that is already selected must not count as a change, or the first call here would already clear
// the count of 93.
TEST_F(CommandsTest, DirectionSwitches) {
    EXPECT_FALSE(Form->EncryptBitBtn->isEnabled());
    ChooseItem(Form->DirectionRadioGroup, 0); // already chosen: nothing runs
    EXPECT_EQ(Form->InputEdit->text(), "93");
    EXPECT_FALSE(Form->EncryptBitBtn->isEnabled());

    ChooseItem(Form->DirectionRadioGroup, 1);
    EXPECT_EQ(Form->InputEdit->text(), "");
    EXPECT_EQ(Form->InputMemo->Text(), "");
    EXPECT_EQ(Panel(1), "Decryption");
    EXPECT_EQ(Form->RandomKeyBitBtn->text(), "56 Bit Key eintragen");
    // In the Decrypt direction the conversion button and the memo are locked, while Decrypt, the
    // cipher button and the key button are open.
    EXPECT_EQ(Enabled(), (EnabledStates{false, true, false, true, false, false, true, true, true,
                                        false, false}));

    ChooseItem(Form->DirectionRadioGroup, 0);
    EXPECT_EQ(Panel(1), "Encryption");
    EXPECT_EQ(Form->RandomKeyBitBtn->text(), "zufälligen 56 Bit Key generieren");
    EXPECT_EQ(Enabled(), (EnabledStates{true, true, false, true, true, true, false, false, true,
                                        false, false}));
    EXPECT_EQ(Form->BinaryEdit->text(), "0");
}

// The reset enables the conversion button whatever the direction is, but leaves the memo locked.
// The memo is empty at that point, so the conversion ends in a message box.
TEST_F(CommandsTest, DecryptThenResetEnablesConversionOfAnEmptyLockedMemo) {
    ChooseItem(Form->DirectionRadioGroup, 1);
    Click(Form->RetryBitBtn);
    EXPECT_TRUE(Form->BinaryBitBtn->isEnabled());
    EXPECT_FALSE(Form->InputMemo->isEnabled());
    EXPECT_TRUE(Form->CurrentCipherBitBtn->isEnabled());
    EXPECT_TRUE(Convert().Seen);
}

// In this direction the key button only updates the panel, the parity button and the caption of
// the view button. The key is switched to the grouped view first, to show that the caption goes
// back to its starting text while the edit keeps the groups.
TEST_F(CommandsTest, KeyCommandInTheDecryptDirectionMakesNoKey) {
    Click(Form->RandomKeyBitBtn);
    const std::string key = Form->State().Key56;
    Click(Form->SevenBitGroupsBitBtn);
    ChooseItem(Form->DirectionRadioGroup, 1);
    Click(Form->RandomKeyBitBtn);
    EXPECT_EQ(Panel(7), "JA");
    EXPECT_TRUE(Form->ParityBitBtn->isEnabled());
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Sieben-Bit-Gruppen anzeigen?");
    EXPECT_EQ(Form->State().Key56, key);
    EXPECT_EQ(Form->KeyEdit->text(), QString::fromStdString(SevenBitGroupText(key)));
}

// No key has been made here, so the parity command finds nothing to extend. The cells keep their
// starting texts, a number in the key grid and X in the permutation grid, but the buttons still
// move on as if a key had been processed.
TEST_F(CommandsTest, ParityWithoutAnyKeyLeavesTheCells) {
    ChooseItem(Form->DirectionRadioGroup, 1);
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    EXPECT_EQ(Form->ParityEdit->text(), "");
    EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, 8), "8");
    EXPECT_EQ(Form->CellText(CellGrid::KeyPermutationPanels, 1), "X");
    EXPECT_TRUE(Form->KeyPermutationBitBtn->isEnabled());
    EXPECT_FALSE(Form->RandomKeyBitBtn->isEnabled());
}

TEST_F(CommandsTest, KeyGroupsAndOddParity) {
    Click(Form->RandomKeyBitBtn);
    // This is a reference to the form's own state, so the checks below see the values as later
    // clicks change them, without fetching the state again.
    const TDesState& state = Form->State();
    ASSERT_EQ(state.Key56.size(), 56u);
    EXPECT_EQ(Form->KeyEdit->text(), QString::fromStdString(state.Key56));
    EXPECT_EQ(Panel(7), "JA");

    Click(Form->SevenBitGroupsBitBtn);
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Blocktext schalten");
    // The 56 bits form eight groups of seven, and the seven gaps between them bring the length to
    // 63.
    EXPECT_EQ(Form->KeyEdit->text().size(), 63);
    Click(Form->SevenBitGroupsBitBtn);
    EXPECT_EQ(Form->KeyEdit->text(), QString::fromStdString(state.Key56));

    Click(Form->ParityBitBtn);
    ASSERT_EQ(state.Key64.size(), 64u);
    // Eight groups of eight bits, each followed by a space, the last one included: 8 * 9 = 72.
    EXPECT_EQ(Form->ParityEdit->text().size(), 72);
    // Cells are numbered from 1 and string positions from 0, hence the n - 1.
    for (int n = 1; n <= 64; ++n)
        EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, n), state.Key64.substr(n - 1, 1));
    // The table also holds bit numbers that start at 1, so two subtractions are needed, one for
    // the table index and one for the position in the key. The first entry in DES is 57, so cell 1
    // shows the character at index 56. The parity bits 8, 16 to 64 do not occur in the table.
    for (int n = 1; n <= 56; ++n)
        EXPECT_EQ(Form->CellText(CellGrid::KeyPermutationPanels, n),
                  state.Key64.substr(PermutedChoice1[n - 1] - 1, 1));
    // Odd parity means that every group of eight holds an odd number of ones. A group 1010101 has
    // four, so its parity bit is 1 and the total is five.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(std::count(state.Key64.begin() + 8 * g, state.Key64.begin() + 8 * g + 8, '1') % 2,
                  1);
    EXPECT_EQ(Enabled().Parity, false);
    EXPECT_EQ(Enabled().RandomKey, false);
    EXPECT_EQ(Enabled().KeyPermutation, true);
    EXPECT_EQ(Panel(7), "JA");
}

// Choosing the other parity kind recalculates nothing; the 64-bit key and its cells stay odd. The
// choice survives the reset, and the parity of the next key is then even.
TEST_F(CommandsTest, ParityKindCountsOnlyAtTheNextParityCommand) {
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    const std::string odd = Form->State().Key64;
    ChooseItem(Form->ParityRadioGroup, 1);
    EXPECT_EQ(Form->State().Key64, odd);
    EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, 8), odd.substr(7, 1));

    Click(Form->RetryBitBtn);
    // The parity command had disabled its own button, and the reset does not enable it. A new key
    // has to be made before parity can run again.
    EXPECT_FALSE(Form->ParityBitBtn->isEnabled());
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(std::count(Form->State().Key64.begin() + 8 * g,
                             Form->State().Key64.begin() + 8 * g + 8, '1') %
                      2,
                  0);
}

// Here the reset comes between making the key and the parity command, so the parity button is
// still enabled. The edit is empty, but the key is read from the state and not from the edit. Only
// the first seven bits are compared, because the eighth is the parity bit.
TEST_F(CommandsTest, ParityAfterResetWorksOnTheEarlierKey) {
    Click(Form->RandomKeyBitBtn);
    const std::string key = Form->State().Key56;
    Click(Form->RetryBitBtn);
    EXPECT_EQ(Form->KeyEdit->text(), "");
    EXPECT_TRUE(Form->ParityBitBtn->isEnabled());
    Click(Form->ParityBitBtn);
    EXPECT_EQ(Form->State().Key64.substr(0, 7), key.substr(0, 7));
    EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, 1), key.substr(0, 1));
}

// The chosen view and the 56-bit key both outlive the reset. The next click therefore goes back to
// the plain view and fills the emptied edit with the old key.
TEST_F(CommandsTest, KeyViewToggleSurvivesTheReset) {
    Click(Form->RandomKeyBitBtn);
    Click(Form->SevenBitGroupsBitBtn);
    Click(Form->RetryBitBtn);
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Blocktext schalten");
    Click(Form->SevenBitGroupsBitBtn);
    EXPECT_EQ(Form->KeyEdit->text(), QString::fromStdString(Form->State().Key56));
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Sieben-Bit-Gruppen anzeigen?");
}

TEST_F(CommandsTest, ResetWritesStartingTextsAndKeepsTheState) {
    Convert();
    // Moves to block 2, so that the check after the reset can tell a kept block number from one
    // that was set back to 1.
    PressUp();
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    const std::string bits = Form->State().BitString;
    const std::string key64 = Form->State().Key64;

    Click(Form->RetryBitBtn);
    for (int n = 1; n <= 64; ++n) {
        EXPECT_EQ(Form->CellText(CellGrid::BlockBitPanels, n), "X");
        EXPECT_EQ(Form->CellText(CellGrid::IPBitPanels, n), "X");
        EXPECT_EQ(Form->CellText(CellGrid::HalvesPanels, n), "X");
        EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, n), std::to_string(n));
        // The permutation grid has only 56 cells, because the eight parity bits are dropped.
        if (n <= 56) {
            EXPECT_EQ(Form->CellText(CellGrid::KeyPermutationPanels, n), "X");
        }
    }
    // The list mixes edits and memos, so the text is read through the Qt property system and not
    // through a common class. A control without a text property would read as empty too, so only
    // controls that have one belong in this list.
    for (QWidget* emptied : std::initializer_list<QWidget*>{
             Form->InputMemo, Form->InputEdit, Form->BinaryEdit, Form->ASCIIInputMemo,
             Form->AddittionalEdit, Form->ASCIIEdit, Form->EightBitGroupsEdit,
             Form->BinaryInputMemo, Form->ParityEdit, Form->KeyEdit})
        EXPECT_EQ(emptied->property("text").toString(), "") << emptied->objectName().toStdString();
    EXPECT_EQ(Panel(7), "NEIN");
    EXPECT_EQ(Panel(5), "");
    EXPECT_EQ(Panel(3), "96");
    EXPECT_EQ(Panel(1), "Encryption");
    // The arrows go back to 1 while the state keeps block 2. The two agree again after the next
    // conversion, which sets the block to 1.
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 1);
    EXPECT_EQ(Form->CharacterBlockUpDown->Max(), 12);
    EXPECT_EQ(Form->AchtBitGroupEdit->text(), "1");
    EXPECT_EQ(Form->State().BitString, bits);
    EXPECT_EQ(Form->State().Key64, key64);
    EXPECT_EQ(Form->State().CurrentBlock, 2);
    EXPECT_EQ(Enabled(), (EnabledStates{true, false, false, true, true, false, false, false, true,
                                        false, false}));

    // Panel 5 stays empty after the next conversion until an arrow is pressed.
    SetInput("abcdefghijklmnopq");
    Convert();
    EXPECT_EQ(Panel(5), "");
    EXPECT_EQ(Form->State().CurrentBlock, 1);
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01100001");
    PressUp();
    EXPECT_EQ(Panel(5), "2");
}

// At either end of the range a press has no effect. Sixteen characters give exactly two blocks, so
// one step up already reaches the maximum.
TEST_F(CommandsTest, UpDownStepsWithinTheBlocks) {
    SetInput("ABCDEFGHDES 1977");
    Convert();
    PressDown();
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 1);
    EXPECT_EQ(Panel(5), "1");
    EXPECT_EQ(Form->State().CurrentBlock, 1);
    PressUp();
    EXPECT_EQ(Form->AchtBitGroupEdit->text(), "2");
    EXPECT_EQ(Panel(5), "2");
    // The first row of the initial permutation takes bit 2 of characters 8 down to 1. In "DES
    // 1977" that bit is set only in D, E and S, which come last in this order, so the row is
    // 00000111.
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "00000111");
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01000100");
    // A marker text shows whether the handler ran: had it written the block number again, the
    // marker would be gone.
    Form->AchtBitGroupEdit->setText("stale");
    PressUp(); // at the maximum: nothing happens
    EXPECT_EQ(Form->AchtBitGroupEdit->text(), "stale");
    EXPECT_EQ(Form->CharacterBlockUpDown->Position(), 2);
}

// The second text has a single block. If the conversion kept block 3 from before the reset, there
// would be no bits to show for it.
TEST_F(CommandsTest, BlockThreeThenResetThenConversionShowsBlockOne) {
    Convert();
    PressUp();
    PressUp();
    EXPECT_EQ(Form->State().CurrentBlock, 3);
    Click(Form->RetryBitBtn);
    SetInput("DES 1977");
    Convert();
    EXPECT_EQ(Form->State().CurrentBlock, 1);
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "00000111");
}

TEST_F(CommandsTest, ButtonsWithoutAnActionChangeNothing) {
    // Going to Decrypt and back enables Encrypt, and the parity command enables the key
    // permutation button, so these two clicks reach enabled buttons.
    ChooseItem(Form->DirectionRadioGroup, 1);
    ChooseItem(Form->DirectionRadioGroup, 0);
    Click(Form->RandomKeyBitBtn);
    Click(Form->ParityBitBtn);
    const EnabledStates before = Enabled();
    const QString key = Form->KeyEdit->text();
    for (TBitBtn* button : {Form->EncryptBitBtn, Form->KeyPermutationBitBtn, Form->BitBtn,
                            Form->ExpansionspermutatonBitBtn})
        Click(button);
    EXPECT_EQ(Enabled(), before);
    EXPECT_EQ(Form->KeyEdit->text(), key);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(CommandsTest, InTheDecryptDirectionATypedKeyIsIgnored) {
    Click(Form->RandomKeyBitBtn);
    const std::string made = Form->State().Key56;
    ASSERT_EQ(made.size(), 56u);
    ChooseItem(Form->DirectionRadioGroup, 1);

    // The typed key is the exact inverse of the made one, so they differ in every bit and no check
    // can pass by mixing them up.
    std::string typed = made;
    for (char& bit : typed)
        bit = bit == '0' ? '1' : '0';
    Form->KeyEdit->Clear();
    QTest::keyClicks(Form->KeyEdit, QString::fromStdString(typed));
    Click(Form->RandomKeyBitBtn);
    EXPECT_EQ(Form->KeyEdit->text().toStdString(), typed);
    EXPECT_EQ(Form->State().Key56, made);

    Click(Form->ParityBitBtn);
    // Odd parity over each 7-bit group of the key made before.
    std::string key64;
    std::string line;
    for (int g = 0; g < 8; ++g) {
        const std::string group = made.substr(7 * g, 7);
        // A group with an even number of ones gets a 1: 1100000 has two ones and becomes 11000001
        // with three.
        const char parity = std::count(group.begin(), group.end(), '1') % 2 == 0 ? '1' : '0';
        key64 += group + parity;
        line += group + parity + ' ';
    }
    EXPECT_EQ(Form->State().Key64, key64);
    EXPECT_EQ(Form->ParityEdit->text().toStdString(), line);
    for (int n = 1; n <= 64; ++n)
        EXPECT_EQ(Form->CellText(CellGrid::KeyBitEdits, n), key64.substr(n - 1, 1)) << n;
}

// Everything the window shows: each control's texts, choices and enabled state, every cell,
// and the program state behind them, one line per control.
std::vector<std::string> WindowContents(const TForm1& form) {
    std::vector<std::string> lines;
    // The search includes nested children. Two results can be compared line by line as long as no
    // widget is created or removed between the calls.
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        std::string line = widget->objectName().isEmpty()
                               ? std::string(widget->metaObject()->className())
                               : widget->objectName().toStdString();
        line += widget->isEnabled() ? " enabled" : " disabled";
        for (const char* property : {"text", "title", "itemIndex", "checked", "position", "minimum",
                                     "maximum", "panelTexts"}) {
            const QVariant value = widget->property(property);
            // A control that lacks a property returns an invalid value, which is left out, so one
            // list of names serves every kind of control.
            if (value.isValid())
                line += std::string(" ") + property + "=" +
                        (value.canConvert<QStringList>() ? value.toStringList().join(u'|')
                                                         : value.toString())
                            .toStdString();
        }
        lines.push_back(line);
    }
    const TDesState& state = form.State();
    lines.push_back("state " + state.InputText + " " + std::to_string(state.CharCount) + " " +
                    state.BitString + " " + std::to_string(state.CurrentBlock) + " " + state.Key56 +
                    " " + state.Key64);
    lines.push_back(form.isVisible() ? "visible" : "hidden");
    return lines;
}

// Declared early because the cases below hold pointers to functions that take this fixture, while
// the fixture itself needs the finished case type.
class NoActionTest;

// Button is a pointer to a member of the form, not to a button, because the cases are built before
// any form exists. The test applies it to its own form.
struct NoActionCase {
    const char* Name;
    void (*Lesson)(NoActionTest&);
    TBitBtn* TForm1::*Button;
    // GoogleTest finds this function by argument lookup and prints the name in its messages
    // instead of the bytes of the struct.
    friend void PrintTo(const NoActionCase& c, std::ostream* out) { *out << c.Name; }
};

// The lessons are free functions and not members of the fixture, so the form and the helpers they
// use are made public here.
class NoActionTest : public CommandsTest, public ::testing::WithParamInterface<NoActionCase> {
public:
    TForm1& Window() { return *Form; }
    using FormTest::ChooseItem;
    using FormTest::Click;
    using FormTest::Convert;
    using FormTest::PressUp;
};

TEST_P(NoActionTest, ClickOnTheEnabledButtonChangesNothing) {
    const NoActionCase& c = GetParam();
    c.Lesson(*this);
    TBitBtn* button = Form.get()->*c.Button;
    // Without this check a disabled button would pass the test simply because the click never
    // reached it.
    ASSERT_TRUE(button->isEnabled());
    const std::vector<std::string> before = WindowContents(*Form);
    Click(button);
    const std::vector<std::string> after = WindowContents(*Form);
    // Stops here on a different number of lines, since the loop below uses the same index for both
    // lists.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]);
}

// Encrypt is enabled by choosing Decrypt and Encrypt again; the lesson then fills every grid.
void EncryptLesson(NoActionTest& t) {
    t.ChooseItem(t.Window().DirectionRadioGroup, 1);
    t.ChooseItem(t.Window().DirectionRadioGroup, 0);
    t.Convert();
    t.PressUp();
    t.Click(t.Window().RandomKeyBitBtn);
    t.Click(t.Window().ParityBitBtn);
}

// Decrypt can be chosen only before a conversion; the key side is filled first.
void DecryptLesson(NoActionTest& t) {
    t.Click(t.Window().RandomKeyBitBtn);
    t.Click(t.Window().SevenBitGroupsBitBtn);
    t.Click(t.Window().ParityBitBtn);
    t.ChooseItem(t.Window().DirectionRadioGroup, 1);
}

// The last argument turns each case name into the end of the test name, so names must be unique
// and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Buttons, NoActionTest,
    ::testing::Values(NoActionCase{"Encrypt", EncryptLesson, &TForm1::EncryptBitBtn},
                      NoActionCase{"Decrypt", DecryptLesson, &TForm1::DecryptBitBtn},
                      NoActionCase{"CurrentCipher", DecryptLesson, &TForm1::CurrentCipherBitBtn}),
    [](const auto& info) { return std::string(info.param.Name); });

// The commands form one chain, and each starts from the window the one before it left. The labels
// are always compared with the very first reading, so a change is reported from the command that
// caused it onwards.
TEST_F(CommandsTest, NoCommandChangesAGridLabel) {
    const auto labels = [this] {
        std::vector<std::string> texts;
        for (int n = 1; n <= 64; ++n)
            for (const TLabel* label : {Form->KeyNumberLabels[n], Form->BlockBitLabels[n],
                                        Form->IPBitLabels[n], Form->HalvesLabels[n]})
                texts.push_back(label->objectName().toStdString() + "=" +
                                label->text().toStdString());
        for (int n = 1; n <= 56; ++n)
            texts.push_back(Form->KeyPermutationLabels[n]->objectName().toStdString() + "=" +
                            Form->KeyPermutationLabels[n]->text().toStdString());
        return texts;
    };
    const std::vector<std::string> start = labels();
    // The enabled check makes sure that a step really runs; a click on a locked button would prove
    // nothing about the labels.
    const auto click = [this](TBitBtn* button) {
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        Click(button);
    };
    // The order matters: clearing must come before the conversion that disables it, the reset
    // unlocks the direction, and the key command in Decrypt enables parity again. New steps need a
    // place where their button is enabled.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"clearing", [&] { click(Form->DeleteBitBtn); }},
        {"conversion",
         [this] {
             // Seventeen characters are filled up to 24, which makes three blocks and leaves room
             // for the steps up and down.
             SetInput("Bitlupe: DES 1977");
             Convert();
         }},
        {"block up", [this] { PressUp(); }},
        {"block down", [this] { PressDown(); }},
        {"key", [&] { click(Form->RandomKeyBitBtn); }},
        {"key view", [&] { click(Form->SevenBitGroupsBitBtn); }},
        {"key view back", [&] { click(Form->SevenBitGroupsBitBtn); }},
        {"parity", [&] { click(Form->ParityBitBtn); }},
        {"reset", [&] { click(Form->RetryBitBtn); }},
        {"direction Decrypt", [this] { ChooseItem(Form->DirectionRadioGroup, 1); }},
        {"key in Decrypt", [&] { click(Form->RandomKeyBitBtn); }},
        {"parity in Decrypt", [&] { click(Form->ParityBitBtn); }},
        {"direction Encrypt", [this] { ChooseItem(Form->DirectionRadioGroup, 0); }},
        {"empty conversion",
         [this] {
             SetInput("");
             Convert();
         }},
    };
    for (const auto& [name, command] : commands) {
        command();
        const std::vector<std::string> now = labels();
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_EQ(now[i], start[i]) << "after the " << name;
    }
}

// MessagePart is UTF-8 and has to appear somewhere in the message: a length, a place or the
// refused character itself.
struct RefusedInput {
    const char* Name;
    QString Text;
    const char* MessagePart;
};

class RefusedInputTest : public CommandsTest, public ::testing::WithParamInterface<RefusedInput> {};

// A refusal happens before any change, so the buttons, the counts and the state all stay as they
// were. An empty input differs: there the counts are set to 0.
TEST_P(RefusedInputTest, IsRefusedBeforeAnythingChanges) {
    const RefusedInput& input = GetParam();
    SetInput(input.Text);
    const std::string stateBefore = Form->State().InputText;
    const EnabledStates before = Enabled();

    const SeenMessageBox seen = Convert();
    ASSERT_TRUE(seen.Seen);
    EXPECT_EQ(seen.Caption, "Achtung");
    EXPECT_TRUE(seen.Text.contains(QString::fromUtf8(input.MessagePart)))
        << seen.Text.toStdString();
    EXPECT_EQ(Enabled(), before);
    EXPECT_EQ(Form->InputMemo->Text(), input.Text);
    EXPECT_EQ(Form->InputEdit->text(), "93");
    EXPECT_EQ(Form->AchtBitGroupEdit->text(), "1");
    EXPECT_EQ(Panel(3), "");
    EXPECT_EQ(Form->State().InputText, stateBefore);
    EXPECT_EQ(Form->State().CharCount, 0);
    EXPECT_EQ(Form->CellText(CellGrid::BlockBitPanels, 1), "X");
}

// The longest text allowed is 65528 characters. A line break counts as two, so 65527 letters and
// one break make 65529 and are refused. Places count from 1: four characters stand before the
// emoji, so the message names place 5.
INSTANTIATE_TEST_SUITE_P(
    BadInputs, RefusedInputTest,
    ::testing::Values(RefusedInput{"TooLong", QString(65529, QLatin1Char('a')), "65528"},
                      RefusedInput{"TooLongByLineBreaks",
                                   QString(65527, QLatin1Char('a')) + QStringLiteral("\r\n"),
                                   "65529"},
                      RefusedInput{"Emoji",
                                   QStringLiteral("DES ") + QString::fromUtf8("\xF0\x9F\x94\x91") +
                                       QStringLiteral(" key"),
                                   "Stelle 5"},
                      RefusedInput{"Arrow", QString::fromUtf8("ab→c"), "→"},
                      RefusedInput{"Cjk", QString::fromUtf8("密码"), "Stelle 1"}),
    [](const auto& info) { return std::string(info.param.Name); });

// When the box about a refused character closes, the memo selects the character it named, with
// line breaks and characters outside the 16-bit range before it; the text stays as it was.
struct RefusedCharacter {
    const char* Name;
    QString Text;
    QString Character;
};

class RefusedCharacterTest : public CommandsTest,
                             public ::testing::WithParamInterface<RefusedCharacter> {};

TEST_P(RefusedCharacterTest, IsTheMemosSelectionAfterTheBox) {
    const RefusedCharacter& input = GetParam();
    SetInput(input.Text);
    // Puts the cursor at the end without a selection, so that a selection found afterwards must
    // come from the conversion.
    Form->InputMemo->moveCursor(QTextCursor::End);
    const SeenMessageBox seen = Convert();
    ASSERT_TRUE(seen.Seen);
    ASSERT_TRUE(seen.Text.contains(input.Character)) << seen.Text.toStdString();
    const QTextCursor cursor = Form->InputMemo->textCursor();
    EXPECT_EQ(cursor.selectedText().toStdString(), input.Character.toStdString());
    // Where the message says: the text before the selection holds the place's characters.
    const QString before =
        Form->InputMemo->toPlainText().left(cursor.selectionStart()).replace(u'\n', "\r\n");
    // The memo counts a line break as one position, the message as two, and a character outside
    // the 16-bit range counts once after toUcs4. In the row with three breaks 16 positions precede
    // the arrow, which become 19 characters, so the place is 20. The space after the number keeps
    // place 2 from matching 20.
    EXPECT_TRUE(seen.Text.contains(
        QStringLiteral("Stelle %1 ").arg(before.toUcs4().size() + 1)))
        << seen.Text.toStdString();
    EXPECT_EQ(Form->InputMemo->Text().toStdString(), input.Text.toStdString());
}

// The emoji row also has an arrow further on; the earlier of the two is the one that must be
// selected.
INSTANTIATE_TEST_SUITE_P(
    BadCharacters, RefusedCharacterTest,
    ::testing::Values(
        RefusedCharacter{"Arrow", QString::fromUtf8("ab→c"), QString::fromUtf8("→")},
        RefusedCharacter{"First", QString::fromUtf8("密码"), QString::fromUtf8("密")},
        RefusedCharacter{"AfterLineBreaks",
                         QString::fromUtf8("Grüße\r\naus\r\n\r\nKöln → Bonn"),
                         QString::fromUtf8("→")},
        RefusedCharacter{"AfterAnEmojiAndALoneCr",
                         QString::fromUtf8("DES\r\xF0\x9F\x94\x91 key\r\n\xE2\x86\x92"),
                         QString::fromUtf8("\xF0\x9F\x94\x91")},
        RefusedCharacter{"Last", QString::fromUtf8("Ende\r\n→"), QString::fromUtf8("→")}),
    [](const auto& info) { return std::string(info.param.Name); });

// An edit shows its text from the start when the view is the one it has with the cursor at 0.
::testing::AssertionResult ShowsItsStart(TEdit* edit) {
    const int cursor = edit->cursorPosition();
    const QImage shown = edit->grab().toImage();
    // Moving the cursor to 0 scrolls the edit to its start, so equal pictures mean that it was
    // there already. The cursor is put back afterwards, and the helper leaves the edit as it found
    // it.
    edit->setCursorPosition(0);
    const bool sameView = edit->grab().toImage() == shown;
    edit->setCursorPosition(cursor);
    if (cursor == 0 && sameView)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << edit->objectName().toStdString() << " shows \"" << edit->text().toStdString()
           << "\" with the cursor at " << cursor << (sameView ? "" : ", scrolled to the end");
}

TEST_F(CommandsTest, EditsShowTheirTextsFromTheStart) {
    // The text is one character over a whole block, so seven are added, giving 65528 characters
    // and 8191 blocks. This makes the numbers and the added text long.
    SetInput(QString(65521, QLatin1Char('z')));
    Convert();
    ASSERT_EQ(Form->InputEdit->text(), "65528");
    // Jumps to one block before the last, so that a single press runs the arrow handler with the
    // largest block number.
    Form->CharacterBlockUpDown->SetPosition(8190);
    PressUp();
    ASSERT_EQ(Form->AchtBitGroupEdit->text(), "8191");
    for (TEdit* edit : {Form->InputEdit, Form->BinaryEdit, Form->EightBitGroupsEdit,
                        Form->ASCIIEdit, Form->AddittionalEdit, Form->AchtBitGroupEdit})
        EXPECT_TRUE(ShowsItsStart(edit));

    Click(Form->RandomKeyBitBtn);
    EXPECT_TRUE(ShowsItsStart(Form->KeyEdit));
    Click(Form->SevenBitGroupsBitBtn);
    EXPECT_TRUE(ShowsItsStart(Form->KeyEdit));
    Click(Form->ParityBitBtn);
    EXPECT_TRUE(ShowsItsStart(Form->ParityEdit));
    for (int n = 1; n <= 64; ++n)
        EXPECT_TRUE(ShowsItsStart(Form->KeyBitEdits[n]));
}

// The largest size that can be converted, reached with the longest possible filling of seven
// characters. The binary memo then holds 65528 * 9 = 589752 characters.
TEST_F(CommandsTest, LargestTextConverts) {
    SetInput(QString(65521, QLatin1Char('z')));
    Convert();
    EXPECT_EQ(Form->State().CharCount, 65528);
    EXPECT_EQ(Form->CharacterBlockUpDown->Max(), 8191);
    EXPECT_EQ(Form->BinaryInputMemo->Text().size(), 589752);
    EXPECT_EQ(Panel(3), "65528");
}

} // namespace
} // namespace bitlupe::testing
