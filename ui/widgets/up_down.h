// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QTimer>
#include <QWidget>

#include <cstdint>

class QAccessibleInterface;
class QToolButton;

enum class TUDBtnType { btNext, btPrev };

// Two arrow buttons, one above the other, holding a position between Min and Max with step 1
// and no wrap. Click() comes once for every step that an arrow press, or an arrow held down,
// makes, after the position has changed; a press that cannot move the position raises
// nothing, and neither do the setters.
//
// It takes no focus; keys of its window and assistive technology press its arrows instead.
// To assistive technology it is a spin box with a value and the increase and decrease actions.
class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int position READ Position WRITE SetPosition)
    Q_PROPERTY(int minimum READ Min WRITE SetMin)
    Q_PROPERTY(int maximum READ Max WRITE SetMax)

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    explicit TUpDown(QWidget* parent = nullptr);

    std::int16_t Position() const { return CurrentPosition; }
    std::int16_t Min() const { return Minimum; }
    std::int16_t Max() const { return Maximum; }
    // The position is kept inside [Min, Max]; a new bound beyond the other moves that one too.
    void SetPosition(int position);
    void SetMin(int minimum);
    void SetMax(int maximum);

    QToolButton* UpButton() const { return Up; }
    QToolButton* DownButton() const { return Down; }

    // One step with the arrow that is held down, as the repeat timer makes it; nothing when
    // no arrow is held.
    void RepeatHeldArrow();

    // What one press on an arrow does, for a key or assistive technology: nothing while the
    // control is disabled.
    void PressArrow(TUDBtnType button);
    // Names the keys that press the arrows, for assistive technology; the window makes the
    // keys themselves.
    void SetArrowKeys(const QKeySequence& next, const QKeySequence& previous);
    QKeySequence ArrowKey(TUDBtnType button) const {
        return button == TUDBtnType::btNext ? NextKey : PreviousKey;
    }

signals:
    void Click(TUDBtnType button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrowPressed(TUDBtnType button);
    void Step(TUDBtnType button);
    void TellPosition();
    QToolButton* ArrowButton(TUDBtnType button) const;

    std::int16_t Minimum = 0;
    std::int16_t Maximum = 100;
    std::int16_t CurrentPosition = 0;
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
    QTimer RepeatTimer;
    TUDBtnType HeldArrow = TUDBtnType::btNext;
    QKeySequence NextKey;
    QKeySequence PreviousKey;
};

// The accessibility factory that makes it a spin box; installed with the others by
// InstallWidgetAccessibility().
QAccessibleInterface* UpDownAccessible(const QString& className, QObject* object);
