// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/form_fixture.h"
#include "tests/ui/widgets/painted_text.h"
#include "ui/control_look.h"
#include "ui/des_layout.h"
#include "ui/key_overview.h"
#include "ui/practice_mode.h"
#include "ui/source_outline.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace bitlupe::testing {
namespace {

using layout::ColourId;

// A desktop's palette as qt6ct writes it: one colour per role, in QPalette::ColorRole's order
// (window text, button, light, midlight, dark, mid, text, bright text, button text, base, window,
// shadow, highlight, highlighted text, link, link visited, alternate base, no role, tooltip base,
// tooltip text, placeholder text), for the active and the disabled group.
using TRoles = std::array<QRgb, 21>;

struct TScheme {
    const char* Name;
    bool Classic; // the light palette that the toolkit starts with
    TRoles Active;
    TRoles Disabled;
};

// qt6ct's "darker", as Debian ships it.
constexpr TRoles DarkerActive{
    0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
    0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
constexpr TRoles DarkerDisabled{
    0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080,
    0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xff808080,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
// High contrast, white on black and black on white, as low-vision users choose them.
constexpr TRoles WhiteOnBlack{
    0xffffffff, 0xff000000, 0xffffffff, 0xffc0c0c0, 0xff808080, 0xffa0a0a0, 0xffffffff,
    0xffffffff, 0xffffffff, 0xff000000, 0xff000000, 0xff000000, 0xff00ffff, 0xff000000,
    0xffffff00, 0xffff80ff, 0xff202020, 0xff000000, 0xff000000, 0xffffffff, 0xffc0c0c0};
constexpr TRoles WhiteOnBlackDisabled{
    0xffa0a0a0, 0xff000000, 0xffffffff, 0xffc0c0c0, 0xff808080, 0xffa0a0a0, 0xffa0a0a0,
    0xffffffff, 0xffa0a0a0, 0xff000000, 0xff000000, 0xff000000, 0xff00ffff, 0xff000000,
    0xffffff00, 0xffff80ff, 0xff202020, 0xff000000, 0xff000000, 0xffffffff, 0xffc0c0c0};
constexpr TRoles BlackOnWhite{
    0xff000000, 0xffffffff, 0xffffffff, 0xffe0e0e0, 0xff000000, 0xff808080, 0xff000000,
    0xffffffff, 0xff000000, 0xffffffff, 0xffffffff, 0xff000000, 0xff000080, 0xffffffff,
    0xff0000c0, 0xff800080, 0xfff0f0f0, 0xffffffff, 0xffffffff, 0xff000000, 0xff404040};
constexpr TRoles BlackOnWhiteDisabled{
    0xff606060, 0xffffffff, 0xffffffff, 0xffe0e0e0, 0xff000000, 0xff808080, 0xff606060,
    0xffffffff, 0xff606060, 0xffffffff, 0xffffffff, 0xff000000, 0xff000080, 0xffffffff,
    0xff0000c0, 0xff800080, 0xfff0f0f0, 0xffffffff, 0xffffffff, 0xff000000, 0xff404040};

// GNOME's dark Adwaita as its Qt theme gives it: grey-brown surfaces, near-white text and a
// strong blue highlight.
constexpr TRoles AdwaitaDark{
    0xffeeeeec, 0xff353535, 0xff4f4f4f, 0xff424242, 0xff1b1b1b, 0xff2a2a2a, 0xffeeeeec,
    0xffffffff, 0xffeeeeec, 0xff2d2d2d, 0xff353535, 0xff000000, 0xff15539e, 0xffffffff,
    0xff3584e4, 0xff1b6acb, 0xff323232, 0xff000000, 0xff262626, 0xffffffff, 0x80eeeeec};
constexpr TRoles AdwaitaDarkDisabled{
    0xff919190, 0xff353535, 0xff4f4f4f, 0xff424242, 0xff1b1b1b, 0xff2a2a2a, 0xff919190,
    0xffffffff, 0xff919190, 0xff2d2d2d, 0xff353535, 0xff000000, 0xff15539e, 0xff919190,
    0xff3584e4, 0xff1b6acb, 0xff323232, 0xff000000, 0xff262626, 0xffffffff, 0x80919190};

const TScheme Schemes[] = {
    {"Classic", true, {}, {}},
    {"Darker", false, DarkerActive, DarkerDisabled},
    {"HighContrastWhiteOnBlack", false, WhiteOnBlack, WhiteOnBlackDisabled},
    {"HighContrastBlackOnWhite", false, BlackOnWhite, BlackOnWhiteDisabled},
    {"AdwaitaDark", false, AdwaitaDark, AdwaitaDarkDisabled},
};

QPalette MakePalette(const TScheme& scheme, const QPalette& classic) {
    if (scheme.Classic)
        return classic;
    QPalette palette;
    for (int role = 0; role < static_cast<int>(scheme.Active.size()); ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        for (auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, r, QColor::fromRgba(scheme.Active[role]));
        palette.setColor(QPalette::Disabled, r, QColor::fromRgba(scheme.Disabled[role]));
    }
    return palette;
}

// One text as the window's pixels show it.
struct TSeenText {
    QString Where;
    TPaintedText Painted;
};

// The part of a control in which its kind paints its text; empty where it paints none.
QRect TextArea(QWidget& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        return edit->text().isEmpty() ? QRect() : LineEditContents(*edit).adjusted(0, 1, 0, -1);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        return memo->toPlainText().isEmpty()
                   ? QRect()
                   : QRect(memo->viewport()->mapTo(&control, QPoint()), memo->viewport()->size());
    if (auto* label = qobject_cast<QLabel*>(&control))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (auto* panel = qobject_cast<TPanel*>(&control))
        return panel->Text().isEmpty() ? QRect() : panel->contentsRect();
    if (auto* box = qobject_cast<QGroupBox*>(&control)) {
        if (box->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            box);
    }
    if (auto* button = qobject_cast<TBitBtn*>(&control)) {
        // The caption stands right of the 18-pixel picture and its 4-pixel gap, the two
        // centred together.
        const int width = button->fontMetrics().horizontalAdvance(
            QString(button->text()).remove(QLatin1Char('&')));
        const int left = (button->width() - 18 - 4 - width) / 2 + 18 + 4;
        return {left, 4, width, button->height() - 8};
    }
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        // The caption is centred on the button.
        const QFontMetrics metrics = button->fontMetrics();
        const QSize size(
            metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))),
            metrics.height());
        return {
            QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2),
            size};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    return {};
}

// Every text of the window that is painted: on enabled controls, and on the disabled edits,
// whose texts the lesson writes. Disabled buttons and radio items are greyed as the desktop
// greys what cannot be used.
std::vector<TSeenText> SeeTexts(QWidget& window) {
    const QImage shot = window.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    std::vector<TSeenText> seen;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) ||
            (!control->isEnabled() && qobject_cast<QLineEdit*>(control) == nullptr))
            continue;
        const QString name = control->objectName().isEmpty()
                                 ? QString::fromLatin1(control->metaObject()->className()) + " " +
                                       control->parentWidget()->objectName()
                                 : control->objectName();
        std::vector<std::pair<QString, QRect>> areas{{name, TextArea(*control)}};
        if (auto* bar = qobject_cast<TStatusBar*>(control))
            for (int panel = 0; panel < bar->PanelCount(); ++panel)
                if (!bar->PanelText(panel).isEmpty())
                    areas.emplace_back(name + " " + QString::number(panel),
                                       bar->PanelRect(panel).adjusted(2, 2, -2, -2));
        for (const auto& [where, area] : areas) {
            if (area.isEmpty())
                continue;
            const QRect onWindow(control->mapTo(&window, area.topLeft()), area.size());
            const QRect inShot(onWindow.topLeft() * ratio, onWindow.size() * ratio);
            seen.push_back({where, MeasureImage(shot, inShot.intersected(shot.rect()))});
        }
    }
    return seen;
}

// What a text adds to its background in the grabbed pixels: each pixel's difference in luminance
// from the background, summed, and the contrast of the pixel that stands out most.
struct TInk {
    double Amount = 0;
    double Contrast = 1;
};

TInk InkOf(const QImage& shot, const QRect& area) {
    const TPaintedText painted = MeasureImage(shot, area);
    const double background = RelativeLuminance(painted.Background);
    TInk ink{0, painted.Contrast()};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink.Amount += std::abs(RelativeLuminance(QColor(shot.pixel(x, y))) - background);
    return ink;
}

// Whether a colour is nearer black than white, as a dark desktop's surfaces are.
bool IsDark(const QColor& colour) {
    return ContrastRatio(colour, Qt::black) < ContrastRatio(colour, Qt::white);
}

class ColourSchemeTest : public FormTest, public ::testing::WithParamInterface<TScheme> {
protected:
    void SetUp() override {
        Classic = QApplication::palette();
        QApplication::setPalette(MakePalette(GetParam(), Classic));
        FormTest::SetUp();
    }
    void TearDown() override {
        Form.reset();
        QApplication::setPalette(Classic);
    }
    // The lesson of the fixture, in a second window built under the classic palette, after
    // which the desktop switches to the scheme.
    std::unique_ptr<TForm1> SwitchedWindow() {
        QApplication::setPalette(Classic);
        auto form = std::make_unique<TForm1>(
            nullptr,
            std::make_unique<CyclingRandom>(std::vector<int>{33, 1, 94, 0, 200, 65, 222}));
        std::swap(form, Form);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        RunLesson();
        QApplication::setPalette(MakePalette(GetParam(), Classic));
        // The window is coloured afresh once Qt has told every control.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Form->palette().color(QPalette::Window) ==
                   QApplication::palette().color(QPalette::Button);
        }));
        QApplication::processEvents();
        std::swap(form, Form);
        return form;
    }
    // The desktop switches palettes; the window is coloured afresh once Qt has told every control.
    void SetDesktopPalette(const QPalette& palette) {
        QApplication::setPalette(palette);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Form->palette().color(QPalette::Window) ==
                   QApplication::palette().color(QPalette::Button);
        }));
        QApplication::processEvents();
    }
    void SeePracticeStates(bool switched);
    void ExpectLegible(const std::vector<TSeenText>& texts) {
        for (const TSeenText& text : texts) {
            EXPECT_GE(text.Painted.Contrast(), LegibleContrast)
                << text.Where.toStdString() << ": " << text.Painted.Text.name().toStdString()
                << " on " << text.Painted.Background.name().toStdString();
        }
    }
    QPalette Classic;
};

// On the classic palette every control shows the colours of the layout tables, as they are.
TEST_P(ColourSchemeTest, TheTablesColoursAreKeptWhereTheyStandOnTheirOwnBackground) {
    RunLesson();
    const bool classic = GetParam().Classic;
    for (const layout::ControlSpec& spec : layout::FixedLayout) {
        const QString name =
            QString::fromUtf8(spec.Name.data(), static_cast<qsizetype>(spec.Name.size()));
        auto* control = Form->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << spec.Name;
        const bool fixedPair = !layout::IsDesktopColour(spec.Background);
        if (spec.TextColour != ColourId::Default && (classic || fixedPair)) {
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText),
                      ColourOf(spec.TextColour))
                << spec.Name;
        }
        if (spec.Background != ColourId::Default) {
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::Base),
                      ColourOf(spec.Background))
                << spec.Name;
        }
    }
    for (const layout::WindowGrid& grid : layout::WindowGrids) {
        const auto expect = [&](const auto& look, int n) {
            const bool parity = IsParityCell(grid.Grid, n);
            const ColourId text = parity ? look.ParityTextColour : look.TextColour;
            const ColourId background = parity ? look.ParityBackground : look.Background;
            const QString name =
                QString::fromUtf8(look.Name.data(), static_cast<qsizetype>(look.Name.size())) +
                QString::number(n);
            auto* control = Form->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            const bool fixedPair = !layout::IsDesktopColour(background);
            // A label without a colour of its own shows the desktop's text colour.
            if (text != ColourId::Default && (classic || fixedPair)) {
                EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText),
                          ColourOf(text))
                    << name.toStdString();
            }
        };
        for (int n = 1; n <= Describe(grid.Grid).Count; ++n) {
            expect(grid.Cells, n);
            expect(grid.Labels, n);
        }
    }
}

TEST_P(ColourSchemeTest, EveryTextIsLegibleAfterALessonOnDesktopsOtherThanTheClassic) {
    RunLesson();
    const std::vector<TSeenText> texts = SeeTexts(*Form);
    // Captions, every number of the five label grids and every cell, the memos and edits.
    EXPECT_GT(texts.size(), 600U);
    if (GetParam().Classic) {
        // The design's own pairs, the red captions among them, stay as they were drawn.
        for (const TSeenText& text : texts)
            if (text.Where == "StaticText14") {
                EXPECT_LT(text.Painted.Contrast(), LegibleContrast);
            }
        return;
    }
    ExpectLegible(texts);
}

TEST_P(ColourSchemeTest, TheCellHintAndTheKeyOverviewAreLegible) {
    if (GetParam().Classic)
        GTEST_SKIP() << "the classic palette is the desktop's own";
    RunLesson();
    QWidget* cell = Form->CellWidget(CellGrid::KeyBitEdits, 3);
    const QPoint local = cell->rect().center();
    QHelpEvent help(QEvent::ToolTip, local, cell->mapToGlobal(local));
    QApplication::sendEvent(cell, &help);
    QWidget* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = widget;
        return tip != nullptr;
    }));
    const TPaintedText hint = MeasureImage(tip->grab().toImage(), tip->rect().adjusted(2, 2, -2, -2));
    EXPECT_GE(hint.Contrast(), LegibleContrast)
        << hint.Text.name().toStdString() << " on " << hint.Background.name().toStdString();
    QToolTip::hideText();

    QTest::keyClick(Form.get(), Qt::Key_F1);
    TKeyOverview* overview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        overview = Form->findChild<TKeyOverview*>();
        return overview != nullptr && overview->isVisible();
    }));
    const std::vector<TSeenText> listed = SeeTexts(*overview);
    EXPECT_GT(listed.size(), 10U);
    ExpectLegible(listed);
    overview->close();
}

// The box that refuses an empty input, measured while it is open over a lesson started afresh:
// its text and its button take the desktop's colours, not the window's fixed ones.
TEST_P(ColourSchemeTest, TheMessageBoxIsLegible) {
    if (GetParam().Classic)
        GTEST_SKIP() << "the classic palette is the desktop's own";
    RunLesson();
    Click(Form->RetryBitBtn);
    Form->InputMemo->Clear();
    ASSERT_TRUE(Form->BinaryBitBtn->isEnabled());
    std::vector<TSeenText> shown;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        answer.stop();
        shown = SeeTexts(*box);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    Click(Form->BinaryBitBtn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }));
    for (const char* part : {"qt_msgbox_label", "QPushButton qt_msgbox_buttonbox"}) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const TSeenText& text) {
            return text.Where == part;
        })) << part;
    }
    ExpectLegible(shown);
}

TEST_P(ColourSchemeTest, APaletteChangeWhileRunningGivesWhatAStartUnderThePaletteGives) {
    RunLesson();
    const std::vector<TSeenText> started = SeeTexts(*Form);
    const std::unique_ptr<TForm1> switched = SwitchedWindow();
    const std::vector<TSeenText> changed = SeeTexts(*switched);
    // Both windows have their controls in the same order.
    ASSERT_EQ(changed.size(), started.size());
    for (std::size_t i = 0; i < started.size(); ++i) {
        ASSERT_EQ(changed[i].Where, started[i].Where);
        EXPECT_EQ(changed[i].Painted.Text, started[i].Painted.Text) << started[i].Where.toStdString();
        EXPECT_EQ(changed[i].Painted.Background, started[i].Painted.Background)
            << started[i].Where.toStdString();
    }
    if (!GetParam().Classic)
        ExpectLegible(changed);
}

// The bit patterns: on the classic palette fuchsia on the design's light blue, as drawn; on any
// other desktop the memo's background follows the desktop, dark on a dark one, and the fuchsia
// takes the contrast a text needs on it.
TEST_P(ColourSchemeTest, TheBitPatternsAreLegibleOnTheDesktopsOwnCaptionColour) {
    RunLesson();
    TMemo* memo = Form->BinaryInputMemo;
    ASSERT_FALSE(memo->toPlainText().isEmpty());
    // The lines above the current block's highlighter mark, which has colours of its own.
    const QList<QTextEdit::ExtraSelection> marks = memo->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    QTextCursor markStart = marks.front().cursor;
    markStart.setPosition(markStart.selectionStart());
    const int markTop = memo->cursorRect(markStart).top();
    ASSERT_GT(markTop, memo->fontMetrics().height());
    const QRect inside(memo->viewport()->mapTo(memo, QPoint()),
                       QSize(memo->viewport()->width(), markTop));
    const QImage shot = memo->grab().toImage();
    const TPaintedText painted = MeasureImage(shot, inside);
    const QColor lightBlue(185, 209, 234);
    if (GetParam().Classic) {
        // Pure fuchsia, antialiased over the light blue: each pixel a blend of the two.
        const QColor fuchsia(255, 0, 255);
        EXPECT_EQ(memo->palette().color(QPalette::Active, QPalette::Text), fuchsia);
        EXPECT_EQ(painted.Background, lightBlue);
        int blended = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel(shot.pixel(x, y));
                const auto between = [](int value, int a, int b) {
                    return value >= std::min(a, b) && value <= std::max(a, b);
                };
                blended += between(pixel.red(), lightBlue.red(), fuchsia.red()) &&
                           between(pixel.green(), lightBlue.green(), fuchsia.green()) &&
                           between(pixel.blue(), lightBlue.blue(), fuchsia.blue());
            }
        EXPECT_EQ(blended, inside.width() * inside.height());
        EXPECT_LT(ContrastRatio(painted.Text, lightBlue), LegibleContrast);
        return;
    }
    EXPECT_NE(painted.Background, lightBlue);
    EXPECT_EQ(IsDark(painted.Background), IsDark(QApplication::palette().color(QPalette::Base)))
        << painted.Background.name().toStdString();
    EXPECT_GE(painted.Contrast(), LegibleContrast)
        << painted.Text.name().toStdString() << " on " << painted.Background.name().toStdString();
}

// Practice mode shows a "?" for a hidden bit: it stands out from its cell as much as the bit
// does, in contrast and in the amount of its ink, and the bits look as before once shown again.
TEST_P(ColourSchemeTest, AHiddenBitsQuestionMarkIsAsLegibleAsTheBit) {
    RunLesson();
    // Each cell as it paints itself, inside the bevel of a panel and the frame of an edit.
    const auto inkOf = [this](CellGrid grid, int n) {
        QWidget* cell = Form->CellWidget(grid, n);
        return InkOf(cell->grab().toImage(), cell->rect().adjusted(2, 2, -2, -2));
    };
    std::map<std::pair<CellGrid, int>, TInk> bits;
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n)
            bits[{grid, n}] = inkOf(grid, n);
    QTest::keyClick(Form.get(), Qt::Key_F7);
    QApplication::processEvents();
    std::set<CellGrid> hiddenIn;
    for (const auto& [place, bit] : bits) {
        const auto& [grid, n] = place;
        if (Form->ShownCellText(grid, n) != "?")
            continue;
        hiddenIn.insert(grid);
        const TInk question = inkOf(grid, n);
        const std::string where =
            Form->CellWidget(grid, n)->objectName().toStdString() + " " + Form->CellText(grid, n);
        EXPECT_GE(question.Contrast, std::min(bit.Contrast, LegibleContrast)) << where;
        EXPECT_GE(question.Amount, bit.Amount) << where;
    }
    // The derived grids: the key's parity bits, the permutations and the halves.
    EXPECT_EQ(hiddenIn.size(), 4U);
    QTest::keyClick(Form.get(), Qt::Key_F7);
    QApplication::processEvents();
    for (const auto& [place, bit] : bits) {
        const auto& [grid, n] = place;
        EXPECT_EQ(inkOf(grid, n).Amount, bit.Amount)
            << Form->CellWidget(grid, n)->objectName().toStdString();
    }
}

// A practised cell's states, each measured from its pixels; before them the cell not yet
// computed ("X", or an empty parity bit), after them the plain cell once practice mode is off.
enum class State { Unfilled, Hidden, Predicted, Right, Wrong, Revealed, Plain };
constexpr const char* StateNames[] = {"unfilled", "hidden",   "predicted", "right",
                                      "wrong",    "revealed", "plain"};
// The states that practice mode gives a colour of its own.
constexpr State MarkedStates[] = {State::Hidden, State::Predicted, State::Right, State::Wrong};

// The grids whose bits a rule derives, each with the last cell that practice mode hides.
struct TDerivedGrid {
    CellGrid Grid;
    int Last;
};
constexpr TDerivedGrid DerivedGrids[] = {{CellGrid::IPBitPanels, 8},
                                         {CellGrid::HalvesPanels, 8},
                                         {CellGrid::KeyBitEdits, 64},
                                         {CellGrid::KeyPermutationPanels, 56}};

// A cell's background and text as painted, inside the bevel of a panel and the frame of an edit.
TPaintedText SeeCell(QWidget* cell) {
    const QImage shot = cell->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect inside = cell->rect().adjusted(2, 2, -2, -2);
    return MeasureImage(shot, QRect(inside.topLeft() * ratio, inside.size() * ratio));
}

// The colours of a cell's frame from its outside in, across its left side at the window's
// zoom of 100 %.
std::vector<QRgb> FrameColours(QWidget& frame) {
    const QImage shot = frame.grab().toImage();
    const int width = qRound(TSourceOutline::Margin * shot.devicePixelRatio());
    std::vector<QRgb> colours;
    for (int x = 0; x < width; ++x)
        if (const QRgb pixel = shot.pixel(x, shot.height() / 2);
            colours.empty() || colours.back() != pixel)
            colours.push_back(pixel);
    return colours;
}

// Practice mode's states, reached with the class's keys: in each derived grid the first cell
// the class comes to is predicted right, the next wrong, the third shown while its prediction
// stands, the fourth revealed without one. Every state is told apart from the others by its
// background, right and wrong equally strong against the grid's own cells, every text legible.
// Practice mode chooses its marks by the grid's own colours; `switched`: under the classic palette,
// with the desktop switching to the scheme while practice mode is on.
void ColourSchemeTest::SeePracticeStates(bool switched) {
    std::map<CellGrid, std::map<State, TPaintedText>> seen;
    std::map<CellGrid, std::vector<int>> visited; // in the order of the states above
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Form.get(), key, modifiers);
        QApplication::processEvents();
    };
    if (switched)
        SetDesktopPalette(Classic);
    press(Qt::Key_F7);
    if (switched)
        SetDesktopPalette(MakePalette(GetParam(), Classic));
    for (const TDerivedGrid& grid : DerivedGrids)
        seen[grid.Grid][State::Unfilled] = SeeCell(Form->CellWidget(grid.Grid, grid.Last));
    for (const Qt::Key command : {Qt::Key_U, Qt::Key_K, Qt::Key_P})
        press(command, Qt::AltModifier);
    for (const TDerivedGrid& grid : DerivedGrids) {
        ASSERT_EQ(Form->ShownCellText(grid.Grid, grid.Last), "?");
        seen[grid.Grid][State::Hidden] = SeeCell(Form->CellWidget(grid.Grid, grid.Last));
    }
    const auto allVisited = [&visited] {
        return std::all_of(
            std::begin(DerivedGrids), std::end(DerivedGrids),
            [&visited](const TDerivedGrid& grid) { return visited[grid.Grid].size() >= 4; });
    };
    while (!allVisited()) {
        press(Qt::Key_F8);
        const TBitCell* current = Form->Practice().Current();
        ASSERT_NE(current, nullptr) << "no hidden cell left";
        std::vector<int>& cells = visited[current->Grid()];
        const std::size_t step = cells.size();
        if (step < 4)
            cells.push_back(current->Number());
        const bool one = Form->CellText(current->Grid(), current->Number()) == "1";
        if (step == 0 || step == 2)
            press(one ? Qt::Key_1 : Qt::Key_0);
        if (step == 1)
            press(one ? Qt::Key_0 : Qt::Key_1);
        if (step == 2)
            seen[current->Grid()][State::Predicted] = SeeCell(current->Widget());
        press(Qt::Key_F8);
    }
    // The predicted cell is revealed as a right one too.
    constexpr std::array revealedAs{State::Right, State::Wrong, State::Right, State::Revealed};
    for (const TDerivedGrid& grid : DerivedGrids)
        for (std::size_t step = 0; step < revealedAs.size(); ++step)
            seen[grid.Grid][revealedAs[step]] =
                SeeCell(Form->CellWidget(grid.Grid, visited[grid.Grid][step]));
    press(Qt::Key_F7);
    for (const TDerivedGrid& grid : DerivedGrids)
        seen[grid.Grid][State::Plain] = SeeCell(Form->CellWidget(grid.Grid, visited[grid.Grid][3]));

    for (const TDerivedGrid& grid : DerivedGrids) {
        const std::string name = Form->CellWidget(grid.Grid, grid.Last)->objectName().toStdString();
        std::map<State, TPaintedText>& states = seen[grid.Grid];
        const auto describe = [&](State state) {
            const TPaintedText& painted = states[state];
            return name + " " + StateNames[static_cast<int>(state)] + ": " +
                   painted.Text.name().toStdString() + " on " +
                   painted.Background.name().toStdString();
        };
        // A revealed bit shows the grid's own colours, which the classic palette keeps as
        // designed, the red on grey of PC-1 among them.
        for (const auto& [state, painted] : states) {
            const bool marked = std::find(std::begin(MarkedStates), std::end(MarkedStates),
                                          state) != std::end(MarkedStates);
            if (marked || (state != State::Unfilled && !GetParam().Classic)) {
                EXPECT_GE(painted.Contrast(), LegibleContrast) << describe(state);
            }
        }
        const QColor own = states[State::Plain].Background;
        EXPECT_EQ(states[State::Revealed].Background, own) << describe(State::Revealed);
        EXPECT_NE(states[State::Hidden].Background, states[State::Unfilled].Background)
            << describe(State::Hidden) << "; " << describe(State::Unfilled);
        for (const State a : MarkedStates) {
            EXPECT_NE(states[a].Background, own) << describe(a) << "; " << describe(State::Plain);
            for (const State b : MarkedStates) {
                if (a < b) {
                    EXPECT_NE(states[a].Background, states[b].Background)
                        << describe(a) << "; " << describe(b);
                }
            }
        }
        const double right = ContrastRatio(states[State::Right].Background, own);
        const double wrong = ContrastRatio(states[State::Wrong].Background, own);
        EXPECT_GE(right, 3.0) << describe(State::Right) << "; " << describe(State::Plain);
        EXPECT_GE(wrong, 3.0) << describe(State::Wrong) << "; " << describe(State::Plain);
        EXPECT_LE(std::max(right, wrong) / std::min(right, wrong), 1.5)
            << name << ": right " << right << " : 1, wrong " << wrong << " : 1";
    }
}

TEST_P(ColourSchemeTest, PracticeStatesAreToldApartInEveryDerivedGrid) {
    SeePracticeStates(false);
}

TEST_P(ColourSchemeTest, PracticeStatesFollowAPaletteChangedWhilePractising) {
    SeePracticeStates(true);
}

// The frame of the cell the class works on is unlike the frame that marks a source: the same
// frame changes when the bit is revealed, to the look of the pointer's hint.
TEST_P(ColourSchemeTest, TheCurrentCellsFrameIsUnlikeASourcesFrame) {
    RunLesson();
    auto* frame = Form->findChild<QWidget*>("PracticeOutline");
    auto* hint = Form->findChild<QWidget*>("SourceOutline");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(hint, nullptr);
    QTest::keyClick(Form.get(), Qt::Key_F7);
    // The parity bits come first; they are worked out, not taken from a source.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    };
    for (;;) {
        press(Qt::Key_F8);
        const TBitCell* current = Form->Practice().Current();
        ASSERT_NE(current, nullptr) << "no hidden cell with a source";
        if (SourceOf(current->Grid(), current->Number()).has_value())
            break;
        press(Qt::Key_F8);
    }
    ASSERT_TRUE(frame->isVisible());
    const std::vector<QRgb> working = FrameColours(*frame);
    press(Qt::Key_F8);
    ASSERT_TRUE(frame->isVisible());
    const std::vector<QRgb> source = FrameColours(*frame);
    // Dark outside and bright inside, or the other way round: two lines each.
    ASSERT_EQ(working.size(), 2U);
    ASSERT_EQ(source.size(), 2U);
    for (std::size_t line = 0; line < 2; ++line) {
        EXPECT_NE(working[line], source[line]) << "line " << line;
    }
    QWidget* derived = Form->CellWidget(CellGrid::IPBitPanels, 9);
    QTest::mouseMove(derived, derived->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(FrameColours(*hint), source);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ColourSchemeTest, ::testing::ValuesIn(Schemes),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace bitlupe::testing
