// What a screen reader user does to the started program through the accessibility bus, not
// only what they hear: the text a reader sets in a field, the value it sets on a slider. Each is
// checked against the keyboard: what the reader sets must be stored in the game, whose settings the
// program writes for its run, as the same edit typed or stepped to with the keys is.
// (ui/tst_readerwalk sets them in every window of the gallery.)

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "common/ProgramFixture.h"
#include "common/ScreenReader.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "ui/EveryWindow.h"
#include "ui/GamePage.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGame = core::kFirstUserGameSlot;

// A key pressed and let go on `widget`, straight to it: the keyboard's edit the reader's is
// measured by.
void typeInto(QWidget *widget, Qt::Key key, const QString &text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
    QApplication::processEvents();
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        typeInto(widget, Qt::Key(c.toUpper().unicode()), QString(c));
}

// Where a control sits among the page's controls, for a test's message.
QString nameOf(const QWidget *widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = widget->accessibleName();
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
        + (name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// The controls of `page` a reader sets: editable fields (not those a drop-down or number field
// holds) and sliders, on show and enabled. (The pages have no number fields.)
QList<QWidget *> settableControls(QWidget *page)
{
    QList<QWidget *> found;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(page->window()) || !widget->isEnabled())
            continue;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (edit->isReadOnly() || qobject_cast<QComboBox *>(edit->parentWidget())
                || qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                continue;
            found << edit;
        } else if (qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget)) {
            found << widget;
        }
    }
    return found;
}

} // namespace

class ReaderActionsTest : public QObject
{
    Q_OBJECT

public:
    explicit ReaderActionsTest(const AccessibilityBus &bus)
        : m_bus(bus)
    {
    }

private:
    const AccessibilityBus &m_bus;
    ProgramFixture m_program;
    std::unique_ptr<ScreenReader> m_reader;

    MainWindow &window() { return *m_program.window; }
    ScreenReader &reader() { return *m_reader; }

    void start(ShellPage page)
    {
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().parts().games->showList(1);
        QVERIFY(window().parts().games->selectSlot(kGame));
        window().showToolbarPage(page);
        QApplication::processEvents();
        reader().takeEvents();
    }

    // The game as it was, shown again on `page`.
    void putBack(ShellPage page, const GameSlot &before)
    {
        editSlot(kGame, [&before](GameSlot &g) { g = before; });
        window().pageHost()->showPage(page, kGame);
        QApplication::processEvents();
        // The keyboard is in the games list, as after the start: no field holds it.
        window().parts().games->setFocus();
        QApplication::processEvents();
    }

    // The text a field is given by both: a change of what it holds, which a field of numbers takes.
    static QString newTextFor(const QLineEdit *edit)
    {
        for (const QString &text :
             {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("Z")}) {
            if (edit->text() != text)
                return text;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        MV_REQUIRE_ACCESSIBILITY_BUS(m_bus);
        ui::installWhatEveryWindowShares();
        QVERIFY(m_program.startWithTwoGames());
        m_reader = std::make_unique<ScreenReader>();
        QVERIFY(reader().ready());
    }
    void cleanupTestCase()
    {
        m_reader.reset();
        m_program.window.reset();
    }

    // Every field and slider of every page of the main window takes the text or
    // value a reader sets into the game, as the keyboard's same edit does: typed into the field
    // and left, stepped to the slider's end with End, and the field shows what was typed.
    void whatTheReaderSetsIsStoredAsTheKeysStoreIt_data()
    {
        QTest::addColumn<int>("page");
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages())
            QTest::newRow(entry.item) << int(entry.page);
    }
    void whatTheReaderSetsIsStoredAsTheKeysStoreIt()
    {
        QFETCH(int, page);
        const auto shell = ShellPage(page);
        start(shell);
        QWidget *shown = window().pageHost()->currentPage();
        QVERIFY(shown);
        QStringList faults;
        int tried = 0;
        for (QWidget *control : settableControls(shown)) {
            const GameSlot before = slotAt(kGame);
            putBack(shell, before);
            if (!control->isVisibleTo(&window()) || !control->isEnabled())
                continue;
            const ReadObject read = reader().read(control);
            GameSlot byReader;
            GameSlot byKeys;
            QString what;
            if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                const QString text = newTextFor(edit);
                what = QStringLiteral("text '%1'").arg(text);
                if (!reader().setText(read, text)) {
                    faults << nameOf(control) + QStringLiteral(": the reader could not set it");
                    continue;
                }
                QApplication::processEvents();
                byReader = slotAt(kGame);
                const QString readerShows = edit->text();
                putBack(shell, before);
                edit->setFocus();
                QApplication::processEvents();
                typeInto(edit, Qt::Key_A, QString(), Qt::ControlModifier);
                typeText(edit, text);
                const QString keysShow = edit->text();
                window().parts().games->setFocus();
                QApplication::processEvents();
                byKeys = slotAt(kGame);
                if (readerShows != keysShow)
                    faults << nameOf(control)
                            + QStringLiteral(": shows '%1' set by the reader, '%2' typed")
                                  .arg(readerShows, keysShow);
            } else {
                auto *slider = static_cast<QAbstractSlider *>(control);
                if (!read.value || !read.maximum) {
                    faults << nameOf(control) + QStringLiteral(": no value for the reader");
                    continue;
                }
                const bool atEnd = slider->value() == slider->maximum();
                const double wanted = atEnd ? *read.minimum : *read.maximum;
                what = QStringLiteral("value %1").arg(wanted);
                reader().takeEvents();
                if (!reader().setValue(read, wanted)) {
                    faults << nameOf(control) + QStringLiteral(": the reader could not set it");
                    continue;
                }
                QApplication::processEvents();
                byReader = slotAt(kGame);
                putBack(shell, before);
                slider->setFocus();
                QApplication::processEvents();
                typeInto(slider, atEnd ? Qt::Key_Home : Qt::Key_End);
                window().parts().games->setFocus();
                QApplication::processEvents();
                byKeys = slotAt(kGame);
            }
            ++tried;
            if (byKeys != before && byReader == before)
                faults << nameOf(control)
                        + QStringLiteral(": %1 set by the reader is not stored").arg(what);
            else if (byReader != byKeys)
                faults << nameOf(control)
                        + QStringLiteral(": %1 set by the reader is stored otherwise than typed")
                              .arg(what);
            putBack(shell, before);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (tried == 0)
            QSKIP("the page has no field or slider");
    }
};

int main(int argc, char **argv)
{
    AccessibilityBus bus;
    ReaderActionsTest test(bus);
    return mvtest::runTest(&test, argc, argv);
}

#include "tst_readeractions.moc"
