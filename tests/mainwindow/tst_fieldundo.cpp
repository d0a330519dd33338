// Undo and redo in a field belong to the game they were typed in. The pages show one game at a
// time and fill their fields again for the next one; a field that kept its steps across that
// fill would bring one game's typing into the other when the user undoes (Ctrl+Z, the field's
// menu, the Edit menu) or redoes after choosing another game. Every editable control of every
// toolbar page is tried on two games that read alike, so that a new field of the kind is caught.

#include <iterator>
#include <memory>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "common/MenuItems.h"
#include "common/ProgramFixture.h"
#include "common/TestMain.h"
#include "core/AppEvents.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/PageHostWidget.h"
#include "mainwindow/ShellPageTable.h"
#include "menus/MenuActions.h"
#include "ui/GamePage.h"

using namespace mvtest;
using mainwindow::ShellPage;

namespace {

constexpr qint64 kGameA = core::kFirstUserGameSlot;
constexpr qint64 kGameB = core::kFirstUserGameSlot + 1;

// How the user asks for the step back or forth.
enum class Ask { UndoKey, UndoMenu, EditMenuUndo, RedoKey, RedoMenu };

// An editable control of a page: the widget that takes the focus and the keys.
bool isEditable(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())
            && !qobject_cast<QComboBox *>(e->parentWidget());
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return !p->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return !t->isReadOnly();
    return false;
}

QLineEdit *innerLine(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e;
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->findChild<QLineEdit *>();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    return nullptr;
}

// The text of a multi-line field.
QTextDocument *documentOf(QWidget *w)
{
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->document();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->document();
    return nullptr;
}

QString textOf(QWidget *w)
{
    if (QLineEdit *e = innerLine(w))
        return e->text();
    QTextDocument *text = documentOf(w);
    return text ? text->toPlainText() : QString();
}

// Whether the field holds a step to redo (`redo`) or to undo.
bool hasStep(QWidget *w, bool redo)
{
    if (QLineEdit *e = innerLine(w))
        return redo ? e->isRedoAvailable() : e->isUndoAvailable();
    QTextDocument *text = documentOf(w);
    return text && (redo ? text->isRedoAvailable() : text->isUndoAvailable());
}

// The field's own context menu, as a right click opens it.
QMenu *contextMenuOf(QWidget *w)
{
    if (QLineEdit *e = innerLine(w))
        return e->createStandardContextMenu();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->createStandardContextMenu();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->createStandardContextMenu();
    return nullptr;
}

// `editUndo`: the main window's Edit menu item Undo.
void ask(QWidget *w, Ask how, QAction *editUndo)
{
    w->setFocus();
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    switch (how) {
    case Ask::UndoKey:
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        break;
    case Ask::RedoKey:
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Ask::EditMenuUndo:
        if (editUndo->isEnabled())
            editUndo->trigger();
        break;
    case Ask::UndoMenu:
    case Ask::RedoMenu: {
        // Qt's menu of a field begins with Undo and Redo.
        std::unique_ptr<QMenu> menu(contextMenuOf(w));
        const int item = how == Ask::UndoMenu ? 0 : 1;
        if (menu && menu->actions().size() > item && menu->actions().at(item)->isEnabled())
            menu->actions().at(item)->trigger();
        break;
    }
    }
    QApplication::processEvents();
}

// Types into the field so that it reads as before with a step to undo (or, for a redo, a step
// to redo) left; false when the field takes no such typing.
bool typeLeavingAStep(QWidget *w, bool forRedo)
{
    w->setFocus();
    QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    const QString before = textOf(w);
    if (!forRedo) {
        QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(keys, Qt::Key_1);
        QTest::keyClick(keys, Qt::Key_Backspace);
        if (!hasStep(w, false) || textOf(w) != before) {
            // A number box refuses a digit past its largest value: the same number typed again.
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, before);
        }
        QApplication::processEvents();
        return hasStep(w, false) && textOf(w) == before;
    }
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_1);
    QApplication::processEvents();
    QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
    QApplication::processEvents();
    return hasStep(w, true) && textOf(w) == before;
}

QString nameOf(QWidget *w)
{
    QString name = w->objectName();
    for (QWidget *up = w->parentWidget(); name.isEmpty() && up; up = up->parentWidget())
        name = up->objectName().isEmpty() ? QString() : up->objectName() + QStringLiteral(">");
    return name + u'(' + QString::fromLatin1(w->metaObject()->className()) + u')';
}

} // namespace

class TestFieldUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.startWithTwoGames());
        m_listed = App.Games[std::size_t(kGameA)];
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void cleanupTestCase() { m_program.window.reset(); }

    void stepsStayWithTheirGame_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("mounts");
        QTest::addColumn<bool>("listReplaced");
        const std::pair<const char *, Ask> ways[] = {{"Ctrl+Z", Ask::UndoKey},
                                                     {"menu Undo", Ask::UndoMenu},
                                                     {"Edit Undo", Ask::EditMenuUndo},
                                                     {"Ctrl+Shift+Z", Ask::RedoKey},
                                                     {"menu Redo", Ask::RedoMenu}};
        // The game as listed, every drive a folder (and every serial port listening), every
        // drive an image, drive C from each of its other sources: each shows its own fields.
        const char *const mounts[]
            = {"as listed", "folders", "images", "C source 1", "C source 2", "C source 3"};
        for (const mainwindow::ShellPageEntry &entry : mainwindow::shellPages()) {
            for (const auto &[way, how] : ways) {
                for (int m = 0; m < int(std::size(mounts)); ++m) {
                    const QString row = QString::fromLatin1(entry.item) + u' '
                        + QString::fromLatin1(way) + u' ' + QString::fromLatin1(mounts[m]);
                    QTest::newRow(qPrintable(row)) << int(entry.page) << int(how) << m << false;
                    QTest::newRow(qPrintable(row + QStringLiteral(", list replaced")))
                        << int(entry.page) << int(how) << m << true;
                }
            }
        }
    }
    void stepsStayWithTheirGame()
    {
        QFETCH(int, page);
        QFETCH(int, how);
        QFETCH(int, mounts);
        QFETCH(bool, listReplaced);
        // The two games read alike: every field shows the same text for both.
        m_a = m_listed;
        if (mounts == 1 || mounts == 2) {
            m_a.DrivesMntType.fill(mounts);
            m_a.NetUseListenport.fill(true);
        } else if (mounts > 2) {
            m_a.MntFldrOrFileAsDriveC = mounts - 2;
        }
        m_b = m_a;
        const auto shown = ShellPage(page);
        const bool redo = Ask(how) == Ask::RedoKey || Ask(how) == Ask::RedoMenu;
        auto *host = window().findChild<mainwindow::PageHostWidget *>();
        QVERIFY(host);
        auto *menus = window().findChild<menus::MenuActions *>(QStringLiteral("MenuActions"));
        QVERIFY(menus);
        QAction *editUndo = menus->action(menuItemNamed(u"EditUndo"));
        QVERIFY(editUndo);
        putBack();
        show(kGameA, shown);
        QList<QPointer<QWidget>> fields;
        for (QWidget *w : host->currentPage()->findChildren<QWidget *>()) {
            if (isEditable(w) && w->isVisibleTo(host) && w->isEnabled())
                fields << w;
        }
        QStringList faults;
        int tried = 0;
        for (const QPointer<QWidget> &field : fields) {
            putBack();
            show(kGameA, shown);
            if (!field || !field->isVisible() || !field->isEnabled()
                || !typeLeavingAStep(field, redo))
                continue;
            ++tried;
            if (listReplaced) {
                // The list is replaced (a copy restored, a list read again): the game's place
                // holds another game, which reads alike.
                GameSlot other = m_b;
                other.GameTitle = QStringLiteral("Another game");
                other.ProfilShortname = QStringLiteral("Another");
                App.Games[std::size_t(kGameA)] = other;
                emit AppEvents::instance().gamesListReset();
                show(kGameA, shown);
            } else {
                show(kGameB, shown);
            }
            const qint64 otherGame = listReplaced ? kGameA : kGameB;
            if (!field)
                continue;
            const QString text = textOf(field);
            const GameSlot stored = App.Games[std::size_t(otherGame)];
            ask(field, Ask(how), editUndo);
            if (field && (textOf(field) != text || !(App.Games[std::size_t(otherGame)] == stored)))
                faults << QStringLiteral("%1: \"%2\" -> \"%3\"")
                              .arg(nameOf(field), text, textOf(field));
        }
        putBack();
        if (fields.isEmpty())
            QSKIP("no editable field on this page");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        qInfo("%d of %d fields tried", tried, int(fields.size()));
    }

private:
    MainWindow &window() { return *m_program.window; }
    void show(qint64 slot, ShellPage page)
    {
        QVERIFY(window().parts().games->selectSlot(slot));
        window().showToolbarPage(page);
        QApplication::processEvents();
    }
    // Both games as they were before a field was tried.
    void putBack()
    {
        App.Games[std::size_t(kGameA)] = m_a;
        App.Games[std::size_t(kGameB)] = m_b;
        emit AppEvents::instance().slotChanged(kGameA);
        emit AppEvents::instance().slotChanged(kGameB);
        QApplication::processEvents();
    }

    ProgramFixture m_program;
    GameSlot m_listed;
    GameSlot m_a;
    GameSlot m_b;
};

MV_TEST_MAIN(TestFieldUndo)
#include "tst_fieldundo.moc"
