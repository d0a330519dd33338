/*
 * Inspects a shown window and returns one sentence for each fault in how it looks or words itself;
 * an empty list means nothing was found. The checks that only look walk the window's child
 * widgets, leave out what is hidden or belongs to another window, and compare positions, fonts,
 * palettes or grabbed pixels. Others act on the window: turnsOn and missingEllipsisProblems click
 * buttons or trigger menu items through opensOrAsks, which answers questions and closes new
 * windows meanwhile, so they run the event loop and can change the window's state. The wording of
 * questions, whether asked through the message sink or shown in a dialog, is judged in one place,
 * answerProblems.
 */
#include "gallery/LooksChecks.h"

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWizard>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/Messages.h"
#include "core/TextSizes.h"
#include "emulator/RunSandbox.h"
#include "gallery/Gallery.h"
#include "platform/FileManager.h"
#include "ui/ControlFit.h"
#include "ui/MachineTile.h"
#include "ui/TextSizeControl.h"
#include "ui/WhyOffLine.h"

namespace gallery {

namespace {

// The space between the controls of the main window's pages.
constexpr int kPageAreaSpacing = 4;

// Builds the name a problem is reported under: the object names from the window down to the
// control, joined by slashes. Parents without a name are left out, so a window "Options" with an
// unnamed panel that holds "Volume" gives "Options/Volume". If nothing on the way has a name, the
// result is empty.
QString pathOf(const QWidget *control)
{
    QStringList names;
    for (const QWidget *at = control; at; at = at->parentWidget()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
        // The test comes after the name is taken, so the window's own name leads the path, while
        // the window that owns a dialog stays out of it.
        if (at->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// Drops each ampersand, wherever it stands, and the blanks around the text, so that callers can
// test how a caption starts or ends: "&Open… " becomes "Open…".
QString plainCaption(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

QStringList idleScrollBarProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        // findChildren also descends into dialogs that have this window as their parent. Comparing
        // window() keeps their controls out, so a fault is put down to the window it is seen in;
        // the other checks repeat this test for the same reason.
        if (!area->isVisible() || area->window() != window)
            continue;
        for (const QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            // A bar whose minimum equals its maximum has no range to move in. It can still be
            // visible, for instance when the area's policy is to show it at all times.
            if (bar->isVisible() && bar->minimum() == bar->maximum())
                problems << pathOf(area)
                        + QStringLiteral(": its %1 scroll bar shows with nothing to scroll")
                              .arg(bar->orientation() == Qt::Vertical
                                       ? QStringLiteral("vertical")
                                       : QStringLiteral("horizontal"));
        }
    }
    return problems;
}

// Adds up the unused width on both sides of the games list: between it and the edge of the widget
// that holds it, and between it and the list of lists, beyond the layout's own spacing.
QStringList blankBesideGamesListProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *side : window->findChildren<QWidget *>(QStringLiteral("GamesListWidget"))) {
        auto *games = side->findChild<QAbstractItemView *>(QStringLiteral("GametitleLb"));
        auto *lists = side->findChild<QAbstractItemView *>(QStringLiteral("ListboxArea"));
        if (!side->isVisible() || side->window() != window || !games || !games->isVisible()
            || !lists || !side->layout())
            continue;
        // Both lists are mapped into the coordinates of their common holder, because either may
        // sit in a nested widget where its own geometry() would be relative to another parent.
        const QRect list(games->mapTo(side, QPoint(0, 0)), games->size());
        const QRect bar(lists->mapTo(side, QPoint(0, 0)), lists->size());
        const QRect inside = side->contentsRect();
        const int spacing = side->layout()->spacing();
        // Mirrored, the games list stands left of the lists.
        const bool mirrored = side->isRightToLeft();
        // QRect::right() is the last pixel inside, so two right edges are subtracted as they are,
        // while a gap between neighbours needs one less. With the bar's right at 99, a spacing of
        // 4 and the list's left at 104, the gap is 104 - 99 - 1 - 4 = 0; with the left at 110 it
        // is 6.
        const int beside = mirrored ? list.left() - inside.left() : inside.right() - list.right();
        const int between = mirrored ? bar.left() - list.right() - 1 - spacing
                                     : list.left() - bar.right() - 1 - spacing;
        // Each side is cut off at zero before the sum, so that an overlap on one side cannot hide
        // a blank on the other.
        const int blank = std::max(0, beside) + std::max(0, between);
        if (blank > 0)
            problems << pathOf(games)
                    + QStringLiteral(": %1 px blank beside it, where its titles could show")
                          .arg(blank);
    }
    return problems;
}

QStringList viewerWiderThanScreenProblems(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return {};
    const QList<QPlainTextEdit *> texts = window->findChildren<QPlainTextEdit *>();
    // The size rule concerns just windows with a visible read-only text that does not wrap, or
    // that counts as a log. Any other window returns empty below, however large it is.
    const bool viewer = std::any_of(texts.begin(), texts.end(), [](const QPlainTextEdit *text) {
        return text->isVisible() && text->isReadOnly()
            && (text->lineWrapMode() == QPlainTextEdit::NoWrap || ui::isLogForTesting(text));
    });
    const QRect room = screen->availableGeometry();
    const QRect frame = desktopFrame(window);
    // One dimension too large is enough. Only sizes are compared, so a window that fits but stands
    // partly off the screen is not reported.
    if (!viewer || (frame.width() <= room.width() && frame.height() <= room.height()))
        return {};
    return {QStringLiteral("%1: the viewer is %2x%3 px, larger than the %4x%5 px its screen "
                           "leaves it")
                .arg(window->objectName())
                .arg(frame.width())
                .arg(frame.height())
                .arg(room.width())
                .arg(room.height())};
}

namespace {

// A control that holds a value the user sets, as a whole: a compound of parts (a pair of arrows,
// a strip of segments) counts once.
bool isSetting(const QWidget *widget)
{
    // This has to come first: a scroll bar is a QAbstractSlider and a header is a
    // QAbstractItemView, so the tests below would count both as settings.
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QHeaderView *>(widget))
        return false;
    // A button that cannot be checked carries out an action and holds no value. Returning here
    // also settles the matter for each kind of button.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    // The line edit inside a spin box or an editable combo box is left out, as its parent is
    // counted already. A line edit on its own counts.
    return qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || (qobject_cast<const QLineEdit *>(widget)
            && !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
            && !qobject_cast<const QComboBox *>(widget->parentWidget()))
        || qobject_cast<const QAbstractItemView *>(widget);
}

// A line in sight that says why settings are off.
bool saysWhy(const QLabel *label)
{
    // The line has to be enabled as well: one that is greyed together with the settings it
    // explains does not count as an explanation.
    return label->isVisible() && label->isEnabled() && !label->text().trimmed().isEmpty()
        && ui::saysWhyOff(label);
}

// Declared ahead because turnsOn presses its toggle through it, while the definition further down
// needs the message sink and the window helpers that stand there.
bool opensOrAsks(const std::function<void()> &act, QStringList &titles);

// Whether pressing `toggle` turns what `isOn` reads on; the toggle is then put back as it was. A
// window it opens or a question it asks is closed (answered by its cancel button) meanwhile.
bool turnsOn(QAbstractButton *toggle, const std::function<bool()> &isOn)
{
    const bool wasChecked = toggle->isChecked();
    QAbstractButton *chosenBefore = nullptr;
    if (qobject_cast<QRadioButton *>(toggle)) {
        // Clicking a chosen radio button changes nothing, so it cannot be what would turn the
        // settings on.
        if (wasChecked)
            return false;
        // Radio buttons without a button group exclude each other among the children of one
        // parent. The chosen one is noted here, because a click on `toggle` unchecks it.
        for (QRadioButton *other :
             toggle->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
            if (other->isChecked())
                chosenBefore = other;
        }
        // A button group overrules the parent: its members may have different parents, so its own
        // checked button is the one to restore, even if that is none.
        if (toggle->group())
            chosenBefore = toggle->group()->checkedButton();
    }
    bool on = false;
    QStringList titles;
    // The press runs inside opensOrAsks so that a modal dialog opened by the click is closed by
    // its timer; otherwise click() would wait for a user. The answer to whether something opened,
    // and the collected titles, are not used here.
    opensOrAsks(
        [&] {
            toggle->click();
            QCoreApplication::processEvents();
            // Read after the events of the click are handled and before the toggle is put back, as
            // the settings may go off again with it.
            on = isOn();
            // A radio button does not come off by a second click, so the one chosen before is
            // clicked instead. A check box is clicked again only if its state did change; had the
            // first click been undone already, a second would leave it changed.
            if (chosenBefore && !chosenBefore->isChecked())
                chosenBefore->click();
            else if (!chosenBefore && toggle->isChecked() != wasChecked)
                toggle->click();
            QCoreApplication::processEvents();
        },
        titles);
    return on;
}

// Whether a setting is off because of a switch beside it, which says so by its own state: the
// unticked box of its group, or a box or a choice among its siblings that turns it on when
// pressed. A box beside it that turns nothing on is no reason.
bool offBySwitch(QWidget *control, const std::function<bool()> &isOn)
{
    // First the harmless test: an unticked checkable group box on the way up disables what it
    // holds. The climb ends below the window, and nothing has to be pressed for this.
    for (const QWidget *at = control->parentWidget(); at && !at->isWindow();
         at = at->parentWidget()) {
        if (const auto *group = qobject_cast<const QGroupBox *>(at);
            group && group->isCheckable() && !group->isChecked())
            return true;
    }
    QWidget *parent = control->parentWidget();
    if (!parent)
        return false;
    // Then the direct siblings are tried one after the other until one turns the settings on.
    // Hidden or disabled ones are passed over, since a user cannot press them either.
    for (QAbstractButton *button :
         parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (button == control || !button->isVisible() || !button->isEnabled())
            continue;
        if ((qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            && turnsOn(button, isOn))
            return true;
    }
    return false;
}

// The parts of a window that a user reads as one thing to set: the window, its groups, its pages.
bool isWhole(const QWidget *widget)
{
    // Four things count as a whole: a window, a group box, a page directly inside a stacked
    // widget, and a widget whose object name starts with "Container".
    return widget->isWindow() || qobject_cast<const QGroupBox *>(widget)
        || qobject_cast<const QStackedWidget *>(widget->parentWidget())
        || widget->objectName().startsWith(QLatin1String("Container"));
}

// Searches at any depth below `whole`, so a line inside a nested group also speaks for the widget
// around it.
bool holdsWhy(const QWidget *whole)
{
    const QList<QLabel *> labels = whole->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), saysWhy);
}

// Whether a line that says why follows `whole` in the layout that holds it: the note under a group.
bool whyFollows(const QWidget *whole)
{
    const QWidget *parent = whole->parentWidget();
    if (!parent || !parent->layout())
        return false;
    // A widget may be placed by a layout nested in the parent's own, so each layout found below
    // the parent is asked for it. Those that do not hold it answer -1 from indexOf and are passed
    // over.
    QList<QLayout *> layouts = parent->findChildren<QLayout *>();
    layouts << parent->layout();
    for (QLayout *layout : layouts) {
        const int at = layout->indexOf(whole);
        // The scan starts right after the widget and runs to the end of its layout, so the line
        // need not be the very next item. The test `at >= 0` matters: with -1 the loop would start
        // at item 0 and accept any line of an unrelated layout.
        for (int i = at + 1; at >= 0 && i < layout->count(); ++i) {
            // A spacer or a nested layout has no widget; the cast turns that null into null and
            // the item is skipped.
            if (const auto *label = qobject_cast<const QLabel *>(layout->itemAt(i)->widget());
                label && saysWhy(label))
                return true;
        }
    }
    return false;
}

// Whether a button acts on the row chosen in a list beside it while no row is chosen: it is grey
// until one is, which the empty choice says.
bool waitsForChosenRow(const QWidget *button)
{
    for (const QWidget *at = button->parentWidget(); at; at = at->parentWidget()) {
        // Climbs one parent at a time and decides at the first level that holds a visible list
        // with a selection model. A list further out is not asked, so a button beside a list with
        // a chosen row gets false even if another list elsewhere has none.
        const QList<QAbstractItemView *> views = at->findChildren<QAbstractItemView *>();
        bool beside = false;
        for (const QAbstractItemView *view : views) {
            if (!view->isVisible() || !view->selectionModel())
                continue;
            beside = true;
            if (!view->selectionModel()->hasSelection())
                return true;
        }
        if (beside || at->isWindow())
            return false;
    }
    return false;
}

// Whether `button` chooses one of many, as a radio button does: one of an exclusive set, or a
// tile or segment of a row of them. A toggle of its own (a filter that is on or off) is no choice
// among others, even beside another toggle.
bool choosesOneOfMany(const QAbstractButton *button)
{
    // If the button has a group, the group alone decides, even for tiles and segments: a
    // non-exclusive group makes them independent toggles.
    if (const QButtonGroup *group = button->group())
        return group->exclusive();
    return button->autoExclusive() || button->inherits("ui::MachineTile")
        || button->inherits("ui::TileButton") || button->inherits("ui::SegmentButton");
}

} // namespace

// Looks for grey controls without an explanation in three passes: wholes in which each setting is
// off, single grey choices among enabled ones, and grey buttons whose caption ends in an ellipsis.
// `reported` is filled by the first pass and read by all three, so what lies inside a reported
// whole is not reported a second time.
QStringList unexplainedDisabledProblems(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> wholes = window->findChildren<QWidget *>();
    // The window goes to the front so that it is judged before its groups. If all its settings are
    // off and nothing says why, there is one report for the window instead of one for each group.
    wholes.prepend(window);
    QList<const QWidget *> reported;
    for (QWidget *whole : wholes) {
        if (!whole->isVisible() || whole->window() != window || !isWhole(whole))
            continue;
        const bool within
            = std::any_of(reported.begin(), reported.end(),
                          [whole](const QWidget *at) { return at->isAncestorOf(whole); });
        if (within)
            continue;
        QList<QWidget *> settings;
        for (QWidget *control : whole->findChildren<QWidget *>()) {
            if (control->isVisible() && isSetting(control))
                settings << control;
        }
        // A whole without settings has nothing to explain, and one enabled setting is enough to
        // pass over it.
        if (settings.isEmpty()
            || std::any_of(settings.begin(), settings.end(),
                           [](const QWidget *control) { return control->isEnabled(); }))
            continue;
        // The line may stand over the group or page, in a part of the window that holds it.
        bool told = holdsWhy(whole) || whyFollows(whole);
        // This climb stops below the window on purpose: a line elsewhere in the window, about some
        // other group, does not explain this one.
        for (const QWidget *at = whole->parentWidget(); !told && at && !at->isWindow();
             at = at->parentWidget())
            told = holdsWhy(at);
        // Asks the controls anew at each call, because offBySwitch calls it after pressing a
        // toggle to see whether any of these settings came on.
        const auto anyOn = [&settings] {
            return std::any_of(settings.begin(), settings.end(),
                               [](const QWidget *control) { return control->isEnabled(); });
        };
        // `told` is tested first, so toggles are pressed only where no line was found. A window is
        // not taken to offBySwitch, which looks among the children of the parent: for a dialog
        // these belong to another window.
        if (told || (!whole->isWindow() && offBySwitch(whole, anyOn)))
            continue;
        reported << whole;
        QStringList names;
        // At most four names go into the report, to keep the sentence readable for a large page.
        for (const QWidget *control : settings.mid(0, 4))
            names << control->objectName();
        problems << pathOf(whole)
                + QStringLiteral(": every setting of it (%1) is disabled and no line says why")
                      .arg(names.join(QStringLiteral(", ")));
    }
    // One choice grey among choices of its kind that are not (a letter, a type, a tile) reads as
    // broken as well, unless a line in the part of the window that holds it says why.
    // Not a toolbar's pages (which of them a list offers is the toolbar's own rule), nor a choice
    // whose caption is itself the note why it cannot be chosen: "(Until now, no folder …)".
    for (QAbstractButton *choice : window->findChildren<QAbstractButton *>()) {
        // A choice under a disabled parent is passed over here: it is off together with its
        // surroundings, not singled out among its neighbours. Check boxes are passed over too,
        // even in an exclusive group.
        if (!choice->isVisible() || choice->isEnabled() || !choice->isCheckable()
            || !choosesOneOfMany(choice) || choice->window() != window
            || qobject_cast<const QCheckBox *>(choice) || !choice->parentWidget()
            || !choice->parentWidget()->isEnabled()
            || qobject_cast<const QToolBar *>(choice->parentWidget())
            || plainCaption(choice->text()).startsWith(QLatin1Char('(')))
            continue;
        const QList<QAbstractButton *> siblings
            = choice->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
        // Only an enabled sibling of the very same class makes the grey one stand out. A radio
        // button beside an enabled tile, for example, is not compared with it.
        const bool beside = std::any_of(siblings.begin(), siblings.end(), [choice](auto *other) {
            return other != choice && other->isVisible() && other->isEnabled()
                && other->isCheckable() && choosesOneOfMany(other)
                && other->metaObject() == choice->metaObject();
        });
        const bool within
            = std::any_of(reported.begin(), reported.end(),
                          [choice](const QWidget *at) { return at->isAncestorOf(choice); });
        if (!beside || within)
            continue;
        bool told = false;
        // Unlike the climb of the first pass, this one asks the window too before it stops, so a
        // line anywhere in the window is accepted.
        for (const QWidget *at = choice->parentWidget(); !told && at; at = at->parentWidget()) {
            told = holdsWhy(at);
            if (at->isWindow())
                break;
        }
        if (!told)
            problems << pathOf(choice)
                    + QStringLiteral(": the choice \"%1\" is grey among choices that are not, "
                                     "and no line says why")
                          .arg(plainCaption(choice->text()));
    }
    // A grey button that would open a window reads as broken too, unless a switch beside it or
    // a line in the part of the window that holds it says why.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        const QString caption = plainCaption(button->text());
        // U+2026 is the single ellipsis character; a caption ending in three dots does not match.
        // Buttons placed directly in a dialog's button box are not looked at.
        if (!button->isVisible() || button->isEnabled() || button->window() != window
            || !caption.endsWith(QChar(0x2026))
            || qobject_cast<const QDialogButtonBox *>(button->parentWidget()))
            continue;
        const bool within
            = std::any_of(reported.begin(), reported.end(),
                          [button](const QWidget *at) { return at->isAncestorOf(button); });
        bool told = within || waitsForChosenRow(button);
        for (const QWidget *at = button->parentWidget(); !told && at; at = at->parentWidget()) {
            told = holdsWhy(at);
            if (at->isWindow())
                break;
        }
        // Kept for last because it may press check boxes and radio buttons of the window; the
        // short circuit leaves them alone when an explanation was found already.
        told = told || offBySwitch(button, [button] { return button->isEnabled(); });
        if (!told)
            problems << pathOf(button)
                    + QStringLiteral(": \"%1\" is disabled and no line says why").arg(caption);
    }
    return problems;
}

// Knows the slider by its parent's class or, standing alone, by its set-up: it steps through the
// indices of kTextSizes and reports a value only on release. If the table had five sizes, the
// range would have to be 0 to 4.
bool isTextSizeSlider(const QSlider *slider)
{
    return qobject_cast<const ui::TextSizeControl *>(slider->parentWidget())
        || (slider->minimum() == 0 && slider->maximum() == int(core::kTextSizes.size()) - 1
            && !slider->hasTracking());
}

QStringList uncaptionedTextSizeProblems(QWidget *window)
{
    QStringList problems;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QSlider *slider : window->findChildren<QSlider *>()) {
        if (!slider->isVisible() || slider->window() != window || !isTextSizeSlider(slider))
            continue;
        // The caption has to be tied to the slider as its buddy. A label that merely stands above
        // it is not recognised, and neither is a buddy that is hidden or blank.
        if (std::none_of(labels.begin(), labels.end(), [slider](const QLabel *label) {
                return label->buddy() == slider && label->isVisible()
                    && !label->text().trimmed().isEmpty();
            }))
            problems << pathOf(slider)
                    + QStringLiteral(": a text-size slider with no caption, where the others "
                                     "stand over one");
    }
    return problems;
}

// Any one of three things counts as the caption of a check box or radio button: its own text, an
// accessible name, or a label that has it as buddy. For the label only the link is asked for, not
// whether it is visible.
QStringList uncaptionedChoiceProblems(QWidget *window)
{
    QStringList problems;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QAbstractButton *choice : window->findChildren<QAbstractButton *>()) {
        // A box whose caption is a label of its own (one that wraps) is captioned by it.
        if ((qobject_cast<const QRadioButton *>(choice) || qobject_cast<const QCheckBox *>(choice))
            && choice->isVisible() && choice->window() == window
            && plainCaption(choice->text()).isEmpty() && choice->accessibleName().isEmpty()
            && std::none_of(labels.begin(), labels.end(),
                            [choice](const QLabel *label) { return label->buddy() == choice; }))
            problems << pathOf(choice) + QStringLiteral(": a choice with no caption");
    }
    return problems;
}

QStringList crowdedButtonProblems(QWidget *window)
{
    QStringList problems;
    // A style may answer -1, meaning that it has no spacing of its own for this pair of controls;
    // then its general horizontal layout spacing is taken.
    int least = window->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                               Qt::Horizontal, nullptr, window);
    if (least < 0)
        least = window->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, window);
    // The main window's pages stand their controls closer, to fit its reset size.
    if (qobject_cast<const QMainWindow *>(window))
        least = std::min(least, kPageAreaSpacing);
    QList<QPair<QRect, const QPushButton *>> buttons;
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        // A segment or a tile of a row of them stands against its neighbours on purpose.
        if (button->isVisible() && button->window() == window
            && !button->inherits("ui::SegmentButton") && !button->inherits("ui::TileButton"))
            buttons.append({QRect(button->mapTo(window, QPoint(0, 0)), button->size()), button});
    }
    // Each pair is met in both orders, but the gap is positive only when `next` stands to the
    // right of `button`, so no pair is reported twice.
    for (const auto &[at, button] : std::as_const(buttons)) {
        for (const auto &[other, next] : std::as_const(buttons)) {
            const int overlap
                = std::min(at.bottom(), other.bottom()) - std::max(at.top(), other.top());
            // Two buttons drawn against each other are one control of two halves.
            const int gap = other.left() - at.right() - 1;
            // Two buttons share a row if they overlap by at least half the height of the lower
            // one. With a least spacing of 6, a right edge at 99 and a left edge at 103 leave 3 px
            // and are reported, while a left edge at 100 leaves 0 and passes.
            if (overlap < std::min(at.height(), other.height()) / 2 || gap <= 0 || gap >= least)
                continue;
            problems << QStringLiteral("%1 and %2: %3 px apart, closer than the style's %4 px")
                            .arg(pathOf(button), pathOf(next))
                            .arg(gap)
                            .arg(least);
        }
    }
    return problems;
}

namespace {

// A note: a sentence of several words, not a heading, a caption or a value.
bool isNote(const QLabel *label)
{
    // simplified() reduces line breaks and runs of blanks to single blanks, so four blanks mean
    // five words. "Takes effect at next start." is just long enough; the same words in bold, or
    // without the full stop, are no note.
    const QString text = label->text().simplified();
    return !label->font().bold() && label->pixmap().isNull() && !Qt::mightBeRichText(text)
        && text.count(QLatin1Char(' ')) >= 4
        && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(',')));
}

// Whether the note's lines are drawn centred: by its own alignment where it is wider than its
// text, or by the layout that places it.
bool drawnCentred(const QLabel *label)
{
    // The layout's alignment is asked first: a label placed with AlignHCenter shrinks to its text,
    // so the width test below would find no room around it.
    if (const QWidget *parent = label->parentWidget()) {
        if (QLayout *holder = layoutHolding(parent->layout(), label);
            holder && (holder->itemAt(holder->indexOf(label))->alignment() & Qt::AlignHCenter))
            return true;
    }
    const int widest = label->fontMetrics().horizontalAdvance(label->text().simplified());
    // A centred text that fills its label looks the same as one at the left, hence the 4 px. A
    // text of 200 px counts as centred in a label of 300, but not in one of 203, and a text too
    // long for one line does not count.
    return (label->alignment() & Qt::AlignHCenter) && widest < label->contentsRect().width() - 4;
}

// Whether `control` stands alone in its row: no sibling beside it (a tile of a row of them is
// none of the row's middle).
bool aloneInItsRow(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return true;
    const QRect at = control->geometry();
    // Only siblings are compared, in the parent's coordinates. Two widgets share a row as soon as
    // their vertical spans overlap; one that begins where the other ends does not count.
    for (const QObject *child : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(child);
        if (sibling && sibling != control && sibling->isVisible() && !sibling->isWindow()
            && sibling->geometry().top() < at.bottom() && at.top() < sibling->geometry().bottom())
            return false;
    }
    return true;
}

// Whether `control` leaves room beside it in its row: centred there rather than stretched across
// it. Measured against the row, not the window: a narrow font gives a window little room beside
// its controls.
bool narrowerThanItsRow(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return false;
    // The room is what the parent's layout may fill, without its margins. In a parent 400 px wide
    // with margins of 10 it is 380, so a control of 380 counts as stretched and one of 300 as
    // narrower.
    QRect room = parent->contentsRect();
    if (const QLayout *layout = parent->layout())
        room = room.marginsRemoved(layout->contentsMargins());
    return control->width() < room.width();
}

// Whether a centred note stands right under a narrower control centred as it is, alone in its
// row (a row of segments it says something of), and so goes with it.
bool centredUnderItsControl(const QLabel *label, const QWidget *window)
{
    // Both rectangles are taken in window coordinates, since the note and its control may have
    // different parents.
    const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
    const int line = label->fontMetrics().height();
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || qobject_cast<const QLabel *>(control)
            || control->window() != window)
            continue;
        const QRect over(control->mapTo(window, QPoint(0, 0)), control->size());
        // The tolerances grow with the note's font. With a line of 16 px, the control may end up
        // to 16 px above the note and their middles may be 8 px apart. Two geometric tests come
        // before the helper calls, which look at the control's parent and siblings.
        if (over.bottom() <= at.top() && at.top() - over.bottom() <= line
            && qAbs(over.center().x() - at.center().x()) <= line / 2 && narrowerThanItsRow(control)
            && aloneInItsRow(control))
            return true;
    }
    return false;
}

} // namespace

// Looks for notes that disagree, not for centred ones as such. The centred notes are collected
// first and are reported only if some other note of the window stands at the left.
QStringList centredNoteProblems(QWidget *window)
{
    QList<const QLabel *> centred;
    bool leftNote = false;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->window() != window || !isNote(label))
            continue;
        if (drawnCentred(label) && !centredUnderItsControl(label, window))
            centred << label;
        else if (label->alignment() & Qt::AlignLeft)
            leftNote = true;
    }
    QStringList problems;
    if (!leftNote)
        return problems;
    for (const QLabel *label : std::as_const(centred))
        problems << pathOf(label)
                + QStringLiteral(": the note \"%1\" stands centred, where the window's other "
                                 "notes stand at the left")
                      .arg(label->text().simplified());
    return problems;
}

// Compares the top of the first control on a stack's current page with the top of the column
// beside the stack. If both columns start at one height but the control stands off by more than 2
// px, the page's margins show as a step.
QStringList insetStackPageProblems(QWidget *window)
{
    QStringList problems;
    for (QStackedWidget *stack : window->findChildren<QStackedWidget *>()) {
        // A tab widget's stack stands in the frame the tab widget draws around it; a splitter's
        // panes stand apart by its handle.
        if (!stack->isVisible() || stack->window() != window
            || stack->frameShape() != QFrame::NoFrame || !stack->parentWidget()
            || qobject_cast<const QTabWidget *>(stack->parentWidget())
            || qobject_cast<const QSplitter *>(stack->parentWidget()))
            continue;
        const QWidget *page = stack->currentWidget();
        if (!page)
            continue;
        // The page's first control, from the top.
        const QWidget *first = nullptr;
        // The order of the children says nothing about their position, so the visible child with
        // the smallest y is taken.
        for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && (!first || child->y() < first->y()))
                first = child;
        }
        if (!first)
            continue;
        const int firstTop = first->mapTo(window, QPoint(0, 0)).y();
        const QRect at(stack->mapTo(window, QPoint(0, 0)), stack->size());
        // A control that starts the column beside the stack where the stack starts its own.
        for (const QWidget *peer :
             stack->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (peer == stack || !peer->isVisible() || peer->isWindow())
                continue;
            const QRect beside(peer->mapTo(window, QPoint(0, 0)), peer->size());
            // A peer that shares any column of pixels with the stack stands above or below it, so
            // it does not start a column beside it.
            const bool overColumns = beside.right() >= at.left() && beside.left() <= at.right();
            if (qAbs(beside.top() - at.top()) > 2 || overColumns)
                continue;
            // With the stack and its peer both at 40 and the first control at 49, the difference
            // of 9 is reported; a first control at 42 is within the 2 px allowed.
            if (qAbs(beside.top() - firstTop) > 2) {
                problems << pathOf(first)
                        + QStringLiteral(": it stands %1 px lower than %2 beside it, which starts "
                                         "its column where its own starts: the page of its "
                                         "unframed stack keeps margins")
                              .arg(firstTop - beside.top())
                              .arg(pathOf(peer));
                // One peer out of line is enough. Going on would report the same page once for
                // each control that stands beside the stack.
                break;
            }
        }
    }
    return problems;
}

// Makes two tests on each horizontal slider: whether a value stands centred underneath, and
// whether one stands at its end. They are independent, so one slider can appear in the list for
// both.
QStringList sliderValueUnderneathProblems(QWidget *window)
{
    QStringList problems;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QSlider *slider : window->findChildren<QSlider *>()) {
        if (!slider->isVisible() || slider->orientation() != Qt::Horizontal
            || slider->window() != window)
            continue;
        const QRect bar(slider->mapTo(window, QPoint(0, 0)), slider->size());
        for (const QLabel *label : labels) {
            const QString text = label->text().trimmed();
            // A visible label of at most 16 characters with at least one digit is taken for a
            // value, such as "75 %". Longer texts are treated as notes or captions.
            if (!label->isVisible() || label->window() != window || text.isEmpty()
                || text.size() > 16
                || !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                continue;
            const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
            // The label may be stretched across the whole slider, and its middle would then be the
            // slider's middle whatever its alignment. So the place where the text itself is drawn
            // is worked out.
            const QRect shown = QStyle::alignedRect(
                label->layoutDirection(), label->alignment(),
                QSize(label->fontMetrics().horizontalAdvance(text), at.height()), at);
            const int below = at.top() - bar.bottom();
            const int middle = shown.center().x() - bar.left();
            // "Under" means from 2 px of overlap to one line below the slider; "centred" means in
            // its middle third. For a bar 300 px wide, a text whose middle lies between 100 and
            // 200 px is reported.
            if (below < -2 || below > label->fontMetrics().height() || middle < bar.width() / 3
                || middle > bar.width() * 2 / 3)
                continue;
            problems << pathOf(slider)
                    + QStringLiteral(": its value \"%1\" stands centred under it, where the "
                                     "other sliders show theirs at their right end")
                          .arg(text);
        }
        // The text-size sliders show the size itself, a small and a large "A" at their ends; a
        // slider beside a field of its value shows it there.
        if (isTextSizeSlider(slider))
            continue;
        // From here on the question is whether the value is shown at the end. A spin box at either
        // end answers it if it lies within 40 px of the slider and its middle is at the slider's
        // height, give or take 4 px.
        const QList<QAbstractSpinBox *> fields = window->findChildren<QAbstractSpinBox *>();
        if (std::any_of(fields.begin(), fields.end(), [&](const QAbstractSpinBox *field) {
                const QRect at(field->mapTo(window, QPoint(0, 0)), field->size());
                return field->isVisible() && at.center().y() >= bar.top() - 4
                    && at.center().y() <= bar.bottom() + 4
                    && (qAbs(at.left() - bar.right()) < 40 || qAbs(bar.left() - at.right()) < 40);
            }))
            continue;
        const bool valueAtEnd = std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) {
            if (!label->isVisible() || label->window() != window
                || label->text().trimmed().isEmpty())
                return false;
            const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
            // A mirrored slider ends at the left, and its value stands there.
            const int gap
                = slider->isRightToLeft() ? bar.left() - at.right() : at.left() - bar.right();
            // The value may stand up to three lines' height away from the end, or overlap it by 2
            // px. Any visible text qualifies here, with or without a digit, since some values are
            // words.
            return gap >= -2 && gap <= 3 * label->fontMetrics().height()
                && at.center().y() >= bar.top() - 4 && at.center().y() <= bar.bottom() + 4;
        });
        if (!valueAtEnd)
            problems << pathOf(slider)
                    + QStringLiteral(": no value stands at its %1 end, where the other sliders "
                                     "show theirs")
                          .arg(slider->isRightToLeft() ? QStringLiteral("left")
                                                       : QStringLiteral("right"));
    }
    return problems;
}

// Compares the average lightness of a disabled tool button's picture with the colour of disabled
// captions, to find pictures that look enabled, or far fainter than the text around them.
QStringList disabledPictureProblems(QWidget *window)
{
    QStringList problems;
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        // Only buttons that show a picture alone are measured: without a text, or set to show just
        // the icon.
        if (!button->isVisible() || button->isEnabled() || button->window() != window
            || button->icon().isNull()
            || (!button->text().isEmpty() && button->toolButtonStyle() != Qt::ToolButtonIconOnly))
            continue;
        const QImage picture = button->icon()
                                   .pixmap(button->iconSize(), QIcon::Disabled)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        qint64 sum = 0;
        qint64 count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Pixels less than half opaque are left out. They are mostly ground, and their
                // stored colour would falsify the average of the ink.
                if (pixel.alpha() < 128)
                    continue;
                sum += pixel.lightness();
                ++count;
            }
        }
        // A picture with no opaque pixel has no ink to judge; the test also keeps the division
        // below from dividing by zero.
        if (count == 0)
            continue;
        const int ink = int(sum / count);
        const int grey
            = button->palette().color(QPalette::Disabled, QPalette::ButtonText).lightness();
        // Lightness runs from 0 to 255. With captions at 140, a picture averaging 30 differs by
        // 110 and is reported, while one averaging 60 differs by 80 and passes. The wide limit
        // leaves room for pictures of mixed tones.
        if (std::abs(ink - grey) > 90)
            problems << pathOf(button)
                    + QStringLiteral(": disabled, its picture is drawn at lightness %1 where the "
                                     "disabled captions beside it are at %2")
                          .arg(ink)
                          .arg(grey);
    }
    return problems;
}

// Groups the tiles into rows and compares the smallest caption with the largest in each, so a row
// gives at most one report however many sizes it mixes.
QStringList tileCaptionSizeProblems(QWidget *window)
{
    QStringList problems;
    // A row: the tiles of one parent that stand at one height.
    QHash<QPair<const QWidget *, int>, QList<const ui::MachineTile *>> rows;
    for (const ui::MachineTile *tile : window->findChildren<ui::MachineTile *>()) {
        // isVisibleTo also accepts a tile whose window is not shown itself, as long as nothing
        // between the two is hidden. The tool tip serves as the caption in the reports, so a tile
        // without one is left out.
        if (tile->isVisibleTo(window) && !tile->toolTip().isEmpty())
            rows[{tile->parentWidget(), tile->y()}].append(tile);
    }
    for (const QList<const ui::MachineTile *> &row : std::as_const(rows)) {
        const auto [smallest, largest] = std::minmax_element(
            row.cbegin(), row.cend(), [](const ui::MachineTile *a, const ui::MachineTile *b) {
                return a->captionPointSize() < b->captionPointSize();
            });
        // A row of one tile has the same smallest and largest and passes here.
        if ((*smallest)->captionPointSize() == (*largest)->captionPointSize())
            continue;
        problems << pathOf(*smallest)
                + QStringLiteral(": its caption \"%1\" is drawn at %2 pt, \"%3\" of %4 beside it "
                                 "at %5 pt")
                      .arg((*smallest)->toolTip())
                      .arg((*smallest)->captionPointSize())
                      .arg((*largest)->toolTip(), (*largest)->objectName())
                      .arg((*largest)->captionPointSize());
    }
    return problems;
}

namespace {
// Declared ahead because askedQuestionProblems is public and stands before the helpers that
// answerProblems is built on.
QStringList answerProblems(const QString &name, const QStringList &asked,
                           const QStringList &captions);
} // namespace

// Entry for a question that never becomes a window: text and detail are searched as two separate
// passages, and the first 60 characters of the text stand in for the window's name in the report.
QStringList askedQuestionProblems(const QString &text, const QString &detail,
                                  const QStringList &buttons)
{
    return answerProblems(QStringLiteral("the question \"%1\"").arg(text.left(60)), {text, detail},
                          buttons);
}

QStringList chosenTileInkProblems(QWidget *window)
{
    QStringList problems;
    for (ui::MachineTile *tile : window->findChildren<ui::MachineTile *>()) {
        if (!tile->isVisibleTo(window) || !tile->isChecked() || tile->toolTip().isEmpty())
            continue;
        // Draws the tile into a picture as it looks now, so what is judged is the painted result
        // and not the palette it was meant to use.
        const QImage picture = tile->grab().toImage();
        // The active colours are asked for by name, so what is expected does not change with
        // whether the test's window has the focus.
        const QColor fill = tile->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor expected = tile->palette().color(QPalette::Active, QPalette::HighlightedText);
        // The caption's ink: the colour of its area that stands farthest from the fill.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                + std::abs(a.blue() - b.blue());
        };
        // The caption's area is in logical pixels and the picture in device pixels, so the
        // picture's size is divided by its ratio first. The intersection keeps the loops below
        // from reading outside the picture.
        const QRect area = tile->captionRect().intersected(
            QRect(QPoint(0, 0), picture.size() / picture.devicePixelRatio()));
        // Starting from the fill gives a distance of 0, so any other colour replaces it. The
        // farthest one is taken because the smoothed edges of letters are mixtures that lie closer
        // to the fill.
        QColor ink = fill;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Goes from logical to device pixels: at a ratio of 2, the point (10, 5) reads the
                // pixel (20, 10).
                const QColor at = picture.pixelColor(QPoint(x, y) * picture.devicePixelRatio());
                if (distance(at, fill) > distance(ink, fill))
                    ink = at;
            }
        }
        // If no pixel differs from the fill, there is no ink to judge. The distance adds up three
        // channels and so reaches 765 at most; 120 allows for smoothing, which may keep thin
        // letters from their full colour.
        if (ink == fill || distance(ink, expected) <= 120)
            continue;
        problems << pathOf(tile)
                + QStringLiteral(": chosen, its caption \"%1\" is drawn in %2 on the highlight, "
                                 "where every chosen tile, segment and row draws %3")
                      .arg(tile->toolTip(), ink.name(), expected.name());
    }
    return problems;
}

QStringList faintBoxProblems(QWidget *window)
{
    QStringList problems;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const bool box = qobject_cast<QCheckBox *>(button) != nullptr;
        // Ticked boxes are skipped: the check is about the empty frame, and a tick or a filled
        // ground would make the indicator stand out by itself.
        if ((!box && !qobject_cast<QRadioButton *>(button)) || !button->isVisible()
            || button->isChecked() || button->window() != window)
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(
            box ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        // Fewer than 6 px in either direction leave nothing to measure, so the button is passed
        // over.
        if (indicator.width() < 6 || indicator.height() < 6)
            continue;
        const QImage picture = button->grab(indicator).toImage();
        const int ground = button->palette().color(button->backgroundRole()).lightness();
        int most = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                most = qMax(most, std::abs(picture.pixelColor(x, y).lightness() - ground));
        }
        // One pixel that stands out is enough, as a thin frame covers little of the area. On a
        // ground of 240, a frame of 180 differs by 60 and passes, while one of 200 differs by 40
        // and is reported.
        if (most < 48)
            problems << pathOf(button)
                    + QStringLiteral(": unticked, its %1 differs from the ground by %2 of 255 "
                                     "in lightness at most: it all but vanishes")
                          .arg(box ? QStringLiteral("box") : QStringLiteral("round button"))
                          .arg(most);
    }
    return problems;
}

namespace {

// What a user fills in or chooses, beside the buttons that answer a sheet.
bool isInput(const QWidget *widget)
{
    // A plain text field decides for itself: read-only it merely shows something, and the dialog
    // around it may still be a question.
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(widget))
        return !text->isReadOnly();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget);
}

// Accepts a picture as the question's sign only if the label is visible and at least 32 px each
// way, so that small icons beside a text do not pass for one.
bool isSign(const QLabel *label)
{
    const QPixmap picture = label->pixmap();
    return label->isVisible() && !picture.isNull() && label->width() >= 32 && label->height() >= 32;
}

} // namespace

// Works out which dialogs are questions before asking for a sign: no visible input, a visible
// button box with at least two visible answers, one of which rejects, and a label with a question
// mark. If any of these is missing, the result is empty.
QStringList questionWithoutSignProblems(QWidget *window)
{
    if (!qobject_cast<QDialog *>(window) || qobject_cast<QWizard *>(window))
        return {};
    // A message box tells its sign itself, so both outcomes return here and the search through
    // labels is left to other dialogs.
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        return box->icon() == QMessageBox::NoIcon
            ? QStringList {QStringLiteral("%1: it asks \"%2\" with no sign beside it")
                               .arg(window->objectName(), box->text())}
            : QStringList {};
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    if (std::any_of(widgets.begin(), widgets.end(), [window](const QWidget *widget) {
            return widget->isVisible() && widget->window() == window && isInput(widget);
        }))
        return {};
    bool answered = false;
    for (const QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>()) {
        int answers = 0;
        bool cancel = false;
        for (QAbstractButton *button : box->buttons()) {
            if (!button->isVisible())
                continue;
            ++answers;
            cancel = cancel || box->buttonRole(button) == QDialogButtonBox::RejectRole;
        }
        // The reject role is what makes it a choice. A box with a single "Close" has one answer
        // and does not count, whatever its role.
        answered = answered || (box->isVisible() && cancel && answers >= 2);
    }
    if (!answered)
        return {};
    QString question;
    // The loop goes on after the question is found, because a sign on a later label still clears
    // the window.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (isSign(label))
            return {};
        const QString text = label->text().trimmed();
        if (question.isEmpty() && label->isVisible() && text.contains(QLatin1Char('?')))
            question = text;
    }
    if (question.isEmpty())
        return {};
    return {QStringLiteral("%1: it asks \"%2\" with no sign beside it")
                .arg(window->objectName(), question.left(60))};
}

// Finds the editors open inside lists by their place, as visible children of the view's viewport,
// and reports each that shows less than its row does.
QStringList inlineEditorProblems(QWidget *window)
{
    QStringList problems;
    for (const QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || view->window() != window)
            continue;
        for (const QWidget *editor :
             view->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!editor->isVisible())
                continue;
            // The point lies 2 px inside the editor's corner, so that a frame reaching over the
            // row's edge does not hit the row above. A child that stands over no row is no editor
            // of one.
            const QModelIndex index = view->indexAt(editor->geometry().topLeft() + QPoint(2, 2));
            if (!index.isValid())
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect row = view->visualRect(index);
            QString fault;
            if (const auto *field = qobject_cast<const QLineEdit *>(editor)) {
                // The text's room is the width less the frame on both sides and 4 px for the
                // field's inner margins. A field of 200 px with a frame of 2 leaves 192.
                const int room = field->width()
                    - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field)
                    - 4;
                if (field->fontMetrics().horizontalAdvance(field->text()) > room)
                    fault = QStringLiteral("scrolls its row's text on one line");
            } else if (const auto *area = qobject_cast<const QAbstractScrollArea *>(editor)) {
                // An editor that wraps its lines keeps a few pixels of sideways range for its
                // cursor, never a word out of sight.
                const auto *text = qobject_cast<const QPlainTextEdit *>(editor);
                const bool wraps = text && text->lineWrapMode() != QPlainTextEdit::NoWrap;
                if (area->verticalScrollBar()->maximum() > 0
                    || (!wraps && area->horizontalScrollBar()->maximum() > 0))
                    fault = QStringLiteral("scrolls its row's text");
            }
            // Only asked if the text itself fits. An editor of 18 px in a row of 36 is reported,
            // since 20 < 36; in a row of 20 it passes.
            if (fault.isEmpty() && editor->height() + 2 < row.height())
                fault = QStringLiteral("is %1 px high in a row of %2 px")
                            .arg(editor->height())
                            .arg(row.height());
            if (!fault.isEmpty())
                problems << pathOf(view)
                        + QStringLiteral(": the editor open on the row \"%1\" %2: it shows a "
                                         "piece of the row")
                              .arg(text.left(40), fault);
        }
    }
    return problems;
}

namespace {

// Whether a question's words destroy or take away something: deleting, ejecting, removing.
bool destroys(const QString &question)
{
    // Built once and kept. The word boundaries demand the verb as a word of its own: "Remove the
    // disk?" matches, "Was it removed?" does not.
    static const QRegularExpression verbs(
        QStringLiteral("\\b(delete|eject|remove|l\u00F6schen|auswerfen|entfernen)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return verbs.match(question).hasMatch();
}

// Recognises "OK" in any case and with a shortcut mark, as in "&Ok", and also the program's own
// caption for that button, which is compared exactly.
bool isOkCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    return caption.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0
        || caption == core::OkButtonText().remove(QLatin1Char('&'));
}

// What is wrong with the answers of the question `asked` of `name`: its first sentence ending in
// "?" names it, and a sentence that destroys is answered by what the button does, never by "OK";
// nor is "OK" a question's only answer.
QStringList answerProblems(const QString &name, const QStringList &asked,
                           const QStringList &captions)
{
    QString question;
    QString destroying;
    for (const QString &text : asked) {
        // A question is a sentence that ends in "?"; the first such line names it.
        for (const QString &sentence :
             text.split(QRegularExpression(QStringLiteral("(?<=[.?!])\\s+")))) {
            // The split looks back at the punctuation without consuming it, so each sentence keeps
            // its mark. "Delete it? This cannot be undone." gives two sentences, of which the
            // first alone is a question.
            const QString plain = sentence.trimmed();
            if (!plain.endsWith(QLatin1Char('?')))
                continue;
            if (question.isEmpty())
                question = plain;
            // Only a question counts as destroying. A plain statement such as "The file will be
            // removed." leaves `destroying` empty, and "OK" may then stand beside another answer.
            if (destroying.isEmpty() && destroys(plain))
                destroying = plain;
        }
    }
    // A text without a question is a message, for which "OK" alone is a fitting answer.
    if (question.isEmpty())
        return {};
    const bool okAnswers = std::any_of(captions.begin(), captions.end(), isOkCaption);
    QStringList problems;
    if (!destroying.isEmpty() && okAnswers)
        problems << QStringLiteral(
                        "%1: it asks \"%2\" and answers \"OK\", not what the button does")
                        .arg(name, destroying.left(60));
    // This can come on top of the fault above: "Delete the file?" with just "OK" gives two
    // reports, with "OK" and "Cancel" one.
    if (captions.size() == 1 && okAnswers)
        problems << QStringLiteral("%1: it asks \"%2\" with \"OK\" its only answer")
                        .arg(name, question.left(60));
    return problems;
}

} // namespace

// Collects the texts and button captions of a dialog and hands them to answerProblems, which finds
// the question among them. Wizards are left out.
QStringList questionAnswerProblems(QWidget *window)
{
    if (!qobject_cast<QDialog *>(window) || qobject_cast<QWizard *>(window))
        return {};
    QStringList questions;
    // The box's text may turn up again among the labels below. That does no harm, because
    // answerProblems keeps just the first question it meets.
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        questions << box->text() << box->informativeText();
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && label->window() == window)
            questions << label->text();
    }
    QStringList captions;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->window() == window
            && qobject_cast<const QPushButton *>(button))
            captions << button->text();
    }
    return answerProblems(window->objectName(), questions, captions);
}

namespace {

// Answers every question with its cancel button and shows no message, counting the questions.
class QuestionCounter : public core::MessageSink
{
public:
    // Messages are swallowed without being counted, so an action that merely reports something is
    // not taken for one that asks.
    void show(const QString &, const QString &) override { }
    int ask(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int cancelIndex) override
    {
        ++asked;
        answers << askedQuestionProblems(text, detail, buttons);
        // A negative cancel index means that the question offers no way to cancel; the default
        // answer is then the only choice left.
        return cancelIndex >= 0 ? cancelIndex : defaultIndex;
    }
    int asked = 0;
    // What is wrong with the answers of the questions asked.
    QStringList answers;
};

// Drop-downs, tool tips and menus are top-level widgets as well, but users do not take them for
// windows, so opening one does not count.
bool isOwnWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && !qobject_cast<const QMenu *>(widget);
}

// Takes stock of the visible windows at this moment. opensOrAsks compares two such sets to tell
// new windows from those that were there before.
QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && isOwnWindow(widget))
            shown.insert(widget);
    }
    return shown;
}

// reject() comes first so that a dialog waiting in exec() ends with the answer of its cancel
// button. hide() comes last and takes the window off the screen even if it ignored the close
// event.
void closeWindow(QWidget *widget)
{
    if (auto *dialog = qobject_cast<QDialog *>(widget))
        dialog->reject();
    widget->close();
    widget->hide();
}

// Runs `act` and tells whether it opened a window or asked a question. A window that runs its own
// event loop is closed from within it; what is wrong with the title of each window it opened is
// added to `titles`.
bool opensOrAsks(const std::function<void()> &act, QStringList &titles)
{
    // Taken before anything runs, so that the window under test and others already open are never
    // closed as new ones.
    const QSet<QWidget *> before = shownWindows();
    QuestionCounter counter;
    // From here until the earlier sink is put back, questions go to the counter, which answers at
    // once instead of waiting for a user.
    core::MessageSink *previous = core::installMessageSink(&counter);
    bool opened = false;
    QTimer closer;
    closer.setInterval(20);
    // While a dialog runs in exec(), act() has not returned, so nothing after it can close the
    // dialog. The timer still fires in the dialog's own event loop, every 20 ms, and does it from
    // there.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *widget : shownWindows()) {
            // Only modal windows are closed here, as they are what holds act() up. The others wait
            // for the sweep after it.
            if (!before.contains(widget) && widget->isModal()) {
                opened = true;
                titles << sentenceTitleProblems(widget) << questionAnswerProblems(widget);
                closeWindow(widget);
            }
        }
    });
    closer.start();
    act();
    // Gives windows that the action opens through a queued call the chance to appear before the
    // sweep looks for them.
    QCoreApplication::processEvents();
    closer.stop();
    // Catches what does not block, such as a plain tool window. Here the title alone is judged,
    // while the modal ones above have their questions checked too.
    for (QWidget *widget : shownWindows()) {
        if (!before.contains(widget)) {
            opened = true;
            titles << sentenceTitleProblems(widget);
            closeWindow(widget);
        }
    }
    QCoreApplication::processEvents();
    // Has to happen before the function returns: the counter lives on its stack, and an installed
    // pointer to it would be left dangling.
    core::installMessageSink(previous);
    titles << counter.answers;
    return opened || counter.asked > 0;
}

// A caption of signs alone (+, -, the eject sign) has no room for "…".
bool hasWords(const QString &caption)
{
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

bool pressable(const QAbstractButton *button, const QWidget *window)
{
    // Checkable buttons change a setting, and the buttons of a button box or a wizard answer or
    // leave the window under test, so they are not pressed. Buttons named "qt_…" belong to Qt's
    // own compound widgets.
    if (!button->isVisible() || !button->isEnabled() || button->isCheckable()
        || button->window() != window || !hasWords(button->text())
        || qobject_cast<const QDialogButtonBox *>(button->parentWidget())
        || qobject_cast<const QWizard *>(button->window())
        || button->objectName().startsWith(QLatin1String("qt_")))
        return false;
    // A button with a menu opens that menu, which is no window. A tool button with a default
    // action stands for an action defined elsewhere.
    if (const auto *push = qobject_cast<const QPushButton *>(button))
        return !push->menu();
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        return !tool->menu() && !tool->defaultAction();
    return false;
}

void collectItems(QMenu *menu, QList<QPair<QMenu *, QAction *>> &items)
{
    // Sent by hand because the menu is never really shown. Menus that fill themselves or enable
    // their items on this signal would otherwise be read in a stale state.
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        // A submenu is replaced by its items, each paired with the menu that directly holds it.
        // Checkable items only switch something, and triggering the item with the quit role could
        // end the test program.
        if (action->menu())
            collectItems(action->menu(), items);
        else if (!action->isCheckable() && action->menuRole() != QAction::QuitRole)
            items << qMakePair(menu, action);
    }
}

} // namespace

namespace {

// A title counts a name it quotes, and a game's title from the games list, as one word: the
// program's name for a window stays short however long the name of what it is about.
QString withNamesAsWords(QString title)
{
    // Covers straight single and double quotes and the German and English curly pairs. "Edit 'My
    // Long Game' settings" becomes "Edit N settings", three words.
    static const QRegularExpression quoted(
        QStringLiteral("'[^']*'|\"[^\"]*\"|\u201E[^\u201C]*\u201C|\u201C[^\u201D]*\u201D"));
    title.replace(quoted, QStringLiteral("N"));
    for (const GameSlot &game : App.Games) {
        const QString name = game.GameTitle.toString();
        // Names of one character are left out: replacing a game called "A" would alter each
        // capital A in the title. An empty name has nothing to replace.
        if (name.size() > 1)
            title.replace(name, QStringLiteral("N"));
    }
    return title;
}

} // namespace

// Returns at most one fault, the ending before the length. An empty title has nothing to judge and
// passes.
QStringList sentenceTitleProblems(const QWidget *window)
{
    QString title = window->windowTitle();
    // Qt's placeholder for the mark of unsaved changes; it is not part of the title a user reads.
    title.remove(QLatin1String("[*]"));
    title = title.trimmed();
    if (title.isEmpty())
        return {};
    const QString where = window->objectName() + QStringLiteral(": its title \"%1\" ").arg(title);
    // An ellipsis ends no sentence (the texts' own check finds three dots), nor does the colon of
    // a drive's name ("drive A:").
    static const QRegularExpression driveName(QStringLiteral("(^|\\s)[A-Z]:$"));
    // An ellipsis or a drive's name spares the title this test alone, and its length is still
    // checked. "Format drive A:" passes, while "Name:" is reported.
    if (!title.endsWith(QChar(0x2026)) && !title.endsWith(QLatin1String("..."))
        && !driveName.match(title).hasMatch()
        && (title.endsWith(u'.') || title.endsWith(u':') || title.endsWith(u'?')))
        return {where
                + QStringLiteral("ends as a sentence or a label, with \"%1\"").arg(title.back())};
    const QString shortened = withNamesAsWords(title);
    const qsizetype words = shortened.split(u' ', Qt::SkipEmptyParts).size();
    // Both limits are inclusive, so a title exactly as long as allowed passes. Words and
    // characters are counted after names are replaced, each name adding one of both.
    if (words > kLongestTitleWords || shortened.size() > kLongestTitleCharacters)
        return {where
                + QStringLiteral("is too long for a title bar (%1 words, %2 characters besides "
                                 "names; a title has at most %3 and %4)")
                      .arg(words)
                      .arg(shortened.size())
                      .arg(kLongestTitleWords)
                      .arg(kLongestTitleCharacters)};
    return {};
}

// Presses each button and menu item that can be pressed and compares what happened with the
// caption: whatever opens a window or asks a question has to end in an ellipsis. Faults in the
// windows opened on the way are reported under the control that opened them.
QStringList missingEllipsisProblems(QWidget *window)
{
    QStringList problems;
    // A button that runs a game or a tool starts no emulator here.
    emulator::refuseEmulatorStartsForTesting(true);
    // Both handlers just report success. They are process-wide settings, as is the refusal of
    // emulator starts above, and all three are taken back at the end.
    platform::setRevealHandlerForTesting([](const QString &) { return true; });
    platform::setOpenHandlerForTesting([](const QString &) { return true; });
    // A press may have closed or hidden the window, and then no further control would count as
    // visible. It is shown again before each press.
    const auto keepShown = [window] {
        if (!window->isVisible())
            window->show();
        QCoreApplication::processEvents();
    };
    // Guarded pointers, because pressing one button can delete others, for instance when a page is
    // rebuilt. Such a pointer turns null and is skipped.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (pressable(button, window))
            buttons << button;
    }
    for (const QPointer<QAbstractButton> &button : buttons) {
        keepShown();
        // Asked again just before the press: an earlier one may have disabled the button, hidden
        // it or changed its caption.
        if (!button || !pressable(button, window))
            continue;
        // Caption and path are read before the click, since afterwards the button may be gone or
        // say something else.
        const QString caption = plainCaption(button->text());
        const QString path = pathOf(button);
        QStringList titles;
        // opensOrAsks stands first in the condition so that a button with a proper ellipsis is
        // pressed too; the titles of what it opens are judged all the same.
        if (opensOrAsks([&button] { button->click(); }, titles) && !caption.endsWith(QChar(0x2026)))
            problems << path
                    + QStringLiteral(": \"%1\" opens a window or asks first, with no \"…\"")
                          .arg(caption);
        for (const QString &title : titles)
            problems << QStringLiteral("opened by %1: ").arg(path) + title;
    }
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->menuBar()) {
        QList<QPair<QMenu *, QAction *>> items;
        for (QAction *top : main->menuBar()->actions()) {
            if (top->menu() && top->isVisible())
                collectItems(top->menu(), items);
        }
        for (const auto &[menu, action] : items) {
            keepShown();
            // Earlier actions may have changed what applies, so the menu updates its items once
            // more before the action is judged enabled or not.
            Q_EMIT menu->aboutToShow();
            if (!action->isEnabled() || !action->isVisible())
                continue;
            const QString caption = plainCaption(action->text());
            const QString path = menu->objectName() + QLatin1Char('/') + action->objectName();
            QStringList titles;
            // The capture makes a copy under the same name, because a structured binding cannot be
            // captured directly before C++20.
            if (opensOrAsks([action = action] { action->trigger(); }, titles)
                && !caption.endsWith(QChar(0x2026)))
                problems << path
                        + QStringLiteral(": \"%1\" opens a window or asks first, with no \"…\"")
                              .arg(caption);
            for (const QString &title : titles)
                problems << QStringLiteral("opened by %1: ").arg(path) + title;
        }
    }
    platform::setRevealHandlerForTesting({});
    platform::setOpenHandlerForTesting({});
    emulator::refuseEmulatorStartsForTesting(false);
    return problems;
}

} // namespace gallery

namespace gallery {

namespace {

// Whether `pixmap` shows nothing (a blank kept for a row without a picture): no one sees it
// enlarged.
bool isBlank(const QPixmap &pixmap)
{
    // Converted to a format with an alpha channel so that each pixel can be asked in the same way.
    // A picture without pixels counts as blank.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// What is wrong with `icon` shown at `size` on a screen of `ratio`: drawn from fewer of the
// screen's pixels than its place has, from a picture made for a screen at 100 %. Empty when it
// fills them.
QString enlargedIcon(const QIcon &icon, QSize size, qreal ratio)
{
    if (icon.isNull() || size.isEmpty())
        return {};
    // The place in device pixels: 16 x 16 at a ratio of 1.5 makes 24 x 24.
    const QSize wanted = (QSizeF(size) * ratio).toSize();
    const QPixmap shown = icon.pixmap(size, ratio);
    // QIcon does not scale a small picture up, so its size shows what was available. One side that
    // fills the place is enough, as a picture that is not square leaves the other short; 1 px is
    // allowed for rounding. For 24 x 24, a picture of 16 x 16 is reported and one of 24 x 12
    // passes.
    if (shown.isNull() || shown.width() >= wanted.width() - 1
        || shown.height() >= wanted.height() - 1 || isBlank(shown))
        return {};
    return QStringLiteral("its picture is drawn from %1x%2 pixels in a place of %3x%4 of the "
                          "screen's, and shows enlarged")
        .arg(shown.width())
        .arg(shown.height())
        .arg(wanted.width())
        .arg(wanted.height());
}

QString madeForAnotherRatio(const QPixmap &pixmap, qreal ratio)
{
    return QStringLiteral("its picture is made at a pixel ratio of %1 for a screen of %2, and "
                          "shows enlarged")
        .arg(pixmap.devicePixelRatio())
        .arg(ratio);
}

} // namespace

QStringList enlargedPictureProblems(QWidget *window)
{
    QStringList problems;
    const qreal ratio = window->devicePixelRatio();
    // At a ratio of 1 or less a picture made for an ordinary screen has pixels enough, so there is
    // nothing to look for.
    if (ratio <= 1.0)
        return problems;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (const auto *label = qobject_cast<QLabel *>(widget)) {
            const QPixmap pixmap = label->pixmap();
            // A finished picture carries its own ratio, and that is compared rather than its size.
            // One made for a higher ratio than the screen's is scaled down and passes.
            if (!pixmap.isNull() && pixmap.devicePixelRatio() < ratio && !isBlank(pixmap))
                problems << pathOf(label) + QStringLiteral(": ")
                        + madeForAnotherRatio(pixmap, ratio);
        } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (const QString why = enlargedIcon(button->icon(), button->iconSize(), ratio);
                !why.isEmpty())
                problems << pathOf(button) + QStringLiteral(": ") + why;
        } else if (const auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            const QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
            // A view without an icon size of its own uses the style's small icon size, so the same
            // fallback is needed to know the place that the picture fills.
            const QSize size = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
            // At most the first 40 top-level rows are asked for their pictures, which keeps the
            // check short for long lists.
            for (int row = 0; row < std::min(model->rowCount(), 40); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QVariant picture
                        = model->data(model->index(row, column), Qt::DecorationRole);
                    QString why;
                    // An icon can hold several sizes and is judged by the pixels it yields for
                    // this place. An image or a pixmap has just one, so its ratio decides;
                    // fromImage keeps the ratio of the image.
                    if (picture.userType() == QMetaType::QIcon) {
                        why = enlargedIcon(picture.value<QIcon>(), size, ratio);
                    } else if (picture.userType() == QMetaType::QImage
                               || picture.userType() == QMetaType::QPixmap) {
                        const QPixmap pixmap = picture.userType() == QMetaType::QImage
                            ? QPixmap::fromImage(picture.value<QImage>())
                            : picture.value<QPixmap>();
                        if (pixmap.devicePixelRatio() < ratio && !isBlank(pixmap))
                            why = madeForAnotherRatio(pixmap, ratio);
                    }
                    if (!why.isEmpty())
                        problems << pathOf(view) + QStringLiteral(": row %1: ").arg(row + 1) + why;
                }
            }
        }
    }
    return problems;
}

} // namespace gallery
