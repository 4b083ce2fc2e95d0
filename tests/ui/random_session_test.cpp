// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random user drives the real window through thousands of steps: clicks on
// every button, enabled or not, radio items, arrows, typing and pasting odd text, and
// the keys of the window. After every step the window must agree with a model of the
// command table, and the grids and the program state must keep their invariants.
// BITLUPE_RANDOM_STEPS and BITLUPE_RANDOM_SEED choose the run; a failure names both.
#include "core/block_views.h"
#include "core/des_tables.h"
#include "tests/ui/form_fixture.h"
#include "ui/widgets/windows1252.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace bitlupe::testing {
namespace {

// Each step takes a copy of the program state, draws one action by weight, sends it to the form as
// real mouse or key events and gets back the Command it should have run. Apply then moves TModel
// on, and the check methods compare controls, status panels, grid cells and TDesState with the
// model and the copy. Memo text and state must be read before the action, and the model must be
// moved on before the checks. One generator, Dice, feeds both the choice of actions and the seed
// of each window, so adding or reordering a draw changes the run that a seed stands for.
int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // An unset variable or one that is not a number leaves ok false and gives the fallback, so a
    // mistyped value runs the default session instead of a session of 0 steps.
    return ok ? value : fallback;
}

// The window's draws for a seed: a run is had again from the seed its failure names.
std::unique_ptr<RandomGenerator> SeededRandom(std::uint32_t seed) {
    // The engine lives inside the closure, which is mutable so that each draw advances it. n must
    // be at least 1, and the result lies in 0 to n - 1. The engine's numbers are fixed by the C++
    // standard but the distribution's are not, so another standard library can give a different
    // run for the same seed.
    return MakeDrawnRandom([engine = std::mt19937(seed)](int n) mutable {
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    });
}

// None also stands for steps that do change the window: direction, parity item and arrow actions
// update the model themselves and return None, which leaves Apply nothing to do.
enum class Command { None, Conversion, Clearing, Key, KeyView, Parity, Reset, Close };

// What the command table says about enabled states, captions, the up-down control and
// the status panels.
struct TModel {
    // The initial values describe a freshly opened window, and OpenWindow relies on that when it
    // assigns TModel{}. Both EncryptBitBtn and DecryptBitBtn start disabled although a direction
    // is already chosen; one of them becomes enabled only when the direction changes.
    bool BinaryBitBtn = true;
    bool DeleteBitBtn = true;
    bool UpDown = false;
    bool DirectionGroup = true;
    bool InputMemo = true;
    bool EncryptBitBtn = false;
    bool DecryptBitBtn = false;
    bool CurrentCipherBitBtn = false;
    bool RandomKeyBitBtn = true;
    bool ParityBitBtn = false;
    bool KeyPermutationBitBtn = false;
    int Direction = 0;
    int ParityItem = 0;
    // True in the encryption direction, where the key command may produce a new key. In the other
    // direction the same button has another caption, and the command must leave Key56 and the text
    // of KeyEdit as they are.
    bool KeyMakesKeys = true;
    // Names what the next press of the key view button will show, so it selects the caption. Key
    // view presses flip it, and a key command sets it back to true.
    bool ShowGroupsNext = true;
    int Position = 1;
    int Max = 100;
    std::array<QString, 9> Panels{"Arbeitsrichtung",
                                  "Encryption",
                                  "Anzahl Eingabezeichen:",
                                  QString(),
                                  "Aktuelle 8-Zeichen-Matrix:",
                                  "1",
                                  "56 Bit Key gewählt:",
                                  "NEIN",
                                  QString()};
    // The parity that was last applied, kept apart from ParityItem because the user can choose
    // another item afterwards without changing the key. Empty until the first parity command of a
    // window; a reset keeps it, as Key64 is kept too.
    std::optional<ParityKind> LastParity;
    bool Closed = false;

    // charCount is the length after filling up to whole blocks. 13 bytes arrive here as 16
    // characters and 2 blocks, so panel 3 shows 16 and Max becomes 2. An empty input arrives as 0
    // and still switches the controls, but keeps the former Max and Position, which is why arrows
    // can then move through positions that have no text.
    void Convert(bool refused, std::size_t charCount, int blockCount) {
        if (refused)
            return;
        UpDown = true;
        DirectionGroup = false;
        // No other method of the model sets this back to true, not even Reset. Clearing is
        // therefore possible only until the first conversion of a window that was not refused.
        DeleteBitBtn = false;
        BinaryBitBtn = false;
        Panels[3] = QString::number(charCount);
        if (charCount > 0) {
            Max = blockCount;
            Position = std::min(Position, Max);
        }
    }
    void ChooseDirection(int item) {
        // A click on a disabled group or on the item already chosen is no change. Without this
        // test a second click on item 0 in a fresh window would wrongly enable EncryptBitBtn in
        // the model.
        if (!DirectionGroup || item == Direction)
            return;
        Direction = item;
        const bool encrypt = item == 0;
        InputMemo = encrypt;
        CurrentCipherBitBtn = !encrypt;
        BinaryBitBtn = encrypt;
        EncryptBitBtn = encrypt;
        DecryptBitBtn = !encrypt;
        Panels[1] = encrypt ? "Encryption" : "Decryption";
        KeyMakesKeys = encrypt;
    }
    void Key() {
        Panels[7] = "JA";
        ParityBitBtn = true;
        ShowGroupsNext = true;
    }
    // Applying parity locks both key buttons: a new key needs a Reset first, and ParityBitBtn
    // comes back only with the key command after that.
    void Parity() {
        KeyPermutationBitBtn = true;
        ParityBitBtn = false;
        RandomKeyBitBtn = false;
        LastParity = ParityItem == 0 ? ParityKind::Odd : ParityKind::Even;
    }
    // Goes back to the start only in part. Direction, ParityItem, Max, the character count in
    // panel 3 and ParityBitBtn keep their values, and BinaryBitBtn is enabled in either direction.
    // Panel 5 becomes empty rather than "1" and stays so until an arrow moves the position.
    void Reset() {
        Panels[7] = "NEIN";
        DirectionGroup = true;
        UpDown = false;
        Position = 1;
        CurrentCipherBitBtn = Direction == 1;
        KeyPermutationBitBtn = false;
        BinaryBitBtn = true;
        RandomKeyBitBtn = true;
        Panels[5] = QString();
    }
    // True when the press moves the position and so runs the block command.
    bool Arrow(bool up) {
        // Position stays within 1 to Max. With Max at 2, the first press up goes from 1 to 2 and
        // returns true; a second one returns false and leaves panel 5 alone.
        if (!UpDown || (up ? Position >= Max : Position <= 1))
            return false;
        Position += up ? 1 : -1;
        Panels[5] = QString::number(Position);
        return true;
    }
};

// Characters a user can type or paste: printable ASCII, umlauts, the euro sign, NBSP, the
// five undefined Windows-1252 codes as the widget layer maps them, and characters without
// any Windows-1252 code.
const std::vector<QString>& CharacterPool() {
    // The entries are strings and not single QChars because a character outside the basic plane
    // needs two UTF-16 units. The order of the entries belongs to the run, since RandomText picks
    // them by index.
    static const std::vector<QString> pool = [] {
        std::vector<QString> chars;
        for (char16_t c = 0x20; c < 0x7f; ++c)
            chars.emplace_back(QChar(c));
        for (char16_t c :
             {u'ä', u'ö', u'ü', u'ß', u'Ä', u'€', u'\u00a0', u'\u00ff', u'\u0081', u'\u008d',
              u'\u008f', u'\u0090', u'\u009d', u'\t', u'\u2192', u'\u2028', u'\u00ad'})
            chars.emplace_back(QChar(c));
        chars.push_back(QString::fromUtf8("\xF0\x9F\x98\x80")); // an emoji, two UTF-16 units
        return chars;
    }();
    return pool;
}

class RandomSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seed = static_cast<std::uint32_t>(EnvironmentNumber("BITLUPE_RANDOM_SEED", 1977));
        Steps = EnvironmentNumber("BITLUPE_RANDOM_STEPS", 4000);
        // Must come before OpenWindow, which takes the first number from Dice as the seed of the
        // window's own generator.
        Dice.seed(Seed);
        OpenWindow();
    }

    void OpenWindow() {
        // Destroys the old window before the new one is built; with the assignment alone both
        // would exist for a moment, and focus or activation could go to the wrong one.
        Form.reset();
        Form = std::make_unique<TForm1>(nullptr, SeededRandom(Dice()));
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->activateWindow();
        QApplication::processEvents();
        // A new window needs a new model, but Ran and Conversions are left alone because they
        // count over the whole session.
        Model = TModel{};
    }

    // n must be at least 1; the result is 0 to n - 1. Chance(5) is thus true for the rolls 0 to 4
    // out of 0 to 99.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Dice); }
    bool Chance(int percent) { return Roll(100) < percent; }

    // maxLength counts pieces, not UTF-16 units: a line break or the emoji adds two units, so the
    // text can be longer than maxLength. Zero pieces are possible and give an empty text.
    QString RandomText(int maxLength, bool lineBreaks) {
        QString text;
        const int length = Roll(maxLength + 1);
        const auto& pool = CharacterPool();
        for (int i = 0; i < length; ++i) {
            if (lineBreaks && Chance(5))
                text += QStringLiteral("\r\n");
            else
                text += pool[Roll(static_cast<int>(pool.size()))];
        }
        return text;
    }

    // Holds disabled buttons as well, so that clicks without effect are tested too. ClickButton
    // picks by index, so a changed order gives other runs for the same seed.
    std::vector<TBitBtn*> Buttons() const {
        return {Form->BinaryBitBtn,
                Form->DeleteBitBtn,
                Form->CloseBitBtn,
                Form->EncryptBitBtn,
                Form->DecryptBitBtn,
                Form->RandomKeyBitBtn,
                Form->SevenBitGroupsBitBtn,
                Form->ParityBitBtn,
                Form->RetryBitBtn,
                Form->BitBtn,
                Form->ExpansionspermutatonBitBtn,
                Form->KeyPermutationBitBtn,
                Form->CurrentCipherBitBtn};
    }

    // Looks only at which button it is, not at whether it is enabled; callers must see to that.
    // None means that the press changes nothing the model follows.
    Command CommandOf(const TBitBtn* button) const {
        if (button == Form->BinaryBitBtn)
            return Command::Conversion;
        if (button == Form->DeleteBitBtn)
            return Command::Clearing;
        if (button == Form->CloseBitBtn)
            return Command::Close;
        if (button == Form->RandomKeyBitBtn)
            return Command::Key;
        if (button == Form->SevenBitGroupsBitBtn)
            return Command::KeyView;
        if (button == Form->ParityBitBtn)
            return Command::Parity;
        if (button == Form->RetryBitBtn)
            return Command::Reset;
        return Command::None;
    }

    bool ModelEnabled(const TBitBtn* button) const {
        if (button == Form->BinaryBitBtn)
            return Model.BinaryBitBtn;
        if (button == Form->DeleteBitBtn)
            return Model.DeleteBitBtn;
        if (button == Form->EncryptBitBtn)
            return Model.EncryptBitBtn;
        if (button == Form->DecryptBitBtn)
            return Model.DecryptBitBtn;
        if (button == Form->CurrentCipherBitBtn)
            return Model.CurrentCipherBitBtn;
        if (button == Form->RandomKeyBitBtn)
            return Model.RandomKeyBitBtn;
        if (button == Form->ParityBitBtn)
            return Model.ParityBitBtn;
        if (button == Form->KeyPermutationBitBtn)
            return Model.KeyPermutationBitBtn;
        // The buttons left over have a fixed state: these two are disabled throughout, while
        // closing, resetting and the key view are available at all times.
        return button != Form->BitBtn && button != Form->ExpansionspermutatonBitBtn;
    }

    // The command that an accelerator letter runs, by the model's enabled states.
    Command AcceleratorCommand(QChar letter) const {
        switch (letter.toLower().unicode()) {
        case u'u':
            return Model.BinaryBitBtn ? Command::Conversion : Command::None;
        case u'c':
            return Command::Close;
        case u'w':
            return Command::Reset;
        case u'k':
            return Model.RandomKeyBitBtn ? Command::Key : Command::None;
        case u'p':
            return Model.ParityBitBtn ? Command::Parity : Command::None;
        // Letters such as S, A and X end here: they are pressed as well, and the checks then
        // demand that no tracked command ran.
        default:
            return Command::None;
        }
    }

    // The list is in order of precedence, and the first enabled button decides. In a fresh window
    // EncryptBitBtn is disabled, so Enter runs the key command. Once the direction has been
    // switched away and back, EncryptBitBtn is enabled and comes first, and the result is None.
    Command DefaultButtonCommand() const {
        for (TBitBtn* button :
             {Form->EncryptBitBtn, Form->RandomKeyBitBtn, Form->ParityBitBtn, Form->DecryptBitBtn,
              Form->ExpansionspermutatonBitBtn, Form->CurrentCipherBitBtn})
            if (ModelEnabled(button))
                return CommandOf(button);
        return Command::None;
    }

    // Keys reach the window's handling only through a focused control.
    bool HasFocus() const { return QApplication::focusWidget() != nullptr; }
    // Falls back to the window so that callers can use the result without a null test. The
    // fallback looks like a focused widget, so predictions have to ask HasFocus as well.
    QWidget* Focus() const {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : Form.get();
    }
    // A radio item is recognised by its parent, the group. The parent is null when Focus returned
    // the window itself, which qobject_cast turns into null again.
    bool FocusOnButtonOrRadioItem() const {
        return qobject_cast<TBitBtn*>(Focus()) != nullptr ||
               qobject_cast<TRadioGroup*>(Focus()->parentWidget()) != nullptr;
    }

    // ---- the user's actions; each returns the command that it should run ----

    Command ClickButton() {
        const auto buttons = Buttons();
        // The conversion is the heart of the lesson and is offered more often.
        TBitBtn* button =
            Chance(20) ? Form->BinaryBitBtn : buttons[Roll(static_cast<int>(buttons.size()))];
        // Closing ends the session's window; it is tried now and then only.
        if (button == Form->CloseBitBtn && !Chance(5))
            button = Form->RetryBitBtn;
        Note("click " + button->objectName());
        Click(button);
        // Reading the model after the click is correct here, because Apply has not run yet and the
        // model still describes the window as it was when the button was pressed.
        return ModelEnabled(button) ? CommandOf(button) : Command::None;
    }

    Command ChooseDirection() {
        const int item = Roll(2);
        Note("direction item " + QString::number(item));
        ChooseItem(Form->DirectionRadioGroup, item);
        // The model is updated here and not in Apply, since the chosen item is known only in this
        // method.
        Model.ChooseDirection(item);
        return Command::None;
    }

    Command ChooseParity() {
        const int item = Roll(2);
        Note("parity item " + QString::number(item));
        ChooseItem(Form->ParityRadioGroup, item);
        // Asks the real control whether the click could count. CheckWindow demands separately that
        // this group is enabled, so a wrongly disabled group still fails the step.
        if (Form->ParityRadioGroup->isEnabled())
            Model.ParityItem = item;
        return Command::None;
    }

    Command PressArrow() {
        const bool up = Chance(60);
        Note(up ? "arrow up" : "arrow down");
        Click(up ? Form->CharacterBlockUpDown->UpButton()
                 : Form->CharacterBlockUpDown->DownButton());
        // ArrowRan carries the result past the returned None. It permits CurrentBlock to change in
        // this step and makes Step compare it with Position.
        ArrowRan = Model.Arrow(up);
        return Command::None;
    }

    // Clicks into the input memo, as a user does before typing or pasting there.
    bool FocusInputMemo() {
        Note("click into InputMemo");
        // The click goes to the viewport because that child widget receives the mouse events of a
        // Qt text area. The memo is disabled in the decryption direction; the focus then does not
        // arrive, and the callers give up.
        Click(Form->InputMemo->viewport());
        return Focus() == Form->InputMemo;
    }

    Command Type() {
        if (!FocusInputMemo())
            return Command::None;
        const QString text = RandomText(12, false);
        Note("type " + QString::number(text.size()) + " units");
        for (int i = 0; i < text.size(); ++i) {
            // A surrogate pair is sent as one key event with both units. With an emoji at index 3,
            // length is 2, i moves to 4, and the loop goes on at 5; sent singly, the halves would
            // not be valid characters.
            const int length = text[i].isHighSurrogate() ? 2 : 1;
            const QString unit = text.mid(i, length);
            i += length - 1;
            // For ASCII letters the Qt key code equals the upper-case letter. Other characters
            // have their meaning only in the event's text, so they go out with an unknown key.
            const QChar c = unit[0];
            const auto key = c.isLetter() && c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode())
                                                                : Qt::Key_unknown;
            if (c == u'\t')
                continue;
            QTest::sendKeyEvent(QTest::Click, Form->InputMemo, key, unit, Qt::NoModifier);
        }
        if (Chance(30))
            QTest::keyClick(Form->InputMemo, Qt::Key_Return);
        return Command::None;
    }

    Command Paste() {
        if (!FocusInputMemo())
            return Command::None;
        QString text;
        if (Chance(3)) {
            // Around the capacity: past it, a conversion must refuse and change nothing.
            const int length = static_cast<int>(MaxCharCount) - 8 + Roll(600);
            text = QString(length, QChar(u'a' + Roll(26)));
        } else {
            text = RandomText(60, true);
        }
        Note("paste " + QString::number(text.size()) + " units");
        QGuiApplication::clipboard()->setText(text);
        // Checks the clipboard itself first. If it altered the text, the paste would test
        // something other than what was noted.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        QTest::keyClick(Form->InputMemo, Qt::Key_V, Qt::ControlModifier);
        return Command::None;
    }

    Command PressEnter() {
        QWidget* focus = Focus();
        Note("Enter on " + focus->objectName());
        Command command = Command::None;
        // In a memo Enter is a line break and runs no command. A focused button answers for
        // itself, and its enabled state needs no test because Qt takes the focus from a disabled
        // widget. Any other focus leaves Enter to the default button.
        if (HasFocus() && qobject_cast<TMemo*>(focus) == nullptr) {
            auto* button = qobject_cast<TBitBtn*>(focus);
            command = button != nullptr ? CommandOf(button) : DefaultButtonCommand();
        }
        QTest::keyClick(focus, Qt::Key_Return);
        return command;
    }

    Command PressEscape() {
        QWidget* focus = Focus();
        Note("Esc on " + focus->objectName());
        const bool inMemo = qobject_cast<TMemo*>(focus) != nullptr;
        // The prediction is made before the key is sent, from the focus and the model as they are
        // at that moment. In a memo, or with DeleteBitBtn disabled, Esc must run nothing.
        const Command command =
            HasFocus() && !inMemo && Model.DeleteBitBtn ? Command::Clearing : Command::None;
        QTest::keyClick(focus, Qt::Key_Escape);
        return command;
    }

    // Runs no command, but moves the focus on which the results of later Enter, Esc and letter
    // steps depend.
    Command PressTab() {
        const bool back = Chance(40);
        Note(back ? "Shift+Tab" : "Tab");
        QTest::keyClick(Focus(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return Command::None;
    }

    Command PressLetter() {
        static constexpr char Letters[] = "UCWSAKPX";
        // sizeof counts the terminating zero, so 1 is taken off: 9 - 1 gives rolls 0 to 7 for the
        // eight letters.
        const QChar letter(Letters[Roll(static_cast<int>(sizeof(Letters)) - 1)]);
        const bool alt = Chance(60);
        // C can close the window, so nine out of ten draws of it are dropped. Such a step sends no
        // key, but the window is still compared with the model.
        if (letter == u'C' && !Chance(10)) {
            Note("no key");
            return Command::None;
        }
        QWidget* focus = Focus();
        Note(QString(alt ? "Alt+" : "") + letter + " on " + focus->objectName());
        // Without Alt a letter works as an accelerator only from a button or radio item; elsewhere
        // it is ordinary input to the focused control.
        const bool accelerator = HasFocus() && (alt || FocusOnButtonOrRadioItem());
        Command command = accelerator ? AcceleratorCommand(letter) : Command::None;
        // Alt+K and Alt+P are keys of the whole window: a click on their button wherever the
        // focus is, while the button is enabled.
        if (alt && letter == u'K' && Model.RandomKeyBitBtn)
            command = Command::Key;
        if (alt && letter == u'P' && Model.ParityBitBtn)
            command = Command::Parity;
        QTest::keyClick(focus, Qt::Key(letter.unicode()), alt ? Qt::AltModifier : Qt::NoModifier);
        return command;
    }

    Command CloseBox() {
        Note("close box");
        Form->close();
        return Command::Close;
    }

    // ---- the step: act, then compare the window with the model ----

    // The parts of the program state that a step may change.
    struct TStateSnapshot {
        std::string InputText;
        std::uint16_t CharCount = 0;
        std::string BitString;
        std::int32_t CurrentBlock = 0;
        std::string Key56;
        std::string Key64;
    };

    // Describes the memo as it was before the action. Refused means that the text cannot be
    // encoded or has more than MaxCharCount bytes; Length is in bytes before filling up.
    struct ConversionInput {
        bool Refused = false;
        bool Empty = false;
        std::size_t Length = 0;
    };

    void Step() {
        ArrowRan = false;
        // A closed message box leaves the offscreen window inactive, without a focus; a
        // user would click into the window again.
        if (QApplication::activeWindow() != Form.get()) {
            Form->activateWindow();
            QApplication::processEvents();
        }
        const TDesState& state = Form->State();
        const TStateSnapshot before{state.InputText,    state.CharCount, state.BitString,
                                    state.CurrentBlock, state.Key56,     state.Key64};
        // Has to be read before the action: a successful conversion writes the filled-up text back
        // into the memo, and the length the user entered would be lost.
        const TEncodeResult memo = Form->InputMemo->EncodedText();
        const QString inputEdit = Form->InputEdit->text();
        const QString keyEdit = Form->KeyEdit->text();

        SeenMessageBox seen;
        // Arranged before the action, because a message box comes up in the course of the action
        // itself.
        const auto answer = AnswerNextMessageBox(seen, Form.get());
        using Action = Command (RandomSessionTest::*)();
        // The numbers are relative weights that need not add up to anything particular. Here the
        // sum is 199, so the close box comes up about once in 199 steps.
        static constexpr std::pair<int, Action> Actions[] = {
            {44, &RandomSessionTest::ClickButton}, {12, &RandomSessionTest::ChooseDirection},
            {8, &RandomSessionTest::ChooseParity}, {28, &RandomSessionTest::PressArrow},
            {24, &RandomSessionTest::Type},        {12, &RandomSessionTest::Paste},
            {16, &RandomSessionTest::PressEnter},  {10, &RandomSessionTest::PressEscape},
            {24, &RandomSessionTest::PressTab},    {20, &RandomSessionTest::PressLetter},
            {1, &RandomSessionTest::CloseBox}};
        int total = 0;
        for (const auto& [weight, action] : Actions)
            total += weight;
        int roll = Roll(total);
        Command command = Command::None;
        for (const auto& [weight, action] : Actions) {
            // The roll is reduced by each weight it passes. A roll of 50 is not below 44, becomes
            // 6, and 6 is below 12, so ChooseDirection runs.
            if (roll < weight) {
                command = (this->*action)();
                break;
            }
            roll -= weight;
        }
        // Lets events still in the queue take effect before anything is compared.
        QApplication::processEvents();

        const ConversionInput input{!memo.Ok || memo.Bytes.size() > MaxCharCount,
                                    memo.Bytes.empty(), memo.Bytes.size()};
        Apply(command, input);
        ++Ran[command];
        // Refused is tested before empty, so an input that is both counts once, as refused.
        if (command == Command::Conversion)
            ++Conversions[input.Refused ? 2 : input.Empty ? 1 : 0];
        if (Model.Closed) {
            EXPECT_FALSE(Form->isVisible());
            return;
        }
        EXPECT_TRUE(Form->isVisible());
        // Compares in both directions: a missing box fails, and so does a box after any other
        // command or after a successful conversion.
        EXPECT_EQ(seen.Seen, command == Command::Conversion && (input.Refused || input.Empty))
            << "message box: " << seen.Text.toStdString() << "; command "
            << static_cast<int>(command) << ", refused " << input.Refused << ", empty "
            << input.Empty << ", length " << input.Length;
        if (command == Command::Conversion)
            CheckConversion(input, memo, before, inputEdit, seen);
        else
            CheckStateKept(before, command);
        if (command == Command::Key && !Model.KeyMakesKeys) {
            EXPECT_EQ(Form->KeyEdit->text(), keyEdit);
        }
        // Compared only after an arrow, because the two may differ otherwise: a reset puts
        // Position back to 1 but must leave CurrentBlock as it was.
        if (ArrowRan) {
            EXPECT_EQ(Form->State().CurrentBlock, Model.Position);
        }
        CheckWindow();
        CheckCells();
    }

    void Apply(Command command, const ConversionInput& input) {
        switch (command) {
        // Clearing changes nothing that the model holds. The content of the memo is not modelled
        // but read afresh at the start of each step.
        case Command::None:
        case Command::Clearing:
            break;
        case Command::Conversion: {
            // Rounds up to whole blocks of 8: 13 bytes give 20 / 8 * 8 = 16, and 16 bytes give 23
            // / 8 * 8 = 16. For a refused input the value has no effect, as Convert returns at
            // once.
            const std::size_t count = input.Empty ? 0 : (input.Length + 7) / 8 * 8;
            Model.Convert(input.Refused, count, static_cast<int>(count / 8));
            break;
        }
        case Command::Key:
            Model.Key();
            break;
        case Command::KeyView:
            Model.ShowGroupsNext = !Model.ShowGroupsNext;
            break;
        case Command::Parity:
            Model.Parity();
            break;
        case Command::Reset:
            Model.Reset();
            break;
        case Command::Close:
            Model.Closed = true;
            break;
        }
    }

    void CheckConversion(const ConversionInput& input, const TEncodeResult& memo,
                         const TStateSnapshot& before, const QString& inputEdit,
                         const SeenMessageBox& seen) {
        const TDesState& state = Form->State();
        if (input.Refused || input.Empty) {
            EXPECT_EQ(state.InputText, before.InputText);
            EXPECT_EQ(state.BitString, before.BitString);
            // An empty input sets the count to 0 while InputText and BitString keep the last
            // converted text, so the count and the stored text need not match afterwards.
            EXPECT_EQ(state.CharCount, input.Refused ? before.CharCount : 0);
            EXPECT_EQ(seen.Text == QStringLiteral("Die Eingabeseite darf nicht leer sein!"),
                      input.Empty && !input.Refused);
            if (input.Refused) {
                EXPECT_EQ(Form->InputMemo->EncodedText().Bytes, memo.Bytes);
            }
            if (input.Empty) {
                EXPECT_EQ(Form->InputEdit->text(), inputEdit);
                for (TEdit* count : {Form->BinaryEdit, Form->EightBitGroupsEdit, Form->ASCIIEdit}) {
                    EXPECT_EQ(count->text(), "0");
                }
            }
            return;
        }
        const std::size_t n = state.CharCount;
        // The three assertions guard the code below: they make sure that the indexes and substr
        // stay inside InputText. For 13 bytes the filled length is 16 and 3 characters were added;
        // for 16 bytes none were. If n were smaller than the memo, the unsigned difference would
        // wrap to a huge number and fail here.
        ASSERT_EQ(state.InputText.size(), n);
        ASSERT_TRUE(n % 8 == 0 && n >= 8);
        ASSERT_EQ(n - memo.Bytes.size(), (8 - memo.Bytes.size() % 8) % 8);
        EXPECT_EQ(state.InputText.compare(0, memo.Bytes.size(), memo.Bytes), 0);
        const std::string added = state.InputText.substr(memo.Bytes.size());
        // The added characters are drawn by the program, so only their range can be checked. The
        // cast is needed because char may be signed, and codes above 127 would then compare as
        // negative.
        for (const char c : added) {
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 32 &&
                        static_cast<unsigned char>(c) <= 254);
        }
        EXPECT_EQ(Form->AddittionalEdit->text(), FromWindows1252(added));
        EXPECT_EQ(Form->InputMemo->EncodedText().Bytes, state.InputText);
        ASSERT_EQ(state.BitString.size(), 8 * n);
        // CharCodes and CharBits count from 1, the strings from 0. Character 3 is InputText[2],
        // and its bits are the 8 digits from offset 16 of BitString.
        for (std::size_t i = 1; i <= n; ++i) {
            const auto code = static_cast<unsigned char>(state.InputText[i - 1]);
            ASSERT_EQ(state.CharCodes[i], code) << "character " << i;
            ASSERT_EQ(state.CharBits[i], ByteToBinary(code)) << "character " << i;
            ASSERT_EQ(state.BitString.compare(8 * (i - 1), 8, state.CharBits[i]), 0);
        }
        // With n at 16 the fields show 16 characters, 128 bits, 48 decimal digits and 2 blocks.
        // The two memos use one unit more per character than the digits counted, 4 and 9 instead
        // of 3 and 8.
        EXPECT_EQ(Form->InputEdit->text(), QString::number(n));
        EXPECT_EQ(Form->BinaryEdit->text(), QString::number(8 * n));
        EXPECT_EQ(Form->ASCIIEdit->text(), QString::number(3 * n));
        EXPECT_EQ(Form->EightBitGroupsEdit->text(), QString::number(n / 8));
        EXPECT_EQ(Form->ASCIIInputMemo->Text().size(), static_cast<qsizetype>(4 * n));
        EXPECT_EQ(Form->BinaryInputMemo->Text().size(), static_cast<qsizetype>(9 * n));
        EXPECT_EQ(state.CurrentBlock, 1);
        EXPECT_EQ(state.Key56, before.Key56);
        EXPECT_EQ(state.Key64, before.Key64);
    }

    // Only the conversion changes the text side; only the key and parity commands the keys.
    void CheckStateKept(const TStateSnapshot& before, Command command) {
        const TDesState& state = Form->State();
        EXPECT_EQ(state.InputText, before.InputText);
        EXPECT_EQ(state.CharCount, before.CharCount);
        EXPECT_EQ(state.BitString, before.BitString);
        if (!ArrowRan) {
            EXPECT_EQ(state.CurrentBlock, before.CurrentBlock);
        }
        // Says where a change is allowed, not that one must happen. A key command leaves Key64
        // alone, so until the next parity command Key64 can belong to an earlier key than Key56.
        if (command != Command::Key || !Model.KeyMakesKeys) {
            EXPECT_EQ(state.Key56, before.Key56);
        }
        if (command != Command::Parity) {
            EXPECT_EQ(state.Key64, before.Key64);
        }
    }

    void CheckWindow() {
        // Pairs with a constant are controls whose state no command may change. A new control that
        // commands enable or disable needs a field in TModel and a row here.
        const std::pair<QWidget*, bool> enabled[] = {
            {Form->BinaryBitBtn, Model.BinaryBitBtn},
            {Form->DeleteBitBtn, Model.DeleteBitBtn},
            {Form->CharacterBlockUpDown, Model.UpDown},
            {Form->DirectionRadioGroup, Model.DirectionGroup},
            {Form->InputMemo, Model.InputMemo},
            {Form->EncryptBitBtn, Model.EncryptBitBtn},
            {Form->DecryptBitBtn, Model.DecryptBitBtn},
            {Form->CurrentCipherBitBtn, Model.CurrentCipherBitBtn},
            {Form->RandomKeyBitBtn, Model.RandomKeyBitBtn},
            {Form->ParityBitBtn, Model.ParityBitBtn},
            {Form->KeyPermutationBitBtn, Model.KeyPermutationBitBtn},
            {Form->SevenBitGroupsBitBtn, true},
            {Form->ParityRadioGroup, true},
            {Form->RetryBitBtn, true},
            {Form->CloseBitBtn, true},
            {Form->KeyEdit, true},
            {Form->ParityEdit, true},
            {Form->ASCIIInputMemo, true},
            {Form->BinaryInputMemo, true},
            {Form->BitBtn, false},
            {Form->ExpansionspermutatonBitBtn, false},
            {Form->InputEdit, false},
            {Form->ASCIIEdit, false},
            {Form->BinaryEdit, false},
            {Form->EightBitGroupsEdit, false},
            {Form->AddittionalEdit, false},
            {Form->AchtBitGroupEdit, false}};
        for (const auto& [control, expected] : enabled) {
            EXPECT_EQ(control->isEnabled(), expected) << control->objectName().toStdString();
        }
        // KeyBitEdits is used from index 1, so that the index equals the number of the key bit.
        for (int i = 1; i <= 64; ++i) {
            EXPECT_FALSE(Form->KeyBitEdits[i]->isEnabled()) << i;
        }

        for (int panel = 0; panel < 9; ++panel) {
            EXPECT_EQ(Panel(panel), Model.Panels[panel]) << "status panel " << panel;
        }
        EXPECT_EQ(Form->DirectionRadioGroup->ItemIndex(), Model.Direction);
        EXPECT_EQ(Form->ParityRadioGroup->ItemIndex(), Model.ParityItem);
        EXPECT_EQ(Form->RandomKeyBitBtn->text(),
                  Model.KeyMakesKeys ? "zufälligen 56 Bit Key generieren" : "56 Bit Key eintragen");
        EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(),
                  Model.ShowGroupsNext ? "Sieben-Bit-Gruppen anzeigen?" : "Blocktext schalten");
        EXPECT_EQ(Form->CharacterBlockUpDown->Position(), Model.Position);
        EXPECT_EQ(Form->CharacterBlockUpDown->Max(), Model.Max);
    }

    // Every cell shows a bit or its starting text, and a grid that shows bits shows the
    // current block or the current key.
    void CheckCells() {
        const TDesState& state = Form->State();
        // Indexed by the value of the grid, so the values in AllCellGrids must lie in 0 to 4.
        // Cells count from 1 and the vectors from 0, hence the cell - 1 in the helpers below.
        std::array<std::vector<std::string>, 5> texts;
        for (const CellGrid grid : AllCellGrids) {
            auto& cells = texts[static_cast<std::size_t>(grid)];
            for (int cell = 1; cell <= CellCount(grid); ++cell) {
                cells.push_back(Form->CellText(grid, cell));
                const std::string& text = cells.back();
                // A failure here leaves CheckCells at once, so the comparisons below work on
                // complete grids.
                ASSERT_TRUE(text == "0" || text == "1" || text == StartingCellText(grid, cell))
                    << "cell " << cell << " of grid " << static_cast<int>(grid) << ": " << text;
            }
        }
        const auto startingTexts = [&](CellGrid grid, int first, int last) {
            for (int cell = first; cell <= last; ++cell)
                if (texts[static_cast<std::size_t>(grid)][cell - 1] != StartingCellText(grid, cell))
                    return false;
            return true;
        };
        const auto joined = [&](CellGrid grid, int first, int last) {
            std::string row;
            for (int cell = first; cell <= last; ++cell)
                row += texts[static_cast<std::size_t>(grid)][cell - 1];
            return row;
        };

        // Only the first row of these two grids is ever filled; the cells from 9 on must keep
        // their starting text.
        EXPECT_TRUE(startingTexts(CellGrid::IPBitPanels, 9, 64));
        EXPECT_TRUE(startingTexts(CellGrid::HalvesPanels, 9, 64));
        // One changed cell is enough to demand the whole block, so a half-filled grid fails.
        // BlockHasBits is asked first because CurrentBlock can point past the text; block 2 starts
        // at offset 64 of BitString.
        if (!startingTexts(CellGrid::BlockBitPanels, 1, 64)) {
            ASSERT_TRUE(BlockHasBits(state, state.CurrentBlock)) << state.CurrentBlock;
            const std::string block = state.BitString.substr(64 * (state.CurrentBlock - 1), 64);
            EXPECT_EQ(joined(CellGrid::BlockBitPanels, 1, 64), block);
            std::string ipRow;
            for (int j = 0; j < 8; ++j)
                ipRow += block[InitialPermutation[j] - 1];
            EXPECT_EQ(joined(CellGrid::IPBitPanels, 1, 8), ipRow);
            EXPECT_EQ(joined(CellGrid::HalvesPanels, 1, 8), ipRow);
        } else {
            EXPECT_TRUE(startingTexts(CellGrid::IPBitPanels, 1, 8));
            EXPECT_TRUE(startingTexts(CellGrid::HalvesPanels, 1, 8));
        }
        // A grid still at its starting text is accepted even when a key exists, since the bits
        // need not have been shown yet.
        if (!startingTexts(CellGrid::KeyBitEdits, 1, 64)) {
            ASSERT_EQ(state.Key64.size(), 64u);
            EXPECT_EQ(joined(CellGrid::KeyBitEdits, 1, 64), state.Key64);
        }
        if (!startingTexts(CellGrid::KeyPermutationPanels, 1, 56)) {
            ASSERT_EQ(state.Key64.size(), 64u);
            std::string selected;
            // The table names 56 of the 64 positions, counted from 1, in the order in which the
            // cells show them.
            for (const int position : PermutedChoice1)
                selected += state.Key64[position - 1];
            EXPECT_EQ(joined(CellGrid::KeyPermutationPanels, 1, 56), selected);
        }
        // The length is tested because the model records a parity command even if no key was made
        // before it: in the decryption direction the key command enables ParityBitBtn without
        // making one.
        if (Model.LastParity && state.Key64.size() == 64) {
            for (int g = 0; g < 8; ++g) {
                const auto ones =
                    std::count(state.Key64.begin() + 8 * g, state.Key64.begin() + 8 * g + 8, '1');
                // Both sides are truth values, so one line covers both kinds. Three ones in a
                // group make the left side true, which is right for odd parity only; four make it
                // false, which is right for even parity only.
                EXPECT_EQ(ones % 2 == 1, *Model.LastParity == ParityKind::Odd) << "group " << g;
            }
        }
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void ChooseItem(TRadioGroup* group, int index) {
        QAbstractButton* item = group->Item(index);
        // Clicks near the left edge at half height, where the round mark is. A Qt radio button
        // reacts only on its mark and label, so a click in the middle of a wide item could miss.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    }
    QString Panel(int index) const { return Form->DESStatusBar->PanelText(index); }
    void Note(const QString& action) {
        Recent.push_back(action.toStdString());
        // Keeps the 12 latest actions, oldest first, which is enough to show how a failing step
        // came about without printing thousands of lines.
        if (Recent.size() > 12)
            Recent.pop_front();
    }
    std::string RecentActions() const {
        std::ostringstream out;
        for (const std::string& action : Recent)
            out << "\n  " << action;
        return out.str();
    }

    std::uint32_t Seed = 0;
    int Steps = 0;
    std::mt19937 Dice;
    std::unique_ptr<TForm1> Form;
    TModel Model;
    bool ArrowRan = false;
    std::deque<std::string> Recent;
    // Counts predicted commands over all windows of the session. Reading a command that never ran
    // inserts a 0, so the summary and the final check need no search first.
    std::map<Command, int> Ran;
    std::array<int, 3> Conversions{}; // converted, empty, refused
};

TEST_F(RandomSessionTest, EveryStepAgreesWithTheCommandTable) {
    std::cout << "seed " << Seed << ", " << Steps << " steps" << std::endl;
    for (int step = 1; step <= Steps; ++step) {
        Step();
        // An ASSERT in a helper only leaves that helper, so the loop has to ask for failures
        // itself. It stops at the first failing step, because window and model have parted and
        // later differences would only be consequences.
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << Seed << ", step " << step
                          << "; last actions:" << RecentActions();
            return;
        }
        // Comes after the failure check, so that the closed window has been checked before it is
        // replaced.
        if (Model.Closed)
            OpenWindow();
    }
    std::cout << "conversions " << Conversions[0] << " (empty " << Conversions[1] << ", refused "
              << Conversions[2] << "), key " << Ran[Command::Key] << ", parity "
              << Ran[Command::Parity] << ", reset " << Ran[Command::Reset] << ", clearing "
              << Ran[Command::Clearing] << ", key view " << Ran[Command::KeyView] << ", close "
              << Ran[Command::Close] << std::endl;
    // A session that never reached a command would pass without testing anything.
    if (Steps >= 500) {
        for (const Command command : {Command::Conversion, Command::Key, Command::Parity,
                                      Command::Reset, Command::Clearing, Command::KeyView}) {
            EXPECT_GT(Ran[command], 0) << static_cast<int>(command);
        }
    }
}

} // namespace
} // namespace bitlupe::testing
