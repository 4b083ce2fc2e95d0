// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "ui/accessibility.h"
#include "ui/control_look.h"
#include "ui/key_overview.h"
#include "ui/key_table.h"

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalSpy>

#include <set>

namespace bitlupe::testing {
namespace {

// Holds the window's key table against what depends on it: the shortcuts, the buttons' letters,
// the key overview, the accessible description and the documents. Shortcut matching is computed
// from tables of keyboard layouts, without events, so both layouts can be tested on any machine.
// The later fixtures send real key clicks to the focused widget and watch clicks, captions and
// typed text. Parameterised cases name buttons and focus widgets through member and function
// pointers, because the form exists only once a test runs. A changed row of the table may
// therefore need a change in captions, documents and cases too.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Splits at a comma followed by a space, so "F7, F8" gives two names. An empty text would give one
// empty name, not an empty list.
QStringList KeyNames(std::string_view keys) {
    return Text(keys).split(QStringLiteral(", "));
}

// ---- The table and the shortcuts built from it ------------------------------------------------

using WindowKeysTest = FormTest;

TEST_F(WindowKeysTest, EveryOwnKeyOfTheTableIsOneShortcutOfTheWindowWithItsSequences) {
    std::set<std::string_view> names;
    // Sequences are collected over all rows, so a key given twice is found even when the two rows
    // lie far apart.
    std::set<QString> seen;
    for (const WindowKey& key : WindowKeys) {
        SCOPED_TRACE(key.Name);
        EXPECT_TRUE(names.insert(key.Name).second) << "a second row of that name";
        EXPECT_FALSE(key.GermanKeys.empty());
        EXPECT_FALSE(key.EnglishKeys.empty());
        EXPECT_FALSE(key.Description.empty());
        const QList<QKeySequence> sequences = KeySequences(key);
        // A shortcut carries its row's name as object name; this lookup and the texts that Matches
        // builds depend on it.
        auto* shortcut = Form->findChild<QShortcut*>(Text(key.Name));
        if (!key.IsOwnKey()) {
            EXPECT_TRUE(sequences.isEmpty());
            EXPECT_EQ(shortcut, nullptr);
            continue;
        }
        ASSERT_FALSE(sequences.isEmpty());
        ASSERT_NE(shortcut, nullptr);
        // Lists compare in order, so the shortcut must hold the row's sequences in the row's
        // order.
        EXPECT_EQ(shortcut->keys(), sequences);
        EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
        for (const QKeySequence& sequence : sequences) {
            // One key press each, no chains: Matches compares a single combination with a whole
            // sequence and would miss a longer one.
            EXPECT_EQ(sequence.count(), 1) << sequence.toString().toStdString();
            EXPECT_TRUE(seen.insert(sequence.toString()).second)
                << sequence.toString().toStdString() << " in two rows";
        }
    }
    // No key of the window is made anywhere else.
    EXPECT_EQ(Form->findChildren<QShortcut*>().size(),
              std::count_if(WindowKeys.begin(), WindowKeys.end(),
                            [](const WindowKey& key) { return key.IsOwnKey(); }));
    // The standard zoom keys are the platform's Ctrl with the plus and the minus key.
    EXPECT_TRUE(
        KeySequences(KeyOf(KeyId::ZoomIn)).contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(
        KeySequences(KeyOf(KeyId::ZoomOut)).contains(QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    // Screen readers offer the block keys with the block choice's arrows.
    QAccessibleInterface* blockChoice =
        QAccessible::queryAccessibleInterface(Form->CharacterBlockUpDown);
    // Stops here when there is no interface, since the next step calls through the pointer.
    ASSERT_NE(blockChoice, nullptr);
    // Decreasing the block choice is the step to the previous block. Only the first sequence is
    // expected, in the platform's own spelling, which can differ from the portable text used
    // elsewhere.
    EXPECT_EQ(blockChoice->actionInterface()->keyBindingsForAction(
                  QAccessibleActionInterface::decreaseAction()),
              QStringList{KeySequences(KeyOf(KeyId::PreviousBlock))
                              .value(0)
                              .toString(QKeySequence::NativeText)});
}

// Goes through every button of the form, also those without a row in the table, since a shortcut
// on Alt with a marked letter would compete with the caption.
TEST_F(WindowKeysTest, NoOwnKeyTakesAnAcceleratorOfTheDesign) {
    for (TBitBtn* button : Form->findChildren<TBitBtn*>()) {
        const QChar letter = button->AcceleratorLetter();
        if (letter.isNull())
            continue;
        // Qt's codes for letter keys are those of the capitals: a marked k must become K, or the
        // sequence would equal no shortcut.
        const QKeySequence alt(Qt::ALT | Qt::Key(letter.toUpper().unicode()));
        for (const WindowKey& key : WindowKeys)
            EXPECT_FALSE(KeySequences(key).contains(alt))
                << key.Name << " takes " << alt.toString().toStdString() << " of "
                << button->objectName().toStdString();
    }
}

// A lettered row names its button; its key texts are Alt with the letter the button answers to,
// the one its caption marks or, where the caption must stay as the commands compare it, the
// row's own shortcut letter. No two buttons answer to one letter.
TEST_F(WindowKeysTest, ALetteredRowsKeyTextIsItsButtonsLetter) {
    std::set<TBitBtn*> named;
    for (const WindowKey& key : WindowKeys) {
        SCOPED_TRACE(key.Name);
        // A row without a button must not carry a letter either, as there would be nothing for it
        // to click.
        if (key.Button == nullptr) {
            EXPECT_EQ(key.Letter, '\0');
            continue;
        }
        // The row holds a pointer to a member, which is resolved on this test's form.
        TBitBtn* button = Form.get()->*key.Button;
        EXPECT_TRUE(named.insert(button).second) << "a second row for the button";
        const QChar letter = button->KeyLetter();
        ASSERT_FALSE(letter.isNull()) << button->objectName().toStdString() << " has no letter";
        const QString alt = QStringLiteral("Alt+") + letter.toUpper();
        // Both languages share one text here: the letter k gives "Alt+K" in each column.
        EXPECT_EQ(key.GermanKeys, alt.toStdString());
        EXPECT_EQ(key.EnglishKeys, alt.toStdString());
        // The key must have exactly one source. With no letter marked in the caption, the row has
        // to make the shortcut; with one marked, a shortcut of the row would be a second claim to
        // the same key.
        if (button->AcceleratorLetter().isNull()) {
            ASSERT_TRUE(key.IsOwnKey()) << "nothing makes the key of an unmarked caption";
            EXPECT_EQ(KeySequences(key), QList<QKeySequence>{QKeySequence(alt)});
        } else {
            EXPECT_FALSE(key.IsOwnKey()) << "a shortcut beside the caption's letter";
        }
    }
    std::set<QChar> letters;
    // Looks at the buttons themselves rather than at the rows, so a button that the table leaves
    // out cannot share a letter unnoticed.
    for (const TBitBtn* button : Form->findChildren<TBitBtn*>()) {
        const QChar letter = button->KeyLetter();
        if (!letter.isNull()) {
            EXPECT_TRUE(letters.insert(letter).second)
                << button->objectName().toStdString() << " shares its letter " << letter.toLatin1();
        }
    }
}

// ---- Ambiguity on the US and the German keyboard ---------------------------------------------

// A key of a keyboard layout: its symbol without and with Shift, as Qt names them.
struct LayoutKey {
    Qt::Key Plain;
    // Equal to Plain for keys whose symbol Shift does not change, such as F7, and for letters,
    // whose two cases are one Qt key.
    Qt::Key Shifted;
};

struct KeyboardLayout {
    const char* Name;
    std::vector<LayoutKey> Keys;
    // GoogleTest finds this function by the argument's type and prints the name in its reports
    // instead of the value's contents.
    friend void PrintTo(const KeyboardLayout& layout, std::ostream* out) { *out << layout.Name; }
};

// Relies on Qt's key codes being equal to the capital's code point in Latin-1: a gives Key_A, and
// ü and Ü both give the key of Ü. It serves only characters that fit one UTF-16 unit.
Qt::Key KeyOf(char32_t character) {
    return Qt::Key(QChar(character).toUpper().unicode());
}

// The keys of a layout from its rows written as pairs of characters, plain then shifted.
std::vector<LayoutKey> Keys(std::u32string_view pairs) {
    std::vector<LayoutKey> keys;
    // "1!2@" gives the keys {1, !} and {2, @}. A last character without a partner is dropped, so a
    // slip in the rows shifts or loses keys without an error.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        keys.push_back({KeyOf(pairs[i]), KeyOf(pairs[i + 1])});
    // Letters stand here once for both layouts, which is why the rows leave out a to z. A letter
    // pair such as üÜ in a row ends up the same way, with equal symbols.
    for (char32_t letter = U'a'; letter <= U'z'; ++letter)
        keys.push_back({KeyOf(letter), KeyOf(letter)});
    // The keypad's plus, minus, 0 and 1, and the keys without a character, on every layout.
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0, Qt::Key_1, Qt::Key_F1, Qt::Key_F7,
                        Qt::Key_F8, Qt::Key_F11, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Return,
                        Qt::Key_Escape, Qt::Key_Tab})
        keys.push_back({key, key});
    return keys;
}

// The cases of PressTest keep pointers to these two layouts, so they have to live as long as the
// program.
const KeyboardLayout Us{"us", Keys(U"1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\",<.>/?`~")};
const KeyboardLayout German{"de", Keys(U"1!2\"3§4$5%6&7/8(9)0=ß?´`üÜ+*öÖäÄ#',;.:-_<>^°")};

// The key combinations that Qt's X11 and Wayland keyboards offer the shortcuts for a key pressed
// with modifiers: its plain symbol with every modifier held, and, with Shift held, its shifted
// symbol with the other modifiers, unless a combination offered already covers it.
std::vector<QKeyCombination> OfferedCombinations(const LayoutKey& key,
                                                 Qt::KeyboardModifiers modifiers) {
    // Example: the US key = and + pressed with Ctrl+Shift first offers Ctrl+Shift+=. Shift is then
    // taken as used up by the symbol, which adds Ctrl and +, the combination that zooms in.
    std::vector<QKeyCombination> offered{QKeyCombination(modifiers, key.Plain)};
    // Without Shift, or with a symbol that Shift leaves as it is, there is nothing more to offer:
    // Shift+F7 stays Shift+F7 and does not also count as F7.
    if (!(modifiers & Qt::ShiftModifier) || key.Shifted == key.Plain)
        return offered;
    for (const Qt::KeyboardModifiers consumed :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ControlModifier | Qt::ShiftModifier,
          Qt::AltModifier | Qt::ShiftModifier,
          Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier}) {
        // A set of modifiers can be used up only when all of it is held; with Ctrl+Shift the two
        // sets with Alt fall out here.
        if ((modifiers & consumed) != consumed)
            continue;
        const Qt::KeyboardModifiers left = modifiers & ~consumed;
        // Covered means that the same symbol was offered with at least these modifiers. Shift
        // alone comes first and leaves the most, so the larger sets add nothing after it: once
        // Ctrl and + is offered, a bare + is covered.
        const bool covered = std::any_of(offered.begin(), offered.end(), [&](QKeyCombination c) {
            return c.key() == key.Shifted && (c.keyboardModifiers() & left) == left;
        });
        if (!covered)
            offered.push_back(QKeyCombination(left, key.Shifted));
    }
    return offered;
}

// The sequences of the window's shortcuts that a key event matches.
QStringList Matches(const TForm1& form, const LayoutKey& key, Qt::KeyboardModifiers modifiers) {
    // Counts sequences, not shortcuts: one shortcut that matches through two of its sequences
    // gives two entries. An entry reads name, space, sequence, and PressTest relies on that space.
    QStringList matches;
    for (const QKeyCombination offered : OfferedCombinations(key, modifiers))
        for (const QShortcut* shortcut : form.findChildren<QShortcut*>())
            for (const QKeySequence& sequence : shortcut->keys())
                if (sequence == QKeySequence(offered))
                    matches += shortcut->objectName() + QLatin1Char(' ') + sequence.toString();
    return matches;
}

class AmbiguityTest : public FormTest, public ::testing::WithParamInterface<KeyboardLayout> {};

// When a key matches two enabled shortcuts, Qt reports it as ambiguous instead of activating one
// of them, so the user's press would do nothing useful.
TEST_P(AmbiguityTest, NoKeyEventMatchesTwoSequences) {
    for (const LayoutKey& key : GetParam().Keys)
        for (int held = 0; held < 8; ++held) {
            // The three bits of held run through all eight mixtures of Shift, Ctrl and Alt: 0 is
            // the bare key, 5 is Shift with Alt.
            const Qt::KeyboardModifiers modifiers =
                (held & 1 ? Qt::ShiftModifier : Qt::NoModifier) |
                (held & 2 ? Qt::ControlModifier : Qt::NoModifier) |
                (held & 4 ? Qt::AltModifier : Qt::NoModifier);
            const QStringList matches = Matches(*Form, key, modifiers);
            // No match is fine, as many keys have no row; only a second one is an error.
            EXPECT_LE(matches.size(), 1)
                << QKeySequence(QKeyCombination(modifiers, key.Plain)).toString().toStdString()
                << " matches " << matches.join(", ").toStdString();
        }
}

// The suffix becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(Layouts, AmbiguityTest, ::testing::Values(Us, German),
                         [](const auto& info) { return std::string(info.param.Name); });

// The keys a teacher presses reach their row on both layouts.
struct Press {
    const char* Name;
    const KeyboardLayout* Layout;
    LayoutKey Key;
    Qt::KeyboardModifiers Modifiers;
    // The name of the expected row in the table, which is also the shortcut's object name.
    const char* Row;
    friend void PrintTo(const Press& p, std::ostream* out) { *out << p.Name; }
};

class PressTest : public FormTest, public ::testing::WithParamInterface<Press> {};

TEST_P(PressTest, ReachesItsRowAlone) {
    const Press& p = GetParam();
    // Guards the case itself: a key that the layout does not have, such as the US = and + key on
    // the German one, would prove nothing about that keyboard.
    ASSERT_TRUE(std::any_of(p.Layout->Keys.begin(), p.Layout->Keys.end(),
                            [&](const LayoutKey& key) {
                                return key.Plain == p.Key.Plain && key.Shifted == p.Key.Shifted;
                            }))
        << "no such key on the " << p.Layout->Name << " keyboard";
    const QStringList matches = Matches(*Form, p.Key, p.Modifiers);
    // Must stop the test, because the first entry is read next.
    ASSERT_EQ(matches.size(), 1) << matches.join(", ").toStdString();
    // The space after the name keeps a row from passing for another whose name merely begins the
    // same way.
    EXPECT_TRUE(matches[0].startsWith(QString::fromUtf8(p.Row) + QLatin1Char(' ')))
        << matches[0].toStdString();
}

// With Ctrl alone this key offers only Ctrl and =, so zooming in on a US keyboard without Shift
// needs that sequence beside Ctrl and +.
constexpr LayoutKey UsEqualKey{Qt::Key_Equal, Qt::Key_Plus};
constexpr LayoutKey GermanPlusKey{Qt::Key_Plus, Qt::Key_Asterisk};
// Shift turns the German 0 into =. With Ctrl+Shift the key therefore zooms in, with Ctrl alone it
// resets the zoom, and bare it predicts a zero.
constexpr LayoutKey GermanZeroKey{Qt::Key_0, Qt::Key_Equal};
constexpr LayoutKey KeypadPlus{Qt::Key_Plus, Qt::Key_Plus};
// Both layouts have this pair, and likewise 1 with the exclamation mark below, so one constant
// serves the cases of both.
constexpr LayoutKey MinusKey{Qt::Key_Minus, Qt::Key_Underscore};
constexpr LayoutKey UsZeroKey{Qt::Key_0, Qt::Key_ParenRight};
constexpr LayoutKey OneKey{Qt::Key_1, Qt::Key_Exclam};
constexpr LayoutKey F7Key{Qt::Key_F7, Qt::Key_F7};
constexpr LayoutKey F8Key{Qt::Key_F8, Qt::Key_F8};
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Symbols and modifiers must agree with a key that Keys builds, so letters repeat one code for
// both symbols. Several cases differ only in modifiers, such as F8 and Shift+F8, and show that
// neither row answers for the other.
INSTANTIATE_TEST_SUITE_P(
    Keys, PressTest,
    ::testing::Values(
        Press{"UsCtrlWithThePlusKey", &Us, UsEqualKey, CtrlShift, "ZoomIn"},
        Press{"UsCtrlEqual", &Us, UsEqualKey, Ctrl, "ZoomIn"},
        Press{"UsCtrlKeypadPlus", &Us, KeypadPlus, Ctrl, "ZoomIn"},
        Press{"UsCtrlMinus", &Us, MinusKey, Ctrl, "ZoomOut"},
        Press{"UsCtrlZero", &Us, UsZeroKey, Ctrl, "ZoomReset"},
        Press{"GermanCtrlWithThePlusKey", &German, GermanPlusKey, Ctrl, "ZoomIn"},
        Press{"GermanCtrlEqual", &German, GermanZeroKey, CtrlShift, "ZoomIn"},
        Press{"GermanCtrlKeypadPlus", &German, KeypadPlus, Ctrl, "ZoomIn"},
        Press{"GermanCtrlMinus", &German, MinusKey, Ctrl, "ZoomOut"},
        Press{"GermanCtrlZero", &German, GermanZeroKey, Ctrl, "ZoomReset"},
        Press{"AltK", &Us, {Qt::Key_K, Qt::Key_K}, Qt::AltModifier, "MakeKey"},
        Press{"AltG", &Us, {Qt::Key_G, Qt::Key_G}, Qt::AltModifier, "KeyGroups"},
        Press{"AltP", &Us, {Qt::Key_P, Qt::Key_P}, Qt::AltModifier, "Parity"},
        Press{"F1", &Us, {Qt::Key_F1, Qt::Key_F1}, Qt::NoModifier, "KeyOverview"},
        Press{"F11", &Us, {Qt::Key_F11, Qt::Key_F11}, Qt::NoModifier, "Presentation"},
        Press{"CtrlPageDown", &Us, {Qt::Key_PageDown, Qt::Key_PageDown}, Ctrl, "NextBlock"},
        Press{"CtrlPageUp", &Us, {Qt::Key_PageUp, Qt::Key_PageUp}, Ctrl, "PreviousBlock"},
        Press{"UsCtrlShiftC", &Us, {Qt::Key_C, Qt::Key_C}, CtrlShift, "CopyPicture"},
        Press{"GermanCtrlShiftC", &German, {Qt::Key_C, Qt::Key_C}, CtrlShift, "CopyPicture"},
        Press{"UsF7", &Us, F7Key, Qt::NoModifier, "Practice"},
        Press{"GermanF7", &German, F7Key, Qt::NoModifier, "Practice"},
        Press{"UsShiftF7", &Us, F7Key, Qt::ShiftModifier, "NextPart"},
        Press{"GermanShiftF7", &German, F7Key, Qt::ShiftModifier, "NextPart"},
        Press{"UsCtrlShiftA", &Us, {Qt::Key_A, Qt::Key_A}, CtrlShift, "CopyWorksheet"},
        Press{"GermanCtrlShiftA", &German, {Qt::Key_A, Qt::Key_A}, CtrlShift, "CopyWorksheet"},
        Press{"UsF8", &Us, F8Key, Qt::NoModifier, "RevealNext"},
        Press{"GermanF8", &German, F8Key, Qt::NoModifier, "RevealNext"},
        Press{"UsShiftF8", &Us, F8Key, Qt::ShiftModifier, "RevealAll"},
        Press{"GermanShiftF8", &German, F8Key, Qt::ShiftModifier, "RevealAll"},
        Press{"UsZero", &Us, UsZeroKey, Qt::NoModifier, "PredictZero"},
        Press{"GermanZero", &German, GermanZeroKey, Qt::NoModifier, "PredictZero"},
        Press{"UsOne", &Us, OneKey, Qt::NoModifier, "PredictOne"},
        Press{"GermanOne", &German, OneKey, Qt::NoModifier, "PredictOne"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The keys of the key side ----------------------------------------------------------------

class KeySideKeyTest : public FormTest {
protected:
    // The base class goes first, then the focus gets up to two seconds to arrive. The result is
    // dropped on purpose: Press can do without a focused widget.
    void SetUp() override {
        FormTest::SetUp();
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
    }
    // Sends a real click of the key to whatever has the focus now, or to the form when nothing
    // has. The focus is asked for at each press, since an earlier one may have opened another
    // window. Pending events run before the caller checks anything.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Form.get(), key, modifiers);
        QApplication::processEvents();
    }
};

struct KeySideCase {
    const char* Name;
    Qt::Key Key;
    TBitBtn* TFormControls::*Button;
    // A function rather than a member pointer, because a radio item is reached through a call on
    // its group and is no member of the form.
    QWidget* (*Focus)(const TForm1&); // none: no control has the focus
    friend void PrintTo(const KeySideCase& c, std::ostream* out) { *out << c.Name; }
};

class KeySideCaseTest : public KeySideKeyTest, public ::testing::WithParamInterface<KeySideCase> {};

// Alt+K, Alt+G and Alt+P click their button wherever the focus is, once, and only while it is
// enabled; the captions stay as the commands set them.
TEST_P(KeySideCaseTest, ActsAsAClickOnItsButton) {
    const KeySideCase& c = GetParam();
    TBitBtn* button = Form.get()->*c.Button;
    // The widget is focused, or the focus is taken away for the case that has none; focus is then
    // null and must still be null at the end.
    if (c.Focus != nullptr) {
        c.Focus(*Form)->setFocus();
    } else if (QApplication::focusWidget() != nullptr) {
        QApplication::focusWidget()->clearFocus();
    }
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // Kept to tell a click from typing: with the focus in the memo, a key that got past the
    // shortcut could leave its letter there.
    const QString memo = Form->InputMemo->Text();
    QSignalSpy clicks(button, &TBitBtn::clicked);

    const bool enabledAtStart = button->isEnabled();
    Press(c.Key);
    // The parity button starts disabled, so its case expects no click here and exactly one after a
    // key has been made. Buttons enabled at the start have their one click already.
    EXPECT_EQ(clicks.count(), enabledAtStart ? 1 : 0);
    if (!enabledAtStart) {
        // The key command enables the parity command; clicked without moving the focus.
        Form->RandomKeyBitBtn->click();
        ASSERT_TRUE(button->isEnabled());
        Press(c.Key);
        EXPECT_EQ(clicks.count(), 1);
    }
    EXPECT_EQ(Form->RandomKeyBitBtn->text(), "zufälligen 56 Bit Key generieren");
    EXPECT_EQ(Form->ParityBitBtn->text(), "Generierung Parity-Bit");
    // One press has toggled the groups only in the cases of that button; in the others its caption
    // must be untouched.
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), button == Form->SevenBitGroupsBitBtn
                                                      ? "Blocktext schalten"
                                                      : "Sieben-Bit-Gruppen anzeigen?");
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(Form->InputMemo->Text(), memo) << "the key was typed";

    // The parity command disables itself and the key command: their keys then click nothing.
    if (Form->ParityBitBtn->isEnabled())
        Form->ParityBitBtn->click();
    // After Alt+K, the parity click above disables the key button, and after Alt+P the parity
    // button has disabled itself. A further press must then leave the count at one.
    if (!button->isEnabled()) {
        Press(c.Key);
        EXPECT_EQ(clicks.count(), 1) << "a click on the disabled button";
    }
}

QWidget* InTheInputMemo(const TForm1& f) {
    return f.InputMemo;
}
QWidget* InTheKeyEdit(const TForm1& f) {
    return f.KeyEdit;
}
QWidget* OnTheRetryButton(const TForm1& f) {
    return f.RetryBitBtn;
}
// The item itself rather than its group, so the key event starts at a radio button.
QWidget* OnAParityItem(const TForm1& f) {
    return f.ParityRadioGroup->Item(0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySideCaseTest,
    ::testing::Values(
        KeySideCase{"AltKInTheMemo", Qt::Key_K, &TFormControls::RandomKeyBitBtn, InTheInputMemo},
        KeySideCase{"AltKInTheKeyEdit", Qt::Key_K, &TFormControls::RandomKeyBitBtn, InTheKeyEdit},
        KeySideCase{"AltGOnAButton", Qt::Key_G, &TFormControls::SevenBitGroupsBitBtn,
                    OnTheRetryButton},
        KeySideCase{"AltGOnAParityItem", Qt::Key_G, &TFormControls::SevenBitGroupsBitBtn,
                    OnAParityItem},
        KeySideCase{"AltPInTheMemo", Qt::Key_P, &TFormControls::ParityBitBtn, InTheInputMemo},
        KeySideCase{"AltPWithoutFocus", Qt::Key_P, &TFormControls::ParityBitBtn, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

// The letter alone on a button or a radio item acts as Alt with it, also for the key side's
// letters, whose captions mark none; in a memo or an edit it is typed.
struct LetterAloneCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    TBitBtn* TFormControls::*Button;
    QWidget* (*Focus)(const TForm1&);
    bool MakeKeyFirst; // the parity command is enabled by a key
    // Clicks expected from one press: 0 where the letter is typed and also where the button is
    // disabled.
    int Clicks;
    friend void PrintTo(const LetterAloneCase& c, std::ostream* out) { *out << c.Name; }
};

class LetterAloneTest : public KeySideKeyTest,
                        public ::testing::WithParamInterface<LetterAloneCase> {};

TEST_P(LetterAloneTest, ActsAsAltWithTheLetter) {
    const LetterAloneCase& c = GetParam();
    TBitBtn* button = Form.get()->*c.Button;
    // Comes before the focus is set and the texts are kept, so a new key is already part of the
    // text compared later.
    if (c.MakeKeyFirst)
        Form->RandomKeyBitBtn->click();
    // Every case must name a widget, as the result is used without a test for null.
    QWidget* focus = c.Focus(*Form);
    focus->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }, 2000));
    const QString memo = Form->InputMemo->Text();
    const QString keyText = Form->KeyEdit->text();
    QSignalSpy clicks(button, &TBitBtn::clicked);

    Press(c.Key, c.Modifiers);
    EXPECT_EQ(clicks.count(), c.Clicks);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // The code of Key_K is that of the capital, so it is lowered to what a bare press types. The
    // case with Shift has its focus on a button, where nothing is typed.
    const QString letter = QString(QChar(static_cast<int>(c.Key))).toLower();
    if (c.Clicks > 0) {
        EXPECT_EQ(Form->InputMemo->Text(), memo) << "the letter was typed";
    }
    if (focus == Form->InputMemo) {
        // The memo may contain the letter already, so its occurrences are counted before and after
        // instead of searching for it.
        EXPECT_EQ(Form->InputMemo->Text().count(letter), memo.count(letter) + 1) << "not typed";
    }
    if (focus == Form->KeyEdit) {
        // Expects the letter after the old text, and nothing else changed.
        EXPECT_EQ(Form->KeyEdit->text(), keyText + letter) << "not typed";
    }

    // Alt with the letter does the same where the letter alone acts.
    if (c.Clicks > 0 && c.Button != &TFormControls::ParityBitBtn) {
        Press(c.Key, Qt::AltModifier);
        EXPECT_EQ(clicks.count(), 2 * c.Clicks);
    }
}

// The two P cases on a button differ only in whether a key was made first: 1 click with it, 0
// without. The memo and edit cases expect 0 because the letter belongs to the text there.
INSTANTIATE_TEST_SUITE_P(
    Letters, LetterAloneTest,
    ::testing::Values(
        LetterAloneCase{"KOnAButton", Qt::Key_K, Qt::NoModifier, &TFormControls::RandomKeyBitBtn,
                        OnTheRetryButton, false, 1},
        LetterAloneCase{"ShiftKOnAButton", Qt::Key_K, Qt::ShiftModifier,
                        &TFormControls::RandomKeyBitBtn, OnTheRetryButton, false, 1},
        LetterAloneCase{"GOnAParityItem", Qt::Key_G, Qt::NoModifier,
                        &TFormControls::SevenBitGroupsBitBtn, OnAParityItem, false, 1},
        LetterAloneCase{"GOnItsOwnButton", Qt::Key_G, Qt::NoModifier,
                        &TFormControls::SevenBitGroupsBitBtn,
                        [](const TForm1& f) -> QWidget* { return f.SevenBitGroupsBitBtn; }, false,
                        1},
        LetterAloneCase{"POnAButton", Qt::Key_P, Qt::NoModifier, &TFormControls::ParityBitBtn,
                        OnTheRetryButton, true, 1},
        LetterAloneCase{"POnAButtonWhileDisabled", Qt::Key_P, Qt::NoModifier,
                        &TFormControls::ParityBitBtn, OnTheRetryButton, false, 0},
        LetterAloneCase{"KInTheMemo", Qt::Key_K, Qt::NoModifier, &TFormControls::RandomKeyBitBtn,
                        InTheInputMemo, false, 0},
        LetterAloneCase{"GInTheKeyEdit", Qt::Key_G, Qt::NoModifier,
                        &TFormControls::SevenBitGroupsBitBtn, InTheKeyEdit, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeySideKeyTest, AltKClicksTheKeyButtonInBothCaptionsAndAltGTogglesBothWays) {
    // Item 1 is decryption, where the button has another caption and enters a key without making
    // one: the panel changes to JA while the key edit stays empty.
    ChooseItem(Form->DirectionRadioGroup, 1);
    ASSERT_EQ(Form->RandomKeyBitBtn->text(), "56 Bit Key eintragen");
    Form->InputMemo->setFocus();
    Press(Qt::Key_K);
    EXPECT_EQ(Panel(7), "JA");
    EXPECT_EQ(Form->RandomKeyBitBtn->text(), "56 Bit Key eintragen");
    EXPECT_EQ(Form->KeyEdit->text(), "") << "no key is made for decryption";
    ChooseItem(Form->DirectionRadioGroup, 0);
    // The direction is back at encryption, so the same key now makes one, shown as 56 digits
    // without spaces.
    Press(Qt::Key_K);
    EXPECT_EQ(Form->RandomKeyBitBtn->text(), "zufälligen 56 Bit Key generieren");
    ASSERT_EQ(Form->KeyEdit->text().size(), 56);

    Press(Qt::Key_G);
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Blocktext schalten");
    // Eight groups of seven digits need seven spaces between them: 56 + 7 = 63. The second press
    // removes them again.
    EXPECT_EQ(Form->KeyEdit->text().size(), 63);
    Press(Qt::Key_G);
    EXPECT_EQ(Form->SevenBitGroupsBitBtn->text(), "Sieben-Bit-Gruppen anzeigen?");
    EXPECT_EQ(Form->KeyEdit->text().size(), 56);
}

TEST_F(KeySideKeyTest, TheLessonFromTheInputMemoByKeysAlone) {
    Form->InputMemo->setFocus();
    QApplication::processEvents();
    Press(Qt::Key_U);
    ASSERT_EQ(Form->State().CharCount, 96);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Form->AchtBitGroupEdit->text(), "2");
    // The key has to exist before Alt+P, whose button is disabled until then. Grouping in between
    // shows that the parity command also works while the key is shown in groups.
    Press(Qt::Key_K);
    Press(Qt::Key_G);
    Press(Qt::Key_P);

    EXPECT_EQ(Form->KeyEdit->text().size(), 63) << "the key in 7-bit groups";
    EXPECT_EQ(Form->KeyEdit->text().count(' '), 7);
    const QString parity = Form->ParityEdit->text();
    ASSERT_EQ(parity.size(), 72);
    // A space at either end would give an empty part with no ones, an even count, so empty parts
    // are skipped. Example of odd parity: 1010100 has three ones and takes a 0, 1010000 has two
    // and takes a 1.
    for (const QString& group : parity.split(' ', Qt::SkipEmptyParts))
        EXPECT_EQ(group.count('1') % 2, 1) << "odd parity: " << group.toStdString();
    // Cells are numbered from 1, one for each of the 56 digits.
    for (int cell = 1; cell <= 56; ++cell)
        EXPECT_NE(Form->CellText(CellGrid::KeyPermutationPanels, cell), "X") << cell;
    EXPECT_EQ(QApplication::focusWidget(), Form->InputMemo);
}

// ---- The key overview --------------------------------------------------------------------------

class KeyOverviewTest : public KeySideKeyTest {
protected:
    // The overview is a child of the form while it exists; null means that there is none.
    TKeyOverview* Overview() const { return Form->findChild<TKeyOverview*>(); }
    // Can return null after a failed wait, so callers assert on the result before they use it.
    TKeyOverview* OpenOverview() {
        Press(Qt::Key_F1, Qt::NoModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return Overview() && Overview()->isVisible(); }, 2000));
        if (Overview() != nullptr) {
            // The overview must be the active window, so that the keys which follow belong to it
            // and the form is inactive.
            Overview()->activateWindow();
            (void)QTest::qWaitForWindowActive(Overview());
        }
        return Overview();
    }
    // Waits until the form has no overview child any more; one that is merely hidden does not
    // count as closed.
    bool Closed() {
        return QTest::qWaitFor([this] { return Overview() == nullptr; }, 2000);
    }
};

TEST_F(KeyOverviewTest, F1ListsTheTableInItsOrderAtTheZoom) {
    // Two steps up give 150 percent. Zooming first shows that the overview takes the size in force
    // when it opens.
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Form->ZoomPercent(), 150);
    TKeyOverview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->windowTitle(), "Tasten von Bitlupe");
    EXPECT_TRUE(overview->isModal());
    for (std::size_t i = 0; i < WindowKeys.size(); ++i) {
        // Labels count from 1 and rows from 0: the first row is in KeyOverviewKeys1 and
        // KeyOverviewText1.
        const QString n = QString::number(i + 1);
        auto* keys = overview->findChild<QLabel*>(QStringLiteral("KeyOverviewKeys") + n);
        auto* text = overview->findChild<QLabel*>(QStringLiteral("KeyOverviewText") + n);
        ASSERT_NE(keys, nullptr) << i;
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(keys->text(), Text(WindowKeys[i].GermanKeys));
        EXPECT_EQ(text->text(), Text(WindowKeys[i].Description));
        EXPECT_DOUBLE_EQ(text->font().pointSizeF(), Form->font().pointSizeF());
        // Each row below the one before: the table's order.
        if (i > 0) {
            // In the labels' counting, number i belongs to the row before this one.
            const auto* above = overview->findChild<QLabel*>(QStringLiteral("KeyOverviewKeys") +
                                                             QString::number(i));
            EXPECT_GT(keys->y(), above->y());
        }
    }
    // A label beyond the last row would mean that the overview lists more than the table.
    EXPECT_EQ(overview->findChild<QLabel*>(QStringLiteral("KeyOverviewKeys") +
                                           QString::number(WindowKeys.size() + 1)),
              nullptr);
    // Ties the size to 150 percent; comparing the labels with the form alone would also pass if
    // neither had grown.
    EXPECT_DOUBLE_EQ(Form->font().pointSizeF(), MakeWindowFont(150).pointSizeF());
    QTest::keyClick(overview, Qt::Key_Escape);
    EXPECT_TRUE(Closed());
}

// Esc, F1 or a click closes the overview; none of them reaches the lesson, where Esc on a button
// would run the clearing command.
struct CloseWay {
    const char* Name;
    void (*Close)(TKeyOverview*);
};

class KeyOverviewCloseTest : public KeyOverviewTest,
                             public ::testing::WithParamInterface<CloseWay> {};

TEST_P(KeyOverviewCloseTest, ClosesItAndChangesNothing) {
    // The focus is put on a button because that is where a stray Esc would run the clearing
    // command.
    Form->RandomKeyBitBtn->setFocus();
    QApplication::processEvents();
    // A disabled button could not be clicked anyway, and the count of zero below would then prove
    // nothing.
    ASSERT_TRUE(Form->DeleteBitBtn->isEnabled());
    const QString memo = Form->InputMemo->Text();
    QSignalSpy clicks(Form->DeleteBitBtn, &TBitBtn::clicked);
    TKeyOverview* overview = OpenOverview();
    ASSERT_NE(overview, nullptr);
    // The lesson takes no key meanwhile.
    EXPECT_FALSE(Form->isActiveWindow());
    GetParam().Close(overview);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(Form->InputMemo->Text(), memo);
    // Still NEIN: the focused button is the one that makes a key, so a press or click that got
    // through to it would show here.
    EXPECT_EQ(Panel(7), "NEIN");
    // The overview had taken the activation. QApplication names a focus widget only for the active
    // window, so the form is activated before the old focus is checked.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    EXPECT_EQ(QApplication::focusWidget(), Form->RandomKeyBitBtn);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KeyOverviewCloseTest,
    ::testing::Values(CloseWay{"Esc", [](TKeyOverview* o) { QTest::keyClick(o, Qt::Key_Escape); }},
                      CloseWay{"F1", [](TKeyOverview* o) { QTest::keyClick(o, Qt::Key_F1); }},
                      CloseWay{"Click",
                               [](TKeyOverview* o) {
                                   // The click lands on a label inside, not on the overview
                                   // itself, so it has to close from its contents too. The label
                                   // exists only while the table has at least three rows.
                                   QTest::mouseClick(o->findChild<QLabel*>("KeyOverviewText3"),
                                                     Qt::LeftButton);
                               }}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The descriptions follow the table --------------------------------------------------------

QString ReadSource(const char* path) {
    // The directory is a string literal from the build, joined to the path when compiled; paths
    // are relative to the top of the sources.
    QFile file(QStringLiteral(BITLUPE_SOURCE_DIR "/") + QString::fromUtf8(path));
    // A file that cannot be opened gives an empty text, which the caller must tell from a file
    // that names no keys.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The key's name as a whole: F1 is not named by F11, nor Alt+P by Alt+Page Up.
bool Names(const QString& text, const QString& key) {
    // No letter, digit, underscore or plus may stand before the name, so Ctrl+F1 does not name F1
    // either. The name is escaped because its plus signs would otherwise be operators. Spaces must
    // match exactly: a name broken over two lines is not found.
    return text.contains(QRegularExpression(QStringLiteral("(?<![\\w+])") +
                                            QRegularExpression::escape(key) +
                                            QStringLiteral("(?![\\w])")));
}

struct Document {
    const char* Path;
    // Chooses the column of key texts that the document is held against.
    bool German;
    friend void PrintTo(const Document& d, std::ostream* out) { *out << d.Path; }
};

// Only files are read, so this fixture does without a form.
class DocumentKeysTest : public ::testing::TestWithParam<Document> {};

TEST_P(DocumentKeysTest, NamesEveryKeyOfTheTable) {
    const QString text = ReadSource(GetParam().Path);
    // Stops at an unreadable file, which would otherwise be reported once for every key of the
    // table.
    ASSERT_FALSE(text.isEmpty()) << "cannot read " << GetParam().Path;
    for (const WindowKey& key : WindowKeys)
        for (const QString& name : KeyNames(GetParam().German ? key.GermanKeys : key.EnglishKeys))
            EXPECT_TRUE(Names(text, name))
                << GetParam().Path << " does not name " << key.Name << ": " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentKeysTest,
    ::testing::Values(Document{"README.md", false}, Document{"packaging/bitlupe.1", true},
                      Document{"packaging/bitlupe.en.1", false}),
    [](const auto& info) {
        std::string name = info.param.Path;
        // Characters that a test name may not have become underscores: packaging/bitlupe.1 turns
        // into packaging_bitlupe_1. The cast is needed because isalnum is undefined for negative
        // values of char.
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// Reads the text through the accessibility interface, the way a screen reader gets it. It must
// hold each German key name as a whole word and each row's description word for word, so a
// reworded row has to reach it too.
TEST_F(WindowKeysTest, TheWindowsAccessibleDescriptionNamesEveryKeyOfTheTable) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_NE(face, nullptr);
    const QString description = face->text(QAccessible::Description);
    for (const WindowKey& key : WindowKeys) {
        for (const QString& name : KeyNames(key.GermanKeys))
            EXPECT_TRUE(Names(description, name)) << name.toStdString();
        EXPECT_TRUE(description.contains(Text(key.Description))) << key.Name;
    }
}

} // namespace
} // namespace bitlupe::testing
