// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lessons that the practice tests play on the window: a text, and the commands of the lesson
// in the order the class clicks them.
#include "tests/ui/form_fixture.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace bitlupe::testing {

enum class Step { Convert, NextBlock, MakeKey, ChooseEven, ChooseDecrypt, Parity, Reset };

struct Lesson {
    const char* Name;
    const char* Input; // UTF-8; empty keeps the starting text
    std::vector<Step> Steps;
    friend void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.Name; }
};

inline void Press(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&form, key, modifiers);
    QApplication::processEvents();
}

inline void Choose(TRadioGroup* group, int index) {
    QAbstractButton* item = group->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
}

inline void PlayLesson(TForm1& form, const Lesson& lesson) {
    if (*lesson.Input != '\0')
        form.InputMemo->SetText(QString::fromUtf8(lesson.Input));
    for (const Step step : lesson.Steps) {
        switch (step) {
        case Step::Convert: {
            SeenMessageBox seen;
            const auto answer = AnswerNextMessageBox(seen);
            QTest::mouseClick(form.BinaryBitBtn, Qt::LeftButton);
            break;
        }
        case Step::NextBlock:
            QTest::mouseClick(form.CharacterBlockUpDown->UpButton(), Qt::LeftButton);
            break;
        case Step::MakeKey:
            QTest::mouseClick(form.RandomKeyBitBtn, Qt::LeftButton);
            break;
        case Step::ChooseEven:
            Choose(form.ParityRadioGroup, 1);
            break;
        case Step::ChooseDecrypt:
            Choose(form.DirectionRadioGroup, 1);
            break;
        case Step::Parity:
            QTest::mouseClick(form.ParityBitBtn, Qt::LeftButton);
            break;
        case Step::Reset:
            QTest::mouseClick(form.RetryBitBtn, Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
    }
}

// Everything the window shows as text: every cell with its accessible name, the status bar
// and every edit and memo.
struct WindowText {
    std::map<std::tuple<int, int>, std::pair<std::string, QString>> Cells;
    QStringList Panels;
    std::map<QString, QString> Fields;

    bool operator==(const WindowText&) const = default;
};

inline WindowText Read(const TForm1& form) {
    WindowText text;
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n)
            text.Cells[{static_cast<int>(grid), n}] = {form.ShownCellText(grid, n),
                                                       form.CellWidget(grid, n)->accessibleName()};
    text.Panels = form.DESStatusBar->PanelTexts();
    for (const TEdit* edit : form.findChildren<TEdit*>())
        text.Fields[edit->objectName()] = edit->text();
    for (const TMemo* memo : form.findChildren<TMemo*>())
        text.Fields[memo->objectName()] = memo->Text();
    return text;
}

// The longest text the window converts, without line breaks, so every character counts once.
inline const std::string& LongestText() {
    static const std::string text = [] {
        const std::string words = "Bitlupe zeigt DES Bit fuer Bit. ";
        std::string longest;
        while (longest.size() < MaxCharCount)
            longest += words;
        longest.resize(MaxCharCount);
        return longest;
    }();
    return text;
}

// A short text with a key, line breaks and umlauts on the second block with even parity, the
// longest text, and a decryption, which makes no key.
inline const std::vector<Lesson>& PracticeLessons() {
    static const std::vector<Lesson> lessons{
        Lesson{"ShortTextOddParity", "DES", {Step::Convert, Step::MakeKey, Step::Parity}},
        Lesson{"LineBreaksUmlautsEvenParity",
               "Grüße\r\naus Köln\r\nÄÖÜ ß",
               {Step::Convert, Step::NextBlock, Step::ChooseEven, Step::MakeKey, Step::Parity}},
        Lesson{"LongestText",
               LongestText().c_str(),
               {Step::Convert, Step::NextBlock, Step::MakeKey, Step::Parity}},
        Lesson{"DecryptMakesNoKey",
               "",
               {Step::Convert, Step::MakeKey, Step::Reset, Step::ChooseDecrypt, Step::MakeKey,
                Step::Parity}}};
    return lessons;
}

} // namespace bitlupe::testing
