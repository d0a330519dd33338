// The left column and the game info page offscreen, tied as the main window ties them: the left
// bar switches lists and tools, the genre and filter tools filter, and only the user's own edits
// store.

#include <functional>
#include <utility>

#include <QCheckBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "mainwindow/PageHostWidget.h"
#include <QAccessible>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include "common/Controls.h"
#include "common/LetterForms.h"
#include "common/OneTranslation.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "core/AppEvents.h"
#include "gamefiles/GameInfoDialog.h"
#include "gamefiles/GameInfoTexts.h"
#include "mainwindow/GameInfoPage.h"
#include "mainwindow/GamesFilter.h"
#include "mainwindow/GamesListModel.h"
#include "mainwindow/GamesListWidget.h"
#include "mainwindow/WindowPartsActions.h"

using namespace mainwindow;
using mvtest::decomposed;

class GamesListWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QSplitter> m_splitter;
    // A title of few wide letters, and one of more narrow letters.
    static QString wideTitle() { return QString(18, u'W'); }
    static QString narrowTitle() { return QString(40, u'i'); }
    mainwindow::PageHostWidget *m_pages = nullptr;
    MainWindowParts m_parts;

    QList<qint64> shownSlots() const
    {
        QList<qint64> listed;
        for (int row = 0; row < m_parts.games->filter()->rowCount(); ++row)
            listed.append(m_parts.games->filter()->slotOfRow(row));
        return listed;
    }
    // The width the games list asks for its titles, measured one by one as the list shows them:
    // that of the widest of the first 2,000 rows, up to a whole title's 40 average characters.
    int exactWidestTitle() const
    {
        const QFontMetrics metrics(find<QTableView>("GametitleLb")->font());
        const GamesFilter *rows = m_parts.games->filter();
        int widest = 0;
        for (int row = 0; row < qMin(rows->rowCount(), 2000); ++row) {
            widest = qMax(widest,
                          metrics.horizontalAdvance(GamesListModel::titleOf(rows->slotOfRow(row))));
        }
        return qMin(widest, 40 * metrics.averageCharWidth());
    }
    template<class T> T *find(const char *name) const
    {
        T *control = m_splitter->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

private slots:
    void init()
    {
        resetAppForTesting();
        App.Games.resize(30);
        App.MaxNumberOfGames = 29;
        App.NumberOfGames = 17;
        slotAt(6).GameTitle = QStringLiteral("Included");
        slotAt(1).GameTitle = QStringLiteral("Tool");
        const char *titles[] = {"Keen", "Keen", "Doom", "Zork"};
        for (int i = 0; i < 4; ++i) {
            slotAt(14 + i).GameTitle = QString::fromUtf8(titles[i]);
            slotAt(14 + i).GameGenre = i < 2 ? 3 : 5;
            slotAt(14 + i).GamePublisher = QStringLiteral("Publisher %1").arg(i);
        }
        slotAt(16).isfavorite = true;
        m_splitter = std::make_unique<QSplitter>();
        m_splitter->addWidget(new QWidget);
        m_pages = new mainwindow::PageHostWidget;
        m_splitter->addWidget(m_pages);
        m_parts = installMainWindowParts(m_splitter.get(), m_pages);
        m_parts.games->setEntryActions([] {}, [](qint64) {});
        m_splitter->resize(900, 500);
        m_splitter->show();
    }
    void cleanup() { m_splitter.reset(); }

    // A title shows in full as a tool tip where the column cuts it, and nowhere else.
    void toolTipsOnlyForCutTitles()
    {
        const QString longTitle = QStringLiteral("The Incredibly Long Adventures of a Hero Whose "
                                                 "Title Does Not Fit Any Column");
        slotAt(17).GameTitle = longTitle;
        m_parts.games->showList(UsersGamesList);
        auto *list = find<QTableView>("GametitleLb");
        QVERIFY(list->columnWidth(GamesListModel::TitleColumn)
                < list->fontMetrics().horizontalAdvance(longTitle));
        const auto toolTipAt = [list, this](qint64 slot) {
            // A tool tip fades out rather than going at once.
            QToolTip::hideText();
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
                return QStringLiteral("(the tool tip before is still shown)");
            const int row = m_parts.games->filter()->rowOfSlot(slot);
            const QModelIndex index = list->model()->index(row, GamesListModel::TitleColumn);
            const QPoint at = list->visualRect(index).center();
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(list->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(toolTipAt(17), longTitle);
        QCOMPARE(toolTipAt(14), QString());
        QCOMPARE(toolTipAt(16), QString());
        QToolTip::hideText();
    }

    // The games column asks for the width of its widest title as the list shows it now: after a
    // title was changed, and in a larger font.
    void gamesColumnAsksForItsWidestTitle()
    {
        m_parts.games->showList(UsersGamesList);
        auto *list = find<QTableView>("GametitleLb");
        const int shortTitles = m_parts.games->sizeHint().width();
        QVERIFY(editSlot(17, [](GameSlot &g) {
            g.GameTitle = QStringLiteral("Zork II: The Wizard of Frobozz and Beyond");
        }));
        QVERIFY(m_parts.games->sizeHint().width() > shortTitles);
        const int longTitle = m_parts.games->sizeHint().width();
        QVERIFY(editSlot(17, [](GameSlot &g) { g.GameTitle = QStringLiteral("Zork"); }));
        QCOMPARE(m_parts.games->sizeHint().width(), shortTitles);
        QVERIFY(editSlot(17, [](GameSlot &g) {
            g.GameTitle = QStringLiteral("Zork II: The Wizard of Frobozz and Beyond");
        }));
        QFont larger = list->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        list->setFont(larger);
        QVERIFY(m_parts.games->sizeHint().width() > longTitle);
    }

    // The column asks for the widest of its titles, which need not be the one of the most
    // characters, and for no more than a whole title's width however wide a title is: a list
    // asks for what a list of only the title named asks for.
    void gamesColumnAsksForTheWidestOfItsTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("alone");
        QTest::newRow("the longest the widest")
            << QStringList {QStringLiteral("Keen"),
                            QStringLiteral("Zork II: The Wizard of Frobozz")}
            << QStringLiteral("Zork II: The Wizard of Frobozz");
        QTest::newRow("fewer characters wider")
            << QStringList {narrowTitle(), wideTitle(), narrowTitle()} << wideTitle();
        QTest::newRow("beyond a whole title beside more characters")
            << QStringList {QString(45, u'i'), QString(60, u'W')} << QString(90, u'W');
    }
    void gamesColumnAsksForTheWidestOfItsTitles()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, alone);
        // Titles of this size are wider than the tools below the list.
        auto *list = find<QTableView>("GametitleLb");
        QFont larger = list->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        list->setFont(larger);
        const QFontMetrics metrics(larger);
        if (metrics.horizontalAdvance(wideTitle()) <= metrics.horizontalAdvance(narrowTitle()))
            QSKIP("The list's font gives every letter the same width.");
        m_parts.games->showList(UsersGamesList);
        // The user's games are in slots 14 to 17; those not named are titled "i".
        const auto askedFor = [this](const QStringList &named) {
            for (qint64 slot = 14; slot <= 17; ++slot) {
                const QString title
                    = slot - 14 < named.size() ? named[slot - 14] : QStringLiteral("i");
                if (!editSlot(slot, [&title](GameSlot &g) { g.GameTitle = title; }))
                    return -1;
            }
            return m_parts.games->sizeHint().width();
        };
        const int whole = askedFor(titles);
        QVERIFY(whole > askedFor({}));
        QCOMPARE(whole, askedFor({alone}));
    }

    // A filter that changes over a big list hides and shows its rows range by range, thousands
    // of ranges: the titles are measured again once the filter has changed, not after every
    // range, as a genre is chosen, the favourites are switched on or off, or a title changes.
    void aBigListIsMeasuredOncePerChange()
    {
        constexpr qint64 first = 14;
        constexpr qint64 games = 3000;
        App.Games.resize(std::size_t(first + games));
        App.MaxNumberOfGames = first + games - 1;
        App.NumberOfGames = first + games - 1;
        for (qint64 slot = first; slot < first + games; ++slot) {
            GameSlot &g = slotAt(slot);
            g.GameTitle = QStringLiteral("A game with a title of some length %1").arg(slot);
            g.GameGenre = slot % 15;
            g.isfavorite = slot % 7 == 0;
        }
        m_parts.games->showList(UsersGamesList);
        QCoreApplication::processEvents();
        auto *genres = find<QTreeWidget>("GenreListbox");
        auto *favourites = find<QToolButton>("ListFavsCanvas");
        // A title measured once in the font is not shaped again: a change shapes at most the
        // titles it brings into the rows measured (up to 2,000) for the first time.
        struct Change
        {
            const char *what;
            std::function<void()> change;
            int mostShaped;
        };
        const Change changes[] = {
            {"a genre chosen", [genres] { genres->setCurrentItem(genres->topLevelItem(5)); },
             int(games / 15)},
            {"all genres again", [genres] { genres->setCurrentItem(genres->topLevelItem(0)); }, 0},
            {"favourites only", [favourites] { favourites->click(); }, int(games / 7) + 1},
            {"every game again", [favourites] { favourites->click(); }, 0},
            {"a title changed",
             [] { editSlot(first + 1, [](GameSlot &g) { g.GameTitle = QStringLiteral("Zork"); }); },
             1},
        };
        for (const auto &[what, change, mostShaped] : changes) {
            const int before = m_parts.games->titleMeasuresForTesting();
            const int shapedBefore = m_parts.games->titlesShapedForTesting();
            change();
            QCoreApplication::processEvents();
            const int measures = m_parts.games->titleMeasuresForTesting() - before;
            QVERIFY2(measures >= 1 && measures <= 2,
                     qPrintable(QStringLiteral("%1: measured %2 times").arg(what).arg(measures)));
            const int shaped = m_parts.games->titlesShapedForTesting() - shapedBefore;
            QVERIFY2(shaped <= mostShaped,
                     qPrintable(QStringLiteral("%1: %2 titles shaped").arg(what).arg(shaped)));
        }
        QCOMPARE(m_parts.games->widestTitleForTesting(), exactWidestTitle());
    }

    // The list asks for the exact width of its widest title whatever its titles hold (scripts,
    // marks, kerned pairs, pictures, right-to-left words, characters the font lacks, lines), in
    // the list's font and in another, each set of titles after the one before and again in the
    // other order, so that titles measured before meet titles not measured yet (and are not
    // shaped again).
    void widestTitleIsTheExactWidestOfItsTitles()
    {
        const QStringList sets[] = {
            {QStringLiteral("AVAVAV"), QStringLiteral("WWW")},
            {QStringLiteral("WWW"), QStringLiteral("To Ty Te Yo"), QStringLiteral("AVAVAV"),
             QStringLiteral("LT-Wa.Yo,")},
            {QStringLiteral("fi fl ffi ffl"), QStringLiteral("Office Waffle"),
             QStringLiteral("VAVAVAVAVAVAVA")},
            {QStringLiteral("Die Siedler: Größenwahn"), decomposed("Crème Brûlée"),
             QStringLiteral("Crème Brûlée")},
            {QStringLiteral("Η Σκιά του Θεού"), QStringLiteral("Тетрис: Вторая часть"),
             QStringLiteral("ゼルダの伝説")},
            {QStringLiteral("Space 🚀 Quest 👾"), QStringLiteral("מלחמת הכוכבים"),
             QStringLiteral("الأمير الصغير"), QStringLiteral("Doom שני 2")},
            {QStringLiteral("\U00010000\U00010001 \uE000\uE001 \U0010FFFD"),
             QStringLiteral("Two\nLines\tand a tab"), QString()},
            {QString(60, u'W'), QString(45, u'i')},
            {QStringLiteral("Keen"), QStringLiteral("Doom")},
        };
        m_parts.games->showList(UsersGamesList);
        auto *list = find<QTableView>("GametitleLb");
        const QFont fonts[] = {list->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont)};
        for (const QFont &font : fonts) {
            list->setFont(font);
            for (const bool backwards : {false, true}) {
                for (std::size_t set = 0; set < std::size(sets); ++set) {
                    const QStringList &titles = sets[backwards ? std::size(sets) - 1 - set : set];
                    const int shapedBefore = m_parts.games->titlesShapedForTesting();
                    // The user's games are in slots 14 to 17; those not named are titled "i".
                    for (qint64 slot = 14; slot <= 17; ++slot) {
                        const QString title
                            = slot - 14 < titles.size() ? titles[slot - 14] : QStringLiteral("i");
                        QVERIFY(editSlot(slot, [&title](GameSlot &g) { g.GameTitle = title; }));
                    }
                    QCoreApplication::processEvents();
                    QVERIFY2(m_parts.games->widestTitleForTesting() == exactWidestTitle(),
                             qPrintable(QStringLiteral("%1 in %2: %3, not %4")
                                            .arg(titles.join(u'|'), font.toString())
                                            .arg(m_parts.games->widestTitleForTesting())
                                            .arg(exactWidestTitle())));
                    // Going back, every title was measured in this font before.
                    if (backwards)
                        QCOMPARE(m_parts.games->titlesShapedForTesting(), shapedBefore);
                }
            }
        }
    }

    // A title whose characters the font joins into one glyph (ligatures of two and of three
    // letters) or sets apart (pairs kerned wider) may be wider than its characters alone tell; a
    // title of plain letters a pixel or so narrower is not the widest. In several fonts.
    void widestTitleIsExactBesideATitleJustNarrower()
    {
        const QString joined[] = {QStringLiteral("ffi ffl ffi ffl ffi ffl ffi ffl"),
                                  QStringLiteral("ffiffiffiffiffiffiffiffiffi"),
                                  QStringLiteral("Office affine fluffy offline"),
                                  QStringLiteral("AVAVAVAV To Ty LT"),
                                  QStringLiteral("_J _J _J _J f) f) f) f) O- O- O- -J -J -J"),
                                  QStringLiteral("ÄVÄVÄV Tö Tÿ Yö ffï ffí Ŀl Größenwahn Œuvre"),
                                  QStringLiteral("ĄJ ĄJ ĄJ ŵŵŵŵ «Æ «Æ ďY ďY Ŧŧ ĳ ſt")};
        QStringList plain;
        for (int narrow = 0; narrow <= 60; ++narrow) {
            for (int round = 0; round <= 4; ++round) {
                for (int dots = 0; dots <= 3; ++dots) {
                    plain << QString(narrow, u'i') + QString(round, u'r') + QString(dots, u'.')
                            + QStringLiteral("Li");
                }
            }
        }
        m_parts.games->showList(UsersGamesList);
        auto *list = find<QTableView>("GametitleLb");
        const QFont fonts[]
            = {list->font(), QFont(QStringLiteral("DejaVu Serif"), 13),
               QFont(QStringLiteral("DejaVu Sans"), 11), QFont(QStringLiteral("Noto Serif"), 12),
               QFontDatabase::systemFont(QFontDatabase::FixedFont)};
        for (const QFont &font : fonts) {
            list->setFont(font);
            const QFontMetrics metrics(list->font());
            for (const QString &title : joined) {
                const int width = metrics.horizontalAdvance(title);
                QString narrower;
                int narrowerWidth = 0;
                for (const QString &other : std::as_const(plain)) {
                    const int otherWidth = metrics.horizontalAdvance(other);
                    if (otherWidth < width && otherWidth > narrowerWidth) {
                        narrower = other;
                        narrowerWidth = otherWidth;
                    }
                }
                // The user's games are in slots 14 to 17.
                const QString titles[] = {title, narrower, QString(), QString()};
                for (qint64 slot = 14; slot <= 17; ++slot) {
                    const QString &text = titles[slot - 14];
                    QVERIFY(editSlot(slot, [&text](GameSlot &g) { g.GameTitle = text; }));
                }
                QCoreApplication::processEvents();
                QVERIFY2(m_parts.games->widestTitleForTesting() == exactWidestTitle(),
                         qPrintable(QStringLiteral("%1 beside %2 in %3: %4, not %5")
                                        .arg(title, narrower, font.toString())
                                        .arg(m_parts.games->widestTitleForTesting())
                                        .arg(exactWidestTitle())));
            }
        }
    }

    void leftBarRowsSwitchListsAndTools_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("info");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("page"); // on the right side
        // The line that says why rows are in italics: here no built-in entry has its program.
        QTest::addColumn<bool>("italicsNote");
        QTest::newRow("included") << 0 << false << false << true << "GametitleLb"
                                  << "GameInfoPage" << true;
        QTest::newRow("user's") << 1 << true << true << true << "GametitleLb"
                                << "GameInfoPage" << false;
        QTest::newRow("Toolbox") << 2 << false << false << true << "GametitleLb"
                                 << "GameInfoPage" << true;
        QTest::newRow("Application Support") << 3 << false << false << false << "AppSprtTextArea"
                                             << "AppSupportPage" << false;
        QTest::newRow("drop area") << 4 << false << false << false << "DragDropDescrLabel"
                                   << "DragImageWell0" << false;
    }
    void leftBarRowsSwitchListsAndTools()
    {
        QFETCH(int, row);
        QFETCH(QString, place);
        QFETCH(QString, page);
        m_parts.games->showList(row == 0 ? 1 : 0);
        auto *lists = find<QTreeWidget>("ListboxArea");
        lists->setCurrentItem(lists->topLevelItem(row));
        QCOMPARE(core::listNumber(App.CurrentSelList), qint64(row));
        QTEST(find<QToolButton>("AddGmsBtn")->isEnabled(), "add");
        QTEST(find<QToolButton>("RemoveGmsBtn")->isEnabled(), "remove");
        QTEST(find<QToolButton>("GmsinfoBtn0")->isEnabled(), "info");
        QTEST(find<QLabel>("ItalicsNoteLabel")->isVisible(), "italicsNote");
        QVERIFY(m_splitter->findChild<QWidget *>(place)->isVisible());
        QVERIFY(m_splitter->findChild<QWidget *>(page)->isVisible());
        // One page on the right at a time.
        for (const char *other : {"GameInfoPage", "AppSupportPage", "DragImageWell0"}) {
            if (page != QLatin1String(other))
                QVERIFY2(!m_splitter->findChild<QWidget *>(QLatin1String(other))->isVisible(),
                         other);
        }
    }

    // Once the Toolbox folder holds the entry's program, its row and the line go.
    void italicsNoteFollowsTheToolbox()
    {
        m_parts.games->showList(0);
        auto *note = find<QLabel>("ItalicsNoteLabel");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QLatin1String("italics")));
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        App.PathToToolbox[1] = copy.path(); // slot 6 names no program: the folder is enough
        emit AppEvents::instance().toolboxChanged();
        QVERIFY(!note->isVisible());
    }

    // The Toolbox copy button is offered in the built-in lists while there is a Toolbox to copy
    // and no copy in use: with nothing to copy it is not shown grey, it is not shown.
    void toolboxCopyButtonOnlyWithAToolboxToCopy()
    {
        QTemporaryDir shipped;
        QVERIFY(shipped.isValid());
        auto *button = find<QPushButton>("CopyFilesBtn");
        for (const bool there : {false, true}) {
            App.PathToToolbox[0] = there ? shipped.path() : QString();
            emit AppEvents::instance().toolboxChanged();
            m_parts.games->showList(0);
            QCOMPARE(button->isVisible(), there);
            QVERIFY(!button->isVisible() || button->isEnabled());
        }
    }

    // On a screen too narrow for the lists at a large text size, the left bar and the genres
    // wrap their rows between their words, never narrower than their longest word, and the pages
    // make do with what is left, so that the column stays on the screen with the games list's
    // twenty characters of a title; at a smaller text size every list takes its width back.
    void columnsShareANarrowScreen()
    {
        m_parts.games->showList(1);
        QVERIFY(editSlot(17, [](GameSlot &g) {
            g.GameTitle = QStringLiteral("Zork II: The Wizard of Frobozz and Beyond");
        }));
        applyListTextSize(m_splitter.get(), m_parts.games, 12);
        QCoreApplication::processEvents();
        const int least = m_splitter->minimumSizeHint().width();
        auto *lists = find<QTreeWidget>("ListboxArea");
        QVERIFY(lists->wordWrap());
        QCOMPARE(m_pages->leastWidth(), QWIDGETSIZE_MAX);

        applyListTextSize(m_splitter.get(), m_parts.games, 24);
        QCoreApplication::processEvents();
        const int room = m_splitter->screen()->availableSize().width()
            - (m_splitter->frameGeometry().width() - m_splitter->width());
        QVERIFY2(m_splitter->minimumSizeHint().width() <= room,
                 qPrintable(QString::number(m_splitter->minimumSizeHint().width())));
        QVERIFY(lists->wordWrap());
        QVERIFY2(lists->width() >= m_parts.games->listsWrappedWidth(),
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(lists->width())
                                .arg(m_parts.games->listsWrappedWidth())));
        QVERIFY(m_pages->leastWidth() < QWIDGETSIZE_MAX);
        auto *titles = find<QTableView>("GametitleLb");
        QVERIFY(titles->minimumWidth() >= 20 * titles->fontMetrics().averageCharWidth());

        applyListTextSize(m_splitter.get(), m_parts.games, 12);
        QCoreApplication::processEvents();
        QCOMPARE(m_splitter->minimumSizeHint().width(), least);
        QVERIFY(lists->wordWrap());
        QCOMPARE(m_pages->leastWidth(), QWIDGETSIZE_MAX);
    }

    // With every title shorter than twenty characters the games list keeps their room only, and
    // the left bar, short of room at a large text size, takes what the titles leave: it is
    // wider than beside a long title, and the titles still show whole.
    void shortTitlesLeaveTheLeftBarRoom()
    {
        m_parts.games->showList(1);
        QVERIFY(editSlot(17, [](GameSlot &g) {
            g.GameTitle = QStringLiteral("Zork II: The Wizard of Frobozz and Beyond");
        }));
        applyListTextSize(m_splitter.get(), m_parts.games, 24);
        const auto settle = [] {
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::processEvents();
        };
        settle();
        auto *lists = find<QTreeWidget>("ListboxArea");
        auto *titles = find<QTableView>("GametitleLb");
        const int besideLong = lists->width();
        for (qint64 slot = core::kFirstUserGameSlot; slot <= App.NumberOfGames; ++slot)
            QVERIFY(editSlot(slot, [](GameSlot &g) { g.GameTitle = QStringLiteral("Zork"); }));
        settle();
        QVERIFY2(lists->width() > besideLong,
                 qPrintable(QStringLiteral("%1 <= %2").arg(lists->width()).arg(besideLong)));
        QVERIFY(titles->minimumWidth() < 20 * titles->fontMetrics().averageCharWidth());
        const int title = titles->fontMetrics().horizontalAdvance(QStringLiteral("Zork"));
        QVERIFY(titles->horizontalHeader()->sectionSize(1) >= title);
        applyListTextSize(m_splitter.get(), m_parts.games, 12);
        settle();
    }

    // The drop well grows with the window in both directions and takes no drop itself: the
    // main window, which opens dropped items, takes them wherever they fall.
    void dropWellGrowsWithTheWindow()
    {
        m_parts.games->showList(4);
        QApplication::processEvents();
        auto *well = m_splitter->findChild<QWidget *>(QStringLiteral("DragImageWell0"));
        QVERIFY(well && well->isVisible());
        QVERIFY(!well->acceptDrops());
        const QSize before = well->size();
        m_splitter->resize(m_splitter->width() + 200, m_splitter->height() + 150);
        QApplication::processEvents();
        QVERIFY(well->width() > before.width());
        QVERIFY(well->height() > before.height());
    }

    void usersListSelectsFirstGameAndShowsIt()
    {
        m_parts.games->showList(1);
        QCOMPARE(shownSlots(), (QList<qint64> {14, 15, 16, 17}));
        QCOMPARE(App.CurrentSelGame, qint64(14));
        QCOMPARE(find<QLineEdit>("GameInfoField1")->text(), QStringLiteral("Publisher 0"));
        // The second "Keen" is its own game.
        QVERIFY(m_parts.games->selectSlot(15));
        QCOMPARE(App.CurrentSelGame, qint64(15));
        QCOMPARE(find<QLineEdit>("GameInfoField1")->text(), QStringLiteral("Publisher 1"));
    }

    void genreAndFavouritesFilter()
    {
        m_parts.games->showList(1);
        QVERIFY(m_parts.games->selectSlot(16));
        auto *genres = find<QTreeWidget>("GenreListbox");
        QCOMPARE(genres->topLevelItemCount(), 16);
        genres->setCurrentItem(genres->topLevelItem(6)); // genre 5
        QCOMPARE(shownSlots(), (QList<qint64> {16, 17}));
        QCOMPARE(App.CurrentSelGame, qint64(16)); // kept across the refill
        genres->setCurrentItem(genres->topLevelItem(0));
        QTest::mouseClick(find<QToolButton>("ListFavsCanvas"), Qt::LeftButton);
        QVERIFY(App.ListFavsOnly);
        QCOMPARE(shownSlots(), (QList<qint64> {16}));
        // The included games have no favourite: their button is disabled, the preference kept.
        m_parts.games->showList(0);
        QVERIFY(!find<QToolButton>("ListFavsCanvas")->isEnabled());
        QVERIFY(App.ListFavsOnly);
        QCOMPARE(shownSlots(), (QList<qint64> {6}));
        // ...and off.
        QVERIFY(!find<QToolButton>("ListFavsCanvas")->isChecked());
        // Its last favourite unticked, a list's button is disabled and off at once; the first
        // favourite ticked there later keeps it off and hides no game.
        m_parts.games->showList(1);
        slotAt(16).isfavorite = false;
        emit AppEvents::instance().slotChanged(16);
        QVERIFY(!find<QToolButton>("ListFavsCanvas")->isEnabled());
        QVERIFY(!find<QToolButton>("ListFavsCanvas")->isChecked());
        // ...and its tool tip offers the filter rather than naming one that is not on.
        QCOMPARE(find<QToolButton>("ListFavsCanvas")->toolTip(),
                 QStringLiteral("List favorited games only"));
        slotAt(17).isfavorite = true;
        emit AppEvents::instance().slotChanged(17);
        QVERIFY(find<QToolButton>("ListFavsCanvas")->isEnabled());
        QVERIFY(!find<QToolButton>("ListFavsCanvas")->isChecked());
        QVERIFY(!App.ListFavsOnly);
        m_parts.games->showList(1);
        QCOMPARE(shownSlots(), (QList<qint64> {14, 15, 16, 17}));
    }

    // With no game in the list the game-info button names none.
    void infoToolTipFollowsTheChosenGame()
    {
        m_parts.games->showList(1);
        QVERIFY(m_parts.games->selectSlot(15));
        auto *info = find<QToolButton>("GmsinfoBtn0");
        QVERIFY(info->toolTip().contains(slotAt(15).GameTitle.toString()));
        emit m_parts.games->noGameSelected();
        QVERIFY(info->toolTip().isEmpty());
    }

    // The remove button is named by its tool tip without the mark that it opens a window, in
    // whichever form the language writes the mark.
    void removeButtonNameWithoutTheEllipsis_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("ellipsis") << QStringLiteral(u"Eintrag l\u00f6schen\u2026")
                                  << QStringLiteral(u"Eintrag l\u00f6schen");
        QTest::newRow("three points") << QStringLiteral(u"Eintrag l\u00f6schen...")
                                      << QStringLiteral(u"Eintrag l\u00f6schen");
        QTest::newRow("none") << QStringLiteral(u"Eintrag l\u00f6schen")
                              << QStringLiteral(u"Eintrag l\u00f6schen");
    }
    void removeButtonNameWithoutTheEllipsis()
    {
        QFETCH(QString, caption);
        const mvtest::OneTranslation language("Keyboard", "Remove game entry\u2026", caption);
        // The widgets hear of the language as the application passes the change on.
        QCoreApplication::processEvents();
        auto *remove = find<QToolButton>("RemoveGmsBtn");
        QCOMPARE(remove->toolTip(), caption);
        QTEST(remove->accessibleName(), "name");
    }

    // A title that looks like markup shows as written wherever a tool tip shows it: over its cut
    // row, on the game-info button and over a cut field of the game's page; a screen reader reads
    // it as written too.
    void toolTipsShowTitlesAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("bold tags") << QStringLiteral("<b>Zork</b>");
        QTest::newRow("line break") << QStringLiteral("A<br>Zork");
        QTest::newRow("written entities") << QStringLiteral("&lt;Zork&gt;");
        QTest::newRow("picture") << QStringLiteral("<img src=\"/tmp/x.png\">Zork");
    }

    void toolTipsShowTitlesAsWritten()
    {
        QFETCH(QString, title);
        const auto shows = [](const QString &tip) {
            if (!Qt::mightBeRichText(tip))
                return tip;
            QTextDocument shown;
            shown.setHtml(tip);
            return shown.toPlainText();
        };
        const QString longTitle = title
            + QStringLiteral(": The Incredibly Long Adventures of a Hero Whose Title Does Not Fit "
                             "Any Column or Field");
        slotAt(17).GameTitle = longTitle;
        m_parts.games->showList(UsersGamesList);
        auto *list = find<QTableView>("GametitleLb");
        QToolTip::hideText();
        QVERIFY(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
        const int row = m_parts.games->filter()->rowOfSlot(17);
        const QModelIndex index = list->model()->index(row, GamesListModel::TitleColumn);
        const QPoint at = list->visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(shows(QToolTip::text()), longTitle);
        QToolTip::hideText();

        QVERIFY(m_parts.games->selectSlot(17));
        auto *info = find<QToolButton>("GmsinfoBtn0");
        QVERIFY2(shows(info->toolTip()).contains(longTitle), qPrintable(info->toolTip()));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(info);
        QVERIFY(reader);
        QVERIFY2(reader->text(QAccessible::Description).contains(longTitle),
                 qPrintable(reader->text(QAccessible::Description)));
        auto *field = find<QLineEdit>("GameInfoField0");
        QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->text()));
        QCOMPARE(shows(field->toolTip()), longTitle);
    }

    // A click on the "Game title" header sorts the rows by title, a second the other way; a row
    // still gives its own game.
    void titleHeaderSorts()
    {
        m_parts.games->showList(1);
        auto *games = find<QTableView>("GametitleLb");
        QHeaderView *header = games->horizontalHeader();
        const auto clickTitle = [header] {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        };
        const auto titles = [this] {
            QStringList shown;
            for (qint64 slot : shownSlots())
                shown << slotAt(slot).GameTitle.toString();
            return shown;
        };
        slotAt(17).GameTitle = QStringLiteral("alpha");
        QCOMPARE(titles(), (QStringList {"Keen", "Keen", "Doom", "alpha"}));
        clickTitle();
        QCOMPARE(titles(), (QStringList {"alpha", "Doom", "Keen", "Keen"}));
        clickTitle();
        QCOMPARE(titles(), (QStringList {"Keen", "Keen", "Doom", "alpha"}));
        QCOMPARE(shownSlots().mid(2), (QList<qint64> {16, 17}));
        QVERIFY(m_parts.games->selectSlot(16));
        QCOMPARE(games->currentIndex().row(), 2);
        QCOMPARE(App.CurrentSelGame, qint64(16));
        QCOMPARE(m_parts.info->findChild<QLineEdit *>(QStringLiteral("GameInfoField0"))->text(),
                 QStringLiteral("Doom"));
    }

    // A title in the decomposed form a Mac keeps ("A" and the combining diaeresis) sorts beside
    // its composed twin, in either order, and whatever the letter case. The titles sort as the
    // alphabet of the program's language has them, in English and in German alike, and in English
    // on a system that names no language (C): an "Ä" among the A's, not after "Z"; letter case
    // does not split the list.
    void titlesSortInEitherForm_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<qint64>>("ascending");
        QTest::addColumn<QLocale>("language");
        for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::C}) {
            const auto row = [language](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name,
                                     qPrintable(QLocale::languageToString(language)));
            };
            const QLocale locale(language);
            row("decomposed before its composed twin")
                << QStringList {"Zork", decomposed("Ärger"), "Apfel", "Ärger"}
                << QList<qint64> {16, 15, 17, 14} << locale;
            row("composed before its decomposed twin")
                << QStringList {"Ärger", "Zork", decomposed("Ärger"), "Apfel"}
                << QList<qint64> {17, 14, 16, 15} << locale;
            row("twins in other letter case")
                << QStringList {decomposed("über"), "Zork", "ÜBER", "Uhr"}
                << QList<qint64> {14, 16, 17, 15} << locale;
            row("decomposed inside the title")
                << QStringList {decomposed("Die Rätsel"), "Die Rose", "Die Rätsel", "Die Raben"}
                << QList<qint64> {17, 14, 16, 15} << locale;
            row("composed only") << QStringList {"Zork", "Ärger", "alpha", "Doom"}
                                 << QList<qint64> {16, 15, 17, 14} << locale;
            row("accented letters among their own") << QStringList {"Zork", "Äpfel", "Öko", "apfel"}
                                                    << QList<qint64> {17, 15, 16, 14} << locale;
            row("letter case does not split the list")
                << QStringList {"doom", "Zork", "Doom II", "alpha"}
                << QList<qint64> {17, 14, 16, 15} << locale;
        }
    }
    void titlesSortInEitherForm()
    {
        QFETCH(QStringList, titles);
        QFETCH(QList<qint64>, ascending);
        QFETCH(QLocale, language);
        // The start makes the language of the texts the default locale.
        const QLocale before;
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(language);
        for (int i = 0; i < titles.size(); ++i)
            slotAt(14 + i).GameTitle = titles[i];
        m_parts.games->showList(UsersGamesList);
        QHeaderView *header = find<QTableView>("GametitleLb")->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(GamesListModel::TitleColumn) + 10,
                                 header->height() / 2));
        QCOMPARE(shownSlots(), ascending);
    }

    // Letters typed into the list choose the next game whose title begins with them, as they
    // were typed (composed) and in any letter case, also a title from a Mac (decomposed), and
    // wherever in the row the list's current cell is.
    void typedLettersFindTitlesInEitherForm_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("chosen");
        const QStringList mixed {"Apfel", decomposed("Ärger"), "Zork", "Ökonom"};
        QTest::newRow("composed letter, decomposed title") << mixed << "Ä" << qint64(15);
        QTest::newRow("small letter, decomposed title") << mixed << "ä" << qint64(15);
        QTest::newRow("two letters, decomposed title") << mixed << "är" << qint64(15);
        QTest::newRow("decomposed letter, composed title")
            << mixed << decomposed("ö") << qint64(17);
        QTest::newRow("composed letter, composed title") << mixed << "Ö" << qint64(17);
        QTest::newRow("plain letter") << mixed << "z" << qint64(16);
        QTest::newRow("the base letter is not its accented twin")
            << QStringList {"Doom", decomposed("Ärger"), "Zork", "Apfel"} << "a" << qint64(17);
    }
    void typedLettersFindTitlesInEitherForm()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, typed);
        QFETCH(qint64, chosen);
        for (int i = 0; i < titles.size(); ++i)
            slotAt(14 + i).GameTitle = titles[i];
        m_parts.games->showList(UsersGamesList);
        auto *games = find<QTableView>("GametitleLb");
        for (const int column :
             {int(GamesListModel::TitleColumn), int(GamesListModel::IconColumn)}) {
            games->setCurrentIndex(games->model()->index(0, column));
            games->setFocus();
            // Each round's letters are a search of their own.
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            for (const QChar letter : typed)
                QTest::sendKeyEvent(QTest::KeyAction::Click, games, Qt::Key_unknown, letter,
                                    Qt::NoModifier);
            const qint64 slot = m_parts.games->filter()->slotOfRow(games->currentIndex().row());
            QVERIFY2(slot == chosen,
                     qPrintable(QStringLiteral("column %1 chose slot %2").arg(column).arg(slot)));
        }
    }

    // What the game info dialog's OK stores shows on the page at once: title, genre and
    // description.
    void gameInfoDialogShowsAtOnce()
    {
        m_parts.games->showList(1);
        QVERIFY(m_parts.games->selectSlot(16));
        m_parts.info->setDialogOpener([this](qint64 slot, int page) {
            gamefiles::GameInfoDialog::openFor(m_splitter.get(), slot, page);
        });
        const auto onPage = [this](const char *name) {
            return m_parts.info->findChild<QLineEdit *>(QLatin1String(name))->text();
        };
        const auto dialog = [this] {
            auto *opened = m_splitter->findChild<gamefiles::GameInfoDialog *>();
            if (!opened)
                qFatal("no dialog");
            return opened;
        };
        const auto ok = [](QWidget *d) {
            d->findChild<QPushButton *>(QStringLiteral("GameInfoBtn0"))->click();
            delete d;
        };

        QTest::mouseClick(m_parts.info->findChild<QPushButton *>(QStringLiteral("GmsinfoBtn2")),
                          Qt::LeftButton);
        QWidget *d = dialog();
        d->findChild<QPushButton *>(QStringLiteral("DescrEditBtn0"))->click();
        auto *rows = d->findChild<QListWidget *>(QStringLiteral("GameDescrListbox"));
        rows->item(rows->count() - 1)->setText(QStringLiteral("A new line"));
        ok(d);
        auto *description
            = m_parts.info->findChild<QListWidget *>(QStringLiteral("GameDescrListbox"));
        QCOMPARE(description->count(), 1);
        QCOMPARE(description->item(0)->text(), QStringLiteral("A new line"));

        QTest::mouseClick(m_parts.info->findChild<QPushButton *>(QStringLiteral("GmsinfoBtn1")),
                          Qt::LeftButton);
        d = dialog();
        d->findChild<QListWidget *>(QStringLiteral("GameInfoListbox"))->setCurrentRow(2);
        ok(d);
        QCOMPARE(slotAt(16).GameGenre, 2);
        QCOMPARE(onPage("GameInfoField4"), gamefiles::genreName(2));

        QTest::mouseClick(m_parts.info->findChild<QPushButton *>(QStringLiteral("GmsinfoBtn3")),
                          Qt::LeftButton);
        d = dialog();
        auto *title = d->findChild<QLineEdit *>(QStringLiteral("GameInfoField0"));
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Doom II"));
        ok(d);
        QCOMPARE(slotAt(16).GameTitle, QStringLiteral("Doom II"));
        QCOMPARE(onPage("GameInfoField0"), QStringLiteral("Doom II"));
        QCOMPARE(onPage("GameInfoField1"), QStringLiteral("Publisher 2"));
    }

    void typingStoresOneLine()
    {
        m_parts.games->showList(1);
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        auto *publisher = find<QLineEdit>("GameInfoField1");
        publisher->clear();
        QTest::keyClicks(publisher, QStringLiteral("Apogee"));
        QCOMPARE(slotAt(14).GamePublisher, QStringLiteral("Apogee"));
        QCOMPARE(changed.count(), 6); // the clearing by code stored nothing
        // Typing in the middle goes on where the cursor stands.
        publisher->setCursorPosition(3);
        QTest::keyClicks(publisher, QStringLiteral("xy"));
        QCOMPARE(publisher->text(), QStringLiteral("Apoxygee"));
        QCOMPARE(publisher->cursorPosition(), 5);
        QTest::keyClick(publisher, Qt::Key_Backspace);
        QTest::keyClick(publisher, Qt::Key_Backspace);
        QCOMPARE(slotAt(14).GamePublisher, QStringLiteral("Apogee"));
        publisher->selectAll();
        publisher->insert(QStringLiteral("Id\nSoftware"));
        emit publisher->textEdited(publisher->text());
        QVERIFY(!slotAt(14).GamePublisher.contains(u'\n'));
        QVERIFY(!publisher->text().contains(u'\n'));
        // A line pasted in the middle leaves the cursor after it, not at the end.
        publisher->setText(QStringLiteral("IdSoftware"));
        publisher->setCursorPosition(2);
        publisher->insert(QStringLiteral("\n"));
        emit publisher->textEdited(publisher->text());
        QCOMPARE(slotAt(14).GamePublisher, QStringLiteral("Id Software"));
        QCOMPARE(publisher->cursorPosition(), 3);
        // On its mark: the box reaches past the end of its caption, which takes no click.
        mvtest::click(m_splitter.get(), QStringLiteral("GameInfoCb"));
        QVERIFY(slotAt(14).isfavorite);
    }

    void showingStoresNothing()
    {
        const std::vector<GameSlot> before = App.Games;
        QSignalSpy changed(&AppEvents::instance(), &AppEvents::slotChanged);
        for (int list = 0; list < 5; ++list) {
            m_parts.games->showList(list);
            for (int row = 0; row < m_parts.games->filter()->rowCount(); ++row)
                m_parts.games->selectSlot(m_parts.games->filter()->slotOfRow(row));
        }
        m_parts.games->showList(1);
        auto *genres = find<QTreeWidget>("GenreListbox");
        genres->setCurrentItem(genres->topLevelItem(1)); // a genre with no games
        QCOMPARE(find<QLineEdit>("GameInfoField1")->text(), QString());
        QCOMPARE(changed.count(), 0);
        QVERIFY(App.Games == before);
    }
};

MV_TEST_MAIN(GamesListWidgetTest)
#include "tst_gameslistwidget.moc"
